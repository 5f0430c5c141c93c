#pragma once
// Whether a figure draws as its own text does once read afresh: the figure
// in memory painted into an SVG page, and its text (as KMTexteFigure gives
// it) drawn at the same size into another page by KMRendFigureDansFichier,
// which reads it into a new figure. The two pages are compared as text,
// the ids cairo numbers across the whole process (surfaces, glyphs, clips)
// numbered again in the order each page uses them. The frame a host's
// figure gets on screen (red or yellow, whether its window is active) is no
// part of the figure: the figure in memory is painted as without a host.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "base/garde.h"
#include "drawing/rendu_fichier.h"
#include "km32.h"
#include "model/figure.h"
#include "model/table_figures.h"

namespace km32::essais {

// An SVG page read back, its process-wide ids numbered from 1 in the order
// of their first use.
inline std::string pageSvgNormalisee(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream lu;
    lu << in.rdbuf();
    const std::string page = lu.str();
    static const std::regex id(R"((surface|glyph|clip|pattern|image|mask|source)(-?[0-9]+)(-[0-9]+)?)");
    std::map<std::string, int> numeros;
    std::string sortie;
    std::size_t depuis = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), id); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        sortie.append(page, depuis, std::size_t(m.position(0)) - depuis);
        const auto [place, nouveau] = numeros.try_emplace(m.str(0), int(numeros.size()) + 1);
        sortie += m.str(1) + "#" + std::to_string(place->second);
        depuis = std::size_t(m.position(0) + m.length(0));
    }
    sortie.append(page, depuis, std::string::npos);
    return sortie;
}

// Empty when figure numero draws as its text read into a new figure;
// otherwise what differs: the two pages' first differing line, or why no
// page was written.
inline std::string differenceAvecTexteRelu(int16_t numero) {
    TfigureKalmetra* f = figureDeNumero(numero);
    if (!f) return "no figure";
    const std::filesystem::path dossier = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    const std::filesystem::path memoire = dossier / ("km32-dessin-" + tag + "-memoire.svg");
    const std::filesystem::path relu = dossier / ("km32-dessin-" + tag + "-relu.svg");
    const uint32_t bloc = KMTexteFigure(numero);
    const std::string texte = bloc && KMContenuBloc(bloc) ? KMContenuBloc(bloc) : "";
    if (bloc) KMLibereBloc(bloc);
    bool ecrite = false;
    {
        const GardeValeur<uint32_t> sansHote(f->fenetreHote, 0);
        ecrite = ecritDessinFigure(*f, memoire.string(), FormatDessin::Svg);
    }
    if (!ecrite) return "the figure drew no page";
    const int32_t r = KMRendFigureDansFichier(texte.c_str(), relu.string().c_str(), f->largeurImage,
                                              f->hauteurImage, nullptr);
    if (r != 0) return "its text drew no page (" + std::to_string(r) + "):\n" + texte;
    std::istringstream a(pageSvgNormalisee(memoire)), b(pageSvgNormalisee(relu));
    std::filesystem::remove(memoire);
    std::filesystem::remove(relu);
    std::string la, lb;
    for (int ligne = 1;; ++ligne) {
        const bool ga = bool(std::getline(a, la)), gb = bool(std::getline(b, lb));
        if (!ga && !gb) return "";
        if (!ga || !gb || la != lb)
            return "page line " + std::to_string(ligne) + ":\n  in memory: " + (ga ? la : "(end)") +
                   "\n  read afresh: " + (gb ? lb : "(end)") + "\ntext:\n" + texte;
    }
}

} // namespace km32::essais
