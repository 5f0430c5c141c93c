/*
 * Edits a function given by values as a table of points (antecedent, image) in a single grid
 * window: two typed fields add points, and the grid selects, drags, copies, pastes and deletes
 * rows, with a bounded undo/redo ring over the whole table. The one open grid lives in a static
 * unique_ptr, and procedureGrille turns its window's messages into the handlers. A grid row maps
 * to a point through pointsDesLignes, which every table change rebuilds in table order. OK names
 * the object, then installeTable creates or redefines it and gives it the table under a figure
 * snapshot guard; termine then closes the window.
 */
#include "host/fenetres/fonction_valeurs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/erreur.h"
#include "base/garde.h"
#include "base/texte.h"
#include "drawing/clavier_partage.h"
#include "host/fenetre_mere.h"
#include "host/fenetres/annexe_modele.h"
#include "host/fenetres/forme_fonction_valeurs.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "model/calcul/dependants.h"
#include "model/catalogue.h"
#include "model/expression_erreurs.h"
#include "model/fenetres_figure.h"
#include "model/fonctions/fonctions.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "model/services_texte.h"
#include "model/table_figures.h"
#include "phrases/phrase.h"
#include "platform/contexte_dessin.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "platform/raccourcis.h"
#include "platform/presse_papiers.h"
#include "platform/surfaces_fenetres.h"
#include "sibling/fenetres_tq.h"
#include "sibling/table_partagee.h"
#include "text/annulation.h"
#include "text/execution_creation.h"
#include "text/garde_demarrage.h"
#include "text/instantanes_figure.h"
#include "text/langue_texte.h"
#include "text/operandes_objets.h"
#include "text/source_phrases.h"

namespace km32 {

namespace p = platform;

namespace {

constexpr uint16_t kErreurSeparerParEspace = 675;
constexpr uint16_t kErreurValeurIncorrecte = 624;
constexpr uint16_t kErreurArretSilencieux = 534;
constexpr uint16_t kPremiereErreurDeNom = 533;
// Passed to nommeNouvelObjet, which may then ask the user before an existing name is redefined.
constexpr uint8_t kModeDialogue = 4; // a redefinition is confirmed by the user
// A new object numbered above this is refused as a full structure.
constexpr int kDernierObjetCreable = 250;
constexpr uint16_t kPhraseAvecInterpolation = 2519, kPhraseSansInterpolation = 2520;
// The grid never has fewer rows than this, however few points the table has.
constexpr int kLignesMinimum = 9;
constexpr int kDecimalesGrille = 6;
// Built from F1 since only F1 is named; Esc and F4 both cancel the window.
constexpr uint8_t VK_F4 = p::VK_F1 + 3;
// The phrase of each caption, in the order of LegendeGrille.
constexpr std::array<uint16_t, kNombreLegendesGrille> kPhrasesLegendes = {
    11178, 11252, 11173, 11174, 11251, 11175, 231, 11002, 11011, 11012, 11014, 11015, 11003};

// Null while no grid is open; fermeGrille and ouvreFonctionParValeurs work through this one slot.
std::unique_ptr<TFenetreValFon>& instance() {
    static std::unique_ptr<TFenetreValFon> v;
    return v;
}

// The point of a line "antecedent<separator>image", both numbers as a whole.
bool litPoint(std::string_view ligne, char separateur, double& x, double& y, std::string& fautif) {
    // Both callers check that the separator is present before calling, so k is a real position
    // here.
    const std::size_t k = ligne.find(separateur);
    // The antecedent is not trimmed; both callers have already trimmed the whole line, so only the
    // image side can keep blanks.
    const std::string a(ligne.substr(0, k));
    const std::string b = std::string(sansBlancsAuxBouts(ligne.substr(k + 1)));
    // A number too large for a double reads as infinite: no point of a table.
    bool ok = false;
    x = reelDeTexteVerifie(a, ok);
    if (!ok || !std::isfinite(x)) {
        // The failing half is handed back so the error message can quote it.
        fautif = a;
        return false;
    }
    y = reelDeTexteVerifie(b, ok);
    ok = ok && std::isfinite(y);
    if (!ok) fautif = b;
    return ok;
}

void rafraichitGrille(TFenetreValFon& v) {
    const int n = v.table.nombrePoints;
    // A full table gets one more row than its points, so an empty row always follows them; e.g. 3
    // points give 9 rows (4 to 9 empty), 12 points give 13.
    v.nombreLignes = n >= kLignesMinimum ? n + 1 : kLignesMinimum;
    // Index 0 is the header row, so the map has one more entry than there are rows; resetting it
    // to the identity drops any order set by dragging rows.
    v.pointsDesLignes.assign(std::size_t(v.nombreLignes) + 1, 0);
    for (int r = 1; r <= n; ++r)
        v.pointsDesLignes[std::size_t(r)] = uint16_t(r);
    // Keeps the first shown row so the last page stays full and the first row is never below 1.
    v.premiereLigne = std::clamp(v.premiereLigne, 1, std::max(1, v.nombreLignes - kLignesAffichees + 1));
}

// The point row r shows, 0 for none.
int pointDeLigne(const TFenetreValFon& v, int r) {
    if (r < 1 || std::size_t(r) >= v.pointsDesLignes.size()) return 0;
    const int point = v.pointsDesLignes[std::size_t(r)];
    // A map entry past the point count, left by a shrinking table, shows an empty row.
    return point <= v.table.nombrePoints ? point : 0;
}

// The selection from the row it started from to row r.
void etireSelection(TFenetreValFon& v, int r) {
    // The anchor stays fixed, so top and bottom stay ordered whichever way the drag goes.
    v.selectionHaut = std::min(v.ligneAncre, r);
    v.selectionBas = std::max(v.ligneAncre, r);
}

// Scrolls the grid so that row r is shown.
void montreLigne(TFenetreValFon& v, int r) {
    if (r < v.premiereLigne) v.premiereLigne = r;
    if (r >= v.premiereLigne + kLignesAffichees) v.premiereLigne = r - kLignesAffichees + 1;
    // The same clamp as rafraichitGrille, so scrolling never leaves the grid past its last full
    // page.
    v.premiereLigne = std::clamp(v.premiereLigne, 1, std::max(1, v.nombreLignes - kLignesAffichees + 1));
}

// The table as it was before a change goes on top of the undo ring.
void empile(TFenetreValFon& v, const TFonctionTable& ancienne) {
    // The ring is 1-based and full: entries 2 to the top move down one place, dropping the oldest,
    // before the push.
    if (v.nombreAnnulations == kPasAnnulationGrille) {
        for (int k = 1; k < kPasAnnulationGrille; ++k)
            v.historique[std::size_t(k)] = v.historique[std::size_t(k + 1)];
        --v.nombreAnnulations;
    }
    // Undo and redo share this array: slots above nombreAnnulations hold the states redo brings
    // back, so a new change must clear the redo count.
    v.historique[std::size_t(++v.nombreAnnulations)] = ancienne;
    v.defaireActif = true;
    v.nombreRetablissements = 0;
    v.refaireActif = false;
}

void montreGrille() {
    montreAnnexeModele(instance());
    if (instance()) p::donneFocus(instance()->fenetre);
}

void fermeGrille() {
    // The expression window and the callbacks chooser are closed only while a grid exists.
    if (instance()) {
        fermeFenetreExpression();
        if (choixRappels()) fermeChoixRappels();
    }
    fermeAnnexeModele(instance());
}

int32_t procedureGrille(p::Fenetre fenetre, uint32_t message, uint32_t wParam, int32_t lParam) {
    TFenetreValFon* v = fenetreFonctionParValeurs();
    // Messages for any other window, or while no grid is open, are ignored.
    if (!v || v->fenetre != fenetre) return 0;
    switch (message) {
    case p::WM_KEYDOWN:
        // Key handlers return 1 only when they used the key.
        return toucheGrille(*v, wParam) ? 1 : 0;
    case p::WM_RACCOURCI:
        return raccourciGrille(*v, wParam) ? 1 : 0;
    case p::WM_CHAR:
        return caractereGrille(*v, wParam) ? 1 : 0;
    case p::WM_LBUTTONDOWN:
        sourisEnfonceeGrille(*v, p::xDeLParam(lParam), p::yDeLParam(lParam), wParam);
        return 0;
    case p::WM_MOUSEMOVE:
        sourisDeplaceeGrille(*v, p::xDeLParam(lParam), p::yDeLParam(lParam), wParam);
        return 0;
    case p::WM_LBUTTONUP:
        sourisRelacheeGrille(*v, p::xDeLParam(lParam), p::yDeLParam(lParam));
        return 0;
    case p::WM_PAINT:
        // The form's face under its controls, where the figure would show.
        p::peintFondFenetre(fenetre, p::brossePleine(p::kFaceFormulaire));
        return 0;
    case p::WM_CLOSE:
        // FormCloseQuery ends the window itself through termine, so the message is not passed on.
        FormCloseQuery(*v);
        return 0;
    case p::WM_COMMAND:
        break;
    default:
        return 0;
    }
    // Only WM_COMMAND gets here; wParam is the command of the pressed item.
    switch (wParam) {
    case kGrilleDefaire:
        DefaireClick(*v);
        break;
    case kGrilleRefaire:
        RefaireClick(*v);
        break;
    case kGrilleSelectionnerTout:
        SelectionnerToutClick(*v);
        break;
    case kGrilleCopier:
        CopierClick(*v);
        break;
    case kGrilleColler:
        CollerClick(*v);
        break;
    case kGrilleSupprimer:
        SupprimerClick(*v);
        break;
    case kGrilleAjouter:
        boutonAjouterClick(*v);
        break;
    case kGrilleOk:
        BoutonOkClick(*v);
        break;
    case kGrilleAnnuler:
        demandeFermeture(*v);
        break;
    case kGrilleAide:
        BoutonAideClick(*v);
        break;
    case kGrilleInterpolation:
        // Only the flag flips; it reaches the table at OK and picks the phrase of the creation
        // line.
        v->avecInterpolation = !v->avecInterpolation;
        break;
    default:
        break;
    }
    return 0;
}

// The end of the window, confirmed or cancelled.
void termine(TFenetreValFon& v, bool annule) {
    v.annule = annule;
    // The figure's mode goes back to the command set when the window opened.
    if (TfigureKalmetra* f = figureDeNumero(v.numeroFigure)) f->modeCommande = f->commandeCourante;
    fenetreCommuneFermee(v.fenetre);
}

// Creates the function object named nom, or redefines object k built by
// another construction, through the figure's own creation line; its table
// starts empty.
bool creeObjetFonction(TfigureKalmetra& f, const TFenetreValFon& v, const std::string& nom, int& k) {
    // A number past the last object means a new object, which needs a free number and a free slot
    // in the function table.
    const bool nouveau = k > f.nombreObjets;
    if (nouveau && k > kDernierObjetCreable) {
        afficheErreurDeNumero(kStructureSaturee);
        return false;
    }
    if (nouveau && f.tableDesFonctions && emplacementLibreFonction(*f.tableDesFonctions) == 0) {
        afficheErreurDeNumero(kStructureSaturee);
        return false;
    }
    const std::string arguments =
        phraseDeSource(v.avecInterpolation ? kPhraseAvecInterpolation : kPhraseSansInterpolation) + ";" + nom;
    std::string nomCree;
    uint8_t invalide = 0, reserve = 0;
    if (!executeLigneDeCreation(f, arguments, kModeLectureTexte, construction::kFonctionParValeurs, nomCree,
                                invalide, reserve))
        return false;
    // k becomes the number the creation really gave the object; 0 means it was not made under that
    // name and type.
    k = numeroObjetDeNomEtType(f, nom, kNatureFonction);
    return k != 0;
}

// What depends on function k follows its new table.
void recalculeFonction(TfigureKalmetra& f, int k) {
    if (k >= f.nombreObjets) return;
    TEnsembleObjets change;
    // Only object k is marked changed; recalculeDependants follows everything built on it.
    change.set(std::size_t(k));
    recalculeDependants(f, change);
}

// The edited table given to function k: k is first created, or redefined
// when another construction built it, unless it is given by values already.
// The whole change is one step, judged once the table is in place: a stored
// start line that would no longer run with the finished function refuses it
// as the other roads refuse a change of values, and a refusal of any kind
// (the creation's own, or that one) leaves the figure exactly as it was, no
// undo step taken; the window stays open with the edited table.
bool installeTable(TfigureKalmetra& f, const TFenetreValFon& v, const std::string& nom, int& k,
                   bool parValeurs) {
    GardeInstantane garde(f);
    // Without a snapshot nothing is changed, so no half-made change can stay in the figure.
    if (!garde.pris()) return false;
    GardeDemarrage demarrage(f);
    {
        // The creation line leaves the table empty: its start lines are
        // judged below, with the table given.
        const GardeValeur<bool> differe(etatCreation().jugeLignesDifferees, false);
        // An object already given by values only has its table replaced; any other object goes
        // through the creation line first.
        if (!parValeurs && !creeObjetFonction(f, v, nom, k)) return false;
        TFonctionTable* table = tableDeValeursDeObjet(f, k);
        if (!table) return false;
        *table = v.table;
        recalculeFonction(f, k);
    }
    // The start lines are judged now, with the finished table; returning here leaves the guard
    // unconfirmed.
    if (!demarrage.accepte(k, true)) return false;
    // The undo snapshot is taken before the guard is confirmed, so an accepted change is always
    // one undo step.
    prendInstantanePourAnnulerDuHautDeLaPile(f);
    garde.valide();
    return true;
}

} // namespace

TFenetreValFon* fenetreFonctionParValeurs() {
    return instance().get();
}

void ouvreFonctionParValeurs(TfigureKalmetra& f) {
    const int16_t numero = int16_t(f.numeroFigure);
    if (!figureExiste(numero)) return;
    // Nothing opens when the figure is gone or its common dialog slot is refused.
    if (!reserveDialogueCommun(fenetreDeLaFigure(f), numero)) return;
    // An earlier grid is closed before the new one is built, so only one exists.
    fermeGrille();
    auto v = std::make_unique<TFenetreValFon>();
    f.commandeCourante = kCommandeFonctionValeurs;
    v->numeroFigure = numero;
    v->titre = phraseDeNumero(4628);
    v->enteteAntecedents = phraseDeNumero(11176);
    v->enteteImages = phraseDeNumero(11177);
    for (std::size_t k = 0; k < kPhrasesLegendes.size(); ++k)
        v->legendes[k] = phraseDeNumero(kPhrasesLegendes[k]);
    // The layout is computed from the captions before the window is created, so the window is
    // sized to fit them.
    v->disposition = disposeGrille(v->legendes, v->enteteAntecedents, v->enteteImages);
    v->fenetre = p::creeFenetre(p::kAucuneFenetre, {0, 0, v->disposition.largeur, v->disposition.hauteur},
                                procedureGrille, false);
    p::changeTitreFenetre(v->fenetre, v->titre);
    TTableDesVariablesPartagees& t = *TQTableDesVariablesPartagees();
    t.codeAnnexe = kAnnexeFonctionValeurs;
    t.fenetreAnnexe = v->fenetre;
    const uint8_t k = f.objetARedefinir;
    // The request is consumed here, so a later opening starts empty unless a new one is made.
    f.objetARedefinir = 0;
    // Only an existing, non-predefined object that has a values table is loaded; any other request
    // opens an empty table.
    if (k > kObjetsPredefinis && k <= f.nombreObjets)
        if (const TFonctionTable* table = tableDeValeursDeObjet(f, k)) {
            v->objetRedefini = k;
            v->nom = coupe(nomObjet(f, k), kLongueurNomFonction);
            v->emplacementFonction = objet(f, k).emplacementFonction;
            v->table = *table;
        }
    v->avecInterpolation = v->table.interpolation != 0;
    rafraichitGrille(*v);
    // With the name already known, typing starts in the point field.
    v->focus = v->objetRedefini ? ChampGrille::Point : ChampGrille::Nom;
    attacheFenetreAFigure(numero, v->fenetre);
    lieFormeFonctionParValeurs(*v);
    // The instance is set before montreGrille, which reads it.
    instance() = std::move(v);
    inscritOperationsAnnexe(kAnnexeFonctionValeurs, {montreGrille, fermeGrille});
    montreGrille();
}

std::string celluleGrille(const TFenetreValFon& v, int ligne, int colonne) {
    // Row 0 is the header; every other empty row gives an empty cell.
    if (ligne == 0) return colonne == 0 ? v.enteteAntecedents : v.enteteImages;
    const int point = pointDeLigne(v, ligne);
    if (point == 0) return {};
    std::string texte;
    const auto& valeurs = colonne == 0 ? v.table.x : v.table.y;
    // Column 0 shows the antecedent, any other column the image.
    texteDeReelChiffres(kDecimalesGrille, texte, valeurs[std::size_t(point)]);
    return texte;
}

int ligneSousSouris(const TFenetreValFon& v, int32_t x, int32_t y) {
    if (!p::pointDansRectangle(v.disposition.grille, {x, y})) return -1;
    // Every row takes its height plus one rule; rank 0 is the header, so with premiereLigne 5 rank
    // 2 is row 6.
    const int rang = (y - v.disposition.grille.haut) / (kHauteurLigneGrille + kTraitGrille);
    if (rang == 0) return 0;
    const int ligne = v.premiereLigne + rang - 1;
    // Below the last row is outside the grid, like a point outside its rectangle.
    return ligne <= v.nombreLignes ? ligne : -1;
}

void sourisEnfonceeGrille(TFenetreValFon& v, int32_t x, int32_t y, uint32_t boutons) {
    const int ligne = ligneSousSouris(v, x, y);
    // A press on the header or outside the grid changes nothing.
    if (ligne < 1) return;
    v.focus = ChampGrille::Tableau;
    v.glisser = GlisserGrille::Selection;
    // Shift extends from the anchor only when one exists.
    if ((boutons & p::MK_SHIFT) && v.ligneAncre >= 1) {
        etireSelection(v, ligne);
        return;
    }
    // Pressing the single selected row again starts a drag that moves it instead of a new
    // selection.
    if (v.selectionHaut == ligne && v.selectionBas == ligne) {
        v.glisser = GlisserGrille::Deplacement;
        v.ligneSaisie = ligne;
        return;
    }
    choisitLignesGrille(v, ligne, ligne);
}

void choisitLignesGrille(TFenetreValFon& v, int haut, int bas) {
    v.focus = ChampGrille::Tableau;
    // A top outside the rows clears the selection and its anchor.
    if (haut < 1 || haut > v.nombreLignes) {
        v.ligneAncre = v.selectionHaut = v.selectionBas = 0;
        return;
    }
    v.ligneAncre = haut;
    // The bottom is clamped between the top and the last row.
    etireSelection(v, std::clamp(bas, haut, v.nombreLignes));
}

void changeTexteGrille(TFenetreValFon& v, ChampGrille champ, const std::string& texte) {
    if (champ == ChampGrille::Nom) v.nom = coupe(texte, kLongueurNomFonction);
    if (champ == ChampGrille::Point) v.point = coupe(texte, kLongueurPoint);
}

void sourisDeplaceeGrille(TFenetreValFon& v, int32_t x, int32_t y, uint32_t boutons) {
    // Buttons released without an up message end any drag.
    if (!(boutons & p::MK_LBUTTON)) {
        v.glisser = GlisserGrille::Aucun;
        return;
    }
    // Only a selection drag follows the mouse; a move waits for the release.
    if (v.glisser != GlisserGrille::Selection) return;
    const int ligne = ligneSousSouris(v, x, y);
    if (ligne >= 1) etireSelection(v, ligne);
}

void sourisRelacheeGrille(TFenetreValFon& v, int32_t x, int32_t y) {
    // The drag state is reset whatever happens next.
    const GlisserGrille glisser = std::exchange(v.glisser, GlisserGrille::Aucun);
    if (glisser != GlisserGrille::Deplacement) return;
    const int ligne = ligneSousSouris(v, x, y);
    if (ligne >= 1) deplaceLigneGrille(v, v.ligneSaisie, ligne);
}

void deplaceLigneGrille(TFenetreValFon& v, int de, int vers) {
    if (de < 1 || vers < 1 || de > v.nombreLignes || vers > v.nombreLignes) return;
    // A map that no longer matches the row count is rebuilt first.
    if (v.pointsDesLignes.size() != std::size_t(v.nombreLignes) + 1) rafraichitGrille(v);
    auto debut = v.pointsDesLignes.begin();
    // Moving down rotates rows de..vers left by one: with de 2 and vers 4, rows 1 to 4 show points
    // 1, 3, 4, 2.
    if (de < vers)
        std::rotate(debut + de, debut + de + 1, debut + vers + 1);
    else if (vers < de)
        std::rotate(debut + vers, debut + de, debut + de + 1);
    v.ligneAncre = v.selectionHaut = v.selectionBas = vers;
}

void boutonAjouterClick(TFenetreValFon& v) {
    // The field is cut to a pasted line's length and trimmed; an empty field adds nothing.
    const std::string texte = std::string(sansBlancsAuxBouts(coupe(v.point, kLongueurLigneCollee)));
    if (texte.empty()) return;
    if (texte.find(' ') == std::string::npos) {
        afficheErreurDeNumero(kErreurSeparerParEspace);
        return;
    }
    double x = 0, y = 0;
    std::string fautif;
    if (!litPoint(texte, ' ', x, y, fautif)) {
        // The failing half is the name the error message quotes.
        nomErreur1() = fautif;
        afficheErreurDeNumero(kErreurValeurIncorrecte);
        return;
    }
    // A failed add may leave the table changed, so the copy is restored before the error.
    const TFonctionTable ancienne = v.table;
    if (!ajoutePointFonctionTable(v.table, x, y)) {
        v.table = ancienne;
        afficheErreurDeNumero(kStructureSaturee);
        return;
    }
    empile(v, ancienne);
    // Adding ends a run of deletions, so the next deletion takes its own undo step.
    v.suppressionsGroupees = false;
    rafraichitGrille(v);
    // From the second add on, the field is prefilled with the next antecedent at the same step:
    // adding x 1 then x 3 leaves "5 " in the field.
    v.point = v.antecedentTape ? texteDeReelReluCompact(2 * x - v.dernierAntecedent) + " " : std::string();
    v.dernierAntecedent = x;
    v.antecedentTape = true;
}

void SupprimerClick(TFenetreValFon& v) {
    TFonctionTable& t = v.table;
    const int n = t.nombrePoints;
    if (n == 0) return;
    const int haut = v.selectionHaut;
    if (haut < 1 || haut > n) return;
    const int bas = std::clamp(v.selectionBas, haut, n);
    // The points the selected rows show: rows 1 to n show every point once,
    // in the table's order unless a row was dragged elsewhere.
    std::array<bool, kMaxPointsFonctionTable + 1> retire{};
    int retires = 0;
    // The rows are mapped to points, each counted once even if two rows show it.
    for (int r = haut; r <= bas; ++r)
        if (const int point = pointDeLigne(v, r); point != 0 && !retire[std::size_t(point)]) {
            retire[std::size_t(point)] = true;
            ++retires;
        }
    if (retires == 0) return;
    // Deletions in a row share one undo step: only the first pushes the table.
    if (!v.suppressionsGroupees) {
        empile(v, t);
        v.suppressionsGroupees = true;
    }
    if (retires == n) {
        t.nombrePoints = 0;
    } else {
        // The points left close up in their order; the bounds follow the
        // first and the last point when those go.
        int reste = 0;
        for (int k = 1; k <= n; ++k) {
            if (retire[std::size_t(k)]) continue;
            ++reste;
            t.x[std::size_t(reste)] = t.x[std::size_t(k)];
            t.y[std::size_t(reste)] = t.y[std::size_t(k)];
        }
        // The new first point becomes xmin when the old first one went: removing points 1 and 2 of
        // 4 makes xmin the old third x.
        if (retire[1]) t.xmin = t.x[1];
        if (retire[std::size_t(n)]) t.xmax = t.x[std::size_t(reste)];
        t.nombrePoints = uint16_t(reste);
    }
    rafraichitGrille(v);
}

void SelectionnerToutClick(TFenetreValFon& v) {
    if (v.table.nombrePoints == 0) return;
    v.selectionHaut = 1;
    v.selectionBas = v.table.nombrePoints;
}

void CopierClick(TFenetreValFon& v) {
    // Every point, in the order the grid shows them (a row dragged among
    // the empty rows is not left behind).
    std::string texte;
    for (int r = 1; r <= v.nombreLignes; ++r)
        if (pointDeLigne(v, r) != 0) texte += celluleGrille(v, r, 0) + '\t' + celluleGrille(v, r, 1) + "\r\n";
    p::copieTexteDansPressePapiers(v.fenetre, texte);
}

void CollerClick(TFenetreValFon& v) {
    const std::string* colle = p::texteAColler();
    // An empty clipboard reads as no text.
    const std::string texte = colle ? *colle : std::string();
    // The undo step is taken before any line is read, even when nothing gets added.
    empile(v, v.table);
    std::string ligne;
    for (const char c : texte) {
        if (c != '\r' && c != '\n') {
            // Characters past a pasted line's length are dropped.
            if (ligne.size() < kLongueurLigneCollee) ligne += c;
            continue;
        }
        std::string l = std::string(sansBlancsAuxBouts(ligne));
        ligne.clear();
        // Decimal commas become dots; lines without a tab are skipped, which includes the empty
        // one between CR and LF.
        std::replace(l.begin(), l.end(), ',', '.');
        if (l.find('\t') == std::string::npos) continue;
        double x = 0, y = 0;
        std::string fautif;
        // A line that does not read, or a point the table refuses, is skipped without a message.
        if (litPoint(l, '\t', x, y, fautif)) ajoutePointFonctionTable(v.table, x, y);
    }
    rafraichitGrille(v);
    v.suppressionsGroupees = false;
}

void DefaireClick(TFenetreValFon& v) {
    if (v.nombreAnnulations <= 0) return;
    // The swap leaves the undone table in the slot for redo: after two changes, undo swaps with
    // slot 2 and redo swaps it back.
    std::swap(v.table, v.historique[std::size_t(v.nombreAnnulations)]);
    --v.nombreAnnulations;
    ++v.nombreRetablissements;
    v.refaireActif = true;
    v.defaireActif = v.nombreAnnulations > 0;
    v.suppressionsGroupees = false;
    rafraichitGrille(v);
}

void RefaireClick(TFenetreValFon& v) {
    if (v.nombreRetablissements <= 0) return;
    ++v.nombreAnnulations;
    std::swap(v.table, v.historique[std::size_t(v.nombreAnnulations)]);
    v.defaireActif = true;
    --v.nombreRetablissements;
    v.refaireActif = v.nombreRetablissements > 0;
    v.suppressionsGroupees = false;
    rafraichitGrille(v);
}

void BoutonOkClick(TFenetreValFon& v) {
    TfigureKalmetra* figure = figureDeNumero(v.numeroFigure);
    if (!figure) return;
    TfigureKalmetra& f = *figure;
    const std::string nom = std::string(sansBlancsAuxBouts(v.nom));
    uint8_t numero = 0;
    uint16_t erreur = 0;
    // Gives the object number for the name, or an error code.
    nommeNouvelObjet(f, kNatureFonction, nom, kModeDialogue, numero, erreur);
    // This code returns with no message.
    if (erreur == kErreurArretSilencieux) return;
    if (erreur >= kPremiereErreurDeNom) {
        afficheErreurDeNumero(erreur);
        return;
    }
    // The interpolation choice is stored in the table before it is installed.
    v.table.interpolation = v.avecInterpolation ? 1 : 0;
    int k = numero;
    // An existing object already built by values only gets its new table.
    const bool parValeurs =
        k <= f.nombreObjets && objet(f, k).codeConstruction == construction::kFonctionParValeurs;
    // On any refusal the window stays open with the edited table.
    if (!installeTable(f, v, nom, k, parValeurs)) return;
    if (parValeurs) p::afficheFenetre(v.fenetre, false);
    // The figure has a new object or a new table: a save must not miss it.
    signaleFigureModifiee(f);
    // Shared variables are re-registered before the window closes and published after it.
    reinscritVariablesPartagees(f);
    termine(v, false);
    publieVariablesPartagees(f);
}

void BoutonAideClick(TFenetreValFon& v) {
    appelleAideKM32(v.fenetre, 1, kCommandeFonctionValeurs);
}

void demandeFermeture(TFenetreValFon& v) {
    termine(v, true);
}

bool FormCloseQuery(TFenetreValFon& v) {
    // While the shared table says an annex is being closed, the request is granted directly.
    if (TQTableDesVariablesPartagees()->annexeEnFermeture) return true;
    demandeFermeture(v);
    // Otherwise the window is ended through termine, and the request itself is refused.
    return false;
}

bool caractereGrille(TFenetreValFon& v, uint32_t caractere) {
    // While the grid has the focus, characters are not text.
    if (v.focus == ChampGrille::Tableau) return false;
    std::string& champ = v.focus == ChampGrille::Nom ? v.nom : v.point;
    const std::size_t longueur = v.focus == ChampGrille::Nom ? kLongueurNomFonction : kLongueurPoint;
    if (caractere == p::VK_BACK) {
        if (!champ.empty()) champ.pop_back();
        return true;
    }
    // Enter, Esc and the other control characters are keys, not text.
    if (caractere < 32 || caractere > 255) return false;
    // A character beyond the field's length is swallowed, not passed on.
    if (champ.size() < longueur) champ += char(caractere);
    return true;
}

bool raccourciGrille(TFenetreValFon& v, uint32_t touche) {
    // Every shortcut needs Ctrl.
    if (!p::ctrlEnfoncee()) return false;
    switch (touche) {
    case 'Z':
        // Ctrl+Z with Alt or Shift redoes, Ctrl+Z alone undoes.
        p::altEnfoncee() || p::majEnfoncee() ? RefaireClick(v) : DefaireClick(v);
        return true;
    case 'Y':
        RefaireClick(v);
        return true;
    case 'A':
        SelectionnerToutClick(v);
        return true;
    case 'C':
        CopierClick(v);
        return true;
    case 'V':
        CollerClick(v);
        return true;
    case p::VK_DELETE:
        SupprimerClick(v);
        return true;
    default:
        return false;
    }
}

bool toucheGrille(TFenetreValFon& v, uint32_t touche) {
    // Shortcuts come first, so Ctrl+Del deletes whatever field has the focus.
    if (raccourciGrille(v, touche)) return true;
    if (touche == p::VK_ESCAPE || touche == VK_F4) {
        demandeFermeture(v);
        return true;
    }
    if (touche == p::VK_F1) {
        BoutonAideClick(v);
        return true;
    }
    switch (v.focus) {
    case ChampGrille::Point:
        if (touche == p::VK_UP) v.focus = ChampGrille::Nom;
        if (touche == p::VK_RETURN) boutonAjouterClick(v);
        return touche == p::VK_UP || touche == p::VK_RETURN;
    case ChampGrille::Nom:
        if (touche != p::VK_DOWN && touche != p::VK_RETURN) return false;
        v.focus = ChampGrille::Point;
        return true;
    case ChampGrille::Tableau:
        if (touche == p::VK_UP || touche == p::VK_DOWN) {
            // With no selection the move starts just above the first shown row, so Down selects
            // that row.
            const int depart = v.selectionHaut >= 1 ? v.selectionHaut : v.premiereLigne - 1;
            // Row 1 and the last row stop the move; e.g. Up from row 1 stays on row 1.
            const int ligne = std::clamp(depart + (touche == p::VK_UP ? -1 : 1), 1, v.nombreLignes);
            v.ligneAncre = v.selectionHaut = v.selectionBas = ligne;
            montreLigne(v, ligne);
            return true;
        }
        if (touche != p::VK_DELETE) return false;
        SupprimerClick(v);
        return true;
    }
    return false;
}

void reinitialiseFonctionParValeurs() {
    // Any open grid is closed.
    fermeGrille();
}

} // namespace km32
