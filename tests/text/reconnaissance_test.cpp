#include "text/reconnaissance.h"

#include <gtest/gtest.h>

#include <map>

#include "phrases_essai.h"
#include "platform/boites.h"
#include "text/langue_texte.h"
#include "text/ligne_figure.h"
#include "text/ligne_relisible.h"

namespace km32 {
namespace {

using essai::fixe;
using essai::w;

class Reconnaissance : public essai::AvecPhrases {
  protected:
    void SetUp() override {
        AvecPhrases::SetUp();
        fixe(1, 2000, "#2 affichage du texte: #1");
        fixe(1, 2010, "#5 point de coordonnées (#2,#3,#4) dans le repère #1 (unité de longueur #6)");
        fixe(1, 2011, "#5 point de coordonnées (#2,#3,#4) dans le repère #1");
        fixe(1, 2016, "#2 milieu du segment #1");
        fixe(1, 2020, "#3 point d'intersection des droites #1 et #2");
        fixe(1, 2201, "#2 = #1");
        fixe(1, 2245, "Fin de la figure");
        fixe(1, 2329, "Point #1 sur #2");
        fixe(1, 2368, "Teste point #1 sur #2");
        fixe(2, 2016, "#2 midpoint of segment #1");
    }

    TLigneFigure reconnais(const std::string& ligneUtf8) {
        TLigneFigure l;
        l.ligne = w(ligneUtf8);
        l.codeLigne = 1;
        prepareLigneFigure(l);
        reconnaitLigne(l);
        return l;
    }
};

TEST_F(Reconnaissance, LinesOfASmallTable) {
    struct Cas {
        const char* ligne;
        uint16_t code; // 0: refused with 616
        std::map<int, std::string> arguments;
    };
    const Cas cas[] = {
        {"M milieu du segment [AB]", 2016, {{2, "M"}, {1, "[AB]"}}},
        {"P point de coordonnées (1,2,3) dans le repère Rxyz",
         2011,
         {{5, "P"}, {2, "1"}, {3, "2"}, {4, "3"}, {1, "Rxyz"}}},
        // 2011 would take it too, but 2010 comes first.
        {"P point de coordonnées (1,2,3) dans le repère Rxyz (unité de longueur u)",
         2010,
         {{5, "P"}, {1, "Rxyz"}, {6, "u"}}},
        {"a = 3*x+1", 2201, {{2, "a"}, {1, "3*x+1"}}},
        {"x = f(2", 0, {}},
        {"T affichage du texte: bonjour (a", 2000, {{2, "T"}, {1, "bonjour (a"}}},
        {"Point M sur d", 2329, {{1, "M"}, {2, "d"}}},
        {"Teste point M sur d", 2368, {{1, "M"}, {2, "d"}}},
        // Holding "TESTE", it is only tried against the test patterns.
        {"T affichage du texte: je teste", 0, {}},
        {"T affichage du texte: je test", 2000, {{1, "je test"}}},
        {"fin de la figure", 2245, {}},
        {"bonjour", 0, {}},
    };
    for (const Cas& c : cas) {
        TLigneFigure l = reconnais(c.ligne);
        if (c.code == 0) {
            EXPECT_EQ(l.erreur, kPhraseIncorrecte) << c.ligne;
            EXPECT_EQ(l.codeLigne, 1) << c.ligne; // left as it was
            continue;
        }
        EXPECT_EQ(l.erreur, 0) << c.ligne;
        EXPECT_EQ(l.codeLigne, c.code) << c.ligne;
        for (const auto& [slot, texte] : c.arguments)
            EXPECT_EQ(l.arguments[slot], w(texte)) << c.ligne;
    }
}

TEST_F(Reconnaissance, BracketCheckExemptions) {
    for (uint16_t n : {2000, 2001, 2002, 2359, 2360, 2362, 2401, 2402})
        EXPECT_FALSE(controleParenthesesDuModele(n)) << n;
    for (uint16_t n : {2003, 2016, 2358, 2363, 2400, 2403, 2442})
        EXPECT_TRUE(controleParenthesesDuModele(n)) << n;
}

TEST_F(Reconnaissance, OneTablePerLanguageBuiltOnce) {
    const TTableDesModeles* francais = &tableDesModelesDeLangue(1);
    EXPECT_EQ(tableDesModeles(), francais);
    // A later change of the phrases does not rebuild an existing table.
    fixe(1, 2016, "#2 autre chose #1");
    EXPECT_EQ(&tableDesModelesDeLangue(1), francais);
    EXPECT_EQ((*francais)[16].modele, "\\MILIEU DU SEGMENT\\");

    essai::langue(2);
    const TTableDesModeles* anglais = &tableDesModelesDeLangue(2);
    EXPECT_NE(anglais, francais);
    EXPECT_EQ(tableDesModeles(), anglais);
    EXPECT_EQ(reconnais("M midpoint of segment [AB]").codeLigne, 2016);
    EXPECT_EQ(reconnais("M milieu du segment [AB]").erreur, kPhraseIncorrecte);
    EXPECT_EQ(&tableDesModelesDeLangue(1), francais);
}

TEST_F(Reconnaissance, OrderCheckReportsAPatternThatHidesALaterOne) {
    essai::phrases().clear();
    fixe(1, 2003, "#2 milieu de #1");
    fixe(1, 2004, "#2 milieu de #1 et #3"); // hidden by 2003
    fixe(1, 2005, "#1 point libre");        // ends with a piece: hides nothing
    fixe(1, 2006, "#1 point libre dans l'espace");
    fixe(1, 2007, "#2 cercle de centre #1 et #3"); // the longer one first: fine
    fixe(1, 2008, "#2 cercle de centre #1");
    tableDesModelesDeLangue(1);
    const std::vector<PaireModeles> paires = verifieOrdreModeles();
    EXPECT_EQ(paires, (std::vector<PaireModeles>{{2003, 2004}}));
    ASSERT_EQ(platform::boitesDemandees().size(), 1u);
    EXPECT_EQ(platform::boitesDemandees()[0].titre, "Ordre incorrect 2003 2004");
    EXPECT_EQ(platform::boitesDemandees()[0].texte, "#2 milieu de #1\r\n#2 milieu de #1 et #3");
}

// Applying a language again (each figure whose text names its language does)
// does not compare the patterns of a table already checked: the pair shows
// once per table built, and again only after the tables were freed.
TEST_F(Reconnaissance, OrderOfATableIsCheckedOncePerTableBuilt) {
    essai::phrases().clear();
    fixe(1, 2003, "#2 milieu de #1");
    fixe(1, 2004, "#2 milieu de #1 et #3"); // hidden by 2003
    libereTablesDesModeles();
    platform::boitesDemandees().clear();
    for (int fois = 0; fois < 5; ++fois)
        appliqueLangueSysteme(1);
    EXPECT_EQ(platform::boitesDemandees().size(), 1u);
    libereTablesDesModeles();
    appliqueLangueSysteme(1);
    appliqueLangueSysteme(1);
    EXPECT_EQ(platform::boitesDemandees().size(), 2u);
    // The full check asked for by name still reports every time.
    EXPECT_EQ(verifieOrdreModeles(), (std::vector<PaireModeles>{{2003, 2004}}));
    EXPECT_EQ(platform::boitesDemandees().size(), 3u);
}

// A pattern whose words all come back, in order, in a later and longer one
// would take the extra words of the later one into a placeholder: a line
// that the longer pattern matches too is read by the longer one.
TEST_F(Reconnaissance, ALongerLaterPatternWinsOverTheShorterOneThatWouldTakeItsWords) {
    essai::phrases().clear();
    fixe(1, 2003, "#2 milieu de #1");
    fixe(1, 2004, "#2 milieu de #1 et #3");
    fixe(1, 2135, "#3 (Taste #2) Spur von #1 behalten");
    fixe(1, 2138, "#3 (Taste #2) Spur von #1 nach Wahl behalten");
    fixe(1, 2140, "#2 point libre");
    fixe(1, 2141, "#2 point libre sur #1");
    struct Cas {
        const char* ligne;
        uint16_t code;
        std::map<int, std::string> arguments;
    };
    const Cas cas[] = {
        {"tr (Taste T) Spur von M nach Wahl behalten", 2138, {{1, "M"}, {2, "T"}, {3, "tr"}}},
        {"tr (Taste T) Spur von M behalten", 2135, {{1, "M"}, {2, "T"}, {3, "tr"}}},
        {"I milieu de A et B", 2004, {{1, "A"}, {2, "I"}, {3, "B"}}},
        {"I milieu de A", 2003, {{1, "A"}, {2, "I"}}},
        // The shorter pattern ends with its words: it cannot take more.
        {"P point libre sur d", 2141, {{1, "d"}, {2, "P"}}},
        {"P point libre", 2140, {{2, "P"}}},
    };
    for (const Cas& c : cas) {
        TLigneFigure l = reconnais(c.ligne);
        EXPECT_EQ(l.erreur, 0) << c.ligne;
        EXPECT_EQ(l.codeLigne, c.code) << c.ligne;
        for (const auto& [slot, texte] : c.arguments)
            EXPECT_EQ(l.arguments[slot], w(texte)) << c.ligne;
    }
}

// A pattern that skips a number (the sequence with one first term has no
// #5, its unit is #6) gives its line arguments up to its highest number: the
// unit reaches the argument text, and the skipped slot is empty whatever an
// earlier pattern left there. Its coded form keeps the unit in its place.
TEST_F(Reconnaissance, APatternThatSkipsANumberKeepsItsLastArgument) {
    fixe(1, 2183, "#4 suite définie à partir de #1 par #3 et le premier terme #2 (unité de longueur #6)");
    const std::string ligneUtf8 =
        "w suite définie à partir de 0 par w(n)=2*w(n-1) et le premier terme 1 (unité de longueur U2)";
    TLigneFigure l;
    l.ligne = w(ligneUtf8);
    prepareLigneFigure(l);
    l.arguments[5] = "reste";
    reconnaitLigne(l);
    ASSERT_EQ(l.erreur, 0);
    EXPECT_EQ(l.codeLigne, 2183);
    EXPECT_EQ(l.nombreArguments, 6);
    EXPECT_EQ(l.arguments[5], "");
    EXPECT_EQ(l.arguments[6], "U2");
    assembleArgumentsLigne(l);
    EXPECT_EQ(l.texteArguments, "0;1;w(n)=2*w(n-1);w;U2");

    std::string codee;
    ecritLigneCodee(l, codee);
    EXPECT_EQ(codee, ";\\;2183;\\;0;\\;1;\\;w(n)=2*w(n-1);\\;w;\\;;\\;U2");
    // The writer's coded form of the object's parameters, the skipped
    // number given an empty one, is that line.
    EXPECT_EQ(ligneCodee(2183, "0;1;w(n)=2*w(n-1);w;;U2"), "\r\n" + codee);
    TLigneFigure relue;
    relue.ligne = codee;
    prepareLigneFigure(relue);
    reconnaitLigne(relue);
    ASSERT_EQ(relue.erreur, 0);
    EXPECT_EQ(relue.codeLigne, 2183);
    EXPECT_EQ(relue.texteArguments, l.texteArguments);
}

// Runs on whatever the phrase lookup holds; skipped while it holds no patterns.
TEST(OrdreDesModeles, NoPairInTheRealTables) {
    termineLangueTexte();
    fixeSourcePhrases(nullptr);
    std::vector<PaireModeles> paires;
    fixeAfficheurOrdre([](const std::string&, const std::string&) {});
    bool vu = false;
    for (uint16_t langue = 1; langue <= 3; ++langue) {
        essai::langue(langue);
        if (phraseDeSource(2016).empty()) continue;
        vu = true;
        tableDesModelesDeLangue(langue);
        EXPECT_EQ(verifieOrdreModeles(), paires) << "language " << langue;
    }
    fixeAfficheurOrdre(nullptr);
    termineLangueTexte();
    essai::langue(0);
    if (!vu) GTEST_SKIP() << "no sentence patterns in the phrase tables yet";
}

} // namespace
} // namespace km32
