// A figure file the library cannot read is told: the user gets a message
// naming why (the file's name as the title), the host reads -1 from
// KMLigneEnErreur, and the number is still returned with an empty figure. A
// file whose line fails gives that line; a file read whole gives 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "banc_hote.h"
#include "model/registre_figures.h"
#include "phrases/phrase.h"
#include "platform/boites.h"

namespace km32::essais {
namespace {

namespace fs = std::filesystem;

class FichierNonLu : public BancHote {
  protected:
    void SetUp() override {
        BancHote::SetUp();
        dossier = fs::temp_directory_path() / ("km32-non-lu-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override {
        fs::remove_all(dossier);
        BancHote::TearDown();
    }
    std::string ecrit(const std::string& nom, const std::string& contenu) {
        const std::string chemin = (dossier / nom).string();
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin;
    }
    fs::path dossier;
};

TEST_F(FichierNonLu, EachFileThatCannotBeReadIsTold) {
    const std::string figure = "Figure Kalmetra\r\nA point de coordonn\xE9"
                               "es (1,2,3) dans le rep\xE8re Rxyz\r\nFin de la figure";
    // Comment lines pad a valid text to a given length.
    const auto taille = [](std::size_t t) {
        std::string r = "Figure Kalmetra\r\n";
        const std::string fin = "Fin de la figure";
        while (r.size() + fin.size() + 200 < t)
            r += "%" + std::string(97, 'x') + "\r\n";
        r += "%" + std::string(t - r.size() - fin.size() - 3, 'x') + "\r\n";
        return r + fin;
    };
    const std::string longue = taille(65536), juste = taille(65535);
    ASSERT_EQ(juste.size(), 65535u);
    ASSERT_EQ(longue.size(), 65536u);
    struct Cas {
        const char* nom;
        std::string chemin;
        int32_t ligne;   // KMLigneEnErreur
        uint16_t phrase; // the message, 0 for none of ours
        int objets;      // objects of the figure
    };
    const Cas cas[] = {
        {"missing", (dossier / "absent.k3v").string(), -1, 9990, kObjetsPredefinis},
        {"a folder", dossier.string(), -1, 9991, kObjetsPredefinis},
        {"65,536 bytes or more", ecrit("longue.k3v", longue), -1, 9992, kObjetsPredefinis},
        {"a failing line", ecrit("faux.k3v", "Figure Kalmetra\r\nA n'importe quoi\r\n"), 2, 0,
         kObjetsPredefinis},
        {"65,535 bytes", ecrit("juste.k3v", juste), 0, 0, kObjetsPredefinis},
        {"a good file", ecrit("bon.k3v", figure), 0, 0, kObjetsPredefinis + 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::boitesDemandees().clear();
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, c.chemin.c_str(), nullptr, nullptr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), c.ligne);
        EXPECT_EQ(KMNombreObjets(n), c.objets);
        if (c.phrase != 0) {
            ASSERT_FALSE(platform::boitesDemandees().empty());
            EXPECT_EQ(platform::boitesDemandees().back().texte, phraseDeNumero(c.phrase));
            EXPECT_EQ(platform::boitesDemandees().back().titre, c.chemin);
        } else if (c.ligne == 0) {
            EXPECT_TRUE(platform::boitesDemandees().empty());
        }
        // The next text run on the figure answers for itself.
        KMExecuterTexte(n, figure.c_str());
        EXPECT_EQ(KMLigneEnErreur(n), 0);
        KMDetruitFigure(n);
    }
    // A figure in a window of the caller is told the same.
    platform::boitesDemandees().clear();
    const std::string absent = (dossier / "absent.k3v").string();
    const int32_t n = ::creeFigureKMPourFenetreExterne(hote, absent.c_str(), 0xFFFFFF);
    ASSERT_GT(n, 0);
    EXPECT_EQ(KMLigneEnErreur(int16_t(n)), -1);
    ASSERT_FALSE(platform::boitesDemandees().empty());
    EXPECT_EQ(platform::boitesDemandees().back().texte, phraseDeNumero(9990));
    KMdetruitFigureMeme(int16_t(n));
}

// A name longer than the 255 bytes a figure keeps is not cut: the cut name
// is another file (here one that exists and holds a figure), which would be
// opened in its place and then written over by a save. The file is not read,
// and the box names the whole file, in the language applied.
TEST_F(FichierNonLu, ANameTooLongToKeepIsToldWholeAndNotCut) {
    const std::string figure = "Figure Kalmetra\r\nA point de coordonn\xE9"
                               "es (1,2,3) dans le rep\xE8re Rxyz\r\nFin de la figure";
    const fs::path sousDossier = dossier / std::string(120, 'd');
    fs::create_directories(sousDossier);
    const std::string debut = (sousDossier / "").string();
    ASSERT_LT(debut.size(), 255u);
    const std::string prefixe = debut + std::string(255 - debut.size(), 'f');
    const std::string chemin = prefixe + std::string(40, 'f') + ".k3v";
    ASSERT_EQ(prefixe.size(), 255u);
    std::ofstream(prefixe, std::ios::binary) << figure;
    std::ofstream(chemin, std::ios::binary) << figure;
    struct Langue {
        int16_t langue;
        const char* texte;
    };
    const Langue langues[] = {
        {1, "Le nom du fichier d\xE9passe 255 caract\xE8res: aucune figure n'en a \xE9t\xE9 lue."},
        {2, "The name of the file is longer than 255 characters: no figure was read from it."},
        {3, "Der Name der Datei ist l\xE4nger als 255 Zeichen: keine Figur wurde daraus gelesen."},
    };
    for (const Langue& l : langues) {
        SCOPED_TRACE(l.texte);
        KMappliqueLangue(l.langue);
        platform::boitesDemandees().clear();
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, chemin.c_str(), nullptr, nullptr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), -1);
        EXPECT_EQ(KMNombreObjets(n), kObjetsPredefinis);
        ASSERT_EQ(platform::boitesDemandees().size(), 1u);
        EXPECT_EQ(platform::boitesDemandees().back().texte, l.texte);
        EXPECT_EQ(platform::boitesDemandees().back().titre, chemin);
        KMDetruitFigure(n);

        // The same in a window of the caller.
        platform::boitesDemandees().clear();
        const int32_t e = ::creeFigureKMPourFenetreExterne(hote, chemin.c_str(), 0xFFFFFF);
        ASSERT_GT(e, 0);
        EXPECT_EQ(KMLigneEnErreur(int16_t(e)), -1);
        EXPECT_EQ(KMNombreObjets(int16_t(e)), kObjetsPredefinis);
        ASSERT_EQ(platform::boitesDemandees().size(), 1u);
        EXPECT_EQ(platform::boitesDemandees().back().texte, l.texte);
        EXPECT_EQ(platform::boitesDemandees().back().titre, chemin);
        KMdetruitFigureMeme(int16_t(e));
    }
    KMappliqueLangue(1);
}

// A file whose line fails says why, as the same lines given as a text do:
// the reason, then the line (the text alone closes with its "not applied").
// A list naming an object the figure lacks is refused in a file, whose text
// read by its host and handed over is read as the file, named or not.
TEST_F(FichierNonLu, AFailingLineOfAFileSaysWhyInEveryLanguage) {
    struct Langue {
        const char* entete;
        const char* point;   // the line that makes A
        const char* fautive; // a midpoint of A and Z, which does not exist
    };
    const Langue langues[] = {
        {"Figure Kalmetra", "A point donn\xE9", "M milieu du segment [AZ]"},
        {"Kalmetra figure (English)", "A given point", "M midpoint of segment [AZ]"},
        {"Kalmetra Figur (Deutsch)", "A gegebener Punkt", "M Mittelpunkt der Strecke [AZ]"},
    };
    const auto textes = [] {
        std::vector<std::string> t;
        for (const platform::DemandeBoite& b : platform::boitesDemandees())
            t.push_back(b.texte);
        return t;
    };
    for (const Langue& l : langues) {
        SCOPED_TRACE(l.entete);
        const std::string texte = std::string(l.entete) + "\r\n" + l.point + "\r\n" + l.fautive + "\r\n";
        platform::boitesDemandees().clear();
        const int16_t t = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        EXPECT_EQ(KMLigneEnErreur(t), 3);
        std::vector<std::string> duTexte = textes();
        ASSERT_GE(duTexte.size(), 3u);
        EXPECT_EQ(duTexte[duTexte.size() - 2], l.fautive);
        duTexte.pop_back();
        KMDetruitFigure(t);

        const std::string chemin = ecrit("faux.k3v", texte);
        platform::boitesDemandees().clear();
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, chemin.c_str(), nullptr, nullptr);
        EXPECT_EQ(KMLigneEnErreur(n), 3);
        EXPECT_EQ(textes(), duTexte);
        KMDetruitFigure(n);

        platform::boitesDemandees().clear();
        const int16_t m = KMCreeFigDuTexteDeFichier(hote, chemin.c_str(), texte.c_str(), nullptr);
        EXPECT_EQ(KMLigneEnErreur(m), 3);
        EXPECT_EQ(textes(), duTexte);
        KMDetruitFigure(m);
    }
}

TEST_F(FichierNonLu, AFilesTextHandedOverIsReadAsTheFile) {
    const std::string texte = "Figure Kalmetra\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
                              "K2 (touche m) dessin en bloc de A X B\r\n";
    const std::string chemin = ecrit("liste.k3v", texte);
    struct Cas {
        const char* route;
        int16_t (*cree)(uint32_t, const char*, const std::string&);
        int32_t ligne; // KMLigneEnErreur
    };
    const Cas cas[] = {
        {"the file by its name",
         [](uint32_t h, const char* c, const std::string&) {
             return KMCreeFigEtRenvoieNumero(h, c, nullptr, nullptr);
         },
         4},
        {"the file's text",
         [](uint32_t h, const char* c, const std::string& t) {
             return KMCreeFigDuTexteDeFichier(h, c, t.c_str(), nullptr);
         },
         4},
        {"the file's text without a name",
         [](uint32_t h, const char*, const std::string& t) {
             return KMCreeFigDuTexteDeFichier(h, nullptr, t.c_str(), nullptr);
         },
         4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.route);
        const int16_t n = c.cree(hote, chemin.c_str(), texte);
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), c.ligne);
        KMDetruitFigure(n);
    }
}

} // namespace
} // namespace km32::essais
