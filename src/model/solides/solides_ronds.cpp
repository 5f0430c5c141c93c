#include "model/solides/solides_ronds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/constructions_codes.h"
#include "model/objets_figure.h"
#include "model/vecteurs.h"

namespace km32 {

namespace {

Tvecteur3 pointObjet(const TfigureKalmetra& f, int i) {
    return {valeurObjet(f, i, 1), valeurObjet(f, i, 2), valeurObjet(f, i, 3)};
}

void indefini(TfigureKalmetra& f, int i, uint16_t raison) {
    TObjetFigure& o = objet(f, i);
    o.nonDefini = 1;
    o.raison = raison;
}

} // namespace

void calculeDonneesSolideRond(TfigureKalmetra& f, int i) {
    namespace c = construction;
    TDonneesSolideRond& s = solideRondDe(donneesPolyedreObjet(f, i));
    const TObjetFigure& o = objet(f, i);
    double R = 0, r = 0;
    Tvecteur3 B, B2;
    switch (o.codeConstruction) {
    case c::kCylindre: {
        R = r = valeurObjet(f, i, 1);
        const int second = o.nombreParents >= 2 ? parentObjet(f, i, 2) : 0;
        deuxPointsObjet(f, parentObjet(f, i, 1), second, B.x, B.y, B.z, B2.x, B2.y, B2.z);
        break;
    }
    case c::kCone:
        R = valeurObjet(f, i, 1);
        r = 0;
        B = pointObjet(f, parentObjet(f, i, 2));
        B2 = pointObjet(f, parentObjet(f, i, 1));
        break;
    case c::kTroncDeCone:
        R = valeurObjet(f, i, 1);
        r = valeurObjet(f, i, 2);
        B = pointObjet(f, parentObjet(f, i, 1));
        B2 = pointObjet(f, parentObjet(f, i, 2));
        break;
    default:
        // A given solid keeps the record its text gave it.
        return;
    }
    const double unite = uniteDeLongueurObjet(f, i);
    R *= unite;
    r *= unite;
    if (r > R) {
        std::swap(R, r);
        std::swap(B, B2);
    }
    if (R < 1e-10) return indefini(f, i, kRaisonRayonNonPositif);
    s.cone = std::fabs(r) < 1e-10;
    if (s.cone) r = 0;
    if (r < 0) return indefini(f, i, kRaisonRayonNonPositif);
    const Tvecteur3 axe = moins(B, B2);
    const double H = norme3(axe.x, axe.y, axe.z);
    if (H <= 1e-10) return indefini(f, i, kRaisonHauteurNonPositive);

    s.base = B;
    s.autreCentre = B2;
    s.axe = axe;
    s.hauteur = H;
    s.cylindre = R - r < 0.000001;
    if (s.cylindre) {
        s.cone = 0;
        r = R;
        s.h1 = H;
        s.h2 = 0;
        s.sommet = B2;
    } else if (s.cone) {
        s.sommet = B2;
        s.h1 = H;
        s.h2 = 0;
    } else {
        s.h2 = r * H / (R - r);
        s.h1 = H + s.h2;
        s.sommet = combine(B, s.h1 / H, moins(B2, B));
    }
    s.R = R;
    s.R2 = R * R;
    s.r = r;
    s.r2 = r * r;
    s.a = {axe.x / H, axe.y / H, axe.z / H};
    s.constanteBase = -scalaire(s.a, B);
    vecteurOrthogonal(s.u.x, s.u.y, s.u.z, s.a.x, s.a.y, s.a.z);
    s.constanteU = -scalaire(s.u, B);
    produitVectoriel(s.w.x, s.w.y, s.w.z, s.u.x, s.u.y, s.u.z, s.a.x, s.a.y, s.a.z);
    s.constanteW = -scalaire(s.w, B2);
    s.pointBaseU = combine(B, R, s.u);
    s.pointBaseW = combine(B, R, s.w);
    s.pointPetiteBaseU = combine(B2, r, s.u);
    s.pointPetiteBaseW = combine(B2, r, s.w);
    s.Ru = combine({}, R, s.u);
    s.Rw = combine({}, R, s.w);
    s.ru = combine({}, r, s.u);
    s.rw = combine({}, r, s.w);
    if (!s.cylindre) {
        s.cosinus = s.h1 / std::sqrt(s.h1 * s.h1 + s.R2);
        s.k = s.cosinus * s.cosinus;
    } else {
        s.cosinus = 0;
        s.k = 0;
    }
}

namespace {

double grandeur(const Tvecteur3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

Tvecteur3 echelonne(const Tvecteur3& v, int k) {
    return {std::ldexp(v.x, k), std::ldexp(v.y, k), std::ldexp(v.z, k)};
}

// The stated bounds of the tests, in the units the test runs in (2^k): a
// bound on a length divided by 2^k, on a square by 2^2k, on a fourth power
// by 2^4k, so that the scaling changes no answer. garde is the rounding of
// the coordinates the test started from (their magnitude, in those units):
// no bound on a length goes below it, so that rounding never decides.
struct Tbornes {
    double longueur = 1, aire = 1, quatre = 1, garde = 0;
    Tbornes(int k, double grandeurCoordonnees)
        : longueur(std::ldexp(1.0, -k)), aire(std::ldexp(1.0, -2 * k)), quatre(std::ldexp(1.0, -4 * k)),
          garde(arrondiDe(grandeurCoordonnees)) {}
    double surLongueur(double borne) const { return std::max(borne * longueur, garde); }
};

// The solid moved so that its base centre is the origin: the points tested
// are taken relative to it too, so that a small solid far from the origin
// is tested on its own small lengths, its rounding that of the points'
// coordinates alone.
TDonneesSolideRond solideRamene(const TDonneesSolideRond& s) {
    TDonneesSolideRond e = s;
    for (Tvecteur3* v :
         {&e.autreCentre, &e.sommet, &e.pointBaseU, &e.pointBaseW, &e.pointPetiteBaseU, &e.pointPetiteBaseW})
        *v = moins(*v, s.base);
    e.base = {};
    e.constanteBase = 0;
    e.constanteU = 0;
    e.constanteW = -scalaire(e.w, e.autreCentre);
    return e;
}

// Lengths so large that their fourth powers would leave the doubles' range
// are taken in units of 2^k (exact: every side and ratio is kept), k the
// exponent that brings the largest to about 2^200; 0 for every other figure.
int exposantLointain(const TDonneesSolideRond& s, double m) {
    m = std::max({m, grandeur(s.autreCentre), grandeur(s.sommet), s.R, s.h1});
    if (!(m >= 0x1p200) || !std::isfinite(m)) return 0;
    return std::ilogb(m) - 200;
}

// The solid in units of 2^k: its lengths scaled, its directions and angle
// kept.
TDonneesSolideRond solideEchelonne(const TDonneesSolideRond& s, int k) {
    TDonneesSolideRond e = s;
    for (Tvecteur3* v : {&e.base, &e.autreCentre, &e.sommet, &e.axe, &e.pointBaseU, &e.pointBaseW,
                         &e.pointPetiteBaseU, &e.pointPetiteBaseW, &e.Ru, &e.Rw, &e.ru, &e.rw})
        *v = echelonne(*v, -k);
    for (double* x : {&e.h1, &e.hauteur, &e.h2, &e.R, &e.r, &e.constanteBase, &e.constanteU, &e.constanteW})
        *x = std::ldexp(*x, -k);
    e.R2 = e.R * e.R;
    e.r2 = e.r * e.r;
    return e;
}

bool pointDansSolideRondOrdinaire(const TDonneesSolideRond& s, const Tbornes& b, const Tvecteur3& X);
void coupeSegmentSolideRondOrdinaire(const TDonneesSolideRond& s, const Tbornes& b, double& x1, double& y1,
                                     double& z1, double& x2, double& y2, double& z2, bool& vide);

} // namespace

bool pointDansSolideRondModele(const TDonneesSolideRond& s, double x, double y, double z) {
    const double m = std::max(grandeur({x, y, z}), grandeur(s.base));
    const TDonneesSolideRond r = solideRamene(s);
    const Tvecteur3 X = moins({x, y, z}, s.base);
    const int k = exposantLointain(r, grandeur(X));
    if (k == 0) return pointDansSolideRondOrdinaire(r, Tbornes(0, m), X);
    return pointDansSolideRondOrdinaire(solideEchelonne(r, k), Tbornes(k, std::ldexp(m, -k)),
                                        echelonne(X, -k));
}

void coupeSegmentSolideRond(const TDonneesSolideRond& s, double& x1, double& y1, double& z1, double& x2,
                            double& y2, double& z2, bool& vide) {
    const double m = std::max({grandeur({x1, y1, z1}), grandeur({x2, y2, z2}), grandeur(s.base)});
    const TDonneesSolideRond r = solideRamene(s);
    Tvecteur3 p1 = moins({x1, y1, z1}, s.base), p2 = moins({x2, y2, z2}, s.base);
    const int k = exposantLointain(r, std::max(grandeur(p1), grandeur(p2)));
    p1 = echelonne(p1, -k);
    p2 = echelonne(p2, -k);
    const Tvecteur3 q1 = p1, q2 = p2;
    vide = true;
    coupeSegmentSolideRondOrdinaire(k ? solideEchelonne(r, k) : r, Tbornes(k, std::ldexp(m, -k)), p1.x, p1.y,
                                    p1.z, p2.x, p2.y, p2.z, vide);
    if (vide) return;
    // The ends found, back in the figure's units and place; an end the
    // clipping did not move is kept as it was.
    const auto bouge = [](const Tvecteur3& a, const Tvecteur3& b) {
        return a.x != b.x || a.y != b.y || a.z != b.z;
    };
    if (bouge(p1, q1)) {
        const Tvecteur3 a = plus(echelonne(p1, k), s.base);
        x1 = a.x, y1 = a.y, z1 = a.z;
    }
    if (bouge(p2, q2)) {
        const Tvecteur3 b = plus(echelonne(p2, k), s.base);
        x2 = b.x, y2 = b.y, z2 = b.z;
    }
}

namespace {

bool pointDansSolideRondOrdinaire(const TDonneesSolideRond& s, const Tbornes& b, const Tvecteur3& X) {
    const double niveau = scalaire(s.a, moins(X, s.base));
    const double marge = b.surLongueur(1e-6);
    if (niveau > marge || niveau < -s.hauteur - marge) return false;
    // The squared distance from the axis as |W x a|^2, no difference of
    // squares.
    const Tvecteur3 axial = vectoriel(moins(X, s.base), s.a);
    const double d2 = scalaire(axial, axial);
    if (s.cylindre) return d2 < (s.R + marge) * (s.R + marge);
    const double rayon = niveau / s.h1 + 1.000001;
    const double R = std::sqrt(s.R2) * rayon + b.garde;
    return d2 < R * R;
}

void coupeSegmentSolideRondOrdinaire(const TDonneesSolideRond& s, const Tbornes& b, double& x1, double& y1,
                                     double& z1, double& x2, double& y2, double& z2, bool& vide) {
    vide = true;
    const Tvecteur3 P = {x1, y1, z1};
    const Tvecteur3 D = {x2 - x1, y2 - y1, z2 - z1};
    const double DD = scalaire(D, D);
    if (DD < 1e-20 * b.aire) {
        vide = !pointDansSolideRondOrdinaire(s, b, P);
        return;
    }
    const double s0 = scalaire(s.a, P) + s.constanteBase;
    const double ds = scalaire(s.a, D);
    // The rounding of the unit vectors of the record along D.
    const double gardeD = arrondiDe(std::sqrt(DD));
    double tmin = 0, tmax = 1;

    if (std::fabs(ds) >= std::max(1e-6 * b.longueur, gardeD)) {
        // The slab -H <= s <= 0.
        const double tBase = -s0 / ds, tAutre = (-s.hauteur - s0) / ds;
        if (ds > 0) {
            tmin = std::max(tmin, tAutre);
            tmax = std::min(tmax, tBase);
        } else {
            tmin = std::max(tmin, tBase);
            tmax = std::min(tmax, tAutre);
        }
        if (tmin > tmax) return;
        const double uP = scalaire(s.u, P) + s.constanteU, vP = scalaire(s.w, P) + s.constanteW;
        const double du = scalaire(s.u, D), dv = scalaire(s.w, D);
        if (s.cylindre) {
            const double a = du * du + dv * dv;
            if (a >= std::max(1e-10 * b.aire, gardeD * gardeD)) {
                const double bb = uP * du + vP * dv, c = uP * uP + vP * vP - s.R2;
                const double disc = bb * bb - c * a;
                // The rounding of the terms, and of uP, vP (that of the
                // coordinates).
                const double garde = arrondiDe(bb * bb + std::fabs(c * a)) +
                                     2 * b.garde * (std::fabs(bb) * std::sqrt(a) + a * std::hypot(uP, vP));
                if (disc < std::max(1e-10 * b.quatre, garde)) return;
                const double t1 = (-bb - std::sqrt(disc)) / a, t2 = (-bb + std::sqrt(disc)) / a;
                if (t1 > tmax || t2 < tmin) return;
                tmin = std::max(tmin, t1);
                tmax = std::min(tmax, t2);
            } else {
                const double marge = b.surLongueur(1e-6);
                if (uP * uP + vP * vP > (s.R + marge) * (s.R + marge)) return;
            }
        } else {
            // Lateral surface k |Y + t Dv|^2 = (w0 + t ds)^2, Y from the apex.
            const double w0 = s0 + s.h1;
            const Tvecteur3 Y = {uP, vP, w0}, Dv = {du, dv, ds};
            const double DvDv = scalaire(Dv, Dv), YDv = scalaire(Y, Dv), YY = scalaire(Y, Y);
            const double Qa = s.k - ds * ds / DvDv;
            const double Qb = (s.k * YDv - w0 * ds) / DvDv;
            const double Qc = (s.k * YY - w0 * w0) / DvDv;
            const double nY = std::sqrt(YY);
            if (nY < b.surLongueur(1e-6) || 1 - std::fabs(YDv) / (nY * std::sqrt(DvDv)) < 1e-8) {
                // The segment's line passes through the apex.
                if (Qa >= 1e-5) return;
            } else if (std::fabs(Qa) >= 1e-5) {
                const double disc = Qb * Qb - Qa * Qc;
                // The rounding of the terms, and of Y (that of the
                // coordinates) through Qb and Qc.
                const double nDv = std::sqrt(DvDv);
                const double garde = arrondiDe(Qb * Qb + std::fabs(Qa * Qc)) +
                                     2 * b.garde *
                                         (std::fabs(Qa) * (s.k * nY + std::fabs(w0)) +
                                          std::fabs(Qb) * (s.k * nDv + std::fabs(ds))) /
                                         DvDv;
                if (disc < std::max(1e-8, garde)) return;
                const double t1 = (-Qb - std::sqrt(disc)) / Qa, t2 = (-Qb + std::sqrt(disc)) / Qa;
                if (Qa > 0) {
                    if (t1 > tmax || std::max(tmin, t1) > t2) return;
                    tmin = std::max(tmin, t1);
                    tmax = std::min(tmax, t2);
                } else if (ds <= 0) {
                    if (t2 < tmin) return;
                    tmax = std::min(tmax, t2);
                } else {
                    if (t1 > tmax) return;
                    tmin = std::max(tmin, t1);
                }
            } else if (std::fabs(Qb) < 1e-20) {
                if (Qc > 0) return;
            } else {
                const double t = -Qc / (2 * Qb);
                if (ds <= 0) {
                    if (t < tmin) return;
                    tmax = std::min(tmax, t);
                } else {
                    if (t > tmax) return;
                    tmin = std::max(tmin, t);
                }
            }
            if (tmin > tmax) return;
        }
        // An end the clipping does not move stays as it was.
        if (tmin > 0) {
            const Tvecteur3 A = combine(P, tmin, D);
            x1 = A.x, y1 = A.y, z1 = A.z;
        }
        if (tmax < 1) {
            const Tvecteur3 B = combine(P, tmax, D);
            x2 = B.x, y2 = B.y, z2 = B.z;
        }
        vide = false;
        return;
    }

    // The segment lies in a plane parallel to the bases.
    const double marge = b.surLongueur(1e-6);
    if (s0 < -s.hauteur - marge || s0 > marge) return;
    const double rho = s.cylindre ? s.R : s.R * (s0 / s.h1 + 1);
    // The disc of the solid in that plane, centred on the axis.
    coupeSegmentABoule(combine(s.base, s0, s.a), rho, x1, y1, z1, x2, y2, z2, vide, 1e-4 * b.quatre, b.garde);
}

} // namespace

void coupeSegmentABoule(const Tvecteur3& C, double r, double& x1, double& y1, double& z1, double& x2,
                        double& y2, double& z2, bool& vide, double borne, double garde) {
    vide = true;
    const Tvecteur3 P = {x1, y1, z1};
    const Tvecteur3 D = {x2 - x1, y2 - y1, z2 - z1};
    // |P + t D - C|^2 = r^2 with W = P - C: A t^2 + 2 B t + c = 0, and q its
    // discriminant divided by 4. Under the tolerance q says the line misses
    // (or only touches) the ball: the bound (0.0001), or the rounding of q
    // where that is larger: that of its terms, and that of W, whose
    // coordinates carry the rounding of the points' (garde, or their own).
    Tvecteur3 W = moins(P, C), V = D;
    double B = scalaire(W, V), A = scalaire(V, V), c = scalaire(W, W) - r * r;
    double q = B * B - c * A;
    garde = std::max(garde, arrondiDe(std::max(grandeur(P), grandeur(C))));
    double tolerance =
        std::max(borne, arrondiDe(B * B + std::fabs(c * A)) +
                            2 * garde * (std::fabs(B) * std::sqrt(A) + A * std::sqrt(scalaire(W, W))));
    int exposant = 0; // the roots of the equation solved are t / 2^exposant
    if (!std::isfinite(q) || !std::isfinite(tolerance)) {
        // Far points: the fourth powers of their lengths pass the largest
        // double. W and r scaled by one power of two and D by another
        // (exact) give an equation whose roots are t / 2^(kW - kD), and
        // whose tolerance is the rounding of its terms. A segment or a ball longer
        // than the doubles is kept out.
        const double mW = std::max({std::fabs(W.x), std::fabs(W.y), std::fabs(W.z), std::fabs(r)});
        const double mD = std::max({std::fabs(V.x), std::fabs(V.y), std::fabs(V.z)});
        if (!std::isfinite(mW) || !std::isfinite(mD) || mW == 0 || mD == 0) return;
        const int kW = std::ilogb(mW), kD = std::ilogb(mD);
        W = {std::ldexp(W.x, -kW), std::ldexp(W.y, -kW), std::ldexp(W.z, -kW)};
        V = {std::ldexp(V.x, -kD), std::ldexp(V.y, -kD), std::ldexp(V.z, -kD)};
        const double rr = std::ldexp(r, -kW);
        B = scalaire(W, V), A = scalaire(V, V), c = scalaire(W, W) - rr * rr;
        q = B * B - c * A;
        tolerance = arrondiDe(B * B + std::fabs(c * A));
        exposant = kW - kD;
    }
    if (q < tolerance || A == 0) return;
    const double t1 = std::ldexp((-B - std::sqrt(q)) / A, exposant),
                 t2 = std::ldexp((-B + std::sqrt(q)) / A, exposant);
    if (t2 <= 0 || t1 >= 1) return;
    if (t2 < 1) {
        const Tvecteur3 Q = combine(P, t2, D);
        x2 = Q.x, y2 = Q.y, z2 = Q.z;
    }
    if (t1 > 0) {
        const Tvecteur3 Q = combine(P, t1, D);
        x1 = Q.x, y1 = Q.y, z1 = Q.z;
    }
    vide = false;
}

double aireSolideRond(const TDonneesSolideRond& s) {
    constexpr double pi = std::numbers::pi;
    if (s.cylindre) return 2 * pi * s.R * (s.R + s.hauteur);
    // Bases plus the lateral surface, whose slant height is that of the
    // solid's own side.
    const double ecart = s.R - s.r;
    const double pente = std::sqrt(ecart * ecart + s.hauteur * s.hauteur);
    return pi * (s.R2 + s.r2) + pi * (s.R + s.r) * pente;
}

double volumeSolideRond(const TDonneesSolideRond& s) {
    constexpr double pi = std::numbers::pi;
    if (s.cylindre) return pi * s.R2 * s.hauteur;
    if (s.cone) return pi * s.h1 * s.R2 / 3;
    return pi * (s.h1 * s.R2 - s.h2 * s.r2) / 3;
}

} // namespace km32
