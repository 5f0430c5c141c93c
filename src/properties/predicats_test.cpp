// The predicate of each test code on the figure's current values.
#include "properties/predicats_test.h"

#include <cmath>
#include <numbers>

#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/solides/polyedres.h"
#include "model/vecteurs.h"
#include "properties/primitives_test.h"

namespace km32 {

namespace {

// The full turn used to wrap the arc angle into [0, kDeuxPi).
constexpr double kDeuxPi = 6.2831854;

// What a scan of items (single objects, pairs or triples) found.
struct TAnalyse {
    bool tousValides = true;
    bool tousInvalides = true;
    // Item indices count from 1; 0 means no such item.
    int premierValide = 0;
    int dernierValide = 0;
    int premierInvalide = 0;
};

// Calls valide once for each k from 1 to nombre. For example, the pattern invalid, valid, invalid,
// valid gives premierValide 2, dernierValide 4 and premierInvalide 1. With nombre 0 or less, both
// tousValides and tousInvalides stay true.
template <class Valide> TAnalyse analyse(int nombre, Valide valide) {
    TAnalyse a;
    for (int k = 1; k <= nombre; ++k) {
        if (valide(k)) {
            a.tousInvalides = false;
            if (a.premierValide == 0) a.premierValide = k;
            a.dernierValide = k;
        } else {
            a.tousValides = false;
            if (a.premierInvalide == 0) a.premierInvalide = k;
        }
    }
    return a;
}

int objetA(const TArgumentsTest& a, int k) {
    // Out-of-range places give 0, so a computed index such as n - 1 with n = 0 reads as no object.
    return k >= 1 && k <= a.nombre ? a.objets[std::size_t(k)] : 0;
}

// Two-answer form: points 1..nombrePoints against a reference that is valid
// or not, the row's predicate on each defined point.
template <class Predicat>
void pointsContreReference(const TfigureKalmetra& f, const TArgumentsTest& a, int nombrePoints,
                           bool referenceValide, Predicat predicat, bool variante, TReponseTest& r) {
    r.indecidable = 0;
    const TAnalyse an = analyse(nombrePoints, [&](int k) { return !estIndefini(f, objetA(a, k)); });
    // With an invalid reference or every point undefined, the answer is undecidable and true. It
    // returns before variante is applied, so the negated forms answer true here as well.
    if (an.tousInvalides || !referenceValide) {
        r.indecidable = 1;
        r.vrai = 1;
        return;
    }
    // Some points undefined makes the answer undecidable, but the defined points still decide
    // vrai.
    if (!an.tousValides) r.indecidable = 1;
    r.vrai = 1;
    for (int k = 1; k <= nombrePoints; ++k) {
        const int p = objetA(a, k);
        // Undefined points are skipped; the first defined point that fails makes the answer false.
        if (estIndefini(f, p)) continue;
        if (!predicat(p)) {
            r.vrai = 0;
            break;
        }
    }
    if (variante) r.vrai = !r.vrai;
}

// Four-answer form: the first valid item against every later valid one.
template <class Valide, class Egaux>
void compareQuatre(int nombre, Valide valide, Egaux egaux, TReponseTest& r) {
    const TAnalyse an = analyse(nombre, valide);
    r.indecidable = 0;
    if (an.tousInvalides) {
        r.indecidable = 1;
        r.vrai = 1;
        return;
    }
    if (!an.tousValides) {
        r.indecidable = 1;
        r.qualificatifSignale = 1;
        // The qualifier reports the index of the first invalid item, capped at 255. For example,
        // with items valid, invalid, valid it is 2, and item 1 is compared with item 3.
        r.qualificatif = uint8_t(std::min(an.premierInvalide, 255));
    }
    r.vrai = 1;
    for (int k = an.premierValide + 1; k <= nombre; ++k) {
        if (!valide(k)) continue;
        if (!egaux(an.premierValide, k)) {
            r.vrai = 0;
            return;
        }
    }
}

// Objects of one kind compared by their first n values.
void objetsEgauxParValeurs(const TfigureKalmetra& f, const TArgumentsTest& a, int n, TReponseTest& r) {
    // Objects count as equal when their first n values agree within this bound.
    const double borne = borneAngle(0.0001);
    compareQuatre(
        a.nombre, [&](int k) { return !estIndefini(f, objetA(a, k)); },
        [&](int i, int j) { return valeursObjetsEgales(f, objetA(a, i), objetA(a, j), borne, n); }, r);
}

// ---- Points on an object ----

void pointsSurCercle(const TfigureKalmetra& f, const TArgumentsTest& a, bool arc, bool variante,
                     TReponseTest& r) {
    // The circle is the last argument: its centre is its point, values 3 to 5 are the axis, value
    // 6 the radius, values 7 to 9 the start point and value 10 the signed arc angle. A point is on
    // the circle when its distance to the centre matches the radius and its direction is
    // orthogonal to the axis. For an arc, its angle from the start must not exceed the arc's.
    const int c = objetA(a, a.nombre);
    const bool valide = !estIndefini(f, c);
    auto surCercle = [&](int p) {
        const V3Test centre = pointObjet(f, c);
        const V3Test axe{valeurDepuisZero(f, c, 3), valeurDepuisZero(f, c, 4), valeurDepuisZero(f, c, 5)};
        const double rayon = valeurDepuisZero(f, c, 6);
        const V3Test P = pointObjet(f, p);
        V3Test cp = moins(P, centre);
        // The distance carries the rounding of both points and the radius
        // that of its own magnitude; the direction of cp that of the points
        // over its length, and the axis that of the centre over the radius.
        const double grandeur = std::max(grandeurPoint(P), grandeurPoint(centre));
        if (!(std::fabs(longueur(cp) - rayon) <
              seuilArrondi(borneDistance(f, 0.0001), grandeur + std::fabs(rayon))))
            return false;
        V3Test u = cp;
        // The orthogonality check is made only when cp could be made a unit vector.
        if (unitaire(u) &&
            !orthogonauxAvecTolerance(u, axe,
                                      1 + grandeur / longueur(cp) + grandeurPoint(centre) / std::fabs(rayon)))
            return false;
        if (!arc) return true;
        V3Test n = axe;
        double angleArc = valeurDepuisZero(f, c, 10);
        // A negative arc angle flips the axis and makes the angle positive, so angles are measured
        // the same way round for both signs.
        if (angleArc < 0) n = {-n.x, -n.y, -n.z}, angleArc = -angleArc;
        const V3Test pointDebut{valeurDepuisZero(f, c, 7), valeurDepuisZero(f, c, 8),
                                valeurDepuisZero(f, c, 9)};
        const V3Test debut = moins(pointDebut, centre);
        // atan2 of (debut × cp) · n and debut · cp is the signed angle from the start point to P
        // about n. The wrap below brings, for example, -π/2 to 3π/2.
        double angle = std::atan2(scalaire(vectoriel(debut, cp), n), scalaire(debut, cp));
        if (angle < 0) angle += kDeuxPi;
        if (angle >= kDeuxPi) angle -= kDeuxPi;
        // An end of the arc is on it to the rounding of its angle: that of
        // the coordinates over the radius.
        const double grandeurAngle = std::max(grandeur, grandeurPoint(pointDebut)) / longueur(cp);
        return angle <= angleArc + seuilArrondi(1e-9, grandeurAngle);
    };
    // All arguments but the last are points.
    pointsContreReference(f, a, a.nombre - 1, valide, surCercle, variante, r);
}

void pointsAlignesTest(const TfigureKalmetra& f, const TArgumentsTest& a, bool variante, TReponseTest& r) {
    const int n = a.nombre;
    const TAnalyse an = analyse(n, [&](int k) { return !estIndefini(f, objetA(a, k)); });
    r.indecidable = an.tousValides ? 0 : 1;
    if (an.tousInvalides) {
        r.vrai = 1;
        return;
    }
    int premier = an.premierValide;
    const int dernier = an.dernierValide;
    auto confondus = [&](int i, int j) {
        return pointsConfondusParArrondi(pointObjet(f, objetA(a, j)), pointObjet(f, objetA(a, i)));
    };
    // While the first and last valid points coincide, no line can be drawn between them, so the
    // first moves on to the next defined point. For example, with A, B, C where A = C, premier
    // moves to B.
    while (premier < dernier && confondus(premier, dernier)) {
        int suivant = premier + 1;
        while (suivant < dernier && estIndefini(f, objetA(a, suivant)))
            ++suivant;
        premier = suivant;
    }
    r.vrai = 1;
    // With premier and dernier less than two places apart, no point lies between them and the
    // answer stays true.
    if (dernier - premier >= 2) {
        for (int k = premier + 1; k < dernier; ++k) {
            const int p = objetA(a, k);
            if (estIndefini(f, p)) continue;
            if (!pointSurDroite(f, p, objetA(a, premier), objetA(a, dernier))) {
                r.vrai = 0;
                break;
            }
        }
    }
    if (variante) r.vrai = !r.vrai;
}

void pointsConfondus(const TfigureKalmetra& f, const TArgumentsTest& a, int debut, int nombre, bool variante,
                     TReponseTest& r) {
    // Tests the nombre places starting at debut; indices in the analysis and in the qualifier
    // count from debut as 1.
    auto valide = [&](int k) { return !estIndefini(f, objetA(a, debut + k - 1)); };
    const TAnalyse an = analyse(nombre, valide);
    r.indecidable = 0;
    if (an.tousInvalides) {
        r.indecidable = 1;
        r.vrai = 1;
        return;
    }
    if (!an.tousValides) {
        r.indecidable = 1;
        r.qualificatifSignale = 1;
        r.qualificatif = uint8_t(an.premierInvalide);
    }
    const int dernier = objetA(a, debut + an.dernierValide - 1);
    r.vrai = 1;
    for (int k = an.premierValide; k < an.dernierValide; ++k) {
        if (!valide(k)) continue;
        // Each earlier valid point is compared with the last valid one.
        if (!pointsConfondusAvecTolerance(f, objetA(a, debut + k - 1), dernier)) {
            r.vrai = 0;
            break;
        }
    }
    if (variante) r.vrai = !r.vrai;
}

void pointsEgauxDeuxADeux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    // Point k is paired with point k + m. For example, A, B, C, D checks A = C and B = D.
    const int m = a.nombre / 2;
    r.vrai = 1;
    r.indecidable = 0;
    for (int k = 1; k <= m; ++k) {
        TArgumentsTest paire;
        paire.nombre = 2;
        paire.objets[1] = uint8_t(objetA(a, k));
        paire.objets[2] = uint8_t(objetA(a, k + m));
        TReponseTest rp;
        pointsConfondus(f, paire, 1, 2, false, rp);
        if (rp.indecidable) r.indecidable = 1;
        // A later pair's qualifier overwrites an earlier one. An undecidable pair answers true, so
        // the loop goes on to the next pair.
        if (rp.qualificatifSignale) r.qualificatifSignale = 1, r.qualificatif = rp.qualificatif;
        if (!rp.vrai) {
            r.vrai = 0;
            return;
        }
    }
}

void milieu(const TfigureKalmetra& f, const TArgumentsTest& a, bool variante, TReponseTest& r) {
    // The first argument is the candidate midpoint and the next two are the ends.
    const int p = objetA(a, 1), m1 = objetA(a, 2), m2 = objetA(a, 3);
    if (estIndefini(f, p) || estIndefini(f, m1) || estIndefini(f, m2)) {
        r.indecidable = 1;
        r.vrai = 1;
        return;
    }
    r.indecidable = 0;
    const V3Test A = pointObjet(f, m1), B = pointObjet(f, m2);
    const V3Test M{(A.x + B.x) / 2, (A.y + B.y) / 2, (A.z + B.z) / 2};
    const V3Test P = pointObjet(f, p);
    const double grandeur = std::max({grandeurPoint(P), grandeurPoint(A), grandeurPoint(B)});
    r.vrai = longueur(moins(P, M)) < seuilArrondi(borneDistance(f, 0.000001), grandeur);
    if (variante) r.vrai = !r.vrai;
}

// The magnitude whose rounding the image of p carries: the sum of the
// magnitudes of the terms of its largest coordinate.
double grandeurImage(const TfigureKalmetra& f, const V3Test& p, int t) {
    double grandeur = 0;
    for (int ligne = 0; ligne < 3; ++ligne) {
        // The transformation's values come in rows of four from value 0: a constant, then the
        // coefficients of x, y and z.
        const int k = 4 * ligne;
        grandeur = std::max(grandeur, std::fabs(valeurDepuisZero(f, t, k)) +
                                          std::fabs(p.x * valeurDepuisZero(f, t, k + 1)) +
                                          std::fabs(p.y * valeurDepuisZero(f, t, k + 2)) +
                                          std::fabs(p.z * valeurDepuisZero(f, t, k + 3)));
    }
    return grandeur;
}

void imagesParTransformation(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    const int t = objetA(a, a.nombre);
    // The transformation is the last argument. The first m points should map onto the next m: with
    // nombre 5, m is 2, A maps to C and B to D.
    const int m = (a.nombre - 1) / 2;
    r.indecidable = 0;
    r.vrai = 1;
    if (estIndefini(f, t) || m < 1) {
        r.indecidable = 1;
        return;
    }
    for (int k = 1; k <= m; ++k) {
        const int p = objetA(a, k), q = objetA(a, k + m);
        // A pair with an undefined point makes the answer undecidable and is skipped; the other
        // pairs still decide.
        if (estIndefini(f, p) || estIndefini(f, q)) {
            r.indecidable = 1;
            continue;
        }
        const V3Test image = imageParTransformation(f, pointObjet(f, p), t);
        const V3Test Q = pointObjet(f, q);
        const double grandeur = std::max(grandeurPoint(Q), grandeurImage(f, pointObjet(f, p), t));
        if (!(longueur(moins(Q, image)) < seuilArrondi(borneDistance(f, 0.0001), grandeur))) {
            r.vrai = 0;
            return;
        }
    }
}

// ---- Lines among themselves ----

int nombrePaires(int n) {
    // Halves the argument count through arrondiPair; for an even count this is exact, so 6 gives 3
    // pairs.
    return int(arrondiPair(n / 2.0));
}

bool paireValide(const TfigureKalmetra& f, const TArgumentsTest& a, int k, TDroiteTest& d) {
    // Pair k takes places 2k - 1 and 2k; droiteDe fills d and reports whether they define a line.
    return droiteDe(f, objetA(a, 2 * k - 1), objetA(a, 2 * k), d);
}

// Two-answer form over pairs: every earlier valid pair against the reference
// (the last valid pair, or the last pair of the list when derniere is set).
template <class Predicat>
void droitesEntreElles(const TfigureKalmetra& f, const TArgumentsTest& a, bool derniere, Predicat predicat,
                       bool variante, TReponseTest& r) {
    const int n = nombrePaires(a.nombre);
    TDroiteTest d;
    const TAnalyse an = analyse(n, [&](int k) { return paireValide(f, a, k, d); });
    r.indecidable = an.tousValides ? 0 : 1;
    if (an.tousInvalides) {
        r.vrai = 1;
        return;
    }
    const int reference = derniere ? n : an.dernierValide;
    TDroiteTest ref;
    // When the reference pair is invalid, which can happen only with derniere set, the answer is
    // true and undecidability is as set above.
    if (!paireValide(f, a, reference, ref)) {
        r.vrai = 1;
        return;
    }
    r.vrai = 1;
    int valides = 0;
    for (int k = 1; k < reference; ++k) {
        if (!paireValide(f, a, k, d)) continue;
        ++valides;
        if (!predicat(d, ref)) {
            r.vrai = 0;
            break;
        }
    }
    // With no valid pair before the reference, the answer is true.
    if (valides == 0) r.vrai = 1;
    if (variante) r.vrai = !r.vrai;
}

bool paralleles(const TDroiteTest& d, const TDroiteTest& ref) {
    // The rounding allowed is the sum of the two directions' magnitudes.
    return colineaires(d.direction, ref.direction, d.grandeurDirection + ref.grandeurDirection);
}

bool coplanaires(const TDroiteTest& d, const TDroiteTest& ref) {
    // The lines lie in one plane when the triple product of the two directions and the gap between
    // their origins vanishes.
    const V3Test w = moins(d.origine, ref.origine);
    // (u x v) . w carries the rounding of w (that of the two points) and
    // that of each direction times |w|.
    const double grandeur =
        std::max(d.grandeur, ref.grandeur) + longueur(w) * (d.grandeurDirection + ref.grandeurDirection);
    return std::fabs(scalaire(vectoriel(d.direction, ref.direction), w)) <
           seuilArrondi(borneAngle(0.00000001), grandeur);
}

// genre 24 compares lines: collinear directions, with the origin of one on the other. genre 25
// compares half-lines: same sense and the same origin. Any other genre compares segments: the same
// two ends, in either order.
void droitesEgales(const TfigureKalmetra& f, const TArgumentsTest& a, int genre, TReponseTest& r) {
    const int n = nombrePaires(a.nombre);
    TDroiteTest d;
    compareQuatre(
        n, [&](int k) { return paireValide(f, a, k, d); },
        [&](int i, int j) {
            TDroiteTest di, dj;
            paireValide(f, a, i, di);
            paireValide(f, a, j, dj);
            switch (genre) {
            case 24:
                return colineaires(di.direction, dj.direction, di.grandeurDirection + dj.grandeurDirection) &&
                       pointSurDroiteTest(di.origine, dj, borneDistance(f, 0.0001));
            case 25:
                return memeSens(di.direction, dj.direction, di.grandeurDirection + dj.grandeurDirection) &&
                       longueur(moins(di.origine, dj.origine)) <
                           seuilArrondi(borneDistance(f, 0.0001), std::max(di.grandeur, dj.grandeur));
            default: {
                const double e = borneDistance(f, 0.0001);
                auto proches = [&](const V3Test& p, const V3Test& q) {
                    return longueur(moins(p, q)) <
                           seuilArrondi(e, std::max(grandeurPoint(p), grandeurPoint(q)));
                };
                return (proches(di.origine, dj.origine) && proches(di.second, dj.second)) ||
                       (proches(di.origine, dj.second) && proches(di.second, dj.origine));
            }
            }
        },
        r);
}

// Lines (pairs) then a plane (its last three arguments).
template <class Predicat>
void droitesEtPlan(const TfigureKalmetra& f, const TArgumentsTest& a, Predicat predicat, TReponseTest& r) {
    const int n = a.nombre;
    TPlanTest plan;
    // The plane comes from the last three places, and at least three are needed.
    const bool planValide = n >= 3 && planDe(f, objetA(a, n - 2), objetA(a, n - 1), objetA(a, n), plan);
    TArgumentsTest droites = a;
    // The copy is trimmed to the places before the plane, so its pairs cover only the lines. For
    // example, with nombre 7 the plane comes from places 5 to 7 and the pairs are (1,2) and (3,4).
    droites.nombre = uint8_t(std::max(0, n - 3));
    const int paires = nombrePaires(droites.nombre);
    TDroiteTest d;
    const TAnalyse an = analyse(paires, [&](int k) { return paireValide(f, droites, k, d); });
    r.indecidable = an.tousValides ? 0 : 1;
    if (an.tousInvalides || !planValide) {
        r.indecidable = 1;
        r.vrai = 1;
        return;
    }
    r.vrai = 1;
    for (int k = 1; k <= paires; ++k) {
        if (!paireValide(f, droites, k, d)) continue;
        if (!predicat(d, plan)) {
            r.vrai = 0;
            return;
        }
    }
}

// ---- Planes ----

bool tripleValide(const TfigureKalmetra& f, const TArgumentsTest& a, int k, TPlanTest& p) {
    // Triple k takes places 3k - 2 to 3k.
    return planDe(f, objetA(a, 3 * k - 2), objetA(a, 3 * k - 1), objetA(a, 3 * k), p);
}

bool plansAccordes(const TPlanTest& p, const TPlanTest& q, bool avecConstante, double borne) {
    // Without avecConstante both constants are 0, so only the normals are compared, which tests
    // parallel planes.
    const double a[4] = {p.normale.x, p.normale.y, p.normale.z, avecConstante ? p.d : 0};
    const double b[4] = {q.normale.x, q.normale.y, q.normale.z, avecConstante ? q.d : 0};
    const double c[4] = {-b[0], -b[1], -b[2], -b[3]};
    // The normals carry the rounding of their points over their sides, the
    // constants also that of the normal over the distance to the origin.
    const double borneNormale = seuilArrondi(borne, p.grandeurNormale + q.grandeurNormale);
    const double borneConstante = seuilArrondi(borne, grandeurConstante(p) + grandeurConstante(q));
    auto accordes = [&](const double* e) {
        return valeursEgales(a, e, 3, borneNormale) && valeursProches(a[3], e[3], borneConstante);
    };
    // The reversed coefficients of q are accepted too, so two planes with opposite normals still
    // agree.
    return accordes(b) || accordes(c);
}

void plans(const TfigureKalmetra& f, const TArgumentsTest& a, bool egaux, TReponseTest& r) {
    // The count of triples, halved in the same way as pairs: 9 arguments give 3 planes.
    const int n = int(arrondiPair(a.nombre / 3.0));
    TPlanTest p;
    const double borne = borneAngle(0.0001);
    const TAnalyse an = analyse(n, [&](int k) { return tripleValide(f, a, k, p); });
    if (egaux) {
        // Each earlier valid plane against the last valid one.
        r.indecidable = 0;
        r.vrai = 1;
        if (an.tousInvalides) {
            r.indecidable = 1;
            return;
        }
        if (!an.tousValides) {
            r.indecidable = 1;
            r.qualificatifSignale = 1;
            r.qualificatif = uint8_t(an.premierInvalide);
        }
        TPlanTest ref;
        // The last valid plane is the reference; code 41 compares constants as well, and code 42
        // only the normals.
        tripleValide(f, a, an.dernierValide, ref);
        for (int k = 1; k < an.dernierValide; ++k) {
            if (tripleValide(f, a, k, p) && !plansAccordes(p, ref, true, borne)) {
                r.vrai = 0;
                return;
            }
        }
        return;
    }
    r.indecidable = an.tousValides ? 0 : 1;
    r.vrai = 1;
    if (an.tousInvalides) return;
    TPlanTest ref;
    tripleValide(f, a, an.dernierValide, ref);
    for (int k = 1; k < an.dernierValide; ++k) {
        if (!tripleValide(f, a, k, p)) continue;
        if (!plansAccordes(p, ref, false, borne)) {
            r.vrai = 0;
            return;
        }
    }
}

// ---- Circles and spheres ----

void cerclesEgaux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    const double borne = borneAngle(0.0001);
    compareQuatre(
        a.nombre, [&](int k) { return !estIndefini(f, objetA(a, k)); },
        [&](int i, int j) {
            const int c1 = objetA(a, i), c2 = objetA(a, j);
            double u[7], v[7];
            for (int k = 0; k < 7; ++k)
                u[k] = valeurDepuisZero(f, c1, k), v[k] = valeurDepuisZero(f, c2, k);
            // Values 0 to 2 are compared first, then values 3 to 6, the axis and the radius, with
            // the same bound.
            return valeursEgales(u, v, 3, borne) && valeursEgales(u + 3, v + 3, 4, borne);
        },
        r);
}

void cerclesDansPlan(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    const int n = a.nombre;
    TPlanTest plan;
    // At least four places are needed: one circle and the three objects of the plane.
    const bool planValide = n >= 4 && planDe(f, objetA(a, n - 2), objetA(a, n - 1), objetA(a, n), plan);
    const double borne = borneAngle(0.0001);
    pointsContreReference(
        f, a, n - 3, planValide,
        [&](int c) {
            const double axe[3] = {valeurDepuisZero(f, c, 3), valeurDepuisZero(f, c, 4),
                                   valeurDepuisZero(f, c, 5)};
            const double nn[3] = {plan.normale.x, plan.normale.y, plan.normale.z};
            const double no[3] = {-nn[0], -nn[1], -nn[2]};
            // The axis carries the rounding of the centre over the radius.
            const double borneAxe = seuilArrondi(
                borne, 1 + grandeurPoint(pointObjet(f, c)) / std::fabs(valeurDepuisZero(f, c, 6)) +
                           plan.grandeurNormale);
            // A circle lies in the plane when its axis is along the plane's normal, in either
            // sense, and its centre is on the plane.
            return (valeursEgales(axe, nn, 3, borneAxe) || valeursEgales(axe, no, 3, borneAxe)) &&
                   pointSurPlanTest(pointObjet(f, c), plan);
        },
        false, r);
}

void cerclesSurSphere(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    const int s = objetA(a, a.nombre);
    pointsContreReference(
        f, a, a.nombre - 1, !estIndefini(f, s),
        [&](int c) {
            const V3Test centre = pointObjet(f, c);
            const V3Test axe{valeurDepuisZero(f, c, 3), valeurDepuisZero(f, c, 4), valeurDepuisZero(f, c, 5)};
            const double rayon = valeurDepuisZero(f, c, 6);
            const V3Test C = pointObjet(f, s);
            const V3Test w = moins(centre, C);
            // The sphere's centre is its point and value 3 its radius.
            const double R = valeurDepuisZero(f, s, 3);
            const double w2 = scalaire(w, w);
            // w carries the rounding of both centres, the axis that of the
            // circle's centre over its radius; the squares their own.
            const double grandeur = std::max(grandeurPoint(centre), grandeurPoint(C));
            const double lw = longueur(w);
            // The circle is on the sphere when the gap between the centres lies along the circle's
            // axis and |w|² + r² = R². For example, R = 5, r = 3 and |w| = 4 give 16 + 9 - 25 = 0.
            return colineaires(w, axe, grandeur + lw * (1 + grandeurPoint(centre) / std::fabs(rayon))) &&
                   std::fabs(w2 + rayon * rayon - R * R) <
                       seuilArrondi(borneAngle(0.0001), w2 + rayon * rayon + R * R + 2 * lw * grandeur);
        },
        false, r);
}

// ---- Solids ----

const TDonneesPolyedre* donneesSolide(const TfigureKalmetra& f, int i) {
    // Null for an undefined object, an object with no solid slot, a figure with no table, or an
    // empty slot.
    if (estIndefini(f, i)) return nullptr;
    const TObjetFigure& o = objet(f, i);
    if (o.emplacementSolide == 0 || !f.tableDesPolyedres) return nullptr;
    if (!f.tableDesPolyedres->donnees[o.emplacementSolide]) return nullptr;
    return &donneesPolyedreObjet(f, i);
}

const TPolyedre* polyedreObjet(const TfigureKalmetra& f, int i) {
    const TDonneesPolyedre* d = donneesSolide(f, i);
    // Null as well for solids of other kinds.
    if (!d || d->genre != kGenrePolyedre) return nullptr;
    return &polyedreDe(*d);
}

void solidesRondsEgaux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    auto valeurs = [&](int k, double v[8]) {
        const TDonneesPolyedre* d = donneesSolide(f, objetA(a, k));
        if (!d || d->genre != kGenreSolideRond) return false;
        // The two base centres, then the radius of each base (R the base at
        // B, r the other one; not R2, which is R squared).
        const TDonneesSolideRond& s = solideRondDe(*d);
        const double w[8] = {s.base.x,        s.base.y,        s.base.z, s.autreCentre.x,
                             s.autreCentre.y, s.autreCentre.z, s.R,      s.r};
        std::copy(w, w + 8, v);
        return true;
    };
    const double borne = borneAngle(0.0001);
    compareQuatre(
        a.nombre,
        [&](int k) {
            double v[8];
            return valeurs(k, v);
        },
        [&](int i, int j) {
            double u[8], v[8];
            valeurs(i, u);
            valeurs(j, v);
            // The second solid with its bases exchanged, centres and radii together.
            const double e[8] = {v[3], v[4], v[5], v[0], v[1], v[2], v[7], v[6]};
            // Equal when all eight values agree as stored or with the second solid's bases
            // exchanged.
            return valeursEgales(u, v, 8, borne) || valeursEgales(u, e, 8, borne);
        },
        r);
}

// Every vertex of p has a vertex of q within the bound in each coordinate.
bool sommetsInclus(const TPolyedre& p, const TPolyedre& q, double borne) {
    // Only one way: several vertices of p may match the same vertex of q. polyedresEgaux adds
    // equal vertex and face counts.
    for (int i = 1; i <= p.nombreSommets; ++i) {
        const Tvecteur3& s = sommet(p, i);
        bool trouve = false;
        for (int j = 1; j <= q.nombreSommets && !trouve; ++j) {
            const Tvecteur3& t = sommet(q, j);
            trouve = valeursProches(s.x, t.x, borne) && valeursProches(s.y, t.y, borne) &&
                     valeursProches(s.z, t.z, borne);
        }
        if (!trouve) return false;
    }
    return true;
}

void polyedresEgaux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    const double borne = borneDistance(f, 0.0001);
    compareQuatre(
        a.nombre, [&](int k) { return polyedreObjet(f, objetA(a, k)) != nullptr; },
        [&](int i, int j) {
            // The order of the vertices does not matter; only their positions are matched.
            const TPolyedre& p = *polyedreObjet(f, objetA(a, i));
            const TPolyedre& q = *polyedreObjet(f, objetA(a, j));
            return p.nombreSommets == q.nombreSommets && p.nombreFaces == q.nombreFaces &&
                   sommetsInclus(p, q, borne);
        },
        r);
}

bool plansPolygonesAccordes(const TPolyedre& p, const TPolyedre& q, double borne) {
    // Only the plane of face 1 of each is compared, with its coefficients as stored or with all
    // their signs reversed.
    const TPlanOriente& a = p.faces[1].plan;
    const TPlanOriente& b = q.faces[1].plan;
    const double u[4] = {a.a, a.b, a.c, a.d};
    const double v[4] = {b.a, b.b, b.c, b.d};
    const double w[4] = {-b.a, -b.b, -b.c, -b.d};
    return valeursEgales(u, v, 4, borne) || valeursEgales(u, w, 4, borne);
}

void polygones(const TfigureKalmetra& f, const TArgumentsTest& a, bool inclus, TReponseTest& r) {
    const TPolyedre* p = polyedreObjet(f, objetA(a, 1));
    const TPolyedre* q = polyedreObjet(f, objetA(a, 2));
    r.vrai = 1;
    r.indecidable = 0;
    if (!p || !q) {
        r.indecidable = 1;
        // Code 55 reports which argument is missing: 2 when only the second one is undefined, 1
        // otherwise.
        if (!inclus && (p || q)) {
            r.qualificatifSignale = 1;
            r.qualificatif = p ? 2 : 1;
        }
        return;
    }
    const double borne = borneDistance(f, 0.0001);
    // Code 56 needs q to have at least as many vertices as p; code 55 needs the same count.
    if (inclus ? q->nombreSommets < p->nombreSommets : q->nombreSommets != p->nombreSommets) {
        r.vrai = 0;
        return;
    }
    r.vrai = plansPolygonesAccordes(*p, *q, borne) && sommetsInclus(*p, *q, borne);
}

// ---- Numbers, functions and sequences ----

// Operand k of codes 61 to 66: a number object (its first value) or the real
// given with the request; false when the object is undefined.
bool operande(const TfigureKalmetra& f, const TArgumentsTest& a, int k, int reel, double& v) {
    const int i = a.objets[std::size_t(k)];
    // kAucunObjet or 0 in object place k means the item was a number, read from real place reel.
    if (i == kAucunObjet || i == 0) {
        v = a.reels[std::size_t(reel)];
        return true;
    }
    if (estIndefini(f, i)) return false;
    v = valeurDepuisZero(f, i, 0);
    return true;
}

void nombresEgaux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    double x = 0, y = 0;
    const bool dx = operande(f, a, 1, 1, x), dy = operande(f, a, 2, 2, y);
    r.indecidable = 0;
    r.vrai = 1;
    if (!dx || !dy) {
        r.indecidable = 1;
        // When only one operand is undefined, the qualifier names it: 2 for the second, 1 for the
        // first.
        if (dx != dy) r.qualificatifSignale = 1, r.qualificatif = dx ? 2 : 1;
        return;
    }
    r.vrai = valeursProches(x, y, borneAngle(0.0001));
}

void ordreDeDeux(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    double x = 0, y = 0;
    r.vrai = 1;
    r.indecidable = 0;
    // Either operand undefined makes the answer undecidable and true; otherwise it is first ≤
    // second.
    if (!operande(f, a, 1, 1, x) || !operande(f, a, 2, 2, y)) {
        r.indecidable = 1;
        return;
    }
    r.vrai = x <= y;
}

void ordreDeTrois(const TfigureKalmetra& f, const TArgumentsTest& a, TReponseTest& r) {
    double v[4] = {0, 0, 0, 0};
    bool d[4] = {false, false, false, false};
    int indefinis = 0;
    for (int k = 1; k <= 3; ++k) {
        d[k] = operande(f, a, k, k, v[k]);
        if (!d[k]) ++indefinis;
    }
    r.indecidable = indefinis > 0;
    // A single undefined operand drops out of the chain: with the first undefined, only v2 ≤ v3 is
    // checked. Two or more undefined give true.
    if (indefinis == 0)
        r.vrai = v[1] <= v[2] && v[2] <= v[3];
    else if (indefinis == 1)
        r.vrai = !d[1] ? v[2] <= v[3] : !d[2] ? v[1] <= v[3] : v[1] <= v[2];
    else
        r.vrai = 1;
}

void fonctionsOuSuitesEgales(const TfigureKalmetra& f, const TArgumentsTest& a, bool suites,
                             TReponseTest& r) {
    double bornes[3] = {0, 0, 0};
    const int nombreBornes = suites ? 2 : 3;
    for (int k = 1; k <= nombreBornes; ++k) {
        // Bound k comes from operand k + 2 and real place k. An undefined bound reports qualifier
        // 255, which ends a run of trials at once.
        if (!operande(f, a, k + 2, k, bornes[k - 1])) {
            r.indecidable = 1;
            r.qualificatifSignale = 1;
            r.qualificatif = 255;
            return;
        }
    }
    if (suites) {
        for (int k = 0; k < 2; ++k) {
            // Sequence bounds must be non-negative and within 0.1 of a whole number: 2.05 passes,
            // and 2.5 or -1 report qualifier 255.
            if (bornes[k] < 0 || std::fabs(bornes[k] - std::round(bornes[k])) > 0.1) {
                r.indecidable = 1;
                r.qualificatifSignale = 1;
                r.qualificatif = 255;
                return;
            }
        }
    }
    const int u = objetA(a, 1), v = objetA(a, 2);
    const bool du = !estIndefini(f, u), dv = !estIndefini(f, v);
    r.indecidable = 0;
    r.vrai = 1;
    if (!du || !dv) {
        r.indecidable = 1;
        // When only one of the two objects is undefined, the qualifier names it: 2 for the second,
        // 1 for the first.
        if (du != dv) r.qualificatifSignale = 1, r.qualificatif = du ? 2 : 1;
        return;
    }
    const double borne = borneAngle(0.0001);
    r.vrai = suites ? suitesEgalesSurIntervalle(f, u, v, bornes[0], bornes[1], borne)
                    : fonctionsEgalesSurIntervalle(f, u, v, bornes[0], bornes[1], bornes[2], borne);
}

} // namespace

// Evaluates the predicate of one code on the current values. variante negates the answer only for
// codes 1 to 7, 9, 11, 22 and 23. Codes 13 to 21, 30, 32, 33 and 63 arrive here through
// evalueTestParCode. Codes with no case leave r as the caller built it.
void evaluePredicat(const TfigureKalmetra& f, uint8_t code, const TArgumentsTest& a, bool variante,
                    TReponseTest& r) {
    const int n = a.nombre;
    switch (code) {
    case 1:
    case 2:
    case 3: {
        const int d1 = objetA(a, n - 1), d2 = objetA(a, n);
        TDroiteTest d;
        // At least three places are needed: one point and the two objects that define the line.
        const bool valide = n >= 3 && droiteDe(f, d1, d2, d);
        pointsContreReference(
            f, a, n - 2, valide,
            [&](int p) {
                if (code == 1) return pointSurDroite(f, p, d1, d2);
                if (code == 2) return pointSurSegment(f, p, d1, d2);
                return pointSurDemiDroite(f, p, d1, d2);
            },
            variante, r);
        break;
    }
    case 4:
    case 5:
        pointsSurCercle(f, a, code == 5, variante, r);
        break;
    case 6:
        pointsAlignesTest(f, a, variante, r);
        break;
    case 7:
        pointsConfondus(f, a, 1, n, variante, r);
        break;
    case 8:
        pointsEgauxDeuxADeux(f, a, r);
        break;
    case 9:
        milieu(f, a, variante, r);
        break;
    case 10:
        imagesParTransformation(f, a, r);
        break;
    case 11: {
        TPlanTest plan;
        // The plane's three objects are the last places, with at least one point before them.
        const bool valide = n >= 4 && planDe(f, objetA(a, n - 2), objetA(a, n - 1), objetA(a, n), plan);
        pointsContreReference(
            f, a, n - 3, valide, [&](int p) { return pointSurPlanTest(pointObjet(f, p), plan); }, variante,
            r);
        break;
    }
    case 12: {
        const int s = objetA(a, n);
        pointsContreReference(
            f, a, n - 1, !estIndefini(f, s),
            [&](int p) {
                const double rayon = valeurDepuisZero(f, s, 3);
                const double grandeur =
                    std::max(grandeurPoint(pointObjet(f, s)), grandeurPoint(pointObjet(f, p))) +
                    std::fabs(rayon);
                // A point is on the sphere when its distance to the centre matches the radius,
                // value 3, within the rounding of both points and the radius.
                return std::fabs(normeDirectionObjet(f, s, p) - rayon) <
                       seuilArrondi(borneDistance(f, 0.0001), grandeur);
            },
            false, r);
        break;
    }
    case 22:
        // Code 22 compares each pair with the last valid pair; code 23 passes derniere so that the
        // last pair is always the reference.
        droitesEntreElles(f, a, false, paralleles, variante, r);
        break;
    case 23:
        droitesEntreElles(
            f, a, true,
            [](const TDroiteTest& d, const TDroiteTest& ref) {
                return orthogonauxAvecTolerance(d.direction, ref.direction,
                                                d.grandeurDirection + ref.grandeurDirection);
            },
            variante, r);
        break;
    case 24:
    case 25:
    case 26:
        droitesEgales(f, a, code, r);
        break;
    case 27:
        droitesEtPlan(
            f, a,
            [&](const TDroiteTest& d, const TPlanTest& p) {
                return pointSurPlanTest(d.origine, p) && pointSurPlanTest(d.second, p);
            },
            r);
        break;
    case 28:
        droitesEtPlan(
            f, a,
            [](const TDroiteTest& d, const TPlanTest& p) {
                return orthogonauxAvecTolerance(d.direction, p.normale,
                                                d.grandeurDirection + p.grandeurNormale);
            },
            r);
        break;
    case 29:
        droitesEtPlan(
            f, a,
            [](const TDroiteTest& d, const TPlanTest& p) {
                return colineaires(d.direction, p.normale, d.grandeurDirection + p.grandeurNormale);
            },
            r);
        break;
    case 31:
        droitesEntreElles(f, a, false, coplanaires, false, r);
        break;
    case 34:
        // The count passed to objetsEgauxParValeurs is how many leading values decide equality: 3
        // here, 11 for code 49, 4 for code 51, 12 for codes 59 and 71, and 1 for code 67.
        objetsEgauxParValeurs(f, a, 3, r);
        break;
    case 41:
        plans(f, a, true, r);
        break;
    case 42:
        plans(f, a, false, r);
        break;
    case 46:
        cerclesEgaux(f, a, r);
        break;
    case 47:
        cerclesDansPlan(f, a, r);
        break;
    case 48:
        cerclesSurSphere(f, a, r);
        break;
    case 49:
        objetsEgauxParValeurs(f, a, 11, r);
        break;
    case 51:
        objetsEgauxParValeurs(f, a, 4, r);
        break;
    case 52:
        solidesRondsEgaux(f, a, r);
        break;
    case 53:
        polyedresEgaux(f, a, r);
        break;
    case 55:
        polygones(f, a, false, r);
        break;
    case 56:
        polygones(f, a, true, r);
        break;
    case 59:
    case 71:
        objetsEgauxParValeurs(f, a, 12, r);
        break;
    case 61:
        nombresEgaux(f, a, r);
        break;
    case 62:
        ordreDeDeux(f, a, r);
        break;
    case 64:
        ordreDeTrois(f, a, r);
        break;
    case 65:
        fonctionsOuSuitesEgales(f, a, false, r);
        break;
    case 66:
        fonctionsOuSuitesEgales(f, a, true, r);
        break;
    case 67:
        objetsEgauxParValeurs(f, a, 1, r);
        break;
    default:
        break;
    }
}

} // namespace km32
