#include "model/calcul/calcul_objet.h"

#include <cmath>

#include "base/erreur.h"
#include "model/calcul/parametres.h"
#include "model/calcul/raisons.h"
#include "model/calcul/route_prototype.h"
#include "model/calcul/table_calcul.h"
#include "model/catalogue.h"
#include "model/lieux.h"
#include "model/objets_figure.h"

namespace km32 {

namespace c = construction;

namespace {

// A computation that left the doubles' range (a length of far points
// squared, a sum of coordinates near the largest double) leaves an infinity
// or a NaN among the values: the object is undefined, as no drawing,
// measure or text can take such a value for one.
void verifieValeursFinies(TfigureKalmetra& f, int n) {
    TObjetFigure& o = objet(f, n);
    if (o.nonDefini) return;
    for (int k = 1; k <= o.nombreValeurs; ++k)
        if (!std::isfinite(valeurObjet(f, n, k))) {
            o.nonDefini = 1;
            o.raison = raison::kHorsDesDoubles;
            return;
        }
}

} // namespace

void verifieAntecedents(TfigureKalmetra& f, int n) {
    TObjetFigure& o = objet(f, n);
    o.nonDefini = 0;
    if (estCodeObjetDonne(o.codeConstruction)) {
        o.nonDefini = 1;
        return;
    }
    const TEnsembleObjets antecedents = ensembleDesAntecedents(f, n);
    // A table of values shows its parents: they may be undefined.
    TEnsembleObjets exemptes;
    if (o.codeConstruction == c::kToucheTableau)
        for (int k = 1; k <= o.nombreParents; ++k)
            exemptes.set(parentObjet(f, n, k));
    for (int a = 1; a < n; ++a) {
        if (!antecedents.test(a) || exemptes.test(a)) continue;
        if (objet(f, a).nonDefini) {
            o.nonDefini = 1;
            break;
        }
    }
    // A locus is still computed when only its traced point is undefined here.
    if (o.nonDefini && (o.codeConstruction == c::kLieuPoint || o.codeConstruction == c::kLieuDeuxPilotes)) {
        const int trace = parentObjet(f, n, o.codeConstruction == c::kLieuPoint ? 1 : 3);
        if (objet(f, trace).nonDefini) o.nonDefini = 0;
    }
    if (o.nonDefini) o.raison = raison::kAntecedentNonValide;
}

namespace {

// A free value is held as +0, never -0 (a rounded coordinate of a dragged
// point, a value set by the host): the text writes both as 0, which reads
// back as +0, and a sign would then tell the figure from its text.
void sansZeroNegatif(TfigureKalmetra& f, int n) {
    const TplaceValeursLibres libres = placeValeursLibres(objet(f, n).codeConstruction);
    for (int k = 0; k < libres.nombre && k < 3; ++k) {
        double& v = valeurDepuisZero(f, n, libres.decalages[k]);
        if (v == 0) v = 0;
    }
}

} // namespace

void calculeObjetGeneral(TfigureKalmetra& f, int n) {
    verifieAntecedents(f, n);
    TObjetFigure& o = objet(f, n);
    if (o.nonDefini) {
        o.raison = raison::kAntecedentNonValide;
        return;
    }
    const TrouteCalcul* route = routeDeCalcul(o.codeConstruction);
    if (route == nullptr) {
        // A code the catalogue does not know: undefined, reason unspecified.
        o.nonDefini = 1;
        o.raison = raison::kNonPrecise;
        return;
    }
    route->calcule(f, n);
    sansZeroNegatif(f, n);
    if (route->pasDesObjetsLibres && !o.nonDefini) calcul::reevaluePasObjetLibre(f, n);
    verifieValeursFinies(f, n);
}

void calculeObjet(TfigureKalmetra& f, int n) {
    TObjetFigure& o = objet(f, n);
    try {
        if (o.numeroPrototype == 0) {
            const bool lieu =
                o.codeConstruction == c::kLieuPoint || o.codeConstruction == c::kLieuDeuxPilotes;
            if (!lieu) return calculeObjetGeneral(f, n);
            verifieAntecedents(f, n);
            if (o.nonDefini) {
                o.raison = raison::kAntecedentNonValide;
                return;
            }
            if (o.codeConstruction == c::kLieuPoint)
                calculeLieuDePoints(f, n);
            else
                calculeLieuADeuxParametres(f, n);
            return verifieValeursFinies(f, n);
        }
        verifieAntecedents(f, n);
        if (o.nonDefini) {
            o.raison = raison::kAntecedentNonValide;
            return;
        }
        calculeResultatPrototype(f, n);
        verifieValeursFinies(f, n);
    } catch (const ErreurInterne&) {
        o.nonDefini = 1;
        o.raison = raison::kCalculImpossible;
    }
}

void recalculeObjetsParticuliers(TfigureKalmetra& f) {
    // A curve that the new bounds leave with no point, or give points back
    // to, changes what is built on it (a key command naming it is undefined
    // with it): those objects are computed again after it, as a text read
    // with these bounds would compute them.
    TEnsembleObjets changees;
    for (int n = kObjetsPredefinis + 1; n <= f.nombreObjets; ++n) {
        const uint8_t code = objet(f, n).codeConstruction;
        if (changees.any() && (ensembleDesAntecedents(f, n) & changees).any()) {
            calculeObjet(f, n);
            changees.set(std::size_t(n));
            continue;
        }
        if (code == c::kCourbeParametree || code == c::kLieuPoint || code == c::kCourbeY) {
            const uint8_t avant = objet(f, n).nonDefini;
            calculeObjet(f, n);
            if (objet(f, n).nonDefini != avant) changees.set(std::size_t(n));
        }
    }
}

} // namespace km32
