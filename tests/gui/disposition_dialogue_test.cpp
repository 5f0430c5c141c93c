// The construction dialog laid out for the toolkit's real font, at its own
// scale and at 1.5 times it: for every kind of row (answers beside and under
// their prompts, long and short, the option lists, the unit list at the
// right edge, a subtitle, the palette and its button), no control lies over
// another or over a prompt the dialog paints, every caption fits its widget,
// everything stays in the window, and the rows keep their order and grouping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "disposition_reelle.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "base/texte.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "platform/mesures_texte.h"

namespace km32::tests {
namespace {

namespace p = platform;

const char* const kFigure = "Kalmetra figure (English)\r\n"
                            "A point with coordinates (-4,0,0) in coordinate system Rxyz\r\n"
                            "B point with coordinates (4,0,0) in coordinate system Rxyz\r\n"
                            "s segment [AB]\r\n"
                            "R coordinate system (B,vec(i),vec(j),vec(k))\r\n";

struct CasDialogue {
    uint16_t commande;
    const char* quoi;
};

const CasDialogue kCas[] = {
    {128, "two short answers beside their prompts"},
    {57, "an expression under its prompt, the palette and its button"},
    {58, "the list of coordinate systems and long expressions beside their prompts"},
    {50, "the list of angle units"},
    {124, "a yes/no list and the reference unit's list at the right edge"},
    {137, "answers beside and under their prompts in one dialog"},
    {61, "a subtitle, three lists of objects and a key"},
    {95, "long texts under their prompts"},
    {21, "a subtitle over an expression under its prompt"},
    {90, "the rename dialog: a subtitle over two long texts under their prompts"},
};

// What the dialog paints under its controls: the palette's cells. (Its
// prompts are the toolkit's labels, checked as controls: at 1.5 times they
// grow with the fields and buttons, where the painted ones stayed small.)
std::vector<ZonePeinte> zonesPeintes(const TFenDialog& d) {
    std::vector<ZonePeinte> z;
    if (d.paletteActive)
        for (const p::Rectangle& r : d.palette.cellules)
            z.push_back({"palette cell", r});
    return z;
}

const ControleVu* controle(const std::vector<ControleVu>& v, const std::string& genre, int numero) {
    for (const ControleVu& c : v)
        if (c.genre == genre && c.numero == numero) return &c;
    return nullptr;
}

class DispositionDialogue : public ::testing::TestWithParam<double> {};

TEST_P(DispositionDialogue, EveryKindOfRowStandsApartHoldsItsTextAndKeepsItsOrder) {
    if (!dansEnfantAEchelle(GetParam())) return;
    const std::unique_ptr<BancReel> banc = demarreBanc(kFigure);
    if (!banc) return;
    ASSERT_TRUE(p::mesuresReelles());
    for (const CasDialogue& cas : kCas) {
        SCOPED_TRACE(std::to_string(cas.commande) + ": " + cas.quoi);
        ouvreDialogueCommande(banc->figure(), cas.commande);
        TFenDialog* d = fenetreDialogue();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(banc->attendsForme(d->fenetre)) << "the dialog's widgets did not show";
        const std::vector<ControleVu> vus = controlesVisibles(d->fenetre);
        const p::Rectangle client{0, 0, d->largeur, d->hauteur};
        EXPECT_EQ(p::rectangleClient(d->fenetre), client);
        EXPECT_EQ(defautsDisposition(vus, zonesPeintes(*d), client), std::vector<std::string>{})
            << enTexte(defautsDisposition(vus, zonesPeintes(*d), client));

        // Each prompt is a label of its own text, in the box the layout
        // gave it (which holds the text at the toolkit's scale: see above).
        std::vector<std::pair<std::string, p::Rectangle>> invites;
        for (const TListeDialogue* l : {&d->listeOptions, &d->listeUnites})
            if (l->visible && !l->invite.empty()) invites.emplace_back(l->invite, l->cadreInvite);
        for (int k = 1; k <= kChampsDialogue; ++k) {
            const TChampDialogue& c = d->champs[std::size_t(k)];
            if (c.visible && !c.invite.empty()) invites.emplace_back(c.invite, c.cadreInvite);
        }
        for (const auto& [invite, cadre] : invites) {
            const ControleVu* vu = nullptr;
            for (const ControleVu& c : vus)
                if (c.genre == "label" && c.texte == utf8DeWindows1252(texteEtiquetteInvite(invite))) vu = &c;
            ASSERT_NE(vu, nullptr) << invite;
            EXPECT_EQ(vu->cadre, cadre) << invite;
        }
        // The subtitle is a label of its own text too, inside its framed
        // band and above the rows: at 1.5 times it grows with the rest.
        if (d->dialogue.phraseSousTitre != 0) {
            const ControleVu* vu = nullptr;
            for (const ControleVu& c : vus)
                if (c.genre == "label" && c.texte == utf8DeWindows1252(d->sousTitre)) vu = &c;
            ASSERT_NE(vu, nullptr) << d->sousTitre;
            EXPECT_EQ(vu->cadre, d->cadreSousTitre);
            const p::TailleControle t = p::tailleEtiquette(d->sousTitre);
            EXPECT_GE(vu->cadre.largeur(), t.largeur);
            EXPECT_GE(vu->cadre.hauteur(), t.hauteur);
            // Inside the band's frame, drawn 3 pixels in from its edges.
            const int32_t hautBande = d->cadreSousTitre.haut - 8, basBande = hautBande + d->hauteurSousTitre;
            EXPECT_LE(vu->cadre.bas, basBande - 3);
            EXPECT_LE(vu->cadre.droite, d->largeur - 3);
            for (const ControleVu& c : vus)
                if (&c != vu && c.genre != "label") {
                    EXPECT_GE(c.cadre.haut, basBande) << c.genre << " " << c.numero;
                }
        }
        // The rows go down in the lines' order; each prompt stands on the
        // left of its entry and level with it, or above it.
        int basPrecedent = 0;
        for (int k = 1; k <= kChampsDialogue; ++k) {
            const TChampDialogue& c = d->champs[std::size_t(k)];
            if (!c.visible) continue;
            const ControleVu* entree = controle(vus, "entry", k);
            ASSERT_NE(entree, nullptr) << "line " << k;
            EXPECT_GE(entree->cadre.haut, basPrecedent) << "line " << k;
            basPrecedent = entree->cadre.bas;
            if (c.sousInvite) {
                EXPECT_LE(c.cadreInvite.bas, entree->cadre.haut) << "line " << k;
            } else {
                EXPECT_LE(c.cadreInvite.droite, entree->cadre.gauche) << "line " << k;
                EXPECT_GE(c.cadreInvite.haut, entree->cadre.haut) << "line " << k;
                EXPECT_LE(c.cadreInvite.bas, entree->cadre.bas) << "line " << k;
            }
        }
        // Help, Cancel and OK from left to right under every row, the
        // palette at the right of the rows.
        const ControleVu *aide = controle(vus, "button", kTagAide),
                         *annuler = controle(vus, "button", kTagAnnuler),
                         *ok = controle(vus, "button", kTagOk);
        ASSERT_TRUE(aide && annuler && ok);
        EXPECT_LT(aide->cadre.droite, annuler->cadre.gauche);
        EXPECT_LT(annuler->cadre.droite, ok->cadre.gauche);
        EXPECT_GE(aide->cadre.haut, basPrecedent);
        if (d->paletteActive) {
            // The expression button shows while an expression field is current.
            EXPECT_EQ(controle(vus, "button", kTagExpression) != nullptr, d->boutonExpressionVisible);
            for (int k = 1; k <= kChampsDialogue; ++k) {
                const ControleVu* e = controle(vus, "entry", k);
                if (e) {
                    EXPECT_LE(e->cadre.droite, cadrePalette(d->palette).gauche) << "line " << k;
                }
            }
        }
        p::envoieMessage(d->fenetre, p::WM_KEYDOWN, p::VK_ESCAPE, 0);
        ASSERT_TRUE(banc->tourne([] { return fenetreDialogue() == nullptr; })) << "Escape did not close it";
    }
}

INSTANTIATE_TEST_SUITE_P(Echelles, DispositionDialogue, ::testing::Values(1.0, 1.5),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return i.param == 1.0 ? std::string("Scale1") : std::string("Scale1_5");
                         });

} // namespace
} // namespace km32::tests
