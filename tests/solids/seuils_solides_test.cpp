// The inside test and the clipping of cylinders, cones and frustums decide
// by their stated thresholds wherever the doubles resolve them: a point or
// a segment half or twice the threshold beyond a base or the side, at
// scales 1 to 1e8 (the solid of lengths 1 to 8 placed that far from the
// origin, on an axis along no axis of the frame). The expected answer is
// the threshold's rule evaluated in long double on the doubles given; it
// is asked wherever twice the threshold is over 64 units in the last place
// of the coordinates (every scale here).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "aides_solides.h"
#include "model/objets_figure.h"
#include "model/solides/mesures_solides.h"
#include "model/solides/solides_ronds.h"

namespace km32::essais {
namespace {

struct L3 {
    long double x = 0, y = 0, z = 0;
};
L3 l3(const Tvecteur3& v) {
    return {v.x, v.y, v.z};
}
L3 operator-(L3 a, L3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
long double scalaire(L3 a, L3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
L3 vectoriel(L3 a, L3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double norme(L3 a) {
    return std::sqrt(scalaire(a, a));
}

// u along the axis, v and w across it: u = (2, 3, 6) / 7, v = (3, -2, 0) /
// sqrt(13), w = u x v.
const Tvecteur3 kU{2.0 / 7, 3.0 / 7, 6.0 / 7};
const Tvecteur3 kV{3 / std::sqrt(13.0), -2 / std::sqrt(13.0), 0};
const Tvecteur3 kW{kU.y * kV.z - kU.z * kV.y, kU.z* kV.x - kU.x* kV.z, kU.x* kV.y - kU.y* kV.x};

Tvecteur3 place(const Tvecteur3& o, double a, const Tvecteur3& u, double b = 0, const Tvecteur3& v = {}) {
    return {o.x + a * u.x + b * v.x, o.y + a * u.y + b * v.y, o.z + a * u.z + b * v.z};
}

enum class Genre { cylindre, cone, tronc };

// The solid of scale s: base centre B far out, the other base centre (or
// the apex) 4 below it along u; radius 2 at B, 1 at the other base of the
// frustum, 0 at the cone's apex.
struct Solide : FigureSolides {
    Genre genre;
    Tvecteur3 B, B2;
    int n = 0;
    Solide(Genre g, double s) : genre(g), B{s, 0.7 * s, 0.3 * s}, B2(place(B, -4, kU)) {
        const int b = point("B", B.x, B.y, B.z), b2 = point("H", B2.x, B2.y, B2.z);
        if (g == Genre::cylindre)
            n = ajoute(kNatureCylindre, construction::kCylindre, "c", {2}, {b, b2});
        else if (g == Genre::cone)
            n = ajoute(kNatureCone, construction::kCone, "k", {2}, {b2, b});
        else
            n = ajoute(kNatureTroncDeCone, construction::kTroncDeCone, "t", {2, 1}, {b, b2});
        calculeDonneesSolideRond(f, n);
    }
    // The unit axis, from the other base to B; the level a.(X - B).
    L3 axe() const {
        const L3 d = l3(B) - l3(B2);
        const long double h = norme(d);
        return {d.x / h, d.y / h, d.z / h};
    }
    long double niveau(const Tvecteur3& X) const { return scalaire(axe(), l3(X) - l3(B)); }
    long double hauteur() const { return norme(l3(B) - l3(B2)); }
    long double distanceAxe(const Tvecteur3& X) const { return norme(vectoriel(l3(X) - l3(B), axe())); }
    // The radius at level s: 2 (1 + s / h1), h1 4 for the cone and 8 for the
    // frustum (its complete cone).
    long double rayon(long double s) const {
        if (genre == Genre::cylindre) return 2;
        const long double h1 = genre == Genre::cone ? hauteur() : 2 * hauteur();
        return 2 * (1 + s / h1);
    }
    // The inside test's rule: -H - 1e-6 <= s <= 1e-6, and the distance to
    // the axis below R + 1e-6 (cylinder) or R2 (s/h1 + 1.000001)^2 in
    // squares (cone, frustum).
    bool dedansAttendu(const Tvecteur3& X) const {
        const long double s = niveau(X);
        if (s > 1e-6L || s < -hauteur() - 1e-6L) return false;
        const long double d = distanceAxe(X);
        if (genre == Genre::cylindre) return d < 2 + 1e-6L;
        const long double h1 = genre == Genre::cone ? hauteur() : 2 * hauteur();
        return d < 2 * (s / h1 + 1.000001L);
    }
};

constexpr double kEchelles[] = {1, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// Points k 1e-6 beyond a base, beyond the other base, and beyond the side
// at mid height (k 1e-6 R for the cone and frustum, their threshold): in
// at k = 0.5, out at k = 2.
TEST(SeuilsDesSolidesRonds, TheInsideTestDecidesByItsThresholds) {
    for (const Genre g : {Genre::cylindre, Genre::cone, Genre::tronc})
        for (const double s : kEchelles)
            for (const double k : {0.5, 2.0}) {
                SCOPED_TRACE(std::to_string(int(g)) + " at " + std::to_string(s) + ", k " +
                             std::to_string(k));
                Solide e(g, s);
                ASSERT_EQ(e.f.objets[std::size_t(e.n)].nonDefini, 0);
                const double r2 = double(e.rayon(-2));
                const Tvecteur3 points[] = {
                    place(e.B, k * 1e-6, kU, 0.5, kV),
                    place(e.B2, -k * 1e-6, kU, 0.3 * (g == Genre::cone ? 0 : 1), kV),
                    place(e.B, -2, kU, r2 + k * 1e-6 * (g == Genre::cylindre ? 1 : 2), kW),
                };
                for (const Tvecteur3& X : points) {
                    const bool attendu = e.dedansAttendu(X);
                    // Half the threshold beyond is inside, twice is not.
                    EXPECT_EQ(attendu, k < 1);
                    EXPECT_EQ(pointDansSolide(e.f, e.n, X.x, X.y, X.z), attendu);
                }
            }
}

// A segment across the solid at mid height, through the axis along v, is
// clipped to the chord between the side's points (radius 2, or the radius
// there); one parallel to the axis k 1e-6 beyond the cylinder's side keeps
// no part at k = 2 and all of the slab at k = 0.5; one parallel to the
// bases k 1e-6 beyond a base likewise.
TEST(SeuilsDesSolidesRonds, TheClippingOfASegmentDecidesByItsThresholds) {
    for (const Genre g : {Genre::cylindre, Genre::cone, Genre::tronc})
        for (const double s : kEchelles) {
            SCOPED_TRACE(std::to_string(int(g)) + " at " + std::to_string(s));
            Solide e(g, s);
            const Tvecteur3 milieu = place(e.B, -2, kU);
            const double r = double(e.rayon(-2));
            Tvecteur3 a = place(milieu, -5, kV), b = place(milieu, 5, kV);
            bool vide = true;
            coupeSegmentAuSolide(e.f, e.n, a.x, a.y, a.z, b.x, b.y, b.z, vide);
            ASSERT_FALSE(vide);
            const double ulp = std::nextafter(2 * s, HUGE_VAL) - 2 * s;
            const Tvecteur3 ca = place(milieu, -r, kV), cb = place(milieu, r, kV);
            for (const auto& [p, q] : {std::pair{a, ca}, std::pair{b, cb}}) {
                EXPECT_NEAR(p.x, q.x, 1e-6 + 64 * ulp);
                EXPECT_NEAR(p.y, q.y, 1e-6 + 64 * ulp);
                EXPECT_NEAR(p.z, q.z, 1e-6 + 64 * ulp);
            }
            for (const double k : {0.5, 2.0}) {
                SCOPED_TRACE(k);
                if (g == Genre::cylindre) {
                    Tvecteur3 p = place(e.B, 3, kU, 2 + k * 1e-6, kV),
                              q = place(e.B, -7, kU, 2 + k * 1e-6, kV);
                    vide = true;
                    coupeSegmentAuSolide(e.f, e.n, p.x, p.y, p.z, q.x, q.y, q.z, vide);
                    EXPECT_EQ(vide, !(e.distanceAxe(p) <= 2 + 1e-6L));
                    EXPECT_EQ(vide, k > 1);
                }
                Tvecteur3 p = place(e.B, k * 1e-6, kU, -5, kV), q = place(e.B, k * 1e-6, kU, 5, kV);
                vide = true;
                coupeSegmentAuSolide(e.f, e.n, p.x, p.y, p.z, q.x, q.y, q.z, vide);
                EXPECT_EQ(vide, e.niveau(p) > 1e-6L);
                EXPECT_EQ(vide, k > 1);
            }
        }
}

} // namespace
} // namespace km32::essais
