// A number with an exponent in the points of a function given by values, as
// the README says: read as the number it writes (1.5e1 is 15), and written
// with an exponent where plain decimals would not fit, in a text that reads
// back the same.
#include <string>

#include "banc_hote.h"

namespace km32::essais {
namespace {

class ExposantsValeurs : public BancHote {};

TEST_F(ExposantsValeurs, TheValuesOfAFunctionReadAndWriteAnExponent) {
    struct Cas {
        const char* valeurs; // the points of g
        double x;            // where g is asked
        double attendu;      // g(x)
        const char* ecrit;   // what the written text holds
    };
    const Cas cas[] = {
        {"(1.5e1,5) (2,3)", 15, 5, "(15,5)"},
        {"(2,3) (1e230,5)", 2, 3, "(1e+230,5)"},
        {"(-2.5E-1,4) (3,1)", -0.25, 4, "(-0.25,4)"},
    };
    for (const Cas& c : cas) {
        const std::string texte =
            texteDeLignes({"Kalmetra figure (English)", "g function defined by values (with interpolation)",
                           std::string("Values for g: ") + c.valeurs, "v = g(" + std::to_string(c.x) + ")"});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), 0) << c.valeurs;
        EXPECT_DOUBLE_EQ(KMValeurScalaireDouble(n, "v"), c.attendu) << c.valeurs;
        const std::string ecrit = texteDeBloc(KMTexteFigure(n));
        EXPECT_NE(ecrit.find(c.ecrit), std::string::npos) << ecrit;
        EXPECT_EQ(KMVerifieTexteFigure(n), 0) << ecrit;
        KMDetruitFigure(n);
    }
}

} // namespace
} // namespace km32::essais
