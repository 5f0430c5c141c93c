/*
 * Handles mouse input in the drawing window. A press first records the modifier keys. A
 * Ctrl+click, the styles palette and an open construction dialog each consume the click. Otherwise
 * the press opens a drag state owned by the figure and tries to grab, in order, a free object, a
 * side of the print frame, the band's lower edge and a band text; when nothing is grabbed, the
 * state is dropped at once. Each move routes to view rotation or panning, or to the grabbed item,
 * and marks the figure modified. A release stores a dragged text's position and ends the state,
 * but leaves a view gesture alone. The single shared EtatSouris holds the modifiers, the held text
 * and the active object from before the gesture, which termineEtatGlisser puts back.
 */
#include "drawing/souris.h"

#include <cmath>

#include "drawing/bloc_dessin.h"
#include "drawing/glisser.h"
#include "drawing/historique_vues.h"
#include "drawing/impression_cadre.h"
#include "drawing/rafraichissement.h"
#include "drawing/selection.h"
#include "drawing/vue_operations.h"
#include "drawing/vue_rotation_souris.h"
#include "sibling/codes_annexes.h"
#include "host/fenetre_mere.h"
#include "host/fenetres/palette_styles.h"
#include "model/calcul/calcul_objet.h"
#include "model/calcul/style_courbe.h"
#include "model/calcul/dependants.h"
#include "model/fenetres_figure.h"
#include "model/messages.h"
#include "model/objets_figure.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/curseurs.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "sibling/fenetres_tq.h"
#include "sibling/table_partagee.h"
#include "text/descriptions_objets.h"

namespace km32 {

namespace p = platform;

namespace {

// The rotation's repaint is skipped while the real cursor is more than this far from the last
// handled move: a cursor 25 pixels ahead skips it, one 15 pixels ahead does not.
constexpr double kCurseurEnAvance = 20.0; // pixels: a turn's repaint waits for the mouse

struct Tposition {
    int32_t x, y;
};
Tposition position(int32_t lParam) {
    return {p::xDeLParam(lParam), p::yDeLParam(lParam)};
}

// Both must hold: the shared table names this annex, and the annex is modal for this figure's
// window.
bool annexeDeLaFigure(const TfigureKalmetra& f, uint8_t code) {
    return TQTableDesVariablesPartagees()->codeAnnexe == code && annexeModaleDe(fenetreDeLaFigure(f));
}

// The state is taken at press time: sourisBoutonEnfonce reads ctrl right after, and
// debutRotationVue reads ctrl and maj.
void noteModificateurs() {
    EtatSouris& e = etatSouris();
    e.ctrl = p::ctrlEnfoncee();
    e.maj = p::majEnfoncee();
    e.alt = p::altEnfoncee();
}

// The click designates an object for the open construction dialog.
void designePourDialogue(TfigureKalmetra& f, Tposition m) {
    // The set is cleared first, so a click on empty space leaves it empty and posts no designation
    // message; the dialog is still brought forward.
    f.ensembleDesigne.reset();
    if (const uint8_t o = objetSousSouris(f, m.x, m.y)) f.ensembleDesigne.set(o);
    activeDialogueCommun(fenetreDeLaFigure(f));
    if (f.ensembleDesigne.any())
        p::posteMessage(TQTableDesVariablesPartagees()->fenetreAnnexe, kMessageDesignation, 0,
                        kDesignationFaite);
}

// Ctrl+click: what the object is, in the information box at the click.
void montreInformation(TfigureKalmetra& f, Tposition m) {
    const uint8_t o = objetSousSouris(f, m.x, m.y);
    if (o == 0) return;
    const TObjetFigure& ob = objet(f, o);
    std::string texte;
    if (accesInterdit(ob)) {
        texte = "$r" + phraseDeNumero(11312);
    } else {
        texte = definitionObjetEnTexteMath(f, o);
        // Later tests override earlier ones. An object both locked and protected gets 11315, and
        // the two protection kinds tested last win over all three.
        uint16_t cas = 0;
        if (estObjetLibreBloque(ob)) cas = 11313;
        if (estProtege(ob)) cas = 11314;
        if (estObjetLibreBloque(ob) && estProtege(ob)) cas = 11315;
        if (protegeARappelLimite(ob)) cas = 11316;
        if (protegeSaufRedefinition(ob)) cas = 11317;
        if (cas != 0) texte += "\r$r" + phraseDeNumero(cas);
    }
    // The box is placed in screen coordinates, so the click is converted from the drawing window's
    // client coordinates.
    const p::Point ecran = p::clientVersEcran(f.fenetreDessin, {m.x, m.y});
    afficheInfoObj(texte, ecran.x, ecran.y);
}

// A side of the print frame when it is shown: from 2 pixels outside the
// frame to 4 inside, tested top, bottom, left, right.
bool saisitCoteCadre(TfigureKalmetra& f, TetatGlisser& g, Tposition m) {
    if (!f.imageLimitee) return false;
    const p::Rect c = cadreImpressionEnPixels(f);
    // These are strict bounds: the mouse lies within 2 pixels beyond the frame's span on that
    // axis.
    const bool dansX = c.gauche - 2 < m.x && m.x < c.droite + 2;
    const bool dansY = c.haut - 2 < m.y && m.y < c.bas + 2;
    uint8_t cote = 0;
    // Top and bottom are tested before the sides, so they win at the corners. With the top at 100,
    // y from 98 to 104 grabs side 1. Sides are numbered 1 top, 2 left, 3 bottom, 4 right.
    if (dansX && c.haut - 2 <= m.y && m.y <= c.haut + 4)
        cote = 1;
    else if (dansX && c.bas - 4 <= m.y && m.y <= c.bas + 2)
        cote = 3;
    else if (dansY && c.gauche - 2 <= m.x && m.x <= c.gauche + 4)
        cote = 2;
    else if (dansY && c.droite - 4 <= m.x && m.x <= c.droite + 2)
        cote = 4;
    if (cote == 0) return false;
    // Setting saisi stops sourisBoutonEnfonce from trying further grabs. It also makes
    // sourisDeplacee pass g.cote to deplaceCoteCadreImpression.
    g.saisi = 1;
    g.coteCadre = 1;
    g.cote = cote;
    p::changeCurseur(cote == 1 || cote == 3 ? p::kCurseurRedimensionneNS : p::kCurseurRedimensionneEO);
    return true;
}

// The bottom edge of the top band, within 2 pixels.
bool saisitBordBandeau(TfigureKalmetra& f, TetatGlisser& g, Tposition m) {
    const int32_t h = f.hauteurZoneAffichages;
    // A height of 0 means there is no band. With h = 60, y from 58 to 62 grabs the edge.
    if (h == 0 || m.y < h - 2 || m.y > h + 2) return false;
    g.saisi = 1;
    g.bordBandeau = 1;
    p::changeCurseur(p::kCurseurRedimensionneNS);
    return true;
}

// A text of the band under the mouse, the last drawn first.
bool saisitTexte(TfigureKalmetra& f, TetatGlisser& g, Tposition m) {
    // Objects are walked from the highest number down to 14, so the text drawn last, which lies on
    // top, is found first.
    for (int i = f.nombreObjets; i >= 14; --i) {
        if (objet(f, i).nature != kNatureAffichage) continue;
        const TelementDessin* e = elementDessin(f, i);
        if (!e || e->type != kDessinTexte) continue;
        // The box's top is the reference y minus decalage. The test is strict on all four sides.
        const int32_t haut = e->y - e->decalage;
        if (!(e->x < m.x && m.x < e->x + e->largeur && haut < m.y && m.y < haut + e->hauteur)) continue;
        EtatSouris& s = etatSouris();
        s.texteTenu = uint8_t(i);
        s.glisseTexte = true;
        g.saisi = 1;
        // The click's offset from the reference point is stored. sourisDeplacee subtracts it, so
        // the box keeps its place relative to the mouse.
        g.decalageX = m.x - e->x;
        g.decalageY = m.y - e->y;
        return true;
    }
    return false;
}

} // namespace

EtatSouris& etatSouris() {
    // This is a function-local static: one state is shared by every figure and created on first
    // use.
    static EtatSouris e;
    return e;
}

void reinitialiseSouris() {
    etatSouris() = EtatSouris{};
}

void creeEtatGlisser(TfigureKalmetra& f) {
    // Any previous state is ended first, so its restoration runs before it is replaced. That
    // restoration puts back the active object, releases the capture and resets the cursor.
    termineEtatGlisser(f);
    f.etatGlisser = std::make_unique<TetatGlisser>();
    TetatGlisser& g = *f.etatGlisser;
    g.curseurTournant = p::chargeCurseur("mainTournante");
    g.curseurMain = p::chargeCurseur("main");
    g.curseurPince = p::chargeCurseur("mainPincee");
    g.curseurPlatTournant = p::chargeCurseur("mainPlateTournante");
    EtatSouris& e = etatSouris();
    e.glisseTexte = false;
    // The active object is saved here so that termineEtatGlisser can put it back. The capture
    // keeps moves arriving while the mouse is outside the window.
    e.actifAvantGeste = f.objetLibreActif;
    p::captureSouris(f.fenetreDessin);
}

void termineEtatGlisser(TfigureKalmetra& f) {
    // Without a state this does nothing. Otherwise it restores the saved active object and marks
    // that object's dependants. Only then is the state destroyed.
    if (!f.etatGlisser) return;
    EtatSouris& e = etatSouris();
    e.glisseTexte = false;
    f.objetLibreActif = e.actifAvantGeste;
    if (f.objetLibreActif != 0) marqueDependantsObjetActif(f);
    p::relacheCapture();
    p::changeCurseur(p::kCurseurFleche);
    f.etatGlisser.reset();
}

void sourisBoutonEnfonce(TfigureKalmetra& f, int32_t lParam) {
    // Presses that arrive during a drag are ignored. The three early returns never create a drag
    // state.
    if (f.etatGlisser) return;
    noteModificateurs();
    const Tposition m = position(lParam);
    if (etatSouris().ctrl) return montreInformation(f, m);
    if (annexeDeLaFigure(f, kAnnexeStyles)) return appliqueStyleAObjetClique(f, lParam);
    if (annexeDeLaFigure(f, kAnnexeDialogue)) return designePourDialogue(f, m);
    creeEtatGlisser(f);
    TetatGlisser& g = *f.etatGlisser;
    g.sourisX = m.x;
    g.sourisY = m.y;
    saisitObjetLibre(f, lParam);
    // Each grab is tried only while saisi is still unset, so the first one that succeeds wins.
    if (!g.saisi) saisitCoteCadre(f, g, m);
    if (!g.saisi) saisitBordBandeau(f, g, m);
    if (!g.saisi) saisitTexte(f, g, m);
    if (!g.saisi) termineEtatGlisser(f);
}

void sourisDeplacee(TfigureKalmetra& f, int32_t lParam) {
    if (!f.etatGlisser) return;
    TetatGlisser& g = *f.etatGlisser;
    const Tposition m = position(lParam);
    g.sourisX = m.x;
    g.sourisY = m.y;
    const EtatSouris& e = etatSouris();
    // Checks go in order: rotation, then panning, then the text, the band edge, the frame side,
    // and finally the free object.
    if (g.rotation)
        tourneVueSouris(f);
    else if (g.deplacementVue)
        decaleVueSouris(f);
    else if (g.saisi && e.glisseTexte)
        deplaceBoiteTexte(f, e.texteTenu, m.x - g.decalageX, m.y - g.decalageY);
    else if (g.saisi && g.bordBandeau)
        fixeHauteurBandeau(f, m.y);
    else if (g.saisi && g.coteCadre)
        deplaceCoteCadreImpression(f, m.x, m.y, g.cote);
    else if (g.saisi)
        glisseObjetLibre(f);
    // This is set on every move while a state exists, even when no branch acted.
    f.modifiee = 1;
}

void sourisBoutonRelache(TfigureKalmetra& f, int32_t) {
    // The information box from a Ctrl+click closes on any release. A view gesture (geste) is not
    // ended here.
    fermeInfoObj();
    if (!f.etatGlisser || f.etatGlisser->geste) return;
    const EtatSouris& e = etatSouris();
    if (f.etatGlisser->saisi && e.glisseTexte && e.texteTenu != 0 && e.texteTenu <= f.nombreObjets)
        if (const TelementDessin* t = elementDessin(f, e.texteTenu)) {
            // The box position is copied into the text's values 0 and 1, so the position stays
            // after the element is rebuilt.
            valeurDepuisZero(f, e.texteTenu, 0) = t->x;
            valeurDepuisZero(f, e.texteTenu, 1) = t->y;
        }
    termineEtatGlisser(f);
}

void debutRotationVue(TfigureKalmetra& f, int32_t lParam) {
    if (f.etatGlisser) return;
    // The state is created before the permission check, so that a refusal can end it through
    // termineEtatGlisser.
    creeEtatGlisser(f);
    noteModificateurs();
    const EtatSouris& e = etatSouris();
    const bool decale = e.ctrl || e.maj;
    // Ctrl or Shift allows panning even when view changes are not permitted. The rotation lock and
    // forbidden framing refuse both gestures.
    const bool permis = (f.drapeauxVue & kVerrouRotationSouris) == 0 && !f.cadrageInterdit &&
                        (f.changementVuePermis || decale);
    if (!permis) return termineEtatGlisser(f);
    TetatGlisser& g = *f.etatGlisser;
    const Tposition m = position(lParam);
    g.geste = 1;
    // Both the anchor and the mouse start at the press point, so the first move measures from
    // there.
    g.ancreX = g.sourisX = m.x;
    g.ancreY = g.sourisY = m.y;
    if (decale) {
        g.deplacementVue = 1;
        p::changeCurseur(g.curseurMain);
    } else {
        g.rotation = 1;
        p::changeCurseur(f.planDeFaceMaintenu ? g.curseurPlatTournant : g.curseurTournant);
    }
}

void tourneVueSouris(TfigureKalmetra& f) {
    if (!f.etatGlisser) return;
    TetatGlisser& g = *f.etatGlisser;
    TrotationSouris r;
    const bool ok = f.planDeFaceMaintenu
                        ? rotationPlanDeFaceSouris({g.sourisX, g.sourisY}, {g.ancreX, g.ancreY},
                                                   f.centreEcranX, f.centreEcranY, r)
                        : rotationParDeplacementSouris(g.sourisX - g.ancreX, g.sourisY - g.ancreY,
                                                       f.largeurImage, f.hauteurImage, r);
    // On failure the anchor stays put, so the next move is measured from the same point.
    if (!ok || !tourneVue(f, r.angle, r.axe[0], r.axe[1], r.axe[2])) return;
    // A mouse already far on: the repaint waits for a later move.
    const p::Point curseur = p::ecranVersClient(f.fenetreDessin, p::positionCurseur());
    // While the cursor is far ahead, the repaint, the stored view, the anchor move and the
    // linked-view update all wait for a move that has caught up.
    if (g.geste && std::hypot(curseur.x - g.sourisX, curseur.y - g.sourisY) > kCurseurEnAvance) return;
    repeintFigureEcran(f);
    memoriseVue(f);
    // The anchor moves only after a repaint, and the next rotation is measured from here.
    g.ancreX = g.sourisX;
    g.ancreY = g.sourisY;
    actualiseVuesLiees(f);
}

void decaleVueSouris(TfigureKalmetra& f) {
    if (!f.etatGlisser) return;
    TetatGlisser& g = *f.etatGlisser;
    const double dx = g.sourisX - g.ancreX, dy = g.sourisY - g.ancreY;
    // The anchor moves before panning, so each move pans by its own step only. Anchor (100, 50)
    // and mouse (104, 47) give dx = 4 and dy = −3.
    g.ancreX = g.sourisX;
    g.ancreY = g.sourisY;
    decaleVue(f, dx, dy);
}

void appliqueStyleAObjetClique(TfigureKalmetra& f, int32_t lParam) {
    const Tposition m = position(lParam);
    const uint32_t fenetre = fenetreDeLaFigure(f);
    const uint8_t o = objetSousSouris(f, m.x, m.y);
    if (o != 0 && !estProtege(objet(f, o))) {
        TObjetFigure& ob = objet(f, o);
        const uint8_t style = styleChoisiDansPalette();
        const TsourcesCouleur sources{ob.sourcesCouleur[0], ob.sourcesCouleur[1], ob.sourcesCouleur[2]};
        bool applique = true;
        // For styles below 16 or from 101 to 120, on an object whose colour is not standard, a
        // yes/no box asks first. boiteMessageOuverte is set while that box is open.
        if ((style < 16 || (style >= 101 && style <= 120)) && !estCouleurStandard(ob.style, sources)) {
            activeDialogueCommun(fenetre);
            etatMessages().boiteMessageOuverte = 1;
            const int reponse = p::boiteMessage(phraseDeNumero(11165), phraseDeNumero(11307),
                                                p::kBoutonsOuiNon | p::kModalTache);
            etatMessages().boiteMessageOuverte = 0;
            applique = reponse == p::kReponseOui;
        }
        if (applique) {
            appliqueStyleAObjet(f, o, style);
            redessineFigure(f);
            signaleFigureModifiee(f);
        }
    }
    // The dialog is brought forward again whether or not a style was applied.
    activeDialogueCommun(fenetre);
}

} // namespace km32
