// A copy takes only what a line can say: every style word, label, trace
// selection and protection a figure can give an object, on an object that
// an iteration key copies, that a line redefines, or that is the result of
// a construction block, leaves a figure that saves and reads back equal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/texte.h"
#include "etats_figure_banc.h"
#include "figure_rouverte.h"
#include "model/calcul/style_courbe.h"
#include "model/prototypes/prototypes.h"
#include "model/style.h"

namespace km32::essais {
namespace {

namespace p = platform;

// K copies b, the point B built on it and the segment s through B.
const char* const kFigure = "Figure Kalmetra\r\n"
                            "a = 1\r\n"
                            "b = a+0.3\r\n"
                            "A point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
                            "B point de coordonnées (b,0,0) dans le repère Rxyz\r\n"
                            "s segment [AB]\r\n"
                            "K (touche K) itération: b, B, s en remplaçant a respectivement par b\r\n";

// The same point B as the result of a block: the lines of a row are given
// to its inner result M, and N is an instance.
const char* const kBloc = "Figure Kalmetra\r\n"
                          "Début de [Milieu]\r\n"
                          "A point donné\r\n"
                          "P point de coordonnées (1,1,1) dans le repère Rxyz\r\n"
                          "M milieu du segment [AP]\r\n";
const char* const kFinBloc = "Description de l'interface\r\n"
                             "M milieu de A\r\n"
                             "Point:\r\n"
                             "Milieu:\r\n"
                             "Fin de [Milieu]\r\n"
                             "C point de coordonnées (3,3,3) dans le repère Rxyz\r\n"
                             "N milieu de C\r\n";

// Each row: lines that give B (written #) or s (written %) a style word,
// a label, a trace selection or a protection.
struct Reglage {
    const char* quoi;
    std::vector<std::string> lignes;
    bool surPoint = true; // the block road has a point for its result
};
const Reglage kReglages[] = {
    {"a large label", {"A la place de #, afficher en grand: hello"}},
    {"a label", {"A la place de #, afficher: hello"}},
    {"a large label made small",
     {"A la place de #, afficher en grand: hello", "A la place de #, afficher: hi"}},
    {"name places, a thick mark, the name hidden, a colour",
     {"Dessin de #: rouge, nom au-dessus, nom à gauche, marque épaisse, nom non dessiné"}},
    {"a fine mark, name below and right", {"Dessin de #: marque fine, nom au-dessous, nom à droite"}},
    {"no mark, not drawn", {"Dessin de #: marque non dessinée, non dessiné"}},
    {"an RGB colour", {"Dessin de #: couleur RVB(10,20,30)"}},
    {"a large label and a style",
     {"A la place de #, afficher en grand: hello", "Dessin de #: bleu, nom au-dessus"}},
    {"a dashed thick blue segment", {"Dessin de %: tireté, trait épais, bleu"}, false},
    {"a segment not drawn", {"Dessin de %: non dessiné"}, false},
    {"traced", {"Sélection pour trace: #"}},
    {"traced in trace mode", {"Sélection pour trace: #", "Mode trace"}},
    {"protected except from a redefinition", {"Protéger # sauf d'une redéfinition"}},
};

class CopiesDicibles : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        fichier =
            std::filesystem::temp_directory_path() / ("km32-copies-" + std::to_string(::getpid()) + ".k3v");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(fichier, ec);
        BancEtatsFigure::TearDown();
    }
    static std::string remplace(std::string l, const std::string& point, const std::string& segment) {
        for (std::size_t k; (k = l.find('#')) != std::string::npos;)
            l.replace(k, 1, point);
        for (std::size_t k; (k = l.find('%')) != std::string::npos;)
            l.replace(k, 1, segment);
        return l;
    }
    // The figure checks, saves, and the file read into a new figure writes
    // the same text.
    void sauveEtRelit() {
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << utf8DeWindows1252(texte());
        const FigureRouverte relue(hote, n, fichier);
        ASSERT_GT(relue.numero(), 0);
        EXPECT_EQ(utf8DeWindows1252(texteDeBloc(KMTexteFigure(relue.numero()))), utf8DeWindows1252(texte()));
    }
    // A point without a label is not large; an object outside the traced
    // set, or any object outside a trace mode, carries no trace mark.
    void attendStyleDicible(const std::string& nom) {
        const int i = numero(nom);
        ASSERT_GT(i, 0) << nom;
        const TObjetFigure& o = objet(fig(), i);
        if (o.nature == kNaturePoint && texteEtiquetteObjet(fig(), i).empty()) {
            EXPECT_FALSE(avecMarquesNumeriques(o.style)) << nom;
        }
        if (!(fig().modeTrace || fig().modeTraceALaDemande) || !fig().ensembleTrace.test(std::size_t(i))) {
            EXPECT_FALSE(selectionnePourTrace(o.style)) << nom;
        }
    }
    void appliqueLignes(const Reglage& r, const std::string& point, const std::string& segment) {
        for (const std::string& l : r.lignes) {
            ligne(windows1252DeUtf8(remplace(l, point, segment)));
            ASSERT_EQ(KMLigneEnErreur(n), 0) << remplace(l, point, segment);
        }
    }
    std::filesystem::path fichier;
};

TEST_F(CopiesDicibles, EveryStyleLabelTraceAndProtectionOfACopySaves) {
    figureDeTexte(kFigure);
    struct Route {
        const char* quoi;
        std::function<void()> copie;
        std::vector<std::string> objets; // whose style is checked after it
    };
    const Route routes[] = {
        {"nothing copied", [] {}, {"B"}},
        {"one press of the iteration key", [&] { KMKeyPress(n, 'k'); }, {"B", "B1", "s1"}},
        {"two presses of the iteration key",
         [&] {
             KMKeyPress(n, 'k');
             KMKeyPress(n, 'k');
         },
         {"B", "B1", "B2", "s2"}},
        {"the iteration run by its name", [&] { KMExecuteCommande(n, "K"); }, {"B", "B1"}},
        {"a redefinition of the point and of the segment",
         [&] {
             ligne(windows1252DeUtf8("B point de coordonnées (b,2,0) dans le repère Rxyz"));
             ligne("s segment [AB]");
         },
         {"B", "s"}},
    };
    for (const Route& route : routes)
        for (const Reglage& r : kReglages) {
            SCOPED_TRACE(std::string(route.quoi) + ": " + r.quoi);
            refaitFigure(kFigure);
            appliqueLignes(r, "B", "s");
            route.copie();
            p::distribueJusquAuRepos();
            for (const std::string& o : route.objets)
                if (numero(o) > 0) attendStyleDicible(o);
            sauveEtRelit();
        }
}

// The result of a block takes the style of its inner result: what the inner
// result holds that no line of the instance can say stays with the block.
TEST_F(CopiesDicibles, AnInstanceOfABlockTakesWhatALineCanSay) {
    figureDeTexte(std::string(kBloc) + kFinBloc);
    for (const Reglage& r : kReglages) {
        if (!r.surPoint) continue;
        SCOPED_TRACE(r.quoi);
        std::string texte = kBloc;
        for (const std::string& l : r.lignes)
            texte += remplace(l, "M", "") + "\r\n";
        refaitFigure(texte + kFinBloc);
        // The inner result holds what its lines gave it; the instance takes
        // what a line can say of it.
        const TtableDesPrototypes* table = tableDesPrototypesDe(fig());
        ASSERT_NE(table, nullptr);
        const TPrototype* bloc = table->prototypes[1].get();
        ASSERT_TRUE(bloc && bloc->figureInterne);
        const TfigureKalmetra& g = *bloc->figureInterne;
        if (std::string(r.quoi) == "a large label" || std::string(r.quoi) == "a large label and a style") {
            EXPECT_TRUE(avecMarquesNumeriques(objet(g, g.nombreObjets).style));
        }
        attendStyleDicible("N");
        sauveEtRelit();
        // A style given to the instance afterwards is written on its line.
        ligne(windows1252DeUtf8("Dessin de N: vert, nom au-dessous"));
        attendStyleDicible("N");
        sauveEtRelit();
    }
}

// A point's large label is said by the line of its label: a style line
// given after it, as the writer writes them, keeps it.
TEST_F(CopiesDicibles, AStyleLineKeepsALargeLabel) {
    figureDeTexte(kFigure);
    ligne("A la place de B, afficher en grand: hello");
    ligne(windows1252DeUtf8("Dessin de B: bleu, nom au-dessus"));
    EXPECT_TRUE(avecMarquesNumeriques(objet(fig(), numero("B")).style));
    EXPECT_TRUE(texteContientLigne("A la place de B, afficher en grand: hello")) << texte();
    sauveEtRelit();
}

// The style brush's numbered graduations on a point is its large label: a
// point without a label takes nothing a line could not say.
TEST_F(CopiesDicibles, TheBrushGivesAPointALargeLabelOnlyWithItsLabel) {
    figureDeTexte(kFigure);
    const struct {
        const char* etiquette;
        bool grand;
    } cas[] = {{nullptr, false}, {"A la place de B, afficher: hello", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etiquette ? c.etiquette : "no label");
        refaitFigure(kFigure);
        if (c.etiquette) ligne(c.etiquette);
        appliqueStyleAObjet(fig(), numero("B"), 29);
        EXPECT_EQ(avecMarquesNumeriques(objet(fig(), numero("B")).style), c.grand);
        sauveEtRelit();
    }
}

} // namespace
} // namespace km32::essais
