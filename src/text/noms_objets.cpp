/*
 * Implements the name rules and lookups: the name token at the front of a text, the syntax check
 * of a new name, the vec(...) notation, and the steps that turn a written name into an object
 * number with access, kind and definedness checks. numeroObjetPourNom and numeroObjetDeNom go
 * through chercheObjetPourNom, which may give count + 1 as an int before they narrow it to
 * uint8_t. Each routine that takes the error word returns at once on a refusal and names what it
 * refused through nomErreur1 and nomErreur2. Key names, a Yes/No box, clamping a parameter and a
 * message purge complete the file.
 */
#include "text/noms_objets.h"

#include <algorithm>
#include <array>

#include "base/garde.h"
#include "base/texte.h"
#include "model/catalogue.h"
#include "model/expression_erreurs.h"
#include "model/messages.h"
#include "model/objets_figure.h"
#include "model/procedures_texte.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "text/operandes_objets.h"
#include "text/source_phrases.h"

namespace km32 {

namespace {
// Names are compared over at most 10 characters, while a new name may have at most 4.
constexpr std::size_t kLongueurNomCherche = 10;
constexpr std::size_t kLongueurNomNouveau = 4;

// The function and operator words of the expression language, in the order
// they are tried.
constexpr std::array<std::string_view, 26> kMotsReserves = {
    "MIN", "MAX",  "NORM", "DIST", "ANP", "CNP", "ABS", "COS", "SIN", "TAN",  "EXP", "INT", "LN",
    "PI",  "SQRT", "VEC",  "ET",   "OU",  "NON", "RAC", "ARC", "HAT", "PROD", "LIM", "BAR", "ROOT"};
// contientMotReserve skips names without two capital letters in a row.
static_assert([] {
    // This is checked at compile time. A reserved word shorter than two letters, or with a
    // character outside A-Z, stops the build instead of being passed over by the two-letter test
    // in contientMotReserve.
    for (std::string_view mot : kMotsReserves) {
        if (mot.size() < 2) return false;
        for (char c : mot)
            if (c < 'A' || c > 'Z') return false;
    }
    return true;
}());

// An object built by code 30, 33 or 34 is dropped by chercheObjetPourNom, so its name counts as
// new there.
bool estConstructionEntreDeuxPoints(uint8_t code) {
    return code == 30 || code == 33 || code == 34;
}

bool estMajusculeOuMinuscule(char c) {
    return estLettre(c);
}

// The name, trimmed as the lookups read it: whole, so that a name longer
// than any object's is not taken for the name it begins with.
std::string nomCherche(std::string_view nom) {
    std::string n(nom);
    oteEspacesBouts80(n);
    return n;
}

// numeroObjetPourNom with the index as a plain number: count + 1 may be 256.
void chercheObjetPourNom(const TfigureKalmetra& f, uint8_t nature, const std::string& n, uint16_t& erreur,
                         int& numero, uint8_t mode) {
    if (n.empty()) {
        erreur = kErreurDonneeManquante;
        return;
    }
    // The written notation is looked up first, then a vector of that name. A match built between
    // two points is dropped, and the name is then treated as new.
    int i = numeroObjetDeNotation(f, n);
    if (i == 0) i = numeroObjetDeNomEtType(f, n, kNatureVecteur);
    if (i != 0 && estConstructionEntreDeuxPoints(objet(f, i).codeConstruction)) i = 0;
    // With 255 objects the new index is 256, which is why the index is an int here.
    if (i == 0) i = f.nombreObjets + 1;
    numero = i;
    // For a new name only its syntax, for the requested kind, is checked.
    if (i > f.nombreObjets) {
        controleNomObjet(nature, n, erreur);
        return;
    }
    const TObjetFigure& o = objet(f, i);
    // Forbidden access is refused only above mode 1.
    if (mode > 1 && accesInterdit(o)) {
        nomErreur1() = nomObjet(f, i);
        erreur = kErreurAccesInterdit;
        return;
    }
    // For a kind mismatch, #1 is the name followed by the found object's kind in parentheses.
    if (!natureCompatible(o.nature, nature)) {
        nomErreur1() = nomObjet(f, i);
        ajouteNatureEntreParentheses(nomErreur1(), 255, o.nature);
        erreur = kErreurNeConvientPas;
    }
}
} // namespace

// The test n <= 3 caps the token at four characters: one letter and three followers. "A12'B" gives
// 4, and "AB" gives 1.
std::size_t longueurJetonNom(std::string_view texte) {
    if (texte.empty() || !estLettre(texte[0])) return 0;
    std::size_t n = 1;
    while (n < texte.size() && n <= 3 && estSuiteDeNom(texte[n]))
        ++n;
    return n;
}

void litNomObjet(std::string& texte, std::string& nom, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    nom.clear();
    std::size_t debut = 0;
    // The leading blanks and commas are erased before the first-letter test, so a 638 leaves the
    // text without them.
    while (debut < texte.size() && (texte[debut] == ' ' || texte[debut] == ','))
        ++debut;
    texte.erase(0, debut);
    if (texte.empty()) return;
    const std::size_t n = longueurJetonNom(texte);
    if (n == 0) {
        erreur = kErreurPremiereLettre;
        return;
    }
    nom.assign(texte, 0, n);
    texte.erase(0, n);
}

std::string nomPointIntegreHorsJetons(const TfigureKalmetra& f) {
    // Only the built-in points are tried. The first one whose name is not a single token is
    // returned: "Ox" has a token length of 1 but a size of 2.
    for (int i = 1; i <= kObjetsPredefinis && i <= f.nombreObjets; ++i) {
        if (objet(f, i).nature != kNaturePoint) continue;
        const std::string nom = nomObjet(f, i);
        if (!nom.empty() && longueurJetonNom(nom) != nom.size()) return nom;
    }
    return {};
}

void litNomPoint(const std::string& integre, std::string& texte, std::string& nom, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    std::size_t debut = 0;
    while (debut < texte.size() && (texte[debut] == ' ' || texte[debut] == ','))
        ++debut;
    // The name must start right after the separators. It is erased together with them.
    if (!integre.empty() && texte.compare(debut, integre.size(), integre) == 0) {
        nom = integre;
        texte.erase(0, debut + integre.size());
        return;
    }
    litNomObjet(texte, nom, erreur);
}

bool contientMotReserve(std::string_view nom) {
    // Names are short: their upper case fits a buffer on the stack (this runs
    // for every object after every line).
    char tampon[kLongueurNomCherche];
    // The upper-case copy holds at most 10 characters, so only that much of a longer name is
    // searched.
    const std::size_t n = std::min(nom.size(), std::size_t(kLongueurNomCherche));
    for (std::size_t k = 0; k < n; ++k)
        tampon[k] = majuscule(nom[k]);
    const std::string_view majuscules(tampon, n);
    // Every reserved word is two letters or more: a name without two letters
    // in a row (P12, M3) holds none.
    bool deuxLettres = false;
    // "P12" has no two capitals in a row and is passed at once; "AB1" is searched.
    for (std::size_t k = 1; k < n && !deuxLettres; ++k)
        deuxLettres = tampon[k] >= 'A' && tampon[k] <= 'Z' && tampon[k - 1] >= 'A' && tampon[k - 1] <= 'Z';
    if (!deuxLettres) return false;
    // The first word found, in table order, goes to #2. For example "absx" holds ABS.
    for (std::string_view mot : kMotsReserves)
        if (majuscules.find(mot) != std::string_view::npos) {
            nomErreur2() = std::string(mot);
            return true;
        }
    return false;
}

uint16_t motDesLignesDansNom(std::string_view nom) {
    // "TESTE" and "TEST:" are found anywhere, in any case, and #2 is that slice in the name's own
    // case. The joining words refuse only the whole name: "Et" is refused, "Et1" is not.
    const std::string n = enMajuscules(nom);
    for (std::string_view mot : {"TESTE", "TEST:"})
        if (const std::size_t p = n.find(mot); p != std::string::npos) {
            nomErreur1() = std::string(nom);
            nomErreur2() = std::string(nom.substr(p, mot.size()));
            return kErreurMotDesLignesDansNom;
        }
    for (std::string_view mot : {"ET", "AND", "UND"})
        if (n == mot) {
            nomErreur1() = std::string(nom);
            nomErreur2() = std::string(nom);
            return kErreurMotDesLignesDansNom;
        }
    return 0;
}

void controleNomObjet(uint8_t nature, std::string_view nom, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    // The name is cut to 10 before the checks, so 637 covers both an empty name and any name
    // longer than 4.
    nom = nom.substr(0, kLongueurNomCherche);
    if (nom.empty() || nom.size() > kLongueurNomNouveau) {
        erreur = kErreurNomTropLong;
        return;
    }
    if (!estLettre(nom[0])) {
        erreur = kErreurPremiereLettre;
        return;
    }
    // A sequence's name is one letter, and never "n".
    if (nature == kNatureSuite && (nom.size() > 1 || nom == "n")) {
        erreur = kErreurNomDeSuite;
        return;
    }
    if (nom.size() == 1) return;

    const bool ponctuelle = nature == kNaturePoint || nature == kNatureDroite ||
                            nature == kNatureDemiDroite || nature == kNatureVecteur;
    const bool fonction = nature == kNatureFonction || nature == kNatureFonction2Variables ||
                          nature == kNatureFonction3Variables;
    const char c2 = nom[1];
    bool bon;
    // For a point, line, half-line, vector or convex polygon, the second character must be a
    // digit, apostrophe or double quote, so the point name "AB" gives 640. Functions take a digit
    // or a letter; every other kind takes any of these.
    if (ponctuelle || nature == kNaturePolygoneConvexe)
        bon = estSuiteDeNom(c2);
    else if (fonction)
        bon = estChiffre(c2) || estMajusculeOuMinuscule(c2);
    else
        bon = estSuiteDeNom(c2) || estMajusculeOuMinuscule(c2);
    if (!bon) {
        nomErreur1() = std::string(nom);
        erreur = kErreurDeuxiemeCaractere;
        return;
    }
    // For the point-like kinds, the third and fourth characters must be digits. For example the
    // point name "A1x" gives 641, and "A1'x" gives 642.
    for (std::size_t p = 2; p < nom.size(); ++p) {
        const char c = nom[p];
        if (ponctuelle ? estChiffre(c) : (estChiffre(c) || estLettre(c))) continue;
        nomErreur1() = std::string(nom);
        erreur = p == 2 ? kErreurTroisiemeCaractere : kErreurQuatriemeCaractere;
        return;
    }
    // The reserved words are refused only for these kinds. The check of the lines' words that
    // follows applies to every kind.
    const bool sansMotReserve = nature == kNaturePoint || nature == kNatureNombreReel || fonction ||
                                nature == kNatureVecteur || nature == kNatureSuite;
    if (sansMotReserve && contientMotReserve(nom)) {
        nomErreur1() = std::string(nom);
        erreur = kErreurMotReserve;
        return;
    }
    if (const uint16_t e = motDesLignesDansNom(nom)) erreur = e;
}

bool estNomVecteurEcrit(std::string_view nom) {
    // At least five characters: "vec(", one character, and ")".
    return nom.size() >= 5 && enMajuscules(nom.substr(0, 3)) == "VEC" && nom[3] == '(' && nom.back() == ')';
}

void oteVecDuNom(std::string& nom, uint16_t& erreur) {
    // 533 is the first refusal value, so this is the estRefus test.
    if (erreur >= 533) return;
    nom = coupe(nom, 80);
    if (estNomVecteurEcrit(nom)) {
        // "VEC(u1)" loses its first four characters and the closing bracket, giving "u1".
        nom = nom.substr(4, nom.size() - 5);
        return;
    }
    nomErreur1() = nom;
    erreur = kErreurEcrireVec;
}

void nomDeVecteurEnTexteMath(std::string& nom, std::size_t longueurMax, uint16_t& erreur) {
    std::string interieur = coupe(nom, 80);
    oteVecDuNom(interieur, erreur);
    if (estRefus(erreur)) return;
    controleNomObjet(kNatureVecteur, interieur, erreur);
    if (estRefus(erreur)) return;
    nom = coupe("\\vec(" + interieur + ");s:" + interieur + "\\", longueurMax);
}

bool natureCompatible(uint8_t a, uint8_t b) {
    auto deRevolution = [](uint8_t n) {
        return n == kNatureCylindre || n == kNatureCone || n == kNatureTroncDeCone;
    };
    return a == b || (deRevolution(a) && deRevolution(b));
}

void numeroObjetPourNom(const TfigureKalmetra& f, uint8_t nature, std::string_view nom, uint16_t& erreur,
                        uint8_t& numero, uint8_t mode) {
    if (estRefus(erreur)) return;
    int i = 0;
    chercheObjetPourNom(f, nature, nomCherche(nom), erreur, i, mode);
    // The index is over kMaxObjets only for a new name when the figure is full. A syntax refusal
    // already set is kept instead of 535, and the number given is 0.
    if (i > kMaxObjets) {
        // A new name has no number left: the figure is full.
        if (!estRefus(erreur)) erreur = kStructureSaturee;
        i = 0;
    }
    numero = uint8_t(i);
}

void numeroObjetDeNom(const TfigureKalmetra& f, uint8_t nature, std::string_view nom, uint16_t& erreur,
                      uint8_t& numero, uint8_t mode) {
    if (estRefus(erreur)) return;
    const std::string n = nomCherche(nom);
    int i = 0;
    chercheObjetPourNom(f, nature, n, erreur, i, mode);
    // A new name gives 537 unless an earlier refusal stands. The undefined check runs only on a
    // clean find at mode 4. A new name's number is given as 0.
    if (erreur < kPasDeCetteForme && i > f.nombreObjets) {
        nomErreur1() = n;
        erreur = kErreurNomInconnu;
    }
    if (erreur == 0 && mode == 4 && objet(f, i).nonDefini) {
        nomErreur1() = n;
        erreur = kErreurAntecedentNonValide;
    }
    numero = i <= f.nombreObjets ? uint8_t(i) : 0;
}

void numeroObjetDeNomEtGenre(const TfigureKalmetra& f, std::string_view nom, uint8_t mode, uint16_t& erreur,
                             uint8_t& numero) {
    if (estRefus(erreur)) return;
    const std::string_view n = nom;
    // An empty name designates nothing (a nameless object is not found by it).
    const int i = n.empty() ? 0 : numeroObjetDeNotation(f, n);
    // nomErreur1 holds the name whether or not it is found.
    nomErreur1() = std::string(n);
    numero = uint8_t(i);
    if (i == 0) {
        erreur = kErreurNomInconnu;
        return;
    }
    if (mode > 1 && accesInterdit(objet(f, i))) erreur = kErreurAccesInterdit;
}

void numeroObjetLibreDeNom(const TfigureKalmetra& f, std::string_view nom, uint8_t mode, uint16_t& erreur,
                           uint8_t& numero) {
    numeroObjetDeNomEtGenre(f, nom, mode, erreur, numero);
    // The free test is made only when the lookup found the object.
    if (erreur < kPasDeCetteForme && !estObjetLibre(objet(f, numero))) erreur = kErreurPasLibre;
}

void controleNomLibre(const TfigureKalmetra& f, uint8_t nature, std::string_view nom, uint16_t& erreur) {
    if (estRefus(erreur)) return;
    const std::string_view n = nom;
    // Every object bearing the name is tried. Each one that is incompatible sets 538, with the
    // same #1.
    for (uint8_t k : objetsNommes(f, n)) {
        const TObjetFigure& o = objet(f, k);
        if (o.nature == kNatureSegment || o.nature == kNatureDemiDroite) continue;
        if (natureCompatible(o.nature, nature)) continue;
        nomErreur1() = std::string(n);
        erreur = kErreurObjetExisteDeja;
    }
}

uint8_t litObjetPourTest(const TfigureKalmetra& f, std::string_view texte) {
    const std::string_view t = texte.substr(0, 80);
    uint16_t erreur = 0;
    uint8_t n = 0, a = 0, b = 0, c = 0;
    numeroObjetDeNomEtGenre(f, t, 1, erreur, n);
    if (erreur < kPasDeCetteForme) {
        const TObjetFigure& o = objet(f, n);
        // A line past the built-in objects, built by code 0 or 30, is not taken by its name here.
        // The text then goes on to the other forms.
        const bool droiteSansNom = o.nature == kNatureDroite && n > kObjetsPredefinis &&
                                   (o.codeConstruction == 0 || o.codeConstruction == 30);
        if (!droiteSansNom) return o.nature;
    }
    erreur = 0;
    // The plane of a frame is tried before the bracket forms, and each try starts from a cleared
    // word.
    litPlanDeRepere(f, t, 1, a, b, c, erreur);
    if (erreur < kPasDeCetteForme) return kNaturePlan;
    if (t.size() >= 2) {
        const char premier = t.front(), dernier = t.back();
        erreur = 0;
        // The outer brackets choose the form: "( )" for a line, "[ ]" for a segment, "[ )" for a
        // half-line. Any other text gives 0.
        if (premier == '(' && dernier == ')') {
            litDroite(f, t, 1, a, b, erreur);
            if (erreur < kPasDeCetteForme) return kNatureDroite;
        } else if (premier == '[' && dernier == ']') {
            litSegment(f, t, 1, false, a, b, erreur);
            if (erreur < kPasDeCetteForme) return kNatureSegment;
        } else if (premier == '[' && dernier == ')') {
            litAxe(f, t, 1, a, b, erreur);
            if (erreur < kPasDeCetteForme) return kNatureDemiDroite;
        }
    }
    return 0;
}

namespace {

// The keys named by a word, and the phrase of the word.
struct MotDeTouche {
    uint16_t phrase;
    uint8_t touche;
};
constexpr MotDeTouche kMotsDeTouches[] = {{2443, 32}, {4417, 255}, {2525, kToucheMain}};

} // namespace

uint8_t litNomDeToucheDeToutesLangues(std::string_view texte) {
    // The current language's words, the digits, the letters and CTRL-letters are tried first.
    if (const uint8_t touche = litNomDeTouche(texte)) return touche;
    const std::string t = enMajuscules(texte.substr(0, kLongueurNomCherche));
    if (t.empty()) return 0;
    // The languages are tried in this order, and the first word that matches wins.
    for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande})
        for (const MotDeTouche& m : kMotsDeTouches) {
            const std::string mot = enMajuscules(phraseDeNumeroEnLangue(m.phrase, langue));
            if (!mot.empty() && t == mot) return m.touche;
        }
    return 0;
}

uint8_t litNomDeTouche(std::string_view texte) {
    const std::string t = enMajuscules(texte.substr(0, kLongueurNomCherche));
    if (t.empty()) return 0;
    for (const MotDeTouche& m : kMotsDeTouches) {
        const std::string mot = enMajuscules(phraseDeSource(m.phrase));
        if (!mot.empty() && t == mot) return m.touche;
    }
    // After upper-casing, a single letter gives its capital's code: "b" gives 66.
    if (t.size() == 1 && (estChiffre(t[0]) || (t[0] >= 'A' && t[0] <= 'Z'))) return uint8_t(t[0]);
    // CTRL-A gives 'A' + 64, which is 129. CTRL-B and CTRL-M give 0.
    if (t.size() == 6 && t.compare(0, 5, "CTRL-") == 0) {
        const char l = t[5];
        if (l >= 'A' && l <= 'Z' && l != 'B' && l != 'M') return uint8_t(l + 64);
    }
    return 0;
}

namespace {
constexpr uint16_t kPhraseTitreQuestion = 11307;
} // namespace

bool questionOuiNon(std::string_view question) {
    const platform::Fenetre focus = platform::fenetreFocus();
    int reponse;
    {
        // boiteMessageOuverte holds 1 while the box is shown. The guard's scope closes as soon as
        // the box returns.
        GardeValeur<uint8_t> ouverte(etatMessages().boiteMessageOuverte, 1);
        // The box has the caption of the library's other confirmations
        // ("Attention !"): a box without one reads as a window of nothing.
        reponse = platform::boiteMessage(coupe(question, 80), phraseDeNumero(kPhraseTitreQuestion),
                                         platform::kBoutonsOuiNon | platform::kModalTache);
    }
    // Focus goes back to the window that held it before the box, when one did.
    if (focus != platform::kAucuneFenetre) platform::donneFocus(focus);
    return reponse == platform::kReponseOui;
}

void ajouteNatureEntreParentheses(std::string& texte, std::size_t longueurMax, uint8_t nature) {
    texte = coupe(texte + " (" + phraseDeSource(phraseDeNature(nature)) + ")", longueurMax);
}

bool rameneEntreZeroEtUn(double& parametre) {
    // The tolerance is 1e-6 on each side: -5e-7 becomes 0, 1.0000005 becomes 1, and 1.1 is refused
    // and left unchanged.
    if (parametre < -1e-6 || parametre > 1.000001) return true;
    if (parametre < 0) parametre = 0;
    if (parametre > 1) parametre = 1;
    return false;
}

void videMessagesEnAttente(const TfigureKalmetra& f, uint32_t message) {
    // Window 0 and message 0 would each widen the filter to everything.
    if (f.fenetreDessin == platform::kAucuneFenetre || message == 0) return;
    // The same number is passed as both the low and the high bound of the range, so only that
    // message is dropped.
    platform::purgeMessages(f.fenetreDessin, message, message);
}

} // namespace km32
