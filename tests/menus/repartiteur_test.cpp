// The dispatcher: commands routed to their handlers, keys translated into
// key actions, the figure clock, and the "Dialog:" lines of the host.
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "banc_menus.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/filtre_menus.h"
#include "model/fenetres_figure.h"
#include "platform/boites.h"
#include "sibling/table_partagee.h"
#include "text/annulation.h"
#include "platform/entrees.h"
#include "platform/horloge.h"
#include "platform/minuteries.h"

namespace km32::essais {
namespace {

namespace p = platform;

// Each helper sends one message to figure 1 through traiteMessageKMParNumero and returns its
// result byte, which the tests compare with 0 or 1 to see whether the message was handled.
class Repartiteur : public BancMenus {
  protected:
    // The command number travels in wParam and the other two fields are zero, as a menu pick would
    // send it.
    uint8_t commande(uint32_t k) {
        TMessageFigure m{p::WM_COMMAND, k, 0, 0};
        return traiteMessageKMParNumero(1, m);
    }
    // The modifiers are set only for this one WM_KEYDOWN and all three are cleared afterwards, so
    // a Shift or Ctrl asked here cannot reach the next message of a test.
    uint8_t touche(uint32_t vk, bool maj = false, bool ctrl = false) {
        p::fixeModificateurs(maj, ctrl, false);
        TMessageFigure m{p::WM_KEYDOWN, vk, 0, 0};
        const uint8_t r = traiteMessageKMParNumero(1, m);
        p::fixeModificateurs(false, false, false);
        return r;
    }
    // Only Shift can be asked here; a Ctrl letter is sent as its control character instead, as
    // Ctrl+B is sent as 2 further down.
    uint8_t caractere(uint32_t c, bool maj = false) {
        p::fixeModificateurs(maj, false, false);
        TMessageFigure m{p::WM_CHAR, c, 0, 0};
        const uint8_t r = traiteMessageKMParNumero(1, m);
        p::fixeModificateurs(false, false, false);
        return r;
    }
};

// Each command is sent twice: the first send must change the value its reader returns and the
// second must give the first value back, so every command listed toggles rather than sets.
TEST_F(Repartiteur, CommandsReachTheirHandlers) {
    struct Cas {
        uint32_t commande;
        // The reader returns a byte so flags and the drawn state of object 1's style compare the
        // same way before and after.
        uint8_t (*lit)(const TfigureKalmetra&);
    };
    const Cas cas[] = {
        {80, [](const TfigureKalmetra& g) { return g.nomsPointsAffiches; }},
        {117, [](const TfigureKalmetra& g) { return g.traitsEpais; }},
        {183, [](const TfigureKalmetra& g) { return g.filDeFer; }},
        {215, [](const TfigureKalmetra& g) { return g.partiesCacheesPointillees; }},
        {121, [](const TfigureKalmetra& g) { return g.imageLimitee; }},
        {200, [](const TfigureKalmetra& g) { return g.planDeFaceMaintenu; }},
        {193, [](const TfigureKalmetra& g) { return g.projectionOblique; }},
        {99, [](const TfigureKalmetra& g) { return g.horlogeEnMarche; }},
        {178, [](const TfigureKalmetra& g) { return uint8_t(estDessine(g.objets[1].style)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        const uint8_t avant = c.lit(f());
        commande(c.commande);
        EXPECT_NE(c.lit(f()), avant);
        commande(c.commande);
        EXPECT_EQ(c.lit(f()), avant);
    }
    // Thick lines become the shared default.
    commande(117);
    // After the loop each command has been sent an even number of times, so this third send of 117
    // turns thick lines on, and the shared table's default must follow to 1.
    EXPECT_EQ(TQTableDesVariablesPartagees()->traitsEpaisDefaut, 1);
}

// 179 puts the first two angles at zero, 152 turns the second and third to pi/2, and 171 goes back
// to the view before it, which brings the second angle back to zero.
TEST_F(Repartiteur, ViewCommandsTurnAndScaleTheView) {
    commande(179);
    EXPECT_NEAR(f().anglesVue[0], 0, 1e-12);
    EXPECT_NEAR(f().anglesVue[1], 0, 1e-12);
    commande(152);
    EXPECT_NEAR(f().anglesVue[1], std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(f().anglesVue[2], std::numbers::pi / 2, 1e-12);
    commande(171); // back to the previous view
    EXPECT_NEAR(f().anglesVue[1], 0, 1e-12);
    // 86 multiplies the unit by 1.05 and 87 must undo it within 1e-12; for example 100 becomes
    // 105, then 100 again.
    const double zoom = f().uniteSurPetiteDimension;
    commande(86);
    EXPECT_NEAR(f().uniteSurPetiteDimension, zoom * 1.05, 1e-12);
    commande(87);
    EXPECT_NEAR(f().uniteSurPetiteDimension, zoom, 1e-12);
}

TEST_F(Repartiteur, ForbiddenViewTogglesAndTheDialogCommands) {
    // With bit 80 cleared the toggle is not run: the names, shown after the fixture's reset, stay
    // at 1.
    f().commandesAutorisees.reset(80);
    commande(80);
    EXPECT_EQ(f().nomsPointsAffiches, 1);
    // Construction commands and 301 open the construction dialog, a
    // prototype command only for a prototype the figure has.
    for (uint32_t k : {1u, 301u}) {
        // Opening a dialog answers 0 and records the command in commandeDialogue; the dialog is
        // then cancelled, and distribueJusquAuRepos delivers the pending messages so the window is
        // gone before the next command.
        EXPECT_EQ(commande(k), 0);
        ASSERT_NE(fenetreDialogue(), nullptr) << k;
        EXPECT_EQ(f().commandeDialogue, k);
        fenetreDialogue()->annule = true;
        fermeDialogue(*fenetreDialogue());
        platform::distribueJusquAuRepos();
        EXPECT_EQ(fenetreDialogue(), nullptr);
    }
    // The figure has no prototype, so prototype command 1001 opens no dialog.
    EXPECT_EQ(commande(1001), 0);
    EXPECT_EQ(fenetreDialogue(), nullptr);
    // Neither 0 nor 290 adds to the count of refused commands.
    const int refusees = etatRepartiteur().commandesRefusees;
    EXPECT_EQ(commande(0), 0);
    EXPECT_EQ(commande(290), 0);
    EXPECT_EQ(etatRepartiteur().commandesRefusees, refusees);
}

TEST_F(Repartiteur, TraceModesNeedATracedSet) {
    // With an empty traced set, command 82 answers 0, leaves the trace mode off and asks a message
    // box titled with phrase 11265.
    EXPECT_EQ(commande(82), 0);
    EXPECT_EQ(f().modeTrace, 0);
    ASSERT_FALSE(p::boitesDemandees().empty());
    EXPECT_EQ(p::boitesDemandees().back().titre, phraseDeNumero(11265));
    f().ensembleTrace.set(7);
    EXPECT_EQ(commande(82), 1);
    EXPECT_EQ(f().modeTrace, 1);
    // The menu built after trace mode turns on checks 82 and greys the other trace mode, 83.
    const p::Menu m = menuConstruitDeLaFigure(f());
    EXPECT_TRUE(coche(m, 82));
    EXPECT_TRUE(grise(m, 83));
    // Escape leaves the trace mode.
    EXPECT_EQ(touche(p::VK_ESCAPE), 1);
    EXPECT_EQ(f().modeTrace, 0);
    EXPECT_FALSE(coche(m, 82));
}

// Every command and key that turns a checked or greyed item brings the
// menu up to date at once: after each step the menu shows what a refresh
// computed from the figure's state shows, and each step changed it. Trace
// on demand checks its item and greys the other trace mode and the commands
// that would change the figure.
TEST_F(Repartiteur, TheMenuShowsTheStateEachCommandLeaves) {
    ajouteNombre(1, "a", 1, 74); // an object for the replay to show
    // A non-empty traced set lets the trace commands 82 and 83 be accepted.
    f().ensembleTrace.set(7);
    // The menu as the next showing shows it (built anew, once undo dropped
    // it), and its checked and greyed items, 1 to 255.
    const auto menu = [this] { return menuConstruitDeLaFigure(f()); };
    // In the snapshot, entry k-1 holds the checked and greyed state of item k, for items 1 to 255.
    const auto etat = [&menu] {
        const p::Menu m = menu();
        std::vector<std::pair<bool, bool>> e;
        for (uint32_t k = 1; k <= 255; ++k)
            e.emplace_back(coche(m, k), grise(m, k));
        return e;
    };
    // The listed items must be checked or greyed after the step; prepare runs before the first
    // snapshot, so what it changes does not count as the step's change.
    struct Pas {
        const char* quoi;
        std::function<void()> fait;
        std::vector<uint16_t> coches, grises;  // besides the refresh's word
        std::function<void()> prepare = [] {}; // the state the step starts from
    };
    // The command number is captured by value, so each step keeps its own number.
    const auto cmd = [this](uint32_t k) { return [this, k] { commande(k); }; };
    const Pas pas[] = {
        {"trace on demand on", cmd(83), {83}, {82, 84, 86, 87, 93, 106, 118, 120, 122}},
        {"trace on demand off", cmd(83), {}, {}},
        {"trace on", cmd(82), {82}, {83}},
        {"trace on demand off by Escape", [this] { touche(p::VK_ESCAPE); }, {}, {}},
        {"trace on demand on again", cmd(83), {83}, {82}},
        {"trace on demand off by Escape", [this] { touche(p::VK_ESCAPE); }, {}, {}},
        {"names of points", cmd(80), {}, {}},
        {"clock on", cmd(99), {99}, {}},
        {"clock off", cmd(99), {}, {}},
        {"clock on by Shift+T", [this] { caractere('t', true); }, {99}, {}},
        {"clock off by Shift+T", [this] { caractere('t', true); }, {}, {}},
        {"shared variables on", cmd(112), {112}, {}},
        {"shared variables off", cmd(112), {}, {}},
        {"thick lines", cmd(117), {117}, {}},
        {"picture limited", cmd(121), {121}, {}},
        {"frame", cmd(178), {}, {}},
        {"wire frame", cmd(183), {183}, {215}, [this] { prendInstantanePourAnnuler(f(), f()); }},
        {"undo", cmd(93), {}, {}},
        {"redo", cmd(122), {183}, {215}},
        {"wire frame off", cmd(183), {}, {}},
        {"oblique projection", cmd(193), {193}, {}},
        {"front plane kept", cmd(200), {200}, {}},
        {"dotted hidden parts", cmd(215), {215}, {}},
        {"isolated plane off",
         cmd(199),
         {},
         {},
         [this] {
             // The flag is raised and the menu refreshed before the first snapshot, so that
             // command 199 has something to turn off.
             f().reglagePlanIsole = 1;
             miseAjourMenuFigure(f());
         }},
        {"replay on", cmd(94), {94}, {82, 83, 93}},
        {"replay off", cmd(94), {}, {}},
    };
    // Steps run in the listed order, each starting from the state the one before it left. The
    // check that the step changed something comes before the refresh, and the final comparison
    // shows that the command itself had already brought every item up to date.
    for (const Pas& s : pas) {
        SCOPED_TRACE(s.quoi);
        s.prepare();
        const auto avant = etat();
        s.fait();
        const auto vu = etat();
        EXPECT_NE(vu, avant) << "the step changed nothing the menu shows";
        for (uint16_t k : s.coches)
            EXPECT_TRUE(coche(menu(), k)) << k;
        for (uint16_t k : s.grises)
            EXPECT_TRUE(grise(menu(), k)) << k;
        miseAjourMenuFigure(f());
        const auto rafraichi = etat();
        for (uint32_t k = 1; k <= 255; ++k)
            EXPECT_EQ(vu[k - 1], rafraichi[k - 1]) << "item " << k << " was not brought up to date";
    }
}

TEST_F(Repartiteur, KeysBecomeKeyActions) {
    // Shift+N toggles the names, F7 the front view, Shift+Right turns the view.
    EXPECT_EQ(caractere('n', true), 1);
    EXPECT_EQ(f().nomsPointsAffiches, 0);
    EXPECT_EQ(caractere('n'), 0); // without Shift: the key commands (none)
    EXPECT_EQ(f().nomsPointsAffiches, 0);
    // VK_F1 + 6 is F7, which sets the first angle to zero; Shift+Right must then change it.
    EXPECT_EQ(touche(p::VK_F1 + 6), 1);
    EXPECT_NEAR(f().anglesVue[0], 0, 1e-12);
    const double h = f().anglesVue[0];
    EXPECT_EQ(touche(p::VK_RIGHT, true), 1);
    EXPECT_NE(f().anglesVue[0], h);
    // A forbidden key code, and every key during a drag, do nothing.
    f().touchesInterdites.set(221);
    f().anglesVue[0] = 1;
    EXPECT_EQ(touche(p::VK_F1 + 6), 0);
    EXPECT_EQ(f().anglesVue[0], 1);
    f().touchesInterdites.reset();
    // Any drag state makes F7 answer 0; it is reset afterwards so no later step sees a drag.
    f().etatGlisser = std::make_unique<TetatGlisser>();
    EXPECT_EQ(touche(p::VK_F1 + 6), 0);
    f().etatGlisser.reset();
}

TEST_F(Repartiteur, EnterSwallowsItsCarriageReturn) {
    // Enter answers 1 and raises avaleEntree; the '\r' character that follows is consumed with
    // answer 0 and lowers the flag, so one Enter is handled once.
    EXPECT_EQ(touche(p::VK_RETURN), 1);
    EXPECT_TRUE(etatRepartiteur().avaleEntree);
    EXPECT_EQ(caractere('\r'), 0);
    EXPECT_FALSE(etatRepartiteur().avaleEntree);
}

TEST_F(Repartiteur, CtrlPlusShowsTheViewStep) {
    // VK_ADD without Ctrl answers 0; with Ctrl it enters the value-change mode and asks a value
    // box holding the expected step text.
    EXPECT_EQ(touche(p::VK_ADD), 0); // without Ctrl: nothing
    EXPECT_EQ(touche(p::VK_ADD, false, true), 1);
    EXPECT_TRUE(etatRepartiteur().modeChangementValeur);
    EXPECT_EQ(f().boiteValeurDemandee, 1);
    EXPECT_EQ(f().texteBoiteValeur, "5\xB0");
    // Without an active free object the plain '+' does nothing.
    reinitialiseRepartiteur();
    f().boiteValeurDemandee = 0;
    EXPECT_EQ(caractere('+'), 0);
    EXPECT_EQ(f().boiteValeurDemandee, 0);
}

TEST_F(Repartiteur, CtrlBRepeatsTheLastCommand) {
    f().derniereCommande = 117;
    // Ctrl+B answers 1 and posts a message whose wParam is derniereCommande; thick lines turn on
    // only once distribueJusquAuRepos delivers it. With derniereCommande at 0, Ctrl+B answers 0.
    EXPECT_EQ(caractere(2), 1); // Ctrl+B
    EXPECT_EQ(dernierMessage(f()).wParam, 117u);
    p::distribueJusquAuRepos();
    EXPECT_EQ(f().traitsEpais, 1);
    f().derniereCommande = 0;
    EXPECT_EQ(caractere(2), 0);
}

TEST_F(Repartiteur, TimersAboveTheClockAreRefused) {
    // Timer 271 is the clock's, as the next test checks, so 272 lies above it and is refused; slot
    // 9 holds no figure, and the answer is 0 too.
    TMessageFigure m{p::WM_TIMER, 272, 0, 0};
    EXPECT_EQ(traiteMessageKMParNumero(1, m), 0);
    EXPECT_EQ(traiteMessageKMParNumero(9, m), 0); // no figure
}

TEST_F(Repartiteur, TheClockFollowsTheVirtualTime) {
    const TObjetFigure& temps = f().objets[3];
    // The virtual clock starts at 3600 s and the clock ticks every 100 ms: 250 ms later the ticks
    // at 100 and 200 ms give 3600.2, and after 1250 ms in all the value is 3601.2.
    // dernierLibreBouge names object 3, the time object.
    p::fixeHeureVirtuelle(3600.0);
    EXPECT_EQ(caractere('t', true), 0); // Shift+T starts the clock
    EXPECT_EQ(f().horlogeEnMarche, 1);
    p::avance(250);
    EXPECT_NEAR(f().valeurs[temps.premiereValeur], 3600.2, 1e-9); // ticks at 100 and 200 ms
    EXPECT_EQ(f().dernierLibreBouge, 3);
    p::avance(1000);
    EXPECT_NEAR(f().valeurs[temps.premiereValeur], 3601.2, 1e-9);
    // Stopping the clock removes timer 271 from the figure's window, so 500 ms more leave the
    // value at 3601.2.
    caractere('t', true);
    EXPECT_EQ(f().horlogeEnMarche, 0);
    EXPECT_FALSE(p::minuterieExiste(fenetreDeLaFigure(f()), 271));
    p::avance(500);
    EXPECT_NEAR(f().valeurs[temps.premiereValeur], 3601.2, 1e-9);
}

TEST_F(Repartiteur, DesignationsApplyToThePendingCommand) {
    const int a = ajouteNombre(1, "a", 1, 74);
    const int b = ajouteNombre(1, "b", 2, 74);
    struct Cas {
        uint16_t commande;
        uint16_t masque;
        bool pose;
    };
    // 96 sets and 97 clears flag 0x10, 107 and 108 flag 8, 110 and 109 flag 4, each only on the
    // designated object a. After the designation is applied, the pending command is back to 0,
    // derniereCommande holds it and the designated set is empty.
    const Cas cas[] = {{96, 0x10, true}, {97, 0x10, false}, {107, 8, true},
                       {108, 8, false},  {110, 4, true},    {109, 4, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        commande(c.commande);
        EXPECT_EQ(f().commandeDesignation, c.commande);
        f().ensembleDesigne.set(a);
        appliqueDesignation(f());
        EXPECT_EQ((f().objets[a].drapeaux & c.masque) != 0, c.pose);
        EXPECT_EQ(f().objets[b].drapeaux & c.masque, 0);
        EXPECT_EQ(f().commandeDesignation, 0);
        EXPECT_EQ(f().derniereCommande, c.commande);
        EXPECT_TRUE(f().ensembleDesigne.none());
    }
    // Command 84 puts the designated object b in the traced set; applied again with nothing
    // designated, it leaves the traced set empty.
    commande(84);
    f().ensembleDesigne.set(b);
    appliqueDesignation(f());
    EXPECT_TRUE(f().ensembleTrace.test(b));
    commande(84); // nothing designated: the traced set empties
    appliqueDesignation(f());
    EXPECT_TRUE(f().ensembleTrace.none());
}

TEST_F(Repartiteur, DialogLinesRunTheCommandOfAMenuCode) {
    // The line runs the command of menu code 4-12 and turns the wire frame on; the code 9-9 has no
    // command, so the second line leaves it on.
    KMExecuteLigneFigEtRedessine(1, "Dialog: 4-12");
    EXPECT_EQ(f().filDeFer, 1);
    KMExecuteLigneFigEtRedessine(1, "Dialog: 9-9");
    EXPECT_EQ(f().filDeFer, 1);
}

class FiltreMenus : public BancMenus {};

// Command 114 opens the filter box with nothing forbidden and its first caption starting with "2
// ". Picking heading 262 moves it with its ten commands; picking 94 leaves heading 235 allowed.
// After OK the figure forbids 193 and 94, and the root of the menu has five entries.
TEST_F(FiltreMenus, ForbiddingAHeadingMovesItsWholeSubMenu) {
    TMessageFigure m{platform::WM_COMMAND, 114, 0, 0};
    traiteMessageKMParNumero(1, m);
    TBoiteFiltreMenu* b = boiteFiltreMenu();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->listeInterdits.empty());
    EXPECT_EQ(b->libelles.front().substr(0, 2), "2 ");
    auto selectionne = [b](uint16_t k) {
        for (std::size_t i = 0; i < b->listeAutorises.size(); ++i)
            if (b->listeAutorises[i] == k) b->selectionAutorises[i] = true;
    };
    BoutonInterditClick(*b); // nothing selected: nothing moves
    EXPECT_TRUE(b->listeInterdits.empty());
    selectionne(262);
    BoutonInterditClick(*b);
    EXPECT_EQ(b->listeInterdits.size(), 11u); // the heading and its ten commands
    // A heading stays allowed while one of its commands is.
    selectionne(94);
    BoutonInterditClick(*b);
    EXPECT_NE(std::find(b->listeAutorises.begin(), b->listeAutorises.end(), 235), b->listeAutorises.end());
    BoutonOkClick(*b);
    p::distribueJusquAuRepos();
    EXPECT_EQ(boiteFiltreMenu(), nullptr);
    EXPECT_FALSE(f().commandesAutorisees.test(193));
    EXPECT_FALSE(f().commandesAutorisees.test(94));
    EXPECT_EQ(p::nombreElementsMenu(menuConstruitDeLaFigure(f())), 5);
}

// Every allowed entry is moved and the box is then closed with Escape; the figure's set must still
// equal the copy taken before the box opened.
TEST_F(FiltreMenus, CancelLeavesTheFigureAsItWas) {
    const TEnsembleCommandes avant = f().commandesAutorisees;
    TMessageFigure m{platform::WM_COMMAND, 114, 0, 0};
    traiteMessageKMParNumero(1, m);
    TBoiteFiltreMenu* b = boiteFiltreMenu();
    ASSERT_TRUE(b);
    b->selectionAutorises.assign(b->selectionAutorises.size(), true);
    BoutonInterditClick(*b);
    EXPECT_TRUE(b->listeAutorises.empty());
    EXPECT_TRUE(toucheFiltre(*b, p::VK_ESCAPE));
    p::distribueJusquAuRepos();
    EXPECT_EQ(boiteFiltreMenu(), nullptr);
    EXPECT_EQ(f().commandesAutorisees, avant);
}

} // namespace
} // namespace km32::essais
