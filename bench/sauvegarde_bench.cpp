// Saving a large figure (the 250 objects of the realistic text) in each
// language: the text written, then read back into a throw-away figure and
// written again before the file is written. The three parts are measured
// apart, so that one run shows what the read-back adds to a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "figure_texte_essai.h"
#include "host/bibliotheque.h"
#include "model/figure.h"
#include "model/messages.h"
#include "model/objets_figure.h"
#include "model/registre_figures.h"
#include "phrases/phrase.h"
#include "sibling/table_partagee.h"
#include "text/comparaison_figures.h"
#include "text/ecriture_figure.h"
#include "text/execution_texte.h"
#include "text/langue_texte.h"
#include "text/relecture_texte.h"
#include "text/sauvegarde_figure.h"

namespace {

using namespace km32;

// The large figure, read in French; the language of the argument applied.
std::unique_ptr<TfigureKalmetra> figureDe250Lignes(benchmark::State& state) {
    initialiseBibliotheque();
    etatMessages().messagesMuets = 1;
    auto figure = std::make_unique<TfigureKalmetra>();
    initialiseFigureNeuve(*figure);
    if (executeTexteDeFigure(*figure, essais::texteFigureDe250Lignes(), 1) != 0) {
        state.SkipWithError("the figure text was refused");
        return nullptr;
    }
    const auto langue = uint16_t(state.range(0));
    TQTableDesVariablesPartagees()->langueDemandee = langue;
    changeLangue(langue);
    return figure;
}

void BM_EcritureDe250Objets(benchmark::State& state) {
    const auto figure = figureDe250Lignes(state);
    if (!figure) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ecritTexteFigure(*figure));
}
BENCHMARK(BM_EcritureDe250Objets)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_RelectureDe250Objets(benchmark::State& state) {
    const auto figure = figureDe250Lignes(state);
    if (!figure) return;
    const std::string texte = ecritTexteFigure(*figure);
    for (auto _ : state)
        if (ligneNonRelue(texte) != 0) return state.SkipWithError("the written text does not read back");
}
BENCHMARK(BM_RelectureDe250Objets)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The drawing of the figure compared with itself, as the save compares it
// with the figure its text reads back into: both drawn on copies.
void BM_DessinsDe250Objets(benchmark::State& state) {
    const auto figure = figureDe250Lignes(state);
    if (!figure) return;
    for (auto _ : state)
        if (!dessinsEgaux(*figure, *figure))
            return state.SkipWithError("the figure draws otherwise than itself");
}
BENCHMARK(BM_DessinsDe250Objets)->Arg(1)->Unit(benchmark::kMillisecond);

// A figure whose cube lost its fill, against the figure as it was: 70
// segments made before the cube run through it, and the origin and the
// axes behind it, so that all of them draw otherwise with it. Each is drawn
// again alone before the cube is named: the cost of a refused save's
// message in the worst order.
void BM_DessinsAutrementSousUnCube(benchmark::State& state) {
    initialiseBibliotheque();
    etatMessages().messagesMuets = 1;
    const std::string coordonnees = "Rep\xE8re Rxyz affich\xE9\r\n";
    std::string texte = "Figure Kalmetra\r\n" + coordonnees;
    const auto point = [](const std::string& nom, double x, double y, double z) {
        return nom + " point de coordonn\xE9" + "es (" + std::to_string(x) + "," + std::to_string(y) + "," +
               std::to_string(z) + ") dans le rep\xE8re Rxyz\r\n";
    };
    for (int k = 0; k < 70; ++k) {
        const double y = -1.5 + 3.0 * (k % 10) / 9, z = -1.5 + 3.0 * (k / 10) / 6;
        const std::string n = std::to_string(k + 1);
        texte += point("P" + n, -3, y, z) + point("Q" + n, 3, y, z) + "s" + n + " segment [P" + n + "Q" + n +
                 "]\r\n";
    }
    const char* const sommets = "ABCDEFGH";
    for (int k = 0; k < 8; ++k)
        texte += point(std::string(1, sommets[k]), (k % 4 == 1 || k % 4 == 2) ? 2 : -2, (k % 4 >= 2) ? 2 : -2,
                       k < 4 ? -2 : 2);
    texte += "W poly\xE8"
             "dre convexe de sommets ABCDEFGH\r\nDessin de W: opaque\r\nFin de la figure";
    auto a = std::make_unique<TfigureKalmetra>();
    auto b = std::make_unique<TfigureKalmetra>();
    initialiseFigureNeuve(*a);
    initialiseFigureNeuve(*b);
    if (executeTexteDeFigure(*a, texte, 1) != 0 || executeTexteDeFigure(*b, texte, 1) != 0)
        return state.SkipWithError("the figure text was refused");
    const int w = a->nombreObjets;
    objet(*a, w).style.drapeaux = uint16_t(objet(*a, w).style.drapeaux & ~kStyleMasqueRemplissage);
    for (auto _ : state) {
        DifferenceFigures d;
        if (dessinsEgaux(*a, *b, &d) || d.nom != "W") return state.SkipWithError("the cube is not named");
    }
}
BENCHMARK(BM_DessinsAutrementSousUnCube)->Unit(benchmark::kMillisecond);

void BM_SauvegardeDe250Objets(benchmark::State& state) {
    const auto figure = figureDe250Lignes(state);
    if (!figure) return;
    const std::string fichier =
        (std::filesystem::temp_directory_path() / ("km32-banc-" + std::to_string(::getpid()) + ".k3v"))
            .string();
    for (auto _ : state)
        if (enregistreTexteFigure(fichier, *figure) != 0) return state.SkipWithError("the save failed");
    std::filesystem::remove(fichier);
}
BENCHMARK(BM_SauvegardeDe250Objets)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
