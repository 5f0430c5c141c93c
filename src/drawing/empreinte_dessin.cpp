#include "drawing/empreinte_dessin.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/garde.h"
#include "drawing/bloc_dessin.h"
#include "drawing/rafraichissement.h"
#include "drawing/rendu_figure.h"
#include "drawing/rendu_styles.h"
#include "drawing/vue_projection.h"
#include "model/objets_figure.h"
#include "model/registre_figures.h"
#include "model/services_texte.h"
#include "platform/contexte_dessin.h"
#include "platform/contexte_dessin_table.h"
#include "platform/image_bitmap.h"
#include "platform/trace_enregistre.h"
#include "sibling/table_partagee.h"

namespace km32 {

namespace {

// FNV-1a, 64 bits, over the fields of the primitives one by one.
class Hachage {
  public:
    void ajoute(uint64_t v) {
        for (int k = 0; k < 8; ++k) {
            h_ ^= (v >> (8 * k)) & 0xFF;
            h_ *= 1099511628211ull;
        }
    }
    void ajoute(const std::string& texte) {
        ajoute(texte.size());
        for (const char c : texte) {
            h_ ^= static_cast<unsigned char>(c);
            h_ *= 1099511628211ull;
        }
    }
    void ajoute(const platform::Rect& r) {
        ajoute(uint64_t(uint32_t(r.gauche)) | uint64_t(uint32_t(r.haut)) << 32);
        ajoute(uint64_t(uint32_t(r.droite)) | uint64_t(uint32_t(r.bas)) << 32);
    }
    // Never 0, which stands for an object that draws nothing.
    uint64_t valeur() const { return h_ == 0 ? 1 : h_; }

  private:
    uint64_t h_ = 14695981039346656037ull;
};

// The state a primitive is drawn with, as far as it shows in it: a line's
// pen, a shape's pen and brush, a text's font and colours (the pen left
// selected under a text draws nothing of it).
void ajouteEtat(Hachage& h, platform::TypePrimitive type, const platform::EtatTrace& e) {
    using T = platform::TypePrimitive;
    const bool trait =
        type == T::Polyligne || type == T::Rectangle || type == T::Ellipse || type == T::Polygone;
    const bool surface = type == T::Rectangle || type == T::Ellipse || type == T::Polygone;
    if (trait) {
        h.ajoute(uint64_t(e.stylo.style));
        h.ajoute(uint64_t(uint32_t(e.stylo.largeur)));
        h.ajoute(e.stylo.couleur);
    }
    if (surface) {
        h.ajoute(uint64_t(e.brosse.style));
        h.ajoute(e.brosse.couleur);
        h.ajoute(e.brosse.hachure);
    }
    if (type == T::Texte) {
        h.ajoute(e.couleurTexte);
        h.ajoute(uint64_t(uint32_t(e.police.hauteur)));
        h.ajoute(e.police.gras ? 1 : 0);
        h.ajoute(uint64_t(e.police.famille));
    }
    if (type == T::Texte || surface) {
        h.ajoute(e.couleurFond);
        h.ajoute(uint64_t(e.modeFond));
    }
    h.ajoute(e.decoupe ? 1 : 0);
    if (e.decoupe) h.ajoute(*e.decoupe);
}

uint64_t empreinte(const std::vector<platform::Primitive>& primitives) {
    Hachage h;
    for (const platform::Primitive& p : primitives) {
        h.ajoute(uint64_t(p.type));
        ajouteEtat(h, p.type, p.etat);
        h.ajoute(p.points.size());
        for (const platform::Point& q : p.points)
            h.ajoute(uint64_t(uint32_t(q.x)) | uint64_t(uint32_t(q.y)) << 32);
        h.ajoute(p.rect);
        h.ajoute(p.source);
        h.ajoute(p.couleur);
        h.ajoute(p.texte);
    }
    return h.valeur();
}

// The copy as any text would give it to be drawn: no window, no host, no
// switch of the session, its objects' drawing rebuilt from scratch.
void neutralise(TfigureKalmetra& c, const TfigureKalmetra& vue, const TEnsembleObjets& omis) {
    c.numeroFigure = 0;
    c.fenetreDessin = 0;
    c.fenetreHote = 0;
    c.fenetreForme = 0;
    c.fenetreProprietaire = 0;
    c.contexteDessin = 0;
    c.traitsEpais = 0;
    c.imageLimitee = 0;
    c.modeTrace = 0;
    c.modeTraceALaDemande = 0;
    c.modePasAPas = 0;
    c.boiteValeurDemandee = 0;
    c.boiteValeurAffichee = 0;
    // The size of the picture, at least what a window shows: a figure
    // without a drawing of its own size is drawn at a window's.
    const bool taille = vue.largeurImage >= 100 && vue.hauteurImage >= 100;
    c.largeurImage = taille ? std::min(vue.largeurImage, platform::kCoteMaximalBitmap) : 640;
    c.hauteurImage = taille ? std::min(vue.hauteurImage, platform::kCoteMaximalBitmap) : 480;
    c.etendueVue = vue.etendueVue;
    c.uniteSurPetiteDimension = vue.uniteSurPetiteDimension;
    std::copy(std::begin(vue.anglesVue), std::end(vue.anglesVue), std::begin(c.anglesVue));
    std::copy(std::begin(vue.fractionsCentre), std::end(vue.fractionsCentre), std::begin(c.fractionsCentre));
    std::copy(std::begin(vue.parametresOblique), std::end(vue.parametresOblique),
              std::begin(c.parametresOblique));
    c.projectionOblique = vue.projectionOblique;
    for (int i = 1; i <= c.nombreObjets; ++i) {
        TObjetFigure& o = objet(c, i);
        fixeSelectionnePourTrace(o.style, false);
        if (omis.test(std::size_t(i))) o.style.drapeaux = uint16_t(o.style.drapeaux | kStyleNonDessine);
    }
}

} // namespace

std::vector<uint64_t> empreintesDessin(const TfigureKalmetra& f, const TfigureKalmetra& vue,
                                       const TEnsembleObjets& omis) {
    std::unique_ptr<TfigureKalmetra> copie;
    copieFigure(f, copie);
    TfigureKalmetra& c = *copie;
    neutralise(c, vue, omis);
    // The host's dark background and a scaled drawing of an earlier paint
    // are no part of the figure.
    const GardeValeur<uint8_t> fondClair(TQTableDesVariablesPartagees()->fondSombre, 0);
    const GardeValeur<uint8_t> sansEchelle(etatRendu().modeEchelle, 0);
    calculeProjection(c);
    reconstruitDessin(c);

    std::vector<uint64_t> empreintes(std::size_t(c.nombreObjets) + 1, 0);
    auto dc = platform::creeContexteEnregistreur();
    platform::RenduEnregistre* journal = dc->journal();
    const uint32_t handle = platform::enregistreContexte(dc.get());
    c.contexteDessin = handle;
    for (int i = kPremierElement; i <= c.nombreObjets; ++i) {
        if (!elementDessin(c, i)) continue;
        journal->primitives.clear();
        dessineElement(c, *dc, i);
        restaureStylo(*dc);
        empreintes[std::size_t(i)] = empreinte(journal->primitives);
    }
    c.contexteDessin = 0;
    platform::oublieContexte(handle);
    libereFigure(copie);
    return empreintes;
}

} // namespace km32
