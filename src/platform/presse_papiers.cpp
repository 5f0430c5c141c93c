/*
 * Models the clipboard as one shared state behind etat(): the open flag and opening window, the
 * owner, the text, the picture, a change counter and the next picture handle. Writers must open it
 * first; emptying and each text or picture put bump the sequence, while reads need no opening.
 * imageDeDessin turns a drawing and its page into the stored picture.
 */
#include "platform/presse_papiers.h"

#include <optional>

namespace km32::platform {

namespace {

struct EtatPressePapiers {
    bool disponible = true;
    bool ouvert = false;
    uint32_t fenetreOuverture = 0;
    uint32_t proprietaire = 0;
    std::optional<std::string> texte;
    std::optional<ImagePressePapiers> image;
    uint32_t sequence = 0;
    uint32_t prochainHandle = 1;
    ImportateurPressePapiers importateur = nullptr;
};

EtatPressePapiers& etat() {
    static EtatPressePapiers e;
    return e;
}

} // namespace

ImagePressePapiers imageDeDessin(DessinVectoriel& dessin, const MiseEnPage& page) {
    ImagePressePapiers image;
    image.largeurCentiemesMm = page.largeurCentiemesMm;
    image.hauteurCentiemesMm = page.hauteurCentiemesMm;
    image.origineFenetre = page.origine;
    image.etendueFenetre = page.etendue;
    image.primitives = dessin.primitives();
    // Ending the drawing writes its documents out; the SVG, PDF and PNG are read only after it,
    // since they are empty before.
    dessin.termine();
    image.svg = dessin.svg();
    image.pdf = dessin.pdf();
    image.png = dessin.png();
    return image;
}

bool ouvrePressePapiers(uint32_t fenetre) {
    EtatPressePapiers& e = etat();
    if (!e.disponible) return false;
    // The window already holding the clipboard may open it again; a single close then closes it.
    if (e.ouvert && e.fenetreOuverture != fenetre) return false;
    e.ouvert = true;
    e.fenetreOuverture = fenetre;
    return true;
}

bool fermePressePapiers() {
    EtatPressePapiers& e = etat();
    if (!e.ouvert) return false;
    e.ouvert = false;
    e.fenetreOuverture = 0;
    return true;
}

bool videPressePapiers() {
    EtatPressePapiers& e = etat();
    if (!e.ouvert) return false;
    e.texte.reset();
    e.image.reset();
    e.proprietaire = e.fenetreOuverture;
    ++e.sequence;
    return true;
}

bool metTexteDansPressePapiers(std::string_view texte) {
    EtatPressePapiers& e = etat();
    if (!e.ouvert) return false;
    e.texte = std::string(texte);
    ++e.sequence;
    return true;
}

uint32_t metImageDansPressePapiers(ImagePressePapiers image) {
    EtatPressePapiers& e = etat();
    if (!e.ouvert) return 0;
    // Once the counter wraps past its largest value to 0, numbering restarts at 1.
    if (e.prochainHandle == 0) e.prochainHandle = 1;
    image.handle = e.prochainHandle++;
    e.image = std::move(image);
    ++e.sequence;
    return e.image->handle;
}

bool copieTexteDansPressePapiers(uint32_t fenetre, std::string_view texte) {
    if (!ouvrePressePapiers(fenetre)) return false;
    // Once the clipboard is open, these three calls cannot fail, so their results are not checked.
    videPressePapiers();
    metTexteDansPressePapiers(texte);
    fermePressePapiers();
    return true;
}

const std::string* textePressePapiers() {
    return etat().texte ? &*etat().texte : nullptr;
}

void installeImportateurPressePapiers(ImportateurPressePapiers importateur) {
    etat().importateur = importateur;
}

const std::string* texteAColler() {
    // The importer may replace the text held here before it is read.
    if (etat().importateur) etat().importateur();
    return textePressePapiers();
}

const ImagePressePapiers* imagePressePapiers() {
    return etat().image ? &*etat().image : nullptr;
}

uint32_t proprietairePressePapiers() {
    return etat().proprietaire;
}

bool pressePapiersOuvert() {
    return etat().ouvert;
}

uint32_t numeroSequencePressePapiers() {
    return etat().sequence;
}

void fixePressePapiersDisponible(bool disponible) {
    etat().disponible = disponible;
}

void reinitialisePressePapiers() {
    // This also clears the importer and restarts the sequence and the handle numbering.
    etat() = EtatPressePapiers{};
}

} // namespace km32::platform
