// What a message names is what the user typed, on every road a host offers:
// the assignment lines and the assignment dialogs name the same unknown name,
// a ";" typed in a dialog's answer comes back as ";", a creation-phrase query
// about a name the figure lacks fails with no block, and a message shown
// while a text runs tells the line it is about. In the three languages.
#include <string>
#include <utility>
#include <vector>

#include "etats_figure_banc.h"

namespace km32::essais {
namespace {

namespace p = platform;

const char* const kFigure = "Figure Kalmetra\r\n"
                            "a réel libre de [-10,10]\r\n"
                            "P point libre dans l'espace\r\n"
                            "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                            "B point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
                            "Fin de la figure\r\n";
constexpr uint16_t kNomInconnu = 537, kDeuxiemeCaractere = 640;
constexpr uint16_t kPhraseAffecteNombre = 2277, kPhraseAffecteCoordonnees = 2279;
constexpr uint16_t kPhraseCreationDe = 2314, kPhraseCreationsApres = 2315;

// Phrase k of the applied language with its marks "#1", "#2"... filled.
std::string rempli(uint16_t k, const std::vector<std::string>& valeurs) {
    std::string t = phraseDeNumero(k);
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        const std::string marque = "#" + std::to_string(i + 1);
        const std::size_t p = t.find(marque);
        if (p != std::string::npos) t.replace(p, marque.size(), valeurs[i]);
    }
    return t;
}

class MessagesSaisies : public BancEtatsFigure, public ::testing::WithParamInterface<int16_t> {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        figureDeTexte(kFigure);
        KMappliqueLangue(GetParam());
    }
    void TearDown() override {
        KMappliqueLangue(1);
        BancEtatsFigure::TearDown();
    }
    // Whether a box of the run showed exactly this text.
    static bool boiteMontree(const std::string& texte) {
        for (const auto& b : p::boitesDemandees())
            if (b.texte == texte) return true;
        return false;
    }
    static std::string boites() {
        std::string r;
        for (const auto& b : p::boitesDemandees())
            r += "[" + b.texte + "] ";
        return r;
    }
    // Runs a dialog command with its answers from line 1; the dialog stays
    // open on a refusal and is closed after.
    void dialogue(uint32_t k, const std::vector<std::string>& reponses) {
        commande(k);
        ASSERT_NE(fenetreDialogue(), nullptr) << k;
        int l = 1;
        for (const std::string& r : reponses)
            remplit(l++, r);
        p::boitesDemandees().clear();
        valide();
        ASSERT_NE(fenetreDialogue(), nullptr) << "command " << k << " was taken";
        p::envoieMessage(fenetreDuDialogue(), p::WM_KEYDOWN, p::VK_ESCAPE, 0);
        p::distribueJusquAuRepos();
    }
};

// An assignment whose value names what the figure lacks names that name,
// not the whole value, on the line and in the dialog alike; the figure
// keeps its text either way.
TEST_P(MessagesSaisies, AnUnknownNameInAnAssignedValueIsNamedAloneOnBothRoads) {
    struct Cas {
        uint16_t phrase;                 // the line's sentence
        std::vector<std::string> ligne;  // its blanks
        uint32_t commande;               // the dialog that does the same
        std::vector<std::string> champs; // its answers
        std::string inconnu;
    };
    const Cas cas[] = {
        {kPhraseAffecteNombre, {"a", "zz+1"}, 68, {"a", "zz+1"}, "zz"},
        {kPhraseAffecteNombre, {"a", "2*qq-1"}, 68, {"a", "2*qq-1"}, "qq"},
        {kPhraseAffecteCoordonnees, {"P", "1", "ww*2", "3", "Rxyz"}, 70, {"P", "1", "ww*2", "3"}, "ww"},
    };
    const std::string avant = texte();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.inconnu);
        p::boitesDemandees().clear();
        ligne(rempli(c.phrase, c.ligne));
        EXPECT_TRUE(boiteMontree(phrase(kNomInconnu, c.inconnu))) << boites();
        EXPECT_EQ(texte(), avant);
        dialogue(c.commande, c.champs);
        EXPECT_TRUE(boiteMontree(phrase(kNomInconnu, c.inconnu))) << boites();
        EXPECT_EQ(texte(), avant);
    }
}

// A ";" typed in an answer is carried as character 255 while the command
// runs; the message names the answer as typed, with its ";".
TEST_P(MessagesSaisies, ASemicolonTypedInAnAnswerIsShownAsTyped) {
    struct Cas {
        uint32_t commande;
        std::vector<std::string> champs;
        std::string message; // empty: any message that names the answer
    };
    const Cas cas[] = {
        {69, {"P", "B;A"}, ""},                    // the point to place on: not a point's name
        {91, {"B;A"}, phrase(kNomInconnu, "B;A")}, // the object to modify
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        dialogue(c.commande, c.champs);
        bool nomme = false;
        for (const auto& b : p::boitesDemandees()) {
            nomme = nomme ||
                    (c.message.empty() ? b.texte.find("B;A") != std::string::npos : b.texte == c.message);
            EXPECT_EQ(b.texte.find('\xFF'), std::string::npos) << b.texte;
        }
        EXPECT_TRUE(nomme) << boites();
    }
    // The rename names the objects' list as typed too.
    dialogue(90, {"A;B", "X Y"});
    EXPECT_FALSE(p::boitesDemandees().empty());
    for (const auto& b : p::boitesDemandees())
        EXPECT_EQ(b.texte.find('\xFF'), std::string::npos) << b.texte;
}

// A "\xFF" typed in an answer is carried as character 255 as a ";" is; the
// message names the answer as typed all the same, its "\xFF" kept apart from
// a ";" typed in another answer.
TEST_P(MessagesSaisies, AYTypedInAnAnswerIsShownAsTyped) {
    struct Cas {
        uint32_t commande;
        std::vector<std::string> champs;
        std::string message;
    };
    const Cas cas[] = {
        {91, {"B\xFF"}, phrase(kNomInconnu, "B\xFF")},                 // the object to modify
        {90, {"A B", "X\xFF Y"}, phrase(kDeuxiemeCaractere, "X\xFF")}, // the new names
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        dialogue(c.commande, c.champs);
        EXPECT_TRUE(boiteMontree(c.message)) << boites();
    }
}

// A creation-phrase query about a name that no object bears shows 537 and
// hands no block, as the header says of a query that fails; about a name
// the figure has, it hands the object's line.
TEST_P(MessagesSaisies, ACreationQueryAboutAMissingNameFailsWithNoBlock) {
    for (const uint16_t k : {kPhraseCreationDe, kPhraseCreationsApres}) {
        SCOPED_TRACE(k);
        p::boitesDemandees().clear();
        EXPECT_EQ(KMfournitHandleSurTexte(n, rempli(k, {"Zz9"}).c_str()), 0u);
        EXPECT_TRUE(boiteMontree(phrase(kNomInconnu, "Zz9"))) << boites();
    }
    const uint32_t bloc = KMfournitHandleSurTexte(n, rempli(kPhraseCreationDe, {"B"}).c_str());
    ASSERT_NE(bloc, 0u);
    const std::string reponse = texteDeBloc(bloc);
    EXPECT_EQ(reponse.rfind("\r\nB ", 0), 0u) << reponse;
    const uint32_t suite = KMfournitHandleSurTexte(n, rempli(kPhraseCreationsApres, {"A"}).c_str());
    ASSERT_NE(suite, 0u);
    const std::string apres = texteDeBloc(suite);
    EXPECT_NE(apres.find("\r\nB "), std::string::npos) << apres;
    EXPECT_EQ(apres.find("\r\nA "), std::string::npos) << apres;
}

INSTANTIATE_TEST_SUITE_P(Langues, MessagesSaisies, ::testing::Values(int16_t(1), int16_t(2), int16_t(3)));

// The boxes a host's message function receives, each with the line of the
// text running when it came.
std::vector<std::pair<std::string, int32_t>>& boitesEtLignes() {
    static std::vector<std::pair<std::string, int32_t>> b;
    return b;
}
int32_t noteBoiteEtLigne(const char* texte, const char*, uint32_t) {
    boitesEtLignes().emplace_back(texte, KMLigneEnLecture());
    return 1;
}

// A test line whose tolerance is refused runs on; its message comes with
// its own line, and the message of a later failing line with that line,
// in each language's text. Outside a text the line is 0.
TEST_F(BancHote, AMessageShownWhileATextRunsTellsItsLine) {
    const char* const entetes[] = {"Figure Kalmetra", "Kalmetra figure (English)",
                                   "Kalmetra Figur (Deutsch)"};
    KMInstalleAfficheurMessages(noteBoiteEtLigne);
    for (int langue = 1; langue <= 3; ++langue) {
        SCOPED_TRACE(langue);
        const std::string texte = std::string(entetes[langue - 1]) +
                                  "\r\na = 1\r\nb = 2\r\n"
                                  "Egalit\xE9 des valeurs de a et b (tol\xE9rance: 0.001)\r\n"
                                  "c = 3\r\nz = zz\r\nd = 4\r\n";
        boitesEtLignes().clear();
        const int16_t f = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(f, 0);
        EXPECT_EQ(KMLigneEnErreur(f), 6);
        KMappliqueLangue(int16_t(langue));
        const std::string tolerance = phraseDeNumero(620).substr(0, phraseDeNumero(620).find("#1")) + "0.001";
        const std::string inconnu = rempli(kNomInconnu, {"zz"});
        KMappliqueLangue(1);
        int lignesTolerance = 0, lignesInconnu = 0;
        for (const auto& [boite, numero] : boitesEtLignes()) {
            if (boite.find(tolerance) != std::string::npos) {
                EXPECT_EQ(numero, 4) << boite;
                ++lignesTolerance;
            }
            if (boite.find(inconnu) != std::string::npos) {
                EXPECT_EQ(numero, 6) << boite;
                ++lignesInconnu;
            }
        }
        EXPECT_GT(lignesTolerance, 0);
        EXPECT_GT(lignesInconnu, 0);
        EXPECT_EQ(KMLigneEnLecture(), 0);
        KMDetruitFigure(f);
    }
    KMInstalleAfficheurMessages(nullptr);
}

} // namespace
} // namespace km32::essais
