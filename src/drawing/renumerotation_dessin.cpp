// What the drawing keeps per object number (its drawing data, its display
// element, its trace and the timer of a repetition command) follows the
// object when objects are deleted or moved, so that each object keeps its
// own: a trail stays the trail of the object that left it and goes on
// growing at its next step, the data an object had before its next rebuild
// is its own, not a former neighbour's, and a running repetition goes on
// ticking for its own command (a deleted command's timer stops).

#include "base/erreur.h"
#include "drawing/bloc_dessin.h"
#include "drawing/commandes_touches.h"
#include "drawing/element_solide.h"
#include "drawing/souris.h"
#include "drawing/traces.h"
#include "model/objets_figure.h"
#include "model/services_dessin.h"

namespace km32 {

namespace {

// Entries kPremierElement to 255 of the three tables, by object number: the
// entry of x goes to x's new number; that of an object that goes is freed.
template <typename P> void suitPlaces(std::array<P, 256>& t, const TRenumerotation& r) {
    std::array<P, 256> nouvelles;
    for (int x = kPremierElement; x <= kMaxObjets; ++x) {
        const int y = x > r.nombreAvant ? x : r(x);
        if (y != 0) nouvelles[std::size_t(y)] = std::move(t[std::size_t(x)]);
    }
    t = std::move(nouvelles);
}

// A display element names its object and copies its colour sources: both
// are read again from the object now at that number (already renumbered).
void renommeElements(TfigureKalmetra& f) {
    if (!f.blocDessin) return;
    for (int i = kPremierElement; i <= kMaxObjets; ++i) {
        PElementDessin& e = f.blocDessin->elements[std::size_t(i)];
        if (!e) continue;
        e->objet = uint8_t(i);
        const TObjetFigure& o = objet(f, i);
        e->sourcesCouleur = {o.sourcesCouleur[0], o.sourcesCouleur[1], o.sourcesCouleur[2]};
    }
}

// A gesture under way keeps the objects it names: the supports of the
// dragged free object, the active object it began with and the text it
// holds follow their objects; a held text that went is let go.
void suitGeste(TfigureKalmetra& f, const TRenumerotation& r) {
    if (!f.etatGlisser) return;
    TetatGlisser& g = *f.etatGlisser;
    g.support = r(g.support);
    g.secondSupport = r(g.secondSupport);
    EtatSouris& s = etatSouris();
    s.actifAvantGeste = r(s.actifAvantGeste);
    s.texteTenu = r(s.texteTenu);
    if (s.texteTenu == 0) s.glisseTexte = false;
}

} // namespace

void suitRenumerotationDessin(TfigureKalmetra& f, const TRenumerotation& r) {
    if (f.tableElementsSolides) suitPlaces(f.tableElementsSolides->elements, r);
    if (f.blocDessin) suitPlaces(f.blocDessin->elements, r);
    if (f.tableTraces) suitPlaces(f.tableTraces->traces, r);
    renommeElements(f);
    suitGeste(f, r);
    suitMinuteriesDesCommandes(f);
}

} // namespace km32
