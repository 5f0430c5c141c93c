// The roads that move free objects, driven as a host drives them (whole
// texts, host lines in each language, KMAffecteScalaire, keys, undo, the
// lines that run commands), each case followed by the host's check of the
// written text, a save (which reads the file back and compares it) and the
// saved file opened again:
// - a real or an integer free in an interval whose bound closes it to one
//   value and opens it again finds its place again;
// - a list of commands run n times runs each of its commands n times, in
//   its order, however the commands move the objects; a key's commands are
//   run by a line as a press of the key runs them (40 at most);
// - a free object moved by any road carries the points glued to it and to
//   what depends on it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/garde.h"
#include "etats_figure_banc.h"
#include "figure_rouverte.h"
#include "host/bibliotheque.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "phrases/phrase.h"
#include "text/annulation.h"
#include "text/execution_texte.h"

namespace km32::essais {
namespace {

namespace p = platform;

constexpr uint16_t kLangues[] = {kLangueFrancaise, kLangueAnglaise, kLangueAllemande};

// Line `phrase` of the language with its placeholders filled from the
// ';'-separated parameters (Windows-1252).
std::string ligneEn(uint16_t langue, uint16_t phrase, const std::string& parametres) {
    return texteAvecParametres(phraseDeNumeroEnLangue(phrase, langue), parametres);
}

// A figure text of the language: its header, the lines, its end.
std::string texteEn(uint16_t langue, const std::vector<std::string>& lignes) {
    std::string t = phraseDeNumeroEnLangue(uint16_t(2253 + langue), langue) + "\r\n";
    for (const std::string& l : lignes)
        t += l + "\r\n";
    return t + phraseDeNumeroEnLangue(2245, langue);
}

class DeplacementsLibresHote : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        dossier =
            std::filesystem::temp_directory_path() / ("km32-deplacements-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        figureDeTexte("");
    }
    void TearDown() override {
        std::filesystem::remove_all(dossier);
        KMappliqueLangue(int16_t(kLangueFrancaise));
        BancEtatsFigure::TearDown();
    }

    // The figure made again from a text (Windows-1252) in the language,
    // applied: the start lines wait as when a file is opened, then run.
    void relis(uint16_t langue, const std::string& texte) {
        KMappliqueLangue(int16_t(langue));
        TfigureKalmetra& f = fig();
        reinitialiseFigure(f);
        p::initialiseHasard(20261210);
        p::boitesDemandees().clear();
        {
            GardeValeur<uint8_t> lecture(executionReelle(), 0);
            ASSERT_EQ(executeTexteDeFigure(f, texte, 1), 0) << texte << derniereBoite();
        }
        executeTexteFigureParNumero(n);
        redessineFigure(f);
        ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
    }
    double valeur(const std::string& nom) { return KMValeurScalaireDouble(n, nom.c_str()); }

    // The text passes the host's check and saves; the saved file opens
    // again with no line in error, and `lu` checks it there.
    void sauveEtRelis(const std::function<void(int16_t)>& lu) {
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << texte();
        const FigureRouverte relue(hote, n, dossier / "figure.k3v");
        ASSERT_GT(relue.numero(), 0);
        p::avance(2000);
        p::distribueJusquAuRepos();
        lu(relue.numero());
    }

    std::filesystem::path dossier;
};

// ---- A variable whose interval closes ----

// m = 3 in [0,10]; x = 2.1 free in [0,m] (place 0.7), q = 2 free in [0,m]
// (place 2/3); the locus of P is piloted by m, so that opening the figure
// samples m = 0 and closes both intervals.
std::string figureIntervalle(uint16_t L) {
    return texteEn(L, {ligneEn(L, 2178, "0,10;m"), ligneEn(L, 2202, "m;3"), ligneEn(L, 2180, "0,m;x"),
                       ligneEn(L, 2202, "x;2.1"), ligneEn(L, 2178, "0,m;q"), ligneEn(L, 2202, "q;2"),
                       ligneEn(L, 2011, "Rxyz;x;m;0;P"), ligneEn(L, 2087, "m;P;21;l")});
}

TEST_F(DeplacementsLibresHote, AVariableKeepsItsPlaceWhileItsIntervalIsClosed) {
    struct Cas {
        const char* quoi;
        std::function<void(uint16_t)> route;
        double m; // m after the road: x = 0.7 m
        double q; // q after the road
    };
    const auto ligneM = [this](uint16_t L, const char* v) {
        KMExecuteLigneFig(n, ligneEn(L, 2202, std::string("m;") + v).c_str());
        EXPECT_EQ(KMLigneEnErreur(n), 0);
    };
    const auto touche = [this](uint16_t vk, int fois) {
        for (int k = 0; k < fois; ++k)
            KMKeyDown(n, vk);
        p::distribueJusquAuRepos();
    };
    const Cas cas[] = {
        {"opened: the locus samples m = 0", [](uint16_t) {}, 3, 2},
        {"host lines take m to 0 and back",
         [&](uint16_t L) {
             ligneM(L, "0");
             ligneM(L, "3");
         },
         3, 2},
        {"host lines with the redraw take m to 0 and back",
         [&](uint16_t L) {
             ligne(ligneEn(L, 2202, "m;0"));
             ligne(ligneEn(L, 2202, "m;3"));
         },
         3, 2},
        {"host lines take m to 0, then to 6",
         [&](uint16_t L) {
             ligneM(L, "0");
             ligneM(L, "6");
         },
         6, 4},
        {"KMAffecteScalaire takes m to 0 and back",
         [&](uint16_t) {
             EXPECT_EQ(KMAffecteScalaire(n, "m", 0), 0);
             EXPECT_EQ(KMAffecteScalaire(n, "m", 3), 0);
         },
         3, 2},
        // The integer's place follows its value while the interval is
        // open (at m = 2, q = round(4/3) = 1, place 1/2; at m = 1, q = 1,
        // place 1): up again, q = m.
        {"the keys take m down to 0 and up again",
         [&](uint16_t L) {
             ligne(ligneEn(L, 2209, "m"));
             touche(p::VK_DOWN, 3);
             EXPECT_EQ(valeur("m"), 0);
             EXPECT_EQ(valeur("x"), 0);
             touche(p::VK_UP, 3);
         },
         3, 3},
        {"x and q given their one value while closed",
         [&](uint16_t L) {
             ligneM(L, "0");
             EXPECT_EQ(KMAffecteScalaire(n, "x", 0), 0);
             KMExecuteLigneFig(n, ligneEn(L, 2202, "q;0").c_str());
             EXPECT_EQ(KMLigneEnErreur(n), 0);
             ligneM(L, "3");
         },
         3, 2},
        {"undo of m taken to 0",
         [&](uint16_t) {
             EXPECT_EQ(KMAffecteScalaire(n, "m", 3), 0);
             EXPECT_EQ(KMAffecteScalaire(n, "m", 0), 0);
             commande(93);
         },
         3, 2},
    };
    for (const uint16_t L : kLangues)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + ", language " + std::to_string(L));
            relis(L, figureIntervalle(L));
            c.route(L);
            EXPECT_EQ(valeur("m"), c.m);
            EXPECT_NEAR(valeur("x"), 0.7 * c.m, 1e-12);
            EXPECT_EQ(valeur("q"), c.q);
            sauveEtRelis([&](int16_t m) {
                EXPECT_NEAR(KMValeurScalaireDouble(m, "x"), 0.7 * c.m, 1e-12);
                EXPECT_EQ(KMValeurScalaireDouble(m, "q"), c.q);
            });
        }
}

// ---- A text read gives the variable of a closed interval its first bound ----

// A variable whose interval a bound closed: the open figure keeps its
// place, but its text holds only the value, and every road that reads that
// text puts it at place 0 (the value is then the first bound) whatever place
// the random generator drew for its creation line. Opened again by its
// bound, the variable read from the text stands at that first bound, and the
// same on every road and for every seed.
TEST_F(DeplacementsLibresHote, ATextReadGivesAClosedIntervalsVariableItsFirstBound) {
    struct Forme {
        const char* quoi;
        uint16_t phrase;        // the variable's creation line
        const char* intervalle; // its interval, naming the bound b
        double b0, v0;          // b, then the variable, before the interval closes
        double bFerme, bOuvert; // b closing the interval, then opening it again
        double ouvertGarde;     // the variable of the open figure, opened again
        double ouvertLu;        // the variable read from the text, opened again
    };
    // q in [b,3]: b from 0 to 3 closes it, back to 0 opens it (place 2/3 kept:
    // 2; read: place 0, the value b = 0). m in [0,b]: b from 4 to 0 and on
    // to 10 (place 1/4 kept: 2.5, the integer 3; read: 0).
    const Forme formes[] = {
        {"a real in [b,3]", 2180, "b,3", 0, 2, 3, 0, 2, 0},
        {"an integer in [b,3]", 2178, "b,3", 0, 2, 3, 0, 2, 0},
        {"a real in [0,b]", 2180, "0,b", 4, 1, 0, 10, 2.5, 0},
        {"an integer in [0,b]", 2178, "0,b", 4, 1, 0, 10, 3, 0},
    };
    const std::string fichier = (dossier / "ferme.k3v").string();
    const std::function<int16_t(const std::string&)> routes[] = {
        // The save opened again by its name.
        [&](const std::string&) {
            EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde());
            return KMCreeFigEtRenvoieNumero(hote, fichier.c_str(), nullptr, nullptr);
        },
        // The written text given to a new figure.
        [&](const std::string& t) { return KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr); },
        // The written text run on an empty figure.
        [&](const std::string& t) {
            const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr);
            KMExecuterTexte(m, t.c_str());
            return m;
        },
        // Undo back to the closed state: the snapshot's text read again.
        [&](const std::string&) {
            prendInstantanePourAnnuler(fig(), fig());
            EXPECT_EQ(KMAffecteScalaire(n, "b", 7), 0);
            commande(93);
            return n;
        },
    };
    const char* nomsRoutes[] = {"save and reopening", "text in a new figure", "KMExecuterTexte", "undo"};
    for (const uint16_t L : kLangues)
        for (const Forme& fo : formes)
            for (std::size_t r = 0; r < std::size(routes); ++r)
                for (const uint64_t graine : {1u, 2u, 3u}) {
                    SCOPED_TRACE(std::string(fo.quoi) + ", " + nomsRoutes[r] + ", seed " +
                                 std::to_string(graine) + ", language " + std::to_string(L));
                    relis(L, texteEn(L, {ligneEn(L, 2196, "b"), ligneEn(L, 2202, "b;" + texteDeReel(fo.b0)),
                                         ligneEn(L, fo.phrase, std::string(fo.intervalle) + ";v"),
                                         ligneEn(L, 2202, "v;" + texteDeReel(fo.v0))}));
                    ASSERT_EQ(valeur("v"), fo.v0);
                    ASSERT_EQ(KMAffecteScalaire(n, "b", fo.bFerme), 0);
                    ASSERT_EQ(valeur("v"), fo.bFerme);
                    const std::string t = texte();
                    KMImposeGraineHasard(graine);
                    const int16_t m = routes[r](t);
                    ASSERT_GT(m, 0);
                    EXPECT_EQ(KMLigneEnErreur(m), 0);
                    EXPECT_EQ(KMValeurScalaireDouble(m, "v"), fo.bFerme);
                    ASSERT_EQ(KMAffecteScalaire(m, "b", fo.bOuvert), 0);
                    EXPECT_EQ(KMValeurScalaireDouble(m, "v"), fo.ouvertLu);
                    if (m != n) {
                        KMDetruitFigure(m);
                        // The figure itself, never read again, kept its place.
                        ASSERT_EQ(KMAffecteScalaire(n, "b", fo.bOuvert), 0);
                        EXPECT_EQ(valeur("v"), fo.ouvertGarde);
                    }
                }
}

// ---- Lists of commands run n times ----

// K copies b = a + 0.3 into b1, b2 ... (b_i = 0.6 + 0.3 i), J copies
// d = c + 1 into d1, d2 ... (d_i = 2 + i) and V copies g = e + 1 likewise
// (g_i = 6 + i). Running K puts it after its copy: J and V, after it, move
// down one place; a list followed by stale numbers runs the wrong objects.
std::vector<std::string> lignesIterations(uint16_t L) {
    return {ligneEn(L, 2201, "0.3;a"),     ligneEn(L, 2201, "a+0.3;b"),   ligneEn(L, 2201, "1;c"),
            ligneEn(L, 2201, "c+1;d"),     ligneEn(L, 2201, "5;e"),       ligneEn(L, 2201, "e+1;g"),
            ligneEn(L, 2130, "b;a;b;K;K"), ligneEn(L, 2130, "d;c;d;J;J"), ligneEn(L, 2130, "g;e;g;V;V")};
}

// The number of copies of base: base1, base2 ... that exist; each holds its
// value from the start value and the step.
int copies(int16_t n, const std::string& base, double depart, double pas) {
    int k = 0;
    while (KMObjetValide(n, (base + std::to_string(k + 1)).c_str()) == 1) {
        ++k;
        EXPECT_NEAR(KMValeurScalaireDouble(n, (base + std::to_string(k)).c_str()), depart + pas * k, 1e-12)
            << base << k;
    }
    return k;
}

TEST_F(DeplacementsLibresHote, AListRunNTimesRunsEachOfItsCommandsNTimes) {
    struct Cas {
        const char* quoi;
        uint16_t phrase; // 2298 (a line) or 2267 (a start line)
        const char* fois;
        const char* liste;
        int b, d, g; // the copies of b, d and g made
    };
    const Cas cas[] = {
        {"one command three times", 2298, "3", "K", 3, 0, 0},
        {"one command listed three times", 2298, "1", "K, K, K", 3, 0, 0},
        {"two commands twice", 2298, "2", "K, J", 2, 2, 0},
        {"three commands three times", 2298, "3", "V, K, J", 3, 3, 3},
        {"a command twice in a list run twice", 2298, "2", "J, K, J", 2, 4, 0},
        {"the start line, one command three times", 2267, "3", "K", 3, 0, 0},
        {"the start line, two commands twice", 2267, "2", "K, J", 2, 2, 0},
    };
    for (const uint16_t L : kLangues)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + ", language " + std::to_string(L));
            const std::string ligneListe = ligneEn(L, c.phrase, std::string(c.fois) + ";" + c.liste);
            std::vector<std::string> lignes = lignesIterations(L);
            if (c.phrase == 2267) lignes.push_back(ligneListe);
            relis(L, texteEn(L, lignes));
            if (c.phrase == 2298) {
                KMExecuteLigneFig(n, ligneListe.c_str());
                EXPECT_EQ(KMLigneEnErreur(n), 0) << ligneListe;
            }
            EXPECT_EQ(copies(n, "b", 0.6, 0.3), c.b);
            EXPECT_EQ(copies(n, "d", 2, 1), c.d);
            EXPECT_EQ(copies(n, "g", 6, 1), c.g);
            sauveEtRelis([&](int16_t m) {
                // A start line runs again when its figure opens.
                const int encore = c.phrase == 2267 ? 1 : 0;
                EXPECT_EQ(copies(m, "b", 0.6, 0.3), c.b * (1 + encore));
                EXPECT_EQ(copies(m, "d", 2, 1), c.d * (1 + encore));
                EXPECT_EQ(copies(m, "g", 6, 1), c.g * (1 + encore));
            });
        }
}

// 41 iterations bear the key Q, each copying b = a + 0.3 as it names it: a
// press runs the first 40 of them, and so does each pass of the line that
// runs the key's commands, and its start form; each run adds one object.
TEST_F(DeplacementsLibresHote, AKeysCommandsRunAsAPressRunsThemOnEveryRoad) {
    constexpr int kIterations = 41;
    const auto lignes = [](uint16_t L) {
        std::vector<std::string> r = {ligneEn(L, 2201, "0.3;a"), ligneEn(L, 2201, "a+0.3;b")};
        for (int i = 1; i <= kIterations; ++i)
            r.push_back(ligneEn(L, 2130, "b;a;b;Q;K" + std::to_string(i)));
        return r;
    };
    struct Cas {
        const char* quoi;
        int fois;
        bool demarrage;
        bool parTouche;
    };
    const Cas cas[] = {
        {"the key pressed", 1, false, true},       {"the line, once", 1, false, false},
        {"the line, twice", 2, false, false},      {"the start line, once", 1, true, false},
        {"the start line, twice", 2, true, false},
    };
    for (const uint16_t L : kLangues) {
        relis(L, texteEn(L, lignes(L)));
        const int objets = KMNombreObjets(n);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + ", language " + std::to_string(L));
            std::vector<std::string> l = lignes(L);
            const std::string ligneTouche =
                ligneEn(L, c.demarrage ? 2266 : 2297, std::to_string(c.fois) + ";Q");
            if (c.demarrage) l.push_back(ligneTouche);
            relis(L, texteEn(L, l));
            if (c.parTouche) {
                EXPECT_EQ(KMKeyPress(n, 'q'), 1);
            } else if (!c.demarrage) {
                KMExecuteLigneFig(n, ligneTouche.c_str());
                EXPECT_EQ(KMLigneEnErreur(n), 0) << ligneTouche;
            }
            EXPECT_EQ(KMNombreObjets(n), objets + 40 * c.fois);
            EXPECT_EQ(KMObjetValide(n, ("b" + std::to_string(40 * c.fois)).c_str()), 1);
            EXPECT_EQ(KMObjetValide(n, ("b" + std::to_string(40 * c.fois + 1)).c_str()), 0);
            sauveEtRelis([&](int16_t m) {
                // A start line runs again when its figure opens.
                EXPECT_EQ(KMNombreObjets(m), objets + 40 * c.fois * (c.demarrage ? 2 : 1));
            });
        }
    }
}

// ---- Glued points follow ----

// P = (a, a, a) is built on a; F glued to P, H glued to G; E is the
// midpoint of [FH]. The glue lines come before the lines that move a and G.
std::vector<std::string> lignesCollees(uint16_t L) {
    return {ligneEn(L, 2196, "a"),
            ligneEn(L, 2202, "a;1"),
            ligneEn(L, 2009, "G"),
            ligneEn(L, 2203, "G;1;2;3"),
            ligneEn(L, 2011, "Rxyz;a;a;a;P"),
            ligneEn(L, 2009, "F"),
            ligneEn(L, 2203, "F;1;1;1"),
            ligneEn(L, 2009, "H"),
            ligneEn(L, 2203, "H;1;2;3"),
            ligneEn(L, 2016, "[FH];E"),
            ligneEn(L, 2260, "F;P"),
            ligneEn(L, 2260, "H;G")};
}

TEST_F(DeplacementsLibresHote, EveryRoadThatMovesAFreeObjectCarriesWhatIsGluedToIt) {
    struct Cas {
        const char* quoi;
        std::function<void(uint16_t)> route; // moves a to 3 and G to (4,5,6)
    };
    const auto hote = [this](const std::string& l) {
        KMExecuteLigneFig(n, l.c_str());
        EXPECT_EQ(KMLigneEnErreur(n), 0) << l;
    };
    const Cas cas[] = {
        {"the figure's text",
         [&](uint16_t L) {
             std::vector<std::string> l = lignesCollees(L);
             l.push_back(ligneEn(L, 2202, "a;3"));
             l.push_back(ligneEn(L, 2203, "G;4;5;6"));
             relis(L, texteEn(L, l));
         }},
        {"host lines",
         [&](uint16_t L) {
             hote(ligneEn(L, 2202, "a;3"));
             hote(ligneEn(L, 2203, "G;4;5;6"));
         }},
        {"host lines with the redraw",
         [&](uint16_t L) {
             ligne(ligneEn(L, 2202, "a;3"));
             ligne(ligneEn(L, 2203, "G;4;5;6"));
         }},
        {"KMAffecteScalaire and the assignment by coordinates",
         [&](uint16_t L) {
             EXPECT_EQ(KMAffecteScalaire(n, "a", 3), 0);
             hote(ligneEn(L, 2279, "G;4;5;6;Rxyz"));
         }},
    };
    for (const uint16_t L : kLangues)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + ", language " + std::to_string(L));
            relis(L, texteEn(L, lignesCollees(L)));
            c.route(L);
            const auto verifie = [this](int16_t m) {
                TfigureKalmetra& f = *figureDeNumero(m);
                const auto point = [&](const char* nom) {
                    const int i = numeroObjetDeNotation(f, nom);
                    EXPECT_GT(i, 0) << nom;
                    return Pt{valeurObjet(f, i, 1), valeurObjet(f, i, 2), valeurObjet(f, i, 3)};
                };
                const Pt F = point("F"), H = point("H"), E = point("E");
                EXPECT_NEAR(F.x, 3, 1e-12);
                EXPECT_NEAR(F.y, 3, 1e-12);
                EXPECT_NEAR(F.z, 3, 1e-12);
                EXPECT_NEAR(H.x, 4, 1e-12);
                EXPECT_NEAR(H.y, 5, 1e-12);
                EXPECT_NEAR(H.z, 6, 1e-12);
                EXPECT_NEAR(E.x, 3.5, 1e-12);
                EXPECT_NEAR(E.y, 4, 1e-12);
                EXPECT_NEAR(E.z, 4.5, 1e-12);
            };
            verifie(n);
            sauveEtRelis(verifie);
        }
}

// The trials of a property test move A and B at random, and F, glued to
// the midpoint P of [AB], with them: F stays on [AB] in every trial, in
// the three languages of the figure.
TEST_F(DeplacementsLibresHote, ThePropertyTestsTrialsCarryGluedPoints) {
    for (const uint16_t L : kLangues) {
        SCOPED_TRACE("language " + std::to_string(L));
        relis(L, texteEn(L, {ligneEn(L, 2009, "A"), ligneEn(L, 2203, "A;0;0;0"), ligneEn(L, 2009, "B"),
                             ligneEn(L, 2203, "B;4;0;2"), ligneEn(L, 2016, "[AB];P"), ligneEn(L, 2009, "F"),
                             ligneEn(L, 2203, "F;2;0;1"), ligneEn(L, 2260, "F;P")}));
        KMappliqueLangue(int16_t(kLangueFrancaise));
        EXPECT_EQ(KMTestParTexte(n, "Teste point F sur [AB]"), 0);
        sauveEtRelis([](int16_t m) { EXPECT_EQ(KMTestParTexte(m, "Teste point F sur [AB]"), 0); });
    }
}

} // namespace
} // namespace km32::essais
