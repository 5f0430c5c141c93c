// What a reset writes and what it keeps, and the defaults of a new record.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "banc_registre.h"
#include "drawing/bloc_dessin.h"
#include "drawing/element_solide.h"
#include "model/objets_figure.h"

namespace km32::essai {
namespace {

using F = TfigureKalmetra;

// One field: how a test changes it, and whether it holds the expected value
// after the reset (the reset value for a field it writes, the changed value
// for a field it keeps).
struct Champ {
    // Name printed with a failed check, so the report says which field the reset got wrong.
    std::string nom;
    // Run on the figure before the single reset, to put a value there that the reset must either
    // overwrite or leave alone.
    std::function<void(F&)> change;
    // Run after the reset; true when the field holds the reset's value (for a written field) or
    // the value `change` put there (for a kept field).
    std::function<bool(const F&)> verifie;
};

// Builds an entry that stores `change` and later compares with `attendu`; e.g. ecrit("modified",
// &F::modifiee, 1, 0) sets 1 and passes only if the reset brings it back to 0, so `change` must
// differ from `attendu` for the entry to prove anything.
template <class T> Champ ecrit(const char* nom, T F::*champ, T change, T attendu) {
    return {nom, [=](F& f) { f.*champ = change; }, [=](const F& f) { return f.*champ == attendu; }};
}
// The expected value is the changed value itself, so the entry fails if the reset writes the field
// at all.
template <class T> Champ garde(const char* nom, T F::*champ, T change) {
    return ecrit(nom, champ, change, change);
}
// Installs a freshly made object in the pointer and passes only if the reset left it null.
template <class P> Champ vide(const char* nom, std::unique_ptr<P> F::*champ) {
    return {nom, [=](F& f) { f.*champ = std::make_unique<P>(); }, [=](const F& f) { return !(f.*champ); }};
}
// Passes as long as the pointer is non-null after the reset; it cannot tell the installed object
// from another one put in its place.
template <class P> Champ gardePointeur(const char* nom, std::unique_ptr<P> F::*champ) {
    return {nom, [=](F& f) { f.*champ = std::make_unique<P>(); },
            [=](const F& f) { return f.*champ != nullptr; }};
}
// The inverse of `vide`: drops the pointer first, so a pass shows the reset built the table again
// rather than only keeping one.
template <class P> Champ recree(const char* nom, std::unique_ptr<P> F::*champ) {
    return {nom, [=](F& f) { (f.*champ).reset(); }, [=](const F& f) { return f.*champ != nullptr; }};
}
// Sets bit 20 of the set and expects no bit set afterwards.
Champ ensembleVide(const char* nom, TEnsembleObjets F::*champ) {
    return {nom, [=](F& f) { (f.*champ).set(20); }, [=](const F& f) { return (f.*champ).none(); }};
}

// Used for the expected view angles in radians.
constexpr double kPi = std::numbers::pi;
const TEnsembleObjets kQuelques = TEnsembleObjets().set(3).set(40);

// Fields the reset writes; each `change` value differs from its expected value, so a field the
// reset skipped keeps the changed value and fails.
std::vector<Champ> champsEcrits() {
    return {
        ecrit("text version", &F::versionTexte, uint8_t(4), uint8_t(1)),
        ecrit("byte after the text version", &F::octetVersion, uint8_t(0), uint8_t(1)),
        ecrit("point names shown", &F::nomsPointsAffiches, uint8_t(0), uint8_t(1)),
        ecrit("figure name", &F::nomFigure, std::string("cube"), std::string()),
        ecrit("modified", &F::modifiee, uint8_t(1), uint8_t(0)),
        ecrit("framing change forbidden", &F::cadrageInterdit, uint8_t(1), uint8_t(0)),
        ecrit("thick lines", &F::traitsEpais, uint8_t(1), uint8_t(0)),
        ecrit("invalid objects: from the shared table", &F::defautObjetsNonValides, uint8_t(0), uint8_t(1)),
        ecrit("oblique projection", &F::projectionOblique, uint8_t(1), uint8_t(0)),
        {"oblique parameters", [](F& f) { f.parametresOblique[0] = f.parametresOblique[1] = 2; },
         [](const F& f) { return f.parametresOblique[0] == -0.3 && f.parametresOblique[1] == -0.3; }},
        ecrit("key-command timers", &F::minuteriesCommandesActives, uint8_t(1), uint8_t(0)),
        ecrit("trace mode", &F::modeTrace, uint8_t(1), uint8_t(0)),
        ecrit("trace on demand", &F::modeTraceALaDemande, uint8_t(1), uint8_t(0)),
        ensembleVide("traced set", &F::ensembleTrace),
        ensembleVide("drawing set", &F::ensembleDessin),
        ensembleVide("designated set", &F::ensembleDesigne),
        ensembleVide("second-direction set", &F::ensembleSecondeDirection),
        ensembleVide("free-parameter set", &F::ensembleParametresLibres),
        ecrit("clock interval", &F::intervalleHorloge, uint16_t(500), uint16_t(100)),
        ecrit("wire frame", &F::filDeFer, uint8_t(1), uint8_t(0)),
        ecrit("hidden parts dashed", &F::partiesCacheesPointillees, uint8_t(1), uint8_t(0)),
        ecrit("isolated plane", &F::reglagePlanIsole, uint8_t(11), uint8_t(0)),
        ecrit("default unit", &F::uniteLongueurParDefaut, uint8_t(14), uint8_t(2)),
        ecrit("default frame", &F::repereParDefaut, uint8_t(14), uint8_t(1)),
        ecrit("angles in degrees", &F::anglesEnDegresParDefaut, uint8_t(1), uint8_t(0)),
        ecrit("dialog object", &F::objetDialogue, uint8_t(14), uint8_t(0)),
        ecrit("view extent", &F::etendueVue, 3.0, 10.0),
        ecrit("unit on the smaller side", &F::uniteSurPetiteDimension, 0.5, 0.1),
        ecrit("keyboard step", &F::pasClavier, 1.0, 5.0),
        {"view angles -20, 25, 0 degrees, copied as the initial view",
         [](F& f) {
             // Both arrays get 1, so a reset that sets the view angles without copying them to the
             // initial view is caught.
             for (int k = 0; k < 3; ++k)
                 f.anglesVue[k] = f.anglesVueInitiale[k] = 1;
         },
         [](const F& f) {
             // -20, 25 and 0 degrees in radians: -pi/9, 5pi/36 and 0; the 1e-15 tolerance allows
             // for rounding in the conversion.
             const double attendus[3] = {-kPi / 9, 5 * kPi / 36, 0};
             // The initial view is compared exactly with the view, since the reset copies it
             // rather than computing it again.
             for (int k = 0; k < 3; ++k)
                 if (std::abs(f.anglesVue[k] - attendus[k]) > 1e-15 ||
                     f.anglesVueInitiale[k] != f.anglesVue[k])
                     return false;
             return true;
         }},
        {"centre fractions", [](F& f) { f.fractionsCentre[0] = f.fractionsCentre[1] = 0; },
         [](const F& f) { return f.fractionsCentre[0] == 0.5 && f.fractionsCentre[1] == 0.5; }},
        ecrit("object count", &F::nombreObjets, uint8_t(40), uint8_t(13)),
        ecrit("values used", &F::valeursUtilisees, uint16_t(300), uint16_t(88)),
        ecrit("parents used", &F::parentsUtilises, uint16_t(30), uint16_t(0)),
        ecrit("expressions used", &F::expressionsUtilisees, uint16_t(30), uint16_t(0)),
        ecrit("samples used", &F::echantillonsUtilises, uint16_t(30), uint16_t(0)),
        ecrit("operand bytes used", &F::octetsOperandesUtilises, uint16_t(30), uint16_t(0)),
        ecrit("expression constants used", &F::constantesUtilisees, uint16_t(30), uint16_t(0)),
        ecrit("formula text", &F::texteDesFormules, std::string("x+1"), std::string()),
        ecrit("object-name text", &F::texteDesNoms, std::string("RxyzUxyztimeijkoxoyozoxyoyzozxABC"),
              std::string("RxyzUxyztimeijkoxoyozoxyoyzozx")),
        ecrit("drawing integer", &F::entierDessin, int32_t(5), int32_t(-1)),
        {"drawing masks", [](F& f) { f.masquesDessin[3] = 0; },
         [](const F& f) {
             // Every mask must be all ones, not only the one at index 3 that the change cleared.
             for (uint32_t m : f.masquesDessin)
                 if (m != 0xFFFFFFFFu) return false;
             return true;
         }},
        ecrit("active free object", &F::objetLibreActif, uint8_t(14), uint8_t(0)),
        ecrit("cause of the last move", &F::causeDernierMouvement, uint8_t(3), uint8_t(0)),
        ecrit("display-zone height", &F::hauteurZoneAffichages, int32_t(40), int32_t(0)),
        {"image frame", [](F& f) { f.cadreImage[2] = 0.5; },
         [](const F& f) {
             // Exact comparison: the reset must store 0.1 and 0.9 themselves, not values computed
             // from other fields.
             return f.cadreImage[0] == 0.1 && f.cadreImage[1] == 0.1 && f.cadreImage[2] == 0.9 &&
                    f.cadreImage[3] == 0.9;
         }},
        ecrit("import active", &F::importationActive, uint8_t(1), uint8_t(0)),
        {"two view integers", [](F& f) { f.entiersVue[0] = f.entiersVue[1] = 7; },
         [](const F& f) { return f.entiersVue[0] == 1 && f.entiersVue[1] == 1; }},
        ecrit("view change allowed", &F::changementVuePermis, uint8_t(0), uint8_t(1)),
        ecrit("large characters", &F::grosCaracteres, uint8_t(1), uint8_t(0)),
        ecrit("export of rotations", &F::exportationRotations, uint8_t(1), uint8_t(0)),
        ecrit("import of rotations", &F::importationRotations, uint8_t(1), uint8_t(0)),
        ecrit("background colour setting", &F::reglageCouleurFond, uint32_t(0x123456), uint32_t(0)),
        ecrit("background colour flag", &F::drapeauCouleurFond, uint8_t(1), uint8_t(0)),
        // The settings a text gives by lines of its own go back to their
        // defaults: a text read into the figure again (an undo, a replacing
        // text) without such a line must not keep them.
        ecrit("print text", &F::texteImpression, std::string("AB"), std::string("CF")),
        ecrit("print size", &F::valeurImpression, int32_t(60), int32_t(0)),
        ecrit("copy text", &F::texteCopie, std::string("NU"), std::string("CF")),
        ecrit("copy size", &F::valeurCopie, int32_t(30), int32_t(0)),
        ecrit("front plane kept facing", &F::planDeFaceMaintenu, uint8_t(1), uint8_t(0)),
        ecrit("invalid-objects setting written", &F::reglageNonValidesEcrit, uint8_t(1), uint8_t(0)),
        {"remembered planes", [](F& f) { f.plansEnregistres[kPlanIsole].objets[0] = 20; },
         [](const F& f) {
             // Every remembered plane and every object slot in it must be zero, not only the
             // isolated plane the change wrote.
             for (const TplanEnregistre& p : f.plansEnregistres)
                 for (uint8_t o : p.objets)
                     if (o != 0) return false;
             return true;
         }},
        vide("deferred lines", &F::lignesDifferees),
        vide("comment text", &F::texteCommentaire),
        vide("drag state", &F::etatGlisser),
        vide("dialog record", &F::dialogue),
        vide("host buffer", &F::tampon),
        vide("shared-variable record", &F::variablesPartagees),
        vide("prototype table (made on first use)", &F::tableDesPrototypes),
        // Nothing of the objects before the reset: their trails, their
        // records, values, parents and compiled expressions, the sets and
        // steps that name them.
        vide("trace table", &F::tableTraces),
        {"values above 88", [](F& f) { valeur(f, 89) = 4; }, [](const F& f) { return valeur(f, 89) == 0; }},
        {"user object records",
         [](F& f) {
             // Object 14 is the first slot past the 13 objects a reset leaves (Rxyz 1 to ozx 13 in
             // the names text), so it stands for a user object.
             objet(f, 14).nature = kNaturePoint;
             objet(f, 14).style.drapeaux = kStyleMarquesNumeriques;
             // 255 is the highest object number a uint8_t index reaches, so the reset must clear
             // the whole record table.
             objet(f, 255).premierEchantillon = 40;
         },
         [](const F& f) {
             return objet(f, 14).nature == 0 && objet(f, 14).style.drapeaux == 0 &&
                    objet(f, 255).premierEchantillon == 0;
         }},
        {"parents, operand bytes, expressions and their constants",
         [](F& f) {
             // Writes at scattered indices (parent 1, operand byte 4000, expression 3, constant 1)
             // so a reset that clears only the used counters and not the contents is caught.
             parent(f, 1) = 7;
             octetOperande(f, 4000) = 9;
             expressionParametre(f, 3).nombreOctets = 5;
             constanteExpression(f, 1) = 2.5;
         },
         [](const F& f) {
             return parent(f, 1) == 0 && octetOperande(f, 4000) == 0 &&
                    expressionParametre(f, 3).nombreOctets == 0 && constanteExpression(f, 1) == 0;
         }},
        ensembleVide("objects changed by the host's lines", &F::objetsChangesParHote),
        ensembleVide("plane set", &F::ensemblePlan),
        {"replay steps",
         [](F& f) {
             // Count, a stored step and the current step are all changed, and all three must come
             // back to zero.
             f.nombreEtapes = 2;
             f.etapes[1] = 20;
             f.etapeCourante = 1;
         },
         [](const F& f) { return f.nombreEtapes == 0 && f.etapes[1] == 0 && f.etapeCourante == 0; }},
        ecrit("visible polyhedra", &F::nombrePolyedresVisibles, uint8_t(3), uint8_t(0)),
        {"drawing data and display elements of every object (their tables stay)",
         [](F& f) {
             // Makes the two tables only if absent, then gives elements 20 and 255 an entry so the
             // check sees whether the reset empties every element.
             if (!f.tableElementsSolides) creeTableElementsSolides(f.tableElementsSolides);
             if (!f.blocDessin) creeBlocDessin(f.blocDessin);
             f.tableElementsSolides->elements[20].reset(new TElementSolide);
             f.tableElementsSolides->elements[255].reset(new TElementSolide);
             f.blocDessin->elements[20].reset(new TelementDessin);
         },
         [](const F& f) {
             // A missing table counts as a failure: the reset must empty the elements but keep
             // both tables.
             if (!f.tableElementsSolides || !f.blocDessin) return false;
             for (const PElementSolide& e : f.tableElementsSolides->elements)
                 if (e) return false;
             for (const PElementDessin& e : f.blocDessin->elements)
                 if (e) return false;
             return true;
         }},
        recree("extension table", &F::tableAnnexes),
        recree("polyhedra table", &F::tableDesPolyedres),
        recree("mesh table", &F::tableMaillages),
        recree("function table", &F::tableDesFonctions),
        {"sample contents", [](F& f) { echantillon(f, 9000).x = 5; },
         [](const F& f) { return !f.echantillons || (*f.echantillons)[9000].x == 0; }},
        {"built-in values", [](F& f) { valeur(f, 4) = 3; }, [](const F& f) { return valeur(f, 4) == 1.0; }},
        {"built-in object record",
         [](F& f) {
             // Object 11 is the built-in oxy; every field gets a non-default value and its flags
             // are cleared, so a pass shows the reset rebuilds the built-in record, including the
             // kDrapeauProtege flag.
             TObjetFigure& o = objet(f, 11);
             o.nombreParents = 2;
             o.uniteLongueur = 2;
             o.nonDefini = 1;
             o.objetLimite = 5;
             o.emplacementSolide = 3;
             o.style.drapeaux = 0x0100;
             o.style.rouge = 200;
             o.drapeaux = 0;
         },
         [](const F& f) {
             const TObjetFigure& o = objet(f, 11);
             return o.nombreParents == 0 && o.uniteLongueur == 0 && o.nonDefini == 0 && o.objetLimite == 0 &&
                    o.emplacementSolide == 0 && o.style.drapeaux == 0 && o.style.rouge == 0 &&
                    o.drapeaux == kDrapeauProtege;
         }},
    };
}

// Fields the reset must leave as they are: window handles, the figure's own number, file path,
// host state and tables it owns.
std::vector<Champ> champsGardes() {
    return {
        garde("drawing window", &F::fenetreDessin, uint32_t(7)),
        garde("host window", &F::fenetreHote, uint32_t(8)),
        garde("form window", &F::fenetreForme, uint32_t(9)),
        garde("own number", &F::numeroFigure, int32_t(12)),
        garde("background colour", &F::couleurFond, uint32_t(0x00FF00)),
        garde("window title", &F::titreFenetre, std::string("titre : ")),
        garde("file path", &F::cheminFichier, std::string("/tmp/cube.k3v")),
        garde("initial text failed", &F::texteInitialEchoue, uint8_t(1)),
        garde("image width", &F::largeurImage, int32_t(800)),
        garde("clock running", &F::horlogeEnMarche, uint8_t(1)),
        garde("popup menu built", &F::menuContextuelConstruit, uint8_t(1)),
        garde("byte after the isolated-plane flags", &F::tourneVersPlanIsole, uint8_t(0)),
        garde("query mode", &F::modeRequete, uint8_t(1)),
        garde("host lines running", &F::lignesHoteEnCours, uint8_t(1)),
        garde("text modified", &F::texteModifie, uint8_t(1)),
        gardePointeur("pending text", &F::texteEnAttente),
        gardePointeur("drawing-data table", &F::tableElementsSolides),
        gardePointeur("display list", &F::blocDessin),
        gardePointeur("view history", &F::historiqueVues),
        gardePointeur("background picture", &F::imageFond),
    };
}

// The fixture supplies `figureNeuve`, which the tests below use to get a set-up figure.
class Reinitialisation : public BancRegistre {};

TEST_F(Reinitialisation, WritesItsFieldsAndKeepsTheOthers) {
    // Puts 1 in the shared table first, so that value agrees with the 1 the "invalid objects: from
    // the shared table" entry expects after its change wrote 0.
    TQTableDesVariablesPartagees()->objetsInvalidesDefaut = 1;
    auto figure = figureNeuve();
    F& f = *figure;
    // Both lists are joined so that every field is changed before one reset; a reset that writes a
    // kept field, or skips a written one, then shows in that field's own entry.
    const std::vector<Champ> champs = [] {
        auto v = champsEcrits();
        auto g = champsGardes();
        v.insert(v.end(), g.begin(), g.end());
        return v;
    }();
    for (const Champ& c : champs)
        c.change(f);
    // One reset for all entries: each check sees the state left by this call alone.
    reinitialiseFigure(f);
    for (const Champ& c : champs)
        EXPECT_TRUE(c.verifie(f)) << c.nom;
    // After the reset the names text is back to the 13 built-in names, and object 11 is still
    // found under the name oxy.
    EXPECT_EQ(nomObjet(f, 11), "oxy");
}

// Grows the formula text and the constant count on each round and expects both empty after each
// reset.
TEST_F(Reinitialisation, RepeatedResetsDoNotFillTheTables) {
    // Counters and texts that user objects fill start again from empty, so a
    // figure reset many times (undo, editor) never becomes full.
    auto figure = figureNeuve();
    F& f = *figure;
    // Three rounds of 30000 characters: without the reset emptying the text, it would reach 90000
    // characters.
    for (int fois = 0; fois < 3; ++fois) {
        f.texteDesFormules += std::string(30000, 'x');
        // 900 constants in use; the reset must bring the count to 0 every time, not subtract or
        // keep it.
        f.constantesUtilisees = 900;
        reinitialiseFigure(f);
        EXPECT_TRUE(f.texteDesFormules.empty());
        EXPECT_EQ(f.constantesUtilisees, 0);
    }
}

// Starts from a default-built record rather than `figureNeuve`, and puts values other than the
// defaults in the fields `initialiseFigureNeuve` must set, so each expectation shows that the call
// wrote them.
TEST_F(Reinitialisation, DefaultsOfANewRecord) {
    auto figure = std::make_unique<F>();
    F& f = *figure;
    f.couleurFond = 0;
    f.proprietairePrototypes = nullptr;
    f.texteImpression = "";
    f.tourneVersPlanIsole = 0;
    f.largeurImage = 1;
    // A pending text that must be gone after initialisation.
    f.texteEnAttente = std::make_unique<std::string>("x");
    // The table is dropped first so the expectation below shows that initialisation creates it.
    f.tableElementsSolides.reset();
    initialiseFigureNeuve(f);
    // The default image size is 491 by 263, written over the 1 set above.
    EXPECT_EQ(f.largeurImage, 491);
    EXPECT_EQ(f.hauteurImage, 263);
    EXPECT_EQ(f.couleurFond, 0xFFFFFFu);
    // A new record owns its own prototypes: the owner pointer is the record itself.
    EXPECT_EQ(f.proprietairePrototypes, &f);
    EXPECT_EQ(f.texteImpression, "CF");
    EXPECT_EQ(f.texteCopie, "CF");
    // The call sets this byte to 1, whereas the reset keeps it (the 0 in the kept fields survives
    // a reset).
    EXPECT_EQ(f.tourneVersPlanIsole, 1);
    EXPECT_FALSE(f.texteEnAttente);
    EXPECT_FALSE(f.tableDesPrototypes);
    EXPECT_TRUE(f.tableElementsSolides);
    EXPECT_TRUE(f.blocDessin);
    EXPECT_FALSE(f.echantillons); // made by the first sample written
    // A new record starts with the 13 built-in objects, the same count a reset leaves.
    EXPECT_EQ(f.nombreObjets, 13);
}

} // namespace
} // namespace km32::essai
