/*
 * Moves the active free object of a figure by one keyboard step and manages the size of that step.
 * incrementObjetLibre turns the object's stored step (its last value) into the unit of the value
 * that moves. deplaceObjetLibreClavier hands that step to appliquePas, which picks the values to
 * change from the construction code. If the new values cannot be written back, it restores them.
 * It then recomputes the dependants, or runs the glued-point path, and tells the host through
 * notifieHoteEtPublie. changePasClavier walks a fixed ladder of keyboard steps,
 * multiplieObjetLibreActif scales one object's own step, and prepareObjetActif sets the active
 * object and marks its dependants.
 */
#include "drawing/clavier.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing/bloc_dessin.h"
#include "drawing/clavier_partage.h"
#include "drawing/donnees_dessin.h"
#include "drawing/rafraichissement.h"
#include "drawing/traces.h"
#include "model/calcul/aides_construction.h"
#include "model/calcul/calcul_objet.h"
#include "model/calcul/dependants.h"
#include "model/calcul/geometrie.h"
#include "model/calcul/ronds.h"
#include "model/catalogue.h"
#include "model/fenetres_figure.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/services_dessin.h"
#include "model/solides/parties_cachees.h"
#include "platform/messages.h"
#include "text/affectation_libres.h"
#include "text/garde_demarrage.h"

namespace km32 {

namespace c = construction;

namespace {

// The step of a free object: its last value.
double& pas(TfigureKalmetra& f, int i) {
    // Reads index nombreValeurs - 1, so the object needs at least one value;
    // multiplieObjetLibreActif checks this before calling.
    return valeurDepuisZero(f, i, objet(f, i).nombreValeurs - 1);
}

// Rounds to the nearest integer and never goes below 1: 0.4 gives 1 and 2.6 gives 3.
double entierAuMoins1(double v) {
    const double r = std::round(v);
    return r < 1 ? 1 : r;
}

// Parent k of i counted from 0; 0 when i has fewer parents.
int parentN(const TfigureKalmetra& f, int i, int k) {
    return k < objet(f, i).nombreParents ? parentDepuisZero(f, i, k) : 0;
}

// A parameter that must stay in [0, 1] (bas only: no upper bound); false
// when the step is refused at a bound.
bool borneFraction(double& p, double ancien, double s, bool haut) {
    // A step up is checked only when haut is set. A step of exactly 0 passes unchanged. Example:
    // ancien 0.95, s 0.1 gives p 1.05, clamped to 1; the next step up sees ancien 1 and is
    // refused.
    if (s > 0 && haut) {
        if (ancien >= 1) return false;
        if (p > 1) p = 1;
    } else if (s < 0) {
        if (ancien <= 0) return false;
        if (p < 0) p = 0;
    }
    return true;
}

// The parameter of a real variable in an interval, looping or not.
bool borneIntervalle(double& p, double ancien, double s, bool boucle) {
    // A looping parameter wraps once: 1.2 becomes 0.2 and -0.3 becomes 0.7. A value less than
    // 1e-10 below 0 snaps to 0 rather than wrapping to nearly 1.
    if (!boucle) return borneFraction(p, ancien, s, true);
    if (p > 1)
        p -= 1;
    else if (p < 0)
        p = p >= -1e-10 ? 0 : p + 1;
    return true;
}

// An integer variable in an interval looping past an end: its value wraps
// within the integers of the interval; false when it holds fewer than two.
bool boucleEntier(double& p, double bas, double haut) {
    // The bounds may come in either order; p stays measured from bas, so the division at the end
    // also holds when haut - bas is negative.
    double lo = bas, hi = haut;
    if (lo > hi) std::swap(lo, hi);
    double a = std::round(lo);
    // a is the first integer at or above lo and b the last at or below hi, within 1e-10. Example:
    // lo 0.3 and hi 3.7 give a 1 and b 3, so n is 3.
    if (lo - 1e-10 > a) a += 1;
    double b = std::round(hi);
    if (hi + 1e-10 < b) b -= 1;
    const double n = b - a + 1 < 0 ? 0 : b - a + 1;
    if (n < 2) return false;
    const double x = std::round(bas + p * (haut - bas));
    // The double fmod keeps the remainder in [0, n) for negative offsets. Example: bas 0, haut 3,
    // p 4/3 gives x 4 and m 0, so p becomes 0.
    const double m = a + std::fmod(std::fmod(x - a, n) + n, n);
    p = (m - bas) / (haut - bas);
    return true;
}

// The change itself, by construction code; false when refused.
bool appliquePas(TfigureKalmetra& f, int a, uint8_t d, double s) {
    TObjetFigure& o = objet(f, a);
    // Directions run from 2 to 7 in pairs (2-3, 4-5, 6-7); the even member of each pair adds the
    // step and the odd one subtracts it.
    const double signe = (d % 2 == 0) ? 1.0 : -1.0;
    auto ajoute = [&](int k, double sg) { valeurDepuisZero(f, a, k) += sg * s; };
    switch (o.codeConstruction) {
    case c::kReelLibre:
    case c::kEntierLibre:
        ajoute(0, signe);
        return true;
    case c::kPointLibreAbscisseEntiere:
    case c::kPointLibreSurDroite:
    case c::kPointLibreSurCercle:
        ajoute(3, signe);
        return true;
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurArc: {
        const double ancien = valeurDepuisZero(f, a, 3);
        double p = ancien + signe * s;
        // Each refusal path returns before writing, so a refused step leaves the object's values
        // as they were.
        if (!borneFraction(p, ancien, signe * s, o.codeConstruction != c::kPointLibreSurDemiDroite))
            return false;
        valeurDepuisZero(f, a, 3) = p;
        return true;
    }
    case c::kPointLibreCoordonneesEntieres: {
        static constexpr std::array<int, 6> k{5, 5, 4, 4, 3, 3};
        static constexpr std::array<double, 6> sg{1, -1, 1, -1, -1, 1};
        // The table is indexed by direction - 2. Directions 2 and 3 change value 5, 4 and 5 change
        // value 4, and 6 and 7 change value 3. The signs of the third pair are reversed.
        ajoute(k[std::size_t(d - 2)], sg[std::size_t(d - 2)]);
        return true;
    }
    case c::kPointLibreDansEspace: {
        static constexpr std::array<int, 6> k{2, 2, 1, 1, 0, 0};
        static constexpr std::array<double, 6> sg{1, -1, 1, -1, -1, 1};
        ajoute(k[std::size_t(d - 2)], sg[std::size_t(d - 2)]);
        return true;
    }
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone:
        // Only directions 2 to 5 act here; 6 and 7 change nothing but still report success.
        if (d <= 3)
            ajoute(4, signe);
        else if (d <= 5)
            ajoute(3, signe);
        return true;
    case c::kPointLibreSurSphere: {
        double& longitude = valeurDepuisZero(f, a, 3);
        double& latitude = valeurDepuisZero(f, a, 4);
        if (d <= 3) {
            if (d == 2) {
                if (latitude >= 90) return false;
                latitude = std::min(latitude + s, 90.0);
            } else {
                if (latitude <= -90) return false;
                latitude = std::max(latitude - s, -90.0);
            }
        } else if (d <= 5) {
            // Longitude cannot move at a pole. It wraps into (-180, 180]: 175 + 10 gives 185,
            // which becomes -175.
            if (std::fabs(latitude) >= 90) return false;
            longitude += signe * s;
            if (longitude > 180)
                longitude -= 360;
            else if (longitude <= -180)
                longitude += 360;
        }
        return true;
    }
    case c::kReelLibreIntervalle: {
        const double ancien = valeurDepuisZero(f, a, 3);
        double p = ancien + signe * s;
        if (!borneIntervalle(p, ancien, signe * s, pilotageEnBoucle(o))) return false;
        valeurDepuisZero(f, a, 3) = p;
        return true;
    }
    case c::kEntierLibreIntervalle: {
        const double bas = valeurDepuisZero(f, a, 1), haut = valeurDepuisZero(f, a, 2);
        if (std::fabs(s) > 1e8 || bas == haut) return false;
        const double ancien = valeurDepuisZero(f, a, 3);
        // The integer step becomes a fraction of the interval: bas 0, haut 10, s 1 gives 0.1.
        double p = ancien + signe * s / std::fabs(haut - bas);
        if (!pilotageEnBoucle(o)) {
            // Only the sign of the step matters to borneFraction, so signe is passed in place of
            // the scaled step.
            if (!borneFraction(p, ancien, signe, true)) return false;
        } else if (p > 1 || p < 0) {
            if (!boucleEntier(p, bas, haut)) return false;
        }
        valeurDepuisZero(f, a, 3) = p;
        return true;
    }
    default:
        return false;
    }
}

// After a step of a glued free point in space: it stays on the object it
// is glued to when it can reach it; the points glued to it follow it either
// way. False when the step is lost (the point was on an undefined object):
// the host hears of nothing.
bool apresPasColle(TfigureKalmetra& f, int a, const calcul::V3& ancien) {
    const int G = objet(f, a).pointColle;
    // Dependants are recomputed at the stepped position before the host object is tested.
    recalculeDependantsObjetActif(f);
    if (!objet(f, G).nonDefini) {
        const calcul::V3 nouveau = calcul::pointObjet(f, a);
        // The point is snapped onto G and kept there only if G stays defined and the two points
        // coincide; otherwise the stepped position is put back.
        calcul::ecritV3DepuisZero(f, a, 0, calcul::pointObjet(f, G));
        recalculeDependantsObjetActif(f);
        if (objet(f, G).nonDefini || !pointsConfondus(f, a, G)) {
            calcul::ecritV3DepuisZero(f, a, 0, nouveau);
            recalculeDependantsObjetActif(f);
        }
    } else {
        const calcul::V3 g = calcul::pointObjet(f, G);
        const calcul::V3 e = ancien - g;
        // When G is undefined and the point sat on G's position within 1e-6, the step is undone.
        // If the point was elsewhere, it keeps its step.
        if (std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z) < 1e-6) {
            // The step is lost.
            calcul::ecritV3DepuisZero(f, a, 0, ancien);
            recalculeDependantsObjetActif(f);
            return false;
        }
    }
    // Refreshes the dependants of the active object and the points glued to it (objetsDeplaces).
    rafraichitEnsembleModifie(f, objetsDeplaces(f));
    return true;
}

} // namespace

double incrementObjetLibre(const TfigureKalmetra& f) {
    const int a = f.objetLibreActif;
    // With no usable active object the step is 1.
    if (a == 0 || objet(f, a).nonDefini) return 1.0;
    const TObjetFigure& o = objet(f, a);
    const bool autreUnite = pasEnUniteAlternative(o);
    switch (o.codeConstruction) {
    case c::kPointLibreAbscisseEntiere:
    case c::kEntierLibreIntervalle:
        return entierAuMoins1(valeurDepuisZero(f, a, 4));
    case c::kPointLibreCoordonneesEntieres:
        return entierAuMoins1(valeurDepuisZero(f, a, 6));
    case c::kPointLibreSurSegment: {
        const double v = valeurDepuisZero(f, a, 4);
        // Example: step 0.5 on a segment whose direction has norm 10 gives 0.05 in the alternative
        // unit. For a line or half-line the test is the other way round: the division happens when
        // the alternative unit is off.
        if (!autreUnite) return v;
        const double l = normeDirectionObjet(f, parentN(f, a, 0), parentN(f, a, 1));
        return l > 0 ? v / l : v;
    }
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite: {
        const double v = valeurDepuisZero(f, a, 4);
        if (autreUnite) return v;
        const double l = normeDirectionObjet(f, parentN(f, a, 0), parentN(f, a, 1));
        return l > 0 ? v / l : v;
    }
    case c::kPointLibreSurCercle: {
        const double v = valeurDepuisZero(f, a, 4);
        // Without the alternative unit the step is multiplied by 2π; with it, it is divided by the
        // radius.
        if (!autreUnite) return v * 2 * kPi;
        const double r = calcul::cercleObjet(f, parentN(f, a, 0)).rayon;
        return r > 0 ? v / r : v;
    }
    case c::kPointLibreSurArc: {
        const double v = valeurDepuisZero(f, a, 4);
        if (!autreUnite) return v;
        const int arc = parentN(f, a, 0);
        const calcul::V3 r = calcul::lisV3DepuisZero(f, arc, 7) - calcul::lisV3DepuisZero(f, arc, 0);
        // The arc's length is the distance between its values 0 and 7 times its value 10; a zero
        // length leaves the step undivided.
        const double longueur = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z) * valeurDepuisZero(f, arc, 10);
        return longueur != 0 ? v / longueur : v;
    }
    case c::kReelLibreIntervalle: {
        const double e = std::fabs(valeurDepuisZero(f, a, 2) - valeurDepuisZero(f, a, 1));
        // The step becomes a fraction of the interval's width, and is 0 for an empty interval.
        return e == 0 ? 0 : valeurDepuisZero(f, a, 4) / e;
    }
    case c::kReelLibre:
        return valeurDepuisZero(f, a, 1);
    case c::kEntierLibre:
        return std::round(valeurDepuisZero(f, a, 1));
    case c::kPointLibreDansEspace:
        return valeurDepuisZero(f, a, 3);
    case c::kPointLibreDansPlan:
    case c::kPointLibreDansPolygone:
        return valeurDepuisZero(f, a, 5);
    case c::kPointLibreSurSphere: {
        const double v = valeurDepuisZero(f, a, 5);
        if (!autreUnite) return v;
        const double r = calcul::sphereObjet(f, parentN(f, a, 0)).rayon;
        // Example: step 1 on a sphere of radius 2 gives about 28.65 degrees.
        return r > 0 ? v / r * 180 / kPi : v;
    }
    default:
        return 1.0;
    }
}

bool deplaceObjetLibreClavier(TfigureKalmetra& f, uint8_t direction) {
    const int a = f.objetLibreActif;
    if (a == 0 || a > f.nombreObjets || direction < 2 || direction > 7) return false;
    TObjetFigure& o = objet(f, a);
    if (o.nonDefini) return false;
    // The step and the old position are taken before any value changes; apresPasColle needs the
    // old position.
    const double s = incrementObjetLibre(f);
    const calcul::V3 ancien = calcul::pointObjet(f, a);
    // A step after which a stored start line would no longer run is refused.
    GardeDemarrage demarrage(f);
    // A step to values the object's line could not write back is refused.
    const TplaceValeursLibres libres = placeValeursLibres(o.codeConstruction);
    double avant[3] = {0, 0, 0};
    for (int k = 0; k < libres.nombre; ++k)
        avant[k] = valeurDepuisZero(f, a, libres.decalages[k]);
    if (!appliquePas(f, a, direction, s)) return false;
    if (!valeursLibresDeObjetEcrivables(f, a)) {
        for (int k = 0; k < libres.nombre; ++k)
            valeurDepuisZero(f, a, libres.decalages[k]) = avant[k];
        return false;
    }
    // A glued point in space follows its own path. It sets no modified flag here, and it notifies
    // the host only when apresPasColle reports the step kept.
    if (o.codeConstruction == c::kPointLibreDansEspace && o.pointColle != 0) {
        // The host hears of the step only once it is kept.
        const bool bouge = apresPasColle(f, a, ancien);
        if (!demarrage.accepte(a)) return false;
        if (bouge) {
            f.dernierLibreBouge = uint8_t(a);
            notifieHoteEtPublie(f, kCauseClavier);
        }
        return true;
    }
    TEnsembleObjets S;
    S.set(std::size_t(a));
    recalculeDependants(f, S);
    // The start-line guard checks after the recomputation, so it judges the figure as it is after
    // the step.
    if (!demarrage.accepte(a)) return false;
    f.modifiee = 1;
    f.dernierLibreBouge = uint8_t(a);
    notifieHoteEtPublie(f, kCauseClavier);
    return true;
}

bool changePasClavier(TfigureKalmetra& f, uint32_t code) {
    // Thirteen steps, from 90 down to 0.01.
    static constexpr std::array<double, 13> echelons{90,  45,  30,  10,   5,    2,   1,
                                                     0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
    int rang = -1;
    for (std::size_t k = 0; k < echelons.size(); ++k)
        if (std::fabs(f.pasClavier - echelons[k]) <= 1e-6) rang = int(k);
    // A step that is not on the ladder resets to 5. Code 246 moves to the next larger step and
    // stops at 90; any other code moves to the next smaller step and stops at 0.01. Example: 5
    // with 246 gives 10.
    if (rang < 0)
        f.pasClavier = 5;
    else if (code == 246)
        f.pasClavier = echelons[std::size_t(rang > 0 ? rang - 1 : 0)];
    else
        f.pasClavier = echelons[std::size_t(rang < int(echelons.size()) - 1 ? rang + 1 : rang)];
    f.modifiee = 1;
    return true;
}

bool multiplieObjetLibreActif(TfigureKalmetra& f, double facteur) {
    const int a = f.objetLibreActif;
    if (a == 0 || a > f.nombreObjets || pasNonModifiable(objet(f, a))) return false;
    if (objet(f, a).nombreValeurs == 0) return false;
    const double ancien = pas(f, a);
    double v = ancien * facteur;
    // The negated test also refuses NaN, as well as products of at least 1e6 or at most 1e-6 in
    // size.
    if (!(std::fabs(v) < 1e6) || std::fabs(v) <= 1e-6) return false;
    switch (objet(f, a).codeConstruction) {
    case c::kPointLibreAbscisseEntiere:
    case c::kPointLibreCoordonneesEntieres:
    case c::kEntierLibreIntervalle:
    case c::kEntierLibre:
        v = entierAuMoins1(v);
        break;
    default:
        break;
    }
    pas(f, a) = v;
    // False when rounding gives back the old step: 1 × 1.2 rounds to 1.
    return v != ancien;
}

void prepareObjetActif(TfigureKalmetra& f, int n) {
    if (n < 1 || n > f.nombreObjets || objet(f, n).nonDefini) return;
    // A blocked free object is never the one driven from the keyboard: the
    // figure text's reader refuses it as the active object (621), so the
    // text written would not read back.
    if (estObjetLibreBloque(objet(f, n))) return;
    // Only a defined, unblocked object in 1 to nombreObjets becomes active; otherwise the active
    // object is left unchanged.
    f.objetLibreActif = uint8_t(n);
    marqueDependantsObjetActif(f);
}

void notifieHoteEtPublie(TfigureKalmetra& f, uint8_t cause) {
    f.causeDernierMouvement = cause;
    // A host receives WM_KEYUP carrying kAvisMouvement + cause and the active object's number.
    // Shared variables are published for every cause except kCausePrise.
    if (!figureSansHote(f))
        platform::envoieMessage(f.fenetreHote, platform::WM_KEYUP, kAvisMouvement + cause,
                                int32_t(f.objetLibreActif));
    if (cause != kCausePrise) publieVariablesPartagees(f);
}

TEnsembleObjets objetsDeplaces(TfigureKalmetra& f) {
    TEnsembleObjets S;
    // Collects the objects from kPremierUtilisateur on that depend on the active free object, then
    // adds the points glued to it.
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        if (dependDeObjetLibreActif(objet(f, i))) S.set(std::size_t(i));
    suitLesPointsColles(f, S, f.objetLibreActif);
    return S;
}

} // namespace km32
