// Painting a figure from its display list, on the recording backend.
#include "rendu_banc.h"

#include "drawing/rendu_etiquettes.h"
#include "drawing/textes_dessin.h"
#include "drawing/rendu_figure.h"

namespace km32::essai {
namespace {

using platform::Point;

bool ligneEntre(const Primitive& p, Point a, Point b) {
    return p.type == TypePrimitive::Polyligne && p.points.size() == 2 && p.points[0] == a && p.points[1] == b;
}

class Rendu : public BancRendu {};

TEST_F(Rendu, SegmentIsDrawnWithThePenOfItsStyle) {
    struct Cas {
        const char* nom;
        uint16_t drapeaux;
        uint8_t traitsEpais;
        StyleStylo forme;
        int32_t largeur;
    };
    const Cas cas[] = {
        {"solid", 0, 0, StyleStylo::Plein, 1},
        {"dashed", kStyleTirete, 0, StyleStylo::Tirets, 1},
        {"thick", kStyleEpais, 0, StyleStylo::Plein, 2},
        {"thick, thick-lines figure", kStyleEpais, 1, StyleStylo::Plein, 4},
        {"dashed, thick-lines figure", kStyleTirete, 1, StyleStylo::Tirets, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.traitsEpais = c.traitsEpais;
        TelementDessin& e = element(20, kDessinSegment, kNatureSegment, 0x00FF00);
        e.style.drapeaux = c.drapeaux;
        // From the expected line, pieces({10, 150}, 60) gives one visible piece from x 10 to x 150
        // at height y 60; the same element number 20 is asked for in each case, and each case must
        // paint exactly one line.
        e.parties = pieces({10, 150}, 60);
        const auto ls = lignes(peint());
        ASSERT_EQ(ls.size(), 1u);
        EXPECT_TRUE(ligneEntre(ls[0], {10, 60}, {150, 60}));
        // The expected widths show that a thick-lines figure doubles the width: 1 becomes 2 for
        // dashed and 2 becomes 4 for thick. The pen colour is always the element's colour,
        // 0x00FF00.
        EXPECT_EQ(ls[0].etat.stylo, (platform::Stylo{c.forme, c.largeur, 0x00FF00}));
    }
}

TEST_F(Rendu, HiddenPiecesAreDottedOnlyWhenAsked) {
    TelementDessin& e = element(20, kDessinSegment, kNatureSegment);
    e.style.drapeaux = kStyleEpais;
    // Visible from 10 to 60, hidden from 60 to 110, visible from 110 to 150.
    e.parties = pieces({10, 60, 110, 150}, 40);
    // With the flag off, only the two visible pieces are painted. With it on, the hidden piece
    // comes third, after both visible ones, so ls[0] and ls[1] are checked the same way in both
    // passes.
    for (uint8_t pointilles : {0, 1}) {
        SCOPED_TRACE(int(pointilles));
        f.partiesCacheesPointillees = pointilles;
        const auto ls = lignes(peint());
        ASSERT_EQ(ls.size(), pointilles ? 3u : 2u);
        EXPECT_TRUE(ligneEntre(ls[0], {10, 40}, {60, 40}));
        EXPECT_TRUE(ligneEntre(ls[1], {110, 40}, {150, 40}));
        EXPECT_EQ(ls[1].etat.stylo.style, StyleStylo::Plein);
        if (pointilles) {
            EXPECT_TRUE(ligneEntre(ls[2], {60, 40}, {110, 40}));
            // The hidden piece does not take the element's thick pen: it is drawn dotted, with
            // width 1 and colour 0x0000FF.
            EXPECT_EQ(ls[2].etat.stylo, (platform::Stylo{StyleStylo::Points, 1, 0x0000FF}));
        }
    }
}

TEST_F(Rendu, SegmentsAreClippedToTheFigureArea) {
    TelementDessin& e = element(20, kDessinSegment, kNatureSegment);
    // A piece running from -50 to 500 must be cut to the image: it starts at x 0 and ends at
    // f.largeurImage.
    e.parties = pieces({-50, 500}, 30);
    const auto ls = lignes(peint());
    ASSERT_EQ(ls.size(), 1u);
    EXPECT_EQ(ls[0].points[0].x, 0);
    EXPECT_EQ(ls[0].points[1].x, f.largeurImage);
}

TEST_F(Rendu, PolygonEdgesAndHatchingChords) {
    TelementDessin& e = element(20, kDessinPolyedre, kNaturePolygoneConvexe, 0x808000);
    e.style.drapeaux = kStyleEpais | (3u << 4); // a hatched fill
    complementDe(e).nombreAretes = 3;
    // Entry 0 of the edge list is left empty and nombreAretes is 3, so the edges are read from
    // index 1: edge 1 at y 20, edge 2 at y 90 and edge 3 at y 50. areteCachee is indexed the same
    // way.
    complementDe(e).aretes = {TpartiesVisibles{}, pieces({20, 100}, 20), pieces({20, 100}, 90),
                              pieces({20, 100}, 50)};
    complementDe(e).areteCachee = {0, 0, 1, 0};
    complementDe(e).cordes = {pieces({30, 90}, 30), pieces({30, 90}, 40)};
    const auto ls = lignes(peint());
    // Edge 2 is flagged hidden: edges 1 and 3, then the two chords.
    ASSERT_EQ(ls.size(), 4u);
    EXPECT_TRUE(ligneEntre(ls[0], {20, 20}, {100, 20}));
    EXPECT_TRUE(ligneEntre(ls[1], {20, 50}, {100, 50}));
    EXPECT_TRUE(ligneEntre(ls[2], {30, 30}, {90, 30}));
    EXPECT_TRUE(ligneEntre(ls[3], {30, 40}, {90, 40}));
    // The edges and the hatching chords share one pen, the element's thick plain pen of width 2 in
    // 0x808000.
    for (const Primitive& p : ls)
        EXPECT_EQ(p.etat.stylo, (platform::Stylo{StyleStylo::Plein, 2, 0x808000}));
}

TEST_F(Rendu, HiddenEdgesOfSolidsAreDottedWithSomeVisiblePolyhedron) {
    TelementDessin& e = element(20, kDessinPolyedre, kNaturePolyedreConvexe);
    complementDe(e).nombreAretes = 1;
    // Taken as in the segment tests, the breakpoints 20, 60 and 100 give a visible piece from 20
    // to 60 and a hidden piece from 60 to 100.
    complementDe(e).aretes = {TpartiesVisibles{}, pieces({20, 60, 100}, 20)};
    complementDe(e).areteCachee = {0, 0};
    f.partiesCacheesPointillees = 1;
    struct Cas {
        uint8_t polyedres, filDeFer;
        std::size_t lignes;
    };
    // The dotted hidden piece is added only when at least one polyhedron is visible and the figure
    // is not wire-frame. With no visible polyhedron, or with wire-frame on, only the visible piece
    // is painted.
    for (const Cas& c : {Cas{1, 0, 2}, Cas{0, 0, 1}, Cas{1, 1, 1}}) {
        f.nombrePolyedresVisibles = c.polyedres;
        f.filDeFer = c.filDeFer;
        const auto ls = lignes(peint());
        ASSERT_EQ(ls.size(), c.lignes) << int(c.polyedres) << int(c.filDeFer);
        if (c.lignes == 2) {
            EXPECT_EQ(ls[1].etat.stylo.style, StyleStylo::Points);
        }
    }
}

TEST_F(Rendu, PointMarkComesLastWithItsLabelWhereThePositionBitsSay) {
    // The point is object 14, the segment 30: the point is still drawn after it.
    TelementDessin& s = element(30, kDessinSegment, kNatureSegment);
    s.parties = pieces({10, 190}, 80);
    TelementDessin& p = element(14, kDessinPoint, kNaturePoint, 0xFF0000);
    p.style.drapeaux = uint16_t((2u << 9) | kStyleNomAuDessus | kStyleNomADroite); // normal mark, above right
    p.x = 100;
    p.y = 80;
    p.etiquette = "A";
    placeEtiquette(f, p);
    EXPECT_EQ(p.xEtiquette, 102);
    // With above and right set, the label's corner lies 2 pixels right of the point and 2 pixels
    // above the top of a box of height haut().
    EXPECT_EQ(p.yEtiquette, 80 - haut() - 2);

    const auto ps = peint();
    // ps.size() serves as the "not found" value; each ASSERT_LT below proves that its primitive
    // was found before it is indexed.
    std::size_t segment = ps.size(), marque = ps.size(), texte = ps.size();
    for (std::size_t k = 0; k < ps.size(); ++k) {
        if (ligneEntre(ps[k], {10, 80}, {190, 80})) segment = k;
        // Any polyline that starts at the point's position is taken as the mark, so the segment at
        // y 80 has to be told apart by ligneEntre.
        if (ps[k].type == TypePrimitive::Polyligne && ps[k].points[0] == Point{100, 80}) marque = k;
        if (ps[k].type == TypePrimitive::Texte && ps[k].texte == "A") texte = k;
    }
    ASSERT_LT(segment, ps.size());
    ASSERT_LT(marque, ps.size());
    ASSERT_LT(texte, ps.size());
    EXPECT_GT(marque, segment);
    EXPECT_EQ(ps[marque].etat.stylo, platform::styloPlein(2, 0xFF0000));
    EXPECT_EQ(ps[texte].points[0], (Point{102, 80 - haut() - 2}));
    EXPECT_EQ(ps[texte].etat.couleurTexte, 0xFF0000u);
}

TEST_F(Rendu, LabelBoxBesideItsPointByThePositionBits) {
    const int32_t w = 20, h = 10;
    const int32_t x = 150, y = 100; // lower right quarter of 200 x 120
    struct Cas {
        uint16_t bits;
        int32_t lx, ly;
    };
    const Cas cas[] = {
        {kStyleNomAuDessus | kStyleNomAGauche, x - 22, y - 12},
        {kStyleNomAuDessus, x - 10, y - 14},
        {kStyleNomAuDessous | kStyleNomADroite, x + 2, y + 2},
        {kStyleNomAuDessous, x - 10, y + 4},
        {kStyleNomAGauche, x - 24, y - 5},
        {kStyleNomADroite, x + 4, y - 5},
        {0, x + 2, y + 2},
    };
    for (const Cas& c : cas) {
        TstyleObjet s;
        s.drapeaux = c.bits;
        // coteEtiquette gets the point's offset from (100, 60), the centre of the 200 x 120 area.
        // In both no-bit cases shown, the label goes to the side away from the centre: below right
        // at (150, 100), above left at (30, 20).
        const Point coin = positionEtiquette(s, x, y, w, h, coteEtiquette(x - 100, y - 60));
        EXPECT_EQ(coin.x, c.lx) << c.bits;
        EXPECT_EQ(coin.y, c.ly) << c.bits;
    }
    // With no bit, near the top-left corner: above and to the left.
    const Point coin = positionEtiquette(TstyleObjet{}, 30, 20, w, h, coteEtiquette(30 - 100, 20 - 60));
    EXPECT_EQ(coin.x, 30 - 22);
    EXPECT_EQ(coin.y, 20 - 12);
}

TEST_F(Rendu, NameSizeCountsPrimesAndSubscripts) {
    const int32_t l = larg(), h = haut();
    const auto taille = [&](const char* nom) {
        TelementDessin e;
        e.etiquette = nom;
        return tailleEtiquette(f, e);
    };
    EXPECT_EQ(taille("A").x, l);
    EXPECT_EQ(taille("A").y, h);
    // A subscript digit adds half a letter height, while a prime adds none.
    EXPECT_EQ(taille("A1").y, h + h / 2);
    EXPECT_EQ(taille("A'").y, h);
    EXPECT_EQ(taille("A'1").x, 2 * l);
    // The test expects twelve letters to measure ten letter widths.
    EXPECT_EQ(taille("ABCDEFGHIJKL").x, 10 * l);
}

TEST_F(Rendu, DarkBackgroundSwapsBlackAndWhiteOnTheScreenOnly) {
    TQTableDesVariablesPartagees()->fondSombre = 1;
    element(20, kDessinSegment, kNatureSegment, 0x000001).parties = pieces({10, 100}, 20);
    element(21, kDessinSegment, kNatureSegment, 0xFFFFFF).parties = pieces({10, 100}, 30);
    element(22, kDessinSegment, kNatureSegment, 0x00FF00).parties = pieces({10, 100}, 40);
    struct Cas {
        const char* nom;
        uint32_t hote;
        uint8_t fondPropre;
        uint32_t fond, c1, cBlanc;
    };
    // On a dark background, the almost-black 0x000001 is painted white and white is painted 1.
    // Green is left alone. A hosted figure, or one with a background colour of its own, keeps its
    // colours and paints the background white or 0x123456.
    const Cas cas[] = {
        {"dark", 0, 0, 1, 0xFFFFFF, 1},
        {"hosted figure", 7, 0, 0xFFFFFF, 1, 0xFFFFFF},
        {"background colour of its own", 0, 1, 0x123456, 1, 0xFFFFFF},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.fenetreHote = c.hote;
        f.drapeauCouleurFond = c.fondPropre;
        f.reglageCouleurFond = 0x123456;
        const auto ps = peint();
        ASSERT_FALSE(ps.empty());
        EXPECT_EQ(ps[0].type, TypePrimitive::Rectangle);
        EXPECT_EQ(ps[0].etat.brosse.couleur, c.fond);
        // The background rectangle is always the first primitive, and it reaches one pixel beyond
        // the image's width and height.
        EXPECT_EQ(ps[0].rect, (platform::Rect{0, 0, f.largeurImage + 1, f.hauteurImage + 1}));
        const auto ls = lignes(ps);
        ASSERT_GE(ls.size(), 3u);
        EXPECT_EQ(ls[0].etat.stylo.couleur, c.c1);
        EXPECT_EQ(ls[1].etat.stylo.couleur, c.cBlanc);
        EXPECT_EQ(ls[2].etat.stylo.couleur, 0x00FF00u);
        EXPECT_EQ(TQTableDesVariablesPartagees()->fondSombre, 1) << "the shared flag is given back";
    }
}

TEST_F(Rendu, NothingIsPaintedWithoutADeviceContext) {
    element(20, kDessinSegment, kNatureSegment).parties = pieces({10, 100}, 20);
    auto dc = platform::creeContexteEnregistreur();
    // Even with a recording context passed in, a figure whose contexteDessin is 0 records no
    // primitive at all.
    f.contexteDessin = 0;
    dessineFigure(f, *dc);
    EXPECT_TRUE(dc->journal()->primitives.empty());
}

TEST_F(Rendu, CurvesJoinTheirPointsAndDotLonePoints) {
    TelementDessin& e = element(20, kDessinLigne, kNatureCercle);
    e.style.drapeaux = kStyleBit11; // points joined
    auto point = [](int32_t x, int32_t y, bool nonRelie) {
        TpointEcran p;
        fixePointEcran(p, nonRelie, x, y);
        return p;
    };
    // A run of two joined points, then a lone point.
    complementDe(e).points = {point(10, 10, true), point(50, 10, false), point(90, 30, true)};
    const auto ps = peint();
    const auto ls = lignes(ps);
    ASSERT_EQ(ls.size(), 1u);
    EXPECT_TRUE(ligneEntre(ls[0], {10, 10}, {50, 10}));
    bool pixel = false;
    for (const Primitive& p : ps)
        pixel = pixel || (p.type == TypePrimitive::Pixel && p.points[0] == Point{90, 30});
    EXPECT_TRUE(pixel) << "the lone last point is a dot";
}

TEST_F(Rendu, TextObjectsAreDrawnInTheBandAndTheBandIsCoveredBelow) {
    f.hauteurZoneAffichages = 30;
    // placeZonesDessin is called after the band height is set, so that the zones follow the new
    // 30-pixel band.
    placeZonesDessin(f);
    TelementDessin& t = element(15, kDessinTexte, kNatureAffichage, 0x0000FF);
    t.x = 10;
    t.y = 5;
    t.hauteur = 16;
    t.texte = "Bonjour";
    const auto ps = peint();
    std::size_t texte = ps.size(), fond = ps.size();
    for (std::size_t k = 0; k < ps.size(); ++k) {
        if (ps[k].type == TypePrimitive::Texte && ps[k].texte == "Bonjour") texte = k;
        // The rectangle whose top is at 29, the band's first line, is the one that covers the area
        // below the band; the text has to be painted before it.
        if (ps[k].type == TypePrimitive::Rectangle && ps[k].rect.haut == 29) fond = k;
    }
    ASSERT_LT(texte, ps.size());
    ASSERT_LT(fond, ps.size());
    EXPECT_LT(texte, fond);
    EXPECT_EQ(ps[texte].points[0], (Point{10, 5}));
    const auto ls = lignes(ps);
    ASSERT_EQ(ls.size(), 2u) << "the band's two lines";
    // The band is outlined by two full-width lines, one at y 29 and one at y 31.
    EXPECT_TRUE(ligneEntre(ls[0], {0, 29}, {f.largeurImage, 29}));
    EXPECT_TRUE(ligneEntre(ls[1], {0, 31}, {f.largeurImage, 31}));

    // A box that would reach below the band is not drawn.
    t.y = 20;
    for (const Primitive& p : peint())
        EXPECT_FALSE(p.type == TypePrimitive::Texte && p.texte == "Bonjour");
}

} // namespace
} // namespace km32::essai
