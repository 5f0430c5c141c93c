// Figures far out, through the host's calls: the circles through three of
// F = (s,0,0), G = (0,s,0), H = (0,0,s), J = (s,s,s), the intersection of
// two boxes, a box and a regular hexagon, a convex polygon given by its
// vertices. Each object is defined with the closed form of its measures
// times the scale (squared for an area), or undefined with the reason
// 9982 where its value is beyond the doubles; no other reason.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "banc_hote.h"
#include "base/texte.h"

namespace km32::essais {
namespace {

class EchellesHote : public BancHote {
  protected:
    int32_t numero(int16_t n, const std::string& nom) {
        for (int32_t i = 1; i <= KMNombreObjets(n); ++i)
            if (texteDeBloc(KMNomObjetDeNumero(n, i)) == nom) return i;
        return 0;
    }
    // A free point of the figure text at s times (x, y, z), written with
    // 17 digits.
    static std::vector<std::string> pointLibre(const std::string& nom, double s, double x, double y,
                                               double z) {
        char ligne[160];
        std::snprintf(ligne, sizeof ligne, "Objet libre %s, paramètres: %.17g, %.17g, %.17g", nom.c_str(),
                      s * x, s * y, s * z);
        return {nom + " point libre dans l'espace", ligne};
    }
    // A box [a, b] on each axis given by its eight vertices.
    static std::vector<std::string> boite(const std::string& nom, double s, double a, double b) {
        std::vector<std::string> lignes;
        std::string sommets;
        for (int k = 0; k < 8; ++k) {
            const std::string v = nom + std::to_string(k);
            for (const std::string& l : pointLibre(v, s, k & 1 ? b : a, k & 2 ? b : a, k & 4 ? b : a))
                lignes.push_back(l);
            sommets += (k ? "," : "") + v;
        }
        lignes.push_back(nom + " polyèdre convexe de sommets " + sommets);
        return lignes;
    }
};

// The rows of the reports: the two circles meet at F and G at 1e50, 1e100
// and 1e150 (M and N at the distance s sqrt(2)); the intersection of the
// boxes [0, 2] and [1/3, 7/3] at 1e153 is the box [1/3, 2], of area
// 6 (5/3)^2 s^2; at 1e154 a box and a regular hexagon of radius 3 are
// defined, their areas beyond the largest double (9982); a convex hexagon
// given by its turned vertices at 1e153 has the area (27 sqrt(3) / 2) s^2.
TEST_F(EchellesHote, FarFiguresGiveTheirClosedFormsOrSayTheyPassTheDoubles) {
    for (const double s : {1.0, 1e50, 1e100, 1e150, 1e153, 1e154}) {
        SCOPED_TRACE(s);
        std::vector<std::string> lignes = {"Figure Kalmetra"};
        const auto ajoute = [&](const std::vector<std::string>& l) {
            lignes.insert(lignes.end(), l.begin(), l.end());
        };
        ajoute(pointLibre("F", s, 1, 0, 0));
        ajoute(pointLibre("G", s, 0, 1, 0));
        ajoute(pointLibre("H", s, 0, 0, 1));
        ajoute(pointLibre("J", s, 1, 1, 1));
        ajoute({"c1 cercle circonscrit au triangle FGH", "c2 cercle circonscrit au triangle FGJ",
                "M point d'intersection 1 des cercles c1 et c2",
                "N point d'intersection 2 des cercles c1 et c2", "d = MN"});
        ajoute(boite("A", s, 0, 2));
        ajoute(boite("B", s, 1.0 / 3, 7.0 / 3));
        ajoute({"I intersection des polyèdres A et B", "aI aire du convexe I (unité de longueur Uxyz)",
                "aA aire du convexe A (unité de longueur Uxyz)"});
        ajoute(pointLibre("O", s, 1, 2, 3));
        ajoute(pointLibre("Z", s, 1, 2, 4));
        ajoute(pointLibre("P", s, 4, 2, 3));
        ajoute({"R polygone régulier d'axe (OZ), de sommet P, à 6 côtés",
                "aR aire du convexe R (unité de longueur Uxyz)"});
        std::string sommets;
        for (int k = 0; k < 6; ++k) {
            const double t = -std::numbers::pi * k / 3, x = 1 + 3 * std::cos(t), y = 2 + 3 * std::sin(t);
            const double c = std::cos(std::numbers::pi / 6), sn = std::sin(std::numbers::pi / 6);
            ajoute(pointLibre("S" + std::to_string(k), s, c * x - sn * y, sn * x + c * y, 3));
            sommets += (k ? "," : "") + ("S" + std::to_string(k));
        }
        ajoute({"Q polygone convexe de sommets " + sommets, "aQ aire du convexe Q (unité de longueur Uxyz)"});
        const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr,
                                                   windows1252DeUtf8(texteDeLignes(lignes)).c_str(), nullptr);
        ASSERT_GT(n, 0);
        for (const char* nom : {"c1", "c2", "M", "N", "d", "A", "B", "I", "R", "Q"})
            EXPECT_EQ(KMRaisonObjetNonDefini(n, numero(n, nom)), 0) << nom;
        EXPECT_NEAR(KMValeurScalaireDouble(n, "d") / s, std::sqrt(2.0), 1e-12);
        const struct {
            const char* nom;
            double aire; // at scale 1
        } aires[] = {{"aI", 6 * 25.0 / 9},
                     {"aA", 24},
                     {"aR", 27 * std::sqrt(3.0) / 2},
                     {"aQ", 27 * std::sqrt(3.0) / 2}};
        for (const auto& a : aires) {
            if (!std::isfinite(a.aire * s * s)) {
                EXPECT_EQ(KMRaisonObjetNonDefini(n, numero(n, a.nom)), 9982) << a.nom;
                continue;
            }
            EXPECT_EQ(KMRaisonObjetNonDefini(n, numero(n, a.nom)), 0) << a.nom;
            EXPECT_NEAR(KMValeurScalaireDouble(n, a.nom) / s / s, a.aire, 1e-11) << a.nom;
        }
        KMDetruitFigure(n);
    }
}

} // namespace
} // namespace km32::essais
