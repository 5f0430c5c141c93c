#include "model/calcul/style_courbe.h"

#include "model/calcul/calcul_objet.h"
#include "model/objets_figure.h"
#include "model/style.h"

namespace km32 {

void recalculeCourbeApresStyle(TfigureKalmetra& f, int n, const TstyleObjet& avant) {
    const TObjetFigure& o = objet(f, n);
    if (o.nature != kNatureCourbe || !estDessine(o.style)) return;
    if (!estDessine(avant) || pointsNonLies(avant) != pointsNonLies(o.style)) calculeObjet(f, n);
}

void appliqueStyleAObjet(TfigureKalmetra& f, int n, uint16_t commande) {
    TObjetFigure& o = objet(f, n);
    // The name cell turns a point's name position; a surface holds its fill
    // pattern in those bits and draws no name.
    if (commande == kCommandeTourneNom && estSurfaceARemplissage(o)) return;
    const TstyleObjet avant = o.style;
    TsourcesCouleur sources{o.sourcesCouleur[0], o.sourcesCouleur[1], o.sourcesCouleur[2]};
    appliqueCommandeStyle(o.style, sources, commande);
    // The numbered-graduations command on a point is its large label:
    // without a label there is nothing large to draw, nor a line to say it.
    o.style = styleDicible(f, n, o.style);
    for (int k = 0; k < 3; ++k)
        o.sourcesCouleur[k] = sources[std::size_t(k)];
    recalculeCourbeApresStyle(f, n, avant);
}

void copieStyleDansObjet(TfigureKalmetra& f, int n, const TstyleObjet& style, const uint8_t (&sources)[3]) {
    TObjetFigure& o = objet(f, n);
    const TstyleObjet avant = o.style;
    o.style = styleDicible(f, n, style);
    for (int k = 0; k < 3; ++k)
        o.sourcesCouleur[k] = sources[k];
    recalculeCourbeApresStyle(f, n, avant);
}

TstyleObjet styleDicible(const TfigureKalmetra& f, int n, TstyleObjet s) {
    const TObjetFigure& o = objet(f, n);
    if (o.nature == kNaturePoint && texteEtiquetteObjet(f, n).empty())
        s.drapeaux = uint16_t(s.drapeaux & ~kStyleMarquesNumeriques);
    const bool trace = (f.modeTrace || f.modeTraceALaDemande) && f.ensembleTrace.test(std::size_t(n));
    if (!trace) fixeSelectionnePourTrace(s, false);
    return s;
}

} // namespace km32
