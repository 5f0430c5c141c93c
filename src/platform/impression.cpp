/*
 * Holds one process-wide printer state behind etat(): the paper settings, availability, the
 * installed printer, the failure notes, the language and the documents printed. imprime clears the
 * failure notes, then either hands the print to the installed printer or runs a TravailImpression
 * itself. That job builds its drawing at the first commencePage and copies each page's primitives
 * at terminePage. At termine it writes the PDF and appends the document here.
 */
#include "platform/impression.h"

#include <cmath>

namespace km32::platform {

namespace {

// Its member defaults are what reinitialiseImpression restores.
struct EtatImpression {
    ParametresImprimante parametres;
    bool disponible = true;
    std::vector<DocumentImprime> documents;
    Imprimeur imprimeur = nullptr;
    bool choisitLePapier = false;
    std::string raisonEchec;
    std::optional<EchecFichierImpression> echecFichier;
    std::string langue;
};

EtatImpression& etat() {
    static EtatImpression e;
    return e;
}

// Rounded to the nearest pixel: 210 mm at 300 dots per inch is 2480.3, so 2480.
int32_t pixelsDeMm(double mm) {
    return int32_t(std::lround(mm * etat().parametres.pointsParPouce / 25.4));
}

} // namespace

void configureImprimante(const ParametresImprimante& p) {
    ParametresImprimante& q = etat().parametres;
    if (p.largeurPageMm >= 1) q.largeurPageMm = p.largeurPageMm;
    if (p.hauteurPageMm >= 1) q.hauteurPageMm = p.hauteurPageMm;
    if (p.pointsParPouce >= 1) q.pointsParPouce = p.pointsParPouce;
    // The margin is checked against the width and height already updated above. So a 105 mm margin
    // on 210 mm paper fails (210 < 210 is false), and the old margin stays.
    if (p.margeMm >= 0 && 2 * p.margeMm < q.largeurPageMm && 2 * p.margeMm < q.hauteurPageMm)
        q.margeMm = p.margeMm;
}

ParametresImprimante parametresImprimante() {
    return etat().parametres;
}

double largeurImprimableMm() {
    const ParametresImprimante& p = etat().parametres;
    return p.largeurPageMm - 2.0 * p.margeMm;
}

double hauteurImprimableMm() {
    const ParametresImprimante& p = etat().parametres;
    return p.hauteurPageMm - 2.0 * p.margeMm;
}

Taille zoneImprimable() {
    return {pixelsDeMm(largeurImprimableMm()), pixelsDeMm(hauteurImprimableMm())};
}

TravailImpression::TravailImpression(std::string titre, bool pagesCairo)
    : ok_(etat().disponible), titre_(std::move(titre)), gardePagesCairo_(pagesCairo) {}

TravailImpression::~TravailImpression() = default;

ContexteDessin* TravailImpression::commencePage() {
    if (!ok_ || fini_ || pageOuverte_) return nullptr;
    if (!dessin_) {
        // One PDF page per printed page, the printable area in printer pixels
        // from its corner, the margin around it.
        const ParametresImprimante& p = etat().parametres;
        const int32_t marge = pixelsDeMm(p.margeMm);
        MiseEnPage page;
        page.origine = {-marge, -marge};
        // The extent spans the whole sheet so that the PDF page matches the paper: A4 at 300 dpi
        // gives 2480 by 3508 pixels over 21000 by 29700 hundredths of a millimetre.
        page.etendue = {pixelsDeMm(p.largeurPageMm), pixelsDeMm(p.hauteurPageMm)};
        page.largeurCentiemesMm = p.largeurPageMm * 100;
        page.hauteurCentiemesMm = p.hauteurPageMm * 100;
        dessin_ = std::make_unique<DessinVectoriel>(page, false, gardePagesCairo_);
    } else {
        // Starts a new PDF page and empties the recorded primitives, which terminePage has already
        // copied.
        dessin_->nouvellePage();
    }
    pageOuverte_ = true;
    return &dessin_->contexte();
}

bool TravailImpression::terminePage() {
    if (!pageOuverte_) return false;
    pageOuverte_ = false;
    pages_.push_back(dessin_->primitives());
    return true;
}

bool TravailImpression::termine() {
    if (!ok_ || fini_) return false;
    terminePage();
    // Set before the empty check, so a job with no page cannot be reused either.
    fini_ = true;
    if (pages_.empty()) return false;
    DocumentImprime document;
    document.titre = titre_;
    document.pages = std::move(pages_);
    // The PDF and the cairo pages exist only once the drawing is ended; before that they are
    // empty.
    dessin_->termine();
    document.pdf = dessin_->pdf();
    pagesCairo_ = dessin_->pagesCairo();
    dessin_.reset();
    etat().documents.push_back(std::move(document));
    return true;
}

ResultatImpression imprime(const std::string& titre, const DessinImpression& dessine) {
    etat().raisonEchec.clear();
    etat().echecFichier.reset();
    if (!etat().disponible) return ResultatImpression::Echec;
    // In that case, documents are kept here only by the jobs that printer runs itself.
    if (etat().imprimeur) return etat().imprimeur(titre, dessine);
    TravailImpression travail(titre);
    if (!dessine(travail)) return ResultatImpression::Refuse;
    return travail.termine() ? ResultatImpression::Imprime : ResultatImpression::Echec;
}

void installeImprimeur(Imprimeur imprimeur, bool choisitLePapier) {
    etat().imprimeur = imprimeur;
    // With no printer installed, the flag is always false.
    etat().choisitLePapier = imprimeur != nullptr && choisitLePapier;
}

bool papierChoisiALImpression() {
    return etat().choisitLePapier;
}

void fixeLangueImpression(const std::string& langue) {
    etat().langue = langue;
}

const std::string& langueImpression() {
    return etat().langue;
}

void noteRaisonEchecImpression(const std::string& raison) {
    etat().raisonEchec = raison;
}

const std::string& raisonEchecImpression() {
    return etat().raisonEchec;
}

void noteEchecFichierImpression(const std::string& fichier, int erreurSysteme) {
    etat().echecFichier = EchecFichierImpression{fichier, erreurSysteme};
}

const std::optional<EchecFichierImpression>& echecFichierImpression() {
    return etat().echecFichier;
}

const std::vector<DocumentImprime>& documentsImprimes() {
    return etat().documents;
}

void fixeImprimanteDisponible(bool disponible) {
    etat().disponible = disponible;
}

bool imprimanteDisponible() {
    return etat().disponible;
}

void reinitialiseImpression() {
    etat() = EtatImpression{};
}

} // namespace km32::platform
