// The key translation of the dispatcher and the actions of the key codes.
#include <cmath>
#include <numbers>

#include "base/texte.h"
#include "drawing/historique_vues.h"
#include "drawing/rendu_etiquettes.h"
#include "drawing/rendu_figure.h"
#include "drawing/vue_operations.h"
#include "drawing/vue_rafraichissement.h"
#include "host/fenetres/rappels/fenetre_rappels.h"
#include "host/fenetres/fenetre_commentaire.h"
#include "host/fenetre_mere.h"
#include "host/juge_modification.h"
#include "host/menus_figure.h"
#include "host/repartiteur.h"
#include "host/services_attendus.h"
#include "model/calcul/traces_modele.h"
#include "model/fenetres_figure.h"
#include "model/nombres_texte.h"
#include "model/operations.h"
#include "model/registre_figures.h"
#include "model/services_dessin.h"
#include "text/pas_a_pas.h"
#include "platform/entrees.h"
#include "platform/messages.h"
#include "platform/minuteries.h"

namespace km32 {

namespace p = platform;

namespace {

constexpr uint8_t kToucheMoinsPave = 0x36;
constexpr char kDegre = char(0xB0); // "°" in Windows-1252

// While the figure's command window has a modal annex open, key and character input is dropped
// here and in the callers below.
bool annexeModale(const TfigureKalmetra& f) {
    return annexeModaleDe(fenetreDeLaFigure(f));
}

// The code of an arrow, Page Up or Page Down: without modifier (Ctrl alone
// too), with Shift, with Shift and Ctrl.
uint8_t codeDeFleche(uint8_t sans, uint8_t maj, uint8_t majCtrl) {
    // Shift plus Ctrl is tested before Shift alone, so both held pick majCtrl; Ctrl alone falls
    // through to sans. For example, Up gives 2, Shift+Up gives 211 and Shift+Ctrl+Up gives 230.
    const EtatRepartiteur& e = etatRepartiteur();
    if (e.maj && e.ctrl) return majCtrl;
    if (e.maj) return maj;
    return sans;
}

// The view keys turn the view only while it may change.
bool vuePeutTourner(const TfigureKalmetra& f) {
    return f.changementVuePermis != 0;
}

// The angle is signe times pasClavier degrees, turned into radians: a step of 5 gives about
// 0.0873. Shift arrows (flecheMaj) stay still while the front plane is held. Page Up and Page Down
// pass false, so they still turn the view about the x axis.
uint8_t tourneVueClavier(TfigureKalmetra& f, double signe, double ax, double ay, double az, bool flecheMaj) {
    if (flecheMaj && f.planDeFaceMaintenu) return 0;
    if (!vuePeutTourner(f)) return 0;
    return tourneVueEtMemorise(f, signe * f.pasClavier * kPi / 180.0, ax, ay, az) ? 1 : 0;
}

uint8_t decaleVueClavier(TfigureKalmetra& f, double dx, double dy) {
    return uint8_t(decaleVue(f, dx, dy));
}

// The key stands for a menu command (179, 152, 195 or 177) and obeys that command's permission;
// the figure is marked modified before the view is set and memorised.
uint8_t vueStandard(TfigureKalmetra& f, int commande, double v, double h, double fr) {
    if (!commandeAutorisee(f, commande)) return 0;
    f.modifiee = 1;
    fixeVueEtMemorise(f, v, h, fr);
    return 1;
}

// Ctrl+B and Ctrl+M: a command posted again to a window of the figure.
bool repetitionPossible(const TfigureKalmetra& f) {
    // These are the same conditions as command 81 in the command switch, plus no modal annex.
    return f.fenetreDessin != 0 && !f.minuteriesCommandesActives && !f.horlogeEnMarche && !f.modeTrace &&
           !f.modeTraceALaDemande && !annexeModale(f);
}

// The command is recorded as the figure's last message and then posted, not run. It therefore runs
// later through the dispatcher, which gives it its own judge. The result is 1 whatever the post
// does.
uint8_t posteCommande(TfigureKalmetra& f, uint32_t fenetre, uint16_t commande) {
    TMessageFigure& m = dernierMessage(f);
    m = TMessageFigure{p::WM_COMMAND, commande, 0, 0};
    p::posteMessage(fenetre, p::WM_COMMAND, commande, 0);
    return 1;
}

// Returns the last of the active free object's values, or 0 when it has none.
double derniereValeurObjetActif(const TfigureKalmetra& f) {
    const TObjetFigure& o = objet(f, f.objetLibreActif);
    if (o.nombreValeurs == 0) return 0;
    return valeur(f, o.premiereValeur + o.nombreValeurs - 1);
}

// In step mode, '+' goes one step forward and every other code goes one step back.
uint8_t plusOuMoins(TfigureKalmetra& f, uint8_t code) {
    if (f.modePasAPas) {
        if (code == '+')
            etapeSuivante(f);
        else
            etapePrecedente(f);
        return 0;
    }
    EtatRepartiteur& e = etatRepartiteur();
    const bool moins = code == '-' || code == kToucheCtrlMoins;
    // The mode is chosen only while no box is shown, so a box already on screen keeps its mode.
    // Ctrl codes change the keyboard step; plain + and - scale the active free object.
    if (!f.boiteValeurAffichee) e.modeChangementValeur = code == kToucheCtrlPlus || code == kToucheCtrlMoins;
    if (f.fenetreDessin == 0 || (f.objetLibreActif == 0 && !e.modeChangementValeur)) return 0;
    // The first press only shows the box; each later press while it is shown applies the change:
    // times 2 or 0.5, or a step up or down.
    if (f.boiteValeurAffichee) {
        if (!e.modeChangementValeur) {
            if (!multiplieObjetLibreActif(f, moins ? 0.5 : 2.0)) return 0;
        } else if (!changePasClavier(f, moins ? kToucheCtrlMoins : kToucheCtrlPlus)) {
            return 0;
        }
    }
    f.boiteValeurDemandee = 1;
    f.boiteValeurPas = e.modeChangementValeur ? 1 : 0;
    if (!e.modeChangementValeur) {
        // A step of more digits than the box holds (one given by a formula)
        // shows with an exponent, not its first 80 digits.
        const double v = derniereValeurObjetActif(f);
        const std::string t = texteDeReel(v);
        f.texteBoiteValeur = t.size() <= 80 ? t : texteDeReelReluCompact(v);
    } else
        f.texteBoiteValeur = coupe(texteDeReel(f.pasClavier) + kDegre, 80);
    f.rectangleBoiteValeur = rectangleBoiteValeur(f.texteBoiteValeur);
    // The box's rectangle is invalidated so the next paint draws it; the dispatcher invalidates it
    // again on any message that does not keep the box.
    p::invalideRectangle(f.fenetreDessin, f.rectangleBoiteValeur);
    return 1;
}

// Escape ends one state only, in this order: step mode, running timers, the isolated plane, trace
// mode. It returns 1 only when timers stopped or trace mode was left.
uint8_t echap(TfigureKalmetra& f) {
    if (f.modePasAPas) {
        pasAPas(f);
        return 0;
    }
    if (f.minuteriesCommandesActives || f.horlogeEnMarche) {
        arreteToutesLesMinuteries(f);
        return 1;
    }
    if (f.reglagePlanIsole) {
        quittePlanIsole(f);
        miseAjourMenuFigure(f);
        return 0;
    }
    if (f.modeTrace || f.modeTraceALaDemande) {
        sortieModeTrace(f);
        miseAjourMenuFigure(f);
        return 1;
    }
    return 0;
}

} // namespace

// Starts or stops the figure clock on its command window.
void basculeHorlogeFigure(TfigureKalmetra& f) {
    const uint32_t fenetre = fenetreDeLaFigure(f);
    if (f.horlogeEnMarche)
        p::arreteMinuterie(fenetre, kMinuterieHorloge);
    else
        p::lanceMinuterie(fenetre, kMinuterieHorloge, f.intervalleHorloge);
    // The flag flips after the timer call, so it still tells which branch was taken.
    f.horlogeEnMarche = f.horlogeEnMarche ? 0 : 1;
}

// Virtual keys are turned into key codes for actionDeTouche. Keys not listed here, and plain + and
// -, come through WM_CHAR instead.
uint8_t traiteToucheEnfoncee(TfigureKalmetra& f, uint32_t touche) {
    if (annexeModale(f)) {
        // The figure's keys wait while its annex window is open: a key
        // brings that window forward with the keyboard, so that the key is
        // not lost without a sign.
        if (touche != p::VK_SHIFT && touche != p::VK_CONTROL && touche != p::VK_MENU)
            activeDialogueCommun(fenetreDeLaFigure(f));
        return 0;
    }
    EtatRepartiteur& e = etatRepartiteur();
    switch (touche) {
    case p::VK_UP:
        return actionDeTouche(f, codeDeFleche(2, 211, 230));
    case p::VK_DOWN:
        return actionDeTouche(f, codeDeFleche(3, 212, 231));
    case p::VK_RIGHT:
        return actionDeTouche(f, codeDeFleche(4, 214, 233));
    case p::VK_LEFT:
        return actionDeTouche(f, codeDeFleche(5, 213, 232));
    case p::VK_PRIOR:
        return actionDeTouche(f, codeDeFleche(6, 228, 228));
    case p::VK_NEXT:
        return actionDeTouche(f, codeDeFleche(7, 229, 229));
    case p::VK_ESCAPE:
        return actionDeTouche(f, kToucheEchap);
    case p::VK_ADD:
    case p::VK_OEM_PLUS:
        // On key down, + and - act only with Ctrl; without it they return 0 and the WM_CHAR that
        // follows carries them.
        return e.ctrl ? actionDeTouche(f, kToucheCtrlPlus) : 0;
    case p::VK_SUBTRACT:
    case kToucheMoinsPave:
        return e.ctrl ? actionDeTouche(f, kToucheCtrlMoins) : 0;
    case p::VK_RETURN:
        // The '\r' character that follows Enter is dropped in traiteCaractere.
        e.avaleEntree = true;
        if (f.modeTraceALaDemande) marqueObjetsTraces(f);
        return 1;
    case p::VK_SHIFT:
        // Shift and Ctrl are set here and cleared on WM_KEYUP in the dispatcher.
        e.maj = true;
        return 0;
    case p::VK_CONTROL:
        e.ctrl = true;
        return 0;
    default:
        break;
    }
    if (touche >= p::VK_F1 && touche <= p::VK_F12) {
        // F1 to F12 map to offsets 0 to 11 from kToucheF1, or from kToucheMajF1 when Shift or Ctrl
        // is held; F5 gives kToucheF1 + 4.
        const uint8_t k = uint8_t(touche - p::VK_F1);
        return actionDeTouche(f, uint8_t((e.maj || e.ctrl ? kToucheMajF1 : kToucheF1) + k));
    }
    return 0;
}

uint8_t traiteCaractere(TfigureKalmetra& f, uint32_t caractere) {
    if (annexeModale(f)) return 0;
    // Characters above 255 are clamped to 255 so that they fit the one-byte key code.
    uint32_t c = caractere > 255 ? 255 : caractere;
    EtatRepartiteur& e = etatRepartiteur();
    if (e.avaleEntree) {
        e.avaleEntree = false;
        // Only a '\r' right after Enter is dropped; any other character clears the flag and goes
        // on.
        if (c == '\r') return 0;
    }
    // Letters become capitals, so 'n' and 'N' reach the same case.
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // Control characters 1 to 26 move to 129 to 154: Ctrl+B (2) becomes 130 and Ctrl+M (13)
    // becomes 141, clear of the arrow codes 2 to 7. Enter's '\r' (13) would also become 141, hence
    // the dropping above.
    if (c >= 1 && c <= 26) c += 128;
    return actionDeTouche(f, uint8_t(c));
}

uint8_t actionDeTouche(TfigureKalmetra& f, uint8_t code) {
    // No key acts during a drag, and keys set in the figure's forbidden set do nothing.
    if (f.etatGlisser) return 0;
    if (f.touchesInterdites.test(code) || annexeModale(f)) return 0;
    // Whether the key takes an undo step is the table's word.
    const JugeModification juge(f, EntreeFigure::Touche, code);
    const EtatRepartiteur& e = etatRepartiteur();
    switch (code) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // Codes 2 to 7 come from the arrows and Page keys without Shift, and they move the active
        // free object.
        return deplaceObjetLibreClavier(f, code) ? 1 : 0;
    case kToucheEchap:
        return echap(f);
    case '+':
    case '-':
    case kToucheCtrlPlus:
    case kToucheCtrlMoins:
        return plusOuMoins(f, code);
    case '<':
        // '<' zooms out under command 87's permission and '>' zooms in under 86's.
        return commandeAutorisee(f, 87) && changeEchelleVue(f, 1.0 / e.facteurZoom) ? 1 : 0;
    case '>':
        return commandeAutorisee(f, 86) && changeEchelleVue(f, e.facteurZoom) ? 1 : 0;
    case '?':
    case kToucheF1:
        demandeAideFigure(f, f.modePasAPas ? kAideRejeu : 0);
        return 1;
    case 'N':
        // The letter actions need Shift. Without it the letter breaks out of the switch to the
        // commands bound to the key.
        if (!e.maj) break;
        basculeNomsDesPoints(f);
        miseAjourMenuFigure(f);
        return 1;
    case 'R':
        if (!e.maj) break;
        if (!commandeAutorisee(f, 178)) return 0;
        basculeRepereAffiche(f);
        miseAjourMenuFigure(f);
        return 1;
    case 'S':
        if (!e.maj) break;
        separeNomsDesPoints(f);
        return 1;
    case 'T':
        if (!e.maj) break;
        basculeHorlogeFigure(f);
        miseAjourMenuFigure(f); // the clock's item is checked while it runs
        // Unlike the other letters, T returns 0.
        return 0;
    case 130: // Ctrl+B
        // Ctrl+B posts the last command to the figure's command window, and Ctrl+M posts 91 to the
        // drawing window.
        if (!repetitionPossible(f) || f.derniereCommande == 0 || !commandeAutorisee(f, 81)) return 0;
        return posteCommande(f, fenetreDeLaFigure(f), f.derniereCommande);
    case 141: // Ctrl+M
        if (!repetitionPossible(f) || !commandeAutorisee(f, 91)) return 0;
        return posteCommande(f, f.fenetreDessin, 91);
    case 211:
        // Shift arrows turn the view about the y axis (up and down) or the z axis (left and
        // right).
        return tourneVueClavier(f, -1, 0, 1, 0, true);
    case 212:
        return tourneVueClavier(f, +1, 0, 1, 0, true);
    case 213:
        return tourneVueClavier(f, -1, 0, 0, 1, true);
    case 214:
        return tourneVueClavier(f, +1, 0, 0, 1, true);
    case 228:
        return tourneVueClavier(f, +1, 1, 0, 0, false);
    case 229:
        return tourneVueClavier(f, -1, 1, 0, 0, false);
    case 216: // F2: the reminders
        afficheRappels(int16_t(f.numeroFigure));
        return 0;
    case 217: // F3: the comment
        if (f.texteCommentaire && commandeAutorisee(f, 79))
            KMAfficheCommentairePourNumero(int16_t(f.numeroFigure));
        return 0;
    case 219: // F5
        separeNomsDesPoints(f);
        return 1;
    case 221: // F7
        return vueStandard(f, 179, 0, 0, 0);
    case 222: // F8
        return vueStandard(f, 152, 0, kPi / 2, kPi / 2);
    case 223: // F9
        return vueStandard(f, 195, -kPi / 2, 0, 0);
    case 225: // F11
        return commandeAutorisee(f, 171) ? uint8_t(vuePrecedente(f)) : 0;
    case 226: // F12
        return commandeAutorisee(f, 180) ? uint8_t(vueSuivante(f)) : 0;
    case 230:
        // Shift+Ctrl arrows shift the view by 5 along one axis.
        return decaleVueClavier(f, 0, -5);
    case 231:
        return decaleVueClavier(f, 0, 5);
    case 232:
        return decaleVueClavier(f, -5, 0);
    case 233:
        return decaleVueClavier(f, 5, 0);
    case kToucheMajF1:
        return vueStandard(f, 177, f.anglesVueInitiale[0], f.anglesVueInitiale[1], f.anglesVueInitiale[2]);
    default:
        break;
    }
    // Every code not handled above, including letters without Shift, runs the commands bound to
    // that key.
    return executeCommandesDeTouche(f, code) ? 1 : 0;
}

} // namespace km32
