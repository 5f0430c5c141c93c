// Figures far out, through the host's calls: the circles through three of
// F = (s,0,0), G = (0,s,0), H = (0,0,s), J = (s,s,s), the intersection of
// two boxes, a box and a regular hexagon, a convex polygon given by its
// vertices. Each object is defined with the closed form of its measures
// times the scale (squared for an area), or undefined with the reason
// 9982 where its value is beyond the doubles; no other reason.
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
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

// Ink in a picture file: whether a dark pixel lies within 2 pixels of
// (x, y).
class Encre {
  public:
    explicit Encre(const std::string& png) : s_(cairo_image_surface_create_from_png(png.c_str())) {}
    ~Encre() { cairo_surface_destroy(s_); }
    Encre(const Encre&) = delete;
    Encre& operator=(const Encre&) = delete;
    bool lue() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    bool pres(double x, double y) const {
        const int largeur = cairo_image_surface_get_width(s_), hauteur = cairo_image_surface_get_height(s_);
        const int pas = cairo_image_surface_get_stride(s_);
        const unsigned char* octets = cairo_image_surface_get_data(s_);
        const int cx = int(std::lround(x)), cy = int(std::lround(y));
        for (int j = std::max(0, cy - 2); j <= std::min(hauteur - 1, cy + 2); ++j)
            for (int i = std::max(0, cx - 2); i <= std::min(largeur - 1, cx + 2); ++i) {
                const unsigned char* p = octets + j * pas + 4 * i;
                if (p[0] + p[1] + p[2] < 3 * 128) return true;
            }
        return false;
    }

  private:
    cairo_surface_t* s_;
};

// A figure at the scale s drawn with the zoom 0.1 / s is the figure at
// scale 1 drawn with the zoom 0.1: the segment from A = s (0, -3, 1) to
// B = s (0, 3, 2), seen along the x axis in a picture of 400 x 300 pixels,
// where the unit s is 300 x 0.1 = 30 pixels and the origin at the centre
// (200, 150); the screen's x is the model's y and its upward axis the
// model's z. Its inner points are inked, and the places 45 pixels above
// and below its middle are not. The zoom line is read as it is written: an
// exponent, or plain decimals however long. Without it (the zoom 0.1) the
// far segment lies outside the view and nothing of it is drawn.
TEST_F(EchellesHote, AFarOrTinyFigureIsDrawnAtTheScaleItsZoomLineGives) {
    const struct {
        const char* quoi;
        double s;
        std::string zoom; // the zoom line's value; empty: no zoom line
        bool vu;
    } cas[] = {
        {"scale 1", 1, "0.1", true},
        {"1e150, an exponent", 1e150, "1e-151", true},
        {"1e150, long decimals", 1e150, "0." + std::string(150, '0') + "1", true},
        {"1e-150, an exponent", 1e-150, "1e+149", true},
        {"1e-150, long decimals", 1e-150, "1" + std::string(149, '0'), true},
        {"1e150 without the zoom line", 1e150, "", false},
    };
    const std::string png =
        (std::filesystem::temp_directory_path() / ("km32_loin_" + std::to_string(getpid()) + ".png"))
            .string();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<std::string> lignes = {"Figure Kalmetra"};
        if (!c.zoom.empty())
            lignes.push_back("Uxyz par rapport à la petite dimension de la fenêtre: " + c.zoom);
        for (const auto& l : pointLibre("A", c.s, 0, -3, 1))
            lignes.push_back(l);
        for (const auto& l : pointLibre("B", c.s, 0, 3, 2))
            lignes.push_back(l);
        lignes.push_back("s segment [AB]");
        const double angles[3] = {0, 0, 0};
        ASSERT_EQ(KMRendFigureDansFichier(windows1252DeUtf8(texteDeLignes(lignes)).c_str(), png.c_str(), 400,
                                          300, angles),
                  0);
        const Encre encre(png);
        ASSERT_TRUE(encre.lue());
        for (const double t : {0.25, 0.5, 0.75}) {
            const double y = -3 + 6 * t, z = 1 + t;
            EXPECT_EQ(encre.pres(200 + 30 * y, 150 - 30 * z), c.vu) << "at " << t << " of [AB]";
        }
        EXPECT_FALSE(encre.pres(200, 105 - 45));
        EXPECT_FALSE(encre.pres(200, 105 + 45));
    }
    std::filesystem::remove(png);
}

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
