/*
 * Gives checked access to a figure's numbered tables and a set of small rules about its objects:
 * what counts as free, as drawable or as a surface, how flag bits change, and how a command's key
 * is read and named. Every table accessor goes through elementVerifie with its table's own bounds,
 * counted from 1 except objects, which start at 0. The sample block is the one table made on
 * demand. A key code lives in the low byte of an object's style flags, and nomDeTouche turns it
 * into the word the key reader takes back.
 */
#include "model/figure.h"

#include "model/catalogue.h"

#include "base/texte.h"
#include "phrases/phrase.h"

namespace km32 {

TfigureKalmetra::TfigureKalmetra() = default;
TfigureKalmetra::~TfigureKalmetra() = default;

double& valeur(TfigureKalmetra& f, int k) {
    return elementVerifie(f.valeurs, k, 1, kMaxValeurs, "value");
}
double valeur(const TfigureKalmetra& f, int k) {
    return elementVerifie(f.valeurs, k, 1, kMaxValeurs, "value");
}
uint8_t& parent(TfigureKalmetra& f, int k) {
    return elementVerifie(f.parents, k, 1, kMaxParents, "parent");
}
uint8_t parent(const TfigureKalmetra& f, int k) {
    return elementVerifie(f.parents, k, 1, kMaxParents, "parent");
}
// The index is checked before the block is made, so an out-of-range index throws without
// allocating the block.
Techantillon& echantillon(TfigureKalmetra& f, int k) {
    verifieIndice(k, 1, kMaxEchantillons, "sample");
    if (!f.echantillons) f.echantillons = std::make_unique<TblocEchantillons>();
    return (*f.echantillons)[k];
}
TExpressionParametre& expressionParametre(TfigureKalmetra& f, int k) {
    return elementVerifie(f.expressions, k, 1, kMaxExpressions, "parameter expression");
}
const TExpressionParametre& expressionParametre(const TfigureKalmetra& f, int k) {
    return elementVerifie(f.expressions, k, 1, kMaxExpressions, "parameter expression");
}
double& constanteExpression(TfigureKalmetra& f, int k) {
    return elementVerifie(f.constantesExpressions, k, 1, kMaxConstantes, "expression constant");
}
double constanteExpression(const TfigureKalmetra& f, int k) {
    return elementVerifie(f.constantesExpressions, k, 1, kMaxConstantes, "expression constant");
}
uint8_t& octetOperande(TfigureKalmetra& f, int k) {
    return elementVerifie(f.octetsOperandes, k, 1, kMaxOctetsOperandes, "operand byte");
}
uint8_t octetOperande(const TfigureKalmetra& f, int k) {
    return elementVerifie(f.octetsOperandes, k, 1, kMaxOctetsOperandes, "operand byte");
}
// Objects are the one table checked from 0, so object 0 is readable even though it is never used.
TObjetFigure& objet(TfigureKalmetra& f, int i) {
    return elementVerifie(f.objets, i, 0, kMaxObjets, "object");
}
const TObjetFigure& objet(const TfigureKalmetra& f, int i) {
    return elementVerifie(f.objets, i, 0, kMaxObjets, "object");
}

bool estObjetLibre(const TObjetFigure& o) {
    return o.numeroPrototype == 0 && estConstructionLibre(o.codeConstruction);
}

bool estVariableDIntervalle(uint8_t code) {
    return code == construction::kEntierLibreIntervalle || code == construction::kReelLibreIntervalle;
}

// An interval variable keeps its two bounds in expressions 1 and 2, so its step is expression 3;
// every other free object keeps its step in expression 1.
int expressionDuPasClavier(const TObjetFigure& o) {
    return estVariableDIntervalle(o.codeConstruction) ? 3 : 1;
}

bool estObjetLibreBloque(const TObjetFigure& o) {
    return estObjetLibre(o) && estBloque(o);
}

bool estVariableLibre(const TObjetFigure& o) {
    // Unlike estObjetLibre, this tests the raw construction codes 44 and 45 rather than the
    // catalogue.
    return (o.codeConstruction == 44 || o.codeConstruction == 45) && o.numeroPrototype == 0;
}

bool estObjetDessinable(const TObjetFigure& o) {
    return estConstructionDessinable(o.codeConstruction);
}

bool estSurfaceARemplissage(const TObjetFigure& o) {
    return estConstructionConvexe(o.codeConstruction);
}

void changeDrapeauObjet(TObjetFigure& o, uint16_t masque, bool active) {
    if (active)
        o.drapeaux |= masque;
    else
        o.drapeaux &= uint16_t(~masque);
    // Only a mask equal to kDrapeauProtege clears the related bits; a mask that merely includes
    // the protected bit among others leaves them as they were.
    if (masque == kDrapeauProtege) o.drapeaux &= uint16_t(~kDrapeauProtegeSaufRedefinition);
    // A limited recall is a kind of protection, and a text can only say it
    // with the protection: unprotecting ends it too (else the object would
    // read back protected again).
    if (masque == kDrapeauProtege && !active) o.drapeaux &= uint16_t(~kDrapeauProtegeARappelLimite);
}

uint8_t toucheObjet(const TObjetFigure& o) {
    // The key takes the low byte, and fixeToucheObjet keeps the high byte of the style flags
    // untouched.
    return uint8_t(o.style.drapeaux & 0xFF);
}

void fixeToucheObjet(TObjetFigure& o, uint8_t touche) {
    o.style.drapeaux = uint16_t((o.style.drapeaux & 0xFF00) | touche);
}

std::string nomToucheObjet(const TObjetFigure& o) {
    return nomDeTouche(toucheObjet(o));
}

std::string nomDeTouche(uint8_t t) {
    std::string nom;
    if (t == 32)
        nom = phraseDeNumero(2443);
    else if (t == kToucheMain)
        nom = phraseDeNumero(2525); // its word: the code is no character of a key
    else if (t >= 0x81 && t <= 0x9A)
        nom = std::string("CTRL-") + char(t - 64);
    else if (t < 255)
        nom = std::string(1, char(t));
    else
        nom = enMajuscules(phraseDeNumero(4417));
    // Every name, including the phrase-based words, is cut to 10 characters.
    return coupe(nom, 10);
}

} // namespace km32
