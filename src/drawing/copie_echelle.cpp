/*
 * Scales the renderer's device coordinates for copies and prints. echelleEntier and
 * echelleRectangle multiply by the render state's factor only while scaled mode is on.
 * peintFigureAEchelle switches that state on around one paint: inside a block, guards make dc the
 * figure's current context and set the factor, the pixel size and monochrome output. The zones are
 * placed and the figure drawn with these settings, and the zones are placed again once the block
 * has ended.
 */
#include "drawing/copie_echelle.h"

#include "base/garde.h"
#include "drawing/bloc_dessin.h"
#include "drawing/rafraichissement.h"
#include "drawing/rendu_styles.h"
#include "model/operations.h"
#include "platform/contexte_dessin_table.h"

namespace km32 {

namespace {

// The context is the figure's current one through a handle for the life of the guard.
class ContexteCourant {
  public:
    ContexteCourant(TfigureKalmetra& f, platform::ContexteDessin& dc)
        : handle_(platform::enregistreContexte(&dc)), garde_(f.contexteDessin, handle_) {}
    ~ContexteCourant() { platform::oublieContexte(handle_); }
    ContexteCourant(const ContexteCourant&) = delete;
    ContexteCourant& operator=(const ContexteCourant&) = delete;

  private:
    // Declared before garde_ because members are initialised in declaration order, and garde_'s
    // initialiser reads this handle.
    uint32_t handle_;
    GardeValeur<uint32_t> garde_;
};

} // namespace

char reglage(const std::string& texte, std::size_t k, char defaut) {
    return texte.size() > k ? texte[k] : defaut;
}

int32_t echelleEntier(int32_t n) {
    // Example: n = 100 with factor 2.5 gives 250.
    return arrondiBorne(n * etatRendu().facteurEchelle);
}

void echelleRectangle(platform::Rect& r) {
    if (!etatRendu().modeEchelle) return;
    r = {echelleEntier(r.gauche), echelleEntier(r.haut), echelleEntier(r.droite), echelleEntier(r.bas)};
}

void peintFigureAEchelle(TfigureKalmetra& f, platform::ContexteDessin& dc, double facteur, bool monochrome,
                         double pixel) {
    TetatRendu& e = etatRendu();
    {
        // Declared first, so it is destroyed last and dc stays the current context while the other
        // guards unwind.
        const ContexteCourant courant(f, dc);
        platform::choisitPolice(dc, platform::Police{});
        const GardeValeur<uint8_t> echelle(e.modeEchelle, 1);
        const GardeValeur<double> facteurEchelle(e.facteurEchelle, facteur);
        // Saves dc's present pixel size before fixePixelContexte changes it.
        const GardeValeur<double> pixelContexte(dc.etat.pixel, dc.etat.pixel);
        platform::fixePixelContexte(dc, pixel);
        // Copies the size that fixePixelContexte has just set.
        const GardeValeur<double> pixelEchelle(e.pixelEchelle, dc.etat.pixel);
        const GardeValeur<uint8_t> monochromie(e.sortieMonochrome, monochrome ? 1 : 0);
        placeZonesDessin(f);
        dessineFigure(f, dc);
    }
    // Runs after the block, once scaled mode has ended, so the zones go back to unscaled
    // positions.
    placeZonesDessin(f);
}

} // namespace km32
