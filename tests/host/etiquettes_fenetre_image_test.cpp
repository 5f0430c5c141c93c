// The window of a host and a picture rendered by KMRendFigureDansFichier
// put the label of a point on the same side of it: a point at the centre of
// the view falls on a half pixel of the window's drawing (a pixel narrower
// than the window) and on a whole pixel of a picture of the window's size,
// and its label must not change sides for that.
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "banc_hote.h"
#include "drawing/bloc_dessin.h"
#include "model/objets_figure.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "sibling/texte_math.h"

namespace km32::essais {
namespace {

namespace fs = std::filesystem;

struct Cote {
    bool droite = false, dessous = false;
    friend bool operator==(const Cote&, const Cote&) = default;
};

std::ostream& operator<<(std::ostream& o, const Cote& c) {
    return o << (c.dessous ? "below " : "above ") << (c.droite ? "right" : "left");
}

class EtiquettesFenetreImage : public BancHote {
  protected:
    // The label's side in a figure of a host window of 800 x 600, as
    // km32 show makes it: its drawing is 799 x 599.
    Cote coteDansLaFenetre(const std::string& texte, const std::string& nom) {
        const platform::Fenetre fenetre = creeHote({0, 0, 800, 600});
        const int16_t n = KMCreeFigEtRenvoieNumero(fenetre, nullptr, texte.c_str(), nullptr);
        EXPECT_GT(n, 0);
        if (n <= 0) return {};
        KMSize(n, 0);
        const TfigureKalmetra& f = *figureDeNumero(n);
        EXPECT_EQ(f.largeurImage, 799);
        const TelementDessin* e = elementDessin(f, numeroObjetDeNotation(f, nom));
        EXPECT_NE(e, nullptr) << nom;
        if (!e) return {};
        return {e->xEtiquette > e->x, e->yEtiquette > e->y};
    }

    // The label's side in an 800 x 600 PNG picture of the figure: where its
    // ink is, in the two boxes of a letter beside the point's pixel (x, y),
    // above left and below right.
    Cote coteDansLImage(const std::string& texte, int x, int y) {
        const fs::path png =
            fs::temp_directory_path() / ("km32_etiquette_" + std::to_string(getpid()) + ".png");
        EXPECT_EQ(KMRendFigureDansFichier(texte.c_str(), png.c_str(), 800, 600, nullptr), 0);
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        fs::remove(png);
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const int largeur = cairo_image_surface_get_width(s), hauteur = cairo_image_surface_get_height(s);
        const int pas = cairo_image_surface_get_stride(s);
        const unsigned char* octets = cairo_image_surface_get_data(s);
        const int w = larg(), h = haut();
        // Dark pixels in the rectangle from (x0, y0), w x h.
        const auto encre = [&](int x0, int y0) {
            int n = 0;
            for (int j = std::max(0, y0); j < std::min(hauteur, y0 + h); ++j)
                for (int i = std::max(0, x0); i < std::min(largeur, x0 + w); ++i) {
                    const auto* p = octets + j * pas + 4 * i;
                    if (p[0] + p[1] + p[2] < 3 * 128) ++n;
                }
            return n;
        };
        const int gauche = encre(x - w - 2, y - h / 2), droite = encre(x + 2, y - h / 2);
        const int dessus = encre(x - w / 2, y - h - 2), dessous = encre(x - w / 2, y + 2);
        cairo_surface_destroy(s);
        EXPECT_NE(gauche > 0, droite > 0) << "ink left " << gauche << ", right " << droite;
        EXPECT_NE(dessus > 0, dessous > 0) << "ink above " << dessus << ", below " << dessous;
        return {droite > gauche, dessous > dessus};
    }
};

// After a pan, a label without a position of its own still takes its side
// from the halves of the drawing, not from where the origin went: the view
// panned with Shift+Ctrl and the arrows in the window (5 pixels a press),
// then the figure's text rendered into a picture of the window's size. Q
// lies right of and below the origin moved into the top-left quarter, yet
// in that quarter: its label goes above and to the left; U lies left of and
// above the origin moved into the bottom-right quarter: below and right.
TEST_F(EtiquettesFenetreImage, AfterAPanALabelKeepsTheSideOfItsHalfInTheWindowAndThePicture) {
    const std::string texte =
        texteDeLignes({"Kalmetra figure (English)", "Rotations of Rxyz: vertical: 0 horizontal: 0 frontal: 0",
                       "Q point with coordinates (0,1,-1) in coordinate system Rxyz",
                       "U point with coordinates (0,-1,1) in coordinate system Rxyz"});
    struct Cas {
        const char* nom;
        uint16_t flecheX, flecheY; // pressed 40 and 30 times
        const char* point;
        double y, z; // its coordinates: on screen x = 60 y, y = -60 z from the origin
        Cote attendu;
    };
    const Cas cas[] = {
        {"origin in the top-left quarter", platform::VK_LEFT, platform::VK_UP, "Q", 1, -1, {false, false}},
        {"origin in the bottom-right quarter",
         platform::VK_RIGHT,
         platform::VK_DOWN,
         "U",
         -1,
         1,
         {true, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const platform::Fenetre fenetre = creeHote({0, 0, 800, 600});
        const int16_t n = KMCreeFigEtRenvoieNumero(fenetre, nullptr, texte.c_str(), nullptr);
        ASSERT_GT(n, 0);
        KMSize(n, 0);
        platform::fixeToucheEnfoncee(platform::VK_SHIFT, true);
        platform::fixeToucheEnfoncee(platform::VK_CONTROL, true);
        KMKeyDown(n, platform::VK_SHIFT);
        KMKeyDown(n, platform::VK_CONTROL);
        for (int k = 0; k < 40; ++k)
            KMKeyDown(n, c.flecheX);
        for (int k = 0; k < 30; ++k)
            KMKeyDown(n, c.flecheY);
        platform::fixeToucheEnfoncee(platform::VK_SHIFT, false);
        platform::fixeToucheEnfoncee(platform::VK_CONTROL, false);
        const TfigureKalmetra& f = *figureDeNumero(n);
        // 200 and 150 pixels of the 799 x 599 drawing: a quarter of it.
        EXPECT_NEAR(f.fractionsCentre[0], c.flecheX == platform::VK_LEFT ? 0.25 : 0.75, 0.001);
        EXPECT_NEAR(f.fractionsCentre[1], c.flecheY == platform::VK_UP ? 0.25 : 0.75, 0.001);
        const TelementDessin* e = elementDessin(f, numeroObjetDeNotation(f, c.point));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ((Cote{e->xEtiquette > e->x, e->yEtiquette > e->y}), c.attendu) << "in the window";
        // The picture of 800 x 600 from the text the window's figure writes,
        // its pan with it; its unit is 60 pixels.
        const std::string ecrit = texteDeBloc(KMTexteFigure(n));
        const int x = int(std::lround(800 * f.fractionsCentre[0] + 60 * c.y));
        const int y = int(std::lround(600 * f.fractionsCentre[1] - 60 * c.z));
        EXPECT_EQ(coteDansLImage(ecrit, x, y), c.attendu) << "in the picture";
    }
}

// Each point's label is on one side in both; a point at the centre has it
// above and to the left (the centre counts as neither right nor below).
TEST_F(EtiquettesFenetreImage, TheWindowAndThePicturePutALabelOnTheSameSide) {
    const std::string kugel = texteDeLignes({"Kalmetra figure (English)",
                                             "O point with coordinates (0,0,0) in coordinate system Rxyz",
                                             "A point with coordinates (1,0,1) in coordinate system Rxyz",
                                             "B point with coordinates (0,1,1) in coordinate system Rxyz"});
    // Seen along the x axis: C, P and D on the picture's middle line.
    const std::string ligne =
        texteDeLignes({"Kalmetra figure (English)", "Rotations of Rxyz: vertical: 0 horizontal: 0 frontal: 0",
                       "C point with coordinates (0,-3,0) in coordinate system Rxyz",
                       "P point with coordinates (0,0,0) in coordinate system Rxyz",
                       "D point with coordinates (0,3,0) in coordinate system Rxyz"});
    struct Cas {
        const char* nom;
        const std::string* texte;
        const char* point;
        int x, y; // its pixel in the 800 x 600 picture
        Cote attendu;
    };
    // Uxyz is 60 pixels of the picture: C and D 180 pixels either side.
    const Cas cas[] = {
        {"O of kugel, at the centre", &kugel, "O", 400, 300, {false, false}},
        {"C on the middle line, left", &ligne, "C", 220, 300, {false, false}},
        {"P on the middle line, at the centre", &ligne, "P", 400, 300, {false, false}},
        {"D on the middle line, right", &ligne, "D", 580, 300, {true, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(coteDansLaFenetre(*c.texte, c.point), c.attendu);
        EXPECT_EQ(coteDansLImage(*c.texte, c.x, c.y), c.attendu);
    }
}

} // namespace
} // namespace km32::essais
