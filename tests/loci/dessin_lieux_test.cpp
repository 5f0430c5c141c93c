// Loci and meshes in the drawing: their drawing data, their display
// elements, and what the renderer draws of them into a recording context
// (one segment per joined pair of samples, one per pair of neighbours of a
// mesh grid whose two points exist, one dot per point not joined).
#include "peinture_enregistree.h"
#include <cmath>
#include <functional>
#include <map>

#include "../windows/banc_fenetres.h"
#include "banc_lieux.h"
#include "drawing/bloc_dessin.h"
#include "drawing/element_solide.h"
#include "drawing/rafraichissement.h"
#include "host/fenetres/palette_styles.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "platform/contexte_dessin.h"
#include "platform/contexte_dessin_table.h"
#include "platform/trace_enregistre.h"

namespace km32::essai {
namespace {

using platform::Primitive;
using platform::TypePrimitive;

class DessinLieux : public BancLieux {
  protected:
    std::vector<Primitive> peint() {
        reconstruitDessin(f);
        return essais::peintureEnregistree(f);
    }
    // Lines drawn with a pen of the colour of object nom (segments, or dots:
    // lines of one pixel at most), and the longest of them in pixels.
    int traits(const std::vector<Primitive>& ps, const std::string& nom, int* plusLong = nullptr) const {
        const platform::Couleur couleur = couleurDuStyle(objet(f, numero(nom)).style);
        int n = 0;
        for (const Primitive& p : ps) {
            if (p.type != TypePrimitive::Polyligne || p.etat.stylo.couleur != couleur || p.points.size() != 2)
                continue;
            ++n;
            const int d =
                std::max(std::abs(p.points[0].x - p.points[1].x), std::abs(p.points[0].y - p.points[1].y));
            if (plusLong) *plusLong = std::max(*plusLong, d);
        }
        return n;
    }
};

const std::vector<std::string> kFigure = {
    "O point de coordonnées (0,0,0) dans le repère Rxyz",
    "A point de coordonnées (4,2,0) dans le repère Rxyz",
    "c cercle de centre O et de rayon 3 dans le plan oxy (unité Uxyz)",
    "P point libre sur le cercle c",
    "M milieu du segment [AP]",
    "L lieu du point M, pilote P (60 points)",
    "h fonction: (x,y)|->x*y/4",
    "G graphe de h sur [-1,1] x [-2,2] (5 x 6 points, repère Rxyz)",
    "s fonction: (x,y)|->sqrt(1-x^2-y^2)",
    "H graphe de s sur [-0.95,0.95] x [-0.95,0.95] (11 x 11 points, repère Rxyz)",
    "Dessin de L: rouge, points liés",
    "Dessin de G: bleu",
    "Dessin de H: vert",
    "Dessin de c: non dessiné",
};

TEST_F(DessinLieux, ALocusAndMeshesHaveDrawingDataAndDisplayElements) {
    ASSERT_EQ(litFigure(kFigure), 0);
    reconstruitDessin(f);
    const int L = numero("L"), G = numero("G");
    const TElementSolide* sl = elementSolide(f, L);
    const TElementSolide* sg = elementSolide(f, G);
    ASSERT_TRUE(sl && sg);
    EXPECT_EQ(sl->genre, kElementLigne);
    EXPECT_EQ(sl->ligne.size(), 60u);
    EXPECT_EQ(sg->genre, kElementMaillage);
    EXPECT_EQ(complementDe(*sg).grille.lignes, 5);
    EXPECT_EQ(complementDe(*sg).grille.colonnes, 6);
    EXPECT_EQ(complementDe(*sg).grille.complet, 1);

    const TelementDessin* el = elementDessin(f, L);
    const TelementDessin* eg = elementDessin(f, G);
    ASSERT_TRUE(el && eg);
    EXPECT_EQ(el->type, kDessinLigne);
    EXPECT_EQ(complementDe(*el).points.size(), 60u);
    EXPECT_EQ(eg->type, kDessinMaillage);
    ASSERT_EQ(complementDe(*eg).maillage.points.size(), 30u);
    // Each grid point on the screen is the projection of the mesh's point.
    const TMaillage* m = maillage("G");
    for (int k = 1; k <= 30; ++k) {
        const TpointEntier p{coordonneeEntiere(f, m->x[std::size_t(k)]),
                             coordonneeEntiere(f, m->y[std::size_t(k)]),
                             coordonneeEntiere(f, m->z[std::size_t(k)])};
        const TpointEcran& e = complementDe(*eg).maillage.points[std::size_t(k - 1)];
        EXPECT_TRUE(pointEcranDefini(e));
        EXPECT_EQ(e.x, projetteX32(f, p));
        EXPECT_EQ(e.y, projetteY32(f, p));
    }
}

TEST_F(DessinLieux, LociAndMeshesAreDrawnAsSegments) {
    ASSERT_EQ(litFigure(kFigure), 0);
    const auto ps = peint();
    // The locus: one piece of 60 points.
    EXPECT_EQ(traits(ps, "L"), 59);
    // A full 5 x 6 grid: 5 rows of 5 segments and 6 columns of 4.
    EXPECT_EQ(traits(ps, "G"), 5 * 5 + 6 * 4);
    // The hemisphere over its square: a segment between two neighbours only
    // where the function exists at both.
    auto existe = [](int i, int j) {
        const double x = -0.95 + 0.19 * i, y = -0.95 + 0.19 * j;
        return 1 - x * x - y * y >= 0;
    };
    int attendus = 0;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) {
            if (j > 0 && existe(i, j) && existe(i, j - 1)) ++attendus;
            if (i > 0 && existe(i, j) && existe(i - 1, j)) ++attendus;
        }
    EXPECT_EQ(traits(ps, "H"), attendus);
}

TEST_F(DessinLieux, PointsNotJoinedAreDrawnAsDots) {
    std::vector<std::string> lignes = kFigure;
    lignes.push_back("Dessin de L: points non liés");
    lignes.push_back("Dessin de G: points non liés");
    ASSERT_EQ(litFigure(lignes), 0);
    const auto ps = peint();
    int plusLong = 0;
    EXPECT_EQ(traits(ps, "L", &plusLong), 60);
    EXPECT_EQ(traits(ps, "G", &plusLong), 30);
    EXPECT_LE(plusLong, 1);
}

// The locus of Q = (a, 1/a, 0) while a runs over [-1, 1] in steps of 0.1
// has no point at a = 0: its samples are the two branches of the hyperbola
// y = 1/x, and a joined locus is drawn as two apart, whether its drawing
// line comes after it in the text or not.
const std::vector<std::string> kHyperbole = {
    "a réel libre de [-1,1]",
    "Q point de coordonnées (a,1/a,0) dans le repère Rxyz",
    "L lieu du point Q, pilote a (21 points)",
    "Dessin de L: rouge, points liés",
};

// The screen point of a model point, in pixels, as the drawing projects it.
std::pair<double, double> ecran(const TfigureKalmetra& f, const P3& p) {
    const TpointEntier e{coordonneeEntiere(f, p.x), coordonneeEntiere(f, p.y), coordonneeEntiere(f, p.z)};
    return {projetteX32(f, e).enPixelsReels(), projetteY32(f, e).enPixelsReels()};
}

class DessinHyperbole : public DessinLieux, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(DessinHyperbole, AJoinedLocusReadWholeBreaksAtTheGapOfItsPoint) {
    ASSERT_EQ(litFigure(GetParam()), 0);
    const auto points = echantillons("L");
    // 21 values of a, one of them (0) with no point.
    ASSERT_EQ(points.size(), 20u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double a = -1 + 0.1 * double(k < 10 ? k : k + 1);
        EXPECT_NEAR(points[k].p.x, a, toleranceEchantillon());
        EXPECT_NEAR(points[k].p.y, 1 / a, 2 * toleranceEchantillon());
        // A sample joined to the one before it lies on the same branch.
        if (k > 0 && !points[k].rupture) {
            EXPECT_EQ(points[k].p.x > 0, points[k - 1].p.x > 0) << k;
        }
    }
    EXPECT_TRUE(points[10].rupture);

    // Drawn: no segment of L's colour runs from one side of the line x = 0
    // of the plane oxy to the other, and each branch has segments.
    const auto [ox, oy] = ecran(f, {0, 0, 0});
    const auto [hx, hy] = ecran(f, {0, 1, 0});
    auto gauche = [&](double x, double y) { return (hx - ox) * (y - oy) - (hy - oy) * (x - ox) > 0; };
    const auto [gx, gy] = ecran(f, {-1, 0, 0});
    const bool cotePositifAGauche = gauche(gx, gy);
    const platform::Couleur couleur = couleurDuStyle(objet(f, numero("L")).style);
    int aGauche = 0, aDroite = 0;
    for (const Primitive& p : peint()) {
        if (p.type != TypePrimitive::Polyligne || p.etat.stylo.couleur != couleur || p.points.size() != 2)
            continue;
        const bool g0 = gauche(p.points[0].x, p.points[0].y), g1 = gauche(p.points[1].x, p.points[1].y);
        EXPECT_EQ(g0, g1) << "(" << p.points[0].x << "," << p.points[0].y << ") (" << p.points[1].x << ","
                          << p.points[1].y << ")";
        ++(g0 == cotePositifAGauche ? aGauche : aDroite);
    }
    EXPECT_GT(aGauche, 0);
    EXPECT_GT(aDroite, 0);
}

INSTANTIATE_TEST_SUITE_P(LignesDeDessin, DessinHyperbole,
                         ::testing::Values(kHyperbole,
                                           // Other lines between the locus and its drawing line.
                                           std::vector<std::string>{kHyperbole[0], kHyperbole[1],
                                                                    kHyperbole[2], "b = 1", kHyperbole[3],
                                                                    "c = b + 1"}));

} // namespace
} // namespace km32::essai

namespace km32::essais {
namespace {

namespace p = platform;

// The hyperbola's locus of a host's figure, first drawn with its points
// apart, then made joined, created, copied or shown by each road a user
// has: the whole text, the host's line, the style palette's brush on the
// locus in the figure, the palette's reminders picker, the key command that
// shows it, undo and redo, the iteration key that copies it, and a
// prototype whose result it is. Each samples the curve again, so that it
// breaks at the gap of its point at once: no segment of it crosses the line
// x = 0 (a locus joined on the samples taken apart ran one across the gap).
class LieuReStyle : public BancFenetres {
  protected:
    struct Echantillon {
        bool rupture = false;
        double x = 0; // in model units
    };
    // The samples that curve nom kept.
    std::vector<Echantillon> echantillons(const std::string& nom) {
        TfigureKalmetra& f = fig();
        const int c = numero(nom);
        EXPECT_NE(c, 0) << nom;
        std::vector<Echantillon> r;
        if (c == 0 || objet(f, c).nonDefini) return r;
        const TObjetFigure& o = objet(f, c);
        for (int k = 0; k < int(valeurObjet(f, c, 2)); ++k) {
            const Techantillon& e = (*f.echantillons)[std::size_t(o.premierEchantillon + k)];
            r.push_back({e.rupture != 0, e.x / f.echelle});
        }
        return r;
    }
    // Segments of curve nom's colour drawn across the line x = 0 of the
    // plane oxy.
    int traversees(const std::string& nom) {
        TfigureKalmetra& f = fig();
        reconstruitDessin(f);
        const p::Point o = ecran({0, 0, 0}), h = ecran({0, 1, 0});
        auto gauche = [&](const p::Point& q) {
            return double(h.x - o.x) * double(q.y - o.y) - double(h.y - o.y) * double(q.x - o.x) > 0;
        };
        const p::Couleur couleur = couleurDuStyle(objet(f, numero(nom)).style);
        int n = 0;
        for (const p::Primitive& q : peintureEnregistree(f)) {
            if (q.type != p::TypePrimitive::Polyligne || q.etat.stylo.couleur != couleur ||
                q.points.size() != 2)
                continue;
            const p::Point a{q.points[0].x, q.points[0].y}, b{q.points[1].x, q.points[1].y};
            if (gauche(a) != gauche(b)) ++n;
        }
        return n;
    }
    // The palette's cell of a style code.
    const p::Rectangle& cellule(const TFenetreStyle& s, uint8_t code) {
        for (std::size_t k = 0; k < s.codes.size(); ++k)
            if (s.codes[k] == code) return s.cellules[k];
        ADD_FAILURE() << "no cell " << int(code);
        return s.cellules[0];
    }
    void clicPalette(const TFenetreStyle& s, uint8_t code) {
        const p::Rectangle& r = cellule(s, code);
        p::envoieMessage(s.fenetre, p::WM_LBUTTONDOWN, p::MK_LBUTTON,
                         p::lParamDeCoordonnees(r.gauche + 1, r.haut + 1));
        p::distribueJusquAuRepos();
    }
};

// The hyperbola of the rows, its points apart.
const char* const kHyperboleNonLiee = "a réel libre de [-1,1]\r\n"
                                      "Q point de coordonnées (a,1/a,0) dans le repère Rxyz\r\n"
                                      "L lieu du point Q, pilote a (21 points)\r\n"
                                      "Dessin de L: rouge, points non liés\r\n";

// A prototype whose result is the hyperbola (c/a): its points apart unless
// the block styles its result with the line given.
std::string blocHyperbole(const std::string& ligneStyle) {
    return "Début de [Branches]\r\n"
           "c réel donné\r\n"
           "a réel libre de [-1,1]\r\n"
           "Q point de coordonnées (a,c/a,0) dans le repère Rxyz\r\n"
           "L lieu du point Q, pilote a (21 points)\r\n" +
           ligneStyle +
           "Description de l'interface\r\n"
           "L branches de c\r\n"
           "Nombre:\r\n"
           "Lieu:\r\n"
           "Fin de [Branches]\r\n";
}

TEST_F(LieuReStyle, ALocusMadeJoinedByAnyRoadIsSampledAgainAndBreaksAtItsGap) {
    struct Route {
        const char* quoi;
        std::string figure;          // the host's figure before the road
        std::function<void()> joint; // the road
        std::string courbe;          // the joined curve it leaves
        double pas;                  // the step of x between two samples
        std::size_t nombre;          // the samples the curve keeps
    };
    auto brosse = [&](uint8_t code) {
        TFenetreStyle& s = ouvreParCommande(kCommandeStyles, paletteStyles);
        clicPalette(s, code);
        const p::Point e = ecran({-0.5, -2, 0});
        KMMouseDown(n, 1, 0, float(e.x), float(e.y));
        p::distribueJusquAuRepos();
    };
    auto ligne = [&](const char* utf8) { KMExecuteLigneFigEtRedessine(n, windows1252DeUtf8(utf8).c_str()); };
    // The locus of the iteration's figure: T = ((n-10)/4, sqrt(a(n-10)²/16-1)-1, 0)
    // for the integers n of [0,20], with a point only where a(n-10)² >= 16.
    // The iteration copies b, T and L with a replaced by b: T1 takes b = 0.6,
    // so its locus L1 keeps n = 0..4 and 16..20 (|n-10| >= 16/0.6 squared
    // root, 5.2), with a gap in the middle.
    const std::string iteration = "n entier libre de [0,20]\r\n"
                                  "Objet libre n, paramètre: 0\r\n"
                                  "a=0.3\r\n"
                                  "b=a+0.3\r\n"
                                  "T point de coordonnées ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) "
                                  "dans le repère Rxyz\r\n"
                                  "L lieu du point T, pilote n (21 points)\r\n"
                                  "Dessin de L: rouge, points liés\r\n"
                                  "it (touche I) itération: b, T, L en remplaçant a respectivement par b\r\n";
    const std::vector<Route> routes = {
        {"the whole text",
         "a réel libre de [-1,1]\r\n"
         "Q point de coordonnées (a,1/a,0) dans le repère Rxyz\r\n"
         "L lieu du point Q, pilote a (21 points)\r\n"
         "Dessin de L: rouge, points liés\r\n",
         [] {}, "L", 0.1, 20},
        {"the host's line", kHyperboleNonLiee, [&] { ligne("Dessin de L: points liés"); }, "L", 0.1, 20},
        // The words before a wrong one keep their change: the locus is
        // joined though the line fails.
        {"the host's line that joins the locus, then fails on a word", kHyperboleNonLiee,
         [&] { ligne("Dessin de L: points liés, pourpre"); }, "L", 0.1, 20},
        {"the host's lines that hide the locus, join it hidden, then show it", kHyperboleNonLiee,
         [&] {
             ligne("Gommer L");
             ASSERT_FALSE(estDessine(objet(fig(), numero("L")).style));
             ligne("Dessin de L: points liés");
             ligne("Dessiner L");
             ASSERT_TRUE(estDessine(objet(fig(), numero("L")).style));
         },
         "L", 0.1, 20},
        {"the host's line that redefines the joined locus",
         std::string(kHyperboleNonLiee) + "Dessin de L: points liés\r\n",
         [&] { ligne("L lieu du point Q, pilote a (21 points)"); }, "L", 0.1, 20},
        {"the host's lines that create the locus joined",
         "a réel libre de [-1,1]\r\nQ point de coordonnées (a,1/a,0) dans le repère Rxyz\r\n",
         [&] { ligne("L lieu du point Q, pilote a (21 points)\r\nDessin de L: rouge, points liés"); }, "L",
         0.1, 20},
        {"the brush, solid thin (23), on the locus", kHyperboleNonLiee, [&] { brosse(23); }, "L", 0.1, 20},
        {"the brush, solid thick (24), on the locus", kHyperboleNonLiee, [&] { brosse(24); }, "L", 0.1, 20},
        {"the palette's reminders picker, solid thin (23)", kHyperboleNonLiee,
         [&] {
             TFenetreStyle& s = ouvreParCommande(kCommandeStyles, paletteStyles);
             clicPalette(s, 23);
             p::envoieMessage(s.fenetre, p::WM_LBUTTONDOWN, p::MK_LBUTTON,
                              p::lParamDeCoordonnees(s.boutonRappel.gauche + 1, s.boutonRappel.haut + 1));
             p::distribueJusquAuRepos();
             TFenRaPour* c = choixRappels();
             ASSERT_NE(c, nullptr);
             int32_t rang = -1;
             for (std::size_t k = 0; k < c->objets.size(); ++k)
                 if (c->objets[k] == numero("L")) rang = int32_t(k);
             ASSERT_GE(rang, 0);
             p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsClic, rang);
             p::envoieMessage(c->fenetre, p::WM_COMMAND, kTagRappelsOk, 0);
             p::distribueJusquAuRepos();
         },
         "L", 0.1, 20},
        {"the key command that shows the locus, joined while hidden",
         std::string(kHyperboleNonLiee) + "Dessin de L: non dessiné\r\nK (touche M) dessin en bloc de L\r\n",
         [&] {
             ligne("Dessin de L: points liés");
             ASSERT_EQ(KMKeyPress(n, 'm'), 1);
         },
         "L", 0.1, 20},
        {"undo of the brush's joining, then redo", kHyperboleNonLiee,
         [&] {
             brosse(23);
             KMMessage m{p::WM_COMMAND, 93, 0, 0};
             traiteMessageKMParNumero(n, &m);
             ASSERT_TRUE(pointsNonLies(objet(fig(), numero("L")).style));
             m = {p::WM_COMMAND, 122, 0, 0};
             traiteMessageKMParNumero(n, &m);
         },
         "L", 0.1, 20},
        {"the iteration key", iteration, [&] { ASSERT_EQ(KMKeyPress(n, 'i'), 1); }, "L1", 0.25, 10},
        {"a prototype's instance, made joined by the host's line", blocHyperbole(""),
         [&] { ligne("B branches de 2\r\nDessin de B: rouge, points liés"); }, "B", 0.1, 20},
        {"a prototype's instance that takes its result's joined style",
         blocHyperbole("Dessin de L: rouge, points liés\r\n"), [&] { ligne("B branches de 2"); }, "B", 0.1,
         20},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.quoi);
        if (n == 0)
            figureDeTexte(r.figure);
        else
            refaitFigure(r.figure);
        r.joint();
        ASSERT_NE(numero(r.courbe), 0);
        ASSERT_FALSE(pointsNonLies(objet(fig(), numero(r.courbe)).style));
        const std::vector<Echantillon> e = echantillons(r.courbe);
        ASSERT_EQ(e.size(), r.nombre);
        // A sample starts a piece when it is the first or when a value of
        // the driver between it and the one before gave no point; the
        // others are joined to the one before them.
        int pieces = 0;
        for (std::size_t k = 0; k < e.size(); ++k) {
            const bool saut = k == 0 || e[k].x - e[k - 1].x > 1.5 * r.pas;
            EXPECT_EQ(e[k].rupture, saut) << k << " x=" << e[k].x;
            pieces += saut;
        }
        EXPECT_EQ(pieces, 2);
        EXPECT_EQ(traversees(r.courbe), 0);
        if (TFenetreStyle* s = paletteStyles()) {
            p::envoieMessage(s->fenetre, p::WM_CLOSE, 0, 0);
            p::distribueJusquAuRepos();
        }
    }
}

} // namespace
} // namespace km32::essais
