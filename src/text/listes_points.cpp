/*
 * Reads the point and object lists of construction lines into arrays numbered from 1, on top of
 * the name lookups. litListePoints strips the separators and takes point names one by one. The
 * polygon, polyhedron, hull and pair readers call it, then add count, repetition and kind checks.
 * All of them share the caller's error word: each returns at once when the word already holds a
 * refusal, and a failed second try puts back the earlier word so the first meaningful error is the
 * one given. The object at fault is named through nomErreur1.
 */
#include "text/listes_points.h"

#include "model/calcul/aides_construction.h"

#include <string>

#include "base/texte.h"
#include "model/expression_erreurs.h"
#include "model/objets_figure.h"
#include "text/noms_objets.h"
#include "text/operandes_objets.h"

namespace km32 {

namespace {

// Blanks, brackets and commas all go, so "(A, B) [C]" becomes "ABC". The token reader then splits
// that run at each letter, because a name token is one letter followed only by digits, apostrophes
// or double quotes.
std::string sansSeparateursDePoints(std::string_view texte) {
    std::string r;
    r.reserve(texte.size());
    for (char c : texte)
        if (c != ' ' && c != '(' && c != ')' && c != ',' && c != '[' && c != ']') r += c;
    return r;
}

// The first object of construction code on the pair (p, q), in either order
// unless the object is a half-line; above the object count when none.
int paireDejaConstruite(const TfigureKalmetra& f, uint8_t code, uint8_t p, uint8_t q) {
    // Only objects with two parents or more are compared. For code 33 only the order (p, q)
    // matches; for every other code (q, p) matches too.
    for (int k = 1; k <= f.nombreObjets; ++k) {
        const TObjetFigure& o = objet(f, k);
        if (o.codeConstruction != code || o.nombreParents < 2) continue;
        const uint8_t a = parentObjet(f, k, 1), b = parentObjet(f, k, 2);
        if ((a == p && b == q) || (code != 33 && a == q && b == p)) return k;
    }
    // The caller tests for "none" with k <= nombreObjets.
    return f.nombreObjets + 1;
}

} // namespace

namespace {

// The run of point names, the name of a renamed built-in point taken whole
// where the text holds it when integre is not empty.
void litListePointsAvec(const TfigureKalmetra& f, const std::string& integre, std::string_view texte,
                        uint8_t mode, uint8_t& nombre, TListePoints& points, uint16_t& erreur) {
    std::string t = sansSeparateursDePoints(texte);
    nombre = 0;
    if (t.empty()) {
        erreur = kErreurDonneeManquante;
        return;
    }
    std::string nom;
    // The loop stops at a refusal or the 532 marker, when the text is used up, or after
    // kMaxListePoints names. The first point goes to index 1.
    while (erreur < kPasDeCetteForme && !t.empty() && nombre < kMaxListePoints) {
        ++nombre;
        litNomPoint(integre, t, nom, erreur);
        // A token refusal, such as 638 for a character that is not a letter, is reported as
        // kErreurDonneeIncorrecte, with the unread rest (cut to 255) as #1.
        if (estRefus(erreur)) {
            nomErreur1() = coupe(t, 255);
            erreur = kErreurDonneeIncorrecte;
            return;
        }
        numeroPointDeNom(f, nom, mode, points[nombre], erreur);
    }
    // Text is left over only when kMaxListePoints names have been read. It is reported the same
    // way, with the rest as #1.
    if (erreur < kPasDeCetteForme && !t.empty()) {
        nomErreur1() = coupe(t, 255);
        erreur = kErreurDonneeIncorrecte;
    }
}

} // namespace

void litListePoints(const TfigureKalmetra& f, std::string_view texte, uint8_t mode, uint8_t& nombre,
                    TListePoints& points, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    // The run is read by name tokens first, as user names are read whatever
    // a built-in point is named; when that reading is refused, the name of
    // a renamed built-in point is taken whole where the text holds it (its
    // message, which knew every name, is the one given when both fail).
    const std::string integre = nomPointIntegreHorsJetons(f);
    // avant lets the second reading start from the word as the caller passed it, not from the
    // first reading's refusal.
    const uint16_t avant = erreur;
    litListePointsAvec(f, std::string(), texte, mode, nombre, points, erreur);
    // The first reading is kept when no built-in point bears a name outside the token rule, or
    // when that reading was not refused.
    if (integre.empty() || !estRefus(erreur)) return;
    erreur = avant;
    litListePointsAvec(f, integre, texte, mode, nombre, points, erreur);
}

void litSommetsPolygone(const TfigureKalmetra& f, std::string_view texte, uint8_t mode, uint8_t& nombre,
                        TListePoints& points, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    litListePoints(f, texte, mode, nombre, points, erreur);
    if (estRefus(erreur)) return;
    if (nombre < 3 || nombre > kMaxListePoints) {
        erreur = kErreurNombreSommets;
        return;
    }
    // Pairs are compared by position, so "A B C A" reports A as #1.
    for (int i = 1; i < nombre; ++i)
        for (int j = i + 1; j <= nombre; ++j)
            if (points[i] == points[j]) {
                nomErreur1() = nomObjet(f, points[i]);
                erreur = kErreurSommetDeuxFois;
                return;
            }
}

void litSommetsPolyedre(const TfigureKalmetra& f, std::string_view texte, uint8_t mode, uint8_t& nombre,
                        TListePoints& points, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    litSommetsPolygone(f, texte, mode, nombre, points, erreur);
    // The polygon checks run first, so a repeated vertex is reported before a count of three.
    if (!estRefus(erreur) && nombre < 4) erreur = kErreurNombreSommets;
}

void litPointsEtSolides(const TfigureKalmetra& f, std::string_view texte, bool enveloppePolygone,
                        uint8_t mode, uint8_t& nombre, TListeObjets& objets, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    nombre = 0;
    if (texte.empty()) return;
    const std::string normal = normaliseListe(texte);
    auto ajoute = [&](uint8_t n) {
        verifieCapacite(nombre + 1, kMaxListeObjets, "hull objects");
        objets[++nombre] = n;
    };
    Elements liste{normal};
    std::string_view element;
    // Each element is first tried whole as an object name, and only then as a run of point names.
    while (!estRefus(erreur) && liste.suivant(element)) {

        const uint16_t avant = erreur;
        uint8_t n = 0;
        numeroObjetDeNomEtGenre(f, element, mode, erreur, n);
        if (!estRefus(erreur)) {
            ajoute(n);
            continue;
        }
        // Not an object's name: a run of point names, or the first error stands.
        const uint16_t erreurNom = erreur;
        const std::string nomErreurNom = nomErreur1();
        erreur = avant;
        uint8_t combien = 0;
        TListePoints points{};
        litListePoints(f, element, mode, combien, points, erreur);
        if (estRefus(erreur)) {
            erreur = erreurNom;
            nomErreur1() = nomErreurNom;
            return;
        }
        for (int i = 1; i <= combien; ++i)
            ajoute(points[i]);
    }
    if (estRefus(erreur)) return;
    // Names and point runs are checked together here, so a point given twice across elements is
    // caught.
    for (int i = 2; i <= nombre; ++i)
        for (int j = 1; j < i; ++j)
            if (objets[i] == objets[j]) {
                nomErreur1() = nomObjetNotation(f, objets[i]);
                erreur = kErreurDeuxFois;
                return;
            }
    // The kind check comes last. enveloppePolygone chooses both the allowed constructions and the
    // error given.
    for (int i = 1; i <= nombre; ++i)
        if (!estConstructionDEnveloppe(objet(f, objets[i]).codeConstruction, enveloppePolygone)) {
            nomErreur1() = nomObjetNotation(f, objets[i]);
            erreur = enveloppePolygone ? kErreurPasPointNiPolygone : kErreurPasPointNiPolygoneNiPolyedre;
            return;
        }
}

void litPairesDePoints(const TfigureKalmetra& f, uint8_t code, std::string_view texte, uint8_t mode,
                       uint8_t& nombre, TListePoints& points, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    litListePoints(f, texte, mode, nombre, points, erreur);
    if (estRefus(erreur)) return;
    // An odd count cannot be split into pairs: "A B C" gives three points and this error.
    if (nombre % 2 != 0) {
        erreur = kErreurNombreImpair;
        return;
    }
    // From here nombre counts pairs, and pair i is points[2i-1], points[2i]. For example "A B C D"
    // gives four points, nombre 2, and the pairs (A, B) and (C, D).
    nombre /= 2;
    for (int i = 1; i <= nombre; ++i) {
        const int k = paireDejaConstruite(f, code, points[2 * i - 1], points[2 * i]);
        if (k <= f.nombreObjets) {
            nomErreur1() = nomObjetNotation(f, k);
            erreur = kErreurCreeDeuxFois;
            return;
        }
    }
    // Each pair creates one object, so the figure's count plus the pairs must stay within
    // kMaxListeObjets.
    if (nombre + f.nombreObjets > kMaxListeObjets) {
        erreur = kErreurTropDeCreations;
        return;
    }
    // The loop stops once the word reaches 532.
    for (int i = 1; i <= nombre && erreur < kPasDeCetteForme; ++i)
        if (points[2 * i - 1] == points[2 * i]) erreur = kErreurPointsDifferents;
    // Code 34 skips the test of coincident points.
    if (code == 34) return;
    // This runs only while the word is still 0, so the coincidence reason never replaces an
    // earlier error. Undefined points are not compared.
    for (int i = 1; i <= nombre && erreur == 0; ++i) {
        const uint8_t p = points[2 * i - 1], q = points[2 * i];
        if (!objet(f, p).nonDefini && !objet(f, q).nonDefini && pointsConfondus(f, p, q))
            erreur = kRaisonPointsConfondus;
    }
}

} // namespace km32
