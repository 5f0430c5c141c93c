/*
 * Turns a target value or point into the free parameters of a free object and assigns them.
 * affecteObjetLibre switches on the construction code: for each kind it projects the target onto
 * the object's support (line, frame, circle, arc, plane, polygon, sphere or interval) and refuses
 * a target that lies off it. The public affecte* functions find the object by name, evaluate their
 * texts into a target, and go through affecteCible, which calls affecteObjetLibre and then
 * affecteValeursObjetsLibres to store the parameters and recompute the dependants.
 * parametresLibresDeLigne checks parameters read from a line instead, and the interval helpers
 * convert between a variable's value and its place between its bounds.
 */
#include "text/affectation_libres.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "base/texte.h"
#include "model/annexes_polygones.h"
#include "model/calcul/aides_construction.h"
#include "model/calcul/dependants.h"
#include "model/calcul/objets_generaux.h"
#include "model/calcul/raisons.h"
#include "model/catalogue.h"
#include "model/evaluation_expression.h"
#include "model/expression_erreurs.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/services_dessin.h"
#include "model/solides/mesures_solides.h"
#include "model/solides/polyedres.h"
#include "model/vecteurs.h"
#include "text/execution_texte.h"
#include "text/noms_objets.h"

namespace km32 {

namespace {

// std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
double plusProche(double v) {
    return std::round(v);
}

// The side record of object p of the wanted kind; nullptr when there is none.
template <class T> const T* donneesDe(const TfigureKalmetra& f, int p) {
    // Object numbers run from 1 to nombreObjets and slots from 1 to kMaxEmplacementsPolyedres;
    // anything out of range, or a missing table, gives nullptr instead of an out-of-range read.
    if (!f.tableDesPolyedres || p < 1 || p > f.nombreObjets) return nullptr;
    const int slot = objet(f, p).emplacementSolide;
    if (slot < 1 || slot > kMaxEmplacementsPolyedres) return nullptr;
    const PDonneesPolyedre& d = f.tableDesPolyedres->donnees[std::size_t(slot)];
    // get_if gives nullptr when the slot holds a record of another kind, so asking for a circle's
    // data on a sphere is refused.
    return d ? std::get_if<T>(&d->contenu) : nullptr;
}

// The three values of i from value k (from 0).
Tvecteur3 pointObjet(const TfigureKalmetra& f, int i, int k = 0) {
    return {valeurDepuisZero(f, i, k), valeurDepuisZero(f, i, k + 1), valeurDepuisZero(f, i, k + 2)};
}

// t with target = O + t d on the line of P (and Q); false when refused.
bool parametreSurDroite(const TfigureKalmetra& f, int P, int Q, double x, double y, double z, double& t) {
    const Tvecteur3 O = pointObjet(f, P);
    double dx = 0, dy = 0, dz = 0;
    directionObjet(f, P, Q, dx, dy, dz);
    const double wx = x - O.x, wy = y - O.y, wz = z - O.z;
    // The target is refused when the direction is shorter than 1e-8 or the offset from O is not
    // collinear with it.
    if (norme3(dx, dy, dz) < 1e-8 || !vecteursColineaires(wx, wy, wz, dx, dy, dz)) return false;
    // t comes from the first direction component above 1e-10: direction (0, 2, 0) and offset (0,
    // 6, 0) give t = 3. The last branch is reached only when dx and dy are tiny, and the length
    // test then guarantees that dz is not.
    if (std::fabs(dx) > 1e-10)
        t = wx / dx;
    else if (std::fabs(dy) > 1e-10)
        t = wy / dy;
    else
        t = wz / dz;
    return true;
}

// Code 148: the coordinates of the target in the frame of the plane.
bool coordonneesDansPlan(const TfigureKalmetra& f, int P, int Q, int T, double x, double y, double z,
                         double& p1, double& p2) {
    bool nul = false;
    double a = 0, b = 0, c = 0, d = 0;
    normalePlan(f, P, Q, nul, d, a, b, c, T);
    // The target must satisfy the plane's equation within 1e-6.
    if (nul || std::fabs(a * x + b * y + c * z + d) > 1e-6) return false;
    Tvecteur3 O, U, V;
    // Three points give origin P and directions towards Q and T; code 166 stores its two vectors
    // at values 4 and 7 and its origin at value 10; any other plane gets a frame built from its
    // equation.
    if (Q != 0) {
        O = pointObjet(f, P);
        directionObjet(f, P, Q, U.x, U.y, U.z);
        directionObjet(f, P, T, V.x, V.y, V.z);
    } else if (objet(f, P).codeConstruction == 166) {
        U = pointObjet(f, P, 4);
        V = pointObjet(f, P, 7);
        O = pointObjet(f, P, 10);
    } else {
        repereDuPlan(O, U, V, a, b, c, d);
    }
    const double w[3] = {x - O.x, y - O.y, z - O.z};
    const double u[3] = {U.x, U.y, U.z};
    const double v[3] = {V.x, V.y, V.z};
    // Solves w = p1 u + p2 v by Cramer's rule on the first pair of coordinates whose determinant
    // exceeds 1e-6. For u = (1,0,0), v = (0,1,0) and w = (2,3,0), pair (0,1) gives det = 1, p1 = 2
    // and p2 = 3.
    static const int paires[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pr : paires) {
        const int i = pr[0], j = pr[1];
        const double det = u[i] * v[j] - v[i] * u[j];
        if (std::fabs(det) > 1e-6) {
            p1 = (w[i] * v[j] - w[j] * v[i]) / det;
            p2 = (w[j] * u[i] - w[i] * u[j]) / det;
            return true;
        }
    }
    // All three determinants are small only when u and v are nearly parallel, and then no
    // coordinates are given.
    return false;
}

bool variableReelle(const TObjetFigure& o, double a, double b, double x, double& p1) {
    return placeDeVariableReelle(a, b, x, pilotageEnBoucle(o), p1);
}

bool variableEntiere(const TfigureKalmetra& f, int k, double a, double b, double x, double& p1) {
    const double d = b - a;
    // An interval of width 0 accepts only its bound as value, at place 0.
    if (std::fabs(d) < 1e-10) {
        if (std::fabs(x - b) > 1e-10) return false;
        p1 = 0;
        return true;
    }
    if (std::fabs(x) > 1e10) return false;
    double r = plusProche(x);
    if (std::fabs(r - x) > 0.5) return false;
    // Place of the rounded value: with a = 0, b = 10 and r = 3, p1 = 0.3.
    p1 = (r - a) / d;
    double essai = p1;
    // Tried on a copy: a false return means the place was accepted (possibly brought into range),
    // and p1 takes the adjusted value.
    if (!rameneEntreZeroEtUn(essai)) {
        p1 = essai;
        return true;
    }
    // Outside the interval only a looping variable is accepted, and its value is wrapped by whole
    // periods of n integers.
    if (!pilotageEnBoucle(objet(f, k))) return false;
    int n = 0, bas = 0;
    nombreEntiersEntreValeurs(f, k, n, bas);
    if (n == 0) return false;
    // With bounds 0 and 4 (n = 5, bas = 0) and r = 7: q = 1, r becomes 2 and p1 = 2 / 4 = 0.5.
    const double q = std::floor((r - bas) / n);
    r -= q * n;
    p1 = (r - a) / d;
    return true;
}

} // namespace

bool bornesConnues(const TfigureKalmetra& f, int k) {
    const TObjetFigure& o = objet(f, k);
    // An integer variable's bounds count as known exactly when its reason is kHorsLimites.
    if (o.codeConstruction == construction::kEntierLibreIntervalle) return o.raison == raison::kHorsLimites;
    if (o.codeConstruction != construction::kReelLibreIntervalle || o.raison != raison::kHorsDesDoubles)
        return false;
    const double a = valeurDepuisZero(f, k, 1), b = valeurDepuisZero(f, k, 2);
    // A real variable's bounds count as known when both are finite but their difference overflows:
    // -1e308 and 1e308 give b - a = inf.
    return std::isfinite(a) && std::isfinite(b) && !std::isfinite(b - a);
}

double valeurDeLaPlace(const TfigureKalmetra& f, int k) {
    return valeurDeLaPlace(f, k, valeurDepuisZero(f, k, 3));
}

double valeurDeLaPlace(const TfigureKalmetra& f, int k, double place) {
    const double a = valeurDepuisZero(f, k, 1), b = valeurDepuisZero(f, k, 2);
    if (objet(f, k).codeConstruction != construction::kEntierLibreIntervalle)
        return valeurDeLaPlaceReelle(a, b, place);
    // An integer variable's place is mapped linearly and then rounded: a = 0, b = 10 and place
    // 0.34 give 3.4, which rounds to 3.
    return plusProche(a + (b - a) * place);
}

double echelleValeurLibre(const TfigureKalmetra& f, int k, double v) {
    const uint8_t code = objet(f, k).codeConstruction;
    // For an interval variable the scale also covers both bounds, so a small value between large
    // bounds is judged at the bounds' size.
    if (!estVariableDIntervalle(code)) return std::fabs(v);
    return std::max(
        {std::fabs(v), std::fabs(valeurDepuisZero(f, k, 1)), std::fabs(valeurDepuisZero(f, k, 2))});
}

void nombreEntiersEntreValeurs(const TfigureKalmetra& f, int k, int& nombre, int& plusPetit) {
    const double a = valeurDepuisZero(f, k, 1), b = valeurDepuisZero(f, k, 2);
    // The bounds may be stored in either order.
    const double mini = std::min(a, b), maxi = std::max(a, b);
    double bas = plusProche(mini);
    // bas is the smallest integer not below mini, haut the largest not above maxi, within 1e-10:
    // [1.2, 4.7] gives 2 and 4, so three integers.
    if (bas < mini - 1e-10) bas += 1;
    double haut = plusProche(maxi);
    if (haut > maxi + 1e-10) haut -= 1;
    const double n = haut - bas + 1;
    // An interval holding no integer, such as [1.2, 1.8] (bas 2, haut 1), gives n = 0 and not a
    // negative count.
    nombre = n < 0 ? 0 : int(n);
    plusPetit = int(bas);
}

void affecteObjetLibre(const TfigureKalmetra& f, int k, double x, double y, double z, double& p1, double& p2,
                       double& p3, uint16_t& erreur) {
    // The object is named first, so any refusal below reports it.
    nomErreur1() = nomObjet(f, k);
    const TObjetFigure& o = objet(f, k);
    // An undefined object can still be assigned when its bounds are known.
    if (o.nonDefini && !bornesConnues(f, k)) {
        erreur = kErreurAffectationImpossible;
        return;
    }
    if (!estObjetLibre(o)) {
        erreur = kErreurPasLibre;
        return;
    }
    // Parents the object lacks are read as 0.
    const int P = o.nombreParents >= 1 ? parentDepuisZero(f, k, 0) : 0;
    const int Q = o.nombreParents >= 2 ? parentDepuisZero(f, k, 1) : 0;
    const int T = o.nombreParents >= 3 ? parentDepuisZero(f, k, 2) : 0;
    bool ok = true;
    switch (o.codeConstruction) {
    case 1:
    case 3:
    case 4:
    case 5: {
        double t = 0;
        ok = parametreSurDroite(f, P, Q, x, y, z, t);
        if (!ok) break;
        // Code 3 accepts only a t that rameneEntreZeroEtUn accepts; code 4 accepts t down to -1e-6
        // and clamps negative values to 0; code 1 rounds t to an integer; code 5 keeps t as found.
        if (o.codeConstruction == 3) {
            ok = !rameneEntreZeroEtUn(t);
        } else if (o.codeConstruction == 4) {
            ok = t >= -1e-6;
            if (t < 0) t = 0;
        } else if (o.codeConstruction == 1) {
            t = plusProche(t);
        }
        p1 = t;
        break;
    }
    case 2: {
        double a = 0, b = 0, c = 0;
        coordonneesDansRepere(f, P, x, y, z, a, b, c);
        // The target's coordinates in the frame of P, each rounded to the nearest integer.
        p1 = plusProche(a), p2 = plusProche(b), p3 = plusProche(c);
        ok = std::fabs(p1 - a) <= 0.5 && std::fabs(p2 - b) <= 0.5 && std::fabs(p3 - c) <= 0.5;
        break;
    }
    case 6: {
        const TDonneesCercle* c = donneesDe<TDonneesCercle>(f, P);
        if (c == nullptr) {
            ok = false;
            break;
        }
        const Tvecteur3& n = c->normale;
        // The target must lie in the circle's plane and at its radius, within 1e-6 each; r > 0
        // also guards the divisions below.
        ok = std::fabs(n.x * x + n.y * y + n.z * z + c->d) <= 1e-6;
        const double wx = x - c->centre.x, wy = y - c->centre.y, wz = z - c->centre.z;
        const double r = norme3(wx, wy, wz);
        ok = ok && std::fabs(r - c->rayon) <= 1e-6 && r > 0;
        if (!ok) break;
        // The angle is measured from u, and it is negative when the target lies on the side
        // opposite to v.
        double angle = arcCosinus((produitScalaire(c->u.x, c->u.y, c->u.z, wx, wy, wz) / r) / c->rayon);
        if (produitScalaire(c->v.x, c->v.y, c->v.z, wx, wy, wz) < 0) angle = -angle;
        p1 = angle;
        break;
    }
    case 7: {
        // The parent's values are read at fixed offsets: centre at 0, normal at 3, radius at 6,
        // start point at 7 and opening at 10.
        const Tvecteur3 C = pointObjet(f, P, 0), n = pointObjet(f, P, 3), S = pointObjet(f, P, 7);
        const double rayon = valeurDepuisZero(f, P, 6), ouverture = valeurDepuisZero(f, P, 10);
        const double wx = x - C.x, wy = y - C.y, wz = z - C.z;
        const double r = norme3(wx, wy, wz);
        ok = std::fabs(produitScalaire(n.x, n.y, n.z, wx, wy, wz)) <= 1e-6 && std::fabs(r - rayon) <= 1e-6 &&
             r > 0 && std::fabs(ouverture) > 0;
        if (!ok) break;
        const double ax = S.x - C.x, ay = S.y - C.y, az = S.z - C.z;
        double angle = arcCosinus((produitScalaire(ax, ay, az, wx, wy, wz) / r) / rayon);
        double bx = 0, by = 0, bz = 0;
        produitVectoriel(bx, by, bz, n.x, n.y, n.z, ax, ay, az);
        if (produitScalaire(bx, by, bz, wx, wy, wz) < 0) angle = -angle;
        // The angle from S is brought into [0, 2π) and divided by the opening: with an opening of
        // π/2, a target at π/4 from S gives 0.5.
        if (angle < 0) angle += 2 * kPi;
        p1 = angle / ouverture;
        ok = !rameneEntreZeroEtUn(p1);
        break;
    }
    case 44:
    case 45: {
        const double a = valeurDepuisZero(f, k, 1), b = valeurDepuisZero(f, k, 2);
        if (b == a && x == b && textesEnLecture() == 0) {
            // An interval closed to one value holds every place at that
            // value: in an open figure the variable keeps its place, and
            // finds it again when the interval opens. A text holds only the
            // value, so a text read takes the place its value gives (0, the
            // first bound), the same on every road that reads it and
            // whatever the random place the creation line drew.
            p1 = valeurDepuisZero(f, k, 3);
            break;
        }
        // Code 44 goes through variableEntiere and code 45 through variableReelle.
        ok = o.codeConstruction == 44 ? variableEntiere(f, k, a, b, x, p1) : variableReelle(o, a, b, x, p1);
        break;
    }
    case 74:
        p1 = x;
        break;
    case 75:
        // Accepted only when the value arrondiBorne gives lies within 0.5 of x.
        p1 = arrondiBorne(x);
        ok = std::fabs(x - p1) <= 0.5;
        break;
    case 132:
        p1 = x, p2 = y, p3 = z;
        break;
    case 148:
        ok = coordonneesDansPlan(f, P, Q, T, x, y, z, p1, p2);
        break;
    case 189:
        // The target must lie in the polygon (within a millionth); its plane
        // coordinates come from the point's extension record.
        ok = pointDansSolide(f, P, x, y, z);
        if (ok) coordonneesDansPolygoneAnnexe(f, k, p1, p2, x, y, z);
        break;
    case 206: {
        const TDonneesSphere* s = donneesDe<TDonneesSphere>(f, P);
        if (s == nullptr) {
            ok = false;
            break;
        }
        const double wx = x - s->centre.x, wy = y - s->centre.y, wz = z - s->centre.z;
        const double r = norme3(wx, wy, wz);
        ok = r > 0 && std::fabs(r - s->rayon) <= 1e-6;
        if (!ok) break;
        // Latitude in degrees, 90 minus the angle from z. Near a pole the longitude is set to 0,
        // since the cosine of the latitude vanishes there. Target (0, r, 0) gives latitude 0 and
        // longitude 90.
        p2 = 90 - arcCosinus(wz / r) * 180 / kPi;
        if (std::fabs(p2) > 89.999999) {
            p1 = 0;
        } else {
            p1 = arcCosinus((wx / r) / std::cos(p2 * kPi / 180)) * 180 / kPi;
            if (wy < 0) p1 = -p1;
        }
        break;
    }
    // Any other code has no free parameters handled here.
    default:
        erreur = kErreurPasLibre;
        return;
    }
    if (!ok) {
        erreur = kErreurAffectationImpossible;
        return;
    }
    // An accepted target can still be flagged when its parameters cannot be written; p1 to p3 are
    // set all the same.
    if (!valeursLibresEcrivables(o.codeConstruction, x, p1, p2, p3)) erreur = kErreurValeurNonEcrivable;
}

uint16_t parametresLibresDeLigne(const TfigureKalmetra& f, int n, double (&p)[3], bool& horsIntervalle) {
    horsIntervalle = false;
    const uint8_t code = objet(f, n).codeConstruction;
    // Writability is checked first, with p[0] standing for the value x.
    if (!valeursLibresEcrivables(code, p[0], p[0], p[1], p[2])) return kErreurValeurNonEcrivable;
    bool ok = true;
    switch (code) {
    case 1:
    case 75:
        // These codes need an exact whole number, not one within 0.5.
        ok = p[0] == std::floor(p[0]);
        break;
    case 2:
        ok = p[0] == std::floor(p[0]) && p[1] == std::floor(p[1]) && p[2] == std::floor(p[2]);
        break;
    case 3:
    case 7:
        ok = !rameneEntreZeroEtUn(p[0]);
        break;
    case 4:
        ok = p[0] >= 0;
        break;
    case 206:
        // Longitude in (-180, 180] and latitude in [-90, 90], in degrees.
        ok = p[0] > -180 && p[0] <= 180 && p[1] >= -90 && p[1] <= 90;
        break;
    case 44:
    case 45: {
        double q[3] = {0, 0, 0};
        uint16_t erreur = 0;
        affecteObjetLibre(f, n, p[0], p[1], p[2], q[0], q[1], q[2], erreur);
        // Any refusal other than kPasDeCetteForme is reported through horsIntervalle with a 0
        // return, not as an error code.
        if (erreur != 0 && erreur != kPasDeCetteForme) {
            horsIntervalle = true;
            return 0;
        }
        // The line gives the variable's value; what is stored is its
        // place in the interval.
        if (erreur == 0)
            for (int k = 0; k < 3; ++k)
                p[k] = q[k];
        break;
    }
    default:
        break;
    }
    return ok ? 0 : kErreurAffectationImpossible;
}

bool valeursLibresDeObjetEcrivables(const TfigureKalmetra& f, int i) {
    const uint8_t code = objet(f, i).codeConstruction;
    // Interval variables are accepted here without reading their place.
    if (estVariableDIntervalle(code)) return true;
    const TplaceValeursLibres libres = placeValeursLibres(code);
    double p[3] = {0, 0, 0};
    // At most three values are read, at the offsets placeValeursLibres gives for the code.
    for (int k = 0; k < libres.nombre && k < 3; ++k)
        p[k] = valeurDepuisZero(f, i, libres.decalages[k]);
    return valeursLibresEcrivables(code, 0, p[0], p[1], p[2]);
}

bool valeursLibresEcrivables(uint8_t code, double x, double p1, double p2, double p3) {
    // A variable of an interval is written by its value, the others by
    // their parameters.
    if (estVariableDIntervalle(code)) return reelEcrivable(x);
    const double p[3] = {p1, p2, p3};
    const int nombre = placeValeursLibres(code).nombre;
    for (int k = 0; k < nombre && k < 3; ++k)
        if (!reelEcrivable(p[k], nombre)) return false;
    return true;
}

namespace {

// Looks the free object up (604 when it is not free), then assigns it the
// target and recomputes its dependants.
void affecteCible(TfigureKalmetra& f, int k, double x, double y, double z, bool redessine, uint16_t& erreur) {
    double p[3] = {0, 0, 0};
    affecteObjetLibre(f, k, x, y, z, p[0], p[1], p[2], erreur);
    // Only a refusal stops here; any other code affecteObjetLibre left is cleared before the
    // assignment goes on.
    if (estRefus(erreur)) return;
    erreur = 0;
    TEnsembleObjets ensemble;
    // A set holding only k, passed with its three parameters and a count of 3.
    ensemble.set(std::size_t(k));
    TvaleursLibres valeurs{};
    valeurs[0] = p[0], valeurs[1] = p[1], valeurs[2] = p[2];
    affecteValeursObjetsLibres(f, ensemble, valeurs, 3, redessine);
}

int objetLibre(const TfigureKalmetra& f, const std::string& nom, uint8_t nature, uint8_t mode,
               uint16_t& erreur) {
    uint8_t k = 0;
    numeroObjetDeNom(f, nature, nom, erreur, k, mode);
    if (estRefus(erreur)) return 0;
    if (!estObjetLibre(objet(f, k))) {
        // The name is cut to 10 characters for the report.
        nomErreur1() = coupe(nom, 10);
        erreur = kErreurPasLibre;
        return 0;
    }
    return k;
}

} // namespace

void affecteVariableNumeriqueLibre(TfigureKalmetra& f, const std::string& nom, const std::string& valeur,
                                   uint8_t modeLecture, bool redessine, uint16_t& erreur) {
    erreur = 0;
    const int k = objetLibre(f, nom, kNatureNombreReel, modeLecture, erreur);
    if (k == 0) return;
    // The value is read whole, as a creation line reads its expression: a
    // number of more than 80 digits keeps its size.
    // A refused value names what the compiler found wrong in it (an unknown
    // name, say), as the number dialog does, else the value itself.
    double x = 0;
    nomErreur1().clear();
    // nomErreur1 is cleared first, so an empty name afterwards means the evaluation named nothing,
    // and the value text is reported instead.
    evalueExpressionTexte(f, valeur, modeLecture, erreur, x);
    if (estRefus(erreur)) {
        if (nomErreur1().empty()) nomErreur1() = coupe(valeur, 80);
        return;
    }
    // A number's target is x alone; y and z are unused and passed as 0.
    affecteCible(f, k, x, 0, 0, redessine, erreur);
    if (erreur == 0) publieVariablesPartagees(f);
}

void affectePointLibreSurPoint(TfigureKalmetra& f, const std::string& nom, const std::string& cible,
                               uint8_t modeLecture, bool redessine, uint16_t& erreur) {
    erreur = 0;
    const int k = objetLibre(f, nom, kNaturePoint, modeLecture, erreur);
    if (k == 0) return;
    uint8_t c = 0;
    numeroObjetDeNom(f, kNaturePoint, cible, erreur, c, modeLecture);
    if (estRefus(erreur)) return;
    // The target point's first three values give its coordinates.
    affecteCible(f, k, valeurDepuisZero(f, c, 0), valeurDepuisZero(f, c, 1), valeurDepuisZero(f, c, 2),
                 redessine, erreur);
    if (erreur == 0) publieVariablesPartagees(f);
}

void affectePointLibreParCoordonnees(TfigureKalmetra& f, const std::string& nom, const std::string& repere,
                                     const std::string& x, const std::string& y, const std::string& z,
                                     uint8_t modeLecture, bool redessine, uint16_t& erreur) {
    erreur = 0;
    const int k = objetLibre(f, nom, kNaturePoint, modeLecture, erreur);
    if (k == 0) return;
    uint8_t r = 0;
    numeroObjetDeNom(f, kNatureRepere, repere, erreur, r, modeLecture);
    if (estRefus(erreur)) return;
    double c[3] = {0, 0, 0};
    const std::string* textes[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        nomErreur1().clear();
        evalueExpressionTexte(f, *textes[i], modeLecture, erreur, c[i]);
        if (estRefus(erreur)) {
            if (nomErreur1().empty()) nomErreur1() = coupe(*textes[i], 80);
            return;
        }
    }
    double px = 0, py = 0, pz = 0;
    // The coordinates given in frame r are turned into absolute coordinates before the target is
    // assigned.
    pointDeCoordonneesDansRepere(f, r, c[0], c[1], c[2], px, py, pz);
    affecteCible(f, k, px, py, pz, redessine, erreur);
}

} // namespace km32
