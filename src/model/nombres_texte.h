#pragma once
// Numbers and texts with the library's own notations. These texts are
// written into saved figures: keep the notations exactly.
#include <string>
#include <string_view>

namespace km32 {

// Decimal conversion ("." separator, optional exponent); 0 when the text is
// not a number.
double reelDeTexte(std::string_view texte);
// The same; ok only when the whole text is a number.
double reelDeTexteVerifie(std::string_view texte, bool& ok);

// The whole text is a number that no finite double holds: beyond the
// largest, or not zero yet nearer 0 than the smallest ("1e-400"). The
// conversions above give it the nearest the type holds (infinite, or 0):
// a line that reads such a number refuses it rather than change it.
bool reelHorsDesDoubles(std::string_view texte);

// Integral values without decimals, others with at most 11 decimals, no
// trailing zeros.
std::string texteDeReel(double x);
// The written forms of a value that read back as the value itself.
// texteDeReel's text when it does, else the fewest significant digits
// that do, in plain decimals (the form an expression reads).
std::string texteDeReelRelu(double x);
// The same for the lines that read plain numbers, exponent included: the
// exponent form ("1e+230", "1.5e-300") when it is shorter.
std::string texteDeReelReluCompact(double x);
// The characters the saved line of a free object has for its values (one
// to three, shared among them). A value whose plain text fits its share is
// written so, as an expression reads it; a longer one (beyond about 1e40
// for a point's three values, below about 1e-100) is written with an
// exponent, "1.5e+230", which the parameter line reads as a number.
constexpr std::size_t kLongueurMaxValeursEcrites = 120;
// The text of a free value (a free number's value, a free point's
// parameter, a memorised position) on a line that holds nombre values:
// texteDeReelRelu when it fits its share, else the exponent form, both of
// which read back as x itself.
std::string texteDeReelEcrit(double x, int nombre = 1);
// x is finite and its written text fits a line that holds nombre values.
bool reelEcrivable(double x, int nombre = 1);
// The whole text is a number written with an exponent ("1e+230",
// "-1.5E-300"); x its value when it is a finite double. The parameter line
// reads such a text as that number before reading it as an expression
// (where "1e+2" would be 1 times an object e, plus 2).
bool reelAvecExposant(std::string_view texte, double& x);

// With n decimals (0 to 11), or "1.23E+06" / "1.20E-06" for large and small values.
void texteDeReelChiffres(int n, std::string& texte, double x);
// With n decimals (0 to 11), or "1.5 x 10^(12)" for very large or small values.
void texteDeReelPuissance(int n, std::string& texte, double x);

// The fraction of denominator 1 to 20 closest to x, when x is one within 1e-5.
void fractionProche(bool& trouve, int& numerateur, int& denominateur, double x);

double maxReel(double a, double b);
double minReel(double a, double b);

} // namespace km32
