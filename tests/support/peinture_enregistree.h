#pragma once
// A figure painted once into a recording context, for the tests that check
// what the renderer drew: the list of primitives, in the order drawn.
#include <algorithm>
#include <vector>

#include "drawing/rafraichissement.h"
#include "model/figure.h"
#include "platform/contexte_dessin.h"
#include "platform/contexte_dessin_table.h"
#include "platform/trace_enregistre.h"

namespace km32::essais {

inline std::vector<platform::Primitive> peintureEnregistree(TfigureKalmetra& f) {
    auto dc = platform::creeContexteEnregistreur();
    const uint32_t h = platform::enregistreContexte(dc.get());
    f.contexteDessin = h;
    dessineFigure(f, *dc);
    f.contexteDessin = 0;
    platform::oublieContexte(h);
    return dc->journal()->primitives;
}

// Whether two recordings draw the same: the same primitives in the same
// order, at the same places, each with what of its state shows in it (a
// line's pen, a shape's pen and brush, a text's font and colours; the pen
// left selected under a text draws nothing of it).
inline bool memesPrimitives(const std::vector<platform::Primitive>& a,
                            const std::vector<platform::Primitive>& b) {
    using T = platform::TypePrimitive;
    const auto meme = [](const platform::Primitive& p, const platform::Primitive& q) {
        if (p.type != q.type || p.points != q.points || !(p.rect == q.rect) || !(p.source == q.source) ||
            !(p.tailleImage == q.tailleImage) || p.couleur != q.couleur || p.texte != q.texte ||
            p.depuisCopie != q.depuisCopie || p.etat.decoupe != q.etat.decoupe)
            return false;
        const bool surface = p.type == T::Rectangle || p.type == T::Ellipse || p.type == T::Polygone;
        if ((surface || p.type == T::Polyligne) && !(p.etat.stylo == q.etat.stylo)) return false;
        if (surface && !(p.etat.brosse == q.etat.brosse)) return false;
        if (p.type == T::Texte &&
            (p.etat.couleurTexte != q.etat.couleurTexte || !(p.etat.police == q.etat.police)))
            return false;
        return !((p.type == T::Texte || surface) &&
                 (p.etat.couleurFond != q.etat.couleurFond || p.etat.modeFond != q.etat.modeFond));
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), meme);
}

} // namespace km32::essais
