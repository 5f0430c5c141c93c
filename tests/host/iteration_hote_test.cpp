// The iteration key command driven as a host drives it (its key through
// KMKeyPress or its name through KMExecuteCommande, host lines, the picker
// of command 92, undo and redo): after each press the command names the
// copies it made and stands after them, so that every object of the figure
// comes after what it names, it is computed after them, goes with them when
// an object they are built from goes, and the figure's text reads back and
// saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "etats_figure_banc.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "model/objets_figure.h"

namespace km32::essais {
namespace {

namespace p = platform;

// T = ((n-10)/4, sqrt(a(n-10)²/16-1)-1, 0) for the integers n of [0,20], L
// its locus; K copies b, T and L with a replaced by b: b1 = b + 0.3 = 0.9,
// T1 and L1 built on b. X and the repetition r stand after K; r names K.
const char* const kFigure = "n entier libre de [0,20]\r\n"
                            "Objet libre n, paramètre: 0\r\n"
                            "a=0.3\r\n"
                            "b=a+0.3\r\n"
                            "T point de coordonnées ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) "
                            "dans le repère Rxyz\r\n"
                            "L lieu du point T, pilote n (21 points)\r\n"
                            "K (touche K) itération: b, T, L en remplaçant a respectivement par b\r\n"
                            "X point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
                            "r (touche R) répéter 2 fois: K (délai 100 ms)\r\n";

class IterationHote : public BancEtatsFigure {
  protected:
    void SetUp() override {
        BancEtatsFigure::SetUp();
        fichier = std::filesystem::temp_directory_path() /
                  ("km32-iteration-" + std::to_string(::getpid()) + ".k3v");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(fichier, ec);
        BancEtatsFigure::TearDown();
    }
    // A host line given in UTF-8.
    void ligneUtf8(const std::string& utf8) { ligne(windows1252DeUtf8(utf8)); }
    void presse() { ASSERT_EQ(KMKeyPress(n, 'k'), 1); }
    void supprimeParLePicker(const std::string& nom) {
        commande(92);
        TFenRaPour* c = choixRappels();
        ASSERT_NE(c, nullptr);
        int ligne = -1;
        for (std::size_t k = 0; k < c->objets.size(); ++k)
            if (c->objets[k] == numero(nom)) ligne = int(k);
        ASSERT_GE(ligne, 0) << nom;
        p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsClic, ligne);
        p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsOk, 0);
        p::distribueJusquAuRepos();
    }
    // Every object after each object it names (parents, unit, objects of
    // its expressions), all of them live; then the text reads back into the
    // same figure and saves.
    void verifieFigure() {
        TfigureKalmetra& f = fig();
        for (int i = kObjetsPredefinis + 1; i <= f.nombreObjets; ++i) {
            const TEnsembleObjets a = ensembleDesAntecedents(f, i);
            for (int x = i; x <= kMaxObjets; ++x)
                EXPECT_FALSE(a.test(std::size_t(x)))
                    << nomObjet(f, i) << " names object " << x << " of " << f.nombreObjets;
        }
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << texte();
        EXPECT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde()) << "\n"
                                                        << texte();
    }
    std::string ligneK(const std::string& groupe, const std::string& remplace, const std::string& par) {
        return windows1252DeUtf8("K (touche K) itération: " + groupe + " en remplaçant " + remplace +
                                 " respectivement par " + par);
    }
    std::filesystem::path fichier;
};

// One press, two presses, by the key and by the command's name: the command
// names the last copies, stands after them (r, which names it, after it)
// and the copies hold what an iteration of b = a + 0.3 gives.
TEST_F(IterationHote, ThePressedCommandNamesItsCopiesAndStandsAfterThem) {
    figureDeTexte(kFigure);
    struct Cas {
        const char* quoi;
        std::function<void()> presses;
        std::string groupe, remplace, par;
        double dernierB; // b, then b + 0.3 per press
    };
    const Cas cas[] = {
        {"one press of the key", [&] { presse(); }, "b1, T1, L1", "b", "b1", 0.9},
        {"two presses of the key",
         [&] {
             presse();
             presse();
         },
         "b2, T2, L2", "b1", "b2", 1.2},
        {"the command run by its name", [&] { KMExecuteCommande(n, "K"); }, "b1, T1, L1", "b", "b1", 0.9},
        {"the repetition that runs it twice",
         [&] {
             ASSERT_EQ(KMKeyPress(n, 'r'), 1);
             p::avance(250);
         },
         "b2, T2, L2", "b1", "b2", 1.2},
        {"a host line that runs the key's commands twice",
         [&] { ligneUtf8("Exécuter 2 fois la ou les commandes associées à la touche K"); }, "b2, T2, L2",
         "b1", "b2", 1.2},
        // The first run moves K after its copies: the second runs K again,
        // not the object that took K's number.
        {"a host line that runs the command twice by its name",
         [&] { ligneUtf8("Exécuter 2 fois les commandes K"); }, "b2, T2, L2", "b1", "b2", 1.2},
        // The repetition is switched on in the first round and off in the
        // second: no tick runs K again.
        {"a host line that runs the command and its repetition twice",
         [&] {
             ligneUtf8("Exécuter 2 fois les commandes K, r");
             p::avance(1000);
         },
         "b2, T2, L2", "b1", "b2", 1.2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        refaitFigure(kFigure);
        c.presses();
        const std::string copie = c.par;
        ASSERT_NE(numero(copie), 0);
        EXPECT_NEAR(KMValeurScalaireDouble(n, copie.c_str()), c.dernierB, 1e-12);
        const int k = numero("K");
        EXPECT_GT(k, numero("L" + copie.substr(1)));
        EXPECT_GT(numero("r"), k);
        const std::string t = texte();
        const std::size_t ligne = t.find("\r\n" + ligneK(c.groupe, c.remplace, c.par) + "\r\n");
        EXPECT_NE(ligne, std::string::npos) << t;
        EXPECT_GT(ligne, t.find("\r\nL" + copie.substr(1) + " ")) << t;
        verifieFigure();
    }
}

// Every edit after a press: the command follows what it names (undefined
// with T1, gone with b1 or what b1 is built from, its names after a rename
// or a deletion below it), and the figure saves after each; a picker's
// deletion is undone and redone as one step.
TEST_F(IterationHote, EditsAfterAPressKeepTheCommandOnLiveObjectsInOrder) {
    figureDeTexte(kFigure);
    struct Cas {
        const char* quoi;
        std::function<void()> edition;
        bool commandeReste;
        bool commandeDefinie;
        const char* ligne; // the command's line when it stays
        bool parLePicker;
    };
    const Cas cas[] = {
        {"n moved where T and T1 have no point",
         [&] { ligneUtf8("Affecter la variable numérique n, valeur: 10"); }, true, false,
         "K (touche K) itération: b1, T1, L1 en remplaçant b respectivement par b1", false},
        {"n moved there and back",
         [&] {
             ligneUtf8("Affecter la variable numérique n, valeur: 10");
             ligneUtf8("Affecter la variable numérique n, valeur: 0");
         },
         true, true, "K (touche K) itération: b1, T1, L1 en remplaçant b respectivement par b1", false},
        {"the line Supprimer b", [&] { ligneUtf8("Supprimer b"); }, false, false, "", false},
        {"the line Supprimer b1", [&] { ligneUtf8("Supprimer b1"); }, false, false, "", false},
        {"the picker deletes a", [&] { supprimeParLePicker("a"); }, false, false, "", true},
        {"the picker deletes b", [&] { supprimeParLePicker("b"); }, false, false, "", true},
        {"the picker deletes T1", [&] { supprimeParLePicker("T1"); }, false, false, "", true},
        {"the picker deletes X, after the command before the press", [&] { supprimeParLePicker("X"); }, true,
         true, "K (touche K) itération: b1, T1, L1 en remplaçant b respectivement par b1", true},
        {"the picker deletes T, below the command", [&] { supprimeParLePicker("T"); }, true, true,
         "K (touche K) itération: b1, T1, L1 en remplaçant b respectivement par b1", true},
        {"b1 renamed c", [&] { ligneUtf8("Renommer b1: c"); }, true, true,
         "K (touche K) itération: c, T1, L1 en remplaçant b respectivement par c", false},
        {"b renamed d", [&] { ligneUtf8("Renommer b: d"); }, true, true,
         "K (touche K) itération: b1, T1, L1 en remplaçant d respectivement par b1", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        refaitFigure(kFigure);
        presse();
        const std::string avant = texte();
        c.edition();
        const std::string apres = texte();
        EXPECT_EQ(numero("K") != 0, c.commandeReste) << apres;
        if (numero("K") != 0) {
            EXPECT_EQ(objet(fig(), numero("K")).nonDefini == 0, c.commandeDefinie);
            EXPECT_NE(apres.find("\r\n" + windows1252DeUtf8(c.ligne) + "\r\n"), std::string::npos) << apres;
        } else {
            EXPECT_EQ(numero("r"), 0);
            EXPECT_EQ(apres.find(windows1252DeUtf8("itération")), std::string::npos) << apres;
        }
        verifieFigure();
        if (c.parLePicker) {
            commande(93);
            EXPECT_EQ(texte(), avant);
            commande(122);
            EXPECT_EQ(texte(), apres);
        }
        // The command still copies the copies it names.
        if (numero("K") != 0 && c.commandeDefinie) {
            const int objets = fig().nombreObjets;
            presse();
            EXPECT_EQ(fig().nombreObjets, objets + 3);
            verifieFigure();
        }
    }
}

// Names of several letters in the copied definitions (cp23, aa) are each
// one object: b(k+1) = b(k) + 0.3 press after press, and the command reads
// back.
TEST_F(IterationHote, CopiesOfObjectsNamedWithSeveralLettersNameTheCopies) {
    figureDeTexte("n entier libre de [0,20]\r\n"
                  "Objet libre n, paramètre: 0\r\n"
                  "aa=0.3\r\n"
                  "cp23=aa+0.3\r\n"
                  "T point de coordonnées ((n-10)/4,sqrt(aa*(n-10)*(n-10)/16-1)-1,0) dans le repère Rxyz\r\n"
                  "L lieu du point T, pilote n (21 points)\r\n"
                  "K (touche K) itération: cp23, T, L en remplaçant aa respectivement par cp23\r\n");
    presse();
    presse();
    EXPECT_NEAR(KMValeurScalaireDouble(n, "cp24"), 0.9, 1e-12);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "cp25"), 1.2, 1e-12);
    const std::string t = texte();
    EXPECT_NE(t.find("\r\ncp25 = cp24+0.3\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n" + ligneK("cp25, T2, L2", "cp24", "cp25") + "\r\n"), std::string::npos) << t;
    verifieFigure();
}

} // namespace
} // namespace km32::essais
