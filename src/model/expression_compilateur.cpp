// The recursive descent of the expression compiler and its optimisation:
// each sub-text is split at its rightmost operator of lowest precedence,
// every operation becomes one instruction over numbered slots, identical
// instructions are shared, constant ones are folded, and the byte list is
// written.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "base/erreur.h"
#include "model/analyse_expression.h"
#include "model/expression_erreurs.h"
#include "model/operations.h"

namespace km32 {

namespace {

// Caps the instructions made during the descent, counted before sharing and folding, so a text
// with 41 operations is refused even when several of them would later be shared; ajouteInstruction
// and ajouteChargement both check it.
constexpr int kMaxInstructions = 40;
// "An expression has at most 40 operations." (one of our own phrases).
constexpr uint16_t kPhraseOperationsExpression = 9944;

bool estMajuscule(uint8_t c) {
    return c >= 'A' && c <= 'Z';
}
bool estChiffre(uint8_t c) {
    return c >= '0' && c <= '9';
}
// A first byte from 1 to 31 is a function token, so analyseSousExpression reads the sub-text as a
// call of that function.
bool estCodeFonction(uint8_t c) {
    return c >= 1 && c <= 31;
}
bool estRelation(uint8_t c) {
    return c == '<' || c == '=' || c == '>' || c == kJetonDifferent || c == kJetonSuperieurOuEgal ||
           c == kJetonInferieurOuEgal;
}
// These function tokens are classed Appel2, so compileAppelN splits their inside at one top-level
// comma.
bool estFonctionDeuxArguments(uint8_t c) {
    return c == kJetonMin || c == kJetonMax || c == kJetonAnp || c == kJetonCnp || c == kJetonDist ||
           c == kJetonVecAB;
}

// A character after which a + or - is the sign of what follows, not a
// binary operator (x^-1, 2*-3, a>-1).
bool estOperateur(uint8_t c) {
    // Used only for the group-4 test in analyseSousExpression: "2--3" skips the rightmost "-"
    // because a "-" precedes it, then splits at the first one into "2" and "-3".
    return c == '^' || c == '*' || c == '/' || c == '&' || c == kJetonProduitVectoriel || c == ',' ||
           c == kJetonEt || c == kJetonOu || c == kJetonNon || estRelation(c) || c == '+' || c == '-';
}

// The operator groups, lowest precedence first.
bool dansGroupe(int groupe, uint8_t c) {
    // analyseSousExpression tries the groups from 0 upward, so a text splits first at a comma and
    // last at "^". In "A+B*C", group 4 finds "+" before group 6 is tried, so "*" binds tighter. A
    // group outside 0 to 8 matches nothing.
    switch (groupe) {
    case 0:
        return c == ',';
    case 1:
        return c == kJetonEt || c == kJetonOu;
    case 2:
        return c == kJetonNon;
    case 3:
        return estRelation(c);
    case 4:
        return c == '+' || c == '-';
    case 5:
        return c == kJetonProduitVectoriel;
    case 6:
        return c == '*' || c == '/';
    case 7:
        return c == '&';
    case 8:
        return c == '^';
    default:
        return false;
    }
}
// Must equal the number of groups that dansGroupe knows, 0 to 8.
constexpr int kNombreGroupes = 9;

// True when the "(" at position debut is closed by the text's last character.
bool parentheseFermeeEnFin(std::string_view t, std::size_t debut) {
    // Returns at the first return to depth 0, so "(A)+(B)" from position 0 gives false: its first
    // ")" is not the last character. A text that never balances also gives false.
    int profondeur = 0;
    for (std::size_t i = debut; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        if (t[i] == ')') {
            --profondeur;
            if (profondeur == 0) return i + 1 == t.size();
        }
    }
    return false;
}

// Top-level commas of a text.
std::vector<std::size_t> virgulesDeSurface(std::string_view t) {
    // Commas inside nested parentheses are skipped: "A,MAX(B,C)" gives the single position 1.
    std::vector<std::size_t> v;
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        if (t[i] == ')') --profondeur;
        if (t[i] == ',' && profondeur == 0) v.push_back(i);
    }
    return v;
}

std::optional<double> lisNombre(std::string_view t) {
    // Accepts only digits with at most one inner point: no sign, no exponent, and ".5" or "5."
    // fail. "3.25" gives 3.25. A sign is handled as a unary operator by compileUnaire.
    if (t.empty() || t.front() == '.' || t.back() == '.') return std::nullopt;
    int points = 0;
    for (char c : t) {
        if (c == '.')
            ++points;
        else if (!estChiffre(uint8_t(c)))
            return std::nullopt;
    }
    if (points > 1) return std::nullopt;
    double v = 0;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed, so any rest left by from_chars makes the number unreadable.
    if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

// One operation over slots: code is the opcode, resultat its first result slot (a vector kind
// takes three), operandes the slots it reads. ote marks an instruction dropped by sharing or
// folding; it stays in the vector until optimiseEtEcrit copies the others.
struct Instruction {
    uint8_t code = 0;
    uint8_t resultat = 0;
    uint8_t genre = 0;
    uint8_t nombreOperandes = 0;
    // Sharing compares the whole array, so unused entries must stay zero; the shown callers fill
    // at most three.
    std::array<uint8_t, 10> operandes{};
    bool ote = false;
};

// What a compiled sub-text gives: its slot and kind, its top operator, and
// for a binary operation its right operand (the middle of a chain 0<a<1).
struct Resultat {
    // Slot 0 means no slot. operateur is the top operator, "(" for a bracketed text, or the
    // function token of a call; compileBinaire reads it to refuse A/B/C or A^B^C and to detect
    // relation chains.
    uint8_t casee = 0;
    uint8_t genre = 0;
    uint8_t operateur = 0;
    uint8_t milieu = 0;
    uint8_t genreMilieu = 0;
};

// Constants of the expression live in the slot range kCasePremiereConstante to
// kCaseDerniereConstante; nothing else counts as constant.
bool estCaseConstante(int c) {
    return c >= kCasePremiereConstante && c <= kCaseDerniereConstante;
}

class Compilation {
  public:
    // Both references must outlive the compilation: results go straight into the analysis and the
    // error number.
    Compilation(TAnalyseExpression& a, uint16_t& erreur) : a_(a), erreur_(erreur) {
        // A limit named by an earlier expression does not name this one's.
        etatErreurs().limiteAtteinte = 0;
        // In the plane-equation mode the first three variable slots are marked as depending on X,
        // Y, Z; verifieModePlan spreads the mark to every result computed from them.
        if (etatCompilateur().modeEquationPlan)
            for (int c = kCasePremiereVariable; c < kCasePremiereVariable + 3; ++c)
                marquees_[std::size_t(c)] = true;
    }

    bool compile(std::string_view texte, Resultat& r);
    void optimiseEtEcrit(const Resultat& r);

  private:
    // Stores the phrase number and returns false, so each check can end with return echec(n).
    bool echec(uint16_t n) {
        erreur_ = n;
        return false;
    }
    // The 41st operation: the expression is full (535), and its report
    // names that limit rather than a full figure.
    bool tropDOperations() {
        etatErreurs().limiteAtteinte = kPhraseOperationsExpression;
        return echec(kStructureSaturee);
    }
    bool ajouteConstante(uint8_t& casee, double valeur);
    bool ajouteInstruction(uint8_t code, uint8_t genre, std::initializer_list<uint8_t> operandes,
                           uint8_t& casee);
    bool ajouteChargement(uint8_t code, const uint8_t* arguments, int k, uint8_t& casee);
    bool verifieModePlan(const Instruction& ins);
    bool compileBinaire(std::string_view texte, const SousExpression& s, Resultat& r);
    bool compileAppel1(std::string_view texte, Resultat& r);
    bool compileAppelN(std::string_view texte, int n, Resultat& r);
    bool compileUnaire(std::string_view texte, const SousExpression& s, Resultat& r);

    TAnalyseExpression& a_;
    uint16_t& erreur_;
    std::vector<Instruction> instructions_;
    // Intermediate slots are handed out in order and never reused during the descent;
    // optimiseEtEcrit renumbers them after removals.
    int prochaineCase_ = kCasePremierIntermediaire;
    // Indexed by slot number; a uint8_t slot always fits in 256 entries.
    std::array<bool, 256> marquees_{};
};

// Equal values share one slot, compared exactly with ==: in "2*A+2" the second 2 reuses the first
// one's slot. A new value takes the next constant slot, or fails with 565 when the table is full.
bool Compilation::ajouteConstante(uint8_t& casee, double valeur) {
    for (int c = kCasePremiereConstante; c <= a_.derniereCaseConstante; ++c)
        if (constanteAnalyse(a_, c) == valeur) {
            casee = uint8_t(c);
            return true;
        }
    if (a_.derniereCaseConstante >= kCaseDerniereConstante) return echec(565);
    ++a_.derniereCaseConstante;
    a_.constantes[std::size_t(a_.derniereCaseConstante - kCasePremiereConstante)] = valeur;
    casee = a_.derniereCaseConstante;
    return true;
}

// In the plane-equation mode a value that depends on X, Y, Z may only be
// added, subtracted, negated, multiplied by an independent value or divided
// by one.
bool Compilation::verifieModePlan(const Instruction& ins) {
    // Counts the dependent operands; code 1 negates, 31 and 32 add and subtract, 33 multiplies
    // when only one factor is dependent, and 34 divides only by an independent divisor. So X*2
    // passes, while X*Y, 2/X, a relation or a load reading X fail with 658.
    if (!etatCompilateur().modeEquationPlan) return true;
    int nombreMarques = 0;
    for (int k = 0; k < ins.nombreOperandes; ++k)
        if (marquees_[ins.operandes[std::size_t(k)]]) ++nombreMarques;
    if (nombreMarques == 0) return true;
    const bool permis = ins.code == 1 || ins.code == 31 || ins.code == 32 ||
                        (ins.code == 33 && nombreMarques == 1) ||
                        (ins.code == 34 && !marquees_[ins.operandes[1]]);
    if (!permis) return echec(658);
    // Marking the result makes any later use of it obey the same rule.
    marquees_[ins.resultat] = true;
    return true;
}

bool Compilation::ajouteInstruction(uint8_t code, uint8_t genre, std::initializer_list<uint8_t> operandes,
                                    uint8_t& casee) {
    // A vector needs its three slots prochaineCase_ to prochaineCase_+2 within kNombreCases. The
    // plane check runs before the slot is reserved, so a refused instruction consumes neither slot
    // nor count.
    const int taille = genre == kGenreVecteur ? 3 : 1;
    if (int(instructions_.size()) >= kMaxInstructions) return tropDOperations();
    if (prochaineCase_ + taille - 1 > kNombreCases) return echec(kStructureSaturee);
    Instruction ins;
    ins.code = code;
    ins.genre = genre;
    ins.resultat = uint8_t(prochaineCase_);
    for (uint8_t o : operandes)
        ins.operandes[ins.nombreOperandes++] = o;
    if (!verifieModePlan(ins)) return false;
    prochaineCase_ += taille;
    instructions_.push_back(ins);
    casee = ins.resultat;
    return true;
}

// A load always yields one number in one slot; its opcode is 200 plus the rank of the function
// object, and its k operands are the argument slots.
bool Compilation::ajouteChargement(uint8_t code, const uint8_t* arguments, int k, uint8_t& casee) {
    if (int(instructions_.size()) >= kMaxInstructions) return tropDOperations();
    if (prochaineCase_ > kNombreCases) return echec(kStructureSaturee);
    Instruction ins;
    ins.code = code;
    ins.genre = kGenreNombre;
    ins.resultat = uint8_t(prochaineCase_);
    for (int i = 0; i < k; ++i)
        ins.operandes[ins.nombreOperandes++] = arguments[i];
    if (!verifieModePlan(ins)) return false;
    ++prochaineCase_;
    instructions_.push_back(ins);
    casee = ins.resultat;
    return true;
}

// r is reset first, so fields a branch does not set stay zero. A malformed call gives 580, any
// other syntax error 563.
bool Compilation::compile(std::string_view texte, Resultat& r) {
    const SousExpression s = analyseSousExpression(texte, a_);
    r = Resultat{};
    if (s.erreurSyntaxe) {
        const bool appel = s.classe == ClasseSousExpression::Appel1 ||
                           s.classe == ClasseSousExpression::Appel2 ||
                           s.classe == ClasseSousExpression::Appel3;
        return echec(appel ? 580 : 563);
    }
    switch (s.classe) {
    // A top-level comma outside a call's argument list is refused.
    case ClasseSousExpression::Liste:
        return echec(594);
    case ClasseSousExpression::Binaire:
        return compileBinaire(texte, s, r);
    case ClasseSousExpression::PrefixeUnaire:
    case ClasseSousExpression::PostfixeUnaire:
        return compileUnaire(texte, s, r);
    case ClasseSousExpression::Appel1:
        return compileAppel1(texte, r);
    case ClasseSousExpression::Appel2:
        return compileAppelN(texte, 2, r);
    case ClasseSousExpression::Appel3:
        return compileAppelN(texte, 3, r);
    case ClasseSousExpression::Parentheses:
        // Setting "(" as top operator lets "(A/B)/C" pass the chained-division check and keeps
        // "(0<A)<1" from being read as a chain.
        if (!compile(texte.substr(1, texte.size() - 2), r)) return false;
        r.operateur = '(';
        return true;
    case ClasseSousExpression::Operande: {
        // A declared letter is read from its own slot with no instruction; slot 0 means the letter
        // is not declared.
        const std::size_t l = std::size_t(uint8_t(texte[0]) - 'A');
        if (a_.casesLettres[l] == 0) return echec(563);
        r.casee = a_.casesLettres[l];
        r.genre = a_.genresLettres[l];
        return true;
    }
    case ClasseSousExpression::Constante:
        r.genre = kGenreNombre;
        return ajouteConstante(r.casee, s.valeur);
    default:
        return echec(563);
    }
}

// Both sides are compiled before this operation, so their instructions precede it in the list, the
// order execution needs.
bool Compilation::compileBinaire(std::string_view texte, const SousExpression& s, Resultat& r) {
    Resultat g, d;
    if (!compile(texte.substr(0, s.position), g)) return false;
    if (!compile(texte.substr(s.position + 1), d)) return false;
    uint8_t op = s.operateur;
    const bool inferieur = op == '<' || op == kJetonInferieurOuEgal;
    const bool superieur = op == '>' || op == kJetonSuperieurOuEgal;
    const bool gaucheInferieur = g.operateur == '<' || g.operateur == kJetonInferieurOuEgal;
    const bool gaucheSuperieur = g.operateur == '>' || g.operateur == kJetonSuperieurOuEgal;
    // The rightmost relation is split first, so "0<A<=1" gives left "0<A" with middle A; an
    // instruction A<=1 is added and op becomes et, joining the two relations with code 47. Since
    // the chain's top operator then becomes et, a third link such as 0<A<B<1 is compared as
    // relation with number and fails with 586, as does a mixed 0<A>1.
    if ((inferieur && gaucheInferieur) || (superieur && gaucheSuperieur)) {
        // 0<a<=1 is 0<a et a<=1.
        if (g.genreMilieu != kGenreNombre) return echec(586);
        uint8_t casee = 0;
        if (!ajouteInstruction(codeOperationDuSymbole(op, kGenreNombre, kGenreNombre), kGenreRelation,
                               {g.milieu, d.casee}, casee))
            return false;
        d.milieu = d.casee;
        d.genreMilieu = d.genre;
        d.casee = casee;
        d.genre = kGenreRelation;
        op = kJetonEt;
    }
    uint8_t genre = 0, code = 0;
    // Only a failure writes the error number, so the test looks for 586 rather than for any
    // nonzero value.
    typesCompatibles(g.genre, d.genre, op, erreur_, genre, code);
    if (erreur_ == 586) return false;
    // The dot and vector products divide by the unit of length at run time (opcodes 161 and 134 in
    // executeInstructions).
    if (op == '&' || op == kJetonProduitVectoriel) a_.drapeauUnite = 1;
    // Splitting at the rightmost operator makes "A/B*C" a product whose left side is "A/B"; such
    // forms, A/B/C, division by a constant 0 and A^B^C are refused unless brackets make the order
    // explicit.
    if (op == '*' && g.operateur == '/') return echec(587);
    if (op == '/' && g.operateur == '/') return echec(588);
    if (op == '/' && estCaseConstante(d.casee) && constanteAnalyse(a_, d.casee) == 0) return echec(566);
    if (op == '^' && g.operateur == '^') return echec(589);
    r.operateur = op;
    r.milieu = d.casee;
    r.genreMilieu = d.genre;
    r.genre = genre;
    // An exponent counts as an integer only when it is a constant within 1e-10 of a whole number
    // and below 10 in size; "x^-1" qualifies because unary minus folds -1 into a constant.
    if (op == '^') {
        std::optional<long> n;
        if (estCaseConstante(d.casee)) {
            const double c = constanteAnalyse(a_, d.casee);
            if (std::fabs(c) < 10 && std::fabs(c - std::round(c)) <= 1e-10) n = std::lround(c);
        }
        // A vector may only be squared, through opcode 52, which executeInstructions divides by
        // the unit squared.
        if (g.genre == kGenreVecteur) {
            if (n != 2) return echec(563);
            a_.drapeauUnite = 1;
            return ajouteInstruction(52, kGenreNombre, {g.casee}, r.casee);
        }
        if (n == -1) return ajouteInstruction(2, kGenreNombre, {g.casee}, r.casee);
        if (n == 2) return ajouteInstruction(3, kGenreNombre, {g.casee}, r.casee);
        if (n == 3) return ajouteInstruction(4, kGenreNombre, {g.casee}, r.casee);
        // The test is on whether n holds a value, not on its value: A^4 and A^0 give 41, A^2.5 or
        // A^B give 42.
        return ajouteInstruction(n ? 41 : 42, kGenreNombre, {g.casee, d.casee}, r.casee);
    }
    return ajouteInstruction(code, genre, {g.casee, d.casee}, r.casee);
}

bool Compilation::compileUnaire(std::string_view texte, const SousExpression& s, Resultat& r) {
    const bool postfixe = s.classe == ClasseSousExpression::PostfixeUnaire;
    // analyseSousExpression classes every "non" as a prefix, so one found past position 0 means
    // text precedes it.
    if (!postfixe && s.position != 0) return echec(563); // text before a "non"
    Resultat x;
    if (!compile(postfixe ? texte.substr(0, texte.size() - 1) : texte.substr(1), x)) return false;
    const uint8_t op = s.operateur;
    r.operateur = op;
    r.genre = x.genre;
    const bool nombreOuVecteur = x.genre == kGenreNombre || x.genre == kGenreVecteur;
    switch (op) {
    // A unary plus emits nothing and passes the operand's slot on.
    case '+':
        if (!nombreOuVecteur) return echec(563);
        r.casee = x.casee;
        return true;
    case '-':
        if (!nombreOuVecteur) return echec(563);
        if (x.genre == kGenreVecteur) return ajouteInstruction(101, kGenreVecteur, {x.casee}, r.casee);
        // The opposite of a constant is a constant: x^-1 is an inverse.
        if (estCaseConstante(x.casee)) return ajouteConstante(r.casee, -constanteAnalyse(a_, x.casee));
        return ajouteInstruction(1, kGenreNombre, {x.casee}, r.casee);
    // "!" only arrives as a postfix, from analyseSousExpression.
    case '!':
        if (x.genre != kGenreNombre) return echec(563);
        return ajouteInstruction(5, kGenreNombre, {x.casee}, r.casee);
    // A squared vector uses opcode 182, the sum of squares over the unit squared; a squared number
    // uses opcode 3.
    case kJetonCarre:
        r.genre = kGenreNombre;
        if (x.genre == kGenreVecteur) {
            a_.drapeauUnite = 1;
            return ajouteInstruction(182, kGenreNombre, {x.casee}, r.casee);
        }
        if (x.genre != kGenreNombre) return echec(563);
        return ajouteInstruction(3, kGenreNombre, {x.casee}, r.casee);
    case kJetonNon:
        if (x.genre != kGenreNombre && x.genre != kGenreRelation) return echec(563);
        return ajouteInstruction(6, x.genre, {x.casee}, r.casee);
    default:
        return echec(563);
    }
}

// The syntax check in analyseSousExpression guarantees a "(" at position 1 and a ")" at the end,
// so dedans is the text between them.
bool Compilation::compileAppel1(std::string_view texte, Resultat& r) {
    const uint8_t f = uint8_t(texte[0]);
    const std::string_view dedans = texte.substr(2, texte.size() - 3);
    r.operateur = f;
    // vec accepts only one declared vector letter and returns its slot directly; anything else
    // gives 592.
    if (f == kJetonVec) {
        if (dedans.size() == 1 && estMajuscule(uint8_t(dedans[0]))) {
            const std::size_t l = std::size_t(uint8_t(dedans[0]) - 'A');
            if (a_.genresLettres[l] == kGenreVecteur && a_.casesLettres[l] != 0) {
                r.casee = a_.casesLettres[l];
                r.genre = kGenreVecteur;
                return true;
            }
        }
        return echec(592);
    }
    Resultat x;
    if (!compile(dedans, x)) return false;
    if (x.genre == kGenreRelation && f != kJetonMu) return echec(590);
    // mu reuses the relation's slot unchanged, only its kind becomes number, so no instruction is
    // added.
    if (f == kJetonMu) {
        if (x.genre != kGenreRelation) return echec(591);
        r.casee = x.casee;
        r.genre = kGenreNombre;
        return true;
    }
    r.genre = kGenreNombre;
    if (f == kJetonNorm) {
        if (x.genre != kGenreVecteur) return echec(563);
        a_.drapeauUnite = 1;
        return ajouteInstruction(181, kGenreNombre, {x.casee}, r.casee);
    }
    if (x.genre != kGenreNombre) return echec(563);
    if (estMajuscule(f)) {
        // Letters before the objects are variables: with 2 variables, D (index 3) gives rank 2 and
        // opcode 202, which executeInstructions passes to charge as rank 2.
        const int rang = int(f - 'A') + 1 - a_.nombreVariables; // place of the object in the header
        if (rang < 1) return echec(563);
        return ajouteChargement(uint8_t(200 + rang), &x.casee, 1, r.casee);
    }
    const uint8_t code = codeOperationDuSymbole(f, kGenreNombre, kGenreNombre);
    // Code 0 means the token is not a one-argument function.
    if (code == 0) return echec(563);
    return ajouteInstruction(code, kGenreNombre, {x.casee}, r.casee);
}

bool Compilation::compileAppelN(std::string_view texte, int n, Resultat& r) {
    const uint8_t f = uint8_t(texte[0]);
    const std::string_view dedans = texte.substr(2, texte.size() - 3);
    r.operateur = f;
    const std::vector<std::size_t> virgules = virgulesDeSurface(dedans);
    // Extra commas fall into the last argument: "MIN(A,B,C)" gives "A" and "B,C", and the second
    // is refused as a list with 594.
    if (int(virgules.size()) < n - 1) return echec(n == 2 ? 593 : 672);
    std::array<Resultat, 3> x;
    std::size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t fin = i < n - 1 ? virgules[std::size_t(i)] : dedans.size();
        if (!compile(dedans.substr(debut, fin - debut), x[std::size_t(i)])) return false;
        debut = fin + 1;
    }
    r.genre = kGenreNombre;
    if (estMajuscule(f)) {
        const int rang = int(f - 'A') + 1 - a_.nombreVariables;
        if (rang < 1) return echec(563);
        // For two arguments the third entry is the unused slot 0; only n are copied.
        const uint8_t arguments[3] = {x[0].casee, x[1].casee, x[2].casee};
        return ajouteChargement(uint8_t(200 + rang), arguments, n, r.casee);
    }
    // Both take two points: dist gives opcode 164, the distance over the unit, and vecAB gives
    // opcode 133, the vector b minus a.
    if (f == kJetonDist || f == kJetonVecAB) {
        if (x[0].genre != kGenrePoint || x[1].genre != kGenrePoint) return echec(563);
        if (f == kJetonDist) {
            a_.drapeauUnite = 1;
            return ajouteInstruction(164, kGenreNombre, {x[0].casee, x[1].casee}, r.casee);
        }
        r.genre = kGenreVecteur;
        return ajouteInstruction(133, kGenreVecteur, {x[0].casee, x[1].casee}, r.casee);
    }
    if (x[0].genre != kGenreNombre || x[1].genre != kGenreNombre) return echec(563);
    return ajouteInstruction(codeOperationDuSymbole(f, kGenreNombre, kGenreNombre), kGenreNombre,
                             {x[0].casee, x[1].casee}, r.casee);
}

// Sharing, folding, removal of unused constants, and the byte list.
void Compilation::optimiseEtEcrit(const Resultat& r) {
    // remplace maps each slot to the slot now holding its value; it starts as the identity.
    std::array<uint8_t, 256> remplace{};
    for (int c = 0; c < 256; ++c)
        remplace[std::size_t(c)] = uint8_t(c);
    auto substitue = [&](Instruction& ins) {
        for (int k = 0; k < ins.nombreOperandes; ++k)
            ins.operandes[std::size_t(k)] = remplace[ins.operandes[std::size_t(k)]];
    };

    // Sharing of identical instructions.
    for (std::size_t j = 0; j < instructions_.size(); ++j) {
        Instruction& ins = instructions_[j];
        // Operands are redirected before comparing, so duplicates collapse in chains: in "A*B+A*B"
        // the second product is dropped and the sum reads the first product twice.
        substitue(ins);
        for (std::size_t i = 0; i < j; ++i) {
            const Instruction& avant = instructions_[i];
            if (avant.ote || avant.code != ins.code || avant.genre != ins.genre ||
                avant.nombreOperandes != ins.nombreOperandes || avant.operandes != ins.operandes)
                continue;
            ins.ote = true;
            remplace[ins.resultat] = avant.resultat;
            break;
        }
    }

    // Folding of instructions whose operands are all constants.
    for (Instruction& ins : instructions_) {
        if (ins.ote) continue;
        substitue(ins);
        // Only scalar codes up to 48 are folded; vector operations and loads are left for run
        // time.
        if (ins.code > 48) continue;
        const int arite = ariteOperation(ins.code);
        if (arite != ins.nombreOperandes) continue;
        bool constantes = true;
        for (int k = 0; k < arite; ++k)
            constantes = constantes && estCaseConstante(ins.operandes[std::size_t(k)]);
        if (!constantes) continue;
        double valeur = 0;
        bool erreur = false;
        const double x = constanteAnalyse(a_, ins.operandes[0]);
        // Folding uses the same functions as execution; an impossible computation gives 566 and
        // nothing is written.
        if (arite == 1)
            calculeFonctionUnaire(ins.code, valeur, erreur, x);
        else
            calculeOperationBinaire(ins.code, valeur, erreur, x, constanteAnalyse(a_, ins.operandes[1]));
        if (erreur) {
            erreur_ = 566;
            return;
        }
        uint8_t casee = 0;
        // The folded value becomes a constant slot, so later instructions reading this result
        // become foldable in the same forward pass: "2*3+A" first gives 6, then 6+A stays.
        if (!ajouteConstante(casee, valeur)) return;
        ins.ote = true;
        remplace[ins.resultat] = casee;
    }

    const uint8_t resultat = remplace[r.casee];
    std::vector<Instruction> restantes;
    for (const Instruction& ins : instructions_)
        if (!ins.ote) restantes.push_back(ins);

    // When every operation folds away the expression is one constant and no byte list is written.
    if (estCaseConstante(resultat)) {
        // The whole expression is one constant: its value goes to slot 13.
        a_.constantes[0] = constanteAnalyse(a_, resultat);
        a_.derniereCaseConstante = kCasePremiereConstante;
        a_.drapeauConstante = 1;
        a_.longueurListe = 0;
        return;
    }

    // Constants no instruction uses are removed; the others keep their order.
    std::array<bool, 256> utilisee{};
    // The used constants keep their order but are packed: if the second of three is unused, the
    // third moves down one slot.
    for (const Instruction& ins : restantes)
        for (int k = 0; k < ins.nombreOperandes; ++k)
            utilisee[ins.operandes[std::size_t(k)]] = true;
    std::array<double, kMaxConstantesExpression> gardees{};
    std::array<uint8_t, 256> nouvelle{};
    for (int c = 0; c < 256; ++c)
        nouvelle[std::size_t(c)] = uint8_t(c);
    int derniere = kCasePremiereConstante - 1;
    for (int c = kCasePremiereConstante; c <= a_.derniereCaseConstante; ++c)
        if (utilisee[std::size_t(c)]) {
            ++derniere;
            gardees[std::size_t(derniere - kCasePremiereConstante)] = constanteAnalyse(a_, c);
            nouvelle[std::size_t(c)] = uint8_t(derniere);
        }
    a_.constantes = gardees;
    a_.derniereCaseConstante = uint8_t(derniere);
    a_.drapeauConstante = 0;

    // Intermediate results take consecutive slots again; the last one is slot 1.
    int prochaine = kCasePremierIntermediaire;
    // Intermediate results are renumbered consecutively in list order, vectors taking three slots;
    // constants and letters keep the slots nouvelle gives them.
    for (std::size_t j = 0; j < restantes.size(); ++j) {
        Instruction& ins = restantes[j];
        const int taille = ins.genre == kGenreVecteur ? 3 : 1;
        nouvelle[ins.resultat] = j + 1 == restantes.size() ? uint8_t(1) : uint8_t(prochaine);
        prochaine += taille;
    }

    auto& liste = a_.listeOctets;
    int p = 0;
    // Positions start at 1; passing kMaxOctetsCode throws, and the catch below turns that into the
    // error number and leaves the list length unchanged.
    auto ecris = [&](int octet) {
        ++p;
        if (p > kMaxOctetsCode) throw ErreurInterne("byte list too long", kStructureSaturee);
        liste[std::size_t(p)] = uint8_t(octet);
    };
    try {
        // Three header bytes: the result kind, the number of objects and the number of variables.
        ecris(r.genre);
        ecris(a_.nombreObjets);
        ecris(a_.nombreVariables);
        if (restantes.empty()) {
            // A single object, or a single variable (its first slot minus 3).
            const int l = [&] {
                for (int k = 0; k < 26; ++k)
                    if (a_.casesLettres[std::size_t(k)] == resultat && a_.genresLettres[std::size_t(k)] != 0)
                        return k;
                return -1;
            }();
            if (l < 0) throw ErreurInterne("result without letter", 563);
            // A lone variable is written as its slot minus 3, a lone object as its entry in
            // objets.
            if (l < a_.nombreVariables)
                ecris(resultat - 3);
            else
                ecris(a_.objets[std::size_t(l - a_.nombreVariables)]);
        } else {
            for (int i = 0; i < a_.nombreObjets; ++i)
                ecris(a_.objets[std::size_t(i)]);
            for (int i = 0; i < a_.nombreVariables; ++i)
                ecris(a_.genresVariables[std::size_t(i)]);
            for (const Instruction& ins : restantes) {
                ecris(ins.code);
                ecris(nouvelle[ins.resultat]);
                // Only a load carries its argument count, matching executeInstructions, which
                // reads it after the result slot when the opcode is above 200.
                if (ins.code > 200) ecris(ins.nombreOperandes);
                for (int k = 0; k < ins.nombreOperandes; ++k)
                    ecris(nouvelle[ins.operandes[std::size_t(k)]]);
            }
        }
    } catch (const ErreurInterne& e) {
        erreur_ = e.phrase();
        return;
    }
    // The length counts the header bytes too.
    a_.longueurListe = uint8_t(p);
}

} // namespace

// The vector variant follows the left kind, except "*", which follows the right kind: a number
// times a vector gives 141. Tokens that are neither an operator nor a function give 0.
uint8_t codeOperationDuSymbole(uint8_t jeton, uint8_t genreGauche, uint8_t genreDroit) {
    const bool vecteur = genreGauche == kGenreVecteur;
    switch (jeton) {
    case '+':
        return vecteur ? 131 : 31;
    case '-':
        return vecteur ? 132 : 32;
    case '*':
        return genreDroit == kGenreVecteur ? 141 : 33;
    case '/':
        return vecteur ? 142 : 34;
    case '=':
        return vecteur ? 162 : 35;
    case kJetonDifferent:
        return vecteur ? 73 : 36;
    case '>':
        return 37;
    case '<':
        return 38;
    case kJetonSuperieurOuEgal:
        return 39;
    case kJetonInferieurOuEgal:
        return 40;
    case '^':
        return 42;
    case '&':
        return 161;
    case kJetonProduitVectoriel:
        return 134;
    case kJetonEt:
        return 47;
    case kJetonOu:
        return 48;
    case kJetonRac:
    case kJetonSqrt:
        return 11;
    case kJetonCos:
        return 12;
    case kJetonSin:
        return 13;
    case kJetonTan:
        return 14;
    case kJetonArccos:
        return 15;
    case kJetonArcsin:
        return 16;
    case kJetonArctan:
        return 17;
    case kJetonExp:
        return 18;
    case kJetonLn:
        return 19;
    case kJetonInt:
        return 20;
    case kJetonAbs:
        return 21;
    case kJetonMin:
        return 43;
    case kJetonMax:
        return 44;
    case kJetonAnp:
        return 45;
    case kJetonCnp:
        return 46;
    case kJetonDist:
        return 164;
    case kJetonVecAB:
        return 133;
    case kJetonNorm:
        return 181;
    default:
        return 0;
    }
}

// The result kind defaults to the left kind. On a mismatch only erreur is set (586) and code is
// left unchanged. "2*U" with U a vector gives a vector, while "U*2" fails because "*" needs a
// number on the left. Tokens not listed pass unchecked.
void typesCompatibles(uint8_t g, uint8_t d, uint8_t jeton, uint16_t& erreur, uint8_t& genreResultat,
                      uint8_t& code) {
    const auto nombreOuVecteur = [](uint8_t k) { return k == kGenreNombre || k == kGenreVecteur; };
    bool ok = true;
    genreResultat = g;
    switch (jeton) {
    case '+':
    case '-':
        ok = g == d && nombreOuVecteur(g);
        break;
    case '*':
        ok = g == kGenreNombre && nombreOuVecteur(d);
        genreResultat = d;
        break;
    case '/':
        ok = d == kGenreNombre && nombreOuVecteur(g);
        break;
    case '^':
        ok = d == kGenreNombre && nombreOuVecteur(g);
        genreResultat = kGenreNombre;
        break;
    case '&':
        ok = g == kGenreVecteur && d == kGenreVecteur;
        genreResultat = kGenreNombre;
        break;
    case kJetonProduitVectoriel:
        ok = g == kGenreVecteur && d == kGenreVecteur;
        genreResultat = kGenreVecteur;
        break;
    case '=':
    case kJetonDifferent:
        ok = g == d && nombreOuVecteur(g);
        genreResultat = kGenreRelation;
        break;
    case '<':
    case '>':
    case kJetonInferieurOuEgal:
    case kJetonSuperieurOuEgal:
        ok = g == kGenreNombre && d == kGenreNombre;
        genreResultat = kGenreRelation;
        break;
    case kJetonEt:
    case kJetonOu:
        ok = g == kGenreRelation && d == kGenreRelation;
        genreResultat = kGenreRelation;
        break;
    default:
        break;
    }
    if (!ok) {
        erreur = 586;
        return;
    }
    code = codeOperationDuSymbole(jeton, g, d);
}

// Scanning from the right picks the rightmost operator, which makes chains left-associative:
// "A-B-C" splits into "A-B" and "C". Depth rises at ")" because the scan runs backward.
SousExpression analyseSousExpression(std::string_view t, const TAnalyseExpression& a) {
    SousExpression s;
    auto erreur = [&](ClasseSousExpression c) {
        s.classe = c;
        s.erreurSyntaxe = true;
        return s;
    };
    if (t.empty()) return erreur(ClasseSousExpression::Erreur);

    // The lowest-precedence operator at depth 0, at its rightmost place.
    for (int groupe = 0; groupe < kNombreGroupes; ++groupe) {
        int profondeur = 0;
        for (std::size_t i = t.size(); i-- > 0;) {
            const uint8_t c = uint8_t(t[i]);
            if (c == ')') ++profondeur;
            if (c == '(') --profondeur;
            if (profondeur != 0 || !dansGroupe(groupe, c)) continue;
            if (groupe == 4 && i > 0 && estOperateur(uint8_t(t[i - 1]))) continue; // a sign
            s.operateur = c;
            s.position = i;
            // An operator as last character is a syntax error classed Binaire, which compile
            // reports as 563.
            if (i + 1 == t.size()) return erreur(ClasseSousExpression::Binaire);
            // "-A+B" first splits at "+", since "A" precedes it; the "-" at position 0 then makes
            // "-A" a prefix.
            if (c == ',')
                s.classe = ClasseSousExpression::Liste;
            else if ((groupe == 4 && i == 0) || c == kJetonNon)
                s.classe = ClasseSousExpression::PrefixeUnaire;
            else
                s.classe = ClasseSousExpression::Binaire;
            return s;
        }
    }

    const uint8_t premier = uint8_t(t.front());
    const uint8_t dernier = uint8_t(t.back());
    // Postfixes are tried only when no operator lies at depth 0, so in "A+B!" the "!" applies to B
    // alone.
    if (dernier == '!' || dernier == kJetonCarre) {
        s.classe = ClasseSousExpression::PostfixeUnaire;
        s.operateur = dernier;
        s.position = t.size() - 1;
        return s;
    }
    // A call needs at least four characters: the function, "(", one argument character and a
    // closing ")" that ends the text.
    auto appel = [&](ClasseSousExpression c) {
        s.classe = c;
        s.operateur = premier;
        if (t.size() < 4 || t[1] != '(' || !parentheseFermeeEnFin(t, 1)) s.erreurSyntaxe = true;
        return s;
    };
    if (estCodeFonction(premier) || premier == kJetonMu)
        return appel(estFonctionDeuxArguments(premier) ? ClasseSousExpression::Appel2
                                                       : ClasseSousExpression::Appel1);
    if (premier == '(') {
        s.classe = ClasseSousExpression::Parentheses;
        s.operateur = premier;
        if (t.size() < 3 || !parentheseFermeeEnFin(t, 0)) s.erreurSyntaxe = true;
        return s;
    }
    // A letter's kind decides how many arguments its call takes; any other kind makes it an
    // operand, which must be the letter alone.
    if (estMajuscule(premier)) {
        switch (a.genresLettres[std::size_t(premier - 'A')]) {
        case kGenreFonction:
        case kGenreSuite:
            return appel(ClasseSousExpression::Appel1);
        case kGenreFonction2:
            return appel(ClasseSousExpression::Appel2);
        case kGenreFonction3:
            return appel(ClasseSousExpression::Appel3);
        default:
            s.classe = ClasseSousExpression::Operande;
            s.operateur = premier;
            if (t.size() != 1) s.erreurSyntaxe = true;
            return s;
        }
    }
    if (premier == kJetonPi) {
        s.classe = ClasseSousExpression::Constante;
        s.valeur = kPi;
        if (t.size() != 1) s.erreurSyntaxe = true;
        return s;
    }
    // A text that is not a readable number is a syntax error, reported as 563.
    const std::optional<double> v = lisNombre(t);
    if (!v) return erreur(ClasseSousExpression::Constante);
    s.classe = ClasseSousExpression::Constante;
    s.valeur = *v;
    return s;
}

void compileEtOptimiseExpression(TAnalyseExpression& a, uint16_t& erreur) {
    // One below the first constant slot means an empty constant table; the list length is 0 until
    // optimiseEtEcrit writes it.
    a.derniereCaseConstante = kCasePremiereConstante - 1;
    a.drapeauConstante = 0;
    a.longueurListe = 0;
    uint16_t e = 0;
    // Errors go to the local e, so the caller's erreur changes only when something fails.
    Compilation c(a, e);
    Resultat r;
    if (!c.compile(a.texte, r)) {
        erreur = e;
        return;
    }
    a.operateurSommet = r.operateur;
    const EtatCompilateur& etat = etatCompilateur();
    // genreResultat holds the expected kind on entry (0 meaning any) and the compiled kind on
    // success; when they differ, nothing is optimised or written.
    if (etat.controleDuGenre && a.genreResultat != 0 && a.genreResultat != r.genre) {
        if (a.genreResultat == kGenreNombre)
            erreur = 571;
        else if (a.genreResultat == kGenreVecteur)
            erreur = 570;
        else if (a.genreResultat == kGenreRelation)
            erreur = 622;
        else
            erreur = 563;
        return;
    }
    a.genreResultat = r.genre;
    c.optimiseEtEcrit(r);
    // Optimisation can still fail, with 566, 565 or a full list, after the compilation succeeded.
    if (e != 0) erreur = e;
}

} // namespace km32
