#include "model/calcul/style_courbe.h"

#include "model/calcul/calcul_objet.h"
#include "model/style.h"

namespace km32 {

void recalculeCourbeApresStyle(TfigureKalmetra& f, int n, const TstyleObjet& avant) {
    const TObjetFigure& o = objet(f, n);
    if (o.nature != kNatureCourbe || !estDessine(o.style)) return;
    if (!estDessine(avant) || pointsNonLies(avant) != pointsNonLies(o.style)) calculeObjet(f, n);
}

void appliqueStyleAObjet(TfigureKalmetra& f, int n, uint16_t commande) {
    TObjetFigure& o = objet(f, n);
    const TstyleObjet avant = o.style;
    TsourcesCouleur sources{o.sourcesCouleur[0], o.sourcesCouleur[1], o.sourcesCouleur[2]};
    appliqueCommandeStyle(o.style, sources, commande);
    for (int k = 0; k < 3; ++k)
        o.sourcesCouleur[k] = sources[std::size_t(k)];
    recalculeCourbeApresStyle(f, n, avant);
}

void copieStyleDansObjet(TfigureKalmetra& f, int n, const TstyleObjet& style, const uint8_t (&sources)[3]) {
    TObjetFigure& o = objet(f, n);
    const TstyleObjet avant = o.style;
    o.style = style;
    for (int k = 0; k < 3; ++k)
        o.sourcesCouleur[k] = sources[k];
    recalculeCourbeApresStyle(f, n, avant);
}

} // namespace km32
