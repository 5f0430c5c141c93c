#pragma once
// Single lines of a figure text: the view lines (rotations, position,
// projection, rotation step), the double frame, printing and adjusted-copy
// lines, the free-object and keyboard-step lines of a free object, the
// style line of an object, the value lines of a function given by values
// and the forbidden-option lines. Each line is CR LF, an indentation and a
// phrase of the applied language filled from its arguments; a routine with
// nothing to say gives the empty string (or no line).
// ecritLigneObjetLibre and ecritLigneStyleObjet are declared in
// model/services_texte.h.
#include <cstdint>
#include <string>
#include <vector>

#include "model/figure.h"

namespace km32 {

// Degrees of an angle in radians, the integer when within 1e-6 of one.
std::string texteAngleEnDegres(double angle);

// How far, relative to a zoom, the zoom its written text reads back as may
// lie: at 1e-9 of it no point of the largest picture (16384 pixels a side)
// moves by a ten-thousandth of a pixel.
constexpr double kPrecisionZoom = 1e-9;
// The value of the zoom line: eleven decimals where they read back as a
// zoom within kPrecisionZoom of the zoom (the '<' key's 0.95238095238) in
// at most 120 characters, else the exponent form with the fewest digits
// that does (a figure near 1e150, or near 1e-150, keeps its scale:
// "1.2345678e-151"). Either reads
// back as a zoom that writes the same text; two figures whose zooms write
// the same text are drawn alike.
std::string texteDuZoom(double zoom);

std::string ecritLigneRotations(const TfigureKalmetra& f);
std::string ecritLignePosition(const TfigureKalmetra& f);
std::string ecritLigneProjection(const TfigureKalmetra& f);
std::string ecritLignePasDeRotation(const TfigureKalmetra& f);
std::string ecritLigneDoubleCadre(const TfigureKalmetra& f);
std::string ecritLigneImpression(const TfigureKalmetra& f);
std::string ecritLigneCopieAjustee(const TfigureKalmetra& f);
std::string ecritLignePasClavier(const TfigureKalmetra& f, int i);

// What the style line of object i says of its style, in the order it says
// it: the colour as its RGB components (the names of the objects it comes
// from, or the numbers) or as a colour word, then the words of the kind.
// Words are phrase numbers, so that two styles compare the same in every
// language. A style bit that no word of the object's kind says (a point
// given "tireté", a segment "nom à gauche") leaves no trace here: the
// save judges a figure read back by these words, so the writer and that
// judgement are one table.
struct MotsDeStyle {
    bool rvb = false;
    std::string composantesRVB;
    std::vector<uint16_t> mots;
    bool operator==(const MotsDeStyle&) const = default;
};
MotsDeStyle motsDeStyleObjet(const TfigureKalmetra& f, int i);
// The style line of object i, also where the block it is an instance of
// gives it that style (ecritLigneStyleObjet then writes none): the result of
// a block built with another block restates it, for its own instances.
std::string ligneStyleObjetEntiere(const TfigureKalmetra& f, int i);
// The value lines of a function defined by values: its points as "(x,y)"
// pairs, a new line each time the pairs written pass 60 characters.
std::vector<std::string> ecritLignesValeursFonction(const TfigureKalmetra& f, int i);
// The forbidden-option lines: the menu path codes of what the figure's menu
// filter forbids, a new line each time the codes pass 50 characters.
std::vector<std::string> ecritLignesOptionsInterdites(const TfigureKalmetra& f);

} // namespace km32
