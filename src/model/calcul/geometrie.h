#pragma once
// Small inline vector arithmetic for the computation engine, and the readers
// of an object's point and of the line and plane operands of a construction.
// Nothing here allocates: these run at every recomputation, also while a
// free point is dragged.
#include <algorithm>
#include <cmath>

#include "model/figure.h"
#include "model/objets_figure.h"
#include "model/vecteurs.h"

namespace km32::calcul {

struct V3 {
    double x = 0, y = 0, z = 0;
};

inline V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(double k, V3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double scalaire(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 vectoriel(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The length, taken scaled where the squares would leave the doubles' range.
inline double norme(V3 a) {
    return norme3(a.x, a.y, a.z);
}
// Divides a by its length; false, a unchanged, when the length is below
// 1e-10. A vector longer than the largest double gives its direction too.
inline bool unitaire(V3& a) {
    V3 b = a;
    const double n = normeRamenee(b.x, b.y, b.z);
    if (n < 1e-10) return false;
    a = (1.0 / n) * b;
    return true;
}

// The largest magnitude among the coordinates of a: the size of the rounding
// that differences of such points carry (arrondiDe of it). A stated bound
// decides wherever it is larger than that rounding (seuilArrondi).
inline double grandeur(V3 a) {
    return std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)});
}
// The squared half chord r1^2 - a^2, a = (r1^2 - r2^2 + l^2) / (2 l), of two
// circles (or spheres) of radii r1 and r2 whose centres are l apart, as the
// product (r1 + r2 - l)(l + r2 - r1)(l + r1 - r2)(l + r1 + r2) / (4 l^2): each
// factor one sum of lengths, so that no square of a length is taken from
// another. arrondi is the rounding it carries, l known within dl.
struct TdemiCorde {
    double h2 = 0, arrondi = 0;
};
inline TdemiCorde demiCordeCarree(double r1, double r2, double l, double dl) {
    const double f1 = r1 + r2 - l, f2 = l + r2 - r1, f3 = l + r1 - r2, f4 = l + r1 + r2;
    const double g12 = f1 * f2 / (2 * l), g34 = f3 * f4 / (2 * l);
    // Each factor carries the rounding of its sums and that of l.
    const double e = arrondiDe(f4) + 2 * dl;
    return {g12 * g34, e *
                               ((std::fabs(f1) + std::fabs(f2)) * std::fabs(g34) +
                                (std::fabs(f3) + std::fabs(f4)) * std::fabs(g12)) /
                               (2 * l) +
                           arrondiDe(std::fabs(g12 * g34))};
}
// The squared distance r^2 - d^2 from a chord's midpoint to its ends, d the
// distance of the centre to the chord's line taken as |w x u| (no
// difference of squares of far lengths), with the rounding it carries: that
// of the squares, and d known within the rounding of coordinates of
// magnitude m.
inline TdemiCorde demiCordeDistance(double r, double d, double m) {
    return {r * r - d * d, arrondiDe(r * r + d * d + 4 * d * m)};
}

// The coordinate of u of largest magnitude, 0 (x), 1 (y) or 2 (z): x only
// when it strictly exceeds both others, z over y between equal magnitudes.
inline int composanteDominante(V3 u) {
    const double ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    if (ax > ay && ax > az) return 0;
    if (ax <= ay && ay > az) return 1;
    return 2;
}

// Values k, k+1, k+2 (counted from 1) of object i, and writing them.
inline V3 lisV3(const TfigureKalmetra& f, int i, int k) {
    return {valeurObjet(f, i, k), valeurObjet(f, i, k + 1), valeurObjet(f, i, k + 2)};
}
inline void ecritV3(TfigureKalmetra& f, int i, int k, V3 a) {
    valeurObjet(f, i, k) = a.x;
    valeurObjet(f, i, k + 1) = a.y;
    valeurObjet(f, i, k + 2) = a.z;
}
// The same from value k counted from 0, for the routines whose description
// counts an object's values from 0.
inline V3 lisV3DepuisZero(const TfigureKalmetra& f, int i, int k) {
    return {valeurDepuisZero(f, i, k), valeurDepuisZero(f, i, k + 1), valeurDepuisZero(f, i, k + 2)};
}
inline void ecritV3DepuisZero(TfigureKalmetra& f, int i, int k, V3 a) {
    valeurDepuisZero(f, i, k) = a.x;
    valeurDepuisZero(f, i, k + 1) = a.y;
    valeurDepuisZero(f, i, k + 2) = a.z;
}
// The point of an object: its values 1 to 3.
inline V3 pointObjet(const TfigureKalmetra& f, int i) {
    return lisV3(f, i, 1);
}

// Marks object n undefined with a reason phrase.
inline void rendIndefini(TfigureKalmetra& f, int n, uint16_t raison) {
    TObjetFigure& o = objet(f, n);
    o.nonDefini = 1;
    o.raison = raison;
}

// A line operand (a, b): through the point of a, with the direction of the
// line-like object a when b is 0, else from the point of a to the point of b.
struct Tdroite {
    V3 point;
    V3 direction; // as given, not normalised
};
inline Tdroite droiteOperande(const TfigureKalmetra& f, int a, int b) {
    Tdroite d;
    d.point = pointObjet(f, a);
    directionObjet(f, a, b, d.direction.x, d.direction.y, d.direction.z);
    return d;
}
// The same with a unit direction; false when the direction is null.
inline bool droiteUnitaire(const TfigureKalmetra& f, int a, int b, V3& point, V3& u) {
    Tdroite d = droiteOperande(f, a, b);
    point = d.point;
    u = d.direction;
    return unitaire(u);
}

// A plane operand (a, b, c): the stored equation of the plane a when b is 0,
// else the plane through the points of a, b and c; n.X + D = 0. False when
// the normal is null.
inline bool planOperande(const TfigureKalmetra& f, int a, int b, int c, V3& n, double& D) {
    bool nul = false;
    normalePlan(f, a, b, nul, D, n.x, n.y, n.z, c);
    return !nul;
}

} // namespace km32::calcul
