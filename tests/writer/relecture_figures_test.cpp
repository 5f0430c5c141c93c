// The read-back compares figures: a text that the writer writes again the
// same is still refused when the figure it gives is not the figure it was
// written from. Two figures read from one text and then made to differ in
// one thing are told apart, naming the first object (or block, or setting)
// that differs and the line of the text that writes it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banc_sauvegarde.h"
#include "fichier_essai.h"
#include "drawing/clavier.h"
#include "km32.h"
#include "model/fonctions/fonction_valeurs.h"
#include "model/fonctions/fonctions.h"
#include "model/objets_figure.h"
#include "model/prototypes/prototypes.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/hasard.h"
#include "text/comparaison_figures.h"
#include "text/ecriture_figure.h"
#include "text/relecture_texte.h"

namespace km32 {
namespace {

// Windows-1252, as figure texts are.
const char* const kTexte = "Figure Kalmetra\r\n"
                           "P point de coordonn\xE9"
                           "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                           "Q point de coordonn\xE9"
                           "es (3,0,1) dans le rep\xE8re Rxyz\r\n"
                           "I milieu du segment [PQ]\r\n"
                           "g fonction d\xE9"
                           "finie par valeurs (avec interpolation)\r\n"
                           "Valeurs pour g: (0,1) (1,2) (2,5)\r\n"
                           "a = -1\r\n"
                           "r = sqrt(a)\r\n"
                           "t = 2*time\r\n"
                           "v r\xE9"
                           "el libre de [1,1]\r\n"
                           "w r\xE9"
                           "el libre\r\n"
                           "Objet libre w, param\xE8tre: 0\r\n"
                           "F point libre dans l'espace\r\n"
                           "Objet libre F, param\xE8tres: 1, 2, 3\r\n"
                           "K (touche k) position m\xE9moris\xE9"
                           "e de F\r\n"
                           "Fin de la figure";

int numeroDe(const TfigureKalmetra& f, const char* nom) {
    const int i = numeroObjetDeNotation(f, nom);
    EXPECT_GT(i, 0) << nom;
    return i;
}

// The number (from 1) of the first line of texte that begins, after its
// indentation, with debut; 0 when none does.
int ligneCommencantPar(const std::string& texte, const std::string& debut) {
    int numero = 1;
    for (std::size_t p = 0; p <= texte.size(); ++numero) {
        std::size_t fin = texte.find("\r\n", p);
        if (fin == std::string::npos) fin = texte.size();
        const std::size_t q = texte.find_first_not_of(' ', p);
        if (q != std::string::npos && q < fin && texte.compare(q, debut.size(), debut) == 0) return numero;
        p = fin + 2;
    }
    return 0;
}

class RelectureFigures : public essais::BancSauvegarde {
  protected:
    // A figure read from texte; the random sequence seeded first.
    int16_t lis(const char* texte) {
        platform::initialiseHasard(7);
        const int16_t n = KMCreeFigEtRenvoieNumero(0, nullptr, texte, "");
        EXPECT_GT(n, 0);
        if (n > 0) {
            EXPECT_EQ(KMLigneEnErreur(n), 0);
        }
        return n;
    }
};

// One change made to the first of two figures read from the same text, the
// object (or block, or setting) named as the first difference, and the
// beginning of the line of its written text that names it (empty: the two
// figures are the same as far as their text says).
struct Cas {
    const char* nom;
    void (*change)(TfigureKalmetra& a, TfigureKalmetra& b);
    const char* difference;
    const char* debutLigne;
};

const Cas kCas[] = {
    {"AComputedValueMovedPastThePrecisionOfItsComputation",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "I"), 1) += 1e-3; }, "I",
     "I milieu"},
    {"AValueMovedWithinTheWrittenDecimals",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "I"), 1) += 1e-13; }, "", ""},
    // A distance to a line through the point itself is a square root of
    // rounding noise: 0 on one side, 1e-5 on the other.
    {"TheNoiseOfASquareRootNearZero",
     [](TfigureKalmetra& a, TfigureKalmetra& b) {
         valeurObjet(a, numeroDe(a, "I"), 1) = 2;
         valeurObjet(b, numeroDe(b, "I"), 1) = 2 + 1e-5;
     },
     "", ""},
    // A table's numbers are written with every digit: one a double away is
    // a difference.
    {"AValueOfATableMovedByAMillionth",
     [](TfigureKalmetra& a, TfigureKalmetra&) { tableDeValeursDeObjet(a, numeroDe(a, "g"))->y[2] += 1e-6; },
     "g", "g fonction"},
    {"AValueOfATableADoubleAway",
     [](TfigureKalmetra& a, TfigureKalmetra&) {
         double& y = tableDeValeursDeObjet(a, numeroDe(a, "g"))->y[2];
         y = std::nextafter(y, 10.0);
     },
     "g", "g fonction"},
    // The view's projection is written to four decimals.
    {"TheProjectionWithinItsFourDecimals",
     [](TfigureKalmetra& a, TfigureKalmetra& b) {
         a.parametresOblique[0] = -0.50002;
         b.parametresOblique[0] = -0.5;
     },
     "", ""},
    {"TheProjection",
     [](TfigureKalmetra& a, TfigureKalmetra& b) {
         a.parametresOblique[0] = -0.6;
         b.parametresOblique[0] = -0.5;
     },
     "Param\xE8tres de projection", "Param\xE8tres de projection:"},
    {"AParent",
     [](TfigureKalmetra& a, TfigureKalmetra&) {
         const int i = numeroDe(a, "I");
         parentObjet(a, i, 2) = parentObjet(a, i, 1);
     },
     "I", "I milieu"},
    {"AStyle",
     [](TfigureKalmetra& a, TfigureKalmetra&) { objet(a, numeroDe(a, "Q")).style.drapeaux ^= kStyleEpais; },
     "Q", "Q point"},
    {"AValueOfATable",
     [](TfigureKalmetra& a, TfigureKalmetra&) { tableDeValeursDeObjet(a, numeroDe(a, "g"))->y[2] = 7; }, "g",
     "g fonction"},
    {"DefinedOnOneSideOnly",
     [](TfigureKalmetra& a, TfigureKalmetra&) { objet(a, numeroDe(a, "r")).nonDefini = 0; }, "r", "r = "},
    {"ASetting", [](TfigureKalmetra& a, TfigureKalmetra&) { a.pasClavier = 7.5; },
     "Pas de rotation au clavier en degr\xE9s", "Pas de rotation au clavier"},
    {"AnObjectOnlyTheSecondHas",
     [](TfigureKalmetra&, TfigureKalmetra& b) {
         KMExecuteLigneFig(int16_t(b.numeroFigure), "J milieu du segment [PI]");
         ASSERT_EQ(numeroObjetDeNotation(b, "J"), b.nombreObjets);
     },
     "J", "Fin de la figure"},
    // A variable's line gives its value; its fraction of an interval that is
    // a single point is any number, and the value stays.
    {"TheFractionOfAVariableOnAOnePointInterval",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "v"), 4) = 0.3; }, "", ""},
    {"TheValueOfAVariable",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "v"), 1) = 1.5; }, "v", "v r\xE9"},
    // A free value's line writes every digit of it: a free value is the
    // same only when it is the same double. A value lost however small it is
    // (1e-132 read back as 0), one a double away, a free point's coordinate
    // or a memorised position within eleven decimals are differences.
    {"AVerySmallValueOfAFreeNumberLost",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "w"), 1) = 1e-132; }, "w",
     "w r\xE9"},
    {"AFreeNumberADoubleAway",
     [](TfigureKalmetra& a, TfigureKalmetra& b) {
         valeurObjet(a, numeroDe(a, "w"), 1) = 1e300;
         valeurObjet(b, numeroDe(b, "w"), 1) = std::nextafter(1e300, 0.0);
     },
     "w", "w r\xE9"},
    {"AFreePointWithinElevenDecimals",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "F"), 1) += 1e-13; }, "F",
     "F point libre"},
    {"AMemorisedPositionWithinElevenDecimals",
     [](TfigureKalmetra& a, TfigureKalmetra&) { valeurObjet(a, numeroDe(a, "K"), 3) += 1e-13; }, "K",
     "K (touche K)"},
    // The mark of an object traced is set while the trace mode runs: a state
    // of the session, not of the figure.
    {"TheTraceModeRuns",
     [](TfigureKalmetra& a, TfigureKalmetra&) { objet(a, numeroDe(a, "P")).style.drapeaux |= kStyleTrace; },
     "", ""},
    // The clock runs between the two readings: what follows it is not compared.
    {"TheClockMoved",
     [](TfigureKalmetra& a, TfigureKalmetra&) {
         valeurObjet(a, 3, 1) += 10;
         valeurObjet(a, numeroDe(a, "t"), 1) += 20;
     },
     "", ""},
};

TEST_F(RelectureFigures, TwoFiguresDifferingInOneThingAreToldApartAtTheLineThatWritesIt) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const int16_t na = lis(kTexte), nb = lis(kTexte);
        if (na <= 0 || nb <= 0) return;
        TfigureKalmetra& a = *figureDeNumero(na);
        TfigureKalmetra& b = *figureDeNumero(nb);
        // Undefined on both sides, with the same reason, is the same.
        ASSERT_NE(objet(a, numeroDe(a, "r")).nonDefini, 0);
        ASSERT_TRUE(figuresEgales(a, b));
        c.change(a, b);
        if (HasFatalFailure()) return;
        DifferenceFigures d;
        const bool egales = figuresEgales(a, b, &d);
        EXPECT_EQ(egales, *c.difference == 0) << d.nom;
        if (!egales) {
            EXPECT_EQ(d.nom, c.difference);
            const std::string texte = ecritTexteFigure(a);
            const int attendue = ligneCommencantPar(texte, c.debutLigne);
            ASSERT_GT(attendue, 0) << texte;
            EXPECT_EQ(ligneDeDifference(a, texte, d), attendue) << texte;
        }
        KMDetruitFigure(na);
        KMDetruitFigure(nb);
    }
}

// A cube about the origin with the axes shown and hidden parts dotted: the
// origin, the axes and a segment made before the cube run behind it, so
// their drawing follows the cube's. The object named when two figures draw
// otherwise is the one that draws otherwise on its own, not the first one
// whose hidden parts it changes.
const char* const kCube = "Figure Kalmetra\r\n"
                          "Rep\xE8re Rxyz affich\xE9\r\n"
                          "P point de coordonn\xE9"
                          "es (-3,0.5,0.5) dans le rep\xE8re Rxyz\r\n"
                          "Q point de coordonn\xE9"
                          "es (3,0.5,0.5) dans le rep\xE8re Rxyz\r\n"
                          "s segment [PQ]\r\n"
                          "A point de coordonn\xE9"
                          "es (-2,-2,-2) dans le rep\xE8re Rxyz\r\n"
                          "B point de coordonn\xE9"
                          "es (2,-2,-2) dans le rep\xE8re Rxyz\r\n"
                          "C point de coordonn\xE9"
                          "es (2,2,-2) dans le rep\xE8re Rxyz\r\n"
                          "D point de coordonn\xE9"
                          "es (-2,2,-2) dans le rep\xE8re Rxyz\r\n"
                          "E point de coordonn\xE9"
                          "es (-2,-2,2) dans le rep\xE8re Rxyz\r\n"
                          "F point de coordonn\xE9"
                          "es (2,-2,2) dans le rep\xE8re Rxyz\r\n"
                          "G point de coordonn\xE9"
                          "es (2,2,2) dans le rep\xE8re Rxyz\r\n"
                          "H point de coordonn\xE9"
                          "es (-2,2,2) dans le rep\xE8re Rxyz\r\n"
                          "W poly\xE8"
                          "dre convexe de sommets ABCDEFGH\r\n"
                          "Dessin de W: opaque\r\n"
                          "Fin de la figure";

TEST_F(RelectureFigures, TheObjectThatDrawsOtherwiseIsNamedNotWhatItHides) {
    struct CasDessin {
        const char* objet; // the object whose style changes in the first figure
        uint16_t bits;     // the style bits flipped
        bool ligneDeStyle; // named at its style line (a built-in), else at its own
    };
    const CasDessin cas[] = {
        // The cube not drawn, or no longer filled (pattern 1 off): it hides
        // nothing, and o, the axes and s come out whole.
        {"W", kStyleNonDessine, false},
        {"W", 1u << 4, false},
        // An object hidden in part that draws otherwise itself is named,
        // a built-in one too.
        {"s", kStyleEpais, false},
        {"ox", kStyleEpais, true},
    };
    for (const CasDessin& c : cas) {
        const int16_t na = lis(kCube), nb = lis(kCube);
        if (na <= 0 || nb <= 0) return;
        TfigureKalmetra& a = *figureDeNumero(na);
        TfigureKalmetra& b = *figureDeNumero(nb);
        ASSERT_TRUE(dessinsEgaux(a, b));
        objet(a, numeroDe(a, c.objet)).style.drapeaux ^= c.bits;
        DifferenceFigures d;
        EXPECT_FALSE(dessinsEgaux(a, b, &d));
        EXPECT_EQ(d.nom, c.objet);
        // The line named in the text written in each language.
        for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
            SCOPED_TRACE(std::string(c.objet) + " " + std::to_string(langue));
            KMappliqueLangue(int16_t(langue));
            std::string debut = std::string(c.objet) + " ";
            if (c.ligneDeStyle) {
                debut = phraseDeNumeroEnLangue(2204, langue);
                debut = debut.replace(debut.find("#1"), 2, c.objet).substr(0, debut.find(':'));
            }
            const std::string texte = ecritTexteFigure(a);
            const int attendue = ligneCommencantPar(texte, debut);
            ASSERT_GT(attendue, 0) << texte;
            EXPECT_EQ(ligneDeDifference(a, texte, d), attendue) << texte;
        }
        KMappliqueLangue(int16_t(kLangueFrancaise));
        KMDetruitFigure(na);
        KMDetruitFigure(nb);
    }
}

// A value computed from points of coordinates of 1e19 moves, on reading
// back, by the rounding of that size (the points are where their written
// decimals put them), however small the value is itself: within 1e-9 of the
// figure's largest coordinate it is the same; past it, not.
TEST_F(RelectureFigures, AComputedValueIsComparedWithinTheRoundingOfTheFiguresSize) {
    const char* const texte = "Figure Kalmetra\r\n"
                              "P point de coordonn\xE9"
                              "es (12345678901234567890,0,0) dans le rep\xE8re Rxyz\r\n"
                              "Q point de coordonn\xE9"
                              "es (-12345678901234567890,1,0) dans le rep\xE8re Rxyz\r\n"
                              "I milieu du segment [PQ]\r\n"
                              "Fin de la figure";
    for (const auto& [ecart, memes] : {std::pair{1e3, true}, std::pair{1e9, true}, std::pair{1e12, false}}) {
        const int16_t na = lis(texte), nb = lis(texte);
        ASSERT_TRUE(na > 0 && nb > 0);
        TfigureKalmetra& a = *figureDeNumero(na);
        valeurObjet(a, numeroDe(a, "I"), 2) += ecart;
        EXPECT_EQ(figuresEgales(a, *figureDeNumero(nb)), memes) << ecart;
        KMDetruitFigure(na);
        KMDetruitFigure(nb);
    }
}

// A value computed from the free values is the same within the stated
// bound: kPrecisionValeurCalculee relative to its size above 1 (or 1e-9 of
// the figure's size, here 3). Just inside it the two figures are the same,
// just outside they differ, at every size of the value.
TEST_F(RelectureFigures, AComputedValueIsTheSameWithinTheStatedBoundAndNoFurther) {
    for (const double valeur : {0.0, 2.0, -150.0, 1e6, 1e20}) {
        const double borne = kPrecisionValeurCalculee * (1 + std::fabs(valeur));
        for (const auto& [facteur, memes] : {std::pair{0.9, true}, std::pair{1.1, false}}) {
            SCOPED_TRACE(std::to_string(valeur) + " " + std::to_string(facteur));
            const int16_t na = lis(kTexte), nb = lis(kTexte);
            ASSERT_TRUE(na > 0 && nb > 0);
            TfigureKalmetra& a = *figureDeNumero(na);
            TfigureKalmetra& b = *figureDeNumero(nb);
            valeurObjet(b, numeroDe(b, "I"), 1) = valeur;
            valeurObjet(a, numeroDe(a, "I"), 1) = valeur + facteur * borne;
            EXPECT_EQ(valeursCalculeesProches(valeur + facteur * borne, valeur, 3), memes);
            DifferenceFigures d;
            EXPECT_EQ(figuresEgales(a, b, &d), memes);
            if (!memes) {
                EXPECT_EQ(d.nom, "I");
            }
            KMDetruitFigure(na);
            KMDetruitFigure(nb);
        }
    }
}

// Figures whose free values have more digits than eleven decimals keep, on
// each road that sets them: a free point, or a real of an interval, drawn
// at random that a chaotic sequence follows (a change in the 12th decimal
// of its first term changes u(60) entirely), a free point drawn at random
// among the vertices of a convex polyhedron some of whose vertices lie in
// one plane (a change in its last decimals changes the faces), free points
// in a polygon, a free point given 16 digits on its parameter line and a
// memorised position of it with a value past plain decimals. Under every
// draw the figure checks and saves, and the figure reopened from its text
// holds the same doubles.
struct FigureSurValeursLibres {
    const char* nom;
    const char* texte;
    // The objects whose every value must come back as the same double.
    std::vector<const char*> libres;
};

const FigureSurValeursLibres kFiguresSurValeursLibres[] = {
    {"AChaoticSequenceOfAFreePoint",
     "Figure Kalmetra\r\n"
     "A point libre dans l'espace\r\n"
     "p abscisse du point A (rep\xE8re Rxyz)\r\n"
     "u suite d\xE9"
     "finie \xE0 partir de 0 par u(n)=4*u(n-1)*(1-u(n-1)) et le premier terme abs(p)/10\r\n"
     "v = u(60)\r\n"
     "Fin de la figure",
     {"A", "p", "v"}},
    // A real of an interval drawn at random: several places give one value,
    // and the value comes back.
    {"AChaoticSequenceOfARealOfAnInterval",
     "Figure Kalmetra\r\n"
     "x r\xE9"
     "el libre de [0.1,0.7]\r\n"
     "u suite d\xE9"
     "finie \xE0 partir de 0 par u(n)=4*u(n-1)*(1-u(n-1)) et le premier terme x\r\n"
     "v = u(60)\r\n"
     "Fin de la figure",
     {"x", "v"}},
    {"AConvexPolyhedronOnAFreePoint",
     "Kalmetra figure (English)\r\n"
     "V point with coordinates (0.745,-1,3) in coordinate system Rxyz\r\n"
     "B point with coordinates (1,-5,-0.409) in coordinate system Rxyz\r\n"
     "G free point in space\r\n"
     "J centroid of triangle GVB\r\n"
     "r point with coordinates (-3,2.04,1.908) in coordinate system Rxyz\r\n"
     "P perpendicular plane bisector of [BV]\r\n"
     "Y image of V by orthogonal projection on plane P\r\n"
     "W convex polyhedron with vertices V,B,J,G,r,Y\r\n"
     "End of the figure",
     {"G", "J"}},
    // A point in a tilted polygon, drawn at random, then given 16 digits: it
    // keeps the coordinates it is given in the polygon.
    {"APointInAPolygon",
     "Figure Kalmetra\r\n"
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
     "B point de coordonn\xE9"
     "es (5,0,0) dans le rep\xE8re Rxyz\r\n"
     "C point de coordonn\xE9"
     "es (5,3,4) dans le rep\xE8re Rxyz\r\n"
     "D point de coordonn\xE9"
     "es (0,3,4) dans le rep\xE8re Rxyz\r\n"
     "P polygone convexe de sommets ABCD\r\n"
     "M point libre dans le polygone P\r\n"
     "N point libre dans le polygone P\r\n"
     "Objet libre N, param\xE8tres: 0.1234567890123456, 0.7\r\n"
     "Fin de la figure",
     {"M", "N"}},
    {"SixteenDigitsOnAParameterLine",
     "Figure Kalmetra\r\n"
     "P point libre dans l'espace\r\n"
     "Objet libre P, param\xE8tres: 0.1234567890123456, 0.2, 1.5e-200\r\n"
     "K (touche k) position m\xE9moris\xE9"
     "e de P\r\n"
     "Fin de la figure",
     {"P", "K"}},
};

TEST_F(RelectureFigures, FreeValuesOfManyDigitsSaveAndComeBackAsTheSameDoubles) {
    for (const FigureSurValeursLibres& c : kFiguresSurValeursLibres) {
        for (uint64_t graine = 1; graine <= 20; ++graine) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(graine));
            platform::initialiseHasard(graine);
            const int16_t n = KMCreeFigEtRenvoieNumero(0, nullptr, c.texte, "");
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0);
            EXPECT_EQ(KMVerifieTexteFigure(n), 0) << ecritTexteFigure(*figureDeNumero(n));
            const std::string fichier = (dossier / "libres.k3v").string();
            EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0);
            const int16_t m =
                KMCreeFigEtRenvoieNumero(0, nullptr, essais::contenuFichier(fichier).c_str(), "");
            ASSERT_GT(m, 0);
            EXPECT_EQ(KMLigneEnErreur(m), 0);
            const TfigureKalmetra& a = *figureDeNumero(n);
            const TfigureKalmetra& b = *figureDeNumero(m);
            EXPECT_TRUE(figuresEgales(a, b));
            for (const char* nom : c.libres) {
                const int i = numeroDe(a, nom), j = numeroDe(b, nom);
                ASSERT_TRUE(i > 0 && j > 0);
                ASSERT_EQ(objet(a, i).nombreValeurs, objet(b, j).nombreValeurs);
                // A variable's place in its interval (value 4) is not
                // written: its line gives the value.
                for (int k = 1; k <= objet(a, i).nombreValeurs; ++k) {
                    if (k == 4 && estVariableDIntervalle(objet(a, i).codeConstruction)) continue;
                    EXPECT_EQ(valeurObjet(a, i, k), valeurObjet(b, j, k)) << nom << " " << k;
                }
            }
            KMDetruitFigure(m);
            KMDetruitFigure(n);
        }
    }
}

// Inside a construction block, the first object that differs in the inner
// figure is named with the block, at the block's first line; the values of
// the inner figure, which each use of the construction computes again, are
// not compared.
TEST_F(RelectureFigures, AnObjectOfABlocksInnerFigureIsNamedWithItsBlock) {
    const char* const texte = "Figure Kalmetra\r\n"
                              "D\xE9"
                              "but de [Milieu]\r\n"
                              "A point donn\xE9\r\n"
                              "B point donn\xE9\r\n"
                              "M milieu du segment [AB]\r\n"
                              "Description de l'interface\r\n"
                              "M milieu de AB\r\n"
                              "Premier point:\r\n"
                              "Second point:\r\n"
                              "Milieu:\r\n"
                              "Fin de [Milieu]\r\n"
                              "P point de coordonn\xE9"
                              "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                              "Fin de la figure";
    const int16_t na = lis(texte), nb = lis(texte);
    ASSERT_TRUE(na > 0 && nb > 0);
    TfigureKalmetra& a = *figureDeNumero(na);
    ASSERT_TRUE(figuresEgales(a, *figureDeNumero(nb)));
    TPrototype* p = prototypeDe(a, 1);
    ASSERT_TRUE(p && p->figureInterne);
    TfigureKalmetra& interne = *p->figureInterne;
    // The inner figure's values are those of the construction's last use.
    valeurObjet(interne, numeroDe(interne, "M"), 1) += 1;
    EXPECT_TRUE(figuresEgales(a, *figureDeNumero(nb)));
    // A style its line writes for a point (a bit no word of a point says,
    // dashed, would be no difference).
    objet(interne, numeroDe(interne, "M")).style.drapeaux ^= kStyleNomAGauche;
    DifferenceFigures d;
    EXPECT_FALSE(figuresEgales(a, *figureDeNumero(nb), &d));
    EXPECT_EQ(d.nom, "[Milieu] M");
    EXPECT_EQ(d.titreBloc, "Milieu");
    const std::string ecrit = ecritTexteFigure(a);
    EXPECT_EQ(ligneDeDifference(a, ecrit, d), ligneCommencantPar(ecrit, "D\xE9"
                                                                        "but de [Milieu]"));
}

// A figure whose writer leaves something out: a computed value changed in
// memory is not in the text (the text says how it is computed), so the text
// reads back as itself and is written again the same, yet the figure it
// gives is another. The check of the host says at which line, the save is
// refused and names the object and its line; once the figure is itself
// again, both pass.
TEST_F(RelectureFigures, AFixedPointTextThatGivesAnotherFigureIsRefused) {
    const int16_t n = lis(kTexte);
    ASSERT_GT(n, 0);
    TfigureKalmetra& f = *figureDeNumero(n);
    const int i = numeroDe(f, "I");
    // I is the midpoint of (1,2,3) and (3,0,1).
    ASSERT_DOUBLE_EQ(valeurObjet(f, i, 1), 2.0);
    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
    valeurObjet(f, i, 1) = 2.5;
    const std::string texte = ecritTexteFigure(f);
    EXPECT_EQ(ligneNonRelue(texte), 0) << "the text alone is a fixed point";
    const int ligne = ligneCommencantPar(texte, "I milieu du segment [PQ]");
    ASSERT_GT(ligne, 0);
    std::string nom;
    EXPECT_EQ(ligneNonRelue(f, texte, &nom), ligne);
    EXPECT_EQ(nom, "I");
    EXPECT_EQ(KMVerifieTexteFigure(n), ligne);
    EXPECT_EQ(KMVerifieTexteFigure(0), -1);
    EXPECT_EQ(KMVerifieTexteFigure(65), -1);

    const std::string fichier = (dossier / "autre.k3v").string();
    platform::boitesDemandees().clear();
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 1);
    EXPECT_EQ(KMErreurSauvegarde(), EBADMSG);
    EXPECT_FALSE(std::filesystem::exists(fichier));
    EXPECT_EQ(f.cheminFichier, "");
    const std::string refus = "La ligne " + std::to_string(ligne) +
                              " du texte \xE9"
                              "crit, \"I milieu du segment [PQ]\", se relirait en une autre figure: I n'y "
                              "serait plus le m\xEAme. "
                              "Le fichier n'a pas \xE9t\xE9 \xE9"
                              "crit.";
    attendRaisonDuRefus(refus);

    valeurObjet(f, i, 1) = 2.0;
    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0);
    EXPECT_EQ(essais::contenuFichier(fichier), ecritTexteFigure(f));
}

// The '+' key doubles the keyboard step of the active free object and
// leaves the formula the step was given as it was: the step's line writes
// its value, and the figure read back has that step.
TEST_F(RelectureFigures, AKeyboardStepDoubledByItsKeyReadsBackAsItself) {
    const int16_t n = lis("Figure Kalmetra\r\n"
                          "w r\xE9"
                          "el libre de [-10,10]\r\n"
                          "Objet libre actif au clavier: w\r\n"
                          "Fin de la figure");
    ASSERT_GT(n, 0);
    ASSERT_TRUE(multiplieObjetLibreActif(*figureDeNumero(n), 2.0));
    EXPECT_GT(
        ligneCommencantPar(ecritTexteFigure(*figureDeNumero(n)), "Pas de pilotage au clavier de w: 0.2"), 0);
    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
}

// Figures a user builds by ordinary roads, from the C interface, whose text
// says all that can be said of them: each checks and saves, and its file
// opens whole into a figure that writes the same text.
//   - A curve or a locus that is not drawn keeps the samples of its last
//     computation while what it is built on moves; the figure read back
//     samples it afresh. A rename of an unrelated object is kept too.
//   - A start line counting with an object of forbidden access: the writer
//     puts it after the list of those objects, and a figure file reads it.
//   - Menu options forbidden then allowed: the figure holds what its list
//     of forbidden options gives back.
struct Route {
    const char* nom;
    const char* texte;
    const char* lignesHote; // run through KMExecuteLigneFig, or null
    const char* scalaire;   // a free number set through KMAffecteScalaire, or null
    double valeur;
    bool accesInterditSurNq; // nq's access forbidden as the picker's command 110 does
};

const Route kRoutes[] = {
    {"ALocusNotDrawnWhoseTracedPointMoved",
     "Figure Kalmetra\r\n"
     "a r\xE9"
     "el libre\r\n"
     "Objet libre a, param\xE8tre: 0.5\r\n"
     "n r\xE9"
     "el libre de [0,1]\r\n"
     "T point de coordonn\xE9"
     "es (a*n,sqrt(n-a),0) dans le rep\xE8re Rxyz\r\n"
     "L lieu du point T, pilote n (21 points)\r\n"
     "Dessin de L: points li\xE9s, non dessin\xE9\r\n"
     "Fin de la figure",
     "Renommer T: U", "a", -1, false},
    {"ALocusErasedThenItsNumberRedefined",
     "Figure Kalmetra\r\n"
     "a = 2\r\n"
     "n r\xE9"
     "el libre de [0,1]\r\n"
     "T point de coordonn\xE9"
     "es (n,sqrt(a-3*n),0) dans le rep\xE8re Rxyz\r\n"
     "L lieu du point T, pilote n (21 points)\r\n"
     "Fin de la figure",
     "Gommer L\r\na = 4", nullptr, 0, false},
    {"ACurveNotDrawnWhoseBoundMoved",
     "Figure Kalmetra\r\n"
     "a = 2\r\n"
     "c courbe param\xE9tr\xE9"
     "e par X=a*cos(t), Y=sin(t), Z=0, t d\xE9"
     "crivant [0,a] (50 points, rep\xE8re Rxyz)\r\n"
     "Dessin de c: non dessin\xE9\r\n"
     "Fin de la figure",
     "a = 3\r\nRenommer a: b", nullptr, 0, false},
    {"AStartLineCountingWithAnObjectOfForbiddenAccess",
     "Figure Kalmetra\r\n"
     "nq entier libre de [1,3]\r\n"
     "A point libre dans l'espace\r\n"
     "K (touche K) position m\xE9moris\xE9"
     "e de A\r\n"
     "Objets d'acc\xE8s interdit: nq\r\n"
     "D\xE9marrer en ex\xE9"
     "cutant  nq fois les commandes K\r\n"
     "Fin de la figure",
     nullptr, nullptr, 0, false},
    {"AStartLineWhoseCountThePickerForbids",
     "Figure Kalmetra\r\n"
     "nq entier libre de [1,3]\r\n"
     "A point libre dans l'espace\r\n"
     "K (touche K) position m\xE9moris\xE9"
     "e de A\r\n"
     "D\xE9marrer en ex\xE9"
     "cutant  nq fois les commandes K\r\n"
     "Fin de la figure",
     nullptr, nullptr, 0, true},
    {"AHeadingForbiddenThenOneOfItsCommandsAllowed",
     "Figure Kalmetra\r\nA point libre dans l'espace\r\nFin de la figure",
     "Options interdites: 2-9\r\nAutoriser les options : 2-9-2", nullptr, 0, false},
};

TEST_F(RelectureFigures, AFigureBuiltByAnOrdinaryRoadSavesAndReopens) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.nom);
        const int16_t n = lis(r.texte);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMVerifieTexteFigure(n), 0);
        const std::string avant = ecritTexteFigure(*figureDeNumero(n));
        if (r.lignesHote) {
            KMExecuteLigneFig(n, r.lignesHote);
            ASSERT_EQ(KMLigneEnErreur(n), 0);
        }
        if (r.scalaire) {
            ASSERT_EQ(KMAffecteScalaire(n, r.scalaire, r.valeur), 0);
        }
        if (r.accesInterditSurNq) {
            TfigureKalmetra& f = *figureDeNumero(n);
            changeDrapeauObjet(objet(f, numeroDe(f, "nq")), kDrapeauAccesInterdit, true);
        }
        const std::string ecrit = ecritTexteFigure(*figureDeNumero(n));
        if (r.lignesHote || r.scalaire || r.accesInterditSurNq) {
            ASSERT_NE(ecrit, avant) << "the road changed nothing";
        }
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << ecrit;
        const std::string fichier = (dossier / "route.k3v").string();
        platform::boitesDemandees().clear();
        EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << ecrit;
        EXPECT_TRUE(platform::boitesDemandees().empty());
        const int16_t m = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
        ASSERT_GT(m, 0);
        EXPECT_EQ(KMLigneEnErreur(m), 0);
        EXPECT_EQ(ecritTexteFigure(*figureDeNumero(m)), ecrit);
        KMDetruitFigure(m);
        KMDetruitFigure(n);
    }
}

// What the text of a curve that is not drawn says is still compared: its
// construction and its style; its values are those of its last sampling.
// A drawn curve is compared whole.
TEST_F(RelectureFigures, ACurveNotDrawnIsComparedByWhatItsLinesSay) {
    const char* const texte = "Figure Kalmetra\r\n"
                              "c courbe param\xE9tr\xE9"
                              "e par X=cos(t), Y=sin(t), Z=0, t d\xE9"
                              "crivant [0,1] (50 points, rep\xE8re Rxyz)\r\n"
                              "d courbe param\xE9tr\xE9"
                              "e par X=cos(t), Y=sin(t), Z=0, t d\xE9"
                              "crivant [0,1] (50 points, rep\xE8re Rxyz)\r\n"
                              "Dessin de c: non dessin\xE9\r\n"
                              "Fin de la figure";
    const int16_t na = lis(texte), nb = lis(texte);
    ASSERT_TRUE(na > 0 && nb > 0);
    TfigureKalmetra& a = *figureDeNumero(na);
    TfigureKalmetra& b = *figureDeNumero(nb);
    ASSERT_TRUE(figuresEgales(a, b));
    valeurObjet(a, numeroDe(a, "c"), 4) = 7;
    objet(a, numeroDe(a, "c")).nonDefini = 1;
    EXPECT_TRUE(figuresEgales(a, b));
    objet(a, numeroDe(a, "c")).style.drapeaux ^= kStyleEpais;
    DifferenceFigures d;
    EXPECT_FALSE(figuresEgales(a, b, &d));
    EXPECT_EQ(d.nom, "c");
    valeurObjet(a, numeroDe(a, "d"), 4) = 7;
    objet(a, numeroDe(a, "c")).style.drapeaux ^= kStyleEpais;
    EXPECT_FALSE(figuresEgales(a, b, &d));
    EXPECT_EQ(d.nom, "d");
    KMDetruitFigure(na);
    KMDetruitFigure(nb);
}

// A refused save says what the user can do: the box quotes the line and
// names the object the line names; when the refusal comes from the language
// applied, it names the languages in which the figure saves, and the figure
// does save in them. (A start line kept as the French line it was read
// from, which the writer writes as it is in every language; a start line
// whose count stops it, in every language.)
TEST_F(RelectureFigures, ARefusedSaveQuotesTheLineNamesItsObjectAndTheLanguagesThatSave) {
    const int16_t n = lis("Figure Kalmetra\r\nA point libre dans l'espace\r\n"
                          "K (touche K) position m\xE9moris\xE9"
                          "e de A\r\nFin de la figure");
    ASSERT_GT(n, 0);
    TfigureKalmetra& f = *figureDeNumero(n);
    const std::string fichier = (dossier / "refus.k3v").string();

    f.lignesDifferees = std::make_unique<std::string>("\r\nD\xE9marrer en mode trace");
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0);
    KMappliqueLangue(2);
    const std::string texte = ecritTexteFigure(f);
    const int ligne = ligneCommencantPar(texte, "D\xE9marrer en mode trace");
    ASSERT_GT(ligne, 0);
    platform::boitesDemandees().clear();
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 1);
    EXPECT_EQ(KMErreurSauvegarde(), EBADMSG);
    attendRaisonDuRefus(
        "Line " + std::to_string(ligne) +
        " of the text written would not read back as it is: \"D\xE9marrer en mode trace\". The "
        "file was not written. The figure saves in French.");
    // The reason asked for later is told in the language then applied.
    KMappliqueLangue(1);
    const uint32_t raison = KMTexteErreurSauvegarde();
    ASSERT_NE(raison, 0u);
    EXPECT_EQ(
        std::string(KMContenuBloc(raison)),
        "La ligne " + std::to_string(ligne) +
            " du texte \xE9"
            "crit ne serait pas relue telle qu'elle est: \"D\xE9marrer en mode trace\". Le fichier n'a pas "
            "\xE9t\xE9 \xE9"
            "crit. La figure s'enregistre en fran\xE7"
            "ais.");
    KMLibereBloc(raison);
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0);

    // A count of 0 stops the line in every language: no language is named.
    f.lignesDifferees = std::make_unique<std::string>("\r\n;\\;2267;\\;0;\\;K");
    const std::string ecrit = ecritTexteFigure(f);
    const int ligneK = ligneCommencantPar(ecrit, "D\xE9marrer en ex\xE9"
                                                 "cutant  0 fois les commandes K");
    ASSERT_GT(ligneK, 0);
    platform::boitesDemandees().clear();
    EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 1);
    attendRaisonDuRefus("La ligne " + std::to_string(ligneK) +
                        " du texte \xE9"
                        "crit, qui nomme K, ne serait pas relue telle qu'elle est: \"D\xE9marrer en ex\xE9"
                        "cutant  0 fois les commandes K\". Le fichier n'a pas \xE9t\xE9 \xE9"
                        "crit.");
}

} // namespace
} // namespace km32
