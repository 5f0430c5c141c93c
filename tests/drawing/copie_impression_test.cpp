// Printing a figure on the recorded printer, and the geometry of an adjusted
// copy checked against the room the shared table gives.
#include <cmath>

#include "copie_banc.h"
#include "drawing/impression_cadre.h"
#include "drawing/impression_figure.h"
#include "drawing/textes_dessin.h"
#include "phrases/phrase.h"
#include "platform/boites.h"
#include "platform/impression.h"
#include "sibling/table_partagee.h"

namespace km32::essai {
namespace {

class CopieImpression : public BancCopie {
  protected:
    CopieImpression() {
        // Twice the screen's resolution: at the screen's size a pixel is two.
        platform::configureImprimante({210, 297, 508, 5});
        traverse(20, 60, 10, 150);
    }
    static std::vector<Primitive> pageImprimee() {
        const auto& docs = platform::documentsImprimes();
        if (docs.size() != 1 || docs[0].pages.size() != 1) {
            ADD_FAILURE() << "not one document of one page";
            return {};
        }
        return docs[0].pages[0];
    }
};

// The printable area of A4 with margins of 5 mm, at 20 printer pixels a
// millimetre: 200 x 287 mm.
constexpr double kLargeurImprimable = 4000, kHauteurImprimable = 5740;

// The corner of a zone of l x h screen pixels printed at f printer pixels
// each in the middle of the printable area (whose margin is the same on
// every side): the figure centred on the page.
Point coinCentre(double l, double h, double f) {
    return {int32_t(std::lround((kLargeurImprimable - l * f) / 2)),
            int32_t(std::lround((kHauteurImprimable - h * f) / 2))};
}

TEST_F(CopieImpression, PageHoldsTheDrawingAtThePrintSize) {
    struct Cas {
        const char* nom;
        const char* reglage;
        int32_t taille;
        double facteur;   // printer pixels per screen pixel of the drawing
        Point debut, fin; // from the zone's corner
    };
    // The zone of the 200 x 120 drawing is 201 x 121 pixels.
    const Cas cas[] = {
        {"the screen's size", "CF", 0, 2, {20, 120}, {300, 120}},
        // 201 pixels over 50 mm at 20 pixels per mm: scale 1000 / 201.
        {"50 mm wide", "CF", 50, 1000.0 / 201, {50, 299}, {746, 299}},
        // 6 mm per unit of 30 pixels: 4 printer pixels per screen pixel.
        {"6 mm per unit", "CU", 6, 4, {40, 240}, {600, 240}},
    };
    f.longueurUnitePixels = 30;
    f.titreFenetre = "Cube";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::reinitialiseImpression();
        platform::configureImprimante({210, 297, 508, 5});
        f.texteImpression = c.reglage;
        f.valeurImpression = c.taille;
        ASSERT_EQ(imprimeFigure(f), 0);
        const auto ls = lignes(pageImprimee());
        ASSERT_EQ(ls.size(), 1u);
        const Point coin = coinCentre(201, 121, c.facteur);
        EXPECT_TRUE(
            ligneEntre(ls[0], {coin.x + c.debut.x, coin.y + c.debut.y}, {coin.x + c.fin.x, coin.y + c.fin.y}))
            << ls[0].points[0].x << "," << ls[0].points[0].y;
        // A pen of one screen pixel keeps its screen size: two printer pixels.
        EXPECT_EQ(ls[0].etat.stylo.largeur, 2);
        EXPECT_EQ(platform::documentsImprimes()[0].titre, "Cube");
        EXPECT_EQ(platform::documentsImprimes()[0].pdf.rfind("%PDF", 0), 0u);
    }
    EXPECT_TRUE(platform::boitesDemandees().empty());
    EXPECT_EQ(etatRendu().modeEchelle, 0);
    EXPECT_EQ(etatZoneDessin().impressionEnCours, 0);
}

// A point's label prints at the size it has on the screen whatever the
// figure's scale: its font twice the screen's height in printer pixels at
// twice the screen's resolution, at the screen's size, at 50 mm and at
// 150 mm wide; and it stands as near its point as on the screen: the point
// where the scale puts it, the label's offset from it twice its screen
// offset (a label placed at the drawing's scale would run into its point at
// 50 mm and stand far from it at 150 mm).
TEST_F(CopieImpression, LabelsPrintAtTheirScreenSizeWhateverTheScale) {
    TelementDessin& p = element(14, kDessinPoint, kNaturePoint, 0);
    p.style.drapeaux = uint16_t((2u << 9) | kStyleNomADroite);
    p.x = 100;
    p.y = 80;
    p.etiquette = "A";
    placeEtiquette(f, p);
    const auto ecran = texte(peint(), "A");
    ASSERT_TRUE(ecran.has_value());
    const int32_t hauteurEcran = ecran->etat.police.hauteur;
    ASSERT_GT(hauteurEcran, 0);
    struct Cas {
        const char* nom;
        int32_t taille;
        double facteur; // printer pixels per screen pixel of the drawing
    };
    // The zone is 201 pixels wide; 20 printer pixels a millimetre.
    const Cas cas[] = {
        {"the screen's size", 0, 2}, {"50 mm", 50, 1000.0 / 201}, {"150 mm", 150, 3000.0 / 201}};
    f.texteImpression = "CF";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::reinitialiseImpression();
        platform::configureImprimante({210, 297, 508, 5});
        f.valeurImpression = c.taille;
        ASSERT_EQ(imprimeFigure(f), 0);
        const auto t = texte(pageImprimee(), "A");
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->etat.police.hauteur, 2 * hauteurEcran);
        const Point coin = coinCentre(201, 121, c.facteur);
        EXPECT_NEAR(t->points[0].x - coin.x - p.x * c.facteur, 2 * (p.xEtiquette - p.x), 1);
        EXPECT_NEAR(t->points[0].y - coin.y - p.y * c.facteur, 2 * (p.yEtiquette - p.y), 1);
    }
}

TEST_F(CopieImpression, TheFrameLimitsThePageWithItsMargins) {
    f.imageLimitee = 1;
    f.cadreImage[0] = f.cadreImage[1] = 0.1;
    f.cadreImage[2] = f.cadreImage[3] = 0.9;
    traverse(20, 60, 0, 200);
    ASSERT_EQ(imprimeFigure(f), 0);
    // The zone (24, 16) - (178, 106), 156 x 91 pixels, in the middle of the
    // printable area at 2 printer pixels a pixel.
    const auto ls = lignes(pageImprimee());
    ASSERT_EQ(ls.size(), 1u);
    const Point coin = coinCentre(156, 91, 2);
    EXPECT_TRUE(ligneEntre(ls[0], {coin.x, coin.y + 88}, {coin.x + 308, coin.y + 88}))
        << ls[0].points[0].x << "," << ls[0].points[0].y;
}

TEST_F(CopieImpression, APictureTooLargeOrNoPrinterPrintsNothing) {
    struct Cas {
        const char* nom;
        platform::ParametresImprimante imprimante;
        bool disponible;
        int32_t taille;
        int resultat;
        std::string texte;
    };
    const Cas cas[] = {
        {"300 mm on A4", {210, 297, 508, 5}, true, 300, 649, phraseAvecParametres(649, "200")},
        {"200 mm wide is 120 mm high", {300, 100, 508, 5}, true, 200, 650, phraseAvecParametres(650, "90")},
        {"no printer", {210, 297, 508, 5}, false, 50, 648, phraseDeNumero(648)},
    };
    f.texteImpression = "CF";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::reinitialiseImpression();
        platform::reinitialiseBoites();
        platform::configureImprimante(c.imprimante);
        platform::fixeImprimanteDisponible(c.disponible);
        f.valeurImpression = c.taille;
        EXPECT_EQ(imprimeFigure(f), c.resultat);
        EXPECT_TRUE(platform::documentsImprimes().empty());
        ASSERT_EQ(platform::boitesDemandees().size(), 1u);
        EXPECT_EQ(platform::boitesDemandees()[0].texte, c.texte);
    }
}

// A printer that asks the user first: the figure is checked against the
// paper chosen there (A5, 138 mm wide inside its margins), not the one the
// printer had before (A4); a print cancelled in the printer's dialog draws
// nothing and says nothing.
TEST_F(CopieImpression, TheFigureIsCheckedAgainstThePaperThePrintChose) {
    const platform::Imprimeur surA5 = [](const std::string& titre,
                                         const platform::DessinImpression& dessine) {
        platform::configureImprimante({148, 210, 508, 5});
        platform::TravailImpression travail(titre);
        if (!dessine(travail)) return platform::ResultatImpression::Refuse;
        return travail.termine() ? platform::ResultatImpression::Imprime
                                 : platform::ResultatImpression::Echec;
    };
    const platform::Imprimeur annule = [](const std::string&, const platform::DessinImpression&) {
        return platform::ResultatImpression::Annule;
    };
    // A printer that fails and says why, as the toolkit does for a file
    // that cannot be written.
    const platform::Imprimeur echoue = [](const std::string&, const platform::DessinImpression&) {
        platform::noteRaisonEchecImpression("Error opening file \"/x/y.pdf\"");
        return platform::ResultatImpression::Echec;
    };
    struct Cas {
        const char* nom;
        platform::Imprimeur imprimeur;
        int32_t taille;
        int resultat;
        std::size_t documents;
        std::string texte;
    };
    const Cas cas[] = {
        {"150 mm on A5", surA5, 150, 649, 0, phraseAvecParametres(649, "138")},
        {"100 mm on A5", surA5, 100, 0, 1, ""},
        {"cancelled", annule, 100, 0, 0, ""},
        {"failed", echoue, 100, 648, 0, "Error opening file \"/x/y.pdf\""},
    };
    f.texteImpression = "CF";
    f.titreFenetre = "cube : ";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::reinitialiseImpression();
        platform::reinitialiseBoites();
        platform::configureImprimante({210, 297, 508, 5});
        platform::installeImprimeur(c.imprimeur);
        f.valeurImpression = c.taille;
        EXPECT_EQ(imprimeFigure(f), c.resultat);
        EXPECT_EQ(platform::documentsImprimes().size(), c.documents);
        if (c.texte.empty()) {
            EXPECT_TRUE(platform::boitesDemandees().empty());
        } else {
            ASSERT_EQ(platform::boitesDemandees().size(), 1u);
            EXPECT_EQ(platform::boitesDemandees()[0].texte, c.texte);
            // Every box of printing under the same title.
            EXPECT_EQ(platform::boitesDemandees()[0].titre, phraseDeNumero(648));
        }
        EXPECT_EQ(etatZoneDessin().impressionEnCours, 0);
    }
    // 100 mm over the 201 pixels of the segment's zone: 20 printer pixels a
    // millimetre, the segment from 30 to 170 of 201 pixels wide.
    platform::reinitialiseImpression();
    platform::installeImprimeur(surA5);
    f.valeurImpression = 100;
    ASSERT_EQ(imprimeFigure(f), 0);
    const auto ls = lignes(pageImprimee());
    ASSERT_EQ(ls.size(), 1u);
    EXPECT_NEAR(std::abs(ls[0].points[1].x - ls[0].points[0].x), 140 * 2000.0 / 201, 3);
    platform::reinitialiseImpression();
}

// The printer is asked for its reasons in the figure's language, and a
// failed print's box is titled as the other boxes of printing, in that
// language, its text the printer's reason.
TEST_F(CopieImpression, AFailedPrintGivesThePrintersReasonInTheFiguresLanguage) {
    static std::string langueDemandee;
    const platform::Imprimeur echoue = [](const std::string&, const platform::DessinImpression&) {
        langueDemandee = platform::langueImpression();
        platform::noteRaisonEchecImpression("raison");
        return platform::ResultatImpression::Echec;
    };
    struct Cas {
        uint16_t langue;
        const char* code;
        const char* titre; // phrase 648 of that language
    };
    const Cas cas[] = {{kLangueFrancaise, "fr", "L'impression est impossible."},
                       {kLangueAnglaise, "en", "Cannot print."},
                       {kLangueAllemande, "de", "Drucken unm\xF6glich."}};
    TTableDesVariablesPartagees* t = TQTableDesVariablesPartagees();
    const uint16_t avant = t->langueAppliquee;
    f.texteImpression = "CF";
    f.valeurImpression = 100;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        t->langueAppliquee = c.langue;
        platform::reinitialiseImpression();
        platform::reinitialiseBoites();
        platform::installeImprimeur(echoue);
        langueDemandee.clear();
        EXPECT_EQ(imprimeFigure(f), 648);
        EXPECT_EQ(langueDemandee, c.code);
        ASSERT_EQ(platform::boitesDemandees().size(), 1u);
        EXPECT_EQ(platform::boitesDemandees()[0].titre, c.titre);
        EXPECT_EQ(platform::boitesDemandees()[0].texte, "raison");
    }
    t->langueAppliquee = avant;
    platform::reinitialiseImpression();
}

TEST_F(CopieImpression, AdjustedCopyWritesItsGeometryWhenItFits) {
    TTableDesVariablesPartagees* t = TQTableDesVariablesPartagees();
    t->largeurDisponibleMm = 180;
    t->hauteurDisponibleMm = 100;
    f.longueurUnitePixels = 30;
    struct Cas {
        const char* nom;
        const char* texte;
        bool ok;
        int32_t unites;
        std::string message;
    };
    const Cas cas[] = {
        {"120 mm wide", "1;120;0", true, 2, ""},
        {"5 mm per unit: 33.5 mm wide", "0;5;1", true, 30, ""},
        {"190 mm wide", "1;190;0", false, 0, phraseAvecParametres(649, "180")},
        {"170 mm wide is 102 mm high", "1;170;0", false, 0, phraseAvecParametres(650, "100")},
        {"no size", "1;;0", false, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        platform::reinitialiseBoites();
        for (int32_t& m : t->metriquesEcran)
            m = -1;
        t->unitesParUnite = -1;
        EXPECT_EQ(copieImageAjustee(f, c.texte), c.ok);
        if (c.ok) {
            EXPECT_EQ(t->metriquesEcran[0], 254);
            EXPECT_EQ(t->metriquesEcran[2], 201);
            EXPECT_EQ(t->metriquesEcran[3], 121);
            EXPECT_EQ(t->decalageX, 0);
            EXPECT_EQ(t->decalageY, 0);
            EXPECT_EQ(t->unitesParUnite, c.unites);
            EXPECT_TRUE(platform::boitesDemandees().empty());
        } else {
            EXPECT_EQ(t->metriquesEcran[0], -1);
            EXPECT_EQ(t->unitesParUnite, -1);
            if (!c.message.empty()) {
                ASSERT_EQ(platform::boitesDemandees().size(), 1u);
                EXPECT_EQ(platform::boitesDemandees()[0].texte, c.message);
                EXPECT_EQ(platform::boitesDemandees()[0].titre, phraseDeNumero(648));
            }
        }
    }
    // With the frame shown the copied zone is the frame's.
    f.imageLimitee = 1;
    f.cadreImage[0] = 0.25;
    ASSERT_TRUE(copieImageAjustee(f, "1;120;0"));
    EXPECT_EQ(t->decalageX, 50);
    EXPECT_EQ(t->metriquesEcran[2], 132); // 180 - 50 + 1, one more below the width
}

} // namespace
} // namespace km32::essai
