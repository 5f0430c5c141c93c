// Functions defined by values: the table itself (interpolation, points kept
// sorted and replaced within 1e-6, removal of intervals, the 500-point
// limit) and the figure lines that fill and empty it.
#include <cmath>

#include "banc_fonctions.h"
#include "model/fonctions/fonction_valeurs.h"

namespace km32::essai {
namespace {

// Wraps evalueFonctionTable, which reports an undefined value through its flag rather than its
// result, so tests can compare against std::optional. The flag starts at 0, so only the call can
// set it; when it is set, the -1 left in r is never returned.
std::optional<double> evalue(const TFonctionTable& t, double x) {
    uint8_t nonDefini = 0;
    double r = -1;
    evalueFonctionTable(t, nonDefini, r, x);
    if (nonDefini) return std::nullopt;
    return r;
}

// Adds the points in the given order, not sorted, so the table's own ordering is what gets
// exercised. Each addition is checked, so a point the table refuses fails the test where the table
// is built.
TFonctionTable table(std::initializer_list<std::pair<double, double>> points, bool interpolation) {
    TFonctionTable t;
    t.interpolation = interpolation ? 1 : 0;
    for (auto [x, y] : points)
        EXPECT_TRUE(ajoutePointFonctionTable(t, x, y));
    return t;
}

TEST(TableDeValeurs, InterpolationBetweenPointsAndValuesAtPoints) {
    // Points given out of order; the line through (2,4) and (5,-2) has
    // slope -2.
    const TFonctionTable avec = table({{2, 4}, {0, 0}, {5, -2}}, true);
    const TFonctionTable sans = table({{2, 4}, {0, 0}, {5, -2}}, false);
    // avec and sans are the expected results with and without interpolation; nullopt means
    // undefined at x.
    struct Cas {
        double x;
        std::optional<double> avec, sans;
    };
    // Abscissas within 1e-6 of a table point take that point's value. So 0.0000005 gives 0 without
    // interpolation, and 0.000001 with it, on the slope 2 from (0,0) to (2,4). At 3.5,
    // interpolation gives 4 - 2 * 1.5 = 1. Just past 5, the end value -2 is kept, not
    // extrapolated; 5.1 and -0.1 are undefined either way.
    const Cas cas[] = {
        {0, 0, 0},
        {0.0000005, 0.000001, 0},
        {1, 2, std::nullopt},
        {2, 4, 4},
        {1.9999995, 4 - 0.000001, 4},
        {3.5, 1, std::nullopt},
        {5, -2, -2},
        {5.0000005, -2, -2},
        {5.1, std::nullopt, std::nullopt},
        {-0.1, std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        const auto a = evalue(avec, c.x), s = evalue(sans, c.x);
        ASSERT_EQ(a.has_value(), c.avec.has_value());
        if (a) {
            EXPECT_NEAR(*a, *c.avec, 1e-12);
        }
        EXPECT_EQ(s, c.sans);
    }
    // A default table has no points, so it is undefined even at 0.
    EXPECT_EQ(evalue(TFonctionTable{}, 0), std::nullopt);
}

TEST(TableDeValeurs, PointsStaySortedAndCloseOnesAreReplaced) {
    // 1 and 1.0000001 differ by 1e-7, under the 1e-6 tolerance. So the later (1, 5) replaces only
    // the ordinate: the stored abscissa stays 1.0000001. Likewise 3.0000004 keeps x = 3 and sets y
    // = 7.
    TFonctionTable t = table({{3, 30}, {1.0000001, 10}, {2, 20}, {-1, -10}}, true);
    EXPECT_TRUE(ajoutePointFonctionTable(t, 1, 5));         // replaces x = 1.0000001
    EXPECT_TRUE(ajoutePointFonctionTable(t, 3.0000004, 7)); // replaces the last point
    EXPECT_TRUE(ajoutePointFonctionTable(t, 1.5, 15));      // inserted between 1 and 2
    ASSERT_EQ(t.nombrePoints, 5);
    const double x[] = {-1, 1.0000001, 1.5, 2, 3}, y[] = {-10, 5, 15, 20, 7};
    // The x and y arrays are indexed from 1, in increasing abscissa.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t.x[std::size_t(k + 1)], x[k]);
        EXPECT_EQ(t.y[std::size_t(k + 1)], y[k]);
    }
    EXPECT_EQ(t.xmin, -1);
    EXPECT_EQ(t.xmax, 3);
}

TEST(TableDeValeurs, AFullTableRefusesNewPointsButStillReplaces) {
    TFonctionTable t;
    // Abscissas 1 to 500 fill the table, and index k holds x = k.
    for (int k = 1; k <= kMaxPointsFonctionTable; ++k)
        ASSERT_TRUE(ajoutePointFonctionTable(t, k, k));
    // A new abscissa is refused whether it falls before, after or between the existing points.
    EXPECT_FALSE(ajoutePointFonctionTable(t, 0, 0));
    EXPECT_FALSE(ajoutePointFonctionTable(t, 1000, 0));
    EXPECT_FALSE(ajoutePointFonctionTable(t, 2.5, 0));
    // 3 matches an existing point, so it is a replacement and is accepted at full size. y[3] is
    // that point's ordinate.
    EXPECT_TRUE(ajoutePointFonctionTable(t, 3, -3));
    EXPECT_EQ(t.nombrePoints, kMaxPointsFonctionTable);
    EXPECT_EQ(t.y[3], -3);
}

TEST(TableDeValeurs, RemovalOfIntervals) {
    struct Cas {
        double a, b;
        std::vector<double> restent;
    };
    // Bounds may come in either order: 3,1 is the interval 1..3. Bounds match points within 1e-6,
    // so 1.0000005..2.9999995 still removes 1 and 3. An interval of one value removes that point;
    // 5..9 misses every point.
    const Cas cas[] = {
        {3, 1, {0, 4}},           {1.0000005, 2.9999995, {0, 4}},
        {1.1, 2.9, {0, 1, 3, 4}}, {-10, 0, {1, 2, 3, 4}},
        {4, 9, {0, 1, 2, 3}},     {5, 9, {0, 1, 2, 3, 4}},
        {2, 2, {0, 1, 3, 4}},     {-1, 5, {}},
    };
    for (const Cas& c : cas) {
        TFonctionTable t = table({{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}}, true);
        otePointsFonctionTable(t, c.a, c.b);
        ASSERT_EQ(t.nombrePoints, c.restent.size()) << c.a << ".." << c.b;
        for (std::size_t k = 0; k < c.restent.size(); ++k)
            EXPECT_EQ(t.x[k + 1], c.restent[k]);
        if (!c.restent.empty()) {
            EXPECT_EQ(t.xmin, c.restent.front());
            EXPECT_EQ(t.xmax, c.restent.back());
        } else {
            // The ends stay; the empty table is undefined everywhere.
            EXPECT_EQ(t.xmin, 0);
            EXPECT_EQ(t.xmax, 4);
            EXPECT_EQ(evalue(t, 2), std::nullopt);
        }
    }
}

class ValeursDeFigure : public BancFonctions {};

// a = g(1) + g(3.5). On the interpolated table that is 2 + 1. g(5.5) is the midpoint of -2 and 1,
// giving -0.5. h has no value at 2, since it has no interpolation and no point there.
TEST_F(ValeursDeFigure, ValueLinesFillTheTableAndTheDependantsFollow) {
    ASSERT_EQ(litFigure({"g fonction définie par valeurs (avec interpolation)",
                         "h fonction définie par valeurs (sans interpolation)", "a = g(1)+g(3.5)",
                         "Valeurs pour g: (0,0) (2,4),(5,-2)  ,(6,1)", "Valeurs pour h: (1,2) (3,4)"}),
              0);
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, 4);
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->interpolation, 1);
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("h"))->interpolation, 0);
    EXPECT_TRUE(defini("a"));
    EXPECT_DOUBLE_EQ(val("a"), 2 + 1);
    EXPECT_EQ(en("g", 5.5), -0.5);
    EXPECT_EQ(en("h", 3), 4.0);
    EXPECT_FALSE(en("h", 2).has_value());

    // 3...1 removes the point at 2, and 6 removes the last point, leaving (0,0) and (5,-2). On
    // that single segment, g(1) = -0.4 and g(3.5) = -1.4, and a follows.
    ASSERT_EQ(ligne("Supprimer pour g les images de: 3...1, 6"), 0);
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, 2);
    // Now g joins (0,0) to (5,-2).
    EXPECT_DOUBLE_EQ(val("a"), -0.4 - 1.4);
    // Only (5,-2) remains: g is defined at 5 alone.
    ASSERT_EQ(ligne("Supprimer pour g les images de: -inf..0"), 0);
    EXPECT_EQ(en("g", 5), -2.0);
    EXPECT_FALSE(en("g", 4).has_value());
}

TEST_F(ValeursDeFigure, TextsOfPointsAndTheirErrors) {
    ASSERT_EQ(litFigure({"g fonction définie par valeurs (avec interpolation)"}), 0);
    const uint8_t emplacement = objet(f, numero("g")).emplacementFonction;
    struct Cas {
        const char* texte;
        uint16_t erreur;
        int points; // added before the error
        const char* nom = "";
    };
    // The points column counts pairs read before the error. A direct call keeps them, unlike a
    // figure line, which is refused whole. 563 marks a malformed or unclosed pair, 539 an empty
    // one, and 624 a value that is not a finite number read exactly; nomErreur1 holds that pair's
    // text.
    const Cas cas[] = {
        {"(1,2) (3,4),(5,6)", 0, 3},
        {" ,, (1,2)  ", 0, 1},
        {"(1,2) (3,4", 563, 1},
        {"(5,6) ()", 539, 1},
        {"(1;2)", 563, 0},
        {"7,(8,9)", 563, 0},
        {"(a,2)", 624, 0, "a,2"},
        {"(0,1) (1e3,-2.5e-1)", 0, 2},
        // Too large for a double: no abscissa or ordinate of a table.
        {"(1e999,2)", 624, 0, "1e999,2"},
        {"(0,1) (2,-1e400)", 624, 1, "2,-1e400"},
        // Too fine: read as 0, which is not the number written.
        {"(1e-999,2)", 624, 0, "1e-999,2"},
        {"(0,1) (2,-2e-324)", 624, 1, "2,-2e-324"},
        // The smallest doubles are numbers.
        {"(0,1) (2,4.9e-324)", 0, 2},
        // Expressions are for the host's lines only.
        {"(max(1,2),3)", 624, 0, "max(1,2),3"},
    };
    for (const Cas& c : cas) {
        // Setting the count to 0 empties the table before each case.
        tableDeValeursDeObjet(f, numero("g"))->nombrePoints = 0;
        nomErreur1().clear();
        uint16_t erreur = 0;
        ajoutePointsDeTexte(f, emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.texte;
        EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, c.points) << c.texte;
        EXPECT_EQ(nomErreur1(), c.nom) << c.texte;
    }
}

TEST_F(ValeursDeFigure, TheHostsLinesMayWriteExpressions) {
    ASSERT_EQ(litFigure({"g fonction définie par valeurs (avec interpolation)", "b = 4"}), 0);
    const uint8_t emplacement = objet(f, numero("g")).emplacementFonction;
    // With lignesHoteEnCours at 1, pair members are read as expressions. (max(1,2), b*3) gives
    // (2,12), and (b, sqrt(b)) gives (4,2).
    GardeValeur<uint8_t> hote(f.lignesHoteEnCours, 1);
    uint16_t erreur = 0;
    ajoutePointsDeTexte(f, emplacement, "(max(1,2),b*3) (b, sqrt(b))", erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(en("g", 2), 12.0);
    EXPECT_EQ(en("g", 4), 2.0);
    // erreur is still 0 from the call above. A division by zero and 10^400 are not finite, so both
    // give 624 and add nothing; the table keeps its 2 points.
    ajoutePointsDeTexte(f, emplacement, "(1/0,1)", erreur);
    EXPECT_EQ(erreur, 624);
    erreur = 0;
    ajoutePointsDeTexte(f, emplacement, "(5,10^400)", erreur);
    EXPECT_EQ(erreur, 624);
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, 2);
}

TEST_F(ValeursDeFigure, TextsOfRemovals) {
    ASSERT_EQ(litFigure({"g fonction définie par valeurs (avec interpolation)"}), 0);
    const uint8_t emplacement = objet(f, numero("g")).emplacementFonction;
    struct Cas {
        const char* texte;
        std::vector<double> restent;
        uint16_t erreur = 0;
    };
    const Cas cas[] = {
        {"1", {-2, 0, 2, 3}},    {"3..1", {-2, 0}},    {"1 ... 3, -2", {0}},   {"-inf..0", {1, 2, 3}},
        {"2..+inf", {-2, 0, 1}}, {"-inf .. +inf", {}}, {"", {-2, 0, 1, 2, 3}}, {"0..q", {-2, 0, 1, 2, 3}, 1},
    };
    for (const Cas& c : cas) {
        TFonctionTable& t = *tableDeValeursDeObjet(f, numero("g"));
        t.nombrePoints = 0;
        // Each case rebuilds the table with abscissas -2, 0, 1, 2 and 3, inserted out of order.
        for (double x : {3.0, -2.0, 0.0, 1.0, 2.0})
            ajoutePointFonctionTable(t, x, x * x);
        uint16_t erreur = 0;
        // An empty text removes nothing without error. 0..q fails on q and also removes nothing.
        otePointsDeTexte(f, emplacement, c.texte, erreur);
        EXPECT_EQ(erreur != 0, c.erreur != 0) << c.texte;
        ASSERT_EQ(t.nombrePoints, c.restent.size()) << c.texte;
        for (std::size_t k = 0; k < c.restent.size(); ++k)
            EXPECT_EQ(t.x[k + 1], c.restent[k]) << c.texte;
    }
    // A table whose ends are at the ends of a double: "-inf" and "+inf" are
    // those ends, whose decimal texts would not fit an item.
    const Cas extremes[] = {
        {"-inf", {-1e-300, 1, 1e230}},
        {"+inf", {-1e300, -1e-300, 1}},
        {"-inf..1", {1e230}},
        {"-1..+inf", {-1e300}},
    };
    // Here -inf and +inf stand for the ends of the double range. As single items they remove
    // exactly the points at -1e300 and 1e230; as interval bounds they reach past every finite
    // point.
    for (const Cas& c : extremes) {
        TFonctionTable& t = *tableDeValeursDeObjet(f, numero("g"));
        t.nombrePoints = 0;
        for (double x : {1.0, 1e230, -1e-300, -1e300})
            ajoutePointFonctionTable(t, x, 1);
        uint16_t erreur = 0;
        otePointsDeTexte(f, emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, 0) << c.texte;
        ASSERT_EQ(t.nombrePoints, c.restent.size()) << c.texte;
        for (std::size_t k = 0; k < c.restent.size(); ++k)
            EXPECT_EQ(t.x[k + 1], c.restent[k]) << c.texte;
    }
}

// A value line that fails on a point adds none of its points (the line is
// refused whole, its reason named); a line about a function not given by
// values changes no table; an unclosed point is refused by the points
// reader (563).
TEST_F(ValeursDeFigure, AFailingValueLineAddsNoneOfItsPoints) {
    ASSERT_EQ(litFigure({"g fonction définie par valeurs (avec interpolation)", "f fonction: x|->x",
                         "Valeurs pour g: (0,1)"}),
              0);
    struct Cas {
        const char* ligne;
        const char* message; // "": an unclosed point, whose reason is checked by its number (563)
    };
    const Cas cas[] = {
        {"Valeurs pour f: (1,2)", "f n'est pas définie par valeurs."},
        {"Supprimer pour f les images de: 1", "f n'est pas définie par valeurs."},
        {"Valeurs pour g: (5,6) (a,2)", "Valeur incorrecte: a,2"},
        {"Valeurs pour g: (5,7) ()", "Il manque une donnée."},
        {"Valeurs pour g: (8,9) (3,4", ""},
    };
    // After every refused line, the count stays at 1 and y[1] stays 1. So even (5,6), written
    // before the failing pair, is not added, and the earlier point (0,1) is untouched.
    for (const Cas& c : cas) {
        platform::boitesDemandees().clear();
        const uint16_t r = ligne(c.ligne);
        EXPECT_NE(r, 0) << c.ligne;
        if (*c.message)
            EXPECT_NE(dernierMessage().find(windows1252DeUtf8(c.message)), std::string::npos)
                << c.ligne << dernierMessage();
        else
            EXPECT_EQ(r, 563) << c.ligne;
        EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, 1) << c.ligne;
    }
    EXPECT_EQ(tableDeValeursDeObjet(f, numero("g"))->y[1], 1);
}

TEST_F(ValeursDeFigure, ThePointAfterAFullTableIsRefused) {
    std::vector<std::string> lignes = {"g fonction définie par valeurs (sans interpolation)"};
    // k takes the values 1, 21, ..., 481: 25 lines of 20 pairs (j, 2j), which is exactly 500
    // points.
    for (int k = 1; k <= kMaxPointsFonctionTable; k += 20) {
        std::string points;
        for (int j = k; j < k + 20; ++j)
            points += "(" + std::to_string(j) + "," + std::to_string(2 * j) + ") ";
        lignes.push_back("Valeurs pour g: " + points);
    }
    ASSERT_EQ(litFigure(lignes), 0);
    ASSERT_EQ(tableDeValeursDeObjet(f, numero("g"))->nombrePoints, kMaxPointsFonctionTable);
    // 0.5 is a new abscissa, so the full table refuses it with "Structure saturée". g(500) = 1000
    // shows the table is unchanged.
    EXPECT_NE(ligne("Valeurs pour g: (0.5,1)"), 0);
    EXPECT_NE(dernierMessage().find(windows1252DeUtf8("Structure saturée")), std::string::npos);
    EXPECT_EQ(en("g", 500), 1000.0);
}

} // namespace
} // namespace km32::essai
