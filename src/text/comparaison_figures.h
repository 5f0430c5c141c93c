#pragma once
// The comparison of two figures as far as a figure text can say: the figure
// a text was written from and the figure that text reads back into. Objects
// are matched by their kind and name (the writer puts texts and key commands
// after the other objects, so the numbers may differ); each pair must have
// the same construction, parents (matched the same way), flags, style,
// colour sources, limiting convex, glued point, label, formulas, values
// (when defined on both sides: undefined on both sides is equal, with the
// same reason), value table and prototype. Then the prototype blocks (their
// titles, prompts, comments, model phrases and inner figures) and the
// settings the writer writes. Free values (a free number's value, that of
// a variable of an interval, a free point's parameters, a memorised
// position, a table of values) are written with every digit and compared
// exactly; computed values within valeursCalculeesProches; settings within
// the precision their lines keep. Values that follow the clock (the built-in
// time and what depends on it) are not compared, since the reading happens
// at another instant.
//
// The first difference is named by its object (or block, or setting line)
// and placed at its line of the written text; the other way round, a line of
// the written text is told the object it belongs to.
#include <cstdint>
#include <string>

#include "model/figure.h"

namespace km32 {

// A value computed from the free values read back is the same when within
// kPrecisionValeurCalculee of the value, relative to its size above 1, or
// within 1e-9 of the figure's size (the largest coordinate of its points).
// The free values come back as the same doubles, and so does what is
// computed from them alone; what a text keeps to 11 decimals (a keyboard
// step, a text's place, a memorised view) moves by 5e-12, and a computation
// that loses digits moves it further (a square root near zero turns a
// difference d into sqrt(d)): the bound leaves room for that, while a lost
// or changed value is far beyond it.
constexpr double kPrecisionValeurCalculee = 1e-4;
bool valeursCalculeesProches(double a, double b, double tailleFigure);

// The first thing that differs between two figures.
struct DifferenceFigures {
    int objet = 0;              // object number in the first figure; 0 for a block or a setting
    std::string nom;            // the object's name, "[title]" of a block, or the setting's words
    std::string titreBloc;      // for a difference inside a prototype block: its title
    uint16_t phraseReglage = 0; // for a setting: the phrase of the line that writes it
};

// True when b is the figure a's text describes, as described above; else
// false, with the first difference in difference when asked.
bool figuresEgales(const TfigureKalmetra& a, const TfigureKalmetra& b,
                   DifferenceFigures* difference = nullptr);

// True when b draws as a does, as far as a text can say: each object of a,
// drawn in a's picture size and view, paints what its object of b paints
// (the fingerprints of empreintesDessin), the objects whose values no text
// says (those that follow the clock, those built on kept samples) set aside;
// else false, with an object of a that draws otherwise in difference: the
// first that still does when each is drawn alone (an object whose drawing
// only follows another's, as what a solid hides follows the solid, is not
// named for it), else the first.
// Meant for two figures figuresEgales found equal: it sees what they compare
// as the same and draw otherwise, a style bit drawn on a kind whose line
// has no word for it.
bool dessinsEgaux(const TfigureKalmetra& a, const TfigureKalmetra& b,
                  DifferenceFigures* difference = nullptr);

// The number (from 1) of the line of texte, written from figure a, that
// writes the difference: the object's definition line (or the first line
// that names it), the block's first line, the setting's line; when no line
// holds it (a setting left at its default on one side), the last line.
uint16_t ligneDeDifference(const TfigureKalmetra& a, const std::string& texte,
                           const DifferenceFigures& difference);

// Line numero (from 1) of texte without its indentation; empty past the end.
std::string ligneDuTexte(const std::string& texte, uint16_t numero);

// The object of f that line numero of texte, written from f, belongs to:
// the object one of whose own lines (its sentence, free value, keyboard
// step, style, table of values) it is, else the first object it names (user
// objects before built-ins); 0 when it names none (a setting line).
int objetDeLaLigne(const TfigureKalmetra& f, const std::string& texte, uint16_t numero);

} // namespace km32
