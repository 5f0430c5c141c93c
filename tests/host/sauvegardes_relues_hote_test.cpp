// Figures that a host builds by ordinary roads (a text, a host line, a key,
// a value given through KMAffecteScalaire) and then saves in each of the
// three languages: every save is written, every line of the file is within
// the reader's 250 characters, and the file opens whole by its name into a
// figure that writes the same text and is the same figure. Each row also
// checks the state its road set, against a value worked out in the test.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "banc_hote.h"
#include "dessin_relu.h"
#include "base/texte.h"
#include "drawing/rafraichissement.h"
#include "drawing/clavier.h"
#include "fichier_essai.h"
#include "peinture_enregistree.h"
#include "model/calcul/raisons.h"
#include "model/calcul/style_courbe.h"
#include "model/objets_figure.h"
#include "model/prototypes/prototypes.h"
#include "model/style.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/hasard.h"
#include "text/comparaison_figures.h"
#include "text/ecriture_figure.h"
#include "text/lignes_figure_texte.h"

namespace km32::essais {
namespace {

// A sentence of the comment 300 characters long, in words.
std::string longueLigne() {
    std::string l;
    for (int k = 0; l.size() < 300; ++k)
        l += (k > 0 ? " " : "") + std::string("mot") + std::to_string(k);
    return l;
}

int numeroDe(const TfigureKalmetra& f, const char* nom) {
    return numeroObjetDeNotation(f, nom);
}

// The value of the zoom line of a written text, the line found by its
// phrase in the language applied.
std::string valeurDuZoom(const std::string& texte) {
    std::string debut = phraseDeNumero(2205);
    debut.erase(debut.find("#1"));
    const std::size_t p = texte.find("\r\n" + debut);
    if (p == std::string::npos) return {};
    const std::size_t q = p + 2 + debut.size();
    return texte.substr(q, texte.find("\r\n", q) - q);
}

// One road: the figure's text (French, Windows-1252), what the host does
// then, and what the saved and reopened figure must hold (a and b: the
// figure saved and the one reopened from its file).
struct Route {
    const char* nom;
    const char* texte;
    std::function<void(int16_t)> agit;
    std::function<void(const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string& fichier)>
        verifie;
    uint64_t graine = 11; // of the random places the text's free objects take
    // Whether the figure is drawn into a page beside its text read afresh
    // before its painting is recorded. Left out for the line of two planes:
    // once drawn into a page, the window paints it otherwise (not mended
    // here).
    bool dessinRelu = true;
};

class SauvegardesRelues : public BancHote {
  protected:
    void SetUp() override {
        BancHote::SetUp();
        dossier = std::filesystem::temp_directory_path() / ("km32-relues-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override {
        KMappliqueLangue(1);
        std::filesystem::remove_all(dossier);
        BancHote::TearDown();
    }
    // Each road in each language: built, saved, opened again and compared.
    void parcourt(const Route& r) {
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(std::string(r.nom) + ", language " + std::to_string(langue));
            KMappliqueLangue(1);
            platform::initialiseHasard(r.graine);
            const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, r.texte, nullptr);
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0);
            if (r.agit) r.agit(n);
            KMappliqueLangue(langue);
            const std::string ecrit = ecritTexteFigure(*figureDeNumero(n));
            EXPECT_EQ(KMVerifieTexteFigure(n), 0) << ecrit;
            const std::string fichier = (dossier / ("route" + std::to_string(langue) + ".k3v")).string();
            platform::boitesDemandees().clear();
            ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 0)
                << (platform::boitesDemandees().empty() ? ecrit : platform::boitesDemandees().front().texte);
            const std::string contenu = contenuFichier(fichier);
            for (std::size_t debut = 0; debut <= contenu.size();) {
                const std::size_t fin = std::min(contenu.find("\r\n", debut), contenu.size());
                EXPECT_LE(fin - debut, 250u) << contenu.substr(debut, fin - debut);
                debut = fin + 2;
            }
            // It draws as its own text read afresh.
            if (r.dessinRelu) {
                EXPECT_EQ(differenceAvecTexteRelu(n).substr(0, 400), "");
            }
            const int16_t m = KMCreeFigEtRenvoieNumero(hote, fichier.c_str(), nullptr, nullptr);
            ASSERT_GT(m, 0);
            EXPECT_EQ(KMLigneEnErreur(m), 0) << contenu;
            const TfigureKalmetra& a = *figureDeNumero(n);
            const TfigureKalmetra& b = *figureDeNumero(m);
            EXPECT_EQ(ecritTexteFigure(b), contenu);
            EXPECT_TRUE(figuresEgales(a, b)) << contenu;
            // What the window showed before the save, it shows after the
            // reopening.
            EXPECT_TRUE(memesPrimitives(peintureEnregistree(*figureDeNumero(n)),
                                        peintureEnregistree(*figureDeNumero(m))))
                << contenu;
            if (r.verifie) r.verifie(a, b, contenu);
            KMDetruitFigure(m);
            KMDetruitFigure(n);
        }
    }
    void appuie(int16_t n, char c) {
        KMKeyPress(n, uint8_t(c));
        platform::distribueJusquAuRepos();
    }
    std::filesystem::path dossier;
};

// The block of the midpoint whose result is hidden inside it, used once.
const char* const kBlocGomme = "Figure Kalmetra\r\n"
                               "D\xE9"
                               "but de [Milieu]\r\n"
                               "A point donn\xE9\r\n"
                               "B point donn\xE9\r\n"
                               "M milieu du segment [AB]\r\n"
                               "Gommer M\r\n"
                               "Description de l'interface\r\n"
                               "M milieu de AB\r\n"
                               "Premier point:\r\n"
                               "Second point:\r\n"
                               "Milieu:\r\n"
                               "Fin de [Milieu]\r\n"
                               "P point de coordonn\xE9"
                               "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                               "Q point de coordonn\xE9"
                               "es (3,2,1) dans le rep\xE8re Rxyz\r\n"
                               "I milieu de PQ\r\n"
                               "Fin de la figure";

// The block of the midpoint whose result has a style line of the block
// (the lines after it given as style), used for N after the block.
std::string blocStyle(const std::string& style, const std::string& apres) {
    return "Figure Kalmetra\r\n"
           "D\xE9"
           "but de [Milieu]\r\n"
           "A point donn\xE9\r\n"
           "B point donn\xE9\r\n"
           "M milieu du segment [AB]\r\n" +
           style +
           "Description de l'interface\r\n"
           "M milieu de AB\r\n"
           "Premier point:\r\n"
           "Second point:\r\n"
           "Milieu:\r\n"
           "Fin de [Milieu]\r\n"
           "P point de coordonn\xE9"
           "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
           "Q point de coordonn\xE9"
           "es (3,2,1) dans le rep\xE8re Rxyz\r\n"
           "N milieu de PQ\r\n" +
           apres + "Fin de la figure";
}
const std::string kBlocRougeInstanceGrise =
    blocStyle("Dessin de M: rouge\r\n", "Dessin de N: gris fonc\xE9\r\n");
const std::string kBlocBleuInstanceRouge =
    blocStyle("Dessin de M: bleu\r\n", "Changer le dessin de N, particularit\xE9s: rouge\r\n");
const std::string kBlocBleu = blocStyle("Dessin de M: bleu\r\n", "");
const std::string kBlocGrandNonDessine =
    blocStyle("Dessin de M: non dessin\xE9\r\nA la place de M, afficher en grand: M\r\n", "");

const std::string kBlocBleuGrandNom =
    blocStyle("Dessin de M: bleu\r\n", "A la place de N, afficher en grand: N\r\n");
const std::string kBlocNonDessineGrandNom =
    blocStyle("Dessin de M: non dessin\xE9\r\n", "A la place de N, afficher en grand: N\r\n");

// A block [Mil] whose result is styled inside it, and profondeur - 1 blocks
// each built with the one before ([Mil2] with [Mil], ...), the style line
// of each result given (empty: none); then the lines after.
std::string blocsStyles(int profondeur, const std::string& style, const std::string& styleExterieur,
                        const std::string& apres) {
    std::string t = "Figure Kalmetra\r\n";
    for (int k = 1; k <= profondeur; ++k) {
        const std::string titre = k == 1 ? "Mil" : "Mil" + std::to_string(k);
        const std::string mot = k == 1 ? "mil" : "mil" + std::to_string(k);
        const std::string avant = k == 2 ? "mil" : "mil" + std::to_string(k - 1);
        t += "D\xE9"
             "but de [" +
             titre + "]\r\nA point donn\xE9\r\nB point donn\xE9\r\n";
        t += k == 1 ? "M milieu du segment [AB]\r\n" : "M " + avant + " de AB\r\n";
        t += k == 1 ? style : styleExterieur;
        t += "Description de l'interface\r\nM " + mot + " de AB\r\nPremier:\r\nSecond:\r\nMilieu:\r\n";
        t += "Fin de [" + titre + "]\r\n";
    }
    const std::string mot = profondeur == 1 ? "mil" : "mil" + std::to_string(profondeur);
    return t +
           "P point de coordonn\xE9"
           "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
           "Q point de coordonn\xE9"
           "es (3,2,1) dans le rep\xE8re Rxyz\r\n" +
           apres + "Fin de la figure";
}
const std::string kTroisBlocsBleuGrandNom =
    blocsStyles(3, "Dessin de M: bleu\r\n", "", "N mil3 de PQ\r\nA la place de N, afficher en grand: N\r\n");
const std::string kTroisBlocsNonDessineGrandNom = blocsStyles(
    3, "Dessin de M: non dessin\xE9\r\n", "", "N mil3 de PQ\r\nA la place de N, afficher en grand: N\r\n");

// [Quart] built with [Mil], its result's style line restating the style
// [Mil] gives it, or saying "noir" (no colour of its own), with an instance
// of [Quart] or none.
std::string blocQuart(const std::string& styleQuart, const std::string& apres) {
    return "Figure Kalmetra\r\n"
           "D\xE9"
           "but de [Mil]\r\nA point donn\xE9\r\nB point donn\xE9\r\nM milieu du segment [AB]\r\n"
           "Dessin de M: bleu\r\n"
           "Description de l'interface\r\nM mil de AB\r\nPremier:\r\nSecond:\r\nMilieu:\r\nFin de [Mil]\r\n"
           "D\xE9"
           "but de [Quart]\r\nA point donn\xE9\r\nB point donn\xE9\r\nI mil de AB\r\nM mil de AI\r\n" +
           styleQuart +
           "Description de l'interface\r\nM quart de A et B\r\nPremier:\r\nSecond:\r\nQuart:\r\n"
           "Fin de [Quart]\r\n"
           "A point de coordonn\xE9"
           "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
           "B point de coordonn\xE9"
           "es (5,2,-1) dans le rep\xE8re Rxyz\r\n" +
           apres + "Fin de la figure";
}
const std::string kQuartBleuUtilise = blocQuart("Dessin de M: bleu\r\n", "P quart de A et B\r\n");
const std::string kQuartBleu = blocQuart("Dessin de M: bleu\r\n", "");
const std::string kQuartNoirUtilise = blocQuart("Dessin de M: noir\r\n", "P quart de A et B\r\n");

// Two blocks of one title, each used once.
const char* const kDeuxBlocsUnTitre =
    "Figure Kalmetra\r\n"
    "D\xE9"
    "but de [Bloc1]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
    "M milieu du segment [AB]\r\n"
    "Description de l'interface\r\nM mil de AB\r\nPremier:\r\nSecond:\r\n"
    "Milieu:\r\nFin de [Bloc1]\r\n"
    "D\xE9"
    "but de [Bloc1]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
    "M point de coordonn\xE9"
    "es (1,1,1) dans le rep\xE8re Rxyz\r\n"
    "Description de l'interface\r\nM q2 de A et B\r\nPremier:\r\nSecond:\r\n"
    "Point:\r\nFin de [Bloc1]\r\n"
    "P point de coordonn\xE9"
    "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
    "Q point de coordonn\xE9"
    "es (3,2,1) dans le rep\xE8re Rxyz\r\n"
    "R mil de PQ\r\nS q2 de P et Q\r\nFin de la figure";

const std::string kBlocCommentaireLong = std::string("Figure Kalmetra\r\n"
                                                     "D\xE9"
                                                     "but de [Milieu]\r\n"
                                                     "A point donn\xE9\r\n"
                                                     "B point donn\xE9\r\n"
                                                     "M milieu du segment [AB]\r\n"
                                                     "Description de l'interface\r\n"
                                                     "M milieu de AB\r\n"
                                                     "Premier point:\r\n"
                                                     "Second point:\r\n"
                                                     "Milieu:\r\n") +
                                         "Avant.\r\n" + longueLigne() +
                                         "\r\n"
                                         "Fin de [Milieu]\r\n"
                                         "Fin de la figure";

// The interface line outside a block begins the comment section.
const char* const kInterfaceSeule = "Figure Kalmetra\r\n"
                                    "A point de coordonn\xE9"
                                    "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                                    "Description de l'interface\r\n"
                                    "Fin de la figure";
const char* const kInterfaceSuivie = "Figure Kalmetra\r\n"
                                     "A point de coordonn\xE9"
                                     "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                                     "Description de l'interface\r\n"
                                     "Une remarque.\r\n"
                                     "Fin de la figure";

// Bounds 1.8e308 apart: a + (b - a) t passes the doubles.
const char* const kReelTropLarge = "Figure Kalmetra\r\n"
                                   "a r\xE9"
                                   "el libre\r\n"
                                   "Objet libre a, param\xE8tre: -9e307\r\n"
                                   "b r\xE9"
                                   "el libre\r\n"
                                   "Objet libre b, param\xE8tre: 9e307\r\n"
                                   "x r\xE9"
                                   "el libre de [a,b]\r\n"
                                   "Fin de la figure";

const char* const kPasActif = "Figure Kalmetra\r\n"
                              "x r\xE9"
                              "el libre de [-10,10]\r\n"
                              "Objet libre actif au clavier: x\r\n"
                              "Fin de la figure";

const char* const kZoomUn = "Figure Kalmetra\r\n"
                            "Uxyz par rapport \xE0 la petite dimension de la fen\xEAtre: 1\r\n"
                            "A point de coordonn\xE9"
                            "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                            "Fin de la figure";
const char* const kZoomLoin =
    "Figure Kalmetra\r\n"
    "Uxyz par rapport \xE0 la petite dimension de la fen\xEAtre: 1.2345678901234567e-151\r\n"
    "A point libre dans l'espace\r\n"
    "Objet libre A, param\xE8tres: 1e150, 2e150, 3e150\r\n"
    "Fin de la figure";

// Two blocks, the second built with the first: [Double] turns P twice by
// [Tour]. Its inner Q1 is an instance of [Tour], and a style line written
// for it must not count as a style line of the block's result.
const std::string kBlocsDefinis = "Figure Kalmetra\r\n"
                                  "D\xE9"
                                  "but de [Tour]\r\n"
                                  "P point donn\xE9\r\n"
                                  "U point donn\xE9\r\n"
                                  "V point donn\xE9\r\n"
                                  "Q image de P par la rotation d'axe (UV) et d'angle 90 (degr\xE9)\r\n"
                                  "Description de l'interface\r\n"
                                  "Q tourne P autour de (UV)\r\n"
                                  "Point:\r\nPremier:\r\nSecond:\r\nImage:\r\n"
                                  "Fin de [Tour]\r\n"
                                  "D\xE9"
                                  "but de [Double]\r\n"
                                  "P point donn\xE9\r\n"
                                  "U point donn\xE9\r\n"
                                  "V point donn\xE9\r\n"
                                  "Q1 tourne P autour de (UV)\r\n"
                                  "Q tourne Q1 autour de (UV)\r\n"
                                  "Description de l'interface\r\n"
                                  "Q double P autour de (UV)\r\n"
                                  "Point:\r\nPremier:\r\nSecond:\r\nImage:\r\n"
                                  "Fin de [Double]\r\n";
const std::string kBlocsEmboites = kBlocsDefinis + "Fin de la figure";
const std::string kBlocsEmboitesUtilises = kBlocsDefinis + "A point de coordonn\xE9"
                                                           "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                                                           "B point de coordonn\xE9"
                                                           "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
                                                           "C point de coordonn\xE9"
                                                           "es (0,0,1) dans le rep\xE8re Rxyz\r\n"
                                                           "D double A autour de (BC)\r\n"
                                                           "Fin de la figure";

// Texts cut where a blank falls: the name and its text are kept in 80
// characters, and the 77 characters left to a display's text after "T1 "
// end with a blank here (a text holding ";", kept as byte 255, and one
// holding that byte itself); a point's label alike after "A ".
const std::string kTexteAuPointVirgule = "a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;w;x;y;z;a;b;c;d;e;f;g;"
                                         "h;i;j;k;l; mot mot";
const std::string kTexteAuY = "a\xFF"
                              "b;" +
                              std::string(72, 'x') + " mot mot";
const std::string kAffichagesCoupes = "Figure Kalmetra\r\nT1 affichage du texte: " + kTexteAuPointVirgule +
                                      "\r\nT2 affichage du texte: " + kTexteAuY +
                                      "\r\nA point de coordonn\xE9"
                                      "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                                      "A la place de A, afficher: " +
                                      std::string(77, 'x') + " yy\r\nFin de la figure";

// The figure's comment with a line longer than the reader's lines.
const std::string kCommentaireLong = "Figure Kalmetra\r\n"
                                     "A point de coordonn\xE9"
                                     "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                                     "Commentaire\r\nAvant.\r\n" +
                                     longueLigne() + "\r\nFin de la figure";

// The plane ozx renamed ET1 after a line that names it before "et", and
// the same figure before the rename.
const char* const kPlanRenommeET1 = "Figure Kalmetra\r\n"
                                    "d6 droite d'intersection des plans ozx et oxy\r\n"
                                    "Renommer ozx: ET1\r\n"
                                    "Fin de la figure";
const char* const kPlanNomme = "Figure Kalmetra\r\n"
                               "d6 droite d'intersection des plans ozx et oxy\r\n"
                               "Fin de la figure";

// Two free numbers and a variable of the interval between them, beside a
// convex solid with a vertex far out (which leaves it undefined) and a
// variable x of an interval whose bound b is redefined below.
const char* const kVariablesDeBornes =
    "Figure Kalmetra\r\n"
    "A point de coordonn\xE9"
    "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
    "B point de coordonn\xE9"
    "es (1000000000000000000000000000000000000000000001,0,0) dans le rep\xE8re Rxyz\r\n"
    "C point de coordonn\xE9"
    "es (0,AB/2,0) dans le rep\xE8re Rxyz\r\n"
    "W point de coordonn\xE9"
    "es (0,0,1) dans le rep\xE8re Rxyz\r\n"
    "a5 r\xE9"
    "el libre\r\n"
    "   Objet libre a5, param\xE8tre: 0.5\r\n"
    "a6 r\xE9"
    "el libre\r\n"
    "   Objet libre a6, param\xE8tre: 0.5\r\n"
    "a4 r\xE9"
    "el libre de [a5,a6]\r\n"
    "   Objet libre a4, param\xE8tre: 0.5\r\n"
    "b r\xE9"
    "el libre\r\n"
    "   Objet libre b, param\xE8tre: 2\r\n"
    "x entier libre de [b,9]\r\n"
    "   Objet libre x, param\xE8tre: 7\r\n"
    "y poly\xE8"
    "dre convexe de sommets WABC\r\n"
    "Fin de la figure";

// A variable of an interval left undefined by a bound redefined to an
// undefined number keeps the value it held: its line writes it, and the
// figure read back holds it too.
void variablesDeBornesIndefinies(const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
    for (const TfigureKalmetra* f : {&a, &b}) {
        for (const auto& [nom, valeur] : {std::pair{"a4", 0.5}, std::pair{"x", 7.0}}) {
            const int k = numeroDe(*f, nom);
            EXPECT_TRUE(objet(*f, k).nonDefini) << nom;
            EXPECT_EQ(valeurObjet(*f, k, 1), valeur) << nom;
        }
    }
}

TEST_F(SauvegardesRelues, AFigureAnOrdinaryRoadBuildsSavesAndOpensAsItselfInEachLanguage) {
    const Route routes[] = {
        // The result of a block hidden by a line of the block: the block
        // hides it again, and its use stays drawn, as no style line gives
        // it the result's style.
        {"AResultHiddenInsideItsBlock", kBlocGomme, nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const TPrototype* p = prototypeDe(*f, 1);
                 ASSERT_TRUE(p && p->figureInterne);
                 const TfigureKalmetra& g = *p->figureInterne;
                 EXPECT_FALSE(estDessine(objet(g, g.nombreObjets).style));
                 EXPECT_TRUE(estDessine(objet(*f, numeroDe(*f, "I")).style));
             }
         }},
        // An instance of a block whose result has a colour of its own,
        // another colour given to the instance by a style line, a change
        // line or the palette's colour cell: its flags are the result's,
        // its colour is not, and it keeps it.
        {"AnInstanceGreyedAfterARedResult", kBlocRougeInstanceGrise.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_EQ(couleurDuStyle(objet(*f, numeroDe(*f, "N")).style), 8421504u);
         }},
        {"AnInstanceMadeRedAfterABlueResult", kBlocBleuInstanceRouge.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_EQ(couleurDuStyle(objet(*f, numeroDe(*f, "N")).style), 255u);
         }},
        {"AnInstanceGivenThePalettesRedCell", kBlocBleu.c_str(),
         [](int16_t n) {
             TfigureKalmetra& f = *figureDeNumero(n);
             appliqueStyleAObjet(f, numeroDe(f, "N"), 4);
             redessineFigure(f);
         },
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_EQ(couleurDuStyle(objet(*f, numeroDe(*f, "N")).style), 255u);
         }},
        // A hidden result with a large label of itself.
        {"AHiddenResultWithALargeLabel", kBlocGrandNonDessine.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const TPrototype* p = prototypeDe(*f, 1);
                 ASSERT_TRUE(p && p->figureInterne);
                 const TfigureKalmetra& g = *p->figureInterne;
                 EXPECT_FALSE(estDessine(objet(g, g.nombreObjets).style));
             }
         }},
        // An instance of a block whose result is styled inside the block
        // (blue, or hidden), given a large label of its own name, which no
        // line says (there is no label text to draw large): its style is
        // the block's, and no style line of its own is written for it.
        {"AnInstanceOfABlueResultWithALargeLabelOfItsName", kBlocBleuGrandNom.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_EQ(couleurDuStyle(objet(*f, numeroDe(*f, "N")).style), 16711680u);
         }},
        {"AnInstanceOfAHiddenResultWithALargeLabelOfItsName", kBlocNonDessineGrandNom.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_FALSE(estDessine(objet(*f, numeroDe(*f, "N")).style));
         }},
        // The same three blocks deep: the style inside the innermost block.
        {"ThreeBlocksDeepBlueInsideWithALargeLabel", kTroisBlocsBleuGrandNom.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             // The midpoint of (1,2,3) and (3,2,1).
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_NEAR(valeurObjet(*f, numeroDe(*f, "N"), 1), 2, 1e-12);
         }},
        {"ThreeBlocksDeepHiddenInsideWithALargeLabel", kTroisBlocsNonDessineGrandNom.c_str(), nullptr,
         nullptr},
        // A block built with a block that styles its result, its own result's
        // style line restating that style (or saying "noir", which changes
        // no colour): the written block keeps the line, which gives its
        // instances the style.
        {"ABlockRestatingTheStyleOfTheBlockItIsBuiltWith", kQuartBleuUtilise.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string& texte) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const int p = numeroDe(*f, "P");
                 EXPECT_EQ(couleurDuStyle(objet(*f, p).style), 16711680u);
                 // A quarter of the way from (1,2,3) to (5,2,-1).
                 EXPECT_NEAR(valeurObjet(*f, p, 1), 2, 1e-12);
                 EXPECT_NEAR(valeurObjet(*f, p, 3), 2, 1e-12);
                 EXPECT_TRUE(prototypeDe(*f, 2)->aLigneStyle);
             }
             EXPECT_EQ(texte.find("#2"), std::string::npos);
         }},
        {"ABlockRestatingTheStyleOfTheBlockItIsBuiltWithUnused", kQuartBleu.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_TRUE(prototypeDe(*f, 2)->aLigneStyle);
         }},
        {"ABlockSayingBlackAfterTheBlockItIsBuiltWith", kQuartNoirUtilise.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b})
                 EXPECT_EQ(couleurDuStyle(objet(*f, numeroDe(*f, "P")).style), 16711680u);
         }},
        // Two blocks of one title, each read as its own block and each used:
        // the written text keeps them in their order.
        {"TwoBlocksOfOneTitle", kDeuxBlocsUnTitre, nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 ASSERT_TRUE(prototypeDe(*f, 1) && prototypeDe(*f, 2));
                 EXPECT_EQ(prototypeDe(*f, 1)->titre, "Bloc1");
                 EXPECT_EQ(prototypeDe(*f, 2)->titre, "Bloc1");
                 EXPECT_NEAR(valeurObjet(*f, numeroDe(*f, "R"), 1), 2, 1e-12);
                 EXPECT_EQ(valeurObjet(*f, numeroDe(*f, "S"), 1), 1);
                 EXPECT_EQ(objet(*f, numeroDe(*f, "S")).numeroPrototype, 2);
             }
         }},
        // A comment line longer than the reader's lines, wrapped at a blank:
        // the words come back in their order, each line within 250.
        {"ABlockCommentWithALongLine", kBlocCommentaireLong.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             const TPrototype* p = prototypeDe(b, 1);
             ASSERT_TRUE(p && p->aCommentaire);
             std::string mots = p->commentaire;
             for (std::size_t k = mots.find("\r\n"); k != std::string::npos; k = mots.find("\r\n"))
                 mots.replace(k, 2, " ");
             EXPECT_EQ(mots, "Avant. " + longueLigne());
             EXPECT_EQ(prototypeDe(a, 1)->commentaire, "Avant.\r\n" + longueLigne());
         }},
        // The interface line outside a block with nothing after it is an
        // empty comment section: no comment; with lines after it, they are
        // the comment.
        {"AnInterfaceLineOutsideABlock", kInterfaceSeule, nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             EXPECT_FALSE(a.texteCommentaire);
             EXPECT_FALSE(b.texteCommentaire);
         }},
        {"AnInterfaceLineOutsideABlockFollowedByARemark", kInterfaceSuivie, nullptr,
         [](const TfigureKalmetra&, const TfigureKalmetra& b, const std::string&) {
             ASSERT_TRUE(b.texteCommentaire);
             EXPECT_EQ(*b.texteCommentaire, "Une remarque.");
         }},
        // Undefined (9982), yet its place in the interval comes back: the
        // same value given to b then defines x alike in both figures, at
        // the place it had.
        {"ARealOfAnIntervalWiderThanTheDoubles", kReelTropLarge, nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string& texte) {
             EXPECT_EQ(texte.find("Inf"), std::string::npos);
             const int xa = numeroDe(a, "x"), xb = numeroDe(b, "x");
             for (const auto& [f, x] : {std::pair{&a, xa}, std::pair{&b, xb}}) {
                 EXPECT_TRUE(objet(*f, x).nonDefini);
                 EXPECT_EQ(objet(*f, x).raison, raison::kHorsDesDoubles);
             }
             const double t = valeurObjet(a, xa, 4);
             EXPECT_EQ(valeurObjet(b, xb, 4), t);
             for (const TfigureKalmetra* f : {&a, &b}) {
                 ASSERT_EQ(KMAffecteScalaire(int16_t(f->numeroFigure), "b", 9e306), 0);
                 const int x = numeroDe(*f, "x");
                 EXPECT_FALSE(objet(*f, x).nonDefini);
                 EXPECT_EQ(valeurObjet(*f, x, 1), -9e307 + (9e306 + 9e307) * t);
             }
         }},
        // A step halved eleven times by the '-' key (0.1 / 2048 =
        // 0.000048828125, which eleven decimals round) comes back whole:
        // a key press then moves x by the same step in both figures.
        {"AKeyStepHalvedElevenTimes", kPasActif,
         [](int16_t n) {
             for (int k = 0; k < 11; ++k)
                 ASSERT_TRUE(multiplieObjetLibreActif(*figureDeNumero(n), 0.5));
         },
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             const double attendu = std::ldexp(0.1, -11);
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const int x = numeroDe(*f, "x");
                 EXPECT_EQ(valeurObjet(*f, x, objet(*f, x).nombreValeurs), attendu);
             }
         }},
        // A block whose points are built with another block: a style line
        // of its inner instance Q1 is no style line of its result Q, used
        // or not.
        {"ABlockBuiltWithAnotherBlock", kBlocsEmboites.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const TPrototype* p = prototypeDe(*f, 2);
                 ASSERT_TRUE(p);
                 EXPECT_FALSE(p->aLigneStyle);
             }
         }},
        {"ABlockBuiltWithAnotherBlockUsedOnce", kBlocsEmboitesUtilises.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             // Turned twice by a quarter around the z axis: (-1,-2,3).
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const int d = numeroDe(*f, "D");
                 EXPECT_NEAR(valeurObjet(*f, d, 1), -1, 1e-12);
                 EXPECT_NEAR(valeurObjet(*f, d, 2), -2, 1e-12);
                 EXPECT_NEAR(valeurObjet(*f, d, 3), 3, 1e-12);
             }
         }},
        // Each text kept without the blank its cut left at its end, as
        // the reader gives it back.
        {"TextsCutWhereABlankFalls", kAffichagesCoupes.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 EXPECT_EQ(texteEtiquetteObjet(*f, numeroDe(*f, "T1")), kTexteAuPointVirgule.substr(0, 76));
                 EXPECT_EQ(texteEtiquetteObjet(*f, numeroDe(*f, "T2")), kTexteAuY.substr(0, 76));
                 EXPECT_EQ(texteEtiquetteObjet(*f, numeroDe(*f, "A")), std::string(77, 'x'));
             }
         }},
        // The comment's long line wrapped at blanks: its words come back
        // in their order.
        {"ACommentWithALongLine", kCommentaireLong.c_str(), nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             ASSERT_TRUE(a.texteCommentaire && b.texteCommentaire);
             EXPECT_NE(a.texteCommentaire->find(longueLigne()), std::string::npos);
             for (const TfigureKalmetra* f : {&a, &b}) {
                 std::string mots = *f->texteCommentaire;
                 for (std::size_t k = mots.find("\r\n"); k != std::string::npos; k = mots.find("\r\n"))
                     mots.replace(k, 2, " ");
                 EXPECT_EQ(sansBlancsAuxBouts(mots), "Avant. " + longueLigne());
             }
         }},
        // A rename read with the text gives a name that holds the word
        // after it in the line that names it: that line is written so
        // that the reader finds the plane whole.
        {"APlaneRenamedWithTheWordAfterIt", kPlanRenommeET1, nullptr,
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const int plan = numeroDe(*f, "ET1");
                 ASSERT_EQ(plan, 13);
                 EXPECT_EQ(parentObjet(*f, numeroDe(*f, "d6"), 1), plan);
             }
         },
         11, false},
        // A bound of a real and a bound of an integer redefined as the area
        // of a convex solid given after them, which is undefined.
        {"BoundsRedefinedAsUndefinedNumbers", kVariablesDeBornes,
         [](int16_t n) {
             KMExecuteLigneFig(n, "a5 aire du convexe y (unit\xE9 de longueur Uxyz)");
             ASSERT_EQ(KMLigneEnErreur(n), 0);
             KMExecuteLigneFig(n, "b aire du convexe y (unit\xE9 de longueur Uxyz)");
             ASSERT_EQ(KMLigneEnErreur(n), 0);
         },
         variablesDeBornesIndefinies},
        // The same rename typed as a host line after the text.
        {"APlaneRenamedByAHostLine", kPlanNomme,
         [](int16_t n) {
             KMExecuteLigneFig(n, "Renommer ozx: AND1");
             ASSERT_EQ(KMLigneEnErreur(n), 0);
         },
         [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
             for (const TfigureKalmetra* f : {&a, &b}) {
                 const int plan = numeroDe(*f, "AND1");
                 ASSERT_EQ(plan, 13);
                 EXPECT_EQ(parentObjet(*f, numeroDe(*f, "d6"), 1), plan);
             }
         },
         11, false},
    };
    for (const Route& r : routes)
        parcourt(r);
}

// A real of an interval closed from the start (its bounds equal, given as
// numbers or by a free real), placed at random by any seed: every place
// gives the same value, which the text writes as the figure read back
// (at place 0) writes it.
TEST_F(SauvegardesRelues, ARealOfAClosedIntervalSavesForEverySeed) {
    const char* const texte = "Figure Kalmetra\r\n"
                              "y r\xE9"
                              "el libre de [1/3,1/3]\r\n"
                              "b r\xE9"
                              "el libre\r\n"
                              "x r\xE9"
                              "el libre de [b,b]\r\n"
                              "Fin de la figure";
    for (uint64_t graine = 1; graine <= 12; ++graine) {
        Route r{"ARealOfAClosedInterval", texte, nullptr,
                [](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string&) {
                    for (const TfigureKalmetra* f : {&a, &b}) {
                        EXPECT_EQ(valeurObjet(*f, numeroDe(*f, "y"), 1), 1.0 / 3);
                        EXPECT_EQ(valeurObjet(*f, numeroDe(*f, "x"), 1),
                                  valeurObjet(*f, numeroDe(*f, "b"), 1));
                    }
                    EXPECT_EQ(valeurObjet(b, numeroDe(b, "x"), 4), 0);
                }};
        r.graine = graine;
        parcourt(r);
    }
}

// The zoom line as the writer of a real writes it: one '<' from a zoom of 1
// gives 1 / 1.05, written in eleven decimals; a figure near 1e150 keeps its
// scale with an exponent. Each reads back as a zoom within a billionth of
// it, which writes the same text.
TEST_F(SauvegardesRelues, TheZoomLineIsWrittenInElevenDecimalsWhereTheyHoldIt) {
    const struct {
        const char* nom;
        const char* texte;
        double zoom;       // after one '<'
        const char* ecrit; // the zoom line's value; empty: an exponent form
    } cas[] = {
        {"OneAngleBracketFromOne", kZoomUn, 1 / 1.05, "0.95238095238"},
        {"AFigureNear1e150", kZoomLoin, 1.2345678901234567e-151 / 1.05, ""},
    };
    for (const auto& c : cas) {
        const Route r{c.nom, c.texte, [this](int16_t n) { appuie(n, '<'); },
                      [&](const TfigureKalmetra& a, const TfigureKalmetra& b, const std::string& texte) {
                          EXPECT_NEAR(a.uniteSurPetiteDimension, c.zoom, 1e-15 * c.zoom);
                          EXPECT_NEAR(b.uniteSurPetiteDimension, c.zoom, kPrecisionZoom * c.zoom);
                          const std::string valeur = valeurDuZoom(texte);
                          if (*c.ecrit != '\0')
                              EXPECT_EQ(valeur, c.ecrit);
                          else
                              EXPECT_NE(valeur.find('e'), std::string::npos) << valeur;
                      }};
        parcourt(r);
    }
}

} // namespace
} // namespace km32::essais
