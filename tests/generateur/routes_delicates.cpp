// The generator's roads through lines that are rare in figures and easy to
// get wrong on the way back from a saved file: free points under convex
// hulls, chaotic sequences fed by a free point's coordinate, curves and loci
// not drawn whose drivers then move (by a host's line or KMAffecteScalaire),
// menu filters, forbidden-access lists beside start lines, labels and text
// displays holding the end and comment words of the three languages,
// free points and numbers far out (1e200, 1e300), and polyhedra over vertex
// lists too long for one glued run.
#include "generateur.h"

#include <algorithm>
#include <iterator>

namespace km32::generateur {

namespace {
// Values far out, as a saved line writes them (an expression takes no
// exponent), mixed with plain ones.
const char* const kLointaines[] = {"1e+200", "-1e+200", "1e+300", "-1e+300", "0", "1"};
} // namespace

Edition Generateur::routeDelicate(int langue) {
    Edition e;
    e.langue = langue;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    auto ajoute = [&](const std::string& l) { e.ligne += (e.ligne.empty() ? "" : "\r\n") + l; };
    auto hasard = [&] { return std::to_string(entier(-5, 5)); };
    auto loin = [&] { return std::string(kLointaines[entier(0, int(std::size(kLointaines)) - 1)]); };
    const std::string repere = integres_["Rxyz"];
    // The host's moves of a free number are drawn twice as often: the
    // figure needs one first.
    const int choix = entier(0, 9);
    switch (choix == 8 ? 3 : choix) {
    case 0: {
        // A convex hull with a vertex a free point placed at random, moved
        // afterwards one time in two.
        const std::string autres = points(3, ",");
        if (autres.empty()) return e;
        const std::string a = nomNeuf('P'), h = nomNeuf('Y');
        e.phrase = 2116;
        ajoute(p(2009, {a}));
        ajoute(p(2116, {a + "," + autres, h}));
        if (entier(0, 1)) ajoute(p(2279, {a, hasard(), hasard(), hasard(), repere}));
        e.nouveaux = {{a, 'P'}, {h, 'Y'}};
        return e;
    }
    case 1: {
        // A chaotic sequence whose first term is a free point's coordinate,
        // and a far term of it; the point sometimes moved, far out too.
        const std::string a = nomNeuf('P'), x = nomNeuf('N'), u = nomNeuf('W'), v = nomNeuf('N');
        e.phrase = 2184;
        ajoute(p(2009, {a}));
        ajoute(p(2160, {repere, a, x}));
        ajoute(p(2184, {"0", "abs(" + x + ")/10", u + "(n)=4*" + u + "(n-1)*(1-" + u + "(n-1))", u}));
        ajoute(p(2201, {u + "(60)", v}));
        if (entier(0, 2) == 0) ajoute(p(2203, {a, loin(), hasard(), hasard()}));
        e.nouveaux = {{a, 'P'}, {x, 'N'}, {u, 'W'}, {v, 'N'}};
        return e;
    }
    case 2: {
        // A locus or a curve not drawn, driven by a free integer, its
        // driver moved by a host's line one time in two.
        const std::string n = nomNeuf('V'), d = nomNeuf('O');
        e.phrase = 2204;
        ajoute(p(2178, {"0,20", n}));
        if (entier(0, 1)) {
            const std::string t = nomNeuf('P');
            ajoute(p(2011, {repere, n + "/4", "sin(" + n + ")", "0", t}));
            ajoute(p(2087, {n, t, "21", d}));
            e.nouveaux = {{n, 'V'}, {t, 'P'}, {d, 'O'}};
        } else {
            ajoute(p(2065, {repere, "t", n + "*sin(t)", "t", "0", "-3,3", "50", d}));
            e.nouveaux = {{n, 'V'}, {d, 'O'}};
        }
        ajoute(p(2204, {d, tables_.phrase(langue, 2493) + ", " + tables_.phrase(langue, 2476)}));
        static const char* const valeurs[] = {"0", "3", "20", "7"};
        if (entier(0, 1)) ajoute(p(2277, {n, valeurs[entier(0, 3)]}));
        return e;
    }
    case 3: {
        // A free number of the figure moved by the host: its line, or
        // KMAffecteScalaire (a value past an integer's interval too).
        const Objet* o = auHasard("V");
        if (!o) return e;
        static const char* const valeurs[] = {"0", "3", "20", "-7", "2.5", "1e300"};
        const std::string v = valeurs[entier(0, 5)];
        e.phrase = 2277;
        if (entier(0, 1)) {
            e.route = Route::Scalaire;
            e.arguments = {o->nom, v};
            e.ligne = "KMAffecteScalaire " + o->nom + " " + v;
        } else {
            e.ligne = p(2277, {o->nom, v});
        }
        return e;
    }
    case 4: {
        // One to three lines forbidding or allowing menu options.
        static const char* const options[] = {"2-9", "2-1-1-9", "5-7", "2-10", "2-9, 5-7"};
        e.phrase = 2226;
        for (int k = entier(1, 3); k > 0; --k)
            ajoute(p(entier(0, 1) ? 2226 : 2292, {options[entier(0, 4)]}));
        return e;
    }
    case 5: {
        // A number forbidden to access beside a start line that runs the
        // key commands with that number as the count; sometimes allowed
        // again after.
        const Objet* q = auHasard("NV");
        const std::string k = liste("K", 2);
        if (!q || k.empty()) return e;
        e.phrase = 2267;
        ajoute(p(2212, {q->nom}));
        ajoute(p(2267, {q->nom, k}));
        if (entier(0, 2) == 0) ajoute(p(2274, {q->nom}));
        return e;
    }
    case 6: {
        // A label or a text display holding the end line or the comment
        // word of one of the three languages, alone or in a sentence.
        const std::string mot = tables_.phrase(entier(1, 3), entier(0, 1) ? 2245 : 2251);
        const std::string texte = entier(0, 2) ? mot : "x " + mot;
        if (entier(0, 1)) {
            const std::string a = point();
            if (a.empty()) return e;
            e.phrase = 2001;
            e.ligne = p(2001, {a, texte});
        } else {
            const std::string t = nomNeuf('Z');
            e.phrase = 2000;
            e.ligne = p(2000, {texte, t});
            e.nouveaux = {{t, 'Z'}};
        }
        return e;
    }
    case 9: {
        // A convex polyhedron over 21 to 40 new points: its vertex names,
        // written glued, pass the 80 characters of a run, so the writer
        // must write them in pieces that read back.
        const std::string h = nomNeuf('Y');
        std::string sommets;
        for (int k = entier(21, 40); k > 0; --k) {
            // A name the figure lacks may be drawn again before the figure
            // takes the edit: the points of this one are told apart.
            std::string a = nomNeuf('P');
            while (std::any_of(e.nouveaux.begin(), e.nouveaux.end(),
                               [&](const auto& n) { return n.first == a; }))
                a = nomNeuf('P');
            ajoute(p(2011, {repere, hasard(), hasard(), hasard(), a}));
            sommets += (sommets.empty() ? "" : ",") + a;
            e.nouveaux.push_back({a, 'P'});
        }
        e.phrase = 2116;
        ajoute(p(2116, {sommets, h}));
        e.nouveaux.push_back({h, 'Y'});
        return e;
    }
    default: {
        // A free point or a free real given values far out.
        const Objet* o = libreAuHasard(entier(0, 1) ? 3 : 1);
        if (o && o->parametres == 3) {
            e.phrase = 2203;
            e.ligne = p(2203, {o->nom, loin(), loin(), loin()});
        } else if (o && o->genre == 'V') {
            e.phrase = 2202;
            e.ligne = p(2202, {o->nom, loin()});
        } else {
            const std::string a = nomNeuf('P');
            e.phrase = 2203;
            ajoute(p(2009, {a}));
            ajoute(p(2203, {a, loin(), loin(), loin()}));
            e.nouveaux = {{a, 'P'}};
        }
        return e;
    }
    }
}

} // namespace km32::generateur
