// Intersections of a line with a circle or a sphere and of two circles: one
// chosen solution, or the second point when the first is given.
#include <algorithm>
#include <cfloat>

#include "model/calcul/aides_construction.h"
#include "model/calcul/raisons.h"
#include "model/calcul/ronds.h"
#include "model/vecteurs.h"

namespace km32 {

using namespace calcul;

namespace {

// The line of the first two parents of n; false (n undefined, 454) when its
// direction is null.
bool droiteDesParents(TfigureKalmetra& f, int n, V3& p0, V3& u) {
    if (droiteUnitaire(f, parentObjet(f, n, 1), parentObjet(f, n, 2), p0, u)) return true;
    rendIndefini(f, n, raison::kPointsConfondus);
    return false;
}

// sqrt of a discriminant; a value between -tolerance and 0 counts as 0.
// False below -tolerance.
bool racineTolerante(double delta, double& racine, double tolerance) {
    if (delta < -tolerance) return false;
    racine = delta < 0 ? 0 : std::sqrt(delta);
    return true;
}

// Lengths of magnitude L whose squares (and the sums of a few of them) pass
// the largest double are taken in units of 2^k, k the exponent of L: the
// scaling is exact, the directions do not change, and the stated bounds are
// scaled alike (a bound on a length by 2^k, on a square by 2^2k). k is 0
// for every ordinary figure.
struct Echelle {
    int k = 0;
    explicit Echelle(double L) {
        if (!(L * L < DBL_MAX / 16)) k = std::ilogb(L);
    }
    double longueur(double x) const { return k ? std::ldexp(x, -k) : x; }
    double aire(double x) const { return k ? std::ldexp(x, -2 * k) : x; }
    V3 point(V3 a) const { return k ? V3{longueur(a.x), longueur(a.y), longueur(a.z)} : a; }
    V3 retour(V3 a) const { return k ? V3{std::ldexp(a.x, k), std::ldexp(a.y, k), std::ldexp(a.z, k)} : a; }
    Tcercle cercle(Tcercle c) const {
        if (!k) return c;
        c.centre = point(c.centre);
        c.rayon = longueur(c.rayon);
        c.d = longueur(c.d);
        c.u = point(c.u);
        c.v = point(c.v);
        return c;
    }
};

// Centres, points or radii no double holds (infinite or NaN): the object is
// undefined for that.
bool horsDesDoubles(TfigureKalmetra& f, int n, double L) {
    if (std::isfinite(L)) return false;
    rendIndefini(f, n, raison::kHorsDesDoubles);
    return true;
}

bool sontColineaires(V3 a, V3 b) {
    return vecteursColineaires(a.x, a.y, a.z, b.x, b.y, b.z);
}

// Solves the two plane equations n1.X + d1 = 0 and n2.X + d2 = 0 with the
// coordinate of w's largest component set to 0.
V3 pointDeLaDroiteCommune(const Tcercle& c1, const Tcercle& c2, V3 w) {
    // (p, q) the two kept coordinates of each normal.
    auto resous = [&](double p1, double q1, double p2, double q2, double& s, double& t) {
        const double det = p1 * q2 - q1 * p2;
        s = (-c1.d * q2 + c2.d * q1) / det;
        t = (-p1 * c2.d + p2 * c1.d) / det;
    };
    V3 q;
    const int dominante = composanteDominante(w);
    if (dominante == 0)
        resous(c1.normale.y, c1.normale.z, c2.normale.y, c2.normale.z, q.y, q.z);
    else if (dominante == 1)
        resous(c1.normale.x, c1.normale.z, c2.normale.x, c2.normale.z, q.x, q.z);
    else
        resous(c1.normale.x, c1.normale.y, c2.normale.x, c2.normale.y, q.x, q.y);
    return q;
}

} // namespace

void intersectionDroiteCercle(TfigureKalmetra& f, int n) {
    V3 p0, u;
    if (!droiteDesParents(f, n, p0, u)) return;
    Tcercle c = cercleObjet(f, parentObjet(f, n, 3));
    const bool premiere = estPremiereSolution(objet(f, n));
    const double L = std::max({grandeur(p0), grandeur(c.centre), c.rayon});
    if (horsDesDoubles(f, n, L)) return;
    const Echelle e(L);
    p0 = e.point(p0);
    c = e.cercle(c);
    // w carries the rounding of the coordinates, of magnitude m; the stated
    // bounds decide wherever they pass it.
    const V3 w = p0 - c.centre;
    const double m = std::max(grandeur(p0), grandeur(c.centre));
    const double ecart = scalaire(c.normale, w), un = scalaire(u, c.normale);
    if (std::fabs(un) <= 1e-6) {
        // The line is parallel to the circle's plane: it must lie in it.
        if (std::fabs(ecart) > seuilArrondi(e.longueur(1e-6), m)) {
            rendIndefini(f, n, raison::kDroiteCercle);
            return;
        }
        const TdemiCorde dc = demiCordeDistance(c.rayon, norme(vectoriel(w, u)), m);
        double racine = 0;
        if (!racineTolerante(dc.h2, racine, std::max(e.aire(1e-6), dc.arrondi))) {
            rendIndefini(f, n, raison::kDroiteCercle);
            return;
        }
        const double t0 = scalaire(u, w);
        const double t = premiere ? -t0 + racine : -t0 - racine;
        ecritV3(f, n, 1, e.retour(p0 + t * u));
        return;
    }
    // The line crosses the plane at a single point.
    const double t = -ecart / un;
    const V3 point = p0 + t * u;
    if (std::fabs(norme(point - c.centre) - c.rayon) >
        seuilArrondi(e.longueur(1e-6), std::max(m, grandeur(point)) + std::fabs(t) + c.rayon)) {
        rendIndefini(f, n, raison::kDroiteCercle);
        return;
    }
    if (!premiere) {
        rendIndefini(f, n, raison::kDroiteCercleUnPoint);
        return;
    }
    ecritV3(f, n, 1, e.retour(point));
}

void secondPointDroiteCercle(TfigureKalmetra& f, int n) {
    V3 p0, u;
    if (!droiteDesParents(f, n, p0, u)) return;
    const Tcercle c = cercleObjet(f, parentObjet(f, n, 3));
    const V3 m = pointObjet(f, parentObjet(f, n, 4));
    if (!sontColineaires(u, m - p0) || !surCercle(c, m)) {
        rendIndefini(f, n, raison::kPremierPointHors);
        return;
    }
    if (std::fabs(scalaire(u, c.normale)) > 1e-6) {
        rendIndefini(f, n, raison::kDroiteCercleUnPoint);
        return;
    }
    ecritV3(f, n, 1, m - (2 * scalaire(u, m - c.centre)) * u);
}

void secondPointDroiteSphere(TfigureKalmetra& f, int n) {
    V3 p0, u;
    if (!droiteDesParents(f, n, p0, u)) return;
    const Tsphere s = sphereObjet(f, parentObjet(f, n, 3));
    const V3 m = pointObjet(f, parentObjet(f, n, 4));
    const double L = std::max(grandeur(m), grandeur(s.centre)) + s.rayon;
    if (!sontColineaires(u, m - p0) || std::fabs(norme(m - s.centre) - s.rayon) > seuilArrondi(1e-6, L)) {
        rendIndefini(f, n, raison::kPremierPointHors);
        return;
    }
    ecritV3(f, n, 1, m - (2 * scalaire(u, m - s.centre)) * u);
}

void intersectionDroiteSphere(TfigureKalmetra& f, int n) {
    V3 p0, u;
    if (!droiteDesParents(f, n, p0, u)) return;
    Tsphere s = sphereObjet(f, parentObjet(f, n, 3));
    const double L = std::max({grandeur(p0), grandeur(s.centre), s.rayon});
    if (horsDesDoubles(f, n, L)) return;
    const Echelle e(L);
    p0 = e.point(p0);
    s = {e.point(s.centre), e.longueur(s.rayon)};
    // The discriminant b^2 + R^2 - |w|^2 as R^2 - |w x u|^2: a line far
    // from its first point keeps the digits of its distance to the centre.
    const V3 w = s.centre - p0;
    const TdemiCorde dc =
        demiCordeDistance(s.rayon, norme(vectoriel(w, u)), std::max(grandeur(p0), grandeur(s.centre)));
    double racine = 0;
    if (!racineTolerante(dc.h2, racine, std::max(e.aire(1e-6), dc.arrondi))) {
        rendIndefini(f, n, raison::kDroiteSphere);
        return;
    }
    const double t0 = scalaire(u, w);
    const double t = estPremiereSolution(objet(f, n)) ? t0 + racine : t0 - racine;
    ecritV3(f, n, 1, e.retour(p0 + t * u));
}

void intersectionDeuxCercles(TfigureKalmetra& f, int n) {
    Tcercle c1 = cercleObjet(f, parentObjet(f, n, 1)), c2 = cercleObjet(f, parentObjet(f, n, 2));
    const bool premiere = estPremiereSolution(objet(f, n));
    const double L = std::max({grandeur(c1.centre), grandeur(c2.centre), c1.rayon, c2.rayon});
    if (horsDesDoubles(f, n, L)) return;
    const Echelle e(L);
    c1 = e.cercle(c1);
    c2 = e.cercle(c2);
    // D carries the rounding of the centres' coordinates, of magnitude m;
    // the stated bounds decide wherever they pass it.
    const V3 D = c2.centre - c1.centre;
    const double m = std::max(grandeur(c1.centre), grandeur(c2.centre));
    const double toleranceL = seuilArrondi(e.longueur(1e-6), m);
    const double r1 = c1.rayon, r2 = c2.rayon;
    V3 w = vectoriel(c1.normale, c2.normale);
    if (!unitaire(w)) {
        // Parallel planes: the circles must be coplanar and not concentric.
        w = vectoriel(c1.normale, D);
        if (norme(w) < seuilArrondi(e.longueur(1e-10), m) || !unitaire(w) ||
            std::fabs(scalaire(c1.normale, D)) > toleranceL) {
            rendIndefini(f, n, raison::kDeuxCercles);
            return;
        }
        const double l = norme(D);
        const TdemiCorde dc = demiCordeCarree(r1, r2, l, arrondiDe(m));
        double h = 0;
        if (!racineTolerante(dc.h2, h, std::max(e.aire(1e-6), dc.arrondi))) {
            rendIndefini(f, n, raison::kDeuxCercles);
            return;
        }
        // a = (r1^2 - r2^2 + l^2) / (2 l), the distance from c1 to the chord.
        const double a = l / 2 + (r1 - r2) * ((r1 + r2) / (2 * l));
        ecritV3(f, n, 1, e.retour(c1.centre + (a / l) * D + (premiere ? h : -h) * w));
        return;
    }
    if (std::fabs(scalaire(w, D)) >= toleranceL) {
        // The circles can only share one point of the common line.
        const V3 q = pointDeLaDroiteCommune(c1, c2, w);
        const V3 oq = q - c1.centre;
        const double mq = std::max(m, grandeur(q));
        const TdemiCorde dc = demiCordeDistance(r1, norme(vectoriel(oq, w)), mq);
        double h = 0;
        if (!racineTolerante(dc.h2, h, std::max(e.aire(1e-6), dc.arrondi))) {
            rendIndefini(f, n, raison::kDeuxCercles);
            return;
        }
        const double t0 = scalaire(w, oq);
        const double toleranceP = seuilArrondi(e.longueur(1e-6), mq + std::fabs(t0) + h + r2);
        V3 p = q + (h - t0) * w;
        if (!(std::fabs(norme(p - c2.centre) - r2) < toleranceP)) {
            p = q + (-t0 - h) * w;
            if (!(std::fabs(norme(p - c2.centre) - r2) < toleranceP)) {
                rendIndefini(f, n, raison::kDeuxCercles);
                return;
            }
        }
        if (!premiere) {
            rendIndefini(f, n, raison::kCerclesUnPoint);
            return;
        }
        ecritV3(f, n, 1, e.retour(p));
        return;
    }
    // Both chords lie on the common line with the same midpoint.
    V3 v = vectoriel(c1.normale, w);
    unitaire(v);
    // t, the distance from c1's centre to the common line, from the centres'
    // difference (not from far plane constants); its rounding grows as the
    // planes close up (N2.v small).
    const double n2v = scalaire(c2.normale, v);
    const double t = scalaire(c2.normale, D) / n2v;
    const double dt = arrondiDe(m) / std::fabs(n2v);
    const V3 F = c1.centre + t * v;
    const double h2 = (r1 - t) * (r1 + t);
    const double arrondi1 = arrondiDe(r1 * r1 + t * t) + 2 * std::fabs(t) * dt;
    double h = 0;
    if (!racineTolerante(h2, h, std::max(e.aire(1e-6), arrondi1))) {
        rendIndefini(f, n, raison::kDeuxCercles);
        return;
    }
    const V3 fo = F - c2.centre;
    const double lfo = norme(fo);
    const double arrondi2 = arrondi1 + arrondiDe(r2 * r2 + lfo * lfo) + 2 * lfo * (dt + arrondiDe(m));
    if (std::fabs((r2 - lfo) * (r2 + lfo) - h2) > std::max(e.aire(1e-6), arrondi2)) {
        rendIndefini(f, n, raison::kDeuxCercles);
        return;
    }
    ecritV3(f, n, 1, e.retour(F + (premiere ? h : -h) * w));
}

void secondPointDeuxCercles(TfigureKalmetra& f, int n) {
    const Tcercle c1 = cercleObjet(f, parentObjet(f, n, 1)), c2 = cercleObjet(f, parentObjet(f, n, 2));
    const V3 m = pointObjet(f, parentObjet(f, n, 3));
    if (!surCercle(c1, m) || !surCercle(c2, m)) {
        rendIndefini(f, n, raison::kPremierPointHors);
        return;
    }
    const V3 D = c2.centre - c1.centre;
    V3 w = vectoriel(c1.normale, c2.normale);
    if (!unitaire(w)) {
        w = vectoriel(c1.normale, D);
        if (!unitaire(w)) {
            rendIndefini(f, n, raison::kDeuxCercles);
            return;
        }
    } else if (std::fabs(scalaire(w, D)) >
               seuilArrondi(1e-6, std::max(grandeur(c1.centre), grandeur(c2.centre)))) {
        rendIndefini(f, n, raison::kCerclesUnPoint);
        return;
    }
    ecritV3(f, n, 1, m - (2 * scalaire(w, m - c1.centre)) * w);
}

} // namespace km32
