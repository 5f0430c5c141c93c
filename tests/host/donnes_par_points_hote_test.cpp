// A construction of a figure's own, given a segment, a line, a half-line or
// a plane written by its points, by its name or as a built-in object, gives
// what the same construction written out with that operand gives: at the
// place computed by hand, after a free number moves the points, and once
// the figure is written and read again. The constructions read what the
// given object brings: its points, its direction, the vector of a line's
// coordinate system, the axes and origin of a plane's.
#include <cmath>

#include "banc_hote.h"
#include "base/texte.h"

namespace km32::essais {
namespace {

struct Cas {
    const char* nom;
    const char* declaration;  // the given object g in the block
    const char* construction; // #P the given point, #g the given object
    const char* operande;     // what the line that uses the construction gives for g
    const char* prealable;    // a line that names the operand ("" when none)
    double x, y, z;           // where it lands, computed by hand for c = 1
};

// O(1,1,c), X(3,1,1), Y(1,1,4), B(3,2,1); c = 1 for the places below.
const Cas kCas[] = {
    // A line whose coordinate system counts: from its first point towards
    // its second, with their distance as its unit. B turns a quarter about
    // the upward vertical through (1,1): (3,2) -> (0,3).
    {"RotationAboutTwoPoints", "g droite donnée",
     "image de #P par la rotation d'axe #g et d'angle 90 (degré)", "(OY)", "", 0, 3, 1},
    {"RotationAboutALineWithItsSystem", "g droite donnée",
     "image de #P par la rotation d'axe #g et d'angle 90 (degré)", "e",
     "e droite munie du repère (O,vec(O,Y)) graduation 1 sur [-2,5]", 0, 3, 1},
    {"RotationAboutTheBuiltInAxis", "g droite donnée",
     "image de #P par la rotation d'axe #g et d'angle 90 (degré)", "oz", "", -2, 3, 1},
    {"AbscissaOnTwoPoints", "g droite donnée", "point d'abscisse 2 dans le repère #g", "(OX)", "", 5, 1, 1},
    {"AbscissaOnALineWithItsSystem", "g droite donnée", "point d'abscisse 2 dans le repère #g", "e",
     "e droite munie du repère (O,vec(O,X)) graduation 1 sur [-2,5]", 5, 1, 1},
    // A line read for its point and direction only.
    {"FootOnTwoPoints", "g droite donnée", "projeté orthogonal de #P sur la droite #g", "(OX)", "", 3, 1, 1},
    {"FootOnANamedLine", "g droite donnée", "projeté orthogonal de #P sur la droite #g", "e", "e droite (OX)",
     3, 1, 1},
    // A plane whose coordinate system counts: origin O, axes OX and OY.
    {"PlaneCoordinatesOnThreePoints", "g plan donné", "point de coordonnées (1,2) dans le repère #g", "(OXY)",
     "", 3, 1, 7},
    {"PlaneCoordinatesOnAPlaneWithItsSystem", "g plan donné", "point de coordonnées (1,2) dans le repère #g",
     "q", "q plan muni du repère (O,vec(O,X),vec(O,Y))", 3, 1, 7},
    {"PlaneCoordinatesOnTheBuiltInPlane", "g plan donné", "point de coordonnées (1,2) dans le repère #g",
     "oxy", "", 1, 2, 0},
    // A plane read for its equation only.
    {"PlaneFootOnThreePoints", "g plan donné", "projeté orthogonal de #P sur le plan #g", "(OXY)", "", 3, 1,
     1},
    {"PlaneFootOnANamedPlane", "g plan donné", "projeté orthogonal de #P sur le plan #g", "q", "q plan (OXY)",
     3, 1, 1},
    // Segments and half-lines.
    {"MidpointOfTwoPoints", "g segment donné", "milieu du segment #g", "[OX]", "", 2, 1, 1},
    {"MidpointOfANamedSegment", "g segment donné", "milieu du segment #g", "s", "s segment [OX]", 2, 1, 1},
    {"HalfLineOfTwoPoints", "g demi-droite donnée",
     "point sur demi-droite #g, distance à l'origine 3 (unité de longueur Uxyz)", "[OX)", "", 4, 1, 1},
    {"NamedHalfLine", "g demi-droite donnée",
     "point sur demi-droite #g, distance à l'origine 3 (unité de longueur Uxyz)", "h",
     "h demi-droite d'origine O passant par X", 4, 1, 1},
    {"BuiltInAxisAsAHalfLine", "g demi-droite donnée",
     "point sur demi-droite #g, distance à l'origine 3 (unité de longueur Uxyz)", "ox", "", 3, 0, 0},
};

std::string remplace(std::string t, const std::string& point, const std::string& donne) {
    for (std::size_t k; (k = t.find("#P")) != std::string::npos;)
        t.replace(k, 2, point);
    for (std::size_t k; (k = t.find("#g")) != std::string::npos;)
        t.replace(k, 2, donne);
    return t;
}

// The figure of a case: N made by the construction of the block, M the
// same construction written out, and their coordinates.
std::string texteDuCas(const Cas& c) {
    std::vector<std::string> l = {
        "Figure Kalmetra",
        "c réel libre",
        "Objet libre c, valeur: 1",
        "O point de coordonnées (1,1,c) dans le repère Rxyz",
        "X point de coordonnées (3,1,1) dans le repère Rxyz",
        "Y point de coordonnées (1,1,4) dans le repère Rxyz",
        "B point de coordonnées (3,2,1) dans le repère Rxyz",
    };
    if (*c.prealable) l.push_back(c.prealable);
    const std::vector<std::string> bloc = {
        "Début de [Essai]",
        "P point donné",
        c.declaration,
        "Q " + remplace(c.construction, "P", "g"),
        "Description de l'interface",
        "Q fait de P avec g",
        "Point:",
        "Objet:",
        "Résultat:",
        "Fin de [Essai]",
    };
    l.insert(l.end(), bloc.begin(), bloc.end());
    l.push_back(std::string("N fait de B avec ") + c.operande);
    l.push_back("M " + remplace(c.construction, "B", c.operande));
    for (const char* p : {"N", "M"}) {
        l.push_back(std::string("x") + p + " abscisse du point " + p + " (repère Rxyz)");
        l.push_back(std::string("y") + p + " ordonnée du point " + p + " (repère Rxyz)");
        l.push_back(std::string("z") + p + " cote du point " + p + " (repère Rxyz)");
    }
    l.push_back("Fin de la figure");
    return windows1252DeUtf8(texteDeLignes(l));
}

class DonnesParPoints : public BancHote, public ::testing::WithParamInterface<Cas> {
  protected:
    // N and M both defined, at the same place.
    static void memePlace(int16_t n, const std::string& quand) {
        SCOPED_TRACE(quand);
        ASSERT_EQ(KMObjetValide(n, "M"), 1);
        ASSERT_EQ(KMObjetValide(n, "N"), 1) << texteDeBloc(KMTexteRaisonObjetNonDefini(n, indice(n, "N")));
        for (const char* a : {"x", "y", "z"})
            EXPECT_NEAR(KMValeurScalaireDouble(n, (std::string(a) + "N").c_str()),
                        KMValeurScalaireDouble(n, (std::string(a) + "M").c_str()), 1e-12)
                << a;
    }
    static int32_t indice(int16_t n, const std::string& nom) {
        for (int32_t i = 1; i <= KMNombreObjets(n); ++i)
            if (texteDeBloc(KMNomObjetDeNumero(n, i)) == nom) return i;
        return 0;
    }
};

TEST_P(DonnesParPoints, GivesWhatTheConstructionWrittenOutGives) {
    const Cas& c = GetParam();
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texteDuCas(c).c_str(), nullptr);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    memePlace(n, "as read");
    EXPECT_NEAR(KMValeurScalaireDouble(n, "xN"), c.x, 1e-12);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "yN"), c.y, 1e-12);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "zN"), c.z, 1e-12);

    // O moves: both are computed again from the moved points.
    KMAffecteScalaire(n, "c", -2);
    ASSERT_EQ(KMValeurScalaireDouble(n, "c"), -2);
    memePlace(n, "after c = -2");

    // Written and read again as another figure.
    const std::string texte = texteDeBloc(KMTexteFigure(n));
    ASSERT_FALSE(texte.empty());
    const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
    ASSERT_GT(m, 0);
    ASSERT_EQ(KMLigneEnErreur(m), 0) << texte;
    EXPECT_EQ(KMValeurScalaireDouble(m, "c"), -2);
    memePlace(m, "written and read again");
}

INSTANTIATE_TEST_SUITE_P(ChaqueForme, DonnesParPoints, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace km32::essais
