#include "model/avis_modification.h"

#include "model/table_figures.h"

namespace km32 {

namespace {

bool numeroValide(int16_t numero) {
    return numero >= 0 && numero <= 64;
}

} // namespace

EtatAvisModification& etatAvisModification() {
    static EtatAvisModification e;
    return e;
}

void reinitialiseAvisModification() {
    etatAvisModification() = EtatAvisModification{};
}

void installeAvisModification(AvisModification avis) {
    etatAvisModification().avis = avis;
}

void avisModificationHote(int16_t numero, bool modifiee) {
    if (numeroValide(numero)) etatAvisModification().connue[std::size_t(numero)] = modifiee;
    if (AvisModification avis = etatAvisModification().avis) avis(numero, modifiee ? 1 : 0);
}

SurveillanceModification::SurveillanceModification(int16_t numero) : numero_(numero) {
    if (!numeroValide(numero_)) return;
    EtatAvisModification& e = etatAvisModification();
    const std::size_t k = std::size_t(numero_);
    if (e.surveillances[k]++ == 0) {
        const TfigureKalmetra* f = figureOuRien(numero_);
        e.connue[k] = f && f->modifiee != 0;
        e.avertieMarquee[k] = false;
    }
}

SurveillanceModification::~SurveillanceModification() {
    if (!numeroValide(numero_)) return;
    EtatAvisModification& e = etatAvisModification();
    const std::size_t k = std::size_t(numero_);
    if (e.surveillances[k] > 0) --e.surveillances[k];
    const TfigureKalmetra* f = figureOuRien(numero_);
    if (!f) return;
    // An input inside another (a text applied by a window's Apply, whose
    // judge decides after it) leaves the telling to the outermost, which
    // knows the flag the whole input leaves.
    if (e.surveillances[k] != 0) return;
    const bool modifiee = f->modifiee != 0;
    // A flag cleared again after a notice that found it set is told too:
    // the host may show the mark since that notice.
    const bool marqueAOter = !modifiee && e.avertieMarquee[k];
    e.avertieMarquee[k] = false;
    if (modifiee != e.connue[k] || marqueAOter) avisModificationHote(numero_, modifiee);
}

void hoteAvertiAvecDrapeau(int16_t numero, bool modifiee) {
    if (modifiee && modificationSurveillee(numero))
        etatAvisModification().avertieMarquee[std::size_t(numero)] = true;
}

bool modificationSurveillee(int16_t numero) {
    return numeroValide(numero) && etatAvisModification().surveillances[std::size_t(numero)] > 0;
}

} // namespace km32
