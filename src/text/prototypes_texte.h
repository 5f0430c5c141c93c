#pragma once
// Prototypes in figure texts: the block reader and writer, the lines that use
// a prototype and their descriptions, and a prototype made from objects of a
// figure. The records and the table are model/prototypes/prototypes.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/prototypes/prototypes.h"

namespace km32 {

struct TLigneFigure;
struct ContexteDefinition;

// ---- Blocks of figure texts ----

// Reads the block that starts at position (the start of its "Début de"
// line, numbered ligne) into the first free slot of the table, for the
// figure f whose text holds it. Returns the slot, with the position just
// after the end marker and ligne advanced by the block's lines; 0 on
// failure (the error shown unless a definition line failed, which the
// runner has shown), with ligne the failing line and the slot freed.
uint8_t ajoutePrototype(TtableDesPrototypes& table, TfigureKalmetra& f, std::string_view texte,
                        std::size_t& position, uint16_t& ligne);

// The block reader: error 0 on success. ligneSortie is the line to report
// (from ligneEntree, the block's first line); signale is cleared when a
// definition line failed (its message is already shown).
void analyseTextePrototype(TPrototype& p, std::string_view texte, std::size_t& position, uint16_t& erreur,
                           uint16_t& ligneSortie, uint16_t ligneEntree, uint8_t& signale);

// A prompt as a block keeps it from its line: the first 80 characters,
// without the blanks and TABs that end them (the reader drops those from
// every line, so a prompt kept with one would not read back as it is).
// The reader keeps each prompt so and the writer writes it so.
std::string inviteDeLigne(std::string_view ligne);

// The comment of a block, or of a figure, as the writer writes it: its
// lines ended by CR LF,
// and each line longer than the 250 characters the reader takes of a line
// wrapped at its last blank within them (cut there when it has none), no
// piece beginning with a figure's end line. The reader takes the comment
// as it stands, so a comment read from a text that this writer wrote comes
// back as it was written; the comparison of two figures compares the
// comments so written.
std::string commentaireEcrit(std::string_view commentaire);

// Notes, at the end of a successful reading, how the block's figure is
// written and the language applied: the block as read may then be written
// back as long as both still hold.
void noteBlocLu(TPrototype& p);
// Appends the block of one prototype (each line ended by CR LF).
void ecritTextesPrototypes(const TPrototype& p, std::string& texte);
// Every prototype of the table serving f, in slot order; nothing when f
// has no table of its own.
void ecritTousLesPrototypes(const TfigureKalmetra& f, std::string& texte);
// Why the reader would not take back a block as the writer writes it.
enum class DefautBloc : uint8_t {
    Aucun,
    TropLong,       // 5,000 characters or more in its shortest form
    LigneIllisible, // a line over 250 characters, or its bracketed title before its end line
    TitreTropLong,  // its start line, coded too, passes the 80 characters the reader keeps of it
    FinDansUnTexte  // a prompt holding the start of the end line ("End of ["), or a text
                    // holding the figure's end line, of the language applied
};
// The first prototype of the table serving f whose block no form writes so
// that the reader takes it back, or none; defaut, when given, says why.
const TPrototype* prototypeAuBlocIllisible(const TfigureKalmetra& f, DefautBloc* defaut = nullptr);
// The languages (1 French, 2 English, 3 German) in which the block of p is
// written so that the reader takes it back.
std::vector<uint16_t> languesDuBlocLisible(const TPrototype& p);
// The start of a block's end line up to its title in the language applied:
// "Fin de [". A prompt holding it would be read as a missing prompt.
std::string debutLigneFin();

// ---- Lines that use a prototype ----

// True when a usable prototype of the owner's table took the line; the
// line's error then holds its outcome (0, or 563 for a failed creation).
bool reconnaitLignePrototype(TfigureKalmetra& f, TLigneFigure& ligne);

// The ";"-separated arguments that describe prototype result i (its own
// name where the result stands, the given objects where they stand), in
// the order of the prototype's skeleton.
std::string argumentsDePrototype(const ContexteDefinition& c);
// The macro text of the prototype of result i ("" when it has none).
std::string macroDePrototype(const TfigureKalmetra& f, int i);

// True when object j is the result of a prototype that needs its given
// object of that kind (a line or a plane) with a coordinate system, and
// the line gives it object k.
bool prototypeExigeRepere(const TfigureKalmetra& f, int j, int k, uint8_t nature);
// True when object i is the result of a prototype whose block styles the
// result, and i still has the style the prototype gave it (its style line
// is then not written).
bool styleVientDuPrototype(const TfigureKalmetra& f, int i);

// ---- A prototype built from objects of a figure ----

// The objects that the construction of i needs besides the given ones and
// the built-in objects; premierInutilise is the first given object that i
// does not need, before or after i (0 when every given object is used;
// needed is then not reduced).
void objetsNecessaires(const TfigureKalmetra& f, int i, const TEnsembleObjets& donnes,
                       uint8_t& premierInutilise, TEnsembleObjets& necessaires);

// The four answers of the construction dialog: the title, the list of given
// objects, the result object and the model phrase. etape tells which answer
// failed (1 to 4). True when the prototype is in f's own table.
struct TReponsesPrototype {
    std::string titre;
    std::string donnes;
    std::string resultat;
    std::string phraseModele;
};
bool creePrototypeDeReponses(TfigureKalmetra& f, const TReponsesPrototype& reponses, uint8_t& etape);

} // namespace km32
