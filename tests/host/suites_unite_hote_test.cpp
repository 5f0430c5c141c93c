// The sequence sentences with a unit of length, in the three languages,
// through the C interface: each reads (its unit written after the
// sequence's name), its terms are those of its recurrence worked out here
// in the unit named, and the figure written in each language reads back
// into the same figure and the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../drawing/souris_banc.h"
#include "banc_hote.h"
#include "base/texte.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"

namespace km32::essais {
namespace {

// |AB| = 3 and the unit U2 is the vector AC, of length 2.
constexpr double kAB = 3;
double longueurUnite(const std::string& unite) {
    return unite == "U2" ? 2 : 1;
}

struct Langue {
    int16_t numero;
    const char* entete;
    const char* points; // A, B, C and the unit U2, one line each
    const char* fin;
    const char* unite; // the words before the unit's name
};

const Langue kLangues[] = {
    {1, "Figure Kalmetra",
     "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
     "B point de coordonnées (3,0,0) dans le repère Rxyz\r\n"
     "C point de coordonnées (0,2,0) dans le repère Rxyz\r\n"
     "U2 unité de longueur (vecteur unitaire vec(A,C))\r\n",
     "Fin de la figure", "unité de longueur"},
    {2, "Kalmetra figure (English)",
     "A point with coordinates (0,0,0) in coordinate system Rxyz\r\n"
     "B point with coordinates (3,0,0) in coordinate system Rxyz\r\n"
     "C point with coordinates (0,2,0) in coordinate system Rxyz\r\n"
     "U2 length unit (unit vector vec(A,C))\r\n",
     "End of the figure", "length unit"},
    {3, "Kalmetra Figur (Deutsch)",
     "A Punkt mit den Koordinaten (0,0,0) im Koordinatensystem Rxyz\r\n"
     "B Punkt mit den Koordinaten (3,0,0) im Koordinatensystem Rxyz\r\n"
     "C Punkt mit den Koordinaten (0,2,0) im Koordinatensystem Rxyz\r\n"
     "U2 Längenmass (Einheitsvektor vec(A,C))\r\n",
     "Ende der Figur", "Längenmass"},
};

// One sequence sentence without its unit, per language, and its terms: a
// first index, and term k from the length |AB| in the unit, l.
struct Suite {
    const char* nom;
    const char* phrases[3]; // French, English, German
    int premier;
    std::function<double(int k, double l)> terme;
};

double deuxPremiersTermes(int k, double l) {
    double a = 1, b = l; // q(0), q(1)
    for (int i = 0; i < k; ++i) {
        const double c = a + b;
        a = b;
        b = c;
    }
    return a;
}

double premierTerme(int k, double l) {
    double r = l; // r(1)
    for (int i = 1; i < k; ++i)
        r = 2 * r + l;
    return r;
}

const Suite kSuites[] = {
    {"q",
     {"q suite définie à partir de 0 par q(n)=q(n-1)+q(n-2) et les premiers termes 1 et AB",
      "q sequence defined from 0 by q(n)=q(n-1)+q(n-2), first terms 1 and AB",
      "q rekursiv definierte Folge ab 0 mit q(n)=q(n-1)+q(n-2) und den Anfangsgliedern 1 und AB"},
     0,
     deuxPremiersTermes},
    {"r",
     {"r suite définie à partir de 1 par r(n)=2*r(n-1)+AB et le premier terme AB",
      "r sequence defined from 1 by r(n)=2*r(n-1)+AB and first term AB",
      "r rekursiv definierte Folge ab 1 mit r(n)=2*r(n-1)+AB und dem Anfangsglied AB"},
     1,
     premierTerme},
    {"s",
     {"s suite définie à partir de 0 par s(n)=n*AB", "s sequence defined from 0 by s(n)=n*AB",
      "s Folge ab 0 mit s(n)=n*AB definiert"},
     0,
     [](int k, double l) { return k * l; }},
};

constexpr int kTermes = 5;

class SuitesAvecUnite : public BancHote {
  protected:
    void TearDown() override {
        KMappliqueLangue(1);
        BancHote::TearDown();
    }

    // The terms premier .. premier + kTermes - 1 of figure n, through the
    // numbers v0, v1, ... that its text defines.
    void attendTermes(int16_t n, const Suite& s, double l) {
        for (int k = 0; k < kTermes; ++k) {
            const int indice = s.premier + k;
            const double attendu = s.terme(indice, l);
            EXPECT_NEAR(KMValeurScalaireDouble(n, ("v" + std::to_string(k)).c_str()), attendu,
                        1e-9 * std::max(1.0, std::fabs(attendu)))
                << s.nom << "(" << indice << ")";
        }
    }
};

TEST_F(SuitesAvecUnite, ReadWithTheirUnitAndWrittenBackInEveryLanguage) {
    for (const Langue& langue : kLangues)
        for (const Suite& s : kSuites)
            for (const std::string unite : {"U2", "Uxyz"}) {
                const std::string phrase =
                    std::string(s.phrases[langue.numero - 1]) + " (" + langue.unite + " " + unite + ")";
                SCOPED_TRACE(phrase);
                std::string lignes = std::string(langue.entete) + "\r\n" + langue.points + phrase + "\r\n";
                for (int k = 0; k < kTermes; ++k)
                    lignes += "v" + std::to_string(k) + " = " + s.nom + "(" + std::to_string(s.premier + k) +
                              ")\r\n";
                lignes += std::string(langue.fin) + "\r\n";
                KMappliqueLangue(1);
                const int16_t n =
                    KMCreeFigEtRenvoieNumero(hote, nullptr, windows1252DeUtf8(lignes).c_str(), nullptr);
                ASSERT_GT(n, 0);
                ASSERT_EQ(KMLigneEnErreur(n), 0);
                attendTermes(n, s, kAB / longueurUnite(unite));
                EXPECT_EQ(KMVerifieTexteFigure(n), 0);
                for (const Langue& ecrite : kLangues) {
                    SCOPED_TRACE(ecrite.entete);
                    KMappliqueLangue(ecrite.numero);
                    const std::string texte = texteDeBloc(KMTexteFigure(n));
                    // The sentence is written as it was typed, unit included.
                    const std::string attendue =
                        std::string(s.phrases[ecrite.numero - 1]) + " (" + ecrite.unite + " " + unite + ")";
                    EXPECT_NE(texte.find("\r\n" + windows1252DeUtf8(attendue) + "\r\n"), std::string::npos)
                        << utf8DeWindows1252(texte);
                    const int16_t relue = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
                    ASSERT_GT(relue, 0);
                    EXPECT_EQ(KMLigneEnErreur(relue), 0) << utf8DeWindows1252(texte);
                    attendTermes(relue, s, kAB / longueurUnite(unite));
                    EXPECT_EQ(KMVerifieTexteFigure(relue), 0);
                    EXPECT_EQ(texteDeBloc(KMTexteFigure(relue)), texte);
                    KMDetruitFigure(relue);
                }
                KMDetruitFigure(n);
            }
}

// The construction dialog of a sequence whose first term is a length asks
// for a unit once the figure has one of its own; the unit chosen in its list
// goes after the name, as in the sentence, and the sequence takes it.
class SuiteParDialogue : public BancSouris {};

TEST_F(SuiteParDialogue, TakesTheUnitChosenInItsList) {
    figureDeTexte(std::string(kLangues[0].points));
    platform::envoieMessage(forme, platform::WM_COMMAND, 102, 0);
    platform::distribueJusquAuRepos();
    TFenDialog* d = fenetreDialogue();
    ASSERT_NE(d, nullptr);
    for (const char* reponse : {"1", "AB", "2*r(n-1)+AB", "r"}) {
        for (const char c : std::string(reponse))
            platform::envoieMessage(d->fenetre, platform::WM_CHAR, uint8_t(c), 0);
        platform::envoieMessage(d->fenetre, platform::WM_KEYDOWN, platform::VK_DOWN, 0);
    }
    EXPECT_FALSE(d->listeUnites.visible);
    platform::envoieMessage(d->fenetre, platform::WM_KEYDOWN, platform::VK_RETURN, 0);
    platform::distribueJusquAuRepos();
    ASSERT_EQ(fenetreDialogue(), d);
    ASSERT_TRUE(d->listeUnites.visible);
    EXPECT_EQ(numero("r"), 0);
    int u2 = -1;
    for (std::size_t k = 0; k < d->listeUnites.entrees.size(); ++k)
        if (d->listeUnites.entrees[k] == "U2") u2 = int(k);
    ASSERT_GE(u2, 0);
    platform::envoieMessage(d->fenetre, platform::WM_COMMAND, kTagListeUnites, u2);
    platform::envoieMessage(d->fenetre, platform::WM_KEYDOWN, platform::VK_RETURN, 0);
    platform::distribueJusquAuRepos();
    ASSERT_EQ(fenetreDialogue(), nullptr)
        << (platform::boitesDemandees().empty() ? std::string() : platform::boitesDemandees().back().texte);
    ASSERT_GT(numero("r"), 0);
    EXPECT_EQ(objet(fig(), numero("r")).uniteLongueur, numero("U2"));
    KMExecuteLigneFig(n, "v0 = r(4)");
    ASSERT_EQ(KMLigneEnErreur(n), 0);
    EXPECT_NEAR(KMValeurScalaireDouble(n, "v0"), premierTerme(4, kAB / 2), 1e-9);
    const std::string texte = texteDeBloc(KMTexteFigure(n));
    EXPECT_NE(
        texte.find(windows1252DeUtf8("\r\nr suite définie à partir de 1 par r(n)=2*r(n-1)+AB et le premier "
                                     "terme AB (unité de longueur U2)\r\n")),
        std::string::npos)
        << utf8DeWindows1252(texte);
    EXPECT_EQ(KMVerifieTexteFigure(n), 0);
}

} // namespace
} // namespace km32::essais
