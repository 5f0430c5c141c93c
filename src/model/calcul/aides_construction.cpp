/*
 * Geometric helpers for constructions, which read points and values of figure objects and write
 * results into the values of object n. Points come from midpoints, weighted barycentres and the
 * centres of a triangle; when the object is a circle, its normal, radius and a point on it are
 * written too. Transformations are stored as three rows of four values, a translation followed by
 * a matrix row, which imageParTransformation and imageVecteurParTransformation apply; one rotation
 * builder fills these rows, and the other records an axis, a radius and an angle. Frames keep an
 * origin at values 0..2 and axes at 3..5, 6..8 and 9..11, used both ways by the coordinate
 * conversions, and repere 1 stands for the space's own axes.
 */
#include "model/calcul/aides_construction.h"

#include <numbers>

#include "model/calcul/geometrie.h"
#include "model/catalogue.h"
#include "model/calcul/raisons.h"
#include "model/operations.h"
#include "model/vecteurs.h"

namespace km32 {

using namespace calcul;

// ---- Points ----

void milieuDesPoints(const TfigureKalmetra& f, int i, int j, double& x, double& y, double& z) {
    double x1, y1, z1, x2, y2, z2;
    deuxPointsObjet(f, i, j, x1, y1, z1, x2, y2, z2);
    // Halves added rather than the sum halved: the same value, also where
    // the sum of two far coordinates would pass the largest double.
    x = x1 / 2 + x2 / 2;
    y = y1 / 2 + y2 / 2;
    z = z1 / 2 + z2 / 2;
}

void barycentreDeDeuxPoints(TfigureKalmetra& f, int i, int j, int n, double wi, double wj) {
    // The weights are divided by their sum, so (1, 1) gives the midpoint and (1, 3) gives the
    // point a quarter of the way from j to i.
    const V3 p = (1.0 / (wi + wj)) * (wi * pointObjet(f, i) + wj * pointObjet(f, j));
    ecritV3DepuisZero(f, n, 0, p);
}

void barycentreDeTroisPoints(TfigureKalmetra& f, int i, int j, int k, int n, double wi, double wj,
                             double wk) {
    const V3 p =
        (1.0 / (wi + wj + wk)) * (wi * pointObjet(f, i) + wj * pointObjet(f, j) + wk * pointObjet(f, k));
    ecritV3DepuisZero(f, n, 0, p);
}

bool pointsConfondus(const TfigureKalmetra& f, int i, int j) {
    // Coincidence is a fixed absolute tolerance of 1e-6 on normeDirectionObjet, the same whatever
    // the size of the coordinates.
    return normeDirectionObjet(f, i, j) < 1e-6;
}

bool segmentsConfondus(const TfigureKalmetra& f, int i1, int j1, int i2, int j2, double e) {
    V3 p1, q1, p2, q2;
    deuxPointsObjet(f, i1, j1, p1.x, p1.y, p1.z, q1.x, q1.y, q1.z);
    deuxPointsObjet(f, i2, j2, p2.x, p2.y, p2.z, q2.x, q2.y, q2.z);
    // Segments match in either orientation: endpoints pairwise within e, or swapped.
    if (norme(p2 - p1) < e && norme(q2 - q1) < e) return true;
    return norme(q2 - p1) < e && norme(p2 - q1) < e;
}

// ---- Triangle ----

void centreDuTriangle(TfigureKalmetra& f, int n) {
    const int a1 = parentDepuisZero(f, n, 0), a2 = parentDepuisZero(f, n, 1), a3 = parentDepuisZero(f, n, 2);
    V3 normale;
    double d = 0;
    // A failure of planOperande is reported as the three points being aligned.
    if (!planOperande(f, a1, a2, a3, normale, d)) {
        rendIndefini(f, n, raison::kPointsAlignes);
        return;
    }
    // Negated so that normale.X = d holds on the plane, as the third of the three equations below.
    d = -d; // normale.X = d on the plane
    const TObjetFigure& o = objet(f, n);
    const bool cercle = o.nature == kNatureCercle;
    // A circle keeps its normal at values 3..5.
    if (cercle) ecritV3DepuisZero(f, n, 3, normale);
    const V3 A1 = pointObjet(f, a1), A2 = pointObjet(f, a2), A3 = pointObjet(f, a3);
    V3 centre;
    if (o.codeConstruction == construction::kCercleInscrit) {
        // The incentre is the barycentre weighted by the opposite side lengths: A1 by |A2A3|, A2
        // by |A1A3| and A3 by |A1A2|. It is written at values 0..2 and read back.
        barycentreDeTroisPoints(f, a1, a2, a3, n, norme(A3 - A2), norme(A3 - A1), norme(A2 - A1));
        centre = pointObjet(f, n);
    } else {
        V3 u = A2 - A1, v = A3 - A1;
        unitaire(u);
        unitaire(v);
        double c1, c2;
        // Orthocentre: u.X = u.A3 is the plane through A3 perpendicular to A1A2, and v.X = v.A2 is
        // the plane through A2 perpendicular to A1A3. Otherwise the perpendicular bisector planes
        // through the midpoints give the circumcentre.
        if (o.codeConstruction == construction::kOrthocentre) {
            c1 = scalaire(u, A3);
            c2 = scalaire(v, A2);
        } else {
            c1 = scalaire(u, 0.5 * (A1 + A2));
            c2 = scalaire(v, 0.5 * (A1 + A3));
        }
        // u.X = c1, v.X = c2, n.X = d by Cramer's rule.
        const V3 vn = vectoriel(v, normale), nu = vectoriel(normale, u), uv = vectoriel(u, v);
        // With X = (c1 (v x n) + c2 (n x u) + d (u x v)) / det, u.X = c1 because u.(n x u) = u.(u
        // x v) = 0, and likewise for v and n.
        const double det = scalaire(u, vn);
        centre = (1.0 / det) * (c1 * vn + c2 * nu + d * uv);
        ecritV3DepuisZero(f, n, 0, centre);
    }
    if (!cercle) return;
    // Otherwise the circle passes through A1; for the incircle, the foot on A1A2 is its point of
    // tangency.
    V3 surCercle = A1;
    if (o.codeConstruction == construction::kCercleInscrit) {
        // The foot of the centre on the line A1A2.
        V3 u = A2 - A1;
        unitaire(u);
        surCercle = A1 + scalaire(centre - A1, u) * u;
    }
    ecritV3DepuisZero(f, n, 7, surCercle);
    // The point on the circle goes at values 7..9 and the radius at value 6.
    valeurDepuisZero(f, n, 6) = norme(surCercle - centre);
}

double distancePointDroite(const TfigureKalmetra& f, int p, int a, int b, bool& nul) {
    double dx, dy, dz;
    // nul is set when a and b give no direction, and the distance is then returned as 0.
    directionUnitaire(f, a, b, nul, dx, dy, dz);
    if (nul) return 0;
    const V3 w = pointObjet(f, p) - pointObjet(f, a);
    return distanceALaDroite(w.x, w.y, w.z, dx, dy, dz);
}

// ---- Transformations ----

void fixeMatriceRotation(TfigureKalmetra& f, int n, double ux, double uy, double uz, double s, double c) {
    // Axis-angle matrix for a unit axis u, with s = sin and c = cos. Example: c = 1, s = 0 gives
    // the identity and a zero translation.
    const double t = 1 - c;
    const double r[3][3] = {
        {ux * ux * t + c, t * ux * uy - s * uz, t * ux * uz + s * uy},
        {t * ux * uy + s * uz, uy * uy * t + c, t * uy * uz - s * ux},
        {t * ux * uz - s * uy, t * uy * uz + s * ux, uz * uz * t + c},
    };
    const V3 p = pointObjet(f, parentDepuisZero(f, n, 0));
    const double pv[3] = {p.x, p.y, p.z};
    for (int ligne = 0; ligne < 3; ++ligne) {
        const double rp = r[ligne][0] * pv[0] + r[ligne][1] * pv[1] + r[ligne][2] * pv[2];
        // The translation p - R p keeps the parent point fixed: X maps to R (X - p) + p, a
        // rotation about the axis through p. Row ligne stores the translation at 4 ligne, followed
        // by its three matrix entries.
        valeurDepuisZero(f, n, 4 * ligne) = pv[ligne] - rp;
        for (int col = 0; col < 3; ++col)
            valeurDepuisZero(f, n, 4 * ligne + 1 + col) = r[ligne][col];
    }
}

void calculeRotationAxeAngle(TfigureKalmetra& f, int n, double ux, double uy, double uz, double angle) {
    // The angle is converted to radians only when the object is set to degrees.
    if (angleEnDegres(objet(f, n))) angle *= std::numbers::pi / 180;
    fixeMatriceRotation(f, n, ux, uy, uz, std::sin(angle), std::cos(angle));
}

void imageParTransformation(const TfigureKalmetra& f, int n, double x, double y, double z, double& xi,
                            double& yi, double& zi) {
    double r[3];
    for (int ligne = 0; ligne < 3; ++ligne) {
        const int k = 4 * ligne;
        r[ligne] = valeurDepuisZero(f, n, k) + valeurDepuisZero(f, n, k + 1) * x +
                   valeurDepuisZero(f, n, k + 2) * y + valeurDepuisZero(f, n, k + 3) * z;
    }
    xi = r[0];
    yi = r[1];
    zi = r[2];
}

void imageVecteurParTransformation(const TfigureKalmetra& f, int n, double x, double y, double z, double& xi,
                                   double& yi, double& zi) {
    // The same rows are applied without the translation term, because a vector is not moved by it.
    double r[3];
    for (int ligne = 0; ligne < 3; ++ligne) {
        const int k = 4 * ligne;
        r[ligne] = valeurDepuisZero(f, n, k + 1) * x + valeurDepuisZero(f, n, k + 2) * y +
                   valeurDepuisZero(f, n, k + 3) * z;
    }
    xi = r[0];
    yi = r[1];
    zi = r[2];
}

void calculeRotationAxeDeuxPoints(TfigureKalmetra& f, int n) {
    V3 p0, u;
    // droiteUnitaire gives a point p0 on the axis and its unit direction u; its failure is
    // reported as coincident points.
    if (!droiteUnitaire(f, parentDepuisZero(f, n, 0), parentDepuisZero(f, n, 1), p0, u)) {
        rendIndefini(f, n, raison::kPointsConfondus);
        return;
    }
    const V3 A = pointObjet(f, parentDepuisZero(f, n, 2)), B = pointObjet(f, parentDepuisZero(f, n, 3));
    // H is the foot of A on the axis.
    const V3 H = p0 + scalaire(u, A - p0) * u;
    // The distance to the axis as |(A - p0) x u|, without the difference of
    // two far points that A - H is; a point on the axis is at the rounding
    // of the coordinates.
    const double r = norme(vectoriel(A - p0, u));
    if (r < seuilArrondi(1e-10, std::max(grandeur(A), grandeur(p0)))) {
        rendIndefini(f, n, raison::kPointSurAxe);
        return;
    }
    // u.(B - A): the offset from A's plane, not a difference of far values.
    if (!(std::fabs(scalaire(u, B - A)) < seuilArrondi(1e-6, std::max(grandeur(A), grandeur(B))))) {
        rendIndefini(f, n, raison::kPlansPerpendiculaires);
        return;
    }
    // e1 has unit length by construction; e2 has length 1 only when B is as far from the axis as
    // A.
    const V3 e1 = (1.0 / r) * (A - H), e2 = (1.0 / r) * (B - H);
    if (!(std::fabs(norme(e2) - 1) < 1e-6)) {
        rendIndefini(f, n, raison::kNonEquidistants);
        return;
    }
    // The angle swept from A to B turning about u (counterclockwise seen from
    // the tip of u), the way points on the arc are placed: Ω + cos φ r + sin φ (u x r).
    // The arc cosine is exactly 0 when B is at A (within its 1e-10 on the
    // cosine); the sine there is rounding noise of either sign and would
    // make B = A sweep a whole turn. Only an angle found is turned round.
    double angle = arcCosinus(scalaire(e1, e2));
    // Example: u = z, e1 = x and e2 = -y give an arc cosine of π/2; then e2.(u x e1) = -1 < 0, so
    // the angle becomes 3π/2.
    if (angle > 0 && scalaire(e2, vectoriel(u, e1)) < 0) angle = 2 * std::numbers::pi - angle;
    // Stored as: foot H at 0..2, axis at 3..5, radius at 6, A at 7..9 and the angle at 10.
    ecritV3DepuisZero(f, n, 0, H);
    ecritV3DepuisZero(f, n, 3, u);
    valeurDepuisZero(f, n, 6) = r;
    ecritV3DepuisZero(f, n, 7, A);
    valeurDepuisZero(f, n, 10) = angle;
}

// ---- Frames and planes ----

bool composantesDansRepere(const TfigureKalmetra& f, int repere, double x, double y, double z, double& a,
                           double& b, double& c) {
    // Frame 1 is taken as the space's own axes, so the components are unchanged.
    if (repere == 1) {
        a = x;
        b = y;
        c = z;
        return true;
    }
    const V3 i = lisV3DepuisZero(f, repere, 3), j = lisV3DepuisZero(f, repere, 6),
             k = lisV3DepuisZero(f, repere, 9);
    // When the axes lie along x, y and z, each component is divided by its axis length; a zero
    // length gives false.
    if (i.y == 0 && i.z == 0 && j.x == 0 && j.z == 0 && k.x == 0 && k.y == 0) {
        if (i.x == 0 || j.y == 0 || k.z == 0) return false;
        a = x / i.x;
        b = y / j.y;
        c = z / k.z;
        return true;
    }
    bool ok = false;
    double sa = 0, sb = 0, sc = 0;
    // For general axes the 3x3 system is solved by resoutSysteme3; when ok is false, a, b and c
    // are left untouched.
    resoutSysteme3(sa, sb, sc, ok, x, y, z, i.x, i.y, i.z, j.x, j.y, j.z, k.x, k.y, k.z);
    if (!ok) return false;
    a = sa;
    b = sb;
    c = sc;
    return true;
}

bool coordonneesDansRepere(const TfigureKalmetra& f, int repere, double x, double y, double z, double& a,
                           double& b, double& c) {
    if (repere == 1) return composantesDansRepere(f, repere, x, y, z, a, b, c);
    // A point differs from a vector by the frame origin at values 0..2, which is removed first.
    const V3 w = V3{x, y, z} - lisV3DepuisZero(f, repere, 0);
    return composantesDansRepere(f, repere, w.x, w.y, w.z, a, b, c);
}

void vecteurDeComposantesDansRepere(const TfigureKalmetra& f, int repere, double a, double b, double c,
                                    double& x, double& y, double& z) {
    if (repere == 1) {
        x = a;
        y = b;
        z = c;
        return;
    }
    // Inverse of composantesDansRepere: the sum of the axes weighted by the components, without
    // the origin.
    const V3 v = a * lisV3DepuisZero(f, repere, 3) + b * lisV3DepuisZero(f, repere, 6) +
                 c * lisV3DepuisZero(f, repere, 9);
    x = v.x;
    y = v.y;
    z = v.z;
}

void pointDeCoordonneesDansRepere(const TfigureKalmetra& f, int repere, double a, double b, double c,
                                  double& x, double& y, double& z) {
    if (repere == 1) {
        x = a;
        y = b;
        z = c;
        return;
    }
    // Inverse of coordonneesDansRepere: the origin plus the weighted axes.
    const V3 p = lisV3DepuisZero(f, repere, 0) + a * lisV3DepuisZero(f, repere, 3) +
                 b * lisV3DepuisZero(f, repere, 6) + c * lisV3DepuisZero(f, repere, 9);
    x = p.x;
    y = p.y;
    z = p.z;
}

bool composantesVecteurObjetDansRepere(const TfigureKalmetra& f, int m, int repere, double& a, double& b,
                                       double& c) {
    if (repere == 1) {
        // In frame 1 the object's values 0..2 are taken directly; otherwise its direction from
        // directionObjet is expressed in the frame.
        a = valeurDepuisZero(f, m, 0);
        b = valeurDepuisZero(f, m, 1);
        c = valeurDepuisZero(f, m, 2);
        return true;
    }
    V3 d;
    directionObjet(f, m, 0, d.x, d.y, d.z);
    return composantesDansRepere(f, repere, d.x, d.y, d.z, a, b, c);
}

namespace {
// A plane that carries its own frame: code 166, or a given plane (code 255)
// that the figure marks as having one.
bool planMuniDUnRepere(const TfigureKalmetra& f, int i) {
    const uint8_t code = objet(f, i).codeConstruction;
    return code == construction::kPlanMuniDuRepere ||
           (code == construction::kPlanDonne && f.ensembleSecondeDirection.test(i));
}
} // namespace

void repereDePlanObjet(const TfigureKalmetra& f, int i, Tvecteur3& origine, Tvecteur3& axe1,
                       Tvecteur3& axe2) {
    if (planMuniDUnRepere(f, i)) {
        // A plane with its own frame keeps e1 at 4..6, e2 at 7..9 and its origin at 10..12; for
        // any other plane, repereDuPlan derives a frame from the coefficients at 0..3.
        auto lis = [&](Tvecteur3& v, int k) {
            v.x = valeurDepuisZero(f, i, k);
            v.y = valeurDepuisZero(f, i, k + 1);
            v.z = valeurDepuisZero(f, i, k + 2);
        };
        lis(axe1, 4);
        lis(axe2, 7);
        lis(origine, 10);
        return;
    }
    repereDuPlan(origine, axe1, axe2, valeurDepuisZero(f, i, 0), valeurDepuisZero(f, i, 1),
                 valeurDepuisZero(f, i, 2), valeurDepuisZero(f, i, 3));
}

void pointDeCoordonneesDansPlan(TfigureKalmetra& f, int premier, int p2, int n, int p3) {
    const double u = valeurDepuisZero(f, n, 3), v = valeurDepuisZero(f, n, 4);
    // With a third point, the weights (1 - u - v, u, v) give premier + u (p2 - premier) + v (p3 -
    // premier), so u and v run along the triangle's sides; otherwise they are taken in the frame
    // of the plane premier.
    if (p3 != 0) {
        barycentreDeTroisPoints(f, premier, p2, p3, n, 1 - u - v, u, v);
        return;
    }
    Tvecteur3 origine, e1, e2;
    repereDePlanObjet(f, premier, origine, e1, e2);
    const V3 o{origine.x, origine.y, origine.z}, a{e1.x, e1.y, e1.z}, b{e2.x, e2.y, e2.z};
    ecritV3DepuisZero(f, n, 0, o + u * a + v * b);
}

} // namespace km32
