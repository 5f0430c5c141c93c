/*
 * Builds and runs the window listing the reminders of every object a figure offers under one rule,
 * in four groups (predefined, created, displays, commands), each led by a heading line. The window
 * lives in one function-static pointer, so at most one exists; afficheRappels makes it,
 * remplitRappels fills its lines and sizes it, and fermeRappels ends it. It is painted by the
 * model for the headless backend and described to window backends through lieFormeRappels, which
 * reads the same lines and labels. Its procedure only scrolls, paints, resizes and routes a close
 * through FormCloseQuery.
 */
#include "host/fenetres/rappels/fenetre_rappels.h"

#include <algorithm>
#include <memory>

#include "drawing/designation.h"
#include "host/fenetre_mere.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "host/fenetres/rappels/forme_rappels.h"
#include "model/fenetres_figure.h"
#include "model/messages.h"
#include "model/table_figures.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/contexte_dessin.h"
#include "platform/entrees.h"
#include "platform/ecran.h"
#include "platform/fenetres.h"
#include "platform/formes_liees.h"
#include "platform/mesures_texte.h"
#include "platform/messages.h"
#include "platform/surfaces_fenetres.h"
#include "sibling/table_partagee.h"
#include "text/descriptions_objets.h"

namespace km32 {

namespace p = platform;

namespace {

constexpr uint16_t kRegleTousLesRappels = 81;
constexpr int32_t kHauteurLabel = 16;

// A label's height: 16 pixels, or what the toolkit's font needs for the
// two labels' texts when that is more.
int32_t hauteurLabel(const TKMrappels& r) {
    return std::max({kHauteurLabel, p::tailleEtiquette(r.labelIndisponible).hauteur,
                     p::tailleEtiquette(r.labelNonValide).hauteur});
}

// The widest label's text as the toolkit measures it (0 headless).
int32_t largeurLabels(const TKMrappels& r) {
    int32_t largeur = 0;
    for (const auto& [visible, texte] : {std::pair{r.indisponibleVisible, &r.labelIndisponible},
                                         std::pair{r.nonValideVisible, &r.labelNonValide}})
        if (visible) largeur = std::max(largeur, p::tailleEtiquette(*texte).largeur);
    return largeur;
}

// Owner of the one reminders window: fenetreRappels reads it, afficheRappels fills it and
// fermeRappels empties it.
std::unique_ptr<TKMrappels>& forme() {
    static std::unique_ptr<TKMrappels> r;
    return r;
}

// Each line takes its measured height plus one pixel, added both to hauteurTotale, which sizes the
// window, and to the scroll list's heights, so the two agree; largeurMax keeps the widest line.
void ajouteLigne(TKMrappels& r, const std::string& texte) {
    r.items.push_back(creeItemChaineMath(texte));
    const p::TailleControle ligne = tailleLigneItem(r.items.back());
    r.hauteurTotale += ligne.hauteur + 1;
    r.defilement.hauteurs.push_back(ligne.hauteur + 1);
    r.largeurMax = std::max(r.largeurMax, ligne.largeur);
}

// The heading line is added even when the group holds no object; the objects follow in ascending
// number.
void ajouteGroupe(TKMrappels& r, const TfigureKalmetra& f, uint16_t titre, const TEnsembleObjets& objets) {
    ajouteLigne(r, phraseDeNumero(titre));
    for (int i = 1; i <= f.nombreObjets; ++i)
        if (objets.test(std::size_t(i))) ajouteLigne(r, definitionObjetPourRappel(f, i));
}

void montreRappels() {
    if (TKMrappels* r = fenetreRappels()) {
        p::afficheFenetre(r->fenetre, true);
        p::donneFocus(r->fenetre);
    }
}

// Only a handled message that moved the first line shown repaints the window.
void defile(TKMrappels& r, uint32_t message, uint32_t wParam) {
    const int avant = r.defilement.premiere;
    const int32_t vue = r.cadreListe.hauteur();
    bool traite = true;
    if (message == p::WM_VSCROLL)
        defileParBarre(r.defilement, vue, wParam);
    else if (message == p::WM_MOUSEWHEEL)
        defileParMolette(r.defilement, wParam);
    else
        traite = defileParTouche(r.defilement, vue, wParam);
    if (traite && r.defilement.premiere != avant) p::invalideFenetre(r.fenetre);
}

// The window is found only through forme(), so a message that comes once fermeRappels has emptied
// it is ignored.
int32_t procedureRappels(p::Fenetre, uint32_t message, uint32_t wParam, int32_t) {
    TKMrappels* r = fenetreRappels();
    if (!r) return 0;
    switch (message) {
    case p::WM_KEYDOWN:
        // Escape and F4 close the window, as its close box does.
        if (wParam == p::VK_ESCAPE || wParam == p::VK_F1 + 3u) {
            FormCloseQuery(*r);
            return 0;
        }
        defile(*r, message, wParam);
        return 0;
    case p::WM_VSCROLL:
    case p::WM_MOUSEWHEEL:
        defile(*r, message, wParam);
        return 0;
    case p::WM_PAINT:
        peintRappels(*r);
        return 0;
    case p::WM_SIZE:
        FormResize(*r);
        return 0;
    case p::WM_CLOSE:
        // 1 lets the close go on, which FormCloseQuery allows only while the annex is being
        // closed.
        return FormCloseQuery(*r) ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace

TKMrappels* fenetreRappels() {
    return forme().get();
}

void afficheRappels(int16_t numero) {
    if (!figureExiste(numero)) return;
    TfigureKalmetra& f = *figureDeNumero(numero);
    // A figure offering nothing gets a message box and no window.
    if (aucunObjetDesignable(f, kRegleTousLesRappels)) {
        afficheMessageType(phraseDeNumero(11164), phraseDeNumero(11291), p::kIconeExclamation);
        return;
    }
    // When the common dialog cannot be reserved nothing changes: a window already open stays.
    if (!reserveDialogueCommun(fenetreDeLaFigure(f), numero)) return;
    fermeRappels();
    auto r = std::make_unique<TKMrappels>();
    r->fenetre = p::creeFenetre(p::kAucuneFenetre, {0, 0, 446, 273}, procedureRappels, false);
    r->numeroFigure = numero;
    r->titre = f.titreFenetre + phraseDeNumero(11163);
    p::changeTitreFenetre(r->fenetre, r->titre);
    TKMrappels& rappels = *r;
    // Stored before filling and placing, so that any message the window gets meanwhile reaches
    // procedureRappels, which finds nothing otherwise.
    forme() = std::move(r);
    remplitRappels(rappels);
    lieFormeRappels(rappels);
    // The shared table records this window as the open annex, and the annex's show and close
    // operations point back here.
    TTableDesVariablesPartagees& t = *TQTableDesVariablesPartagees();
    t.codeAnnexe = kAnnexeRappels;
    t.fenetreAnnexe = rappels.fenetre;
    inscritOperationsAnnexe(kAnnexeRappels, {montreRappels, fermeRappels});
    montreRappels();
    // The created objects come first into view.
    fixePremiereLigne(rappels.defilement, rappels.ligneCrees);
}

void remplitRappels(TKMrappels& r) {
    if (!figureExiste(r.numeroFigure)) return;
    const TfigureKalmetra& f = *figureDeNumero(r.numeroFigure);
    r.labelNonValide = phraseDeNumero(2533);
    r.labelIndisponible = phraseDeNumero(2532);
    r.items.clear();
    r.items.reserve(kLignesRappels);
    // A fresh scroll list shows the first line again and drops the old heights, which ajouteLigne
    // rebuilds.
    r.defilement = TListeDefilante{};
    r.predefinis.reset();
    r.crees.reset();
    r.affichages.reset();
    r.commandes.reset();
    r.hauteurTotale = r.largeurMax = 0;
    r.nonPilotable = r.nonDefini = false;
    TEnsembleObjets objets;
    objetsDesignablesPourCommande(f, kRegleTousLesRappels, objets);
    for (int i = 1; i <= f.nombreObjets; ++i) {
        if (!objets.test(std::size_t(i))) continue;
        const TObjetFigure& o = objet(f, i);
        // Nature is tested before number, so a display or command object among the predefined
        // numbers goes into its own group.
        if (o.nature == kNatureAffichage)
            r.affichages.set(std::size_t(i));
        else if (o.nature == kNatureCommande)
            r.commandes.set(std::size_t(i));
        else if (i <= kObjetsPredefinis)
            r.predefinis.set(std::size_t(i));
        else
            r.crees.set(std::size_t(i));
        if (o.nonDefini) r.nonDefini = true;
        if (estObjetLibreBloque(o)) r.nonPilotable = true;
    }
    r.indisponibleVisible = r.nonPilotable;
    r.nonValideVisible = r.nonDefini;
    ajouteGroupe(r, f, 11321, r.predefinis);
    // Index of the created objects' heading, which afficheRappels puts at the top of the view.
    r.ligneCrees = int(r.items.size());
    ajouteGroupe(r, f, 11322, r.crees);
    ajouteGroupe(r, f, 11323, r.affichages);
    ajouteGroupe(r, f, 11324, r.commandes);
    // As large as the lines ask, inside the desktop and the figure's client
    // area; the list scrolls when they do not fit.
    const p::Rectangle zone = rectangleClientFigure(r.numeroFigure);
    const p::Rectangle bureau = p::rectangleBureau();
    const int32_t labels = hauteurLabel(r) * (int(r.indisponibleVisible) + int(r.nonValideVisible));
    // With largeurMax 200 and narrower labels, largeur is 230 plus the close box's strip plus 4;
    // with ten lines of 15 pixels (hauteurTotale 160) and both labels 16 high, hauteur is 160 + 32
    // + 24 = 216.
    int32_t largeur = std::max(r.largeurMax + 30, largeurLabels(r)) + p::kLargeurCaseFermeture + 4,
            hauteur = r.hauteurTotale + labels + 24;
    for (const p::Rectangle& limite : {zone, bureau}) {
        // A limit with no width or height is not applied.
        if (limite.largeur() > 0) largeur = std::min(largeur, limite.largeur());
        if (limite.hauteur() > 0) hauteur = std::min(hauteur, limite.hauteur());
    }
    p::placeFenetre(r.fenetre, {0, 0, std::max(largeur, 1), std::max(hauteur, 1)});
    FormResize(r);
    attacheFenetreAFigure(r.numeroFigure, r.fenetre);
}

bool FormCloseQuery(TKMrappels& r) {
    if (TQTableDesVariablesPartagees()->annexeEnFermeture) return true;
    // The common window is reported closed and the close itself is refused here.
    fenetreCommuneFermee(r.fenetre);
    return false;
}

// The right edge of the labels and of the list: they leave the close box a
// strip of its own at the right of the window.
int32_t droiteContenu(const TKMrappels& r) {
    return std::max(0, p::rectangleClient(r.fenetre).droite - p::kLargeurCaseFermeture - 4);
}

void FormResize(TKMrappels& r) {
    const p::Rectangle cadre = p::cadreFenetre(r.fenetre);
    const int32_t haut = hauteurLabel(r) * (int(r.indisponibleVisible) + int(r.nonValideVisible));
    // The list never passes the client area's bottom, where its last lines
    // and its scroll bar could not be seen.
    const int32_t bas = std::min(haut + std::max(0, cadre.hauteur() - 24), p::rectangleClient(r.fenetre).bas);
    r.cadreListe = {0, haut, std::min(std::max(0, cadre.largeur() - 8), droiteContenu(r)),
                    std::max(haut, bas)};
}

// The same rectangles serve the painted labels and the toolkit's labels that forme_rappels lays
// over them, indisponible above nonValide.
std::vector<std::pair<p::Rectangle, const std::string*>> labelsVisibles(const TKMrappels& r) {
    std::vector<std::pair<p::Rectangle, const std::string*>> labels;
    const int32_t largeur = droiteContenu(r);
    const int32_t hauteur = hauteurLabel(r);
    int32_t y = 0;
    for (const auto& [visible, texte] : {std::pair{r.indisponibleVisible, &r.labelIndisponible},
                                         std::pair{r.nonValideVisible, &r.labelNonValide}}) {
        if (!visible) continue;
        labels.emplace_back(p::Rectangle{0, y, largeur, y + hauteur}, texte);
        y += hauteur;
    }
    return labels;
}

void peintRappels(TKMrappels& r) {
    p::ContexteDessin* dc = p::contexteDeFenetre(r.fenetre);
    if (!dc) return;
    // The whole client area first: the list leaves a margin at the right
    // and at the bottom that would show leftovers.
    p::remplitRectangle(*dc, p::rectangleClient(r.fenetre), p::kBrosseBlanche);
    // The labels stand over the list, one under the other, only those shown.
    p::fixeCouleurTexte(*dc, p::kNoir);
    for (const auto& [cadre, texte] : labelsVisibles(r))
        p::ecritTexte(*dc, cadre.gauche + 2, cadre.haut, *texte);
    // A line wider than the list, or the last one shown in part, stops at
    // the list's edge: nothing of it goes into the strip of the close box
    // or under the list.
    const p::Rectangle cadre = cadreDesLignes(r.defilement, r.cadreListe);
    // The clip is saved and restored so the scroll bar drawn afterwards is not cut to the lines'
    // rectangle.
    const int niveau = p::sauveContexte(*dc);
    p::fixeDecoupe(*dc, cadre);
    int32_t y = cadre.haut;
    for (std::size_t k = std::size_t(r.defilement.premiere); k < r.items.size() && y < cadre.bas; ++k) {
        const TItemChaineMath& item = r.items[k];
        // dessus is the top's offset from the base line, so drawing at y - dessus puts the line's
        // top at y.
        dessineItemChaineMath(item, *dc, kEncreRappels, kEncreRappels, cadre.gauche + 10, y - item.dessus);
        y += r.defilement.hauteurs[k];
    }
    p::restaureContexte(*dc, niveau);
    dessineBarreDefilement(r.defilement, *dc, r.cadreListe);
}

void fermeRappels() {
    // The pointer is emptied before the window is destroyed, so fenetreRappels already answers
    // null to anything it triggers.
    std::unique_ptr<TKMrappels> r = std::move(forme());
    if (!r) return;
    p::oublieFormeLiee(r->fenetre);
    p::changeParent(r->fenetre, p::kAucuneFenetre);
    p::detruitFenetre(r->fenetre);
}

} // namespace km32
