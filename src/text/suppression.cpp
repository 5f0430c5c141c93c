#include "text/suppression.h"

#include "host/services_attendus.h"
#include "model/calcul/dependants.h"
#include "model/expression_erreurs.h"
#include "model/objets_figure.h"
#include "model/renumerotation.h"
#include "model/services_dessin.h"
#include "model/services_hote.h"
#include "text/annulation.h"
#include "text/ecriture_figure.h"
#include "text/instantanes_figure.h"
#include "text/ordre_objets.h"
#include "text/rangement_lignes.h"
#include "text/renommage_lignes.h"

namespace km32 {

namespace {

// Only user objects can go: the built-in objects 1 to 13 (and numbers past
// the last object) leave the set, so that they take no dependants with them.
TEnsembleObjets objetsUtilisateur(const TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    TEnsembleObjets r;
    for (int i = kObjetsPredefinis + 1; i <= f.nombreObjets; ++i)
        if (ensemble.test(std::size_t(i))) r.set(std::size_t(i));
    return r;
}

// Adds the dependants of the set; false, with 573 shown, when one of them
// is protected. One pass upward is enough: every object follows its
// antecedents.
bool fermeEnsembleSansProtege(const TfigureKalmetra& f, TEnsembleObjets& ensemble) {
    for (int i = kObjetsPredefinis + 1; i <= f.nombreObjets; ++i) {
        if (ensemble.test(std::size_t(i))) continue;
        const TEnsembleObjets communs = ensembleDesAntecedents(f, i) & ensemble;
        if (communs.none()) continue;
        const TObjetFigure& o = objet(f, i);
        if (estProtege(o) || protegeSaufRedefinition(o)) {
            int premier = 1;
            while (!communs.test(std::size_t(premier)))
                ++premier;
            nomErreur1() = nomObjetOuVecteur(f, premier);
            afficheErreurDeNumero(kErreurSuppressionProtegee);
            return false;
        }
        ensemble.set(std::size_t(i));
    }
    return true;
}

// Steps shared by both deletions, the set closed over its dependants.
void supprimeEnsemble(TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    // The start lines kept as text stop naming the objects that go.
    oteDesLignesDifferees(f, ensemble);
    // A drawing limited by a deleted object is no longer limited.
    for (int i = 7; i <= f.nombreObjets; ++i) {
        TObjetFigure& o = objet(f, i);
        if (estObjetDessinable(o) && ensemble.test(o.objetLimite)) o.objetLimite = 0;
    }
    for (int k = f.nombreObjets; k > kObjetsPredefinis; --k)
        if (ensemble.test(std::size_t(k))) renumeroteApresDestruction(f, k);
    if (!existeObjetTexte(f)) f.hauteurZoneAffichages = 0;
}

} // namespace

void renumeroteApresDestruction(TfigureKalmetra& f, int k) {
    verifieIndice(k, kObjetsPredefinis + 1, f.nombreObjets, "object deleted");
    oteDonneesObjet(f, k);
    renumeroteObjets(f, renumerotationDestruction(f, k));
}

bool detruitEnsembleObjets(TfigureKalmetra& f, TEnsembleObjets ensemble) {
    ensemble = objetsUtilisateur(f, ensemble);
    if (ensemble.none()) return false;
    if (!fermeEnsembleSansProtege(f, ensemble)) return false;
    desinscritVariablesPartagees(f);
    if (!prendInstantanePourAnnuler(f, f)) {
        // Nothing is deleted: the figure keeps its registration.
        reinscritVariablesPartagees(f);
        return false;
    }
    supprimeEnsemble(f, ensemble);
    reinscritVariablesPartagees(f);
    redessineFigure(f);
    f.modifiee = 1;
    return true;
}

void supprimeObjetsEtDependants(TfigureKalmetra& f, TEnsembleObjets ensemble) {
    ensemble = objetsUtilisateur(f, ensemble);
    if (ensemble.none()) return;
    ajouteDependants(f, ensemble);
    supprimeEnsemble(f, ensemble);
}

bool protegeObjets(TfigureKalmetra& f, const TEnsembleObjets& ensemble, bool active) {
    // Only the objects whose protection the figure's text says change: the
    // other built-ins stay protected, or the figure would no longer be what
    // its text says.
    TEnsembleObjets changes;
    for (int i = 1; i <= f.nombreObjets; ++i)
        if (ensemble.test(std::size_t(i)) && protectionDansLeTexte(i)) changes.set(std::size_t(i));
    if (changes.none()) return false;
    prendInstantanePourAnnuler(f, f);
    f.modifiee = 1;
    for (int i = 1; i <= f.nombreObjets; ++i)
        if (changes.test(std::size_t(i))) changeDrapeauObjet(objet(f, i), kDrapeauProtege, active);
    return true;
}

} // namespace km32
