/*
 * Reads and edits a figure's object records: values, parents and parameter expressions addressed
 * by position inside each object's slice of shared arrays, plus names and labels kept as slices of
 * one shared name text. Objects can be found by name or by bracket notation. Those lookups use the
 * index of names when indexNomsAJour returns one, and linear scans otherwise; in debug builds the
 * scans also check the index through assert. Geometry helpers read an object's stored coordinates
 * to give directions, unit normals and plane equations. The rest converts to screen coordinates,
 * tests the isolated plane and collects an object's antecedents.
 */
#include "model/objets_figure.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/texte.h"
#include "model/catalogue.h"
#include "model/index_noms.h"
#include "model/operations.h"
#include "model/vecteurs.h"

namespace km32 {

namespace {
// Every name built in this file, including two-point names and bracketed notations, is passed to
// coupe with this length.
constexpr std::size_t kLongueurNom = 80;
// The longest name an object has (a renamed built-in one): a longer text
// names no object, it is not cut to a name it begins with.
constexpr std::size_t kLongueurNomCherche = 10;

// These construction codes store no name of their own; their name is made from their first two
// parents' names. nomObjetNotation wraps it as "(AB)" for 30, "[AB)" for 33 and "[AB]" for 34.
bool estLigneADeuxPoints(uint8_t code) {
    return code == 30 || code == 33 || code == 34;
}

// The object's slice of the object-name text (name, blank, label).
std::string_view trancheNom(const TfigureKalmetra& f, int i) {
    const TObjetFigure& o = objet(f, i);
    const std::string& t = f.texteDesNoms;
    // debutNom is 1-based into texteDesNoms. A zero length or a start outside the text gives an
    // empty slice, and substr clips a length that runs past the end.
    if (o.longueurNom == 0 || o.debutNom < 1 || o.debutNom > t.size()) return {};
    return std::string_view(t).substr(o.debutNom - 1, o.longueurNom);
}
} // namespace

// k counts from 1, so k = 1 is the value at premiereValeur itself; each object's values are read
// as a run of the shared value array.
double valeurObjet(const TfigureKalmetra& f, int i, int k) {
    return valeur(f, objet(f, i).premiereValeur + k - 1);
}
double& valeurObjet(TfigureKalmetra& f, int i, int k) {
    return valeur(f, objet(f, i).premiereValeur + k - 1);
}
uint8_t parentObjet(const TfigureKalmetra& f, int i, int k) {
    return parent(f, objet(f, i).premierParent + k - 1);
}
uint8_t& parentObjet(TfigureKalmetra& f, int i, int k) {
    return parent(f, objet(f, i).premierParent + k - 1);
}
// The same with k counting from 0, so valeurDepuisZero(f, i, 0) equals valeurObjet(f, i, 1); the
// geometry code below reads coordinates this way.
double valeurDepuisZero(const TfigureKalmetra& f, int i, int k) {
    return valeur(f, objet(f, i).premiereValeur + k);
}
double& valeurDepuisZero(TfigureKalmetra& f, int i, int k) {
    return valeur(f, objet(f, i).premiereValeur + k);
}
uint8_t parentDepuisZero(const TfigureKalmetra& f, int i, int k) {
    return parent(f, objet(f, i).premierParent + k);
}
uint8_t& parentDepuisZero(TfigureKalmetra& f, int i, int k) {
    return parent(f, objet(f, i).premierParent + k);
}

int numeroExpressionObjet(const TfigureKalmetra& f, int i, int k) {
    const int n = objet(f, i).premiereExpression + k - 1;
    // verifieIndice checks the number against 0..65535 before it is used; for k = 1 the number is
    // premiereExpression itself.
    verifieIndice(n, 0, 65535, "parameter expression number");
    return n;
}

int convexeLimitant(const TfigureKalmetra& f, int i) {
    const int limite = objet(f, i).objetLimite;
    // When the limiting object is built with kPatron, the result is that object's first parent;
    // otherwise it is the limiting object itself, or 0 when there is none.
    if (limite == 0 || objet(f, limite).codeConstruction != construction::kPatron) return limite;
    return parentObjet(f, limite, 1);
}

double uniteDeLongueurObjet(const TfigureKalmetra& f, int i) {
    const uint8_t u = objet(f, i).uniteLongueur;
    // uniteLongueur 0 means the object has no unit object and the factor is 1; otherwise the
    // factor is the unit object's first stored value.
    return u == 0 ? 1.0 : valeurDepuisZero(f, u, 0);
}

std::size_t longueurTexteDesNoms(const TfigureKalmetra& f) {
    return f.texteDesNoms.size();
}
std::size_t longueurTexteDesFormules(const TfigureKalmetra& f) {
    return f.texteDesFormules.size();
}

// Numbers out of range, 0 included, give an empty name. For a two-point object whose parents are
// named A and B, the name is "AB". Any other object's name is its slice up to the first blank, the
// rest of the slice being its label.
std::string nomObjet(const TfigureKalmetra& f, int i) {
    if (i <= 0 || i > f.nombreObjets) return {};
    const TObjetFigure& o = objet(f, i);
    if (estLigneADeuxPoints(o.codeConstruction)) {
        const int p0 = parentDepuisZero(f, i, 0), p1 = parentDepuisZero(f, i, 1);
        // Parents always come before their object; anything else is not followed.
        if (p0 < i && p1 < i) return coupe(nomObjet(f, p0) + nomObjet(f, p1), kLongueurNom);
    }
    // This is also reached by a two-point object whose parents do not come before it; such an
    // object uses its own stored slice.
    const std::string_view tranche = trancheNom(f, i);
    return coupe(tranche.substr(0, tranche.find(' ')), kLongueurNom);
}

// Only points and display objects have a label: the text after the first blank of the slice. A
// slice with no blank holds only a name, so the label is empty.
std::string texteEtiquetteObjet(const TfigureKalmetra& f, int i) {
    if (i <= 0 || i > f.nombreObjets) return {};
    const uint8_t nature = objet(f, i).nature;
    if (nature != kNaturePoint && nature != kNatureAffichage) return {};
    const std::string_view tranche = trancheNom(f, i);
    const std::size_t blanc = tranche.find(' ');
    if (blanc == std::string_view::npos) return {};
    return coupe(tranche.substr(blanc + 1), kLongueurNom);
}

// A vector named u reads "vec(u)"; other objects, and numbers out of range, fall through to
// nomObjet.
std::string nomObjetOuVecteur(const TfigureKalmetra& f, int i) {
    if (i > 0 && i <= f.nombreObjets && objet(f, i).nature == kNatureVecteur)
        return coupe("vec(" + nomObjet(f, i) + ")", kLongueurNom);
    return nomObjet(f, i);
}

std::string nomObjetNotation(const TfigureKalmetra& f, int i) {
    if (i > 0 && i <= f.nombreObjets) {
        switch (objet(f, i).codeConstruction) {
        case 30:
            return coupe("(" + nomObjet(f, i) + ")", kLongueurNom);
        case 33:
            return coupe("[" + nomObjet(f, i) + ")", kLongueurNom);
        case 34:
            return coupe("[" + nomObjet(f, i) + "]", kLongueurNom);
        }
    }
    return nomObjetOuVecteur(f, i);
}

// Out of range, only the empty name matches. Stored names are compared on the slice itself without
// building a string, cut to kLongueurNom as nomObjet cuts them, so both give the same answer.
bool nomObjetEst(const TfigureKalmetra& f, int i, std::string_view nom) {
    if (i <= 0 || i > f.nombreObjets) return nom.empty();
    const TObjetFigure& o = objet(f, i);
    // A line named by two points: the rare case, by the full name.
    if (estLigneADeuxPoints(o.codeConstruction)) return nomObjet(f, i) == nom;
    const std::string_view tranche = trancheNom(f, i);
    return tranche.substr(0, tranche.find(' ')).substr(0, kLongueurNom) == nom;
}

bool nomObjetOuVecteurEst(const TfigureKalmetra& f, int i, std::string_view nom) {
    if (i > 0 && i <= f.nombreObjets && objet(f, i).nature == kNatureVecteur)
        return nomObjetOuVecteur(f, i) == nom;
    return nomObjetEst(f, i, nom);
}

// The parents' names in swapped order: the object named "AB" gives "BA". numeroObjetDeCrochets
// uses it so that a notation written from the other end finds the same object.
std::string nomObjetInverse(const TfigureKalmetra& f, int i) {
    return coupe(nomObjet(f, parentDepuisZero(f, i, 1)) + nomObjet(f, parentDepuisZero(f, i, 0)),
                 kLongueurNom);
}

// longueurNom is set to 0 first, so the object loses its name even when the text stays, whether
// because another slice overlaps it or because its bounds are invalid.
void oteTexteNomObjet(TfigureKalmetra& f, int i) {
    TObjetFigure& o = objet(f, i);
    const std::size_t debut = o.debutNom, longueur = o.longueurNom;
    o.longueurNom = 0;
    if (debut < 1 || longueur == 0 || debut - 1 + longueur > f.texteDesNoms.size()) return;
    // Two slices overlap when each one starts before the other ends. For example, a slice starting
    // at 5 with length 3 overlaps one starting at 7 with length 2.
    for (int j = 1; j <= f.nombreObjets; ++j) {
        const TObjetFigure& autre = objet(f, j);
        if (j != i && autre.longueurNom > 0 && autre.debutNom < debut + longueur &&
            debut < std::size_t(autre.debutNom) + autre.longueurNom)
            return; // shared: the text stays for the other object
    }
    f.texteDesNoms.erase(debut - 1, longueur);
    // Every other named slice that starts after the erased one moves back by its length: with
    // debut 5 and length 3, a slice at 10 moves to 7.
    for (int j = 1; j <= f.nombreObjets; ++j) {
        TObjetFigure& autre = objet(f, j);
        if (j != i && autre.longueurNom > 0 && autre.debutNom > debut)
            autre.debutNom = uint16_t(autre.debutNom - longueur);
    }
}

// The new text is always appended at the end of texteDesNoms and never reuses freed space. The
// start is stored 1-based in 16 bits and the length in 8 bits, so for an empty name text the start
// is 1.
void changeTexteNomObjet(TfigureKalmetra& f, int i, const std::string& texte) {
    oteTexteNomObjet(f, i);
    TObjetFigure& o = objet(f, i);
    o.debutNom = uint16_t(f.texteDesNoms.size() + 1);
    o.longueurNom = uint8_t(texte.size());
    f.texteDesNoms += texte;
}

namespace {
// The lookups below read the index of names; these scans give the same
// answers from the figure itself, for a figure whose records the index
// cannot read, and to check the index in debug builds.
int numeroDeNomEtTypeParParcours(const TfigureKalmetra& f, std::string_view cherche, uint8_t nature) {
    // Returns the lowest-numbered match, which is the answer the assert in numeroObjetDeNomEtType
    // expects from the index.
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (objet(f, n).nature == nature && nomObjetEst(f, n, cherche)) return n;
    return 0;
}

// Both passes run from the last object down. The first pass skips two-point objects and the second
// takes any object, so a point named "AB" wins over a line "AB" even when the line comes later.
int numeroDeNotationParParcours(const TfigureKalmetra& f, std::string_view cherche) {
    for (int n = f.nombreObjets; n >= 1; --n)
        if (!estLigneADeuxPoints(objet(f, n).codeConstruction) && nomObjetOuVecteurEst(f, n, cherche))
            return n;
    for (int n = f.nombreObjets; n >= 1; --n)
        if (nomObjetOuVecteurEst(f, n, cherche)) return n;
    return 0;
}
} // namespace

int numeroObjetDeNomEtType(const TfigureKalmetra& f, std::string_view nom, uint8_t nature) {
    // A name that is too long returns 0 before any lookup.
    if (nom.size() > kLongueurNomCherche) return 0;
    const std::string_view cherche = nom;
    const IndexNoms* index = indexNomsAJour(f);
    // A null index means the index is not available for this figure, so the scan gives the answer.
    if (index == nullptr) return numeroDeNomEtTypeParParcours(f, cherche, nature);
    int trouve = 0;
    // Takes the first index entry of that name whose nature is the one wanted; in debug builds the
    // assert compares it with the scan.
    for (uint8_t n : objetsDeNom(*index, cherche))
        if (index->entrees[n].nature == nature) {
            trouve = n;
            break;
        }
    assert(trouve == numeroDeNomEtTypeParParcours(f, cherche, nature));
    return trouve;
}

std::vector<uint8_t> objetsNommes(const TfigureKalmetra& f, std::string_view nom) {
    if (nom.size() > kLongueurNomCherche) return {};
    const std::string_view cherche = nom;
    const auto parParcours = [&] {
        std::vector<uint8_t> objets;
        for (int n = 1; n <= f.nombreObjets; ++n)
            if (nomObjetEst(f, n, cherche)) objets.push_back(uint8_t(n));
        return objets;
    };
    const IndexNoms* index = indexNomsAJour(f);
    if (index == nullptr) return parParcours();
    const std::span<const uint8_t> indexes = objetsDeNom(*index, cherche);
    // The index's order must equal the scan's increasing object numbers for the assert to hold.
    std::vector<uint8_t> objets(indexes.begin(), indexes.end());
    assert(objets == parParcours());
    return objets;
}

int numeroObjetDeNotation(const TfigureKalmetra& f, std::string_view nom) {
    if (nom.size() > kLongueurNomCherche) return 0;
    const std::string_view cherche = nom;
    // A text opening with a bracket is a two-point notation and never goes through the index.
    if (!cherche.empty() && (cherche[0] == '(' || cherche[0] == '['))
        return numeroObjetDeCrochets(f, cherche);
    const IndexNoms* index = indexNomsAJour(f);
    if (index == nullptr) return numeroDeNotationParParcours(f, cherche);
    // Points, vectors and the rest win over lines, half-lines and segments of
    // the same name; among either, the last object.
    const std::span<const uint8_t> objets = objetsDeNotation(*index, cherche);
    // When every match is a two-point object, the last one is kept.
    int trouve = objets.empty() ? 0 : objets.back();
    for (auto k = objets.rbegin(); k != objets.rend(); ++k)
        if (!index->entrees[*k].parPaire) {
            trouve = *k;
            break;
        }
    assert(trouve == numeroDeNotationParParcours(f, cherche));
    return trouve;
}

int numeroObjetDeCrochets(const TfigureKalmetra& f, std::string_view nom) {
    // The text needs an opening bracket, at least one character and a closing bracket. For code
    // 34, both "[AB]" and "[BA]" find the object named AB. For code 33, "[AB)" matches by name and
    // "(BA]" matches by the inverse. The lowest-numbered match is returned.
    if (nom.size() < 3) return 0;
    const char ouvre = nom.front(), ferme = nom.back();
    if ((ouvre != '(' && ouvre != '[') || (ferme != ')' && ferme != ']')) return 0;
    const std::string_view dedans = nom.substr(1, nom.size() - 2);
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const uint8_t code = objet(f, n).codeConstruction;
        if (!estLigneADeuxPoints(code)) continue;
        const bool parNom = nomObjet(f, n) == dedans;
        const bool parInverse = nomObjetInverse(f, n) == dedans;
        if (ouvre == '(' && ferme == ')' && code == 30 && (parNom || parInverse)) return n;
        if (ouvre == '[' && ferme == ']' && code == 34 && (parNom || parInverse)) return n;
        if (ouvre == '[' && ferme == ')' && code == 33 && parNom) return n;
        if (ouvre == '(' && ferme == ']' && code == 33 && parInverse) return n;
    }
    return 0;
}

bool sansRepereUtilisateur(const TfigureKalmetra& f) {
    // Only objects after the kObjetsPredefinis built-in ones are checked.
    for (int n = kObjetsPredefinis + 1; n <= f.nombreObjets; ++n)
        if (objet(f, n).nature == kNatureRepere) return false;
    return true;
}

bool sansUniteDeLongueurAccessible(const TfigureKalmetra& f) {
    for (int n = kObjetsPredefinis + 1; n <= f.nombreObjets; ++n) {
        const TObjetFigure& o = objet(f, n);
        if (o.nature == kNatureUniteDeLongueur && !accesInterdit(o)) return false;
    }
    return true;
}

// With j nonzero, the direction runs from i's first three values to j's first three. With j = 0 it
// depends on i's nature: a segment runs from values 0..2 to values 3..5, a half-line or line reads
// a stored direction, and a vector reads its own values 0..2. Other natures leave x, y and z
// unchanged.
void directionObjet(const TfigureKalmetra& f, int i, int j, double& x, double& y, double& z) {
    auto difference = [&](int a, int ka, int b, int kb) {
        x = valeurDepuisZero(f, b, kb) - valeurDepuisZero(f, a, ka);
        y = valeurDepuisZero(f, b, kb + 1) - valeurDepuisZero(f, a, ka + 1);
        z = valeurDepuisZero(f, b, kb + 2) - valeurDepuisZero(f, a, ka + 2);
    };
    auto lis = [&](int premier) {
        x = valeurDepuisZero(f, i, premier);
        y = valeurDepuisZero(f, i, premier + 1);
        z = valeurDepuisZero(f, i, premier + 2);
    };
    if (j != 0) {
        difference(i, 0, j, 0);
        return;
    }
    const TObjetFigure& o = objet(f, i);
    switch (o.nature) {
    case kNatureSegment:
        difference(i, 0, i, 3);
        break;
    case kNatureDroite: {
        // Lines after the predefined ones with code 71, or with code 247 and their bit set in
        // ensembleSecondeDirection, read their direction at values 6..8 instead of 3..5.
        const bool secondeDirection =
            i > kObjetsPredefinis &&
            (o.codeConstruction == 71 || (o.codeConstruction == 247 && f.ensembleSecondeDirection.test(i)));
        lis(secondeDirection ? 6 : 3);
        break;
    }
    case kNatureDemiDroite:
        lis(3);
        break;
    case kNatureVecteur:
        lis(0);
        break;
    default:
        break;
    }
}

void deuxPointsObjet(const TfigureKalmetra& f, int i, int j, double& x1, double& y1, double& z1, double& x2,
                     double& y2, double& z2) {
    x1 = valeurDepuisZero(f, i, 0);
    y1 = valeurDepuisZero(f, i, 1);
    z1 = valeurDepuisZero(f, i, 2);
    // The second point is j's values 0..2 when j is given, else i's values 3..5.
    const int autre = j != 0 ? j : i;
    const int premier = j != 0 ? 0 : 3;
    x2 = valeurDepuisZero(f, autre, premier);
    y2 = valeurDepuisZero(f, autre, premier + 1);
    z2 = valeurDepuisZero(f, autre, premier + 2);
}

double normeDirectionObjet(const TfigureKalmetra& f, int i, int j) {
    double x = 0, y = 0, z = 0;
    directionObjet(f, i, j, x, y, z);
    return norme3(x, y, z);
}

namespace {
void diviseSiNonNul(bool& nul, double& x, double& y, double& z) {
    // normeRamenee works on copies, so x, y and z are divided only by the norm it returns. Below
    // 1e-10 they are left as they were and nul is set.
    double ax = x, ay = y, az = z;
    const double n = normeRamenee(ax, ay, az);
    nul = n < 1e-10;
    if (nul) return;
    x = ax / n;
    y = ay / n;
    z = az / n;
}
} // namespace

void directionUnitaire(const TfigureKalmetra& f, int i, int j, bool& nul, double& x, double& y, double& z) {
    directionObjet(f, i, j, x, y, z);
    diviseSiNonNul(nul, x, y, z);
}

void normaleUnitaire(const TfigureKalmetra& f, int i, int j, bool& nul, double& x, double& y, double& z,
                     int k) {
    // With j = 0, the normal is i's values 0..2 as stored, with its plane constant at value 3 (see
    // normalePlan). Otherwise it is the cross product of the directions from i to j and from i to
    // k.
    if (j == 0) {
        x = valeurDepuisZero(f, i, 0);
        y = valeurDepuisZero(f, i, 1);
        z = valeurDepuisZero(f, i, 2);
        nul = norme3(x, y, z) < 1e-10;
        return;
    }
    double ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0;
    directionObjet(f, i, j, ux, uy, uz);
    directionObjet(f, i, k, vx, vy, vz);
    produitVectoriel(x, y, z, ux, uy, uz, vx, vy, vz);
    // Three points in a line give no plane. Their cross product is rounding
    // noise of the size of the two sides' product: with long sides that
    // noise passes 1e-10 and would give a plane at random, so the bound is
    // never below that noise.
    double borne = seuilArrondi(1e-10, norme3(ux, uy, uz) * norme3(vx, vy, vz));
    if (!std::isfinite(borne) || !std::isfinite(norme3(x, y, z))) {
        // Sides so long that their product leaves the doubles' range: the
        // normal and the bound of its rounding are those of the unit sides
        // (the direction of u x v does not change).
        normaliseSiNonNul(ux, uy, uz);
        normaliseSiNonNul(vx, vy, vz);
        produitVectoriel(x, y, z, ux, uy, uz, vx, vy, vz);
        // The unit sides' product is 1, so the bound becomes the rounding noise of 1.
        borne = arrondiDe(1);
    }
    if (norme3(x, y, z) < borne) {
        nul = true;
        return;
    }
    diviseSiNonNul(nul, x, y, z);
}

void normalePlan(const TfigureKalmetra& f, int i, int j, bool& nul, double& d, double& a, double& b,
                 double& c, int k) {
    // The plane is a x + b y + c z + d = 0. With j nonzero, d makes the plane pass through i's
    // point: a normal (0, 0, 1) through (1, 2, 3) gives d = -3.
    normaleUnitaire(f, i, j, nul, a, b, c, k);
    if (j == 0)
        d = valeurDepuisZero(f, i, 3);
    else
        d = -(a * valeurDepuisZero(f, i, 0) + b * valeurDepuisZero(f, i, 1) + c * valeurDepuisZero(f, i, 2));
}

int32_t coordonneeEntiere(const TfigureKalmetra& f, double x) {
    // Multiplies by echelle, then rounds to nearest with saturation to the int32 range; NaN gives
    // 0.
    return entier32Sature(x * f.echelle);
}

bool horsDesBornes(const TfigureKalmetra& f, double x) {
    return x < f.borneInferieure || x > f.borneSuperieure;
}

bool horsDeLImage(const TfigureKalmetra& f, int32_t x, int32_t y) {
    // Both edges are inclusive: x equal to largeurZoneDessin is still inside.
    return x < 0 || x > f.largeurZoneDessin || y < 0 || y > f.hauteurZoneDessin;
}

bool pointSurPlanIsole(const TfigureKalmetra& f, double X, double Y, double Z) {
    if (f.aucunPlanIsole) return false;
    const double* p = f.planIsole;
    // planIsole[3] holds d multiplied by echelle, so the test matches coordinates scaled by
    // echelle. A point counts as on the plane when the residual is under 10.
    return std::fabs(p[0] * X + p[1] * Y + p[2] * Z + p[3]) < 10;
}

void fixeCoefficientsPlanIsole(TfigureKalmetra& f, double a, double b, double c, double d) {
    f.planIsole[0] = a;
    f.planIsole[1] = b;
    f.planIsole[2] = c;
    f.distancePlanIsole = d;
    // distancePlanIsole keeps the unscaled d, so the two stay in step only while echelle is
    // unchanged since this call.
    f.planIsole[3] = d * f.echelle;
}

// Collects the unit of length, every parent, and every object operand of the object's expressions.
// Bit 0 is cleared at the end, so a zero entry meaning no object never appears in the set.
TEnsembleObjets ensembleDesAntecedents(const TfigureKalmetra& f, int i) {
    TEnsembleObjets s;
    const TObjetFigure& o = objet(f, i);
    if (o.uniteLongueur != 0) s.set(o.uniteLongueur);
    for (int k = 0; k < o.nombreParents; ++k)
        s.set(parentDepuisZero(f, i, k));
    // The operand list of an expression: result kind, object count m,
    // variable count, then the m object numbers.
    for (int k = 1; k <= o.nombreExpressions; ++k) {
        const TExpressionParametre& e = expressionParametre(f, numeroExpressionObjet(f, i, k));
        // An expression with fewer than 2 bytes has no object count to read.
        if (e.nombreOctets < 2) continue;
        const int m = octetOperande(f, e.debutOctets + 1);
        for (int b = 0; b < m; ++b)
            s.set(octetOperande(f, e.debutOctets + 3 + b));
    }
    s.reset(0);
    return s;
}

std::vector<uint8_t> listeDesAntecedents(const TfigureKalmetra& f, int i) {
    const TEnsembleObjets s = ensembleDesAntecedents(f, i);
    std::vector<uint8_t> liste;
    // The list is in increasing order and keeps only objects numbered before i, so a set bit at i
    // or later is dropped.
    for (int n = 1; n < i && n <= kMaxObjets; ++n)
        if (s.test(n)) liste.push_back(uint8_t(n));
    return liste;
}

bool aDesAntecedentsUtilisateur(const TfigureKalmetra&, int) {
    return true;
}

void libereTamponFigure(TfigureKalmetra& f) {
    f.tampon.reset();
}

} // namespace km32
