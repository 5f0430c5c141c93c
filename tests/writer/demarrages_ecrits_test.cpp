// A start line that runs the commands of a key is written with the key's
// word in the language applied, as the key of a command object is: a figure
// typed in any language saves in every language and its file opens again,
// whatever key the line names (the words of the space, of no key and of the
// hand, a letter, a digit, a CTRL- key). And a save refused for a line that
// would not read back names the object the line's arguments name, or none,
// alike in the three languages: the words of a pattern ("time(s)" in
// English) name no object.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banc_sauvegarde.h"
#include "base/texte.h"
#include "model/objets_figure.h"
#include "phrases/phrase.h"
#include "text/comparaison_figures.h"
#include "text/ecriture_figure.h"
#include "texte_de_bloc.h"

namespace km32 {
namespace {

using essais::texteDeBloc;

using essais::BancSauvegarde;

std::string ligneEnLangue(uint16_t phrase, uint16_t langue, const std::string& parametres) {
    return texteAvecParametres(phraseDeNumeroEnLangue(phrase, langue), parametres);
}

// A figure text of the language: header, lines, end.
std::string texteEnLangue(uint16_t langue, const std::vector<std::string>& lignes) {
    std::string t = phraseDeNumeroEnLangue(uint16_t(2253 + langue), langue) + "\r\n";
    for (const std::string& l : lignes)
        t += l + "\r\n";
    return t + phraseDeNumeroEnLangue(2245, langue);
}

// A key as a start line or a command names it in a language: a word
// (phrase) or a name that every language shares.
struct Touche {
    uint16_t phrase;
    const char* nom;
    std::string enLangue(uint16_t langue) const {
        if (phrase == 0) return nom;
        std::string mot = phraseDeNumeroEnLangue(phrase, langue);
        return phrase == 4417 ? enMajuscules(mot) : mot;
    }
};
const Touche kTouches[] = {{2443, ""}, {4417, ""}, {2525, ""}, {0, "Q"}, {0, "7"}, {0, "CTRL-A"}};

using DemarragesEcrits = BancSauvegarde;

TEST_F(DemarragesEcrits, AStartLineOnAKeyIsWrittenWithTheKeyWordOfTheAppliedLanguage) {
    for (const Touche& touche : kTouches)
        for (const uint16_t lue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
            const std::string cle = touche.enLangue(lue);
            SCOPED_TRACE("key " + cle + ", typed in language " + std::to_string(lue));
            KMappliqueLangue(int16_t(lue));
            const std::string texte = texteEnLangue(
                lue, {ligneEnLangue(2201, lue, "1;a"), ligneEnLangue(2201, lue, "a+1;b"),
                      ligneEnLangue(2130, lue, "b;a;b;" + cle + ";K"), ligneEnLangue(2266, lue, "2;" + cle)});
            const int16_t n = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
            ASSERT_GT(n, 0);
            ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
            for (const uint16_t ecrite : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
                SCOPED_TRACE("saved in language " + std::to_string(ecrite));
                KMappliqueLangue(int16_t(ecrite));
                const std::string fichier = (dossier / "demarrage.k3v").string();
                ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde());
                const std::string ecrit = texteDeBloc(KMTexteFigure(n));
                const std::string attendue = ligneEnLangue(2266, ecrite, "2;" + touche.enLangue(ecrite));
                // The key read as the language reads it: in any case.
                EXPECT_NE(enMajuscules(ecrit).find("\r\n" + enMajuscules(attendue) + "\r\n"),
                          std::string::npos)
                    << ecrit;
                const int16_t relue = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
                ASSERT_GT(relue, 0);
                EXPECT_EQ(KMLigneEnErreur(relue), 0);
                EXPECT_EQ(texteDeBloc(KMTexteFigure(relue)), ecrit);
                KMDetruitFigure(relue);
            }
            KMDetruitFigure(n);
            KMappliqueLangue(1);
        }
}

// A stored start line whose count no longer reads (0) is refused at the
// save in every language; its words name no object, its arguments may.
TEST_F(DemarragesEcrits, ARefusedStartLineNamesTheSameObjectInEveryLanguage) {
    const struct {
        const char* stockee;
        const char* objet; // "" for none
    } cas[] = {
        {";\\;2266;\\;0;\\;Y", ""},
        {";\\;2267;\\;0;\\;c1", "c1"},
    };
    for (const auto& c : cas)
        for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
            SCOPED_TRACE(std::string(c.stockee) + ", language " + std::to_string(langue));
            KMappliqueLangue(1);
            const int16_t n = KMCreeFigEtRenvoieNumero(
                0, nullptr,
                "Figure Kalmetra\r\nP point de coordonn\xE9"
                "es (1,2,3) dans le rep\xE8re Rxyz\r\nc1 (touche Y) dessin en bloc de P\r\nFin de la figure",
                "");
            ASSERT_GT(n, 0);
            TfigureKalmetra& f = *figureDeNumero(n);
            f.lignesDifferees = std::make_unique<std::string>(c.stockee);
            KMappliqueLangue(int16_t(langue));
            const std::string texte = ecritTexteFigure(f);
            const std::string debut = langue == kLangueAllemande  ? "Anfangen"
                                      : langue == kLangueAnglaise ? "Start"
                                                                  : "D\xE9marrer";
            uint16_t numero = 0, k = 1;
            for (std::size_t p = 0; p < texte.size(); p = texte.find("\r\n", p) + 2, ++k) {
                if (texte.compare(p, debut.size(), debut) == 0) numero = k;
                if (texte.find("\r\n", p) == std::string::npos) break;
            }
            ASSERT_GT(numero, 0) << texte;
            const int i = objetDeLaLigne(f, texte, numero);
            EXPECT_EQ(i ? nomObjet(f, i) : std::string(), c.objet) << ligneDuTexte(texte, numero);

            // The box of the save says the same.
            const std::string fichier = (dossier / "refus.k3v").string();
            ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 1);
            const std::string refus = texteDeBloc(KMTexteErreurSauvegarde());
            const std::string modele = phraseDeNumeroEnLangue(*c.objet ? 9958 : 9975, langue);
            // The words between the line number and the quoted line.
            const std::string milieu =
                modele.substr(modele.find("#1") + 2, modele.find('"') - modele.find("#1") - 2);
            std::string attendu = milieu;
            const std::size_t trois = attendu.find("#3");
            if (trois != std::string::npos) attendu.replace(trois, 2, c.objet);
            EXPECT_NE(refus.find(attendu), std::string::npos) << refus;
            KMDetruitFigure(n);
        }
}

} // namespace
} // namespace km32
