// A free value comes back from the figure's text as it was: the place of a
// real free in an interval (value 4) is the place the reader works out from
// the value written, whatever road set it (drawn at random, set by the host,
// an arrow key, a drag), so that one more arrow key after a save and a
// reopening gives the same value as without them; and a free value (a
// value set by the host, a dragged point with integer coordinates) holds +0,
// never -0, which the text gives back as +0.
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "base/texte.h"
#include "km32.h"
#include "platform/entrees.h"
#include "platform/hasard.h"
#include "souris_banc.h"
#include "texte_de_bloc.h"

namespace km32::essais {
namespace {

// The figure of the report: a logistic sequence from x, sensitive to the
// last bit of x, and x driven by the keyboard; and a free real w.
const char* const kFigure =
    "Figure Kalmetra\r\n"
    "x réel libre de [0.1,0.7]\r\n"
    "S (touche S) sélection de x pour pilotage au clavier\r\n"
    "u suite définie à partir de 0 par u(n)=4*u(n-1)*(1-u(n-1)) et le premier terme x\r\n"
    "v = u(60)\r\n"
    "w réel libre\r\n"
    "Objet libre w, paramètre: 1\r\n"
    "Fin de la figure";

bool memesBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string dixSeptChiffres(double x) {
    char t[40];
    std::snprintf(t, sizeof t, "%.17g", x);
    return t;
}

class PlacesLibres : public BancSouris {
  protected:
    // The figure's text read into a new figure, as a file is opened; its
    // number.
    int16_t rouvre() {
        const std::string texte = texteDeBloc(KMTexteFigure(n));
        const int16_t m = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), nullptr);
        EXPECT_GT(m, 0);
        EXPECT_EQ(KMLigneEnErreur(m), 0) << texte;
        return m;
    }
    // The figure made again from the text (UTF-8), what it draws at random
    // drawn from the seed.
    void refaitAvecGraine(const std::string& utf8, uint64_t graine) {
        TfigureKalmetra& f = fig();
        reinitialiseFigure(f);
        platform::initialiseHasard(graine);
        GardeValeur<uint8_t> lecture(executionReelle(), 0);
        ASSERT_EQ(executeTexteDeFigure(f, windows1252DeUtf8(utf8), 1), 0);
    }
    // One arrow key on the variable in figure m.
    static void fleche(int16_t m, const std::string& variable) {
        KMExecuteLigneFig(m, ("Objet libre actif au clavier: " + variable).c_str());
        ASSERT_EQ(KMLigneEnErreur(m), 0);
        KMKeyDown(m, platform::VK_UP);
    }
};

TEST_F(PlacesLibres, OneArrowKeyAfterASaveAndReopeningGivesTheSameValue) {
    struct Route {
        const char* nom;
        const char* variable; // the variable the road moves
        std::function<void(int16_t, std::mt19937_64&)> place;
    };
    const Route routes[] = {
        {"drawn at random when read", "x", [](int16_t, std::mt19937_64&) {}},
        {"assignment line of the host", "x",
         [](int16_t n, std::mt19937_64& hasard) {
             const double x = std::uniform_real_distribution<double>(0.1, 0.7)(hasard);
             KMExecuteLigneFig(
                 n, ("Affecter la variable num\xE9rique x, valeur: " + dixSeptChiffres(x)).c_str());
             ASSERT_EQ(KMLigneEnErreur(n), 0);
             ASSERT_TRUE(memesBits(KMValeurScalaireDouble(n, "x"), x));
         }},
        {"arrow keys", "x",
         [](int16_t n, std::mt19937_64& hasard) {
             KMExecuteLigneFig(n, "Pas de pilotage au clavier de x: 0.0123 (modifiable)");
             fleche(n, "x");
             const int fois = std::uniform_int_distribution<int>(0, 5)(hasard);
             for (int k = 0; k < fois; ++k)
                 KMKeyDown(n, platform::VK_DOWN);
         }},
        {"random assignment key", "x",
         [](int16_t n, std::mt19937_64&) {
             KMExecuteLigneFig(n, "R (touche R) affectation al\xE9"
                                  "atoire de x");
             ASSERT_EQ(KMLigneEnErreur(n), 0);
             KMKeyPress(n, 'r');
         }},
        {"value set by the host", "w",
         [](int16_t n, std::mt19937_64& hasard) {
             // Every fourth seed a negative zero.
             const double w =
                 hasard() % 4 == 0 ? -0.0 : std::uniform_real_distribution<double>(-5, 5)(hasard);
             KMAffecteScalaire(n, "w", w);
             ASSERT_EQ(KMValeurScalaireDouble(n, "w"), w);
             if (w == 0) {
                 EXPECT_FALSE(std::signbit(KMValeurScalaireDouble(n, "w")));
             }
         }},
    };
    for (const Route& r : routes)
        for (uint64_t graine = 1; graine <= 25; ++graine) {
            SCOPED_TRACE(std::string(r.nom) + ", seed " + std::to_string(graine));
            std::mt19937_64 hasard(graine);
            if (n == 0) figureDeTexte(kFigure);
            refaitAvecGraine(kFigure, graine);
            r.place(n, hasard);
            const int x = numero("x");
            const int16_t m = rouvre();
            const TfigureKalmetra& g = *figureDeNumero(m);
            const int xm = numeroObjetDeNotation(g, "x");
            // The value and its place, bit for bit.
            for (const int k : {1, 4})
                EXPECT_TRUE(memesBits(valeurObjet(g, xm, k), valeurObjet(fig(), x, k)))
                    << k << ": " << valeurObjet(g, xm, k) - valeurObjet(fig(), x, k);
            EXPECT_TRUE(memesBits(KMValeurScalaireDouble(m, "w"), KMValeurScalaireDouble(n, "w")));
            fleche(n, r.variable);
            fleche(m, r.variable);
            for (const char* nom : {"x", "v", "w"})
                EXPECT_TRUE(memesBits(KMValeurScalaireDouble(m, nom), KMValeurScalaireDouble(n, nom))) << nom;
            KMDetruitFigure(m);
        }
}

// A point with integer coordinates dragged by the mouse across a grid of
// pixels around where it starts, (-2, -2, -2): each coordinate that rounds
// to 0 from below is +0, and it comes back so from the text.
TEST_F(PlacesLibres, ADraggedPointWithIntegerCoordinatesHoldsNoNegativeZero) {
    const std::string texte = "Figure Kalmetra\r\n"
                              "Q point libre à coordonnées entières (repère Rxyz)\r\n"
                              "Objet libre Q, paramètres: -2, -2, -2\r\n"
                              "Fin de la figure";
    figureDeTexte(texte);
    const platform::Point depart = ecran(pt("Q"));
    int zeros = 0;
    for (int dx = -150; dx <= 150; dx += 15)
        for (int dy = -150; dy <= 150; dy += 15) {
            SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
            refaitFigure(texte);
            const int Q = numero("Q");
            enfonce(depart.x, depart.y);
            deplace(depart.x + dx, depart.y + dy);
            relache(depart.x + dx, depart.y + dy);
            bool zero = false;
            for (int k = 4; k <= 6; ++k)
                if (valeurObjet(fig(), Q, k) == 0) {
                    zero = true;
                    EXPECT_FALSE(std::signbit(valeurObjet(fig(), Q, k))) << k;
                }
            if (!zero) continue;
            ++zeros;
            const int16_t m = rouvre();
            const TfigureKalmetra& g = *figureDeNumero(m);
            for (int k = 4; k <= 6; ++k)
                EXPECT_TRUE(
                    memesBits(valeurObjet(g, numeroObjetDeNotation(g, "Q"), k), valeurObjet(fig(), Q, k)));
            KMDetruitFigure(m);
        }
    EXPECT_GT(zeros, 10);
}

} // namespace
} // namespace km32::essais
