/*
 * Runs one line of a figure text. executeLigne cleans the line, lets the executant's prototypes
 * take it, recognises it, and then either answers a query or routes its code to the executant. The
 * route comes from a table built on the first call to routeDeCodeLigne, and dispatche turns that
 * route into a call on ExecutantLigne or into a special result. All lines share one static
 * EtatExecutionLigne: executionReelle decides whether start commands run now or are deferred. An
 * ErreurInterne thrown while a line runs becomes the line's phrase number instead of escaping.
 */
#include "text/execution_ligne.h"

#include <array>
#include <initializer_list>

#include "base/erreur.h"
#include "model/expression_erreurs.h"
#include "model/procedures_texte.h"
#include "text/appariement_lignes.h"
#include "text/reconnaissance.h"

namespace km32 {

namespace {

using TableRoutes = std::array<RouteLigne, kNombreModeles>;

// The table is indexed by code minus kPremierModele, and every code not listed stays Aucune. If a
// code is set twice, the route given last wins. Every code passed must lie within
// kPremierModele..kDernierModele, because no bound is checked here.
TableRoutes construitRoutes() {
    TableRoutes t{};
    t.fill(RouteLigne::Aucune);
    auto route = [&t](RouteLigne r, std::initializer_list<uint16_t> codes) {
        for (uint16_t c : codes)
            t[c - kPremierModele] = r;
    };
    auto plage = [&t](RouteLigne r, uint16_t premier, uint16_t dernier) {
        for (uint16_t c = premier; c <= dernier; ++c)
            t[c - kPremierModele] = r;
    };
    route(RouteLigne::Creation, {2000});
    plage(RouteLigne::Creation, 2003, 2201);
    plage(RouteLigne::Creation, 2420, 2442);
    // 2418 is kept apart from Creation because dispatche rewrites it to 2118 before creating the
    // object.
    route(RouteLigne::CreationSphereUnite, {2418});
    route(RouteLigne::AffichageTexte, {2001, 2002});
    route(RouteLigne::ObjetLibre, {2202, 2203, 2232});
    route(RouteLigne::Dessin, {2204, 2417, 2312, 2216});
    route(RouteLigne::Reglage, {2205, 2206, 2209, 2214, 2215, 2218, 2224, 2234, 2238, 2239, 2240, 2241, 2242,
                                2247, 2249, 2257, 2273, 2274, 2275, 2276, 2277, 2278, 2300, 2301, 2311});
    route(RouteLigne::Commande,
          {2210, 2211, 2212, 2213, 2217, 2222, 2223, 2225, 2226, 2227, 2235, 2236, 2237,
           2244, 2258, 2260, 2266, 2267, 2270, 2279, 2281, 2289, 2290, 2291, 2297, 2298});
    route(RouteLigne::Options, {2292});
    route(RouteLigne::Acceptee,
          {2207, 2208, 2219, 2245, 2253, 2254, 2255, 2256, 2272, 2293, 2294, 2299, 2419});
    plage(RouteLigne::Acceptee, 2313, 2317);
    plage(RouteLigne::Test, kPremierTest, kDernierTest);
    route(RouteLigne::Directe, {2220, 2221, 2288, 2228, 2229, 2287, 2230, 2231, 2302, 2305, 2233, 2303, 2243,
                                2304, 2246, 2306, 2248, 2295, 2259, 2296, 2261, 2262, 2263, 2264, 2265, 2283,
                                2284, 2282, 2268, 2285, 2286, 2269, 2271, 2280, 2307, 2308, 2309, 2310});
    route(RouteLigne::DescriptionInterface, {2250});
    route(RouteLigne::Commentaire, {2251});
    route(RouteLigne::DebutPrototype, {2252});
    return t;
}

bool estGuillemet(char c) {
    return c == '"' || c == '\'';
}

// The start commands that run later, from the stored extra lines, while a
// whole text is read in.
bool estCommandeDeDemarrage(uint16_t code) {
    return code == 2264 || code == 2265 || code == 2268 || code == 2269;
}
// The commands that only act while lines run one by one.
bool seulementEnExecutionReelle(uint16_t code) {
    return code == 2285 || code == 2286 || code == 2288 || code == 2296;
}

void dispatche(ExecutantLigne& x, TLigneFigure& l) {
    // The value 1 means lines run one by one; 0 means a whole text is being read in.
    const bool reelle = etatExecutionLigne().executionReelle == 1;
    const RouteLigne route = routeDeCodeLigne(l.codeLigne);
    switch (route) {
    case RouteLigne::Aucune:
    case RouteLigne::Acceptee:
        break;
    case RouteLigne::CreationSphereUnite:
        // The rewrite stays in the line after creeObjet, so the caller sees 2118 as its code.
        l.codeLigne = 2118;
        x.creeObjet(l);
        break;
    case RouteLigne::Creation:
        x.creeObjet(l);
        break;
    case RouteLigne::Options:
        if (reelle) x.executeCommande(route, l);
        break;
    case RouteLigne::AffichageTexte:
    case RouteLigne::ObjetLibre:
    case RouteLigne::Dessin:
    case RouteLigne::Reglage:
    case RouteLigne::Commande:
        x.executeCommande(route, l);
        break;
    case RouteLigne::Test:
        x.testePropriete(l.ligne);
        // The outcome of the test is dropped, and the line always gives 0.
        l.erreur = 0;
        break;
    case RouteLigne::Directe:
        // While a text is read in, 2264 gives 98 so that executeLigne stores it, and 2285 is
        // skipped with its result left at 0. Once lines run one by one, both run.
        if (estCommandeDeDemarrage(l.codeLigne) && !reelle)
            l.erreur = kLigneDifferee;
        else if (reelle || !seulementEnExecutionReelle(l.codeLigne))
            x.executeDirecte(l);
        break;
    case RouteLigne::DescriptionInterface:
        l.erreur = kDescriptionInterface;
        break;
    case RouteLigne::Commentaire:
        l.erreur = kLigneCommentaire;
        break;
    case RouteLigne::DebutPrototype:
        l.erreur = kDebutPrototype;
        break;
    }
}

} // namespace

RouteLigne routeDeCodeLigne(uint16_t code) {
    static const TableRoutes routes = construitRoutes();
    // Out-of-range codes are answered before indexing, so any uint16_t is accepted.
    if (code < kPremierModele || code > kDernierModele) return RouteLigne::Aucune;
    return routes[code - kPremierModele];
}

bool ligneLueTelleQuelle(uint16_t code) {
    // 2000 creates the display object (construction 126), whose text is the
    // rest of the line after its first ":".
    const RouteLigne route = routeDeCodeLigne(code);
    return code == kPremierModele || route == RouteLigne::AffichageTexte || route == RouteLigne::Test;
}

EtatExecutionLigne& etatExecutionLigne() {
    static EtatExecutionLigne e;
    return e;
}

void reinitialiseExecutionLigne() {
    // Assigning a fresh value also resets lignesExecutees to 0 and empties lignesNonExecutees.
    etatExecutionLigne() = EtatExecutionLigne{};
}

std::string nettoieLigne(std::string_view ligne, std::size_t longueurMax) {
    // Truncation comes first, so a closing quote beyond longueurMax stays. The trailing quote goes
    // only when a leading one went: "'''x" loses its first quote to give "''x", and the pass then
    // gives "\"x".
    std::string r(ligne.substr(0, longueurMax));
    if (!r.empty() && estGuillemet(r.front())) {
        r.erase(0, 1);
        if (!r.empty() && estGuillemet(r.back())) r.pop_back();
    }
    // A replaced pair cannot form a new one, so one pass from the left does it.
    std::size_t w = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i] == '\'' && i + 1 < r.size() && r[i + 1] == '\'') {
            r[w++] = '"';
            ++i;
        } else {
            r[w++] = r[i];
        }
    }
    r.resize(w);
    return r;
}

uint16_t executeLigne(ExecutantLigne& x, std::string_view texte, uint8_t redessine, uint8_t modeLecture) {
    // The count rises before any check, so it also counts lines that fail.
    ++etatExecutionLigne().lignesExecutees;
    etatErreurs().derniereErreur = 0;
    etatErreurs().limiteAtteinte = 0;
    TLigneFigure l;
    l.modeLecture = modeLecture;
    l.redessine = redessine;
    l.ligne = nettoieLigne(texte);
    try {
        prepareLigneFigure(l);
        // A line taken by a prototype skips recognition, and the prototype's outcome is returned.
        if (x.prototypePrendLigne(l)) return l.erreur;
        reconnaitLigne(l);
        // When no pattern matched, codeHorsTests fills lue. If that gives a nonzero code, a
        // nonzero reason from the executant replaces 616.
        if (l.erreur == kPhraseIncorrecte) {
            // A line read only as a test because a name holds the word: the
            // reason its own pattern would give, when there is one.
            TLigneFigure lue;
            if (codeHorsTests(l, lue) != 0)
                if (const uint16_t raison = x.raisonLigneLueCommeTest(lue)) return raison;
        }
        if (l.erreur != 0) return l.erreur;
        if (x.modeRequete()) {
            // Query mode accepts only 2313..2317; every other recognised line gives 1 and does not
            // run.
            if (l.codeLigne < 2313 || l.codeLigne > 2317) return kResultatHorsRequete;
            x.executeRequete(l);
            return l.erreur;
        }
        dispatche(x, l);
        // Only a deferred result stores the coded line, replacing what the previous deferred line
        // left.
        if (l.erreur == kLigneDifferee) ecritLigneCodee(l, etatExecutionLigne().lignesNonExecutees);
        return l.erreur;
    } catch (const ErreurInterne& e) {
        // An internal error that carries no phrase is reported as 616.
        return e.phrase() != 0 ? e.phrase() : kPhraseIncorrecte;
    }
}

void prepareCreationDeLigne(TLigneFigure& l, uint16_t codeConstruction) {
    l.codeConstruction = codeConstruction;
    // Only the display-object construction takes argument 1 from the raw line. A line without ":"
    // keeps the arguments the matcher cut.
    if (codeConstruction == 126) {
        // The displayed text may hold anything: it is the rest of the line
        // after the first ":" and the blank behind it.
        const std::size_t deuxPoints = l.ligne.find(':');
        if (deuxPoints != std::string::npos) {
            std::size_t debut = deuxPoints + 1;
            // One blank is skipped: "Texte:  a;b" gives " a;b", with the second blank kept and the
            // ";" kept as text.
            if (debut < l.ligne.size() && l.ligne[debut] == ' ') ++debut;
            // Masked, so that a "ÿ" of the text is not taken for a ";".
            l.arguments[1] = masqueOctets255(l.ligne.substr(debut));
        }
    }
    // Assembly runs for every construction code, 126 or not.
    assembleArgumentsLigne(l);
}

} // namespace km32
