// A figure read again in place (a text that replaces it, an undo, a redo)
// is the figure its text gives, as if it were opened fresh: nothing of the
// figure before stays, neither the trail of a traced point nor the drawing
// data of an object that took its number. And whatever road a figure takes
// through a snapshot or a reset, a figure that imports keeps sharing its
// free reals with the other figures.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/traces.h"
#include "etats_figure_banc.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "model/table_figures.h"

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
