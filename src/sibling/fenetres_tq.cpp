/*
 * Keeps what the sibling windows show in one lazily built state: the information box, the
 * expression window, the math-text editor and a log of every alert. The show and close functions
 * only set fields of that state, which the matching accessors return to a host or a test. TQalerte
 * builds the button list, asks the platform's message box and turns its answer into a button
 * number from 1. Both Save As entry points check the text, ask for a name starting from the shared
 * table's last save directory, and pass the answer to enregistreSousNom, which completes the name,
 * writes the file and records its directory.
 */
#include "sibling/fenetres_tq.h"

#include <cstring>

#include "base/texte.h"
#include "platform/boites.h"
#include "sibling/phrases_tq.h"
#include "sibling/table_partagee.h"
#include "sibling/textes_tq.h"

namespace km32 {

namespace {
// All the windows' state in one value, so reinitialiseFenetresTQ can reset it by assigning a fresh
// default.
struct EtatFenetres {
    InfoObjetTQ info;
    FenetreTexteTQ expression;
    FenetreTexteTQ editeur;
    std::vector<AlerteTQ> alertes;
};

// A function-local static is built on first use, not during static initialisation; every function
// below reads and writes this one instance.
EtatFenetres& etat() {
    static EtatFenetres e;
    return e;
}

void ouvre(FenetreTexteTQ& f, uint32_t fenetre, std::string_view texte) {
    f.ouverte = true;
    f.fenetre = fenetre;
    f.texte = std::string(texte);
}

// Only the flag is cleared: fenetre and texte keep their last values and stay readable after the
// close.
void ferme(FenetreTexteTQ& f) {
    f.ouverte = false;
}

constexpr uint16_t kPhraseEnregistrerSous = 11006;
} // namespace

void afficheInfoObj(std::string_view texte, int32_t x, int32_t y) {
    InfoObjetTQ& i = etat().info;
    i.ouverte = true;
    i.texte = std::string(texte);
    i.x = x;
    i.y = y;
    // The measure is recomputed on each show, so it always matches the text now shown.
    i.encombrement = EncomBrementTexteG(texte, 0);
    // Counted on every call, including a call that reshows a box that is already open.
    ++i.affichages;
}

void fermeInfoObj() {
    etat().info.ouverte = false;
}

const InfoObjetTQ& infoObjetTQ() {
    return etat().info;
}

void montreExpression(uint32_t fenetre, std::string_view texte) {
    ouvre(etat().expression, fenetre, texte);
}

void fermeFenetreExpression() {
    ferme(etat().expression);
}

const FenetreTexteTQ& fenetreExpressionTQ() {
    return etat().expression;
}

void afficheEditeurTexteMathematique(uint32_t fenetre, std::string_view texte) {
    ouvre(etat().editeur, fenetre, texte);
}

void termineEditeurTexteMathematique() {
    ferme(etat().editeur);
}

const FenetreTexteTQ& editeurTexteMathematiqueTQ() {
    return etat().editeur;
}

int16_t TQalerte(std::string_view texte, std::string_view titre, std::string_view bouton1,
                 std::string_view bouton2, std::string_view bouton3) {
    AlerteTQ a;
    a.texte = std::string(texte);
    a.titre = std::string(titre);
    // Empty labels are skipped, not kept as blanks: a call with only bouton3 set gets a single
    // button, numbered 1.
    for (std::string_view b : {bouton1, bouton2, bouton3})
        if (!b.empty()) a.boutons.emplace_back(b);
    if (a.boutons.empty()) a.boutons.emplace_back("OK");
    const int16_t n = int16_t(a.boutons.size());
    // The style depends only on the count: one button gives OK, two give OK and Cancel, three give
    // Yes, No and Cancel.
    uint32_t style = n == 1   ? platform::kBoutonOk
                     : n == 2 ? platform::kBoutonsOkAnnuler
                              : platform::kBoutonsOuiNonAnnuler;
    int r = platform::boiteMessage(a.texte, a.titre, style | platform::kModalTache, a.boutons);
    switch (r) {
    case platform::kReponseOk:
    case platform::kReponseOui:
        a.reponse = 1;
        break;
    case platform::kReponseNon:
        // With three buttons No is the second button; with fewer it is the last, so with two
        // buttons No and Cancel both give 2.
        a.reponse = n == 3 ? 2 : n;
        break;
    default:
        a.reponse = n; // Cancel, or a closed box: the last button
        break;
    }
    // Every alert is logged with its answer, whatever it is, until reinitialiseFenetresTQ clears
    // the log.
    etat().alertes.push_back(a);
    return a.reponse;
}

const std::vector<AlerteTQ>& alertesTQ() {
    return etat().alertes;
}

namespace {

std::string extensionDeSauvegarde(const char* ext) {
    // strnlen reads at most 16 bytes, so an extension without a terminator is not read past them;
    // a null pointer gives an empty extension, and no dot suffix is added later.
    return ext ? coupe(std::string_view(ext, strnlen(ext, 16)), 16) : std::string();
}

bool texteEnregistrable(const char* texte) {
    // strnlen looks at most one byte beyond the limit, which is enough to tell an overlong text
    // without scanning all of it; a text of exactly kTailleMaxTexteTQ bytes passes.
    return texte && strnlen(texte, kTailleMaxTexteTQ + 1) <= kTailleMaxTexteTQ;
}

// The name answered, without its trailing blanks and with "." + extension
// when it has none, written; its directory becomes the last save directory.
bool enregistreSousNom(const char* texte, const std::string& extension, const std::string& reponse) {
    std::string nom = coupe(reponse, 255);
    // The trailing blanks go before the simple name is taken, so an answer such as "dir/   "
    // leaves an empty name and is refused.
    while (!nom.empty() && nom.back() == ' ')
        nom.pop_back();
    std::size_t barre = nom.rfind('/');
    std::string_view simple =
        barre == std::string::npos ? std::string_view(nom) : std::string_view(nom).substr(barre + 1);
    if (simple.empty()) return false;
    // The dot is looked for in the simple name only, so a dot in a directory does not stop the
    // suffix: "a.b/c" with extension "txt" becomes "a.b/c.txt".
    if (!extension.empty() && simple.find('.') == std::string_view::npos) nom += "." + extension;
    if (!TQEnregistreTexte(texte, nom)) return false;
    // The directory is everything before the last slash: "" for a bare name, "/" for "/x", and
    // "/u/d" for "/u/d/f.txt". It is recorded only after the write succeeded.
    std::string dossier = barre == std::string::npos ? "" : barre == 0 ? "/" : nom.substr(0, barre);
    ecrisChaineCourte(TQTableDesVariablesPartagees()->dernierRepertoire, coupe(dossier, 255));
    return true;
}

} // namespace

bool EnregistreTexteSous(const char* texte, const char* ext) {
    const std::string extension = extensionDeSauvegarde(ext);
    if (!texteEnregistrable(texte)) return false;
    std::string repertoire = lisChaineCourte(TQTableDesVariablesPartagees()->dernierRepertoire);
    // The trailing slash is added unless the directory is empty or already ends with one, so the
    // box opens on "dir/", ready for a name to be typed.
    std::string initial = repertoire.empty() || repertoire.back() == '/' ? repertoire : repertoire + "/";
    std::optional<std::string> reponse =
        platform::boiteSaisie(TQphraseSansEtCommercial(kPhraseEnregistrerSous), "*." + extension, initial);
    return reponse && enregistreSousNom(texte, extension, *reponse);
}

bool EnregistreTexteSousChoisi(const char* texte, const char* ext, const std::string& filtre,
                               const std::string& nomInitial) {
    const std::string extension = extensionDeSauvegarde(ext);
    if (!texteEnregistrable(texte)) return false;
    const std::size_t barre = nomInitial.rfind('/');
    // Only the name part of nomInitial is proposed; the dialog opens in the last save directory,
    // not in the directory of nomInitial.
    const std::string nom = barre == std::string::npos ? nomInitial : nomInitial.substr(barre + 1);
    const std::optional<std::string> reponse = platform::dialogueEnregistrerFichier(
        TQphraseSansEtCommercial(kPhraseEnregistrerSous), filtre,
        lisChaineCourte(TQTableDesVariablesPartagees()->dernierRepertoire), nom);
    return reponse && enregistreSousNom(texte, extension, *reponse);
}

void reinitialiseFenetresTQ() {
    etat() = EtatFenetres{};
}

} // namespace km32
