/*
 * Runs one analysed construction line against the figure. executeConstructionDeLigne picks a
 * script from a 256-entry table, indexed by the line's construction code and built once. The
 * script calls etapeDeConstruction once for each argument. Each step cuts the next argument off
 * L.arguments and hands it to creeObjetDeConstruction with the slots the script names. It then
 * either advances etatExecuteur().argumentCourant or records that number as the argument in error.
 * After the script, finCommune names the object, supplies a missing unit, keeps the place of a
 * free object made again and places displays. A prototype instance runs rejouePrototype instead
 * and skips that end.
 */
#include "text/executeur_construction.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/texte.h"
#include "model/catalogue.h"
#include "model/expression_erreurs.h"
#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/procedures_texte.h"
#include "model/prototypes/operandes_donnes.h"
#include "model/style.h"
#include "platform/hasard.h"
#include "text/affectation_libres.h"
#include "text/equation_plan_analyse.h"
#include "text/etapes_construction.h"
#include "text/lignes_commandes.h"
#include "text/ligne_creation.h"
#include "text/listes_points.h"
#include "text/noms_objets.h"
#include "text/operandes_expressions.h"
#include "text/operandes_objets.h"
#include "text/rangement_lignes.h"

namespace km32 {

namespace {

using namespace construction;

// The line being run with the shorthands its scripts use.
struct Script {
    TfigureKalmetra& f;
    TLigneAnalysee& L;
    // executeConstructionDeLigne skips finCommune when this is false; only creationIterative
    // clears it, and only when it refuses the line.
    bool finCommune = true; // false: return without the common end

    // Runs one step on the next argument; the slots a step does not use stay at 0.
    void e(Etape s, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0) {
        etapeDeConstruction(f, L, uint8_t(s), a, b, c);
    }
    // The naming step of the new object, whose number is its kind.
    void nomme(uint8_t nature) { etapeDeConstruction(f, L, nature); }
    // uniteDonnee tells finCommune that a unit has been read, so it does not read another.
    void unite() {
        e(Etape::UniteDeLongueur);
        if (L.erreur < kPasDeCetteForme) L.uniteDonnee = 1;
    }
    void angle() { e(Etape::UniteAngle); }
    void touche() { e(Etape::Touche); }
    bool ok() const { return L.erreur < kPasDeCetteForme; }
    double& v(int k) { return valeurLigne(L, k); }
    uint8_t op(int k) { return parentLigne(L, k); }
    static double R() { return platform::reelAuHasard(); }
    // The first of the two numbers that executeConstructionDeLigne draws only when modeLecture >
    // 0. A line analysed in mode 0 therefore reuses the last pair drawn instead of drawing again.
    double paire0() const { return etatExecuteur().paireHasard[0]; }
    bool analyse() const { return L.modeLecture == 0; }
    // The text goes before the remaining arguments, so the next step reads it as if it had been
    // typed. Free objects insert their default keyboard step this way.
    void ins(const std::string& t) { L.arguments = t + L.arguments; }
    // Takes back one argument number. Paired with the step that reads an inserted argument, it
    // cancels that step's increment, so the typed arguments keep their numbers in messages.
    static void nc() { --etatExecuteur().argumentCourant; }
    void degres() { changeDrapeauObjet(L.nouvelObjet, kDrapeauAngleEnDegres, true); }
    void signale(uint16_t erreur, uint8_t argument) { signaleErreurArgument(L, erreur, argument); }
    // A check on value k that expression slot x gave: only while the line
    // is not refused and the slot is constant.
    bool verifiable(int x) { return ok() && expressionLigne(L, x).drapeauConstante; }
    // Checks only a constant slot on a line not yet refused. For a regular polygon with bounds 3
    // and 40, a count of 2.5 or 41 is refused, while 3 passes.
    void entierDans(int x, int k, double bas, double haut, uint16_t erreur, uint8_t argument) {
        if (!verifiable(x)) return;
        const double w = v(k);
        if (w != std::floor(w) || w < bas || w > haut) signale(erreur, argument);
    }
    // Reads the next argument itself (list readers that take the whole
    // argument), then follows the dialog's numbering as a step does.
    std::string argumentSuivant() {
        std::string a;
        coupeAuSeparateur(L.arguments, 255, a);
        return a;
    }
    // The same accounting as at the end of etapeDeConstruction: a refusal records the current
    // argument as the one in error, otherwise the count moves on.
    void finLecture() {
        EtatExecuteur& x = etatExecuteur();
        if (estRefus(L.erreur))
            x.argumentEnErreur = x.argumentCourant;
        else
            ++x.argumentCourant;
    }
    // Values 2, 7 and 12 take the given number and the six values listed take 0; values 5, 9 and
    // 13 keep what they had.
    void valeursDeTransformation(double diagonale) {
        v(2) = v(7) = v(12) = diagonale;
        for (int k : {3, 4, 6, 8, 10, 11})
            v(k) = 0;
    }
};

// Under the default rounding mode, a random 0.5 gives 3 × 0.5 − 3 = −1.5, which rounds to −2
// because ties go to the even neighbour.
double arrondi(double x) {
    return std::nearbyint(x); // ties to even
}

using FonctionScript = void (*)(Script&);

void pointsSommets(Script& s, bool polyedre) {
    TListePoints points{};
    uint8_t nombre = 0;
    const std::string a = s.argumentSuivant();
    if (polyedre)
        litSommetsPolyedre(s.f, a, s.L.modeLecture, nombre, points, s.L.erreur);
    else
        litSommetsPolygone(s.f, a, s.L.modeLecture, nombre, points, s.L.erreur);
    // The parents are emptied before the vertices are appended, so parent k is vertex k.
    s.L.nombreParents = 0;
    for (int k = 1; k <= nombre; ++k)
        ajouteParentLigne(s.L, points[std::size_t(k)]);
    s.finLecture();
}

void pointsEtSolides(Script& s, bool polygone) {
    const std::string a = s.argumentSuivant();
    // The reader writes straight into the line's parents and their count.
    litPointsEtSolides(s.f, a, polygone, s.L.modeLecture, s.L.nombreParents, s.L.parents, s.L.erreur);
    s.finLecture();
}

void pairesDePoints(Script& s) {
    TListePoints points{};
    uint8_t paires = 0;
    const std::string a = s.argumentSuivant();
    litPairesDePoints(s.f, uint8_t(s.L.codeConstruction), a, s.L.modeLecture, paires, points, s.L.erreur);
    // Each pair fills two parent slots, with no more than kMaxListePoints filled. The count stored
    // is the number of pairs: two pairs fill parents 1 to 4 and set nombreParents to 2.
    for (int k = 1; k <= 2 * paires && k <= kMaxListePoints; ++k)
        parentLigne(s.L, k) = points[std::size_t(k)];
    s.L.nombreParents = paires;
    s.finLecture();
}

// Memorised positions (kTouchePositionMemorisee): the current values of the
// free objects listed.
void affectationsMemorisees(Script& s) {
    s.e(Etape::ListeObjets);
    s.L.nouvelObjet.nombreValeurs = 0;
    for (int k = 1; k <= s.L.nombreParents && s.ok(); ++k) {
        const int o = s.op(k);
        // The values that hold the object's free parameters. The point with
        // an integer abscissa on a line is the one free object whose
        // position the command does not take.
        const uint8_t code = objet(s.f, o).codeConstruction;
        const TplaceValeursLibres place = placeValeursLibres(code);
        if (place.nombre == 0 || code == kPointLibreAbscisseEntiere) {
            nomErreur1() = nomObjetOuVecteur(s.f, o);
            s.signale(kErreurPasLibre, 1);
            return;
        }
        for (int j = 0; j < place.nombre; ++j) {
            const int r = place.decalages[j];
            // The values of all listed objects share the line's value slots; one value past
            // kMaxValeursLigne refuses the line.
            if (s.L.nouvelObjet.nombreValeurs >= kMaxValeursLigne) {
                s.signale(kErreurStructureSaturee, 1);
                return;
            }
            // Values are appended in list order. Objects with one and then two free values fill
            // slots 1, 2 and 3, with each object's values read at the offsets placeValeursLibres
            // gives its code.
            s.v(++s.L.nouvelObjet.nombreValeurs) = valeurDepuisZero(s.f, o, r);
        }
    }
}

// Random assignment (kToucheAffectationAleatoire): free objects that can
// take a random value.
void affectationsAleatoires(Script& s) {
    s.e(Etape::ListeObjetsLibres);
    // Any nonzero error stops here, not only a refusal.
    if (s.L.erreur != 0) return;
    for (int k = 1; k <= s.L.nombreParents; ++k) {
        const TObjetFigure& o = objet(s.f, s.op(k));
        // Every listed object must be free and of a code that estLibreTirableAuHasard accepts; the
        // first that is not is named and refuses the line.
        const bool accepte = estObjetLibre(o) && estLibreTirableAuHasard(o.codeConstruction);
        if (!accepte) {
            nomErreur1() = nomObjet(s.f, s.op(k));
            s.signale(kErreurAffectationAleatoire, 1);
            return;
        }
    }
}

// Iteration (kToucheIteration): objects to reproduce, objects to replace, their replacements.
void creationIterative(Script& s) {
    TLigneAnalysee& L = s.L;
    // Every refusal of this script also turns off the common end, so a refused iteration is never
    // named.
    auto refuse = [&](uint16_t erreur, uint8_t argument) {
        s.signale(erreur, argument);
        s.finCommune = false;
    };
    s.e(Etape::ListeObjets);
    if (estRefus(L.erreur)) {
        s.finCommune = false;
        return;
    }
    // The parents become three lists one after the other: the reproduced objects 1..n, the
    // replaced ones n+1..n+m, then the replacements. With two reproduced objects, one replaced and
    // one replacement, n = 2, m = 1 and r = 1.
    const int n = L.nombreParents;
    TEnsembleObjets reproduits;
    for (int k = 1; k <= n; ++k) {
        const uint8_t nature = objet(s.f, s.op(k)).nature;
        // Displays and commands cannot be reproduced.
        if (nature == kNatureAffichage || nature == kNatureCommande)
            return refuse(kErreurNonReproductible, 1);
        reproduits.set(s.op(k));
    }
    // The size of the first list is stored in premierEchantillon, so the lists can be told apart
    // once they share the parents.
    L.nouvelObjet.premierEchantillon = uint16_t(n);
    s.e(Etape::ListeObjetsAjoutee);
    if (estRefus(L.erreur)) {
        s.finCommune = false;
        return;
    }
    const int m = L.nombreParents - n;
    TEnsembleObjets remplaces;
    for (int k = n + 1; k <= n + m; ++k) {
        // An object cannot be both reproduced and replaced.
        if (reproduits.test(s.op(k))) {
            nomErreur1() = nomObjetNotation(s.f, s.op(k));
            return refuse(kErreurReproduitEtRemplace, 2);
        }
        remplaces.set(s.op(k));
    }
    TEnsembleObjets antecedentsReproduits;
    for (int k = 1; k <= n; ++k) {
        const TEnsembleObjets a = ensembleDesAntecedents(s.f, s.op(k));
        antecedentsReproduits |= a;
        // Each reproduced object must have an antecedent among the reproduced or replaced objects.
        // The union of all their antecedents is kept for the next check.
        if ((a & (reproduits | remplaces)).none()) {
            nomErreur1() = nomObjetNotation(s.f, s.op(k));
            return refuse(kErreurNonUtiliseReproduit, 1);
        }
    }
    for (int k = n + 1; k <= n + m; ++k)
        if (!antecedentsReproduits.test(s.op(k))) {
            nomErreur1() = nomObjetNotation(s.f, s.op(k));
            return refuse(kErreurRemplaceInutilise, 2);
        }
    s.e(Etape::ListeObjetsAjoutee);
    if (estRefus(L.erreur)) {
        s.finCommune = false;
        return;
    }
    const int r = L.nombreParents - n - m;
    // The two last lists must be non-empty and of equal size: m = 0 is refused even when r is also
    // 0.
    if (m == 0 || r == 0 || m != r) return refuse(kErreurListesInegales, 3);
    for (int j = 1; j <= r; ++j) {
        const int remplacant = s.op(n + m + j), remplace = s.op(n + j);
        const uint8_t a = objet(s.f, remplacant).nature, b = objet(s.f, remplace).nature;
        // Replacement j stands for replaced object j; their kinds must be compatible, and both are
        // named with their kinds in the message.
        if (!natureCompatible(a, b)) {
            nomErreur1() = nomObjet(s.f, remplacant);
            ajouteNatureEntreParentheses(nomErreur1(), 255, a);
            nomErreur2() = nomObjet(s.f, remplace);
            ajouteNatureEntreParentheses(nomErreur2(), 255, b);
            return refuse(kErreurRemplacement, 2);
        }
    }
    for (int j = 1; j <= r; ++j)
        if (!reproduits.test(s.op(n + m + j))) return refuse(kErreurRemplacantsHorsListe, 3);
    s.touche();
}

// Sequences (kSuite, kSuitePremierTerme, kSuitePremiersTermes): the indices, the first terms, then the
// definition.
void suite(Script& s, int code) {
    // The index goes into slot 1 and value 1 and must be an integer from 0 to 30000. One or two
    // first terms go into slots 3 and 4, values 6 and 7, and then the definition is analysed.
    s.e(Etape::Expression, 1, 1);
    s.entierDans(1, 1, 0, 30000, kErreurIndicesSuite, 1);
    if (code != kSuite) s.e(Etape::Expression, 3, 6);
    if (code == kSuitePremiersTermes) s.e(Etape::Expression, 4, 7);
    analyseDefinitionDeSuite(s.f, s.L);
}

// The rule of graphs and loci of two pilots on their two numbers of points.
void produitDePoints(Script& s, uint8_t argument) {
    if (s.verifiable(1) && s.verifiable(2)) {
        const double p = s.v(1) * s.v(2);
        // A product above 10000, or exactly 1, is refused. 100 × 101 = 10100 fails, and so do 1 ×
        // 1 and 1 × 0.5.
        if (p > 10000 || p == 1) s.signale(kErreurNombrePoints, argument);
    }
}

// The count of samples of curves and loci: their number of points.
void echantillonsDeCourbe(Script& s, int x) {
    // A constant count in slot x, read from value 1 and cut to an integer, becomes the number of
    // samples; otherwise the line uses 1000.
    s.L.nouvelObjet.nombreEchantillons =
        s.ok() && expressionLigne(s.L, x).drapeauConstante ? uint16_t(s.v(1)) : uint16_t(1000);
}

struct TableScripts {
    std::array<FonctionScript, 256> scripts{};
    std::array<GenreScript, 256> genres{};
};

// Built on first use, then shared. Each code gets one script and one genre, and a later call for
// the same code overwrites an earlier one.
const TableScripts& tableScripts() {
    static const TableScripts t = [] {
        TableScripts x;
        auto script = [&](std::initializer_list<int> codes, FonctionScript fs,
                          GenreScript g = GenreScript::Script) {
            for (int c : codes) {
                x.scripts[std::size_t(c)] = fs;
                x.genres[std::size_t(c)] = g;
            }
        };
        // Free objects: random starting values, the default keyboard step inserted.
        script({kPointLibreAbscisseEntiere}, [](Script& s) {
            // A free object first reads its support. It then draws its starting place, and once
            // the support is accepted it reads an inserted default keyboard step into expression
            // slot 1 with value 5, with nc keeping the argument numbering.
            s.e(Etape::DroiteMunieDUnRepere, 1, 2);
            // arrondi turns the draw into an integer position, so the point starts at a whole
            // abscissa.
            s.v(4) = arrondi(3 * Script::R() - 3);
            if (s.ok()) s.nc(), s.ins("1;"), s.e(Etape::Expression, 1, 5);
        });
        script({kPointLibreCoordonneesEntieres}, [](Script& s) {
            s.e(Etape::Repere, 1);
            // Each coordinate is drawn and rounded on its own, for values 4 to 6.
            for (int k = 4; k <= 6; ++k)
                s.v(k) = arrondi(6 * Script::R() - 3);
            if (s.ok()) s.nc(), s.ins("1;"), s.e(Etape::Expression, 1, 7);
        });
        script({kPointLibreSurSegment}, [](Script& s) {
            s.e(Etape::SegmentNonDegenere, 1, 2);
            s.v(4) = Script::R();
            if (s.ok()) s.nc(), s.ins("0.01;"), s.e(Etape::Expression, 1, 5);
        });
        script({kPointLibreSurDemiDroite}, [](Script& s) {
            s.e(Etape::Axe, 1, 2);
            s.v(4) = Script::R();
            if (s.ok()) s.nc(), s.ins("0.1;"), s.e(Etape::Expression, 1, 5);
        });
        script({kPointLibreSurDroite}, [](Script& s) {
            s.e(Etape::Droite, 1, 2);
            s.v(4) = Script::R();
            if (s.ok()) s.nc(), s.ins("0.1;"), s.e(Etape::Expression, 1, 5);
        });
        script({kPointLibreSurCercle}, [](Script& s) {
            s.e(Etape::Cercle, 1);
            // The keyboard step is marked in degrees, and the starting value is (2R − 1) × π, so a
            // draw of 0.75 gives π/2.
            if (s.ok()) s.nc(), s.ins("0.01;"), s.e(Etape::Expression, 1, 5), s.degres();
            s.v(4) = (2 * Script::R() - 1) * kPi;
        });
        script({kPointLibreSurArc}, [](Script& s) {
            s.e(Etape::ArcDeCercle, 1);
            s.v(4) = Script::R();
            if (s.ok()) s.nc(), s.ins("0.01;"), s.e(Etape::Expression, 1, 5), s.degres();
        });
        script({kEntierLibreIntervalle}, [](Script& s) {
            s.e(Etape::Intervalle, 1, 2);
            if (s.ok()) s.nc(), s.ins("1;"), s.e(Etape::Expression, 3, 5);
            // Interval variables read their bounds into slots 1 and 2, and their keyboard step
            // into slot 3 with value 5. The place drawn or reused goes to value 4.
            s.v(1) = 0;
            s.v(4) = s.analyse() ? s.paire0() : Script::R();
        });
        script({kReelLibreIntervalle}, [](Script& s) {
            s.e(Etape::Intervalle, 1, 2);
            if (s.ok()) s.nc(), s.ins("0.1;"), s.e(Etape::Expression, 3, 5);
            s.v(4) = s.analyse() ? s.paire0() : Script::R();
        });
        script({kReelLibre}, [](Script& s) {
            s.ins("0.1;"), s.e(Etape::Expression, 1, 2), s.nc();
            // A free real reads its inserted step first, into slot 1 with value 2, and takes its
            // own value into value 1.
            s.v(1) = s.analyse() ? s.paire0() : 5 * Script::R() - 5;
        });
        script({kEntierLibre}, [](Script& s) {
            s.ins("1;"), s.e(Etape::Expression, 1, 2), s.nc();
            // The analysis branch rounds the stored draw with arrondiBorne, and the execution
            // branch rounds a fresh draw with arrondi.
            s.v(1) = s.analyse() ? double(arrondiBorne(s.paire0())) : arrondi(10 * Script::R() - 5);
        });
        // Only the keyboard step is read here; finCommune gives the point its three starting
        // values.
        script({kPointLibreDansEspace},
               [](Script& s) { s.ins("0.1;"), s.e(Etape::Expression, 1, 4), s.nc(); });
        script({kPointLibreDansPlan}, [](Script& s) {
            s.e(Etape::Plan, 1);
            s.v(4) = Script::R();
            s.v(5) = Script::R();
            if (s.ok()) s.nc(), s.ins("0.1;"), s.e(Etape::Expression, 1, 6);
        });
        script({kPointLibreDansPolygone}, [](Script& s) {
            s.e(Etape::PolygoneConvexe, 1);
            if (s.ok()) s.nc(), s.ins("0.01;"), s.e(Etape::Expression, 1, 6);
            // Values 4 and 5 each take half a draw, so R = 0.5 gives 0.25 for both.
            s.v(4) = 0.5 * Script::R();
            s.v(5) = 0.5 * Script::R();
        });
        script({kPointLibreSurSphere}, [](Script& s) {
            s.e(Etape::Sphere, 1);
            if (s.ok()) s.nc(), s.ins("1;"), s.e(Etape::Expression, 1, 6), s.degres();
            // Value 4 spans (2R − 1) × 180 and value 5 spans (2R − 1) × 90, both in degrees like
            // the keyboard step.
            s.v(4) = (2 * Script::R() - 1) * 180;
            s.v(5) = (2 * Script::R() - 1) * 90;
        });

        // Objects built from other objects.
        script({kPointAbscisseDansRepere},
               [](Script& s) { s.e(Etape::DroiteMunieDUnRepere, 1, 2), s.e(Etape::Expression, 1, 4); });
        // Built objects read their operands in the order their sentence gives them; unite comes
        // first wherever the object measures a length.
        script({kPointSurDemiDroiteADistance},
               [](Script& s) { s.unite(), s.e(Etape::Axe, 1, 2), s.e(Etape::ExpressionDistance, 1, 4); });
        script({kIntersectionDroites}, [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Droite, 3, 4); });
        script({kIntersectionDroiteCercle},
               [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Cercle, 3); });
        script({kIntersectionDroiteCercleAutreQue},
               [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Cercle, 3), s.e(Etape::Point, 4); });
        script({kIntersectionCercles}, [](Script& s) { s.e(Etape::Cercle, 1), s.e(Etape::Cercle, 2); });
        script({kIntersectionCerclesAutreQue},
               [](Script& s) { s.e(Etape::Cercle, 1), s.e(Etape::Cercle, 2), s.e(Etape::Point, 3); });
        script({kMilieuSegment}, [](Script& s) { s.e(Etape::Segment, 1, 2); });
        script({kCentreDeGravite, kCentreCercleInscrit, kCentreCercleCirconscrit, kOrthocentre,
                kCercleCirconscrit, kCercleInscrit, kPlanNomme},
               [](Script& s) { s.e(Etape::TroisPointsNonAlignes, 1, 2, 3); });
        script({kCentreCercle}, [](Script& s) { s.e(Etape::Cercle, 1); });
        script({kBarycentre}, [](Script& s) { litPointsPonderes(s.f, s.L); });
        script({kImageParTranslation},
               [](Script& s) { s.e(Etape::ExpressionVecteur, 1, 4), s.e(Etape::Point, 1); });
        script({kImageParSymetrieAxiale, kProjeteSurDroite},
               [](Script& s) { s.e(Etape::Droite, 2, 3), s.e(Etape::Point, 1); });
        script({kImageParSymetrieCentrale}, [](Script& s) { s.e(Etape::Point, 2), s.e(Etape::Point, 1); });
        script({kImageParHomothetieRapport}, [](Script& s) {
            s.e(Etape::Point, 2), s.e(Etape::Expression, 1, 4);
            // A constant ratio of 0 is refused on argument 2.
            if (s.verifiable(1) && s.v(4) == 0) s.signale(kErreurRapportNul, 2);
            s.e(Etape::Point, 1);
        });
        script({kImageParHomothetieTransformant}, [](Script& s) {
            s.e(Etape::Point, 2), s.e(Etape::Point, 3), s.e(Etape::Point, 4);
            // The same point given twice in the places compared is refused with the error that
            // each pair names.
            if (s.ok() && s.op(2) == s.op(3)) s.signale(kErreurAntecedentCentre, 2);
            if (s.ok() && s.op(2) == s.op(4)) s.signale(kErreurRapportNul, 3);
            s.e(Etape::Point, 1);
        });
        script({kImagePointParTransformation},
               [](Script& s) { s.e(Etape::Transformation, 2), s.e(Etape::Point, 1); });
        // These lines hold lists of point pairs; finCommune does not run a naming step for them.
        script({kDroite, kDemiDroite, kSegment}, pairesDePoints);
        script({kBissectrice}, [](Script& s) { s.e(Etape::Angle, 1, 2, 3); });
        script({kImageDroiteParTransformation},
               [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Transformation, 3); });
        // The vector goes into expression slot 1 and keeps no value slot. The transformation
        // values are then set with a diagonal of 1.
        script({kTranslation},
               [](Script& s) { s.e(Etape::ExpressionVecteur, 1), s.valeursDeTransformation(1); });
        script({kSymetrieAxiale}, [](Script& s) { s.e(Etape::Droite, 1, 2); });
        // The diagonal is −1.
        script({kSymetrieCentrale}, [](Script& s) { s.e(Etape::Point, 1), s.valeursDeTransformation(-1); });
        script({kHomothetieRapport}, [](Script& s) {
            s.e(Etape::Point, 1);
            for (int k : {3, 4, 6, 8, 10, 11})
                s.v(k) = 0;
            s.e(Etape::Expression, 1, 2);
            // The ratio read into value 2 is copied to values 7 and 12, so all three diagonal
            // places hold it; a constant 0 is refused.
            s.v(7) = s.v(12) = s.v(2);
            if (s.verifiable(1) && s.v(2) == 0) s.signale(kErreurRapportNul, 2);
        });
        script({kHomothetieTransformant}, [](Script& s) {
            s.e(Etape::Point, 1), s.e(Etape::Point, 2), s.e(Etape::Point, 3);
            for (int k : {3, 4, 6, 8, 10, 11})
                s.v(k) = 0;
            // Both checks compare operand numbers only, so distinct points that happen to coincide
            // pass.
            if (s.ok() && s.op(1) == s.op(2)) s.signale(kErreurAntecedentCentre, 2);
            if (s.ok() && s.op(1) == s.op(3)) s.signale(kErreurRapportNul, 3);
        });
        script({kComposee}, [](Script& s) { s.e(Etape::Transformation, 1), s.e(Etape::Transformation, 2); });
        script({kRayon}, [](Script& s) { s.unite(), s.e(Etape::Cercle, 1); });
        script({kAireTriangle}, [](Script& s) { s.unite(), s.e(Etape::TroisPointsNonAlignes, 1, 2, 3); });
        script({kDistancePointDroite},
               [](Script& s) { s.unite(), s.e(Etape::Point, 1), s.e(Etape::Droite, 2, 3); });
        script({kAbscisseDansRepere},
               [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::DroiteMunieDUnRepere, 2, 3); });
        script({kMesureAngle}, [](Script& s) { s.angle(), s.e(Etape::Angle, 1, 2, 3); });
        script({kAbscisseVecteur, kOrdonneeVecteur, kCoteVecteur},
               [](Script& s) { s.e(Etape::Repere, 1), s.e(Etape::ExpressionVecteur, 1); });
        // The vec case of etapeExpression can turn this line into a vector definition.
        script({kReelEgal}, [](Script& s) { s.e(Etape::Expression, 1, 1); });
        script({kFonction},
               [](Script& s) { s.e(Etape::VariableMuette, 1), s.e(Etape::ExpressionFonction, 1, 1); });
        script({kRepere}, [](Script& s) {
            s.e(Etape::Point, 1), s.e(Etape::ExpressionVecteur, 1), s.e(Etape::ExpressionVecteur, 2),
                s.e(Etape::ExpressionVecteur, 3);
        });
        script({kUniteDeLongueur, kVecteurEgal}, [](Script& s) { s.e(Etape::ExpressionVecteur, 1); });
        script({kVecteurCoordonnees, kPointCoordonnees}, [](Script& s) {
            s.e(Etape::Repere, 1), s.e(Etape::Expression, 1, 4), s.e(Etape::Expression, 2, 5),
                s.e(Etape::Expression, 3, 6);
        });
        script({kDroiteMunieDuRepere}, [](Script& s) {
            s.e(Etape::Point, 1), s.e(Etape::ExpressionVecteur, 1), s.e(Etape::Expression, 2, 10),
                s.e(Etape::Intervalle, 3, 11);
        });
        script({kTranslationTransformant},
               [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Point, 2), s.valeursDeTransformation(1); });
        script({kImageParTranslationTransformant},
               [](Script& s) { s.e(Etape::Point, 2), s.e(Etape::Point, 3), s.e(Etape::Point, 1); });
        script({kDroiteNommee}, [](Script& s) { s.e(Etape::Droite, 1, 2); });
        script({kFonctionParValeurs}, [](Script& s) { s.e(Etape::AvecOuSans); });
        script({kIndicePremierTermeNul}, [](Script& s) { s.e(Etape::Suite, 1); });
        script({kDemiDroiteOriginePassantPar}, [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Point, 2); });
        script({kPointCoordonneesPlan}, [](Script& s) {
            s.e(Etape::PlanMuniDUnRepere, 1), s.e(Etape::Expression, 1, 4), s.e(Etape::Expression, 2, 5);
        });
        script({kPolygoneEnveloppe}, [](Script& s) { pointsEtSolides(s, true); });
        script({kImageParRotation}, [](Script& s) {
            s.angle(), s.e(Etape::DroiteMunieDUnRepere, 2, 3), s.e(Etape::Expression, 1, 4),
                s.e(Etape::Point, 1);
        });
        script({kSectionPolyedre}, [](Script& s) { s.e(Etape::PolyedreConvexe, 1), s.e(Etape::Plan, 2); });
        script({kImageParSymetriePlan, kProjeteSurPlan},
               [](Script& s) { s.e(Etape::Plan, 2), s.e(Etape::Point, 1); });
        script({kParallele, kPerpendiculaireDroite},
               [](Script& s) { s.e(Etape::Point, 3), s.e(Etape::Droite, 1, 2); });
        script({kPlanMediateur}, [](Script& s) { s.e(Etape::SegmentNonDegenere, 1, 2); });
        script({kDroiteVecteurDirecteur},
               [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::ExpressionVecteur, 1); });
        script({kCercleCentreRayon}, [](Script& s) {
            s.unite(), s.e(Etape::Plan, 1), s.e(Etape::Point, 4), s.e(Etape::ExpressionDistance, 1, 11);
        });
        script({kCercleCentrePassantPar},
               [](Script& s) { s.e(Etape::Plan, 1), s.e(Etape::Point, 4), s.e(Etape::Point, 5); });
        script({kImagePolyedre},
               [](Script& s) { s.e(Etape::PolyedreConvexe, 1), s.e(Etape::Transformation, 2); });
        script({kCercleAxe}, [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Point, 3); });
        script({kArcDeCercle, kRotationPoints}, [](Script& s) {
            s.e(Etape::DroiteMunieDUnRepere, 1, 2), s.e(Etape::Point, 3), s.e(Etape::Point, 4);
        });
        script({kPolygoneConvexe}, [](Script& s) { pointsSommets(s, false); });
        // The vertex count in value 1 must be a whole number from 3 to 40, and is refused on
        // argument 3.
        script({kPolygoneRegulier}, [](Script& s) {
            s.e(Etape::Droite, 1, 2), s.e(Etape::Point, 3), s.e(Etape::Expression, 1, 1);
            s.entierDans(1, 1, 3, 40, kErreurNombreSommets, 3);
        });
        script({kPlanParallelePlan}, [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Plan, 2); });
        script({kPlanPerpendiculaireDroite},
               [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Droite, 2, 3); });
        script({kRotationAngle}, [](Script& s) {
            s.angle(), s.e(Etape::DroiteMunieDUnRepere, 1, 2), s.e(Etape::Expression, 1, 13);
        });
        script({kIntersectionDroitePlan}, [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Plan, 3); });
        script({kPerpendiculairePlan}, [](Script& s) { s.e(Etape::Point, 4), s.e(Etape::Plan, 1); });
        script({kVolume}, [](Script& s) { s.unite(), s.e(Etape::Solide, 1); });
        script({kDistancePointPlan}, [](Script& s) { s.unite(), s.e(Etape::Point, 1), s.e(Etape::Plan, 2); });
        script({kAireConvexe}, [](Script& s) { s.unite(), s.e(Etape::ObjetConvexe, 1); });
        script({kPlanMuniDuRepere}, [](Script& s) {
            s.e(Etape::Point, 1), s.e(Etape::ExpressionVecteur, 1), s.e(Etape::ExpressionVecteur, 2);
        });
        script({kAbscissePoint, kOrdonneePoint, kCotePoint},
               [](Script& s) { s.e(Etape::Repere, 1), s.e(Etape::Point, 2); });
        script({kSphere},
               [](Script& s) { s.unite(), s.e(Etape::Point, 1), s.e(Etape::ExpressionDistance, 1, 5); });
        script({kSectionSphere}, [](Script& s) { s.e(Etape::Sphere, 1), s.e(Etape::Plan, 2); });
        script({kIntersectionPolyedreDemiEspace},
               [](Script& s) { s.e(Etape::Plan, 1), s.e(Etape::Point, 4), s.e(Etape::PolyedreConvexe, 5); });
        script({kPatron}, [](Script& s) {
            s.e(Etape::PolyedreConvexe, 1), s.e(Etape::Expression, 1, 1);
            if (s.verifiable(1) && (s.v(1) < 0 || s.v(1) > 1)) s.signale(kErreurValeurIncorrecte, 2);
        });
        script({kIntersectionPolyedres},
               [](Script& s) { s.e(Etape::PolyedreConvexe, 1), s.e(Etape::PolyedreConvexe, 2); });
        script({kPolyedreConvexe}, [](Script& s) { pointsSommets(s, true); });
        script({kSegmentNomme}, [](Script& s) { s.e(Etape::DeuxPoints, 1, 2); });
        script({kIntersectionPlans}, [](Script& s) { s.e(Etape::Plan, 1), s.e(Etape::Plan, 4); });
        script({kSymetriePlan}, [](Script& s) { s.e(Etape::Plan, 1); });
        script({kCylindre}, [](Script& s) {
            s.unite(), s.e(Etape::SegmentNonDegenere, 1, 2), s.e(Etape::ExpressionDistance, 1, 1);
        });
        script({kPlanParalleleDroites},
               [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Droite, 2, 3), s.e(Etape::Droite, 4, 5); });
        script({kProjeteParallelement},
               [](Script& s) { s.e(Etape::Plan, 2), s.e(Etape::Droite, 5, 6), s.e(Etape::Point, 1); });
        script({kCone}, [](Script& s) {
            s.unite(), s.e(Etape::Point, 1), s.e(Etape::Point, 2), s.e(Etape::ExpressionDistance, 1, 1);
        });
        script({kTroncDeCone}, [](Script& s) {
            s.unite(), s.e(Etape::Point, 1), s.e(Etape::ExpressionDistance, 1, 1), s.e(Etape::Point, 2),
                s.e(Etape::ExpressionDistance, 2, 2);
        });
        script({kIntersectionDroiteSphere},
               [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Sphere, 3); });
        script({kIntersectionDroiteSphereAutreQue},
               [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Sphere, 3), s.e(Etape::Point, 4); });
        script({kPlanPointDroite}, [](Script& s) { s.e(Etape::Point, 1), s.e(Etape::Droite, 2, 3); });
        script({kPlanDeuxDroites}, [](Script& s) { s.e(Etape::Droite, 1, 2), s.e(Etape::Droite, 3, 4); });
        script({kCalotte},
               [](Script& s) { s.e(Etape::Plan, 1), s.e(Etape::Point, 4), s.e(Etape::Sphere, 5); });
        script({kPerimetre}, [](Script& s) { s.unite(), s.e(Etape::PolygoneConvexe, 1); });
        script({kImagePolygone},
               [](Script& s) { s.e(Etape::PolygoneConvexe, 1), s.e(Etape::Transformation, 2); });
        script({kIntersectionSpheres}, [](Script& s) { s.e(Etape::Sphere, 1), s.e(Etape::Sphere, 2); });
        script({kPrismeRegulier, kPyramideReguliere}, [](Script& s) {
            s.unite(), s.e(Etape::DroiteMunieDUnRepere, 1, 2), s.e(Etape::ExpressionDistance, 1, 1),
                s.e(Etape::Point, 3), s.e(Etape::Expression, 2, 2);
            // The number of sides in value 2 must be a whole number from 3 to 40.
            s.entierDans(2, 2, 3, 40, kErreurNombreSommets, 4);
        });
        script({kPolyedreEnveloppe}, [](Script& s) { pointsEtSolides(s, false); });
        script({kPlanEquation}, [](Script& s) {
            s.e(Etape::Repere, 1);
            analyseEquation(s.f, s.L);
            // The line is refused when slots 2, 3 and 4 are constant and values 5, 6 and 7 all
            // equal value 8.
            if (s.verifiable(2) && s.verifiable(3) && s.verifiable(4) && s.v(5) == s.v(8) &&
                s.v(6) == s.v(8) && s.v(7) == s.v(8))
                s.signale(kErreurCoefficientsNuls, 1);
        });
        script({kFonction2Variables}, [](Script& s) {
            s.e(Etape::VariableMuette, 1), s.e(Etape::DeuxiemeVariableMuette, 1),
                s.e(Etape::ExpressionFonction2Variables, 1, 1);
        });
        script({kFonction3Variables}, [](Script& s) {
            s.e(Etape::VariableMuette, 1), s.e(Etape::DeuxiemeVariableMuette, 1),
                s.e(Etape::TroisiemeVariableMuette, 1), s.e(Etape::ExpressionFonction3Variables, 1, 1);
        });

        // Displays, curves, loci and sequences.
        script({kAffichageScalaire}, [](Script& s) {
            s.e(Etape::NombreReel, 1), s.e(Etape::Expression, 1, 3);
            // The value in slot 3 must be a whole number from 0 to 6; the four numeric displays
            // share this check.
            s.entierDans(1, 3, 0, 6, kErreurValeurIncorrecte, 2);
        });
        script({kAffichageCoordonnees}, [](Script& s) {
            s.e(Etape::Repere, 1), s.e(Etape::Point, 2), s.e(Etape::Expression, 1, 3);
            s.entierDans(1, 3, 0, 6, kErreurValeurIncorrecte, 2);
        });
        script({kAffichageLongueur}, [](Script& s) {
            s.unite(), s.e(Etape::Segment, 1, 2), s.e(Etape::Expression, 1, 3);
            s.entierDans(1, 3, 0, 6, kErreurValeurIncorrecte, 2);
        });
        script({kAffichageEquationPlan}, [](Script& s) {
            s.e(Etape::Repere, 1), s.e(Etape::Plan, 2), s.e(Etape::Expression, 1, 3);
            s.entierDans(1, 3, 0, 6, kErreurValeurIncorrecte, 2);
        });
        script({kAffichageTexte}, [](Script& s) { s.e(Etape::TexteAffichage); });
        script({kCourbeParametree}, [](Script& s) {
            // The dummy variable in slot 4 with b = 5 also reaches slots 5 and 6, so all three
            // coordinate expressions know it. The point count goes into slot 3 but value 1, the
            // place echantillonsDeCourbe reads.
            s.e(Etape::Repere, 1), s.e(Etape::VariableMuette, 4, 5), s.e(Etape::ExpressionFonction, 4, 5),
                s.e(Etape::ExpressionFonction, 5, 6), s.e(Etape::ExpressionFonction, 6, 7),
                s.e(Etape::Intervalle, 1, 3), s.e(Etape::Expression, 3, 1);
            // 20 to 1000 points; echantillonsDeCourbe then stores the count, or 1000 when the
            // count is not constant.
            s.entierDans(3, 1, 20, 1000, kErreurNombrePoints, 6);
            echantillonsDeCourbe(s, 3);
        });
        script({kCourbeY}, [](Script& s) {
            s.e(Etape::PlanMuniDUnRepere, 1), s.e(Etape::ExpressionFonction, 4, 5),
                s.e(Etape::Intervalle, 1, 3), s.e(Etape::Expression, 3, 1);
            s.entierDans(3, 1, 20, 1000, kErreurNombrePoints, 3);
            echantillonsDeCourbe(s, 3);
        });
        script({kLieuPoint}, [](Script& s) {
            s.e(Etape::Pilote, 2), s.e(Etape::Point, 1), s.e(Etape::Expression, 1, 1);
            s.entierDans(1, 1, 20, 1000, kErreurNombrePoints, 3);
            // Only for a line with no error at all whose pilot is an integer in an interval. Style
            // command 25 is applied to the new object's style, with its three colour sources
            // copied in and back out.
            if (s.L.erreur == 0 && objet(s.f, s.op(2)).codeConstruction == kEntierLibreIntervalle) {
                TObjetFigure& o = s.L.nouvelObjet;
                TsourcesCouleur sources{o.sourcesCouleur[0], o.sourcesCouleur[1], o.sourcesCouleur[2]};
                appliqueCommandeStyle(o.style, sources, 25);
                for (int k = 0; k < 3; ++k)
                    o.sourcesCouleur[k] = sources[std::size_t(k)];
            }
            echantillonsDeCourbe(s, 1);
        });
        script({kGraphe}, [](Script& s) {
            // Each pilot's interval takes two slots from 3 and 5, with its count in value 1 or 2
            // between 1 and 10000; the product check then applies.
            s.e(Etape::Repere, 1), s.e(Etape::Fonction2Variables, 2), s.e(Etape::Intervalle, 3, 3),
                s.e(Etape::Expression, 1, 1);
            s.entierDans(1, 1, 1, 10000, kErreurNombrePoints, 3);
            s.e(Etape::Intervalle, 5, 5), s.e(Etape::Expression, 2, 2);
            s.entierDans(2, 2, 1, 10000, kErreurNombrePoints, 5);
            produitDePoints(s, 5);
        });
        script({kLieuDeuxPilotes}, [](Script& s) {
            s.e(Etape::Pilote, 1), s.e(Etape::Expression, 1, 1);
            s.entierDans(1, 1, 1, 10000, kErreurNombrePoints, 2);
            s.e(Etape::Pilote, 2);
            // The same pilot twice is refused on argument 3.
            if (s.ok() && s.op(1) == s.op(2)) s.signale(kErreurPilotesEgaux, 3);
            s.e(Etape::Expression, 2, 2);
            s.entierDans(2, 2, 1, 10000, kErreurNombrePoints, 4);
            produitDePoints(s, 4);
            s.e(Etape::Point, 3);
        });
        script({kSuite}, [](Script& s) { suite(s, kSuite); });
        script({kSuitePremierTerme}, [](Script& s) { suite(s, kSuitePremierTerme); });
        script({kSuitePremiersTermes}, [](Script& s) { suite(s, kSuitePremiersTermes); });

        // Commands: each ends with the key.
        script({kToucheRepeter}, [](Script& s) {
            // The first count must be a whole number from 1 to 100000000 and the second from 50 to
            // 60000.
            s.e(Etape::ListeCommandes), s.e(Etape::Expression, 1, 1);
            s.entierDans(1, 1, 1, 100000000, kErreurValeurIncorrecte, 2);
            s.e(Etape::Expression, 2, 2);
            s.entierDans(2, 2, 50, 60000, kErreurValeurIncorrecte, 3);
            s.touche();
        });
        script({kToucheDessinEnBloc, kToucheDessinParEtapes},
               [](Script& s) { s.e(Etape::ListeObjetsDessinables), s.touche(); });
        script({kToucheGarderTrace, kToucheTraceALaDemande},
               [](Script& s) { s.e(Etape::ListeObjetsTracables), s.touche(); });
        script({kToucheAffectation}, [](Script& s) {
            s.e(Etape::ListeObjetsLibres);
            litValeursAffectations(s.f, s.L);
            // The command keeps as many values and expressions as litValeursAffectations left on
            // the line.
            s.L.nouvelObjet.nombreValeurs = s.L.nombreExpressions;
            s.L.nouvelObjet.nombreExpressions = s.L.nombreExpressions;
            s.touche();
        });
        script({kTouchePositionMemorisee}, [](Script& s) { affectationsMemorisees(s), s.touche(); });
        script({kToucheAffectationAleatoire}, [](Script& s) { affectationsAleatoires(s), s.touche(); });
        script({kToucheIteration}, creationIterative);
        script({kToucheSelectionPilotage},
               [](Script& s) { s.e(Etape::ObjetPiloteAuClavier, 1), s.touche(); });
        script({kToucheQuitterTrace}, [](Script& s) { s.touche(); });
        script({kToucheTableau}, [](Script& s) {
            litVariablesDuTableau(s.f, s.L);
            s.e(Etape::Expression, 1, 1), s.e(Etape::Expression, 2, 2), s.e(Etape::Expression, 3, 3),
                s.touche();
        });
        script({kToucheRotationAbsolue}, [](Script& s) {
            s.angle(), s.e(Etape::Expression, 1, 5), s.e(Etape::Expression, 2, 6),
                s.e(Etape::Expression, 3, 7), s.e(Etape::Expression, 4, 8), s.touche();
        });
        script({kToucheVueMemorisee}, [](Script& s) {
            // Values 1 to 3 take the figure's current view angles; no argument is read before the
            // key.
            for (int k = 0; k < 3; ++k)
                s.v(k + 1) = s.f.anglesVue[k];
            s.touche();
        });
        script({kToucheVueDeFace}, [](Script& s) {
            s.e(Etape::Plan, 1), s.e(Etape::Expression, 1, 4);
            // A whole number from 1 to 50 is required.
            s.entierDans(1, 4, 1, 50, kErreurValeurIncorrecte, 2);
            s.touche();
        });
        script({kToucheRotationRelative}, [](Script& s) {
            s.angle(), s.e(Etape::ExpressionVecteur, 1, 1), s.e(Etape::Expression, 2, 5), s.touche();
        });
        script({kToucheProjectionOblique}, [](Script& s) {
            s.e(Etape::Expression, 1, 1);
            // Each constant value must lie between −2 and 2.
            if (s.verifiable(1) && std::fabs(s.v(1)) > 2) s.signale(kErreurValeurIncorrecte, 1);
            s.e(Etape::Expression, 2, 2);
            if (s.verifiable(2) && std::fabs(s.v(2)) > 2) s.signale(kErreurValeurIncorrecte, 2);
            s.touche();
        });
        // The keyboard step of a free object (held by the target object).
        script({kCodePasClavier}, [](Script& s) {
            s.e(Etape::Expression, 1, 1);
            // A constant step must be above zero. For an object whose free values are whole
            // numbers, it must be a whole number too, provided the target is an existing object.
            if (s.verifiable(1) && s.v(1) <= 0) s.signale(kErreurPasPositif, 1);
            const int cible = s.L.objetCible;
            if (s.verifiable(1) && cible >= 1 && cible <= s.f.nombreObjets) {
                const uint8_t c = objet(s.f, cible).codeConstruction;
                if ((c == kPointLibreAbscisseEntiere || c == kPointLibreCoordonneesEntieres ||
                     c == kEntierLibreIntervalle || c == kEntierLibre) &&
                    s.v(1) != std::floor(s.v(1)))
                    s.signale(kErreurPasEntier, 1);
            }
        });

        // Given objects of prototypes.
        script({kPointDonne,
                kDemiDroiteDonnee,
                kCercleDonne,
                kReelDonne,
                kVecteurDonne,
                kUniteDonnee,
                kTransformationDonnee,
                kArcDonne,
                kFonctionDonnee,
                kSuiteDonnee,
                kFonction2VariablesDonnee,
                kFonction3VariablesDonnee,
                kVariableMuette,
                kDroiteDonnee,
                kSegmentDonne,
                kPolyedreDonne,
                kSphereDonnee,
                kConeDonne,
                kCylindreDonne,
                kTroncDeConeDonne,
                kPolygoneDonne,
                kPlanDonne},
               [](Script& s) {
                   // A given object reads no argument here; values 1 to 10 start at 0.
                   for (int k = 1; k <= 10; ++k)
                       s.v(k) = 0;
               });
        script({kRepereDonne}, [](Script& s) {
            for (int k = 1; k <= 10; ++k)
                s.v(k) = 0;
            // Values 4 and 8 are then set to 1.
            s.v(4) = s.v(8) = 1;
        });

        // Nothing but the common end: the second forms of the functions,
        // and every code outside the catalogue.
        auto rien = [](Script&) {};
        // Genre SansScript marks these codes, and every code left empty below, as running only the
        // common end.
        script({kFonction2VariablesBis, kFonction3VariablesBis, kFonctionBis}, rien, GenreScript::SansScript);
        // Every byte value gets a script, so the lookup in executeConstructionDeLigne finds a
        // function for any code.
        for (int c = 0; c < 256; ++c)
            if (x.scripts[std::size_t(c)] == nullptr) script({c}, rien, GenreScript::SansScript);
        return x;
    }();
    return t;
}

// The prototype replay: the given objects in the prototype's order, the
// name of the result last; no common end. Each given object goes into the
// parents or the expression and values that its place among the
// instance's operands gives it.
void rejouePrototype(Script& s) {
    TObjetFigure& o = s.L.nouvelObjet;
    // A prototype that cannot be found refuses the line with kErreurRefusUtilisateur, and no
    // argument is read.
    TInterfacePrototype* p = etatExecuteur().trouvePrototype(s.f, o.numeroPrototype);
    if (p == nullptr) {
        s.L.erreur = kErreurRefusUtilisateur;
        return;
    }
    // operandesInstance gives the counts of parents, expressions and values, and the place of each
    // given object among them; the new object takes these counts.
    const TOperandesInstance places =
        operandesInstance(p->nombreDonnes, p->naturesDonnes, p->nombreValeursResultat);
    o.nombreParents = uint8_t(places.nombreParents);
    o.nombreExpressions = uint8_t(places.nombreExpressions);
    o.nombreValeurs = uint8_t(places.nombreValeurs);
    o.nombreEchantillons = p->echantillonsDernierObjet;
    // No more than kMaxDonnesPrototype given objects are read, whatever the prototype claims.
    const int nombre = std::min<int>(p->nombreDonnes, kMaxDonnesPrototype);
    for (int k = 1; k <= nombre; ++k) {
        const TOperandesDonne& d = places.donnes[std::size_t(k)];
        // The prototype keeps, for given object k, the operand place it was read into.
        p->operandesDonnes[std::size_t(k)] = operandeDonne(d);
        // Bit 13 + k of ensembleRepere asks for a line or plane that carries a frame, which
        // selects the frame-checking step.
        const bool repere = p->ensembleRepere.test(std::size_t(13 + k));
        // A given object takes up to three consecutive parent slots, from its place d.parent.
        const uint8_t a = d.parent, b = uint8_t(d.parent + 1), c = uint8_t(d.parent + 2);
        switch (p->naturesDonnes[std::size_t(k)]) {
        case kNaturePoint:
            s.e(Etape::Point, a);
            break;
        case kNatureSegment:
            s.e(Etape::Segment, a, b);
            break;
        case kNatureDroite:
            s.e(repere ? Etape::DroiteMunieDUnRepere : Etape::Droite, a, b);
            break;
        case kNatureDemiDroite:
            s.e(Etape::Axe, a, b);
            break;
        case kNatureCercle:
            s.e(Etape::Cercle, a);
            break;
        case kNatureArcDeCercle:
            s.e(Etape::ArcDeCercle, a);
            break;
        case kNatureRepere:
            s.e(Etape::Repere, a);
            break;
        case kNatureFonction:
            s.e(Etape::Fonction, a);
            break;
        case kNatureTransformation:
            s.e(Etape::Transformation, a);
            break;
        case kNatureSuite:
            s.e(Etape::Suite, a);
            break;
        case kNatureFonction2Variables:
            s.e(Etape::Fonction2Variables, a);
            break;
        case kNatureFonction3Variables:
            s.e(Etape::Fonction3Variables, a);
            break;
        case kNaturePolyedreConvexe:
            s.e(Etape::PolyedreConvexe, a);
            break;
        case kNaturePolygoneConvexe:
            s.e(Etape::PolygoneConvexe, a);
            break;
        case kNatureSphere:
            s.e(Etape::Sphere, a);
            break;
        case kNatureCylindre:
            s.e(Etape::Cylindre, a);
            break;
        case kNatureCone:
            s.e(Etape::Cone, a);
            break;
        case kNatureTroncDeCone:
            s.e(Etape::TroncDeCone, a);
            break;
        case kNatureUniteDeLongueur:
            // The step reads the unit as the object's unit of length; the
            // given object is the parent in its place.
            s.e(Etape::UniteDeLongueur);
            // The unit read into the object's unit of length is copied into the parent slot of the
            // given object.
            if (s.ok()) parentLigne(s.L, a) = o.uniteLongueur;
            break;
        case kNaturePlan:
            s.e(repere ? Etape::PlanMuniDUnRepere : Etape::Plan, a, b, c);
            break;
        case kNatureNombreReel:
            // Numbers and vectors go into their expression and value places instead of parents.
            s.e(Etape::Expression, d.expression, d.valeur);
            break;
        case kNatureVecteur:
            s.e(Etape::ExpressionVecteur, d.expression, d.valeur);
            break;
        // A kind with no case runs no step and consumes no argument.
        default:
            break;
        }
    }
    // The result is named last, and no common end follows.
    s.nomme(o.nature);
}

// Whether expression slot k of the line is the one that object i keeps as
// its k-th expression: the same text compiled to the same bytes.
bool memeExpression(const TfigureKalmetra& f, int i, TLigneAnalysee& L, int k) {
    // A slot past either object's or line's count of expressions never matches.
    if (k > objet(f, i).nombreExpressions || k > L.nombreExpressions) return false;
    const TExpressionParametre& e = expressionParametre(f, numeroExpressionObjet(f, i, k));
    const TAnalyseExpression& a = expressionLigne(L, k);
    // The stored text comes from texteDesFormules, 1-based, starting at debutTexte. A start or
    // length of 0 means an empty text.
    const std::string texte = e.longueurTexte == 0 || e.debutTexte == 0
                                  ? std::string()
                                  : f.texteDesFormules.substr(std::size_t(e.debutTexte - 1), e.longueurTexte);
    // The line's text is cut to 255 characters before comparing; then the byte counts and every
    // compiled byte must agree.
    if (texte != coupe(a.texte, 255) || e.nombreOctets != a.longueurListe) return false;
    for (int p = 1; p <= e.nombreOctets; ++p)
        if (octetOperande(f, e.debutOctets + p - 1) != a.listeOctets[std::size_t(p)]) return false;
    return true;
}

// A free object made again with its own construction on the same objects
// (Ctrl+M answered with the object's answers, its line run again by a host
// or read once more in a text) stays where it was rather than at the random
// place a new object takes: the figure is the same and writes the same
// text. A variable of an interval keeps its value while the new interval
// holds it, whatever its bounds; the place in the interval is what the
// object stores.
void gardeValeursLibres(Script& s, int cible) {
    TLigneAnalysee& L = s.L;
    const TObjetFigure& ancien = objet(s.f, cible);
    const uint8_t code = L.nouvelObjet.codeConstruction;
    // Only a free, non-prototype object made again with the same code qualifies. A free point in
    // space is handled in finCommune.
    if (ancien.codeConstruction != code || ancien.numeroPrototype != 0 ||
        L.nouvelObjet.numeroPrototype != 0 || !estConstructionLibre(code) || code == kPointLibreDansEspace)
        return;
    // The steps put the parents in the places the catalogue gives the code.
    if (ancien.nombreParents != L.nouvelObjet.nombreParents) return;
    for (int k = 1; k <= ancien.nombreParents; ++k)
        if (parentObjet(s.f, cible, k) != parentLigne(L, k)) return;
    if (code == kReelLibreIntervalle || code == kEntierLibreIntervalle) {
        // Unchanged bound expressions keep the stored place at offset 3 as is.
        if (memeExpression(s.f, cible, L, 1) && memeExpression(s.f, cible, L, 2)) {
            s.v(4) = valeurDepuisZero(s.f, cible, 3);
            return;
        }
        // Otherwise the current value is kept only if the old object is defined and both new
        // bounds are constant.
        if (ancien.nonDefini || !s.verifiable(1) || !s.verifiable(2)) return;
        const double x = valeurDepuisZero(s.f, cible, 0), a = s.v(2), b = s.v(3);
        if (x < std::min(a, b) || x > std::max(a, b)) return;
        // The place is the value's fraction of the way from the first bound to the second. With
        // old value 5, bounds 0 and 10 give 0.5, bounds 10 and 0 also give 0.5, and bounds 6 and
        // 10 leave the random place. Equal bounds give 0.
        s.v(4) = a == b ? 0 : (x - a) / (b - a);
        return;
    }
    const TplaceValeursLibres libres = placeValeursLibres(code);
    // Object values are counted from offset 0, while line values start one place later: offset 3
    // is v(4).
    for (int k = 0; k < libres.nombre; ++k)
        s.v(libres.decalages[k] + 1) = valeurDepuisZero(s.f, cible, libres.decalages[k]);
}

// The displays the figure has.
int nombreAffichages(const TfigureKalmetra& f) {
    int n = 0;
    // Counts user objects only; built-ins are never displays.
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        if (objet(f, i).nature == kNatureAffichage) ++n;
    return n;
}

// The place, 0 to etendue - 1, of the display that comes after k others:
// the fractional part of k times the golden ratio, which puts each new
// display far from the ones just before it.
double placeDansLaZone(int k, int32_t etendue) {
    const double nombreDOr = 0.6180339887498949;
    // With etendue 500: k = 0 gives 0, k = 1 gives floor(0.618… × 500) = 309, and k = 2 gives
    // floor(0.236… × 500) = 118.
    const double fraction = k * nombreDOr - std::floor(k * nombreDOr);
    return std::floor(fraction * etendue);
}

// After every script but the prototype replay: the name of the new object,
// a unit of length when an expression needs one, and the starting values
// of free points in space and of displays.
void finCommune(Script& s) {
    TLigneAnalysee& L = s.L;
    TObjetFigure& o = L.nouvelObjet;
    const uint8_t code = o.codeConstruction;
    // Codes in these two ranges start as not defined.
    if ((code >= kPointDonne && code <= kFonction3VariablesDonnee) || code >= kDroiteDonnee) o.nonDefini = 1;
    // Pair lists and the keyboard step run no naming step.
    if (L.codeConstruction != kDroite && L.codeConstruction != kDemiDroite &&
        L.codeConstruction != kSegment && L.codeConstruction != kCodePasClavier)
        s.nomme(o.nature);
    if (s.ok() && L.besoinUnite && !L.uniteDonnee) {
        if (sansUniteDeLongueurAccessible(s.f)) {
            // With no accessible unit, the line takes object 2 as its unit and reads no argument
            // for one.
            o.uniteLongueur = 2;
        } else {
            s.unite();
            // A unit the line needs but cannot read becomes kErreurUniteNecessaire, whatever the
            // reader's own reason was.
            if (estRefus(L.erreur)) L.erreur = kErreurUniteNecessaire;
        }
    }
    const int cible = L.objetCible;
    const bool existe = cible > kObjetsPredefinis && cible <= s.f.nombreObjets;
    if (s.ok() && o.nature == kNatureUniteDeLongueur && sansUniteDeLongueurAccessible(s.f)) {
        // Key commands made while the built-in unit was the only one took it
        // silently; their lines have no unit form and would then need one
        // they cannot name: the figure's text would no longer read back.
        for (int j = kObjetsPredefinis + 1; j <= s.f.nombreObjets; ++j) {
            const TObjetFigure& a = objet(s.f, j);
            // Skips the target itself, commands with no unit, prototype instances, and codes with
            // a construction variant; the first other such command refuses the line.
            if (j == cible || a.nature != kNatureCommande || a.uniteLongueur == 0 || a.numeroPrototype != 0 ||
                aVarianteDeConstruction(a.codeConstruction))
                continue;
            nomErreur1() = nomObjet(s.f, j);
            s.signale(kErreurUniteRendIlisible, 1);
            break;
        }
    }
    // Runs after the unit and naming steps, once the new object's parents and expressions are all
    // known.
    if (s.ok() && existe) gardeValeursLibres(s, cible);
    if (s.ok() && L.codeConstruction == kPointLibreDansEspace) {
        // A free point in space made again on a defined object keeps its three values, offsets 0
        // to 2 into values 1 to 3.
        if (existe && !objet(s.f, cible).nonDefini) {
            for (int k = 0; k < 3; ++k)
                s.v(k + 1) = valeurDepuisZero(s.f, cible, k);
            // Its place becomes its free values, which its line must write.
            if (!valeursLibresEcrivables(kPointLibreDansEspace, 0, s.v(1), s.v(2), s.v(3))) {
                nomErreur1() = nomObjet(s.f, cible);
                s.signale(kErreurValeurNonEcrivable, 1);
            }
        } else {
            // A zoom of 0 or less counts as 1. With uniteSurPetiteDimension 2, each draw between 0
            // and 1 gives a coordinate within 0.2 of 0.
            const double zoom = s.f.uniteSurPetiteDimension > 0 ? s.f.uniteSurPetiteDimension : 1.0;
            for (int k = 1; k <= 3; ++k)
                s.v(k) = (2 * Script::R() - 1) * 0.4 / zoom;
        }
    }
    // Only in reading mode 4: a key already used by an object other than the target needs
    // confirmation, and a refusal ends the line.
    if (s.ok() && o.nature == kNatureCommande && L.modeLecture == 4 &&
        toucheDejaUtilisee(s.f, toucheObjet(o), uint8_t(cible)) && !demandeConfirmation())
        L.erreur = kErreurRefusUtilisateur;
    if (s.ok() && o.nature == kNatureAffichage) {
        // A display stands where the reader of its written position line
        // puts it, by every road (a text, a line of a host, the dialog, an
        // undo state): at the top left while there is no display zone, where
        // it stood when it is made again, else at the top of the zone, at a
        // place that depends on how many displays the figure has already
        // (successive displays spread along the zone by the golden ratio),
        // never on the run: one text gives the same figure every time, and a
        // line only analysed (reading mode 0) the place its execution gives.
        // The place lies within the width of a new figure, in which a file
        // is read, so that the file gives it back.
        double x = 2, y = 1;
        // A display made again with a zone present keeps its stored x and y; with no zone, it
        // stays at (2, 1).
        if (s.f.hauteurZoneAffichages != 0 && existe) {
            x = valeurDepuisZero(s.f, cible, 0);
            y = valeurDepuisZero(s.f, cible, 1);
        } else if (s.f.hauteurZoneAffichages != 0) {
            // The span is the image width, no wider than a new figure's, less 100 and never below
            // 0. A 700-wide image with a larger new width gives 600.
            const int32_t etendue =
                std::max(std::min(s.f.largeurImage, TfigureKalmetra::kLargeurImageNeuve) - 100, 0);
            // The count of displays already present chooses the place, so the same text gives the
            // same positions every time.
            x = 2 + placeDansLaZone(nombreAffichages(s.f), etendue);
        }
        // Both coordinates go through bornePositionAffichage before being stored in values 1 and
        // 2.
        bornePositionAffichage(s.f, x, y);
        s.v(1) = x;
        s.v(2) = y;
    }
}

} // namespace

EtatExecuteur& etatExecuteur() {
    // One state shared by all steps and lines: argument numbering, the argument in error, the
    // random pair and the prototype lookup.
    static EtatExecuteur etat;
    return etat;
}

void reinitialiseExecuteur() {
    // Puts every field back to its default, the random pair included.
    etatExecuteur() = EtatExecuteur{};
}

void signaleErreurArgument(TLigneAnalysee& ligne, uint16_t erreur, uint8_t argument) {
    // An error at kPasDeCetteForme or above is kept; a lower code is overwritten, together with
    // the argument number.
    if (ligne.erreur >= kPasDeCetteForme) return;
    ligne.erreur = erreur;
    etatExecuteur().argumentEnErreur = argument;
}

void etapeDeConstruction(TfigureKalmetra& f, TLigneAnalysee& ligne, uint8_t etape, uint8_t a, uint8_t b,
                         uint8_t c) {
    // A refused line consumes no more arguments, so argumentCourant stays on the argument in
    // error.
    if (estRefus(ligne.erreur)) return;
    std::string argument;
    coupeAuSeparateur(ligne.arguments, 255, argument);
    retablitPointsVirgules(argument);
    std::string nu = argument;
    oteEspacesBouts(nu);
    // An argument that is blank after trimming is a missing datum; creeObjetDeConstruction then
    // finds the line refused and returns.
    if (nu.empty()) ligne.erreur = kErreurDonneeManquante;
    // The untrimmed argument is kept for the message of whatever the step refuses.
    nomErreur1() = argument;
    creeObjetDeConstruction(f, ligne, etape, argument, a, b, c);
    EtatExecuteur& x = etatExecuteur();
    if (estRefus(ligne.erreur))
        x.argumentEnErreur = x.argumentCourant;
    else
        ++x.argumentCourant;
}

void executeConstructionDeLigne(TfigureKalmetra& f, TLigneAnalysee& ligne) {
    EtatExecuteur& x = etatExecuteur();
    // Numbering restarts at premierArgument and the error is cleared, so each execution reports on
    // its own arguments.
    x.argumentCourant = x.premierArgument;
    x.argumentEnErreur = 0;
    ligne.erreur = 0;
    if (ligne.modeLecture > 0) {
        // A new random pair is drawn only when the line is executed; mode 0 keeps the pair from
        // the last execution.
        x.paireHasard[0] = platform::reelAuHasard();
        x.paireHasard[1] = platform::reelAuHasard();
    }
    Script s{f, ligne};
    if (ligne.nouvelObjet.numeroPrototype != 0) {
        rejouePrototype(s);
        return;
    }
    // The code is masked to one byte to index the 256-entry table.
    const FonctionScript script = tableScripts().scripts[ligne.codeConstruction & 0xFF];
    if (script != nullptr) script(s);
    if (s.finCommune) finCommune(s);
}

GenreScript genreScript(uint8_t code) {
    // GenreScript::Script for the codes given their own script, SansScript for the three second
    // forms and every code filled with the empty script.
    return tableScripts().genres[code];
}

} // namespace km32
