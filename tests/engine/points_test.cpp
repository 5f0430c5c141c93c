// Point constructions against closed-form geometry, and their undefined
// cases with the reason phrases.
#include <gtest/gtest.h>

#include <numbers>

#include "banc_calcul.h"
#include "model/calcul/points.h"

using namespace km32;
using namespace km32::essais;
namespace c = km32::construction;

namespace {

constexpr int kOx = 8, kOz = 10, kOxy = 11;

class Points : public BancCalcul {
  protected:
    double dist(P3 a, P3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
    double scal(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    P3 moins(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};

TEST_F(Points, IntersectionOfTwoLines) {
    const int A = point(0, 0, 0), B = point(1, 1, 0), C = point(0, 2, 0), D = point(2, 0, 0);
    attendPoint(pt(calcule(c::kIntersectionDroites, {A, B, C, D})), {1, 1, 0});
    // The same lines given as line objects.
    const int L1 = droite(A, B), L2 = droite(C, D);
    attendPoint(pt(calcule(c::kIntersectionDroites, {L1, 0, L2, 0})), {1, 1, 0});

    const int E = point(0, 1, 0), F = point(1, 2, 0), G = point(0, 1, 1), H = point(1, 0, 1);
    struct Cas {
        std::initializer_list<int> parents;
        uint16_t raison;
    } cas[] = {
        {{A, B, E, F}, 477}, // parallel
        {{A, B, G, H}, 479}, // skew
        {{A, A, C, D}, 454}, // a line of two coincident points
        {{A, B, C, C}, 454},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(raison(calcule(c::kIntersectionDroites, k.parents)), k.raison);
}

TEST_F(Points, IntersectionOfALineAndAPlane) {
    const int A = point(0, 0, 0), B = point(1, 1, 1);
    const int Pz = plan(0, 0, 1, -2);
    const int P1 = point(0, 0, 2), P2 = point(1, 0, 2), P3p = point(0, 1, 2), P4 = point(2, 0, 2);
    attendPoint(pt(calcule(c::kIntersectionDroitePlan, {A, B, Pz, 0, 0})), {2, 2, 2});
    attendPoint(pt(calcule(c::kIntersectionDroitePlan, {A, B, P1, P2, P3p})), {2, 2, 2});
    const int C = point(1, 0, 0);
    EXPECT_EQ(raison(calcule(c::kIntersectionDroitePlan, {A, C, Pz, 0, 0})), 480);
    EXPECT_EQ(raison(calcule(c::kIntersectionDroitePlan, {A, B, P1, P2, P4})), 476);
    EXPECT_EQ(raison(calcule(c::kIntersectionDroitePlan, {A, A, Pz, 0, 0})), 454);
}

TEST_F(Points, ProjectionsAndSymmetries) {
    const int P = point(1, 2, 3), C = point(1, 1, 1);
    const int O = 7; // the built-in origin
    const int dir = point(0, 1, 1);
    struct Cas {
        uint8_t code;
        std::initializer_list<int> parents;
        P3 attendu;
    } cas[] = {
        {c::kProjeteSurDroite, {P, kOx, 0}, {1, 0, 0}},
        {c::kImageParSymetrieAxiale, {P, kOx, 0}, {1, -2, -3}},
        {c::kProjeteSurPlan, {P, kOxy, 0, 0}, {1, 2, 0}},
        {c::kImageParSymetriePlan, {P, kOxy, 0, 0}, {1, 2, -3}},
        {c::kProjeteParallelement, {P, kOxy, 0, 0, O, dir}, {1, -1, 0}},
        {c::kImageParSymetrieCentrale, {P, C}, {1, 0, -1}},
        {c::kImageParTranslationTransformant, {P, O, C}, {2, 3, 4}},
    };
    for (const Cas& k : cas) {
        const int n = calcule(k.code, k.parents);
        EXPECT_TRUE(defini(n)) << int(k.code);
        attendPoint(pt(n), k.attendu);
    }
    EXPECT_EQ(raison(calcule(c::kProjeteParallelement, {P, kOxy, 0, 0, O, point(1, 1, 0)})), 481);
    EXPECT_EQ(raison(calcule(c::kProjeteSurDroite, {P, C, C})), 454);
    EXPECT_EQ(raison(calcule(c::kProjeteSurPlan, {P, O, C, point(2, 2, 2)})), 476);
}

TEST_F(Points, ImagesByParameters) {
    const int P = point(1, 2, 3), C = point(1, 1, 1);
    // Translation by a vector, homothety by a ratio.
    attendPoint(pt(calcule(c::kImageParTranslation, {P}, {0, 0, 0, 1, -1, 2})), {2, 1, 5});
    attendPoint(pt(calcule(c::kImageParHomothetieRapport, {P, C}, {0, 0, 0, -2})), {1, -1, -3});
    EXPECT_EQ(raison(calcule(c::kImageParHomothetieRapport, {P, C}, {0, 0, 0, 0})), 439);
    // Rotation about oz by a quarter turn, in radians and in degrees.
    const int Q = point(1, 0, 5);
    attendPoint(pt(calcule(c::kImageParRotation, {Q, kOz, 0}, {0, 0, 0, std::numbers::pi / 2})), {0, 1, 5});
    const int R = ajoute(c::kImageParRotation, {Q, kOz, 0}, {0, 0, 0, 90});
    changeDrapeauObjet(f.objets[R], kDrapeauAngleEnDegres, true);
    calculeObjet(f, R);
    attendPoint(pt(R), {0, 1, 5});
    // An existing transformation: t = (1, 2, 3), R a quarter turn about z.
    const int T = ajoute(c::kComposee, {}, {1, 0, -1, 0, 2, 1, 0, 0, 3, 0, 0, 1});
    attendPoint(pt(calcule(c::kImagePointParTransformation, {P, T})), {-1, 3, 6});
}

TEST_F(Points, HomothetyGivenByAPointAndItsImage) {
    const int O = point(0, 0, 0), U = point(1, 0, 0), P = point(0, 1, 0);
    struct Cas {
        P3 image;
        uint16_t raison;
        P3 attendu;
    } cas[] = {
        {{3, 0, 0}, 0, {0, 3, 0}},
        {{-0.5, 0, 0}, 0, {0, -0.5, 0}},
        {{1e10, 0, 0}, 0, {0, 1e10, 0}}, // the largest ratio accepted
        {{2e10, 0, 0}, 474, {}},
        {{0, 0, 0}, 473, {}}, // the image is the centre
        {{1, 1, 0}, 436, {}}, // not aligned
    };
    for (const Cas& k : cas) {
        const int I = point(k.image.x, k.image.y, k.image.z);
        const int n = calcule(c::kImageParHomothetieTransformant, {P, O, U, I});
        EXPECT_EQ(raison(n), k.raison) << k.image.x;
        if (k.raison == 0) attendPoint(pt(n), k.attendu);
    }
    EXPECT_EQ(raison(calcule(c::kImageParHomothetieTransformant, {P, O, O, U})), 473);
}

TEST_F(Points, CentresOfARightTriangle) {
    const int A = point(0, 0, 0), B = point(4, 0, 0), C = point(0, 3, 0);
    struct Cas {
        uint8_t code;
        P3 attendu;
    } cas[] = {
        {c::kCentreDeGravite, {4.0 / 3, 1, 0}},
        {c::kCentreCercleCirconscrit, {2, 1.5, 0}}, // midpoint of the hypotenuse
        {c::kOrthocentre, {0, 0, 0}},               // the right angle
        {c::kCentreCercleInscrit, {1, 1, 0}},       // r = (3 + 4 - 5) / 2
    };
    const int D = point(8, 0, 0);
    for (const Cas& k : cas) {
        attendPoint(pt(calcule(k.code, {A, B, C})), k.attendu);
        EXPECT_EQ(raison(calcule(k.code, {A, B, D})), 435) << int(k.code);
    }
}

TEST_F(Points, CentresOfATriangleInSpace) {
    const P3 a{1, 2, 3}, b{4, 0, 1}, cc{-1, 5, 2};
    const int A = point(a.x, a.y, a.z), B = point(b.x, b.y, b.z), C = point(cc.x, cc.y, cc.z);
    const P3 normale{(b.y - a.y) * (cc.z - a.z) - (b.z - a.z) * (cc.y - a.y),
                     (b.z - a.z) * (cc.x - a.x) - (b.x - a.x) * (cc.z - a.z),
                     (b.x - a.x) * (cc.y - a.y) - (b.y - a.y) * (cc.x - a.x)};
    auto dansLePlan = [&](P3 p) { EXPECT_NEAR(scal(moins(p, a), normale), 0, 1e-9); };

    const P3 o = pt(calcule(c::kCentreCercleCirconscrit, {A, B, C}));
    dansLePlan(o);
    EXPECT_NEAR(dist(o, a), dist(o, b), 1e-9);
    EXPECT_NEAR(dist(o, a), dist(o, cc), 1e-9);

    const P3 h = pt(calcule(c::kOrthocentre, {A, B, C}));
    dansLePlan(h);
    EXPECT_NEAR(scal(moins(h, a), moins(b, cc)), 0, 1e-9);
    EXPECT_NEAR(scal(moins(h, b), moins(a, cc)), 0, 1e-9);

    // The incentre is at the same distance from the three sides.
    const P3 i = pt(calcule(c::kCentreCercleInscrit, {A, B, C}));
    dansLePlan(i);
    auto aLaDroite = [&](P3 p, P3 q) {
        const P3 u = moins(q, p), w = moins(i, p);
        const double t = scal(w, u) / scal(u, u);
        return dist(i, {p.x + t * u.x, p.y + t * u.y, p.z + t * u.z});
    };
    EXPECT_NEAR(aLaDroite(a, b), aLaDroite(b, cc), 1e-9);
    EXPECT_NEAR(aLaDroite(a, b), aLaDroite(a, cc), 1e-9);

    // Euler: the centroid lies a third of the way from the circumcentre to the orthocentre.
    const P3 g = pt(calcule(c::kCentreDeGravite, {A, B, C}));
    attendPoint(g, {o.x + (h.x - o.x) / 3, o.y + (h.y - o.y) / 3, o.z + (h.z - o.z) / 3});
}

TEST_F(Points, MidpointsAndBarycentres) {
    const int A = point(0, 0, 0), B = point(4, 0, 0), C = point(0, 4, 8);
    attendPoint(pt(calcule(c::kMilieuSegment, {A, C})), {0, 2, 4});
    const int S = ajoute(c::kSegment, {B, C}, {4, 0, 0, 0, 4, 8});
    attendPoint(pt(calcule(c::kMilieuSegment, {S, 0})), {2, 2, 4});

    auto barycentre = [&](std::initializer_list<int> points, std::initializer_list<double> valeurs) {
        const int n = ajoute(c::kBarycentre, points, valeurs);
        unParametreParParent(n);
        calculeObjet(f, n);
        return n;
    };
    attendPoint(pt(barycentre({A, B, C}, {0, 0, 0, 2, 1, 1})), {1, 1, 2});
    attendPoint(pt(barycentre({B, C}, {0, 0, 0, 1, 1})), {2, 2, 4});
    EXPECT_EQ(raison(barycentre({B, C}, {0, 0, 0, 1, -1})), 438);
}

TEST_F(Points, PointOnARayAtADistance) {
    const int A = point(1, 1, 1), B = point(1, 1, 3);
    struct Cas {
        int a, b;
        double t;
        uint16_t raison;
        P3 attendu;
    } cas[] = {
        {A, B, 2.5, 0, {1, 1, 3.5}}, {A, B, 0, 0, {1, 1, 1}}, {A, B, -1, 440, {}},
        {A, A, 1, 433, {}},          {A, A, -1, 440, {}}, // the sign is tested first
    };
    for (const Cas& k : cas) {
        const int n = calcule(c::kPointSurDemiDroiteADistance, {k.a, k.b}, {0, 0, 0, k.t});
        EXPECT_EQ(raison(n), k.raison) << k.t;
        if (k.raison == 0) attendPoint(pt(n), k.attendu);
    }
}

TEST_F(Points, FreePointsOnTheirSupports) {
    const int A = point(1, 0, 0), B = point(3, 2, 0);
    const int S = ajoute(c::kSegment, {A, B}, {1, 0, 0, 3, 2, 0});
    attendPoint(pt(calcule(c::kPointLibreSurSegment, {S, 0}, {0, 0, 0, 0.25})), {1.5, 0.5, 0});
    attendPoint(pt(calcule(c::kPointLibreSurDroite, {A, B}, {0, 0, 0, -1})), {-1, -2, 0});
    attendPoint(pt(calcule(c::kPointLibreAbscisseEntiere, {kOx, 0}, {0, 0, 0, 3})), {3, 0, 0});
    // Coincident ends: still defined on a segment, undefined on a line.
    attendPoint(pt(calcule(c::kPointLibreSurSegment, {A, A}, {0, 0, 0, 0.5})), {1, 0, 0});
    EXPECT_EQ(raison(calcule(c::kPointLibreSurDroite, {A, A}, {0, 0, 0, 0.5})), 454);

    const int K = cercle({1, 1, 1}, {0, 0, 1}, 2, {1, 0, 0});
    attendPoint(pt(calcule(c::kPointLibreSurCercle, {K}, {0, 0, 0, std::numbers::pi / 2})), {1, 3, 1});
    const int Sp = sphere({1, 2, 3}, 2);
    attendPoint(pt(calcule(c::kPointLibreSurSphere, {Sp}, {0, 0, 0, 90, 0})), {1, 4, 3});
    attendPoint(pt(calcule(c::kPointLibreSurSphere, {Sp}, {0, 0, 0, 0, 90})), {1, 2, 5});
    // An arc of half a turn from (1, 0, 0) about z: half-way is (0, 1, 0).
    const int Arc = ajoute(c::kArcDeCercle, {}, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, std::numbers::pi});
    attendPoint(pt(calcule(c::kPointLibreSurArc, {Arc}, {0, 0, 0, 0.5})), {0, 1, 0});

    const int R = ajoute(c::kRepere, {}, {1, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1});
    attendPoint(pt(calcule(c::kPointLibreCoordonneesEntieres, {R}, {0, 0, 0, 1, 2, 3})), {3, 3, 4});
    attendPoint(pt(calcule(c::kPointLibreCoordonneesEntieres, {1}, {0, 0, 0, 1, 2, 3})), {1, 2, 3});
    attendPoint(pt(calcule(c::kPointCoordonnees, {R}, {0, 0, 0, -1, 0, 1})), {-1, 1, 2});
    attendPoint(pt(calcule(c::kPointAbscisseDansRepere, {A, B}, {0, 0, 0, 0.5})), {2, 1, 0});
}

TEST_F(Points, PointsInAPlane) {
    const int A = point(1, 0, 0), B = point(3, 0, 0), C = point(1, 4, 2);
    attendPoint(pt(calcule(c::kPointLibreDansPlan, {A, B, C}, {0, 0, 0, 0.5, 0.25})), {2, 1, 0.5});
    attendPoint(pt(calcule(c::kPointCoordonneesPlan, {A, B, C}, {0, 0, 0, 0.5, 0.25})), {2, 1, 0.5});
    // A plane with its own frame: the built-in oxy.
    attendPoint(pt(calcule(c::kPointLibreDansPlan, {kOxy, 0, 0}, {0, 0, 0, 2, -3})), {2, -3, 0});
    // A plane known by its equation only: the point lies in it, at the
    // distance its two orthonormal coordinates give from the plane's origin.
    const int Pz = plan(0, 0, 1, -2);
    const P3 p = pt(calcule(c::kPointLibreDansPlan, {Pz, 0, 0}, {0, 0, 0, 3, 4}));
    const P3 q = pt(calcule(c::kPointLibreDansPlan, {Pz, 0, 0}, {0, 0, 0, 0, 0}));
    EXPECT_NEAR(p.z, 2, 1e-12);
    EXPECT_NEAR(q.z, 2, 1e-12);
    EXPECT_NEAR(dist(p, q), 5, 1e-12);
}

} // namespace

namespace {

// Three points in a line give no plane and no centroid whatever their
// size: the noise of the cross product of long sides (60,000 or 1e19 long)
// is far past a fixed bound, and must not decide. Three points of that size
// that are not in a line still give their plane (closed form: z = scale).
TEST_F(Points, ThreePointsInALineGiveNoPlaneNorCentroidAtAnyScale) {
    for (const double echelle : {1.0, 30001.0, 1.2345678901234567e19, 1e200, 1e300}) {
        SCOPED_TRACE(echelle);
        const P3 a{-2 * echelle, 1.77 * echelle, -echelle}, b{1.3 * echelle, -0.24 * echelle, 0.7 * echelle};
        // The third point is A + k (B - A).
        for (const double k : {-8.0, 0.5, 0.78930601779, 3.0}) {
            const int A = point(a.x, a.y, a.z), B = point(b.x, b.y, b.z);
            const int C = point(a.x + k * (b.x - a.x), a.y + k * (b.y - a.y), a.z + k * (b.z - a.z));
            EXPECT_EQ(raison(calcule(c::kPlanNomme, {A, B, C})), 476) << k;
            EXPECT_EQ(raison(calcule(c::kCentreDeGravite, {C, A, B})), 435) << k;
        }
        const int A = point(0, 0, echelle), B = point(echelle, 0, echelle),
                  C = point(0, 3 * echelle, echelle);
        const int p = calcule(c::kPlanNomme, {A, B, C});
        ASSERT_TRUE(defini(p));
        // The plane z = echelle: normal (0,0,±1), d = ∓echelle.
        EXPECT_NEAR(std::fabs(valeurObjet(f, p, 3)), 1, 1e-12);
        EXPECT_NEAR(valeurObjet(f, p, 3) * echelle + valeurObjet(f, p, 4), 0, 1e-9 * echelle);
        const int g = calcule(c::kCentreDeGravite, {A, B, C});
        ASSERT_TRUE(defini(g));
        attendPoint(pt(g), {echelle / 3, echelle, echelle}, 1e-12 * echelle);
    }
}

// Points far out, where the squares of their coordinates (or their sums)
// leave the doubles' range while the results do not: F = s (3, 0, 0) and
// G = s (0, 4, 0) with O the origin give FG = 5 s, the unit direction of
// (FG) (-0.6, 0.8, 0), the angle OFG atan(4/3), the projection of O on
// (FG) s (1.92, 1.44, 0) at the distance 2.4 s, and the midpoint of [FG]
// s (1.5, 2, 0), at every scale.
TEST_F(Points, FarPointsGiveTheClosedFormsOfTheirScale) {
    const int O = 7;
    for (const double s : {1.0, 1e160, 1e200, 1e300, 3e307}) {
        SCOPED_TRACE(s);
        const int F = point(3 * s, 0, 0), G = point(0, 4 * s, 0);
        const int D = calcule(c::kDroite, {F, G});
        ASSERT_TRUE(defini(D));
        attendPoint({valeurObjet(f, D, 4), valeurObjet(f, D, 5), valeurObjet(f, D, 6)}, {-0.6, 0.8, 0},
                    1e-15);
        const int H = calcule(c::kProjeteSurDroite, {O, F, G});
        ASSERT_TRUE(defini(H));
        attendPoint(pt(H), {1.92 * s, 1.44 * s, 0}, 1e-14 * s);
        const int M = calcule(c::kMilieuSegment, {F, G});
        ASSERT_TRUE(defini(M));
        attendPoint(pt(M), {1.5 * s, 2 * s, 0}, 0);
        const int a = calcule(c::kMesureAngle, {O, F, G});
        ASSERT_TRUE(defini(a));
        EXPECT_NEAR(valeurObjet(f, a, 1), std::atan2(4.0, 3.0), 1e-14);
        const int d = calcule(c::kDistancePointDroite, {O, F, G});
        ASSERT_TRUE(defini(d));
        EXPECT_NEAR(valeurObjet(f, d, 1), 2.4 * s, 1e-14 * s);
    }
}

// Where the result itself is beyond the largest double, or a computation
// cannot stay within the doubles, the object is undefined with the reason
// that says so (9982), never defined with an infinity or a NaN.
TEST_F(Points, AResultBeyondTheDoublesIsUndefinedWithItsReason) {
    const int O = 7;
    const int H = point(1e308, 1.5e308, -1e308), K = point(-1.6e308, -1.7e308, 1.7e308);
    // The middle of far points on both sides is near the origin.
    const int M = calcule(c::kMilieuSegment, {H, K});
    ASSERT_TRUE(defini(M));
    attendPoint(pt(M), {-0.3e308, -0.1e308, 0.35e308}, 1e293);
    // K - H passes the largest double: a circle of axis (HK) has no number
    // for its axis.
    const int C = calcule(c::kCercleAxe, {H, K, O});
    EXPECT_EQ(raison(C), 9982);
    // A triangle whose area passes the largest double.
    EXPECT_EQ(raison(calcule(c::kAireTriangle, {O, H, K})), 9982);
    // The same object defined again once its points come back within range.
    valeurObjet(f, H, 1) = 1, valeurObjet(f, H, 2) = 0, valeurObjet(f, H, 3) = 0;
    valeurObjet(f, K, 1) = 1, valeurObjet(f, K, 2) = 1, valeurObjet(f, K, 3) = 0;
    calculeObjet(f, C);
    EXPECT_TRUE(defini(C));
    EXPECT_DOUBLE_EQ(valeurObjet(f, C, 7), 1);
}

} // namespace
