/*
 * Converts between doubles and decimal text. Reading accepts only plain decimal texts and turns
 * values beyond the double range into an infinity or a zero, which reelHorsDesDoubles lets callers
 * detect. Writing comes in several forms: texteDeReel gives eleven decimals at most,
 * texteDeReelRelu and the compact form give texts that read back to the same double, and
 * texteDeReelEcrit picks between those two to fit a share of a length limit. texteDeReelChiffres
 * and texteDeReelPuissance round to 0 to 11 decimals for display, switching to "E" or "x 10^(k)"
 * notation for extreme magnitudes.
 */
#include "model/nombres_texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/operations.h"

namespace km32 {

namespace {
// Only plain decimal texts: optional blanks, a sign, digits with an optional
// ".", an optional exponent.
bool estTexteDecimal(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool chiffres = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, chiffres = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, chiffres = true;
    }
    // A sign or point with no digit on either side is refused, so "-." and ".e5" are not decimal.
    if (!chiffres) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool exposant = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, exposant = true;
        if (!exposant) return false;
    }
    // Only leading blanks are allowed, so "12abc" and "1 " are refused.
    return i == t.size();
}

std::string formate(const char* format, long double x) {
    char tampon[400];
    std::snprintf(tampon, sizeof tampon, format, x);
    return tampon;
}

std::string formateDecimales(int decimales, long double x) {
    char tampon[400];
    std::snprintf(tampon, sizeof tampon, "%.*Lf", decimales, x);
    return tampon;
}

void oteBlancsEnTete(std::string& t) {
    t.erase(0, t.find_first_not_of(' '));
}

void oteZerosFinaux(std::string& t) {
    // Only texts with a point lose trailing zeros: "100" stays, "2.500" becomes "2.5" and "3.000"
    // becomes "3".
    if (t.find('.') == std::string::npos) return;
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
}

std::string texteNonFini(double x) {
    // NaN is written as "0".
    if (std::isnan(x)) return "0";
    return x < 0 ? "-Inf" : "Inf";
}

// The exponent of the large and small notations: at least two digits.
std::string texteExposant(int k) {
    std::string t = texteDeReel(k);
    // For example k = 7 gives "07", so 1.5e7 is shown as "1.50E+07".
    if (t.size() == 1) t = "0" + t;
    return t;
}

// Fixed notation with n decimals, the value rounded half up on its n-th decimal.
std::string notationFixe(int n, long double a) {
    const long double p = std::pow(10.0L, n);
    const long double t = a * p;
    long double entier = std::trunc(t);
    // Example: a = 1.25 and n = 1 give t = 12.5, which rounds up to 13, so the text is "1.3".
    if (t - entier >= 0.5L) entier += 1;
    // With n = 0 the quotient is whole, so the single decimal printed is a zero that
    // oteZerosFinaux removes.
    std::string texte = formateDecimales(n == 0 ? 1 : n, entier / p);
    oteBlancsEnTete(texte);
    oteZerosFinaux(texte);
    return texte;
}

int borneChiffres(int n) {
    // Clamps the decimal count, so 15 becomes 11 and -2 becomes 0.
    return n < 0 ? 0 : (n > 11 ? 11 : n);
}
} // namespace

double reelDeTexteVerifie(std::string_view texte, bool& ok) {
    ok = estTexteDecimal(texte);
    if (!ok) return 0;
    // estTexteDecimal guaranteed a digit, so the search finds one; the "+" is dropped because
    // from_chars refuses it.
    texte.remove_prefix(texte.find_first_not_of(' '));
    if (!texte.empty() && texte[0] == '+') texte.remove_prefix(1);
    double x = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), x);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest the type holds.
        const bool negatif = texte[0] == '-';
        const auto e = texte.find_first_of("eE");
        // Example: "1e999" gives HUGE_VAL, "-1e999" gives -HUGE_VAL and "1e-999" gives 0.
        const bool grand = e != std::string_view::npos && texte[e + 1] != '-';
        x = grand ? HUGE_VAL : 0.0;
        if (negatif) x = -x;
    } else if (r.ec != std::errc()) {
        ok = false;
        return 0;
    }
    return x;
}

bool reelHorsDesDoubles(std::string_view texte) {
    if (!estTexteDecimal(texte)) return false;
    texte.remove_prefix(texte.find_first_not_of(' '));
    if (!texte.empty() && texte[0] == '+') texte.remove_prefix(1);
    double x = 0;
    return std::from_chars(texte.data(), texte.data() + texte.size(), x).ec == std::errc::result_out_of_range;
}

double reelDeTexte(std::string_view texte) {
    bool ok = false;
    return reelDeTexteVerifie(texte, ok);
}

std::string texteDeReel(double x) {
    if (x == 0) return "0";
    if (!std::isfinite(x)) return texteNonFini(x);
    // Example: 2.5e-12 prints as "0.00000000000" and is then trimmed down to "0".
    std::string t = formateDecimales(std::trunc(x) == x ? 0 : 11, x);
    oteBlancsEnTete(t);
    oteZerosFinaux(t);
    // A negative value that rounds to nothing at eleven decimals is 0, not
    // "-0" (which reads back as 0 and is written "0" the next time).
    if (t == "-0") return "0";
    return t;
}

namespace {
std::string texteAuPlusCourt(double x, std::chars_format forme) {
    // A fixed text of a double holds at most 309 integral digits or 325
    // decimals with its significant digits.
    char tampon[400];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, forme);
    return std::string(tampon, r.ptr);
}
} // namespace

std::string texteDeReelRelu(double x) {
    if (!std::isfinite(x)) return texteNonFini(x);
    std::string t = texteDeReel(x);
    // Otherwise the shortest exact fixed text is used; for example 1e-12 gives "0" here, which
    // reads back as 0, so it becomes "0.000000000001".
    if (reelDeTexte(t) == x) return t;
    return texteAuPlusCourt(x, std::chars_format::fixed);
}

std::string texteDeReelReluCompact(double x) {
    std::string t = texteDeReelRelu(x);
    if (!std::isfinite(x)) return t;
    std::string e = texteAuPlusCourt(x, std::chars_format::scientific);
    // Scientific form is used only when strictly shorter, as "1e-12" is.
    return e.size() < t.size() ? e : t;
}

namespace {
std::size_t partDesValeurs(int nombre) {
    // Each of the values gets an equal share of kLongueurMaxValeursEcrites, and a count below 1
    // counts as 1.
    return kLongueurMaxValeursEcrites / std::size_t(std::max(nombre, 1));
}
} // namespace

std::string texteDeReelEcrit(double x, int nombre) {
    std::string t = texteDeReelRelu(x);
    return t.size() <= partDesValeurs(nombre) ? t : texteDeReelReluCompact(x);
}

bool reelEcrivable(double x, int nombre) {
    // This is also false when even the compact text exceeds the share.
    return std::isfinite(x) && nombre >= 1 && texteDeReelEcrit(x, nombre).size() <= partDesValeurs(nombre);
}

bool reelAvecExposant(std::string_view texte, double& x) {
    if (texte.find_first_of("eE") == std::string_view::npos) return false;
    bool ok = false;
    const double v = reelDeTexteVerifie(texte, ok);
    if (!ok || !std::isfinite(v)) return false;
    x = v;
    return true;
}

void texteDeReelChiffres(int n, std::string& texte, double x) {
    n = borneChiffres(n);
    if (x == 0 || std::isnan(x)) {
        texte = "0";
        return;
    }
    if (std::isinf(x)) {
        texte = texteNonFini(x);
        return;
    }
    long double a = std::fabs((long double)x);
    const double L = std::log10(double(a));
    // The 0.0001 nudge lets a log10 just under an integer, such as 8.99999, count as that integer.
    // Example: 2.5e9 gives k = 9 and the text "2.50E+09".
    if (L >= 9 || (n > 0 && L >= 6)) {
        const int k = int(std::trunc(L + 0.0001));
        for (int j = 0; j < k; ++j)
            a /= 10;
        texte = formate("%4.2Lf", a) + "E+" + texteExposant(k);
    } else if (n > 5 && n + L < 3) {
        // Example: n = 11 and x = 1e-9 give L = -9, n + L = 2, k = 9 and the text "1.00E-09".
        const int k = int(std::trunc(-L - 0.0001)) + 1;
        for (int j = 0; j < k; ++j)
            a *= 10;
        texte = formate("%4.2Lf", a) + "E-" + texteExposant(k);
    } else {
        texte = notationFixe(n, a);
    }
    if (x < 0) texte = "-" + texte;
}

void texteDeReelPuissance(int n, std::string& texte, double x) {
    n = borneChiffres(n);
    if (!std::isfinite(x)) {
        texte = texteNonFini(x);
        return;
    }
    const double a = std::fabs(x);
    if (a >= 1e11 || (a <= 1e-11 && n == 11)) {
        // Scientific form "m.mmmmmmmmmmmmmmE+dd", then the exponent cut out.
        std::string s = formate("%.14LE", a);
        oteBlancsEnTete(s);
        const std::size_t e = s.find('E');
        const char signe = s[e + 1];
        const std::string chiffres = s.substr(e + 2);
        std::string mantisse = s.substr(0, e);
        oteZerosFinaux(mantisse);
        // An all-zero exponent comes from 0, whose mantissa trims to "0". Otherwise, for example,
        // 1.5e12 becomes "1.5 x 10^(12)".
        if (chiffres.find_first_not_of('0') == std::string::npos) {
            texte = mantisse;
        } else {
            texte = mantisse + " x 10^(" + (signe == '-' ? "-" : "") + texteDeReel(std::stoi(chiffres)) + ")";
        }
    } else {
        texte = notationFixe(n, a);
    }
    // A negative value is never written as "-0".
    if (x < 0 && texte != "0") texte = "-" + texte;
}

void fractionProche(bool& trouve, int& numerateur, int& denominateur, double x) {
    trouve = false;
    // The negated test also refuses NaN. Denominators are tried upward, so the smallest d that
    // puts d*x within 1e-5 of its rounding wins.
    if (!(std::fabs(x) <= 20)) return;
    for (int d = 1; d <= 20; ++d) {
        const double p = d * x;
        const double r = arrondiPair(p);
        if (std::fabs(p - r) < 1e-5) {
            trouve = true;
            denominateur = d;
            numerateur = int(r);
            return;
        }
    }
}

// When either side is NaN the comparison fails, so maxReel returns b and minReel returns a.
double maxReel(double a, double b) {
    return a > b ? a : b;
}
double minReel(double a, double b) {
    return b < a ? b : a;
}

} // namespace km32
