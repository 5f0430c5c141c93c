// The error report by phrase number and the yes/no confirmation.
#include "model/expression_erreurs.h"

#include <algorithm>

#include "base/erreur.h"
#include "model/messages.h"
#include "model/procedures_texte.h"
#include "phrases/phrase.h"
#include "platform/boites.h"

namespace km32 {

namespace {
constexpr uint16_t kPhraseTitreErreur = 617;
constexpr uint16_t kPhraseConfirmation = 4415;
constexpr uint16_t kPhraseTitreConfirmation = 11307;

// A phrase with its "$" marks turned into line breaks.
std::string phraseMultiLigneLocale(uint16_t n) {
    std::string resultat;
    for (char c : phraseDeNumero(n)) {
        if (c == '$')
            resultat += "\r\n";
        else
            resultat += c;
    }
    return resultat.substr(0, 255);
}

// Errors whose number has no phrase of its own in the system's tables, and
// the phrase of ours that words them.
struct PhraseDErreur {
    uint16_t erreur;
    uint16_t phrase;
};
constexpr PhraseDErreur kPhrasesDErreurs[] = {
    {699, 9942}, // a prototype block without its interface part
};

uint16_t phraseDErreur(uint16_t n) {
    for (const PhraseDErreur& p : kPhrasesDErreurs)
        if (p.erreur == n) return p.phrase;
    return n;
}

} // namespace

EtatErreurs& etatErreurs() {
    static EtatErreurs etat;
    return etat;
}

void reinitialiseErreurs() {
    etatErreurs() = EtatErreurs{};
}

std::string texteErreurDeNumero(uint16_t n) {
    return remplaceMarquesErreur(phraseMultiLigneLocale(phraseDErreur(n)));
}

namespace {

// A name read from a dialog's answers, as the user typed it: byte 255 stands
// there for a ";" typed as well as for a "\xFF" typed, so the name is looked
// for in the answers (a byte 255 of it matching either) and their own
// characters are shown; a name found in none (made by a reader) shows its
// byte 255 as ";".
std::string nomCommeTape(std::string nom, const std::vector<std::string>& reponses) {
    if (nom.find('\xFF') == std::string::npos) return nom;
    const auto memeCaractere = [](char lu, char tape) { return lu == tape || (lu == '\xFF' && tape == ';'); };
    for (const std::string& reponse : reponses)
        for (std::size_t debut = 0; debut + nom.size() <= reponse.size(); ++debut)
            if (std::equal(nom.begin(), nom.end(), reponse.begin() + std::ptrdiff_t(debut), memeCaractere))
                return reponse.substr(debut, nom.size());
    retablitPointsVirgules(nom, std::string::npos);
    return nom;
}

} // namespace

std::string remplaceMarquesErreur(const std::string& phrase) {
    const EtatErreurs& e = etatErreurs();
    if (!e.reponsesDeDialogue) return remplaceMarquesErreur(phrase, e.nomErreur1, e.nomErreur2);
    return remplaceMarquesErreur(phrase, nomCommeTape(e.nomErreur1, e.reponsesTapees),
                                 nomCommeTape(e.nomErreur2, e.reponsesTapees));
}

std::string remplaceMarquesErreur(const std::string& phrase, const std::string& nom1,
                                  const std::string& nom2) {
    std::string texte;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] != '#') {
            texte += phrase[i];
            continue;
        }
        if (i + 1 == phrase.size()) {
            texte += nom1;
            break;
        }
        texte += phrase[i + 1] == '2' ? nom2 : nom1;
        ++i;
    }
    return texte;
}

void afficheErreurDeNumero(uint16_t n) {
    EtatErreurs& etat = etatErreurs();
    etat.derniereErreur = n;
    if (!etat.affichageErreurs) {
        etat.affichageErreurs = true; // switching the display off swallows one report
        return;
    }
    if (n == kStructureSaturee) {
        if (etat.plenitudeDiteParLeLecteur > 0) return;
        if (etat.limiteAtteinte != 0) n = etat.limiteAtteinte;
    }
    afficheMessage(texteErreurDeNumero(n), phraseDeNumero(kPhraseTitreErreur));
}

bool demandeConfirmation() {
    // A task-modal box like the others: marked open while it is shown, the
    // keyboard focus given back afterwards.
    return questionOuiNon(phraseMultiLigneLocale(kPhraseConfirmation),
                          phraseDeNumero(kPhraseTitreConfirmation)) == platform::kReponseOui;
}

} // namespace km32
