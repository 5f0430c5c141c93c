// What hangs on a moved object, on the roads a host drives (the mouse on
// the figure's window, keys, lines, KMAffecteScalaire, the value dialog, a
// key command and its repetition on the clock, the trials of a property
// test, undo and redo):
// - a free point glued to a point follows it, and so does a chain of glued
//   points, whatever the order of their numbers;
// - an object coloured by numbers takes the colour the numbers give, and is
//   not drawn while one of them lies outside 0..255.
// After each step the figure draws as its own text does once read afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../support/dessin_relu.h"
#include "drawing/element_solide.h"
#include "etats_figure_banc.h"
#include "model/objets_figure.h"
#include "platform/boites.h"
#include "text/annulation.h"

namespace km32::essais {
namespace {

namespace p = platform;

constexpr uint32_t kDefaire = 93, kRefaire = 122;

class RoutesCollesCouleurs : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        figureDeTexte("");
    }
    uint8_t touche(uint32_t vk) {
        const uint8_t r = KMKeyDown(n, uint16_t(vk));
        p::distribueJusquAuRepos();
        return r;
    }
    uint8_t caractere(char c) {
        const uint8_t r = KMKeyPress(n, uint8_t(c));
        p::distribueJusquAuRepos();
        return r;
    }
    void figureNeuve(const std::string& utf8) {
        refaitFigure(utf8);
        ASSERT_TRUE(p::boitesDemandees().empty()) << derniereBoite();
    }
    void dessineCommeSonTexte() { EXPECT_EQ(differenceAvecTexteRelu(n), "") << "the figure in memory"; }
};

Pt milieu(Pt a, Pt b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// ---- Glued points ----

// A free in space, B given, P the midpoint of [AB]; F glued to P and H
// glued to F, both on P at the start. The orders put the points a glued
// point follows after it.
const char* const kA = "A point libre dans l'espace\r\nObjet libre A, paramètres: 0, 0, 0\r\n";
const char* const kB = "B point de coordonnées (6,4,8) dans le repère Rxyz\r\n";
const char* const kP = "P milieu du segment [AB]\r\n";
const char* const kF = "F point libre dans l'espace\r\nObjet libre F, paramètres: 3, 2, 4\r\n";
const char* const kH = "H point libre dans l'espace\r\nObjet libre H, paramètres: 3, 2, 4\r\n";
const char* const kColles = "Le point F doit coller au point P\r\nLe point H doit coller au point F\r\n"
                            "s (touche K) sélection de A pour pilotage au clavier\r\n";

struct Ordre {
    const char* quoi;
    std::string texte;
};
const Ordre kOrdres[] = {
    {"F and H after P", std::string(kA) + kB + kP + kF + kH + kColles},
    {"H before F", std::string(kA) + kB + kP + kH + kF + kColles},
    {"H and F before A", std::string(kH) + kF + kA + kB + kP + kColles},
};

TEST_F(RoutesCollesCouleurs, EveryRoadCarriesAChainOfGluedPoints) {
    struct Route {
        const char* quoi;
        std::function<void()> agit; // checks along the way too
        bool etapeAnnulable;        // takes an undo step of its own
    };
    const auto auMilieu = [this] {
        const Pt m = milieu(pt("A"), pt("B"));
        attendPres(pt("P"), m.x, m.y, m.z, 1e-12);
        attendPres(pt("F"), m.x, m.y, m.z, 1e-12);
        attendPres(pt("H"), m.x, m.y, m.z, 1e-12);
    };
    const Route routes[] = {
        {"a drag of A with the mouse",
         [&] {
             const p::Point e = ecran(pt("A"));
             enfonce(e.x, e.y);
             ASSERT_EQ(fig().objetLibreActif, numero("A"));
             for (int k = 1; k <= 3; ++k) {
                 deplace(e.x + 12 * k, e.y - 7 * k);
                 SCOPED_TRACE("step " + std::to_string(k));
                 auMilieu();
                 // The display list shows the glued points where they are.
                 for (const char* nom : {"F", "H"}) {
                     const TelementDessin* d = elementDessin(fig(), numero(nom));
                     ASSERT_NE(d, nullptr) << nom;
                     EXPECT_EQ(d->x, ecran(pt(nom)).x) << nom;
                     EXPECT_EQ(d->y, ecran(pt(nom)).y) << nom;
                 }
             }
             relache(e.x + 36, e.y - 21);
             p::distribueJusquAuRepos();
         },
         true},
        {"arrow keys",
         [&] {
             caractere('K');
             for (int k = 0; k < 5; ++k)
                 touche(p::VK_RIGHT);
             touche(p::VK_UP);
         },
         false},
        {"a host line with the redraw",
         [&] { ligne(windows1252DeUtf8("Objet libre A, paramètres: 2, -1, 3")); }, false},
    };
    for (const Ordre& o : kOrdres)
        for (const Route& r : routes) {
            SCOPED_TRACE(std::string(r.quoi) + ", " + o.quoi);
            figureNeuve("Figure Kalmetra\r\n" + o.texte + "Fin de la figure");
            reinitialiseAnnulation();
            const Pt avant = pt("A");
            const std::string texteAvant = texte();
            r.agit();
            const Pt apres = pt("A");
            ASSERT_GT(std::hypot(apres.x - avant.x, apres.y - avant.y, apres.z - avant.z), 0.1);
            auMilieu();
            dessineCommeSonTexte();
            const std::string texteApres = texte();
            // A drag is an undo step: undo and redo give both states back.
            if (r.etapeAnnulable) {
                commande(kDefaire);
                EXPECT_EQ(texte(), texteAvant);
                auMilieu();
                commande(kRefaire);
                EXPECT_EQ(texte(), texteApres);
                auMilieu();
                dessineCommeSonTexte();
            }
        }
}

// P free on [AB], F and H glued on it (both numbered before P, so that a
// click on the three grabs P): a drag of P carries F and H along, at the
// place P's abscissa gives on [AB].
TEST_F(RoutesCollesCouleurs, ADragOfAPointOnASegmentCarriesTheChain) {
    figureNeuve("Figure Kalmetra\r\n"
                "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                "B point de coordonnées (6,4,8) dans le repère Rxyz\r\n"
                "H point libre dans l'espace\r\nObjet libre H, paramètres: 3, 2, 4\r\n"
                "F point libre dans l'espace\r\nObjet libre F, paramètres: 3, 2, 4\r\n"
                "P point libre sur le segment [AB]\r\nObjet libre P, paramètre: 0.5\r\n"
                "Le point F doit coller au point P\r\nLe point H doit coller au point F\r\n"
                "Fin de la figure");
    const auto surAB = [this] {
        const double t = valeurObjet(fig(), numero("P"), 4);
        const Pt a = pt("A"), b = pt("B");
        const Pt q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
        for (const char* nom : {"P", "F", "H"}) {
            SCOPED_TRACE(nom);
            attendPres(pt(nom), q.x, q.y, q.z, 1e-12);
        }
        return t;
    };
    const p::Point e = ecran(pt("P"));
    const p::Point vers = ecran({4.5, 3, 6}); // three quarters of the way
    enfonce(e.x, e.y);
    ASSERT_EQ(fig().objetLibreActif, numero("P"));
    deplace((e.x + vers.x) / 2, (e.y + vers.y) / 2);
    surAB();
    deplace(vers.x, vers.y);
    EXPECT_NEAR(surAB(), 0.75, 0.05);
    relache(vers.x, vers.y);
    surAB();
    dessineCommeSonTexte();
    commande(kDefaire);
    EXPECT_NEAR(surAB(), 0.5, 1e-12);
    commande(kRefaire);
    EXPECT_NEAR(surAB(), 0.75, 0.05);
    dessineCommeSonTexte();
}

// The trials of a property test move A at random: F and H stay on [AB],
// whatever the order of the points, and the figure is as it was after.
TEST_F(RoutesCollesCouleurs, TheTrialsOfAPropertyTestCarryTheWholeChain) {
    for (const Ordre& o : kOrdres) {
        SCOPED_TRACE(o.quoi);
        figureNeuve("Figure Kalmetra\r\n" + o.texte + "Fin de la figure");
        p::initialiseHasard(20261213);
        const std::string avant = texte();
        EXPECT_EQ(KMTestParTexte(n, "Teste point F sur [AB]"), 0);
        EXPECT_EQ(KMTestParTexte(n, "Teste point H sur [AB]"), 0);
        EXPECT_EQ(texte(), avant);
        dessineCommeSonTexte();
    }
}

// Two points glued to each other: a move of one carries the other and
// nothing loops.
TEST_F(RoutesCollesCouleurs, ALoopOfGluedPointsEnds) {
    figureNeuve("Figure Kalmetra\r\n"
                "F point libre dans l'espace\r\nObjet libre F, paramètres: 1, 0, 0\r\n"
                "H point libre dans l'espace\r\nObjet libre H, paramètres: 0, 1, 0\r\n"
                "Le point F doit coller au point H\r\nLe point H doit coller au point F\r\n"
                "Fin de la figure");
    ligne(windows1252DeUtf8("Objet libre H, paramètres: 2, 3, 4"));
    attendPres(pt("F"), 2, 3, 4, 1e-12);
    ligne(windows1252DeUtf8("Objet libre F, paramètres: -1, 0, 5"));
    attendPres(pt("H"), -1, 0, 5, 1e-12);
    dessineCommeSonTexte();
}

// ---- Colours taken from numbers ----

// s coloured by r, a text coloured by r; w coloured by m, which M on [CD]
// drives (m = 100 CM, CD = 3).
const char* const kCouleurs = "Figure Kalmetra\r\n"
                              "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                              "B point de coordonnées (0,4,0) dans le repère Rxyz\r\n"
                              "s segment [AB]\r\n"
                              "r réel libre\r\n"
                              "Objet libre r, paramètre: 100\r\n"
                              "Dessin de s: couleur RVB(r,0,0)\r\n"
                              "T1 affichage du texte: bonjour\r\n"
                              "Dessin de T1: couleur RVB(r,0,0)\r\n"
                              "C point de coordonnées (0,0,-2) dans le repère Rxyz\r\n"
                              "D point de coordonnées (0,3,-2) dans le repère Rxyz\r\n"
                              "M point libre sur le segment [CD]\r\n"
                              "Objet libre M, paramètre: 0.5\r\n"
                              "m = 100*dist(C,M)\r\n"
                              "E point de coordonnées (4,0,0) dans le repère Rxyz\r\n"
                              "w segment [AE]\r\n"
                              "Dessin de w: couleur RVB(m,0,0)\r\n"
                              "cr (touche K) sélection de r pour pilotage au clavier\r\n"
                              "cv (touche V) valeur(s) de r+40 affectée(s) à r\r\n"
                              "ct (touche T) répéter 2 fois: cv (délai 100 ms)\r\n"
                              "Fin de la figure";

TEST_F(RoutesCollesCouleurs, AColourTakenFromNumbersFollowsEveryRoad) {
    figureNeuve(kCouleurs);
    // The red of what object nom is drawn in, -1 when it is not drawn; the
    // drawing data of a segment and its display element agree.
    const auto rouge = [this](const char* nom) {
        const int i = numero(nom);
        const TelementDessin* e = elementDessin(fig(), i);
        if (!e) return -1;
        if (objet(fig(), i).nature != kNatureAffichage) {
            const TElementSolide* s = elementSolide(fig(), i);
            if (!s) return -2;
            EXPECT_EQ(s->couleur & 0xFF, e->style.rouge) << nom;
        }
        EXPECT_EQ(e->style.vert, 0) << nom;
        EXPECT_EQ(e->style.bleu, 0) << nom;
        return int(e->style.rouge);
    };
    // What r and m should give: their value rounded, or not drawn.
    const auto attendu = [this](const char* source) {
        const double v = KMValeurScalaireDouble(n, source);
        return v >= -0.1 && v <= 255.1 ? int(std::nearbyint(v)) : -1;
    };
    const auto verifie = [&] {
        EXPECT_EQ(rouge("s"), attendu("r")) << "r = " << KMValeurScalaireDouble(n, "r");
        EXPECT_EQ(rouge("T1"), attendu("r")) << "r = " << KMValeurScalaireDouble(n, "r");
        EXPECT_EQ(rouge("w"), attendu("m")) << "m = " << KMValeurScalaireDouble(n, "m");
        dessineCommeSonTexte();
    };
    verifie();
    ASSERT_EQ(rouge("s"), 100);
    ASSERT_EQ(rouge("w"), 150);

    struct Etape {
        const char* quoi;
        std::function<void()> agit;
        double r, m; // what r and m are after it
    };
    const auto dragM = [this](double vers) {
        const p::Point e = ecran(pt("M")), cible = ecran({0, vers, -2});
        enfonce(e.x, e.y);
        EXPECT_EQ(fig().objetLibreActif, numero("M"));
        deplace((e.x + cible.x) / 2, (e.y + cible.y) / 2);
        deplace(cible.x, cible.y);
        relache(cible.x, cible.y);
        p::distribueJusquAuRepos();
    };
    const Etape etapes[] = {
        {"50 presses of Up",
         [&] {
             caractere('K');
             for (int k = 0; k < 50; ++k)
                 touche(p::VK_UP);
         },
         105, 150},
        {"KMAffecteScalaire", [&] { EXPECT_EQ(KMAffecteScalaire(n, "r", 200), 0); }, 200, 150},
        {"the value dialog",
         [&] {
             commande(68);
             remplit(1, "r");
             remplit(2, "30");
             valide();
             EXPECT_EQ(fenetreDuDialogue(), 0u) << derniereBoite();
         },
         30, 150},
        {"a key command", [&] { caractere('V'); }, 70, 150},
        {"its repetition on the clock",
         [&] {
             caractere('T');
             p::avance(100);
             p::distribueJusquAuRepos();
             EXPECT_NEAR(KMValeurScalaireDouble(n, "r"), 110, 1e-9);
             verifie();
             p::avance(100);
             p::distribueJusquAuRepos();
         },
         150, 150},
        {"a host line with the redraw", [&] { ligne(windows1252DeUtf8("Objet libre r, paramètre: 254")); },
         254, 150},
        {"KMAffecteScalaire past 255.1", [&] { KMAffecteScalaire(n, "r", 255.2); }, 255.2, 150},
        {"KMAffecteScalaire back to 255.1", [&] { KMAffecteScalaire(n, "r", 255.1); }, 255.1, 150},
        {"a drag of M", [&] { dragM(1.2); }, 255.1, 120},
        {"a drag of M past 2.551", [&] { dragM(2.8); }, 255.1, 280},
        {"a drag of M back", [&] { dragM(0.6); }, 255.1, 60},
        {"the trials of a property test", [&] { KMTestParTexte(n, "Teste point M sur [CD]"); }, 255.1, 60},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.quoi);
        e.agit();
        EXPECT_NEAR(KMValeurScalaireDouble(n, "r"), e.r, 1e-9);
        // A drag puts M where the mouse is to a pixel's precision.
        EXPECT_NEAR(KMValeurScalaireDouble(n, "m"), e.m, 5);
        verifie();
    }
    // Undo and redo give back the colours of both states.
    for (uint32_t k : {kDefaire, kDefaire, kRefaire, kRefaire}) {
        SCOPED_TRACE(k == kDefaire ? "undo" : "redo");
        commande(k);
        verifie();
    }
}

} // namespace
} // namespace km32::essais
