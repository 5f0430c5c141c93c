// What a change redraws, on every road that changes values (key commands
// of each code that assigns values, their repetition on the clock, a start
// line that runs them, arrow keys with the step '+' and '-' set, drags,
// KMAffecteScalaire, host lines, undo and redo): the objects computed, the
// glued points that stand on a moved object (moved this time or before),
// the objects coloured by a number computed and the drawings limited by a
// convex computed. After each step the figure draws as its own text does
// once read afresh, in the three languages (the value box of '+' and '-'
// is the window's, no part of the figure's picture).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/dessin_relu.h"
#include "drawing/element_solide.h"
#include "etats_figure_banc.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "sibling/table_partagee.h"
#include "text/execution_texte.h"

namespace km32::essais {
namespace {

namespace p = platform;

constexpr uint32_t kDefaire = 93, kRefaire = 122;
constexpr uint16_t kLangues[] = {kLangueFrancaise, kLangueAnglaise, kLangueAllemande};
constexpr uint16_t kPhraseParametresLibres = 2203; // "Objet libre #1, paramètres: #2, #3, #4"

class RoutesRafraichissement : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        figureDeTexte("");
    }
    void TearDown() override {
        KMappliqueLangue(int16_t(kLangueFrancaise));
        BancEtatsFigure::TearDown();
    }
    void touche(uint32_t vk) {
        KMKeyDown(n, uint16_t(vk));
        p::distribueJusquAuRepos();
    }
    void caractere(char c) {
        KMKeyPress(n, uint8_t(c));
        p::distribueJusquAuRepos();
    }
    // The figure made again from a French text, the language applied.
    void figureNeuve(uint16_t langue, const std::string& utf8) {
        KMappliqueLangue(int16_t(kLangueFrancaise));
        refaitFigure(utf8);
        ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
        KMappliqueLangue(int16_t(langue));
    }
    // The line that places the free point nom, in the applied language.
    static std::string ligneLibre(const std::string& nom, double x, double y, double z) {
        const uint16_t langue = TQTableDesVariablesPartagees()->langueAppliquee;
        return texteAvecParametres(phraseDeNumeroEnLangue(kPhraseParametresLibres, langue),
                                   nom + ";" + texteDeReel(x) + ";" + texteDeReel(y) + ";" + texteDeReel(z));
    }
    // That line run with the redraw, and as a host runs it that redraws later.
    void placeLibre(const std::string& nom, double x, double y, double z) { ligne(ligneLibre(nom, x, y, z)); }
    void placeLibreSansRedessin(const std::string& nom, double x, double y, double z) {
        KMExecuteLigneFig(n, ligneLibre(nom, x, y, z).c_str());
    }
    // A drag of the free point nom to the model point vers, in two moves.
    void glisse(const char* nom, Pt vers) {
        const p::Point e = ecran(pt(nom)), cible = ecran(vers);
        enfonce(e.x, e.y);
        ASSERT_EQ(fig().objetLibreActif, numero(nom));
        deplace((e.x + cible.x) / 2, (e.y + cible.y) / 2);
        deplace(cible.x, cible.y);
        relache(cible.x, cible.y);
        p::distribueJusquAuRepos();
    }
    // The value dialog (command 68): the number nom given the value v.
    void dialogueValeur(const char* nom, const char* v) {
        commande(68);
        ASSERT_NE(fenetreDialogue(), nullptr) << derniereBoite();
        remplit(1, nom);
        remplit(2, v);
        valide();
        ASSERT_EQ(fenetreDialogue(), nullptr) << derniereBoite();
    }
    void dessineCommeSonTexte() { EXPECT_EQ(differenceAvecTexteRelu(n), "") << "the figure in memory"; }
};

double distance(Pt a, Pt b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// ---- Key commands that assign values ----

// r drives A, P is the midpoint of [AB], F is glued to P; sF = [FB] is
// coloured by m = 40 FB. The commands of each case give r a new value.
std::string figureAffectee(const std::string& r, const std::string& commandes) {
    return "Figure Kalmetra\r\n" + r +
           "A point de coordonnées (r,1,2) dans le repère Rxyz\r\n"
           "B point de coordonnées (6,4,8) dans le repère Rxyz\r\n"
           "P milieu du segment [AB]\r\n"
           "F point libre dans l'espace\r\nObjet libre F, paramètres: 3.5, 2.5, 5\r\n"
           "Le point F doit coller au point P\r\n"
           "sF segment [FB]\r\n"
           "m = 40*dist(F,B)\r\n"
           "Dessin de sF: couleur RVB(m,0,0)\r\n" +
           commandes + "Fin de la figure";
}

const char* const kReelLibre = "r réel libre\r\nObjet libre r, paramètre: 1\r\n";
const char* const kReelIntervalle = "r réel libre de [0,4]\r\nObjet libre r, paramètre: 1\r\n";
const char* const kDirecte = "cv (touche V) valeur(s) de r+1 affectée(s) à r\r\n";
const char* const kMemorisee = "cv (touche V) position mémorisée de r\r\nParamètres pour cv: 2\r\n";
const char* const kAleatoire = "cv (touche V) affectation aléatoire de r\r\n";
const char* const kRepetition = "ct (touche T) répéter 2 fois: cv (délai 100 ms)\r\n";
const char* const kDemarrage = "Démarrer en exécutant  1 fois les commandes cv\r\n";

TEST_F(RoutesRafraichissement, AKeyCommandThatAssignsValuesRedrawsTheGluedPointAndItsColour) {
    struct Route {
        const char* quoi;
        std::string texte;
        std::function<void()> agit;
    };
    const auto touchesV = [this] { caractere('V'); };
    const auto horloge = [this] {
        caractere('T');
        for (int k = 0; k < 2; ++k) {
            p::avance(100);
            p::distribueJusquAuRepos();
        }
    };
    const auto demarrage = [this] { executeTexteFigureParNumero(n); };
    const std::vector<Route> routes = {
        {"direct assignment, its key", figureAffectee(kReelLibre, kDirecte), touchesV},
        {"direct assignment, repeated on the clock",
         figureAffectee(kReelLibre, std::string(kDirecte) + kRepetition), horloge},
        {"direct assignment, a start line", figureAffectee(kReelLibre, std::string(kDirecte) + kDemarrage),
         demarrage},
        {"direct assignment to a real of an interval", figureAffectee(kReelIntervalle, kDirecte), touchesV},
        {"memorised position, its key", figureAffectee(kReelLibre, kMemorisee), touchesV},
        {"memorised position, repeated on the clock",
         figureAffectee(kReelLibre, std::string(kMemorisee) + kRepetition), horloge},
        {"memorised position, a start line", figureAffectee(kReelLibre, std::string(kMemorisee) + kDemarrage),
         demarrage},
        {"random assignment, its key", figureAffectee(kReelIntervalle, kAleatoire), touchesV},
        {"random assignment, repeated on the clock",
         figureAffectee(kReelIntervalle, std::string(kAleatoire) + kRepetition), horloge},
    };
    for (const uint16_t langue : kLangues)
        for (const Route& r : routes) {
            SCOPED_TRACE(std::string(r.quoi) + ", language " + std::to_string(langue));
            figureNeuve(langue, r.texte);
            const double avant = KMValeurScalaireDouble(n, "r");
            r.agit();
            ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
            ASSERT_GT(std::fabs(KMValeurScalaireDouble(n, "r") - avant), 1e-3);
            // F on the midpoint of [AB], drawn there, and [FB] in the red
            // 40 FB gives.
            const Pt a = pt("A"), b = pt("B"), f = pt("F");
            attendPres(f, (a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1e-12);
            const TelementDessin* e = elementDessin(fig(), numero("F"));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->x, ecran(f).x);
            EXPECT_EQ(e->y, ecran(f).y);
            const TelementDessin* s = elementDessin(fig(), numero("sF"));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(int(s->style.rouge), int(std::nearbyint(40 * distance(f, b))));
            dessineCommeSonTexte();
        }
}

// The roads that give r a value outside the key commands: the value
// dialog, the host's lines with and without their redraw, KMAffecteScalaire
// and the figure clock (r driven by the time). Each leaves F on the midpoint
// of [AB] and [FB] in the red 40 FB gives, drawn so before any redraw.
TEST_F(RoutesRafraichissement, EveryRoadThatGivesRAValueRedrawsTheGluedPointAndItsColour) {
    constexpr uint16_t kPhraseAffecteVariable = 2277; // "Affecter la variable numérique #1, valeur: #2"
    constexpr uint32_t kHorloge = 99;                 // the figure clock started or stopped
    const auto ligneAffectee = [this] {
        const uint16_t langue = TQTableDesVariablesPartagees()->langueAppliquee;
        return texteAvecParametres(phraseDeNumeroEnLangue(kPhraseAffecteVariable, langue), "r;2");
    };
    struct Route {
        const char* quoi;
        const char* r; // the line of r
        std::function<void()> agit;
    };
    const std::vector<Route> routes = {
        {"the value dialog", kReelLibre, [&] { dialogueValeur("r", "2"); }},
        {"a host line without its redraw", kReelLibre,
         [&] { KMExecuteLigneFig(n, ligneAffectee().c_str()); }},
        {"a host line with its redraw", kReelLibre, [&] { ligne(ligneAffectee()); }},
        {"KMAffecteScalaire", kReelLibre, [&] { EXPECT_EQ(KMAffecteScalaire(n, "r", 2), 0); }},
        {"a tick of the figure clock", "r = 2+sin(time)\r\n",
         [&] {
             commande(kHorloge);
             ASSERT_NE(fig().horlogeEnMarche, 0);
             p::avance(fig().intervalleHorloge + 1);
             p::distribueJusquAuRepos();
         }},
    };
    for (const uint16_t langue : kLangues)
        for (const Route& r : routes) {
            SCOPED_TRACE(std::string(r.quoi) + ", language " + std::to_string(langue));
            figureNeuve(langue, figureAffectee(r.r, ""));
            const double avant = KMValeurScalaireDouble(n, "r");
            r.agit();
            ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
            ASSERT_GT(std::fabs(KMValeurScalaireDouble(n, "r") - avant), 1e-6);
            const Pt a = pt("A"), b = pt("B"), f = pt("F");
            attendPres(f, (a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1e-12);
            const TelementDessin* e = elementDessin(fig(), numero("F"));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->x, ecran(f).x);
            EXPECT_EQ(e->y, ecran(f).y);
            const TelementDessin* s = elementDessin(fig(), numero("sF"));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(int(s->style.rouge), int(std::nearbyint(40 * distance(f, b))));
            // The clock moves what hangs on its time: the figure read afresh
            // would read another time.
            if (!fig().horlogeEnMarche) dessineCommeSonTexte();
        }
}

// ---- A drawing limited to a convex that moves ----

// The cylinder Y of radius R about [sP]; W, 1.15 from the z axis, is drawn
// only inside Y. s is driven by the keyboard.
const char* const kLimite = "Figure Kalmetra\r\n"
                            "s point libre dans l'espace\r\nObjet libre s, paramètres: 0, 0, 2\r\n"
                            "P point de coordonnées (0,0,-2) dans le repère Rxyz\r\n"
                            "R réel libre\r\nObjet libre R, paramètre: 1.1\r\n"
                            "Y cylindre de rayon R et d'axe le segment [sP] (unité de longueur Uxyz)\r\n"
                            "W point de coordonnées (0,1.15,0) dans le repère Rxyz\r\n"
                            "Dessins limités au convexe Y: W\r\n"
                            "ks (touche S) sélection de s pour pilotage au clavier\r\n"
                            "kr (touche Q) sélection de R pour pilotage au clavier\r\n"
                            "Fin de la figure";

TEST_F(RoutesRafraichissement, ADrawingLimitedToAMovingConvexFollowsIt) {
    // Whether W lies inside Y, from the distance of W to the line sP.
    const auto dansY = [this] {
        const Pt s = pt("s"), q = pt("P"), w = pt("W");
        const Pt u{q.x - s.x, q.y - s.y, q.z - s.z}, v{w.x - s.x, w.y - s.y, w.z - s.z};
        const Pt c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const double d = std::hypot(c.x, c.y, c.z) / std::hypot(u.x, u.y, u.z);
        return d < KMValeurScalaireDouble(n, "R");
    };
    struct Etape {
        const char* quoi;
        std::function<void()> agit;
        std::optional<bool> dedans; // W inside Y after it, when the step says
    };
    const std::vector<Etape> etapes = {
        {"a right arrow on s",
         [&] {
             caractere('S');
             touche(p::VK_RIGHT);
         },
         true},
        {"a left arrow back", [&] { touche(p::VK_LEFT); }, false},
        {"Page Up and Page Down on s",
         [&] {
             touche(p::VK_PRIOR);
             touche(p::VK_NEXT);
         },
         false},
        {"a drag of s towards W",
         [&] {
             glisse("s", {0, 0.4, 2});
         },
         true},
        {"a drag of s back",
         [&] {
             glisse("s", {0, 0, 2});
         },
         false},
        {"a host line without its redraw on s", [&] { placeLibreSansRedessin("s", 0, 0.5, 2); }, true},
        {"a host line without its redraw on s back", [&] { placeLibreSansRedessin("s", 0, 0, 2); }, false},
        {"KMAffecteScalaire on R", [&] { EXPECT_EQ(KMAffecteScalaire(n, "R", 1.2), 0); }, true},
        {"KMAffecteScalaire on R back", [&] { EXPECT_EQ(KMAffecteScalaire(n, "R", 1.1), 0); }, false},
        {"the value dialog on R", [&] { dialogueValeur("R", "1.2"); }, true},
        {"the value dialog on R back", [&] { dialogueValeur("R", "1.1"); }, false},
        // '+' doubles R's step of 0.1 (the first press shows the step, the
        // second doubles it): one up arrow then brings R to 1.3.
        {"'+' on R, its step shown",
         [&] {
             caractere('Q');
             caractere('+');
         },
         false},
        {"'+' again, then an up arrow on R",
         [&] {
             caractere('+');
             touche(p::VK_UP);
             EXPECT_NEAR(KMValeurScalaireDouble(n, "R"), 1.3, 1e-12);
         },
         true},
        // '-' three times halves the step twice: two down arrows give 1.2.
        {"'-' on R, then two down arrows",
         [&] {
             for (int k = 0; k < 3; ++k)
                 caractere('-');
             touche(p::VK_DOWN);
             touche(p::VK_DOWN);
             EXPECT_NEAR(KMValeurScalaireDouble(n, "R"), 1.2, 1e-12);
         },
         true},
        {"an up arrow on R",
         [&] {
             caractere('Q');
             touche(p::VK_UP);
         },
         true},
        {"a host line on s", [&] { placeLibre("s", 0, 0.5, 2); }, true},
        // Undo and redo go back to the steps they keep: W is drawn where Y
        // holds it then.
        {"undo", [&] { commande(kDefaire); }, std::nullopt},
        {"undo again", [&] { commande(kDefaire); }, std::nullopt},
        {"redo", [&] { commande(kRefaire); }, std::nullopt},
    };
    for (const uint16_t langue : kLangues) {
        SCOPED_TRACE("language " + std::to_string(langue));
        figureNeuve(langue, kLimite);
        ASSERT_FALSE(dansY());
        EXPECT_EQ(dessines({"W"}), "");
        for (const Etape& e : etapes) {
            SCOPED_TRACE(e.quoi);
            e.agit();
            ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
            if (e.dedans) {
                ASSERT_EQ(dansY(), *e.dedans);
            }
            EXPECT_EQ(dessines({"W"}), dansY() ? "W" : "");
            dessineCommeSonTexte();
        }
    }
}

// ---- A glued point moved while it is off its target ----

// F glued to P, H glued to F (H first, so that a click on the two grabs F);
// P is undefined while r < 0, and far outside the drawing area for
// r = 1600.
const char* const kHorsCible = "Figure Kalmetra\r\n"
                               "r réel libre\r\nObjet libre r, paramètre: -1\r\n"
                               "P point de coordonnées (sqrt(r),0,0) dans le repère Rxyz\r\n"
                               "H point libre dans l'espace\r\nObjet libre H, paramètres: 1, 1, 1\r\n"
                               "F point libre dans l'espace\r\nObjet libre F, paramètres: 1, 1, 1\r\n"
                               "Le point F doit coller au point P\r\n"
                               "Le point H doit coller au point F\r\n"
                               "kf (touche K) sélection de F pour pilotage au clavier\r\n"
                               "Fin de la figure";

TEST_F(RoutesRafraichissement, APointGluedToAGluedPointOffItsTargetFollowsIt) {
    struct Route {
        const char* quoi;
        std::function<void()> agit;
        // A key step puts F back on a defined P, even off the drawing
        // area: only an undefined P leaves it apart.
        bool clavier;
    };
    const std::vector<Route> routes = {
        {"a right arrow on F",
         [&] {
             caractere('K');
             touche(p::VK_RIGHT);
         },
         true},
        {"Page Down on F",
         [&] {
             caractere('K');
             touche(p::VK_NEXT);
         },
         true},
        {"a drag of F",
         [&] {
             glisse("F", {1, 2, 1.5});
         },
         false},
        {"a host line on F", [&] { placeLibre("F", 2, 2, 2); }, false},
        {"a host line without its redraw on F", [&] { placeLibreSansRedessin("F", 2, 2, 2); }, false},
    };
    for (const char* cible : {"-1", "1600"})
        for (const uint16_t langue : kLangues)
            for (const Route& r : routes) {
                if (r.clavier && std::string(cible) != "-1") continue;
                SCOPED_TRACE(std::string(r.quoi) + ", r = " + cible + ", language " + std::to_string(langue));
                std::string texte = kHorsCible;
                texte.replace(texte.find("paramètre: -1"), 13, std::string("paramètre: ") + cible);
                figureNeuve(langue, texte);
                const Pt avant = pt("F");
                if (std::string(cible) != "-1") {
                    // P is defined, but outside the drawing area.
                    ASSERT_EQ(objet(fig(), numero("P")).nonDefini, 0);
                    const p::Point q = ecran(pt("P"));
                    ASSERT_TRUE(q.x < 0 || q.x > fig().largeurImage || q.y < 0 || q.y > fig().hauteurImage);
                } else {
                    ASSERT_NE(objet(fig(), numero("P")).nonDefini, 0);
                }
                r.agit();
                ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
                const Pt f = pt("F");
                ASSERT_GT(distance(f, avant), 0.1);
                attendPres(pt("H"), f.x, f.y, f.z, 1e-12);
                const TelementDessin* e = elementDessin(fig(), numero("H"));
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(e->x, ecran(f).x);
                EXPECT_EQ(e->y, ecran(f).y);
                dessineCommeSonTexte();
            }
}

} // namespace
} // namespace km32::essais
