// The geometric primitives of the property tests and their tolerance.
#include <cmath>

#include "model/evaluation_expression.h"
#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/vecteurs.h"
#include "properties/predicats_test.h"
#include "properties/primitives_test.h"

namespace km32 {

namespace {
double& tolerance() {
    static double t = 0;
    return t;
}
} // namespace

void fixeToleranceTest(uint8_t t) {
    tolerance() = double(t);
}
double toleranceTest() {
    return tolerance();
}

double borneAngle(double fixe) {
    const double t = toleranceTest();
    return t == 0 ? fixe : 0.01 * t;
}

double borneDistance(const TfigureKalmetra& f, double fixe) {
    const double t = toleranceTest();
    if (t == 0) return fixe;
    // A figure whose view was never laid out has no unit on the screen: its
    // tolerance is then read in model units rather than divided by zero.
    const double p = f.longueurUnitePixels > 0 ? f.longueurUnitePixels : 1.0;
    return t / p;
}

bool estIndefini(const TfigureKalmetra& f, int i) {
    if (i < 1 || i > f.nombreObjets) return true;
    return objet(f, i).nonDefini != 0;
}

V3Test pointObjet(const TfigureKalmetra& f, int i) {
    return {valeurDepuisZero(f, i, 0), valeurDepuisZero(f, i, 1), valeurDepuisZero(f, i, 2)};
}

V3Test moins(const V3Test& a, const V3Test& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

V3Test vectoriel(const V3Test& u, const V3Test& v) {
    V3Test w;
    produitVectoriel(w.x, w.y, w.z, u.x, u.y, u.z, v.x, v.y, v.z);
    return w;
}

double scalaire(const V3Test& u, const V3Test& v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

double longueur(const V3Test& u) {
    return norme3(u.x, u.y, u.z);
}

double grandeurPoint(const V3Test& p) {
    return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

double grandeurConstante(const TPlanTest& p) {
    return p.grandeur + p.grandeurNormale * longueur(p.origine);
}

double grandeurEcart(const V3Test& p, const TDroiteTest& d) {
    return std::max(grandeurPoint(p), d.grandeur) + longueur(moins(p, d.origine)) * d.grandeurDirection;
}

double grandeurEcart(const V3Test& p, const TPlanTest& plan) {
    return grandeurPoint(p) + plan.grandeur + longueur(moins(p, plan.origine)) * plan.grandeurNormale;
}

bool unitaire(V3Test& u) {
    const double n = longueur(u);
    if (n < 1e-10) return false;
    u = {u.x / n, u.y / n, u.z / n};
    return true;
}

bool directionDe(const TfigureKalmetra& f, int a, int b, V3Test& u) {
    bool nul = false;
    directionUnitaire(f, a, b, nul, u.x, u.y, u.z);
    return !nul;
}

namespace {
// The magnitude whose rounding a unit direction carries, taken from points of
// magnitude grandeur that lie longueurDirection apart.
double grandeurDeDirection(double grandeur, double longueurDirection) {
    return 1 + grandeur / longueurDirection;
}
} // namespace

bool droiteDe(const TfigureKalmetra& f, int a, int b, TDroiteTest& d) {
    if (estIndefini(f, a) || (b != 0 && estIndefini(f, b))) return false;
    d.origine = pointObjet(f, a);
    if (!directionDe(f, a, b, d.direction)) return false;
    V3Test brute;
    directionObjet(f, a, b, brute.x, brute.y, brute.z);
    d.second = b != 0 ? pointObjet(f, b)
                      : V3Test{d.origine.x + d.direction.x, d.origine.y + d.direction.y,
                               d.origine.z + d.direction.z};
    d.grandeur = grandeurPoint(d.origine);
    if (b != 0 || objet(f, a).nature == kNatureSegment) {
        // The difference of two points: of the pair, or of a segment's ends.
        d.grandeur = std::max(d.grandeur, grandeurPoint(V3Test{d.origine.x + brute.x, d.origine.y + brute.y,
                                                               d.origine.z + brute.z}));
        d.grandeurDirection = grandeurDeDirection(d.grandeur, longueur(brute));
        return true;
    }
    // A line or ray object keeps its own direction: built on two points, it
    // carries their rounding over their distance; else that of a unit vector.
    d.grandeurDirection = 1;
    const TObjetFigure& o = objet(f, a);
    if (o.nombreParents >= 2) {
        const int p1 = parentDepuisZero(f, a, 0), p2 = parentDepuisZero(f, a, 1);
        if (!estIndefini(f, p1) && !estIndefini(f, p2) && objet(f, p1).nature == kNaturePoint &&
            objet(f, p2).nature == kNaturePoint) {
            const V3Test P1 = pointObjet(f, p1), P2 = pointObjet(f, p2);
            const double l = longueur(moins(P2, P1));
            d.grandeur = std::max({d.grandeur, grandeurPoint(P1), grandeurPoint(P2)});
            if (l > 0) d.grandeurDirection = grandeurDeDirection(d.grandeur, l);
        }
    }
    return true;
}

namespace {
// The rounding a plane through the points a, b and c carries: the normal
// u x v of the sides u and v that of the points times |u| + |v|, over its
// own length. Three points in a line leave the plane's as it was.
void arrondiDesTroisPoints(const TfigureKalmetra& f, int a, int b, int c, TPlanTest& p) {
    const V3Test A = pointObjet(f, a), B = pointObjet(f, b), C = pointObjet(f, c);
    const V3Test u = moins(B, A), v = moins(C, A);
    const double n = longueur(vectoriel(u, v));
    const double grandeur = std::max({grandeurPoint(A), grandeurPoint(B), grandeurPoint(C)});
    p.grandeur = std::max(p.grandeur, grandeur);
    if (n > 0)
        p.grandeurNormale = std::max(p.grandeurNormale, 1 + grandeur * (longueur(u) + longueur(v)) / n);
}
} // namespace

bool planDe(const TfigureKalmetra& f, int a, int b, int c, TPlanTest& p) {
    p = TPlanTest{};
    if (estIndefini(f, a)) return false;
    if (b != 0 || c != 0) {
        if (estIndefini(f, b) || estIndefini(f, c)) return false;
    } else if (objet(f, a).nature != kNaturePlan) {
        return false;
    }
    bool nul = false;
    normalePlan(f, a, b, nul, p.d, p.normale.x, p.normale.y, p.normale.z, c);
    if (nul) return false;
    if (b == 0 && c == 0) {
        // A plane object keeps a unit normal; make sure of it all the same.
        const double n = longueur(p.normale);
        p.normale = {p.normale.x / n, p.normale.y / n, p.normale.z / n};
        p.d /= n;
        p.origine = {-p.d * p.normale.x, -p.d * p.normale.y, -p.d * p.normale.z};
        p.grandeur = std::fabs(p.d);
        p.grandeurNormale = 1;
        // A plane built on three points carries their rounding; any other
        // plane object, that of its unit normal and its constant.
        const TObjetFigure& o = objet(f, a);
        if (o.nombreParents >= 3) {
            int points[3];
            for (int k = 0; k < 3; ++k)
                points[k] = parentDepuisZero(f, a, k);
            bool troisPoints = true;
            for (int k = 0; k < 3; ++k)
                troisPoints =
                    troisPoints && !estIndefini(f, points[k]) && objet(f, points[k]).nature == kNaturePoint;
            if (troisPoints) arrondiDesTroisPoints(f, points[0], points[1], points[2], p);
        }
        return true;
    }
    arrondiDesTroisPoints(f, a, b, c, p);
    p.origine = pointObjet(f, a);
    return true;
}

namespace {
// Every component of u x v below the bound.
bool produitVectorielSous(const V3Test& u, const V3Test& v, double borne) {
    const V3Test w = vectoriel(u, v);
    return std::fabs(w.x) < borne && std::fabs(w.y) < borne && std::fabs(w.z) < borne;
}

// Collinear by the solver's tolerance, or within the rounding of grandeur
// where that is larger.
bool colineairesSolveur(const V3Test& u, const V3Test& v, double grandeur) {
    return vecteursColineaires(u.x, u.y, u.z, v.x, v.y, v.z) ||
           produitVectorielSous(u, v, arrondiDe(grandeur));
}
} // namespace

bool colineairesAvecTolerance(const V3Test& u, const V3Test& v, double grandeur) {
    return produitVectorielSous(u, v, seuilArrondi(0.01 * toleranceTest(), grandeur));
}

bool colineaires(const V3Test& u, const V3Test& v, double grandeur) {
    return toleranceTest() == 0 ? colineairesSolveur(u, v, grandeur)
                                : colineairesAvecTolerance(u, v, grandeur);
}

namespace {
bool memeSensSurUneComposante(const V3Test& u, const V3Test& v, double seuil) {
    if (std::fabs(v.x) < seuil) return u.y * v.y > 0;
    return u.x * v.x > 0;
}
} // namespace

bool memeSensColineaires(const V3Test& u, const V3Test& v, double grandeur) {
    return colineairesSolveur(u, v, grandeur) && memeSensSurUneComposante(u, v, 0.0001);
}

bool memeSensAvecTolerance(const V3Test& u, const V3Test& v, double grandeur) {
    return colineairesAvecTolerance(u, v, grandeur) && memeSensSurUneComposante(u, v, 0.01 * toleranceTest());
}

bool memeSens(const V3Test& u, const V3Test& v, double grandeur) {
    // A vector along z alone has no x or y to judge its sense by: its z
    // component decides then.
    if (std::fabs(v.x) < 0.0001 && std::fabs(v.y) < 0.0001 && std::fabs(u.x) < 0.0001 &&
        std::fabs(u.y) < 0.0001)
        return colineaires(u, v, grandeur) && u.z * v.z > 0;
    return toleranceTest() == 0 ? memeSensColineaires(u, v, grandeur) : memeSensAvecTolerance(u, v, grandeur);
}

bool orthogonauxAvecTolerance(const V3Test& u, const V3Test& v, double grandeur) {
    return std::fabs(scalaire(u, v)) < seuilArrondi(borneAngle(0.0001), grandeur);
}

bool pointsConfondusAvecTolerance(const TfigureKalmetra& f, int a, int b) {
    const double grandeur = std::max(grandeurPoint(pointObjet(f, a)), grandeurPoint(pointObjet(f, b)));
    return normeDirectionObjet(f, a, b) < seuilArrondi(borneDistance(f, 0.0001), grandeur);
}

bool pointsConfondusParArrondi(const V3Test& a, const V3Test& b) {
    return longueur(moins(a, b)) < seuilArrondi(1e-10, std::max(grandeurPoint(a), grandeurPoint(b)));
}

bool pointSurDroiteTest(const V3Test& p, const TDroiteTest& d, double borne) {
    // The length of w x d, not the root of |w|^2 - (w.d)^2: far from the
    // origin of the line that difference loses the small distances the
    // tests compare against 1e-6 to rounding.
    return longueur(vectoriel(moins(p, d.origine), d.direction)) < seuilArrondi(borne, grandeurEcart(p, d));
}

TDroiteTest droiteParDeuxPoints(const V3Test& a, const V3Test& b) {
    TDroiteTest d{a, moins(b, a), b};
    const double l = longueur(d.direction);
    d.direction = {d.direction.x / l, d.direction.y / l, d.direction.z / l};
    d.grandeur = std::max(grandeurPoint(a), grandeurPoint(b));
    d.grandeurDirection = grandeurDeDirection(d.grandeur, l);
    return d;
}

bool pointSurDroite(const TfigureKalmetra& f, int p, int a, int b) {
    if (estIndefini(f, p)) return false;
    TDroiteTest d;
    if (!droiteDe(f, a, b, d)) return false;
    return pointSurDroiteTest(pointObjet(f, p), d, borneDistance(f, 0.0001));
}

bool pointSurDemiDroite(const TfigureKalmetra& f, int p, int a, int b) {
    if (estIndefini(f, p) || estIndefini(f, a) || (b != 0 && estIndefini(f, b))) return false;
    const V3Test P = pointObjet(f, p), A = pointObjet(f, a);
    // A point on the origin, to the rounding of their coordinates, gives no
    // direction to judge a sense by.
    if (pointsConfondusParArrondi(P, A)) return true;
    TDroiteTest d;
    if (!droiteDe(f, a, b, d)) return false;
    const TDroiteTest ap = droiteParDeuxPoints(A, P);
    return pointSurDroiteTest(P, d, borneDistance(f, 0.000001)) &&
           memeSens(ap.direction, d.direction, ap.grandeurDirection + d.grandeurDirection);
}

bool pointSurSegment(const TfigureKalmetra& f, int p, int a, int b) {
    if (estIndefini(f, p) || estIndefini(f, a) || (b != 0 && estIndefini(f, b))) return false;
    const V3Test P = pointObjet(f, p), A = pointObjet(f, a);
    // A segment object carries its second end in its values 3 to 5 (from 0).
    const V3Test B =
        b != 0 ? pointObjet(f, b)
               : V3Test{valeurDepuisZero(f, a, 3), valeurDepuisZero(f, a, 4), valeurDepuisZero(f, a, 5)};
    if (pointsConfondusParArrondi(P, A) || pointsConfondusParArrondi(P, B)) return true;
    if (pointsConfondusParArrondi(A, B)) return false;
    const TDroiteTest ap = droiteParDeuxPoints(A, P), pb = droiteParDeuxPoints(P, B);
    return pointSurDroiteTest(P, droiteParDeuxPoints(A, B), borneDistance(f, 0.000001)) &&
           memeSens(ap.direction, pb.direction, ap.grandeurDirection + pb.grandeurDirection);
}

bool pointSurPlanTest(const V3Test& p, const TPlanTest& plan) {
    return std::fabs(scalaire(plan.normale, p) + plan.d) <
           seuilArrondi(borneAngle(0.000001), grandeurEcart(p, plan));
}

bool pointSurPlan(const TfigureKalmetra& f, int p, int a, int b, int c) {
    if (estIndefini(f, p)) return false;
    TPlanTest plan;
    if (!planDe(f, a, b, c, plan)) return false;
    return pointSurPlanTest(pointObjet(f, p), plan);
}

V3Test imageParTransformation(const TfigureKalmetra& f, const V3Test& p, int t) {
    return {valeurDepuisZero(f, t, 0) + p.x * valeurDepuisZero(f, t, 1) + p.y * valeurDepuisZero(f, t, 2) +
                p.z * valeurDepuisZero(f, t, 3),
            valeurDepuisZero(f, t, 4) + p.x * valeurDepuisZero(f, t, 5) + p.y * valeurDepuisZero(f, t, 6) +
                p.z * valeurDepuisZero(f, t, 7),
            valeurDepuisZero(f, t, 8) + p.x * valeurDepuisZero(f, t, 9) + p.y * valeurDepuisZero(f, t, 10) +
                p.z * valeurDepuisZero(f, t, 11)};
}

bool valeursProches(double a, double b, double borne) {
    return std::fabs(a - b) < seuilArrondi(borne, std::max(std::fabs(a), std::fabs(b)));
}

bool valeursEgales(const double* a, const double* b, int n, double borne) {
    for (int k = 0; k < n; ++k)
        if (!valeursProches(a[k], b[k], borne)) return false;
    return true;
}

bool valeursObjetsEgales(const TfigureKalmetra& f, int i, int j, double borne, int n) {
    if (n > 12) n = 12;
    const int m = std::min({n, int(objet(f, i).nombreValeurs), int(objet(f, j).nombreValeurs)});
    if (objet(f, i).nombreValeurs != objet(f, j).nombreValeurs && m < n) return false;
    for (int k = 0; k < m; ++k)
        if (!valeursProches(valeurDepuisZero(f, i, k), valeurDepuisZero(f, j, k), borne)) return false;
    return true;
}

namespace {
// The value of a function or sequence object at x; false when undefined.
bool valeurFonction(const TfigureKalmetra& f, int objetFonction, double x, double& y) {
    if (estIndefini(f, objetFonction)) return false;
    const EvaluateurFonctionObjet e = evaluateurFonctionObjet();
    if (!e) return false;
    return e(f, objetFonction, x, 0, 0, y) && std::isfinite(y);
}

bool memeValeur(const TfigureKalmetra& f, int u, int v, double x, double borne) {
    double a = 0, b = 0;
    const bool da = valeurFonction(f, u, x, a), db = valeurFonction(f, v, x, b);
    if (!da && !db) return true;
    if (da != db) return false;
    return valeursProches(a, b, borne);
}
} // namespace

bool fonctionsEgalesSurIntervalle(const TfigureKalmetra& f, int u, int v, double a, double b, double N,
                                  double borne) {
    const double n = arrondiPair(N);
    if (!(n >= 1)) return false;
    if (b < a) std::swap(a, b);
    if (n == 1) return memeValeur(f, u, v, a, borne);
    const int nombre = int(std::min(n, 100000.0));
    for (int m = 0; m < nombre; ++m)
        if (!memeValeur(f, u, v, a + m * (b - a) / (nombre - 1), borne)) return false;
    return true;
}

bool suitesEgalesSurIntervalle(const TfigureKalmetra& f, int u, int v, double a, double b, double borne) {
    double debut = arrondiPair(a), fin = arrondiPair(b);
    if (fin < debut) std::swap(debut, fin);
    if (fin - debut > 100000) fin = debut + 100000;
    for (double k = debut; k <= fin; k += 1)
        if (!memeValeur(f, u, v, k, borne)) return false;
    return true;
}

} // namespace km32
