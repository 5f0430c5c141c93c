#pragma once
// The error report by phrase number, with the two names its "#1" and "#2"
// stand for, and the one yes/no question every subsystem uses.
#include <cstdint>
#include <string>
#include <vector>

namespace km32 {

struct EtatErreurs {
    std::string nomErreur1; // what "#1" of the next report shows
    std::string nomErreur2; // what "#2" shows
    // Off swallows exactly the next report, which switches it on again.
    bool affichageErreurs = true;
    // The number of the last report, shown or swallowed; the line executor
    // clears it as each line begins, so that the text runner can tell a
    // correct line refused because the figure is full (535).
    uint16_t derniereErreur = 0;
    // The phrase that names the limit a report of 535 met, when the code
    // that met it knows it (an expression's 40 operations); 0: a table of
    // the figure. The line executor clears it as each line begins.
    uint16_t limiteAtteinte = 0;
    // Above 0 while a runner of lines runs one that it reports itself when
    // it fails on 535 (the figure is full, or the limit named above): the
    // report of 535 made inside the line stays silent, so that the line
    // gets one verdict.
    int plenitudeDiteParLeLecteur = 0;
    // True while a command dialog's answers run: each ";" typed in them is
    // carried as byte 255, as a "\xFF" typed is, and a report gives each
    // back as it was typed, found in the answers below.
    bool reponsesDeDialogue = false;
    std::vector<std::string> reponsesTapees; // the dialog's answers as typed
};
EtatErreurs& etatErreurs();
void reinitialiseErreurs();
inline std::string& nomErreur1() {
    return etatErreurs().nomErreur1;
}
inline std::string& nomErreur2() {
    return etatErreurs().nomErreur2;
}

// A phrase with "#2" replaced by nomErreur2 and "#" followed by any other
// character (or ending the text) by nomErreur1.
std::string remplaceMarquesErreur(const std::string& phrase);
// The same with the two names given.
std::string remplaceMarquesErreur(const std::string& phrase, const std::string& nom1,
                                  const std::string& nom2);
// The text of phrase n with "#2" replaced by nomErreur2 and "#" followed by
// any other character by nomErreur1.
std::string texteErreurDeNumero(uint16_t n);
// Shows that text in a task-modal box titled by phrase 617, unless the
// error display is off (then nothing is shown and it is switched on again)
// or messages are muted. A report of 535 names the limit met when it is
// known, and stays silent inside a line whose runner reports it.
void afficheErreurDeNumero(uint16_t n);
// Asks phrase 4415 with a Yes/No box titled by phrase 11307; true for Yes.
bool demandeConfirmation();

} // namespace km32
