// Printing in km32 show on a real X display, through the toolkit's print
// operation: Ctrl+P over the figure opens its print settings, whose OK
// prints the figure; the figure text editor's Print button prints its text.
// With KM32_PRINT_TO_PDF the operation exports into that PDF file, read back
// for its pages and their size; without it the toolkit's print dialog shows:
// cancelled, nothing is written, and "Print to File" writes the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ecran_x.h"
#include "fichier_essai.h"
#include "host/fenetres/editeur_figure.h"
#include "host/fenetres/zone_texte.h"
#include "drawing/bloc_dessin.h"
#include "base/garde.h"
#include "drawing/impression_cadre.h"
#include "drawing/rendu_styles.h"
#include "km32.h"
#include "model/table_figures.h"
#include "platform/formes_liees.h"
#include "session_show.h"

#ifdef KM32_AVEC_ZLIB
#include <zlib.h>
#endif

namespace km32::tests {
namespace {

namespace fs = std::filesystem;
namespace p = platform;

constexpr uint64_t kGraine = 11;

// The segment and 90 points on it: a text of about a hundred lines, more
// than one page holds at the screen's size.
std::string figureLongue() {
    std::string t = kFigureSegment;
    for (int k = 1; k <= 90; ++k)
        t += "P" + std::to_string(k) + " free point on segment [AB]\r\n";
    return t;
}

// The pages of a PDF file: the size of each (its /MediaBox in points) and
// the count its page tree gives.
struct PagesPdf {
    int compte = -1;
    std::vector<std::pair<double, double>> tailles;
};

PagesPdf pagesPdf(const fs::path& fichier) {
    const std::string pdf = essais::contenuFichier(fichier);
    PagesPdf p;
    const std::regex boite(R"(/MediaBox\s*\[\s*([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s*\])");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), boite); it != std::sregex_iterator(); ++it)
        p.tailles.push_back(
            {std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2])});
    std::smatch compte;
    if (std::regex_search(pdf, compte, std::regex(R"(/Type\s*/Pages[^>]*/Count\s+(\d+))")) ||
        std::regex_search(pdf, compte, std::regex(R"(/Count\s+(\d+))")))
        p.compte = std::stoi(compte[1]);
    return p;
}

#ifdef KM32_AVEC_ZLIB
// The size in millimetres of the widest filled rectangle the pages of a PDF
// file paint (the figure's background: its whole zone), read from its
// compressed streams: the rectangle's width and height in the units of the
// drawing, times the scale the page sets ("s 0 0 s x y cm"), in points.
std::pair<double, double> fondImprimeMm(const fs::path& fichier) {
    const std::string pdf = essais::contenuFichier(fichier);
    std::string contenu;
    const std::regex flux(R"(stream\r?\n)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), flux); it != std::sregex_iterator(); ++it) {
        const std::size_t debut = std::size_t(it->position() + it->length());
        const std::size_t fin = pdf.find("endstream", debut);
        if (fin == std::string::npos) break;
        std::string sortie(1 << 20, '\0');
        uLongf taille = sortie.size();
        if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &taille,
                       reinterpret_cast<const Bytef*>(pdf.data() + debut), uLong(fin - debut)) == Z_OK)
            contenu += sortie.substr(0, taille) + "\n";
    }
    double echelle = 0, largeur = 0, hauteur = 0;
    std::smatch m;
    if (std::regex_search(contenu, m, std::regex(R"(([0-9.]+) 0 0 ([0-9.]+) [-0-9.]+ [-0-9.]+ cm)")))
        echelle = std::stod(m[1]);
    const std::regex rectangle(R"([-0-9.]+ [-0-9.]+ ([0-9.]+) ([0-9.]+) re f)");
    for (auto it = std::sregex_iterator(contenu.begin(), contenu.end(), rectangle);
         it != std::sregex_iterator(); ++it)
        if (std::stod((*it)[1]) > largeur) {
            largeur = std::stod((*it)[1]);
            hauteur = std::stod((*it)[2]);
        }
    const double mm = echelle * 25.4 / 72;
    return {largeur * mm, hauteur * mm};
}
#endif

// A remark of 236 characters and a line `h = ...` of 203, wider than an A4
// page at the screen's size, in a figure the editor shows whole.
const std::string kRemarqueLongue =
    "The segment AB joins two points of the plane and every word of this remark must reach the paper whole "
    "so that a teacher reads it all without losing the end of the line where the printer once cut it off "
    "before lines were wrapped on paper";

std::string ligneH() {
    std::string h = "h = lAB1";
    for (int k = 1; k < 40; ++k)
        h += "+lAB1";
    return h;
}

std::string figureAuxLignesLongues() {
    return kFigureSegment + "lAB1 = 2\r\n" + ligneH() + "\r\n\r\nComments\r\n" + kRemarqueLongue +
           "\r\nEnd of the figure\r\n";
}

// A word of a PDF page as poppler's pdftotext reads it: its text and its
// box in points.
struct MotPdf {
    std::string texte;
    double gauche = 0, haut = 0, droite = 0, bas = 0;
};

// The words of a PDF file (pdftotext -bbox, from poppler-utils, which
// scripts/setup installs), in reading order; nothing when it cannot run.
std::optional<std::vector<MotPdf>> motsPdf(const fs::path& fichier) {
    FILE* f = popen(("pdftotext -bbox '" + fichier.string() + "' - 2>/dev/null").c_str(), "r");
    if (!f) return std::nullopt;
    std::string sortie;
    char tampon[4096];
    for (std::size_t n; (n = fread(tampon, 1, sizeof tampon, f)) > 0;)
        sortie.append(tampon, n);
    if (pclose(f) != 0) return std::nullopt;
    std::vector<MotPdf> mots;
    const std::regex mot(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(sortie.begin(), sortie.end(), mot); it != std::sregex_iterator();
         ++it)
        mots.push_back(
            {(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return mots;
}

bool avecPdftotext() {
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// A text without its blanks (the words of a wrapped line join again).
std::string sansBlancs(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != ' ' && c != '\n' && c != '\r') r += c;
    return r;
}

// A PDF file written whole (a file written by the toolkit grows until its
// end).
bool pdfEntier(const fs::path& fichier) {
    if (!fs::exists(fichier)) return false;
    const std::string pdf = essais::contenuFichier(fichier);
    const std::size_t fin = pdf.rfind("%%EOF");
    return pdf.starts_with("%PDF") && fin != std::string::npos && fin + 8 >= pdf.size();
}

// A4 upright, the toolkit's paper in the C locale: 210 x 297 mm in points.
constexpr double kLargeurA4 = 210 / 25.4 * 72, kHauteurA4 = 297 / 25.4 * 72;

void attendsPagesA4(const PagesPdf& pdf, int minimum, int maximum) {
    EXPECT_GE(pdf.compte, minimum);
    EXPECT_LE(pdf.compte, maximum);
    EXPECT_EQ(pdf.tailles.size(), std::size_t(pdf.compte));
    for (const auto& [largeur, hauteur] : pdf.tailles) {
        EXPECT_NEAR(largeur, kLargeurA4, 0.5);
        EXPECT_NEAR(hauteur, kHauteurA4, 0.5);
    }
}

// The figure text editor as km32 show lays it out on the figure (at the
// window's top left corner): its Print button and the lines of its text.
struct EditeurSansEcran {
    p::Rectangle imprimer;
    std::size_t lignes = 0;
};

EditeurSansEcran editeurSansEcran(const std::string& texte) {
    EditeurSansEcran r;
    KMAfficheEditeurFigure(figureCommeShow(texte, kGraine).numero);
    if (TFenetreEditeur* e = fenetreEditeur()) {
        r.lignes = nombreLignesZone(e->memo);
        for (const p::BoutonLie& b : p::formeLiee(e->fenetre)->etat().boutons)
            if (b.tag == kEdImprimer) r.imprimer = b.cadre;
    }
    KMTermine();
    return r;
}

// Where a point and its label stand on km32 show's screen, in pixels: the
// point, the top left corner of its label's box and the box's height.
struct PointEcran {
    std::string nom;
    double x = 0, y = 0, xEtiquette = 0, yEtiquette = 0, hauteurEtiquette = 0;
};

// The points of the figure as km32 show lays them out on its screen, and
// the zone of the drawing that a print puts on paper (the zone computed as
// the print computes it), made headless.
struct FigureEcran {
    std::vector<PointEcran> points;
    TzoneDessin zone;
};

FigureEcran figureEcran(const std::string& texte) {
    FigureEcran r;
    const FigureSansEcran s = figureCommeShow(texte, kGraine);
    if (TfigureKalmetra* f = s.numero > 0 ? figureDeNumero(s.numero) : nullptr) {
        for (int n = 7; n <= 255; ++n)
            if (const TelementDessin* e = elementDessin(*f, n); e && e->type == kDessinPoint)
                r.points.push_back({e->etiquette, double(e->x), double(e->y), double(e->xEtiquette),
                                    double(e->yEtiquette), double(e->hauteur)});
        const GardeValeur<uint8_t> copie(etatRendu().copieEnCours, 1);
        const GardeValeur<uint8_t> impression(etatZoneDessin().impressionEnCours, 1);
        r.zone = calculeZoneDessin(*f);
    }
    KMTermine();
    return r;
}

class ImpressionShow : public SessionShow {
  protected:
    // The toolkit's texts and paper of the C locale: English, A4.
    void demarre(const std::string& figure, bool versPdf) {
        environnement_ = {"LC_ALL=C.UTF-8"};
        dansLeDossier_ = true;
        pdf_ = fs::temp_directory_path() / ("km32_impression_" + std::to_string(getpid()) + ".pdf");
        fs::remove(pdf_);
        if (versPdf) environnement_.push_back("KM32_PRINT_TO_PDF=" + pdf_.string());
        demarreSession(figure, kGraine);
        if (HasFatalFailure() || IsSkipped()) return;
        activeFigure();
    }
    void TearDown() override {
        SessionShow::TearDown();
        fs::remove(pdf_);
    }

    // Ctrl+P over the figure, and the print settings once they show over it.
    void ouvreReglages() {
        const Capture avant = ecranStable();
        ecran_->xdotool("mousemove 300 100 key ctrl+p");
        const Capture apres =
            ecranStable([&](const Capture& e) { return differences(avant, e, 0, 0, 500, 170) > 2000; });
        ASSERT_GT(differences(avant, apres, 0, 0, 500, 170), 2000) << "the print settings did not show";
    }
    // The size typed into the settings (in place of what the field holds),
    // then Return.
    void valideTaille(const std::string& millimetres) {
        ecran_->xdotool("mousemove 300 100");
        for (int k = 0; k < 6; ++k)
            ecran_->xdotool("key BackSpace");
        ecran_->xdotool("type --delay 40 " + millimetres);
        ecran_->xdotool("key Return");
    }

    fs::path pdf_;
};

// The figure 500 mm wide does not fit the page: the message says so and
// nothing is written; at 100 mm it prints on one A4 page. The editor's text
// of some three hundred lines prints at the screen's size, a line about 4 mm
// high (15 pixels at 96 per inch): an A4 page holds 60 to 75 of them.
TEST_F(ImpressionShow, TheFigureAndTheEditorsTextPrintIntoAPdfOfA4Pages) {
    const EditeurSansEcran editeur = editeurSansEcran(figureLongue());
    const p::Rectangle imprimer = editeur.imprimer;
    ASSERT_GT(imprimer.largeur(), 0);
    ASSERT_GT(editeur.lignes, 200u);
    demarre(figureLongue(), true);
    if (HasFatalFailure() || IsSkipped()) return;

    ouvreReglages();
    if (HasFatalFailure()) return;
    valideTaille("500");
    const std::optional<EcranX::FenetreX> refus = attendsBoite();
    ASSERT_TRUE(refus.has_value()) << "no message for a figure wider than the page";
    EXPECT_EQ(refus->nom, "Cannot print.");
    ecran_->xdotool("key Return");
    ASSERT_TRUE(attends([&] { return autresFenetres().empty(); })) << "the message stayed";
    EXPECT_FALSE(fs::exists(pdf_)) << "a figure that does not fit was printed";

    valideTaille("100");
    ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); })) << essais::contenuFichier(dossier_ / "show.log");
    attendsPagesA4(pagesPdf(pdf_), 1, 1);
#ifdef KM32_AVEC_ZLIB
    // The figure 100 mm wide, as high as the window's proportions make it.
    const auto [largeur, hauteur] = fondImprimeMm(pdf_);
    EXPECT_NEAR(largeur, 100, 0.5);
    EXPECT_NEAR(hauteur, 100.0 * kHauteur / kLargeur, 1);
#endif
    fs::remove(pdf_);

    // The editor, and its Print button.
    const Capture avant = ecranStable();
    ecran_->xdotool("mousemove 700 560 key ctrl+shift+e");
    ASSERT_TRUE(attends([&] {
        return sombres(imprimer.gauche, imprimer.haut, imprimer.droite, imprimer.bas) > 5;
    })) << "the editor's Print button does not show";
    ecranStable();
    ecran_->xdotool("mousemove " + centre(imprimer) + " click 1");
    ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); })) << essais::contenuFichier(dossier_ / "show.log");
    attendsPagesA4(pagesPdf(pdf_), int(editeur.lignes + 74) / 75, int(editeur.lignes + 59) / 60);
}

// What is printed can be read, as pdftotext reads it back from the PDF: a
// point's label keeps its screen size on paper (a letter of some 11 points,
// its box 12 to 20 points high) at 60 mm and at 180 mm alike, and the
// editor's Print puts every character of the remark of 236 characters and
// of the line `h = ...` of 203 on paper, wrapped onto the next lines.
TEST_F(ImpressionShow, PrintedLabelsAndLongLinesReadBackFromThePdf) {
    if (!avecPdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const EditeurSansEcran editeur = editeurSansEcran(figureAuxLignesLongues());
    const p::Rectangle imprimer = editeur.imprimer;
    ASSERT_GT(imprimer.largeur(), 0);
    demarre(figureAuxLignesLongues(), true);
    if (HasFatalFailure() || IsSkipped()) return;

    // The second size is typed over the first, which the settings propose
    // selected: typed as it is, "180" replaces "60" (not "60180", refused).
    std::vector<double> hauteurs;
    for (const char* taille : {"60", "180"}) {
        SCOPED_TRACE(taille);
        fs::remove(pdf_);
        ouvreReglages();
        if (HasFatalFailure()) return;
        if (hauteurs.empty()) {
            valideTaille(taille);
        } else {
            ecran_->xdotool("mousemove 300 100 type --delay 40 " + std::string(taille));
            ecran_->xdotool("key Return");
        }
        ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); }))
            << essais::contenuFichier(dossier_ / "show.log");
        const std::optional<std::vector<MotPdf>> mots = motsPdf(pdf_);
        ASSERT_TRUE(mots.has_value());
        double a = 0, b = 0;
        for (const MotPdf& m : *mots) {
            if (m.texte == "A") a = m.bas - m.haut;
            if (m.texte == "B") b = m.bas - m.haut;
        }
        EXPECT_GE(a, 12) << "the label A is " << a << " points high";
        EXPECT_LE(a, 20);
        EXPECT_NEAR(a, b, 0.5);
        hauteurs.push_back(a);
    }
    ASSERT_EQ(hauteurs.size(), 2u);
    EXPECT_NEAR(hauteurs[0], hauteurs[1], 0.5) << "the labels follow the figure's scale";

    fs::remove(pdf_);
    ecran_->xdotool("mousemove 700 560 key ctrl+shift+e");
    ASSERT_TRUE(attends([&] {
        return sombres(imprimer.gauche, imprimer.haut, imprimer.droite, imprimer.bas) > 5;
    })) << "the editor's Print button does not show";
    ecranStable();
    ecran_->xdotool("mousemove " + centre(imprimer) + " click 1");
    ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); })) << essais::contenuFichier(dossier_ / "show.log");
    const std::optional<std::vector<MotPdf>> mots = motsPdf(pdf_);
    ASSERT_TRUE(mots.has_value());
    std::string texte;
    double droite = 0;
    for (const MotPdf& m : *mots) {
        texte += m.texte;
        droite = std::max(droite, m.droite);
    }
    EXPECT_NE(texte.find(sansBlancs(kRemarqueLongue)), std::string::npos) << texte;
    EXPECT_NE(texte.find(sansBlancs(ligneH())), std::string::npos) << texte;
    // Every word lies on the page.
    EXPECT_LE(droite, kLargeurA4);
}

// The editor's Print fills a line on paper as far as the paper goes,
// whatever the characters: a comment line of short words and one of digits,
// each wider than the page, break (between words, or inside the digits)
// within a word of the right margin. A line of words measured on the
// screen's fixed cell, wider than most letters, ended some 100 points
// before the margin where the digits reached it.
TEST_F(ImpressionShow, TheEditorsPrintFillsLinesOfWordsAsFarAsLinesOfDigits) {
    if (!avecPdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    std::string mots, chiffres;
    for (int k = 0; k < 40; ++k)
        mots += std::string(k == 0 ? "" : " ") + "ab";
    for (int k = 0; k < 25; ++k)
        chiffres += "0123456789";
    const std::string figure =
        kFigureSegment + "\r\nComments\r\n" + mots + "\r\n" + chiffres + "\r\nEnd of the figure\r\n";
    const EditeurSansEcran editeur = editeurSansEcran(figure);
    const p::Rectangle imprimer = editeur.imprimer;
    ASSERT_GT(imprimer.largeur(), 0);
    demarre(figure, true);
    if (HasFatalFailure() || IsSkipped()) return;
    ecran_->xdotool("mousemove 700 560 key ctrl+shift+e");
    ASSERT_TRUE(attends([&] {
        return sombres(imprimer.gauche, imprimer.haut, imprimer.droite, imprimer.bas) > 5;
    })) << "the editor's Print button does not show";
    ecranStable();
    ecran_->xdotool("mousemove " + centre(imprimer) + " click 1");
    ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); })) << essais::contenuFichier(dossier_ / "show.log");
    const std::optional<std::vector<MotPdf>> lus = motsPdf(pdf_);
    ASSERT_TRUE(lus.has_value());
    // The right end of the first printed line of each: the words "ab" of the
    // first line (the widest right end among them), the first piece of the
    // digits.
    double finMots = 0, finChiffres = 0, largeurMot = 0;
    for (const MotPdf& m : *lus) {
        if (m.texte == "ab" && finMots == 0) largeurMot = m.droite - m.gauche;
        if (m.texte == "ab") finMots = std::max(finMots, m.droite);
        if (m.texte.starts_with("0123456789") && finChiffres == 0) finChiffres = m.droite;
    }
    ASSERT_GT(finMots, 0) << "no word read back";
    ASSERT_GT(finChiffres, 0) << "no digits read back";
    EXPECT_LE(finChiffres, kLargeurA4);
    // The words end where the next one (and its blank) would not fit.
    EXPECT_GE(finMots, finChiffres - 2.5 * largeurMot)
        << "words end at " << finMots << " points, digits at " << finChiffres;
    EXPECT_LE(finMots, finChiffres + 1);
}

// A label on paper stands where it stands on the screen beside its point:
// the scale puts the point, the label keeps its screen offset from it (a
// screen pixel is 0.75 of a point at the screen's 96 pixels an inch),
// whatever the scale; and the zone of the drawing lies in the middle of the
// A4 page. The printed place of each point follows from the page's size and
// the scale alone (the zone's middle on the page's middle, a screen pixel of
// the drawing taking width / zone width millimetres); pdftotext reads each
// label's box. Three points off any symmetry (C off the line AB), at 60 mm
// and at 180 mm: a label scaled with the drawing misses its place by some
// 6 points at 60 mm, a figure put against a side by centimetres.
TEST_F(ImpressionShow, PrintedLabelsKeepTheirScreenOffsetAndTheFigureIsCentred) {
    if (!avecPdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string figure =
        kFigureSegment + "C point with coordinates (1,2,3) in coordinate system Rxyz\r\n";
    const FigureEcran ecran = figureEcran(figure);
    ASSERT_EQ(ecran.points.size(), 3u);
    ASSERT_GT(ecran.zone.largeur, 0);
    demarre(figure, true);
    if (HasFatalFailure() || IsSkipped()) return;

    // Screen pixels at 96 an inch in points.
    constexpr double kPointsParPixelEcran = 72.0 / 96;
    const TzoneDessin& zone = ecran.zone;
    for (const char* taille : {"60", "180"}) {
        SCOPED_TRACE(taille);
        fs::remove(pdf_);
        ouvreReglages();
        if (HasFatalFailure()) return;
        // The second size is typed over the first, which the settings
        // propose selected.
        if (std::string(taille) == "60") {
            valideTaille(taille);
        } else {
            ecran_->xdotool("mousemove 300 100 type --delay 40 " + std::string(taille));
            ecran_->xdotool("key Return");
        }
        ASSERT_TRUE(attends([&] { return pdfEntier(pdf_); }))
            << essais::contenuFichier(dossier_ / "show.log");
        const std::optional<std::vector<MotPdf>> mots = motsPdf(pdf_);
        ASSERT_TRUE(mots.has_value());
        // Points of paper for a pixel of the drawing.
        const double echelle = std::stod(taille) / 25.4 * 72 / zone.largeur;
        for (const PointEcran& p : ecran.points) {
            SCOPED_TRACE(p.nom);
            const MotPdf* mot = nullptr;
            for (const MotPdf& m : *mots)
                if (m.texte == p.nom) mot = &m;
            ASSERT_NE(mot, nullptr) << "the label is not on paper";
            // The point on paper: the zone's middle on the page's middle.
            const double x = kLargeurA4 / 2 + (p.x - zone.gauche - zone.largeur / 2.0) * echelle;
            const double y = kHauteurA4 / 2 + (p.y - zone.haut - zone.hauteur / 2.0) * echelle;
            // Its label's box from the point, as on the screen. pdftotext
            // starts a word at its first letter's origin, where the label's
            // box starts; upright, the word's box is the font's ascent and
            // descent, as the label's box. Both agree within a point: the
            // rounding to the printer's pixels and where the letter starts
            // (up to three quarters of a point for the A). A label scaled with the drawing misses by
            // some 6 points at 60 mm.
            EXPECT_NEAR(mot->gauche - x, (p.xEtiquette - p.x) * kPointsParPixelEcran, 1)
                << "point at " << x << ", label at " << mot->gauche;
            EXPECT_NEAR((mot->haut + mot->bas) / 2 - y,
                        (p.yEtiquette + p.hauteurEtiquette / 2 - p.y) * kPointsParPixelEcran, 1)
                << "point at " << y << ", label from " << mot->haut << " to " << mot->bas;
            // The margins the label gives the zone: the point (the label
            // less its screen offset) less its place in the zone on the
            // left, the rest of the page on the right. Equal within twice
            // the point above (the right one is the page less the left one);
            // a figure of 60 mm against the left side of the printable area
            // has margins of some 40 and 380 points.
            const double point = mot->gauche - (p.xEtiquette - p.x) * kPointsParPixelEcran;
            const double gauche = point - (p.x - zone.gauche) * echelle;
            const double droite = kLargeurA4 - (gauche + zone.largeur * echelle);
            EXPECT_NEAR(gauche, droite, 2) << "margins " << gauche << " and " << droite;
        }
    }
}

// A print that fails (a file in a folder that does not exist) says so in a
// box titled as the other boxes of printing (phrase 648 of the figure's
// language), not by the figure's file or number; nothing is written.
TEST_F(ImpressionShow, AFailedPrintSaysSoUnderTheTitleOfThePrintBoxes) {
    const fs::path absent = fs::temp_directory_path() / ("km32_absent_" + std::to_string(getpid())) / "x.pdf";
    environnement_ = {"LC_ALL=C.UTF-8", "KM32_PRINT_TO_PDF=" + absent.string()};
    dansLeDossier_ = true;
    demarreSession(kFigureSegment, kGraine);
    if (HasFatalFailure() || IsSkipped()) return;
    activeFigure();
    ouvreReglages();
    if (HasFatalFailure()) return;
    valideTaille("100");
    const std::optional<EcranX::FenetreX> boite = attendsBoite();
    ASSERT_TRUE(boite.has_value()) << "no message for a print that failed";
    EXPECT_EQ(boite->nom, "Cannot print.");
    ecran_->xdotool("key Return");
    ASSERT_TRUE(attends([&] { return autresFenetres().empty(); })) << "the message stayed";
    EXPECT_FALSE(fs::exists(absent));
}

// Without a file named, the toolkit's print dialog shows: Escape cancels it
// and nothing is written; chosen again, "Print to File" and Print write the
// figure into the dialog's file (output.pdf in the program's folder).
TEST_F(ImpressionShow, ThePrintDialogCancelledPrintsNothingAndPrintToFileWritesTheFile) {
    demarre(kFigureSegment, false);
    if (HasFatalFailure() || IsSkipped()) return;
    const fs::path sortie = dossier_ / "output.pdf";
    const auto dialogue = [&]() -> std::optional<EcranX::FenetreX> {
        std::vector<EcranX::FenetreX> f;
        attendsAutresFenetres(1, f, 30);
        for (const EcranX::FenetreX& w : f)
            if (w.nom == "Print") return w;
        ADD_FAILURE() << "windows: " << f.size() << (f.empty() ? "" : " " + f[0].nom);
        return std::nullopt;
    };

    ouvreReglages();
    if (HasFatalFailure()) return;
    valideTaille("100");
    std::optional<EcranX::FenetreX> d = dialogue();
    ASSERT_TRUE(d.has_value()) << "no print dialog";
    survole({*d});
    ecran_->xdotool("key Escape");
    ASSERT_TRUE(attends([&] { return autresFenetres().empty(); })) << "the print dialog stayed";
    EXPECT_FALSE(fs::exists(sortie));

    ouvreReglages();
    if (HasFatalFailure()) return;
    valideTaille("100");
    d = dialogue();
    ASSERT_TRUE(d.has_value()) << "no print dialog";
    // The only printer, "Print to File", at the top of the list; then Print
    // at the bottom right corner.
    ecran_->xdotool("mousemove " + std::to_string(d->x + 83) + " " + std::to_string(d->y + 86) + " click 1");
    ecran_->xdotool("sleep 1 mousemove " + std::to_string(d->x + d->largeur - 60) + " " +
                    std::to_string(d->y + d->hauteur - 30) + " click 1");
    ASSERT_TRUE(attends([&] { return pdfEntier(sortie); })) << essais::contenuFichier(dossier_ / "show.log");
    attendsPagesA4(pagesPdf(sortie), 1, 1);
}

} // namespace
} // namespace km32::tests
