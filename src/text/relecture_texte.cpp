#include "text/relecture_texte.h"

#include <algorithm>
#include <memory>

#include "base/garde.h"
#include "base/texte.h"
#include "model/expression_erreurs.h"
#include "model/messages.h"
#include "model/registre_figures.h"
#include "model/services_texte.h"
#include "platform/hasard.h"
#include "sibling/table_partagee.h"
#include "text/ecriture_figure.h"
#include "text/execution_texte.h"
#include "text/comparaison_figures.h"
#include "text/langue_texte.h"

namespace km32 {

namespace {

// The number (from 1) of the line of a that holds position p.
uint16_t numeroDeLigne(const std::string& a, std::size_t p) {
    return uint16_t(
        std::min<std::size_t>(1 + std::count(a.begin(), a.begin() + std::ptrdiff_t(p), '\n'), 65535));
}

// Puts the random sequence back where it stood.
class GardeHasard {
  public:
    GardeHasard() : etat_(platform::etatHasard()) {}
    ~GardeHasard() { platform::initialiseHasard(etat_); }
    GardeHasard(const GardeHasard&) = delete;
    GardeHasard& operator=(const GardeHasard&) = delete;

  private:
    uint64_t etat_;
};

// Reads texte into a throw-away figure as a figure file is opened, checks
// that it writes the same text, and when figure is given compares it with
// the figure read; the message mode, the random sequence and the language
// applied are put back.
uint16_t relis(const TfigureKalmetra* original, const std::string& texte, std::string* objetDifferent) {
    GardeValeur<uint8_t> muet(etatMessages().messagesMuets, 1);
    GardeValeur<uint8_t> horsExecution(executionReelle(), 0);
    GardeValeur<std::string> nom(nomErreur1(), nomErreur1());
    GardeHasard hasard;
    const uint16_t langue = TQTableDesVariablesPartagees()->langueAppliquee;
    auto figure = std::make_unique<TfigureKalmetra>();
    figure->numeroFigure = 0;
    initialiseFigureNeuve(*figure);
    uint16_t resultat = executeTexteDeFigure(*figure, texte, kModeLectureFichier);
    // The reader applies the asked-for language at the end of a text: the
    // figure is written again, and the check ends, in the language applied
    // before.
    changeLangue(langue);
    if (resultat == 0) {
        const std::string relu = ecritTexteFigure(*figure);
        if (relu != texte) {
            const auto ecart = std::mismatch(texte.begin(), texte.end(), relu.begin(), relu.end());
            resultat = std::max<uint16_t>(1, numeroDeLigne(texte, std::size_t(ecart.first - texte.begin())));
            // A line added or left out where the text has a blank line
            // comes with the line before it: that line is the one named.
            while (resultat > 1 && sansBlancsAuxBouts(ligneDuTexte(texte, resultat)).empty())
                --resultat;
        }
    }
    // A text that is written again the same may still give another figure:
    // where the writer leaves something out, or a name reads as another
    // object, the reading is faithful to the text and not to the figure.
    DifferenceFigures difference;
    if (resultat == 0 && original &&
        (!figuresEgales(*original, *figure, &difference) || !dessinsEgaux(*original, *figure, &difference))) {
        resultat = std::max<uint16_t>(1, ligneDeDifference(*original, texte, difference));
        if (objetDifferent) *objetDifferent = difference.nom;
    }
    libereFigure(figure);
    return resultat;
}

} // namespace

uint16_t ligneNonRelue(const std::string& texte) {
    return relis(nullptr, texte, nullptr);
}

uint16_t ligneNonRelue(const TfigureKalmetra& figure, const std::string& texte, std::string* objetDifferent) {
    if (objetDifferent) objetDifferent->clear();
    return relis(&figure, texte, objetDifferent);
}

} // namespace km32
