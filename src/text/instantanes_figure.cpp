/*
 * Keeps one snapshot stack for the whole process, held in a function-local static. A push
 * deep-copies the figure together with its comment and deferred-lines texts; when a reserve record
 * exists, the copy goes into it. A restore copies the top back into the figure, hands the figure
 * its texts, then drops the top. A drop keeps the copied record as the reserve for the next push.
 * Shared variables are unregistered before each copy and registered again only when the figure
 * imports them.
 */
#include "text/instantanes_figure.h"

#include "drawing/clavier_partage.h"
#include "model/services_texte.h"

namespace km32 {

namespace {

std::unique_ptr<std::string> duplique(const std::unique_ptr<std::string>& texte) {
    return texte ? std::make_unique<std::string>(*texte) : nullptr;
}

} // namespace

EtatInstantanes& etatInstantanes() {
    static EtatInstantanes e;
    return e;
}

void reinitialiseInstantanes() {
    etatInstantanes() = EtatInstantanes{};
}

void reinscritVariablesPartagees(TfigureKalmetra& f) {
    if (f.importationActive) inscritVariablesPartagees(f);
}

DessinMisDeCote::DessinMisDeCote(TfigureKalmetra& f) : figure_(f), traces_(std::move(f.tableTraces)) {
    if (f.tableElementsSolides) elements_.swap(f.tableElementsSolides->elements);
    if (f.blocDessin) affichages_.swap(f.blocDessin->elements);
}

DessinMisDeCote::~DessinMisDeCote() = default;

// Once swapped back, the arrays hold what the operation built meanwhile, and each of those
// elements is reset; the trails table is moved back whole.
void DessinMisDeCote::rends() {
    TfigureKalmetra& f = figure_;
    f.tableTraces = std::move(traces_);
    if (f.tableElementsSolides) {
        f.tableElementsSolides->elements.swap(elements_);
        for (PElementSolide& e : elements_)
            e.reset();
    }
    if (f.blocDessin) {
        f.blocDessin->elements.swap(affichages_);
        for (PElementDessin& e : affichages_)
            e.reset();
    }
}

bool empileInstantane(TfigureKalmetra& f) {
    EtatInstantanes& e = etatInstantanes();
    if (f.variablesPartagees) desinscritVariablesPartagees(f);
    TInstantane nouveau;
    if (e.reserve) {
        // Copied into the kept record: it holds no live part (it was made
        // by copieFigure), and restaureFigure copies everything else.
        nouveau.copie = std::move(e.reserve);
        restaureFigure(f, *nouveau.copie);
    } else {
        copieFigure(f, nouveau.copie);
    }
    nouveau.commentaire = duplique(f.texteCommentaire);
    nouveau.lignesDifferees = duplique(f.lignesDifferees);
    nouveau.origine = &f;
    // Counted only once the copy is whole: a copy that throws pushes nothing.
    e.pile.push_back(std::move(nouveau));
    return true;
}

void depileInstantane() {
    EtatInstantanes& e = etatInstantanes();
    if (e.nombreInstantanes() == 0) return;
    TInstantane& haut = e.pile.back();
    // Only the last dropped record is kept: a reserve already held is freed here.
    if (haut.copie) e.reserve = std::move(haut.copie);
    e.pile.pop_back();
}

void restaureInstantane(TfigureKalmetra& f) {
    EtatInstantanes& e = etatInstantanes();
    if (e.nombreInstantanes() == 0) return;
    TInstantane& haut = e.pile.back();
    if (f.variablesPartagees) desinscritVariablesPartagees(f);
    restaureFigure(*haut.copie, f);
    // The texts are moved out before the drop, whose copy then becomes the reserve.
    f.texteCommentaire = std::move(haut.commentaire);
    f.lignesDifferees = std::move(haut.lignesDifferees);
    depileInstantane();
    reinscritVariablesPartagees(f);
}

} // namespace km32
