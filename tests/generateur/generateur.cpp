// The generator of random figures and edits (see generateur.h): the phrase
// tables read from the tsv files, the table of what fills each placeholder
// of each pattern, and the drawing of edits over a model of the figure.
#include "generateur.h"

#include "km32.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace km32::generateur {

// ---------------------------------------------------------------------------
// Phrase tables

std::string versCp1252(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t u = c;
        int n = 1;
        if (c >= 0xF0)
            u = c & 0x07u, n = 4;
        else if (c >= 0xE0)
            u = c & 0x0Fu, n = 3;
        else if (c >= 0xC0)
            u = c & 0x1Fu, n = 2;
        for (int k = 1; k < n && i + std::size_t(k) < s.size(); ++k)
            u = (u << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3Fu);
        i += std::size_t(n);
        switch (u) {
        case 0x20AC:
            r += '\x80';
            break;
        case 0x2019:
            r += '\x92';
            break;
        case 0x2026:
            r += '\x85';
            break;
        case 0x0153:
            r += '\x9C';
            break;
        case 0x0152:
            r += '\x8C';
            break;
        default:
            r += u < 256 ? char(u) : '?';
        }
    }
    return r;
}

TablesPhrases::TablesPhrases(const std::string& dossier) {
    const char* noms[] = {"", "fr", "en", "de"};
    for (int l = 1; l <= 3; ++l) {
        std::ifstream f(dossier + "/" + noms[l] + ".tsv");
        if (!f) throw std::runtime_error("no phrase table in " + dossier);
        std::string ligne;
        while (std::getline(f, ligne)) {
            const std::size_t tab = ligne.find('\t');
            if (ligne.empty() || ligne[0] == '#' || tab == std::string::npos) continue;
            const std::string n = ligne.substr(0, tab);
            if (n.find_first_not_of("0123456789") != std::string::npos) continue;
            std::string t = ligne.substr(tab + 1), u;
            for (std::size_t k = 0; k < t.size(); ++k) {
                if (t[k] == '\\' && k + 1 < t.size() && t[k + 1] == 'r')
                    u += '\r', ++k;
                else if (t[k] == '\\' && k + 1 < t.size() && t[k + 1] == '\\')
                    u += '\\', ++k;
                else
                    u += t[k];
            }
            tables_[l][std::stoi(n)] = versCp1252(u);
        }
    }
}

const std::string& TablesPhrases::phrase(int langue, int numero) const {
    static const std::string vide;
    const auto& t = tables_[langue];
    const auto i = t.find(numero);
    return i == t.end() ? vide : i->second;
}

std::vector<int> TablesPhrases::numeros(int langue, int a, int b) const {
    std::vector<int> r;
    for (const auto& [n, t] : tables_[langue])
        if (n >= a && n <= b) r.push_back(n);
    return r;
}

// ---------------------------------------------------------------------------
// What fills each placeholder.
//
// Kinds of objects in the model (the letter after "n:" names the kind a
// creation makes): P point, D line, H half-line, S segment, C circle, A arc,
// L plane, Q sphere, G polygon, Y polyhedron, O other drawable (curve, locus,
// round solid, net), T transformation, R frame, U length unit, N number,
// V free number, F function of one variable, 2 and 3 functions of two and
// three, B function given by values, W sequence, v vector, X dummy
// variable, K key command, Z display, I an object the figure made itself (a
// copy an iteration key command made).
//
// Operand tokens: P point; P2 and P3 two or three point names run together
// (a line, a triangle or a plane's frame); L a list of four to six points;
// Lp of three; B weighted points of a barycentre; s a segment ([AB] or an
// object), d a line ((AB) or an object), h a half-line ([AB) or an object);
// sN dN hN the same written by points alone (the unnamed creations); c A
// q g y t R U N V F2 W K Z objects of those kinds (R and U also the built-in
// frame and unit, under their names now); p a plane (an object, (ABC) or a
// built-in plane); v a vector (vec(A,B), a built-in or a vector object); o a
// drawable object; z z1 z2 z3 a free object (of 1, 2 or 3 parameters); e a
// number (literal or expression), e+ a positive one, i a small integer, i12 1
// or 2, I an interval; x1 x2 x3 dummy variables u v w and e1 e12 e123
// expressions in them; xt and et the parameter t of a curve and an
// expression in it; eX an expression in X; eq a plane equation; r0 r1 r2 the
// recurrence of a sequence with no, one or two first terms; ang a degree or
// radian word; interp "with" or "without"; txt a short text; k a key; Kl a
// list of commands; ol a list of objects, zl of free objects, Vl of free
// numbers, Pl of points; style style words; couleur a colour in RGB;
// rgb the background colour line's argument; impr1 impr2 the printing
// words; menus forbidden menu paths; frac a fraction of the window;
// valeurs pairs of a function given by values; vue the values of a
// memorised view.

const std::vector<Signature>& signaturesCreation() {
    static const std::vector<Signature> s = {
        {2000, "txt n:Z"},
        {2003, "A n:P"},
        {2004, "s n:P"},
        {2005, "d n:P"},
        {2006, "c n:P"},
        {2007, "R n:P"},
        {2008, "h n:P"},
        {2009, "n:P"},
        {2010, "R e e e n:P U"},
        {2011, "R e e e n:P"},
        {2012, "d e n:P U"},
        {2013, "d e n:P"},
        {2014, "P3 e e n:P U"},
        {2015, "P3 e e n:P"},
        {2016, "s n:P"},
        {2017, "B n:P U"},
        {2018, "B n:P"},
        {2019, "U h e n:P"},
        {2020, "d d n:P"},
        {2021, "d c P n:P"},
        {2022, "c c P n:P"},
        {2023, "i12 d c n:P"},
        {2024, "i12 c c n:P"},
        {2025, "P3 n:P"},
        {2026, "P3 n:P"},
        {2027, "P3 n:P"},
        {2028, "P3 n:P"},
        {2029, "c n:P"},
        {2030, "t P n:P"},
        {2031, "v P n:P U"},
        {2032, "v P n:P"},
        {2033, "P P n:P"},
        {2034, "d P n:P"},
        {2035, "d P n:P"},
        {2036, "P e P n:P U"},
        {2037, "P e P n:P"},
        {2038, "P P P P n:P"},
        {2039, "ang d e P n:P U"},
        {2040, "ang d e P n:P"},
        {2041, "p P n:P"},
        {2042, "p P n:P"},
        {2043, "d p n:P"},
        {2044, "d n:P"},
        {2045, "P P P n:P"},
        {2046, "p n:P"},
        {2047, "g n:P"},
        {2048, "p d P n:P"},
        {2049, "d q P n:P"},
        {2050, "i12 d q n:P"},
        {2051, "q n:P"},
        {2052, "d t n:D"},
        {2053, "y t n:Y"},
        {2054, "P3 n:H"},
        {2055, "hN"},
        {2056, "sN"},
        {2057, "dN"},
        {2058, "P d n:D"},
        {2059, "P d n:D"},
        {2060, "P v n:D U"},
        {2061, "P v n:D"},
        {2062, "z i z i P n:O U"},
        {2063, "z i z i P n:O"},
        {2064, "R xt et et et I i n:O U"},
        {2065, "R xt et et et I i n:O"},
        {2066, "d P n:C"},
        {2067, "d P P n:A"},
        {2068, "p P P n:C"},
        {2069, "U p P e+ n:C"},
        {2070, "P3 n:C"},
        {2071, "P3 n:C"},
        {2072, "q p n:C"},
        {2073, "P P e+ I n:D U"},
        {2074, "P P e+ I n:D"},
        {2075, "p p n:D"},
        {2076, "P p n:D"},
        {2077, "P3 eX I i n:O U"},
        {2078, "P3 eX I i n:O"},
        {2079, "g t n:G"},
        {2080, "q q n:C"},
        {2081, "d P i n:G U"},
        {2082, "d P i n:G"},
        {2083, "L n:G"},
        {2084, "R F2 I i I i n:O U"},
        {2085, "R F2 I i I i n:O"},
        {2086, "z P i n:O U"},
        {2087, "z P i n:O"},
        {2088, "P p n:L"},
        {2089, "P d n:L"},
        {2090, "R eq n:L U"},
        {2091, "R eq n:L"},
        {2092, "P P P n:L U"},
        {2093, "P P P n:L"},
        {2094, "s n:L"},
        {2095, "P d d n:L"},
        {2096, "P d n:L"},
        {2097, "d d n:L"},
        {2098, "P3 n:L"},
        {2099, "P P n:H"},
        {2100, "P2 n:D"},
        {2101, "P2 n:S"},
        {2102, "v n:T U"},
        {2103, "v n:T"},
        {2104, "t t n:T"},
        {2105, "P n:T"},
        {2106, "d n:T"},
        {2107, "P e n:T U"},
        {2108, "P e n:T"},
        {2109, "P P P n:T"},
        {2110, "ang d e n:T U"},
        {2111, "ang d e n:T"},
        {2112, "d P P n:T"},
        {2113, "P P n:T"},
        {2114, "p n:T"},
        {2115, "Lp n:G"},
        {2116, "L n:Y"},
        {2117, "y p n:G"},
        {2118, "U P e+ n:Q"},
        {2119, "p P y n:Y"},
        {2120, "y y n:Y"},
        {2121, "y e+ n:O U"},
        {2122, "y e+ n:O"},
        {2123, "U s e+ n:O"},
        {2124, "U P P e+ n:O"},
        {2125, "U P e+ P e+ n:O"},
        {2126, "p P q n:O"},
        {2127, "U d e+ P i n:Y"},
        {2128, "U d e+ P i n:Y"},
        {2129, "L n:Y"},
        {2130, "P P P k n:K"},
        {2131, "o k n:K"},
        {2132, "o k n:K"},
        {2133, "z k n:K"},
        {2134, "z k n:K"},
        {2135, "P k n:K"},
        {2136, "V e k n:K"},
        {2137, "k n:K"},
        {2138, "P k n:K"},
        {2139, "z k n:K"},
        {2140, "Kl i i k n:K U"},
        {2141, "Kl i i k n:K"},
        {2142, "k n:K"},
        {2143, "ang v e k n:K U"},
        {2144, "ang v e k n:K"},
        {2145, "ang e e e e k n:K U"},
        {2146, "ang e e e e k n:K"},
        {2147, "p i k n:K"},
        {2148, "e e k n:K U"},
        {2149, "e e k n:K"},
        {2150, "N e e i k n:K"},
        {2151, "U P p n:N"},
        {2152, "U g n:N"},
        {2153, "U c n:N"},
        {2154, "U P d n:N"},
        {2155, "U y n:N"},
        {2156, "ang P3 n:N"},
        {2157, "U g n:N"},
        {2158, "U P3 n:N"},
        {2159, "P d n:N"},
        {2160, "R P n:N"},
        {2161, "R P n:N"},
        {2162, "R P n:N"},
        {2163, "R v n:N U"},
        {2164, "R v n:N"},
        {2165, "R v n:N U"},
        {2166, "R v n:N"},
        {2167, "R v n:N U"},
        {2168, "R v n:N"},
        {2169, "P P P P n:R U"},
        {2170, "P P P P n:R"},
        {2171, "x1 x2 x3 e123 n:3 U"},
        {2172, "x1 x2 x3 e123 n:3"},
        {2173, "x1 x2 e12 n:2 U"},
        {2174, "x1 x2 e12 n:2"},
        {2175, "x1 e1 n:F U"},
        {2176, "x1 e1 n:F"},
        {2177, "I n:V U"},
        {2178, "I n:V"},
        {2179, "I n:V U"},
        {2180, "I n:V"},
        {2181, "i e e r2 n:W U"},
        {2182, "i e e r2 n:W"},
        {2183, "i e r1 n:W - U"},
        {2184, "i e r1 n:W"},
        {2185, "i r0 n:W U"},
        {2186, "i r0 n:W"},
        {2187, "v n:U U"},
        {2188, "v n:U"},
        {2189, "R e e e n:v U"},
        {2190, "R e e e n:v"},
        {2191, "N i n:Z"},
        {2192, "R P i n:Z"},
        {2193, "U s i n:Z"},
        {2194, "R p i n:Z"},
        {2195, "n:V"},
        {2196, "n:V"},
        {2197, "n:X"},
        {2198, "interp n:B"},
        {2199, "W n:N"},
        {2200, "e n:N U"},
        {2201, "e n:N"},
        {2418, "U P e+ n:Q"},
    };
    return s;
}

const std::vector<Signature>& signaturesReglages() {
    static const std::vector<Signature> s = {
        // Lines of free objects, styles and view (as the writer writes them).
        {2001, "P txt"},
        {2002, "P txt"},
        {2202, "z1 e"},
        {2203, "z3 e e e"},
        {2204, "o style"},
        {2205, "e+"},
        {2206, "e e e"},
        {2208, "txt"},
        {2209, "z"},
        {2210, "i"},
        {2211, "zl"},
        {2212, "ol"},
        {2213, "ol"},
        {2214, "R"},
        {2215, "U"},
        {2216, "y ol"},
        {2217, "Vl"},
        {2218, "fv valeurs"},
        {2219, "impr1 impr2 i"},
        {2220, ""},
        {2221, ""},
        {2222, "Z i i"},
        {2223, "Kv vue"},
        {2224, "z1 e"},
        {2225, "V e+ modif"},
        {2226, "menus"},
        {2227, "ms"},
        {2228, ""},
        {2229, ""},
        {2230, ""},
        {2231, ""},
        {2232, "z2 e e"},
        {2233, ""},
        {2234, "frac frac"},
        {2235, "frac frac frac frac"},
        {2236, "impr1 impr2 i"},
        {2237, "impr1 impr2 i"},
        {2238, ""},
        {2239, "e e"},
        {2240, "p i"},
        {2241, "p"},
        {2242, "p"},
        {2243, ""},
        {2244, "e+"},
        {2246, ""},
        {2247, "Pl"},
        {2248, ""},
        {2249, "Pl"},
        {2257, "o"},
        {2258, "ol"},
        {2259, ""},
        {2260, "z3 P"},
        {2261, ""},
        {2262, ""},
        {2263, ""},
        {2264, ""},
        {2265, ""},
        {2266, "in k"},
        {2267, "in Kl"},
        {2268, ""},
        {2269, ""},
        {2270, "couleur"},
        // Edit lines of the line executor.
        {2274, "o"},
        {2275, "o"},
        {2277, "V e"},
        {2278, "z1 e"},
        {2279, "z3 e e e R"},
        {2281, "z"},
        {2283, ""},
        {2285, ""},
        {2286, ""},
        {2287, ""},
        {2288, ""},
        {2289, "o"},
        {2290, "o"},
        {2291, "z"},
        {2292, "menus"},
        {2295, ""},
        {2296, ""},
        {2299, "p i"},
        {2300, ""},
        {2301, ""},
        {2302, ""},
        {2303, ""},
        {2304, ""},
        {2305, ""},
        {2306, ""},
        {2307, ""},
        {2308, ""},
        {2309, ""},
        {2310, ""},
        {2312, "o style"},
    };
    return s;
}

const std::vector<Omission>& phrasesOmises() {
    static const std::vector<Omission> s = {
        {2207, "the version line: the writer's own"},
        {2245, "the end line"},
        {2250, "inside a prototype block (drawn by the block)"},
        {2251, "the comment section (a text's tail, not a line)"},
        {2252, "inside a prototype block (drawn by the block)"},
        {2253, "inside a prototype block (drawn by the block)"},
        {2254, "header"},
        {2255, "header"},
        {2256, "header"},
        {2271, "inside a prototype block"},
        {2273, "images of a command's objects: drawn with no operand form of its own"},
        {2276, "renames: drawn by the rename edit"},
        {2280, "history (a window)"},
        {2282, "leaves trace mode: no lasting state"},
        {2284, "trace on demand: no lasting state"},
        {2293, "undo: its own road"},
        {2294, "undo of undo: its own road"},
        {2297, "runs a key's commands: drawn by the iteration road only (its keys), which moves no free "
               "object at random"},
        {2298, "runs commands: drawn by the iteration road only (its commands), which moves no free object "
               "at random"},
        {2311, "deletion: drawn by the iteration road only (its objects and copies); its own tests beside"},
        {2313, "query line: answers, changes nothing"},
        {2314, "query line: answers, changes nothing"},
        {2315, "query line: answers, changes nothing"},
        {2316, "query line: answers, changes nothing"},
        {2317, "query line: answers, changes nothing"},
    };
    return s;
}

// ---------------------------------------------------------------------------
// Constructions en attente.
//
// Constructs that fail for a fault known and being mended, each with the
// fault it shows. The generator does not draw them while they are listed;
// once the fix is in, remove the entry and run the long command
// (tests/generateur/README.md). Empty: every construct is drawn.

const std::vector<ConstructionEnAttente>& constructionsEnAttente() {
    static const std::vector<ConstructionEnAttente> s = {};
    return s;
}

// Faults the generator found that are not mended yet (each has a skipped row
// in fautes_trouvees_test.cpp): not drawn either, so that the fixed-seed run
// stays a check of everything else. Remove an entry with its fix.
namespace {
bool estListeDePilotage(const Edition& e) {
    return (e.phrase == 2217 || e.phrase == 2211) && !e.arguments.empty() &&
           e.arguments[0].find(',') != std::string::npos;
}
} // namespace

const std::vector<ConstructionEnAttente>& fautesOuvertes() {
    static const std::vector<ConstructionEnAttente> s = {
        {"liste de pilotage",
         "refused part way, it keeps the names before, as a list line does by its definition (the runner's "
         "ListeEnEchec test holds it): the check that a refused edit changes nothing does not apply to it",
         estListeDePilotage},
    };
    return s;
}

// ---------------------------------------------------------------------------
// The generator

namespace {
const char* const kIntegres[] = {"Rxyz", "Uxyz", "time", "i",   "j",   "k",  "o",
                                 "ox",   "oy",   "oz",   "oxy", "oyz", "ozx"};
// Single-letter point names; the rest get digits. Letters that are built-in
// names, variables of formulas or constants are left out.
const char kLettresPoints[] = "ABCDFGHLMNPQRSTVW";
} // namespace

Generateur::Generateur(const TablesPhrases& tables, uint32_t graine) : tables_(tables), hasard_(graine) {
    nouvelleFigure();
}

void Generateur::nouvelleFigure() {
    objets_.clear();
    prototypes_.clear();
    integres_.clear();
    for (const char* n : kIntegres)
        integres_[n] = n;
    compteur_ = 0;
}

std::string Generateur::nomNeuf(char genre) {
    ++compteur_;
    if (genre == 'P') {
        if (compteur_ < int(sizeof kLettresPoints) - 1 && entier(0, 2) > 0)
            for (const char c : std::string(kLettresPoints)) {
                const std::string n(1, c);
                if (std::none_of(objets_.begin(), objets_.end(), [&](const Objet& o) { return o.nom == n; }))
                    return n;
            }
        return std::string(1, kLettresPoints[std::size_t(entier(0, int(sizeof kLettresPoints) - 2))]) +
               std::to_string(compteur_);
    }
    // Drawable objects take one letter and digits: a longer name of letters
    // would read as points run together. A sequence takes a lone letter (its
    // recurrence names it as a function of n).
    if (genre == 'W')
        for (const char* l : {"q", "r", "s", "z", "y"})
            if (std::none_of(objets_.begin(), objets_.end(), [&](const Objet& o) { return o.nom == l; }))
                return l;
    static const std::map<char, const char*> prefixes = {
        {'D', "d"},  {'H', "h"}, {'S', "s"},  {'C', "c"},  {'A', "e"},  {'L', "p"}, {'Q', "b"},
        {'G', "w"},  {'Y', "y"}, {'O', "m"},  {'T', "t"},  {'R', "r"},  {'U', "l"}, {'N', "n"},
        {'V', "a"},  {'F', "f"}, {'2', "g"},  {'3', "gg"}, {'B', "fv"}, {'W', "q"}, {'v', "ve"},
        {'X', "xm"}, {'K', "K"}, {'Z', "af"}, {'I', "cp"}};
    const auto p = prefixes.find(genre);
    return std::string(p == prefixes.end() ? "ob" : p->second) + std::to_string(compteur_);
}

const Generateur::Objet* Generateur::auHasard(const std::string& genres) {
    std::vector<const Objet*> c;
    for (const Objet& o : objets_)
        if (genres.find(o.genre) != std::string::npos) c.push_back(&o);
    return c.empty() ? nullptr : c[std::size_t(entier(0, int(c.size()) - 1))];
}

const Generateur::Objet* Generateur::libreAuHasard(int parametres) {
    std::vector<const Objet*> c;
    for (const Objet& o : objets_)
        if (o.parametres > 0 && (parametres == 0 || o.parametres == parametres)) c.push_back(&o);
    return c.empty() ? nullptr : c[std::size_t(entier(0, int(c.size()) - 1))];
}

std::string Generateur::point() {
    if (entier(0, 9) == 0) return integres_["o"];
    const Objet* o = auHasard("P");
    return o ? o->nom : std::string();
}

// n distinct points, joined by sep ("" for names run together).
std::string Generateur::points(int n, const std::string& sep) {
    std::vector<std::string> p;
    for (const Objet& o : objets_)
        if (o.genre == 'P') p.push_back(o.nom);
    if (int(p.size()) < n) return {};
    std::shuffle(p.begin(), p.end(), hasard_);
    std::string r;
    for (int k = 0; k < n; ++k)
        r += (k ? sep : "") + p[std::size_t(k)];
    return r;
}

std::string Generateur::nombre() {
    switch (entier(0, 5)) {
    case 0:
        return std::to_string(entier(-9, 9));
    case 1: {
        const Objet* o = auHasard("NV");
        if (o) return o->nom + (entier(0, 1) ? "+1" : "*2");
        break;
    }
    case 2: {
        const std::string ab = points(2, "");
        if (!ab.empty()) return ab + "/2";
        break;
    }
    case 3:
        return "sqrt(" + std::to_string(entier(2, 9)) + ")";
    case 4: {
        // Values a saved line must write with all their digits, the borders
        // of a free integer of an interval, and ones whose plain decimals
        // are too long for a saved line (written with an exponent).
        static const char* const extremes[] = {
            "23271",
            "30000",
            "-30001",
            "1.00000100000001",
            "0.30000000000000004",
            "12345678901234567890",
            "0.000000000000000000000000000001",
            "1000000000000000000000000000000000000000000001",
            "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000",
            "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000000000000001"};
        if (entier(0, 2) == 0) return extremes[entier(0, 9)];
        break;
    }
    default:
        break;
    }
    const int v = entier(-500, 500);
    std::string t = std::to_string(v / 100.0);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
}

std::string Generateur::liste(const std::string& genres, int max) {
    std::vector<std::string> n;
    for (const Objet& o : objets_)
        if (genres.find(o.genre) != std::string::npos) n.push_back(o.nom);
    if (n.empty()) return {};
    std::shuffle(n.begin(), n.end(), hasard_);
    n.resize(std::size_t(std::min<int>(int(n.size()), entier(1, max))));
    std::string r;
    for (const std::string& x : n)
        r += (r.empty() ? "" : ", ") + x;
    return r;
}

std::string Generateur::remplace(const std::string& modele, const std::vector<std::string>& args) const {
    std::string r;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const std::size_t k = std::size_t(modele[i + 1] - '1');
            r += k < args.size() ? args[k] : std::string();
            ++i;
        } else {
            r += modele[i];
        }
    }
    return r;
}

// The text of one token; empty when the model has nothing of that kind.
std::string Generateur::jeton(const std::string& j, int langue, Edition& e,
                              std::vector<std::string>& nouveaux) {
    auto nom = [&](const std::string& genres) {
        const Objet* o = auHasard(genres);
        return o ? o->nom : std::string();
    };
    auto phrase = [&](int n) { return tables_.phrase(langue, n); };
    if (j == "-") return "";
    if (j == "P") return point();
    if (j == "P2") return points(2, "");
    if (j == "P3") return points(3, "");
    if (j == "L") return points(entier(4, 6), ",");
    if (j == "Lp") return points(3, ",");
    if (j == "Pl") return liste("P", 6);
    if (j == "B") {
        const std::string p = points(entier(2, 3), " ");
        if (p.empty()) return {};
        std::string r, mot;
        for (std::size_t k = 0; k <= p.size(); ++k)
            if (k == p.size() || p[k] == ' ') {
                r += (r.empty() ? "(" : " (") + mot + "," + std::to_string(entier(1, 4)) + ")";
                mot.clear();
            } else {
                mot += p[k];
            }
        return r;
    }
    if (j == "s" || j == "sN") {
        if (j == "s" && entier(0, 2) == 0) {
            if (const Objet* o = auHasard("S")) return o->nom;
        }
        const std::string p = points(2, "");
        return p.empty() ? p : "[" + p + "]";
    }
    if (j == "d" || j == "dN") {
        const int c = entier(0, 4);
        if (j == "d" && c == 0) return integres_[entier(0, 1) ? "ox" : "oz"];
        if (j == "d" && c <= 2) {
            if (const Objet* o = auHasard("D")) return o->nom;
        }
        const std::string p = points(2, "");
        return p.empty() ? p : "(" + p + ")";
    }
    if (j == "h" || j == "hN") {
        if (j == "h" && entier(0, 1) == 0) {
            if (const Objet* o = auHasard("H")) return o->nom;
        }
        const std::string p = points(2, "");
        return p.empty() ? p : "[" + p + ")";
    }
    if (j == "p") {
        const int c = entier(0, 4);
        if (c == 0) return integres_[c % 2 ? "oxy" : (entier(0, 1) ? "oyz" : "ozx")];
        if (c <= 2) {
            if (const Objet* o = auHasard("L")) return o->nom;
        }
        const std::string p = points(3, "");
        return p.empty() ? p : "(" + p + ")";
    }
    if (j == "A") return nom("A");
    if (j == "c") return nom("C");
    if (j == "q") return nom("Q");
    if (j == "g") return nom("GY");
    if (j == "y") return nom("Y");
    if (j == "t") return nom("T");
    if (j == "N") return nom("NV");
    if (j == "V") return nom("V");
    if (j == "F2") return nom("2");
    if (j == "W") return nom("W");
    if (j == "Z") return nom("Z");
    if (j == "K") return nom("K");
    if (j == "Kv") {
        std::vector<const Objet*> c;
        for (const Objet& o : objets_)
            if (o.vue) c.push_back(&o);
        return c.empty() ? std::string() : c[std::size_t(entier(0, int(c.size()) - 1))]->nom;
    }
    if (j == "Kl") return liste("K", 3);
    if (j == "R") {
        if (entier(0, 2) == 0) {
            if (const Objet* o = auHasard("R")) return o->nom;
        }
        return integres_["Rxyz"];
    }
    if (j == "U") {
        if (entier(0, 2) == 0) {
            if (const Objet* o = auHasard("U")) return o->nom;
        }
        return integres_["Uxyz"];
    }
    if (j == "v") {
        const int c = entier(0, 3);
        if (c == 0) return "vec(" + integres_[c % 2 ? "i" : (entier(0, 1) ? "j" : "k")] + ")";
        if (c == 1) {
            if (const Objet* o = auHasard("v")) return "vec(" + o->nom + ")";
        }
        const std::string p = points(2, ",");
        return p.empty() ? p : "vec(" + p + ")";
    }
    if (j == "o") return nom("PDHSCALQGYO");
    if (j == "ol") return liste("PDHSCALQGYONVTKZ", 5);
    if (j == "zl") {
        std::string r;
        for (int k = entier(1, 3); k > 0; --k)
            if (const Objet* o = libreAuHasard(0))
                if (r.find(o->nom) == std::string::npos) r += (r.empty() ? "" : ", ") + o->nom;
        return r;
    }
    if (j == "Vl") return liste("V", 3);
    if (j == "z" || j == "z1" || j == "z2" || j == "z3") {
        const Objet* o = libreAuHasard(j == "z" ? 0 : j[1] - '0');
        return o ? o->nom : std::string();
    }
    if (j == "fv") return nom("B");
    if (j == "ms") return std::to_string(50 * entier(1, 10));
    if (j == "e") return nombre();
    if (j == "e+") return std::to_string(entier(1, 5));
    if (j == "i") return std::to_string(entier(2, 6));
    if (j == "in") {
        if (entier(0, 2) == 0) {
            if (const Objet* o = auHasard("NV")) return o->nom;
        }
        return std::to_string(entier(1, 3));
    }
    if (j == "i12") return std::to_string(entier(1, 2));
    if (j == "I") {
        // One interval in four is wide: a free integer placed at random in
        // it often gets a value over 30,000, undefined until a value comes.
        if (entier(0, 3) == 0) {
            // And, for a real, intervals whose values pass what plain
            // decimals write in a saved line, by their size or smallness.
            static const char* const larges[] = {
                "0,100000",
                "-100000,100000",
                "100000,-50000",
                "-40000,40000",
                "-30000,30000",
                "0,1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000",
                "0,0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000001"};
            return larges[entier(0, 6)];
        }
        const int a = entier(-5, 2);
        return std::to_string(a) + "," + std::to_string(a + entier(1, 6));
    }
    if (j == "x1") return "u";
    if (j == "x2") return "v";
    if (j == "x3") return "w";
    if (j == "e1") return entier(0, 1) ? "u*u+1" : "sin(u)";
    if (j == "e12") return entier(0, 1) ? "u*v" : "u-v/2";
    if (j == "e123") return "u+v*w";
    if (j == "xt") return "t";
    if (j == "et") {
        static const char* const f[] = {"cos(t)", "sin(t)", "t/5", "2"};
        return f[entier(0, 3)];
    }
    if (j == "eX") return entier(0, 1) ? "sin(X)" : "X*X/4";
    if (j == "eq") return entier(0, 1) ? "X+Y+Z=1" : "2*X-Y=3";
    if (j == "r0" || j == "r1" || j == "r2") {
        const std::string u = nouveaux.empty() ? "u" : nouveaux.back();
        if (j == "r0") return u + "(n)=n*n-4";
        if (j == "r1") return u + "(n)=" + u + "(n-1)/2+1";
        return u + "(n)=" + u + "(n-1)+" + u + "(n-2)";
    }
    if (j == "ang") return phrase(entier(0, 1) ? 2478 : 2479);
    if (j == "interp") return phrase(entier(0, 1) ? 2519 : 2520);
    if (j == "txt") {
        static const char* const t[] = {"abc", "la figure", "x = 2",
                                        "Gr\xF6\xDF"
                                        "e",
                                        "d\xE9"
                                        "but"};
        return t[entier(0, 4)];
    }
    if (j == "k") return std::string(1, char('A' + entier(0, 25)));
    if (j == "style") {
        // Every word of the attribute lists on every kind of object: a word
        // the writer never writes for a kind (a point dashed, a segment's
        // name on the left, a circle thick and dashed) is taken by the line
        // and must leave the figure saveable. The words that change
        // nothing (2478 to 2491, 2497 to 2531) come one time in four.
        std::vector<int> mots;
        const bool sansEffet = entier(0, 3) == 0;
        for (int n = 2443; n <= 2531; ++n) {
            const bool effet = (n >= 2444 && n <= 2477) || (n >= 2492 && n <= 2496);
            if (effet != sansEffet && !phrase(n).empty()) mots.push_back(n);
        }
        std::string r;
        for (int k = entier(1, 4); k > 0; --k) {
            const std::string& m = phrase(mots[std::size_t(entier(0, int(mots.size()) - 1))]);
            if (r.find(m) == std::string::npos) r += (r.empty() ? "" : ", ") + m;
        }
        return r;
    }
    if (j == "modif") return phrase(entier(0, 1) ? 2480 : 2481);
    if (j == "impr1") return phrase(entier(0, 1) ? 2499 : 2500);
    if (j == "impr2") return phrase(entier(0, 1) ? 2497 : 2498);
    if (j == "frac") return "0." + std::to_string(entier(2, 8));
    if (j == "menus") {
        static const char* const m[] = {"2-1-1-9", "5-7", "2-10", "2-1-1-9, 5-7"};
        return m[entier(0, 3)];
    }
    if (j == "valeurs") {
        // Sometimes values at the ends of what a double holds and two
        // abscissas a hair more than the table's millionth apart.
        if (entier(0, 3) == 0) {
            static const char* const extremes[] = {"(1,0) (1.00000100000001,1)", "(1e230,5) (-1e-300,1E300)",
                                                   "(3,0.30000000000000004) (-30000,30001)",
                                                   "(2,1.7976931348623157e308)"};
            return extremes[entier(0, 3)];
        }
        return "(0,1) (1," + std::to_string(entier(-3, 3)) + ") (2,5)";
    }
    if (j == "vue") return "0.1 0.2 0.3";
    if (j == "couleur") {
        // The RGB notation's opening words are the sibling library's phrase,
        // in the language applied.
        char debut[256] = {};
        KMPhraseDeNumero(11162, debut);
        return std::string(debut) + std::to_string(entier(0, 255)) + "," + std::to_string(entier(0, 255)) +
               "," + std::to_string(entier(0, 255)) + ")";
    }
    if (j.rfind("n:", 0) == 0) {
        const std::string n = e.redefinition && !e.ancienNom.empty() ? e.ancienNom : nomNeuf(j[2]);
        nouveaux.push_back(n);
        e.nouveaux.emplace_back(n, j[2]);
        return j[2] == 'v' ? "vec(" + n + ")" : n;
    }
    return {};
}

bool Generateur::remplit(const Signature& s, int langue, Edition& e, const std::string& nomRedefini) {
    const std::string& modele = tables_.phrase(langue, s.phrase);
    if (modele.empty()) return false;
    std::vector<std::string> jetons;
    {
        std::string j;
        for (const char* c = s.jetons;; ++c) {
            if (*c == ' ' || *c == 0) {
                if (!j.empty()) jetons.push_back(j);
                j.clear();
                if (!*c) break;
            } else {
                j += *c;
            }
        }
    }
    e.ancienNom = nomRedefini;
    e.redefinition = !nomRedefini.empty();
    std::vector<std::string> args(jetons.size()), nouveaux;
    // New names first: a recurrence names its own sequence.
    for (std::size_t k = 0; k < jetons.size(); ++k)
        if (jetons[k].rfind("n:", 0) == 0) args[k] = jeton(jetons[k], langue, e, nouveaux);
    for (std::size_t k = 0; k < jetons.size(); ++k) {
        if (jetons[k].rfind("n:", 0) == 0 || jetons[k] == "-") continue;
        args[k] = jeton(jetons[k], langue, e, nouveaux);
        if (args[k].empty()) return false;
    }
    e.ligne = remplace(modele, args);
    e.arguments = args;
    e.phrase = s.phrase;
    // A hatching beside a name word waits for the fix of their saves.
    if (s.phrase == 2204 || s.phrase == 2312) {
        bool hachure = false, nom = false;
        for (int k = 2468; k <= 2471; ++k)
            hachure = hachure || args[1].find(tables_.phrase(langue, k)) != std::string::npos;
        for (int k = 2472; k <= 2475; ++k)
            nom = nom || args[1].find(tables_.phrase(langue, k)) != std::string::npos;
        if (hachure && nom) e.attente = Attente::HachuresEtNom;
    }
    // A key command of any code knows its key, to be pressed later; a
    // repetition's key runs on the clock.
    if (s.phrase >= 2130 && s.phrase <= 2150 && !e.nouveaux.empty())
        for (std::size_t k = 0; k < jetons.size(); ++k)
            if (jetons[k] == "k") {
                e.touches[e.nouveaux.back().first] = args[k][0];
                if (s.phrase == 2140 || s.phrase == 2141) e.repetition = e.nouveaux.back().first;
            }
    e.langue = langue;
    if (e.redefinition) {
        e.nouveaux.clear();
        const bool resteLibre =
            (s.phrase >= 2177 && s.phrase <= 2180) || s.phrase == 2195 || s.phrase == 2196;
        for (const Objet& o : objets_) {
            e.libreTenu = e.libreTenu || (o.nom == nomRedefini && o.tenu);
            e.libreDeTable = e.libreDeTable || (o.nom == nomRedefini && o.enTable && !resteLibre);
        }
    }
    return true;
}

Edition Generateur::renommage(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2276;
    if (entier(0, 3) == 0) {
        const std::string b = kIntegres[entier(0, 12)];
        e.renommeIntegre = true;
        e.ancienNom = integres_[b];
        e.nouveauNom = nomNeuf(b == "Rxyz" ? 'R' : b == "Uxyz" ? 'U' : b == "time" ? 'N' : 'b');
        // A name of one letter and digits, as a point takes (names of
        // several letters are drawn by the tricky renames).
        if (e.nouveauNom.rfind("ob", 0) == 0) e.nouveauNom = e.nouveauNom.substr(1);
        e.renommeOrigine = b == "o";
        const bool vecteur = b == "i" || b == "j" || b == "k";
        e.ligne = remplace(tables_.phrase(langue, 2276),
                           {vecteur ? "vec(" + e.ancienNom + ")" : e.ancienNom, e.nouveauNom});
        return e;
    }
    const Objet* o = auHasard("PDHSCALQGYOTRUNVF23BWvKZI");
    if (!o) return e;
    e.ancienNom = o->nom;
    e.nouveauNom = nomNeuf(o->genre);
    const bool vecteur = o->genre == 'v';
    e.ligne = remplace(tables_.phrase(langue, 2276),
                       {vecteur ? "vec(" + e.ancienNom + ")" : e.ancienNom, e.nouveauNom});
    return e;
}

// The lines of a prototype block: two given points, a few numbers (in one
// small block in two, objects with every kind of line the writer gives an
// object) and a midpoint inside, a description line of words of its own, the three
// prompts, and a comment of prose lines that brings the block to about
// `taille` characters as read (0: no comment). One prompt in three is long
// (over 80 characters, words and blanks): `invite` is that prompt.
std::string Generateur::bloc(int langue, const std::string& titre, const std::string& mot, int taille,
                             std::string& invite, int& serrees) {
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    std::vector<std::string> l = {p(2252, {titre}), p(2420, {"A"}), p(2420, {"B"})};
    // A block near the limit has its number lines, one time in two,
    // written with no blank around '=' (they read so in every language).
    const bool serre = taille && entier(0, 1) == 0;
    serrees = 0;
    for (int k = entier(0, taille ? 30 : 3); k > 0; --k) {
        std::string e = "AB";
        for (int t = entier(0, 5); t > 0; --t)
            e += "+" + std::to_string(entier(1, 9)) + "*AB";
        if (serre) {
            l.push_back("q" + std::to_string(k) + "=" + std::to_string(k) + "+" + e);
            ++serrees;
            continue;
        }
        l.push_back(p(2201, {std::to_string(k) + "+" + e, "q" + std::to_string(k)}));
    }
    // One small block in two also holds an object of each kind of line the
    // writer gives an object: a free number with its value and keyboard
    // step, a function given by values and a number from it, a free point
    // with its coordinates, style, glue and label, and a protection.
    if (!taille && entier(0, 1) == 0) {
        l.push_back(p(2196, {"r"}));
        l.push_back(p(2202, {"r", std::to_string(entier(-20, 20)) + ".25"}));
        l.push_back(p(2225, {"r", "0.5", tables_.phrase(langue, entier(0, 1) ? 2480 : 2481)}));
        l.push_back(p(2198, {tables_.phrase(langue, entier(0, 1) ? 2519 : 2520), "g"}));
        l.push_back(p(2218, {"g", "(0,1) (2," + std::to_string(entier(-9, 9)) + ")"}));
        l.push_back(p(2201, {"g(r)+AB", "h"}));
        l.push_back(p(2009, {"E"}));
        l.push_back(p(2203, {"E", std::to_string(entier(-5, 5)), std::to_string(entier(-5, 5)), "2"}));
        l.push_back(p(2204, {"E", tables_.phrase(langue, entier(2450, 2459))}));
        l.push_back(p(2260, {"E", "A"}));
        l.push_back(p(2001, {"E", "le point E"}));
        l.push_back(p(2213, {"h"}));
    }
    l.push_back(p(2016, {"[AB]", "M"}));
    l.push_back(p(2250, {}));
    l.push_back("M " + mot + " de A et B");
    std::vector<std::string> invites = {"A:", "B:", "M:"};
    static const char* const mots[] = {"point",
                                       "du",
                                       "milieu",
                                       "segment",
                                       "Gr\xF6\xDF"
                                       "e",
                                       "d\xE9"
                                       "j\xE0",
                                       "x",
                                       "AB",
                                       "premier",
                                       "second",
                                       "mot"};
    if (entier(0, 2) == 0) {
        const int longueur = entier(81, 160);
        invite.clear();
        while (int(invite.size()) < longueur)
            invite += std::string(mots[entier(0, 10)]) + " ";
        invite.resize(std::size_t(longueur));
        while (invite.back() == ' ')
            invite.back() = 'z';
        invites[std::size_t(entier(0, 2))] = invite;
    }
    l.insert(l.end(), invites.begin(), invites.end());
    const std::string fin = p(2253, {titre});
    auto lus = [&] {
        std::size_t n = fin.size() + 2;
        for (const std::string& x : l)
            n += x.size() + 2;
        return int(n);
    };
    while (taille && lus() < taille - 2) {
        const int place = taille - lus() - 2;
        std::string ligne;
        const int n = std::min(place, entier(60, 240));
        while (int(ligne.size()) < n)
            ligne += std::string(mots[entier(0, 10)]) + " ";
        ligne.resize(std::size_t(n));
        while (!ligne.empty() && ligne.back() == ' ')
            ligne.pop_back();
        if (ligne.empty()) ligne = "x";
        l.push_back(ligne);
    }
    l.push_back(fin);
    std::string r;
    for (const std::string& x : l)
        r += x + "\r\n";
    return r;
}

// A prototype block added to the figure's text; one in three is near the
// reader's limit of 5,000 characters (4,800 to 4,999 as read).
Edition Generateur::blocPrototype(int langue, const std::string& texteFigure) {
    Edition e;
    e.route = Route::Texte;
    e.langue = langue;
    const std::string titre = "[Pr" + std::to_string(++compteur_) + "]";
    const std::string mot = "milmid" + std::to_string(compteur_);
    const int taille = entier(0, 2) == 0 ? entier(4800, 4999) : 0;
    const std::string b = bloc(langue, titre, mot, taille, e.invite, e.lignesSerrees);
    e.tailleBloc = int(b.size());
    const std::string& fin = tables_.phrase(langue, 2245);
    const std::size_t f = texteFigure.rfind(fin);
    if (f == std::string::npos) return e;
    e.ligne = texteFigure.substr(0, f) + b + texteFigure.substr(f);
    e.prototypeAjoute = mot;
    return e;
}

Edition Generateur::usagePrototype(int langue) {
    Edition e;
    e.langue = langue;
    if (prototypes_.empty()) return e;
    const Prototype& p = prototypes_[std::size_t(entier(0, int(prototypes_.size()) - 1))];
    const std::string ab = points(2, " ");
    if (ab.empty()) return e;
    const std::size_t b = ab.find(' ');
    e.prototype = true;
    const Objet* redefini = entier(0, 4) == 0 ? auHasard("P") : nullptr;
    const std::string n = redefini ? redefini->nom : nomNeuf('P');
    e.redefinition = redefini != nullptr;
    e.libreTenu = redefini && redefini->tenu;
    e.ancienNom = redefini ? n : "";
    if (!redefini) e.nouveaux.emplace_back(n, 'P');
    e.ligne = n + " " + p.description + " de " + ab.substr(0, b) + " et " + ab.substr(b + 1);
    return e;
}

// A free point in space, its coordinates sometimes given, glued to a point
// of the figure; one in seven glues a point that is not free (refused).
Edition Generateur::pointColle(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2260;
    const std::string g = point();
    if (g.empty()) return e;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    if (entier(0, 6) == 0) {
        const Objet* o = auHasard("P");
        if (o && o->parametres < 0) e.ligne = p(2260, {o->nom, g});
        return e;
    }
    const std::string n = nomNeuf('P');
    e.ligne = p(2009, {n});
    if (entier(0, 9) < 7)
        e.ligne += "\r\n" + p(2279, {n, std::to_string(entier(-5, 5)), std::to_string(entier(-5, 5)),
                                     std::to_string(entier(-5, 5)), integres_["Rxyz"]});
    e.ligne += "\r\n" + p(2260, {n, g});
    e.nouveaux.emplace_back(n, 'P');
    return e;
}

// A table of values bound to a key: one to three numbers of the figure with
// their decimals, rows from none to past the 10,000 shown, or a free integer.
Edition Generateur::tableDeValeurs(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2150;
    std::vector<const Objet*> n;
    for (const Objet& o : objets_)
        if (o.genre == 'N' || o.genre == 'V') n.push_back(&o);
    if (n.empty()) return e;
    // The first column is a free number (another is refused, as are 7
    // decimals: drawn one time in eight).
    std::shuffle(n.begin(), n.end(), hasard_);
    std::stable_partition(n.begin(), n.end(), [](const Objet* o) { return o->genre == 'V'; });
    n.resize(std::size_t(std::min(int(n.size()), entier(1, 3))));
    std::string colonnes;
    for (const Objet* o : n) {
        static const int decimales[] = {0, 2, 6, 0, 2, 6, 1, 7};
        colonnes +=
            (colonnes.empty() ? "(" : " (") + o->nom + "," + std::to_string(decimales[entier(0, 7)]) + ")";
        e.arguments.push_back(o->nom);
    }
    static const char* const lignes[] = {"10", "1", "500", "501", "0", "2.5", "10001"};
    std::string rangees = lignes[entier(0, 6)];
    if (entier(0, 3) == 0)
        for (const Objet& o : objets_)
            if (o.entier) rangees = o.nom;
    static const char* const debuts[] = {"0", "-1", "0.5"};
    static const char* const pas[] = {"1", "0.1", "2"};
    const std::string nom = nomNeuf('K');
    e.ligne =
        remplace(tables_.phrase(langue, 2150), {colonnes, debuts[entier(0, 2)], pas[entier(0, 2)], rangees,
                                                std::string(1, char('A' + entier(0, 25))), nom});
    e.nouveaux.emplace_back(nom, 'K');
    return e;
}

// A key command whose list names objects the figure lacks, alone or beside
// a point it has.
Edition Generateur::listeInconnue(int langue) {
    Edition e;
    e.langue = langue;
    static const int phrases[] = {2131, 2132, 2134, 2135};
    e.phrase = phrases[entier(0, 3)];
    static const char* const absents[] = {"E98", "J97"};
    std::vector<std::string> noms;
    for (int k = entier(1, 2), d = entier(0, 1); k > 0; --k, d = 1 - d)
        noms.push_back(absents[d]);
    e.nomsInconnus = int(noms.size());
    if (entier(0, 1) == 0) {
        const std::string p = point();
        if (!p.empty() && p != integres_["o"]) {
            noms.insert(noms.begin() + entier(0, int(noms.size())), p);
            e.nomsConnus = 1;
        }
    }
    std::string liste;
    for (const std::string& x : noms)
        liste += (liste.empty() ? "" : ", ") + x;
    const std::string nom = nomNeuf('K');
    e.ligne =
        remplace(tables_.phrase(langue, e.phrase), {liste, std::string(1, char('A' + entier(0, 25))), nom});
    e.nouveaux.emplace_back(nom, 'K');
    return e;
}

// A built-in or user object renamed to a name a reader may take for
// something else: a built-in's name or one like it, or accented letters of
// Windows-1252.
Edition Generateur::renommageDelicat(int langue) {
    static const char* const delicats[] = {
        "Ox", "Oy", "ax", "az", "R1", "U1", "Rx", "Oxy", "O1", "e", "pi", "E", "I", "J", "K1", "vx", "u1",
        "x1", "r", "R", "U", "O", "Rxyz1", "Uxyz2", "i1", "k0", "t", "d", "ob1", "oz9", "oo", "bi12", "ob15",
        // accented names (Windows-1252)
        "Rep\xE8re", "Unit\xE9", "R\xE9p1", "\xC9t\xE9", "\xE0x",
        "Gr\xF6\xDF"
        "e",
        "\xE7"
        "a",
        "\xD8", "M\xFC", "\xC5ngstr\xF6m", "\xE9l\xE8ve2", "No\xEBl", "\xDFx", "R-1"};
    // Words of the lines and of the expressions, alone or in a name.
    static const char* const mots[] = {"et",    "Et",     "ET1",   "and", "Und",
                                       "teste", "Teste2", "xTEST", "sin", "pi2"};
    Edition e;
    e.langue = langue;
    e.phrase = 2276;
    e.nouveauNom = delicats[entier(0, int(std::size(delicats)) - 1)];
    switch (entier(0, 5)) {
    case 0:
        e.nouveauNom = mots[entier(0, int(std::size(mots)) - 1)];
        break;
    case 1:
    case 2: {
        // A run of two or three names of the figure's objects (a product
        // when they are numbers), or of point names it has not given yet
        // (the later creation of the last of them is then refused).
        std::string run;
        const int n = entier(2, 3);
        for (int k = 0; k < n; ++k) {
            const Objet* o = entier(0, 1) == 0 ? auHasard("PV") : nullptr;
            run += o ? o->nom
                     : std::string(1, kLettresPoints[std::size_t(entier(0, int(sizeof kLettresPoints) - 2))]);
        }
        e.nouveauNom = run.substr(0, 10);
        break;
    }
    default:
        break;
    }
    for (const Objet& o : objets_)
        if (o.nom == e.nouveauNom) return {};
    for (const auto& [b, n] : integres_)
        if (n == e.nouveauNom) return {};
    std::string ancien;
    bool vecteur = false;
    if (entier(0, 1) == 0) {
        const std::string b = kIntegres[entier(0, 12)];
        e.renommeIntegre = true;
        e.renommeOrigine = b == "o";
        ancien = integres_[b];
        vecteur = b == "i" || b == "j" || b == "k";
    } else {
        const Objet* o = auHasard("PDHSCALQGYOTRUNVF23BWvKZ");
        if (!o) return e;
        ancien = o->nom;
        vecteur = o->genre == 'v';
    }
    e.ancienNom = ancien;
    e.ligne =
        remplace(tables_.phrase(langue, 2276), {vecteur ? "vec(" + ancien + ")" : ancien, e.nouveauNom});
    return e;
}

// A figure command with no dialog that changes the figure and takes an undo
// step: views, zoom, names apart, trace, switches.
// An iteration key command over a locus: T driven by a free integer n of
// [0,20] (a point only where a(n-10)²/16 >= 1), its locus L, b = a + 0.3
// and K copying b, T and L (or b and T) with a replaced by b. Once the
// figure has one: its key pressed, one of its objects or of the copies its
// key made deleted or renamed, or its driver moved (to 10, where T has no
// point, and back).
Edition Generateur::iteration(int langue) {
    Edition e;
    e.langue = langue;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    std::vector<const Objet*> commandes, membres, pilotes;
    for (const Objet& o : objets_) {
        if (o.genre == 'K' && o.touche && o.phrase == 2130) commandes.push_back(&o);
        if (o.iteration) membres.push_back(&o);
        if (o.iteration && o.entier) pilotes.push_back(&o);
    }
    auto auHasardDans = [&](const std::vector<const Objet*>& v) {
        return v[std::size_t(entier(0, int(v.size()) - 1))];
    };
    if (commandes.empty() || entier(0, 5) == 0) {
        const std::string n = nomNeuf('V'), a = nomNeuf('N'), b = nomNeuf('N'), t = nomNeuf('P'),
                          l = nomNeuf('O'), k = nomNeuf('K');
        const std::string touche(1, char('A' + entier(0, 25)));
        static const char* const premiers[] = {"0.3", "1", "-0.5"};
        // Counts of points the reader takes (2 is refused: the lines
        // before the locus would stay).
        static const char* const comptes[] = {"21", "21", "21", "1000"};
        // The replacement is copied with the group (a group without it is
        // refused; refused here at its last line, the lines before it would
        // stay, and the run of undos and redos could not tell that state).
        const std::string groupe = entier(0, 4) ? b + ", " + t + ", " + l : b + ", " + t;
        std::vector<std::string> lignes = {
            p(2178, {"0,20", n}),
            p(2202, {n, std::to_string(entier(0, 2) * 10)}),
            p(2201, {premiers[entier(0, 2)], a}),
            p(2201, {a + "+0.3", b}),
            p(2011, {integres_["Rxyz"], "(" + n + "-10)/4",
                     "sqrt(" + a + "*(" + n + "-10)*(" + n + "-10)/16-1)-1", "0", t}),
            p(2087, {n, t, comptes[entier(0, 3)], l}),
            p(2130, {groupe, a, b, touche, k}),
        };
        e.nouveaux = {{n, 'V'}, {a, 'N'}, {b, 'N'}, {t, 'P'}, {l, 'O'}, {k, 'K'}};
        e.touches[k] = touche[0];
        // Beside it, one time in three, a whole drawing of T on the same
        // key (two commands on one key, the iteration moving the other);
        // one time in three a repetition of the iteration on a key of its
        // own, which runs on the clock.
        if (entier(0, 2) == 0) {
            const std::string d = nomNeuf('K');
            lignes.push_back(p(2131, {t, touche, d}));
            e.nouveaux.push_back({d, 'K'});
            e.touches[d] = touche[0];
        }
        if (entier(0, 2) == 0) {
            const std::string r = nomNeuf('K');
            const std::string cle(1, char('A' + (touche[0] - 'A' + 1 + entier(0, 24)) % 26));
            lignes.push_back(p(2141, {k, std::to_string(entier(1, 3)), "100", cle, r}));
            e.nouveaux.push_back({r, 'K'});
            e.touches[r] = cle[0];
            e.repetition = r;
        }
        // One time in three a label, large or not, on the point the key
        // copies: a copy takes only what a line can say of it.
        if (entier(0, 2) == 0) lignes.push_back(p(entier(0, 1) ? 2001 : 2002, {t, "hello"}));
        for (const std::string& x : lignes)
            e.ligne += (e.ligne.empty() ? "" : "\r\n") + x;
        e.phrase = 2130;
        e.arguments = {groupe, a, b, touche, k};
        e.iteration = true;
        return e;
    }
    const int choix = entier(0, 13);
    if (choix < 5 || choix == 12) {
        // A key pressed; a repetition's runs on the clock until it stops.
        const Objet* c = auHasardDans(commandes);
        e.route = Route::Touche;
        e.touche = c->touche;
        e.horloge = c->repetition ? 1000 : 0;
        e.ligne = std::string("key ") + e.touche;
        return e;
    }
    if (choix == 10 || choix == 13) {
        // The line that runs a key's commands, one to three times.
        const Objet* c = auHasardDans(commandes);
        e.phrase = 2297;
        e.executeCommandes = true;
        e.touche = c->touche;
        e.horloge = c->repetition ? 1000 : 0;
        e.ligne = p(2297, {std::to_string(entier(1, 3)), std::string(1, c->touche)});
        return e;
    }
    if (choix == 11) {
        // The line that runs listed commands: one or two, in any order.
        std::string liste = auHasardDans(commandes)->nom;
        if (entier(0, 1)) liste += ", " + auHasardDans(commandes)->nom;
        e.phrase = 2298;
        e.executeCommandes = true;
        e.horloge = 1000;
        e.ligne = p(2298, {std::to_string(entier(1, 2)), liste});
        return e;
    }
    if (choix < 7 && !membres.empty()) {
        e.phrase = 2311;
        e.suppression = true;
        e.ligne = p(2311, {auHasardDans(membres)->nom});
        return e;
    }
    if (choix < 8 && !membres.empty()) {
        const Objet* o = auHasardDans(membres);
        e.phrase = 2276;
        e.ancienNom = o->nom;
        e.nouveauNom = nomNeuf(o->genre);
        e.ligne = p(2276, {e.ancienNom, e.nouveauNom});
        return e;
    }
    if (pilotes.empty()) return e;
    static const char* const valeurs[] = {"0", "3", "10", "20"};
    e.phrase = 2277;
    e.ligne = p(2277, {auHasardDans(pilotes)->nom, valeurs[entier(0, 3)]});
    return e;
}

Edition Generateur::commandeFigure(int langue) {
    static const int commandes[] = {82,  83,  85,  86,  87,  99,  112, 117, 121, 123,
                                    152, 177, 179, 183, 193, 195, 199, 200, 215};
    Edition e;
    e.route = Route::Commande;
    e.langue = langue;
    e.commande = commandes[entier(0, int(std::size(commandes)) - 1)];
    e.ligne = "WM_COMMAND " + std::to_string(e.commande);
    return e;
}

Edition Generateur::tente(int langue, const std::string& texteFigure) {
    // A figure with a key command to press: one step in eight is one of the
    // iteration road's.
    if (std::any_of(objets_.begin(), objets_.end(),
                    [](const Objet& o) { return o.touche != 0 && o.phrase == 2130; }) &&
        entier(0, 7) == 0)
        return iteration(langue);
    // One step in five: a road of the host's own (routes_pilotees.cpp).
    if (objets_.size() >= 3 && entier(0, 4) == 0) return routePilotee(langue, texteFigure);
    const int tirage = entier(0, 99);
    if (objets_.size() < 3 || tirage < 45) {
        // A creation: points while the figure has few.
        const auto& s = signaturesCreation();
        Edition e;
        const int debut = entier(0, 3) ? 2011 : 2009;
        const Signature* c = &s[std::size_t(entier(0, int(s.size()) - 1))];
        if (objets_.size() < 3)
            for (const Signature& x : s)
                if (x.phrase == debut) c = &x;
        remplit(*c, langue, e, "");
        return e;
    }
    if (tirage < 55) {
        // A redefinition: an object of the model as another construction of
        // the same kind.
        // One in three redefines a number that a table of values names.
        const Objet* o = auHasard("PDLCNV");
        if (entier(0, 2) == 0)
            for (const Objet& x : objets_)
                if (x.enTable) o = &x;
        if (!o) return {};
        std::vector<const Signature*> c;
        for (const Signature& s : signaturesCreation()) {
            const std::string j = s.jetons;
            if (j.find(std::string("n:") + (o->genre == 'V' ? 'N' : o->genre)) != std::string::npos ||
                (o->genre == 'V' && j.find("n:V") != std::string::npos))
                c.push_back(&s);
        }
        if (c.empty()) return {};
        Edition e;
        const std::string nom = o->nom;
        remplit(*c[std::size_t(entier(0, int(c.size()) - 1))], langue, e, nom);
        return e;
    }
    if (tirage < 75) {
        const auto& s = signaturesReglages();
        Edition e;
        remplit(s[std::size_t(entier(0, int(s.size()) - 1))], langue, e, "");
        return e;
    }
    if (tirage < 81) return renommage(langue);
    if (tirage < 83) return renommageDelicat(langue);
    if (tirage < 86) return blocPrototype(langue, texteFigure);
    if (tirage < 89) return usagePrototype(langue);
    if (tirage < 90) return pointColle(langue);
    if (tirage < 91) return tableDeValeurs(langue);
    if (tirage < 92) return listeInconnue(langue);
    if (tirage < 94) return commandeFigure(langue);
    if (tirage < 95) return iteration(langue);
    if (tirage < 98) return routeDelicate(langue);
    // A creation given as a text: the figure's text with the line added.
    const auto& s = signaturesCreation();
    Edition e;
    if (!remplit(s[std::size_t(entier(0, int(s.size()) - 1))], langue, e, "")) return e;
    const std::string& fin = tables_.phrase(langue, 2245);
    const std::size_t f = texteFigure.rfind(fin);
    if (f == std::string::npos) return {};
    e.route = Route::Texte;
    e.ligne = texteFigure.substr(0, f) + e.ligne + "\r\n" + texteFigure.substr(f);
    return e;
}

Edition Generateur::edition(int langue, const std::string& texteFigure) {
    // "1": every entry of the pending list is drawn; other text: the
    // entries whose key holds it.
    static const std::string sansAttente = [] {
        const char* v = std::getenv("KM32_GENERATEUR_SANS_ATTENTE");
        return std::string(v ? v : "");
    }();
    for (;;) {
        Edition e = tente(langue, texteFigure);
        if (e.ligne.empty()) continue;
        if (!attenteLevee(e.attente)) {
            ++evitees_[nomAttente(e.attente)];
            continue;
        }
        if (sansAttente == "1") return e;
        bool enAttente = false;
        for (const ConstructionEnAttente& c : constructionsEnAttente())
            if (c.concerne(e) &&
                (sansAttente.empty() || std::string(c.cle).find(sansAttente) == std::string::npos)) {
                ++evitees_[c.cle];
                enAttente = true;
                break;
            }
        for (const ConstructionEnAttente& c : fautesOuvertes())
            if (!enAttente && c.concerne(e)) {
                ++evitees_[c.cle];
                enAttente = true;
            }
        if (!enAttente) return e;
    }
}

void Generateur::accepte(const Edition& e) {
    for (const auto& [nom, genre] : e.nouveaux) {
        Objet o{nom, genre};
        if (e.phrase >= 2003 && e.phrase <= 2009) {
            o.parametres = e.phrase == 2009 || e.phrase == 2007 ? 3 : 1;
        } else if (e.phrase == 2044) {
            o.parametres = 1;
        } else if (e.phrase == 2046 || e.phrase == 2047 || e.phrase == 2051) {
            o.parametres = 2;
        } else if (genre == 'V') {
            o.parametres = 1;
        }
        o.vue = e.phrase == 2137;
        o.entier = e.phrase == 2195 || e.phrase == 2177 || e.phrase == 2178 || (e.iteration && genre == 'V');
        o.iteration = e.iteration;
        // An iteration command knows its key, to be pressed later.
        if (e.phrase == 2130 && genre == 'K' && e.arguments.size() > 3) o.touche = e.arguments[3][0];
        if (const auto t = e.touches.find(nom); t != e.touches.end()) o.touche = t->second;
        o.repetition = !e.repetition.empty() && nom == e.repetition;
        o.phrase = e.phrase;
        o.attente = e.attente;
        objets_.push_back(o);
    }
    // A command that selects a free object for the keyboard: the arrow
    // keys move that object once its key is pressed.
    if (e.phrase == 2139 && !e.arguments.empty() && e.arguments.size() > 1)
        for (Objet& o : objets_)
            if (o.nom == e.arguments[0]) o.pilote = e.arguments[1][0];
    for (const auto& [nom, touche] : e.touches)
        for (const auto& [libre, pilote] : e.pilotes)
            if (nom == pilote)
                for (Objet& o : objets_)
                    if (o.nom == libre) o.pilote = touche;
    if (!e.nouveauNom.empty()) {
        if (e.renommeIntegre) {
            for (auto& [b, n] : integres_)
                if (n == e.ancienNom) n = e.nouveauNom;
        } else {
            for (Objet& o : objets_)
                if (o.nom == e.ancienNom) o.nom = e.nouveauNom;
        }
    }
    if (e.redefinition) {
        // The object may have changed its kind of freedom.
        for (Objet& o : objets_)
            if (o.nom == e.ancienNom && !e.prototype) {
                o.parametres = -1;
                if (e.phrase >= 2003 && e.phrase <= 2009)
                    o.parametres = e.phrase == 2009 || e.phrase == 2007 ? 3 : 1;
                else if (e.phrase == 2044)
                    o.parametres = 1;
                else if (e.phrase == 2046 || e.phrase == 2047 || e.phrase == 2051)
                    o.parametres = 2;
                else if (e.phrase >= 2177 && e.phrase <= 2180)
                    o.parametres = 1;
                else if (e.phrase == 2195 || e.phrase == 2196)
                    o.parametres = 1;
                o.genre = o.genre == 'V' && o.parametres < 0 ? 'N' : o.genre;
            }
    }
    if ((e.phrase == 2133 || e.phrase == 2134) && !e.arguments.empty())
        for (Objet& o : objets_)
            o.tenu = o.tenu || o.nom == e.arguments[0];
    if (e.phrase == 2150)
        for (Objet& o : objets_)
            o.enTable =
                o.enTable || std::find(e.arguments.begin(), e.arguments.end(), o.nom) != e.arguments.end();
    if (!e.prototypeAjoute.empty()) prototypes_.push_back({"", e.prototypeAjoute, 2});
}

void Generateur::ajouteInconnus(const std::vector<std::string>& noms) {
    for (std::size_t k = std::size(kIntegres); k < noms.size(); ++k)
        if (std::none_of(objets_.begin(), objets_.end(), [&](const Objet& o) { return o.nom == noms[k]; })) {
            Objet o{noms[k], 'I'};
            o.iteration = true;
            objets_.push_back(o);
        }
}

void Generateur::resynchronise(const std::vector<std::string>& noms) {
    for (std::size_t k = 0; k < std::size(kIntegres) && k < noms.size(); ++k)
        integres_[kIntegres[k]] = noms[k];
    std::erase_if(objets_, [&](const Objet& o) {
        return std::find(noms.begin() + std::ptrdiff_t(std::min(noms.size(), std::size(kIntegres))),
                         noms.end(), o.nom) == noms.end();
    });
}

} // namespace km32::generateur
