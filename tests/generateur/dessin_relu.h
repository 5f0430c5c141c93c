#pragma once
// The drawing of a figure against the drawing of its own text opened fresh.
// A figure in memory must draw as the figure its text gives: what the user
// sees is what a save keeps. The drawings are compared as SVG pages (the
// clipboard's copy of the drawing), with what the figure keeps outside its
// text (switches of the window, the host's background) carried over to the
// fresh figure, and with the states no text can give again (a trace, a
// random draw, the clock's time) left aside.
#include <cstdint>
#include <string>

#include "../host/banc_hote.h"
#include "model/figure.h"

namespace km32::generateur {

// The drawing of figure n as its SVG page: the figure drawn again first (a
// host's lines run without a redraw leave the drawing of before, which the
// next paint replaces), then copied to the clipboard. Cairo's surface
// numbers (id="surface12") are left out: they count the surfaces made since
// the library started. Empty when the copy failed.
inline std::string pageSvgDuDessin(int16_t n) {
    KMRedessineBrutal(n);
    if (KMCopierDessin(n) == 0) return {};
    const std::string brut = essais::texteDeBloc(KMPressePapiersDessin(0));
    std::string svg;
    svg.reserve(brut.size());
    static const std::string kSurface = "surface";
    for (std::size_t k = 0; k < brut.size(); ++k) {
        svg += brut[k];
        if (svg.size() >= kSurface.size() &&
            svg.compare(svg.size() - kSurface.size(), kSurface.size(), kSurface) == 0)
            while (k + 1 < brut.size() && brut[k + 1] >= '0' && brut[k + 1] <= '9')
                ++k;
    }
    return svg;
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

} // namespace km32::generateur
