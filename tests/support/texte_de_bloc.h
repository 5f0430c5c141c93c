#pragma once
// The text of a block the library handed over, the block freed (empty for
// no block).
#include <cstdint>
#include <string>

#include "km32.h"

namespace km32::essais {

inline std::string texteDeBloc(uint32_t bloc) {
    const char* c = bloc ? KMContenuBloc(bloc) : nullptr;
    std::string t = c ? c : "";
    if (bloc) KMLibereBloc(bloc);
    return t;
}

} // namespace km32::essais
