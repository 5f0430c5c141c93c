/*
 * Rebuilds a figure's display elements and paints them into a window or a given drawing context. A
 * full rebuild releases the solid and display elements and prepares them again in a fixed
 * sequence, while a change to a set of objects re-prepares only what that change reaches, unless
 * the visible solids or the isolated plane moved. Painting goes through one shared state, which
 * keeps an off-screen bitmap, the function that finds a window's context and the drawing call.
 * Every change ends with the zones placed, a repaint and the figure marked as modified.
 */
#include "drawing/rafraichissement.h"

#include <algorithm>

#include "base/garde.h"
#include "drawing/bloc_dessin.h"
#include "drawing/donnees_dessin.h"
#include "drawing/element_solide.h"
#include "model/calcul/dependants.h"
#include "model/objets_figure.h"
#include "model/services_dessin.h"
#include "model/solides/parties_cachees.h"
#include "model/table_figures.h"
#include "platform/contexte_dessin.h"
#include "platform/contexte_dessin_table.h"
#include "platform/image_bitmap.h"
#include "platform/trace_enregistre.h"

namespace km32 {

namespace {

// Releases a handle given to a context for the time of a paint.
struct HandleTemporaire {
    // The context gets a handle for as long as this object lives, and the destructor forgets it;
    // copying is deleted so that each handle is forgotten exactly once.
    explicit HandleTemporaire(platform::ContexteDessin* dc) : handle(platform::enregistreContexte(dc)) {}
    ~HandleTemporaire() { platform::oublieContexte(handle); }
    HandleTemporaire(const HandleTemporaire&) = delete;
    HandleTemporaire& operator=(const HandleTemporaire&) = delete;
    uint32_t handle;
};

// A drawn label whose text contains "val(" shows values, so it is prepared again after any change,
// even when its own object is not in the changed set.
bool etiquetteAvecValeurs(const TfigureKalmetra& f, int i, const TObjetFigure& o) {
    return estDessine(o.style) && texteEtiquetteObjet(f, i).find("val(") != std::string::npos;
}

} // namespace

// Traces are projected first when the figure has a trace table; then each drawable object from
// kPremierElement through nombreObjets (inclusive) is prepared.
void prepareTousLesElements(TfigureKalmetra& f) {
    if (f.tableTraces) projetteTraces(f);
    for (int i = kPremierElement; i <= f.nombreObjets; ++i)
        if (estObjetDessinable(objet(f, i))) prepareElementObjet(f, i);
}

// A single state serves every figure: the kept bitmap, its context, the window-context function
// and the drawing call.
TetatRafraichissement& etatRafraichissement() {
    static TetatRafraichissement etat;
    return etat;
}

// Resetting to a default state also drops the kept off-screen bitmap and its context.
void reinitialiseRafraichissement() {
    etatRafraichissement() = TetatRafraichissement{};
}

void reconstruitDessin(TfigureKalmetra& f) {
    // The isolated plane first: its defining objects may have moved since.
    actualisePlanIsole(f);
    construitElementsSolides(f);
    preparePolyedresVisibles(f);
    marqueElementsDansPlanIsole(f);
    prepareElementsDessin(f);
}

// Releases every solid element in the table, not only the objects' range, and empties the display
// elements without rebuilding anything.
void oteDessinDeTousLesObjets(TfigureKalmetra& f) {
    if (f.tableElementsSolides)
        for (PElementSolide& e : f.tableElementsSolides->elements)
            libereElementSolide(e);
    if (f.blocDessin)
        for (auto& e : f.blocDessin->elements)
            e.reset();
}

// Releases only the solid elements of the objects' indices, empties every display element, then
// rebuilds the whole drawing.
void reconstruitDessinSansPeindre(TfigureKalmetra& f) {
    if (f.tableElementsSolides)
        for (int i = kPremierElement; i <= f.nombreObjets; ++i)
            libereElementSolide(f.tableElementsSolides->elements[std::size_t(i)]);
    if (f.blocDessin)
        for (auto& e : f.blocDessin->elements)
            e.reset();
    reconstruitDessin(f);
}

void redessineFigure(TfigureKalmetra& f) {
    reconstruitDessinSansPeindre(f);
    repeintFigureEcran(f);
}

void rafraichitEnsembleModifie(TfigureKalmetra& f, const TEnsembleObjets& ensemble) {
    const TEnsembleObjets dessins = objetsARedessiner(f, ensemble);
    reconstruitElementsEnsemble(f, dessins);
    // Read after reconstruitElementsEnsemble, so it also counts the polyhedra marked by that
    // rebuild.
    const bool polyedresChanges = f.polyedresAPreparer != 0;
    // A change of the visible solids, or a moved isolated plane (which
    // changes what lies in it), reaches every display element.
    if (polyedresChanges || (f.planIsoleChange && modePlanIsole(f))) {
        if (polyedresChanges) preparePolyedresVisibles(f);
        prepareTousLesElements(f);
    } else {
        // Only the elements of what the change redraws, and the labels
        // that show values.
        if (f.tableTraces) projetteDerniersPointsTraces(f);
        for (int i = kPremierElement; i <= f.nombreObjets; ++i) {
            const TObjetFigure& o = objet(f, i);
            if (estObjetDessinable(o) && (dessins.test(std::size_t(i)) || etiquetteAvecValeurs(f, i, o)))
                prepareElementObjet(f, i);
        }
    }
    placeZonesDessin(f);
    repeintFigureEcran(f);
    f.modifiee = 1;
}

// Each object that depends on an active free object is marked, then the set follows the same path
// as any other change.
void rafraichitApresDeplacement(TfigureKalmetra& f) {
    TEnsembleObjets marques;
    for (int i = kPremierElement; i <= f.nombreObjets; ++i)
        if (dependDeObjetLibreActif(objet(f, i))) marques.set(std::size_t(i));
    rafraichitEnsembleModifie(f, marques);
}

void repeintFigureDansContexte(TfigureKalmetra& f, platform::ContexteDessin& dc) {
    // Keeps the bitmap within 1 and kCoteMaximalBitmap on each side: a width of 0 becomes 1.
    const int32_t largeur = std::clamp(f.largeurImage, 1, platform::kCoteMaximalBitmap);
    const int32_t hauteur = std::clamp(f.hauteurImage, 1, platform::kCoteMaximalBitmap);
    // The whole figure is drawn off screen, then copied at once, so the
    // window never shows a partial drawing. The renderer paints every pixel
    // (background first), so a kept picture of the same size serves again.
    const bool enregistre = dc.journal() != nullptr;
    std::unique_ptr<platform::Bitmap> propre;
    std::unique_ptr<platform::ContexteDessin> contextePropre;
    platform::Bitmap* image = nullptr;
    platform::ContexteDessin* memoire = nullptr;
    TetatRafraichissement& e = etatRafraichissement();
    if (!enregistre) {
        // The kept bitmap is reused only when its size matches; after a resize from 400×300 to
        // 500×300 a new bitmap and context are made. The context is reset first, so it is gone
        // before the bitmap it had selected is destroyed.
        if (!e.horsEcran || e.horsEcran->largeur() != largeur || e.horsEcran->hauteur() != hauteur) {
            e.contexteHorsEcran.reset();
            e.horsEcran = std::make_unique<platform::Bitmap>(largeur, hauteur);
            e.contexteHorsEcran = platform::creeContexteMemoire();
            platform::selectionneBitmap(*e.contexteHorsEcran, e.horsEcran.get());
        }
        image = e.horsEcran.get();
        memoire = e.contexteHorsEcran.get();
    } else {
        // A recording context gets a fresh bitmap on each paint, and nothing is kept for it in the
        // shared state.
        propre = std::make_unique<platform::Bitmap>(largeur, hauteur, true);
        contextePropre = platform::creeContexteMemoire();
        platform::selectionneBitmap(*contextePropre, propre.get());
        image = propre.get();
        memoire = contextePropre.get();
    }
    (void)image;
    {
        HandleTemporaire h(memoire);
        // While the figure draws off screen, its current context is the memory context's handle.
        GardeValeur<uint32_t> courant(f.contexteDessin, h.handle);
        etatRafraichissement().dessine(f, *memoire);
    }
    {
        // During the copy, the figure's current context is the target's handle.
        HandleTemporaire h(&dc);
        GardeValeur<uint32_t> courant(f.contexteDessin, h.handle);
        // The copy hides what the surface showed under it: a recording of
        // the surface drops that part (see RenduEnregistre::ajoute).
        platform::copieBits(dc, 0, 0, largeur, hauteur, *memoire, 0, 0);
    }
}

void repeintFigureEcran(TfigureKalmetra& f) {
    const ContexteDeFenetre contexte = etatRafraichissement().contexteDeFenetre;
    // Without a window-context function or a window, nothing is painted.
    platform::ContexteDessin* dc = (contexte && f.fenetreDessin != 0) ? contexte(f.fenetreDessin) : nullptr;
    if (!dc) return;
    repeintFigureDansContexte(f, *dc);
}

void repeintFigureKMparNumero(int16_t numero, uint32_t contexte) {
    if (!figureExiste(numero)) return;
    platform::ContexteDessin* dc = platform::contexteDeHandle(contexte);
    if (!dc) return;
    repeintFigureDansContexte(*figureDeNumero(numero), *dc);
}

// The band keeps at least 5 pixels below it and is at least 3 high: with an image height of 200, a
// request of 250 gives 195 and a request of 1 gives 3. An unchanged height causes no redraw.
void fixeHauteurBandeau(TfigureKalmetra& f, int32_t hauteur) {
    if (hauteur > f.hauteurImage - 5) hauteur = f.hauteurImage - 5;
    hauteur = std::max(hauteur, 3);
    if (hauteur == f.hauteurZoneAffichages) return;
    f.modifiee = 1;
    f.hauteurZoneAffichages = hauteur;
    redessineFigure(f);
}

// Only text boxes move. A box 50 wide at x 280 in a 300-wide image goes to 250. The floors of 2
// and 1 win over the limits of the band, and the position is stored as the object's values 1 and
// 2.
void deplaceBoiteTexte(TfigureKalmetra& f, int n, int32_t x, int32_t y) {
    TelementDessin* e = elementDessin(f, n);
    if (!e || e->type != kDessinTexte) return;
    if (x + e->largeur > f.largeurImage) x = f.largeurImage - e->largeur;
    if (y + e->hauteur > f.hauteurZoneAffichages) y = f.hauteurZoneAffichages - e->hauteur;
    x = std::max(x, 2);
    y = std::max(y, 1);
    if (x == e->x && y == e->y) return;
    f.modifiee = 1;
    e->x = x;
    e->y = y;
    valeurObjet(f, n, 1) = x;
    valeurObjet(f, n, 2) = y;
    repeintFigureEcran(f);
}

} // namespace km32
