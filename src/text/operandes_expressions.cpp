/*
 * Reads the expression operands of a parsed creation line. Each expression is compiled into a
 * numbered slot of the line record through compileExpressionParametre, its value is stored among
 * the line's values when it is constant, and named objects are added as parents. Shared helpers
 * split text at commas and blanks that lie outside parentheses. Each "SansCompte" reader does the
 * parsing, and its public wrapper then passes the resulting error word to compteChampDialogue. The
 * math-text functions split lists the same way but rewrite each item for display instead of
 * compiling it.
 */
#include "text/operandes_expressions.h"

#include <cmath>
#include <utility>

#include "base/garde.h"
#include "base/texte.h"
#include "model/analyse_expression.h"
#include "model/evaluation_expression.h"
#include "model/expression_erreurs.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "model/procedures_texte.h"
#include "model/texte_math.h"
#include "text/ligne_creation.h"
#include "text/noms_objets.h"
#include "text/operandes_objets.h"

namespace km32 {

namespace {

// One-character variable names that replace "u(n-1)" and "u(n-2)" in a recurrent sequence's
// definition, so each previous term compiles as a plain variable.
constexpr char kCodeTermePrecedent1 = char(251);
constexpr char kCodeTermePrecedent2 = char(252);

// Compiles with the line's error word: a reason already in the word is not
// lost when the compile succeeds.
void compileDansLigne(const TfigureKalmetra& f, TAnalyseExpression& a, uint16_t& erreur) {
    // The compile writes into a local word, which then replaces the line's word only if it is a
    // refusal or the line had no error yet. A lesser code therefore never hides an earlier one,
    // and a refusal always wins.
    uint16_t e = 0;
    traduitExpression(f, a, false, e);
    if (e != 0 && (estRefus(e) || erreur == 0)) erreur = e;
}

// Position (from 0) of the first comma outside parentheses; npos when none.
std::size_t premiereVirguleHorsParentheses(std::string_view t) {
    // Depth rises at "(" and falls at ")", so in "f(a,b),c" only the comma at index 6 counts.
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(')
            ++profondeur;
        else if (t[i] == ')')
            --profondeur;
        else if (t[i] == ',' && profondeur == 0)
            return i;
    }
    return std::string_view::npos;
}

// Commas outside parentheses become blanks, runs of blanks one blank, no
// leading blank; a final blank is added unless the text is then empty.
std::string listeHorsParentheses(std::string_view texte) {
    // Example: "A, B,(1,2)" becomes "A B (1,2) ". The inner comma is kept, and the blank that
    // follows the first comma is merged. Text made only of blanks and commas gives "".
    std::string r;
    r.reserve(texte.size() + 1);
    int profondeur = 0;
    for (char c : texte) {
        if (c == '(')
            ++profondeur;
        else if (c == ')')
            --profondeur;
        else if (c == ',' && profondeur == 0)
            c = ' ';
        // Drops a blank at the start or right after another blank, including a blank produced from
        // a comma.
        if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
        r += c;
    }
    // Every item ends with one blank, so callers can cut each item at its first blank.
    if (!r.empty() && r.back() != ' ') r += ' ';
    return r;
}

// A fresh compile record keeping what the caller placed: the text and the
// codes of the variables.
void videExpression(TAnalyseExpression& a) {
    // Every other field returns to its default. The text is moved out before the assignment, and
    // the variable codes are copied.
    TAnalyseExpression neuve;
    neuve.texte = std::move(a.texte);
    neuve.nomsVariables = a.nomsVariables;
    a = std::move(neuve);
}

// The next slot of the line; 635 beyond 10.
bool prendCase(TLigneAnalysee& ligne) {
    // When the line is full, the counter is not advanced and the line's error word is overwritten.
    // Callers stop reading on false.
    if (ligne.nombreExpressions >= kMaxExpressionsLigne) {
        ligne.erreur = kErreurTropDExpressions;
        return false;
    }
    ++ligne.nombreExpressions;
    return true;
}

// The items "(name,expression)" of the next argument: each name read by
// litNom into the parents, each expression compiled into the next slot and
// handed to constante when it is constant.
template <class LitNom, class Constante>
void litElementsNomExpression(const TfigureKalmetra& f, TLigneAnalysee& ligne, LitNom litNom,
                              Constante constante) {
    std::string liste;
    // The next argument, up to 255 characters, is the whole list of items.
    coupeAuSeparateur(ligne.arguments, 255, liste);
    // Reading goes on while the line's error word stays below kPasDeCetteForme. A refusal from
    // litNom, prendCase or a compile also ends the loop through its break or this test.
    while (ligne.erreur < kPasDeCetteForme) {
        std::size_t debut = 0;
        // Blanks and commas between items are skipped, so "(A,2),(B,1)" and "(A,2) (B,1)" read
        // alike.
        while (debut < liste.size() && (liste[debut] == ' ' || liste[debut] == ','))
            ++debut;
        liste.erase(0, debut);
        if (liste.empty()) break;
        // Example "(A,2) (B,1)": the first ")" is at index 4, so p is 6 and the item is the first
        // 5 characters, "(A,2)".
        const std::size_t p = finPremierGroupeParentheses(liste);
        if (p == 0) {
            ligne.erreur = kErreurSyntaxeExpression;
            break;
        }
        // The item ends with the ")" of the group, at position p - 1.
        std::string element = coupe(std::string_view(liste).substr(0, p - 1), 80);
        liste.erase(0, p - 1);
        // Text placed before the group, as in "x(A,2)", is refused.
        if (element[0] != '(') {
            ligne.erreur = kErreurSyntaxeExpression;
            break;
        }
        // The outer parentheses are stripped, so "(A,2)" gives "A,2".
        element = element.size() >= 2 ? element.substr(1, element.size() - 2) : std::string();
        if (element.empty()) {
            ligne.erreur = kErreurDonneeManquante;
            break;
        }
        // The first comma outside parentheses separates the name from the expression, so
        // "A,f(1,2)" gives "A" and "f(1,2)".
        const std::size_t virgule = premiereVirguleHorsParentheses(element);
        if (virgule == std::string::npos) {
            ligne.erreur = kErreurSyntaxeExpression;
            break;
        }
        if (!litNom(std::string_view(element).substr(0, virgule))) break;
        if (!prendCase(ligne)) break;
        // k is the slot prendCase has just taken, so the first item goes to slot nombreExpressions
        // + 1.
        const int k = ligne.nombreExpressions;
        TAnalyseExpression& a = expressionLigne(ligne, k);
        a.texte = element.substr(virgule + 1);
        // A copy taken before compiling, so that constante receives the text as the user wrote it.
        const std::string texteEcrit = a.texte;
        compileExpressionParametre(f, ligne, '?', k);
        // Only a constant expression on a line that has not been refused reaches the callback.
        if (!estRefus(ligne.erreur) && a.drapeauConstante)
            constante(k, valeurConstanteExpression(a), texteEcrit);
    }
}

} // namespace

std::size_t finPremierGroupeParentheses(std::string_view texte) {
    int profondeur = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '(') {
            ++profondeur;
        } else if (texte[i] == ')') {
            --profondeur;
            // i + 2 is the position, counted from 1, just after the closing ")". For "(A,2)" the
            // ")" is at index 4, which gives 6.
            if (profondeur == 0) return i + 2;
        }
    }
    return 0;
}

std::size_t premierBlancHorsParentheses(std::string_view texte, std::size_t longueurMax) {
    // Characters past longueurMax are never examined, so a blank beyond them gives 0.
    texte = texte.substr(0, longueurMax);
    int profondeur = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '(')
            ++profondeur;
        else if (texte[i] == ')')
            --profondeur;
        else if (texte[i] == ' ' && profondeur == 0)
            return i + 1;
    }
    return 0;
}

void compileExpressionParametre(const TfigureKalmetra& f, TLigneAnalysee& ligne, char type, int k) {
    TAnalyseExpression& a = expressionLigne(ligne, k);
    // The read mode is set before the refusal test, so the slot carries it even when nothing is
    // compiled.
    a.modeAcces = ligne.modeLecture;
    if (estRefus(ligne.erreur)) return;
    // videExpression resets the access mode, which is why it is assigned again on the next line.
    videExpression(a);
    a.modeAcces = ligne.modeLecture;
    // The defaults are a number result with no variable. The letters handled below change only the
    // result kind or the number of variables.
    a.nombreVariables = 0;
    a.genreResultat = kGenreNombre;
    a.genresVariables = {kGenreNombre, kGenreNombre, kGenreNombre};
    switch (type) {
    case 'L':
        a.genreResultat = kGenreVecteur;
        break;
    case 'T':
        a.genreResultat = kGenreRelation;
        break;
    case 'P':
        a.nombreVariables = 1;
        break;
    case 'm':
        a.nombreVariables = 2;
        break;
    case 'n':
        a.nombreVariables = 3;
        break;
    default:
        break;
    }
    // For construction code 131, the first variable of slot 4 is named 'X', replacing any name the
    // caller placed there.
    if (ligne.codeConstruction == 131 && k == 4) a.nomsVariables[0] = 'X';
    compileDansLigne(f, a, ligne.erreur);
    // besoinUnite is only ever set here, never cleared.
    if (a.drapeauUnite) ligne.besoinUnite = 1;
}

void litPointsPonderesSansCompte(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    if (estRefus(ligne.erreur)) return;
    // Slots are counted from 0, so the first weighted point compiles into slot 1.
    ligne.nombreExpressions = 0;
    bool toutesConstantes = true;
    double somme = 0;
    litElementsNomExpression(
        f, ligne,
        [&](std::string_view nom) {
            uint8_t point = 0;
            // A refused name makes the callback return false, which ends the item loop.
            numeroPointDeNom(f, nom, ligne.modeLecture, point, ligne.erreur);
            if (estRefus(ligne.erreur)) return false;
            ajouteParentLigne(ligne, point);
            return true;
        },
        [&](int k, double valeur, const std::string&) { valeurLigne(ligne, k + 3) = valeur; });
    // Only the slots actually taken are summed. One non-constant coefficient is enough to turn off
    // the zero-sum check.
    for (int k = 1; k <= ligne.nombreExpressions; ++k) {
        const TAnalyseExpression& a = ligne.expressions[k];
        if (!a.drapeauConstante)
            toutesConstantes = false;
        else
            somme += valeurConstanteExpression(a);
    }
    // No point read, also when the first one was refused: the barycentre
    // lacks its points.
    if (ligne.nombreParents == 0) ligne.erreur = kErreurDonneeManquante;
    // For example, two points give 2 expressions and 5 values.
    ligne.nouvelObjet.nombreValeurs = uint8_t(ligne.nombreExpressions + 3);
    ligne.nouvelObjet.nombreParents = ligne.nombreParents;
    ligne.nouvelObjet.nombreExpressions = ligne.nombreExpressions;
    // Example: "(A,1) (B,-1)" has constant coefficients summing to 0 and is refused with
    // kErreurSommeCoefficientsNulle. "(A,k) (B,-k)" is not caught here.
    if (!estRefus(ligne.erreur) && toutesConstantes && somme == 0)
        ligne.erreur = kErreurSommeCoefficientsNulle;
}

void litVariablesDuTableauSansCompte(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    if (estRefus(ligne.erreur)) return;
    // Slots 1 to 3 are kept for the line's own expressions, so the first variable's parameter
    // compiles into slot 4.
    ligne.nombreExpressions = 3;
    litElementsNomExpression(
        f, ligne,
        [&](std::string_view nom) {
            uint8_t n = 0;
            // Each name must be an object of real-number nature.
            numeroObjetDeNom(f, kNatureNombreReel, nom, ligne.erreur, n, ligne.modeLecture);
            if (estRefus(ligne.erreur)) return false;
            // Only the first variable must be a free object, and its name is cut to 10 characters
            // for the message.
            if (ligne.nombreParents == 0 && !estObjetLibre(objet(f, n))) {
                nomErreur1() = coupe(nom, 10);
                ligne.erreur = kErreurPremiereVariableLibre;
                return false;
            }
            ajouteParentLigne(ligne, n);
            return true;
        },
        [&](int k, double valeur, const std::string& texte) {
            // A constant parameter must be a whole number from 0 to 6. Values such as 2.5 or 7 are
            // refused, and the written text is given in the message.
            if (valeur < 0 || valeur > 6 || valeur != std::round(valeur)) {
                nomErreur1() = texte;
                ligne.erreur = kErreurValeurIncorrecte;
                return;
            }
            // Unlike the barycentre, the value index equals the slot number.
            valeurLigne(ligne, k) = valeur;
        });
    if (estRefus(ligne.erreur)) return;
    // At least two variables are required.
    if (ligne.nombreParents < 2) {
        ligne.erreur = kErreurDonneeManquante;
        return;
    }
    ligne.nouvelObjet.nombreParents = ligne.nombreParents;
    // The three reserved slots plus one per variable: two variables give 5.
    ligne.nouvelObjet.nombreExpressions = uint8_t(ligne.nombreParents + 3);
    ligne.nouvelObjet.nombreValeurs = uint8_t(ligne.nombreParents + 3);
}

void litValeursAffectationsSansCompte(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    if (estRefus(ligne.erreur)) return;
    // The count is taken before the loop because point values add parents, and the loop must run
    // once per object that was already assigned.
    const int assignes = ligne.nombreParents;
    ligne.nombreExpressions = 0;
    std::string valeurs;
    coupeAuSeparateur(ligne.arguments, 255, valeurs);
    // An empty argument and a list that normalises to "" are both reported as missing data.
    if (valeurs.empty()) {
        ligne.erreur = kErreurDonneeManquante;
        return;
    }
    valeurs = listeHorsParentheses(valeurs);
    if (valeurs.empty()) {
        ligne.erreur = kErreurDonneeManquante;
        return;
    }
    std::string_view reste = valeurs;
    // Items beyond the number of assigned objects are left unread.
    for (int i = 1; i <= assignes && ligne.erreur < kPasDeCetteForme; ++i) {
        if (reste.empty()) {
            ligne.erreur = kErreurDonneeManquante;
            break;
        }
        // Example: "B 2*k " gives the item "B" and leaves "2*k ".
        const std::size_t blanc = premierBlancHorsParentheses(reste, reste.size());
        const std::string_view element = blanc == 0 ? reste : reste.substr(0, blanc - 1);
        reste = blanc == 0 ? std::string_view() : reste.substr(blanc);
        // The nature of the i-th assigned object decides how its value is read.
        if (objet(f, parentLigne(ligne, i)).nature == kNaturePoint) {
            uint8_t point = 0;
            numeroPointDeNom(f, element, ligne.modeLecture, point, ligne.erreur);
            // The point is appended as a further parent, after the assigned objects.
            if (!estRefus(ligne.erreur)) ajouteParentLigne(ligne, point);
            continue;
        }
        // Slots are taken only for values that are not points.
        if (!prendCase(ligne)) break;
        const int k = ligne.nombreExpressions;
        TAnalyseExpression& a = expressionLigne(ligne, k);
        a.texte = std::string(element);
        compileExpressionParametre(f, ligne, '?', k);
        if (!estRefus(ligne.erreur) && a.drapeauConstante)
            valeurLigne(ligne, k) = valeurConstanteExpression(a);
    }
}

void litBornes(const TfigureKalmetra& f, TLigneAnalysee& ligne, std::string_view intervalle, int e, int v) {
    if (estRefus(ligne.erreur)) return;
    // Commas become blanks, so "1,5" and "1 5" give the same two bounds.
    const std::string liste = listeHorsParentheses(intervalle);
    if (liste.empty()) {
        ligne.erreur = kErreurDonneeManquante;
        return;
    }
    std::string_view reste = liste;
    // Only the first two items are read, and any others are ignored.
    for (int i = 0; i < 2 && ligne.erreur < kPasDeCetteForme; ++i) {
        // A list with a single item gives kErreurBorneManquante for the second bound.
        if (reste.empty()) {
            ligne.erreur = kErreurBorneManquante;
            return;
        }
        const std::size_t blanc = reste.find(' ');
        // Bound i goes into slot e + i, and its constant value into value v + i.
        TAnalyseExpression& a = expressionLigne(ligne, e + i);
        a.texte = std::string(reste.substr(0, blanc));
        reste = blanc == std::string_view::npos ? std::string_view() : reste.substr(blanc + 1);
        compileExpressionParametre(f, ligne, '?', e + i);
        if (!estRefus(ligne.erreur) && a.drapeauConstante)
            valeurLigne(ligne, v + i) = valeurConstanteExpression(a);
    }
    // The bounds are reordered only when the line carries no error word at all, not merely when it
    // has no refusal.
    if (ligne.erreur != 0) return;
    TAnalyseExpression &bas = expressionLigne(ligne, e), &haut = expressionLigne(ligne, e + 1);
    // Example: "5 1" swaps both the slot records and the values, so slot e holds "1" and value v
    // holds 1.
    if (bas.drapeauConstante && haut.drapeauConstante && valeurLigne(ligne, v) > valeurLigne(ligne, v + 1)) {
        std::swap(bas, haut);
        std::swap(valeurLigne(ligne, v), valeurLigne(ligne, v + 1));
    }
}

void evalueListeExpressions(const TfigureKalmetra& f, std::string_view texte, uint8_t mode,
                            std::array<double, 41>& valeurs, uint8_t& nombre, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    // The count is reset even for an empty text, which leaves no values and no error.
    nombre = 0;
    if (texte.empty()) return;
    const std::string liste = normaliseListe(texte);
    Elements elements{liste};
    std::string_view element;
    // Values are stored from index 1, and index 0 is left untouched.
    while (!estRefus(erreur) && elements.suivant(element)) {
        ++nombre;
        // The 41st item sets the error while nombre is 41, and its value is not written.
        if (nombre > 40) {
            erreur = kErreurTropDExpressions;
            return;
        }
        // A value too long for its share of the line is written with an
        // exponent ("1.5e+230"): read as that number, not as a product with
        // an object e.
        if (reelAvecExposant(element, valeurs[nombre])) continue;
        uint16_t e = 0;
        evalueExpressionTexte(f, element, mode, e, valeurs[nombre]);
        // The same rule as for the line's word: a refusal replaces the word, and another code is
        // kept only if the word was empty.
        if (e != 0 && (estRefus(e) || erreur == 0)) erreur = e;
    }
}

namespace {

// A point in math text: its name, which is also its one scalar.
std::string pointEnTexteMath(const TfigureKalmetra& f, uint8_t point) {
    const std::string nom = nomObjet(f, point);
    // Example: point A gives "\A;s:A\".
    return "\\" + nom + ";s:" + nom + "\\";
}

// The items of a list in math text, each one a point (when points are
// allowed and the item names one) or an expression.
void listeEnTexteMath(const TfigureKalmetra& f, std::string& texte, std::size_t longueurMax, uint16_t& erreur,
                      bool points) {
    // The error starts at 0, and an empty list also empties the text.
    erreur = 0;
    std::string reste = listeHorsParentheses(texte);
    if (reste.empty()) {
        texte = reste;
        erreur = kErreurDonneeManquante;
        return;
    }
    std::string resultat;
    while (!reste.empty()) {
        const std::size_t blanc = premierBlancHorsParentheses(reste, reste.size());
        const std::size_t longueur = blanc == 0 ? reste.size() : blanc - 1;
        std::string element = reste.substr(0, longueur);
        uint8_t point = 0;
        if (points) {
            erreur = 0;
            // Each item is first looked up as a point name, with read mode 4.
            numeroPointDeNom(f, element, 4, point, erreur);
        }
        // An item is written as a point only when the lookup is accepted and finds a nonzero
        // point. Otherwise it is rewritten as an expression, and that result replaces the lookup's
        // error.
        if (points && !estRefus(erreur) && point != 0) {
            resultat += " " + pointEnTexteMath(f, point);
        } else {
            ecritExpressionEnTexteMath(f, element, 255, erreur);
            if (estRefus(erreur)) {
                // On a refusal, the text keeps the normalised rest, starting at the failing item.
                texte = coupe(reste, longueurMax);
                return;
            }
            // ecritExpressionEnTexteMath rewrites the item in place.
            resultat += " " + element;
        }
        // Removes the item and the blank after it, or the whole rest when no blank is left.
        reste.erase(0, blanc == 0 ? reste.size() : blanc);
        // Each piece is prefixed by a blank, and the result is cut to 255 characters after each
        // item.
        resultat = coupe(resultat, 255);
    }
    texte = coupe(resultat, longueurMax);
}

} // namespace

// Items are parsed as in litElementsNomExpression, but they are taken out of the text itself, and
// nothing is compiled.
void listePointsPonderesEnTexteMath(const TfigureKalmetra& f, std::string& texte, std::size_t longueurMax,
                                    uint16_t& erreur) {
    erreur = 0;
    if (texte.empty()) {
        erreur = kErreurDonneeManquante;
        return;
    }
    std::string resultat;
    for (;;) {
        std::size_t debut = 0;
        while (debut < texte.size() && (texte[debut] == ' ' || texte[debut] == ','))
            ++debut;
        texte.erase(0, debut);
        if (texte.empty()) break;
        const std::size_t p = finPremierGroupeParentheses(texte);
        if (p == 0) {
            erreur = kErreurSyntaxeExpression;
            return;
        }
        std::string element = coupe(std::string_view(texte).substr(0, p - 1), 80);
        // The item is erased before it is checked, so after any refusal below, the text starts
        // after the failing item.
        texte.erase(0, p - 1);
        if (element[0] != '(') {
            erreur = kErreurSyntaxeExpression;
            return;
        }
        element = element.size() >= 2 ? element.substr(1, element.size() - 2) : std::string();
        if (element.empty()) {
            erreur = kErreurDonneeManquante;
            return;
        }
        const std::size_t virgule = premiereVirguleHorsParentheses(element);
        if (virgule == std::string::npos) {
            erreur = kErreurSyntaxeExpression;
            return;
        }
        uint8_t point = 0;
        // The point is looked up with read mode 4, as in listeEnTexteMath.
        numeroPointDeNom(f, std::string_view(element).substr(0, virgule), 4, point, erreur);
        if (estRefus(erreur)) return;
        std::string coefficient = element.substr(virgule + 1);
        ecritExpressionEnTexteMath(f, coefficient, 255, erreur);
        if (estRefus(erreur)) return;
        // Example: "(A,2) (B,k)" gives " (\A;s:A\,2) (\B;s:B\,k')", where k' is the math text of
        // k.
        resultat = coupe(resultat + " (" + pointEnTexteMath(f, point) + "," + coefficient + ")", 255);
    }
    texte = coupe(resultat, longueurMax);
}

void listePointsEnTexteMath(const TfigureKalmetra& f, std::string& texte, std::size_t longueurMax,
                            uint16_t& erreur) {
    listeEnTexteMath(f, texte, longueurMax, erreur, true);
}

void listeExpressionsEnTexteMath(const TfigureKalmetra& f, std::string& texte, std::size_t longueurMax,
                                 uint16_t& erreur) {
    listeEnTexteMath(f, texte, longueurMax, erreur, false);
}

void analyseDefinitionDeSuiteSansCompte(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    if (estRefus(ligne.erreur)) return;
    // The definition, then the name of the new sequence, one letter, then,
    // in the forms with a length unit, that unit: the name is the field
    // after the definition, not the last one.
    std::string definition;
    coupeAuSeparateur(ligne.arguments, 255, definition);
    const std::string_view champNom = std::string_view(ligne.arguments).substr(0, ligne.arguments.find(';'));
    // The name field must be exactly one character. Otherwise c is '\0', which fails the letter
    // test.
    const char c = champNom.size() == 1 ? champNom[0] : '\0';
    // Any letter is accepted except lowercase 'n', which is the index variable of the definition.
    const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z' && c != 'n');
    if (!lettre) ligne.erreur = kErreurNomDeSuite;
    // Only for a line read from text: with c = 'u', "u(n)=2*u(n-1)" must begin with "u(n)=", and
    // that prefix is removed.
    if (ligne.erreur < kPasDeCetteForme && ligne.depuisTexte) {
        if (definition.size() < 5 || definition[0] != c || definition.compare(1, 4, "(n)=") != 0) {
            nomErreur1() = std::string(1, c);
            ligne.erreur = kErreurDefinitionSuite;
        } else {
            definition.erase(0, 5);
        }
    }
    // A refusal or a wrong name stops here, before slot 2 is touched.
    if (ligne.erreur >= kPasDeCetteForme) return;
    TAnalyseExpression& a = expressionLigne(ligne, 2);
    // Unlike videExpression, the fresh record discards the old text, which is replaced by the
    // definition.
    a = TAnalyseExpression{};
    a.modeAcces = ligne.modeLecture;
    a.genreResultat = kGenreNombre;
    a.nombreVariables = 1;
    a.nomsVariables[0] = 'n';
    a.genresVariables = {kGenreNombre, kGenreNombre, kGenreNombre};
    const std::string nom(1, c);
    // Every code other than 101 adds a second variable for the previous term. "u(n-1)" is then
    // replaced by its one-character code, so "2*u(n-1)+1" compiles with the variables n and
    // kCodeTermePrecedent1.
    if (ligne.codeConstruction != 101) {
        a.nombreVariables = 2;
        a.nomsVariables[1] = kCodeTermePrecedent1;
        remplaceChaineLongue(definition, nom + "(n-1)", std::string(1, kCodeTermePrecedent1));
    }
    // Code 103 also replaces "u(n-2)" and adds a third variable.
    if (ligne.codeConstruction == 103) {
        a.nombreVariables = 3;
        a.nomsVariables[2] = kCodeTermePrecedent2;
        remplaceChaineLongue(definition, nom + "(n-2)", std::string(1, kCodeTermePrecedent2));
    }
    a.texte = definition;
    {
        // The compiler's sequence mode and sequence name are held by guards scoped to this block
        // around the compile. Code 102 gives 'f', code 103 gives 'g', and any other code gives
        // '\0' with no name.
        EtatCompilateur& etat = etatCompilateur();
        const bool recurrente = ligne.codeConstruction == 102 || ligne.codeConstruction == 103;
        GardeValeur<char> mode(etat.modeSuite,
                               recurrente ? (ligne.codeConstruction == 102 ? 'f' : 'g') : '\0');
        GardeValeur<char> suite(etat.nomSuite, recurrente ? c : '\0');
        compileDansLigne(f, a, ligne.erreur);
    }
    // A misused previous term is reported under the sequence's own name, not
    // its internal code.
    if (ligne.erreur == 582 || ligne.erreur == 583) nomErreur1() = std::string(1, c);
    if (estRefus(ligne.erreur)) return;
    // A definition that uses a length takes the unit written after the name
    // (the terms are computed in it); without one it keeps the figure's.
    if (a.drapeauUnite && ligne.arguments.find(';') != std::string::npos) ligne.besoinUnite = 1;
    // As many leading characters as the expression has variables (1 to 3) are removed, never more
    // than the text holds.
    a.texte.erase(0, std::min<std::size_t>(a.nombreVariables, a.texte.size()));
    // A constant definition stores its value at value 2, matching slot 2.
    if (a.drapeauConstante) valeurLigne(ligne, 2) = valeurConstanteExpression(a);
}

// The field counter of an open construction dialog: a refused field is
// noted at the count of those accepted before it, an accepted one counted.
void compteChampDialogue(const TfigureKalmetra& f, uint16_t erreur) {
    TDialogueObjet* d = f.dialogue.get();
    // Without an open dialog nothing is counted.
    if (!d) return;
    if (estRefus(erreur))
        d->champRefuse = d->champsAcceptes;
    else
        ++d->champsAcceptes;
}

// Each public reader performs the full read, and only then reports the final error word to the
// dialog's field counter.
void litPointsPonderes(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    litPointsPonderesSansCompte(f, ligne);
    compteChampDialogue(f, ligne.erreur);
}

void litVariablesDuTableau(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    litVariablesDuTableauSansCompte(f, ligne);
    compteChampDialogue(f, ligne.erreur);
}

void litValeursAffectations(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    litValeursAffectationsSansCompte(f, ligne);
    compteChampDialogue(f, ligne.erreur);
}

void analyseDefinitionDeSuite(const TfigureKalmetra& f, TLigneAnalysee& ligne) {
    analyseDefinitionDeSuiteSansCompte(f, ligne);
    compteChampDialogue(f, ligne.erreur);
}

} // namespace km32
