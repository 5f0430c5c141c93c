#include "model/calcul/dependants.h"

#include <algorithm>
#include <string>

#include "model/calcul/aides_construction.h"
#include "model/calcul/calcul_objet.h"
#include "model/calcul/geometrie.h"
#include "model/catalogue.h"
#include "model/objets_figure.h"
#include "model/services_dessin.h"

namespace km32 {

namespace c = construction;

namespace {

bool estMarque(const TObjetFigure& o) {
    return dependDeObjetLibreActif(o);
}

// Drawn display whose text shows values ("val(").
bool afficheDesValeurs(const TfigureKalmetra& f, int i) {
    const TObjetFigure& o = objet(f, i);
    if (o.nature != kNatureAffichage || !estDessine(o.style)) return false;
    return texteEtiquetteObjet(f, i).find("val(") != std::string::npos;
}

void calculeEnsemble(TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        if (ensemble.test(std::size_t(i))) calculeObjet(f, i);
}

} // namespace

namespace {

// One pass over the glued points in object order. A glued point whose object
// is in the set joins it with its dependants: at once when it stands on its
// object already (it moved with it on an earlier computation, or did not
// need to move), after a move onto it otherwise; one that cannot reach its
// object (undefined, or still apart after the move) goes back where it was
// and stays out. True when the set grew or a point moved.
bool passeDesPointsColles(TfigureKalmetra& f, TEnsembleObjets& S, int sauf) {
    bool change = false;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        const int G = o.pointColle;
        if (i == sauf || o.codeConstruction != c::kPointLibreDansEspace || G == 0 || !S.test(std::size_t(G)))
            continue;
        if (objet(f, G).nonDefini) continue;
        TEnsembleObjets D;
        D.set(std::size_t(i));
        if (pointsConfondus(f, i, G)) {
            if (S.test(std::size_t(i))) continue;
            ajouteDependants(f, D);
            S |= D;
            change = true;
            continue;
        }
        const calcul::V3 garde = calcul::pointObjet(f, i);
        ajouteDependants(f, D);
        calcul::ecritV3(f, i, 1, calcul::pointObjet(f, G));
        calculeEnsemble(f, D);
        if (!objet(f, G).nonDefini && pointsConfondus(f, i, G)) {
            S |= D;
            change = true;
        } else {
            calcul::ecritV3(f, i, 1, garde);
            calculeEnsemble(f, D);
        }
    }
    return change;
}

} // namespace

void suitLesPointsColles(TfigureKalmetra& f, TEnsembleObjets& S, int sauf) {
    // A point glued to a point that comes after it, or to one that follows a
    // later point in its turn, is reached only by a later pass. Each pass
    // that changes nothing ends the work; a chain of glued points is at most
    // as long as the table, and a loop of them settles once every point
    // stands on the next, so the passes are bounded by the object count.
    for (int passe = 0; passe < f.nombreObjets; ++passe)
        if (!passeDesPointsColles(f, S, sauf)) return;
}

TEnsembleObjets objetsARedessiner(const TfigureKalmetra& f, const TEnsembleObjets& S) {
    TEnsembleObjets dessins = S;
    for (int i = kPremierElement; i <= f.nombreObjets; ++i) {
        if (S.test(std::size_t(i))) continue;
        const TObjetFigure& o = objet(f, i);
        if (!estObjetDessinable(o)) continue;
        bool lie = o.objetLimite != 0 && S.test(o.objetLimite);
        for (uint8_t s : o.sourcesCouleur)
            lie = lie || (s != 0 && S.test(s));
        if (lie) dessins.set(std::size_t(i));
    }
    return dessins;
}

void ajouteDependants(const TfigureKalmetra& f, TEnsembleObjets& ensemble) {
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        if (ensemble.test(std::size_t(i))) continue;
        if ((ensembleDesAntecedents(f, i) & ensemble).any()) ensemble.set(std::size_t(i));
    }
}

void recalculeDependants(TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    if (ensemble.none()) return;
    TEnsembleObjets S = ensemble;
    ajouteDependants(f, S);
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        if (!S.test(std::size_t(i)) && afficheDesValeurs(f, i)) S.set(std::size_t(i));
    calculeEnsemble(f, S);
    suitLesPointsColles(f, S);
    rafraichitEnsembleModifie(f, S);
    f.modifiee = 1;
}

void litValeursObjetsLibres(const TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                            TvaleursLibres& valeurs, uint8_t& nombre) {
    int n = 0;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        if (!ensemble.test(std::size_t(i))) continue;
        const TplaceValeursLibres p = placeValeursLibres(objet(f, i).codeConstruction);
        if (n + p.nombre > kMaxValeursLibres) break;
        for (int k = 0; k < p.nombre; ++k)
            valeurs[std::size_t(n++)] = valeurDepuisZero(f, i, p.decalages[k]);
        if (n >= kMaxValeursLibres - 1) break;
    }
    nombre = uint8_t(n);
}

void affecteValeursObjetsLibres(TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                                const TvaleursLibres& valeurs, uint8_t nombre, bool redessiner) {
    const int total = std::min<int>(nombre, kMaxValeursLibres);
    int n = 0;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets && n < total; ++i) {
        if (!ensemble.test(std::size_t(i))) continue;
        const TplaceValeursLibres p = placeValeursLibres(objet(f, i).codeConstruction);
        if (n + p.nombre > total) break;
        for (int k = 0; k < p.nombre; ++k)
            valeurDepuisZero(f, i, p.decalages[k]) = valeurs[std::size_t(n++)];
    }
    if (redessiner) return recalculeDependants(f, ensemble);
    calculeDependants(f, ensemble);
}

TEnsembleObjets calculeDependants(TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    return calculeDependantsParmi(f, ensemble, TEnsembleObjets().set());
}

TEnsembleObjets calculeDependantsParmi(TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                                       const TEnsembleObjets& parmi) {
    TEnsembleObjets S = ensemble;
    ajouteDependants(f, S);
    S &= parmi;
    calculeEnsemble(f, S);
    suitLesPointsColles(f, S);
    return S;
}

void marqueDependantsObjetActif(TfigureKalmetra& f) {
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        changeDrapeauObjet(objet(f, i), kDrapeauDependDeObjetLibreActif, false);
    const int actif = f.objetLibreActif;
    if (actif == 0 || actif > f.nombreObjets) return;
    TEnsembleObjets marques;
    marques.set(std::size_t(actif));
    changeDrapeauObjet(objet(f, actif), kDrapeauDependDeObjetLibreActif, true);
    for (int i = actif + 1; i <= f.nombreObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        if (o.codeConstruction == c::kLieuPoint && o.nombreParents > 0 && parentObjet(f, i, 1) == actif)
            continue;
        if ((ensembleDesAntecedents(f, i) & marques).none()) continue;
        marques.set(std::size_t(i));
        changeDrapeauObjet(objet(f, i), kDrapeauDependDeObjetLibreActif, true);
    }
}

void recalculeDependantsObjetActif(TfigureKalmetra& f) {
    const int actif = f.objetLibreActif;
    if (actif == 0) return;
    for (int i = actif; i <= f.nombreObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        if (estMarque(o) && o.nature != kNatureCourbe) calculeObjet(f, i);
    }
    for (int i = 7; i <= f.nombreObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        if (o.nature != kNatureCourbe) continue;
        if (estMarque(o) || (o.objetLimite != 0 && estMarque(objet(f, o.objetLimite)))) calculeObjet(f, i);
    }
}

} // namespace km32
