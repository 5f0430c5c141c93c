// The generator's roads that a host drives beside the typed lines: key
// commands of every code pressed (their repetitions run on the virtual
// clock, the line and the start lines that run them), a key command that
// assigns a free number beside a glued point and a colour taken from a
// number, chains of glued points whose first target is undefined or far
// off, drawings limited to a convex that moves, the arrow keys and Page
// Up / Page Down on the free object the keyboard pilots, drags with the
// mouse (to places off the drawing area too), the value dialog, the style
// palette on every kind of object, prototype blocks styled inside, nested,
// titled alike and whose instances are labelled, and reals of an interval
// closed from the start or that closes.
#include "generateur.h"

#include "km32.h"
#include "platform/entrees.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace km32::generateur {

// ---------------------------------------------------------------------------
// The switches of the roads that met a fault: each is off while its fault
// is open, and on once it is mended (run the long command of the README
// when turning one on).

namespace {
// The check that the drawing a step of the host's own leaves (drags, keys,
// '+' and '-', the palette, the value dialog, KMAffecteScalaire, figure
// commands) is the drawing a full redraw gives (mended: on).
constexpr bool kRafraichissement = true;
// The saves of a surface hatched and given a name word (mended: on).
constexpr bool kHachuresEtNom = true;
// The saves of a block whose result is styled inside it, or whose instance
// is given a label (mended: on).
constexpr bool kBlocStyle = true;
// The saves of a block built with another block (mended: on).
constexpr bool kBlocsImbriques = true;
// Two blocks of one title, each compared with its own (mended: on).
constexpr bool kBlocsDeMemeTitre = true;
// The reals of an interval closed from the start (or that closes), written
// with the value their text gives back (mended: on).
constexpr bool kIntervalleFerme = true;
} // namespace

bool attenteLevee(Attente a) {
    // "1": every waiting road is drawn; other text: those whose name one of
    // its words (separated by commas) is part of.
    static const std::string sansAttente = [] {
        const char* v = std::getenv("KM32_GENERATEUR_SANS_ATTENTE");
        return std::string(v ? v : "");
    }();
    if (a == Attente::Aucune || sansAttente == "1") return true;
    for (std::size_t d = 0; d < sansAttente.size();) {
        const std::size_t f = std::min(sansAttente.find(',', d), sansAttente.size());
        const std::string mot = sansAttente.substr(d, f - d);
        if (!mot.empty() && std::string(nomAttente(a)).find(mot) != std::string::npos) return true;
        d = f + 1;
    }
    switch (a) {
    case Attente::Rafraichissement:
        return kRafraichissement;
    case Attente::HachuresEtNom:
        return kHachuresEtNom;
    case Attente::BlocStyle:
        return kBlocStyle;
    case Attente::BlocsImbriques:
        return kBlocsImbriques;
    case Attente::BlocsDeMemeTitre:
        return kBlocsDeMemeTitre;
    case Attente::IntervalleFerme:
        return kIntervalleFerme;
    case Attente::Aucune:
        break;
    }
    return true;
}

const char* nomAttente(Attente a) {
    switch (a) {
    case Attente::Rafraichissement:
        return "rafraichissement";
    case Attente::HachuresEtNom:
        return "hachures et nom";
    case Attente::BlocStyle:
        return "bloc style";
    case Attente::BlocsImbriques:
        return "blocs imbriques";
    case Attente::BlocsDeMemeTitre:
        return "blocs de meme titre";
    case Attente::IntervalleFerme:
        return "intervalle ferme";
    case Attente::Aucune:
        break;
    }
    return "";
}

// ---------------------------------------------------------------------------
// The roads

Edition Generateur::routePilotee(int langue, const std::string& texteFigure) {
    switch (entier(0, 15)) {
    case 0:
    case 1:
    case 2:
        return toucheDeCommande(langue);
    case 3:
        return toucheQuiAffecte(langue);
    case 4:
        return chaineCollee(langue);
    case 5:
        return convexeLimite(langue);
    case 6:
    case 7:
        return glisse(langue);
    case 8:
        return dialogueValeur(langue);
    case 9:
        return entier(0, 1) ? palette(langue) : hachuresEtNom(langue);
    case 10:
    case 11:
    case 12:
        return fleches(langue);
    case 13:
    case 14:
        return blocsRiches(langue, texteFigure);
    default:
        return intervalleFerme(langue);
    }
}

// A key command of any code: made when the figure has none (one time in
// three beside a repetition of it, one time in four beside a start line that
// runs its key), else its key pressed (a repetition's ticks then run on the
// clock), the line that runs its key's commands, a repetition of one or two
// of them made, or a start line that runs them added to the figure's text.
Edition Generateur::toucheDeCommande(int langue) {
    std::vector<const Objet*> commandes;
    for (const Objet& o : objets_)
        if (o.genre == 'K' && o.touche) commandes.push_back(&o);
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    const int choix = commandes.empty() ? 0 : entier(0, 9);
    if (choix == 0) {
        std::vector<const Signature*> codes;
        for (const Signature& s : signaturesCreation())
            if (s.phrase >= 2130 && s.phrase <= 2149) codes.push_back(&s);
        Edition e;
        if (!remplit(*codes[std::size_t(entier(0, int(codes.size()) - 1))], langue, e, "")) return {};
        const std::string nom = e.nouveaux.back().first;
        const char touche = e.touches[nom];
        if (entier(0, 2) == 0) {
            const std::string r = nomNeuf('K');
            const std::string cle(1, char('A' + (touche - 'A' + 1 + entier(0, 24)) % 26));
            e.ligne += "\r\n" + p(2141, {nom, std::to_string(entier(1, 3)), std::to_string(50 * entier(1, 4)),
                                         cle, r});
            e.nouveaux.push_back({r, 'K'});
            e.touches[r] = cle[0];
            e.repetition = r;
        }
        if (entier(0, 3) == 0)
            e.ligne +=
                "\r\n" + (entier(0, 1) ? p(2266, {std::to_string(entier(1, 2)), std::string(1, touche)})
                                       : p(2267, {std::to_string(entier(1, 2)), nom}));
        return e;
    }
    const Objet* c = commandes[std::size_t(entier(0, int(commandes.size()) - 1))];
    Edition e;
    e.langue = langue;
    e.touche = c->touche;
    e.horloge = c->repetition ? 1000 : 0;
    e.attente = c->attente;
    if (choix <= 5) {
        e.route = Route::Touche;
        e.ligne = std::string("key ") + e.touche;
        return e;
    }
    if (choix == 6) {
        e.phrase = 2297;
        e.executeCommandes = true;
        e.ligne = p(2297, {std::to_string(entier(1, 3)), std::string(1, c->touche)});
        return e;
    }
    if (choix == 7) {
        const std::string r = nomNeuf('K');
        const char cle = char('A' + entier(0, 25));
        std::string liste = c->nom;
        const Objet* d = commandes[std::size_t(entier(0, int(commandes.size()) - 1))];
        if (d != c && entier(0, 1)) liste += ", " + d->nom;
        e.phrase = 2141;
        e.touche = 0;
        e.horloge = 0;
        e.ligne = p(2141, {liste, std::to_string(entier(1, 3)), std::to_string(50 * entier(1, 4)),
                           std::string(1, cle), r});
        e.nouveaux.push_back({r, 'K'});
        e.touches[r] = cle;
        e.repetition = r;
        return e;
    }
    // A start line: it runs when the figure's text is read.
    e.phrase = choix == 8 ? 2266 : 2267;
    e.touche = 0;
    e.ligne = choix == 8 ? p(2266, {std::to_string(entier(1, 3)), std::string(1, c->touche)})
                         : p(2267, {std::to_string(entier(1, 3)), c->nom});
    return e;
}

// A free real r moved by a key command that assigns r+1 to r: A depends on
// r, P is the midpoint of [AB], F a free point glued to P, [FB] drawn in a
// red that dist(F,B) gives; one time in two beside a repetition of it on the
// clock, one time in four beside a start line that runs it.
Edition Generateur::toucheQuiAffecte(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2136;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    auto ajoute = [&](const std::string& l) { e.ligne += (e.ligne.empty() ? "" : "\r\n") + l; };
    const std::string r = nomNeuf('V'), a = nomNeuf('P'), b = nomNeuf('P'), m = nomNeuf('P'),
                      f = nomNeuf('P'), s = nomNeuf('S'), c = nomNeuf('N'), k = nomNeuf('K');
    const std::string repere = integres_["Rxyz"];
    const std::string touche(1, char('A' + entier(0, 25)));
    ajoute(p(2196, {r}));
    ajoute(p(2202, {r, "1"}));
    ajoute(p(2011, {repere, r, "1", "2", a}));
    ajoute(p(2011, {repere, "6", "4", "8", b}));
    ajoute(p(2016, {"[" + a + b + "]", m}));
    ajoute(p(2009, {f}));
    ajoute(p(2203, {f, "3", "2", "4"}));
    ajoute(p(2260, {f, m}));
    ajoute(p(2101, {f + b, s}));
    ajoute(p(2201, {"40*dist(" + f + "," + b + ")", c}));
    char rvb[256] = {};
    KMPhraseDeNumero(11162, rvb);
    ajoute(p(2204, {s, std::string(rvb) + c + ",0,0)"}));
    ajoute(p(2136, {r, r + "+1", touche, k}));
    e.nouveaux = {{r, 'V'}, {a, 'P'}, {b, 'P'}, {m, 'P'}, {f, 'P'}, {s, 'S'}, {c, 'N'}, {k, 'K'}};
    e.touches[k] = touche[0];
    if (entier(0, 1)) {
        const std::string t = nomNeuf('K');
        const std::string cle(1, char('A' + (touche[0] - 'A' + 1 + entier(0, 24)) % 26));
        ajoute(p(2141, {k, "2", "100", cle, t}));
        e.nouveaux.push_back({t, 'K'});
        e.touches[t] = cle[0];
        e.repetition = t;
    }
    if (entier(0, 3) == 0) ajoute(p(2266, {"1", touche}));
    return e;
}

// A chain of glued points: F glued to P, H glued to F, P at (sqrt(r),0,0)
// with r free, a key selecting F for the keyboard. One time in three r is -1
// (P undefined), one time in three P lies far off the drawing area, else P
// is an ordinary point.
Edition Generateur::chaineCollee(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2260;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    auto ajoute = [&](const std::string& l) { e.ligne += (e.ligne.empty() ? "" : "\r\n") + l; };
    const std::string r = nomNeuf('V'), cible = nomNeuf('P'), f = nomNeuf('P'), h = nomNeuf('P'),
                      k = nomNeuf('K');
    const int cas = entier(0, 2);
    const std::string repere = integres_["Rxyz"];
    const std::string touche(1, char('A' + entier(0, 25)));
    ajoute(p(2196, {r}));
    ajoute(p(2202, {r, cas == 0 ? "-1" : "4"}));
    ajoute(p(2011, {repere, cas == 1 ? "100*sqrt(" + r + ")" : "sqrt(" + r + ")", "0", "0", cible}));
    ajoute(p(2009, {f}));
    ajoute(p(2203, {f, "1", "2", "3"}));
    ajoute(p(2009, {h}));
    ajoute(p(2203, {h, "-1", "0", "2"}));
    ajoute(p(2260, {f, cible}));
    ajoute(p(2260, {h, f}));
    ajoute(p(2139, {f, touche, k}));
    e.nouveaux = {{r, 'V'}, {cible, 'P'}, {f, 'P'}, {h, 'P'}, {k, 'K'}};
    e.touches[k] = touche[0];
    e.pilotes = {{f, k}};
    return e;
}

// A drawing limited to a convex that moves: Y a cylinder of radius q (a
// free real, 1.1) round [SP], S a free point at (0,0,2) that a key selects
// for the keyboard, P at (0,0,-2), W at (0,1.15,0) drawn only inside Y.
Edition Generateur::convexeLimite(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2216;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    auto ajoute = [&](const std::string& l) { e.ligne += (e.ligne.empty() ? "" : "\r\n") + l; };
    const std::string s = nomNeuf('P'), b = nomNeuf('P'), w = nomNeuf('P'), q = nomNeuf('V'),
                      y = nomNeuf('O'), k = nomNeuf('K'), kq = nomNeuf('K');
    const std::string repere = integres_["Rxyz"];
    const char touche = char('A' + entier(0, 25));
    const char toucheRayon = char('A' + (touche - 'A' + 1 + entier(0, 24)) % 26);
    ajoute(p(2009, {s}));
    ajoute(p(2203, {s, "0", "0", "2"}));
    ajoute(p(2011, {repere, "0", "0", "-2", b}));
    ajoute(p(2196, {q}));
    ajoute(p(2202, {q, "1.1"}));
    ajoute(p(2123, {integres_["Uxyz"], "[" + s + b + "]", q, y}));
    ajoute(p(2011, {repere, "0", "1.15", "0", w}));
    ajoute(p(2216, {y, w}));
    ajoute(p(2139, {s, std::string(1, touche), k}));
    ajoute(p(2139, {q, std::string(1, toucheRayon), kq}));
    e.nouveaux = {{s, 'P'}, {b, 'P'}, {w, 'P'}, {q, 'V'}, {y, 'O'}, {k, 'K'}, {kq, 'K'}};
    e.touches[k] = touche;
    e.touches[kq] = toucheRayon;
    e.pilotes = {{s, k}, {q, kq}};
    return e;
}

// The arrow keys, Page Up or Page Down one to five times on the free object
// a key selects (that key typed first), or on the one piloted now; or '+'
// and '-' on it.
Edition Generateur::fleches(int langue) {
    static const uint8_t kTouches[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_UP,
                                       platform::VK_DOWN, platform::VK_PRIOR, platform::VK_NEXT};
    Edition e;
    e.langue = langue;
    std::vector<const Objet*> pilotes;
    for (const Objet& o : objets_)
        if (o.pilote) pilotes.push_back(&o);
    if (pilotes.empty() || entier(0, 5) == 0) return libreAuClavier(langue);
    const Objet* o = pilotes[std::size_t(entier(0, int(pilotes.size()) - 1))];
    // One time in four the object piloted now, whatever it is.
    if (entier(0, 3) > 0) e.touche = o->pilote;
    e.attente = o->attente;
    if (entier(0, 5) == 0) {
        // '+' or '-' typed: a step of the piloted object.
        e.route = Route::Touche;
        e.touche = entier(0, 1) ? '+' : '-';
        e.ligne = std::string("key ") + e.touche;
        return e;
    }
    e.route = Route::Fleche;
    e.commande = kTouches[entier(0, int(std::size(kTouches)) - 1)];
    e.fois = entier(1, 5);
    e.ligne = "keys " + (e.touche ? std::string(1, e.touche) + " then " : std::string()) + "vk " +
              std::to_string(e.commande) + " x" + std::to_string(e.fois);
    return e;
}

// A free object selected for the keyboard by a key command: a free point
// of the figure (or a new one in space) or a free number.
Edition Generateur::libreAuClavier(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2139;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    const std::string k = nomNeuf('K');
    const std::string touche(1, char('A' + entier(0, 25)));
    std::string libre;
    if (const Objet* o = entier(0, 2) ? libreAuHasard(0) : nullptr) {
        libre = o->nom;
        e.attente = o->attente;
    } else {
        libre = nomNeuf('P');
        e.ligne = p(2009, {libre}) + "\r\n" +
                  p(2203, {libre, std::to_string(entier(-3, 3)), std::to_string(entier(-3, 3)),
                           std::to_string(entier(-3, 3))}) +
                  "\r\n";
        e.nouveaux.push_back({libre, 'P'});
    }
    e.ligne += p(2139, {libre, touche, k});
    e.nouveaux.push_back({k, 'K'});
    e.touches[k] = touche[0];
    e.pilotes = {{libre, k}};
    return e;
}

// A free point dragged with the mouse: one to three moves of up to 40
// pixels, or one time in five to a place far off the drawing area.
Edition Generateur::glisse(int langue) {
    std::vector<const Objet*> libres;
    for (const Objet& o : objets_)
        if (o.genre == 'P' && o.parametres > 0) libres.push_back(&o);
    if (libres.empty()) return libreAuClavier(langue);
    const Objet* o = libres[std::size_t(entier(0, int(libres.size()) - 1))];
    Edition e;
    e.langue = langue;
    e.route = Route::Glisse;
    e.attente = o->attente;
    if (entier(0, 4) == 0) {
        static const char* const loin[][2] = {{"1500", "40"}, {"30", "1200"}, {"0", "0"}, {"3000", "2500"}};
        const auto& l = loin[entier(0, 3)];
        e.arguments = {o->nom, l[0], l[1], "="};
        e.fois = 1;
    } else {
        e.arguments = {o->nom, std::to_string(entier(-40, 40)), std::to_string(entier(-40, 40)), ""};
        e.fois = entier(1, 3);
    }
    e.ligne = "drag " + o->nom + " " + e.arguments[1] + " " + e.arguments[2] + " " + e.arguments[3] + " x" +
              std::to_string(e.fois);
    return e;
}

// The value dialog: a free number given a value (a number or an expression).
Edition Generateur::dialogueValeur(int langue) {
    const Objet* o = auHasard("V");
    if (!o) {
        // A free real to give values to.
        Edition e;
        e.langue = langue;
        e.phrase = 2196;
        const std::string a = nomNeuf('V');
        e.ligne = remplace(tables_.phrase(langue, 2196), {a}) + "\r\n" +
                  remplace(tables_.phrase(langue, 2202), {a, std::to_string(entier(-5, 5))});
        e.nouveaux = {{a, 'V'}};
        return e;
    }
    Edition e;
    e.langue = langue;
    e.route = Route::Dialogue;
    e.attente = o->attente;
    static const char* const valeurs[] = {"0", "2", "-1", "0.5", "3/7", "1e5"};
    e.arguments = {o->nom, entier(0, 2) ? valeurs[entier(0, 5)] : nombre()};
    e.ligne = "value dialog " + o->nom + " = " + e.arguments[1];
    return e;
}

// The style palette: a cell (a colour, a mark, a line, a fill, drawn or not
// drawn) given to one or two objects of any kind through its reminder list.
Edition Generateur::palette(int langue) {
    Edition e;
    e.langue = langue;
    e.route = Route::Palette;
    e.commande = entier(0, 58);
    for (int k = entier(1, 2); k > 0; --k)
        if (const Objet* o = auHasard("PDHSCALQGYOZ")) {
            if (std::find(e.arguments.begin(), e.arguments.end(), o->nom) == e.arguments.end())
                e.arguments.push_back(o->nom);
            if (o->attente != Attente::Aucune) e.attente = o->attente;
        }
    if (e.arguments.empty()) return {};
    e.ligne = "palette cell " + std::to_string(e.commande) + " on";
    for (const std::string& n : e.arguments)
        e.ligne += " " + n;
    return e;
}

// A surface given a hatching and a name word, in one style line or in two
// (the second changing the first).
Edition Generateur::hachuresEtNom(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2204;
    e.attente = Attente::HachuresEtNom;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    // A surface of the figure, or one time in two a circle through three of
    // its points.
    std::string surface;
    const std::string triangle = points(3, "");
    if (entier(0, 1) && !triangle.empty()) {
        surface = nomNeuf('C');
        e.ligne = p(2070, {triangle, surface}) + "\r\n";
        e.nouveaux = {{surface, 'C'}};
    } else if (const Objet* o = auHasard("CAGYLQO")) {
        surface = o->nom;
    } else {
        return {};
    }
    const std::string hachure = tables_.phrase(langue, entier(2468, 2471));
    const std::string nom = tables_.phrase(langue, entier(2472, 2475));
    e.arguments = {surface, hachure + ", " + nom};
    e.ligne +=
        entier(0, 1) ? p(2204, e.arguments) : p(2204, {surface, hachure}) + "\r\n" + p(2312, {surface, nom});
    return e;
}

// Prototype blocks the small blocks do not give: a block whose result is
// styled inside it, an instance labelled large, a block built with another
// (two or three deep), and two blocks of one title. Each comes with an
// instance on two points of the figure.
Edition Generateur::blocsRiches(int langue, const std::string& texteFigure) {
    Edition e;
    e.route = Route::Texte;
    e.langue = langue;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    const std::string& fin = tables_.phrase(langue, 2245);
    const std::size_t f = texteFigure.rfind(fin);
    const std::string ab = points(2, " ");
    if (f == std::string::npos || ab.empty()) return e;
    const std::string a = ab.substr(0, ab.find(' ')), b = ab.substr(ab.find(' ') + 1);
    // One block: its title, the word of its result, and the lines inside.
    auto bloc = [&](const std::string& titre, const std::string& mot, const std::vector<std::string>& corps) {
        std::vector<std::string> l = {p(2252, {titre}), p(2420, {"A"}), p(2420, {"B"})};
        l.insert(l.end(), corps.begin(), corps.end());
        l.push_back(p(2250, {}));
        l.push_back("M " + mot + " de A et B");
        l.push_back("A:");
        l.push_back("B:");
        l.push_back("M:");
        l.push_back(p(2253, {titre}));
        std::string r;
        for (const std::string& x : l)
            r += x + "\r\n";
        return r;
    };
    // Blue, or one time in two not drawn (which waits for its fix).
    const bool nonDessine = entier(0, 1);
    const std::string styleBleu = p(2204, {"M", tables_.phrase(langue, nonDessine ? 2476 : 2454)});
    std::string blocs, instance;
    const std::string n = nomNeuf('P');
    const int cas = entier(0, 3);
    const std::string titre = "[Pr" + std::to_string(++compteur_) + "]";
    const std::string mot = "milmid" + std::to_string(compteur_);
    if (cas == 0) {
        // The result styled inside the block; one time in two an instance
        // labelled large.
        blocs = bloc(titre, mot, {p(2016, {"[AB]", "M"}), styleBleu});
        instance = n + " " + mot + " de " + a + " et " + b + "\r\n";
        const bool etiquette = entier(0, 1);
        if (etiquette) instance += p(2002, {n, n}) + "\r\n";
        if (etiquette || nonDessine) e.attente = Attente::BlocStyle;
        e.prototypeAjoute = mot;
    } else if (cas == 1) {
        // An instance of a plain block labelled large.
        e.attente = Attente::BlocStyle;
        blocs = bloc(titre, mot, {p(2016, {"[AB]", "M"})});
        instance = n + " " + mot + " de " + a + " et " + b + "\r\n" + p(2002, {n, n}) + "\r\n";
        e.prototypeAjoute = mot;
    } else if (cas == 2) {
        // A block built with the one before it, two or three deep; the
        // results styled alike in each one time in two.
        e.attente = Attente::BlocsImbriques;
        const bool style = entier(0, 1);
        std::string interieur = mot;
        blocs = bloc(titre, mot,
                     style ? std::vector<std::string>{p(2016, {"[AB]", "M"}), styleBleu}
                           : std::vector<std::string>{p(2016, {"[AB]", "M"})});
        for (int k = entier(2, 3); k > 1; --k) {
            const std::string t = "[Pr" + std::to_string(++compteur_) + "]";
            const std::string m = "quart" + std::to_string(compteur_);
            std::vector<std::string> corps = {"N " + interieur + " de A et B",
                                              "M " + interieur + " de A et N"};
            if (style) corps.push_back(styleBleu);
            blocs += bloc(t, m, corps);
            interieur = m;
        }
        instance = n + " " + interieur + " de " + a + " et " + b + "\r\n";
        e.prototypeAjoute = interieur;
    } else {
        // Two blocks of one title, of different bodies.
        e.attente = Attente::BlocsDeMemeTitre;
        const std::string autre = "milmid" + std::to_string(++compteur_);
        blocs = bloc(titre, mot, {p(2016, {"[AB]", "M"})}) +
                bloc(titre, autre, {p(2201, {"2", "q2"}), p(2016, {"[AB]", "M"})});
        instance = n + " " + autre + " de " + a + " et " + b + "\r\n";
        e.prototypeAjoute = mot;
    }
    e.nouveaux = {{n, 'P'}};
    e.tailleBloc = int(blocs.size());
    e.ligne = texteFigure.substr(0, f) + blocs + instance + texteFigure.substr(f);
    return e;
}

// A real of an interval closed from the start ([1/3,1/3], or [b,b] with b a
// free real), or of an interval [b,c] between free reals that closes (c
// given b's value) in the same edit.
Edition Generateur::intervalleFerme(int langue) {
    Edition e;
    e.langue = langue;
    e.phrase = 2180;
    e.attente = Attente::IntervalleFerme;
    auto p = [&](int n, std::vector<std::string> a) { return remplace(tables_.phrase(langue, n), a); };
    auto ajoute = [&](const std::string& l) { e.ligne += (e.ligne.empty() ? "" : "\r\n") + l; };
    const std::string x = nomNeuf('V');
    switch (entier(0, 2)) {
    case 0:
        // A fraction whose double is not what its text reads waits for its
        // fix; a whole bound does not.
        if (entier(0, 1)) {
            ajoute(p(2180, {"1/3,1/3", x}));
        } else {
            ajoute(p(2180, {"2,2", x}));
            e.attente = Attente::Aucune;
        }
        e.nouveaux = {{x, 'V'}};
        break;
    case 1: {
        e.attente = Attente::Aucune;
        const std::string b = nomNeuf('V');
        ajoute(p(2196, {b}));
        ajoute(p(2202, {b, "0.5"}));
        ajoute(p(2180, {b + "," + b, x}));
        e.nouveaux = {{b, 'V'}, {x, 'V'}};
        break;
    }
    default: {
        e.attente = Attente::Aucune;
        const std::string b = nomNeuf('V'), c = nomNeuf('V');
        ajoute(p(2196, {b}));
        ajoute(p(2202, {b, "0.5"}));
        ajoute(p(2196, {c}));
        ajoute(p(2202, {c, "2"}));
        ajoute(p(2180, {b + "," + c, x}));
        ajoute(p(2202, {x, "1.5"}));
        ajoute(p(2202, {c, "0.5"}));
        e.nouveaux = {{b, 'V'}, {c, 'V'}, {x, 'V'}};
        break;
    }
    }
    return e;
}

} // namespace km32::generateur
