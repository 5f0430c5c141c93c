// The test engine: reading a request, the dispatch by code, the evaluation on
// the current values and the driver of the trials.
#include "properties/moteur_test.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/texte.h"
#include "drawing/rafraichissement.h"
#include "model/annexes_polygones.h"
#include "model/calcul/calcul_objet.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "model/objets_figure.h"
#include "model/procedures_texte.h"
#include "platform/hasard.h"
#include "properties/essais_libres.h"
#include "properties/plan_tirages.h"
#include "text/instantanes_figure.h"
#include "text/noms_objets.h"
#include "text/operandes_objets.h"

namespace km32 {

namespace {

// Upper bound on the number of items a request may hold; lisArgumentsDuTest rejects more than ten
// items, and also zero.
constexpr int kMaxItems = 10;
// The mode value handed to every name reader called from this file.
constexpr uint8_t kModeLectureTest = 1;

// A read counts as successful with no error or with kErreurAntecedentNonValide, so a named object
// whose antecedent is not valid is still accepted as an argument.
bool lectureReussie(uint16_t erreur) {
    return erreur == 0 || erreur == kErreurAntecedentNonValide;
}

// A number item: blanks removed, the whole text read as a finite real.
bool lisNombre(const std::string& item, double& v) {
    std::string s;
    for (char c : item)
        if (c != ' ') s += c;
    if (s.empty()) return false;
    char* fin = nullptr;
    // The value is parsed from the blank-free copy, so "2 .5" reads as 2.5.
    v = std::strtod(s.c_str(), &fin);
    // The whole text must be consumed and the value finite: "2.5" gives true, "2.5a" stops at 'a'
    // and fails, and "inf" parses but isfinite rejects it.
    return fin && *fin == '\0' && std::isfinite(v);
}

// Only the first occurrence goes, so "((A))" loses one '(' per call.
void oteLePremier(std::string& item, char c) {
    const std::size_t p = item.find(c);
    if (p != std::string::npos) item.erase(p, 1);
}

// Fills object places from the reader of one item kind.
struct Lecteur {
    const TfigureKalmetra& f;
    TArgumentsTest& a;
    int place = 0; // last place filled

    // Places are pre-incremented, so the first object lands in place 1 and place 0 keeps the 0 set
    // by lisArgumentsDuTest. Once kMaxArgumentsTest places are used, it refuses, and the item's
    // read fails with it.
    bool ajoute(int n) {
        if (place >= kMaxArgumentsTest) return false;
        a.objets[std::size_t(++place)] = uint8_t(n);
        return true;
    }
    bool point(const std::string& item) {
        uint8_t n = 0;
        uint16_t e = 0;
        // The reader returns its number in n and its error in e; a zero number means no point of
        // that name, and the item then fails.
        numeroPointDeNom(f, item, kModeLectureTest, n, e);
        return lectureReussie(e) && n != 0 && ajoute(n);
    }
    bool objetQuelconque(const std::string& item) {
        uint8_t n = 0;
        uint16_t e = 0;
        numeroObjetDeNomEtGenre(f, item, kModeLectureTest, e, n);
        return lectureReussie(e) && n != 0 && ajoute(n);
    }
    // Shared by the readers that yield two objects. Only the first is checked for zero. Through
    // the && chain, the second is added only after the first was added.
    template <class Lit> bool deux(Lit lit) {
        uint8_t p = 0, s = 0;
        uint16_t e = 0;
        lit(p, s, e);
        return lectureReussie(e) && p != 0 && ajoute(p) && ajoute(s);
    }
    bool droite(const std::string& item) {
        return deux(
            [&](uint8_t& p, uint8_t& s, uint16_t& e) { litDroite(f, item, kModeLectureTest, p, s, e); });
    }
    bool segment(const std::string& item) {
        return deux([&](uint8_t& p, uint8_t& s, uint16_t& e) {
            litSegment(f, item, kModeLectureTest, true, p, s, e);
        });
    }
    bool demiDroite(const std::string& item) {
        return deux([&](uint8_t& p, uint8_t& s, uint16_t& e) { litAxe(f, item, kModeLectureTest, p, s, e); });
    }
    bool plan(const std::string& item) {
        uint8_t p = 0, s = 0, t = 0;
        uint16_t e = 0;
        litPlanDeRepere(f, item, kModeLectureTest, p, s, t, e);
        // A plane item fills three consecutive places, all added only while the previous one
        // succeeded.
        return lectureReussie(e) && p != 0 && ajoute(p) && ajoute(s) && ajoute(t);
    }
    // Item k of codes 61 to 66: a number into real place r, else an object
    // into object place k.
    bool nombreOuObjet(const std::string& item, int k, int r) {
        double v = 0;
        // A number is tried first, so an item that parses as a number is never looked up as an
        // object name.
        if (lisNombre(item, v)) {
            a.reels[std::size_t(r)] = v;
            // The place count rises to k although no object is stored, so a.nombre still counts
            // this item. Object place k keeps kAucunObjet, which operande in the predicates takes
            // as "use the real".
            place = std::max(place, k);
            return true;
        }
        uint8_t n = 0;
        uint16_t e = 0;
        numeroObjetDeNomEtGenre(f, item, kModeLectureTest, e, n);
        if (!lectureReussie(e) || n == 0) return false;
        // Stored at k directly rather than through ajoute, so each item keeps the place of its
        // position whatever the earlier items were.
        a.objets[std::size_t(k)] = n;
        place = std::max(place, k);
        return true;
    }
};

} // namespace

// Splits the text into items, then checks the item count required by the test code and reads each
// item with the reader its position calls for. Objects go into consecutive places from 1, and
// reals into their own array for codes 61 to 66. a.nombre is set to the last place filled even
// when the read fails.
bool lisArgumentsDuTest(const TfigureKalmetra& f, uint8_t code, const std::string& texte, TArgumentsTest& a) {
    // Everything is reset first, so a short or failed read keeps no objects or reals from an
    // earlier request in the same record.
    a.objets.fill(kAucunObjet);
    a.objets[0] = 0;
    a.reels.fill(kAucunReel);
    a.nombre = 0;
    std::vector<std::string> items;
    std::string reste = texte;
    while (!reste.empty()) {
        std::string item;
        // Each call takes the next item off reste, cut at separator code 255, and the loop runs
        // until nothing is left.
        coupeAuSeparateur(reste, 255, item);
        // Items containing "vec" keep their brackets. Every other item loses one of each "[", "]",
        // "(" and ")", so "[AB]" reads as "AB".
        if (item.find("vec") == std::string::npos) {
            oteLePremier(item, '[');
            oteLePremier(item, ']');
            oteLePremier(item, '(');
            oteLePremier(item, ')');
        }
        items.push_back(item);
    }
    const int m = int(items.size());
    // An empty text or more than ten items fails before any object is read, leaving a.nombre at 0.
    if (m > kMaxItems || m == 0) return false;
    Lecteur l{f, a};
    // Applies lit to items premier to dernier, counted from 1, and stops at the first item that
    // fails.
    auto tous = [&](int premier, int dernier, auto lit) {
        for (int k = premier; k <= dernier; ++k)
            if (!lit(items[std::size_t(k - 1)])) return false;
        return true;
    };
    auto point = [&](const std::string& s) { return l.point(s); };
    auto objetQ = [&](const std::string& s) { return l.objetQuelconque(s); };
    auto droite = [&](const std::string& s) { return l.droite(s); };
    auto plan = [&](const std::string& s) { return l.plan(s); };
    bool ok = false;
    // Codes 13 to 21 and 32 to 33 read like the codes evalueTestParCode maps them to. For example,
    // code 1 with items "A", "B", "CD" puts points A and B in places 1 and 2 and the line's two
    // objects in places 3 and 4, giving a.nombre = 4.
    switch (code) {
    case 1:
    case 13:
        // Every item but the last is a point; the last is the support the points are tested
        // against.
        ok = m >= 2 && tous(1, m - 1, point) && l.droite(items[std::size_t(m - 1)]);
        break;
    case 2:
    case 14:
        ok = m >= 2 && tous(1, m - 1, point) && l.segment(items[std::size_t(m - 1)]);
        break;
    case 3:
    case 15:
        ok = m >= 2 && tous(1, m - 1, point) && l.demiDroite(items[std::size_t(m - 1)]);
        break;
    case 4:
    case 16:
    case 5:
    case 17:
    case 12:
        ok = m >= 2 && tous(1, m - 1, point) && l.objetQuelconque(items[std::size_t(m - 1)]);
        break;
    case 6:
    case 7:
    case 18:
    case 19:
    case 20:
        ok = tous(1, m, point);
        break;
    case 8:
        // Pairs are formed between the first and the second half of the list, so the count must be
        // even.
        ok = m % 2 == 0 && tous(1, m, point);
        break;
    case 9:
        ok = m == 3 && tous(1, m, point);
        break;
    case 10:
        // The 2j points are followed by one object, so the count is odd and at least three.
        // imagesParTransformation sends the first j points onto the next j.
        ok = m >= 3 && m % 2 == 1 && tous(1, m - 1, point) && l.objetQuelconque(items[std::size_t(m - 1)]);
        break;
    case 11:
    case 21:
        ok = m >= 2 && tous(1, m - 1, point) && l.plan(items[std::size_t(m - 1)]);
        break;
    case 22:
    case 23:
    case 24:
    case 31:
    case 32:
    case 33:
        ok = tous(1, m, droite);
        break;
    case 30:
        // At most two lines are accepted here.
        ok = m <= 2 && tous(1, m, droite);
        break;
    case 25:
        ok = tous(1, m, [&](const std::string& s) { return l.demiDroite(s); });
        break;
    case 26:
        ok = tous(1, m, [&](const std::string& s) { return l.segment(s); });
        break;
    case 27:
    case 28:
    case 29:
        // Lines first, then the plane as the last item; droitesEtPlan reads the plane from the
        // last three places.
        ok = m >= 2 && tous(1, m - 1, droite) && l.plan(items[std::size_t(m - 1)]);
        break;
    case 41:
    case 42:
        ok = tous(1, m, plan);
        break;
    case 47:
        ok = m >= 2 && tous(1, m - 1, objetQ) && l.plan(items[std::size_t(m - 1)]);
        break;
    case 48:
        ok = m >= 2 && tous(1, m, objetQ);
        break;
    case 49:
        ok = true;
        // Each item must name an object. The first failure shows a message naming that item and
        // stops the read.
        for (int k = 1; k <= m && ok; ++k) {
            if (!l.objetQuelconque(items[std::size_t(k - 1)])) {
                afficheMessage("Il n'y a pas d'arc " + items[std::size_t(k - 1)] + ".", "Test impossible");
                ok = false;
            }
        }
        break;
    case 34:
    case 46:
    case 51:
    case 52:
    case 53:
    case 59:
    case 71:
        ok = tous(1, m, objetQ);
        break;
    case 55:
    case 56:
    case 67:
        // Exactly two objects are required.
        ok = m == 2 && tous(1, m, objetQ);
        break;
    case 61:
    case 62:
    case 63:
    case 64: {
        // Code 64 takes three operands and codes 61 to 63 take two. Item k is a number in real
        // place k or an object in object place k.
        const int attendu = code == 64 ? 3 : 2;
        ok = m == attendu;
        for (int k = 1; k <= m && ok; ++k)
            ok = l.nombreOuObjet(items[std::size_t(k - 1)], k, k);
        break;
    }
    case 65:
    case 66: {
        const int attendu = code == 65 ? 5 : 4;
        // The first two items are objects. For code 65 the next three items are bounds and for
        // code 66 the next two, stored from real place 1: item 3 goes to real 1.
        ok = m == attendu && tous(1, 2, objetQ);
        for (int k = 3; k <= m && ok; ++k)
            ok = l.nombreOuObjet(items[std::size_t(k - 1)], k, k - 2);
        // When the fifth item of code 65 was a number, so that object place 5 is unset, that
        // number must lie in (0, 500]. For example, 100 passes and 0 or 600 fail.
        if (ok && code == 65 && a.objets[5] == kAucunObjet) ok = a.reels[3] > 0 && a.reels[3] <= 500;
        break;
    }
    default:
        ok = false;
        break;
    }
    // Set on every path after the split, including a failed read, so a.nombre counts the places
    // reached so far.
    a.nombre = uint8_t(l.place);
    return ok;
}

// Maps the derived codes onto the predicates of evaluePredicat. A true variante flag asks for the
// negated answer. Codes 30 and 63 are built from two evaluations or from swapped operands. Any
// code of 72 or more leaves r as the caller built it.
void evalueTestParCode(const TfigureKalmetra& f, uint8_t code, const TArgumentsTest& a, TReponseTest& r) {
    switch (code) {
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        // Codes 13 to 19 are the negations of codes 1 to 7: 13 evaluates 1, and 19 evaluates 7.
        evaluePredicat(f, uint8_t(code - 12), a, true, r);
        return;
    case 20:
        evaluePredicat(f, 9, a, true, r);
        return;
    case 21:
        evaluePredicat(f, 11, a, true, r);
        return;
    case 32:
    case 33:
        evaluePredicat(f, uint8_t(code - 10), a, true, r);
        return;
    case 30: {
        // Both partial answers start from the same state as r, so neither sees fields set by the
        // other.
        TReponseTest coplanaires = r, paralleles = r;
        evaluePredicat(f, 31, a, false, coplanaires);
        evaluePredicat(f, 22, a, false, paralleles);
        r.indecidable = coplanaires.indecidable || paralleles.indecidable;
        // Code 30 holds for coplanar lines that are not parallel; either part being undecidable
        // makes the whole undecidable.
        r.vrai = coplanaires.vrai && !paralleles.vrai;
        return;
    }
    case 63: {
        TArgumentsTest echange = a;
        // With objects and reals of the two operands exchanged, ordreDeDeux checks second ≤ first,
        // so code 63 holds when the first operand is at least the second.
        std::swap(echange.objets[1], echange.objets[2]);
        std::swap(echange.reels[1], echange.reels[2]);
        evaluePredicat(f, 62, echange, false, r);
        return;
    }
    default:
        if (code < 72) evaluePredicat(f, code, a, false, r);
        return;
    }
}

namespace {

void reinitialiseResultat(TResultatTest& r) {
    r.vrai = false;
    // argumentsLus starts true; only a failed read of the arguments sets it to false.
    r.argumentsLus = true;
    r.indecidable = false;
    r.qualificatifSignale = false;
    r.qualificatif = 0;
    // A record used again holds no counter-example of an earlier run.
    r.nombreContreExemple = 0;
    r.ensembleContreExemple.reset();
    r.nombreValeursContreExemple = 0;
}

// A set with every antecedent of its objects, and theirs: one downward pass,
// every object coming after its antecedents.
TEnsembleObjets fermeAntecedents(const TfigureKalmetra& f, TEnsembleObjets ensemble) {
    // Walks from the last object down to the first non-predefined one. Antecedents have lower
    // numbers than their object, so each antecedent added is still ahead in the loop and gets its
    // own antecedents added. Predefined objects are never expanded.
    for (int i = f.nombreObjets; i > kObjetsPredefinis; --i)
        if (ensemble.test(std::size_t(i))) ensemble |= ensembleDesAntecedents(f, i);
    return ensemble;
}

// The objects a test reads: its arguments and all their antecedents.
TEnsembleObjets objetsLusParLeTest(const TfigureKalmetra& f, const TArgumentsTest& a) {
    TEnsembleObjets lus;
    // Only the first a.nombre places, capped at kMaxArgumentsTest, are taken as arguments.
    for (int k = 1; k <= a.nombre && k <= kMaxArgumentsTest; ++k)
        lus.set(a.objets[std::size_t(k)]);
    return fermeAntecedents(f, lus);
}

// The objects of the set recomputed in construction order, after the set is
// closed over their dependants. A trial on a figure that is put back after
// the test computes only what it reads (lus: closed over antecedents) and
// what the moved objects stand on; the other dependants would be thrown
// away unread.
void recalculeEnsemble(TfigureKalmetra& f, TEnsembleObjets changes, bool garderFigure,
                       const TEnsembleObjets& lus) {
    if (garderFigure) {
        // When the figure is kept, every dependant is recomputed, since the values stay in the
        // figure after the test.
        recalculeDependants(f, changes);
        return;
    }
    // A glued point that the test reads follows its object: that object is
    // computed too, with what it stands on; when that holds a glued point in
    // its turn, the object of that one as well, down a chain of any length.
    TEnsembleObjets utiles = lus | fermeAntecedents(f, changes);
    // Each pass adds the antecedents of the objects that the objects in utiles are glued to. The
    // loop stops at the first pass that adds nothing. Each productive pass adds at least one
    // object, so nombreObjets passes are enough.
    for (int passe = 0; passe < f.nombreObjets; ++passe) {
        TEnsembleObjets colles;
        for (int i = kObjetsPredefinis + 1; i <= f.nombreObjets; ++i)
            if (utiles.test(std::size_t(i)) && objet(f, i).pointColle != 0)
                colles.set(objet(f, i).pointColle);
        const TEnsembleObjets avant = utiles;
        utiles |= fermeAntecedents(f, colles);
        if (utiles == avant) break;
    }
    // The computation every road that moves free objects ends in (the
    // dependants, then the glued points that follow them), held to what the
    // test uses; nothing is drawn, the figure is put back after the test.
    calculeDependantsParmi(f, changes, utiles);
}

// Returns the first k from 1 to 9 whose count is not below the next one, else 10. For example,
// counts 0, 2, 5, 0 for qualifiers 1 to 4 give 3. When nothing was counted, the result is 1.
uint8_t choisitQualificatif(const std::array<int, 12>& comptes) {
    for (int k = 1; k <= 9; ++k)
        if (comptes[std::size_t(k)] >= comptes[std::size_t(k + 1)]) return uint8_t(k);
    return 10;
}

// Evaluates the test on the current values, then after each redraw of the free objects, until a
// pass is false or reports qualifier 255, or until d.nombreEssais redraws have been evaluated.
// res.vrai starts true, and only a failing pass clears it. Qualifiers seen along the way are
// tallied to pick the one reported.
void parcourtCandidatsDuTest(TfigureKalmetra& f, uint8_t code, const TArgumentsTest& a, TDescriptionTest& d,
                             const TNomsObjets& noms, uint8_t nombre, TResultatTest& res) {
    res.vrai = true;
    // comptes[k] counts the passes that reported qualifier k; qualifiers above 10 go into slot 10.
    std::array<int, 12> comptes{};
    bool qualificatifVu = false, indecidable = false;
    int essais = 0;
    TPlanTirages plan;
    TEnsembleObjets ensemblePlan;
    TEntreesEssai entrees;
    const TEnsembleObjets lus = objetsLusParLeTest(f, a);
    // genreEssais 0 draws from a plan prepared once for all passes. Other kinds fill per-object
    // entries from the description and redraw through testeParTiragesAleatoires.
    if (d.genreEssais == 0) {
        prepareTiragesAleatoires(f, noms, nombre, plan);
        ensemblePlan = ensembleDuPlan(plan);
    } else {
        for (int k = 1; k <= nombre; ++k) {
            entrees.noms[std::size_t(k)] = noms[std::size_t(k)];
            // Each varied object starts in a random direction, -1 or 1.
            entrees.directions[std::size_t(k)][0] = platform::entierAuHasard(2) == 0 ? -1 : 1;
            entrees.niveaux[std::size_t(k)] = int32_t(d.niveaux[std::size_t(k)]);
            entrees.aleatoire[std::size_t(k)] = d.aleatoire[std::size_t(k)];
            entrees.dansLeDessin[std::size_t(k)] = d.dansLeDessin[std::size_t(k)];
            entrees.veutLeDessin[std::size_t(k)] = d.dansLeDessin[std::size_t(k)];
        }
    }
    for (int passe = 1;; ++passe) {
        if (passe > 1) {
            TEnsembleObjets changes;
            if (d.genreEssais == 0) {
                ++essais;
                // With an empty plan, changes stays empty: the pass re-evaluates unchanged values
                // but still counts as a trial.
                if (plan.nombre > 0) {
                    retireValeursDuPlan(plan, f);
                    changes = ensemblePlan;
                }
            } else {
                testeParTiragesAleatoires(f, entrees, nombre, changes);
                ++essais;
            }
            // After a re-draw from the plan, a point free in a polygon is drawn
            // anew with uniform density over its polygon: the plan's two draws
            // in [0, 1) are plane coordinates along the two sides at its first
            // corner, and cover only the parallelogram of those sides (a third
            // of a regular hexagon).
            std::optional<ModeRetirageAleatoire> mode;
            // The ModeRetirageAleatoire object lives only until the end of this block, so it spans
            // the recomputation but not the evaluation.
            if (d.genreEssais == 0) mode.emplace(ensemblePlan);
            recalculeEnsemble(f, changes, d.garderFigure != 0, lus);
        }
        TReponseTest r;
        evalueTestParCode(f, code, a, r);
        // Qualifiers 0 and 255 are not tallied; 255 ends the run just below.
        if (r.qualificatif != 0 && r.qualificatif != 255) {
            qualificatifVu = true;
            ++comptes[std::size_t(std::min<int>(r.qualificatif, 10))];
        }
        if (r.indecidable) indecidable = true;
        // The first failing pass ends the run. The result becomes false and not undecidable. A
        // qualifier of 255 wins over the tallied ones, which are reported only if any was seen.
        if (!r.vrai || r.qualificatif == 255) {
            res.vrai = false;
            res.indecidable = false;
            res.qualificatifSignale = qualificatifVu || r.qualificatif == 255;
            if (r.qualificatif == 255)
                res.qualificatif = 255;
            else if (qualificatifVu)
                res.qualificatif = choisitQualificatif(comptes);
            return;
        }
        // essais counts redraws, so with nombreEssais 3 there are four evaluations: the current
        // values, then three redraws. A count of 0 or less allows only the first.
        if (essais >= d.nombreEssais) {
            res.indecidable = indecidable;
            res.qualificatifSignale = qualificatifVu;
            if (qualificatifVu) res.qualificatif = choisitQualificatif(comptes);
            return;
        }
    }
}

// The free objects a run moves.
void objetsAVarier(const TfigureKalmetra& f, const TDescriptionTest& d, TNomsObjets& noms, uint8_t& nombre) {
    nombre = 0;
    if (!d.nomsAVarier.empty()) listeObjetsLibresNommes(f, d.nomsAVarier, noms, nombre);
    // When the named list gives no object, or returns a count of 255, the free objects except
    // those to keep are used instead.
    if (nombre == 0 || nombre == 255) listeObjetsLibresSauf(f, d.nomsAGarder, noms, nombre);
}

} // namespace

// A single evaluation on the figure's current values, with no redraws; the figure's values are not
// changed here.
void evalueTestValeursActuelles(const TRequeteTest& q, TResultatTest& res) {
    reinitialiseResultat(res);
    fixeToleranceTest(q.tolerance);
    // A null figure leaves the reset result: false, arguments read, nothing signalled.
    if (!q.figure) return;
    TArgumentsTest a;
    if (!lisArgumentsDuTest(*q.figure, q.code, q.arguments, a)) {
        res.argumentsLus = false;
        return;
    }
    TReponseTest r;
    evalueTestParCode(*q.figure, q.code, a, r);
    res.vrai = r.vrai != 0;
    res.indecidable = r.indecidable != 0;
    // A qualifier of 255 counts as signalled even when the predicate did not set the flag.
    res.qualificatifSignale = r.qualificatifSignale != 0 || r.qualificatif == 255;
    res.qualificatif = r.qualificatif;
}

// Reads the arguments, picks the free objects to vary and runs the trials. When the test fails, it
// records the varied objects and their values as a counter-example. Unless d.garderFigure is set,
// a snapshot taken first is restored on every return path after it.
void evalueTest(const TRequeteTest& q, TDescriptionTest& d, TResultatTest& res) {
    fixeToleranceTest(q.tolerance);
    reinitialiseResultat(res);
    if (!q.figure) return;
    TfigureKalmetra& f = *q.figure;
    const bool garder = d.garderFigure != 0;
    // The figure comes back as it was, whatever the run does to its values
    // (also when an internal error leaves the run).
    std::optional<GardeInstantane> garde;
    if (!garder) {
        garde.emplace(f);
        // If no snapshot can be taken, nothing is evaluated and the reset result stands.
        if (!garde->pris()) return;
    }
    // Does nothing when the figure is kept, because no snapshot was taken then.
    auto remetFigure = [&] {
        if (!garde) return;
        garde->annule();
        reconstruitDessin(f);
    };
    TArgumentsTest a;
    if (!lisArgumentsDuTest(f, q.code, q.arguments, a)) {
        res.argumentsLus = false;
        remetFigure();
        return;
    }
    TNomsObjets noms;
    uint8_t nombre = 0;
    objetsAVarier(f, d, noms, nombre);
    // Entries 2 to 20 take the settings of entry 1, so every varied object shares the first one's
    // settings. This writes into the caller's description.
    for (int k = 2; k <= 20; ++k) {
        d.dansLeDessin[std::size_t(k)] = d.dansLeDessin[1];
        d.aleatoire[std::size_t(k)] = d.aleatoire[1];
        d.niveaux[std::size_t(k)] = d.niveaux[1];
    }
    // With nothing to vary, the answer is one evaluation on the current values, as in
    // evalueTestValeursActuelles.
    if (nombre == 0) {
        TReponseTest r;
        evalueTestParCode(f, q.code, a, r);
        res.vrai = r.vrai != 0;
        res.indecidable = r.indecidable != 0;
        res.qualificatifSignale = r.qualificatifSignale != 0 || r.qualificatif == 255;
        res.qualificatif = r.qualificatif;
    } else {
        parcourtCandidatsDuTest(f, q.code, a, d, noms, nombre, res);
        if (!res.vrai) {
            std::string liste;
            // The names are joined with spaces and read back as object numbers, so the
            // counter-example is stored as a set of objects.
            for (int k = 1; k <= nombre; ++k)
                liste += (k > 1 ? " " : "") + noms[std::size_t(k)];
            TListeObjets objets{};
            uint8_t compte = 0;
            uint16_t erreur = 0;
            litListeObjetsLibres(f, liste, kModeLectureTest, objets, compte, erreur);
            res.ensembleContreExemple.reset();
            for (int k = 1; k <= compte; ++k)
                res.ensembleContreExemple.set(objets[std::size_t(k)]);
            // A name listed twice counts once.
            res.nombreContreExemple = uint8_t(res.ensembleContreExemple.count());
            // The values are read while the figure still holds the failing draw, before
            // remetFigure puts the snapshot back.
            litValeursObjetsLibres(f, res.ensembleContreExemple, res.valeursContreExemple,
                                   res.nombreValeursContreExemple);
        }
    }
    // Reached on every path after the snapshot except the early argument failure, which restores
    // it itself.
    remetFigure();
}

namespace {

// The answer of the entries by kind and by code.
int reponseParQualificatif(const TResultatTest& r, bool avec255) {
    // Gives 0 for true and 1 for false. A signalled qualifier 1 gives 2, qualifier 2 gives 3, and
    // 255 gives 4 when avec255 is set; other qualifiers keep 0 or 1. For example, a false result
    // with qualifier 2 gives 3.
    int reponse = r.vrai ? 0 : 1;
    if (r.qualificatifSignale) {
        if (r.qualificatif == 1) reponse = 2;
        if (r.qualificatif == 2) reponse = 3;
        if (avec255 && r.qualificatif == 255) reponse = 4;
    }
    return reponse;
}

// Builds a request from the arguments cut to 255 characters. Code 0 returns a default result
// without evaluating. Mode 1 evaluates the current values; any other mode runs trials with a
// default description.
TResultatTest lance(TfigureKalmetra& f, const std::string& arguments, uint8_t code, uint8_t mode,
                    uint8_t tolerance) {
    TRequeteTest q;
    q.figure = &f;
    q.code = code;
    q.tolerance = tolerance;
    q.arguments = arguments.substr(0, 255);
    TResultatTest r;
    if (code == 0) return r;
    if (mode == 1) {
        evalueTestValeursActuelles(q, r);
    } else {
        TDescriptionTest d;
        evalueTest(q, d, r);
    }
    return r;
}

// The code of the equality test for objects of each nature; any other nature gives 0, which lance
// answers without evaluating.
uint8_t codeDeNature(uint8_t nature) {
    switch (nature) {
    case kNaturePoint:
        return 7;
    case kNatureSegment:
        return 26;
    case kNatureDroite:
        return 24;
    case kNatureDemiDroite:
        return 25;
    case kNatureCercle:
        return 46;
    case kNatureArcDeCercle:
        return 49;
    case kNatureRepere:
        return 71;
    case kNatureNombreReel:
        return 61;
    case kNatureFonction:
        return 65;
    case kNatureUniteDeLongueur:
        return 67;
    case kNatureVecteur:
        return 34;
    case kNatureTransformation:
        return 59;
    case kNatureSuite:
        return 66;
    case kNaturePolyedreConvexe:
        return 53;
    case kNaturePolygoneConvexe:
        return 55;
    case kNatureSphere:
        return 51;
    case kNaturePlan:
        return 41;
    case kNatureCylindre:
    case kNatureCone:
    case kNatureTroncDeCone:
        return 52;
    default:
        return 0;
    }
}

// The code of the "points on this support" test for each support nature; any other nature gives 0.
uint8_t codeDeSupport(uint8_t nature) {
    switch (nature) {
    case kNatureSegment:
        return 2;
    case kNatureDroite:
        return 1;
    case kNatureDemiDroite:
        return 3;
    case kNatureCercle:
        return 4;
    case kNatureArcDeCercle:
        return 5;
    case kNatureSphere:
        return 12;
    case kNaturePlan:
        return 11;
    default:
        return 0;
    }
}

int reponseRelation(const TResultatTest& r, uint8_t mode) {
    // The answer 2 for undecidable exists only in mode 1; otherwise an undecidable result answers
    // 0 or 1 from vrai.
    if (mode == 1 && r.indecidable) return 2;
    return r.vrai ? 0 : 1;
}

} // namespace

int testeExistenceObjetDeGenre(TfigureKalmetra& f, const std::string& arguments, uint8_t nature, uint8_t mode,
                               uint8_t tolerance) {
    const uint8_t code = codeDeNature(nature);
    // Only for code 65, ";100" is appended to the arguments before they are read.
    const std::string texte = code == 65 ? arguments + ";100" : arguments;
    return reponseParQualificatif(lance(f, texte, code, mode, tolerance), true);
}

int testePointSurObjet(TfigureKalmetra& f, const std::string& arguments, uint8_t natureSupport, uint8_t mode,
                       uint8_t tolerance) {
    return reponseRelation(lance(f, arguments, codeDeSupport(natureSupport), mode, tolerance), mode);
}

int testeRelation(TfigureKalmetra& f, const std::string& arguments, uint8_t code, uint8_t mode,
                  uint8_t tolerance) {
    return reponseRelation(lance(f, arguments, code, mode, tolerance), mode);
}

// Runs with tolerance 0, and without the answer 4 for qualifier 255.
int testeParCode(TfigureKalmetra& f, const std::string& arguments, uint8_t code, uint8_t mode) {
    return reponseParQualificatif(lance(f, arguments, code, mode, 0), false);
}

int testeObjetVariable(TfigureKalmetra& f, const std::string& nom, uint8_t mode) {
    // 0 means the object varies. Mode 1 checks by redrawing; any other mode searches its
    // antecedents for a free object.
    if (mode == 1) return testeObjetVariableParTirages(f, nom) ? 0 : 1;
    return aDesAntecedentsVariables(f, nom) ? 0 : 1;
}

bool testeObjetVariableParTirages(TfigureKalmetra& f, const std::string& nom) {
    // Without a snapshot the answer is false. Once taken, the Reconstruit object below restores it
    // and rebuilds the drawing on every return path after it.
    GardeInstantane garde(f);
    if (!garde.pris()) return false;
    struct Reconstruit {
        TfigureKalmetra& f;
        GardeInstantane& garde;
        ~Reconstruit() {
            garde.annule();
            reconstruitDessin(f);
        }
    } reconstruit{f, garde};
    const int i = numeroObjetDeNotation(f, nom);
    if (i == 0) return false;
    TDescriptionTest d;
    TNomsObjets noms;
    uint8_t nombre = 0;
    objetsAVarier(f, d, noms, nombre);
    if (nombre == 0) return false;
    TPlanTirages plan;
    prepareTiragesAleatoires(f, noms, nombre, plan);
    if (plan.nombre == 0) return false;
    TEnsembleObjets lus;
    lus.set(std::size_t(i));
    lus = fermeAntecedents(f, lus);
    // At most kMaxValeursLibres values of the object are watched.
    const int n = std::min<int>(objet(f, i).nombreValeurs, kMaxValeursLibres);
    std::array<double, kMaxValeursLibres + 1> avant{};
    for (int k = 1; k <= n; ++k)
        avant[std::size_t(k)] = valeurObjet(f, i, k);
    // With a default description this runs nombreEssais + 1 redraws, essai going from 0 to
    // nombreEssais.
    for (int essai = 0; essai <= d.nombreEssais; ++essai) {
        retireValeursDuPlan(plan, f);
        const ModeRetirageAleatoire mode(ensembleDuPlan(plan)); // as in the trials of a test
        recalculeEnsemble(f, ensembleDuPlan(plan), false, lus);
        for (int k = 1; k <= n; ++k) {
            const double v = valeurObjet(f, i, k);
            // Each value is compared with the previous draw, not with the original. A step of more
            // than 0.1 in any value means the object varies, so 1.0, 1.05, 1.12 is never detected.
            if (std::fabs(v - avant[std::size_t(k)]) > 0.1) return true;
            avant[std::size_t(k)] = v;
        }
    }
    return false;
}

// A breadth-first walk over antecedents, starting with the named object itself. It answers true at
// the first object with no prototype and a free construction code. vus keeps shared antecedents
// from being visited twice. An unread name or a read error gives false.
bool aDesAntecedentsVariables(const TfigureKalmetra& f, const std::string& nom) {
    uint8_t i = 0;
    uint16_t erreur = 0;
    numeroObjetDeNomEtGenre(f, nom, kModeLectureTest, erreur, i);
    if (i == 0 || !lectureReussie(erreur)) return false;
    TEnsembleObjets vus;
    std::vector<int> generation{i};
    vus.set(i);
    while (!generation.empty()) {
        std::vector<int> suivante;
        for (int n : generation) {
            const TObjetFigure& o = objet(f, n);
            if (o.numeroPrototype == 0 && estConstructionLibre(o.codeConstruction)) return true;
            const TEnsembleObjets parents = ensembleDesAntecedents(f, n);
            for (int p = 1; p <= f.nombreObjets; ++p) {
                if (parents.test(std::size_t(p)) && !vus.test(std::size_t(p))) {
                    vus.set(std::size_t(p));
                    suivante.push_back(p);
                }
            }
        }
        generation = std::move(suivante);
    }
    return false;
}

} // namespace km32
