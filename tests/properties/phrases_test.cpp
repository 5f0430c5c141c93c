// Test sentences asked through KMTestParTexte on small figures whose answers
// follow from elementary geometry: true in general, true only for the
// current values, false; in the three languages; malformed sentences.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "banc_proprietes.h"
#include "base/garde.h"
#include "model/objets_figure.h"
#include "text/execution_ligne.h"

namespace km32::essais {
namespace {

// A triangle of free points in space with its midpoints, the centroid as
// the meeting point of two medians, its circumcircle and its plane; P is a
// free point that happens to lie on (AB) at the start.
const char* const kTriangle = "Figure Kalmetra\n"
                              "A point libre dans l'espace\n"
                              "B point libre dans l'espace\n"
                              "C point libre dans l'espace\n"
                              "Objet libre A, paramètres: 0, 0, 0\n"
                              "Objet libre B, paramètres: 4, 0, 1\n"
                              "Objet libre C, paramètres: 1, 3, 2\n"
                              "P point libre dans l'espace\n"
                              "Objet libre P, paramètres: 2, 0, 0.5\n"
                              "K milieu du segment [AB]\n"
                              "L milieu du segment [BC]\n"
                              "M milieu du segment [CA]\n"
                              "G point d'intersection des droites (AL) et (CK)\n"
                              "c cercle circonscrit au triangle ABC\n"
                              "q plan (ABC)\n"
                              "Fin de la figure";

// A cube of edge 4, the plane through the midpoints of [AB], [BC] and [CG]
// (x - y + z = 2), its section of the cube and the hexagon of the six edge
// midpoints that plane passes through.
const char* const kCube = "Figure Kalmetra\n"
                          "A point de coordonnées (0,0,0) dans le repère Rxyz\n"
                          "B point de coordonnées (4,0,0) dans le repère Rxyz\n"
                          "C point de coordonnées (4,4,0) dans le repère Rxyz\n"
                          "D point de coordonnées (0,4,0) dans le repère Rxyz\n"
                          "E point de coordonnées (0,0,4) dans le repère Rxyz\n"
                          "F point de coordonnées (4,0,4) dans le repère Rxyz\n"
                          "G point de coordonnées (4,4,4) dans le repère Rxyz\n"
                          "H point de coordonnées (0,4,4) dans le repère Rxyz\n"
                          "P polyèdre convexe de sommets A,B,C,D,E,F,G,H\n"
                          "I milieu du segment [AB]\n"
                          "J milieu du segment [BC]\n"
                          "K milieu du segment [CG]\n"
                          "L milieu du segment [GH]\n"
                          "N milieu du segment [HE]\n"
                          "O milieu du segment [EA]\n"
                          "p plan (IJK)\n"
                          "S section du polyèdre P par le plan p\n"
                          "X polygone convexe de sommets I,J,K,L,N,O\n"
                          "Y polygone convexe de sommets I,J,K,L\n"
                          "Fin de la figure";

struct Cas {
    const char* phrase;
    int16_t attendu;
};

class Phrases : public BancProprietes {};

TEST_F(Phrases, TriangleInGeneralOnlyNowAndFalse) {
    const Cas cas[] = {
        // True in general.
        {"Teste point K sur (AB)", 0},
        {"Teste point K sur [AB]", 0},
        {"Teste point G sur (BM)", 0}, // the medians meet
        {"Teste parallélisme des droites (KL) et (AC)", 0},
        {"Teste coplanarité des droites (KL) et (AC)", 0},
        {"Teste droites (AL) et (CK) sécantes", 0},
        {"Teste égalité de KL et AC/2", 0},
        {"Teste KL inférieur à AC", 0},
        {"Teste droite (KL) dans plan q", 0},
        {"Teste droite (KL) parallèle à plan ABC", 0},
        {"Teste point A sur c", 0},
        {"Teste cercle c dans plan q", 0},
        {"Teste point G sur (BM) (tolérance: 1)", 0},
        // True for the current values only: P leaves (AB) when it moves.
        {"Teste point P sur (AB)", 53},
        {"Teste coplanarité des droites (KL) et (AP)", 53},
        {"Teste droite (AP) parallèle à plan q", 53},
        {"Teste égalité de P et K", 53},
        {"Teste existence d'un objet égal à P", 53},
        // ... and asked about the current values only, they hold.
        {"Teste valeur du point P sur valeur de (AB)", 0},
        {"Teste égalité des valeurs de P et K", 0},
        {"Teste existence d'un objet de valeur égale à la valeur de P", 0},
        {"Teste parallélisme des valeurs des droites (KL) et (AC)", 0},
        // False now.
        {"Teste point M sur c", 52},
        {"Teste point C sur (AB)", 52},
        {"Teste parallélisme des droites (KL) et (AB)", 52},
        {"Teste droites (KL) et (AC) sécantes", 52},
        {"Teste égalité de K et L", 52},
        {"Teste AB inférieur à AC", 52}, // sqrt(17) > sqrt(14)
        {"Teste orthogonalité des valeurs des droites (AB) et (AC)", 52},
        {"Teste K et L ont les mêmes antécédents directs", 52},
        // Existence, kinds, constructions, antecedents, variables.
        {"Teste existence d'un objet G", 0},
        {"Teste existence d'un objet Q", 51},
        {"Teste existence d'un objet K de genre point", 0},
        {"Teste existence d'un objet q de genre droite", 56},
        {"Teste existence d'un objet K, milieu", 0},
        {"Teste existence d'un objet G, milieu", 56},
        {"Teste existence d'un objet K ayant A B parmi ses antécédents", 0},
        {"Teste existence d'un objet K ayant C parmi ses antécédents", 55},
        {"Teste G a des antécédents variables", 0},
        {"Teste G variable", 0},
        {"Teste AB+1 est une expression algébrique", 0},
        {"Teste AB+ est une expression algébrique", 56},
    };
    const int16_t n = figure(kTriangle);
    for (const Cas& c : cas)
        EXPECT_EQ(teste(n, c.phrase), c.attendu) << c.phrase;
}

// Each sentence of a group of four reaches its own test: the statement
// forms answer as the "Teste" forms, and functions and sequences equal on
// an interval by their formulas (2n+1 twice, the other one written as a
// recurrence from -4 in steps of 3, which differs).
TEST_F(Phrases, GroupsOfFourReachTheirTestsInBothForms) {
    const Cas triangle[] = {
        {"Egalité de K et L", 52},
        {"Egalité de K et K", 0},
        {"Egalité des valeurs de P et K", 0},
        {"Point C sur (AB)", 52},
        {"Point K sur (AB)", 0},
        {"Valeur du point P sur valeur de (AB)", 0},
        {"Teste égalité des valeurs de P et K", 0},
        {"Teste égalité de K et K (tolérance: 1)", 0},
        {"Teste égalité de K et K (tolérance: 0.5)", 50}, // a tolerance lies in [1, 100]
    };
    const int16_t n = figure(kTriangle);
    for (const Cas& c : triangle)
        EXPECT_EQ(teste(n, c.phrase), c.attendu) << c.phrase;

    const int16_t m = figure("Figure Kalmetra\n"
                             "f fonction: x|->x²\n"
                             "g fonction: x|->x*x\n"
                             "h fonction: x|->x+1\n"
                             "u suite définie à partir de 0 par u(n)=2n+1\n"
                             "w suite définie à partir de 0 par w(n)=1+2*n\n"
                             "v suite définie à partir de 0 par v(n)=v(n-1)+3 et le premier terme -4\n"
                             "Fin de la figure");
    const Cas fonctions[] = {
        {"Teste égalité des fonctions f et g sur 0,1", 0},
        {"Teste égalité des valeurs des fonctions f et g sur -2,3 (tolérance: 1)", 0},
        {"Teste égalité des fonctions f et h sur 0,1", 52},
        {"Teste égalité des suites u et w sur 0,10", 0},
        {"Teste égalité des valeurs des suites u et v sur 0,10", 52},
    };
    for (const Cas& c : fonctions)
        EXPECT_EQ(teste(m, c.phrase), c.attendu) << c.phrase;
}

TEST_F(Phrases, FixedFiguresFrameAndCubeSection) {
    const Cas cas[] = {
        {"Teste orthogonalité des droites ox et oy", 0},
        {"Teste droite oz perpendiculaire à plan xoy", 0},
        {"Teste parallélisme des plans p et xoy", 52},
        // The section by the plane through three midpoints is the hexagon.
        {"Teste égalité de S et X", 0},
        {"Teste polygone Y inclus dans polygone S", 0},
        {"Teste polygone S inclus dans polygone Y", 52},
        {"Teste point L sur p", 0},
        {"Teste point D sur p", 52},
        {"Teste existence d'un objet égal à S", 0},
        {"Teste existence d'un objet égal à Y", 52},
        // No free object: nothing varies, in general is now.
        {"Teste A a des antécédents variables", 57},
        {"Teste I variable", 57},
    };
    const int16_t n = figure(kCube);
    for (const Cas& c : cas)
        EXPECT_EQ(teste(n, c.phrase), c.attendu) << c.phrase;
}

// A name is compared on its whole length: with the plane oxy renamed to a
// name of ten characters, a longer text that begins with it names nothing,
// in the existence test and in the other sentences alike, and in the lines.
TEST_F(Phrases, ANameLongerThanAnyObjectsNamesNothing) {
    const int16_t n = figure(kCube);
    KMExecuteLigneFig(n, "Renommer oxy: plan123456");
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    const Cas cas[] = {
        {"Teste existence d'un objet plan123456", 0},
        {"Teste existence d'un objet plan1234567", 51},
        {"Teste parallélisme des plans p et plan123456", 52},
        {"Teste parallélisme des plans plan123456 et plan123456", 0},
        {"Teste parallélisme des plans plan1234567 et plan123456", 51},
        {"Teste parallélisme des plans plan123456 et plan1234567", 51},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(teste(n, c.phrase), c.attendu) << c.phrase;
    // A new name longer than any name may be is refused, not cut.
    EXPECT_EQ(teste(n, "Teste existence d'un objet ozx"), 0);
    for (const char* ligne :
         {"Renommer ozx: plan1234567", "Dessin de plan1234567: rouge", "Plan plan1234567 isolé",
          "Q projeté orthogonal de A sur le plan plan1234567"}) {
        KMExecuteLigneFig(n, windows1252DeUtf8(ligne).c_str());
        EXPECT_EQ(KMLigneEnErreur(n), 1) << ligne;
    }
    EXPECT_EQ(teste(n, "Teste existence d'un objet ozx"), 0);
    EXPECT_EQ(teste(n, "Teste existence d'un objet plan1234567"), 51);
}

// Round solids are equal when their two base centres and their two radii
// agree, as they stand or with the bases exchanged (centres and radii
// together): a cylinder on [AB] is the cylinder on [BA], a frustum does not
// depend on the order of its bases, and frustums that differ only by the
// radius of one base are different, whatever that radius squared is.
TEST_F(Phrases, RoundSolidsCompareTheirBaseCentresAndTheirTwoRadii) {
    const int16_t n =
        figure("Figure Kalmetra\n"
               "A point de coordonnées (0,0,0) dans le repère Rxyz\n"
               "B point de coordonnées (1,2,2) dans le repère Rxyz\n"
               "C point de coordonnées (0,0,3) dans le repère Rxyz\n"
               "K1 cylindre de rayon 2 et d'axe le segment [AB] (unité de longueur Uxyz)\n"
               "K2 cylindre de rayon 2 et d'axe le segment [BA] (unité de longueur Uxyz)\n"
               "K3 cylindre de rayon 1 et d'axe le segment [BA] (unité de longueur Uxyz)\n"
               "K4 cylindre de rayon 1 et d'axe le segment [AB] (unité de longueur Uxyz)\n"
               "K5 cylindre de rayon 2 et d'axe le segment [AC] (unité de longueur Uxyz)\n"
               "T1 tronc de cône de bases (A, 2) et (B, 1) (unité de longueur Uxyz)\n"
               "T2 tronc de cône de bases (A, 2) et (B, 1.5) (unité de longueur Uxyz)\n"
               "T3 tronc de cône de bases (B, 1) et (A, 2) (unité de longueur Uxyz)\n"
               "T4 tronc de cône de bases (A, 1) et (B, 2) (unité de longueur Uxyz)\n"
               "T5 tronc de cône de bases (A, 2) et (B, 1.004) (unité de longueur Uxyz)\n"
               "T6 tronc de cône de bases (A, 0.5) et (B, 0.25) (unité de longueur Uxyz)\n"
               "T7 tronc de cône de bases (A, 0.5) et (B, 0.3) (unité de longueur Uxyz)\n"
               "C1 cône de sommet A et de base de centre B et de rayon 2 (unité de longueur Uxyz)\n"
               "C2 cône de sommet A et de base de centre B et de rayon 2 (unité de longueur Uxyz)\n"
               "C3 cône de sommet B et de base de centre A et de rayon 2 (unité de longueur Uxyz)\n"
               "C4 cône de sommet A et de base de centre B et de rayon 3 (unité de longueur Uxyz)\n"
               "Fin de la figure");
    const Cas cas[] = {
        {"Teste égalité de K1 et K2", 0},  // one cylinder, axis either way
        {"Teste égalité de K3 et K4", 0},  // radius 1 too
        {"Teste égalité de K1 et K4", 52}, // radii 2 and 1
        {"Teste égalité de K1 et K5", 52}, // another axis
        {"Teste égalité de T1 et T3", 0},  // the bases given in the other order
        {"Teste égalité de T1 et T2", 52}, // small bases of radius 1 and 1.5
        {"Teste égalité de T1 et T4", 52}, // the large base at B instead of A
        {"Teste égalité de T6 et T7", 52}, // 0.25 = 0.5 squared: still not 0.3
        // 0.004 apart: different within 0.0001, equal within 0.01.
        {"Teste égalité de T1 et T5", 52},
        {"Teste égalité de T1 et T5 (tolérance: 1)", 0},
        {"Teste égalité de C1 et C2", 0},
        {"Teste égalité de C1 et C3", 52}, // apex and base centre exchanged
        {"Teste égalité de C1 et C4", 52},
        {"Teste existence d'un objet égal à T3", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(teste(n, c.phrase), c.attendu) << c.phrase;
}

TEST_F(Phrases, ThreeLanguages) {
    struct Langue {
        const char* figure;
        const char* enGeneral;
        const char* faux;
        const char* autreLangue;
    };
    const Langue langues[] = {
        {"Figure Kalmetra\nA point libre dans l'espace\nB point libre dans l'espace\n"
         "C point libre dans l'espace\nK milieu du segment [AB]\nFin de la figure",
         "Teste point K sur (AB)", "Teste point C sur (AB)", "Test: point K on (AB)"},
        {"Kalmetra figure (English)\nA free point in space\nB free point in space\nC free point in space\n"
         "K midpoint of segment [AB]\nEnd of the figure",
         "Test: point K on (AB)", "Test: point C on (AB)", "Teste point K sur (AB)"},
        {"Kalmetra Figur (Deutsch)\nA freier Punkt im Raum\nB freier Punkt im Raum\nC freier Punkt im Raum\n"
         "K Mittelpunkt der Strecke [AB]\nEnde der Figur",
         "Test: Punkt K auf (AB)", "Test: Punkt C auf (AB)", "Test: point K on (AB)"},
    };
    for (const Langue& l : langues) {
        const int16_t n = figure(l.figure);
        EXPECT_EQ(teste(n, l.enGeneral), 0) << l.enGeneral;
        EXPECT_EQ(teste(n, l.faux), 52) << l.faux;
        // A sentence of another language is no test sentence here.
        EXPECT_EQ(teste(n, l.autreLangue), 50) << l.autreLangue;
        KMdetruitFigureMeme(n);
    }
}

TEST_F(Phrases, MalformedSentencesAndTheirMessages) {
    struct Faute {
        const char* phrase;
        int16_t attendu;
        const char* texteBoite; // "" when no box
    };
    const Faute fautes[] = {
        {"Bonjour", 50, "Bonjour"},
        {"Teste rien du tout", 50, "Teste rien du tout"},
        {"Teste point Q sur (AB)", 51, ""},
        {"Teste point K sur R", 51, ""},
        {"Teste point K sur K", 50, "K"},                           // a point is no carrier
        {"Teste parallélisme des droites (AB) et q", 50, "q"},      // a plane is no line
        {"Teste existence d'un objet K de genre avec", 50, "avec"}, // a keyword that is no kind
        {"Teste existence d'un objet K, bidule", 50, "bidule"},
        {"Teste point K sur (AB) (tolérance: 0.99)", 50, "0.99"},
        {"Teste point K sur (AB) (tolérance: 100.01)", 50, "100.01"},
        {"Teste point K sur (AB) (tolérance: x+)", 50, "x+"},
        {"Teste K inférieur à 3", 56, ""},
    };
    const int16_t n = figure(kTriangle);
    for (const Faute& fa : fautes) {
        platform::boitesDemandees().clear();
        EXPECT_EQ(teste(n, fa.phrase), fa.attendu) << fa.phrase;
        const auto& boites = platform::boitesDemandees();
        if (std::string(fa.texteBoite).empty()) {
            EXPECT_TRUE(boites.empty()) << fa.phrase;
            continue;
        }
        ASSERT_EQ(boites.size(), 1u) << fa.phrase;
        if (fa.attendu == 50 && std::string(fa.phrase) == fa.texteBoite) {
            EXPECT_EQ(boites[0].titre, "Phrase de test non reconnue");
            EXPECT_EQ(boites[0].texte, fa.texteBoite);
        } else {
            EXPECT_EQ(boites[0].texte, "Mot non reconnu: " + std::string(fa.texteBoite)) << fa.phrase;
        }
    }
    // The bounds of the tolerance are accepted.
    EXPECT_EQ(teste(n, "Teste point K sur (AB) (tolérance: 1)"), 0);
    EXPECT_EQ(teste(n, "Teste point K sur (AB) (tolérance: 100)"), 0);
    // No figure under the number, or a number out of range.
    EXPECT_EQ(teste(n + 1, "Teste point K sur (AB)"), 50);
    EXPECT_EQ(teste(65, "Teste point K sur (AB)"), 50);
    EXPECT_EQ(KMTestParTexte(n, nullptr), 50);
}

// Every value, object count and name of the figure.
std::string etat(const TfigureKalmetra& f) {
    std::string s = std::to_string(f.nombreObjets) + "|" + f.texteDesNoms + "|";
    for (int i = 1; i <= f.nombreObjets; ++i) {
        s += std::to_string(objet(f, i).nonDefini);
        for (int k = 1; k <= objet(f, i).nombreValeurs; ++k)
            s += "," + std::to_string(valeurObjet(f, i, k));
        s += ";";
    }
    return s;
}

TEST_F(Phrases, TheFigureIsLeftAsItWas) {
    const int16_t n = figure(kTriangle);
    const std::string avant = etat(f(n));
    for (const char* phrase :
         {"Teste point P sur (AB)", "Teste égalité de KL et AC/2", "Teste KL inférieur à AC",
          "Teste égalité de AB+0 et 2*AK", "Teste G variable", "Teste point Q sur (AB)"})
        teste(n, phrase);
    EXPECT_EQ(etat(f(n)), avant);
    EXPECT_EQ(numeroObjetDeNotation(f(n), "Z0"), 0);
}

TEST_F(Phrases, DeterministicForOneSeed) {
    // A property that fails in some drawings but not in all: with few
    // trials the answer depends on the draws, so a seed fixes it.
    const int16_t n = figure(kTriangle);
    auto serie = [&](uint64_t graine) {
        platform::initialiseHasard(graine);
        std::string r;
        for (const char* phrase : {"Teste point P sur (AB)", "Teste G variable", "Teste point G sur (BM)"})
            r += std::to_string(teste(n, phrase)) + " ";
        return r;
    };
    const std::string premiere = serie(7);
    EXPECT_EQ(serie(7), premiere);
    EXPECT_EQ(premiere, "53 0 0 ");
}

// Each free object that the trials draw by a parameter reaches every part of
// its support: the property "r below d" holds at the start and fails only in
// the part of the support farthest from the start (a quarter to a third of
// it; a sixth for the integer), so a draw that covers the support answers 53
// for every seed. The hexagon: the plane coordinates of a point free in a
// polygon run along the two sides at A, and cover only a third of it, which
// never comes within 2.9 of the opposite corner D (38 % of the hexagon does).
TEST_F(Phrases, EveryFreeObjectDrawnByAParameterReachesAllOfItsSupport) {
    struct Ligne {
        const char* lignes;
        const char* phrase;
    };
    const Ligne cas[] = {
        {"O point de coordonnées (0,0,0) dans le repère Rxyz\n"
         "Z point de coordonnées (0,0,1) dans le repère Rxyz\n"
         "A point de coordonnées (3,0,0) dans le repère Rxyz\n"
         "P polygone régulier d'axe (OZ), de sommet A, à 6 côtés\n"
         "M point libre dans le polygone P\n"
         "Objet libre M, paramètres: 0.1, 0.1\n"
         "D point de coordonnées (-3,0,0) dans le repère Rxyz\n"
         "d = MD\nr = 2.9\n",
         "Teste r inférieur à d"},
        {"A point de coordonnées (0,0,0) dans le repère Rxyz\n"
         "B point de coordonnées (4,0,0) dans le repère Rxyz\n"
         "M point libre sur le segment [AB]\n"
         "Objet libre M, paramètre: 0.1\n"
         "d = MB\nr = 1\n",
         "Teste r inférieur à d"},
        // A quarter of the circle of radius 4 from B to C; within 2 of C is
        // the last third of it.
        {"B point de coordonnées (4,0,0) dans le repère Rxyz\n"
         "C point de coordonnées (0,4,0) dans le repère Rxyz\n"
         "a arc de cercle d'axe (oz), d'origine B et d'extrémité C\n"
         "N point libre sur l'arc a\n"
         "Objet libre N, paramètre: 0.1\n"
         "d = NC\nr = 2\n",
         "Teste r inférieur à d"},
        // Angles drawn in [-pi, pi): the side opposite B, near W.
        {"A point de coordonnées (0,0,0) dans le repère Rxyz\n"
         "B point de coordonnées (4,0,0) dans le repère Rxyz\n"
         "W point de coordonnées (-4,0,0) dans le repère Rxyz\n"
         "c cercle de centre A passant par B dans le plan oxy\n"
         "Q point libre sur le cercle c\n"
         "Objet libre Q, paramètre: 0\n"
         "d = QW\nr = 3\n",
         "Teste r inférieur à d"},
        // From near the north pole; within 2 of the south pole is below
        // latitude -30.
        {"A point de coordonnées (0,0,0) dans le repère Rxyz\n"
         "X point de coordonnées (0,0,-2) dans le repère Rxyz\n"
         "s sphère de centre A et de rayon 2 (unité de longueur Uxyz)\n"
         "S point libre sur la sphère s\n"
         "Objet libre S, paramètres: 0, 80\n"
         "d = SX\nr = 2\n",
         "Teste r inférieur à d"},
        {"x réel libre de [0,3]\nObjet libre x, paramètre: 0.1\nr = 2\n", "Teste x inférieur à r"},
        // The last integer of the interval.
        {"n entier libre de [0,3]\nObjet libre n, paramètre: 0\nr = 2.5\n", "Teste n inférieur à r"},
    };
    for (const Ligne& c : cas) {
        const int16_t n = figure(std::string("Figure Kalmetra\n") + c.lignes);
        for (uint64_t graine : {1, 2, 3, 4, 5}) {
            platform::initialiseHasard(graine);
            EXPECT_EQ(teste(n, c.phrase), 53) << c.lignes << " seed " << graine;
        }
    }
}

TEST_F(Phrases, TestLinesInAFigureTextRunWithoutError) {
    std::string texte = std::string(kTriangle);
    texte.insert(texte.rfind("Fin de la figure"), "Teste point P sur (AB)\nTeste point Q sur (AB)\n");
    const int16_t n = figure(texte);
    EXPECT_NE(numeroObjetDeNotation(f(n), "q"), 0);
    const std::string avant = etat(f(n));
    GardeValeur<uint8_t> reelle(etatExecutionLigne().executionReelle, 1);
    EXPECT_EQ(executeLigneDeFigure(&f(n), windows1252DeUtf8("Teste point C sur (AB)"), 0, 1), 0);
    EXPECT_EQ(
        executeLigneDeFigure(&f(n), windows1252DeUtf8("Teste parallélisme des droites (AB) et q"), 0, 1), 0);
    EXPECT_EQ(etat(f(n)), avant);
}

// The tests on the current values against exact integer arithmetic: four
// points of integer coordinates drawn at random (a fixed seed), half of the
// time placed so that the property holds (CD a multiple of AB, or
// orthogonal to it, D in the plane ABC, D on (AB)); the answer must be
// true exactly when the property holds.
TEST_F(Phrases, TestsOnTheCurrentValuesAgreeWithExactArithmetic) {
    using I3 = std::array<long, 3>;
    const auto moins = [](I3 a, I3 b) { return I3{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
    const auto scalaire = [](I3 a, I3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const auto vectoriel = [](I3 a, I3 b) {
        return I3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    std::mt19937 hasard(20261212);
    std::uniform_int_distribution<long> coordonnee(-5, 5), petit(-3, 3);
    const auto tire = [&] { return I3{coordonnee(hasard), coordonnee(hasard), coordonnee(hasard)}; };
    int cas = 0, vrais = 0;
    for (int k = 0; k < 400 && cas < 120; ++k) {
        const I3 A = tire(), B = tire(), C = tire(), ab = moins(B, A);
        if (scalaire(ab, ab) == 0) continue;
        const bool construit = hasard() % 2 == 0;
        const int genre = int(hasard() % 4);
        I3 D = tire();
        std::string phrase;
        bool vrai = false;
        switch (genre) {
        case 0: { // parallel: CD = m AB
            const long m = petit(hasard);
            if (construit && m != 0) D = I3{C[0] + m * ab[0], C[1] + m * ab[1], C[2] + m * ab[2]};
            vrai = vectoriel(ab, moins(D, C)) == I3{0, 0, 0};
            phrase = "Teste parallélisme des valeurs des droites (AB) et (CD)";
            break;
        }
        case 1: { // orthogonal: CD = AB x w
            const I3 v = vectoriel(ab, I3{petit(hasard), petit(hasard), petit(hasard)});
            if (construit) D = I3{C[0] + v[0], C[1] + v[1], C[2] + v[2]};
            vrai = scalaire(ab, moins(D, C)) == 0;
            phrase = "Teste orthogonalité des valeurs des droites (AB) et (CD)";
            break;
        }
        case 2: { // coplanar: D = A + s AB + t AC
            const long a = petit(hasard), b = petit(hasard);
            const I3 ac = moins(C, A);
            if (construit)
                D = I3{A[0] + a * ab[0] + b * ac[0], A[1] + a * ab[1] + b * ac[1],
                       A[2] + a * ab[2] + b * ac[2]};
            vrai = scalaire(vectoriel(ab, ac), moins(D, A)) == 0;
            phrase = "Teste coplanarité des valeurs des droites (AB) et (CD)";
            break;
        }
        default: { // on the line: D = A + t AB
            const long t = petit(hasard);
            if (construit) D = I3{A[0] + t * ab[0], A[1] + t * ab[1], A[2] + t * ab[2]};
            vrai = vectoriel(ab, moins(D, A)) == I3{0, 0, 0};
            phrase = "Teste valeur du point D sur valeur de (AB)";
            break;
        }
        }
        if (D == C) continue; // (CD) is no line
        std::ostringstream texte;
        texte << "Figure Kalmetra\n";
        const char* const noms = "ABCD";
        const I3 points[4] = {A, B, C, D};
        for (int i = 0; i < 4; ++i)
            texte << noms[i] << " point de coordonnées (" << points[i][0] << "," << points[i][1] << ","
                  << points[i][2] << ") dans le repère Rxyz\n";
        reinitialiseBibliotheque();
        platform::reinitialisePlateforme();
        KMInitialise();
        const int16_t n = figure(texte.str());
        ++cas;
        vrais += vrai;
        EXPECT_EQ(teste(n, phrase), vrai ? 0 : 52) << phrase << "\n" << texte.str();
    }
    EXPECT_EQ(cas, 120);
    // Both answers were asked for often.
    EXPECT_GT(vrais, 30);
    EXPECT_GT(cas - vrais, 30);
}

} // namespace
} // namespace km32::essais
