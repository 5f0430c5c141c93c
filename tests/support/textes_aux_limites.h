#pragma once
// Texts that meet a limit of the reader with a correct line: an expression
// one operation past its 40, and a figure whose last number passes its 250
// objects.
#include <string>

namespace km32::essais {

// "v = 1+0+...+0": 42 terms, 41 operations.
inline std::string sommeDe41Operations() {
    std::string somme = "v = 1";
    for (int k = 0; k < 41; ++k)
        somme += "+0";
    return somme;
}

// An English figure of 238 numbers: the 238th passes its 250 objects (the
// 13 built-in ones included).
inline std::string figureAuNombreDeTrop() {
    std::string pleine = "Kalmetra figure (English)\r\n";
    for (int k = 1; k <= 238; ++k)
        pleine += "n" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
    return pleine;
}

} // namespace km32::essais
