/*
 * Reorders the user objects until each one comes after every object in its antecedent set.
 * reordonneObjets finds the first object built from itself or from a later object, then moves some
 * earlier object into that later object's place. deplacementPossible checks each move before it is
 * made. deplaceObjet carries out a move with one renumbering, and numeroApresDeplacement gives
 * that renumbering.
 */
#include "text/ordre_objets.h"

#include "model/expression_erreurs.h"
#include "model/objets_figure.h"
#include "model/renumerotation.h"

namespace km32 {

// Moving 10 to 7 sends 10 to 7 and 7, 8, 9 to 8, 9, 10. Moving 7 to 10 sends 7 to 10 and 8, 9, 10
// to 7, 8, 9. Every other number keeps its value.
uint8_t numeroApresDeplacement(uint8_t x, int a, int b) {
    if (x == a) return uint8_t(b);
    if (a > b && x >= b && x < a) return uint8_t(x + 1);
    if (a < b && x > a && x <= b) return uint8_t(x - 1);
    return x;
}

void deplaceObjet(TfigureKalmetra& f, int a, int b) {
    // Only user objects may move or be a destination; built-in objects keep their numbers.
    verifieIndice(a, kObjetsPredefinis + 1, f.nombreObjets, "object moved");
    verifieIndice(b, kObjetsPredefinis + 1, f.nombreObjets, "place of a moved object");
    renumeroteObjets(f, renumerotationDeplacement(f, a, b));
}

bool deplacementPossible(const TfigureKalmetra& f, int a, int b) {
    // Moving a later puts the objects a+1 to b before it, so none of them may have a as an
    // antecedent. The check at j = a also refuses an a built from itself.
    if (a < b) {
        for (int j = a; j <= b; ++j)
            if (ensembleDesAntecedents(f, j).test(std::size_t(a))) return false;
        return true;
    }
    // Moving a earlier (or to its own place) puts it before the objects b to a-1. None of these,
    // nor a itself, may be in a's antecedent set.
    const TEnsembleObjets antecedents = ensembleDesAntecedents(f, a);
    for (int j = b; j <= a; ++j)
        if (antecedents.test(std::size_t(j))) return false;
    return true;
}

bool reordonneObjets(TfigureKalmetra& f, uint16_t& erreur) {
    bool ok = true;
    int i = 0, j = 0;
    while (ok) {
        bool trouve = false;
        // Finds the lowest object i that is its own antecedent (j = 0, error 562) or has a later
        // antecedent; j is then the lowest such antecedent. The break below runs before ++i, so i
        // stays on the object found.
        for (i = kObjetsPredefinis + 1; i <= f.nombreObjets && !trouve; ++i) {
            const TEnsembleObjets antecedents = ensembleDesAntecedents(f, i);
            if (antecedents.test(std::size_t(i))) {
                nomErreur1() = nomObjetOuVecteur(f, i);
                erreur = kErreurDefiniParLuiMeme;
                j = 0;
                trouve = true;
            } else {
                for (int x = i + 1; x <= f.nombreObjets; ++x)
                    if (antecedents.test(std::size_t(x))) {
                        j = x;
                        trouve = true;
                        break;
                    }
            }
            if (trouve) break;
        }
        if (!trouve) break;
        // When an antecedent was found, j is at least i + 1, so this holds. Only j = 0 stops here,
        // with 562 already set.
        ok = j > kObjetsPredefinis + 1;
        if (!ok) break;
        ok = false;
        // Tries earlier objects from j - 1 downwards and moves the first allowed one to j's place,
        // which shifts j down by one. When no move is allowed, ok stays false and the loop ends.
        for (int k = j - 1; k > kObjetsPredefinis; --k)
            if (deplacementPossible(f, k, j)) {
                deplaceObjet(f, k, j);
                ok = true;
                break;
            }
    }
    // Only a failed move of the pair i, j reaches this with j != 0.
    if (!ok && j != 0) {
        nomErreur1() = nomObjetOuVecteur(f, j);
        nomErreur2() = nomObjetOuVecteur(f, i);
        erreur = kErreurDefinitionMutuelle;
    }
    return !ok;
}

bool existeObjetTexte(const TfigureKalmetra& f) {
    for (int j = kObjetsPredefinis + 1; j <= f.nombreObjets; ++j)
        if (objet(f, j).nature == kNatureAffichage) return true;
    return false;
}

} // namespace km32
