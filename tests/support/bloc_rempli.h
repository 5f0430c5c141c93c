#pragma once
// A construction block of an exact length, as the block reader counts it
// (from the first character of its first line to the last of its end
// line): its lines, then comment lines of "c" up to 80 characters each
// (line end included), then its end line. retour ends each comment line.
#include <algorithm>
#include <cstddef>
#include <string>

namespace km32::essais {

inline std::string blocRempli(const std::string& corps, const std::string& fin, std::size_t longueur,
                              const std::string& retour = "\r\n") {
    std::string commentaire;
    while (corps.size() + commentaire.size() + fin.size() < longueur) {
        const std::size_t n =
            std::min<std::size_t>(longueur - corps.size() - commentaire.size() - fin.size(), 80);
        commentaire += n > retour.size() ? std::string(n - retour.size(), 'c') + retour : std::string(n, 'c');
    }
    return corps + commentaire + fin;
}

} // namespace km32::essais
