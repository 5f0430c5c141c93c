#pragma once
// Putting a free object at a wanted place: a target point (x, y, z), or a
// value x for a number, becomes the object's new parameters by its
// construction code; and the lines that assign free objects ("Affecter la
// variable numérique #1, valeur: #2", "Affecter le point libre #1, valeur:
// #2", "... coordonnées: (#2,#3,#4) dans le repère #5").
#include <cstdint>
#include <string>

#include "model/figure.h"

namespace km32 {

constexpr uint16_t kErreurAffectationImpossible = 605;
// "La valeur donnée à #1 est trop grande ou trop fine pour être écrite dans
// le texte de la figure."
constexpr uint16_t kErreurValeurNonEcrivable = 9951;

// The new parameters p1 (always) and p2, p3 (where the construction has
// them) of free object k for the target; 604 for an object that is not a
// free construction, 605 for a target it cannot take or an undefined
// object ("#1" is the object's name), 9951 for a value the figure text
// could not write back. The results are used only when the
// error stays 0. A real of an interval takes, of the places a few doubles
// around (x - a) / (b - a), one whose value is x itself where there is one:
// the value given, or read from a line, is the value the variable holds.
void affecteObjetLibre(const TfigureKalmetra& f, int k, double x, double y, double z, double& p1, double& p2,
                       double& p3, uint16_t& erreur);

// An integer of an interval is undefined when its place in the interval
// gives a value the computation refuses (a random place in a wide interval
// often does); its bounds were read all the same, so a new value is still
// checked against them and can bring it back. Its value is then
// valeurDeLaPlace below. So is a real of an interval whose bounds are
// finite but so far apart that its computation passes the doubles (9982):
// its place is still taken from a value, which its line writes.
bool bornesConnues(const TfigureKalmetra& f, int k);
// The value the place of interval variable k stands for, also when that
// value is refused (its stored value is then stale): a + (b - a) t, rounded
// for an integer (valeurDeLaPlaceReelle for a real).
double valeurDeLaPlace(const TfigureKalmetra& f, int k);
// The value another place of k in its interval stands for.
double valeurDeLaPlace(const TfigureKalmetra& f, int k, double place);
// The size against which the written value v of free number k is precise:
// |v| itself, or for a variable of an interval the largest of |v| and its
// bounds (its value is worked out from its place, to the rounding of its
// bounds: a value near 0 in [-40000,40000] is known to about 1e-11 only).
double echelleValeurLibre(const TfigureKalmetra& f, int k, double v);
// How close, relative to that size, a value read back must come to the
// value written: 1e-9.
constexpr double kPrecisionValeurLibre = 1e-9;

// The values a free object of the code is written with (the value x of a
// variable of an interval, else the parameters) all fit a saved line
// (reelEcrivable): a value that does not is refused where it is entered.
bool valeursLibresEcrivables(uint8_t code, double x, double p1, double p2, double p3);
// The same for the free values free object i holds now. A variable of an
// interval is not checked: a key moves it within its bounds, and its line
// writes any value of them.
bool valeursLibresDeObjetEcrivables(const TfigureKalmetra& f, int i);

// What a free-object line ("Objet libre #1, paramètres: ...") does with the
// values p (as the line gives them: the value itself for a variable of an
// interval, the parameters for the others) for free object n: 0 when it
// takes them, p then holding what the object stores (a place in its
// interval, a place on a segment or an arc brought into 0..1 from just
// outside it); 605 or 9951 when it refuses them. A variable of an interval
// given a value outside its interval sets horsIntervalle: the line passes
// over it and the object keeps its value. Every road that writes an object's
// free values without that line (a memorised position) asks the same, so
// that what it writes reads back.
uint16_t parametresLibresDeLigne(const TfigureKalmetra& f, int n, double (&p)[3], bool& horsIntervalle);

// The integers between value 1 and value 2 of k (its interval bounds): how
// many, and the lowest.
void nombreEntiersEntreValeurs(const TfigureKalmetra& f, int k, int& nombre, int& plusPetit);

// The assignment lines: look the object up, evaluate the target, assign it
// and recompute its dependants (with the refresh when redessine). The
// error is 0 or the phrase of the first failing step (not reported here).
void affecteVariableNumeriqueLibre(TfigureKalmetra& f, const std::string& nom, const std::string& valeur,
                                   uint8_t modeLecture, bool redessine, uint16_t& erreur);
void affectePointLibreSurPoint(TfigureKalmetra& f, const std::string& nom, const std::string& cible,
                               uint8_t modeLecture, bool redessine, uint16_t& erreur);
void affectePointLibreParCoordonnees(TfigureKalmetra& f, const std::string& nom, const std::string& repere,
                                     const std::string& x, const std::string& y, const std::string& z,
                                     uint8_t modeLecture, bool redessine, uint16_t& erreur);

} // namespace km32
