// The same figure at scales from 1e-150 to 1e306: each answer is the answer
// at scale 1 times the scale, or the object is undefined with a reason that
// holds at that scale: 9982 where the doubles cannot hold the computation,
// or, below the absolute tolerances (three points within 1e-10 of a line),
// the reason those tolerances give. The rounding of far coordinates is never
// a reason.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_calcul.h"

using namespace km32;
using namespace km32::essais;
namespace c = km32::construction;

namespace {

class Echelles : public BancCalcul {
  protected:
    // Both solutions of a two-point construction: the first, then the second.
    std::pair<int, int> deuxSolutions(uint8_t code, std::initializer_list<int> parents) {
        const int un = ajoute(code, parents), deux = ajoute(code, parents);
        premiereSolution(un, true);
        calculeObjet(f, un);
        calculeObjet(f, deux);
        return {un, deux};
    }
    int point(P3 p, double s) { return BancCalcul::point(s * p.x, s * p.y, s * p.z); }
};

// What a row expects at its scale: the closed form (scaled), or a reason.
struct Attendu {
    double echelle;
    uint16_t raison; // 0: defined, at the closed form times the scale
};

// The scales of the tables, and what the constructions on three points give
// there: below about 1e-5 the sides' cross product is under the absolute
// 1e-10 that says three points are in a line (reason 435).
constexpr double kEchelles[] = {1e-150, 1e-100, 1e-50, 1e-10, 1e-3,  1,     1e3,   1e10,  1e50,
                                1e77,   1e100,  1e140, 1e150, 1e153, 1e154, 1e200, 1e300, 1e306};

// The circles circumscribed to FGH and FGJ (F = (s,0,0), G = (0,s,0),
// H = (0,0,s), J = (s,s,s)) meet at F and G, in the order they are met at
// scale 1, at every scale where the circles are defined, also where the
// squares of the lengths pass the largest double.
TEST_F(Echelles, TwoCirclesThroughTwoPointsMeetThereAtEveryScale) {
    // Both solutions at scale s, or the reasons of the circles and of the
    // first solution when they are not defined.
    struct Resultat {
        uint16_t raisonCercle, raison1, raison2;
        P3 un, deux, autre;
    };
    const auto aLEchelle = [&](double s) {
        const int F = point({1, 0, 0}, s), G = point({0, 1, 0}, s), H = point({0, 0, 1}, s),
                  J = point({1, 1, 1}, s);
        const int K1 = calcule(c::kCercleCirconscrit, {F, G, H}),
                  K2 = calcule(c::kCercleCirconscrit, {F, G, J});
        const auto [un, deux] = deuxSolutions(c::kIntersectionCercles, {K1, K2});
        if (defini(K1)) {
            EXPECT_NEAR(valeurObjet(f, K1, 7) / s, std::sqrt(2.0 / 3), 1e-12);
        }
        const int autre = calcule(c::kIntersectionCerclesAutreQue, {K1, K2, un});
        return Resultat{raison(K1), raison(un), raison(deux), pt(un), pt(deux), pt(autre)};
    };
    // At scale 1 the two points are F and G.
    const Resultat r1 = aLEchelle(1);
    ASSERT_EQ(r1.raison1 + r1.raison2, 0);
    EXPECT_NEAR(std::hypot(r1.un.x - r1.deux.x, r1.un.y - r1.deux.y), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(r1.un.x + r1.deux.x + r1.un.y + r1.deux.y, 2, 1e-12);
    EXPECT_NEAR(std::fabs(r1.un.z) + std::fabs(r1.deux.z), 0, 1e-12);
    for (const double s : kEchelles) {
        SCOPED_TRACE(s);
        const Resultat r = aLEchelle(s);
        if (s < 1e-5) {
            EXPECT_EQ(r.raisonCercle, 435);
            EXPECT_EQ(r.raison1, 437);
            continue;
        }
        ASSERT_EQ(r.raisonCercle, 0);
        ASSERT_EQ(r.raison1, 0);
        ASSERT_EQ(r.raison2, 0);
        attendPoint(r.un, {r1.un.x * s, r1.un.y * s, r1.un.z * s}, 1e-12 * s);
        attendPoint(r.deux, {r1.deux.x * s, r1.deux.y * s, r1.deux.z * s}, 1e-12 * s);
        // The second point from the first.
        attendPoint(r.autre, r.deux, 1e-12 * s);
    }
}

// A line and a circle in its plane, a line and a sphere: the chord of the
// line y = 3 in the circle of radius 5 about the origin, and the same line
// through the sphere of radius 5 about the origin, moved by (7, -2, 4) and
// scaled: (±4, 3, 0) moved and scaled, also where the squares of the
// lengths pass the largest double; below 5e-12 the ends of the line are
// within 1e-10 of each other (454).
TEST_F(Echelles, ALineMeetsACircleAndASphereAtEveryScale) {
    const P3 o{7, -2, 4};
    for (const double s : kEchelles) {
        SCOPED_TRACE(s);
        const int A = point({o.x - 10, o.y + 3, o.z}, s), B = point({o.x + 10, o.y + 3, o.z}, s);
        const int K = cercle({o.x * s, o.y * s, o.z * s}, {0, 0, 1}, 5 * s, {1, 0, 0});
        const int S = sphere({o.x * s, o.y * s, o.z * s}, 5 * s);
        const auto [c1, c2] = deuxSolutions(c::kIntersectionDroiteCercle, {A, B, K});
        const auto [s1, s2] = deuxSolutions(c::kIntersectionDroiteSphere, {A, B, S});
        if (s < 1e-11) {
            // A and B within 1e-10: no direction for the line.
            for (int n : {c1, c2, s1, s2})
                EXPECT_EQ(raison(n), 454);
            continue;
        }
        for (int n : {c1, c2, s1, s2})
            ASSERT_EQ(raison(n), 0) << n;
        const double e = std::max(1e-9, 1e-12 * s);
        attendPoint(pt(c1), {(o.x + 4) * s, (o.y + 3) * s, o.z * s}, e);
        attendPoint(pt(c2), {(o.x - 4) * s, (o.y + 3) * s, o.z * s}, e);
        attendPoint(pt(s1), {(o.x + 4) * s, (o.y + 3) * s, o.z * s}, e);
        attendPoint(pt(s2), {(o.x - 4) * s, (o.y + 3) * s, o.z * s}, e);
        // The second points from the first ones.
        attendPoint(pt(calcule(c::kIntersectionDroiteCercleAutreQue, {A, B, K, c1})), pt(c2), e);
        attendPoint(pt(calcule(c::kIntersectionDroiteSphereAutreQue, {A, B, S, s1})), pt(s2), e);
    }
}

} // namespace

namespace {

// Two lines through A = (1,2,3), B = (4,7,5) and C = (-2,1,0), D = (7,8,8)
// meet at X = (2.5, 4.5, 4), the midpoint of [AB] and of [CD]; the plane
// they define holds A, B, C and D; the circle of centre X through A in the
// plane ABC has the radius sqrt(9.5). All scaled, at every scale where the
// points are more than the absolute tolerances apart.
TEST_F(Echelles, LinesThatMeetAndTheirPlaneAtEveryScale) {
    for (const double s : kEchelles) {
        if (s < 1e-3) continue;
        SCOPED_TRACE(s);
        const int A = point({1, 2, 3}, s), B = point({4, 7, 5}, s), C = point({-2, 1, 0}, s),
                  D = point({7, 8, 8}, s);
        const int X = calcule(c::kIntersectionDroites, {A, B, C, D});
        ASSERT_EQ(raison(X), 0);
        attendPoint(pt(X), {2.5 * s, 4.5 * s, 4 * s}, 1e-12 * s);
        const int P = calcule(c::kPlanDeuxDroites, {A, B, C, D});
        ASSERT_EQ(raison(P), 0);
        for (int q : {A, B, C, D}) {
            const P3 v = pt(q);
            EXPECT_NEAR(valeurObjet(f, P, 1) * v.x / s + valeurObjet(f, P, 2) * v.y / s +
                            valeurObjet(f, P, 3) * v.z / s + valeurObjet(f, P, 4) / s,
                        0, 1e-12);
        }
        const int K = calcule(c::kCercleCentrePassantPar, {A, B, C, X, A});
        ASSERT_EQ(raison(K), 0);
        EXPECT_NEAR(valeurObjet(f, K, 7) / s, std::sqrt(9.5), 1e-12);
    }
}

} // namespace

namespace {

// A frame of far vectors is refused when they are coplanar (475) and taken
// when they are not; two spheres of radius 5 whose centres are 6 apart meet
// in the circle of radius 4 halfway; an arc about an axis from a point on
// that axis is refused (487), and so is the rotation about that axis that
// would take that point to another one, or another one to it (470). All
// scaled.
TEST_F(Echelles, FramesSpheresAndAxesAtEveryScale) {
    for (const double s : kEchelles) {
        if (s < 1e-3) continue;
        SCOPED_TRACE(s);
        const int O = point({0, 0, 0}, s);
        const int Plat =
            calcule(c::kRepere, {O}, {0, 0, 0, s, 2 * s, 3 * s, 4 * s, 5 * s, 6 * s, 7 * s, 8 * s, 9 * s});
        EXPECT_EQ(raison(Plat), 475);
        const int R =
            calcule(c::kRepere, {O}, {0, 0, 0, s, 2 * s, 3 * s, 4 * s, 5 * s, 6 * s, 7 * s, 8 * s, -9 * s});
        // Vectors of 1e-3: their determinant is under the absolute 1e-6.
        EXPECT_EQ(raison(R), s < 1 ? 475 : 0);
        const int S1 = sphere({s, 2 * s, 3 * s}, 5 * s), S2 = sphere({7 * s, 2 * s, 3 * s}, 5 * s);
        const int K = calcule(c::kIntersectionSpheres, {S1, S2});
        ASSERT_EQ(raison(K), 0);
        attendPoint(pt(K), {4 * s, 2 * s, 3 * s}, 1e-12 * s);
        EXPECT_NEAR(valeurObjet(f, K, 7) / s, 4, 1e-12);
        const int P = point({1, 2, 3}, s), Q = point({4, 5, 6}, s), A = point({2, 3, 4}, s),
                  B = point({3, 2, 4}, s);
        EXPECT_EQ(raison(calcule(c::kArcDeCercle, {P, Q, A, B})), 487);
        EXPECT_EQ(raison(calcule(c::kRotationPoints, {P, Q, A, B})), 470);
        EXPECT_EQ(raison(calcule(c::kRotationPoints, {P, Q, B, A})), 470);
    }
}

} // namespace
