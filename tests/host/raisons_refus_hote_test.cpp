// A refused line says why, in each language, as a host runs it
// (KMExecuteLigneFig): a rename names the name's own fault before what the
// new name would do to the lines, an object a host's list skipped before the
// count of the lists, a name holding the word of the test lines by its
// length; a full side table of the figure (functions, meshes, points in a
// polygon) is named "Structure saturée", not as the figure's objects; an
// assigned value is read whole. A refused line changes nothing.
#include <cmath>
#include <string>
#include <vector>

#include "banc_hote.h"
#include "base/texte.h"
#include "etats_figure_banc.h"
#include "model/expression_erreurs.h"
#include "phrases/phrase.h"
#include "platform/boites.h"

namespace km32::essais {
namespace {

using RaisonsRefus = BancHote;

// The words of one language for the lines of the tests (Windows-1252).
struct Langue {
    int16_t numero;
    std::string entete;
    std::string point;        // "%N point with coordinates (%C) ...": name, then coordinates
    std::string renomme;      // objects, then names
    std::string reel;         // a free real, after its name
    std::string affecte;      // the assignment of a free number, before its value
    std::string fonction;     // "function: " of a function of one variable
    std::string graphe;       // a graph of g, after its name
    std::string polygone;     // the convex polygon T of vertices ABC, after its name
    std::string dansPolygone; // a free point in T, after its name
    std::string affichage;    // a text display, after its name
    std::string parValeurs;   // a function defined by values with interpolation, after its name
    std::string valeurs;      // the points of g, before them
    std::string supprime;     // the images of g removed, before the values
    std::string segment;      // the segment of P and Q, unnamed
};

const Langue kLangues[] = {
    {1, "Figure Kalmetra",
     "point de coordonn\xE9"
     "es (#C) dans le rep\xE8re Rxyz",
     "Renommer #O: #N",
     "r\xE9"
     "el libre",
     "Affecter la variable num\xE9rique h, valeur: ", "fonction: ",
     "graphe de g sur [0,1] x [0,1] (2 x 2 points, rep\xE8re Rxyz)", "polygone convexe de sommets ABC",
     "point libre dans le polygone T", "affichage du texte: je teste",
     "fonction d\xE9"
     "finie par valeurs (avec interpolation)",
     "Valeurs pour g: ", "Supprimer pour g les images de: ", "Segment [PQ]"},
    {2, "Kalmetra figure (English)", "point with coordinates (#C) in coordinate system Rxyz", "Rename #O: #N",
     "free real", "Affect free numeric variable h, value: ", "function: ",
     "graph of g on [0,1] x [0,1] (2 x 2 points, coordinate system Rxyz)", "convex polygon with vertices ABC",
     "free point in polygon T", "display of text: Test: me",
     "function defined by values (with interpolation)",
     "Values for g: ", "Suppress for g images of: ", "Segment [PQ]"},
    {3, "Kalmetra Figur (Deutsch)", "Punkt mit den Koordinaten (#C) im Koordinatensystem Rxyz",
     "#O umbenennen: #N", "freie reelle Zahl", "Die numerische Variable h zuweisen, Wert: ", "Funktion: ",
     "Graph von g auf [0,1] x [0,1] (2 x 2 Punkte, Koordinatensystem Rxyz)", "konvexes Vieleck mit Ecken ABC",
     "freier Punkt auf dem Vieleck T", "Anzeige des Textes: Test: mich",
     "Funktion durch ihre Werte bestimmt (mit Interpolation)",
     "Werte f\xFCr g: ", "L\xF6schen f\xFCr g die Bilder von: ", "Strecke [PQ]"},
};

std::string remplace(std::string t, const std::string& marque, const std::string& par) {
    const std::size_t p = t.find(marque);
    if (p != std::string::npos) t.replace(p, marque.size(), par);
    return t;
}

std::string point(const Langue& l, const std::string& nom, const std::string& coordonnees) {
    return nom + " " + remplace(l.point, "#C", coordonnees);
}

std::string renomme(const Langue& l, const std::string& objets, const std::string& noms) {
    return remplace(remplace(l.renomme, "#O", objets), "#N", noms);
}

// The text of error e with its "#1" (as the library words it).
std::string texteErreur(uint16_t e, const std::string& nom1) {
    nomErreur1() = nom1;
    nomErreur2() = nom1;
    return texteErreurDeNumero(e);
}

// Runs the line in figure n: it fails, the figure's text is as before, and
// the boxes shown are returned.
std::vector<platform::DemandeBoite> refuse(int16_t n, const std::string& ligne) {
    const std::string avant = texteDeBloc(KMTexteFigure(n));
    platform::boitesDemandees().clear();
    KMExecuteLigneFig(n, ligne.c_str());
    EXPECT_NE(KMLigneEnErreur(n), 0) << ligne;
    EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant) << ligne;
    return platform::boitesDemandees();
}

TEST_F(RaisonsRefus, ARefusedRenameNamesItsOwnFault) {
    constexpr uint16_t kExisteDeja = 538, kEcrireVec = 584, kNomTropLong = 637, kMotDesLignes = 9952;
    struct Cas {
        std::string objets, noms;
        uint16_t erreur;
        std::string nom1;
    };
    const Cas cas[] = {
        // Q exists, and d = QR would read otherwise: the name taken first.
        {"P", "Q", kExisteDeja, "Q"},
        // A vector is named by vec(): a host's line that skips it is told
        // so, not that the lists differ.
        {"i", "X", kEcrireVec, "i"},
        {"u", "X", kEcrireVec, "u"},
        // The word of the test lines makes the line a test line: the name
        // is refused for its length (a built-in's for the word itself).
        {"A", "Teste", kNomTropLong, "Teste"},
        {"ox", "Teste", kMotDesLignes, "Teste"},
    };
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        const std::string texte =
            texteDeLignes({l.entete, point(l, "P", "1,2,3"), point(l, "Q", "1,0,3"), point(l, "R", "0,2,3"),
                           "d = QR", "vec(u) = vec(P,Q)", point(l, "A", "1,2,5")});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
        for (const Cas& c : cas) {
            const std::string ligne = renomme(l, c.objets, c.noms);
            const std::vector<platform::DemandeBoite> boites = refuse(n, ligne);
            ASSERT_FALSE(boites.empty()) << ligne;
            EXPECT_EQ(boites.front().texte, texteErreur(c.erreur, c.nom1)) << ligne;
            EXPECT_EQ(boites.back().texte, ligne);
        }
        KMDetruitFigure(n);
    }
}

// The table that is full is named: 535 "Structure saturée" for the 101st
// function, the 51st mesh, the 101st point in a polygon and the 501st point
// of a function defined by values; a creation read
// as a test line in a figure of 250 objects is refused as the figure is
// full (9995), not as a bare "Phrase incorrecte.".
TEST_F(RaisonsRefus, AFullTableIsNamed) {
    constexpr uint16_t kStructureSaturee = 535, kFigurePleine = 9995, kPhraseIncorrecte = 616;
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        struct Cas {
            std::vector<std::string> lignes; // the figure, header first
            std::string refusee;
            uint16_t titre;
        };
        std::vector<Cas> cas(4);
        cas[0].lignes = {l.entete};
        for (int k = 0; k < 100; ++k)
            cas[0].lignes.push_back("f" + std::to_string(k) + " " + l.fonction + "x|->x+" +
                                    std::to_string(k));
        cas[0].refusee = "g0 " + l.fonction + "x|->x";
        cas[0].titre = kStructureSaturee;
        cas[1].lignes = {l.entete, "g " + l.fonction + "(x,y)|->x+y"};
        for (int k = 0; k < 50; ++k)
            cas[1].lignes.push_back("S" + std::to_string(k) + " " + l.graphe);
        cas[1].refusee = "S50 " + l.graphe;
        cas[1].titre = kStructureSaturee;
        cas[2].lignes = {l.entete, point(l, "A", "0,0,0"), point(l, "B", "1,0,0"), point(l, "C", "0,1,0"),
                         "T " + l.polygone};
        for (int k = 0; k < 100; ++k)
            cas[2].lignes.push_back("M" + std::to_string(k) + " " + l.dansPolygone);
        cas[2].refusee = "M100 " + l.dansPolygone;
        cas[2].titre = kStructureSaturee;
        cas[3].lignes = {l.entete};
        for (int k = 14; k <= 250; ++k)
            cas[3].lignes.push_back("n" + std::to_string(k) + " = " + std::to_string(k));
        cas[3].refusee = "T " + l.affichage;
        cas[3].titre = kFigurePleine;
        // A function defined by values holds 500 points: a 501st, after,
        // before or between them, is refused as the table is full.
        std::vector<std::string> table = {l.entete, "g " + l.parValeurs};
        for (int k = 0; k < 25; ++k) {
            std::string points;
            for (int i = 20 * k + 1; i <= 20 * k + 20; ++i)
                points += " (" + std::to_string(i) + ",1)";
            table.push_back(l.valeurs + points.substr(1));
        }
        for (const char* point : {"(501,1)", "(0,1)", "(250.5,2)"})
            cas.push_back({table, l.valeurs + point, kStructureSaturee});
        for (const Cas& c : cas) {
            const int16_t n =
                KMCreeFigEtRenvoieNumero(hote, nullptr, texteDeLignes(c.lignes).c_str(), nullptr);
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0) << c.refusee;
            const std::vector<platform::DemandeBoite> boites = refuse(n, c.refusee);
            ASSERT_FALSE(boites.empty()) << c.refusee;
            EXPECT_EQ(boites.back().titre, phraseDeNumero(c.titre)) << c.refusee;
            EXPECT_EQ(boites.back().texte, c.refusee);
            for (const platform::DemandeBoite& b : boites) {
                EXPECT_NE(b.titre, phraseDeNumero(kPhraseIncorrecte)) << c.refusee;
                if (c.titre != kFigurePleine) {
                    EXPECT_NE(b.titre, phraseDeNumero(kFigurePleine)) << c.refusee;
                }
            }
            KMDetruitFigure(n);
        }
    }
}

// A number of more than 80 digits is assigned whole, as a creation line
// reads it: 1 followed by 100 zeros is 1e100, not its first 80 digits.
TEST_F(RaisonsRefus, AnAssignedValueIsReadWhole) {
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        const std::string texte = texteDeLignes({l.entete, "h " + l.reel});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        for (int zeros : {79, 80, 100, 200}) {
            KMExecuteLigneFig(n, (l.affecte + "1" + std::string(std::size_t(zeros), '0')).c_str());
            ASSERT_EQ(KMLigneEnErreur(n), 0) << zeros;
            EXPECT_EQ(KMValeurScalaireDouble(n, "h"), std::pow(10.0, zeros)) << zeros;
        }
        // Read back from the written text, the value is the same.
        const std::string ecrit = texteDeBloc(KMTexteFigure(n));
        const int16_t relu = KMCreeFigEtRenvoieNumero(hote, nullptr, ecrit.c_str(), nullptr);
        ASSERT_EQ(KMLigneEnErreur(relu), 0) << ecrit;
        EXPECT_EQ(KMValeurScalaireDouble(relu, "h"), 1e200);
        KMDetruitFigure(relu);
        KMDetruitFigure(n);
    }
}

// An assignment line "name = value" names what was typed. A bare name that
// begins with vec is a number's name, refused for the word vec it holds
// (644), whatever its value, as a name with vec inside is; a vector is
// named vec(u), and then its value is judged as a vector's (570). An
// unknown name in the value is named (537); a vector given a vector is made,
// its length that of PQ.
TEST_F(RaisonsRefus, AnAssignmentLineNamesTheNameAsTyped) {
    constexpr uint16_t kInconnu = 537, kPasVectorielle = 570, kMotReserve = 644;
    struct Cas {
        const char* ligne;
        uint16_t erreur; // 0: the line is made
        const char* nom1;
        const char* nom2;
    };
    const Cas cas[] = {
        {"Vec = 2", kMotReserve, "Vec", "VEC"},   {"Vecx = 2", kMotReserve, "Vecx", "VEC"},
        {"Vecy = 2", kMotReserve, "Vecy", "VEC"}, {"vecz = 2", kMotReserve, "vecz", "VEC"},
        {"xVec = 2", kMotReserve, "xVec", "VEC"}, {"Vec = vec(P,Q)", kMotReserve, "Vec", "VEC"},
        {"vec(u) = 2", kPasVectorielle, "2", ""}, {"y1 = 2*zz", kInconnu, "zz", ""},
        {"vec(w) = vec(P,Q)", 0, "", ""},
    };
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        const std::string texte = texteDeLignes({l.entete, point(l, "P", "1,2,3"), point(l, "Q", "1,0,3")});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::to_string(l.numero) + ": " + c.ligne);
            if (c.erreur == 0) {
                platform::boitesDemandees().clear();
                KMExecuteLigneFig(n, (std::string(c.ligne) + "\r\ny = norm(vec(w))").c_str());
                EXPECT_EQ(KMLigneEnErreur(n), 0);
                EXPECT_TRUE(platform::boitesDemandees().empty());
                EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "y"), 2.0);
                continue;
            }
            const std::vector<platform::DemandeBoite> boites = refuse(n, c.ligne);
            ASSERT_FALSE(boites.empty());
            nomErreur1() = c.nom1;
            nomErreur2() = c.nom2;
            EXPECT_EQ(boites.front().texte, texteErreurDeNumero(c.erreur));
        }
        KMDetruitFigure(n);
    }
}

// A line of values names what is wrong with its points as the points
// reader words it: an unclosed point, an item that is no point or a point
// without its comma 563, empty parentheses 539, a value that does not read
// 624 naming the point; the removal of images passes on the error of its
// expression (665 for an unclosed one). The table keeps its points.
TEST_F(RaisonsRefus, AValueLineNamesWhatIsWrongWithItsPoints) {
    constexpr uint16_t kSyntaxe = 563, kDonneeManquante = 539, kValeurIncorrecte = 624, kParenthesage = 665;
    struct Cas {
        std::string points;
        bool suppression;
        uint16_t erreur;
        std::string nom1;
    };
    const Cas cas[] = {
        {"(1,2", false, kSyntaxe, ""},
        {"(5,5) (6,6", false, kSyntaxe, ""},
        {"(5,5) 6,6)", false, kSyntaxe, ""},
        {"(1;2)", false, kSyntaxe, ""},
        {"(5,5) (6)", false, kSyntaxe, ""},
        {"()", false, kDonneeManquante, ""},
        {"(5,5) (zz,2)", false, kValeurIncorrecte, "zz,2"},
        {"(1", true, kParenthesage, ""},
    };
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        const std::string texte = texteDeLignes({l.entete, "g " + l.parValeurs, l.valeurs + "(1,1) (2,4)"});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
        for (const Cas& c : cas) {
            const std::string ligne = (c.suppression ? l.supprime : l.valeurs) + c.points;
            const std::vector<platform::DemandeBoite> boites = refuse(n, ligne);
            ASSERT_FALSE(boites.empty()) << ligne;
            EXPECT_EQ(boites.front().texte, texteErreur(c.erreur, c.nom1)) << ligne;
            EXPECT_EQ(boites.back().texte, ligne);
        }
        KMDetruitFigure(n);
    }
}

using RaisonsRefusDeuxRoutes = BancEtatsFigure;

// A rename is refused for one reason whether it is typed as a line or
// answered in the rename dialog (command 90), in each language: the name
// another object bears (538), a vector named without vec() (584), a name
// that no object bears (537), an object whose name cannot change (667),
// lists of unequal length (602), a name too long (637), the word of the test
// lines (9952), a line that would read otherwise (9954: CT1 would read
// ET1). The dialog says it
// in one box and stays open on the answer at fault; nothing changes.
TEST_F(RaisonsRefusDeuxRoutes, ARenameIsRefusedForTheSameReasonOnTheLineAndInTheDialog) {
    struct Cas {
        std::string objets, noms;
        uint16_t erreur;
        std::string nom1;
        int ligne; // the dialog's answer at fault: 1 the objects, 2 the names
    };
    const Cas cas[] = {
        {"P", "Q", 538, "Q", 2},         {"i", "X", 584, "i", 1},           {"u", "X", 584, "u", 1},
        {"Z", "X", 537, "Z", 1},         {"[PQ]", "X", 667, "[PQ]", 1},     {"P", "X Y", 602, "", 2},
        {"A", "Teste", 637, "Teste", 2}, {"ox", "Teste", 9952, "Teste", 2}, {"C", "E", 9954, "r = ET1", 2},
    };
    bool premiere = true;
    for (const Langue& l : kLangues) {
        KMappliqueLangue(l.numero);
        const std::string texte = utf8DeWindows1252(texteDeLignes(
            {l.entete, point(l, "P", "1,2,3"), point(l, "Q", "1,0,3"), point(l, "R", "0,2,3"), "d = QR",
             "vec(u) = vec(P,Q)", point(l, "A", "1,2,5"), l.segment, "C = 2", "T1 = 3", "r = CT1"}));
        for (const Cas& c : cas) {
            const std::string ligne = renomme(l, c.objets, c.noms);
            SCOPED_TRACE(ligne);
            if (premiere)
                figureDeTexte(texte);
            else
                refaitFigure(texte);
            premiere = false;
            const std::string attendu = texteErreur(c.erreur, c.nom1);
            const std::string avant = BancEtatsFigure::texte();

            platform::boitesDemandees().clear();
            KMExecuteLigneFig(n, ligne.c_str());
            ASSERT_FALSE(platform::boitesDemandees().empty());
            EXPECT_EQ(platform::boitesDemandees().front().texte, attendu);
            EXPECT_EQ(BancEtatsFigure::texte(), avant);

            commande(90);
            ASSERT_NE(fenetreDialogue(), nullptr);
            remplit(1, c.objets);
            remplit(2, c.noms);
            platform::boitesDemandees().clear();
            valide();
            ASSERT_NE(fenetreDialogue(), nullptr);
            ASSERT_EQ(platform::boitesDemandees().size(), 1u) << derniereBoite();
            EXPECT_EQ(derniereBoite(), attendu);
            EXPECT_EQ(fenetreDialogue()->dialogue.ligneCourante, c.ligne);
            EXPECT_EQ(BancEtatsFigure::texte(), avant);
            platform::envoieMessage(fenetreDuDialogue(), platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);
            platform::distribueJusquAuRepos();
        }
    }
}

} // namespace
} // namespace km32::essais
