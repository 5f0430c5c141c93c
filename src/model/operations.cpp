/*
 * Number primitives for evaluating expressions and for drawing. They cover guarded arithmetic,
 * integer powers, factorials, arrangements and combinations, dispatch of unary and binary
 * operation codes, and screen geometry such as clipping a segment to a rectangle. The guarded
 * functions write through resultat and erreur and raise erreur instead of producing an overflow or
 * an undefined value. When erreur is set, resultat may be unchanged or hold a partial value, so
 * callers test erreur first. Rounding to integers goes through arrondiPair.
 */
#include "model/operations.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace km32 {

namespace {

// True when x is within tolerance of its nearest integer; 2.0000001 passes with a tolerance of
// 1e-6.
bool estEntierProche(double x, double tolerance) {
    return std::fabs(x - arrondiPair(x)) <= tolerance;
}

// Integer power on a 64-bit exponent, so that the opposite of the smallest
// 32-bit exponent stays representable.
void puissance64(int64_t n, double& resultat, bool& erreur, double x) {
    resultat = 1.0;
    if (n == 0) {
        // x^0 gives 1, except 0^0, which is an error.
        erreur = (x == 0);
        return;
    }
    if (n < 0) {
        // For a negative exponent, the result is the reciprocal of the positive power, refused
        // when that power's size is under 1e-10. -n cannot overflow, since n comes from an int32
        // through puissanceEntiere.
        puissance64(-n, resultat, erreur, x);
        if (erreur) return;
        erreur = std::fabs(resultat) < 1e-10;
        if (!erreur) resultat = 1.0 / resultat;
        return;
    }
    const bool negatif = x < 0 && (n % 2) != 0;
    x = std::fabs(x);
    // A base larger than 1e6 in size is refused whatever the exponent, even with n = 1.
    erreur = x > 1e6;
    if (erreur) return;
    // Below 30, the power is built by repeated multiplication in long double and stops with an
    // error once the product passes 1e10. For example, 10^11 fails at its eleventh step, and
    // resultat holds that partial product.
    if (n < 30) {
        long double r = 1.0L;
        for (int64_t k = 0; k < n; ++k) {
            r *= x;
            erreur = r > 1e10L;
            if (erreur) {
                resultat = double(r);
                return;
            }
        }
        resultat = double(r);
    } else {
        // From 30 up, the power is taken as exp(n log x). Bases under 1e-6 give 0, and exponents t
        // above 20 are refused: 2^30 has t = 20.79 and fails.
        if (x < 1e-6) {
            resultat = 0;
            return;
        }
        const long double t = (long double)n * std::log((long double)x);
        if (t < -20) {
            resultat = 0;
            return;
        }
        erreur = t > 20;
        if (erreur) return;
        resultat = double(std::exp(t));
        // Results under 65000 within 1e-9 of an integer are rounded to it, which removes the
        // rounding noise of exp and log.
        if (resultat < 65000 && std::fabs(resultat - std::round(resultat)) <= 1e-9)
            resultat = std::round(resultat);
    }
    // The sign is restored for a negative base with an odd exponent: (-2)^3 gives -8.
    if (negatif) resultat = -resultat;
}
} // namespace

double arrondiPair(double x) {
    return std::nearbyint(x);
}

int32_t entier32Sature(double x) {
    // NaN gives 0, and a value that rounds beyond either end of the int32 range gives that end.
    if (std::isnan(x)) return 0;
    const double r = arrondiPair(x);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}

double arcCosinus(double x) {
    // acos(-x) = pi - acos(x) handles negative x, and x within 1e-10 of 1 gives 0. From 0.7 up,
    // the form with 1/x^2 is used, and below 0.7 the form dividing by sqrt(1 - x^2), so neither
    // divides by a value near 0.
    if (x < 0) return kPi - arcCosinus(-x);
    if (1 - x < 1e-10) return 0;
    if (x >= 0.7) return std::atan(std::sqrt(1 / (x * x) - 1));
    return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

void puissanceEntiere(int32_t n, double& resultat, bool& erreur, double x) {
    puissance64(n, resultat, erreur, x);
}

void factorielle(double& resultat, bool& erreur, double x) {
    erreur = std::isnan(x) || std::fabs(x) > 34;
    if (erreur) return;
    const double r = arrondiPair(x);
    // Only integral x (within 1e-6) from 0 to 33 is accepted. Up to 12! the product fits an int32
    // exactly; beyond that it continues in long double from 12!.
    erreur = r < 0 || r > 33 || std::fabs(x - r) > 1e-6;
    if (erreur) return;
    const int n = int(r);
    if (n <= 12) {
        int32_t f = 1;
        for (int k = 2; k <= n; ++k)
            f *= k;
        resultat = f;
    } else {
        long double f = 479001600.0L; // 12!
        for (int k = 13; k <= n; ++k)
            f *= k;
        resultat = double(f);
    }
}

// Computes n!/(n-p)! as the product (n-p+1)...n, so n = 5 and p = 2 give 4 * 5 = 20. Before each
// factor, the product is checked to stay under 7e37; on failure resultat keeps the partial
// product.
void arrangements(double& resultat, bool& erreur, double n, double p) {
    erreur = std::isnan(n) || std::isnan(p) || std::fabs(n) > 30000 || std::fabs(p) > 30000 ||
             !estEntierProche(n, 1e-6) || !estEntierProche(p, 1e-6);
    if (erreur) return;
    const int32_t ni = int32_t(arrondiPair(n));
    const int32_t pi = int32_t(arrondiPair(p));
    erreur = ni < 0 || pi < 0 || ni < pi;
    if (erreur) return;
    long double r = 1.0L;
    for (int32_t facteur = ni - pi + 1; facteur <= ni; ++facteur) {
        if (7e37L / facteur < r) {
            erreur = true;
            resultat = double(r);
            return;
        }
        r *= facteur;
    }
    resultat = double(r);
}

void combinaisons(double& resultat, bool& erreur, double n, double p) {
    erreur = std::isnan(n) || std::isnan(p) || std::fabs(n) > 129 || std::fabs(p) > 129 ||
             !estEntierProche(n, 1e-6) || !estEntierProche(p, 1e-6);
    if (erreur) return;
    const int ni = int(arrondiPair(n));
    int pi = int(arrondiPair(p));
    erreur = ni < 0 || pi < 0 || pi > ni || ni > 128;
    if (erreur) return;
    // Uses the smaller of p and n-p. After step j, r equals C(n, j), computed as r / j * (n - j +
    // 1): C(5, 2) = 5 / 2 * 4 = 10.
    if (ni - pi < pi) pi = ni - pi;
    if (pi == 0) {
        resultat = 1;
        return;
    }
    long double r = ni;
    for (int j = 2; j <= pi; ++j)
        r = r / j * (ni - j + 1);
    resultat = double(r);
}

void calculeFonctionUnaire(uint8_t code, double& resultat, bool& erreur, double x) {
    // Codes outside 1..21 leave both resultat and erreur untouched. Codes 7 to 10 clear erreur and
    // leave resultat as it was.
    if (code < 1 || code > 21) return;
    erreur = false;
    switch (code) {
    case 1:
        resultat = -x;
        break;
    case 2:
        erreur = std::fabs(x) < 1e-10;
        if (!erreur) resultat = 1 / x;
        break;
    case 3:
        // The square is refused above 1e18 and the cube above 1e12, which keeps both results
        // within 1e36.
        erreur = std::fabs(x) > 1e18;
        if (!erreur) resultat = x * x;
        break;
    case 4:
        erreur = std::fabs(x) > 1e12;
        if (!erreur) resultat = x * x * x;
        break;
    case 5: {
        double f = 0;
        factorielle(f, erreur, x);
        if (!erreur) resultat = f;
        break;
    }
    case 6:
        resultat = 1 - x;
        break;
    case 11:
        erreur = x < 0;
        if (!erreur) resultat = std::sqrt(x);
        break;
    case 12:
        resultat = std::cos(x);
        break;
    case 13:
        resultat = std::sin(x);
        break;
    case 14: {
        const double c = std::cos(x);
        erreur = std::fabs(c) < 1e-10;
        if (!erreur) resultat = std::sin(x) / c;
        break;
    }
    case 15:
        erreur = std::fabs(x) > 1;
        if (!erreur) resultat = arcCosinus(x);
        break;
    case 16:
        erreur = std::fabs(x) > 1;
        // Arc sine computed as pi/2 minus the arc cosine.
        if (!erreur) resultat = kPi / 2 - arcCosinus(x);
        break;
    case 17:
        resultat = std::atan(x);
        break;
    case 18:
        // The exponential is refused above 20 and taken as 0 from -20 down.
        erreur = x > 20;
        if (!erreur) resultat = x <= -20 ? 0.0 : std::exp(x);
        break;
    case 19:
        erreur = x < 1e-10;
        if (!erreur) resultat = std::log(x);
        break;
    case 20: {
        // Floor, except that x within 1e-6 below the next integer gives that integer: 2.9999995
        // gives 3.
        const double f = std::floor(x);
        resultat = (x - f > 0.999999) ? f + 1 : f;
        break;
    }
    case 21:
        resultat = std::fabs(x);
        break;
    default: // 7 to 10
        break;
    }
}

namespace {
void somme(double& resultat, bool& erreur, double a, double b) {
    // Operands beyond 1e36 are refused, so a sum or difference stays within 2e36.
    erreur = std::fabs(a) > 1e36 || std::fabs(b) > 1e36;
    if (!erreur) resultat = a + b;
}
void produit(double& resultat, bool& erreur, double a, double b) {
    // Operands beyond 1e18 are refused, so a product stays within 1e36.
    erreur = std::fabs(a) > 1e18 || std::fabs(b) > 1e18;
    if (!erreur) resultat = a * b;
}
void puissanceArrondie(double& resultat, bool& erreur, double a, double b) {
    // An exponent that is not a number cannot be rounded to an integer.
    erreur = std::isnan(b);
    if (erreur) return;
    double r = 0;
    // The exponent is rounded to the nearest integer and saturated to int32, so 2^2.6 is computed
    // as 2^3.
    puissanceEntiere(entier32Sature(b), r, erreur, a);
    if (!erreur) resultat = r;
}
} // namespace

void calculeOperationBinaire(uint8_t code, double& resultat, bool& erreur, double a, double b) {
    // Codes outside 31..48 leave resultat and erreur untouched. The comparisons and min/max never
    // raise an error; codes 47 and 48 treat only 1 as true.
    if (code < 31 || code > 48) return;
    erreur = false;
    switch (code) {
    case 31:
        somme(resultat, erreur, a, b);
        break;
    case 32:
        somme(resultat, erreur, a, -b);
        break;
    case 33:
        produit(resultat, erreur, a, b);
        break;
    case 34:
        // Division is a times 1/b, under the product's bounds: dividing 2e18 by 2 is refused
        // because a is beyond 1e18.
        erreur = std::fabs(b) < 1e-12;
        if (!erreur) produit(resultat, erreur, a, 1 / b);
        break;
    case 35:
        resultat = a == b ? 1.0 : 0.0;
        break;
    case 36:
        resultat = a != b ? 1.0 : 0.0;
        break;
    case 37:
        resultat = a > b ? 1.0 : 0.0;
        break;
    case 38:
        resultat = a < b ? 1.0 : 0.0;
        break;
    case 39:
        resultat = a >= b ? 1.0 : 0.0;
        break;
    case 40:
        resultat = a <= b ? 1.0 : 0.0;
        break;
    case 41:
        puissanceArrondie(resultat, erreur, a, b);
        break;
    case 42:
        // An integral exponent under 30000 goes to the integer power, so negative bases work
        // there. Otherwise a must be at least 1e-10 and b log a at most 20; the negated
        // comparisons also refuse NaN.
        if (std::fabs(b) < 30000 && std::fabs(b - arrondiPair(b)) < 1e-9) {
            puissanceArrondie(resultat, erreur, a, b);
        } else {
            erreur = !(a >= 1e-10);
            if (erreur) break;
            const double t = b * std::log(a);
            erreur = !(t <= 20);
            if (!erreur) resultat = std::exp(t);
        }
        break;
    case 43:
        resultat = a < b ? a : b;
        break;
    case 44:
        resultat = a > b ? a : b;
        break;
    case 45: {
        double r = 0;
        arrangements(r, erreur, a, b);
        if (!erreur) resultat = r;
        break;
    }
    case 46: {
        double r = 0;
        combinaisons(r, erreur, a, b);
        if (!erreur) resultat = r;
        break;
    }
    case 47:
        resultat = (a == 1 && b == 1) ? 1.0 : 0.0;
        break;
    case 48:
        resultat = (a == 1 || b == 1) ? 1.0 : 0.0;
        break;
    }
}

int ariteOperation(uint8_t code) {
    // Operand count of an operation code: 1 or 2 for the codes listed, and 0 for every other code.
    if ((code >= 1 && code <= 30) || code == 51 || code == 52 || code == 101 || code == 181 || code == 182)
        return 1;
    if ((code >= 31 && code <= 50) || (code >= 71 && code <= 74) || code == 111 || code == 112 ||
        (code >= 121 && code <= 123) || (code >= 131 && code <= 134) || code == 141 || code == 142 ||
        (code >= 161 && code <= 164))
        return 2;
    return 0;
}

int32_t arrondiBorne(double x) {
    // Clamps to ±1048320 before rounding, with NaN going to the lower end, so the int32 conversion
    // is always in range.
    if (x > 1048320) return 1048320;
    if (x < -1048320 || std::isnan(x)) return -1048320;
    return int32_t(arrondiPair(x));
}

double distancePointsEcran(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // An x beyond 10000 in size gives 10000 without computing. The differences are taken in double
    // so they cannot overflow int32.
    if (std::abs(x1) > 10000 || std::abs(x2) > 10000) return 10000.0;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double hypotenuse(double a, double b) {
    // Uses the direct sqrt when the sum of squares is a normal finite double, and std::hypot
    // otherwise: a = b = 1e200 makes s infinite, and hypot gives about 1.414e200.
    const double s = a * a + b * b;
    // Squares beyond the doubles' range where the length is not: taken scaled.
    if (s >= DBL_MIN && s <= DBL_MAX) return std::sqrt(s);
    return std::hypot(a, b);
}

void normalise2(double& a, double& b) {
    double h = hypotenuse(a, b);
    // Finite a and b whose length still overflows, such as both at 1.7e308, are divided by 2^e,
    // where e is the binary exponent of the larger one. The unit vector obtained is the same.
    if (std::isinf(h) && std::isfinite(a) && std::isfinite(b)) {
        // A length beyond the largest double: the pair is scaled down first.
        const int e = std::ilogb(std::max(std::fabs(a), std::fabs(b)));
        a = std::ldexp(a, -e);
        b = std::ldexp(b, -e);
        h = hypotenuse(a, b);
    }
    a /= h;
    b /= h;
}

// The line through (px, py) with direction (dx, dy) is written A x + B y + C = 0 with (A, B) =
// (-dy, dx). The result is the true distance only for a unit direction, and is otherwise
// multiplied by its length.
double distanceALaDroite2(double x, double y, double px, double py, double dx, double dy) {
    const double A = -dy, B = dx;
    const double C = -(A * px + B * py);
    return std::fabs(A * x + B * y + C);
}

namespace {
struct Rectangle {
    int32_t gauche, haut, droite, bas;
    bool contient(int32_t x, int32_t y) const { return gauche <= x && x <= droite && haut <= y && y <= bas; }
};

int32_t borne(int32_t v, int32_t bas, int32_t haut) {
    return v < bas ? bas : (v > haut ? haut : v);
}
} // namespace

int coupeSegmentAuRectangle(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t gauche, int32_t haut,
                            int32_t droite, int32_t bas) {
    // Returns 0 when nothing of the segment lies in the rectangle (edges inclusive), 1 when both
    // ends were inside and are unchanged, and 2 when ends were moved. A single point gives 1 or 0;
    // a vertical or horizontal segment is clamped along its axis and gives 0 if it shrinks to a
    // point.
    const Rectangle r{gauche, haut, droite, bas};
    const bool dedans1 = r.contient(x1, y1), dedans2 = r.contient(x2, y2);
    if (x1 == x2 && y1 == y2) return dedans1 ? 1 : 0;
    if (dedans1 && dedans2) return 1;
    if (x1 == x2) {
        if (x1 < gauche || x1 > droite) return 0;
        y1 = borne(y1, haut, bas);
        y2 = borne(y2, haut, bas);
        return y1 == y2 ? 0 : 2;
    }
    if (y1 == y2) {
        if (y1 < haut || y1 > bas) return 0;
        x1 = borne(x1, gauche, droite);
        x2 = borne(x2, gauche, droite);
        return x1 == x2 ? 0 : 2;
    }
    // From here the segment is neither vertical nor horizontal.
    if (!dedans1 && !dedans2) {
        // Both ends lie beyond the same edge, so nothing is drawn.
        if ((y1 < haut && y2 < haut) || (y1 > bas && y2 > bas) || (x1 < gauche && x2 < gauche) ||
            (x1 > droite && x2 > droite))
            return 0;
        const double dx = double(x2) - x1, dy = double(y2) - y1;
        auto xEnY = [&](int32_t y) { return arrondiBorne(dx / dy * (double(y) - y1) + x1); };
        auto yEnX = [&](int32_t x) { return arrondiBorne(dy / dx * (double(x) - x1) + y1); };
        int32_t px[2] = {0, 0}, py[2] = {0, 0};
        int trouves = 0;
        auto accepte = [&](int32_t x, int32_t y) {
            px[trouves] = x;
            py[trouves] = y;
            ++trouves;
        };
        // Tries top and bottom with x inclusive, then left and right with y strictly between, so a
        // corner is counted once. In a 0..100 square, (-10, 50)-(50, -10) meets the top at (40, 0)
        // and the left side at (0, 40).
        for (int essai = 0; essai < 4 && trouves < 2; ++essai) {
            if (essai == 3 && trouves == 0) return 0;
            if (essai < 2) {
                const int32_t y = essai == 0 ? haut : bas;
                const int32_t x = xEnY(y);
                if (gauche <= x && x <= droite) accepte(x, y);
            } else {
                const int32_t x = essai == 2 ? gauche : droite;
                const int32_t y = yEnX(x);
                if (haut < y && y < bas) accepte(x, y);
            }
        }
        if (trouves < 2) return 0;
        x1 = px[0];
        y1 = py[0];
        x2 = px[1];
        y2 = py[1];
        return 2;
    }
    // One end inside: work with end 1 inside.
    const bool echange = !dedans1;
    if (echange) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    auto xEnY = [&](int32_t y) { return arrondiBorne(dx / dy * (double(y) - y1) + x1); };
    auto yEnX = [&](int32_t x) { return arrondiBorne(dy / dx * (double(x) - x1) + y1); };
    int resultat = 2;
    // The outer end's crossing with that side's line is used; when it falls above or below the
    // rectangle, the crossing with the top or bottom is used instead. resultat becomes 0 if the
    // inside end already lies on that side.
    auto versBord = [&](int32_t bordX) {
        if (x1 == bordX) {
            resultat = 0;
            return;
        }
        const int32_t y = yEnX(bordX);
        if (y < haut) {
            x2 = xEnY(haut);
            y2 = haut;
        } else if (y > bas) {
            x2 = xEnY(bas);
            y2 = bas;
        } else {
            x2 = bordX;
            y2 = y;
        }
    };
    if (x2 < gauche) {
        versBord(gauche);
    } else if (x2 > droite) {
        versBord(droite);
    } else if (y2 > bas) {
        x2 = xEnY(bas);
        y2 = bas;
    } else {
        x2 = xEnY(haut);
        y2 = haut;
    }
    if (echange) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return resultat;
}

} // namespace km32
