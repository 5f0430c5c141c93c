/*
 * Measures and point and segment tests for the solids of a figure. calculeDonneesCercle and
 * calculeDonneesSphere copy an object's values into its circle or sphere record. aireSolide,
 * volumeSolide, pointDansSolide and coupeSegmentAuSolide then switch on the record's genre and
 * pass the polyhedron, sphere, circle or round solid to its own routine. Polyhedra are tested
 * against their oriented face planes, and a point is outside a plane where its value is positive.
 * Every tolerance grows with the magnitude of the coordinates it compares.
 */
#include "model/solides/mesures_solides.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/objets_figure.h"
#include "model/solides/solides_ronds.h"
#include "model/vecteurs.h"

namespace km32 {

namespace {

constexpr double pi = std::numbers::pi;

// The values k, k+1 and k+2 of object i, as one vector.
Tvecteur3 valeurs3(const TfigureKalmetra& f, int i, int k) {
    return {valeurObjet(f, i, k), valeurObjet(f, i, k + 1), valeurObjet(f, i, k + 2)};
}
double valeurPlan(const TPlanOriente& q, const Tvecteur3& v) {
    return q.a * v.x + q.b * v.y + q.c * v.z + q.d;
}

double grandeur(const Tvecteur3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// A tolerance on lengths among coordinates of magnitude at most m: the
// absolute one, or the rounding of those coordinates where that is larger,
// so that a point of a far solid's surface is on it.
double tolerance(double absolue, double m) {
    return seuilArrondi(absolue, m);
}

// The faces a point must lie behind: the faces, and for a polygon its side
// planes too.
int facesTestees(const TPolyedre& p) {
    // A polygon's side planes follow its faces in the face table, so the count runs past
    // nombreFaces by one plane per edge.
    const int n = p.polygone ? p.nombreFaces + p.nombreAretes : p.nombreFaces;
    verifieIndice(n, 0, kMaxFacesPolyedre, "polyhedron face count");
    return n;
}

} // namespace

// The values are laid out as centre at 1-3, normal at 4-6, radius at 7 and a point of the circle
// at 8-10. d puts the plane normale·X + d = 0 through the centre, u runs from the centre to the
// given point, and v = normale × u completes a frame in the plane.
void calculeDonneesCercle(TfigureKalmetra& f, int i) {
    TDonneesCercle& c = cercleDe(donneesPolyedreObjet(f, i));
    c.centre = valeurs3(f, i, 1);
    c.point = valeurs3(f, i, 8);
    c.normale = valeurs3(f, i, 4);
    c.d = -scalaire(c.normale, c.centre);
    c.rayon = valeurObjet(f, i, 7);
    c.u = moins(c.point, c.centre);
    produitVectoriel(c.v.x, c.v.y, c.v.z, c.normale.x, c.normale.y, c.normale.z, c.u.x, c.u.y, c.u.z);
}

void calculeDonneesSphere(TfigureKalmetra& f, int i) {
    TDonneesSphere& s = sphereDe(donneesPolyedreObjet(f, i));
    s.centre = valeurs3(f, i, 1);
    s.rayon = valeurObjet(f, i, 4);
}

// Fans out from the face's first vertex: each triangle P1, P(j-1), P(j) for j = 3..n adds the
// length of its cross product, and half the total is the area. For the unit square
// (0,0,0),(1,0,0),(1,1,0),(0,1,0), two cross products of length 1 sum to 2, giving area 1. Lengths
// are added, not vectors, which holds for convex faces. A face with fewer than three vertices has
// area 0.
double aireFace(const TPolyedre& p, int k) {
    const TFace& F = face(p, k);
    if (F.nombreSommets < 3) return 0;
    const Tvecteur3& P1 = sommet(p, sommetCycle(F, 1));
    double aire = 0;
    for (int j = 3; j <= F.nombreSommets; ++j) {
        const Tvecteur3 u = moins(sommet(p, sommetCycle(F, j - 1)), P1);
        const Tvecteur3 v = moins(sommet(p, sommetCycle(F, j)), P1);
        Tvecteur3 w;
        produitVectoriel(w.x, w.y, w.z, u.x, u.y, u.z, v.x, v.y, v.z);
        aire += norme3(w.x, w.y, w.z);
    }
    return aire / 2;
}

double perimetrePolygone(const TPolyedre& p) {
    const TFace& F = face(p, 1);
    double l = 0;
    for (int k = 1; k <= F.nombreSommets; ++k) {
        // On the last side, k + 1 is one past the vertex count and is read as that side's far end.
        const Tvecteur3 d = moins(sommet(p, sommetCycle(F, k + 1)), sommet(p, sommetCycle(F, k)));
        l += norme3(d.x, d.y, d.z);
    }
    return l;
}

namespace {
double airePolyedre(const TPolyedre& p) {
    // The plane hull gives a polygon both orientations of its plane as faces, so only face 1 is
    // counted.
    if (p.polygone) return aireFace(p, 1);
    double a = 0;
    for (int k = 1; k <= p.nombreFaces; ++k)
        a += aireFace(p, k);
    return a;
}
// Sums one pyramid per face from the centre of gravity, each |plane value| × area / 3. The plane
// value is a distance where the normal has length 1. For the unit cube with centre (0.5,0.5,0.5),
// this gives 6 × 0.5 × 1 / 3 = 1. fabs makes face orientation irrelevant.
double volumePolyedre(const TPolyedre& p) {
    double v = 0;
    for (int k = 1; k <= p.nombreFaces; ++k)
        v += std::fabs(valeurPlan(face(p, k).plan, p.centreGravite)) * aireFace(p, k);
    return v / 3;
}
} // namespace

double aireSolide(const TfigureKalmetra& f, int i) {
    const TDonneesPolyedre& d = donneesPolyedreObjet(f, i);
    switch (d.genre) {
    case kGenrePolyedre:
        return airePolyedre(polyedreDe(d));
    case kGenreSphere: {
        const double r = sphereDe(d).rayon;
        return 4 * pi * r * r;
    }
    case kGenreCercle: {
        const double r = cercleDe(d).rayon;
        return pi * r * r;
    }
    case kGenrePatron:
        // A pattern has no polyhedron of its own, so its area is that of its first parent's
        // polyhedron.
        return airePolyedre(polyedreDe(donneesPolyedreObjet(f, parentObjet(f, i, 1))));
    case kGenreSolideRond:
        return aireSolideRond(solideRondDe(d));
    default:
        return 0;
    }
}

double volumeSolide(const TfigureKalmetra& f, int i) {
    const TDonneesPolyedre& d = donneesPolyedreObjet(f, i);
    switch (d.genre) {
    case kGenrePolyedre:
        return volumePolyedre(polyedreDe(d));
    case kGenreSphere: {
        const double r = sphereDe(d).rayon;
        return 4 * pi * r * r * r / 3;
    }
    case kGenreSolideRond:
        return volumeSolideRond(solideRondDe(d));
    // Circles, patterns and the other genres give volume 0 here.
    default:
        return 0;
    }
}

bool pointsAlignes(const TfigureKalmetra& f, int i, int j, int k) {
    double ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0;
    // When j or k is zero, that vector is directionObjet(f, i, 0); otherwise it is
    // directionObjet(f, j, i) or directionObjet(f, k, i). The result is whether the two vectors
    // are collinear.
    if (j == 0)
        directionObjet(f, i, 0, ux, uy, uz);
    else
        directionObjet(f, j, i, ux, uy, uz);
    if (k == 0)
        directionObjet(f, i, 0, vx, vy, vz);
    else
        directionObjet(f, k, i, vx, vy, vz);
    return vecteursColineaires(ux, uy, uz, vx, vy, vz);
}

bool pointDansPolyedre(const TPolyedre& p, double x, double y, double z) {
    const Tvecteur3 X = {x, y, z};
    const int n = facesTestees(p);
    const double gX = grandeur(X);
    // A point is outside as soon as one plane's value exceeds the tolerance, and with no planes
    // every point is inside. A point 5e-7 beyond a face of a unit cube is still inside.
    for (int k = 1; k <= n; ++k) {
        const TPlanOriente& q = face(p, k).plan;
        if (valeurPlan(q, X) > tolerance(0.000001, std::max(gX, std::fabs(q.d)))) return false;
    }
    return true;
}

bool pointDansSphere(const TDonneesSphere& s, double x, double y, double z) {
    const Tvecteur3 X = {x, y, z};
    const Tvecteur3 W = moins(X, s.centre);
    // The test is strict, so a point at exactly rayon + tolerance is outside.
    return norme3(W.x, W.y, W.z) <
           s.rayon + tolerance(0.000001, std::max({grandeur(X), grandeur(s.centre), s.rayon}));
}

bool pointDansCercle(const TDonneesCercle& c, double x, double y, double z) {
    const Tvecteur3 X = {x, y, z};
    const double e = tolerance(0.000001, std::max({grandeur(X), grandeur(c.centre), c.rayon}));
    // The point is refused first when it is off the plane by the tolerance, then when it is
    // outside the disk.
    if (std::fabs(scalaire(c.normale, X) + c.d) >= e) return false;
    const Tvecteur3 W = moins(X, c.centre);
    return norme3(W.x, W.y, W.z) < c.rayon + e;
}

void coupeSegmentAuPolyedre(const TPolyedre& p, double& x1, double& y1, double& z1, double& x2, double& y2,
                            double& z2, bool& vide) {
    // Clips the parameter interval [a, b] = [0, 1] of P + tD against each plane. vide stays true
    // on every early return, which leaves the ends unchanged.
    vide = true;
    const Tvecteur3 P = {x1, y1, z1};
    const Tvecteur3 D = {x2 - x1, y2 - y1, z2 - z1};
    double a = 0, b = 1;
    const int n = facesTestees(p);
    // Far segments and solids: the tolerances follow the magnitude of the
    // segment's direction (along a plane) and of its point (off a plane).
    const double gD = grandeur(D), gP = grandeur(P);
    for (int k = 1; k <= n; ++k) {
        const TPlanOriente& q = face(p, k).plan;
        const double h = valeurPlan(q, P);
        const double e = q.a * D.x + q.b * D.y + q.c * D.z;
        // When the segment is parallel to the plane, it is wholly outside if P lies beyond by the
        // looser 1e-4 tolerance; otherwise this plane does not cut it.
        if (std::fabs(e) < tolerance(0.000001, gD)) {
            if (h >= tolerance(0.0001, std::max(gP, std::fabs(q.d)))) return;
            continue;
        }
        // With e > 0 the segment leaves through the plane at t, lowering b; with e < 0 it enters,
        // raising a. Take the unit cube and the segment (-1,.5,.5) to (2,.5,.5), so D = (3,0,0).
        // Plane x - 1 gives b = 2/3 and plane -x gives a = 1/3, so the ends become x = 0 and x =
        // 1.
        const double t = -h / e;
        if (e > 0) {
            if (t < a) return;
            if (t <= b) b = t;
        } else if (t >= a) {
            if (t > b) return;
            a = t;
        }
    }
    vide = false;
    // Both new ends are computed from the copies P and D, so overwriting x1 cannot disturb x2.
    const Tvecteur3 Q2 = combine(P, b, D), Q1 = combine(P, a, D);
    x2 = Q2.x, y2 = Q2.y, z2 = Q2.z;
    x1 = Q1.x, y1 = Q1.y, z1 = Q1.z;
}

void coupeSegmentASphere(const TDonneesSphere& s, double& x1, double& y1, double& z1, double& x2, double& y2,
                         double& z2, bool& vide) {
    coupeSegmentABoule(s.centre, s.rayon, x1, y1, z1, x2, y2, z2, vide);
}

void coupeSegmentAuCercle(const TDonneesCercle& c, double& x1, double& y1, double& z1, double& x2, double& y2,
                          double& z2, bool& vide) {
    vide = true;
    const Tvecteur3 P1 = {x1, y1, z1}, P2 = {x2, y2, z2};
    const double e =
        tolerance(0.000001, std::max({grandeur(P1), grandeur(P2), grandeur(c.centre), std::fabs(c.d)}));
    // Both ends must lie in the circle's plane; the cut to the ball about the centre is then the
    // cut to the disk.
    if (std::fabs(scalaire(c.normale, P1) + c.d) > e || std::fabs(scalaire(c.normale, P2) + c.d) > e) return;
    coupeSegmentABoule(c.centre, c.rayon, x1, y1, z1, x2, y2, z2, vide);
}

bool pointDansSolide(const TfigureKalmetra& f, int n, double x, double y, double z) {
    const TDonneesPolyedre& d = donneesPolyedreObjet(f, n);
    switch (d.genre) {
    case kGenrePolyedre:
        return pointDansPolyedre(polyedreDe(d), x, y, z);
    case kGenreSphere:
        return pointDansSphere(sphereDe(d), x, y, z);
    case kGenreCercle:
        return pointDansCercle(cercleDe(d), x, y, z);
    case kGenreSolideRond:
        return pointDansSolideRondModele(solideRondDe(d), x, y, z);
    default:
        // Other genres accept every point.
        return true;
    }
}

void coupeSegmentAuSolide(const TfigureKalmetra& f, int n, double& x1, double& y1, double& z1, double& x2,
                          double& y2, double& z2, bool& vide) {
    const TDonneesPolyedre& d = donneesPolyedreObjet(f, n);
    switch (d.genre) {
    case kGenrePolyedre:
        return coupeSegmentAuPolyedre(polyedreDe(d), x1, y1, z1, x2, y2, z2, vide);
    case kGenreSphere:
        return coupeSegmentASphere(sphereDe(d), x1, y1, z1, x2, y2, z2, vide);
    case kGenreCercle:
        return coupeSegmentAuCercle(cercleDe(d), x1, y1, z1, x2, y2, z2, vide);
    case kGenreSolideRond:
        return coupeSegmentSolideRond(solideRondDe(d), x1, y1, z1, x2, y2, z2, vide);
    default:
        // Other genres leave the ends and vide as the caller gave them.
        return;
    }
}

} // namespace km32
