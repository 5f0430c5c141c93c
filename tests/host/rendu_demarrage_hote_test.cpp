// A figure text drawn into a file in one call is drawn as the text reads:
// its start lines wait for the figure's life in a window, which the drawn
// figure never has, whatever texts the process opened before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "../support/dessin_relu.h"
#include "banc_hote.h"
#include "base/texte.h"

namespace km32::essais {
namespace {

class RenduDemarrageHote : public BancHote {
  protected:
    // The SVG page KMRendFigureDansFichier draws for the lines, ids numbered
    // again; empty when it drew none.
    std::string page(const std::vector<std::string>& lignes) {
        const std::filesystem::path svg = std::filesystem::temp_directory_path() /
                                          ("km32-rendu-demarrage-" + std::to_string(::getpid()) + ".svg");
        const int32_t r = KMRendFigureDansFichier(windows1252DeUtf8(texteDeLignes(lignes)).c_str(),
                                                  svg.string().c_str(), 400, 300, nullptr);
        EXPECT_EQ(r, 0);
        if (r != 0) return {};
        const std::string p = pageSvgNormalisee(svg);
        std::filesystem::remove(svg);
        return p;
    }
};

TEST_F(RenduDemarrageHote, AStartLineWaitsInADrawingOfTheTextWhateverWasOpenedBefore) {
    // r drives A; the start line would run cv once, moving A to r = 2.
    const std::vector<std::string> figure = {
        "Figure Kalmetra",
        "r réel libre",
        "Objet libre r, paramètre: 1",
        "A point de coordonnées (r,1,2) dans le repère Rxyz",
        "cv (touche V) valeur(s) de r+1 affectée(s) à r",
    };
    std::vector<std::string> avecDemarrage = figure, sansDemarrage = figure;
    avecDemarrage.push_back("Démarrer en exécutant  1 fois les commandes cv");
    avecDemarrage.push_back("Fin de la figure");
    sansDemarrage.push_back("Fin de la figure");
    // Before: nothing, then a figure opened from a text and closed (the
    // reading of a whole text turns real execution on after it).
    for (const bool ouverte : {false, true}) {
        SCOPED_TRACE(ouverte ? "after a figure opened" : "first");
        if (ouverte) {
            const int16_t n = KMCreeFigEtRenvoieNumero(
                hote, nullptr, windows1252DeUtf8(texteDeLignes(figure)).c_str(), nullptr);
            ASSERT_GT(n, 0);
            KMDetruitFigure(n);
        }
        const std::string attendue = page(sansDemarrage);
        ASSERT_FALSE(attendue.empty());
        EXPECT_EQ(page(avecDemarrage), attendue);
    }
}

} // namespace
} // namespace km32::essais
