#pragma once
// The roads a figure takes, run on the generator's edits through the C
// interface, and the checks made after each step:
//   - the edit is run as a typed line (KMExecuteLigneFig, after the undo
//     snapshot a host command takes), as a host's value (KMAffecteScalaire,
//     after the same snapshot) or as a whole text (KMExecuterTexte);
//   - a refused edit names its reason in a message and changes nothing;
//   - the figure is saved with French, English and German applied
//     (KMsauveFigure; a refusal is a fault unless it names the languages
//     in which the figure saves), and each file opens by its name
//     (KMCreeFigEtRenvoieNumero) into the same figure; its text, read as a
//     text in a language drawn at random, gives the same figure too;
//   - undo gives back exactly the figure before, redo the figure after;
//   - every object comes after the objects it names (parents, unit,
//     objects of its expressions), and every object number the figure
//     stores names a live object; after a key, a line that runs commands or
//     a deletion, every such number names the object it named before (by
//     name), or nothing when that object went;
//   - a key whose commands are all undefined leaves the figure as it was.
// "The same figure" is the same text written in French, and the same number
// of objects. A step that breaks a check is a `Faute`, kept with what
// reproduces it: the figure's text before the step and the edit.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../host/banc_hote.h"
#include "../support/dessin_relu.h"
#include "base/garde.h"
#include "drawing/rendu_fichier.h"
#include "generateur.h"
#include "host/fenetre_figure.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/fenetres/palette_styles.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "model/catalogue.h"
#include "model/objets_figure.h"
#include "model/services_texte.h"
#include "platform/boites.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "platform/minuteries.h"
#include "sibling/table_partagee.h"
#include "text/annulation.h"
#include "text/sauvegarde_figure.h"

namespace km32::generateur {

struct Faute {
    std::string cle;     // what broke: "fichier2" (the file saved in English does not open)...
    std::string avant;   // the figure's French text before the step
    std::string edition; // the edit (a line, or the lines of a text)
    int langue = 1;      // the language the edit was written in
    int phrase = 0;      // the pattern the edit was drawn from (0 for a prototype block)
    std::string detail;
};

inline std::string dossierPhrases() {
    return std::string(KM32_EXAMPLES) + "/../data/phrases";
}

class BancGenerateur : public essais::BancHote {
  protected:
    void SetUp() override {
        BancHote::SetUp();
        // Saves go to memory when the system has a memory file system: a
        // save waits for the disk, thousands of times a run. The folder is
        // the process's own: tests run side by side in processes whose
        // fixtures may sit at the same address (the sanitized build lays
        // out memory alike in each), and one's end would empty the other's.
        const std::filesystem::path memoire = "/dev/shm";
        dossier_ =
            (std::filesystem::is_directory(memoire) ? memoire : std::filesystem::temp_directory_path()) /
            ("km32_generateur_" + std::to_string(::getpid()) + "_" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dossier_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dossier_, ec);
        KMappliqueLangue(1);
        BancHote::TearDown();
    }

    std::string texte(int16_t n, int langue) {
        KMappliqueLangue(int16_t(langue));
        return essais::texteDeBloc(KMTexteFigure(n));
    }
    static std::string dernierMessage() {
        const auto& b = platform::boitesDemandees();
        return b.empty() ? std::string() : b.back().texte;
    }
    void commande(int16_t n, uint32_t c) {
        KMMessage m{platform::WM_COMMAND, c, 0, 0};
        traiteMessageKMParNumero(n, &m);
    }
    // The roads with no line to refuse: their refusal is a figure that
    // stays as it was.
    static bool sansLigne(const Edition& e) { return e.route != Route::Ligne && e.route != Route::Texte; }
    // The steps whose drawing is checked against a full redraw: the roads
    // with no line, save command 85, which moves the names of the points
    // apart, whose new places last until the next rebuild of the drawing by
    // design (no text keeps them).
    bool rafraichiAVerifier(const Edition& e) const {
        if (!sansLigne(e) || (e.route == Route::Commande && e.commande == 85)) return false;
        return verifieToujoursRafraichi_ || attenteLevee(Attente::Rafraichissement);
    }
    // Whether the edit runs the commands of a key (a press, the key typed
    // before arrows, the line that runs them).
    static bool lanceCommandes(const Edition& e) {
        return e.route == Route::Touche || (e.route == Route::Fleche && e.touche != 0) || e.executeCommandes;
    }

    // A drag of the free point e.arguments[0] with the mouse, as the user
    // makes it: the figure activated (its window form takes the mouse), the
    // button pressed where the point is drawn, moved, released.
    void glisse(int16_t n, const Edition& e) {
        TfigureKalmetra& f = figure(n);
        const int i = numeroObjetDeNotation(f, e.arguments[0]);
        if (i <= 0) return;
        if (!formeDeNumero(n)) KMMouseDown(n, 1, 0, 1, 1);
        const TKMFen* forme = formeDeNumero(n);
        if (!forme) return;
        const int32_t X = coordonneeEntiere(f, valeurObjet(f, i, 1)),
                      Y = coordonneeEntiere(f, valeurObjet(f, i, 2)),
                      Z = coordonneeEntiere(f, valeurObjet(f, i, 3));
        int x = projetteX(f, X, Y, Z), y = projetteY(f, X, Y, Z);
        auto curseur = [&] {
            platform::fixePositionCurseur(platform::clientVersEcran(forme->fenetre, {x, y}));
        };
        curseur();
        platform::envoieMessage(forme->fenetre, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                                platform::lParamDeCoordonnees(std::max(x, 0), std::max(y, 0)));
        const int dx = std::atoi(e.arguments[1].c_str()), dy = std::atoi(e.arguments[2].c_str());
        for (int k = 0; k < e.fois; ++k) {
            x = e.arguments[3] == "=" ? dx : x + dx;
            y = e.arguments[3] == "=" ? dy : y + dy;
            curseur();
            KMMouseMove(n, 1, 0, float(x), float(y));
        }
        KMMouseUp(n, 1, 0, float(x), float(y));
        platform::distribueJusquAuRepos();
    }
    // The value dialog (command 68): the free number and its value typed in
    // its two lines, validated; a refused value leaves it open, and Escape
    // closes it.
    void dialogueValeur(int16_t n, const Edition& e) {
        commande(n, 68);
        TFenDialog* d = fenetreDialogue();
        if (!d) return;
        for (int k = 1; k <= 2; ++k) {
            platform::envoieMessage(d->fenetre, platform::WM_COMMAND, uint32_t(k), 0);
            TChampDialogue& c = d->champs[std::size_t(k)];
            c.debutSelection = 0;
            c.longueurSelection = uint32_t(c.texte.size());
            for (const char ch : e.arguments[std::size_t(k - 1)])
                platform::envoieMessage(d->fenetre, platform::WM_CHAR, uint8_t(ch), 0);
        }
        platform::envoieMessage(d->fenetre, platform::WM_KEYDOWN, platform::VK_RETURN, 0);
        platform::distribueJusquAuRepos();
        if (TFenDialog* reste = fenetreDialogue()) {
            platform::envoieMessage(reste->fenetre, platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);
            platform::distribueJusquAuRepos();
        }
    }
    // The style palette (command 88): cell e.commande clicked, the objects
    // picked in its reminder list (the cell "drawn" opens it itself), OK,
    // and the palette closed.
    void palette(int16_t n, const Edition& e) {
        commande(n, kCommandeStyles);
        TFenetreStyle* s = paletteStyles();
        if (!s) return;
        auto clic = [](uint32_t fenetre, const platform::Rectangle& r) {
            platform::envoieMessage(fenetre, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                                    platform::lParamDeCoordonnees(r.gauche + 1, r.haut + 1));
            platform::distribueJusquAuRepos();
        };
        clic(s->fenetre, s->cellules[std::size_t(e.commande)]);
        if (!choixRappels()) clic(s->fenetre, s->boutonRappel);
        if (TFenRaPour* c = choixRappels()) {
            for (const std::string& nom : e.arguments) {
                const int i = numeroObjetDeNotation(figure(n), nom);
                for (std::size_t k = 0; k < c->objets.size(); ++k)
                    if (i > 0 && c->objets[k] == i) {
                        platform::envoieMessage(c->fenetre, platform::WM_COMMAND, kTagRappelsClic,
                                                int32_t(k));
                        platform::distribueJusquAuRepos();
                    }
            }
            if (choixRappels()) {
                platform::envoieMessage(choixRappels()->fenetre, platform::WM_COMMAND, kTagRappelsOk, 0);
                platform::distribueJusquAuRepos();
            }
        }
        if (TFenetreStyle* reste = paletteStyles()) {
            platform::envoieMessage(reste->fenetre, platform::WM_COMMAND, kTagPaletteFermer, 0);
            platform::distribueJusquAuRepos();
        }
    }

    // Runs edit e on figure n by its road, with no undo snapshot of the host.
    void joue(int16_t n, const Edition& e) {
        if (e.route == Route::Glisse)
            glisse(n, e);
        else if (e.route == Route::Dialogue)
            dialogueValeur(n, e);
        else if (e.route == Route::Palette)
            palette(n, e);
        else if (e.route == Route::Fleche) {
            if (e.touche) KMKeyPress(n, uint16_t(e.touche - 'A' + 'a'));
            platform::distribueJusquAuRepos();
            for (int k = 0; k < e.fois; ++k) {
                KMKeyDown(n, uint16_t(e.commande));
                platform::distribueJusquAuRepos();
            }
        } else if (e.route == Route::Texte)
            KMExecuterTexte(n, e.ligne.c_str());
        else if (e.route == Route::Commande)
            commande(n, uint32_t(e.commande));
        else if (e.route == Route::Scalaire)
            KMAffecteScalaire(n, e.arguments[0].c_str(), std::strtod(e.arguments[1].c_str(), nullptr));
        else if (e.route == Route::Touche)
            KMKeyPress(n, uint16_t(e.touche >= 'A' && e.touche <= 'Z' ? e.touche - 'A' + 'a' : e.touche));
        else
            KMExecuteLigneFig(n, e.ligne.c_str());
        // The host's loop runs the work the step left for it; a repetition
        // started runs its ticks on the virtual clock.
        platform::distribueJusquAuRepos();
        if (e.horloge > 0) {
            platform::avance(uint32_t(e.horloge));
            platform::distribueJusquAuRepos();
        }
    }
    // The model takes an edit the figure took; after a key press or a
    // deletion it follows the figure's objects (the copies a key made join
    // it, the objects deleted with their dependants leave it).
    void suitLaFigure(int16_t n, Generateur& g, const Edition& e) {
        g.accepte(e);
        const bool commandes = lanceCommandes(e);
        if (commandes || e.suppression) g.resynchronise(noms(n));
        if (commandes) g.ajouteInconnus(noms(n));
    }

    // A figure read by the road of a file or a text gives the same figure as
    // n: its French text and its object count. Empty when it does.
    std::string memeFigure(int16_t n, int16_t m) {
        if (m <= 0) return "no figure number";
        if (KMLigneEnErreur(m) != 0)
            return "stops at line " + std::to_string(KMLigneEnErreur(m)) + ": " + dernierMessage();
        if (KMNombreObjets(m) != KMNombreObjets(n))
            return std::to_string(KMNombreObjets(m)) + " objects instead of " +
                   std::to_string(KMNombreObjets(n));
        const std::string a = texte(n, 1), b = texte(m, 1);
        if (a != b) {
            std::size_t k = 0;
            while (k < a.size() && k < b.size() && a[k] == b[k])
                ++k;
            const std::size_t l = a.rfind('\n', k) == std::string::npos ? 0 : a.rfind('\n', k) + 1;
            return "text differs at \"" + a.substr(l, 80) + "\" / \"" + b.substr(l, 80) + "\"";
        }
        return {};
    }

    // The checks of the file and text roads on figure n.
    void verifieRoutes(int16_t n, std::vector<Faute>& fautes, const Faute& modele, int langueTexte) {
        const std::string chemin = (dossier_ / "figure.k3v").string();
        // Every refused save is a fault, but one that names the languages in
        // which the figure saves (a comment holding this language's end
        // line): the save tells the user what to do, and the text in this
        // language is not expected to read back.
        bool refusParLangue[4] = {};
        for (int langue = 1; langue <= 3; ++langue) {
            KMappliqueLangue(int16_t(langue));
            platform::boitesDemandees().clear();
            std::filesystem::remove(chemin);
            if (KMsauveFigure(n, chemin.c_str()) != 0) {
                refusParLangue[langue] = !etatSauvegarde().languesQuiSauvent.empty();
                if (refusParLangue[langue]) continue;
                Faute f = modele;
                f.cle = "sauvegarde" + std::to_string(langue);
                f.detail = essais::texteDeBloc(KMTexteErreurSauvegarde()) + " " + dernierMessage();
                fautes.push_back(f);
                continue;
            }
            KMappliqueLangue(int16_t(1 + (langue % 3)));
            const int16_t m = KMCreeFigEtRenvoieNumero(hote, chemin.c_str(), nullptr, nullptr);
            const std::string d = memeFigure(n, m);
            if (m > 0) KMDetruitFigure(m);
            if (!d.empty()) {
                Faute f = modele;
                f.cle = "fichier" + std::to_string(langue);
                f.detail = d;
                fautes.push_back(f);
            }
        }
        if (langueTexte >= 1 && langueTexte <= 3 && refusParLangue[langueTexte]) return;
        const std::string t = texte(n, langueTexte);
        platform::boitesDemandees().clear();
        KMappliqueLangue(int16_t(1 + (langueTexte % 3)));
        const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
        const std::string d = memeFigure(n, m);
        if (m > 0) KMDetruitFigure(m);
        if (!d.empty()) {
            Faute f = modele;
            f.cle = "texte" + std::to_string(langueTexte);
            f.detail = d;
            fautes.push_back(f);
        }
    }

    // Runs edit e on figure n and checks it. True when the figure took it.
    bool executeEtVerifie(int16_t n, const Edition& e, std::vector<Faute>& fautes, int langueTexte) {
        Faute modele;
        modele.avant = texte(n, 1);
        modele.edition = e.ligne;
        modele.langue = e.langue;
        modele.phrase = e.phrase;
        const std::string avant = modele.avant;
        const int objetsAvant = KMNombreObjets(n);
        retablissementEnAttente_.reset();
        texteSauve_.clear(); // a step may change the figure and not its text
        platform::boitesDemandees().clear();
        KMappliqueLangue(int16_t(e.langue));
        // A host's line, a figure command and a key take no undo step of
        // their own: the host takes one first, as a host that offers an undo
        // of them does.
        if (e.route != Route::Texte) prendInstantanePourAnnuler(figure(n), figure(n));
        const std::map<std::string, std::string> placesAvant = placesNommees(n);
        const bool nonDefinies = commandesNonDefinies(n, e);
        joue(n, e);
        if (rafraichiAVerifier(e))
            verifieRafraichi(n, fautes, modele, "rafraichissement");
        const bool sansLigne = BancGenerateur::sansLigne(e);
        const int erreur = sansLigne ? 0 : KMLigneEnErreur(n);
        const std::string apres = texte(n, 1);
        derniereChange_ = apres != avant;
        if (erreur == 0) verifieNumerosSuivis(n, e, placesAvant, fautes, modele);
        if (erreur == 0 && nonDefinies && apres != avant) {
            Faute f = modele;
            f.cle = "commande_non_definie";
            f.detail =
                "the commands run were all undefined, and yet the figure changed: " + memeTexte(avant, apres);
            fautes.push_back(f);
        }
        // A figure command, a key or a host's value that changed nothing: the host's
        // snapshot is taken back, nothing more to check.
        if (sansLigne && apres == avant) {
            commande(n, 93);
            retablissementEnAttente_ = apres;
            verifieTexte(n, fautes, modele, "verification");
            return true;
        }
        if (erreur != 0) {
            // Refused: its reason was shown, and nothing changed (lines run
            // together keep what the lines before the refused one did, which
            // the undo of the host's snapshot takes back).
            const bool lignesAvant = e.route == Route::Ligne && erreur > 1;
            if (!lignesAvant && (apres != avant || KMNombreObjets(n) != objetsAvant)) {
                Faute f = modele;
                f.cle = "refus_modifie";
                f.detail = "refused at line " + std::to_string(erreur) + " (" + dernierMessage() +
                           ") and yet the figure changed";
                fautes.push_back(f);
            }
            if (e.route == Route::Ligne) {
                commande(n, 93); // the snapshot taken for nothing
                retablissementEnAttente_ = apres;
            }
            if (texte(n, 1) != avant) {
                Faute f = modele;
                f.cle = "refus_annulation";
                f.detail = "undo after a refused line does not give back the figure";
                fautes.push_back(f);
            }
            return false;
        }
        // A whole text that gives the figure it replaces (a line that
        // redefines an object as it already is) takes no undo step: an undo
        // goes to the step before, nothing of this edit to check.
        if (e.route == Route::Texte && apres == avant && KMNombreObjets(n) == objetsAvant) {
            verifieTexte(n, fautes, modele, "verification");
            return true;
        }
        const int objetsApres = KMNombreObjets(n);
        verifieTexte(n, fautes, modele, "verification");
        verifieRoutes(n, fautes, modele, langueTexte);
        // Undo gives back the figure before, redo the figure after, in any
        // language applied.
        KMappliqueLangue(int16_t(langueTexte));
        platform::boitesDemandees().clear();
        commande(n, 93);
        if (texte(n, 1) != avant || KMNombreObjets(n) != objetsAvant) {
            Faute f = modele;
            f.cle = "annulation";
            f.detail = "undo: " + memeTexte(avant, texte(n, 1)) + " " + dernierMessage();
            fautes.push_back(f);
        }
        KMappliqueLangue(int16_t(1 + (langueTexte % 3)));
        commande(n, 122);
        if (texte(n, 1) != apres || KMNombreObjets(n) != objetsApres) {
            Faute f = modele;
            f.cle = "retablissement";
            f.detail = "redo: " + memeTexte(apres, texte(n, 1)) + " " + dernierMessage();
            fautes.push_back(f);
        }
        verifieTexte(n, fautes, modele, "verification_retablissement");
        if (e.route == Route::Ligne)
            verifieChangementEntreAnnulerEtRetablir(n, e, modele, avant, apres, fautes);
        return true;
    }

    // The figure's text reads back whole, is written again the same and
    // gives the same figure, object by object (KMVerifieTexteFigure 0).
    void verifieTexte(int16_t n, std::vector<Faute>& fautes, const Faute& modele, const char* cle) {
        verifieOrdreEtListes(n, fautes, modele, cle);
        verifieDessin(n, fautes, modele, cle);
        verifieSauveEtGraines(n, fautes, modele, cle);
        const int32_t v = KMVerifieTexteFigure(n);
        if (v == 0) return;
        Faute f = modele;
        f.cle = cle;
        f.detail = "the figure's text stops, is written differently or gives another figure from its line " +
                   std::to_string(v);
        fautes.push_back(f);
    }

    // The drawing of figure n as its SVG page: the figure drawn again first (a
    // host's lines run without a redraw leave the drawing of before, which the
    // next paint replaces), then copied to the clipboard, its ids numbered
    // again. Empty when the copy failed.
    static std::string pageSvgDuDessin(int16_t n) {
        KMRedessineBrutal(n);
        if (KMCopierDessin(n) == 0) return {};
        return essais::svgRenumerote(essais::texteDeBloc(KMPressePapiersDessin(0)));
    }

    // The figure's drawing as it stands, with no redraw, as an SVG page.
    std::string pageTelleQuelle(int16_t n) {
        TfigureKalmetra& f = figure(n);
        const std::filesystem::path chemin = dossier_ / "dessin.svg";
        {
            const GardeValeur<uint32_t> sansHote(f.fenetreHote, 0);
            if (!ecritDessinFigure(f, chemin.string(), FormatDessin::Svg)) return {};
        }
        return essais::pageSvgNormalisee(chemin);
    }
    // A step of the host's own (a key, a drag, a dialog, the palette, a
    // host's value, a figure command) redraws what it changed: its drawing
    // as it stands is the drawing a full redraw gives (key "rafraichissement").
    void verifieRafraichi(int16_t n, std::vector<Faute>& fautes, const Faute& modele, const char* cle) {
        if (essais::dessinHorsDuTexte(figure(n)) != nullptr) return;
        const std::string telleQuelle = pageTelleQuelle(n);
        KMRedessineBrutal(n);
        const std::string redessinee = pageTelleQuelle(n);
        if (telleQuelle == redessinee) return;
        Faute f = modele;
        f.cle = cle;
        f.detail = "shown before a full redraw: " + essais::differenceDePages(telleQuelle, redessinee);
        fautes.push_back(f);
    }

    // Every figure a step gives saves with each language applied (a refusal
    // must name the languages in which it saves: key "sauve_" and what the
    // step was), and its text read with two seeds of the random generator
    // gives one figure (key "graines_"): what a text leaves to chance is
    // written when it is saved. Each text is checked once a step.
    void verifieSauveEtGraines(int16_t n, std::vector<Faute>& fautes, const Faute& modele, const char* cle) {
        const uint16_t langue = TQTableDesVariablesPartagees()->langueAppliquee;
        const std::string t = texte(n, 1);
        if (t == texteSauve_) {
            KMappliqueLangue(int16_t(langue));
            return;
        }
        texteSauve_ = t;
        const std::string chemin = (dossier_ / "etape.k3v").string();
        for (int l = 1; l <= 3; ++l) {
            KMappliqueLangue(int16_t(l));
            platform::boitesDemandees().clear();
            if (KMsauveFigure(n, chemin.c_str()) == 0 || !etatSauvegarde().languesQuiSauvent.empty())
                continue;
            Faute f = modele;
            f.cle = std::string("sauve_") + cle;
            f.detail = "language " + std::to_string(l) + ": " +
                       essais::texteDeBloc(KMTexteErreurSauvegarde()) + " " + dernierMessage();
            fautes.push_back(f);
            break;
        }
        KMappliqueLangue(1);
        std::string lus[2];
        for (int k = 0; k < 2; ++k) {
            KMImposeGraineHasard(uint64_t(20261213 + 7919 * k));
            const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
            if (m <= 0) break;
            lus[k] = KMLigneEnErreur(m) == 0 ? texte(m, 1) + "\n" + std::to_string(KMNombreObjets(m)) : "";
            KMDetruitFigure(m);
        }
        if (lus[0] != lus[1]) {
            Faute f = modele;
            f.cle = std::string("graines_") + cle;
            f.detail = memeTexte(lus[0], lus[1]);
            fautes.push_back(f);
        }
        KMappliqueLangue(int16_t(langue));
    }

    // The figure draws as its own text opened fresh in a new figure draws
    // (key "dessin_" and what the step was), but where its state is one no
    // text gives again (dessinHorsDuTexte). The fresh figure's page is kept
    // for its text and settings: steps that leave the text as it was (undo
    // and redo checks, a key that moved nothing) draw only the figure.
    void verifieDessin(int16_t n, std::vector<Faute>& fautes, const Faute& modele, const char* cle) {
        if (essais::dessinHorsDuTexte(figure(n)) != nullptr) return;
        const std::string avant = pageSvgDuDessin(n);
        const std::string t = essais::texteDeBloc(KMTexteFigure(n));
        const std::string reglages = essais::reglagesHorsTexte(figure(n));
        if (t != texteDessine_ || reglages != reglagesDessines_) {
            const uint16_t langue = TQTableDesVariablesPartagees()->langueAppliquee;
            const int16_t m = KMCreeFigEtRenvoieNumero(hote, nullptr, t.c_str(), nullptr);
            KMappliqueLangue(int16_t(langue));
            if (m <= 0) return; // the text road's own checks report a text that does not open
            essais::reprendReglagesHorsTexte(figure(n), figure(m));
            const bool lu = KMLigneEnErreur(m) == 0;
            pageDuTexte_ = lu ? pageSvgDuDessin(m) : std::string();
            KMDetruitFigure(m);
            KMRedessineBrutal(n);
            if (!lu) return; // likewise
            texteDessine_ = t;
            reglagesDessines_ = reglages;
        }
        if (avant == pageDuTexte_) return;
        Faute f = modele;
        f.cle = std::string("dessin_") + cle;
        f.detail = essais::differenceDePages(avant, pageDuTexte_);
        fautes.push_back(f);
    }

    // Every object after each object it names (its parents, unit and the
    // objects of its expressions: key "ordre"), and every object number the
    // figure stores naming a live object ("liste_morte"): glued points,
    // limits, colour sources, the traced, designated and host-changed sets,
    // the active and last moved free objects, the defaults and the planes.
    // `cle` says after what ("verification", after an undo...).
    void verifieOrdreEtListes(int16_t n, std::vector<Faute>& fautes, const Faute& modele, const char* cle) {
        const TfigureKalmetra& f = figure(n);
        std::string ordre, mortes;
        auto nom = [&](int i) {
            return i >= 1 && i <= f.nombreObjets ? nomObjet(f, i) : "#" + std::to_string(i);
        };
        auto vivant = [&](int x, const std::string& quoi) {
            if (x > f.nombreObjets) mortes += " " + quoi + " names object " + std::to_string(x) + ";";
        };
        auto ensemble = [&](const TEnsembleObjets& e, const char* quoi) {
            for (int x = f.nombreObjets + 1; x <= kMaxObjets; ++x)
                if (e.test(std::size_t(x))) vivant(x, quoi);
        };
        for (int i = kObjetsPredefinis + 1; i <= f.nombreObjets; ++i) {
            const TObjetFigure& o = objet(f, i);
            const TEnsembleObjets a = ensembleDesAntecedents(f, i);
            for (int x = i; x <= kMaxObjets; ++x)
                if (a.test(std::size_t(x)))
                    ordre += " " + nom(i) + " (" + std::to_string(i) + ") is built from " + nom(x) + " (" +
                             std::to_string(x) + ");";
            vivant(o.pointColle, nom(i) + "'s glue");
            if (estObjetDessinable(o)) vivant(o.objetLimite, nom(i) + "'s limit");
            for (const uint8_t c : o.sourcesCouleur)
                vivant(c, nom(i) + "'s colour source");
        }
        ensemble(f.ensembleTrace, "the traced set");
        ensemble(f.ensembleDesigne, "the designated set");
        ensemble(f.objetsChangesParHote, "the objects host lines changed");
        vivant(f.objetLibreActif, "the active free object");
        vivant(f.dernierLibreBouge, "the last moved free object");
        vivant(f.repereParDefaut, "the default frame");
        vivant(f.uniteLongueurParDefaut, "the default unit");
        for (const TplanEnregistre& plan : f.plansEnregistres)
            for (const uint8_t x : plan.objets)
                vivant(x, "a plane of the view");
        for (const auto& [k, d] : {std::pair{"ordre", &ordre}, std::pair{"liste_morte", &mortes}})
            if (!d->empty()) {
                Faute faute = modele;
                faute.cle =
                    std::string(k) + (std::string(cle) == "verification" ? "" : std::string("_") + cle);
                faute.detail = d->substr(0, 400);
                fautes.push_back(faute);
            }
    }

    // Whether the edit runs the commands of a key (a press, or the line
    // that runs them) and every one of them is undefined: such commands
    // leave the figure as it was. A running repetition (which its key
    // stops) and a table of values (a window) do not count.
    bool commandesNonDefinies(int16_t n, const Edition& e) {
        if (e.touche == 0 || (e.route != Route::Touche && !(e.executeCommandes && e.phrase == 2297)))
            return false;
        const TfigureKalmetra& f = figure(n);
        bool une = false;
        for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
            const TObjetFigure& o = objet(f, i);
            if (o.nature != kNatureCommande || toucheObjet(o) != uint8_t(e.touche)) continue;
            if (!o.nonDefini || o.codeConstruction == construction::kToucheTableau) return false;
            if (o.codeConstruction == construction::kToucheRepeter && o.premierEchantillon != 0) return false;
            une = true;
        }
        return une;
    }

    // What each place of the figure that holds object numbers names, by
    // name: its key says the place (and the object it belongs to), its value
    // the names it holds. The places a command may set on purpose (the
    // traced and designated sets, the active and last moved free objects)
    // have keys that begin with "*".
    std::map<std::string, std::string> placesNommees(int16_t n) {
        const TfigureKalmetra& f = figure(n);
        std::map<std::string, std::string> r;
        auto nom = [&](int i) {
            return i == 0 ? std::string() : i <= f.nombreObjets ? nomObjet(f, i) : "#" + std::to_string(i);
        };
        auto ensemble = [&](const std::string& cle, const TEnsembleObjets& e) {
            std::string noms;
            for (int x = 1; x <= kMaxObjets; ++x)
                if (e.test(std::size_t(x))) noms += nom(x) + "\n";
            r[cle] = noms;
        };
        for (int i = 1; i <= f.nombreObjets; ++i) {
            const TObjetFigure& o = objet(f, i);
            const std::string de = " of " + nom(i);
            r["glue" + de] = nom(o.pointColle);
            r["limit" + de] = nom(o.objetLimite);
            r["unit" + de] = nom(o.uniteLongueur);
            for (int c = 0; c < 3; ++c)
                r["colour source " + std::to_string(c) + de] = nom(o.sourcesCouleur[c]);
            // A running repetition's timer is its own number.
            if (o.nature == kNatureCommande && o.codeConstruction == construction::kToucheRepeter)
                r["timer" + de] = o.premierEchantillon == 0 ? std::string() : nom(o.premierEchantillon);
        }
        ensemble("the code-247 set", f.ensembleSecondeDirection);
        ensemble("the free parameter lines", f.ensembleParametresLibres);
        ensemble("the tables changed", f.ensembleTablesValeurs);
        ensemble("*the traced set", f.ensembleTrace);
        ensemble("*the designated set", f.ensembleDesigne);
        r["*the active free object"] = nom(f.objetLibreActif);
        r["*the last moved free object"] = nom(f.dernierLibreBouge);
        r["the default frame"] = nom(f.repereParDefaut);
        r["the default unit"] = nom(f.uniteLongueurParDefaut);
        for (int p = 0; p < 2; ++p) {
            std::string plan;
            for (const uint8_t x : f.plansEnregistres[p].objets)
                if (x != 0) plan += nom(x) + "\n";
            r["plane " + std::to_string(p)] = plan;
        }
        std::string etapes;
        for (int k = 1; k <= f.nombreEtapes && f.modePasAPas; ++k)
            etapes += nom(f.etapes[std::size_t(k)]) + "\n";
        r["the replay"] = etapes;
        return r;
    }

    // After a key, a line that runs commands or a deletion, every place
    // names the objects it named before the step (key "numero_suivi"): the
    // same names, less those that went, plus objects made by the step. A
    // place of an object that went is not compared; the places a command
    // sets on purpose only after a deletion; a timer always names its own
    // command.
    void verifieNumerosSuivis(int16_t n, const Edition& e, const std::map<std::string, std::string>& avant,
                              std::vector<Faute>& fautes, const Faute& modele) {
        if (!lanceCommandes(e) && !e.suppression) return;
        const TfigureKalmetra& f = figure(n);
        std::set<std::string> vivants, anciens;
        for (int i = 1; i <= f.nombreObjets; ++i)
            vivants.insert(nomObjet(f, i));
        for (const auto& [cle, noms] : avant)
            if (cle.rfind("glue of ", 0) == 0) anciens.insert(cle.substr(8));
        auto decoupe = [](const std::string& t) {
            std::set<std::string> r;
            std::size_t d = 0;
            for (std::size_t k = t.find('\n'); k != std::string::npos; d = k + 1, k = t.find('\n', d))
                r.insert(t.substr(d, k - d));
            if (d < t.size()) r.insert(t.substr(d));
            return r;
        };
        const std::map<std::string, std::string> apres = placesNommees(n);
        std::string detail;
        for (const auto& [cle, noms] : avant) {
            const auto a = apres.find(cle);
            if (a == apres.end()) continue; // its object went
            if (cle[0] == '*' && !e.suppression) continue;
            if (cle.rfind("timer of ", 0) == 0) {
                if (!a->second.empty() && a->second != cle.substr(9))
                    detail += " the timer of " + cle.substr(9) + " is " + a->second + "'s;";
                continue;
            }
            std::set<std::string> attendus;
            for (const std::string& x : decoupe(noms))
                if (vivants.count(x)) attendus.insert(x);
            std::set<std::string> trouves;
            for (const std::string& x : decoupe(a->second))
                if (anciens.count(x)) trouves.insert(x); // objects the step made may join
            // A default whose object went falls back on the built-in one; a
            // plane one of whose objects went is cleared whole.
            const bool parti = attendus.size() < decoupe(noms).size();
            if ((cle == "the default frame" || cle == "the default unit") && parti) continue;
            if (cle.rfind("plane ", 0) == 0 && parti) attendus.clear();
            if (trouves != attendus) detail += " " + cle + ": " + noms + " -> " + a->second + ";";
        }
        if (detail.empty()) return;
        Faute faute = modele;
        faute.cle = "numero_suivi";
        faute.detail = detail.substr(0, 400);
        fautes.push_back(faute);
    }

    // The figure's object names by number, the built-ins first.
    static std::vector<std::string> noms(int16_t n) {
        std::vector<std::string> r;
        for (int32_t k = 1; k <= KMNombreObjets(n); ++k)
            r.push_back(essais::texteDeBloc(KMNomObjetDeNumero(n, k)));
        return r;
    }

    // One to three undos, then a change or none, then one to three redos,
    // with no check between them. A change that changed the text is never
    // lost or replaced by a redo; with no change, the redos give back the
    // state before the last undo (one undone step can be redone); a change
    // that left the text as it was leaves it so, or gives back that state.
    // The text reads back after every step. The change is a figure command
    // or an edit of the generator run by its road (a command or a line
    // without the host's snapshot: no undo step of its own).
    void annulationsPuisRetablissements(int16_t n, Generateur& g, std::vector<Faute>& fautes) {
        annulationsPuisRetablissements(
            n, [&g](int a, int b) { return g.entier(a, b); }, &g, fautes);
    }
    // The same with the counts, languages and choice of change drawn by
    // `tire` (a, b: a number of [a, b]); without a generator, no change.
    // When the host's last undo left a redo pending and the figure has no
    // older step to undo, the undos find nothing and keep that redo: the
    // redos then give back the state before that undo.
    void annulationsPuisRetablissements(int16_t n, const std::function<int(int, int)>& tire, Generateur* g,
                                        std::vector<Faute>& fautes) {
        const std::optional<std::string> enAttente = std::exchange(retablissementEnAttente_, std::nullopt);
        const bool seulLeRetablissement =
            enAttente && figure(n).retablissementPossible && !figure(n).annulationPossible;
        texteSauve_.clear();
        Faute modele;
        modele.avant = texte(n, 1);
        std::string t = modele.avant, journal;
        std::vector<std::string> avantAnnulation; // the text before each undo that changed it
        // The last undo changed nothing: it found no step left, or it undid a
        // step that changed nothing (a host takes its snapshot before a line
        // that may change nothing); the redo may then give back that text.
        bool derniereVide = false;
        for (int k = tire(1, 3); k > 0; --k) {
            KMappliqueLangue(int16_t(tire(1, 3)));
            commande(n, 93);
            const std::string t2 = texte(n, 1);
            journal += t2 != t ? "undo\n" : "undo (nothing to undo)\n";
            if (t2 != t) avantAnnulation.push_back(t);
            derniereVide = t2 == t;
            t = t2;
            modele.edition = journal;
            verifieTexte(n, fautes, modele, "verification_annulation");
        }
        if (g) g->resynchronise(noms(n));
        const std::string defait = t;
        const int choix = g ? tire(0, 2) : 0;
        bool changement = false;
        if (choix > 0) {
            const int langue = tire(1, 3);
            const Edition e = choix == 1 ? g->commandeFigure(langue) : g->edition(langue, texte(n, langue));
            journal += (e.route == Route::Texte ? std::string("(a text)") : e.ligne) + "\n";
            modele.edition = journal;
            modele.phrase = e.phrase;
            platform::boitesDemandees().clear();
            KMappliqueLangue(int16_t(e.langue));
            joue(n, e);
            if (rafraichiAVerifier(e))
                verifieRafraichi(n, fautes, modele, "rafraichissement");
            const std::string apres = texte(n, 1);
            if (!sansLigne(e) && KMLigneEnErreur(n) != 0) {
                // Lines run together keep what the lines before the refused
                // one did.
                const bool lignesAvant = e.route == Route::Ligne && KMLigneEnErreur(n) > 1;
                if (apres != defait && !lignesAvant) {
                    Faute f = modele;
                    f.cle = "refus_modifie";
                    f.detail = "refused after undos (" + dernierMessage() + ") and yet the figure changed";
                    fautes.push_back(f);
                }
            } else {
                suitLaFigure(n, *g, e);
                verifieTexte(n, fautes, modele, "verification");
            }
            changement = apres != defait;
        }
        const std::string change = texte(n, 1);
        for (int k = tire(1, 3); k > 0; --k) {
            KMappliqueLangue(int16_t(tire(1, 3)));
            commande(n, 122);
            journal += "redo\n";
        }
        modele.edition = journal;
        verifieTexte(n, fautes, modele, "verification_retablissement");
        const std::string fin = texte(n, 1);
        const std::string* attendu = nullptr;
        const bool redoAnterieur = seulLeRetablissement && !changement && avantAnnulation.empty();
        if (changement)
            attendu = &change;
        else if (redoAnterieur)
            attendu = &*enAttente;
        else if (choix == 0 && !avantAnnulation.empty())
            attendu = &avantAnnulation.back();
        const bool bon = redoAnterieur ? fin == *attendu
                         : attendu
                             ? fin == *attendu || (derniereVide && !changement && fin == change)
                             : fin == change || (!avantAnnulation.empty() && fin == avantAnnulation.back());
        if (!bon) {
            Faute f = modele;
            f.cle = changement ? "retablissement_perd_le_changement" : "retablissements_multiples";
            f.detail =
                std::string(fin == change         ? "the redos did nothing"
                            : fin == modele.avant ? "the redos gave back the state before the first undo"
                                                  : "the redos gave another state") +
                ": " + memeTexte(attendu ? *attendu : change, fin);
            fautes.push_back(f);
        }
        if (g) g->resynchronise(noms(n));
    }

    // Undo, the same line run again by the host (a change that takes no undo
    // step), then redo: the redo must not put back the state from before the
    // host's change, which would lose it. When the host's line changed
    // nothing, the redo still gives the figure after the edit.
    void verifieChangementEntreAnnulerEtRetablir(int16_t n, const Edition& e, const Faute& modele,
                                                 const std::string& avant, const std::string& apres,
                                                 std::vector<Faute>& fautes) {
        commande(n, 93);
        KMappliqueLangue(int16_t(e.langue));
        KMExecuteLigneFig(n, e.ligne.c_str());
        const std::string hote = texte(n, 1);
        platform::boitesDemandees().clear();
        KMappliqueLangue(int16_t(1 + (e.langue % 3)));
        commande(n, 122);
        const std::string attendu = hote == avant ? apres : hote;
        if (texte(n, 1) != attendu) {
            Faute f = modele;
            f.cle = "retablissement_apres_hote";
            f.detail = "redo after a host line: " + memeTexte(attendu, texte(n, 1)) + " " + dernierMessage();
            fautes.push_back(f);
        }
    }

    static std::string memeTexte(const std::string& a, const std::string& b) {
        std::size_t k = 0;
        while (k < a.size() && k < b.size() && a[k] == b[k])
            ++k;
        const std::size_t l = a.rfind('\n', k) == std::string::npos ? 0 : a.rfind('\n', k) + 1;
        return "\"" + a.substr(l, 80) + "\" became \"" + b.substr(l, 80) + "\"";
    }

    // `figures` random figures of `pas` edits each, from seed `graine`. The
    // faults found, and how many edits the figures took.
    struct Bilan {
        std::vector<Faute> fautes;
        int acceptees = 0, refusees = 0;
        int episodes = 0;                    // runs of several undos, a change and several redos
        std::map<int, int> phrasesAcceptees; // pattern -> times taken
        std::map<std::string, int> evitees;
    };
    Bilan parcourt(uint32_t graine, int figures, int pas) {
        static const TablesPhrases tables(dossierPhrases());
        Generateur g(tables, graine);
        Bilan b;
        // KM32_GENERATEUR_TRACE=1: every edit and whether the figure took it.
        const bool trace = std::getenv("KM32_GENERATEUR_TRACE") != nullptr;
        for (int f = 0; f < figures; ++f) {
            g.nouvelleFigure();
            KMappliqueLangue(int16_t(g.entier(1, 3)));
            const int16_t n = KMCreeFigEtRenvoieNumero(hote, nullptr, "", nullptr);
            if (n <= 0) break;
            for (int p = 0; p < pas; ++p) {
                // One step in twelve: several undos, a change, several redos.
                if (p > 2 && g.entier(0, 11) == 0) {
                    annulationsPuisRetablissements(n, g, b.fautes);
                    ++b.episodes;
                    continue;
                }
                const int langue = g.entier(1, 3);
                const Edition e = g.edition(langue, texte(n, langue));
                const std::size_t avant = b.fautes.size();
                const bool prise = executeEtVerifie(n, e, b.fautes, g.entier(1, 3));
                for (std::size_t k = avant; k < b.fautes.size(); ++k)
                    b.fautes[k].detail = "figure " + std::to_string(f) + " step " + std::to_string(p) + ": " +
                                         b.fautes[k].detail;
                if (trace)
                    std::printf("EDIT %d %s %s\n", e.phrase,
                                !prise            ? "refused"
                                : derniereChange_ ? "taken"
                                                  : "unchanged",
                                e.route == Route::Texte ? "(text)" : e.ligne.c_str());
                if (prise) {
                    suitLaFigure(n, g, e);
                    ++b.acceptees;
                    ++b.phrasesAcceptees[e.phrase];
                } else {
                    ++b.refusees;
                }
            }
            KMDetruitFigure(n);
        }
        b.evitees = g.evitees();
        KMappliqueLangue(1);
        return b;
    }

    std::filesystem::path dossier_;
    // The last text whose fresh figure verifieDessin drew, with the
    // settings carried to it, and its page.
    std::string texteDessine_, reglagesDessines_, pageDuTexte_;
    // The last text verifieSauveEtGraines checked in this step.
    std::string texteSauve_;
    // Whether the last edit executeEtVerifie ran changed the figure's text.
    bool derniereChange_ = false;
    // The refresh check runs on every step of the host's own roads, whatever
    // its switch (the rows of the faults it finds).
    bool verifieToujoursRafraichi_ = false;
    // The French text before the host's last undo, while the redo that
    // gives it back is pending (the undo of a snapshot taken for a line
    // refused or a step that changed nothing).
    std::optional<std::string> retablissementEnAttente_;
};

// A fault as a reproducer, for the reports of the runs.
inline std::string decritFaute(const Faute& f) {
    auto visible = [](std::string t) {
        std::string r;
        for (const char c : t)
            r += c == '\r' ? std::string() : std::string(1, c);
        return r;
    };
    return "[" + f.cle + "] " + f.detail + "\n-- figure before (French):\n" + visible(f.avant) +
           "\n-- edit (language " + std::to_string(f.langue) + "):\n" + visible(f.edition) + "\n";
}

} // namespace km32::generateur
