/*
 * Provides the drawing primitives shared by the element drawers: pen choice, colours for a dark
 * background, scaling of coordinates, clipping, and tracing of segments, dots and hidden pieces.
 * One static TetatRendu holds the clipping rectangle, the scale mode and factors, the batching
 * context and whether a pen was selected. Between a LotSegments and its end, segments on its
 * context are collected as pairs of endpoints and drawn in one call. Every pen change, single dot
 * or dash run flushes the batch first, so collected segments keep the pen they were meant for.
 */
#include "drawing/rendu_styles.h"

#include <algorithm>
#include <cmath>

#include "drawing/impression_cadre.h"
#include "model/operations.h"
#include "sibling/table_partagee.h"

namespace km32 {

namespace {

using platform::Couleur;
using platform::Point;

bool dansDecoupe(Point p) {
    return platform::pointDansRectangle(etatRendu().rectangleDecoupe, p);
}

void selectionne(platform::ContexteDessin& dc, const platform::Stylo& stylo) {
    // Flushes first, so batched segments are drawn with the old pen.
    termineLot();
    platform::choisitStylo(dc, stylo);
    // Tells restaureStylo that a black pen must be put back.
    etatRendu().styloPossede = true;
}

// A segment already in device pixels: clipped, then drawn.
void traceSegmentDevice(platform::ContexteDessin& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const platform::Rect& r = etatRendu().rectangleDecoupe;
    // The endpoints are clipped in place, and a result of 0 means the segment lies wholly outside.
    if (coupeSegmentAuRectangle(x1, y1, x2, y2, r.gauche, r.haut, r.droite, r.bas) == 0) return;
    TetatRendu& e = etatRendu();
    // While this context is batching, the endpoints are stored in pairs instead of being drawn.
    if (e.lot == &dc) {
        e.extremitesLot.push_back({x1, y1});
        e.extremitesLot.push_back({x2, y2});
        return;
    }
    platform::deplaceVers(dc, x1, y1);
    platform::traceVers(dc, x2, y2);
}

// A hidden piece in scaled drawing: an odd number n of steps of about 4
// screen pixels, a dash in every second step, so the piece begins and ends
// with a gap. The step is measured in device units of a screen pixel.
void traceTirets(platform::ContexteDessin& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    termineLot();
    const Point a = echellePoint(x1, y1), b = echellePoint(x2, y2);
    int32_t ax = a.x, ay = a.y, bx = b.x, by = b.y;
    const platform::Rect& r = etatRendu().rectangleDecoupe;
    if (coupeSegmentAuRectangle(ax, ay, bx, by, r.gauche, r.haut, r.droite, r.bas) == 0) return;
    const double dx = double(bx) - ax, dy = double(by) - ay;
    // Example: a length of 50 with pixelEchelle 2 gives 6.25, rounded to 6 and made odd, so 5
    // steps of 10. The dashes then run from 11 to 18 and from 31 to 38.
    long n = std::lround(std::hypot(dx, dy) / (4.0 * etatRendu().pixelEchelle));
    if (n < 3) n = 3;
    if (n % 2 == 0) --n;
    const double px = dx / double(n), py = dy / double(n);
    for (long k = 1; k <= (n - 1) / 2; ++k) {
        const double debut = double(2 * k - 1) + 0.1, fin = double(2 * k - 1) + 0.8;
        platform::deplaceVers(dc, arrondiBorne(ax + debut * px), arrondiBorne(ay + debut * py));
        platform::traceVers(dc, arrondiBorne(ax + fin * px), arrondiBorne(ay + fin * py));
    }
}

} // namespace

// The previous batching context is kept, so nested batches give it back on exit. Pending segments
// are flushed before the switch.
LotSegments::LotSegments(platform::ContexteDessin& dc) : precedent_(etatRendu().lot) {
    termineLot();
    etatRendu().lot = &dc;
}

LotSegments::~LotSegments() {
    termineLot();
    etatRendu().lot = precedent_;
}

void termineLot() {
    TetatRendu& e = etatRendu();
    // There is nothing to draw without a batching context or collected endpoints.
    if (!e.lot || e.extremitesLot.empty()) return;
    platform::traceSegments(*e.lot, e.extremitesLot);
    e.extremitesLot.clear();
}

TetatRendu& etatRendu() {
    static TetatRendu etat;
    return etat;
}

void initialiseDessin() {
    // Resets all render state, including the scale mode, the batch and the clipping, and then the
    // drawing zone.
    etatRendu() = TetatRendu{};
    reinitialiseZoneDessin();
}

Couleur couleurAffichee(Couleur couleur) {
    // On a dark background only colour 1 and white are swapped. Other colours pass through
    // unchanged.
    if (TQTableDesVariablesPartagees()->fondSombre == 0) return couleur;
    if (couleur == 1) return platform::kBlanc;
    if (couleur == platform::kBlanc) return 1;
    return couleur;
}

void choisitStyloObjet(const TfigureKalmetra& f, platform::ContexteDessin& dc, const TstyleObjet& style,
                       Couleur couleur) {
    int32_t largeur = epaisseurTrait(style);
    // Thick-line figures double every object pen.
    if (f.traitsEpais) largeur *= 2;
    const auto forme = traitTirete(style) ? platform::StyleStylo::Tirets : platform::StyleStylo::Plein;
    selectionne(dc, platform::Stylo{forme, largeur, couleur});
}

void choisitStyloObjetSansImpression(const TfigureKalmetra& f, platform::ContexteDessin& dc,
                                     const TstyleObjet& style, Couleur couleur) {
    choisitStyloObjet(f, dc, style, couleur);
}

void choisitStyloPointille(platform::ContexteDessin& dc, Couleur couleur) {
    // Scaled mode selects no dotted pen. Hidden pieces there become dashes drawn by traceTirets
    // with the current pen.
    if (etatRendu().modeEchelle) return;
    selectionne(dc, platform::Stylo{platform::StyleStylo::Points, 1, couleur});
}

void choisitStyloPlein(const TfigureKalmetra& f, platform::ContexteDessin& dc, int32_t largeur,
                       Couleur couleur) {
    selectionne(dc, platform::styloPlein(f.traitsEpais ? 2 * largeur : largeur, couleur));
}

void choisitStyloMarque(const TfigureKalmetra& f, platform::ContexteDessin& dc, int32_t taille,
                        Couleur couleur) {
    const TetatRendu& e = etatRendu();
    int32_t largeur = f.traitsEpais ? 2 * taille : taille;
    const double minimum = taille * e.marqueMinimale;
    // In scaled mode the pen is widened until it is at least taille × marqueMinimale wide on the
    // device. Example: taille 2, marqueMinimale 50, pixel 10, width 2 gives 20 < 100, so the width
    // becomes 10. The width is capped at a million.
    if (e.modeEchelle && minimum > largeur * dc.etat.pixel)
        largeur = int32_t(std::min(std::ceil(minimum / dc.etat.pixel), 1.0e6));
    selectionne(dc, platform::styloPlein(largeur, couleur));
}

void restaureStylo(platform::ContexteDessin& dc) {
    termineLot();
    if (!etatRendu().styloPossede) return;
    platform::choisitStylo(dc, platform::kStyloNoir);
    etatRendu().styloPossede = false;
}

Point echellePoint(int32_t x, int32_t y) {
    const TetatRendu& e = etatRendu();
    if (!e.modeEchelle) return {x, y};
    // In scaled mode coordinates are multiplied by facteurEchelle and rounded by arrondiBorne.
    return {arrondiBorne(x * e.facteurEchelle), arrondiBorne(y * e.facteurEchelle)};
}

int32_t longueurPixel(int32_t n) {
    const TetatRendu& e = etatRendu();
    // Converts a length given in screen pixels into device units. It is unchanged outside scaled
    // mode or at a ratio of 1.
    if (!e.modeEchelle || e.pixelEchelle == 1.0) return n;
    return arrondiBorne(n * e.pixelEchelle);
}

Point positionTexteAupresDe(int32_t x, int32_t y, int32_t bx, int32_t by) {
    // In scaled mode the anchor is scaled but the label offset is converted as a pixel length, so
    // the label keeps its screen distance from the anchor.
    if (!etatRendu().modeEchelle) return {bx, by};
    const Point p = echellePoint(x, y);
    return {arrondiBorne(double(p.x) + longueurPixel(bx - x)),
            arrondiBorne(double(p.y) + longueurPixel(by - y))};
}

Point positionPointEcran(const TpointEcran& p) {
    const TetatRendu& e = etatRendu();
    if (!e.modeEchelle) return {xPointEcran(p), yPointEcran(p)};
    return {arrondiBorne(xReelPointEcran(p) * e.facteurEchelle),
            arrondiBorne(yReelPointEcran(p) * e.facteurEchelle)};
}

void traceSegment(platform::ContexteDessin& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Point a = echellePoint(x1, y1), b = echellePoint(x2, y2);
    traceSegmentDevice(dc, a.x, a.y, b.x, b.y);
}

void tracePointSeul(platform::ContexteDessin& dc, int32_t x, int32_t y) {
    // A static two-point buffer is reused by each dot.
    static std::vector<Point> extremitesPoint(2);
    termineLot();
    const Point p = echellePoint(x, y);
    if (!dansDecoupe(p)) return;
    // A 1-pixel pen draws nothing for a line that does not move: one pixel
    // long then. A wider pen (on the device) draws a round dot. Given as a
    // segment, the backend may draw it without a stroke of its own.
    const bool fin = dc.etat.stylo.largeur * dc.etat.pixel <= 1.0;
    extremitesPoint[0] = p;
    extremitesPoint[1] = {fin ? p.x + 1 : p.x, p.y};
    platform::traceSegments(dc, extremitesPoint);
}

void tracePartiesVisibles(platform::ContexteDessin& dc, const TpartiesVisibles& p) {
    const LotSegments lot(dc);
    // Piece k runs from point k-1 to point k. The bound kMaxPointsCoupure keeps a large nombre
    // inside the arrays.
    for (int k = 1; k <= p.nombre && k <= kMaxPointsCoupure; ++k)
        if (!morceauCache(p, k))
            traceSegment(dc, p.x[std::size_t(k - 1)], p.y[std::size_t(k - 1)], p.x[std::size_t(k)],
                         p.y[std::size_t(k)]);
}

void tracePartiesCachees(platform::ContexteDessin& dc, const TpartiesVisibles& p) {
    for (int k = 1; k <= p.nombre && k <= kMaxPointsCoupure; ++k) {
        if (!morceauCache(p, k)) continue;
        traceMorceauCache(dc, p.x[std::size_t(k - 1)], p.y[std::size_t(k - 1)], p.x[std::size_t(k)],
                          p.y[std::size_t(k)]);
    }
}

void traceMorceauCache(platform::ContexteDessin& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (etatRendu().modeEchelle)
        traceTirets(dc, x1, y1, x2, y2);
    else
        traceSegment(dc, x1, y1, x2, y2);
}

void dessineMarquePoint(platform::ContexteDessin& dc, const TpointEcran& p, Couleur couleur) {
    termineLot();
    const Point q = positionPointEcran(p);
    if (!dansDecoupe(q)) return;
    // The centre pixel is set first. A hidden point adds a zero-length line, a visible point a
    // square of half-side one pixel, and a dot size of 3 or more a second square of half-side 2.
    platform::fixePixel(dc, q.x, q.y, couleur);
    const bool cache = pointEcranCache(p);
    if (cache) {
        platform::deplaceVers(dc, q.x, q.y);
        platform::traceVers(dc, q.x, q.y);
    } else {
        const int32_t d = longueurPixel(1);
        platform::rectangle(dc, q.x - d, q.y - d, q.x + d, q.y + d);
    }
    if (etatRendu().taillePoints >= 3 && !cache) {
        const int32_t d = longueurPixel(2);
        platform::rectangle(dc, q.x - d, q.y - d, q.x + d, q.y + d);
    }
}

} // namespace km32
