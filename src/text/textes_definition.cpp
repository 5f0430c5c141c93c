/*
 * Builds the small texts that describe an object's definition: parent names, lines, half-lines and
 * segments through two points, planes, expression texts, intervals, keys, and the formulas of
 * functions, sequences and plane equations. Each public function reads the described object
 * through a ContexteDefinition and picks the plain, math or dialog form from its flags; many end
 * their result with ";" through avecPointVirgule and cut it with coupe to 10, 80 or 255
 * characters. Parent lookups go through parentDeRang, whose 0 for a missing parent makes callers
 * write empty text. Every formula is rebuilt by formuleAvecNoms, which turns the stored capital
 * letters into variable names and into the names of the objects the record reads.
 */
#include "text/textes_definition.h"

#include <vector>

#include "base/texte.h"
#include "model/analyse_expression.h"
#include "model/objets_figure.h"
#include "model/texte_math.h"
#include "phrases/phrase.h"
#include "text/listes_points.h"

namespace km32 {

namespace {

// npos, given below as the limit argument of the math rewriting helpers.
constexpr std::size_t kSansLimite = std::string::npos;

std::string avecPointVirgule(const std::string& t) {
    return t + ";";
}

const TObjetFigure& objetDecrit(const ContexteDefinition& c) {
    return objet(c.f, c.i);
}

// Names in a fragment are plain in dialog form.
bool enMath(const ContexteDefinition& c) {
    return c.math && !c.dialogue;
}

std::string nomDe(const ContexteDefinition& c, int objetNumero) {
    return texteNomObjet(c.f, objetNumero, enMath(c));
}

// The stored text of a parameter-expression record.
std::string texteEnregistrement(const TfigureKalmetra& f, int r) {
    const TExpressionParametre& e = expressionParametre(f, r);
    if (e.longueurTexte == 0) return {};
    // debutTexte is 1-based: with debutTexte 5 and length 3 the check is on index 7 and the
    // substring is substr(4, 3).
    verifieIndice(e.debutTexte + e.longueurTexte - 1, 1, int(f.texteDesFormules.size()), "formula text");
    return f.texteDesFormules.substr(std::size_t(e.debutTexte - 1), e.longueurTexte);
}

// The objects a record reads, in the order of their letters.
std::vector<int> operandesEnregistrement(const TfigureKalmetra& f, int r) {
    const TExpressionParametre& e = expressionParametre(f, r);
    std::vector<int> objets;
    // Constant records and records under 3 bytes read no object. Otherwise the byte after
    // debutOctets holds the operand count, and the operands start two bytes later; the count is
    // capped at kMaxObjetsExpression.
    if (e.constante || e.nombreOctets < 3) return objets;
    const int n = octetOperande(f, e.debutOctets + 1);
    for (int j = 0; j < n && j < kMaxObjetsExpression; ++j)
        objets.push_back(octetOperande(f, e.debutOctets + 3 + j));
    return objets;
}

bool estMajuscule(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string joint(const std::vector<std::string>& noms) {
    std::string r;
    for (const std::string& n : noms)
        r += (r.empty() ? "" : ",") + n;
    return r;
}

// Rebuilds a stored formula with names; in math form the item with its lists.
std::string formuleAvecNoms(const TfigureKalmetra& f, int r, bool math, std::string texte,
                            const std::vector<std::string>& lettres, std::vector<std::string> scalaires) {
    // Squares are rewritten as powers before any letter is replaced, while the text still holds
    // single letters.
    if (math) remplaceCarreParPuissance(texte, kSansLimite);
    const std::vector<int> operandes = operandesEnregistrement(f, r);
    const int premier = int(lettres.size());
    const auto operande = [&](char c) {
        // The first `premier` capitals stand for the given variables, and the ones after them for
        // the operands in order. With lettres {"X","Y","Z"}, 'D' is operand 0 and 'E' is operand
        // 1. Lower case, a variable letter or a letter past the operands gives 0.
        const int j = c - 'A' - premier;
        return estMajuscule(c) && j >= 0 && j < int(operandes.size()) ? operandes[std::size_t(j)] : 0;
    };
    std::vector<std::string> fonctions;
    if (!operandes.empty() && math) {
        const auto estPoint = [&](char c) {
            const int o = operande(c);
            return o != 0 && objet(f, o).nature == kNaturePoint;
        };
        // Two adjacent point letters mean the distance of the two points, so "AB" becomes
        // "dist(A,B)". The loop goes on past the inserted text, whose letters are never adjacent.
        for (std::size_t p = 0; p + 1 < texte.size(); ++p)
            if (estPoint(texte[p]) && estPoint(texte[p + 1]))
                texte.replace(p, 2, std::string("dist(") + texte[p] + "," + texte[p + 1] + ")");
        // Real numbers and sequences join the scalar list, and functions of one to three variables
        // join the function list, so that the math item marks them.
        for (int o : operandes) {
            const uint8_t nature = objet(f, o).nature;
            if (nature == kNatureNombreReel || nature == kNatureSuite) scalaires.push_back(nomObjet(f, o));
            if (nature == kNatureFonction || nature == kNatureFonction2Variables ||
                nature == kNatureFonction3Variables)
                fonctions.push_back(nomObjet(f, o));
        }
    }
    // The variables are written by name whether or not the formula reads
    // objects: a letter left in place would name another object.
    std::string formule;
    for (char c : texte) {
        if (const int o = operande(c)) {
            formule += nomObjet(f, o);
            // In math form a sequence's name is followed by '_', as formuleDeSuiteEnTexte writes
            // um.
            if (math && objet(f, o).nature == kNatureSuite) formule += '_';
        } else if (estMajuscule(c) && c - 'A' < premier) {
            formule += lettres[std::size_t(c - 'A')];
        } else {
            formule += c;
        }
    }
    if (!math) return coupe(formule, 255) + ";";
    parentheseTermesIndices(formule, kSansLimite);
    // Each list follows the mark byte and its key ("s:" or "f:"), with its names joined by commas.
    // The item is then wrapped in backslashes and cut to 255.
    if (!scalaires.empty()) formule += std::string(1, kMarqueAttribut) + "s:" + joint(scalaires);
    if (!fonctions.empty()) formule += std::string(1, kMarqueAttribut) + "f:" + joint(fonctions);
    return coupe("\\" + formule + "\\", 255) + ";";
}

} // namespace

std::string texteNomObjet(const TfigureKalmetra& f, int o, bool math) {
    const std::string nom = coupe(nomObjetOuVecteur(f, o), 10);
    if (!math) return nom;
    if (objet(f, o).nature == kNatureVecteur || (o >= 8 && o <= 13)) return coupe("\\" + nom + "\\", 80);
    return coupe("\\" + nom + kMarqueAttribut + "s:" + nom + "\\", 80);
}

int parentDeRang(const ContexteDefinition& c, int k) {
    const TObjetFigure& o = objetDecrit(c);
    // A rank outside 1 to the parent count gives 0, the value every caller tests for a missing
    // parent.
    if (k < 1 || k > o.nombreParents) return 0;
    return parentObjet(c.f, c.i, k);
}

std::string texteParent(const ContexteDefinition& c, int k) {
    const int p = parentDeRang(c, k);
    return p ? nomDe(c, p) : std::string();
}

std::string texteUnite(const ContexteDefinition& c) {
    const int u = objetDecrit(c).uniteLongueur;
    // An object with no length unit gives ";" alone.
    return avecPointVirgule(u ? nomDe(c, u) : std::string());
}

std::string texteParentsColles(const ContexteDefinition& c, int k1, int k2) {
    std::string r;
    for (int k = k1; k <= k2; ++k)
        r += texteParent(c, k);
    return avecPointVirgule(coupe(r, 80));
}

namespace {

std::string texteDeuxPoints(const ContexteDefinition& c, int k1, int k2, const char* ouvre,
                            const char* ferme) {
    // Without a second point the first parent's name stands alone, with no brackets. In dialog
    // form the two names are glued with no brackets.
    if (parentDeRang(c, k2) == 0) return avecPointVirgule(texteParent(c, k1));
    const std::string noms = texteParent(c, k1) + texteParent(c, k2);
    if (c.dialogue) return avecPointVirgule(coupe(noms, 80));
    return avecPointVirgule(coupe(ouvre + noms + ferme, 80));
}

} // namespace

std::string texteSegmentParent(const ContexteDefinition& c, int k1, int k2) {
    return texteDeuxPoints(c, k1, k2, "[", "]");
}
std::string texteDroiteParent(const ContexteDefinition& c, int k1, int k2) {
    return texteDeuxPoints(c, k1, k2, "(", ")");
}
std::string texteDemiDroiteParent(const ContexteDefinition& c, int k1, int k2) {
    return texteDeuxPoints(c, k1, k2, "[", ")");
}

std::string textePlanParent(const ContexteDefinition& c, int k) {
    // A missing parent k+1 means the plane is one parent, named alone. Otherwise the three parents
    // are glued, so A, B, C from k = 1 give "ABC;".
    if (parentDeRang(c, k + 1) == 0) return avecPointVirgule(texteParent(c, k));
    return texteParentsColles(c, k, k + 2);
}

std::string texteCaractereExpression(const ContexteDefinition& c, int n, int k) {
    const TObjetFigure& o = objetDecrit(c);
    std::string lettre;
    // Character n (1-based) of the stored text of expression k. Out of range on either number, the
    // letter is empty but the ";" or backslashes are still written.
    if (k >= 1 && k <= o.nombreExpressions) {
        const std::string t = texteEnregistrement(c.f, numeroExpressionObjet(c.f, c.i, k));
        if (n >= 1 && std::size_t(n) <= t.size()) lettre = t.substr(std::size_t(n - 1), 1);
    }
    if (enMath(c)) return "\\" + lettre + "\\;";
    return avecPointVirgule(lettre);
}

std::string texteUniteAngle(const ContexteDefinition& c) {
    // The phrase number depends on whether the object's angle is in degrees, and the phrase is cut
    // to 10.
    return avecPointVirgule(coupe(phraseDeNumero(angleEnDegres(objetDecrit(c)) ? 2478 : 2479), 10));
}

std::string texteNumeroSolution(const ContexteDefinition& c) {
    // Dialog form gives an empty text, with no ";".
    if (c.dialogue) return {};
    const std::string chiffre = estPremiereSolution(objetDecrit(c)) ? "1" : "2";
    if (c.math) return "\\" + chiffre + "\\;";
    return avecPointVirgule(chiffre);
}

std::string texteExpression(const ContexteDefinition& c, int k) {
    const TObjetFigure& o = objetDecrit(c);
    if (k < 1 || k > o.nombreExpressions) return {};
    std::string r;
    ligneEnTexteMath(c.f, numeroExpressionObjet(c.f, c.i, k), enMath(c), r);
    return r;
}

std::string texteIntervalle(const ContexteDefinition& c, int k) {
    // In dialog form the two bounds are parted by two blanks instead of a comma.
    const char* separateur = c.dialogue ? "  " : ",";
    return avecPointVirgule(texteExpression(c, k) + separateur + texteExpression(c, k + 1));
}

std::string texteToucheObjet(const ContexteDefinition& c) {
    const std::string nom = nomToucheObjet(objetDecrit(c));
    if (enMath(c)) return "\\" + nom + "\\;";
    return avecPointVirgule(nom);
}

std::string texteLigneParent(const ContexteDefinition& c, int k) {
    const int p = parentDeRang(c, k);
    if (p == 0) return {};
    const TObjetFigure& o = objet(c.f, p);
    const char* ouvre = nullptr;
    const char* ferme = nullptr;
    // Only the three construction codes below get brackets around their two parents' names. Any
    // other code, or an object with fewer than two parents, gives its bare name.
    switch (o.codeConstruction) {
    case 30:
        ouvre = "(", ferme = ")";
        break;
    case 33:
        ouvre = "[", ferme = ")";
        break;
    case 34:
        ouvre = "[", ferme = "]";
        break;
    default:
        return nomDe(c, p);
    }
    if (o.nombreParents < 2) return nomDe(c, p);
    const int a = parentObjet(c.f, p, 1), b = parentObjet(c.f, p, 2);
    return coupe(ouvre + nomDe(c, a) + nomDe(c, b) + ferme, 80);
}

namespace {

// Elements of a list joined by ", ", or by "," in a tight context.
std::string listeJointe(const ContexteDefinition& c, const std::vector<std::string>& elements) {
    std::string r;
    for (std::size_t k = 0; k < elements.size(); ++k)
        r += (k == 0 ? "" : c.listesSerrees ? "," : ", ") + elements[k];
    return r;
}

} // namespace

std::string texteListeLignes(const ContexteDefinition& c, int k1, int k2) {
    std::vector<std::string> elements;
    for (int k = k1; k <= k2; ++k)
        elements.push_back(texteLigneParent(c, k));
    std::string r = coupe(listeJointe(c, elements), 255);
    // A math list of 151 characters or more is rebuilt in plain form, with the other flags kept.
    // The second call stops because enMath is then false.
    if (enMath(c) && r.size() >= 151) {
        const ContexteDefinition simple{c.f, c.i, false, c.dialogue, c.listesSerrees};
        return texteListeLignes(simple, k1, k2);
    }
    return avecPointVirgule(r);
}

namespace {

// A run of glued point names that would be longer than a fragment: pieces of
// glued names, each within the fragment's 80 characters and the 40 names a
// run reads, joined as a list. Every reader of a run of points takes it (the
// list of a hull reads each piece as a run, the vertices of a polygon or
// polyhedron read the names whatever separates them); no name is cut.
std::string pointsEnMorceaux(const ContexteDefinition& c, const std::vector<std::string>& noms) {
    std::vector<std::string> morceaux;
    int dansLeMorceau = 0;
    for (const std::string& nom : noms) {
        // A new piece starts at the first name, when the name would take the piece past 80
        // characters, or when the piece already holds kMaxListePoints names. Names of 30
        // characters go two to a piece, since 60 + 30 > 80.
        if (morceaux.empty() || morceaux.back().size() + nom.size() > 80 ||
            dansLeMorceau == kMaxListePoints) {
            morceaux.emplace_back();
            dansLeMorceau = 0;
        }
        morceaux.back() += nom;
        ++dansLeMorceau;
    }
    return listeJointe(c, morceaux);
}

} // namespace

std::string textePointsParents(const ContexteDefinition& c, int k1, int k2) {
    std::string colles, liste;
    std::vector<std::string> noms;
    for (int k = k1; k <= k2; ++k) {
        const int p = parentDeRang(c, k);
        if (p == 0) continue;
        noms.push_back(nomObjet(c.f, p));
        colles += noms.back();
        liste += noms.back() + ",";
    }
    // Plain form gives the glued names while they fit one run (at most kMaxListePoints names and
    // 80 characters), and pieces otherwise. Math form gives one item of the glued names with the
    // comma list as scalars.
    if (!enMath(c))
        return noms.size() <= std::size_t(kMaxListePoints) && colles.size() <= 80 ? colles
                                                                                  : pointsEnMorceaux(c, noms);
    if (!liste.empty()) liste.pop_back();
    return coupe("\\" + colles + kMarqueAttribut + "s:" + liste + "\\", 255);
}

std::string texteListeParents(const ContexteDefinition& c) {
    const int n = objetDecrit(c).nombreParents;
    const auto estPoint = [&](int k) {
        const int p = parentDeRang(c, k);
        return p != 0 && objet(c.f, p).nature == kNaturePoint;
    };
    std::vector<std::string> groupes;
    // Runs of consecutive point parents are grouped: a run of two or more goes through
    // textePointsParents, and any other parent is named alone. Parents A, B, d, C give "AB, d,
    // C;", since C ends the list and forms no run.
    for (int k = 1; k <= n;) {
        int fin = k;
        while (estPoint(k) && fin < n && estPoint(fin + 1))
            ++fin;
        groupes.push_back(fin > k ? textePointsParents(c, k, fin) : texteParent(c, k));
        k = fin + 1;
    }
    return avecPointVirgule(coupe(listeJointe(c, groupes), 255));
}

std::string formuleDeFonctionEnTexte(const TfigureKalmetra& f, int r, bool math, int n) {
    std::string texte = texteEnregistrement(f, r);
    std::vector<std::string> lettres, scalaires;
    // The stored text opens with the n variables' own characters. Each one is taken off the front
    // and becomes both the name of a capital ('A' for the first) and a scalar. With n = 1,
    // "xA*A+B" becomes x*x plus the name of operand 0.
    for (int v = 0; v < n && !texte.empty(); ++v) {
        lettres.emplace_back(1, texte[0]);
        scalaires.push_back(lettres.back());
        texte.erase(0, 1);
    }
    return formuleAvecNoms(f, r, math, texte, lettres, scalaires);
}

std::string formuleDeSuiteEnTexte(const TfigureKalmetra& f, int i, bool math, bool dialogue) {
    const TObjetFigure& o = objet(f, i);
    // A sequence with fewer than two expressions gives ";" alone.
    if (o.nombreExpressions < 2) return ";";
    const int r = numeroExpressionObjet(f, i, 2);
    const std::string u = coupe(nomObjet(f, i), 10);
    const std::string um = math ? u + "_" : u;
    // Construction code 103 maps 'A', 'B', 'C' to n, u(n-1), u(n-2); code 102 maps the first two;
    // any other code maps 'A' to n alone. Operand letters follow these.
    const int references = o.codeConstruction == 103 ? 3 : o.codeConstruction == 102 ? 2 : 1;
    const std::vector<std::string> toutes = {"n", um + "(n-1)", um + "(n-2)"};
    const std::vector<std::string> lettres(toutes.begin(), toutes.begin() + references);
    std::string formule = formuleAvecNoms(f, r, math, texteEnregistrement(f, r), lettres, {"n", u});
    if (dialogue) return formule;
    const std::string prefixe = coupe(um + "(n)=", 14);
    // In math form the prefix goes inside the item, after its opening backslash.
    if (math) return formule.insert(1, prefixe);
    return prefixe + formule;
}

std::string equationDePlanEnTexte(const TfigureKalmetra& f, int r, bool math) {
    // 'A', 'B', 'C' are X, Y, Z, and are also listed as scalars; operand letters start at 'D'.
    return formuleAvecNoms(f, r, math, texteEnregistrement(f, r), {"X", "Y", "Z"}, {"X", "Y", "Z"});
}

} // namespace km32
