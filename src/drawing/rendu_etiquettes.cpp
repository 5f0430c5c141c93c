/*
 * Places and draws the labels of display elements. dessineTexteEtiquette draws one element's label
 * next to its anchor, inside the current clipping rectangle. separeNomsDesPoints moves the names
 * of points whose boxes overlap names already placed, and then repaints the figure.
 */
#include "drawing/rendu_etiquettes.h"

#include <cmath>
#include <vector>

#include "base/texte.h"
#include "drawing/rafraichissement.h"
#include "drawing/rendu_styles.h"
#include "drawing/textes_dessin.h"
#include "drawing/vue_rafraichissement.h"
#include "model/objets_figure.h"
#include "sibling/texte_math.h"
#include "sibling/texte_math_dessin.h"

namespace km32 {

namespace {

constexpr int kCommandeSepareNoms = 85;
// Only the first 250 boxes are kept. Later labels are still tested against them, but they do not
// block the labels that follow.
constexpr std::size_t kMaxBoitesPlacees = 250;

// The box of a label, right and bottom excluded.
platform::Rect boite(int32_t lx, int32_t ly, platform::Point t) {
    // Right and bottom are excluded, so two boxes that only touch edge to edge do not meet.
    return {lx, ly, lx + t.x, ly + t.y};
}

bool rencontre(const platform::Rect& a, const std::vector<platform::Rect>& placees) {
    for (const platform::Rect& b : placees)
        if (!platform::intersectionRectangles(a, b).estVide()) return true;
    return false;
}

} // namespace

void dessineTexteEtiquette(platform::ContexteDessin& dc, const TelementDessin& e, platform::Couleur couleur) {
    const platform::Point p = positionTexteAupresDe(e.x, e.y, e.xEtiquette, e.yEtiquette);
    // The label is dropped when its anchor falls outside the clipping rectangle that
    // dessineElement chose.
    if (!platform::pointDansRectangle(etatRendu().rectangleDecoupe, p)) return;
    // The label is cut to 80 characters, and an empty label draws nothing.
    const std::string texte = coupe(e.etiquette, 80);
    if (texte.empty()) return;
    if (e.aEtiquette) {
        const double x = double(p.x) / larg(), y = double(p.y) / haut();
        if (etatRendu().grosTexte)
            ExpFormTailleTypCol(dc, texte, x, y, tailleFonteTQ(), typeFonteTQ(), couleur);
        else
            ExpForm(dc, texte, x, y);
        return;
    }
    // A plain name: its letter (with its prime), then the rest as a
    // subscript half a cell lower, set together in the face of
    // mathematical text so that the subscript follows the letter closely.
    EmessNomG(dc, texte, p.x, p.y);
}

bool separeNomsDesPoints(TfigureKalmetra& f) {
    if (!etapesVue().commandeAutorisee(f, kCommandeSepareNoms) || !f.nomsPointsAffiches || f.modeTrace)
        return false;
    std::vector<platform::Rect> placees;
    bool considere = false, deplace = false;
    // Only objects from number 14 up are examined, in order, so an earlier point keeps its place
    // and a later one gives way.
    for (int i = 14; i <= f.nombreObjets; ++i) {
        TelementDessin* e = elementDessin(f, i);
        if (!e || e->type != kDessinPoint || !nomDessine(e->style)) continue;
        considere = true;
        const platform::Point t = tailleEtiquette(f, *e);
        int32_t lx = e->xEtiquette, ly = e->yEtiquette;
        if (rencontre(boite(lx, ly, t), placees)) {
            // Flips the label to the other side of the point. Example: y=100, ly=105, height 12
            // gives 100-12-2=86, above the point.
            const int32_t autreY = ly > e->y ? e->y - t.y - 2 : e->y + 2;
            const int32_t autreX = lx > e->x ? e->x - t.x - 3 : e->x + 2;
            // Tries a vertical flip, then a horizontal flip, then both. When all three collide,
            // the last one (both) is kept.
            const int32_t essais[3][2] = {{lx, autreY}, {autreX, ly}, {autreX, autreY}};
            for (const auto& essai : essais) {
                lx = essai[0];
                ly = essai[1];
                if (!rencontre(boite(lx, ly, t), placees)) break;
            }
            deplace = deplace || lx != e->xEtiquette || ly != e->yEtiquette;
            e->xEtiquette = lx;
            e->yEtiquette = ly;
        }
        if (placees.size() < kMaxBoitesPlacees) placees.push_back(boite(lx, ly, t));
    }
    // The figure is marked modified whenever a named point was examined, even if none moved. The
    // repaint happens in every case past the first test.
    if (considere) f.modifiee = 1;
    repeintFigureEcran(f);
    return deplace;
}

} // namespace km32
