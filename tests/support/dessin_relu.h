#pragma once
// Whether a figure draws as its own text does once read afresh: what the
// user sees is what a save keeps. Both drawings are SVG pages compared as
// text, the ids cairo numbers across the whole process (surfaces, glyphs,
// clips) numbered again in the order each page uses them (svgRenumerote).
// differenceAvecTexteRelu paints the figure in memory into a page and its
// text (as KMTexteFigure gives it) at the same size into another by
// KMRendFigureDansFichier, which reads it into a new figure. The frame a
// host's figure gets on screen (red or yellow, whether its window is
// active) is no part of the figure: the figure in memory is painted as
// without a host. A caller that opens the text in a figure of its own
// carries over what the figure keeps outside its text
// (reprendReglagesHorsTexte) and leaves aside the states no text gives
// again (dessinHorsDuTexte).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <unistd.h>

#include "base/garde.h"
#include "drawing/rendu_fichier.h"
#include "fichier_essai.h"
#include "km32.h"
#include "model/figure.h"
#include "model/table_figures.h"
#include "texte_de_bloc.h"

namespace km32::essais {

// An SVG page with its process-wide ids numbered from 1 in the order of
// their first use: two drawings of one figure, made at different times in
// one process, then read alike.
inline std::string svgRenumerote(const std::string& page) {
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

// An SVG page read back from a file, its ids numbered again.
inline std::string pageSvgNormalisee(const std::filesystem::path& chemin) {
    return svgRenumerote(contenuFichier(chemin));
}

// What the figure keeps outside its text and draws all the same, carried
// from the figure in memory to the figure its text gave: the thick lines
// and the picture-limit switches (menu commands the file does not keep) and
// a host's background colour.
inline void reprendReglagesHorsTexte(const TfigureKalmetra& de, TfigureKalmetra& vers) {
    vers.traitsEpais = de.traitsEpais;
    vers.imageLimitee = de.imageLimitee;
    vers.couleurFond = de.couleurFond;
    vers.reglageCouleurFond = de.reglageCouleurFond;
    vers.drapeauCouleurFond = de.drapeauCouleurFond;
}

// Those settings as a text, to tell whether they changed.
inline std::string reglagesHorsTexte(const TfigureKalmetra& f) {
    return std::to_string(f.traitsEpais) + " " + std::to_string(f.imageLimitee) + " " +
           std::to_string(f.couleurFond) + " " + std::to_string(f.reglageCouleurFond) + " " +
           std::to_string(f.drapeauCouleurFond);
}

// Why the drawing of f cannot be the drawing of its text opened fresh, or
// nothing when it must be: a trace mode draws the trails of the moves made
// since it began, and the clock running moves what hangs on its time.
inline const char* dessinHorsDuTexte(const TfigureKalmetra& f) {
    if (f.modeTrace || f.modeTraceALaDemande) return "trace mode";
    if (f.horlogeEnMarche) return "clock running";
    return nullptr;
}

// The first line (up to the next '>') where two SVG pages differ, as
// "before" / "after", for a fault's report.
inline std::string differenceDePages(const std::string& a, const std::string& b) {
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k])
        ++k;
    const std::size_t debut = a.rfind('<', k) == std::string::npos ? 0 : a.rfind('<', k);
    const auto extrait = [&](const std::string& s) {
        const std::size_t fin = s.find('>', k);
        return s.substr(
            debut, std::min<std::size_t>(fin == std::string::npos ? s.size() - debut : fin + 1 - debut, 160));
    };
    return "\"" + extrait(a) + "\" drawn, \"" + extrait(b) + "\" from the text";
}

// Empty when figure numero draws as its text read into a new figure;
// otherwise what differs: where the two pages first differ, or why no page
// was written.
inline std::string differenceAvecTexteRelu(int16_t numero) {
    TfigureKalmetra* f = figureDeNumero(numero);
    if (!f) return "no figure";
    const std::filesystem::path dossier = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    const std::filesystem::path memoire = dossier / ("km32-dessin-" + tag + "-memoire.svg");
    const std::filesystem::path relu = dossier / ("km32-dessin-" + tag + "-relu.svg");
    const std::string texte = texteDeBloc(KMTexteFigure(numero));
    bool ecrite = false;
    {
        const GardeValeur<uint32_t> sansHote(f->fenetreHote, 0);
        ecrite = ecritDessinFigure(*f, memoire.string(), FormatDessin::Svg);
    }
    if (!ecrite) return "the figure drew no page";
    const int32_t r = KMRendFigureDansFichier(texte.c_str(), relu.string().c_str(), f->largeurImage,
                                              f->hauteurImage, nullptr);
    if (r != 0) return "its text drew no page (" + std::to_string(r) + "):\n" + texte;
    const std::string a = pageSvgNormalisee(memoire), b = pageSvgNormalisee(relu);
    std::filesystem::remove(memoire);
    std::filesystem::remove(relu);
    if (a == b) return "";
    return differenceDePages(a, b) + "\ntext:\n" + texte;
}

} // namespace km32::essais
