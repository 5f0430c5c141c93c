/*
 * Keeps a text field's model: its text with CR LF breaks, a selection given as start and length in
 * bytes, and bounded undo and redo lists of earlier states. Every edit goes through change, which
 * saves the state before it unless the edit carries on a run of typing or deleting. remplace
 * replaces the selection, changeTexteZone finds what a backend's new text altered, and
 * caractereZone turns typed characters into edits. Line helpers locate lines by their CR LF
 * breaks.
 */
#include "base/texte.h"
#include "host/fenetres/zone_texte.h"

#include <algorithm>

#include "platform/presse_papiers.h"

namespace km32 {

namespace p = platform;

namespace {

// One character as the user types or deletes it: one byte, or a line break.
bool unCaractere(std::string_view t) {
    // A line break counts as one character, so Enter joins a run of typing.
    return t.size() == 1 || t == "\r\n";
}

// The edit that replaced, at debut, the otee bytes of the text by the
// inseree bytes, giving nouveau. The state before it goes on the undo list
// unless the edit goes on the run of typing or deleting the last one began.
void change(TZoneTexte& z, std::string nouveau, std::size_t debut, std::size_t otee, std::size_t inseree,
            SaisieZone genre) {
    // Typing 'a' at 5 then 'b' at 6: the first edit sets finSaisie to 6 and the second starts
    // there, so one undo removes both. Backspace from 10 sets finSaisie to 9; the next removes
    // 8..9, ending at 9, so it carries on too. An Aucune edit never carries on.
    const bool suite =
        genre == z.saisie && ((genre == SaisieZone::Frappe && otee == 0 && debut == z.finSaisie) ||
                              (genre == SaisieZone::Effacement && inseree == 0 &&
                               (debut == z.finSaisie || debut + otee == z.finSaisie)));
    // A run is saved at least once even on an empty list; at kAnnulationsZone states the oldest is
    // dropped.
    if (!suite || z.annulations.empty()) {
        if (z.annulations.size() >= kAnnulationsZone) z.annulations.erase(z.annulations.begin());
        z.annulations.push_back({std::move(z.texte), z.debutSelection, z.longueurSelection});
    }
    // Any new edit makes the redo list useless.
    z.retablissements.clear();
    z.saisie = genre;
    // A deletion's run goes on from where its bytes were taken; typing's from just after what it
    // inserted.
    z.finSaisie = genre == SaisieZone::Effacement ? debut : debut + inseree;
    z.texte = std::move(nouveau);
    if (z.modifie) *z.modifie = 1;
}

// The selection replaced by the text, as an edit of that kind.
bool remplace(TZoneTexte& z, std::string_view texte, SaisieZone genre) {
    const std::string insere = avecRetoursCRLF(texte);
    // An edit that would pass longueurMax is refused whole: text and selection stay, and false
    // tells the caller.
    if (z.texte.size() - z.longueurSelection + insere.size() > z.longueurMax) return false;
    std::string nouveau = z.texte;
    nouveau.replace(z.debutSelection, z.longueurSelection, insere);
    const std::size_t debut = z.debutSelection;
    change(z, std::move(nouveau), debut, z.longueurSelection, insere.size(), genre);
    z.debutSelection = debut + insere.size();
    z.longueurSelection = 0;
    return true;
}

// Undo and redo: the state taken from one list, the current one put on the
// other.
void reprend(TZoneTexte& z, std::vector<EtatZone>& depuis, std::vector<EtatZone>& vers) {
    // An empty list leaves the field as it is.
    if (depuis.empty()) return;
    vers.push_back({std::move(z.texte), z.debutSelection, z.longueurSelection});
    EtatZone& e = depuis.back();
    z.texte = std::move(e.texte);
    const std::size_t debut = e.debutSelection, longueur = e.longueurSelection;
    depuis.pop_back();
    // A new run starts after an undo or redo, so the next keystroke is saved on its own.
    z.saisie = SaisieZone::Aucune;
    if (z.modifie) *z.modifie = 1;
    selectionneZone(z, debut, longueur);
}

} // namespace

void fixeTexteZone(TZoneTexte& z, std::string_view texte) {
    std::string nouveau = avecRetoursCRLF(texte);
    const std::size_t otee = z.texte.size(), inseree = nouveau.size();
    change(z, std::move(nouveau), 0, otee, inseree, SaisieZone::Aucune);
    // The caret goes to the start and a whole new text is one undo step.
    z.debutSelection = z.longueurSelection = 0;
}

void oublieAnnulationsZone(TZoneTexte& z) {
    z.annulations.clear();
    z.retablissements.clear();
    z.saisie = SaisieZone::Aucune;
}

void selectionneZone(TZoneTexte& z, std::size_t debut, std::size_t longueur) {
    z.debutSelection = std::min(debut, z.texte.size());
    // Clamped to the text: with 5 bytes, (7, 3) becomes (5, 0).
    z.longueurSelection = std::min(longueur, z.texte.size() - z.debutSelection);
}

std::string texteSelectionne(const TZoneTexte& z) {
    return z.texte.substr(z.debutSelection, z.longueurSelection);
}

bool remplaceSelection(TZoneTexte& z, std::string_view texte) {
    return remplace(z, texte, SaisieZone::Aucune);
}

bool changeTexteZone(TZoneTexte& z, std::string_view texte) {
    std::string nouveau = avecRetoursCRLF(texte);
    // A text too long, or unchanged, is refused with false and makes no undo step.
    if (nouveau.size() > z.longueurMax || nouveau == z.texte) return false;
    // The part that changed lies between the common start and the common end
    // of the two texts; a typed or pasted text ends where that part ends.
    const std::size_t plusCourt = std::min(nouveau.size(), z.texte.size());
    std::size_t debut = 0;
    while (debut < plusCourt && nouveau[debut] == z.texte[debut])
        ++debut;
    std::size_t fin = 0;
    // The common end stops where the common start ends: from "aa" to "aaa", debut is 2 and fin
    // stays 0, so one 'a' is inserted at 2 (otee 0, inseree 1, caret 3).
    while (fin < plusCourt - debut && nouveau[nouveau.size() - 1 - fin] == z.texte[z.texte.size() - 1 - fin])
        ++fin;
    const std::size_t caret = nouveau.size() - fin;
    const std::size_t otee = z.texte.size() - fin - debut, inseree = caret - debut;
    SaisieZone genre = SaisieZone::Aucune;
    // Only a one-character insertion or a one-character deletion joins a run; any other change is
    // its own undo step.
    if (unCaractere(std::string_view(nouveau).substr(debut, inseree)))
        genre = SaisieZone::Frappe;
    else if (inseree == 0 && unCaractere(std::string_view(z.texte).substr(debut, otee)))
        genre = SaisieZone::Effacement;
    change(z, std::move(nouveau), debut, otee, inseree, genre);
    z.debutSelection = caret;
    z.longueurSelection = 0;
    return true;
}

std::size_t nombreLignesZone(const TZoneTexte& z) {
    // An empty text has one line; a trailing CR LF adds an empty last line.
    std::size_t n = 1;
    for (std::size_t i = z.texte.find("\r\n"); i != std::string::npos; i = z.texte.find("\r\n", i + 2))
        ++n;
    return n;
}

std::string ligneZone(const TZoneTexte& z, std::size_t ligne) {
    const std::size_t debut = debutLigneZone(z, ligne);
    // debutLigneZone answers past the text's end for a line that does not exist, which gives an
    // empty string here.
    if (debut > z.texte.size()) return {};
    const std::size_t fin = z.texte.find("\r\n", debut);
    return z.texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

std::size_t debutLigneZone(const TZoneTexte& z, std::size_t ligne) {
    std::size_t debut = 0;
    for (std::size_t k = 0; k < ligne; ++k) {
        const std::size_t fin = z.texte.find("\r\n", debut);
        // size()+1, not size(), since size() is the valid start of an empty last line after a
        // trailing break.
        if (fin == std::string::npos) return z.texte.size() + 1;
        debut = fin + 2;
    }
    return debut;
}

std::size_t ligneDePosition(const TZoneTexte& z, std::size_t position) {
    std::size_t ligne = 0;
    for (std::size_t i = z.texte.find("\r\n"); i != std::string::npos && i < position;
         i = z.texte.find("\r\n", i + 2))
        ++ligne;
    return ligne;
}

void annuleZone(TZoneTexte& z) {
    reprend(z, z.annulations, z.retablissements);
}

void retablisZone(TZoneTexte& z) {
    reprend(z, z.retablissements, z.annulations);
}

bool peutAnnulerZone(const TZoneTexte& z) {
    return !z.annulations.empty();
}

bool peutRetablirZone(const TZoneTexte& z) {
    return !z.retablissements.empty();
}

void copieZone(const TZoneTexte& z, uint32_t fenetre) {
    if (z.longueurSelection > 0) p::copieTexteDansPressePapiers(fenetre, texteSelectionne(z));
}

void coupeZone(TZoneTexte& z, uint32_t fenetre) {
    if (z.longueurSelection == 0) return;
    // The selection is deleted only when the clipboard took it.
    if (p::copieTexteDansPressePapiers(fenetre, texteSelectionne(z))) remplaceSelection(z, "");
}

void colleZone(TZoneTexte& z) {
    if (const std::string* t = p::texteAColler()) remplaceSelection(z, *t);
}

void effaceSelectionZone(TZoneTexte& z) {
    if (z.longueurSelection > 0) remplaceSelection(z, "");
}

void toutSelectionnerZone(TZoneTexte& z) {
    selectionneZone(z, 0, z.texte.size());
}

void caractereZone(TZoneTexte& z, uint32_t caractere) {
    // 1 is Ctrl+A; other control characters than 8 and 13, and codes above 255, are ignored.
    if (caractere == 1) {
        toutSelectionnerZone(z);
    } else if (caractere == 8) {
        // With no selection, backspace takes one byte before the caret, or a whole CR LF pair, as
        // a deletion that may join a run; with a selection it deletes the selection as its own
        // step.
        if (z.longueurSelection == 0 && z.debutSelection > 0) {
            const bool retour =
                z.debutSelection >= 2 && z.texte.compare(z.debutSelection - 2, 2, "\r\n") == 0;
            const std::size_t n = retour ? 2 : 1;
            selectionneZone(z, z.debutSelection - n, n);
            remplace(z, "", SaisieZone::Effacement);
        } else {
            effaceSelectionZone(z);
        }
    } else if (caractere == 13) {
        remplace(z, "\r\n", SaisieZone::Frappe);
    } else if (caractere >= 32 && caractere <= 255) {
        remplace(z, std::string(1, char(caractere)), SaisieZone::Frappe);
    }
}

} // namespace km32
