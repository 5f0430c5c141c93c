// Every number that names an object follows it when objects move (the
// iteration key puts itself after its copies) or go, driven as a host
// drives it: keys through KMKeyPress, host lines, the start form of a whole
// text (KMExecuterTexte), a command by its name (KMExecuteCommande), a
// repetition on the virtual clock, the replay of command 94. The commands a
// key or a line runs are each run once, and the figure saves after each.
// Beside them, an undefined command of any kind leaves the figure as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

#include "etats_figure_banc.h"
#include "host/fenetres/tableau_valeurs.h"
#include "model/catalogue.h"
#include "model/objets_figure.h"
#include "platform/horloge.h"
#include "platform/minuteries.h"
#include "text/execution_texte.h"

namespace km32::essais {
namespace {

namespace p = platform;

// b1 = b + 0.3 = 1.6, b2 = 1.9...: one more copy per run of K.
const char* const kFigure = "a = 1\r\n"
                            "b = a+0.3\r\n"
                            "K (touche K) itération: b en remplaçant a respectivement par b\r\n"
                            "X point de coordonnées (1,2,3) dans le repère Rxyz\r\n";

class Renumerotation : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        fichier = std::filesystem::temp_directory_path() /
                  ("km32-renumerotation-" + std::to_string(::getpid()) + ".k3v");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(fichier, ec);
        BancEtatsFigure::TearDown();
    }
    void ligneUtf8(const std::string& utf8) { ligne(windows1252DeUtf8(utf8)); }
    std::string nom(int i) { return i == 0 ? std::string("-") : nomObjet(fig(), i); }
    // The copies of b the figure holds: b1, b2, ... in a row.
    int copies() {
        int k = 0;
        while (numero("b" + std::to_string(k + 1)) != 0)
            ++k;
        return k;
    }
    // The names of the objects each place of the figure names.
    std::map<std::string, std::string> places() {
        TfigureKalmetra& f = fig();
        std::map<std::string, std::string> r;
        auto ensemble = [&](const char* quoi, const TEnsembleObjets& e) {
            std::string noms;
            for (int x = 1; x <= kMaxObjets; ++x)
                if (e.test(std::size_t(x))) noms += nom(x) + " ";
            r[quoi] = noms;
        };
        ensemble("traced", f.ensembleTrace);
        ensemble("second direction", f.ensembleSecondeDirection);
        ensemble("free parameter lines", f.ensembleParametresLibres);
        ensemble("designated", f.ensembleDesigne);
        r["active"] = nom(f.objetLibreActif);
        r["last moved"] = nom(f.dernierLibreBouge);
        std::string etapes;
        for (int k = 1; k <= f.nombreEtapes; ++k)
            etapes += nom(f.etapes[std::size_t(k)]) + (k == f.etapeCourante ? "* " : " ");
        r["replay"] = etapes;
        return r;
    }
    // The figure reads back and saves.
    void sauve() {
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << texte();
        EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde()) << "\n"
                                                        << texte();
    }
    std::filesystem::path fichier;
};

// Each road that runs the iteration beside other commands: the commands run
// are each run once, the copies are those one run makes, X keeps its values,
// no timer is left running, and the figure saves.
TEST_F(Renumerotation, EveryRoadThatRunsTheIterationRunsEachCommandOnce) {
    figureDeTexte(kFigure);
    struct Cas {
        const char* quoi;
        std::string lignes; // added to the figure
        std::function<void()> action;
        int copiesDeB;  // b1, b2... made
        bool xDessine;  // X drawn after the action (D of the key K hides it)
        std::string c1; // a copy of c expected ("" none)
    };
    const Cas cas[] = {
        {"the host line that runs the key's commands", "",
         [&] { ligneUtf8("Exécuter 1 fois la ou les commandes associées à la touche K"); }, 1, true, ""},
        {"the host line run three times", "",
         [&] { ligneUtf8("Exécuter 3 fois la ou les commandes associées à la touche K"); }, 3, true, ""},
        {"a press of K that runs K and the whole drawing D", "D (touche K) dessin en bloc de X\r\n",
         [&] { ASSERT_EQ(KMKeyPress(n, 'k'), 1); }, 1, false, ""},
        {"the host line beside D", "D (touche K) dessin en bloc de X\r\n",
         [&] { ligneUtf8("Exécuter 1 fois la ou les commandes associées à la touche K"); }, 1, false, ""},
        {"a list of two iterations",
         "c = a+0.5\r\nK2 (touche C) itération: c en remplaçant a respectivement par c\r\n",
         [&] { ligneUtf8("Exécuter 1 fois les commandes K, K2"); }, 1, true, "c1"},
        {"a list of two iterations, the second first",
         "c = a+0.5\r\nK2 (touche C) itération: c en remplaçant a respectivement par c\r\n",
         [&] { ligneUtf8("Exécuter 1 fois les commandes K2, K"); }, 1, true, "c1"},
        {"the command run by its name", "", [&] { KMExecuteCommande(n, "K"); }, 1, true, ""},
        {"a repetition of K twice on the clock", "r (touche R) répéter 2 fois: K (délai 100 ms)\r\n",
         [&] {
             ASSERT_EQ(KMKeyPress(n, 'r'), 1);
             p::avance(1000);
         },
         2, true, ""},
        {"a repetition of K and D twice",
         "D (touche D) dessin en bloc de X\r\n"
         "r (touche R) répéter 2 fois: K, D (délai 100 ms)\r\n",
         [&] {
             ASSERT_EQ(KMKeyPress(n, 'r'), 1);
             p::avance(1000);
         },
         2, true, ""},
        {"the start form of a figure file opened", "",
         [&] {
             KMExecuterTexte(n, windows1252DeUtf8(std::string(kFigure) +
                                                  "Démarrer en exécutant 1 fois la ou les "
                                                  "commandes associées à la touche K\r\n")
                                    .c_str());
             ASSERT_EQ(copies(), 0);
             ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 0);
             n = KMCreeFigEtRenvoieNumero(hote, fichier.c_str(), nullptr, nullptr);
             ASSERT_GT(n, 0);
             // The start lines run as the library runs them once the figure is made.
             executeTexteFigureParNumero(n);
         },
         1, true, ""},
        {"a repetition started by a host line", "r (touche R) répéter 3 fois: K (délai 100 ms)\r\n",
         [&] {
             ligneUtf8("Exécuter 1 fois la ou les commandes associées à la touche R");
             p::avance(1000);
         },
         3, true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        refaitFigure(std::string(kFigure) + c.lignes);
        c.action();
        p::distribueJusquAuRepos();
        EXPECT_EQ(copies(), c.copiesDeB) << texte();
        // b(k) = 1.3 + 0.3 k.
        const std::string derniere = "b" + std::to_string(c.copiesDeB);
        EXPECT_NEAR(KMValeurScalaireDouble(n, derniere.c_str()), 1.3 + 0.3 * c.copiesDeB, 1e-12);
        if (!c.c1.empty()) {
            EXPECT_NE(numero(c.c1), 0) << texte();
            EXPECT_EQ(numero("c2"), 0) << texte();
        }
        const int x = numero("X");
        ASSERT_NE(x, 0);
        EXPECT_EQ(valeurObjet(fig(), x, 1), 1);
        EXPECT_EQ(valeurObjet(fig(), x, 2), 2);
        EXPECT_EQ(valeurObjet(fig(), x, 3), 3);
        EXPECT_EQ(estDessine(objet(fig(), x).style), c.xDessine);
        EXPECT_EQ(fig().minuteriesCommandesActives, 0);
        for (uint32_t id = kPremierUtilisateur; id <= kMaxObjets; ++id)
            EXPECT_FALSE(p::minuterieExiste(fig().fenetreDessin, id)) << id;
        sauve();
    }
}

// A repetition stopped by its key after one tick, then run again: it runs
// under its new number, the counter is its own.
TEST_F(Renumerotation, ARepetitionThatMovesFollowsItsOwnNumber) {
    figureDeTexte(std::string(kFigure) + "r (touche R) répéter 4 fois: K (délai 100 ms)\r\n");
    ASSERT_EQ(KMKeyPress(n, 'r'), 1);
    p::avance(150);
    EXPECT_EQ(copies(), 1);
    ASSERT_EQ(KMKeyPress(n, 'r'), 1); // stops it
    p::avance(1000);
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(fig().minuteriesCommandesActives, 0);
    ASSERT_EQ(KMKeyPress(n, 'r'), 1);
    p::avance(1000);
    EXPECT_EQ(copies(), 5);
    EXPECT_EQ(valeurObjet(fig(), numero("X"), 3), 3);
    sauve();
}

// A repetition r of K, a turn of the view W and a view V put facing in 3
// steps of the clock interval (100 ms each): each run of r takes some 300
// ms, three times its delay, and K's copy moves r and q (which repeats h
// every 70 ms, just before r) one number on: q to r's former number. After
// each tick, the ticks that came due while the command ran are dropped for
// the command's timer under its number of now: r runs once per tick (not
// once more right after its run, for the ticks of 200 and 300 ms), while
// q keeps the tick that came due meanwhile, runs right after r, and keeps
// its rhythm (420, 490 ms...). Once with r running once, once three times.
TEST_F(Renumerotation, ATickDropsTheTicksOfItsCommandsTimerUnderItsNumberOfNow) {
    const std::string figure = "x réel libre de [0,1]\r\n"
                               "a = 1\r\n"
                               "b = a+0.3\r\n"
                               "W (touche W) rotation relative d'angle 90 (degré) dirigée par vec(i)\r\n"
                               "V (touche V) vue de face du plan oxy en 3 étape(s)\r\n"
                               "h (touche H) affectation aléatoire de x\r\n"
                               "K (touche K) itération: b en remplaçant a respectivement par b\r\n"
                               "q (touche Q) répéter 5 fois: h (délai 70 ms)\r\n"
                               "r (touche R) répéter #1 fois: K, W, V (délai 100 ms)\r\n";
    const auto fois = [this](const char* nom) { return valeurDepuisZero(fig(), numero(nom), 2); };
    const auto jusqua = [](int64_t t) { p::avance(std::max<int64_t>(t - p::maintenantMs(), 0)); };
    figureDeTexte(kFigure);
    for (const int repetitions : {1, 3}) {
        SCOPED_TRACE(repetitions);
        std::string texteFigure = figure;
        texteFigure.replace(texteFigure.find("#1"), 2, std::to_string(repetitions));
        refaitFigure(texteFigure);
        const int rAvant = numero("r");
        ASSERT_EQ(numero("q"), rAvant - 1);
        const int64_t t0 = p::maintenantMs();
        ASSERT_EQ(KMKeyPress(n, 'r'), 1);
        ASSERT_EQ(KMKeyPress(n, 'q'), 1);
        jusqua(t0 + 100);
        // r's first run took its 300 ms; q ran at 70 ms and at its end.
        ASSERT_GE(p::maintenantMs(), t0 + 300);
        EXPECT_EQ(copies(), 1);
        ASSERT_EQ(numero("q"), rAvant);
        EXPECT_EQ(fois("q"), 2);
        EXPECT_EQ(fois("r"), 1);
        // q's next ticks come at 420 and 490 ms, r's at 500 ms.
        jusqua(t0 + 495);
        EXPECT_EQ(copies(), 1);
        EXPECT_EQ(fois("q"), 4);
        jusqua(t0 + 5000);
        EXPECT_EQ(copies(), repetitions);
        EXPECT_EQ(fois("r"), repetitions);
        EXPECT_EQ(fois("q"), 5);
        EXPECT_EQ(p::nombreMinuteriesDe(fig().fenetreDessin, kPremierUtilisateur, kMaxObjets), 0);
        EXPECT_EQ(fig().minuteriesCommandesActives, 0);
        sauve();
    }
}

// The places that hold object numbers keep naming the same objects when
// the iteration moves them, and drop those that go: the replay's steps, the
// set of lines using their second direction, the traced set, the active
// and last moved free objects.
TEST_F(Renumerotation, ThePlacesOfTheFigureFollowMovesAndDeletions) {
    figureDeTexte(std::string(kFigure) + "Y point de coordonnées (0,1,0) dans le repère Rxyz\r\n"
                                         "Z point de coordonnées (0,0,1) dans le repère Rxyz\r\n");
    auto marque = [&] {
        TfigureKalmetra& f = fig();
        f.ensembleSecondeDirection.set(std::size_t(numero("Y")));
        f.ensembleParametresLibres.set(std::size_t(numero("Z")));
        f.ensembleTrace.set(std::size_t(numero("X")));
        f.dernierLibreBouge = uint8_t(numero("Z"));
    };
    struct Cas {
        const char* quoi;
        std::function<void()> action;
        std::map<std::string, std::string> changes; // the places that change, by the name they now hold
    };
    const Cas cas[] = {
        {"a press of K", [&] { ASSERT_EQ(KMKeyPress(n, 'k'), 1); }, {}},
        {"two presses of K",
         [&] {
             ASSERT_EQ(KMKeyPress(n, 'k'), 1);
             ASSERT_EQ(KMKeyPress(n, 'k'), 1);
         },
         {}},
        {"the host line",
         [&] { ligneUtf8("Exécuter 2 fois la ou les commandes associées à la touche K"); },
         {}},
        {"Y deleted", [&] { ligneUtf8("Supprimer Y"); }, {{"second direction", ""}, {"replay", "a b X Z* "}}},
        {"X deleted", [&] { ligneUtf8("Supprimer X"); }, {{"traced", ""}, {"replay", "a b Y Z* "}}},
        {"Z deleted",
         [&] { ligneUtf8("Supprimer Z"); },
         {{"free parameter lines", ""}, {"last moved", "-"}, {"replay", "a b X Y* "}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        refaitFigure(std::string(kFigure) + "Y point de coordonnées (0,1,0) dans le repère Rxyz\r\n"
                                            "Z point de coordonnées (0,0,1) dans le repère Rxyz\r\n");
        marque();
        // The replay at its last step (Z).
        commande(94);
        ASSERT_EQ(fig().modePasAPas, 1);
        fig().etapeCourante = fig().nombreEtapes;
        std::map<std::string, std::string> attendu = places();
        EXPECT_EQ(attendu["replay"], "a b X Y Z* ");
        c.action();
        for (const auto& [place, noms] : c.changes)
            attendu[place] = noms;
        EXPECT_EQ(places(), attendu);
        // The step list stays in construction order.
        for (int k = 2; k <= fig().nombreEtapes; ++k)
            EXPECT_LT(fig().etapes[std::size_t(k - 1)], fig().etapes[std::size_t(k)]);
        commande(94);
        sauve();
    }
}

// A window that holds objects of the figure keeps naming them when the
// iteration moves them: the table of values names its command, its
// variable and its columns.
TEST_F(Renumerotation, TheTableOfValuesWindowFollowsItsObjects) {
    figureDeTexte(std::string(kFigure) +
                  "v réel libre de [0,10]\r\nw = v*2\r\n"
                  "t (touche T) tableau de (v,0) (w,2) à partir de 0 (pas 1) (3 lignes)\r\n");
    ASSERT_EQ(KMKeyPress(n, 't'), 1);
    p::distribueJusquAuRepos();
    const TFenetreDuTableauDeValeurs* t = fenetreTableauDeValeurs();
    ASSERT_NE(t, nullptr);
    const int avant = numero("t");
    KMExecuteCommande(n, "K");
    KMExecuteCommande(n, "K");
    ASSERT_EQ(copies(), 2);
    ASSERT_NE(numero("t"), avant); // it moved
    EXPECT_EQ(nom(t->objetCommande), "t");
    EXPECT_EQ(nom(t->variable), "v");
    std::string colonnes;
    for (const uint8_t c : t->colonnes)
        colonnes += nom(c) + " ";
    EXPECT_EQ(colonnes, "v w ");
    sauve();
}

// x = -1: T, w and every command built on them undefined. A press of the
// key of a command of any kind (every kind a line can make undefined)
// changes nothing: the figure's text, its object count, what is drawn, the
// view, the trace modes, the active object, and the timers (a table of values
// shows its window, and puts the figure back).
TEST_F(Renumerotation, AnUndefinedCommandOfAnyKindLeavesTheFigureAsItWas) {
    const std::string base = "x = -1\r\n"
                             "y = x+1\r\n"
                             "T point de coordonnées (sqrt(x),0,0) dans le repère Rxyz\r\n"
                             "U point de coordonnées (1,1,1) dans le repère Rxyz\r\n"
                             "v réel libre de [0,1]\r\n"
                             "Objet libre v, paramètre: 0.5\r\n"
                             "w réel libre de [sqrt(x),1]\r\n"
                             "D (touche D) dessin en bloc de T\r\n";
    struct Cas {
        uint8_t code;
        std::string ligne; // bound to the key Q
    };
    namespace c = construction;
    const Cas cas[] = {
        {c::kToucheDessinEnBloc, "Q (touche Q) dessin en bloc de T"},
        {c::kToucheDessinEnBloc, "Q (touche Q) dessin en bloc de U, T"},
        {c::kToucheDessinParEtapes, "Q (touche Q) dessin par étapes de T"},
        {c::kToucheDessinParEtapes, "Q (touche Q) dessin par étapes de U, T"},
        {c::kToucheIteration, "Q (touche Q) itération: y, T en remplaçant x respectivement par y"},
        {c::kToucheGarderTrace, "Q (touche Q) garder la trace de T"},
        {c::kToucheTraceALaDemande, "Q (touche Q) garder à la demande la trace de U, T"},
        {c::kToucheSelectionPilotage, "Q (touche Q) sélection de w pour pilotage au clavier"},
        {c::kToucheAffectation, "Q (touche Q) valeur(s) de 0.5 affectée(s) à w"},
        {c::kTouchePositionMemorisee, "Q (touche Q) position mémorisée de v, w"},
        {c::kToucheAffectationAleatoire, "Q (touche Q) affectation aléatoire de v, w"},
        {c::kToucheRepeter, "Q (touche Q) répéter 2 fois: D (délai 100 ms)"},
        {c::kToucheRotationAbsolue,
         "Q (touche Q) rotation absolue d'angle 30 (degré) dirigée par (1,sqrt(x),3)"},
        {c::kToucheRotationRelative,
         "Q (touche Q) rotation relative d'angle sqrt(x) (degré) dirigée par vec(o,U)"},
        {c::kToucheVueDeFace, "Q (touche Q) vue de face du plan oxy en sqrt(x) étape(s)"},
        {c::kToucheProjectionOblique, "Q (touche Q) projection oblique de paramètres sqrt(x), 0.5"},
        // Last: its window stays open.
        {c::kToucheTableau, "Q (touche Q) tableau de (v,2) (y,3) à partir de sqrt(x) (pas 0.1) (5 lignes)"},
    };
    figureDeTexte(base);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.ligne);
        refaitFigure(base + k.ligne + "\r\n");
        const int q = numero("Q");
        ASSERT_NE(q, 0) << texte();
        ASSERT_EQ(objet(fig(), q).codeConstruction, k.code);
        ASSERT_NE(objet(fig(), q).nonDefini, 0) << texte();
        const std::string avant = texte();
        const int objets = fig().nombreObjets;
        const std::string dessinesAvant = dessines({"T", "U"});
        const double v = KMValeurScalaireDouble(n, "v");
        double angles[3];
        std::copy(std::begin(fig().anglesVue), std::end(fig().anglesVue), angles);
        ASSERT_EQ(KMKeyPress(n, 'q'), 1);
        p::avance(1000);
        p::distribueJusquAuRepos();
        EXPECT_EQ(texte(), avant);
        EXPECT_EQ(fig().nombreObjets, objets);
        EXPECT_EQ(dessines({"T", "U"}), dessinesAvant);
        EXPECT_EQ(KMValeurScalaireDouble(n, "v"), v);
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(fig().anglesVue[a], angles[a]);
        EXPECT_EQ(fig().projectionOblique, 0);
        EXPECT_EQ(fig().modeTrace, 0);
        EXPECT_EQ(fig().modeTraceALaDemande, 0);
        EXPECT_EQ(fig().objetLibreActif, 0);
        EXPECT_EQ(fig().minuteriesCommandesActives, 0);
    }
}

} // namespace
} // namespace km32::essais
