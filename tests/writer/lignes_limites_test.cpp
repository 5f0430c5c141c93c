// Figures at the limits of the text, made at random with a fixed seed
// through the C interface: many objects with long names, and every kind of
// line whose lists grow with the figure (clipping, protections, blocked and
// looped objects, trace selection, memorised positions, drawing in a block,
// values of a function, labels, the start line that runs a list of
// commands). Whatever the lines that were refused on the way, the figure
// written in each language has no line the reader refuses, reads back into
// a figure that writes the same text, whatever the language applied while
// it is read, and the snapshot that undo restores gives the same figure
// back. Also the files that the reader takes at its limits (lines of 249
// and 250 characters, prototype blocks just under 5,000) in each language:
// they open, and the figure written in any language reads back.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../host/banc_hote.h"
#include "base/texte.h"
#include "bloc_rempli.h"
#include "model/fonctions/fonctions.h"
#include "model/objets_figure.h"
#include "platform/boites.h"
#include "platform/entrees.h"
#include "text/affectation_libres.h"
#include "texte_de_bloc.h"

namespace km32::essais {
namespace {

using LignesLimites = BancHote;

std::vector<std::string> lignesDe(const std::string& texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find("\r\n", debut);
        lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) return lignes;
        debut = fin + 2;
    }
}

class Generateur {
  public:
    explicit Generateur(uint32_t graine) : hasard_(graine) {}

    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }
    // A number with eleven decimals: the longest numbers the writer writes.
    std::string reel() {
        const double x = std::uniform_real_distribution<double>(-9, 9)(hasard_);
        char t[40];
        std::snprintf(t, sizeof t, "%.11f", x);
        return t;
    }
    static std::string nom(char lettre, int k) {
        const std::string chiffres = std::to_string(1000 + k % 1000).substr(1);
        return lettre + chiffres;
    }
    // Lines naming the objects of the list after the text, at most n names
    // a line, each line of the same text.
    static void enLignes(std::vector<std::string>& lignes, const std::string& debut,
                         const std::vector<std::string>& noms, std::size_t n) {
        for (std::size_t k = 0; k < noms.size(); k += n) {
            std::string l = debut;
            for (std::size_t j = k; j < std::min(noms.size(), k + n); ++j)
                l += (j == k ? "" : ", ") + noms[j];
            lignes.push_back(l);
        }
    }
    std::vector<std::string> choisis(const std::vector<std::string>& noms, int n) {
        std::vector<std::string> r = noms;
        std::shuffle(r.begin(), r.end(), hasard_);
        r.resize(std::size_t(std::min<int>(n, int(r.size()))));
        std::sort(r.begin(), r.end());
        return r;
    }

    // The lines (Windows-1252) of one figure.
    std::vector<std::string> figure() {
        std::vector<std::string> lignes, points, libres, variables;
        const auto point = [&](int k) {
            points.push_back(nom('P', k));
            lignes.push_back(points.back() +
                             " point de coordonn\xE9"
                             "es (" +
                             reel() + "," + reel() + "," + reel() + ") dans le rep\xE8re Rxyz");
        };
        point(0);
        lignes.push_back("S000 sph\xE8re de centre P000 et de rayon 3 (unit\xE9 de longueur Uxyz)");
        // Key commands and the start line that runs them: with 41 of them
        // the French line has 248 characters, the English one 256.
        const int nCommandes = entier(30, 41);
        std::string commandes;
        for (int k = 0; k < nCommandes; ++k) {
            lignes.push_back(nom('K', k) + " (touche " + char('A' + k % 26) + ") dessin en bloc de P000");
            commandes += (k == 0 ? "" : ",") + nom('K', k);
        }
        demarrage = "D\xE9marrer en ex\xE9"
                    "cutant  " +
                    std::to_string(entier(1, 9)) + " fois les commandes " + commandes;
        const int nLibres = entier(6, 12);
        for (int k = 0; k < nLibres; ++k) {
            libres.push_back(nom('L', k));
            lignes.push_back(libres.back() + " point libre dans l'espace");
            lignes.push_back("Objet libre " + libres.back() + ", param\xE8tres: " + reel() + ", " + reel() +
                             ", " + reel());
        }
        const int nVariables = entier(3, 20);
        for (int k = 0; k < nVariables; ++k) {
            variables.push_back(nom('V', k));
            lignes.push_back(variables.back() + " r\xE9"
                                                "el libre de [-10,10]");
        }
        // Points up to the figure's limits (its tables fill up before 250
        // objects: the last ones are refused as the table is full).
        const int nPoints = entier(60, 130);
        for (int k = 1; k < nPoints; ++k)
            point(k);
        enLignes(lignes, "Dessins limit\xE9s au convexe S000: ", choisis(points, entier(0, nPoints)), 30);
        // Memorised positions of up to twelve free points (36 values), and
        // drawings in a block of many points.
        for (int k = 0; k < 3; ++k) {
            std::string l = nom('M', k) + " (touche " + char('A' + k) +
                            ") position m\xE9moris\xE9"
                            "e de ";
            const auto choix = choisis(libres, entier(1, nLibres));
            for (std::size_t j = 0; j < choix.size(); ++j)
                l += (j == 0 ? "" : ", ") + choix[j];
            lignes.push_back(l);
        }
        for (int k = 0; k < 2; ++k) {
            std::string l = nom('B', k) + " (touche " + char('K' + k) + ") dessin en bloc de ";
            const auto choix = choisis(points, entier(1, 35));
            for (std::size_t j = 0; j < choix.size(); ++j)
                l += (j == 0 ? "" : ", ") + choix[j];
            lignes.push_back(l);
        }
        lignes.push_back("F000 fonction d\xE9"
                         "finie par valeurs (avec interpolation)");
        const int nValeurs = entier(0, 200);
        for (int k = 0; k < nValeurs; k += 8) {
            std::string l = "Valeurs pour F000:";
            for (int j = k; j < std::min(nValeurs, k + 8); ++j)
                l += " (" + std::to_string(j) + "," + reel() + ")";
            lignes.push_back(l);
        }
        enLignes(lignes, "Objets libres bloqu\xE9s: ", choisis(libres, entier(0, nLibres)), 30);
        enLignes(lignes, "Pilotage en boucle pour: ", choisis(variables, entier(0, nVariables)), 30);
        enLignes(lignes, "Objets prot\xE9g\xE9s: ", choisis(points, entier(0, nPoints)), 30);
        enLignes(lignes, "Objets prot\xE9g\xE9s \xE0 rappel limit\xE9: ", choisis(points, entier(0, 80)), 30);
        enLignes(lignes, "Objets d'acc\xE8s interdit: ", choisis(points, entier(0, 80)), 30);
        enLignes(lignes, "S\xE9lection pour trace: ", choisis(points, entier(0, nPoints)), 30);
        for (const std::string& p : choisis(points, entier(0, 10)))
            lignes.push_back("A la place de " + p + ", afficher: " + p + " est un point d'une longue liste");
        // Renames: the lines that name the renamed objects follow.
        for (const std::string& p : choisis(points, entier(0, 40)))
            lignes.push_back("Renommer " + p + ": R" + p.substr(1));
        return lignes;
    }

    // The start line of the last figure: it waits in the figure only when
    // the figure is read from a text (a host line runs it at once).
    std::string demarrage;

  private:
    std::mt19937 hasard_;
};

// Reads texte while the language is applied, then writes the figure back
// in the language ecriture: the text of the figure read.
std::string texteRelu(platform::Fenetre hote, const std::string& texte, int16_t lecture, int16_t ecriture,
                      uint16_t* echec = nullptr) {
    KMappliqueLangue(lecture);
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
    if (n <= 0) return {};
    if (echec) *echec = KMLigneEnErreur(n);
    KMappliqueLangue(ecriture);
    std::string r = texteDeBloc(KMTexteFigure(n));
    KMDetruitFigure(n);
    return r;
}

// Lines of the text over the reader's limit.
std::vector<std::string> lignesTropLongues(const std::string& texte) {
    std::vector<std::string> r;
    for (const std::string& l : lignesDe(texte))
        if (l.size() > 250) r.push_back(l);
    return r;
}

TEST_F(LignesLimites, GeneratedFiguresWriteOnlyLinesTheReaderTakesAndReadBackIntoThemselves) {
    Generateur g(20261210);
    int suites = 0, decoupes = 0; // lines written in several pieces, all trials
    int codees = 0;               // lines written in their coded form, all trials
    for (int essai = 0; essai < 16; ++essai) {
        SCOPED_TRACE(essai);
        int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, "Figure Kalmetra\r\n", nullptr);
        ASSERT_GT(n, 0);
        // Each line on its own: a refused line (too long once written, or
        // a rename into a name already taken) leaves the figure as it was.
        for (const std::string& ligne : g.figure())
            KMExecuteLigneFig(n, ligne.c_str());
        // The figure read again from its text with the start line.
        std::string avecDemarrage = texteDeBloc(KMTexteFigure(n));
        avecDemarrage.insert(avecDemarrage.rfind("Fin de la figure"), g.demarrage + "\r\n");
        KMDetruitFigure(n);
        platform::boitesDemandees().clear();
        n = KMCreeFigEtRenvoieNumero(hote, nullptr, avecDemarrage.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0)
            << (platform::boitesDemandees().empty() ? "" : platform::boitesDemandees().back().texte);
        const std::string francais = texteDeBloc(KMTexteFigure(n));
        ASSERT_NE(francais.find(g.demarrage.substr(g.demarrage.find("fois"))), std::string::npos);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(langue);
            KMappliqueLangue(langue);
            const std::string texte = texteDeBloc(KMTexteFigure(n));
            int limites = 0;
            for (const std::string& l : lignesDe(texte)) {
                ASSERT_LE(l.size(), 250u) << l;
                suites += l.size() > 4 && l.compare(l.size() - 4, 4, " ...") == 0;
                limites += l.find(" S000: ") != std::string::npos;
                codees += l.compare(0, 3, ";\\;") == 0;
            }
            decoupes += limites > 1;
            const int16_t relu = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
            ASSERT_GT(relu, 0);
            ASSERT_EQ(KMLigneEnErreur(relu), 0)
                << (platform::boitesDemandees().empty() ? "" : platform::boitesDemandees().back().texte);
            EXPECT_EQ(texteDeBloc(KMTexteFigure(relu)), texte);
            KMDetruitFigure(relu);
            // The language applied while the text is read is not the one
            // it was written in: its header says which language it is.
            for (const int16_t lecture : {1, 2, 3}) {
                if (lecture == langue) continue;
                uint16_t echec = 0;
                EXPECT_EQ(texteRelu(hote, texte, lecture, langue, &echec), texte) << lecture;
                EXPECT_EQ(echec, 0) << lecture;
            }
            KMappliqueLangue(langue);
        }
        KMappliqueLangue(1);
        // Another text replaces the figure, then undo: the snapshot of the
        // figure, written and read back, gives it back, its start line too.
        KMExecuterTexte(n, "Figure Kalmetra\r\nZ999 = 1\r\n");
        ASSERT_NE(texteDeBloc(KMTexteFigure(n)), francais);
        KMMessage annule{platform::WM_COMMAND, 93, 0, 0};
        traiteMessageKMParNumero(n, &annule);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), francais);
        KMDetruitFigure(n);
    }
    // The trials met memorised values and clipping lists too long for one
    // line, and start lines that only fit in their coded form.
    EXPECT_GT(suites, 0);
    EXPECT_GT(decoupes, 0);
    EXPECT_GT(codees, 0);
}

std::string listeDeNoms(const std::string& prefixe, int premier, int n) {
    std::string l;
    for (int k = premier; k < premier + n; ++k)
        l += (l.empty() ? "" : ", ") + prefixe + std::to_string(k);
    return l;
}

// The drawing in a block of 36 points of four letters fits a French line
// (248 characters) but not a German one in words (256): it is made, and the
// German writer codes it, so that every language reads it back. A rename
// that would lengthen a line past the limit in every form (50 names of three
// letters typed without blanks after the commas, made four letters long:
// 283 characters even without the blanks; here 14 of them, 264) is refused
// when it is made, named in the message, and the figure stays as it was; a
// third of it (the line without blanks at 250 characters) is made.
TEST_F(LignesLimites, AnEditWhoseLineNoFormKeepsWithinTheLimitIsRefusedWhenItIsMade) {
    std::string texte = "Figure Kalmetra\r\n";
    for (int k = 0; k < 36; ++k)
        texte += "P" + std::to_string(100 + k) +
                 " point de coordonn\xE9"
                 "es (" +
                 std::to_string(k) + ",0,0) dans le rep\xE8re Rxyz\r\n";
    for (int k = 0; k < 50; ++k)
        texte += "A" + std::to_string(10 + k) +
                 " point de coordonn\xE9"
                 "es (0," +
                 std::to_string(k) + ",0) dans le rep\xE8re Rxyz\r\n";
    const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
    ASSERT_GT(n, 0);
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    const std::string refus = "La ligne qui d\xE9"
                              "crit B001 aurait plus de 250 caract\xE8res et ne pourrait pas "
                              "\xEA"
                              "tre relue: la figure reste comme elle \xE9tait.";

    platform::boitesDemandees().clear();
    KMExecuteLigneFig(n, ("B000 (touche K) dessin en bloc de " + listeDeNoms("P", 100, 36)).c_str());
    ASSERT_EQ(KMLigneEnErreur(n), 0) << (platform::boitesDemandees().empty()
                                             ? ""
                                             : platform::boitesDemandees().front().texte);
    std::string serree = listeDeNoms("A", 10, 50);
    serree.erase(std::remove(serree.begin(), serree.end(), ' '), serree.end());
    KMExecuteLigneFig(n, ("B001 (touche L) dessin en bloc de " + serree).c_str());
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    KMappliqueLangue(3);
    const std::string allemand = texteDeBloc(KMTexteFigure(n));
    EXPECT_TRUE(lignesTropLongues(allemand).empty());
    EXPECT_NE(allemand.find("\r\n;\\;2131;\\;P100, "), std::string::npos) << allemand;
    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
    KMappliqueLangue(1);

    // A third of the names of B001 made four letters long fits; all of them not.
    std::string anciens, nouveaux;
    for (int k = 10; k < 27; ++k)
        anciens += " A" + std::to_string(k), nouveaux += " Q" + std::to_string(100 + k);
    KMExecuteLigneFig(n, ("Renommer" + anciens + ":" + nouveaux).c_str());
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    const std::string renomme = texteDeBloc(KMTexteFigure(n));
    anciens.clear(), nouveaux.clear();
    for (int k = 27; k < 41; ++k)
        anciens += " A" + std::to_string(k), nouveaux += " Q" + std::to_string(100 + k);
    platform::boitesDemandees().clear();
    KMExecuteLigneFig(n, ("Renommer" + anciens + ":" + nouveaux).c_str());
    EXPECT_NE(KMLigneEnErreur(n), 0);
    ASSERT_FALSE(platform::boitesDemandees().empty());
    EXPECT_EQ(platform::boitesDemandees().front().texte, refus);
    EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), renomme);
    KMDetruitFigure(n);
}

// The lines of one language that the limits table needs.
struct LangueDeFichier {
    int16_t langue;
    const char* entete;
    std::string (*point)(const std::string& nom, int x);
    // The image of A by the homothety of centre B whose ratio is written
    // with enough zeros for the line to have n characters.
    std::string (*image)(std::size_t n);
};

std::string rapportPourLongueur(const std::string& avant, const std::string& apres, std::size_t n) {
    const std::size_t fixe = avant.size() + apres.size() + 3; // "2." and the last "1"
    return avant + "2." + std::string(n > fixe ? n - fixe : 0, '0') + "1" + apres;
}

const LangueDeFichier kLanguesDeFichier[] = {
    {1, "Figure Kalmetra",
     [](const std::string& nom, int x) {
         return nom +
                " point de coordonn\xE9"
                "es (" +
                std::to_string(x) + ",2,3) dans le rep\xE8re Rxyz";
     },
     [](std::size_t n) {
         return rapportPourLongueur("C image de A par l'homoth\xE9tie de centre B et de rapport ", "", n);
     }},
    {2, "Kalmetra figure (English)",
     [](const std::string& nom, int x) {
         return nom + " point with coordinates (" + std::to_string(x) + ",2,3) in coordinate system Rxyz";
     },
     [](std::size_t n) {
         return rapportPourLongueur("C image of A by homothety with center B and ratio ", "", n);
     }},
    {3, "Kalmetra Figur (Deutsch)",
     [](const std::string& nom, int x) {
         return nom + " Punkt mit den Koordinaten (" + std::to_string(x) + ",2,3) im Koordinatensystem Rxyz";
     },
     [](std::size_t n) {
         return rapportPourLongueur(
             "C Bildpunkt von A bei der zentrischen Streckung (Streckzentrum B, Streckfaktor ", ")", n);
     }},
};

// A file of each language with a line of 249 or 250 characters opens whole,
// whatever the language applied when it is opened, and the figure written
// in each language reads back into the same text with no line over 250 (the
// German image line is longer than the French one: it is written coded). A
// line of 251 characters is refused at its line, the figure left empty.
TEST_F(LignesLimites, FilesWithLinesAtTheReadersLimitOpenInEachLanguageAndReadBack) {
    for (const LangueDeFichier& l : kLanguesDeFichier) {
        for (const std::size_t n : {249u, 250u, 251u}) {
            SCOPED_TRACE(std::to_string(l.langue) + " " + std::to_string(n));
            const std::string image = l.image(n);
            ASSERT_EQ(image.size(), n);
            const std::string texte = std::string(l.entete) + "\r\n" + l.point("A", 1) + "\r\n" +
                                      l.point("B", 0) + "\r\n" + image + "\r\n";
            for (const int16_t ouverture : {1, 2, 3}) {
                KMappliqueLangue(ouverture);
                platform::boitesDemandees().clear();
                const int16_t f = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
                ASSERT_GT(f, 0);
                if (n > 250) {
                    EXPECT_EQ(KMLigneEnErreur(f), 4);
                    KMDetruitFigure(f);
                    continue;
                }
                ASSERT_EQ(KMLigneEnErreur(f), 0)
                    << (platform::boitesDemandees().empty() ? "" : platform::boitesDemandees().front().texte);
                for (const int16_t ecriture : {1, 2, 3}) {
                    KMappliqueLangue(ecriture);
                    const std::string ecrit = texteDeBloc(KMTexteFigure(f));
                    EXPECT_TRUE(lignesTropLongues(ecrit).empty()) << ecriture;
                    uint16_t echec = 0;
                    EXPECT_EQ(texteRelu(hote, ecrit, ouverture, ecriture, &echec), ecrit) << ecriture;
                    EXPECT_EQ(echec, 0) << ecriture;
                }
                KMDetruitFigure(f);
            }
        }
    }
    KMappliqueLangue(1);
}

// A prototype block of free points, read in French at a random length just
// under the reader's 5,000 characters: written in each language it reads
// back, and text, figure, text is a fixed point. In French the free-object
// lines lose their indentation, in English and German the lines of the
// inner figure are coded where the phrases would not fit.
TEST_F(LignesLimites, PrototypeBlocksNearTheBlockLimitAreWrittenSoThatTheyReadBack) {
    std::mt19937 hasard(4961);
    Generateur g(4961);
    for (int essai = 0; essai < 6; ++essai) {
        SCOPED_TRACE(essai);
        std::vector<std::string> bloc = {"D\xE9"
                                         "but de [Milieu]",
                                         "A point donn\xE9", "B point donn\xE9"};
        const int libres = 28 + essai;
        for (int k = 0; k < libres; ++k) {
            bloc.push_back(Generateur::nom('L', k) + " point libre dans l'espace");
            bloc.push_back("Objet libre " + Generateur::nom('L', k) + ", param\xE8tres: " + g.reel() + ", " +
                           g.reel() + ", " + g.reel());
        }
        bloc.push_back("M milieu du segment [AB]");
        bloc.push_back("Description de l'interface");
        bloc.push_back("M milieu de A et B");
        bloc.push_back("Premier point:");
        bloc.push_back("Second point:");
        bloc.push_back("Nom du milieu:");
        std::string corps;
        for (const std::string& l : bloc)
            corps += l + "\r\n";
        // A comment fills the block up to a length from 4,900 to 4,999,
        // from the "D" of its first line to the "]" of its end line.
        const std::string fin = "Fin de [Milieu]";
        const std::size_t voulu = std::uniform_int_distribution<std::size_t>(4900, 4999)(hasard);
        ASSERT_LT(corps.size() + fin.size() + 3, voulu);
        const std::string blocLu = essais::blocRempli(corps, fin, voulu);
        ASSERT_EQ(blocLu.size(), voulu);
        const std::string texte = "Figure Kalmetra\r\n" + blocLu + "\r\nP point de coordonn\xE9" +
                                  "es (1,2,3) dans le rep\xE8re Rxyz\r\nQ point de coordonn\xE9" +
                                  "es (0,0,0) dans le rep\xE8re Rxyz\r\nN milieu de P et Q\r\n";
        KMappliqueLangue(1);
        platform::boitesDemandees().clear();
        const int16_t f = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(f, 0);
        ASSERT_EQ(KMLigneEnErreur(f), 0)
            << (platform::boitesDemandees().empty() ? "" : platform::boitesDemandees().front().texte);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(langue);
            KMappliqueLangue(langue);
            const std::string ecrit = texteDeBloc(KMTexteFigure(f));
            EXPECT_TRUE(lignesTropLongues(ecrit).empty());
            uint16_t echec = 0;
            const std::string encore = texteRelu(hote, ecrit, langue, langue, &echec);
            ASSERT_EQ(echec, 0) << (platform::boitesDemandees().empty()
                                        ? ""
                                        : platform::boitesDemandees().back().texte);
            EXPECT_EQ(encore, ecrit);
            EXPECT_EQ(texteRelu(hote, encore, langue, langue), encore);
        }
        KMappliqueLangue(1);
        KMDetruitFigure(f);
    }
}

// Blocks read just under the limit whose lines are written longer than they
// were read (a length written with its unit, a short expression line whose
// coded form is longer, given objects whose German phrase is longer) and
// that leave little to code: written in each language they read back, the
// interface line coded when nothing else makes room, and text, figure, text
// is a fixed point.
TEST_F(LignesLimites, PrototypeBlocksWrittenLongerThanReadStillReadBackInEachLanguage) {
    struct Cas {
        const char* interieur; // the inner figure's lines
        const char* interface; // model phrase and prompts
    };
    const Cas cas[] = {
        {"A point donn\xE9\r\nB point donn\xE9\r\nC point donn\xE9\r\nD point donn\xE9\r\nd = AB+CD\r\n",
         "d somme de A et B et C et D\r\nA:\r\nB:\r\nC:\r\nD:\r\nd:\r\n"},
        {"x r\xE9"
         "el donn\xE9\r\ny = x+1\r\n",
         "y suivant de x\r\nNombre:\r\nNom:\r\n"},
    };
    const std::string fin = "Fin de [T]";
    for (const Cas& c : cas) {
        const std::string corps = std::string("D\xE9") + "but de [T]\r\n" + c.interieur +
                                  "Description de l'interface\r\n" + c.interface;
        for (const std::size_t voulu : {4992u, 4999u}) {
            SCOPED_TRACE(std::string(c.interieur) + std::to_string(voulu));
            const std::string bloc = essais::blocRempli(corps, fin, voulu);
            ASSERT_EQ(bloc.size(), voulu);
            const std::string texte = "Figure Kalmetra\r\n" + bloc + "\r\nu = 3\r\n";
            KMappliqueLangue(1);
            const int16_t f = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
            ASSERT_GT(f, 0);
            ASSERT_EQ(KMLigneEnErreur(f), 0);
            for (const int16_t langue : {1, 2, 3}) {
                SCOPED_TRACE(langue);
                KMappliqueLangue(langue);
                const std::string ecrit = texteDeBloc(KMTexteFigure(f));
                EXPECT_TRUE(lignesTropLongues(ecrit).empty());
                uint16_t echec = 0;
                const std::string encore = texteRelu(hote, ecrit, langue, langue, &echec);
                EXPECT_EQ(echec, 0);
                EXPECT_EQ(encore, ecrit);
            }
            KMappliqueLangue(1);
            KMDetruitFigure(f);
        }
    }
}

} // namespace
} // namespace km32::essais

namespace km32::essais {
namespace {

// Values from the smallest to the largest a double holds, close pairs and
// the borders of what a saved line writes in plain decimals: a free
// number's line writes its value in plain decimals up to 120 characters,
// with an exponent beyond, and reads both back as the same double.
// clang-format off
const double kValeursExtremes[] = {
    0,
    1e-300,
    -1e-300,
    1e-100, // 102 characters
    1e-30,
    -1e-30,
    1.00000100000001,
    0.1 + 0.2, // 0.30000000000000004: 11 decimals would lose it
    1.0 / 3,
    29999.5,
    30000,
    -30000,
    30001,
    123456789.123456789,
    1e38,
    -1e45,
    1e119, // 120 characters
    1e125,
    1e230,
    -1e249,
    1e300,
    -1e300,
    1.7976931348623157e308,
};
// clang-format on

// The shortest plain decimal text of x, as a line of a file gives it.
std::string texteDecimal(double x) {
    char t[400];
    const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed);
    return std::string(t, r.ptr);
}
// The shortest text of x with an exponent.
std::string texteExposant(double x) {
    char t[40];
    const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::scientific);
    return std::string(t, r.ptr);
}

class ValeursExtremes : public BancHote {
  protected:
    // The figure written, checked and opened again as a new figure; 0 when
    // its text does not check or does not open whole.
    int16_t rouvre(int16_t n) {
        if (KMVerifieTexteFigure(n) != 0) return 0;
        const std::string t = texteDeBloc(KMTexteFigure(n));
        const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
        if (m <= 0) return 0;
        if (KMLigneEnErreur(m) != 0) {
            KMDetruitFigure(m);
            return 0;
        }
        return m;
    }
    int16_t ouvre(const std::string& lignes) {
        const std::string t = "Figure Kalmetra\r\n" + lignes;
        return KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
    }
    std::vector<std::pair<double, double>> table(int16_t n, const char* nom) {
        const TfigureKalmetra& f = figure(n);
        const TFonctionTable* t = tableDeValeursDeObjet(f, numeroObjetDeNomEtType(f, nom, kNatureFonction));
        std::vector<std::pair<double, double>> r;
        if (!t) return r;
        for (int k = 1; k <= t->nombrePoints; ++k)
            r.emplace_back(t->x[std::size_t(k)], t->y[std::size_t(k)]);
        return r;
    }
};

// A free real given each value on each road that changes a figure: its
// parameter line in a file and from the host (in plain decimals when they
// fit a line, and with an exponent), KMAffecteScalaire, and a key step from
// 0. Every value is taken, its saved line holds it (with an exponent when
// its plain decimals pass 120 characters) and the reopened figure holds
// the same double. The figure has an object e, which the exponent form
// must not read as a product.
TEST_F(ValeursExtremes, AFreeNumberKeepsEveryFiniteValueAndItsSavedLineGivesItBack) {
    KMImposeGraineHasard(67);
    const char* const kFigure = "e = 2\r\nx r\xE9"
                                "el libre\r\n";
    const auto verifie = [&](int16_t n, double attendue, const std::string& quoi) {
        EXPECT_EQ(KMValeurScalaireDouble(n, "x"), attendue) << quoi;
        // The value's text on the saved line: plain decimals or an exponent.
        const std::string texte = texteDeBloc(KMTexteFigure(n));
        const std::string debut = "Objet libre x, param\xE8tre: ";
        const std::size_t a = texte.find(debut);
        ASSERT_NE(a, std::string::npos) << quoi << "\n" << texte;
        const std::size_t b = texte.find("\r\n", a);
        const std::string ecrit = texte.substr(a + debut.size(), b - a - debut.size());
        EXPECT_EQ(ecrit.find('e') != std::string::npos, texteDecimal(attendue).size() > 120)
            << quoi << ": " << ecrit;
        EXPECT_EQ(std::strtod(ecrit.c_str(), nullptr), attendue) << quoi << ": " << ecrit;
        const int16_t m = rouvre(n);
        ASSERT_GT(m, 0) << quoi << "\n" << texteDeBloc(KMTexteFigure(n));
        EXPECT_EQ(KMValeurScalaireDouble(m, "x"), attendue) << quoi;
        KMDetruitFigure(m);
    };
    for (const double valeur : kValeursExtremes) {
        const std::string texte = texteDecimal(valeur);
        const std::string quoi = texteExposant(valeur);
        std::vector<std::string> lignes = {"Objet libre x, param\xE8tre: " + quoi};
        if (texte.size() <= 150) lignes.push_back("Objet libre x, param\xE8tre: " + texte);

        for (const std::string& ligne : lignes) {
            const int16_t n = ouvre(kFigure + ligne + "\r\n");
            ASSERT_GT(n, 0);
            EXPECT_EQ(KMLigneEnErreur(n), 0) << ligne;
            verifie(n, valeur, "file " + ligne);
            KMExecuteLigneFig(n, "Objet libre x, param\xE8tre: 2");
            ASSERT_EQ(KMValeurScalaireDouble(n, "x"), 2);
            KMExecuteLigneFig(n, ligne.c_str());
            EXPECT_EQ(KMLigneEnErreur(n), 0) << ligne;
            verifie(n, valeur, "host line " + ligne);
            KMDetruitFigure(n);
        }

        int16_t n = ouvre(std::string(kFigure) + "Objet libre x, param\xE8tre: 2\r\n");
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        platform::boitesDemandees().clear();
        KMAffecteScalaire(n, "x", valeur);
        EXPECT_TRUE(platform::boitesDemandees().empty()) << quoi;
        verifie(n, valeur, "KMAffecteScalaire " + quoi);

        // A step of |value| from 0 up or down to the value (a step has no
        // sign; its text must fit a line).
        if (texte.size() > 80 || valeur == 0) {
            KMDetruitFigure(n);
            continue;
        }
        KMExecuteLigneFig(n, "Objet libre x, param\xE8tre: 0");
        KMExecuteLigneFig(n, "Objet libre actif au clavier: x");
        KMExecuteLigneFig(
            n, ("Pas de pilotage au clavier de x: " + texteDecimal(std::fabs(valeur)) + " (modifiable)")
                   .c_str());
        ASSERT_EQ(KMLigneEnErreur(n), 0) << quoi;
        KMKeyDown(n, valeur > 0 ? platform::VK_UP : platform::VK_DOWN);
        platform::distribueJusquAuRepos();
        verifie(n, valeur, "key step " + quoi);
        KMDetruitFigure(n);
    }
}

// A value a double cannot write (infinite or not a number) given by the host
// is refused with its reason, and the figure stays as it was.
TEST_F(ValeursExtremes, AValueThatIsNotANumberIsRefusedAndChangesNothing) {
    KMImposeGraineHasard(69);
    const int16_t n = ouvre("x r\xE9"
                            "el libre\r\nObjet libre x, param\xE8tre: 2\r\n");
    ASSERT_GT(n, 0);
    const std::string avant = texteDeBloc(KMTexteFigure(n));
    for (const double valeur : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        platform::boitesDemandees().clear();
        KMAffecteScalaire(n, "x", valeur);
        EXPECT_EQ(KMValeurScalaireDouble(n, "x"), 2) << valeur;
        EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant) << valeur;
        ASSERT_FALSE(platform::boitesDemandees().empty()) << valeur;
        EXPECT_NE(platform::boitesDemandees().front().texte.find("x"), std::string::npos)
            << platform::boitesDemandees().front().texte;
    }
    // Texts a double cannot hold are no numbers of the parameter line.
    for (const char* ligne :
         {"Objet libre x, param\xE8tre: 1e999", "Objet libre x, param\xE8tre: -1e999",
          "Objet libre x, param\xE8tre: 1e-400", "Objet libre x, param\xE8tre: -2e-324"}) {
        KMExecuteLigneFig(n, ligne);
        EXPECT_NE(KMLigneEnErreur(n), 0) << ligne;
        EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant) << ligne;
    }
    KMDetruitFigure(n);
}

// A key step of a free point in space: coordinates of 39 and of 46 digits
// (past their share of the line of three values in plain decimals) are
// kept, written with an exponent, and come back.
TEST_F(ValeursExtremes, AKeyStepOfAPointKeepsCoordinatesPastPlainDecimals) {
    KMImposeGraineHasard(4);
    for (const double pas : {1e38, 1e45}) {
        const int16_t n = ouvre("P point libre dans l'espace\r\n"
                                "Objet libre P, param\xE8tres: 0, 0, 0\r\n"
                                "Objet libre actif au clavier: P\r\n"
                                "Pas de pilotage au clavier de P: " +
                                texteDecimal(pas) + " (modifiable)\r\n");
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        KMKeyDown(n, platform::VK_RIGHT);
        platform::distribueJusquAuRepos();
        const TfigureKalmetra& f = figure(n);
        const int P = numeroObjetDeNotation(f, "P");
        const double x = valeurObjet(f, P, 1), y = valeurObjet(f, P, 2), z = valeurObjet(f, P, 3);
        // One coordinate moved by the step.
        EXPECT_EQ(std::fabs(x) + std::fabs(y) + std::fabs(z), pas);
        const int16_t m = rouvre(n);
        ASSERT_GT(m, 0) << texteDeBloc(KMTexteFigure(n));
        const int Q = numeroObjetDeNotation(figure(m), "P");
        EXPECT_EQ(valeurObjet(figure(m), Q, 1), x);
        EXPECT_EQ(valeurObjet(figure(m), Q, 2), y);
        EXPECT_EQ(valeurObjet(figure(m), Q, 3), z);
        KMDetruitFigure(m);
        KMDetruitFigure(n);
    }
}

// A variable of an interval whose bounds pass what plain decimals write in
// a line (1e130, or a tenth of 1e-130) is drawn at random and saved with an
// exponent, and one of an interval narrower than 1e-10 with every digit:
// the reopened figure holds the same value under every draw.
TEST_F(ValeursExtremes, AVariableOfAVeryWideOrVerySmallIntervalSavesUnderEveryDraw) {
    const std::string zeros(130, '0');
    const std::string intervalles[] = {"[0,1" + zeros + "]",
                                       "[-1" + zeros.substr(30) + ",1" + zeros.substr(9) + "]",
                                       "[0,0." + zeros + "1]", "[0,0.000000000000000000000000000001]"};
    for (const std::string& intervalle : intervalles) {
        for (uint64_t graine = 1; graine <= 5; ++graine) {
            KMImposeGraineHasard(graine);
            const int16_t n = ouvre("x r\xE9"
                                    "el libre de " +
                                    intervalle + "\r\n");
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0) << intervalle;
            const double x = KMValeurScalaireDouble(n, "x");
            const int16_t m = rouvre(n);
            ASSERT_GT(m, 0) << graine << "\n" << texteDeBloc(KMTexteFigure(n));
            EXPECT_EQ(KMValeurScalaireDouble(m, "x"), x) << intervalle << " " << graine;
            KMDetruitFigure(m);
            KMDetruitFigure(n);
        }
    }
}

// A variable of [-40000,40000] placed as a random draw places it, at
// successive doubles near 0.5 (values near 0) and near 0.99 (values near
// 39,398). Its value is worked out from its place to the rounding of its
// bounds, and several places give one value, so no text need give the
// place back: the figure saves under each place (its text reads back into
// itself), and the reopened figure holds the same value, the reader taking
// the place of the value written.
TEST_F(ValeursExtremes, AVariableOfAWideIntervalSavesUnderEveryPlace) {
    KMImposeGraineHasard(70);
    for (const double centre : {0.5, 0.99247413655627836}) {
        double place = centre;
        for (int k = 0; k < 40; ++k)
            place = std::nextafter(place, 0.0);
        for (int k = 0; k <= 80; ++k, place = std::nextafter(place, 1.0)) {
            const int16_t n = ouvre("a r\xE9"
                                    "el libre de [-40000,40000]\r\n");
            ASSERT_GT(n, 0);
            TfigureKalmetra& f = figure(n);
            const int i = numeroObjetDeNomEtType(f, "a", kNatureNombreReel);
            ASSERT_GT(i, 0);
            valeurObjet(f, i, 4) = place;
            valeurObjet(f, i, 1) = valeurDeLaPlace(f, i);
            const double a = KMValeurScalaireDouble(n, "a");
            const int16_t m = rouvre(n);
            ASSERT_GT(m, 0) << centre << " " << k << "\n" << texteDeBloc(KMTexteFigure(n));
            EXPECT_EQ(KMValeurScalaireDouble(m, "a"), a) << centre << " " << k;
            KMDetruitFigure(m);
            KMDetruitFigure(n);
        }
    }
}

// A free real placed at random in an interval so narrow that its value
// has more digits than a saved line holds is written with eleven decimals,
// a text that reads back into itself: the figure saves under every draw.
TEST_F(ValeursExtremes, ARandomValueOfAVeryNarrowIntervalStillSaves) {
    for (uint64_t graine = 1; graine <= 5; ++graine) {
        KMImposeGraineHasard(graine);
        const int16_t n = ouvre("x r\xE9"
                                "el libre de [0,0.000000000000000000000000000001]\r\n"
                                "y r\xE9"
                                "el libre de [1,1.0000000000000000000000001]\r\n");
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << graine << "\n" << texteDeBloc(KMTexteFigure(n));
        KMDetruitFigure(n);
    }
}

// The same values, and two abscissas closer than the table keeps apart by
// a hair, in a table of values from a file and from the host's line: every
// point saves and comes back as the same doubles.
TEST_F(ValeursExtremes, ATableOfValuesSavesEveryValueItTakes) {
    KMImposeGraineHasard(68);
    std::string fichier, hote;
    std::vector<std::pair<double, double>> attendus = {{1, 0}, {1.00000100000001, 1}};
    for (std::size_t k = 0; k < std::size(kValeursExtremes); ++k) {
        const double y = kValeursExtremes[k];
        // Abscissas away from 1 and from each other.
        const double x = 10 + double(k);
        attendus.emplace_back(x, y);
        fichier += " (" + texteExposant(x) + "," + texteExposant(y) + ")";
    }
    // Abscissas at both ends of what a double holds.
    attendus.emplace_back(-1e300, 1e-300);
    attendus.emplace_back(1e300, -1e-300);
    fichier += " (-1e300,1e-300) (1E+300,-1.0e-300)";
    std::sort(attendus.begin(), attendus.end());

    std::string lignes = "g fonction d\xE9"
                         "finie par valeurs (avec interpolation)\r\n"
                         "Valeurs pour g: (1,0) (1.00000100000001,1)\r\n";
    // Lines of at most a few points each: a line must stay under 250.
    std::string ligne;
    std::size_t dansLaLigne = 0;
    const auto points = fichier;
    std::size_t debut = 0;
    while ((debut = points.find('(', debut)) != std::string::npos) {
        const std::size_t fin = points.find(')', debut);
        ligne += " " + points.substr(debut, fin - debut + 1);
        debut = fin;
        if (++dansLaLigne == 4) {
            lignes += "Valeurs pour g:" + ligne + "\r\n";
            ligne.clear(), dansLaLigne = 0;
        }
    }
    if (!ligne.empty()) lignes += "Valeurs pour g:" + ligne + "\r\n";

    const int16_t n = ouvre(lignes);
    ASSERT_GT(n, 0);
    ASSERT_EQ(KMLigneEnErreur(n), 0) << lignes;
    EXPECT_EQ(table(n, "g"), attendus);
    const int16_t m = rouvre(n);
    ASSERT_GT(m, 0) << texteDeBloc(KMTexteFigure(n));
    EXPECT_EQ(table(m, "g"), attendus);
    KMDetruitFigure(m);

    // From the host, the coordinates are expressions: the close pair, and
    // values that eleven decimals would change.
    const int16_t h = ouvre("g fonction d\xE9"
                            "finie par valeurs (avec interpolation)\r\n"
                            "Valeurs pour g: (0,0)\r\n");
    ASSERT_EQ(KMLigneEnErreur(h), 0);
    KMExecuteLigneFig(h, "Valeurs pour g: (1,0) (1.00000100000001,1) (3,0.30000000000000004)");
    ASSERT_EQ(KMLigneEnErreur(h), 0);
    KMExecuteLigneFig(h, "Valeurs pour g: (5,0.0000001) (7,12345678901234567890)");
    ASSERT_EQ(KMLigneEnErreur(h), 0);
    const std::vector<std::pair<double, double>> depuisHote = {
        {0, 0}, {1, 0}, {1.00000100000001, 1}, {3, 0.1 + 0.2}, {5, 1e-7}, {7, 12345678901234567890.0}};
    EXPECT_EQ(table(h, "g"), depuisHote);
    const int16_t r = rouvre(h);
    ASSERT_GT(r, 0) << texteDeBloc(KMTexteFigure(h));
    EXPECT_EQ(table(r, "g"), depuisHote);
    KMDetruitFigure(r);
    KMDetruitFigure(h);
    KMDetruitFigure(n);
}

} // namespace
} // namespace km32::essais
