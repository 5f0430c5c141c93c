// A figure read again in place (a text that replaces it, an undo, a redo)
// is the figure its text gives, as if it were opened fresh: nothing of the
// figure before stays, neither the trail of a traced point nor the drawing
// data of an object that took its number. And whatever road a figure takes
// through a snapshot or a reset, a figure that imports keeps sharing its
// free reals with the other figures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "drawing/traces.h"
#include "etats_figure_banc.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/fenetres/fonction_valeurs.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "model/table_figures.h"
#include "model/tables_annexes.h"
#include "platform/entrees.h"

namespace km32::essais {
namespace {

namespace p = platform;

// x moves P; R is there to be deleted.
const char* const kAvecTrace = "Figure Kalmetra\r\n"
                               "x réel libre\r\n"
                               "Objet libre x, paramètre: 0\r\n"
                               "P point de coordonnées (x,1,0) dans le repère Rxyz\r\n"
                               "R point de coordonnées (0,0,2) dans le repère Rxyz\r\n"
                               "Sélection pour trace: P\r\n"
                               "Fin de la figure";
// Another figure whose point Q takes P's number.
const char* const kAutre = "Figure Kalmetra\r\n"
                           "a réel libre\r\n"
                           "Objet libre a, paramètre: 3\r\n"
                           "Q point de coordonnées (a,-1,0) dans le repère Rxyz\r\n"
                           "Fin de la figure";

// Every primitive drawn, one line each: kind, pen, brush, points, rectangle, text.
std::string signature(const std::vector<p::Primitive>& ps) {
    std::ostringstream s;
    for (const p::Primitive& x : ps) {
        s << int(x.type) << " " << x.etat.stylo.couleur << "/" << x.etat.stylo.largeur << " "
          << x.etat.brosse.couleur << " [";
        for (const p::Point& q : x.points)
            s << q.x << "," << q.y << " ";
        s << "] " << x.rect.gauche << "," << x.rect.haut << "," << x.rect.droite << "," << x.rect.bas << " "
          << x.couleur << " " << x.texte << "\n";
    }
    return s.str();
}

// The record's object table, values and parents, every entry up to the
// capacities: what a figure holds past its own objects included.
std::string signatureEnregistrement(const TfigureKalmetra& f) {
    std::ostringstream s;
    for (int i = 0; i <= kMaxObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        s << i << ":" << int(o.nature) << "," << int(o.codeConstruction) << "," << int(o.nombreValeurs) << ","
          << o.premiereValeur << "," << int(o.nombreParents) << "," << o.premierParent << ","
          << int(o.nombreExpressions) << "," << o.premierEchantillon << "," << o.style.drapeaux << ","
          << o.drapeaux << "," << int(o.nonDefini) << "\n";
    }
    for (int k = 1; k <= kMaxValeurs; ++k)
        if (valeur(f, k) != 0) s << "v" << k << "=" << valeur(f, k) << "\n";
    for (int k = 1; k <= kMaxParents; ++k)
        if (parent(f, k) != 0) s << "p" << k << "=" << int(parent(f, k)) << "\n";
    return s.str();
}

class ReinitialisationHote : public BancEtatsFigure {
  protected:
    // Figure 1 of the host opened anew from the text (UTF-8).
    void ouvreAnew(const std::string& utf8) {
        if (n != 0) KMDetruitFigure(n);
        p::distribueJusquAuRepos();
        figureDeTexte(utf8);
    }
    void deplaceX(int fois) {
        for (int k = 1; k <= fois; ++k) {
            ASSERT_EQ(KMAffecteScalaire(n, "x", 0.5 * k), 0);
            p::distribueJusquAuRepos();
        }
    }
    // Picks the object named nom in the picker of a menu command, then OK.
    void choisit(uint32_t commandeMenu, const std::string& nom) {
        commande(commandeMenu);
        TFenRaPour* c = choixRappels();
        ASSERT_NE(c, nullptr);
        int ligneChoisie = -1;
        for (std::size_t k = 0; k < c->objets.size(); ++k)
            if (c->objets[k] == numero(nom)) ligneChoisie = int(k);
        ASSERT_GE(ligneChoisie, 0);
        p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsClic, ligneChoisie);
        p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsOk, 0);
        p::distribueJusquAuRepos();
    }
};

// A reset after traces: the figure read again draws what the same text
// draws when opened fresh in the same window, and holds no trail.
TEST_F(ReinitialisationHote, AResetLeavesNoTrailOfTheFigureBefore) {
    struct Cas {
        const char* quoi;
        std::function<void()> route;
        // The text the figure must now be: empty for the text before the road.
        std::string attendu;
    };
    const Cas cas[] = {
        {"KMExecuterTexte with another text", [&] { KMExecuterTexte(n, windows1252DeUtf8(kAutre).c_str()); },
         kAutre},
        {"KMExecuterTexte with the same text",
         [&] { KMExecuterTexte(n, windows1252DeUtf8(kAvecTrace).c_str()); }, kAvecTrace},
        {"the picker's protection, then undo",
         [&] {
             choisit(98, "R");
             commande(93);
         },
         ""},
        {"the picker's deletion, then undo",
         [&] {
             choisit(92, "R");
             commande(93);
         },
         ""},
        {"the picker's deletion, undo, then redo",
         [&] {
             choisit(92, "R");
             commande(93);
             commande(122);
         },
         "deleted"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ouvreAnew(kAvecTrace);
        ligne("Mode trace");
        ASSERT_EQ(fig().modeTrace, 1);
        deplaceX(5);
        const TTraceObjet* t = traceObjet(fig(), numero("P"));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->nombre, 5);
        const std::string avant = utf8DeWindows1252(texte());

        c.route();
        std::string attendu = c.attendu.empty() ? avant : c.attendu;
        if (c.attendu == "deleted") {
            // The redo gives back the figure without R, the text the deletion left.
            ASSERT_LE(numero("R"), 0);
            attendu = utf8DeWindows1252(texte());
        }
        EXPECT_EQ(KMLigneEnErreur(n), 0);
        EXPECT_EQ(fig().modeTrace, 0);
        for (int i = kPremierElement; i <= kMaxObjets; ++i)
            EXPECT_EQ(traceObjet(fig(), i), nullptr) << i;
        const std::string texteApres = texte();
        const std::string apres = signature(peint());
        const std::string enregistrement = signatureEnregistrement(fig());

        ouvreAnew(attendu);
        EXPECT_EQ(texteApres, texte());
        EXPECT_EQ(apres, signature(peint()));
        EXPECT_EQ(enregistrement, signatureEnregistrement(fig()));
    }
}

// A text refused by KMExecuterTexte leaves the figure as it was, its trail
// and its drawing with it.
TEST_F(ReinitialisationHote, ARefusedTextKeepsTheTrailAndTheDrawing) {
    ouvreAnew(kAvecTrace);
    ligne("Mode trace");
    deplaceX(3);
    const std::string avant = signature(peint());
    const std::string texteAvant = texte();
    KMExecuterTexte(n, "Figure Kalmetra\r\nb = 1\r\nc = b +\r\nFin de la figure");
    EXPECT_NE(KMLigneEnErreur(n), 0);
    EXPECT_EQ(texte(), texteAvant);
    EXPECT_EQ(fig().modeTrace, 1);
    const TTraceObjet* t = traceObjet(fig(), numero("P"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nombre, 3);
    EXPECT_EQ(signature(peint()), avant);
}

// A view history: its current position, then its views.
std::string historiqueVues(const ThistoriqueVues* h) {
    if (!h) return "none";
    std::ostringstream s;
    s.precision(17);
    s << "at " << h->courante << ":";
    for (int k = 1; k <= h->nombre; ++k) {
        const auto& e = h->entrees[std::size_t(k)];
        s << " (" << e[0] << "," << e[1] << "," << e[2] << ")";
    }
    return s.str();
}
std::string historiqueVues(const TfigureKalmetra& f) {
    return historiqueVues(f.historiqueVues.get());
}

// The history of one view, its angles given in degrees.
std::string historiqueDUneVue(double v, double h, double fr) {
    const auto historique = std::make_unique<ThistoriqueVues>();
    historique->nombre = historique->courante = 1;
    historique->entrees[1] = {v * std::numbers::pi / 180, h * std::numbers::pi / 180,
                              fr * std::numbers::pi / 180};
    return historiqueVues(historique.get());
}

// kAutre seen from a view of its own.
const std::string kAutreTourne = std::string(kAutre).insert(
    std::string(kAutre).find("a r"), "Rotations de Rxyz: verticale: 10 horizontale: 20 frontale: 30\r\n");

class HistoriqueVuesHote : public ReinitialisationHote {
  protected:
    // F7, F8 and F9: three standard views, each remembered.
    void troisVues() {
        for (const uint8_t touche : {uint8_t(p::VK_F1 + 6), uint8_t(p::VK_F1 + 7), uint8_t(p::VK_F1 + 8)}) {
            ASSERT_EQ(KMKeyDown(n, touche), 1);
            p::distribueJusquAuRepos();
        }
    }
    // F11: the previous view; 1 when there was one.
    uint8_t vuePrecedente() {
        const uint8_t r = KMKeyDown(n, uint8_t(p::VK_F1 + 10));
        p::distribueJusquAuRepos();
        return r;
    }
    // The history of the text opened fresh from a file by its name, as a
    // host opens a figure file.
    std::string historiqueDuFichier(const std::string& utf8) {
        // The process's own file: the tests of this fixture run side by side.
        const std::filesystem::path fichier =
            std::filesystem::path(testing::TempDir()) / ("historique_" + std::to_string(::getpid()) + ".k3v");
        std::ofstream(fichier, std::ios::binary) << windows1252DeUtf8(utf8);
        const int16_t m = KMCreeFigEtRenvoieNumero(hote, fichier.string().c_str(), nullptr, nullptr);
        EXPECT_GT(m, 0);
        const std::string h = m > 0 ? historiqueVues(*figureDeNumero(m)) : "";
        if (m > 0) KMDetruitFigure(m);
        std::filesystem::remove(fichier);
        return h;
    }
};

// A text that replaces the figure keeps none of the views remembered before
// it: its history is that of the same text opened fresh from a file, its
// own view alone (the view its rotation line gives, or a new figure's), and
// F11 has no view to go back to.
TEST_F(HistoriqueVuesHote, AReplacingTextStartsTheHistoryOfTheSameTextOpenedFresh) {
    struct Cas {
        const char* quoi;
        std::function<void()> route;
        std::string texte;
        std::string attendu;
    };
    const std::string neuve = historiqueDUneVue(-20, 25, 0);
    const std::string tournee = historiqueDUneVue(10, 20, 30);
    const Cas cas[] = {
        {"KMExecuterTexte with another text",
         [&] { KMExecuterTexte(n, windows1252DeUtf8(kAutreTourne).c_str()); }, kAutreTourne, tournee},
        {"KMExecuterTexte with the same text",
         [&] { KMExecuterTexte(n, windows1252DeUtf8(kAvecTrace).c_str()); }, kAvecTrace, neuve},
        {"a host line that holds a whole text",
         [&] { KMExecuteLigneFigEtRedessine(n, windows1252DeUtf8(kAutreTourne).c_str()); }, kAutreTourne,
         tournee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ouvreAnew(kAvecTrace);
        troisVues();
        ASSERT_EQ(fig().historiqueVues->nombre, 4);
        c.route();
        p::distribueJusquAuRepos();
        EXPECT_EQ(KMLigneEnErreur(n), 0);
        EXPECT_EQ(historiqueVues(fig()), c.attendu);
        EXPECT_EQ(historiqueVues(fig()), historiqueDuFichier(c.texte));
        EXPECT_EQ(vuePrecedente(), 0);
    }
}

// An undo and a redo give back states of the same figure: the views the
// user turned to (no undo step) stay, and F11 still goes back to the one
// before the last. A text refused leaves the figure, its history with it.
TEST_F(HistoriqueVuesHote, AnUndoARedoOrARefusedTextKeepTheHistory) {
    struct Cas {
        const char* quoi;
        std::function<void()> route;
    };
    const Cas cas[] = {
        {"the picker's deletion, then undo",
         [&] {
             choisit(92, "R");
             commande(93);
         }},
        {"the picker's deletion, undo, then redo",
         [&] {
             choisit(92, "R");
             commande(93);
             commande(122);
         }},
        {"KMExecuterTexte refused",
         [&] { KMExecuterTexte(n, "Figure Kalmetra\r\nb = 1\r\nc = b +\r\nFin de la figure"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ouvreAnew(kAvecTrace);
        troisVues();
        const std::string avant = historiqueVues(fig());
        ASSERT_EQ(fig().historiqueVues->nombre, 4);
        c.route();
        p::distribueJusquAuRepos();
        EXPECT_EQ(historiqueVues(fig()), avant);
        // Back to F8's view.
        ASSERT_EQ(vuePrecedente(), 1);
        EXPECT_NEAR(fig().anglesVue[0], 0, 1e-12);
        EXPECT_NEAR(fig().anglesVue[1], std::numbers::pi / 2, 1e-12);
        EXPECT_NEAR(fig().anglesVue[2], std::numbers::pi / 2, 1e-12);
    }
}

// a is shared; K copies d with c replaced by d; a block makes midpoints.
const char* const kPartage = "Figure Kalmetra\r\n"
                             "Début de [Milieu]\r\n"
                             "A point donné\r\n"
                             "B point de coordonnées (1,1,1) dans le repère Rxyz\r\n"
                             "M milieu du segment [AB]\r\n"
                             "Description de l'interface\r\n"
                             "M milieu de A\r\n"
                             "Point:\r\n"
                             "Milieu:\r\n"
                             "Fin de [Milieu]\r\n"
                             "a réel libre\r\n"
                             "Objet libre a, paramètre: 1\r\n"
                             "c = 2\r\n"
                             "d = c + 0.5\r\n"
                             "P point de coordonnées (a,c,0) dans le repère Rxyz\r\n"
                             "K (touche K) itération: d en remplaçant c respectivement par d\r\n"
                             "Importation active\r\n"
                             "Fin de la figure";

class PartageHote : public ReinitialisationHote {
  protected:
    // Sets a in figure de by its line; the other figure has it once the
    // notices are delivered.
    void affecte(int16_t de, double v) {
        const std::string l =
            windows1252DeUtf8("Affecter la variable numérique a, valeur: " + std::to_string(v));
        KMExecuteLigneFig(de, l.c_str());
        p::distribueJusquAuRepos();
    }
    // a travels from the other figure to figure 1 and back.
    void attendPartage(double v) {
        ASSERT_NE(fig().variablesPartagees, nullptr);
        affecte(autre, v);
        EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "a"), v);
        affecte(n, v + 1);
        EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(autre, "a"), v + 1);
    }
    // The window of a function given by values, opened by command 128 as
    // the host sends it: the name, the points typed, then OK. The function
    // is made, or given its new table; h = g(2) reads it.
    void fonctionParValeurs(const std::string& nom, std::initializer_list<const char*> points) {
        commande(kCommandeFonctionValeurs);
        TFenetreValFon* v = fenetreFonctionParValeurs();
        ASSERT_NE(v, nullptr);
        v->nom = nom;
        v->avecInterpolation = true;
        for (const char* point : points) {
            v->focus = ChampGrille::Point;
            v->point = point;
            p::envoieMessage(v->fenetre, p::WM_KEYDOWN, p::VK_RETURN, 0);
        }
        p::envoieMessage(v->fenetre, p::WM_COMMAND, kGrilleOk, 0);
        p::distribueJusquAuRepos();
        EXPECT_EQ(fenetreFonctionParValeurs(), nullptr);
        ASSERT_GT(numero(nom), 0);
        if (numero("h") <= 0) ligne("h = " + nom + "(2)");
    }
    int16_t autre = 0;
};

// Every road through a snapshot or a reset of figure 1 leaves it registered:
// a set in either figure reaches the other after it.
TEST_F(PartageHote, FreeRealsKeepTravellingAfterEveryRoad) {
    ouvreAnew(kPartage);
    const p::Fenetre hote2 = p::creeFenetre(
        0, {600, 100, 900, 400}, [](p::Fenetre, uint32_t, uint32_t, int32_t) { return 0; }, true);
    autre = KMCreeFigEtRenvoieNumero(hote2, nullptr,
                                     windows1252DeUtf8("Figure Kalmetra\r\na réel libre\r\n"
                                                       "Importation active\r\nFin de la figure")
                                         .c_str(),
                                     nullptr);
    ASSERT_GT(autre, n);
    p::distribueJusquAuRepos();
    struct Cas {
        const char* quoi;
        std::function<void()> route;
    };
    const Cas cas[] = {
        {"the clock interval of the command dialog",
         [&] {
             p::envoieMessage(forme, p::WM_COMMAND, 100, 0);
             p::distribueJusquAuRepos();
             ASSERT_NE(fenetreDialogue(), nullptr);
             remplit(1, "250");
             valide();
             EXPECT_EQ(fig().intervalleHorloge, 250);
         }},
        {"a rename", [&] { ligne("Renommer P: Q"); }},
        {"a rename refused (the name is taken)", [&] { ligne("Renommer P: c"); }},
        {"a creation line", [&] { ligne("e = 3"); }},
        {"KMExecuterTexte", [&] { KMExecuterTexte(n, windows1252DeUtf8(kPartage).c_str()); }},
        {"KMExecuterTexte refused",
         [&] { KMExecuterTexte(n, "Figure Kalmetra\r\nb = 1\r\nc = b +\r\nFin de la figure"); }},
        {"the picker's deletion", [&] { choisit(92, "P"); }},
        {"the picker's deletion, then undo",
         [&] {
             choisit(92, "P");
             commande(93);
         }},
        {"the picker's deletion, undo, then redo",
         [&] {
             choisit(92, "P");
             commande(93);
             commande(122);
         }},
        {"the picker's protection", [&] { choisit(98, "P"); }},
        {"the iteration key", [&] { ASSERT_EQ(KMKeyPress(n, 'k'), 1); }},
        {"a property test", [&] { ligne(windows1252DeUtf8("Teste existence d'un objet égal à P")); }},
        {"an instance of a block",
         [&] {
             ligne("N milieu de P");
             EXPECT_GT(numero("N"), 0);
         }},
        {"the import switch of the menu, off and on",
         [&] {
             commande(112);
             commande(112);
         }},
        {"the window of a function given by values, a new function",
         [&] {
             fonctionParValeurs("g", {"1 2", "3 6"});
         }},
        {"the window of a function given by values, a new table for it",
         [&] {
             fonctionParValeurs("g", {"1 2", "3 6"});
             fonctionParValeurs("g", {"2 5"});
             EXPECT_EQ(KMValeurScalaireDouble(n, "h"), 5.0);
         }},
    };
    double v = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ouvreAnew(kPartage);
        attendPartage(v += 10);
        c.route();
        p::distribueJusquAuRepos();
        attendPartage(v += 10);
    }
}

} // namespace
} // namespace km32::essais
