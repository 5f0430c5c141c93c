// The same solids at scales from 1e-150 to 1e154: the vertex, edge and face
// counts of scale 1 and its vertices times the scale, or the object is
// undefined with a reason that holds at that scale: 9982 where the doubles
// cannot hold the computation, or, below the absolute tolerances (vertices
// within 1e-6 of each other), the reason those tolerances give. The rounding
// of far coordinates never splits a face nor makes vertices aligned or not
// coplanar.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "aides_solides.h"
#include "model/objets_figure.h"
#include "model/solides/mesures_solides.h"
#include "model/solides/solides_ronds.h"
#include "model/solides/parties_cachees_segment.h"
#include "model/solides/vue_solides.h"

namespace km32::essais {
namespace {

constexpr double kEchelles[] = {1e-150, 1e-100, 1e-50, 1e-10, 1e-3,  1,     1e3,   1e10,  1e50,
                                1e77,   1e100,  1e140, 1e150, 1e152, 1e153, 1e154, 1e200, 1e300};

// A turn of 30 degrees about the vertical axis, so that no face of the
// turned solids lies on a plane of the frame and every coordinate is
// rounded.
Tvecteur3 tourne(const Tvecteur3& v) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

struct Echelle : FigureSolides {
    double s;
    bool tournee;
    explicit Echelle(double echelle, bool t = false) : s(echelle), tournee(t) {}

    Tvecteur3 place(const Tvecteur3& v) const {
        const Tvecteur3 w = tournee ? tourne(v) : v;
        return {s * w.x, s * w.y, s * w.z};
    }
    int point(const std::string& nom, const Tvecteur3& v) {
        const Tvecteur3 w = place(v);
        return FigureSolides::point(nom, w.x, w.y, w.z);
    }
    // The box [a, b] on each axis given by its eight vertices (code 181).
    int boite(const std::string& nom, double a, double b) {
        std::vector<int> s;
        for (int k = 0; k < 8; ++k)
            s.push_back(point(nom + std::to_string(k), {k & 1 ? b : a, k & 2 ? b : a, k & 4 ? b : a}));
        const int q =
            ajoute(kNaturePolyedreConvexe, construction::kPolyedreConvexe, nom, std::vector<double>{}, s);
        calculeDonneesPolyedre(f, q);
        return q;
    }
    bool defini(int i) const { return f.objets[std::size_t(i)].nonDefini == 0; }
    uint16_t raison(int i) const {
        return f.objets[std::size_t(i)].nonDefini ? f.objets[std::size_t(i)].raison : 0;
    }

    // Every vertex of the record is one of the points expected (placed and
    // scaled), each one once, within 1e-12 of the scale.
    void attendSommets(int i, const std::vector<Tvecteur3>& attendus) {
        const TPolyedre& p = polyedre(i);
        ASSERT_EQ(p.nombreSommets, attendus.size());
        std::vector<bool> vu(attendus.size(), false);
        for (int v = 1; v <= p.nombreSommets; ++v) {
            const Tvecteur3& q = sommet(p, v);
            bool trouve = false;
            for (std::size_t k = 0; k < attendus.size() && !trouve; ++k) {
                const Tvecteur3 a = place(attendus[k]);
                if (!vu[k] && std::fabs(q.x - a.x) <= 1e-12 * s && std::fabs(q.y - a.y) <= 1e-12 * s &&
                    std::fabs(q.z - a.z) <= 1e-12 * s)
                    vu[k] = trouve = true;
            }
            EXPECT_TRUE(trouve) << "vertex " << v << " (" << q.x << ", " << q.y << ", " << q.z << ")";
        }
    }
};

std::vector<Tvecteur3> coinsDeBoite(double a, double b) {
    std::vector<Tvecteur3> v;
    for (int k = 0; k < 8; ++k)
        v.push_back({k & 1 ? b : a, k & 2 ? b : a, k & 4 ? b : a});
    return v;
}

// Two boxes, [0, 2] and [1/3, 7/3] on each axis, straight and turned: their
// intersection (code 176) is the box [1/3, 2], with 8 vertices, 12 edges and
// 6 faces of 4 sides, and so are both boxes. Below 1e-6 the boxes' own
// vertices are one point (509); past about 1e308 / 7 the boxes' vertices are
// no doubles.
TEST(EchellesDesSolides, TheIntersectionOfTwoBoxesIsABoxAtEveryScale) {
    for (const bool tournee : {false, true}) {
        for (const double s : kEchelles) {
            SCOPED_TRACE(testing::Message() << s << (tournee ? " turned" : ""));
            Echelle e(s, tournee);
            const int A = e.boite("A", 0, 2), B = e.boite("B", 1.0 / 3, 7.0 / 3);
            if (s < 1e-6) {
                EXPECT_EQ(e.raison(A), 509);
                continue;
            }
            for (int q : {A, B}) {
                ASSERT_EQ(e.raison(q), 0);
                EXPECT_EQ(e.polyedre(q).nombreAretes, 12);
                EXPECT_EQ(e.polyedre(q).nombreFaces, 6);
            }
            const int I = e.ajoute(kNaturePolyedreConvexe, construction::kIntersectionPolyedres, "I",
                                   std::vector<double>{}, std::vector<int>{A, B});
            calculeDonneesPolyedre(e.f, I);
            ASSERT_EQ(e.raison(I), 0);
            const TPolyedre& p = e.polyedre(I);
            EXPECT_EQ(p.nombreAretes, 12);
            EXPECT_EQ(p.nombreFaces, 6);
            for (int k = 1; k <= p.nombreFaces; ++k)
                EXPECT_EQ(face(p, k).nombreSommets, 4) << k;
            e.attendSommets(I, coinsDeBoite(1.0 / 3, 2));
            e.attendSommets(A, coinsDeBoite(0, 2));
        }
    }
}

// A regular hexagon (code 156) of axis O = (1, 2, 3) to (1, 2, 4) through
// P = (4, 2, 3), the vertices at the angles -k 60 degrees round the axis,
// and the convex polygon (code 155) given by those vertices turned: 6
// vertices and 6 sides at every scale. Below 1e-6, P is on the axis (487),
// below 1e-10 the axis has no direction (454), and the polygon's vertices
// are one point (501).
TEST(EchellesDesSolides, ARegularPolygonAndAConvexPolygonKeepTheirSidesAtEveryScale) {
    std::vector<Tvecteur3> hexagone;
    for (int k = 0; k < 6; ++k) {
        const double t = -std::numbers::pi * k / 3;
        hexagone.push_back({1 + 3 * std::cos(t), 2 + 3 * std::sin(t), 3});
    }
    for (const double s : kEchelles) {
        SCOPED_TRACE(s);
        Echelle e(s);
        const int O = e.point("O", {1, 2, 3}), A = e.point("A", {1, 2, 4}), P = e.point("P", {4, 2, 3});
        const int R = e.ajoute(kNaturePolygoneConvexe, construction::kPolygoneRegulier, "R",
                               std::vector<double>{6}, std::vector<int>{O, A, P});
        calculeDonneesPolyedre(e.f, R);
        Echelle t(s, true);
        std::vector<int> sommets;
        for (std::size_t k = 0; k < hexagone.size(); ++k)
            sommets.push_back(t.point("S" + std::to_string(k), hexagone[k]));
        const int Q = t.ajoute(kNaturePolygoneConvexe, construction::kPolygoneConvexe, "Q",
                               std::vector<double>{}, sommets);
        calculeDonneesPolyedre(t.f, Q);
        if (s < 1e-6) {
            EXPECT_EQ(e.raison(R), s < 1e-10 ? 454 : 487);
            EXPECT_EQ(t.raison(Q), 501);
            continue;
        }
        ASSERT_EQ(e.raison(R), 0);
        ASSERT_EQ(t.raison(Q), 0);
        for (const auto& [figure, q] : {std::pair<Echelle*, int>{&e, R}, {&t, Q}}) {
            const TPolyedre& p = figure->polyedre(q);
            EXPECT_EQ(p.nombreAretes, 6);
            EXPECT_EQ(face(p, 1).nombreSommets, 6);
            figure->attendSommets(q, hexagone);
        }
    }
}

// The sphere of centre (1, 2, 3) and radius 5 keeps of the segment from
// (-9, 5, 3) to (11, 5, 3) its chord from (-3, 5, 3) to (5, 5, 3), and
// nothing of the segment from (-9, 8, 3) to (11, 8, 3), which passes at 6
// from the centre. The clipping's tolerance on its discriminant (a fourth
// power of lengths) is 0.0001 near the origin: below 1e-2 the chord too is
// taken for a miss.
TEST(EchellesDesSolides, ASphereClipsASegmentAtEveryScale) {
    for (const double s : kEchelles) {
        SCOPED_TRACE(s);
        Echelle e(s);
        const int S = e.ajoute(kNatureSphere, construction::kSphere, "S", {s, 2 * s, 3 * s, 5 * s, 5 * s});
        calculeDonneesSphere(e.f, S);
        double x1 = -9 * s, y1 = 5 * s, z1 = 3 * s, x2 = 11 * s, y2 = 5 * s, z2 = 3 * s;
        bool vide = false;
        coupeSegmentAuSolide(e.f, S, x1, y1, z1, x2, y2, z2, vide);
        if (s < 1e-2) {
            EXPECT_TRUE(vide);
        } else {
            ASSERT_FALSE(vide);
            EXPECT_NEAR(x1 / s, -3, 1e-12);
            EXPECT_NEAR(x2 / s, 5, 1e-12);
            EXPECT_NEAR(y1 / s, 5, 1e-12);
            EXPECT_NEAR(y2 / s, 5, 1e-12);
        }
        double u1 = -9 * s, v1 = 8 * s, w1 = 3 * s, u2 = 11 * s, v2 = 8 * s, w2 = 3 * s;
        vide = false;
        coupeSegmentAuSolide(e.f, S, u1, v1, w1, u2, v2, w2, vide);
        EXPECT_TRUE(vide);
        EXPECT_EQ(u1, -9 * s);
        EXPECT_EQ(u2, 11 * s);
    }
}

// A ball of radius R about 2 R d hides, seen along the view's direction d,
// the segment from -10 u to 10 u (u orthogonal to d) that lies R behind its
// near side: wholly when R > 10, from t = 0.45 to 0.55 (widened by 0.001)
// when R = 1; so does the disc of the same centre and radius facing the
// viewer. The same ball or disc behind the segment (about -2 R d), or
// beside it (moved by 3 R + 20 along u), hides nothing.
TEST(EchellesDesSolides, ABallAndADiscHideWhatLiesBehindThemAtEveryRadius) {
    for (const double R : {1.0, 1e3, 1e10, 1e50, 1e77, 1e100, 1e150, 1e152, 1e153, 1e154, 1e200, 1e300}) {
        FigureSolides e;
        const Tvecteur3 d = directionVisee(e.f);
        Tvecteur3 u;
        vecteurOrthogonal(u.x, u.y, u.z, d.x, d.y, d.z);
        const struct {
            Tvecteur3 centre;
            bool cache;
        } cas[] = {{fois(2 * R, d), true},
                   {fois(-2 * R, d), false},
                   {plus(fois(2 * R, d), fois(3 * R + 20, u)), false}};
        for (const bool disque : {false, true}) {
            SCOPED_TRACE(testing::Message() << R << (disque ? " disc" : " ball"));
            for (const auto& c : cas) {
                TsegmentCoupe s;
                initialiseSegmentCoupe(s, fois(-10, u), fois(20, u));
                if (disque) {
                    TDonneesCercle k;
                    k.centre = c.centre;
                    k.normale = d;
                    k.d = -scalaire(d, c.centre);
                    k.rayon = R;
                    prepareVueCercle(k, e.f);
                    intervalleCacheCercle(k, s);
                } else {
                    TDonneesSphere sp;
                    sp.centre = c.centre;
                    sp.rayon = R;
                    prepareVueSphere(sp, e.f);
                    intervalleCacheSphere(sp, s);
                }
                if (!c.cache) {
                    EXPECT_EQ(s.dernier, 1);
                    EXPECT_EQ(s.commenceCache, 0);
                } else if (R > 10) {
                    EXPECT_EQ(s.dernier, 1);
                    EXPECT_EQ(s.commenceCache, 1);
                } else {
                    ASSERT_EQ(s.dernier, 3);
                    EXPECT_EQ(s.commenceCache, 0);
                    EXPECT_NEAR(s.t[1], 0.449, 1e-9);
                    EXPECT_NEAR(s.t[2], 0.551, 1e-9);
                }
            }
        }
    }
}

// A point of a far box's face or of a far sphere is inside the solid, one
// 1% beyond is not; a segment across the turned box is clipped to the box,
// one that runs in the plane of a face to that face's side, at every scale
// where the solid is defined.
TEST(EchellesDesSolides, FarSolidsHoldTheirSurfaceAndClipSegments) {
    for (const double s : kEchelles) {
        if (s < 1e-3) continue;
        SCOPED_TRACE(s);
        Echelle e(s, true);
        const int A = e.boite("A", 0, 2);
        ASSERT_EQ(e.raison(A), 0);
        const auto dedans = [&](int n, const Tvecteur3& v) {
            const Tvecteur3 w = e.place(v);
            return pointDansSolide(e.f, n, w.x, w.y, w.z);
        };
        EXPECT_TRUE(dedans(A, {2, 2, 2}));
        EXPECT_TRUE(dedans(A, {2, 1.0 / 3, 1.7}));
        EXPECT_TRUE(dedans(A, {0.1, 1.0 / 3, 1.7}));
        EXPECT_FALSE(dedans(A, {2.02, 1, 1}));
        const Tvecteur3 C = e.place({1, 2, 3});
        const int S = e.ajoute(kNatureSphere, construction::kSphere, "S", {C.x, C.y, C.z, 5 * s, 5 * s});
        calculeDonneesSphere(e.f, S);
        EXPECT_TRUE(dedans(S, {1 + 3, 2 + 4, 3}));
        EXPECT_TRUE(dedans(S, {1 + 5 * 0.6, 2, 3 + 5 * 0.8}));
        EXPECT_FALSE(dedans(S, {1 + 3.03, 2 + 4.04, 3}));
        const struct {
            Tvecteur3 a, b, coupeA, coupeB;
        } segments[] = {{{-1, 1.0 / 3, 0.5}, {3, 1.0 / 3, 0.5}, {0, 1.0 / 3, 0.5}, {2, 1.0 / 3, 0.5}},
                        {{2, -1, 1}, {2, 3, 1}, {2, 0, 1}, {2, 2, 1}}};
        for (const auto& g : segments) {
            Tvecteur3 a = e.place(g.a), b = e.place(g.b);
            bool vide = true;
            coupeSegmentAuSolide(e.f, A, a.x, a.y, a.z, b.x, b.y, b.z, vide);
            ASSERT_FALSE(vide);
            const Tvecteur3 ca = e.place(g.coupeA), cb = e.place(g.coupeB);
            for (const auto& [p, q] : {std::pair{a, ca}, std::pair{b, cb}}) {
                EXPECT_NEAR(p.x / s, q.x / s, 1e-12);
                EXPECT_NEAR(p.y / s, q.y / s, 1e-12);
                EXPECT_NEAR(p.z / s, q.z / s, 1e-12);
            }
        }
    }
}

// A cylinder of axis (1,2,3) to (1,2,7) and radius 2, and the cone of apex
// (1,2,7) on the same base: a point of the cylinder's side is inside, one
// 1% beyond is not; the segment from (-3,2,5) to (5,2,5) is clipped to
// x from -1 to 3 by the cylinder and from 0 to 2 by the cone (radius 1 at
// half height), the one along the axis from (1,2,0) to (1,2,10) to z from
// 3 to 7. All scaled, from scale 1 up (below, the clipping's absolute
// tolerances on squared and fourth powers of lengths decide, as they are
// for small solids near the origin).
TEST(EchellesDesSolides, FarRoundSolidsHoldTheirSurfaceAndClipSegments) {
    for (const double s : kEchelles) {
        if (s < 1) continue;
        SCOPED_TRACE(s);
        Echelle e(s);
        const int B = e.point("B", {1, 2, 3}), H = e.point("H", {1, 2, 7});
        const int Cy = e.ajoute(kNatureCylindre, construction::kCylindre, "c", {2 * s}, {B, H});
        calculeDonneesSolideRond(e.f, Cy);
        const int Co = e.ajoute(kNatureCone, construction::kCone, "k", {2 * s}, {H, B});
        calculeDonneesSolideRond(e.f, Co);
        ASSERT_EQ(e.raison(Cy), 0);
        ASSERT_EQ(e.raison(Co), 0);
        const auto dedans = [&](int n, const Tvecteur3& v) {
            const Tvecteur3 w = e.place(v);
            return pointDansSolide(e.f, n, w.x, w.y, w.z);
        };
        EXPECT_TRUE(dedans(Cy, {1 + 2 * 0.6, 2 + 2 * 0.8, 5}));
        EXPECT_FALSE(dedans(Cy, {1 + 2.02 * 0.6, 2 + 2.02 * 0.8, 5}));
        EXPECT_TRUE(dedans(Co, {1 + 0.6, 2 + 0.8, 5}));
        EXPECT_FALSE(dedans(Co, {1 + 1.01 * 0.6, 2 + 1.01 * 0.8, 5}));
        const struct {
            int solide;
            Tvecteur3 a, b, coupeA, coupeB;
        } segments[] = {{Cy, {-3, 2, 5}, {5, 2, 5}, {-1, 2, 5}, {3, 2, 5}},
                        {Co, {-3, 2, 5}, {5, 2, 5}, {0, 2, 5}, {2, 2, 5}},
                        {Cy, {1, 2, 0}, {1, 2, 10}, {1, 2, 3}, {1, 2, 7}}};
        for (const auto& g : segments) {
            Tvecteur3 a = e.place(g.a), b = e.place(g.b);
            bool vide = true;
            coupeSegmentAuSolide(e.f, g.solide, a.x, a.y, a.z, b.x, b.y, b.z, vide);
            ASSERT_FALSE(vide);
            for (const auto& [p, q] : {std::pair{a, g.coupeA}, std::pair{b, g.coupeB}}) {
                EXPECT_NEAR(p.x / s, q.x, 1e-9);
                EXPECT_NEAR(p.y / s, q.y, 1e-9);
                EXPECT_NEAR(p.z / s, q.z, 1e-9);
            }
        }
    }
}

} // namespace
} // namespace km32::essais
