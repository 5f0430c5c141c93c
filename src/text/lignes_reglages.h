#pragma once
// The lines that change how a figure is shown and how its objects may be
// handled: the label of a point, the parameters of free objects, the view
// angles, zoom and position, the projection, the default front plane and
// the isolated plane, the default frame and unit of length, value tables,
// protection and access, trace selections, renaming, deletion and the
// assignment of free objects. Each
// handler reads the arguments of the line, reports its own error and
// leaves it in the line's error field.
#include <cstdint>
#include <string>

#include "model/figure.h"

namespace km32 {

struct TLigneFigure;

constexpr uint16_t kErreurValeurIncorrecte = 624;
constexpr uint16_t kErreurPilotageInterdit = 621;
constexpr uint16_t kErreurPasDefinieParValeurs = 673;
// "This rename is refused: the line #1 would no longer read back as the
// same objects" (one of our own phrases).
constexpr uint16_t kErreurRenommageIllisible = 9954;
constexpr uint16_t kLigneRenommer = 2276;

// The lines of that group, by line code (2001, 2002, 2202, 2203, 2232, 2205,
// 2206, 2209, 2214, 2215, 2218, 2234, 2238, 2239, 2240, 2241, 2242, 2247,
// 2249, 2257, 2273, 2274, 2275, 2276, 2277, 2278, 2300, 2301, 2311).
void executeLigneDeReglage(TfigureKalmetra& f, TLigneFigure& ligne);

// Renaming: "objects;new names" (the rename line and the dialog's command).
// Judged in one order on every road: 667 for an object that may not be
// renamed, 537 for a name no object bears (584 when a vector bears it
// within vec()), 602 for lists of unequal length, 637 for a name too long
// for its object, 9952 for a name holding a word that makes a line a test
// sentence, 616 for dialog answers that the typed line would not read so,
// the names check of the figure, and 9954 naming the first line that the
// figure written with the new names would not read back as the same
// objects (an expression that would spell a keyword with a new name among
// them); 0 when done. On failure the caller puts the figure back.
uint16_t renommeObjets(TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte);
// Why a rename line is refused when a new name holds "Teste" or "Test:",
// which makes the line a test line that no test pattern reads: the reason
// renommeObjets gives first (an object of the list not read, lists of
// unequal length, a name too long for its object (637) or the word in the
// name (9952)), shown and returned; 0 when none of these.
// Nothing is changed.
uint16_t raisonRenommageLuCommeTest(const TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte);
// The rename under a figure snapshot: on failure the figure is as before.
uint16_t executeLigneAvecRetourArriere(TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte);

} // namespace km32
