#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "banc_hote.h"
#include "base/texte.h"
#include "host/fenetre_figure.h"
#include "host/fenetre_mere.h"
#include "host/textes_hote.h"
#include "model/messages.h"
#include "model/registre_figures.h"
#include "platform/boites.h"
#include "platform/entrees.h"
#include "platform/horloge.h"
#include "platform/minuteries.h"
#include "sibling/table_partagee.h"

namespace km32::essais {
namespace {

using FenetresHote = BancHote;
namespace p = platform;

TEST_F(FenetresHote, TheMotherWindowLivesFromStartToEndWithItsHandleInTheSharedTable) {
    const p::Fenetre mere = TQTableDesVariablesPartagees()->fenetreMereKM;
    ASSERT_NE(mere, 0u);
    EXPECT_TRUE(p::estFenetre(mere));
    EXPECT_FALSE(p::estAffichee(mere));
    EXPECT_EQ(p::titreFenetre(mere), "FenetreMereDLL");
    KMTermine();
    EXPECT_EQ(TQTableDesVariablesPartagees()->fenetreMereKM, 0u);
    EXPECT_FALSE(p::estFenetre(mere));
    KMInitialise();
    EXPECT_TRUE(p::estFenetre(TQTableDesVariablesPartagees()->fenetreMereKM));
}

TEST_F(FenetresHote, TheHostTimerFollowsTheHostWindow) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    TKMFen& forme = *formeDeNumero(1);
    EXPECT_EQ(forme.rectangleHote, (p::Rectangle{100, 100, 500, 400}));

    // Hidden form: the new rectangle is taken at the next tick, not before.
    p::placeFenetre(hote, {150, 120, 450, 420});
    p::avance(399);
    EXPECT_EQ(forme.rectangleHote, (p::Rectangle{100, 100, 500, 400}));
    p::avance(1);
    EXPECT_EQ(forme.rectangleHote, (p::Rectangle{150, 120, 450, 420}));

    // Shown form: a move hides it and the figure is drawn into the host window again.
    activeFormeFigure(1);
    EXPECT_TRUE(p::estAffichee(forme.fenetre));
    EXPECT_EQ(p::parentFenetre(forme.fenetre), hote);
    EXPECT_EQ(p::cadreFenetre(forme.fenetre), (p::Rectangle{0, 0, 300, 300}));
    EXPECT_EQ(figure(1).fenetreDessin, forme.fenetre);
    EXPECT_EQ(figure(1).fenetreProprietaire, hote);
    p::avance(400);
    EXPECT_TRUE(p::estAffichee(forme.fenetre)); // nothing moved
    p::placeFenetre(hote, {0, 0, 300, 300});
    p::avance(400);
    EXPECT_FALSE(p::estAffichee(forme.fenetre));
    EXPECT_EQ(figure(1).fenetreDessin, hote);
}

TEST_F(FenetresHote, LosingActivationTellsTheHostOfAModifiedFigureUnlessABoxIsOpen) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    const p::Fenetre autre = creeHote({600, 0, 700, 100});
    struct Cas {
        uint8_t modifiee;
        uint8_t boiteOuverte;
        bool avisAttendu;
    };
    for (const Cas c : {Cas{1, 0, true}, Cas{0, 0, false}, Cas{1, 1, false}}) {
        avis.clear();
        KMMouseDown(1, 1, 0, 10, 10); // activates the figure
        const p::Fenetre forme = formeDeNumero(1)->fenetre;
        ASSERT_EQ(p::fenetreActive(), forme);
        figure(1).modifiee = c.modifiee;
        etatMessages().boiteMessageOuverte = c.boiteOuverte;
        p::activeFenetre(autre);
        p::distribueJusquAuRepos();
        etatMessages().boiteMessageOuverte = 0;
        EXPECT_EQ(avis.size(), c.avisAttendu ? 1u : 0u);
        if (c.avisAttendu) {
            EXPECT_EQ(avis[0], (Avis{kAvisFigureModifiee, 0}));
        }
        // The form hides once the activation change is over (not while a box is open).
        EXPECT_EQ(p::estAffichee(forme), c.boiteOuverte == 1);
        desactiveFormeFigure(1);
    }
}

TEST_F(FenetresHote, ShiftAltClickAndMouseCode5SendTheHostCode2048) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    KMMouseDown(1, 1, 5, 20.4f, 30.6f);
    ASSERT_EQ(avis.size(), 1u);
    EXPECT_EQ(avis[0], (Avis{kAvisMajAltClic, 0}));

    avis.clear();
    p::fixeModificateurs(true, false, true);
    p::envoieMessage(formeDeNumero(1)->fenetre, p::WM_LBUTTONDOWN, 0, p::lParamDeCoordonnees(5, 5));
    p::fixeModificateurs(false, false, false);
    ASSERT_EQ(avis.size(), 1u);
    EXPECT_EQ(avis[0].code, kAvisMajAltClic);
}

TEST_F(FenetresHote, TheDoubleClicksOwnPressIsSwallowedNotTheNextOne) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    KMMouseDown(1, 1, 0, 10, 10); // activates the figure
    const p::Fenetre forme = formeDeNumero(1)->fenetre;
    // The menu opens and closes without a choice; the press of the double
    // click is taken with it, so nothing waits to swallow the next press.
    p::envoieMessage(forme, p::WM_LBUTTONDBLCLK, p::MK_LBUTTON, p::lParamDeCoordonnees(30, 40));
    EXPECT_EQ(formeDeNumero(1)->doubleClicEnAttente, 0);
    EXPECT_EQ(formeDeNumero(1)->message.message, p::WM_LBUTTONDOWN);
    EXPECT_EQ(formeDeNumero(1)->message.lParam, p::lParamDeCoordonnees(30, 40));
}

TEST_F(FenetresHote, MouseButtonsReachTheDispatcherThroughTheFormRecord) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    struct Cas {
        int16_t bouton;
        float x, y;
        uint32_t message;
        int32_t lParam;
    };
    const Cas cas[] = {{1, 12.4f, 7.6f, p::WM_LBUTTONUP, p::lParamDeCoordonnees(12, 8)},
                       {2, -3.0f, 40000.0f, p::WM_RBUTTONUP, int32_t((40000u << 16) | 0u)},
                       {1, 65535.4f, 0.2f, p::WM_LBUTTONUP, int32_t(0xFFFFu)}};
    for (const Cas& c : cas) {
        EXPECT_EQ(KMMouseUp(1, c.bouton, 0, c.x, c.y), 1);
        EXPECT_EQ(formeDeNumero(1)->message.message, c.message);
        EXPECT_EQ(formeDeNumero(1)->message.lParam, c.lParam);
    }
    formeDeNumero(1)->message = {};
    EXPECT_EQ(KMMouseUp(1, 3, 0, 1, 1), 0); // no such button: ignored
    EXPECT_EQ(formeDeNumero(1)->message.message, 0u);
    // Beyond what a word carries, or not a number: refused, nothing sent.
    const float refusees[][2] = {{65535.6f, 1}, {1, 1e9f}, {std::nanf(""), 1}};
    for (const auto& r : refusees) {
        EXPECT_EQ(KMMouseUp(1, 1, 0, r[0], r[1]), 0);
        EXPECT_EQ(KMMouseMove(1, 0, 0, r[0], r[1]), 0);
        EXPECT_EQ(formeDeNumero(1)->message.message, 0u);
    }
    KMMessage m{p::WM_TIMER, kMinuterieSuiviHote, 0, 0};
    EXPECT_EQ(::traiteMessageKMParNumero(1, &m), 0);
}

TEST_F(FenetresHote, StoredExtraLinesWaitTenTicksAndATimerOfAGoneFigureStops) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 2);
    const p::Fenetre mere = TQTableDesVariablesPartagees()->fenetreMereKM;
    const uint32_t id1 = (1u << 16) + 1, id2 = (2u << 16) + 1;
    p::posteMessage(mere, kMessageLignesDifferees, 0, int32_t(id1));
    p::avance(500);
    p::posteMessage(mere, kMessageLignesDifferees, 0, int32_t(id2));
    p::avance(1);
    EXPECT_EQ(etatFenetreMere().decomptes[1], 5);
    EXPECT_EQ(etatFenetreMere().decomptes[2], 10);
    p::avance(499);
    EXPECT_FALSE(p::minuterieExiste(mere, id1)); // ran at one second
    EXPECT_EQ(etatFenetreMere().decomptes[1], 0);
    EXPECT_TRUE(p::minuterieExiste(mere, id2));
    KMDetruitFigure(2);
    p::avance(100);
    EXPECT_FALSE(p::minuterieExiste(mere, id2));
    for (uint32_t id : etatFenetreMere().minuteries)
        EXPECT_EQ(id, 0u);
    // Not a request of this kind: nothing starts.
    p::posteMessage(mere, kMessageLignesDifferees, 0, int32_t((1u << 16) + 2));
    p::avance(1);
    EXPECT_FALSE(p::minuterieExiste(mere, (1u << 16) + 2));
}

int montrees = 0, fermees = 0;
void montre() {
    ++montrees;
}
void ferme() {
    ++fermees;
    EXPECT_EQ(TQTableDesVariablesPartagees()->annexeEnFermeture, 1);
}

TEST_F(FenetresHote, OneAnnexWindowAtATime) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    montrees = fermees = 0;
    inscritOperationsAnnexe(132, {montre, ferme});
    TTableDesVariablesPartagees& t = *TQTableDesVariablesPartagees();
    const p::Fenetre forme1 = formeDeNumero(1)->fenetre;
    const p::Fenetre annexe = creeHote({0, 0, 50, 50});

    ASSERT_TRUE(reserveDialogueCommun(forme1, 1));
    t.fenetreAnnexe = annexe;
    t.codeAnnexe = 132;
    EXPECT_FALSE(reserveDialogueCommun(forme1, 1)); // the same owner: it comes forward
    EXPECT_EQ(montrees, 1);
    EXPECT_EQ(fermees, 0);
    EXPECT_TRUE(reserveDialogueCommun(hote, 2)); // another owner: the open one closes first
    EXPECT_EQ(fermees, 1);
    EXPECT_EQ(t.codeAnnexe, 0);
    EXPECT_EQ(t.annexeEnFermeture, 0);

    // The annex closes itself: the owner figure's form is activated again.
    t.proprietaireAnnexe = forme1;
    t.figureProprietaireAnnexe = 1;
    t.codeAnnexe = 132;
    fenetreCommuneFermee(annexe);
    EXPECT_EQ(fermees, 1); // posted, not yet run
    p::distribueJusquAuRepos();
    EXPECT_EQ(fermees, 2);
    EXPECT_EQ(t.codeAnnexe, 0);
    EXPECT_TRUE(p::estAffichee(forme1));
    oublieOperationsAnnexes();
}

TEST_F(FenetresHote, TheSiblingAsksForALanguage) {
    p::posteMessage(TQTableDesVariablesPartagees()->fenetreMereKM, kMessageAppliqueLangue, 0, 2);
    p::distribueJusquAuRepos();
    EXPECT_EQ(TQTableDesVariablesPartagees()->langueAppliquee, 2);
}

TEST(LignesHote, LinesAreReadWithoutCommentsAndTrailingBlanks) {
    // With the number of the line each was read from, as a failing line is
    // reported.
    struct Cas {
        std::string texte;
        std::vector<std::string> lignes;
        std::vector<int> numeros;
    };
    const Cas cas[] = {
        {"A point\r\n% note\r\nB point", {"A point", "B point"}, {1, 3}},
        {"  A point  % la suite\t\r\n\r\n\tB  ", {"A point", "B"}, {1, 3}},
        {"%tout\n%commentaire", {}, {}},
        {"un\rdeux\nt\xE9l", {"un", "deux", "t\xE9l"}, {1, 2, 3}},
        {"% a\n% b\nC point", {"C point"}, {3}},
        {"", {}, {}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> lues;
        std::vector<int> numeros;
        std::size_t pos = 0;
        int compteur = 1;
        for (std::string l = lisLigneDuTexte(c.texte, pos, compteur); !l.empty();
             l = lisLigneDuTexte(c.texte, pos, compteur)) {
            lues.push_back(l);
            numeros.push_back(compteur);
        }
        EXPECT_EQ(lues, c.lignes) << c.texte;
        EXPECT_EQ(numeros, c.numeros) << c.texte;
    }
    std::size_t pos = 0;
    int compteur = 1;
    EXPECT_EQ(lisLigneDuTexte(std::string(300, 'x'), pos, compteur).size(), 255u);
}

TEST_F(FenetresHote, HostLinesOfLanguagesAndTextNotices) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    const p::Fenetre hote2 = creeHote({0, 0, 10, 10});
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote2, nullptr, nullptr, nullptr), 2);
    struct Cas {
        const char* ligne;
        uint16_t langue;
        std::size_t avis; // 1028 notices received by both hosts
    };
    const Cas cas[] = {
        {"Commentaire: in English please", 2, 0},
        {"Texte en Deutsch", 3, 0},
        {"% back to French", 1, 0},
        {"French", 1, 0},
        {"Affecter la propri\xE9t\xE9 TexteDeLaFigure", 1, 1},
        {"Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure", 1, 2},
    };
    for (const Cas& c : cas) {
        avis.clear();
        KMExecuteLigneFigEtRedessine(1, c.ligne);
        EXPECT_EQ(TQTableDesVariablesPartagees()->langueAppliquee, c.langue) << c.ligne;
        EXPECT_EQ(avis.size(), c.avis) << c.ligne;
        for (const Avis& a : avis)
            EXPECT_EQ(a, (Avis{kAvisTexteFigure, 0}));
    }
}

TEST_F(FenetresHote, HostLinesEndWithTheModifiedNotice) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    KMExecuteLigneFig(1, "A point libre dans l'espace\r\nB point libre dans l'espace");
    ASSERT_EQ(avis.size(), 1u);
    EXPECT_EQ(avis[0], (Avis{kAvisFigureModifiee, 0}));
    EXPECT_EQ(figure(1).lignesHoteEnCours, 0);
}

// Free numbers made by host lines: one row per sentence and language, the
// names of the objects it makes, where their values must lie.
struct LignesLibres {
    int16_t langue;      // 1 French, 2 English, 3 German
    const char* modele;  // the line, "#" standing for the object's index
    const char* prefixe; // the names: prefixe + index
    int nombre;
    double bas, haut; // the values lie in [bas, haut]
    bool entier;
};

const LignesLibres kLignesLibres[] = {
    {1, "q# réel libre de [1,5]", "q", 6, 1, 5, false},
    {1, "x# réel libre", "x", 3, -5, 0, false},
    {1, "n# entier libre", "n", 5, -5, 5, true},
    {1, "e# entier libre de [0,100]", "e", 4, 0, 100, true},
    {1, "u# réel libre de [-2,2] (unité de longueur Uxyz)", "u", 3, -2, 2, false},
    {2, "a# free real", "a", 2, -5, 0, false},
    {2, "b# free integer in [1,6]", "b", 4, 1, 6, true},
    {2, "c# free real in [0,1]", "c", 3, 0, 1, false},
    {3, "g# freie reelle Zahl", "g", 2, -5, 0, false},
    {3, "m# freie ganze Zahl", "m", 4, -5, 5, true},
    {3, "r# freie reelle Zahl in [10,20]", "r", 3, 10, 20, false},
    {3, "h# freie ganze Zahl in [-3,3]", "h", 4, -3, 3, true},
};

std::string ligneLibre(const LignesLibres& l, int k) {
    std::string ligne = l.modele;
    ligne.replace(ligne.find('#'), 1, std::to_string(k));
    return windows1252DeUtf8(ligne);
}

std::vector<std::string> lignesLibres(const LignesLibres& l) {
    std::vector<std::string> lignes;
    for (int k = 1; k <= l.nombre; ++k)
        lignes.push_back(ligneLibre(l, k));
    return lignes;
}

std::vector<double> valeursLibres(int16_t n, const LignesLibres& l) {
    std::vector<double> v;
    for (int k = 1; k <= l.nombre; ++k)
        v.push_back(KMValeurScalaireDouble(n, (l.prefixe + std::to_string(k)).c_str()));
    return v;
}

// The values read back from a figure's text, which writes 12 significant
// digits, match those it was written from.
void attendValeursRelues(const std::vector<double>& relues, const std::vector<double>& valeurs) {
    ASSERT_EQ(relues.size(), valeurs.size());
    for (std::size_t k = 0; k < valeurs.size(); ++k)
        EXPECT_NEAR(relues[k], valeurs[k], 1e-10 * std::max(1.0, std::fabs(valeurs[k]))) << k;
}

// A host line is an ordinary execution: each free number it makes draws
// its own value, as the same line in a text does. With the generator seeded
// alike, the host's roads (a line per call without and with redraw, every
// line in one call, the window's line box) give the values of the text, in
// range, and as many distinct values.
TEST_F(FenetresHote, HostLinesDrawTheFreshValuesOfTheSameLinesInAText) {
    constexpr int16_t kTexte = 5;
    for (int16_t n = 1; n <= kTexte; ++n)
        ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), n);
    const std::function<void(int16_t, const std::vector<std::string>&)> routes[] = {
        [](int16_t n, const std::vector<std::string>& lignes) {
            for (const std::string& l : lignes)
                KMExecuteLigneFig(n, l.c_str());
        },
        [](int16_t n, const std::vector<std::string>& lignes) {
            for (const std::string& l : lignes)
                KMExecuteLigneFigEtRedessine(n, l.c_str());
        },
        [](int16_t n, const std::vector<std::string>& lignes) {
            KMExecuteLigneFig(n, texteDeLignes(lignes).c_str());
        },
        // The window's line box, opened by a click of code 3.
        [](int16_t n, const std::vector<std::string>& lignes) {
            for (const std::string& l : lignes) {
                p::reponsesPrevues().push_back({p::kReponseOk, l});
                KMMouseDown(n, 1, 3, 20, 30);
                p::distribueJusquAuRepos();
            }
        },
    };
    constexpr uint64_t kGraine = 20261211;
    for (const LignesLibres& l : kLignesLibres) {
        SCOPED_TRACE(l.modele);
        KMappliqueLangue(l.langue);
        const std::vector<std::string> lignes = lignesLibres(l);
        KMImposeGraineHasard(kGraine);
        KMExecuterTexte(kTexte, texteDeLignes(lignes).c_str());
        const std::vector<double> duTexte = valeursLibres(kTexte, l);
        const std::set<double> distinctsDuTexte(duTexte.begin(), duTexte.end());
        // Reals drawn apart never meet; integers of a small range may.
        if (!l.entier) {
            ASSERT_EQ(distinctsDuTexte.size(), std::size_t(l.nombre));
        }
        ASSERT_GT(distinctsDuTexte.size(), 1u);
        for (int16_t route = 1; route < kTexte; ++route) {
            SCOPED_TRACE(route);
            KMImposeGraineHasard(kGraine);
            routes[route - 1](route, lignes);
            const std::vector<double> valeurs = valeursLibres(route, l);
            EXPECT_EQ(valeurs, duTexte);
            EXPECT_EQ(std::set<double>(valeurs.begin(), valeurs.end()).size(), distinctsDuTexte.size());
            for (double v : valeurs) {
                EXPECT_GE(v, l.bas);
                EXPECT_LE(v, l.haut);
                if (l.entier) {
                    EXPECT_EQ(v, std::round(v));
                }
            }
        }
    }
    // No line was refused; the only boxes are the line box's.
    for (const p::DemandeBoite& b : p::boitesDemandees())
        EXPECT_EQ(b.titre, "Execution directe") << b.texte;
}

// The lines that say where each display stands, in the figure's text.
std::vector<std::string> positionsAffichages(int16_t n) {
    std::vector<std::string> positions;
    const std::string texte = texteDeBloc(KMTexteFigure(n));
    for (std::size_t p = texte.find("Position de l'affichage"); p != std::string::npos;
         p = texte.find("Position de l'affichage", p + 1))
        positions.push_back(texte.substr(p, texte.find('\r', p) - p));
    return positions;
}

// Displays made by host lines stand where the same lines in a text put
// them: after the first, each at a place of its own in the display zone.
TEST_F(FenetresHote, HostLinesPlaceDisplaysAsTheSameLinesInAText) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 2);
    const std::vector<std::string> lignes = {"t1 affichage du texte: un", "t2 affichage du texte: deux",
                                             "t3 affichage du texte: trois", "t4 affichage du texte: quatre"};
    KMImposeGraineHasard(11);
    for (const std::string& l : lignes)
        KMExecuteLigneFigEtRedessine(1, l.c_str());
    KMImposeGraineHasard(11);
    KMExecuterTexte(2, texteDeLignes(lignes).c_str());
    const std::vector<std::string> positions = positionsAffichages(1);
    ASSERT_EQ(positions.size(), lignes.size());
    EXPECT_EQ(positions, positionsAffichages(2));
    std::set<std::string> places;
    for (const std::string& p : positions)
        places.insert(p.substr(p.find(':')));
    EXPECT_EQ(places.size(), lignes.size());
}

// One text opened in fresh figures places its displays alike, whatever the
// state of the random generator: the place is the figure's, not the run's.
TEST_F(FenetresHote, ATextPlacesItsDisplaysAlikeWhateverTheSeed) {
    const std::string texte = texteDeLignes({"Figure Kalmetra", "t1 affichage du texte: un",
                                             "t2 affichage du texte: deux", "t3 affichage du texte: trois"});
    std::vector<std::string> premieres;
    for (uint64_t graine : {1u, 2u, 977u}) {
        KMImposeGraineHasard(graine);
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        const std::vector<std::string> positions = positionsAffichages(n);
        ASSERT_EQ(positions.size(), 3u);
        if (premieres.empty()) premieres = positions;
        EXPECT_EQ(positions, premieres) << "seed " << graine;
        KMDetruitFigure(n);
    }
}

// The free numbers a host line made keep their values through an undo and
// a redo of a later change, and through a save and the reopening of its
// file.
TEST_F(FenetresHote, FreeNumbersOfHostLinesSurviveUndoRedoAndASave) {
    ASSERT_EQ(KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr), 1);
    const auto commande = [](uint32_t k) {
        KMMessage m{p::WM_COMMAND, k, 0, 0};
        traiteMessageKMParNumero(1, &m);
        p::distribueJusquAuRepos();
    };
    constexpr uint32_t kDefaire = 93, kRefaire = 122;
    const std::string fichier = ::testing::TempDir() + "lignes_hote_libres.k3v";
    KMImposeGraineHasard(5);
    for (const LignesLibres& l : kLignesLibres) {
        SCOPED_TRACE(l.modele);
        KMappliqueLangue(l.langue);
        for (const std::string& ligne : lignesLibres(l))
            KMExecuteLigneFig(1, ligne.c_str());
        const std::vector<double> valeurs = valeursLibres(1, l);
        const std::string texte = texteDeBloc(KMTexteFigure(1));
        EXPECT_EQ(KMVerifieTexteFigure(1), 0);

        KMExecuterTexte(1, (texte.substr(0, texte.rfind("\r\n", texte.size() - 3) + 2) +
                            texteDeLignes({ligneLibre(l, l.nombre + 1)}))
                               .c_str());
        const std::string change = texteDeBloc(KMTexteFigure(1));
        ASSERT_NE(change, texte);
        commande(kDefaire);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(1)), texte);
        attendValeursRelues(valeursLibres(1, l), valeurs);
        commande(kRefaire);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(1)), change);
        attendValeursRelues(valeursLibres(1, l), valeurs);

        ASSERT_EQ(KMsauveFigure(1, fichier.c_str()), 0);
        EXPECT_EQ(KMErreurSauvegarde(), 0);
        const int16_t relue = KMCreeFigEtRenvoieNumero(hote, fichier.c_str(), nullptr, nullptr);
        ASSERT_GT(relue, 1);
        attendValeursRelues(valeursLibres(relue, l), valeurs);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(relue)), change);
        KMDetruitFigure(relue);
    }
    std::remove(fichier.c_str());
    EXPECT_TRUE(p::boitesDemandees().empty());
}

} // namespace
} // namespace km32::essais
