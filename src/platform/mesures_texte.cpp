/*
 * Routes every size query to one measurer kept in a function-local static. Each taille function
 * passes its kind and its text, and with no measurer installed every size is zero. Negative
 * measured widths or heights become 0.
 */
#include "platform/mesures_texte.h"

#include <algorithm>

namespace km32::platform {

namespace {

Mesureur& mesureur() {
    static Mesureur m;
    return m;
}

TailleControle mesure(GenreMesure genre, const std::string& texte, int caracteres) {
    const Mesureur& m = mesureur();
    if (!m) return {};
    const TailleControle t = m(genre, texte, caracteres);
    return {std::max(0, t.largeur), std::max(0, t.hauteur)};
}

} // namespace

void installeMesureur(Mesureur m) {
    mesureur() = std::move(m);
}

bool mesuresReelles() {
    return static_cast<bool>(mesureur());
}

TailleControle tailleEtiquette(const std::string& texte) {
    return mesure(GenreMesure::Etiquette, texte, 0);
}

double echellePolice() {
    const int32_t points = mesure(GenreMesure::Resolution, {}, 0).hauteur;
    // The Resolution kind's height is the dots per inch: 144 gives 1.5, while 96, less, or nothing
    // measured gives 1.
    return points > 96 ? points / 96.0 : 1.0;
}

TailleControle tailleBouton(const std::string& libelle) {
    return mesure(GenreMesure::Bouton, libelle, 0);
}

TailleControle tailleCase(const std::string& libelle) {
    return mesure(GenreMesure::Case, libelle, 0);
}

TailleControle tailleChamp(int caracteres) {
    // A width of 0 or fewer characters is measured as one character.
    return mesure(GenreMesure::Champ, {}, std::max(1, caracteres));
}

TailleControle tailleCombo(const std::vector<std::string>& elements) {
    std::string texte;
    for (std::size_t k = 0; k < elements.size(); ++k)
        texte += (k ? "\n" : "") + elements[k];
    return mesure(GenreMesure::Combo, texte, 0);
}

TailleControle tailleLigneListe(const std::string& texte) {
    return mesure(GenreMesure::LigneListe, texte, 0);
}

} // namespace km32::platform
