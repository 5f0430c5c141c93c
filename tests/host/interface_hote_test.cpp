// The host interface driven as a host drives it, through the functions of
// km32.h: texts applied whole or not at all, with undo; host lines that
// change a function given by values; the prototypes of the pop-up menu; the
// step-by-step replay; help through the host's function.
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include "banc_hote.h"
#include "figure_rouverte.h"
#include "host/application_texte.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/repartiteur.h"
#include "model/objets_figure.h"
#include "model/table_figures.h"
#include "platform/aide.h"
#include "platform/boites.h"
#include "platform/entrees.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "phrases/phrase.h"
#include "sibling/phrases_tq.h"
#include "sibling/textes_tq.h"
#include "text/operandes_objets.h"

namespace km32::essais {
namespace {

namespace p = platform;

const std::string kTroisPoints = texteDeLignes({
    "Figure Kalmetra",
    "A point de coordonn\xE9"
    "es (1,0,0) dans le rep\xE8re Rxyz",
    "B point de coordonn\xE9"
    "es (0,2,0) dans le rep\xE8re Rxyz",
    "C point de coordonn\xE9"
    "es (0,0,3) dans le rep\xE8re Rxyz",
});

class InterfaceHote : public BancHote {
  protected:
    std::string texteDe(int16_t n) {
        const uint32_t bloc = KMTexteFigure(n);
        std::string t = bloc ? KMContenuBloc(bloc) : "";
        if (bloc) KMLibereBloc(bloc);
        return t;
    }
    int32_t commande(int16_t n, uint32_t k) {
        KMMessage m{p::WM_COMMAND, k, 0, 0};
        traiteMessageKMParNumero(n, &m);
        return m.resultat;
    }
    int32_t caractere(int16_t n, uint32_t c) {
        KMMessage m{p::WM_CHAR, c, 0, 0};
        traiteMessageKMParNumero(n, &m);
        return m.resultat;
    }
    bool boiteDemandee(const std::string& texteBoite) {
        for (const p::DemandeBoite& d : p::boitesDemandees())
            if (d.texte == texteBoite) return true;
        return false;
    }
};

// A text that fails at one line leaves the figure exactly as it was and
// tells the host in a box titled with the figure's title; a text that runs
// replaces the figure, and undo and redo go between the two.
TEST_F(InterfaceHote, AFailedTextLeavesTheFigureAsItWasAndUndoGivesBackTheFormerOne) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), "Nom=Essai");
    ASSERT_EQ(n, 1);
    const std::string avant = texteDe(n);
    ASSERT_NE(avant.find("C point"), std::string::npos) << avant;
    ASSERT_EQ(KMNombreObjets(n), figure(n).nombreObjets);
    const int objetsAvant = KMNombreObjets(n);

    p::boitesDemandees().clear();
    const std::string fautif = texteDeLignes({"Figure Kalmetra",
                                              "P point de coordonn\xE9"
                                              "es (5,5,5) dans le rep\xE8re Rxyz",
                                              "M milieu du segment [PZ]",
                                              "Q point de coordonn\xE9"
                                              "es (1,1,1) dans le rep\xE8re Rxyz"});
    KMExecuterTexte(n, fautif.c_str());
    EXPECT_EQ(texteDe(n), avant);
    EXPECT_EQ(KMNombreObjets(n), objetsAvant);
    EXPECT_EQ(KMObjetValide(n, "P"), 0);
    EXPECT_EQ(KMObjetValide(n, "C"), 1);
    bool signale = false;
    for (const p::DemandeBoite& d : p::boitesDemandees())
        if (d.texte == "texte incorrect non appliqu\xE9." && d.titre == figure(n).titreFenetre)
            signale = true;
    EXPECT_TRUE(signale);
    // A host line that starts with a figure header is a whole text too.
    KMExecuteLigneFigEtRedessine(n, fautif.c_str());
    EXPECT_EQ(texteDe(n), avant);

    const std::string nouveau = texteDeLignes({"Figure Kalmetra", "P point de coordonn\xE9"
                                                                  "es (5,5,5) dans le rep\xE8re Rxyz"});
    avis.clear();
    KMExecuterTexte(n, nouveau.c_str());
    const std::string apres = texteDe(n);
    EXPECT_NE(apres.find("P point"), std::string::npos) << apres;
    EXPECT_EQ(apres.find("C point"), std::string::npos) << apres;
    EXPECT_EQ(KMfigureModifiee(n), 1);
    EXPECT_FALSE(avis.empty()); // the host was told the figure changed

    commande(n, 93);
    EXPECT_EQ(texteDe(n), avant);
    commande(n, 122);
    EXPECT_EQ(texteDe(n), apres);
}

// Points far out, through the host's calls: the measures that only their
// squares would pass the largest double for are their closed forms (F =
// (3e200, 0, 0), G = (0, 4e200, 0): FG = 5e200, angle OFG = atan(4/3), the
// distance from O to its projection on (FG) 2.4e200; the midpoint of two
// points near the largest double on both sides at its closed distance from
// O); a length beyond the largest double is an undefined object whose
// reason says so, and a parameter no double holds is refused, the figure
// as it was.
TEST_F(InterfaceHote, FarPointsMeasureTheirClosedFormsAndAnOverflowIsUndefined) {
    const std::string t = texteDeLignes({
        "Kalmetra figure (English)",
        "O point with coordinates (0,0,0) in coordinate system Rxyz",
        "F free point in space",
        "Free object F, parameters: 3e200, 0, 0",
        "G free point in space",
        "Free object G, parameters: 0, 4e200, 0",
        "d = FG",
        "a measure of angle OFG in degree",
        "D line (FG)",
        "P image of O by orthogonal projection on line D",
        "e = OP",
        "H free point in space",
        "Free object H, parameters: 1e308, 1.5e308, -1e308",
        "K free point in space",
        "Free object K, parameters: -1.6e308, -1.7e308, 1.7e308",
        "N midpoint of segment [HK]",
        "g = ON",
        "m = HK",
    });
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "d"), 5e200);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "a"), std::atan2(4.0, 3.0) * 180 / std::numbers::pi, 1e-12);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "e"), 2.4e200, 1e186);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "g"), std::sqrt(0.09 + 0.01 + 0.1225) * 1e308, 1e294);
    const auto numero = [n](const std::string& nom) {
        for (int32_t i = 1; i <= KMNombreObjets(n); ++i)
            if (texteDeBloc(KMNomObjetDeNumero(n, i)) == nom) return i;
        return 0;
    };
    EXPECT_EQ(KMRaisonObjetNonDefini(n, numero("N")), 0);
    ASSERT_EQ(KMRaisonObjetNonDefini(n, numero("m")), 9982);
    EXPECT_EQ(texteDeBloc(KMTexteRaisonObjetNonDefini(n, numero("m"))), phraseDeNumero(9982));
    EXPECT_FALSE(phraseDeNumero(9982).empty());

    const std::string avant = texteDe(n);
    for (const char* ligne :
         {"Free object F, parameters: 1e-400, 0, 0", "Free object F, parameters: 1e400, 0, 0"}) {
        KMExecuteLigneFig(n, ligne);
        EXPECT_EQ(texteDe(n), avant) << ligne;
    }
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "d"), 5e200);
}

// The reason of an undefined polyhedron names the vertices it is about,
// in the host's text as in the phrase's "#1" and "#2"; a defined object and
// an object that does not exist have no reason text.
TEST_F(InterfaceHote, TheReasonTextOfARefusedVertexListNamesItsVertices) {
    const std::string t = kTroisPoints + texteDeLignes({"D point de coordonn\xE9"
                                                        "es (1,0,0) dans le rep\xE8re Rxyz",
                                                        "E point de coordonn\xE9"
                                                        "es (1,1,1) dans le rep\xE8re Rxyz",
                                                        "T poly\xE8"
                                                        "dre convexe de sommets A,B,C,D,E"});
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    int poly = 0, a = 0;
    for (int32_t i = 1; i <= KMNombreObjets(n); ++i) {
        const uint32_t bloc = KMNomObjetDeNumero(n, i);
        const std::string nom = bloc ? KMContenuBloc(bloc) : "";
        if (bloc) KMLibereBloc(bloc);
        if (nom == "T") poly = i;
        if (nom == "A") a = i;
    }
    ASSERT_NE(poly, 0);
    ASSERT_EQ(KMRaisonObjetNonDefini(n, poly), 509);
    const uint32_t bloc = KMTexteRaisonObjetNonDefini(n, poly);
    ASSERT_NE(bloc, 0u);
    EXPECT_STREQ(KMContenuBloc(bloc), "Les sommets A et D seraient confondus.");
    KMLibereBloc(bloc);
    EXPECT_EQ(KMTexteRaisonObjetNonDefini(n, a), 0u);
    EXPECT_EQ(KMTexteRaisonObjetNonDefini(n, 250), 0u);
    EXPECT_EQ(KMTexteRaisonObjetNonDefini(7, 1), 0u);
}

// With confirmation (the text editor's Apply) a text that runs is put to
// the user: No leaves the figure as it was, without the failure box; Yes
// applies it.
TEST_F(InterfaceHote, AConfirmedTextIsAppliedOnlyOnYes) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    const std::string avant = texteDe(n);
    const std::string nouveau = texteDeLignes({"Figure Kalmetra", "P point de coordonn\xE9"
                                                                  "es (5,5,5) dans le rep\xE8re Rxyz"});
    struct Cas {
        int reponse;
        bool applique;
    };
    for (const Cas c : {Cas{p::kReponseNon, false}, Cas{p::kReponseOui, true}}) {
        p::boitesDemandees().clear();
        p::reponsesPrevues().push_back({c.reponse, {}});
        uint16_t ligne = 99;
        EXPECT_EQ(appliqueTexteAFigure(figure(n), nouveau, true, &ligne), c.applique);
        EXPECT_EQ(ligne, 0);
        ASSERT_EQ(p::boitesDemandees().size(), 1u);
        EXPECT_EQ(p::boitesDemandees()[0].texte, phraseDeNumero(kPhraseTexteExecutable));
        EXPECT_EQ(texteDe(n) == avant, !c.applique);
    }
    // A failing text asks nothing and tells its line.
    p::boitesDemandees().clear();
    uint16_t ligne = 0;
    EXPECT_FALSE(appliqueTexteAFigure(
        figure(n), texteDeLignes({"Figure Kalmetra", "x", "M milieu du segment [AZ]"}), true, &ligne));
    EXPECT_EQ(ligne, 2);
    EXPECT_FALSE(boiteDemandee(phraseDeNumero(kPhraseTexteExecutable)));
    EXPECT_FALSE(boiteDemandee(phraseDeNumero(kPhraseTexteNonApplique)));
}

// The view a text sets becomes the figure's initial view, the one the
// initial-view command goes back to.
TEST_F(InterfaceHote, TheViewOfAnAppliedTextIsTheInitialView) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 1);
    const std::string rotations = "Rotations de Rxyz: verticale: 10 horizontale: 20 frontale: 30";
    KMExecuterTexte(n, (kTroisPoints + rotations + "\r\n").c_str());
    ASSERT_NE(texteDe(n).find(rotations), std::string::npos) << texteDe(n);
    commande(n, 179); // the view (0, 0, 0)
    EXPECT_EQ(texteDe(n).find(rotations), std::string::npos);
    commande(n, 177);
    EXPECT_NE(texteDe(n).find(rotations), std::string::npos) << texteDe(n);
}

// The lines a text keeps for later ("start with the time active") run on
// the mother window's countdown, about a second after the text was applied.
TEST_F(InterfaceHote, DeferredLinesOfAnAppliedTextRunAboutASecondLater) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 1);
    const std::string t = texteDeLignes({"Figure Kalmetra", "D\xE9marrer avec le temps actif"});
    KMExecuterTexte(n, t.c_str());
    EXPECT_EQ(figure(n).horlogeEnMarche, 0);
    p::avance(800);
    EXPECT_EQ(figure(n).horlogeEnMarche, 0);
    p::avance(400);
    EXPECT_EQ(figure(n).horlogeEnMarche, 1);
}

// A host line that gives new values to a function given by values: the
// objects computed from the function follow. g interpolates linearly
// between (0,0), (1,10) and (2,4), so g(1) = 10 and g(1.5) = 7.
TEST_F(InterfaceHote, NewValuesOfAFunctionReachItsDependants) {
    const std::string t = texteDeLignes({"Figure Kalmetra",
                                         "g fonction d\xE9"
                                         "finie par valeurs (avec interpolation)",
                                         "Valeurs pour g: (0,0) (2,4)", "a = g(1)", "b = g(1.5)"});
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "a"), 2.0);
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "b"), 3.0);
    KMExecuteLigneFig(n, "Valeurs pour g: (1,10)");
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "a"), 10.0);
    EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "b"), 7.0);
}

// While the host runs a text, a list that names an object the figure lacks
// is read without it: "A X B" protects A and B with no error, by each road
// of a host's text. What the list still holds is checked: a name twice is
// refused and protects nothing. (Read from a file, X is refused: the text
// runner's tests.)
TEST_F(InterfaceHote, AHostsTextReadsAListWithoutTheNamesItLacks) {
    const std::function<void(int16_t, const std::string&)> routes[] = {
        [](int16_t n, const std::string& ligne) { KMExecuterTexte(n, (kTroisPoints + ligne).c_str()); },
        [](int16_t n, const std::string& ligne) { KMExecuteLigneFig(n, ligne.c_str()); },
        [](int16_t n, const std::string& ligne) { KMExecuteLigneFigEtRedessine(n, ligne.c_str()); },
    };
    const struct {
        const char* liste;
        bool lue;
    } listes[] = {{"A X B", true}, {"X A B Y", true}, {"A X A", false}};
    const auto protege = [](int16_t n, const char* nom) {
        const TfigureKalmetra& f = *figureDeNumero(n);
        return estProtege(objet(f, numeroObjetDeNotation(f, nom)));
    };
    for (std::size_t r = 0; r < std::size(routes); ++r)
        for (const auto& l : listes) {
            SCOPED_TRACE(std::to_string(r) + ": " + l.liste);
            const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), nullptr);
            ASSERT_GT(n, 0);
            p::boitesDemandees().clear();
            routes[r](n, std::string("Objets prot\xE9g\xE9s: ") + l.liste);
            EXPECT_EQ(KMLigneEnErreur(n) == 0, l.lue);
            EXPECT_EQ(p::boitesDemandees().empty(), l.lue);
            EXPECT_EQ(protege(n, "A"), l.lue);
            EXPECT_EQ(protege(n, "B"), l.lue);
            EXPECT_FALSE(protege(n, "C"));
            EXPECT_EQ(KMVerifieTexteFigure(n), 0);
            KMDetruitFigure(n);
        }
    // Once the text has run, a list is read strictly again.
    EXPECT_EQ(etatOperandes().texteHote, 0);
}

// A key command whose list names only objects the figure lacks: the host's
// text skipped every name, the command was made with an empty list, and
// that line reads in no language, so every save was refused. It is refused
// when made, naming the first unknown name (537), by each road of a host's
// text, in French and in English; with one name the figure has, the others
// are dropped and the figure saves and reopens by its file's name.
TEST_F(InterfaceHote, AKeyCommandWhoseListNamesNothingTheFigureHasIsRefused) {
    struct Langue {
        int16_t langue;
        const char* figure;
        // The commands, "#" standing for the list: a drawing at once, a
        // drawing by steps, a memorised position, a trace.
        std::vector<std::string> commandes;
    };
    const Langue langues[] = {
        {1,
         "d95 point de coordonn\xE9"
         "es (5,-3,6) dans le rep\xE8re Rxyz\r\nP point libre dans l'espace\r\n",
         {"K (touche M) dessin en bloc de #", "K (touche M) dessin par \xE9tapes de #",
          "K (touche M) position m\xE9moris\xE9"
          "e de #",
          "K (touche M) garder la trace de #"}},
        {2,
         "d95 point with coordinates (5,-3,6) in coordinate system Rxyz\r\nP free point in space\r\n",
         {"K (key M) whole drawing of #", "K (key M) step drawing of #",
          "K (key M) memory of position(s) of #", "K (key M) enter trace mode for #"}},
    };
    // The object each command can take: a point drawn, or a free point.
    const char* const connus[] = {"d95", "d95", "P", "P"};
    enum Route { Texte, Ligne, LigneRedessinee, TexteLu };
    const std::string fichier = ::testing::TempDir() + "liste_vide.k3v";
    for (const Langue& l : langues) {
        KMappliqueLangue(l.langue);
        std::string inconnu = phraseDeNumero(537);
        inconnu.replace(inconnu.find("#1"), 2, "d9");
        for (std::size_t c = 0; c < l.commandes.size(); ++c)
            for (const std::string& liste : {std::string("d9"), std::string("d9, ") + connus[c] + ", zz"})
                for (Route r : {Texte, Ligne, LigneRedessinee, TexteLu}) {
                    std::string ligne = l.commandes[c];
                    ligne.replace(ligne.find('#'), 1, liste);
                    SCOPED_TRACE(std::to_string(r) + ": " + ligne);
                    const bool refusee = liste == "d9";
                    p::boitesDemandees().clear();
                    const int16_t n = KMCreeFigEtRenvoieNumero(
                        hote, nullptr, r == TexteLu ? (std::string(l.figure) + ligne).c_str() : l.figure,
                        nullptr);
                    ASSERT_GT(n, 0);
                    const std::string avant = texteDe(n);
                    if (r == Texte) KMExecuterTexte(n, (std::string(l.figure) + ligne).c_str());
                    if (r == Ligne) KMExecuteLigneFig(n, ligne.c_str());
                    if (r == LigneRedessinee) KMExecuteLigneFigEtRedessine(n, ligne.c_str());
                    EXPECT_EQ(KMLigneEnErreur(n), refusee ? (r == Texte || r == TexteLu ? 3 : 1) : 0);
                    bool vu = false;
                    for (const p::DemandeBoite& b : p::boitesDemandees())
                        vu = vu || b.texte.find(inconnu) != std::string::npos;
                    EXPECT_EQ(vu, refusee);
                    const TfigureKalmetra& f = *figureDeNumero(n);
                    const int k = numeroObjetDeNotation(f, "K");
                    if (refusee) {
                        EXPECT_EQ(k, 0);
                        if (r != TexteLu) {
                            EXPECT_EQ(texteDe(n), avant);
                        }
                    } else {
                        ASSERT_GT(k, 0);
                        ASSERT_EQ(objet(f, k).nombreParents, 1);
                        EXPECT_EQ(nomObjet(f, parentObjet(f, k, 1)), connus[c]);
                    }
                    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
                    {
                        const FigureRouverte relue(hote, n, fichier);
                        ASSERT_GT(relue.numero(), 0);
                        EXPECT_EQ(texteDe(relue.numero()), texteDe(n));
                    }
                    KMDetruitFigure(n);
                }
    }
    KMappliqueLangue(1);
}

const std::string kDeuxPrototypes = texteDeLignes({
    "Figure Kalmetra",
    "D\xE9"
    "but de [Milieu de deux points]",
    "A point donn\xE9",
    "B point donn\xE9",
    "M milieu du segment [AB]",
    "Description de l'interface",
    "M milieu de A et B",
    "Premier:",
    "Second:",
    "Milieu:",
    "Fin de [Milieu de deux points]",
    "D\xE9"
    "but de [Centre]",
    "A point donn\xE9",
    "B point donn\xE9",
    "M milieu du segment [AB]",
    "Prototype non accessible par le menu",
    "Description de l'interface",
    "M centre de A et B",
    "Premier:",
    "Second:",
    "Centre:",
    "Fin de [Centre]",
});

// The menu offers the prototypes the figure does not keep out of it, under
// their heading; choosing one goes to its construction, and a prototype the
// menu does not offer is refused.
TEST_F(InterfaceHote, ThePopUpMenuOffersThePrototypesOfTheFigure) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kDeuxPrototypes.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    ASSERT_NE(texteDe(n).find("Prototype non accessible par le menu"), std::string::npos);
    p::choisitDansMenuSuivant(0);
    KMAfficheMenu(n);
    const p::Menu menu = KMMenuDeLaFigure(n);
    ASSERT_NE(menu, p::kAucunMenu);
    p::Menu conteneur = p::kAucunMenu;
    int position = -1;
    ASSERT_TRUE(p::trouveElementMenu(menu, 1001, conteneur, position));
    EXPECT_EQ(p::libelleElementMenu(conteneur, position, 255), "Milieu de deux points");
    EXPECT_EQ(p::nombreElementsMenu(conteneur), 1);
    EXPECT_FALSE(p::trouveElementMenu(menu, 1002, conteneur, position));

    etatRepartiteur().derniereCommandeRefusee = 0;
    p::choisitDansMenuSuivant(1001);
    KMAfficheMenu(n);
    // The construction dialog of prototype 1 opens, asking its given objects.
    EXPECT_EQ(etatRepartiteur().derniereCommandeRefusee, 0u);
    ASSERT_NE(fenetreDialogue(), nullptr);
    EXPECT_EQ(figureDeNumero(n)->commandeDialogue, 1001);
    EXPECT_EQ(fenetreDialogue()->dialogue.lignes[1].texteInvite, "Premier:");
    EXPECT_EQ(commande(n, 1002), KM_REFUSE);
    EXPECT_EQ(commande(n, 1003), KM_REFUSE);
}

// Without prototypes in the menu, the heading is not there.
TEST_F(InterfaceHote, NoPrototypeHeadingWithoutAPrototypeToOffer) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), nullptr);
    KMAfficheMenu(n);
    const p::Menu menu = KMMenuDeLaFigure(n);
    ASSERT_NE(menu, p::kAucunMenu);
    p::Menu conteneur = p::kAucunMenu;
    int position = -1;
    for (uint32_t k = 1001; k <= 1050; ++k)
        EXPECT_FALSE(p::trouveElementMenu(menu, k, conteneur, position)) << k;
}

// The replay of a figure of three points: on with command 94, '+' and
// command 303 forward, '-' and 304 back, no step past either end, Escape
// ends it; the buttons record tells whether it runs.
TEST_F(InterfaceHote, TheReplayStepsThroughAFigureOfThreeLines) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    uint8_t boutons[66] = {};
    EXPECT_EQ(commande(n, 94), 0);
    ASSERT_EQ(figure(n).modePasAPas, 1);
    KMmiseAjourBoutons(n, boutons);
    EXPECT_EQ(boutons[1], 1);
    ASSERT_EQ(figure(n).nombreEtapes, 3);
    struct Pas {
        bool parTouche;
        uint32_t code; // a character or a command
        int etape;
    };
    const Pas pas[] = {{true, '+', 2},  {true, '+', 3},  {false, 303, 3}, {true, '-', 2},
                       {false, 304, 1}, {false, 304, 1}, {false, 303, 2}};
    for (const Pas& s : pas) {
        if (s.parTouche)
            KMKeyPress(n, uint16_t(s.code));
        else
            commande(n, s.code);
        EXPECT_EQ(figure(n).etapeCourante, s.etape) << s.code;
    }
    KMKeyDown(n, p::VK_ESCAPE);
    EXPECT_EQ(figure(n).modePasAPas, 0);
    KMmiseAjourBoutons(n, boutons);
    EXPECT_EQ(boutons[1], 0);

    // The figure line "Historique" switches it on through the figure's window.
    KMExecuteLigneFigEtRedessine(n, "Historique");
    p::distribueJusquAuRepos();
    EXPECT_EQ(figure(n).modePasAPas, 1);
    commande(n, 94);
    EXPECT_EQ(figure(n).modePasAPas, 0);
}

struct AideRecue {
    uint32_t fenetre;
    std::string fichier;
    uint32_t commande, donnee;
};
std::vector<AideRecue> aidesRecues;
int32_t reponseAide = 1;
int32_t afficheAide(uint32_t fenetre, const char* fichier, uint32_t commande, uint32_t donnee) {
    aidesRecues.push_back({fenetre, fichier, commande, donnee});
    return reponseAide;
}

// Help reaches the host's function with the file of the applied language
// and the topic; without a function the request is refused, and the command
// or key that asked for it carries the refusal in its result.
TEST_F(InterfaceHote, HelpGoesToTheHostsFunctionOrIsRefused) {
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, kTroisPoints.c_str(), nullptr);
    ASSERT_EQ(n, 1);
    KMInstalleAfficheurAide(nullptr);
    EXPECT_EQ(AppelAideKM32(7, 1, 42), 0);
    EXPECT_EQ(commande(n, 302), KM_REFUSE);
    EXPECT_EQ(caractere(n, '?'), KM_REFUSE);
    EXPECT_EQ(commande(n, 80), 0); // a command that ran: not refused

    aidesRecues.clear();
    reponseAide = 1;
    KMInstalleAfficheurAide(afficheAide);
    const uint32_t dessin = figure(n).fenetreDessin;
    EXPECT_EQ(AppelAideKM32(7, 1, 42), 1);
    EXPECT_EQ(commande(n, 302), 0);
    EXPECT_EQ(caractere(n, '?'), 0);
    commande(n, 94);
    EXPECT_EQ(commande(n, 305), 0); // F1 in replay mode: the replay's topic
    ASSERT_EQ(aidesRecues.size(), 4u);
    EXPECT_EQ(aidesRecues[0].fenetre, 7u);
    EXPECT_EQ(aidesRecues[0].fichier, "KM32.HLP");
    EXPECT_EQ(aidesRecues[0].commande, 1u);
    EXPECT_EQ(aidesRecues[0].donnee, 42u);
    for (int k : {1, 2}) {
        EXPECT_EQ(aidesRecues[std::size_t(k)].fenetre, dessin);
        EXPECT_EQ(aidesRecues[std::size_t(k)].commande, 3u);
    }
    EXPECT_EQ(aidesRecues[3].commande, 1u);
    EXPECT_EQ(aidesRecues[3].donnee, 94u);

    KMappliqueLangue(2);
    AppelAideKM32(7, 3, 0);
    EXPECT_EQ(aidesRecues.back().fichier, "KM32en.HLP");
    // A host that cannot show the help refuses it too.
    reponseAide = 0;
    EXPECT_EQ(AppelAideKM32(7, 3, 0), 0);
    KMInstalleAfficheurAide(nullptr);
}

// A figure file handed to the sibling library as a new figure: only a file
// that can be read and whose text runs whole.
TEST_F(InterfaceHote, AFigureFileIsInstalledOnlyWhenItsTextRuns) {
    const std::string dossier = "/tmp/km32-installe-" + std::to_string(::getpid());
    struct Cas {
        const char* nom;
        std::string contenu; // empty: no file
        int32_t attendu;
    };
    const Cas cas[] = {
        {"juste.k3v", kTroisPoints, 1},
        {"fautif.k3v", texteDeLignes({"Figure Kalmetra", "M milieu du segment [AZ]"}), 0},
        {"absent.k3v", "", 0},
    };
    for (const Cas& c : cas) {
        const std::string fichier = dossier + "-" + c.nom;
        if (!c.contenu.empty()) {
            std::FILE* f = std::fopen(fichier.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(c.contenu.c_str(), f);
            std::fclose(f);
        }
        const std::size_t avant = TQTextesInstalles().size();
        EXPECT_EQ(KMInstalleTexteFigureNouvelle(fichier.c_str()), c.attendu) << c.nom;
        ASSERT_EQ(TQTextesInstalles().size(), avant + std::size_t(c.attendu)) << c.nom;
        if (c.attendu) {
            EXPECT_EQ(TQTextesInstalles().back(), c.contenu);
        }
        std::remove(fichier.c_str());
    }
    EXPECT_EQ(KMInstalleTexteFigureNouvelle(nullptr), 0);
}

// A correct line that a full figure cannot take (its 500 expressions of
// parameters: three per point of given coordinates) is not called an
// incorrect phrase: the box over the line says that the figure is full,
// on every road that runs lines, and it is the one box: no "Out of memory."
// before it, no "incorrect text not applied." after it. The figure stays
// as it was.
TEST_F(InterfaceHote, ACorrectLineAFullFigureCannotTakeSaysTheFigureIsFull) {
    struct Langue {
        int16_t numero;
        const char* entete;
        const char* point; // "%d" stands for the point's number
    };
    const Langue langues[] = {
        {1, "Figure Kalmetra",
         "P%d point de coordonn\xE9"
         "es (%d,0,0) dans le rep\xE8re Rxyz"},
        {2, "Kalmetra figure (English)", "P%d point with coordinates (%d,0,0) in coordinate system Rxyz"},
    };
    for (const Langue& l : langues) {
        SCOPED_TRACE(l.entete);
        KMappliqueLangue(l.numero);
        auto point = [&](int k) {
            char ligne[120];
            std::snprintf(ligne, sizeof ligne, l.point, k, k);
            return std::string(ligne);
        };
        // 500 / 3: the 166th point fits, the 167th does not.
        std::vector<std::string> lignes{l.entete};
        for (int k = 1; k <= 166; ++k)
            lignes.push_back(point(k));
        const std::string plein = texteDeLignes(lignes);
        auto attendFiguresPleine = [&](const std::string& ligne) {
            bool pleine = false;
            for (const p::DemandeBoite& d : p::boitesDemandees()) {
                EXPECT_NE(d.titre, phraseDeNumero(616)) << d.texte;
                if (d.texte == ligne && d.titre == phraseDeNumero(9995)) pleine = true;
            }
            EXPECT_TRUE(pleine);
            EXPECT_EQ(p::boitesDemandees().size(), 1u) << p::boitesDemandees().front().texte;
        };

        // A text one point longer, read into a new figure: it stops at its
        // last line.
        lignes.push_back(point(167));
        p::boitesDemandees().clear();
        const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, texteDeLignes(lignes).c_str(), nullptr);
        attendFiguresPleine(point(167));
        if (m > 0) KMDetruitFigure(m);

        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, plein.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        const std::string avant = texteDe(n);
        // The same line sent by the host, alone and as a text applied.
        p::boitesDemandees().clear();
        KMExecuteLigneFig(n, point(167).c_str());
        EXPECT_EQ(KMLigneEnErreur(n), 1);
        attendFiguresPleine(point(167));
        EXPECT_EQ(texteDe(n), avant);
        p::boitesDemandees().clear();
        KMExecuterTexte(n, texteDeLignes(lignes).c_str());
        attendFiguresPleine(point(167));
        EXPECT_EQ(texteDe(n), avant);
        KMDetruitFigure(n);

        // A sum of 42 terms in a figure of one object: its expression has
        // 41 operations, one past its 40, and that is the limit the one
        // box names, not a full figure.
        std::string somme = "v = 1";
        for (int k = 0; k < 41; ++k)
            somme += "+0";
        const int16_t u =
            KMCreeFigEtRenvoieNumero(hote, nullptr, texteDeLignes({l.entete, "a = 2"}).c_str(), nullptr);
        ASSERT_GT(u, 0);
        p::boitesDemandees().clear();
        KMExecuteLigneFig(u, somme.c_str());
        EXPECT_EQ(KMLigneEnErreur(u), 1);
        ASSERT_EQ(p::boitesDemandees().size(), 1u);
        EXPECT_EQ(p::boitesDemandees().front().texte, somme);
        EXPECT_EQ(p::boitesDemandees().front().titre, phraseDeNumero(9944));
        KMDetruitFigure(u);
    }
    KMappliqueLangue(1);
}

} // namespace
} // namespace km32::essais
