#pragma once
// The reference of the figure language (docs/figure-language.md), made from
// the sentences of data/phrases/{fr,en,de}.tsv, the construction catalogue
// data/constructions.tsv and the hand-written data/reference_langage.tsv,
// which gives each sentence its group, what each blank takes and the values
// of an example. The generator (tools/langref) writes the page; the tests
// make it again to compare it with the committed page, and read every
// example in the three languages after the small figure the data file gives.
//
// data/reference_langage.tsv, UTF-8, tab-separated; blank lines and lines
// starting with '#' are skipped:
//   figure  NUMBER  VALUE...       a line of the examples' figure: sentence
//                                  NUMBER with its blanks #1, #2... filled
//   NUMBER  GROUP  KIND=VALUE...   a sentence: its group, then for #1, #2...
//                                  in order what the blank takes and the
//                                  example's value; a last field
//                                  "avant=LINE;LINE" or "apres=LINE;LINE" adds
//                                  lines the example needs, each written
//                                  NUMBER{VALUE|VALUE...}
// A field "refus=WHY" marks a sentence the reader refuses (WHY says why, in
// the page): its example shows the refusal. A field "note=TEXT" adds TEXT
// to the page under the sentence (where a language's form reads otherwise
// than its words say).
// In a value, @NUMBER stands for that phrase of the language (a word of the
// language, as a colour or a kind of object).
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace km32::reference {

struct ErreurReference : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kPremiereSentence = 2000;
constexpr int kDerniereSentence = 2442;
constexpr int kLangues = 3; // French, English, German
inline const std::array<const char*, kLangues> kCodesLangues{"fr", "en", "de"};
inline const std::array<const char*, kLangues> kNomsLangues{"French", "English", "German"};

// A line of text that depends on the language: a sentence and its values.
struct LigneRemplie {
    int numero = 0;
    std::vector<std::string> valeurs; // #1, #2...
};

struct Blanc {
    std::string genre;
    std::string valeur;
};

struct Sentence {
    int numero = 0;
    std::string groupe;
    std::vector<Blanc> blancs; // #1, #2...
    std::vector<LigneRemplie> avant, apres;
    // A sentence of the table that the reader refuses whatever its blanks,
    // and why.
    bool refusee = false;
    std::string refus;
    std::string note;
    int ligneSource = 0;
};

struct Genre {
    const char* cle;
    const char* court; // in the row of a sentence
    const char* texte; // in the legend
};

// What a blank may take, in the order of the page's legend.
inline const std::vector<Genre>& genres() {
    static const std::vector<Genre> g{
        {"nom", "the new object's name",
         "1 to 4 characters, a letter first, then letters, digits or primes as the kind of object allows "
         "(the rules common to every line: `M`, `P1`, `A'`, `d2`); a "
         "vector's "
         "is written `vec(w)`"},
        {"point", "a point", "a point's name (`A`, `P1`, `A'`)"},
        {"points", "points", "points' names one after another: `ABC`, `A,B,C` and `A B C` are the same list"},
        {"paires", "pairs of points", "pairs of points, one new object for each pair: `(AB)`, `[AB] [CD]`"},
        {"ponderes", "weighted points", "points with their weights: `(A,1) (B,2) (C,3)`"},
        {"segment", "a segment", "a segment: `[AB]` or a segment's name"},
        {"droite", "a line", "a line: `(AB)` or a line's name (`ox`)"},
        {"demidroite", "a ray", "a ray: `[AB)` or a ray's name"},
        {"axe", "a line with a frame",
         "a line with its own frame: `(AB)` (origin A, unit AB) or a line's name"},
        {"plan", "a plane", "a plane: `(ABC)` or a plane's name (`oxy`)"},
        {"planrepere", "a plane with a frame",
         "a plane with its own frame: `(ABC)` (origin A, axes towards B and C) or such a plane's name "
         "(`oxy`)"},
        {"cercle", "a circle", "a circle's name"},
        {"arc", "an arc", "an arc's name"},
        {"sphere", "a sphere", "a sphere's name"},
        {"polygone", "a polygon", "a convex polygon's name"},
        {"polyedre", "a polyhedron", "a convex polyhedron's name"},
        {"solide", "a solid", "a solid's name: a polyhedron, a cone, a cylinder, a frustum or a sphere"},
        {"convexe", "a convex object", "the name of a convex object: a polygon, a circle, a polyhedron..."},
        {"enveloppe", "points and solids",
         "points, polygons or polyhedra whose convex hull is taken (`ABCD`)"},
        {"transformation", "a transformation", "a transformation's name"},
        {"fonction", "a function", "a function's name"},
        {"suite", "a sequence", "a sequence's name"},
        {"repere", "a frame", "a frame: `Rxyz` or a frame's name"},
        {"unite", "a unit of length", "a unit of length: `Uxyz` or a unit's name"},
        {"nombre", "a number",
         "a number or an expression (`2`, `2*a+1`, `AB`, `sqrt(a)`); decimals with a point"},
        {"tolerance", "a tolerance",
         "a whole number from 1 to 100, or an expression whose value lies there (taken to the nearest whole "
         "number): a distance is compared within that many pixels of the figure's window, a direction or a "
         "value within that many hundredths; a value outside 1 to 100, as `0.001`, is refused"},
        {"longueur", "a length",
         "a number or an expression not below 0, in the unit of length of the sentence"},
        {"scalaire", "a number object", "the name of a number object (`a`, `m`)"},
        {"entier", "a whole number", "a whole number, or an expression whose value is one"},
        {"indice", "1 or 2",
         "the digit `1` or `2`: which of the two points the sentence gives (each such sentence says which); "
         "another value is refused"},
        {"echantillons", "a number of points",
         "the number of points of a locus or a curve: a whole number from 20 to 1000 (`50`); a number "
         "outside, as `12`, or not whole is refused with `Nombre de points incorrect` (`Wrong number of "
         "points`, `Die Anzahl der gewünschten Punkte stimmt nicht.`); a count that is a number object (`n`) "
         "is not checked when the line is read"},
        {"cotepoints", "points a side",
         "the number of points along one side of a graph or of a locus of two pilots: a whole number from 1 "
         "to 10000, the two sides making at most 10000 points in all and more than 1 (`10 x 10`, `1 x 50` "
         "and `200 x 50` read; `1 x 1`, `200 x 51` and `0 x 10` are refused with `Nombre de points "
         "incorrect`); a count that is a number object is not checked "
         "when the line is read"},
        {"vecteur", "a vector",
         "a vector: `vec(A,B)`, `vec(w)` for a vector w, `vec(i)`, or a vector expression"},
        {"intervalle", "an interval", "the two bounds of an interval, numbers or expressions: `0,1`"},
        {"variable", "a dummy variable", "the name of a dummy variable (`x`, `t`)"},
        {"expression", "an expression", "an expression in the dummy variables (`x^2`, `cos(t)`)"},
        {"relation", "a definition",
         "the definition of a sequence: its name, `(n)=` and an expression in `n` and the terms before "
         "(`w(n)=w(n-1)+2`); a sequence's name is one letter, not `n`"},
        {"equation", "an equation", "an equation in `X`, `Y` and `Z` (`X+Y+Z=1`)"},
        {"angle", "an angle", "an angle by three points, its vertex in the middle (`BAC`)"},
        {"uniteangle", "degrees or radians", "the word for degree or for radian (words 2478, 2479)"},
        {"avecsans", "with or without", "the word for with or for without (words 2519, 2520)"},
        {"objet", "an object", "an object's name"},
        {"dessinable", "a drawable object",
         "a drawable object's name: a point, a segment, a line, a ray, a circle, an arc, a polygon, a "
         "polyhedron or its net, a sphere, a cylinder, a cone, a frustum, a surface, a curve, a locus or a "
         "display; a plane, a spherical cap, a number, a vector, a frame, a unit of length, a function, a "
         "sequence, a transformation, a command or an object given to a construction block is not drawable "
         "(`Dessin de q: rouge` for a plane q: `L'objet q n'est pas dessinable.`)"},
        {"objets", "objects", "objects' names, separated by commas"},
        {"libre", "a free object", "a free object's name"},
        {"libres", "free objects", "free objects' names, separated by commas"},
        {"tirables", "free objects a random value suits",
         "the names, separated by commas, of free numbers made with an interval (`a réel libre de [0,1]`) "
         "and of free points on a segment, a circle, an arc or a sphere, or in a polygon; any other free "
         "object (a free point in space, a free number made without an interval) is refused"},
        {"variables", "free numbers of an interval",
         "the names of free numbers made with an interval (sentences 2178 and 2180: `a réel libre de "
         "[0,1]`), "
         "separated by commas; a free point, or a free number made without an interval (2195, 2196), is "
         "refused"},
        {"commandes", "commands", "the names of commands (objects made by a key line), separated by commas"},
        {"touche", "a key", "a key: a letter or a digit"},
        {"genre", "a kind of object", "a kind of object: one of the words 2501 to 2531"},
        {"styles", "drawing attributes",
         "drawing attributes: words 2443 to 2500, separated by commas; a colour among them is a colour word "
         "(2444 to 2459) or the notation `couleur RVB(200,210,220)` (`RGB colour(200,210,220)`, "
         "`RGB-Farbe(200,210,220)`), each of its three values a number or a number object's name, and never "
         "a number (`Dessin de d: 14471880` is refused: `Mot non reconnu: 14471880`)"},
        {"modeimpression", "colour or black and white",
         "the word for colour or for black and white (2500, 2499)"},
        {"mesureimpression", "what the millimetres measure",
         "the word for the width of the picture or for the unit of length Uxyz (2497, 2498): what the "
         "millimetres "
         "give"},
        {"pas", "how the step is read",
         "words 2478 to 2489 separated by commas: what the step is measured by (`/ Uxyz`), and whether it "
         "may "
         "change (`modifiable`)"},
        {"construction", "a construction's name",
         "the name of a construction as the construction dialog calls it (`milieu`, `midpoint`, "
         "`Mittelpunkt`)"},
        {"options", "menu options", "menu options by their numbers: `3`, `2-9`"},
        {"valeurs", "numbers", "numbers separated by blanks"},
        {"affectations", "values",
         "one value for each free object, separated by blanks: a point's name for a free point, else a "
         "number or "
         "an expression (`B 0.5`)"},
        {"abscisses", "abscissas and intervals",
         "abscissas, or intervals `a..b` (`-inf` and `+inf` for the ends of the table), separated by commas: "
         "`1, 1.5..+inf`"},
        {"tableau", "numbers with decimals",
         "the numbers of a table, each with its count of decimals (0 to 6): `(a,2) (m,2)`, the first a free "
         "number"},
        {"points2d", "(x,y) pairs", "the points of a function given by values: `(0,0) (1,2)`"},
        {"couleur", "a colour",
         "a number, red + 256 * green + 65536 * blue (`14471880` for red 200, green 210, blue 220), or the "
         "notation `couleur RVB(200,210,220)` (`RGB colour(200,210,220)`, `RGB-Farbe(200,210,220)`); not a "
         "colour word"},
        {"texte", "a text", "any text"},
        {"titre", "a block's title", "the title of a construction block in square brackets (`[Milieu]`)"},
        {"absent", "", "(no such blank in this sentence)"},
    };
    return g;
}

struct Groupe {
    const char* cle;
    const char* titre;
    const char* presentation = ""; // a paragraph before the sentences
};

inline const std::vector<Groupe>& groupes() {
    static const std::vector<Groupe> g{
        {"points", "Points"},
        {"lignes", "Lines, rays and segments"},
        {"plans", "Planes"},
        {"cercles", "Circles and arcs"},
        {"spheres", "Spheres"},
        {"solides", "Polygons and solids"},
        {"transformations", "Transformations"},
        {"nombres", "Numbers, vectors, frames and units"},
        {"fonctions", "Functions and sequences"},
        {"lieux", "Loci, curves and graphs"},
        {"affichages", "Displays"},
        {"touches", "Key commands",
         "A key command is an object: its line names it, gives its key, and what the key does when it is "
         "pressed "
         "in the figure's window (or when a start line or a repetition runs the command)."},
        {"tests", "Tests",
         "A test line is answered for the figure (`km32 test`, KMTestParTexte): 0 true, 50 not a test "
         "sentence or an argument of the wrong kind, 51 an object the figure lacks, 52 false for the current "
         "values, 53 true for the current values only, 54 undecidable, 55 not a direct antecedent, 56 not of "
         "the named kind, 57 the object does not vary, 61 and 62 the first or second compared object "
         "undefined, 63 two sequences that cannot be compared. In a figure text a test line is read and "
         "changes nothing. The sentences that begin with the word for test are tried alone when a line holds "
         "it. A tolerance is a whole number from 1 to 100 (a distance within that many pixels, a direction "
         "or a value within that many hundredths); `0.001` is refused (50). A side that is an expression "
         "rather than an object's name (`2*a`) is computed as a number for the question; in a figure with a "
         "unit of length of its own, as the figure above (U), an expression that holds a length (`AE`) needs "
         "that unit and is not computed: the answer is 51. Every example below is answered, in its language, "
         "after the figure above and the lines it shows."},
        {"reglages", "Settings"},
        {"commandes", "Commands"},
        {"blocs", "Construction blocks",
         "A construction block makes a new sentence of the language: between its first and last lines it "
         "gives "
         "its given objects, builds from them, then after the line that starts the interface gives the "
         "sentence "
         "that uses it and a prompt for each given object and for the result. After the block its sentence "
         "is a line of the figure like any other, in every language of the text: the example of 2252 ends "
         "with "
         "`N milieu de A et B`, which makes the midpoint N of A and B by the block."},
        {"texte", "The text itself"},
    };
    return g;
}

// The kinds of object (the catalogue's nature numbers) in words.
inline std::string natureEnMots(int nature) {
    static const std::map<int, std::string> n{
        {1, "a point"},
        {2, "a segment"},
        {3, "a line"},
        {4, "a ray"},
        {5, "a circle"},
        {6, "an arc"},
        {7, "a frame"},
        {8, "a number"},
        {9, "a function"},
        {10, "a unit of length"},
        {14, "a vector"},
        {15, "a transformation"},
        {16, "a curve"},
        {17, "a display"},
        {20, "a command"},
        {22, "a sequence"},
        {23, "a function of 2 variables"},
        {24, "a function of 3 variables"},
        {25, "a convex polyhedron"},
        {26, "a convex polygon"},
        {27, "a sphere"},
        {28, "a plane"},
        {29, "a cylinder"},
        {30, "a cone"},
        {31, "a net of a polyhedron"},
        {32, "a frustum"},
        {33, "a spherical cap"},
        {34, "a mesh"},
    };
    const auto i = n.find(nature);
    return i == n.end() ? "an object" : i->second;
}

struct Construction {
    std::string identifiant;
    int nature = 0;
};

struct Sources {
    std::array<std::map<int, std::string>, kLangues> phrases; // UTF-8
    std::map<int, Construction> constructions;                // by sentence number
    std::vector<LigneRemplie> figure;
    std::vector<Sentence> sentences;
};

namespace detail {

inline std::vector<std::string> champs(const std::string& ligne, char separateur) {
    std::vector<std::string> r;
    std::string courant;
    for (char c : ligne) {
        if (c == separateur) {
            r.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    r.push_back(courant);
    return r;
}

[[noreturn]] inline void echoue(const std::string& fichier, int ligne, const std::string& message) {
    throw ErreurReference(fichier + ":" + std::to_string(ligne) + ": " + message);
}

inline bool estNombre(const std::string& s) {
    return !s.empty() && s.size() <= 5 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "\r" stands for a line break and "\\" for a backslash in the phrase files.
inline std::string texteDePhrase(const std::string& brut) {
    std::string r;
    for (std::size_t i = 0; i < brut.size(); ++i) {
        if (brut[i] == '\\' && i + 1 < brut.size()) {
            r += brut[i + 1] == 'r' ? '\r' : brut[i + 1];
            ++i;
        } else {
            r += brut[i];
        }
    }
    return r;
}

inline void litPhrases(const std::string& fichier, std::map<int, std::string>& phrases) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) return; // a missing file has no rows, as for the phrase compiler
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t tab = ligne.find('\t');
        if (tab == std::string::npos || !estNombre(ligne.substr(0, tab))) continue;
        phrases[std::stoi(ligne.substr(0, tab))] = texteDePhrase(ligne.substr(tab + 1));
    }
}

// The blanks of a pattern: the numbers k of its "#k", in order from the left.
inline std::vector<int> blancsDuModele(const std::string& modele) {
    std::vector<int> r;
    for (std::size_t i = 0; i + 1 < modele.size(); ++i)
        if (modele[i] == '#' && modele[i + 1] >= '1' && modele[i + 1] <= '9')
            r.push_back(modele[i + 1] - '0');
    return r;
}

// NUMBER{VALUE|VALUE...}, or =TEXT for a line that is the same in every
// language (a construction block's prompts).
inline LigneRemplie ligneEcrite(const std::string& fichier, int n, const std::string& texte) {
    if (!texte.empty() && texte[0] == '=') return LigneRemplie{0, {texte.substr(1)}};
    const std::size_t a = texte.find('{');
    if (a == std::string::npos || texte.back() != '}' || !estNombre(texte.substr(0, a)))
        echoue(fichier, n, "a line is written NUMBER{VALUE|VALUE...}: " + texte);
    LigneRemplie l;
    l.numero = std::stoi(texte.substr(0, a));
    const std::string dedans = texte.substr(a + 1, texte.size() - a - 2);
    if (!dedans.empty()) l.valeurs = champs(dedans, '|');
    return l;
}

} // namespace detail

// Everything the page is made from, read from the repository's data folder
// and checked: a fault throws ErreurReference naming the file and line.
inline Sources litSources(const std::string& data) {
    using namespace detail;
    Sources s;
    for (int l = 0; l < kLangues; ++l) {
        litPhrases(data + "/phrases/" + kCodesLangues[std::size_t(l)] + ".tsv", s.phrases[std::size_t(l)]);
        litPhrases(data + "/phrases/" + kCodesLangues[std::size_t(l)] + "_ours.tsv",
                   s.phrases[std::size_t(l)]);
    }
    {
        const std::string fichier = data + "/constructions.tsv";
        std::ifstream in(fichier, std::ios::binary);
        if (!in) throw ErreurReference(fichier + ": cannot be read");
        std::string ligne;
        int n = 0;
        while (std::getline(in, ligne)) {
            ++n;
            const std::vector<std::string> c = champs(ligne, '\t');
            if (c.size() < 9 || !estNombre(c[0])) continue;
            const Construction k{c[1], std::stoi(c[3])};
            s.constructions[std::stoi(c[2])] = k;
            if (c[8] != "-")
                for (const std::string& autre : champs(c[8], ','))
                    if (estNombre(autre)) s.constructions[std::stoi(autre)] = k;
        }
    }
    const std::string fichier = data + "/reference_langage.tsv";
    std::ifstream in(fichier, std::ios::binary);
    if (!in) throw ErreurReference(fichier + ": cannot be read");
    std::set<std::string> cles;
    for (const Genre& g : genres())
        cles.insert(g.cle);
    std::set<std::string> clesGroupes;
    for (const Groupe& g : groupes())
        clesGroupes.insert(g.cle);
    std::set<int> vus;
    std::string ligne;
    int n = 0;
    while (std::getline(in, ligne)) {
        ++n;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> c = champs(ligne, '\t');
        if (c[0] == "figure") {
            if (c.size() < 2 || !estNombre(c[1]))
                echoue(fichier, n, "a figure line is: figure NUMBER VALUE...");
            s.figure.push_back({std::stoi(c[1]), std::vector<std::string>(c.begin() + 2, c.end())});
            continue;
        }
        if (c.size() < 2 || !estNombre(c[0]))
            echoue(fichier, n, "a sentence line is: NUMBER GROUP KIND=VALUE...");
        Sentence e;
        e.numero = std::stoi(c[0]);
        e.groupe = c[1];
        e.ligneSource = n;
        if (!clesGroupes.count(e.groupe)) echoue(fichier, n, "unknown group " + e.groupe);
        if (!vus.insert(e.numero).second) echoue(fichier, n, "sentence " + c[0] + " given twice");
        for (std::size_t k = 2; k < c.size(); ++k) {
            const std::string& x = c[k];
            const std::size_t egal = x.find('=');
            if (egal == std::string::npos) echoue(fichier, n, "a blank is KIND=VALUE: " + x);
            const std::string genre = x.substr(0, egal), valeur = x.substr(egal + 1);
            if (genre == "refus") {
                e.refusee = true;
                e.refus = valeur;
                continue;
            }
            if (genre == "note") {
                e.note = valeur;
                continue;
            }
            if (genre == "avant" || genre == "apres") {
                for (const std::string& l : champs(valeur, ';'))
                    (genre == "avant" ? e.avant : e.apres).push_back(ligneEcrite(fichier, n, l));
                continue;
            }
            if (!cles.count(genre)) echoue(fichier, n, "unknown kind of blank " + genre);
            if (valeur.empty())
                echoue(fichier, n, "blank #" + std::to_string(e.blancs.size() + 1) + " has no example");
            e.blancs.push_back({genre, valeur});
        }
        s.sentences.push_back(e);
    }
    // Every sentence the reader takes has its row, and its blanks are those
    // of its pattern in each language.
    for (const Sentence& e : s.sentences) {
        const int nombre = int(e.blancs.size());
        for (int l = 0; l < kLangues; ++l) {
            const auto p = s.phrases[std::size_t(l)].find(e.numero);
            if (p == s.phrases[std::size_t(l)].end() || e.numero < kPremiereSentence ||
                e.numero > kDerniereSentence)
                echoue(fichier, e.ligneSource,
                       "sentence " + std::to_string(e.numero) + " is not a " + kNomsLangues[std::size_t(l)] +
                           " sentence");
            std::vector<int> b = blancsDuModele(p->second);
            std::sort(b.begin(), b.end());
            std::vector<int> attendus;
            for (int k = 1; k <= nombre; ++k)
                if (e.blancs[std::size_t(k - 1)].genre != "absent") attendus.push_back(k);
            if (b != attendus)
                echoue(fichier, e.ligneSource,
                       "sentence " + std::to_string(e.numero) + " has " + std::to_string(b.size()) +
                           " blanks in " + kNomsLangues[std::size_t(l)] + ", the row gives " +
                           std::to_string(attendus.size()));
        }
    }
    for (const auto& [numero, texte] : s.phrases[0])
        if (numero >= kPremiereSentence && numero <= kDerniereSentence && !vus.count(numero))
            throw ErreurReference(fichier + ": sentence " + std::to_string(numero) + " (" + texte +
                                  ") has no row");
    return s;
}

// A value in a language: each @NUMBER becomes that phrase.
inline std::string valeurEnLangue(const Sources& s, int langue, const std::string& valeur) {
    std::string r;
    for (std::size_t i = 0; i < valeur.size(); ++i) {
        std::size_t j = i + 1;
        while (valeur[i] == '@' && j < valeur.size() && valeur[j] >= '0' && valeur[j] <= '9')
            ++j;
        if (valeur[i] == '@' && j > i + 1) {
            const int numero = std::stoi(valeur.substr(i + 1, j - i - 1));
            const auto p = s.phrases[std::size_t(langue)].find(numero);
            if (p == s.phrases[std::size_t(langue)].end())
                throw ErreurReference("no phrase " + std::to_string(numero) + " in " +
                                      kNomsLangues[std::size_t(langue)]);
            r += p->second;
            i = j - 1;
        } else {
            r += valeur[i];
        }
    }
    return r;
}

// Sentence numero of a language with its blanks filled.
inline std::string ligneEnLangue(const Sources& s, int langue, const LigneRemplie& l) {
    if (l.numero == 0) return l.valeurs.empty() ? std::string() : l.valeurs[0];
    const auto p = s.phrases[std::size_t(langue)].find(l.numero);
    if (p == s.phrases[std::size_t(langue)].end())
        throw ErreurReference("no phrase " + std::to_string(l.numero) + " in " +
                              kNomsLangues[std::size_t(langue)]);
    const std::string& modele = p->second;
    std::string r;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const std::size_t k = std::size_t(modele[i + 1] - '1');
            if (k >= l.valeurs.size())
                throw ErreurReference("sentence " + std::to_string(l.numero) + " lacks the value of #" +
                                      std::to_string(k + 1));
            r += valeurEnLangue(s, langue, l.valeurs[k]);
            ++i;
        } else {
            r += modele[i];
        }
    }
    return r;
}

// The number a line of sentence numero is read as in a language: the first
// sentence of the same words (the English and German tables give two
// sentences the same words where French tells them apart).
inline int numeroLu(const Sources& s, int langue, int numero) {
    const std::map<int, std::string>& p = s.phrases[std::size_t(langue)];
    for (int n = kPremiereSentence; n < numero; ++n) {
        const auto i = p.find(n);
        if (i != p.end() && i->second == p.at(numero)) return n;
    }
    return numero;
}

inline LigneRemplie exempleDe(const Sentence& e) {
    LigneRemplie l{e.numero, {}};
    for (const Blanc& b : e.blancs)
        l.valeurs.push_back(b.valeur);
    return l;
}

// The lines of the example of a sentence in a language: the header line,
// the figure, the lines the example needs before it, the example, the lines
// after it.
inline std::vector<std::string> texteDExemple(const Sources& s, int langue, const Sentence& e) {
    std::vector<std::string> r{s.phrases[std::size_t(langue)].at(2254 + langue)};
    for (const LigneRemplie& l : s.figure)
        r.push_back(ligneEnLangue(s, langue, l));
    for (const LigneRemplie& l : e.avant)
        r.push_back(ligneEnLangue(s, langue, l));
    r.push_back(ligneEnLangue(s, langue, exempleDe(e)));
    for (const LigneRemplie& l : e.apres)
        r.push_back(ligneEnLangue(s, langue, l));
    return r;
}

namespace detail {

// Text in a table cell: a code span, its bars and backquotes kept.
inline std::string code(const std::string& t) {
    std::string r;
    for (char c : t)
        r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r.find('`') == std::string::npos ? "`" + r + "`" : "`` " + r + " ``";
}

inline std::string ancre(const std::string& titre) {
    std::string r;
    for (char c : titre) {
        if (c >= 'A' && c <= 'Z')
            r += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            r += c;
        else if (c == ' ')
            r += '-';
    }
    return r;
}

} // namespace detail

// The rules every line follows, whatever its sentence.
inline const char* reglesCommunes() {
    return R"(## Rules common to every line

**Lines.** A text names its language in its first line and is read line by line, each line on its
own; blank lines are skipped. The end line (`Fin de la figure`, `End of the figure`, `Ende der
Figur`) ends the text: whatever follows it is not read. It may be left out. After a line holding
only the word for comments (`Commentaire`, `Comments`, `Kommentar`), the rest of the text is the
figure's comment, not lines.

**Comments.** A line that begins with `%` is a remark: it is not read, and the figure keeps it. The
writer puts the remarks together after the objects' lines, just before the end line, whatever
their place was. A `%` inside a line is not a remark: it is read as part of the line.

**Names.** An object's name has 1 to 4 characters and is told apart by case (`a` and `A` are two
names); its first character is a letter `A` to `Z` or `a` to `z` (no accented letter), and then:

| the object | 2nd character | 3rd and 4th characters |
|---|---|---|
| a point, a line, a ray, a vector | a digit or a prime (`'` or `"`) | digits |
| a convex polygon | a digit or a prime | letters or digits |
| a function | a letter or a digit | letters or digits |
| any other object | a letter, a digit or a prime | letters or digits |

So `M`, `P1`, `A'`, `A"`, `A12` and `d2` are names; two primes `A''` are read as the double prime, the
name `A"`, which the writer writes; a prime after a digit (`A1'`) or a third prime is refused, and `AB`
is not a point's name (in an expression `AB` is the distance from A to B). A sequence's name is one letter,
not `n`. The name of a point, a number, a function, a vector or a sequence may not hold one of the
words of the expressions (`min`, `max`, `norm`, `dist`, `anp`, `cnp`, `abs`, `cos`,
`sin`, `tan`, `exp`, `int`, `ln`, `pi`, `sqrt`, `vec`, `et`, `ou`, `non`, `rac`, `arc`, `hat`,
`prod`, `lim`, `bar`, `root`, in any case), and no name is `et`, `and` or `und`. A vector is named
in a line as `vec(w)`; a bare name that begins with vec (`Vec = 2`, `Vecx = vec(A,B)`) is a number's
and is refused for the word it holds. The objects every figure has (`Rxyz`, `Uxyz`, the axes and
planes) may be renamed with up to 10 characters.

**Numbers.** A number is written with a decimal point (`0.5`, not `0,5` nor `.5`). An expression
takes no exponent (`1.5e3` is refused); the values of a free object's line (`Objet libre w,
paramètre: 1.5E20`) take one. The writer writes a value with its plain decimals
(`150000000000000000000`), with an exponent only where those would not fit in the line.

**Expressions.** A number blank takes an expression: numbers, `pi`, the names of numbers, of
points and vectors where a number is made from them, `time` (the figure's clock), and

| from the lowest priority to the highest | |
|---|---|
| `et`, `ou` | and, or of relations |
| `non` | not |
| `<`, `>`, `=`, `<=`, `>=`, `<>` | relations |
| `+`, `-` | sum, difference; a sign after an operator (`2*-3`) |
| `§` | vector product |
| `*`, `/` | product, quotient |
| `&` | scalar product |
| `^` | power |
| `!`, `²` after a value | factorial, square |

An operator of the same priority groups from the left (`8-2-1` is 5), but `A/B/C` and `A^B^C` are
refused as ambiguous: write the brackets. `-2^2` is -4. A relation is not a number (`x = 2<3` is
refused): `µ(relation)` gives 1 when it holds, else 0. The functions: `abs`, `sqrt` (or `rac`),
`exp`, `ln`, `int` (the whole number at or below: `int(-2.7)` is -3), `cos`, `sin`, `tan`, `arccos`, `arcsin`, `arctan` (in radians),
`min(a,b)`, `max(a,b)`, `anp(n,p)`, `cnp(n,p)`, `dist(A,B)`, `norm(vec(u))`, the figure's own
functions and sequences (`f(x)`, `u(n)`); `vec(A,B)`, `vec(w)` make vectors. Two point names
written together (`AB`) are the distance between the points.

**Units of length.** An expression that holds a length (`AB`, `dist`, `norm`, a scalar or vector
product, a vector squared) is measured in a unit of length. In a figure with no unit of length of
its own the unit is `Uxyz` and the line needs nothing more: `x = AB` reads. Once the figure has a
unit of its own (a line `U unité de longueur ...`), such a line must name its unit, with the form
of the sentence that ends with `(unité de longueur #n)` (`(length unit #n)`, `(Längenmass #n)`):
`x = AB (unité de longueur U)` (or `Uxyz`); without it the line is refused (`Ce que vous avez écrit nécessite de préciser l'unité de
longueur.`). The sentences with such an ending are given below with the one without it.

**Colours.** In a drawing line a colour is a colour word (2444 to 2459) or the notation of the
language: `couleur RVB(200,210,220)`, `RGB colour(200,210,220)`, `RGB-Farbe(200,210,220)`, each of
the three a number or a number object's name, whose value the colour then follows; a number alone is
not a colour there (`Dessin de d: 14471880` is refused: `Mot non reconnu: 14471880`). The
background's line (2270) takes the notation or a number, red + 256 * green + 65536 * blue
(`14471880` for red 200, green 210, blue 220), and no colour word.

**Loci.** A locus is drawn as its points, not linked, unless its drawing line says `points liés`
(`linked points`, `verbundene Punkte`).

**Test lines.** A test line in a figure text is answered and its answer dropped: the figure does
not change and the line never stops the text, whatever the answer (an argument the test refuses,
as a tolerance of `0.001`, is said in a message box, which `km32` prints under that line's number).

**Refused lines.** The reading stops at the first line it refuses and the text is not applied.
`km32` gives the reason where there is one, then `Phrase incorrecte:` (`Wrong phrase:`, in the text's language) with the line
and its number (the header is line 1), and ends with status 1. The library shows the same in its
message boxes, and `KMLigneEnErreur` gives the line's number.

)";
}

// The page, in Markdown.
inline std::string pageDeReference(const Sources& s) {
    using detail::code;
    std::ostringstream o;
    o << "# The figure language\n\n"
         "<!-- Generated by tools/langref from data/phrases, data/constructions.tsv and\n"
         "     data/reference_langage.tsv: do not edit; after a change of those files run\n"
         "     cmake --build --preset default --target reference_langage -->\n\n"
         "A figure text is a list of lines; each line is one of the sentences below with its blanks\n"
         "(`#1`, `#2`...) filled. A text names its language in its first line (`Figure Kalmetra`,\n"
         "`Kalmetra figure (English)`, `Kalmetra Figur (Deutsch)`) and is read in that language only.\n"
         "Case and the blanks around `:`, `,`, `=` do not matter; accents do. A line is matched\n"
         "against the sentences in the order of their numbers and the first that fits is taken; a line\n"
         "holding `Teste`, `Test:` is matched against the tests alone. Each sentence is given with its\n"
         "number, its three forms, what each blank takes and an example in each language; every example\n"
         "is read by the tests after this figure (here in French), in its language:\n\n```\n"
      << s.phrases[0].at(2254) << "\n";
    for (const LigneRemplie& l : s.figure)
        o << ligneEnLangue(s, 0, l) << "\n";
    o << "```\n\nThe same figure in English and in German, after which the examples of those languages are "
         "read:\n";
    for (int langue = 1; langue < kLangues; ++langue) {
        o << "\n```\n" << s.phrases[std::size_t(langue)].at(2254 + langue) << "\n";
        for (const LigneRemplie& l : s.figure)
            o << ligneEnLangue(s, langue, l) << "\n";
        o << "```\n";
    }
    o << "\n"
      << reglesCommunes() << "## Contents\n\n- [Rules common to every line](#rules-common-to-every-line)\n";
    for (const Groupe& g : groupes())
        o << "- [" << g.titre << "](#" << detail::ancre(g.titre) << ")\n";
    o << "- [What a blank takes](#what-a-blank-takes)\n- [Words](#words)\n\n";
    for (const Groupe& g : groupes()) {
        o << "## " << g.titre << "\n\n";
        if (*g.presentation) o << g.presentation << "\n\n";
        for (const Sentence& e : s.sentences) {
            if (e.groupe != g.cle) continue;
            o << "**" << e.numero << "**";
            auto c = s.constructions.find(e.numero);
            // A sentence ending with a unit of length builds what the same
            // sentence without it builds.
            if (c == s.constructions.end()) {
                const auto suivante = s.constructions.find(e.numero + 1);
                const std::string& ici = s.phrases[0].at(e.numero);
                const auto sans = s.phrases[0].find(e.numero + 1);
                if (suivante != s.constructions.end() && sans != s.phrases[0].end() &&
                    ici.compare(0, sans->second.size(), sans->second) == 0)
                    c = suivante;
            }
            if (c != s.constructions.end())
                o << " makes " << natureEnMots(c->second.nature) << " (construction `"
                  << c->second.identifiant << "`)";
            o << "\n\n| | sentence | example |\n|---|---|---|\n";
            for (int l = 0; l < kLangues; ++l)
                o << "| " << kCodesLangues[std::size_t(l)] << " | "
                  << code(s.phrases[std::size_t(l)].at(e.numero)) << " | "
                  << code(ligneEnLangue(s, l, exempleDe(e))) << " |\n";
            o << "\n";
            for (int l = 0; l < kLangues; ++l)
                if (numeroLu(s, l, e.numero) != e.numero)
                    o << "In " << kNomsLangues[std::size_t(l)] << " its words are those of "
                      << numeroLu(s, l, e.numero) << ", which is read first: a line of these words is "
                      << numeroLu(s, l, e.numero) << ".\n\n";
            if (!e.blancs.empty()) {
                o << "Blanks: ";
                const char* separateur = "";
                for (std::size_t k = 0; k < e.blancs.size(); ++k) {
                    if (e.blancs[k].genre == "absent") continue;
                    for (const Genre& x : genres())
                        if (e.blancs[k].genre == x.cle) o << separateur << "`#" << k + 1 << "` " << x.court;
                    separateur = "; ";
                }
                o << ".\n\n";
            }
            if (e.refusee) o << "The reader refuses this sentence: " << e.refus << ".\n\n";
            if (!e.note.empty()) o << e.note << "\n\n";
            if (!e.avant.empty() || !e.apres.empty()) {
                // The lines the example needs, with it, in each language.
                for (int l = 0; l < kLangues; ++l) {
                    o << "The example in its place (in " << kNomsLangues[std::size_t(l)]
                      << "), after the figure above in " << kNomsLangues[std::size_t(l)] << ":\n\n```\n";
                    for (const LigneRemplie& x : e.avant)
                        o << ligneEnLangue(s, l, x) << "\n";
                    o << ligneEnLangue(s, l, exempleDe(e)) << "\n";
                    for (const LigneRemplie& x : e.apres)
                        o << ligneEnLangue(s, l, x) << "\n";
                    o << "```\n\n";
                }
            }
        }
    }
    o << "## What a blank takes\n\n| blank | what it takes |\n|---|---|\n";
    for (const Genre& g : genres())
        if (std::string(g.cle) != "absent") o << "| " << g.court << " | " << g.texte << " |\n";
    o << "\n## Words\n\nThe words a list of drawing attributes, a kind of object or a unit takes (phrases "
         "2443 to "
         "2531); a list reads them without regard to case or blanks.\n\n| number | French | English | German "
         "|\n"
         "|---|---|---|---|\n";
    for (int numero = 2443; numero <= 2531; ++numero) {
        if (!s.phrases[0].count(numero)) continue;
        o << "| " << numero;
        for (int l = 0; l < kLangues; ++l) {
            const auto p = s.phrases[std::size_t(l)].find(numero);
            o << " | " << (p == s.phrases[std::size_t(l)].end() ? std::string() : code(p->second));
        }
        o << " |\n";
    }
    return o.str();
}

} // namespace km32::reference
