// Every state a style line, a label line, a setting line or the style
// palette can set saves and reads back as itself: a figure holding one
// object of each drawn kind, given each word of the attribute lists (on
// every object, by the line of one object and by the line of a list), each
// label form, each setting line and each cell of the palette, saved in the
// language it was typed in, opened again from its file and compared with
// the figure it was saved from. The words, the cells and the lines come
// from the phrase tables and the palette's codes, not from examples.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "banc_sauvegarde.h"
#include "dessin_relu.h"
#include "peinture_enregistree.h"
#include "model/calcul/style_courbe.h"
#include "model/figure.h"
#include "model/objets_figure.h"
#include "model/table_figures.h"
#include "phrases/phrase.h"
#include "text/comparaison_figures.h"
#include "texte_de_bloc.h"

namespace km32 {
namespace {

using essais::texteDeBloc;

using essais::BancSauvegarde;

constexpr uint16_t kLangues[] = {kLangueFrancaise, kLangueAnglaise, kLangueAllemande};

std::string ligneEnLangue(uint16_t phrase, uint16_t langue, const std::string& parametres) {
    return texteAvecParametres(phraseDeNumeroEnLangue(phrase, langue), parametres);
}

// One object of each kind the figure draws (points, segment, line, ray,
// circle, arc, sphere, cylinder, cone, frustum, convex polygon and
// polyhedron, the net of a polyhedron, parametric curve, locus, plane, text
// display), by the
// creation phrases, whose arguments every language reads alike.
struct Creation {
    uint16_t phrase;
    const char* parametres;
};
constexpr Creation kObjets[] = {
    {2011, "Rxyz;1;0;0;A"},
    {2011, "Rxyz;0;1;0;B"},
    {2011, "Rxyz;0;0;1;C"},
    {2011, "Rxyz;1;1;1;D"},
    {2011, "Rxyz;2;0;0;E"},
    {2056, "[AB]"},
    {2057, "(BC)"},
    {2055, "[CD)"},
    {2069, "Uxyz;oxy;o;1;c"},
    {2067, "oz;A;B;ar"},
    {2118, "Uxyz;o;2;S"},
    {2123, "Uxyz;[AB];0.5;cy"},
    {2124, "Uxyz;A;B;0.5;co"},
    {2125, "Uxyz;A;0.5;B;0.2;tc"},
    {2115, "AEB;Q"},
    {2116, "ABCD;W"},
    {2122, "W;0.5;pa"},
    {2065, "Rxyz;t;cos(t);sin(t);0;0,6.28;50;cu"},
    {2004, "[AB];M"},
    {2087, "M;M;20;l"},
    {2088, "A;oxy;pl"},
    {2000, "abc;t1"},
};

// The figure's text in a language: header, objects, the lines given, end.
std::string texteEnLangue(uint16_t langue, const std::vector<std::string>& lignes) {
    std::string t = phraseDeNumeroEnLangue(uint16_t(2253 + langue), langue) + "\r\n";
    for (const Creation& c : kObjets)
        t += ligneEnLangue(c.phrase, langue, c.parametres) + "\r\n";
    for (const std::string& l : lignes)
        t += l + "\r\n";
    return t + phraseDeNumeroEnLangue(2245, langue) + "\r\n";
}

class StylesEcrits : public BancSauvegarde {
  protected:
    void SetUp() override {
        BancSauvegarde::SetUp();
        const int16_t n =
            KMCreeFigEtRenvoieNumero(0, nullptr, texteEnLangue(kLangueFrancaise, {}).c_str(), "");
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        const TfigureKalmetra& f = *figureDeNumero(n);
        for (int i = kPremierElement; i <= f.nombreObjets; ++i)
            if (estObjetDessinable(objet(f, i))) dessines.push_back(nomObjetNotation(f, i));
        KMDetruitFigure(n);
        // o, ox, oy, oz and the objects the lines create.
        ASSERT_GE(dessines.size(), std::size(kObjets));
    }

    // The figure typed in the language with the lines given (or that text
    // opened from a file) opens whole; changed then by the tool, and
    // checked by the check, it saves in that language, its file opens
    // whole again, writes the same text and is the figure it was saved
    // from.
    void verifie(uint16_t langue, const std::vector<std::string>& lignes,
                 const std::function<void(TfigureKalmetra&)>& outil = {},
                 const std::function<void(TfigureKalmetra&)>& controle = {}, bool depuisFichier = false) {
        KMappliqueLangue(int16_t(langue));
        const std::string texte = texteEnLangue(langue, lignes);
        int16_t n = 0;
        if (depuisFichier) {
            const std::string source = (dossier / "source.k3v").string();
            std::ofstream(source, std::ios::binary) << texte;
            n = KMCreeFigEtRenvoieNumero(0, source.c_str(), nullptr, "");
        } else {
            n = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
        }
        ASSERT_GT(n, 0);
        EXPECT_EQ(KMLigneEnErreur(n), 0) << texte;
        TfigureKalmetra& f = *figureDeNumero(n);
        if (outil) outil(f);
        if (controle) controle(f);
        const std::string fichier = (dossier / "style.k3v").string();
        ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde()) << "\n"
                                                        << texte;
        const std::string ecrit = texteDeBloc(KMTexteFigure(n));
        const int16_t relue = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
        ASSERT_GT(relue, 0);
        EXPECT_EQ(KMLigneEnErreur(relue), 0);
        EXPECT_EQ(texteDeBloc(KMTexteFigure(relue)), ecrit);
        DifferenceFigures d;
        EXPECT_TRUE(figuresEgales(f, *figureDeNumero(relue), &d)) << d.nom << "\n" << ecrit;
        // And it draws as the figure did before the save: both painted as
        // the window paints them, from their display lists as they stand.
        EXPECT_TRUE(essais::memesPrimitives(essais::peintureEnregistree(f),
                                            essais::peintureEnregistree(*figureDeNumero(relue))))
            << texte << "\n"
            << ecrit;
        KMDetruitFigure(relue);
        KMDetruitFigure(n);
        KMappliqueLangue(int16_t(kLangueFrancaise));
    }

    std::vector<std::string> dessines;
};

// Every keyword an attribute list takes (those that change nothing
// included) on every drawn object, by the style line of each object (which
// starts its style afresh) and by the line that changes a list of objects
// (which adds to it).
TEST_F(StylesEcrits, EveryStyleWordOnEveryKindSavesAndReadsBack) {
    for (const uint16_t langue : kLangues)
        for (uint16_t mot = 2443; mot <= 2531; ++mot) {
            const std::string texteMot = phraseDeNumeroEnLangue(mot, langue);
            if (texteMot.empty()) continue;
            SCOPED_TRACE("word " + std::to_string(mot) + " (" + texteMot + "), language " +
                         std::to_string(langue));
            std::vector<std::string> uneParObjet;
            std::string liste;
            for (const std::string& nom : dessines) {
                uneParObjet.push_back(ligneEnLangue(2204, langue, nom + ";" + texteMot));
                liste += (liste.empty() ? "" : ",") + nom;
            }
            verifie(langue, uneParObjet);
            verifie(langue, {ligneEnLangue(2312, langue, liste + ";" + texteMot)});
        }
}

// A label line, plain or large, whose text is the point's own name (the
// label is then the name alone), another point's name, or words.
TEST_F(StylesEcrits, EveryLabelFormSavesAndReadsBack) {
    for (const uint16_t langue : kLangues)
        for (const uint16_t phrase : {2001, 2002})
            for (const char* texte : {"A", "B", "abc", "A B"}) {
                SCOPED_TRACE("label " + std::to_string(phrase) + " " + texte + ", language " +
                             std::to_string(langue));
                verifie(langue, {ligneEnLangue(phrase, langue, std::string("A;") + texte)});
                // Given after a style line and before one.
                verifie(langue, {ligneEnLangue(2204, langue, "A;" + phraseDeNumeroEnLangue(2473, langue)),
                                 ligneEnLangue(phrase, langue, std::string("A;") + texte),
                                 ligneEnLangue(2204, langue, "A;" + phraseDeNumeroEnLangue(2466, langue))});
            }
}

// The setting lines of a figure, their words taken from the phrase tables.
TEST_F(StylesEcrits, EverySettingLineSavesAndReadsBack) {
    for (const uint16_t langue : kLangues) {
        const auto mot = [langue](uint16_t phrase) { return phraseDeNumeroEnLangue(phrase, langue); };
        const struct {
            uint16_t phrase;
            std::string parametres;
        } lignes[] = {
            {2205, "0.2"},
            {2206, "10;20;30"},
            {2234, "0.4;0.6"},
            {2238, ""},
            {2239, "-0.5;0.4"},
            {2244, "7"},
            {2233, ""},
            {2210, "80"},
            {2222, "t1;100;20"},
            {2235, "0.2;0.2;0.8;0.9"},
            {2236, mot(2500) + ";" + mot(2497) + ";150"},
            {2237, mot(2499) + ";" + mot(2498) + ";40"},
            {2227, "500"},
            {2270, "255"},
            {2240, "oxy;12"},
            {2241, "oyz"},
            {2242, "ozx"},
            {2247, "A,[AB]"},
            {2209, "M"},
            {2211, "M"},
            {2212, "A"},
            {2213, "B"},
            {2258, "C"},
            {2202, "M;0.25"},
            {2225, "M;0.05;" + mot(2485) + "," + mot(2481)},
        };
        for (const auto& l : lignes) {
            SCOPED_TRACE("setting " + std::to_string(l.phrase) + ", language " + std::to_string(langue));
            verifie(langue, {ligneEnLangue(l.phrase, langue, l.parametres)});
        }
    }
}

// A built-in axis shown with the frame, given any colour by its components:
// black among them, which its style line, starting the axis red, must say
// (the word "noir" changes no colour when read).
TEST_F(StylesEcrits, ABuiltInAxisOfAnyColourSavesAndReadsBack) {
    const char* const ouvertures[] = {"couleur RVB(", "RGB colour(", "RGB-Farbe("};
    for (const uint16_t langue : kLangues)
        for (const char* composantes : {"1,0,0", "0,0,0", "255,0,0", "0,0,255", "10,20,30"})
            for (const char* axe : {"o", "ox", "oz"}) {
                SCOPED_TRACE(std::string(axe) + " " + composantes + ", language " + std::to_string(langue));
                const std::string couleur = ouvertures[langue - 1] + std::string(composantes) + ")";
                verifie(langue, {ligneEnLangue(2233, langue, ""),
                                 ligneEnLangue(2204, langue, std::string(axe) + ";" + couleur)});
            }
}

// Each cell of the style palette (the colours 0 to 15 and 101 to 120, the
// style commands 16 to 38) applied to every drawn object, as the brush and
// the reminder list apply a cell: through the one road of a style change.
TEST_F(StylesEcrits, EveryPaletteCellOnEveryKindSavesAndReadsBack) {
    std::vector<uint16_t> cellules;
    for (uint16_t c = 0; c <= 38; ++c)
        cellules.push_back(c);
    for (uint16_t c = 101; c <= 120; ++c)
        cellules.push_back(c);
    for (const uint16_t langue : kLangues)
        for (const uint16_t cellule : cellules) {
            SCOPED_TRACE("cell " + std::to_string(cellule) + ", language " + std::to_string(langue));
            verifie(langue, {}, [&](TfigureKalmetra& f) {
                for (int i = kPremierElement; i <= f.nombreObjets; ++i)
                    if (estObjetDessinable(objet(f, i))) appliqueStyleAObjet(f, i, cellule);
                // The palette's road draws the figure again.
                redessineFigure(f);
            });
        }
}

// The surfaces of the figure (a circle, a sphere, a cylinder, a cone, a
// frustum, a convex polygon, a polyhedron and its net): each holds a fill,
// and only a point draws its name. A name word given with a fill word, in
// either order, by one line, by a second line that changes the first, in a
// file, or the palette's name cell turned one to eight steps after a fill
// cell, leaves each surface drawn as the fill alone draws it; the figure
// saves, reads back and draws as its own text read afresh.
TEST_F(StylesEcrits, ANameWordBesideAFillLeavesEverySurfaceDrawnByItsFill) {
    const char* const surfaces[] = {"c", "S", "cy", "co", "tc", "Q", "W", "pa"};
    // Each fill word with the palette's cell for the same fill.
    const struct {
        uint16_t mot, cellule;
    } remplissages[] = {{2460, 32}, {2468, 33}, {2469, 34}, {2470, 35}, {2471, 36}};
    const uint16_t nomsMots[] = {2472, 2473, 2474, 2475};
    const auto surChaqueSurface = [&](uint16_t phrase, uint16_t langue, const std::string& mots) {
        std::vector<std::string> lignes;
        for (const char* s : surfaces)
            lignes.push_back(ligneEnLangue(phrase, langue, std::string(s) + ";" + mots));
        return lignes;
    };
    const auto palette = [&](uint16_t cellule, int tours) {
        return [&surfaces, cellule, tours](TfigureKalmetra& f) {
            for (const char* s : surfaces) {
                const int i = numeroObjetDeNotation(f, s);
                ASSERT_GT(i, 0) << s;
                appliqueStyleAObjet(f, i, cellule);
                for (int k = 0; k < tours; ++k)
                    appliqueStyleAObjet(f, i, kCommandeTourneNom);
            }
            redessineFigure(f);
        };
    };
    // The figure draws as the reference did, and as its text read afresh.
    const auto commeReference = [](const std::vector<platform::Primitive>& reference) {
        return [&reference](TfigureKalmetra& f) {
            const std::string difference = essais::differenceAvecTexteRelu(int16_t(f.numeroFigure));
            EXPECT_EQ(difference.substr(0, 300), "");
            EXPECT_TRUE(essais::memesPrimitives(essais::peintureEnregistree(f), reference));
        };
    };
    // The painting of the figure the fill alone gives, by a line or by the palette.
    const auto peinture = [&](uint16_t langue, const std::vector<std::string>& lignes,
                              const std::function<void(TfigureKalmetra&)>& outil) {
        KMappliqueLangue(int16_t(langue));
        const int16_t n = KMCreeFigEtRenvoieNumero(0, nullptr, texteEnLangue(langue, lignes).c_str(), "");
        EXPECT_GT(n, 0);
        if (n <= 0) return std::vector<platform::Primitive>{};
        if (outil) outil(*figureDeNumero(n));
        std::vector<platform::Primitive> p = essais::peintureEnregistree(*figureDeNumero(n));
        KMDetruitFigure(n);
        return p;
    };
    for (const uint16_t langue : kLangues)
        for (const auto& r : remplissages) {
            const std::string remplissage = phraseDeNumeroEnLangue(r.mot, langue);
            const auto parLigne = peinture(langue, surChaqueSurface(2204, langue, remplissage), {});
            const auto parPalette = peinture(langue, {}, palette(r.cellule, 0));
            for (const uint16_t motNom : nomsMots) {
                const std::string nom = phraseDeNumeroEnLangue(motNom, langue);
                SCOPED_TRACE(remplissage + " / " + nom + ", language " + std::to_string(langue));
                verifie(langue, surChaqueSurface(2204, langue, remplissage + ", " + nom), {},
                        commeReference(parLigne));
                verifie(langue, surChaqueSurface(2204, langue, nom + ", " + remplissage), {},
                        commeReference(parLigne));
                verifie(langue, surChaqueSurface(2204, langue, remplissage + ", " + nom), {},
                        commeReference(parLigne), true);
                std::vector<std::string> deuxLignes = surChaqueSurface(2204, langue, remplissage);
                for (const std::string& l : surChaqueSurface(2312, langue, nom))
                    deuxLignes.push_back(l);
                verifie(langue, deuxLignes, {}, commeReference(parLigne));
            }
            for (int tours = 1; tours <= 8; ++tours) {
                SCOPED_TRACE("cell " + std::to_string(r.cellule) + " then the name cell " +
                             std::to_string(tours) + " times, language " + std::to_string(langue));
                verifie(langue, {}, palette(r.cellule, tours), commeReference(parPalette));
            }
        }
}

} // namespace
} // namespace km32
