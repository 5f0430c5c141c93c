// km32 tells each message under the line it is about and names what the
// user wrote, in the figure's language; a vector page has the width asked
// for, however small.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "fichier_essai.h"
#include "lancement_cli.h"

namespace km32::essais {
namespace {

const std::string kDepot = std::string(KM32_EXAMPLES) + "/..";

// A figure file of its own, removed with the object.
struct Figure {
    std::string nom;
    Figure(const std::string& suffixe, const std::string& octets)
        : nom("/tmp/km32-messages-" + suffixe + "-" + std::to_string(::getpid()) + ".k3v") {
        std::ofstream(nom, std::ios::binary) << octets;
    }
    ~Figure() { std::remove(nom.c_str()); }
};

// Phrase k of a language's table (UTF-8, as km32 prints it), read from
// data/phrases.
std::string phraseDe(const char* langue, int k) {
    std::istringstream in(contenuFichier(kDepot + "/data/phrases/" + langue + ".tsv"));
    const std::string debut = std::to_string(k) + "\t";
    for (std::string l; std::getline(in, l);)
        if (l.rfind(debut, 0) == 0) return l.substr(debut.size());
    ADD_FAILURE() << "no phrase " << k << " in " << langue;
    return {};
}

std::string remplace(std::string t, const std::string& marque, const std::string& valeur) {
    const std::size_t p = t.find(marque);
    if (p != std::string::npos) t.replace(p, marque.size(), valeur);
    return t;
}

struct Langue {
    const char* code;
    const char* entete;
};
const Langue kLangues[] = {
    {"fr", "Figure Kalmetra"},
    {"en", "Kalmetra figure (English)"},
    {"de", "Kalmetra Figur (Deutsch)"},
};

// The lines of the output that speak of line k of the file (the word for
// "line" in any language), joined.
std::string lignesSur(const std::string& sortie, const std::string& fichier, int k) {
    std::string r;
    std::istringstream in(sortie);
    const std::regex motif(
        "^km32: " + std::regex_replace(fichier, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        ": [^ :]+ " + std::to_string(k) + ": ");
    for (std::string l; std::getline(in, l);)
        if (std::regex_search(l, motif)) r += l + "\n";
    return r;
}

// A test line whose tolerance is refused runs on: its message is printed
// under its own line, whether a later line fails (whose report keeps its
// own messages) or none does. The figure comes from standard input, a text
// handed over whose test lines run (a file named runs none while it loads).
TEST(MessagesLignes, ARefusedToleranceIsToldUnderItsOwnLine) {
    for (const Langue& l : kLangues) {
        SCOPED_TRACE(l.code);
        const std::string refus = remplace(phraseDe(l.code, 620), "#1", "0.001");
        const std::string inconnu = remplace(phraseDe(l.code, 537), "#1", "zz");
        const std::string debut = std::string(l.entete) +
                                  "\r\na = 1\r\nb = 2\r\n"
                                  "Egalit\xE9 des valeurs de a et b (tol\xE9rance: 0.001)\r\nc = 3\r\n";
        struct Cas {
            std::string fin;
            int statut;
            int ligneFautive; // 0: none
        };
        for (const Cas& c : {Cas{"", 0, 0}, Cas{"z = zz\r\nd = 4\r\n", 1, 6}}) {
            const Figure f(std::string(l.code) + "-tolerance", debut + c.fin);
            const Resultat r = lance("values - a < '" + f.nom + "'");
            EXPECT_EQ(r.statut, c.statut) << r.sortie;
            EXPECT_NE(lignesSur(r.sortie, "<stdin>", 4).find(refus), std::string::npos) << r.sortie;
            if (c.ligneFautive == 0) continue;
            const std::string fautive = lignesSur(r.sortie, "<stdin>", c.ligneFautive);
            EXPECT_NE(fautive.find(inconnu), std::string::npos) << r.sortie;
            EXPECT_EQ(fautive.find(refus), std::string::npos) << r.sortie;
        }
    }
}

// A line of a construction block that fails is told under its own line, as
// any other line: the block's first line is no line of its messages.
TEST(MessagesLignes, ABlocksFailingLineIsToldUnderItsOwnLine) {
    for (const Langue& l : kLangues) {
        SCOPED_TRACE(l.code);
        const auto phrase = [&](int k, const std::string& un, const std::string& deux = "") {
            return remplace(remplace(phraseDe(l.code, k), "#1", un), "#2", deux) + "\r\n";
        };
        const std::string fautive = remplace(remplace(phraseDe(l.code, 2016), "#1", "[XZ]"), "#2", "M");
        const Figure f(std::string(l.code) + "-bloc",
                       std::string(l.entete) + "\r\n" + phrase(2420, "A") + phrase(2252, "[Milieu]") +
                           phrase(2420, "X") + phrase(2420, "Y") + fautive + "\r\n" + phrase(2250, "") +
                           "M milieu X Y\r\nX:\r\nY:\r\nM:\r\n" + phrase(2253, "[Milieu]"));
        const Resultat r = lance("values '" + f.nom + "'");
        EXPECT_EQ(r.statut, 1) << r.sortie;
        EXPECT_EQ(lignesSur(r.sortie, f.nom, 3), "") << r.sortie;
        const std::string sur = lignesSur(r.sortie, f.nom, 6);
        EXPECT_NE(sur.find(remplace(phraseDe(l.code, 537), "#1", "Z")), std::string::npos) << r.sortie;
        EXPECT_NE(sur.find(fautive), std::string::npos) << r.sortie;
    }
}

// An unknown name in an expression is named as the user wrote it, not as
// the piece left after a keyword ("abs") or a name ("o") read inside it.
TEST(MessagesLignes, AnUnknownNameInAnExpressionIsNamedAsWritten) {
    struct Cas {
        const char* expression;
        const char* nom;
    };
    const Cas cas[] = {
        {"abscisse(A)", "abscisse"},
        {"ordonn\xC3\xA9"
         "e(A)*2",
         "ordonn\xC3\xA9"
         "e"},
        {"2*zz-1", "zz"},
        {"3+cosinus", "cosinus"},
    };
    for (const Langue& l : kLangues)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(l.code) + " " + c.expression);
            const Figure f(std::string(l.code) + "-nom", std::string(l.entete) + "\r\n" +
                                                             remplace(phraseDe(l.code, 2420), "#1", "A") +
                                                             "\r\ny1 = " + c.expression + "\r\n");
            const Resultat r = lance("values '" + f.nom + "'");
            EXPECT_EQ(r.statut, 1) << r.sortie;
            EXPECT_NE(lignesSur(r.sortie, f.nom, 3).find(remplace(phraseDe(l.code, 537), "#1", c.nom) + "\n"),
                      std::string::npos)
                << r.sortie;
        }
}

// A line named by a name no object bears, which reads as no run of points
// either, is named whole: "zz", not its first point "z".
TEST(MessagesLignes, AnUnknownLineIsNamedAsWritten) {
    for (const Langue& l : kLangues)
        for (const char* droite : {"zz", "dd1"}) {
            SCOPED_TRACE(std::string(l.code) + " " + droite);
            const std::string ligne = remplace(remplace(phraseDe(l.code, 2005), "#1", droite), "#2", "M");
            const Figure f(std::string(l.code) + "-droite", std::string(l.entete) + "\r\n" +
                                                                remplace(phraseDe(l.code, 2420), "#1", "A") +
                                                                "\r\n" + ligne + "\r\n");
            const Resultat r = lance("values '" + f.nom + "'");
            EXPECT_EQ(r.statut, 1) << r.sortie;
            EXPECT_NE(
                lignesSur(r.sortie, f.nom, 3).find(remplace(phraseDe(l.code, 537), "#1", droite) + "\n"),
                std::string::npos)
                << r.sortie;
        }
}

// The line that assigns a free number names the unknown name of its value,
// not the whole value, as the number dialog does.
TEST(MessagesLignes, AnAssignmentLineNamesTheUnknownNameAlone) {
    for (const Langue& l : kLangues) {
        SCOPED_TRACE(l.code);
        const std::string ligne = remplace(remplace(phraseDe(l.code, 2277), "#1", "a"), "#2", "zz+1");
        // The figure file is read in UTF-8 as well.
        const Figure f(std::string(l.code) + "-affecte", std::string(l.entete) + "\r\n" +
                                                             remplace(phraseDe(l.code, 2196), "#1", "a") +
                                                             "\r\nx = 2\r\n" + ligne + "\r\n");
        const Resultat r = lance("values '" + f.nom + "'");
        EXPECT_EQ(r.statut, 1) << r.sortie;
        const std::string sur = lignesSur(r.sortie, f.nom, 4);
        EXPECT_NE(sur.find(remplace(phraseDe(l.code, 537), "#1", "zz")), std::string::npos) << r.sortie;
        EXPECT_EQ(sur.find(remplace(phraseDe(l.code, 537), "#1", "zz+1")), std::string::npos) << r.sortie;
    }
}

// The help says which commands read standard input; show, which saves
// into its file, refuses '-' as a wrong command line.
TEST(MessagesLignes, TheHelpSaysWhichCommandsReadStandardInput) {
    const Resultat aide = lance("--help");
    EXPECT_NE(aide.sortie.find("'-' for standard input with render, values, text and test"),
              std::string::npos)
        << aide.sortie;
    EXPECT_NE(aide.sortie.find("show needs a file"), std::string::npos) << aide.sortie;
    const std::string readme = contenuFichier(kDepot + "/README.md");
    EXPECT_NE(readme.find("standard input for `render`, `values`, `text` and\n`test`"), std::string::npos);
    EXPECT_EQ(lance("show -").statut, 2);
    const Figure f("entree", "Figure Kalmetra\r\nd = 4\r\n");
    for (const char* commande : {"values - d", "text -"})
        EXPECT_EQ(lance(std::string(commande) + " < '" + f.nom + "'").statut, 0) << commande;
}

// The page's width and height in points, as the file states them: the
// SVG's width and height attributes, the PDF's media box.
bool taillePage(const std::string& fichier, double& largeur, double& hauteur) {
    const std::string octets = contenuFichier(fichier);
    std::smatch m;
    if (std::regex_search(octets, m,
                          std::regex(R"(<svg[^>]* width="([0-9.e+-]+)pt" height="([0-9.e+-]+)pt")")) ||
        std::regex_search(octets, m, std::regex(R"(/MediaBox \[ *0 +0 +([0-9.e+-]+) +([0-9.e+-]+) *\])"))) {
        largeur = std::stod(m[1]);
        hauteur = std::stod(m[2]);
        return true;
    }
    return false;
}

// --page-width gives the page that width, from its least, 0.1 mm, up:
// 0.1 mm is 0.2835 pt, not a page of one point.
TEST(MessagesLignes, AVectorPageHasTheWidthAsked) {
    const std::string dossier = ::testing::TempDir() + "km32-page-" + std::to_string(::getpid());
    std::filesystem::create_directories(dossier);
    for (const char* extension : {"svg", "pdf"})
        for (const double mm : {0.1, 0.5, 3.0, 120.0}) {
            SCOPED_TRACE(std::string(extension) + " " + std::to_string(mm));
            const std::string sortie = dossier + "/page." + extension;
            std::ostringstream largeur;
            largeur << mm;
            const Resultat r = lance("render '" + kDepot + "/examples/cube.k3v' -o '" + sortie +
                                     "' --size 800x600 --page-width " + largeur.str());
            ASSERT_EQ(r.statut, 0) << r.sortie;
            double l = 0, h = 0;
            ASSERT_TRUE(taillePage(sortie, l, h));
            const double attendue = mm / 25.4 * 72;
            EXPECT_NEAR(l, attendue, attendue * 1e-4);
            EXPECT_NEAR(h, attendue * 600 / 800, attendue * 1e-4);
        }
    std::filesystem::remove_all(dossier);
}

} // namespace
} // namespace km32::essais
