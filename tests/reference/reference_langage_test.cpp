// The reference of the figure language (docs/figure-language.md): the page
// committed is the one its generator makes from the data files today, and
// every example it shows is read by the library in French, English and
// German, after the small figure the page gives, with no line in error and
// as the sentence it illustrates.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../tools/langref/reference_langage.h"
#include "host/bibliotheque.h"
#include "km32.h"
#include "platform/boites.h"
#include "platform/fenetres.h"
#include "platform/plateforme.h"
#include "text/ligne_figure.h"
#include "text/reconnaissance.h"

namespace km32::essais {
namespace {

namespace ref = km32::reference;

const std::string kDepot = std::string(KM32_EXAMPLES) + "/..";

std::string contenu(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

// The library reads Windows-1252; the sentences of the three languages hold
// Latin-1 letters only.
std::string windows1252(const std::string& utf8) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            r += char(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            r += char(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            ADD_FAILURE() << "a character outside Latin-1 in: " << utf8;
            r += '?';
        }
    }
    return r;
}

// The texts of the message boxes the library shows.
std::vector<std::string>& boitesMontrees() {
    static std::vector<std::string> b;
    return b;
}
platform::ReponseSaisie noteBoite(const platform::DemandeBoite& d) {
    boitesMontrees().push_back(d.titre + ": " + d.texte);
    return {};
}

TEST(ReferenceLangage, TheCommittedPageIsTheOneItsGeneratorMakes) {
    const std::string attendue = ref::pageDeReference(ref::litSources(kDepot + "/data"));
    const std::string page = contenu(kDepot + "/docs/figure-language.md");
    EXPECT_TRUE(page == attendue) << "docs/figure-language.md is not current; write it again with\n"
                                     "  cmake --build --preset default --target reference_langage";
}

// A fault of the data file is named with its line: an unknown kind, a row
// whose blanks are not the sentence's.
TEST(ReferenceLangage, ARowThatDoesNotFitItsSentenceIsRefusedWithItsLine) {
    const std::string dossier = ::testing::TempDir() + "/km32_reference";
    std::filesystem::create_directories(dossier + "/phrases");
    for (const char* l : {"fr", "en", "de"})
        std::ofstream(dossier + "/phrases/" + l + ".tsv") << "2000\t#2 x #1\n2001\tY #1\n";
    std::ofstream(dossier + "/constructions.tsv") << "code\tidentifiant\n";
    struct Cas {
        std::string donnees;
        std::string message;
    };
    const std::vector<Cas> cas{
        {"2000\tpoints\tnombre=1\tnom=M\n2001\tpoints\tpoint=A\n", ""},
        {"2000\tpoints\tnombre=1\tnom=M\n2001\tpoints\tcouleurs=A\n", ":2: unknown kind of blank couleurs"},
        {"2000\tpoints\tnombre=1\n2001\tpoints\tpoint=A\n",
         ":1: sentence 2000 has 2 blanks in French, the row gives 1"},
        {"2000\tpoints\tnombre=1\tnom=M\n", "sentence 2001 (Y #1) has no row"},
        {"2000\tpoints\tnombre=1\tnom=M\n2001\tlignes\tpoint=A\n2001\tpoints\tpoint=A\n",
         ":3: sentence 2001 given twice"},
        {"2000\tpoints\tnombre=1\tnom=\n2001\tpoints\tpoint=A\n", ":1: blank #2 has no example"},
    };
    for (const Cas& c : cas) {
        std::ofstream(dossier + "/reference_langage.tsv") << c.donnees;
        std::string message;
        try {
            const ref::Sources s = ref::litSources(dossier);
            EXPECT_EQ(ref::ligneEnLangue(s, 1, ref::exempleDe(s.sentences[0])), "M x 1");
        } catch (const ref::ErreurReference& e) {
            message = e.what();
        }
        if (c.message.empty())
            EXPECT_EQ(message, "") << c.donnees;
        else
            EXPECT_NE(message.find(c.message), std::string::npos) << c.donnees << "\ngave: " << message;
    }
}

TEST(ReferenceLangage, EveryExampleReadsInTheThreeLanguages) {
    const ref::Sources s = ref::litSources(kDepot + "/data");
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
    platform::installeAfficheurBoite(noteBoite);
    KMInitialise();
    const platform::Fenetre hote = platform::creeFenetre(0, {100, 100, 500, 400}, nullptr, true);
    for (int langue = 0; langue < ref::kLangues; ++langue) {
        for (const ref::Sentence& e : s.sentences) {
            const std::vector<std::string> lignes = ref::texteDExemple(s, langue, e);
            std::string texte;
            for (const std::string& l : lignes)
                texte += windows1252(l) + "\r\n";
            boitesMontrees().clear();
            const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
            ASSERT_GT(n, 0);
            const int32_t enErreur = KMLigneEnErreur(n);
            // A sentence the page says is refused stops the text at its example.
            const int32_t attendu = e.refusee ? int32_t(lignes.size() - e.apres.size()) : 0;
            EXPECT_EQ(enErreur, attendu)
                << ref::kNomsLangues[std::size_t(langue)] << " example of " << e.numero << ": "
                << (enErreur > 0 && std::size_t(enErreur) <= lignes.size() ? lignes[std::size_t(enErreur - 1)]
                                                                           : std::string())
                << "\n"
                << (boitesMontrees().empty() ? "" : boitesMontrees().front());
            KMDetruitFigure(n);
            // The example is the sentence it illustrates, not one tried
            // before it (but for a sentence whose words an earlier one has).
            tableDesModelesDeLangue(uint16_t(langue + 1));
            TLigneFigure l;
            l.ligne = windows1252(ref::ligneEnLangue(s, langue, ref::exempleDe(e)));
            prepareLigneFigure(l);
            reconnaitLigne(l);
            EXPECT_EQ(l.erreur, 0) << l.ligne;
            EXPECT_EQ(l.codeLigne, ref::numeroLu(s, langue, e.numero))
                << ref::kNomsLangues[std::size_t(langue)] << ": " << l.ligne;
        }
    }
    tableDesModelesDeLangue(1);
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
}

// The blocks of the committed page that show an example in its place read
// in the language they name, after the page's figure in that language: a
// sentence the page says the reader refuses stops there, every other block
// reads whole. The page is read as written, not made again.
TEST(ReferenceLangage, EveryExampleInItsPlaceOnThePageReadsInItsLanguage) {
    const std::string page = contenu(kDepot + "/docs/figure-language.md");
    // The page's figures: the first three blocks, French, English, German.
    std::vector<std::string> figures;
    for (std::size_t p = page.find("```\n"); p != std::string::npos && figures.size() < 3;
         p = page.find("```\n", page.find("```\n", p + 4) + 4))
        figures.push_back(page.substr(p + 4, page.find("```\n", p + 4) - p - 4));
    ASSERT_EQ(figures.size(), 3u);
    ASSERT_EQ(figures[1].rfind("Kalmetra figure (English)", 0), 0u);
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
    platform::installeAfficheurBoite(noteBoite);
    KMInitialise();
    const platform::Fenetre hote = platform::creeFenetre(0, {100, 100, 500, 400}, nullptr, true);
    int lus[ref::kLangues] = {};
    const std::string marque = "The example in its place (in ";
    for (std::size_t p = page.find(marque); p != std::string::npos; p = page.find(marque, p + 1)) {
        const std::string nomLangue = page.substr(p + marque.size(), page.find(')', p) - p - marque.size());
        int langue = -1;
        for (int l = 0; l < ref::kLangues; ++l)
            if (nomLangue == ref::kNomsLangues[std::size_t(l)]) langue = l;
        ASSERT_GE(langue, 0) << nomLangue;
        const std::size_t debut = page.find("```\n", p) + 4;
        const std::string bloc = page.substr(debut, page.find("```\n", debut) - debut);
        const std::size_t sentence = page.rfind("\n**", p);
        const bool refusee =
            page.substr(sentence, p - sentence).find("The reader refuses this sentence") != std::string::npos;
        std::string texte;
        for (char c : windows1252(figures[std::size_t(langue)] + bloc))
            texte += c == '\n' ? std::string("\r\n") : std::string(1, c);
        boitesMontrees().clear();
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n) != 0, refusee)
            << nomLangue << ":\n"
            << bloc << (boitesMontrees().empty() ? "" : boitesMontrees().front());
        KMDetruitFigure(n);
        ++lus[langue];
    }
    // As many blocks in each language.
    EXPECT_GT(lus[0], 0);
    EXPECT_EQ(lus[1], lus[0]);
    EXPECT_EQ(lus[2], lus[0]);
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
}

// The index of the sentences of two intersection points gives the point the
// page says: along the line (from its first point to its second) 1 is where
// it leaves the circle or the sphere; of two circles in one plane, 1 is on
// the left of the way from the first centre to the second, seen from the
// side the first circle faces; of circles in two planes, 1 is further along
// n x m. The points are worked out by hand on circles and a sphere of
// radius 3 about A = (0,0,0).
TEST(ReferenceLangage, TheIntersectionIndexGivesThePointThePageSays) {
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
    platform::installeAfficheurBoite(noteBoite);
    KMInitialise();
    const platform::Fenetre hote = platform::creeFenetre(0, {100, 100, 500, 400}, nullptr, true);
    const std::string figure = "Figure Kalmetra\r\n"
                               "A point de coordonn\xE9"
                               "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
                               "B point de coordonn\xE9"
                               "es (4,0,0) dans le rep\xE8re Rxyz\r\n"
                               "C point de coordonn\xE9"
                               "es (0,4,0) dans le rep\xE8re Rxyz\r\n"
                               "D point de coordonn\xE9"
                               "es (0,0,4) dans le rep\xE8re Rxyz\r\n"
                               "P point de coordonn\xE9"
                               "es (0,3,0) dans le rep\xE8re Rxyz\r\n"
                               "Q point de coordonn\xE9"
                               "es (4,3,0) dans le rep\xE8re Rxyz\r\n"
                               "R point de coordonn\xE9"
                               "es (0,0,3) dans le rep\xE8re Rxyz\r\n"
                               "s sph\xE8re de centre A et de rayon 3 (unit\xE9 de longueur Uxyz)\r\n";
    // c: about A through P in the plane z = 0, facing +z as A, B, C turn
    // anticlockwise seen from there; w: about B through Q, in that plane.
    const std::string cAB = "c cercle de centre A passant par P dans le plan (ABC)\r\n";
    const std::string wB = "w cercle de centre B passant par Q dans le plan (ABC)\r\n";
    const double r5 = std::sqrt(5.0);
    struct Cas {
        std::string lignes;
        double x, y, z;
        bool defini = true;
    };
    const std::vector<Cas> cas{
        // A line and a circle of its plane: (3,0,0) and (-3,0,0).
        {cAB + "I point d'intersection 1 de la droite (AB) et du cercle c", 3, 0, 0},
        {cAB + "I point d'intersection 2 de la droite (AB) et du cercle c", -3, 0, 0},
        {cAB + "I point d'intersection 1 de la droite (BA) et du cercle c", -3, 0, 0},
        // A line crossing the circle's plane at P, a point of the circle.
        {cAB + "I point d'intersection 1 de la droite (DP) et du cercle c", 0, 3, 0},
        {cAB + "I point d'intersection 2 de la droite (DP) et du cercle c", 0, 0, 0, false},
        // A line and a sphere.
        {"I point d'intersection 1 de la droite (AB) et de la sph\xE8re s", 3, 0, 0},
        {"I point d'intersection 2 de la droite (AB) et de la sph\xE8re s", -3, 0, 0},
        {"I point d'intersection 1 de la droite (BA) et de la sph\xE8re s", -3, 0, 0},
        {"I point d'intersection 1 de la droite (DA) et de la sph\xE8re s", 0, 0, -3},
        // Two circles of the plane z = 0 meet at (2, +-sqrt 5, 0); going from
        // A to B seen from +z, the left is y > 0.
        {cAB + wB + "I point d'intersection 1 des cercles c et w", 2, r5, 0},
        {cAB + wB + "I point d'intersection 2 des cercles c et w", 2, -r5, 0},
        {cAB + wB + "I point d'intersection 1 des cercles w et c", 2, -r5, 0},
        // The first circle facing -z: its plane named the other way round.
        {"c cercle de centre A passant par P dans le plan (ACB)\r\n" + wB +
             "I point d'intersection 1 des cercles c et w",
         2, -r5, 0},
        // A circle faces the way its axis points.
        {"c cercle d'axe (AD) passant par P\r\n" + wB + "I point d'intersection 1 des cercles c et w", 2, r5,
         0},
        {"c cercle d'axe (DA) passant par P\r\n" + wB + "I point d'intersection 1 des cercles c et w", 2, -r5,
         0},
        // c faces +z, w (about A through R in the plane y = 0) faces
        // AB x AD, -y: n x m is +x, and the circles meet at (+-3,0,0).
        {cAB + "w cercle de centre A passant par R dans le plan (ABD)\r\n"
               "I point d'intersection 1 des cercles c et w",
         3, 0, 0},
        {cAB + "w cercle de centre A passant par R dans le plan (ABD)\r\n"
               "I point d'intersection 2 des cercles c et w",
         -3, 0, 0},
    };
    for (const Cas& k : cas) {
        const std::string texte = figure + k.lignes +
                                  "\r\nx abscisse du point I (rep\xE8re Rxyz)\r\n"
                                  "y ordonn\xE9"
                                  "e du point I (rep\xE8re Rxyz)\r\n"
                                  "z cote du point I (rep\xE8re Rxyz)\r\n";
        boitesMontrees().clear();
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0)
            << k.lignes << (boitesMontrees().empty() ? "" : boitesMontrees().front());
        EXPECT_EQ(KMObjetValide(n, "I") != 0, k.defini) << k.lignes;
        if (k.defini) {
            EXPECT_NEAR(KMValeurScalaireDouble(n, "x"), k.x, 1e-9) << k.lignes;
            EXPECT_NEAR(KMValeurScalaireDouble(n, "y"), k.y, 1e-9) << k.lignes;
            EXPECT_NEAR(KMValeurScalaireDouble(n, "z"), k.z, 1e-9) << k.lignes;
        }
        KMDetruitFigure(n);
    }
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
}

// Every example of a test sentence is answered for the figure it follows
// (its own lines before it) in its language, as km32 test answers it: not
// refused as a sentence that is not a test or with an argument of the wrong
// kind (50), and about objects the figure has (not 51). What it answers
// besides is the figure's business: the page's examples need not be true.
TEST(ReferenceLangage, EveryTestExampleIsAnsweredInTheThreeLanguages) {
    const ref::Sources s = ref::litSources(kDepot + "/data");
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
    platform::installeAfficheurBoite(noteBoite);
    KMInitialise();
    const platform::Fenetre hote = platform::creeFenetre(0, {100, 100, 500, 400}, nullptr, true);
    int essayes = 0;
    for (int langue = 0; langue < ref::kLangues; ++langue) {
        for (const ref::Sentence& e : s.sentences) {
            if (e.groupe != "tests") continue;
            std::vector<std::string> lignes = ref::texteDExemple(s, langue, e);
            const std::string exemple = windows1252(ref::ligneEnLangue(s, langue, ref::exempleDe(e)));
            lignes.erase(lignes.begin() + std::ptrdiff_t(lignes.size() - e.apres.size() - 1));
            std::string texte;
            for (const std::string& l : lignes)
                texte += windows1252(l) + "\r\n";
            boitesMontrees().clear();
            const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0) << e.numero;
            KMappliqueLangue(int16_t(langue + 1));
            const int16_t reponse = KMTestParTexte(n, exemple.c_str());
            EXPECT_NE(reponse, 50) << ref::kNomsLangues[std::size_t(langue)] << " example of " << e.numero
                                   << ": " << exemple << "\n"
                                   << (boitesMontrees().empty() ? "" : boitesMontrees().front());
            EXPECT_NE(reponse, 51) << ref::kNomsLangues[std::size_t(langue)] << " example of " << e.numero
                                   << ": " << exemple;
            KMappliqueLangue(1);
            KMDetruitFigure(n);
            ++essayes;
        }
    }
    // The tests' section holds the sentences 2318 to 2416, in each language.
    EXPECT_EQ(essayes, 3 * 99);
    reinitialiseBibliotheque();
    platform::reinitialisePlateforme();
}

} // namespace
} // namespace km32::essais
