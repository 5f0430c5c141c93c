// View of spheres (the ball hides what lies behind it) and of circles (the
// disc they bound hides what lies behind it).
#include <algorithm>
#include <cmath>

#include "model/solides/vue_solides.h"
#include "model/vecteurs.h"

namespace km32 {

void prepareVueSphere(TDonneesSphere& sp, const TfigureKalmetra& f) {
    TVueSphere& v = sp.vue;
    const double s = f.echelle;
    v.d = directionVisee(f);
    v.centre = fois(s, sp.centre);
    v.cd = -scalaire(v.d, v.centre);
    v.rayon2 = (sp.rayon * s) * (sp.rayon * s);
    v.R1 = sp.rayon * s - 1;
    v.R12 = v.R1 * v.R1;
    vecteurOrthogonal(v.u.x, v.u.y, v.u.z, v.d.x, v.d.y, v.d.z);
    produitVectoriel(v.w.x, v.w.y, v.w.z, v.u.x, v.u.y, v.u.z, v.d.x, v.d.y, v.d.z);
    v.cu = -scalaire(v.u, v.centre);
    v.cw = -scalaire(v.w, v.centre);
}

bool pointCacheSphere(const TDonneesSphere& sp, double x, double y, double z) {
    const TVueSphere& v = sp.vue;
    const Tvecteur3 p = {x, y, z};
    const double e1 = std::fabs(scalaire(v.u, p) + v.cu), e2 = std::fabs(scalaire(v.w, p) + v.cw);
    const double e3 = scalaire(v.d, p) + v.cd;
    if (e1 >= v.R1 || e2 >= v.R1 || e3 >= v.R1 || e1 * e1 + e2 * e2 >= v.R12) return false;
    return e3 < -1.0 || e3 * e3 + e1 * e1 + e2 * e2 < v.R12;
}

namespace {

// The quantities of the hidden interval of a segment P + t D behind a ball
// (centre C, squared radius r2) seen along d, with W = P - C: the crossings
// of the outline's cylinder (discriminant q) and of the ball (q2).
struct TraverseeBoule {
    double e, h, c0, B, DD, Bp, Ap, q;
    TraverseeBoule(const Tvecteur3& d, const Tvecteur3& W, const Tvecteur3& D, double r2)
        : e(scalaire(d, D)), h(scalaire(W, d)), c0(scalaire(W, W) - r2), B(scalaire(D, W)),
          DD(scalaire(D, D)), Bp(B - e * h), Ap(DD - e * e), q(Bp * Bp - (c0 - h * h) * Ap) {}
    double q2() const { return B * B - DD * c0; }
};

} // namespace

void intervalleCacheSphere(const TDonneesSphere& sp, TsegmentCoupe& s) {
    const TVueSphere& v = sp.vue;
    const Tvecteur3& d = v.d;
    // The parameters t are those of the crossings times 2^exposant, the
    // unit of the threshold in front of the centre plane (one integer model
    // unit) is un, and the tolerances of the discriminants are 1.0: as they
    // are for a ball of the drawing's size.
    int exposant = 0;
    double un = 1, tolerance = 1, tolerance2 = 1, plat = 1e-9;
    TraverseeBoule T(d, moins(s.P, v.centre), s.D, v.rayon2);
    if (!std::isfinite(T.q) || !std::isfinite(T.q2()) || !std::isfinite(T.c0)) {
        // A ball so large or so far that the fourth powers of the lengths
        // pass the largest double: the same crossings with W and the radius
        // scaled by one power of two, and D by another (exact; the roots are
        // those of the scaled equation times 2^(kW - kD)), the unit and the
        // flatness bound scaled alike, the tolerances the rounding of the
        // terms of the discriminants (a few units in their last place).
        const double rs = v.R1 + 1;
        const Tvecteur3 W = moins(s.P, v.centre);
        const double mW = std::max({std::fabs(W.x), std::fabs(W.y), std::fabs(W.z), std::fabs(rs)});
        const double mD = std::max({std::fabs(s.D.x), std::fabs(s.D.y), std::fabs(s.D.z)});
        if (!std::isfinite(mW) || !std::isfinite(mD) || mW == 0 || mD == 0) return;
        const int kW = std::ilogb(mW), kD = std::ilogb(mD);
        auto echelonne = [](const Tvecteur3& a, int k) {
            return Tvecteur3{std::ldexp(a.x, -k), std::ldexp(a.y, -k), std::ldexp(a.z, -k)};
        };
        const double r = std::ldexp(rs, -kW);
        T = TraverseeBoule(d, echelonne(W, kW), echelonne(s.D, kD), r * r);
        exposant = kW - kD;
        un = std::ldexp(1.0, -kW);
        plat = std::ldexp(1e-9, -2 * kD);
        tolerance = arrondiDe(T.Bp * T.Bp + std::fabs((T.c0 - T.h * T.h) * T.Ap));
        tolerance2 = arrondiDe(T.B * T.B + std::fabs(T.DD * T.c0));
        if (!std::isfinite(T.q) || !std::isfinite(T.q2())) return;
    }
    if (T.Ap <= plat || T.DD <= 0) return; // along the line of sight: seen as a point
    // The crossings of the cylinder of the outline along the view.
    if (T.q < tolerance) return;
    const double r1 = (-T.Bp - std::sqrt(T.q)) / T.Ap, r2 = (-T.Bp + std::sqrt(T.q)) / T.Ap;
    const double t1 = std::ldexp(r1, exposant);
    if (t1 >= 1) return;
    const double t2 = std::ldexp(r2, exposant);
    if (t2 <= 0) return;
    const bool f1 = r1 * T.e + T.h > un, f2 = r2 * T.e + T.h > un; // in front of the centre plane
    double a, b;
    if (!f1 && !f2) {
        a = t1 > 0 ? t1 : 0;
        b = t2 < 1 ? t2 : 1;
    } else {
        // Where the segment is in front of the centre plane, only the ball hides.
        const double q2 = T.q2();
        if (q2 < tolerance2) return;
        a = f1 ? std::ldexp((-T.B - std::sqrt(q2)) / T.DD, exposant) : t1;
        b = f2 ? std::ldexp((-T.B + std::sqrt(q2)) / T.DD, exposant) : t2;
        a = std::max(a, 0.0);
        b = std::min(b, 1.0);
    }
    ajouteIntervalleCache(s, a, b);
}

void prepareVueCercle(TDonneesCercle& c, const TfigureKalmetra& f) {
    TVueCercle& v = c.vue;
    const double s = f.echelle;
    const Tvecteur3 d = directionVisee(f);
    double k = scalaire(c.normale, d);
    c.visible = std::fabs(k) > 0.0001;
    if (!c.visible) return;
    if (k > 0) {
        v.n = c.normale;
        v.c = c.d;
    } else {
        v.n = fois(-1, c.normale);
        v.c = -c.d;
        k = -k;
    }
    v.m = fois(1 / k, d);
    v.c *= s;
    v.rayon = c.rayon * s;
    v.rayon2 = v.rayon * v.rayon;
    v.centre = fois(s, c.centre);
}

bool pointCacheCercle(const TDonneesCercle& c, double x, double y, double z) {
    if (!c.visible) return false;
    const TVueCercle& v = c.vue;
    const Tvecteur3 p = {x, y, z};
    const double e = scalaire(v.n, p) + v.c;
    if (e > -1.0) return false;
    const Tvecteur3 q = moins(moins(p, fois(e, v.m)), v.centre);
    return scalaire(q, q) < v.rayon2;
}

void intervalleCacheCercle(const TDonneesCercle& c, TsegmentCoupe& s) {
    if (!c.visible) return;
    const TVueCercle& v = c.vue;
    double a = 0, b = 1;
    const double e = scalaire(v.n, s.D), h = scalaire(v.n, s.P) + v.c;
    if (std::fabs(e) < 1.0) {
        if (h >= -1.0) return;
    } else {
        const double t = -h / e;
        if (e > 0) {
            if (t < a) return;
            if (t < b) b = t;
        } else if (t > a) {
            if (t > b) return;
            a = t;
        }
    }
    // The disc, followed along the line of sight.
    Tvecteur3 U = moins(s.D, fois(e, v.m));
    Tvecteur3 W = moins(moins(s.P, fois(h, v.m)), v.centre);
    double B = scalaire(W, U), A = scalaire(U, U), q = B * B - (scalaire(W, W) - v.rayon2) * A;
    // The roots solved are t / 2^exposant; plat and tolerance are the
    // bounds of A and q for a disc of the drawing's size.
    int exposant = 0;
    double plat = 1e-9, tolerance = 1.0;
    if (!std::isfinite(q)) {
        // A disc so large or so far that the fourth powers of the lengths
        // pass the largest double: W and the radius scaled by one power of
        // two, U by another (exact), the tolerance the rounding of the terms.
        const double mW = std::max({std::fabs(W.x), std::fabs(W.y), std::fabs(W.z), std::fabs(v.rayon)});
        const double mU = std::max({std::fabs(U.x), std::fabs(U.y), std::fabs(U.z)});
        if (!std::isfinite(mW) || !std::isfinite(mU) || mW == 0 || mU == 0) return;
        const int kW = std::ilogb(mW), kU = std::ilogb(mU);
        W = {std::ldexp(W.x, -kW), std::ldexp(W.y, -kW), std::ldexp(W.z, -kW)};
        U = {std::ldexp(U.x, -kU), std::ldexp(U.y, -kU), std::ldexp(U.z, -kU)};
        const double r = std::ldexp(v.rayon, -kW), c0 = scalaire(W, W) - r * r;
        B = scalaire(W, U);
        A = scalaire(U, U);
        q = B * B - c0 * A;
        exposant = kW - kU;
        plat = std::ldexp(1e-9, -2 * kU);
        tolerance = arrondiDe(B * B + std::fabs(c0 * A));
    }
    if (A <= plat) return;
    if (q < tolerance) return;
    const double t1 = std::ldexp((-B - std::sqrt(q)) / A, exposant);
    if (t1 >= b) return;
    if (t1 > a) a = t1;
    const double t2 = std::ldexp((-B + std::sqrt(q)) / A, exposant);
    if (t2 <= a) return;
    if (t2 < b) b = t2;
    ajouteIntervalleCache(s, a, b);
}

} // namespace km32
