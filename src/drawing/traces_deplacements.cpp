#include "drawing/traces_deplacements.h"

#include <cstring>
#include <tuple>
#include <utility>

#include "drawing/element_solide.h"
#include "drawing/traces.h"
#include "model/calcul/dependants.h"
#include "model/objets_figure.h"
#include "model/services_dessin.h"
#include "model/style.h"

namespace km32 {

namespace {

bool modeTraceActif(const TfigureKalmetra& f) {
    return f.modeTrace != 0 || f.modeTraceALaDemande != 0;
}

// Whether object i holds the values noted (compared bit for bit, so that an
// undefined NaN equals itself).
bool memesValeurs(const TfigureKalmetra& f, int i, const ReleveTraces::Objet& note) {
    const TObjetFigure& o = objet(f, i);
    if (o.nonDefini != note.nonDefini || o.nombreValeurs != note.valeurs.size()) return false;
    for (int k = 1; k <= o.nombreValeurs; ++k) {
        const double v = valeurObjet(f, i, k);
        if (std::memcmp(&v, &note.valeurs[std::size_t(k - 1)], sizeof v) != 0) return false;
    }
    return true;
}

// Where the trace of object i stands: its count and its newest entry.
std::pair<int32_t, int32_t> etatTrace(const TfigureKalmetra& f, int i) {
    const TTraceObjet* t = traceObjet(f, i);
    return t ? std::pair<int32_t, int32_t>{t->nombre, t->dernier} : std::pair<int32_t, int32_t>{0, 0};
}

} // namespace

void releveTraces(const TfigureKalmetra& f, ReleveTraces& releve) {
    releve.objets.clear();
    if (!modeTraceActif(f)) {
        releve.enAttente.reset();
        return;
    }
    releve.objets.resize(std::size_t(f.nombreObjets) + 1);
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        ReleveTraces::Objet& note = releve.objets[std::size_t(i)];
        const TObjetFigure& o = objet(f, i);
        note.nom = nomObjet(f, i);
        note.nonDefini = o.nonDefini;
        note.valeurs.resize(o.nombreValeurs);
        for (int k = 1; k <= o.nombreValeurs; ++k)
            note.valeurs[std::size_t(k - 1)] = valeurObjet(f, i, k);
        std::tie(note.entrees, note.derniere) = etatTrace(f, i);
    }
}

void traceObjetsDeplaces(TfigureKalmetra& f, ReleveTraces& releve, const TEnsembleObjets& attente) {
    if (!releve.objets.empty() && modeTraceActif(f)) {
        // The objects noted that still bear their numbers: an object
        // renumbered or new since the note is not compared.
        TEnsembleObjets notes, bouges;
        for (int i = kPremierUtilisateur; i <= f.nombreObjets && std::size_t(i) < releve.objets.size(); ++i) {
            const ReleveTraces::Objet& note = releve.objets[std::size_t(i)];
            if (note.nom != nomObjet(f, i)) continue;
            notes.set(std::size_t(i));
            if (!memesValeurs(f, i, note)) bouges.set(std::size_t(i));
        }
        // A deletion or a new order leaves the waiting numbers pointing
        // elsewhere: they are dropped.
        if (releve.objets.size() != std::size_t(f.nombreObjets) + 1 ||
            notes.count() != std::size_t(f.nombreObjets - kPremierUtilisateur + 1))
            releve.enAttente.reset();
        ajouteDependants(f, bouges);
        bouges |= releve.enAttente;
        bouges &= notes;
        bool ajoute = false;
        for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
            if (!bouges.test(std::size_t(i)) || attente.test(std::size_t(i))) continue;
            if (!selectionnePourTrace(objet(f, i).style) || elementSolide(f, i) == nullptr) continue;
            // Traced already by the step itself (a command run by a line).
            const ReleveTraces::Objet& note = releve.objets[std::size_t(i)];
            if (etatTrace(f, i) != std::pair<int32_t, int32_t>{note.entrees, note.derniere}) continue;
            construitElementSolide(f, i);
            ajoute = true;
        }
        releve.enAttente = bouges & attente;
        if (ajoute && f.tableTraces) projetteDerniersPointsTraces(f);
    }
    releveTraces(f, releve);
}

} // namespace km32
