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
// to three, each written as an expression reads it): a value whose plain
// text would take more cannot be kept in a figure, its line would be too
// long to read back.
constexpr std::size_t kLongueurMaxValeursEcrites = 120;
// x is finite and its plain text fits a line that holds nombre such values.
bool reelEcrivable(double x, int nombre = 1);
// The text a free number's line gives: texteDeReelRelu when it fits the
// line, else texteDeReel. Values given by a line, a host or a key are all
// writable (they are refused otherwise); only a value drawn at random in a
// very narrow interval falls back to eleven decimals, a text that reads
// back into itself.
std::string texteDeReelEcrit(double x);

// With n decimals (0 to 11), or "1.23E+06" / "1.20E-06" for large and small values.
void texteDeReelChiffres(int n, std::string& texte, double x);
// With n decimals (0 to 11), or "1.5 x 10^(12)" for very large or small values.
void texteDeReelPuissance(int n, std::string& texte, double x);

// The fraction of denominator 1 to 20 closest to x, when x is one within 1e-5.
void fractionProche(bool& trouve, int& numerateur, int& denominateur, double x);

double maxReel(double a, double b);
double minReel(double a, double b);

} // namespace km32
