// Renamed built-in objects in every line that names them. For each of the
// thirteen built-in objects and each kind of operand that can name it (a
// point, a line, a plane, a vector, a frame, a unit, an expression, a list
// line, a setting line), renamed alone (to a name a user object of its kind
// could take, or to one outside the syntax of user names, as the default
// names ox, oxy and Rxyz are) or with all the others, before or after the
// line that names it: the figure is the figure made with the names of a new
// figure, and in French, English and German it is saved, opened again by
// its file name, read as a text and run as typed lines into the same
// figure. A new name that would not read back is refused when the rename
// is made, with a message naming it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "banc_hote.h"
#include "figure_rouverte.h"
#include "model/objets_figure.h"
#include "model/registre_figures.h"
#include "model/services_texte.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "text/execution_ligne.h"
#include "text/lignes_reglages.h"

namespace km32::essais {
namespace {

namespace fs = std::filesystem;

// The built-in objects in their order (1 to 13), each with a new name that a
// user object of its kind could take.
struct Integre {
    const char* nom;
    const char* nouveau;
};
constexpr Integre kIntegres[13] = {{"Rxyz", "Rs"}, {"Uxyz", "Ul"}, {"time", "t"}, {"i", "e1"},  {"j", "e2"},
                                   {"k", "e3"},    {"o", "O"},     {"ox", "X1"},  {"oy", "Y1"}, {"oz", "Z1"},
                                   {"oxy", "Pxy"}, {"oyz", "Pyz"}, {"ozx", "Pzx"}};

// Names outside the syntax of user names (a second letter after the first
// letter of a point, line or vector, three letters, a capital then digits),
// each given in turn to every built-in object alone.
const char* const kNomsHorsSyntaxe[] = {"Ox", "ax", "Pxy", "R1", "U2"};
// Names only the objects that no expression reads may take (accented
// letters, dashes, a character after the fourth that a user name may not
// hold, a digit first).
const char* const kNomsHorsExpressions[] = {"Base10'", "Rep\xE8re", "Unit\xE9", "R-1",
                                            "Axe1-2",  "Oz*",       "2\xB0"};

// A rename: built-in objects (1 to 13) and their new names.
using Renommes = std::vector<std::pair<int, std::string>>;

struct Point3 {
    double x, y, z;
};

bool estVecteur(int i) {
    return i >= 4 && i <= 6;
}

const std::string kEntete = "Figure Kalmetra\r\n";
constexpr uint32_t kGraine = 54;
const std::string kBase = "A point de coordonn\xE9"
                          "es (1,2,3) dans le rep\xE8re Rxyz\r\n"
                          "B point de coordonn\xE9"
                          "es (2,-1,0) dans le rep\xE8re Rxyz\r\n";

// The lines that name built-in objects, French; {name} stands for the
// present name of a built-in object (vectors inside vec( )).
struct Operande {
    const char* genre;
    std::string lignes;
};
const std::vector<Operande>& operandes() {
    static const std::vector<Operande> table = {
        // Frames.
        {"frame of a point", "C point de coordonn\xE9"
                             "es (1,0,2) dans le rep\xE8re {Rxyz}"},
        {"frame of a number", "a abscisse du point A (rep\xE8re {Rxyz})"},
        {"frame of a plane by equation", "P plan d'\xE9quation X+Y=1 dans le rep\xE8re {Rxyz}"},
        {"frame of a free point", "M point libre \xE0 coordonn\xE9"
                                  "es enti\xE8res (rep\xE8re {Rxyz})"},
        // Units.
        {"unit of a point", "C point de coordonn\xE9"
                            "es (1,0,2) dans le rep\xE8re {Rxyz} (unit\xE9 de longueur {Uxyz})"},
        {"unit of a sphere", "S sph\xE8re de centre A et de rayon 2 (unit\xE9 de longueur {Uxyz})"},
        {"unit of a distance", "h distance du point A au plan {oxy} (unit\xE9 de longueur {Uxyz})"},
        // Numbers in expressions.
        {"number in an expression", "a = 2*{time}+1"},
        {"number in a coordinate", "C point de coordonn\xE9"
                                   "es ({time},0,1) dans le rep\xE8re {Rxyz}"},
        // Vectors.
        {"vector of a translation", "D image de A par la translation de vecteur vec({i})"},
        {"vector of a line", "d droite passant par A et de vecteur directeur vec({j})"},
        {"vector of a coordinate", "x abscisse du vecteur vec({k}) (rep\xE8re {Rxyz})"},
        {"vectors of a frame", "r rep\xE8re (A,vec({i}),vec({j}),vec({k}))"},
        {"vector of a unit", "U unit\xE9 de longueur (vecteur unitaire vec({i}))"},
        {"vectors in an expression", "vec(w) = vec({i})+2*vec({k})"},
        // Points.
        {"point of a segment", "M milieu du segment [{o}A]"},
        {"point of a line", "d droite passant par {o} et de vecteur directeur vec({i})"},
        {"point of a sphere", "S sph\xE8re de centre {o} et de rayon 2 (unit\xE9 de longueur {Uxyz})"},
        {"points of a polygon", "p polygone convexe de sommets {o}AB"},
        {"point in an expression", "e = dist({o},A)"},
        {"point a free point sticks to",
         "M point libre dans l'espace\r\nLe point M doit coller au point {o}"},
        {"style of a point", "Dessin de {o}: rouge"},
        // Lines.
        {"line of a projection", "P projet\xE9 orthogonal de A sur la droite {ox}"},
        {"half-line of a point",
         "D point sur demi-droite {oy}, distance \xE0 l'origine 2 (unit\xE9 de longueur {Uxyz})"},
        {"line of a free point", "Q point libre sur la droite {oz}"},
        {"line of a plane", "p plan passant par A et perpendiculaire \xE0 la droite {ox}"},
        {"line of a distance", "h distance du point A \xE0 la droite {oy} (unit\xE9 de longueur {Uxyz})"},
        {"style of a line", "Dessin de {ox}: rouge"},
        {"line in a key command", "K1 (touche K) dessin en bloc de {oz}"},
        {"line limited to a convex solid", "C point de coordonn\xE9"
                                           "es (1,1,1) dans le rep\xE8re {Rxyz}\r\n"
                                           "E point de coordonn\xE9"
                                           "es (0,0,4) dans le rep\xE8re {Rxyz}\r\n"
                                           "c poly\xE8"
                                           "dre enveloppe convexe de ABCE\r\n"
                                           "Dessins limit\xE9s au convexe c: {ox}"},
        // Planes.
        {"plane of a projection", "I projet\xE9 orthogonal de A sur le plan {oxy}"},
        {"plane of a free point", "C point libre dans le plan {oyz}"},
        {"plane of a symmetry", "S image de A dans la sym\xE9trie par rapport au plan {ozx}"},
        {"plane of a plane", "p plan passant par A et parall\xE8le au plan {oxy}"},
        {"plane of a circle", "c cercle de centre A passant par B dans le plan {ozx}"},
        {"plane in a key command", "V (touche V) vue de face du plan {oyz} en 3 \xE9tape(s)"},
        {"default front plane", "Plan de face par d\xE9"
                                "faut: {oxy} en 3 \xE9tapes"},
        {"isolated plane", "Plan {oyz} isol\xE9"},
        {"plane isolated by default", "Plan {ozx} isol\xE9 par d\xE9"
                                      "faut"},
        // The list line that names built-in objects.
        {"access list", "Objets d'acc\xE8s interdit: {Rxyz}, {Uxyz}, {time}, vec({j}), {o}, {oz}, {oyz}"},
    };
    return table;
}

// The built-in objects whose name the lines hold.
std::vector<int> integresNommes(const std::string& lignes) {
    std::vector<int> r;
    for (int i = 1; i <= 13; ++i)
        if (lignes.find("{" + std::string(kIntegres[i - 1].nom) + "}") != std::string::npos) r.push_back(i);
    return r;
}

// The lines with the names: new ones for the objects of renommes.
std::string avecNoms(std::string lignes, const Renommes& renommes) {
    for (int i = 1; i <= 13; ++i) {
        const std::string cle = "{" + std::string(kIntegres[i - 1].nom) + "}";
        std::string nom = kIntegres[i - 1].nom;
        for (const auto& [numero, nouveau] : renommes)
            if (numero == i) nom = nouveau;
        for (std::size_t p = lignes.find(cle); p != std::string::npos; p = lignes.find(cle, p + nom.size()))
            lignes.replace(p, cle.size(), nom);
    }
    return lignes;
}

// The typed line that renames the objects of renommes from the names of a
// new figure.
std::string ligneRenommer(const Renommes& renommes) {
    std::string anciens, nouveaux;
    for (const auto& [i, nouveau] : renommes) {
        const std::string nom = kIntegres[i - 1].nom;
        anciens += " " + (estVecteur(i) ? "vec(" + nom + ")" : nom);
        nouveaux += " " + nouveau;
    }
    return "Renommer" + anciens + ":" + nouveaux;
}

std::string derniereBoite() {
    const auto& boites = platform::boitesDemandees();
    return boites.empty() ? std::string() : boites.back().texte;
}

bool procheDe(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// The same objects with the same values, object by object (the names aside).
void attendMemesValeurs(const TfigureKalmetra& a, const TfigureKalmetra& b) {
    ASSERT_EQ(a.nombreObjets, b.nombreObjets);
    for (int i = 1; i <= a.nombreObjets; ++i) {
        const TObjetFigure &oa = a.objets[std::size_t(i)], &ob = b.objets[std::size_t(i)];
        EXPECT_EQ(oa.nature, ob.nature) << i;
        EXPECT_EQ(oa.codeConstruction, ob.codeConstruction) << i;
        EXPECT_EQ(oa.nonDefini, ob.nonDefini) << i;
        ASSERT_EQ(oa.nombreValeurs, ob.nombreValeurs) << i;
        for (int k = 1; k <= oa.nombreValeurs; ++k)
            EXPECT_PRED2(procheDe, valeurObjet(a, i, k), valeurObjet(b, i, k)) << nomObjet(a, i) << " " << k;
    }
}

// The same figure: every object found under its name with the same kind,
// construction, definition, flags, style and values.
void attendMemeFigure(const TfigureKalmetra& a, const TfigureKalmetra& b) {
    ASSERT_EQ(a.nombreObjets, b.nombreObjets);
    for (int i = 1; i <= a.nombreObjets; ++i) {
        const std::string nom = nomObjetOuVecteur(a, i);
        SCOPED_TRACE(nom);
        int j = 1;
        while (j <= b.nombreObjets && nomObjetOuVecteur(b, j) != nom)
            ++j;
        ASSERT_LE(j, b.nombreObjets);
        const TObjetFigure &oa = a.objets[std::size_t(i)], &ob = b.objets[std::size_t(j)];
        EXPECT_EQ(oa.nature, ob.nature);
        EXPECT_EQ(oa.codeConstruction, ob.codeConstruction);
        EXPECT_EQ(oa.nonDefini, ob.nonDefini);
        EXPECT_EQ(oa.raison, ob.raison);
        EXPECT_EQ(oa.drapeaux, ob.drapeaux);
        EXPECT_EQ(oa.style.drapeaux, ob.style.drapeaux);
        if (i > 13) {
            EXPECT_EQ(definitionObjetEnTexte(a, i), definitionObjetEnTexte(b, j));
        }
        ASSERT_EQ(oa.nombreValeurs, ob.nombreValeurs);
        for (int k = 1; k <= oa.nombreValeurs; ++k)
            EXPECT_PRED2(procheDe, valeurObjet(a, i, k), valeurObjet(b, j, k)) << k;
    }
}

class RenommagesIntegres : public BancHote {
  protected:
    void SetUp() override {
        BancHote::SetUp();
        dossier = fs::temp_directory_path() / ("km32-integres-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override {
        KMappliqueLangue(1);
        fs::remove_all(dossier);
        BancHote::TearDown();
    }

    // The figure of a text, which must read whole.
    int16_t figureDeTexte(const std::string& texte) {
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        EXPECT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), 0) << derniereBoite() << "\n" << texte;
        return n;
    }

    // Figure n, written in each language, saved, and read back by every
    // road into the same figure that writes the same text.
    void attendRelueParToutesLesVoies(int16_t n) {
        const fs::path fichier = dossier / "renomme.k3v";
        for (int16_t langue = 1; langue <= 3; ++langue) {
            SCOPED_TRACE("language " + std::to_string(langue));
            KMappliqueLangue(langue);
            const std::string texte = texteDeBloc(KMTexteFigure(n));
            SCOPED_TRACE(texte);
            EXPECT_EQ(KMVerifieTexteFigure(n), 0);
            fs::remove(fichier);
            ASSERT_EQ(KMsauveFigure(n, fichier.string().c_str()), 0) << derniereBoite();
            struct Voie {
                const char* nom;
                int16_t figure;
            };
            // Typed into a figure made empty by a text (a figure made without
            // one shows its frame).
            // Reading a text puts back the language the user asked for: the
            // lines are typed, and the figures written, in the language
            // applied again.
            const int16_t tapee = KMCreeFigEtRenvoieNumero(hote, nullptr, kEntete.c_str(), nullptr);
            KMappliqueLangue(langue);
            KMExecuteLigneFig(tapee, texte.c_str());
            const Voie voies[] = {
                {"file by its name",
                 KMCreeFigEtRenvoieNumero(hote, fichier.string().c_str(), nullptr, nullptr)},
                {"text", KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr)},
                {"typed lines", tapee},
            };
            KMappliqueLangue(langue);
            for (const Voie& v : voies) {
                SCOPED_TRACE(v.nom);
                ASSERT_GT(v.figure, 0);
                EXPECT_EQ(KMLigneEnErreur(v.figure), 0) << derniereBoite();
                attendMemeFigure(figure(n), figure(v.figure));
                EXPECT_EQ(texteDeBloc(KMTexteFigure(v.figure)), texte);
                KMDetruitFigure(v.figure);
            }
        }
        KMappliqueLangue(1);
    }

    fs::path dossier;
};

TEST_F(RenommagesIntegres, EveryBuiltInObjectRenamedReadsBackInEveryOperandByEveryRoad) {
    Renommes tous;
    for (int i = 1; i <= 13; ++i)
        tous.emplace_back(i, kIntegres[i - 1].nouveau);
    for (const Operande& op : operandes()) {
        const std::vector<int> nommes = integresNommes(op.lignes);
        ASSERT_FALSE(nommes.empty()) << op.genre;
        // The figures with the names of a new figure, against which every
        // renamed one is measured: the line read in the text, and typed
        // after it (free objects are placed at random, the same way in
        // figures made the same way).
        KMImposeGraineHasard(kGraine);
        const int16_t reference = figureDeTexte(kEntete + kBase + avecNoms(op.lignes, {}));
        const int16_t referenceTapee = figureDeTexte(kEntete + kBase);
        KMImposeGraineHasard(kGraine);
        KMExecuteLigneFig(referenceTapee, avecNoms(op.lignes, {}).c_str());
        ASSERT_EQ(KMLigneEnErreur(referenceTapee), 0) << derniereBoite();
        // Each object the line names renamed alone, to a name of its kind
        // and to each name outside the syntax, then all thirteen.
        std::vector<Renommes> renommages;
        for (int i : nommes) {
            renommages.push_back({{i, kIntegres[i - 1].nouveau}});
            for (const char* nom : kNomsHorsSyntaxe)
                renommages.push_back({{i, nom}});
            // The objects that no expression reads take names of up to 10
            // characters, of any characters but those at which a line stops
            // reading a name.
            if (i <= 2 || i >= 8)
                for (const char* nom : kNomsHorsExpressions)
                    renommages.push_back({{i, nom}});
        }
        renommages.push_back(tous);
        for (const Renommes& renommes : renommages)
            for (const bool avant : {true, false}) {
                const std::string renommer = ligneRenommer(renommes);
                SCOPED_TRACE(std::string(op.genre) +
                             (avant ? ": " + renommer + " first" : ": " + renommer + " after"));
                platform::reinitialiseBoites();
                int16_t n;
                if (avant) {
                    n = figureDeTexte(kEntete + kBase);
                    KMExecuteLigneFig(n, renommer.c_str());
                    ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                    KMImposeGraineHasard(kGraine);
                    KMExecuteLigneFig(n, avecNoms(op.lignes, renommes).c_str());
                } else {
                    KMImposeGraineHasard(kGraine);
                    n = figureDeTexte(kEntete + kBase + avecNoms(op.lignes, {}));
                    KMExecuteLigneFig(n, renommer.c_str());
                }
                ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                for (const auto& [i, nouveau] : renommes)
                    EXPECT_EQ(nomObjet(figure(n), i), nouveau);
                // Under their new names the built-in objects mean what they
                // meant.
                attendMemesValeurs(figure(avant ? referenceTapee : reference), figure(n));
                attendRelueParToutesLesVoies(n);
                KMDetruitFigure(n);
            }
        KMDetruitFigure(referenceTapee);
        KMDetruitFigure(reference);
    }
}

// A run of point names takes the renamed origin's name whole where the
// text holds it, and reads user points by their own names where that
// reading fails: with the origin named AQ beside points A and B (no Q, which
// the name would otherwise read as the run A, Q), [AB] is still the segment
// of A and B, and beside a point Q1, [AQ1] is the segment of A and Q1. The midpoints, worked out by hand,
// hold in the figure and in every figure read back.
TEST_F(RenommagesIntegres, ARunOfPointsReadsTheRenamedOriginWholeAndUserPointsOtherwise) {
    struct Cas {
        const char* ligne;
        Point3 milieu;
    };
    const Cas cas[] = {
        {"M milieu du segment [AB]", {1.5, 0.5, 1.5}}, // A and B
        {"M milieu du segment [AQA]", {0.5, 1, 1.5}},  // o and A
        {"M milieu du segment [AAQ]", {0.5, 1, 1.5}},  // A and o
        {"M milieu du segment [BAQ]", {1, -0.5, 0}},   // B and o
        {"M milieu du segment [AQ,B]", {1, -0.5, 0}},  // o and B
        {"M milieu du segment [OxA]", {0.5, 1, 1.5}},  // o named Ox, and A
        // A user point Q1: the run reads the user points first.
        {"Q1 point de coordonn\xE9"
         "es (3,0,1) dans le rep\xE8re Rxyz\r\nM milieu du segment [AQ1]",
         {2, 1, 2}}, // A and Q1
        {"Q1 point de coordonn\xE9"
         "es (3,0,1) dans le rep\xE8re Rxyz\r\nM milieu du segment [AQQ1]",
         {1.5, 0, 0.5}}, // o and Q1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const bool ox = std::string(c.ligne).find("Ox") != std::string::npos;
        const int16_t n = figureDeTexte(kEntete + kBase);
        KMExecuteLigneFig(n, ox ? "Renommer o: Ox" : "Renommer o: AQ");
        ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
        KMExecuteLigneFig(n, c.ligne);
        ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
        const int m = numeroObjetDeNotation(figure(n), "M");
        ASSERT_GT(m, 0);
        EXPECT_NEAR(valeurObjet(figure(n), m, 1), c.milieu.x, 1e-12);
        EXPECT_NEAR(valeurObjet(figure(n), m, 2), c.milieu.y, 1e-12);
        EXPECT_NEAR(valeurObjet(figure(n), m, 3), c.milieu.z, 1e-12);
        attendRelueParToutesLesVoies(n);
        KMDetruitFigure(n);
    }
}

// The origin renamed to a name of letters that the name tokens would cut
// (b then i12, o then b15, o then o): each line that names it alone as a
// point (an antecedent, a centre, a point of a line, of a distance) or
// among points written one after another (a segment, a triangle, a
// polygon, a prototype's given points), typed in French or in English
// before or after the rename, makes the figure the name o makes, and reads
// back by every road.
TEST_F(RenommagesIntegres, TheOriginRenamedToLettersReadsBackWhereALineNamesItAsAPoint) {
    struct Ligne {
        int16_t langue;
        const char* texte; // {} stands for the origin's name
    };
    const Ligne lignes[] = {
        {1, "D projet\xE9 orthogonal de {} sur la droite (AC)"},
        {1, "E image de {} par la sym\xE9trie de centre B"},
        {1, "F image de B par la sym\xE9trie de centre {}"},
        {1, "G projet\xE9 orthogonal de {} sur le plan (ABC)"},
        {1, "H image de {} dans la sym\xE9trie par rapport au plan (ABC)"},
        {1, "I image de {} par l'homoth\xE9tie de centre A et de rapport 2"},
        {1, "J image de {} par la translation de vecteur vec(A,B)"},
        {1, "M milieu du segment [{}A]"},
        {1, "d droite passant par {} et de vecteur directeur vec(A,B)"},
        {1, "h distance du point {} \xE0 la droite (AC) (unit\xE9 de longueur Uxyz)"},
        {1, "g centre de gravit\xE9 du triangle {}AB"},
        {2, "D image of {} by orthogonal projection on line (AC)"},
        {2, "E image of {} by symmetry with center B"},
        {2, "F image of B by symmetry with center {}"},
        {2, "G image of {} by orthogonal projection on plane (ABC)"},
        {2, "I image of {} by homothety with center A and ratio 2"},
        {2, "M midpoint of segment [A{}]"},
        {2, "c convex polygon with vertices {}AB"},
        // A prototype's line (the same in every language).
        {1, "N milieu de {}A"},
        {2, "N milieu de A{}"},
    };
    const std::string base = kBase + "C point de coordonn\xE9"
                                     "es (0,1,1) dans le rep\xE8re Rxyz\r\n";
    // A prototype whose line writes its two given points one after the
    // other. A block is not typed line by line: such a figure is saved and
    // opened by its file name.
    const std::string bloc = "D\xE9"
                             "but de [Milieu]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
                             "M milieu du segment [AB]\r\nDescription de l'interface\r\n"
                             "M milieu de AB\r\nPremier point:\r\nSecond point:\r\nInvite\r\n"
                             "Fin de [Milieu]\r\n";
    const auto avecNom = [](std::string t, const std::string& nom) {
        return t.replace(t.find("{}"), 2, nom);
    };
    const fs::path fichier = dossier / "origine.k3v";
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.texte);
        const bool prototype = std::string(l.texte).rfind("N milieu de ", 0) == 0;
        const std::string debut = kEntete + (prototype ? bloc : std::string()) + base;
        const int16_t reference = figureDeTexte(debut);
        KMappliqueLangue(l.langue);
        KMExecuteLigneFig(reference, avecNom(l.texte, "o").c_str());
        ASSERT_EQ(KMLigneEnErreur(reference), 0) << derniereBoite();
        for (const char* nom : {"bi12", "ob15", "oo"})
            for (const bool avant : {true, false}) {
                SCOPED_TRACE(std::string(nom) + (avant ? ", renamed first" : ", renamed after"));
                platform::reinitialiseBoites();
                const int16_t n = figureDeTexte(debut);
                const std::string renommer = std::string("Renommer o: ") + nom;
                if (avant) {
                    KMappliqueLangue(1);
                    KMExecuteLigneFig(n, renommer.c_str());
                    ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                }
                KMappliqueLangue(l.langue);
                KMExecuteLigneFig(n, avecNom(l.texte, avant ? nom : "o").c_str());
                ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                if (!avant) {
                    KMappliqueLangue(1);
                    KMExecuteLigneFig(n, renommer.c_str());
                    ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                }
                EXPECT_EQ(nomObjet(figure(n), 7), nom);
                attendMemesValeurs(figure(reference), figure(n));
                if (!prototype) {
                    attendRelueParToutesLesVoies(n);
                    KMDetruitFigure(n);
                    continue;
                }
                for (int16_t langue = 1; langue <= 3; ++langue) {
                    SCOPED_TRACE("language " + std::to_string(langue));
                    KMappliqueLangue(langue);
                    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
                    fs::remove(fichier);
                    const FigureRouverte ouverte(hote, n, fichier);
                    ASSERT_GT(ouverte.numero(), 0) << derniereBoite();
                    attendMemeFigure(figure(n), figure(ouverte.numero()));
                }
                KMappliqueLangue(1);
                KMDetruitFigure(n);
            }
        KMDetruitFigure(reference);
    }
}

// A new name that a line would not read back as the built-in object is
// refused when the rename is made: the message names it and says why, and
// the figure keeps its names and its text.
TEST_F(RenommagesIntegres, ANameThatWouldNotReadBackIsRefusedWhenTheRenameIsMade) {
    struct Cas {
        const char* renommer;
        const char* nom;    // the name the message gives
        const char* raison; // words of the message
    };
    const Cas cas[] = {
        // Another object's name, built-in or not.
        {"Renommer o: B", "B", "Il existe d\xE9j\xE0 un objet"},
        {"Renommer ox: oy", "oy", "Il existe d\xE9j\xE0 un objet"},
        {"Renommer Uxyz: Rxyz", "Rxyz", "Il existe d\xE9j\xE0 un objet"},
        {"Renommer vec(i): j", "j", "Il existe d\xE9j\xE0 un objet"},
        {"Renommer oxy oyz: P P", "P", "Il existe d\xE9j\xE0 un objet"},
        // A character at which an expression stops reading a name, or
        // that the lines cut at.
        {"Renommer o: X-a", "X-a", "deuxi\xE8me caract\xE8re"},
        {"Renommer time: t1+", "t1+", "troisi\xE8me caract\xE8re"},
        {"Renommer vec(j): R\xE9", "R\xE9", "deuxi\xE8me caract\xE8re"},
        {"Renommer ox: O(x)", "O(x)", "arr\xEAtent la lecture d'un nom au caract\xE8re \"(\""},
        {"Renommer Rxyz: R:1", "R:1", "au caract\xE8re \":\""},
        {"Renommer Uxyz: U=2", "U=2", "au caract\xE8re \"=\""},
        {"Renommer oyz: P;1", "P;1", "au caract\xE8re \";\""},
        {"Renommer oxy: P\xFF", "P\xFF", "au caract\xE8re \"\xFF\""},
        // An expression reads its own words first.
        {"Renommer time: pi", "pi", "contient le nom"},
        {"Renommer time: sin", "sin", "contient le nom"},
        // At most four characters in an expression, from a letter.
        {"Renommer time: temps", "", "4 caract\xE8res"},
        {"Renommer oxy: [P]", "[P]", "au caract\xE8re \"[\""},
        {"Renommer ozx: a,b", "a,b", "au caract\xE8re \",\""},
        {"Renommer vec(i): vec(u)", "", "4 caract\xE8res"},
        // A name too long is refused for its length before anything else:
        // a user object's name is cut at 4 characters, that of a built-in
        // no expression reads at 10; the message says both.
        {"Renommer a: asinus", "", "4 caract\xE8res (10 pour le rep\xE8re"},
        {"Renommer M: Mabcde", "", "4 caract\xE8res (10 pour le rep\xE8re"},
        {"Renommer o: oabcd", "", "4 caract\xE8res"},
        {"Renommer Rxyz: Rabcdefghij", "", "4 caract\xE8res (10 pour le rep\xE8re"},
        {"Renommer oxy oyz: Pxy Pabcdefghij", "", "4 caract\xE8res"},
    };
    const std::string lignes =
        "M milieu du segment [oA]\r\nI projet\xE9 orthogonal de A sur le plan oxy\r\n"
        "D image de A par la translation de vecteur vec(i)\r\na = 2*time\r\ne = a+1\r\n";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.renommer);
        const int16_t n = figureDeTexte(kEntete + kBase + lignes);
        const std::string avant = texteDeBloc(KMTexteFigure(n));
        platform::reinitialiseBoites();
        KMExecuteLigneFig(n, c.renommer);
        EXPECT_EQ(KMLigneEnErreur(n), 1);
        ASSERT_FALSE(platform::boitesDemandees().empty());
        const std::string message = platform::boitesDemandees().front().texte;
        EXPECT_NE(message.find(c.raison), std::string::npos) << message;
        EXPECT_NE(message.find(c.nom), std::string::npos) << message;
        EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(nomObjet(figure(n), i), kIntegres[i - 1].nom);
        KMDetruitFigure(n);
    }
    // A remark sign and the ends of a line never reach the rename from a
    // line, which they cut; the rename refuses them all the same.
    for (const char* nom : {"Q%z", "Q\rz", "Q\nz"}) {
        SCOPED_TRACE(nom);
        const int16_t n = figureDeTexte(kEntete + kBase + lignes);
        const std::string avant = texteDeBloc(KMTexteFigure(n));
        platform::reinitialiseBoites();
        EXPECT_EQ(executeLigneAvecRetourArriere(figure(n), 1, std::string("Rxyz oxy;") + nom + " Pxy"), 9994);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
        EXPECT_EQ(nomObjet(figure(n), 1), "Rxyz");
        EXPECT_EQ(nomObjet(figure(n), 11), "oxy");
        KMDetruitFigure(n);
    }
}

// A rename after which a line of the figure would read other objects is
// refused, with a message that names the line or the names it would read,
// and the figure stays as it was: a built-in object named as a run of user
// points (the plane oxy as ABC beside a projection on the plane of A, B, C),
// the time or a vector named ab beside d = ab (the product of the numbers a
// and b, which the reopened figure would read as the renamed object), a
// keyword between two planes, a point renamed so that an expression spells
// a keyword (CT1 becoming ET1), a word that makes any line a test sentence.
TEST_F(RenommagesIntegres, ARenameAfterWhichALineWouldReadOtherObjectsIsRefused) {
    struct Cas {
        const char* lignes; // after A and B
        const char* renommer;
        uint16_t erreur;
        std::vector<std::string> mots; // words of the message
    };
    const std::string cd = "C point de coordonn\xE9"
                           "es (0,1,1) dans le rep\xE8re Rxyz\r\n"
                           "D point de coordonn\xE9"
                           "es (3,1,-2) dans le rep\xE8re Rxyz\r\n";
    const std::string ab = "a r\xE9"
                           "el libre de [0,5]\r\nb r\xE9"
                           "el libre de [0,5]\r\nd = ab\r\n";
    const Cas cas[] = {
        {"Q projet\xE9 orthogonal de D sur le plan ABC", "Renommer oxy: ABC", 9953, {"ABC", "A, B, C"}},
        {"", "Renommer time: ab", 9954, {"d = ab"}},
        {"", "Renommer vec(j): ab", 9954, {"d = ab"}},
        {"", "Renommer o: AB", 9953, {"AB", "A, B"}},
        {"P poly\xE8"
         "dre convexe de sommets oABC",
         "Renommer o: AB",
         9953,
         {"AB", "A, B"}},
        {"Droite (AB)", "Renommer ox: AB", 9953, {"AB", "A, B"}},
        {"", "Renommer Rxyz: BCD", 9953, {"BCD", "B, C, D"}},
        // The origin renamed away, a user point o, then the origin named
        // as o twice.
        {"Renommer o: O\r\no point de coordonn\xE9"
         "es (1,1,1) dans le rep\xE8re Rxyz",
         "Renommer O: oo",
         9953,
         {"oo", "o, o"}},
        {"e droite d'intersection des plans oxy et oyz", "Renommer oxy: et", 9952, {"et"}},
        {"e droite d'intersection des plans oxy et oyz", "Renommer oyz: AND", 9952, {"AND"}},
        {"T1 point de coordonn\xE9"
         "es (1,0,0) dans le rep\xE8re Rxyz\r\nr = CT1",
         "Renommer C: E",
         9954,
         {"r = ET1"}},
        // The typed line holding a test word is read as a test sentence.
        {"", "Renommer oxy: teste", 616, {}},
        {"", "Renommer Rxyz: RTeste", 616, {}},
    };
    // Typed as a host line, and as the last line of a text that replaces
    // the figure (the figure then stays as it was).
    for (const bool parTexte : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.lignes) + " / " + c.renommer + (parTexte ? " (text)" : " (line)"));
            KMImposeGraineHasard(kGraine);
            const std::string debut = kEntete + kBase + cd + ab + c.lignes + "\r\n";
            const int16_t n = figureDeTexte(debut);
            const std::string avant = texteDeBloc(KMTexteFigure(n));
            platform::reinitialiseBoites();
            if (parTexte) {
                KMImposeGraineHasard(kGraine);
                KMExecuterTexte(n, (debut + c.renommer + "\r\n").c_str());
                EXPECT_GT(KMLigneEnErreur(n), 1);
            } else {
                KMExecuteLigneFig(n, c.renommer);
                EXPECT_EQ(KMLigneEnErreur(n), 1);
            }
            ASSERT_FALSE(platform::boitesDemandees().empty());
            std::string message;
            for (const auto& b : platform::boitesDemandees())
                message += b.titre + "\n" + b.texte + "\n";
            std::string phrase = phraseDeNumero(c.erreur);
            phrase = phrase.substr(0, phrase.find('#'));
            EXPECT_NE(message.find(phrase), std::string::npos) << message;
            for (const std::string& mot : c.mots)
                EXPECT_NE(message.find(mot), std::string::npos) << message;
            // A line quoted in a box stays whole on its row: no line break
            // inside the quotes, no empty row after it.
            for (const auto& b : platform::boitesDemandees()) {
                EXPECT_EQ(b.texte.find('\n'), std::string::npos) << b.texte;
                EXPECT_EQ(b.texte.find("\r\r"), std::string::npos) << b.texte;
                const std::size_t guillemet = b.texte.find('"');
                if (guillemet != std::string::npos) {
                    const std::size_t fin = b.texte.find('"', guillemet + 1);
                    EXPECT_EQ(b.texte.substr(guillemet, fin - guillemet).find('\r'), std::string::npos)
                        << b.texte;
                }
            }
            EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
            EXPECT_EQ(KMVerifieTexteFigure(n), 0);
            KMDetruitFigure(n);
        }
}

// The words that sit between two names in the lines of some language,
// given to the plane oxy while lines name it between others: the rename is
// refused, or the figure reads back with every language applied.
TEST_F(RenommagesIntegres, AWordOfTheLinesGivenToAPlaneIsRefusedOrReadsBackInEveryLanguage) {
    const std::string lignes = "e droite d'intersection des plans oxy et oyz\r\n"
                               "f droite d'intersection des plans oyz et oxy\r\n"
                               "I projet\xE9 orthogonal de A sur le plan oxy\r\n"
                               "p plan passant par A et parall\xE8le au plan oxy\r\n"
                               "S image de A dans la sym\xE9trie par rapport au plan oxy\r\n";
    for (const char* mot :
         {"et",   "and",  "und", "en",  "par", "sur",    "x",     "by", "in",   "on",   "with",
          "into", "from", "mit", "auf", "die", "gleich", "genus", "de", "plan", "Ebene"}) {
        SCOPED_TRACE(mot);
        const int16_t n = figureDeTexte(kEntete + kBase + lignes);
        const std::string avant = texteDeBloc(KMTexteFigure(n));
        platform::reinitialiseBoites();
        KMExecuteLigneFig(n, (std::string("Renommer oxy: ") + mot).c_str());
        if (KMLigneEnErreur(n) != 0) {
            EXPECT_FALSE(platform::boitesDemandees().empty());
            EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
        } else {
            for (int16_t langue = 1; langue <= 3; ++langue) {
                KMappliqueLangue(langue);
                EXPECT_EQ(KMVerifieTexteFigure(n), 0) << "language " << langue;
            }
            KMappliqueLangue(1);
        }
        KMDetruitFigure(n);
    }
}

// A name that holds the word that follows it in a line ("ET1" before the
// "et" of two planes, "AND1", "UND1", the plane P renamed Bund, the word
// "par" or "du"), given by a rename line of the text being read and by the
// same line typed by a host: both roads judge it alike, and where it is
// taken the figure reads back whole in every language, the line that names
// it written so that the reader finds the plane where the writer put it.
TEST_F(RenommagesIntegres, ANameHoldingAWordOfItsLineIsJudgedAlikeByTheTextAndByAHostLine) {
    const std::string lignes = "C point de coordonn\xE9"
                               "es (0,1,1) dans le rep\xE8re Rxyz\r\n"
                               "P plan passant par A et parall\xE8le au plan oxy\r\n"
                               "d6 droite d'intersection des plans ozx et oxy\r\n"
                               "d7 droite d'intersection des plans P et ozx\r\n"
                               "I projet\xE9 orthogonal de C sur le plan ozx\r\n"
                               "Q plan passant par C et parall\xE8le au plan P\r\n";
    const char* const renommages[] = {"Renommer ozx: ET1", "Renommer ozx: AND1", "Renommer ozx: UND1",
                                      "Renommer ozx: et",  "Renommer P: Bund",   "Renommer P: Pet",
                                      "Renommer P: Pand",  "Renommer ozx: PAR1", "Renommer ozx: Sur2",
                                      "Renommer ozx: ou",  "Renommer ozx: PI",   "Renommer ozx: DE",
                                      "Renommer oxy: ET1", "Renommer P: Tou"};
    for (const char* renommer : renommages) {
        SCOPED_TRACE(renommer);
        KMImposeGraineHasard(kGraine);
        const std::string texte = kEntete + kBase + lignes + renommer + "\r\n";
        const int16_t parTexte = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(parTexte, 0);
        const bool lu = KMLigneEnErreur(parTexte) == 0;
        KMImposeGraineHasard(kGraine);
        const int16_t parLigne = figureDeTexte(kEntete + kBase + lignes);
        KMExecuteLigneFig(parLigne, renommer);
        EXPECT_EQ(KMLigneEnErreur(parLigne) == 0, lu);
        if (lu) {
            for (int16_t langue = 1; langue <= 3; ++langue) {
                KMappliqueLangue(langue);
                EXPECT_EQ(KMVerifieTexteFigure(parTexte), 0) << "language " << langue;
                EXPECT_EQ(KMVerifieTexteFigure(parLigne), 0) << "language " << langue;
                EXPECT_EQ(texteDeBloc(KMTexteFigure(parTexte)), texteDeBloc(KMTexteFigure(parLigne)))
                    << "language " << langue;
            }
            KMappliqueLangue(1);
        }
        KMDetruitFigure(parLigne);
        KMDetruitFigure(parTexte);
    }
}

// A creation (or a rename of a user object) after which a renamed built-in
// object's name would read as a run of user points is refused, naming both;
// the names that read one way are kept and the figure saves and reads back.
// One row per step: the line and whether it is taken.
TEST_F(RenommagesIntegres, ACreationThatWouldMakeABuiltInNameReadTwoWaysIsRefused) {
    struct Pas {
        const char* ligne;
        bool pris;
    };
    struct Cas {
        std::vector<Pas> pas;
        const char* nom;  // the built-in name the refusal names
        const char* noms; // the user names it names
    };
    const Cas cas[] = {
        {{{"Renommer o: PQ", true},
          {"P point de coordonn\xE9"
           "es (1,1,1) dans le rep\xE8re Rxyz",
           true},
          {"M milieu du segment [PQP]", true},
          {"Q point de coordonn\xE9"
           "es (0,1,0) dans le rep\xE8re Rxyz",
           false},
          // A user point renamed so is refused the same way.
          {"Renommer A: Q", false}},
         "PQ",
         "P, Q"},
        // The plane named as the points b and i12 written one after the
        // other, as a segment [bi12] would read them.
        {{{"Renommer oxy: bi12", true},
          {"b point de coordonn\xE9"
           "es (1,1,0) dans le rep\xE8re Rxyz",
           true},
          {"I projet\xE9 orthogonal de A sur le plan bi12", true},
          {"i12 point de coordonn\xE9"
           "es (0,1,1) dans le rep\xE8re Rxyz",
           false}},
         "bi12",
         "b, i12"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int16_t n = figureDeTexte(kEntete + kBase);
        for (const Pas& p : c.pas) {
            SCOPED_TRACE(p.ligne);
            const std::string avant = texteDeBloc(KMTexteFigure(n));
            platform::reinitialiseBoites();
            KMExecuteLigneFig(n, p.ligne);
            if (p.pris) {
                ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                continue;
            }
            EXPECT_EQ(KMLigneEnErreur(n), 1);
            std::string phrase = phraseDeNumero(9953);
            phrase.replace(phrase.find("#1"), 2, c.nom);
            phrase.replace(phrase.find("#2"), 2, c.noms);
            std::string messages;
            for (const auto& boite : platform::boitesDemandees())
                messages += boite.texte + "\n";
            EXPECT_NE(messages.find(phrase), std::string::npos) << messages;
            EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
        }
        attendRelueParToutesLesVoies(n);
        KMDetruitFigure(n);
    }
}

// A built-in object's name whose pieces are other objects' names, not all of
// them points, reads one way in every line: only points are read one after
// another, and an expression reads a name whole before its pieces. Such a
// rename, and the later creation of the objects its pieces name, are taken
// in either order, and the figure saves and reads back by every road. So is
// a user object renamed as a product that only earlier lines hold (they are
// read before it is made). One row per figure: its lines, typed one by one,
// each taken.
TEST_F(RenommagesIntegres, ANameWhosePiecesAreNotAllPointsIsTakenInEitherOrder) {
    const std::string pointO = "O point de coordonn\xE9"
                               "es (1,1,1) dans le rep\xE8re Rxyz";
    const std::vector<std::vector<std::string>> cas = {
        // An axis named as the unit vectors i and j.
        {"Renommer oz: ij", "P projet\xE9 orthogonal de A sur la droite ij",
         "D image de A par la translation de vecteur vec(i)+vec(j)"},
        // The frame named as a point O and a number x, both made first.
        {pointO,
         "x r\xE9"
         "el libre de [0,5]",
         "Renommer Rxyz: Ox",
         "C point de coordonn\xE9"
         "es (1,0,2) dans le rep\xE8re Ox"},
        // The same, the number made after the rename.
        {"Renommer Rxyz: Ox",
         "O point de coordonn\xE9"
         "es (1,1,1) dans le rep\xE8re Ox",
         "x = 2", "a abscisse du point A (rep\xE8re Ox)", "e = x*a"},
        // An axis named as a point O and a free real y made after it.
        {"Renommer oy: Oy", pointO,
         "y r\xE9"
         "el libre de [0,5]",
         "Q projet\xE9 orthogonal de A sur la droite Oy", "e = 2*y"},
        // The time named as two numbers: an expression reads uv as the
        // time, u v (or u*v) as their product.
        {"Renommer time: uv", "u = 2", "e = uv+1", "v = 3", "w = u v", "z = u*v+uv"},
        // A plane named as a number and a point.
        {"Renommer oxy: bi12",
         "b r\xE9"
         "el libre de [0,5]",
         "I projet\xE9 orthogonal de A sur le plan bi12", "i12 = 2", "e = bi12"},
        {"a r\xE9"
         "el libre de [0,5]",
         "b r\xE9"
         "el libre de [0,5]",
         "d = ab", "c = 5", "Renommer c: ab", "e = ab+d"},
    };
    for (const auto& lignes : cas) {
        SCOPED_TRACE(lignes.front());
        KMImposeGraineHasard(kGraine);
        const int16_t n = figureDeTexte(kEntete + kBase);
        for (const std::string& ligne : lignes) {
            SCOPED_TRACE(ligne);
            platform::reinitialiseBoites();
            KMExecuteLigneFig(n, ligne.c_str());
            ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
        }
        attendRelueParToutesLesVoies(n);
        KMDetruitFigure(n);
    }
}

// Every character a new name may hold, given to each kind of built-in
// object (frame, unit, axis, plane, origin, time, unit vector) in the middle
// of a name, by a host line in each language: the name is read back (the
// lines that name the object, read before the rename and written with its
// new name, read back into the same figure from the figure saved and opened
// by its file name, and from a text that renames it and then names it) or
// the rename is refused with its reason and changes nothing. What each
// character should do is said here, from the lines: the frame, the unit,
// the axes and the planes are looked up by their whole name, which a line
// stops reading only at a blank, a comma, a semicolon (and the byte 255
// that stands for it), a colon, "=", "%" or a bracket; the origin, the time
// and the vectors are read in expressions, where a name is a letter
// followed by letters, digits and primes.
TEST_F(RenommagesIntegres, EachCharacterOfANewNameReadsBackOrIsRefusedWithItsReason) {
    struct Genre {
        const char* genre;
        int integre;
        bool dansLesExpressions;
        std::vector<std::string> lignes; // French; {} stands for the object's name
    };
    const Genre genres[] = {
        {"frame",
         1,
         false,
         {"C point de coordonn\xE9"
          "es (1,0,2) dans le rep\xE8re {}",
          "a abscisse du point A (rep\xE8re {})", "Objets d'acc\xE8s interdit: {}, A"}},
        {"unit",
         2,
         false,
         {"S sph\xE8re de centre A et de rayon 2 (unit\xE9 de longueur {})", "Objets prot\xE9g\xE9s: B, {}"}},
        {"time", 3, true, {"a = 2*{}+1"}},
        {"vector",
         4,
         true,
         {"D image de A par la translation de vecteur vec({})", "vec(w) = vec({})+2*vec(k)"}},
        {"origin", 7, true, {"M milieu du segment [{}A]", "e = dist({},A)", "Dessin de {}: rouge"}},
        {"axis",
         8,
         false,
         {"P projet\xE9 orthogonal de A sur la droite {}", "Dessin de {}: rouge",
          "K1 (touche K) dessin en bloc de {}", "Dessins limit\xE9s au convexe c2: {}"}},
        {"plane",
         11,
         false,
         {"I projet\xE9 orthogonal de A sur le plan {}", "Plan {} isol\xE9",
          "V (touche V) vue de face du plan {} en 3 \xE9tape(s)",
          "Plan de face par d\xE9"
          "faut: {} en 3 \xE9tapes"}},
    };
    const std::string base = kBase + "C point de coordonn\xE9"
                                     "es (1,1,-2) dans le rep\xE8re Rxyz\r\n"
                                     "c2 poly\xE8"
                                     "dre enveloppe convexe de ABoC\r\n";
    // A name no text holds otherwise, that every kind takes.
    const std::string temoin = "Zq";
    const auto remplace = [](std::string t, const std::string& cle, const std::string& nom) {
        for (std::size_t p = t.find(cle); p != std::string::npos; p = t.find(cle, p + nom.size()))
            t.replace(p, cle.size(), nom);
        return t;
    };
    // Thousands of saves: in memory where the system has a folder there, as
    // each save waits for the disk.
    const fs::path memoire = "/dev/shm";
    const fs::path fichier = (fs::is_directory(memoire) ? memoire : dossier) /
                             ("km32-caractere-" + std::to_string(::getpid()) + ".k3v");
    for (int16_t langue = 1; langue <= 3; ++langue)
        for (const Genre& g : genres) {
            SCOPED_TRACE(std::string(g.genre) + ", language " + std::to_string(langue));
            const std::string defaut = kIntegres[g.integre - 1].nom;
            const std::string ancien = estVecteur(g.integre) ? "vec(" + defaut + ")" : defaut;
            const auto avecNom = [&](const std::string& nom) {
                std::string t;
                for (const std::string& l : g.lignes)
                    t += remplace(l, "{}", nom) + "\r\n";
                return t;
            };
            // The figure with the names of a new figure, and a figure that
            // renames the object to the witness name and then names it,
            // both written in the language.
            const int16_t f0 = figureDeTexte(kEntete + base + avecNom(defaut));
            const int16_t f1 = figureDeTexte(kEntete + base + "Renommer " + ancien + ": " + temoin + "\r\n" +
                                             avecNom(temoin));
            KMappliqueLangue(langue);
            const std::string texteDefaut = texteDeBloc(KMTexteFigure(f0));
            const std::string texteTemoin = texteDeBloc(KMTexteFigure(f1));
            KMDetruitFigure(f0);
            KMDetruitFigure(f1);
            ASSERT_NE(texteTemoin.find(temoin), std::string::npos);
            const std::string renommer = phraseDeNumeroEnLangue(2276, uint16_t(langue));
            for (int octet = 0x20; octet <= 0xFF; ++octet) {
                const char c = char(octet);
                const std::string nom = std::string("Q") + c + "z";
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", octet);
                SCOPED_TRACE(code);
                // What the lines make of the character.
                uint16_t refus = 0;
                std::string nomDonne = nom;
                if (c == ' ')
                    refus = 602; // two names for one object
                else if (c == '%')
                    nomDonne = "Q"; // the rest of the line is a remark
                else if (std::string_view("()[]").find(c) != std::string_view::npos)
                    refus = 616; // brackets that do not close: no line reads it
                else if (g.dansLesExpressions)
                    refus = std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '"' ? 0 : 640;
                else
                    refus = std::string_view(",;:=\xFF").find(c) != std::string_view::npos ? 9994 : 0;

                platform::reinitialiseBoites();
                const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texteDefaut.c_str(), nullptr);
                KMappliqueLangue(langue);
                ASSERT_EQ(KMLigneEnErreur(n), 0) << derniereBoite();
                const std::string avant = texteDeBloc(KMTexteFigure(n));
                const std::string ligne = remplace(remplace(renommer, "#1", ancien), "#2", nom);
                KMExecuteLigneFig(n, ligne.c_str());
                if (refus != 0) {
                    EXPECT_EQ(KMLigneEnErreur(n), 1) << ligne;
                    std::string raison = phraseDeNumeroEnLangue(refus, uint16_t(langue));
                    raison = remplace(remplace(raison, "#1", nom), "#2", std::string(1, c));
                    if (refus == 616) raison = raison.substr(0, raison.find('#'));
                    std::string messages;
                    for (const auto& boite : platform::boitesDemandees())
                        messages += boite.titre + "\n" + boite.texte + "\n";
                    EXPECT_NE(messages.find(raison), std::string::npos) << messages << raison;
                    EXPECT_EQ(nomObjet(figure(n), g.integre), defaut);
                    EXPECT_EQ(texteDeBloc(KMTexteFigure(n)), avant);
                    KMDetruitFigure(n);
                    continue;
                }
                ASSERT_EQ(KMLigneEnErreur(n), 0) << ligne << "\n" << derniereBoite();
                EXPECT_EQ(nomObjet(figure(n), g.integre), nomDonne);
                EXPECT_EQ(KMVerifieTexteFigure(n), 0);
                const std::string texte = texteDeBloc(KMTexteFigure(n));
                fs::remove(fichier);
                {
                    const FigureRouverte ouverte(hote, n, fichier);
                    KMappliqueLangue(langue);
                    ASSERT_GT(ouverte.numero(), 0) << derniereBoite();
                    attendMemeFigure(figure(n), figure(ouverte.numero()));
                    EXPECT_EQ(texteDeBloc(KMTexteFigure(ouverte.numero())), texte);
                }
                // A text that renames the object and then names it by its
                // new name makes the same figure (a remark ends its lines).
                if (c != '%') {
                    const int16_t lue = KMCreeFigEtRenvoieNumero(
                        hote, nullptr, remplace(texteTemoin, temoin, nom).c_str(), nullptr);
                    KMappliqueLangue(langue);
                    EXPECT_EQ(KMLigneEnErreur(lue), 0) << derniereBoite();
                    attendMemeFigure(figure(n), figure(lue));
                    KMDetruitFigure(lue);
                }
                KMDetruitFigure(n);
            }
        }
    fs::remove(fichier);
}

} // namespace
} // namespace km32::essais
