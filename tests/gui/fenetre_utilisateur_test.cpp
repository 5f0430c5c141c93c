// The figure's window in this process on the real backend, as a user sized
// it (500 x 380): a settings panel wider than the window widens it on the
// screen only while it shows, the figure keeps being laid out, printed and
// copied for the size the user gave, and a size the user gives meanwhile is
// the one kept; the editor's Apply and a print that could not write its
// file say why in the figure's language, read off the toolkit's message box
// while it waits for its answer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/garde.h"
#include "disposition_reelle.h"
#include "drawing/impression_cadre.h"
#include "drawing/impression_figure.h"
#include "drawing/rendu_styles.h"
#include "fichier_essai.h"
#include "host/fenetres/dialogue/fenetre_dialogue.h"
#include "host/fenetres/dialogue/preparation_dialogue.h"
#include "host/fenetres/editeur_figure.h"
#include "host/fenetres/zone_texte.h"
#include "km32.h"
#include "model/table_figures.h"
#include "platform/boites.h"
#include "platform/entrees.h"
#include "platform/fenetres.h"
#include "platform/messages.h"
#include "platform/presse_papiers.h"
#include "text/annulation.h"
#include "variable_environnement.h"

#ifdef KM32_AVEC_AFFICHAGE
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "platform/gtk/affichage_gtk.h"
#endif

namespace km32::tests {
namespace {

namespace fs = std::filesystem;
namespace p = platform;

constexpr uint64_t kGraine = 5;
constexpr int kLargeurUtilisateur = 500, kHauteurUtilisateur = 380;

const char* const kFigure = "Kalmetra figure (English)\r\n"
                            "A point with coordinates (-4,0,0) in coordinate system Rxyz\r\n"
                            "B point with coordinates (4,0,0) in coordinate system Rxyz\r\n"
                            "s segment [AB]\r\n";

// The zone of the drawing a copy takes (the zone computed as the copy
// computes it).
TzoneDessin zoneCopiee(const TfigureKalmetra& f) {
    const GardeValeur<uint8_t> copie(etatRendu().copieEnCours, 1);
    return calculeZoneDessin(f);
}

#ifdef KM32_AVEC_AFFICHAGE

// The size of the toolkit's window of the host, as it shows on the screen.
std::pair<int, int> tailleEcran(uint32_t hote) {
    int l = 0, h = 0;
    if (GtkWidget* w = p::gtk::fenetreGtkDe(hote)) gtk_window_get_size(GTK_WINDOW(w), &l, &h);
    return {l, h};
}

// The message boxes shown while it lives, read when they show (title and
// text, UTF-8) and answered with the response given.
class ReleveBoites {
  public:
    explicit ReleveBoites(int reponse) : reponse_(reponse) { source_ = g_timeout_add(20, releve, this); }
    ~ReleveBoites() { g_source_remove(source_); }
    ReleveBoites(const ReleveBoites&) = delete;
    ReleveBoites& operator=(const ReleveBoites&) = delete;
    struct Boite {
        std::string titre, texte;
    };
    const std::vector<Boite>& boites() const { return boites_; }

  private:
    static gboolean releve(gpointer donnees) {
        auto* r = static_cast<ReleveBoites*>(donnees);
        GList* fenetres = gtk_window_list_toplevels();
        for (GList* f = fenetres; f; f = f->next) {
            if (!GTK_IS_MESSAGE_DIALOG(f->data) || !gtk_widget_get_mapped(GTK_WIDGET(f->data))) continue;
            gchar* texte = nullptr;
            g_object_get(f->data, "text", &texte, nullptr);
            const char* titre = gtk_window_get_title(GTK_WINDOW(f->data));
            r->boites_.push_back({titre ? titre : "", texte ? texte : ""});
            g_free(texte);
            gtk_dialog_response(GTK_DIALOG(f->data), r->reponse_);
        }
        g_list_free(fenetres);
        return G_SOURCE_CONTINUE;
    }
    int reponse_;
    guint source_ = 0;
    std::vector<Boite> boites_;
};

#endif

// The print settings (Ctrl+P) and the settings of an adjusted copy (Edit >
// Copy picture) are wider than a window of 500 x 380: the toolkit's window
// widens to show them whole, the figure's window keeps 500 x 380 and its
// zone the same width; closed by Escape, or by OK once the copy is made, the
// window shows at 500 x 380 again. The copy of 80 mm is as high as the
// zone of the 500-pixel window makes it (about 69.5 mm), not as the zone of
// the widened window would (56.8 mm).
TEST(FenetreUtilisateur, APanelWiderThanTheWindowWidensItOnlyWhileItShows) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    const std::unique_ptr<BancReel> banc =
        demarreBanc(kFigure, kGraine, kLargeurUtilisateur, kHauteurUtilisateur);
    if (!banc) return;
    const std::pair<int, int> tailleUtilisateur{kLargeurUtilisateur, kHauteurUtilisateur};
    ASSERT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()) == tailleUtilisateur; }))
        << tailleEcran(banc->hote()).first << " x " << tailleEcran(banc->hote()).second;
    TfigureKalmetra& f = *figureDeNumero(banc->figure());
    const TzoneDessin avant = zoneCopiee(f);
    ASSERT_GT(avant.largeur, 0);
    f.texteCopie = "CF";
    f.valeurCopie = 80;

    struct Cas {
        const char* quoi;
        uint16_t commande;
        bool ok; // closed by OK (else Escape)
    };
    for (const Cas c : {Cas{"print settings, Escape", kCommandeImpression, false},
                        Cas{"adjusted copy, Escape", kCommandeCopieAjustee, false},
                        Cas{"adjusted copy of 80 mm, OK", kCommandeCopieAjustee, true}}) {
        SCOPED_TRACE(c.quoi);
        ouvreDialogueCommande(banc->figure(), c.commande);
        TFenDialog* d = fenetreDialogue();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(banc->attendsForme(d->fenetre));
        const int largeurPanneau = p::cadreFenetre(d->fenetre).droite;
        ASSERT_GT(largeurPanneau, kLargeurUtilisateur) << "the panel fits the window: nothing to widen";
        EXPECT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()).first >= largeurPanneau; }))
            << "the panel does not show whole: " << tailleEcran(banc->hote()).first;
        EXPECT_EQ(p::rectangleClient(banc->hote()).largeur(), kLargeurUtilisateur);
        EXPECT_EQ(zoneCopiee(f).largeur, avant.largeur);
        if (c.ok)
            p::envoieMessage(d->fenetre, p::WM_COMMAND, kTagOk, 0);
        else
            p::envoieMessage(d->fenetre, p::WM_KEYDOWN, p::VK_ESCAPE, 0);
        ASSERT_TRUE(banc->tourne([] { return fenetreDialogue() == nullptr; })) << "the panel stayed";
        EXPECT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()) == tailleUtilisateur; }))
            << tailleEcran(banc->hote()).first << " x " << tailleEcran(banc->hote()).second;
        const p::Rectangle client = p::rectangleClient(banc->hote());
        EXPECT_EQ(client.largeur(), kLargeurUtilisateur);
        EXPECT_EQ(client.hauteur(), kHauteurUtilisateur);
        EXPECT_EQ(zoneCopiee(f).largeur, avant.largeur);
        EXPECT_EQ(zoneCopiee(f).hauteur, avant.hauteur);
        if (c.ok) {
            const p::ImagePressePapiers* image = p::imagePressePapiers();
            ASSERT_NE(image, nullptr) << "nothing copied";
            EXPECT_EQ(image->largeurCentiemesMm, 8000);
            EXPECT_NEAR(image->hauteurCentiemesMm, 8000.0 * avant.hauteur / avant.largeur, 2);
        }
    }
#endif
}

// A size the user gives the window while the print settings show is the
// size it takes back when they close: from 500 x 380 (the panel wider than
// the window) and from 700 x 500 (the panel narrower), resized smaller than
// the panel, the window shows the panel whole meanwhile, lays the figure out
// for the size the user gave, and shows at that size once the panel closed.
// One window a process: each case is a test of its own.
struct TailleDonnee {
    std::pair<int, int> depart, donnee;
};
void PrintTo(const TailleDonnee& t, std::ostream* os) {
    *os << t.depart.first << "x" << t.depart.second << " resized to " << t.donnee.first << "x"
        << t.donnee.second;
}

class TailleDonneePendantLePanneau : public ::testing::TestWithParam<TailleDonnee> {};

TEST_P(TailleDonneePendantLePanneau, IsTheOneTakenBack) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    const TailleDonnee& c = GetParam();
    const std::unique_ptr<BancReel> banc = demarreBanc(kFigure, kGraine, c.depart.first, c.depart.second);
    if (!banc) return;
    ASSERT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()) == c.depart; }));
    ouvreDialogueCommande(banc->figure(), kCommandeImpression);
    TFenDialog* d = fenetreDialogue();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(banc->attendsForme(d->fenetre));
    const int largeurPanneau = p::cadreFenetre(d->fenetre).droite;
    ASSERT_GT(largeurPanneau, c.donnee.first) << "the size given holds the panel: nothing to keep";
    GtkWidget* w = p::gtk::fenetreGtkDe(banc->hote());
    ASSERT_NE(w, nullptr);
    const unsigned long id = gdk_x11_window_get_xid(gtk_widget_get_window(w));
    banc->xdotool("windowsize " + std::to_string(id) + " " + std::to_string(c.donnee.first) + " " +
                  std::to_string(c.donnee.second));
    const auto client = [&] {
        const p::Rectangle r = p::rectangleClient(banc->hote());
        return std::pair<int, int>{r.largeur(), r.hauteur()};
    };
    EXPECT_TRUE(banc->tourne([&] { return client() == c.donnee; }))
        << "the figure is laid out for " << client().first << " x " << client().second;
    EXPECT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()).first >= largeurPanneau; }))
        << "the panel does not show whole: " << tailleEcran(banc->hote()).first;
    p::envoieMessage(d->fenetre, p::WM_KEYDOWN, p::VK_ESCAPE, 0);
    ASSERT_TRUE(banc->tourne([] { return fenetreDialogue() == nullptr; })) << "the panel stayed";
    EXPECT_TRUE(banc->tourne([&] { return tailleEcran(banc->hote()) == c.donnee; }))
        << tailleEcran(banc->hote()).first << " x " << tailleEcran(banc->hote()).second;
    EXPECT_EQ(client(), c.donnee);
#endif
}

INSTANTIATE_TEST_SUITE_P(FenetreUtilisateur, TailleDonneePendantLePanneau,
                         ::testing::Values(TailleDonnee{{500, 380}, {450, 300}},
                                           TailleDonnee{{700, 500}, {560, 420}}),
                         [](const ::testing::TestParamInfo<TailleDonnee>& i) {
                             return "From" + std::to_string(i.param.depart.first) + "x" +
                                    std::to_string(i.param.depart.second);
                         });

// A line typed after the end line is not applied without a word: Apply
// names it and the end line in the figure's language, in a box titled as
// the editor's questions (not by the figure's title), selects it, and
// changes nothing (no mark, no undo step). The same text without that line,
// applied, changes nothing either: the figure stays unmarked and takes no
// undo step.
TEST(FenetreUtilisateur, TheEditorSaysWhichLineAfterTheEndLineItWouldNotRead) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    const std::unique_ptr<BancReel> banc =
        demarreBanc(kFigure, kGraine, kLargeurUtilisateur, kHauteurUtilisateur);
    if (!banc) return;
    const int16_t n = banc->figure();
    struct Cas {
        int16_t langue;
        const char* titre;   // the title of the editor's other boxes
        const char* message; // #1 the line's number
    };
    const Cas cas[] = {
        {1, "Attention !",
         "La ligne #1 vient après \"Fin de la figure\", la ligne qui termine le texte, et ne serait pas "
         "lue: écrivez-la avant cette ligne. Rien n'a été appliqué."},
        {2, "Warning!",
         "Line #1 comes after \"End of the figure\", the line that ends the text, and would not be read: "
         "write it before that line. Nothing was applied."},
        {3, "Achtung!",
         "Die Zeile #1 steht nach \"Ende der Figur\", der Zeile, die den Text beendet, und würde nicht "
         "gelesen: schreiben Sie sie vor diese Zeile. Nichts wurde übernommen."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        KMappliqueLangue(c.langue);
        KMAfficheEditeurFigure(n);
        TFenetreEditeur* e = fenetreEditeur();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(banc->attendsForme(e->fenetre));
        // The figure's own text in the language, and a line after its end.
        std::string texte = e->memo.texte;
        if (!texte.ends_with("\r\n")) texte += "\r\n";
        const std::size_t ligne = 1 + std::size_t(std::count(texte.begin(), texte.end(), '\r'));
        const std::string ajoutee = "Q";
        const std::string sansAjout = texte;
        fixeTexteZone(e->memo, texte + "\r\n  " + ajoutee + "\r\n");
        const TfigureKalmetra* f = figureDeNumero(n);
        const int instantanes = nombreInstantanesDeFigure(f);
        {
            ReleveBoites releve(p::kReponseOk);
            p::envoieMessage(e->fenetre, p::WM_COMMAND, kEdAppliquer, 0);
            ASSERT_EQ(releve.boites().size(), 1u);
            std::string attendu = c.message;
            attendu.replace(attendu.find("#1"), 2, std::to_string(ligne + 1));
            EXPECT_EQ(releve.boites()[0].texte, attendu);
            EXPECT_EQ(releve.boites()[0].titre, c.titre);
        }
        ASSERT_EQ(fenetreEditeur(), e) << "the editor closed";
        EXPECT_EQ(e->memo.texte.substr(e->memo.debutSelection, e->memo.longueurSelection), "  " + ajoutee);
        EXPECT_EQ(KMfigureModifiee(n), 0);
        EXPECT_EQ(nombreInstantanesDeFigure(f), instantanes);

        // Unchanged, applied (Yes to replacing the figure): no mark, no step.
        fixeTexteZone(e->memo, sansAjout);
        {
            ReleveBoites releve(p::kReponseOui);
            p::envoieMessage(e->fenetre, p::WM_COMMAND, kEdAppliquer, 0);
            EXPECT_EQ(releve.boites().size(), 1u) << "no question before replacing the figure";
        }
        ASSERT_TRUE(banc->tourne([] { return fenetreEditeur() == nullptr; })) << "the editor stayed";
        EXPECT_EQ(KMfigureModifiee(n), 0);
        EXPECT_EQ(nombreInstantanesDeFigure(figureDeNumero(n)), instantanes);
    }
#endif
}

// A print into a file whose folder does not exist fails, and the box says
// so in the figure's language, whole: the file and why, in the library's
// words (the system's reason came in the process's language).
TEST(FenetreUtilisateur, AFailedPrintSaysWhyInTheFiguresLanguage) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    const fs::path absent = fs::temp_directory_path() / ("km32_dossier_absent_" + std::to_string(getpid()));
    fs::remove_all(absent);
    const std::string fichier = (absent / "figure.pdf").string();
    // Prints go into that file, without the print dialog.
    const essais::VariableEnvironnement variable("KM32_PRINT_TO_PDF", fichier);
    const std::unique_ptr<BancReel> banc =
        demarreBanc(kFigure, kGraine, kLargeurUtilisateur, kHauteurUtilisateur);
    if (!banc) return;
    struct Cas {
        int16_t langue;
        std::string titre, texte;
    };
    const Cas cas[] = {
        {1, "L'impression est impossible.",
         "Le fichier \"" + fichier + "\" n'a pas pu être écrit: son dossier n'existe pas."},
        {2, "Cannot print.", "The file \"" + fichier + "\" could not be written: its folder does not exist."},
        {3, "Drucken unmöglich.",
         "Die Datei \"" + fichier + "\" konnte nicht geschrieben werden: ihr Ordner existiert nicht."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        KMappliqueLangue(c.langue);
        ReleveBoites releve(p::kReponseOk);
        EXPECT_EQ(imprimeFigure(*figureDeNumero(banc->figure())), 648);
        ASSERT_EQ(releve.boites().size(), 1u);
        EXPECT_EQ(releve.boites()[0].titre, c.titre);
        EXPECT_EQ(releve.boites()[0].texte, c.texte);
        EXPECT_FALSE(fs::exists(absent));
    }
#endif
}

// A scripted print whose file cannot be written whole (the process may not
// write a file past 2,000 bytes, as a full disk cuts it short) fails: the
// box names the file in the figure's language, and the file printed before
// stays as it was, with no partial file beside it.
TEST(FenetreUtilisateur, AScriptedPrintCutShortFailsAndKeepsTheFileThatWasThere) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    struct Dossier {
        fs::path chemin = fs::temp_directory_path() / ("km32_ecrit_court_" + std::to_string(getpid()));
        Dossier() {
            fs::remove_all(chemin);
            fs::create_directories(chemin);
        }
        ~Dossier() { fs::remove_all(chemin); }
    } dossier;
    const std::string fichier = (dossier.chemin / "figure.pdf").string();
    const std::string avant = "the print before";
    std::FILE* f = std::fopen(fichier.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(avant.c_str(), f);
    std::fclose(f);
    const essais::VariableEnvironnement variable("KM32_PRINT_TO_PDF", fichier);
    const std::unique_ptr<BancReel> banc =
        demarreBanc(kFigure, kGraine, kLargeurUtilisateur, kHauteurUtilisateur);
    if (!banc) return;
    struct Cas {
        int16_t langue;
        std::string texte;
    };
    const Cas cas[] = {
        {1, "Le fichier \"" + fichier + "\" n'a pas pu être écrit."},
        {2, "The file \"" + fichier + "\" could not be written."},
        {3, "Die Datei \"" + fichier + "\" konnte nicht geschrieben werden."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        KMappliqueLangue(c.langue);
        ReleveBoites releve(p::kReponseOk);
        {
            // Files are cut at 2,000 bytes while the print writes.
            struct Limite {
                rlimit avant{};
                void (*signal_)(int) = nullptr;
                Limite() {
                    getrlimit(RLIMIT_FSIZE, &avant);
                    rlimit petite = avant;
                    petite.rlim_cur = 2000;
                    setrlimit(RLIMIT_FSIZE, &petite);
                    signal_ = std::signal(SIGXFSZ, SIG_IGN);
                }
                ~Limite() {
                    setrlimit(RLIMIT_FSIZE, &avant);
                    std::signal(SIGXFSZ, signal_);
                }
            } limite;
            EXPECT_EQ(imprimeFigure(*figureDeNumero(banc->figure())), 648);
        }
        ASSERT_EQ(releve.boites().size(), 1u);
        EXPECT_EQ(releve.boites()[0].texte, c.texte);
        EXPECT_EQ(essais::contenuFichier(fichier), avant);
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin), fs::directory_iterator()), 1)
            << "a partial file stayed";
    }
#endif
}

#ifdef KM32_AVEC_AFFICHAGE

// The first tree view inside a widget (the print dialog's list of printers).
GtkTreeView* premiereListe(GtkWidget* w) {
    if (GTK_IS_TREE_VIEW(w)) return GTK_TREE_VIEW(w);
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GtkTreeView* trouvee = nullptr;
    GList* enfants = gtk_container_get_children(GTK_CONTAINER(w));
    for (GList* e = enfants; e && !trouvee; e = e->next)
        trouvee = premiereListe(GTK_WIDGET(e->data));
    g_list_free(enfants);
    return trouvee;
}

// The toolkit's print dialog (its own header is not among the build's).
bool estDialogueImpression(GtkWidget* w) {
    return w && std::string(G_OBJECT_TYPE_NAME(w)) == "GtkPrintUnixDialog";
}

// What a user does with the toolkit's print dialog while it lives: picks
// the first printer of the list ("Print to File", the only one here) and
// prints into the file the dialog proposes (output.pdf in the current
// folder), answering the question on replacing it with Replace; the other
// message boxes are read (title and text, UTF-8) and answered OK.
class ImprimeDansUnFichier {
  public:
    ImprimeDansUnFichier() { source_ = g_timeout_add(20, agit, this); }
    ~ImprimeDansUnFichier() { g_source_remove(source_); }
    ImprimeDansUnFichier(const ImprimeDansUnFichier&) = delete;
    ImprimeDansUnFichier& operator=(const ImprimeDansUnFichier&) = delete;
    struct Boite {
        std::string titre, texte;
    };
    const std::vector<Boite>& boites() const { return boites_; }
    bool dialogueVu() const { return dialogueVu_; }

  private:
    static gboolean agit(gpointer donnees) {
        auto* a = static_cast<ImprimeDansUnFichier*>(donnees);
        // One step a tick: an answer may destroy windows of the list.
        GList* fenetres = gtk_window_list_toplevels();
        for (GList* f = fenetres; f; f = f->next)
            g_object_ref(f->data);
        for (GList* f = fenetres; f; f = f->next)
            if (gtk_widget_get_mapped(GTK_WIDGET(f->data)) && a->fait(GTK_WIDGET(f->data))) break;
        g_list_free_full(fenetres, g_object_unref);
        return G_SOURCE_CONTINUE;
    }
    // Acts on the window w; whether it did.
    bool fait(GtkWidget* w) {
        if (estDialogueImpression(w)) {
            dialogueVu_ = true;
            // Print is enabled once a printer is chosen.
            GtkWidget* imprimer = gtk_dialog_get_widget_for_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
            if (imprimer && gtk_widget_is_sensitive(imprimer)) return repond(w, GTK_RESPONSE_OK);
            GtkTreeView* liste = premiereListe(w);
            GtkTreeModel* modele = liste ? gtk_tree_view_get_model(liste) : nullptr;
            if (!modele || gtk_tree_model_iter_n_children(modele, nullptr) == 0) return false;
            GtkTreePath* chemin = gtk_tree_path_new_first();
            gtk_tree_view_set_cursor(liste, chemin, nullptr, FALSE);
            gtk_tree_path_free(chemin);
            return true;
        }
        if (!GTK_IS_MESSAGE_DIALOG(w)) return false;
        if (estDialogueImpression(GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(w)))))
            return repond(w, GTK_RESPONSE_ACCEPT); // Replace
        gchar* texte = nullptr;
        g_object_get(w, "text", &texte, nullptr);
        const char* titre = gtk_window_get_title(GTK_WINDOW(w));
        boites_.push_back({titre ? titre : "", texte ? texte : ""});
        g_free(texte);
        return repond(w, GTK_RESPONSE_OK);
    }
    // The answer given from a source of its own: the dialog may run a loop of
    // its own (a question) before it returns, and this one must go on
    // ticking meanwhile. The window is not answered twice.
    bool repond(GtkWidget* w, int reponse) {
        if (std::find(repondues_.begin(), repondues_.end(), w) != repondues_.end()) return false;
        repondues_.push_back(w);
        struct Reponse {
            GtkWidget* fenetre;
            int reponse;
        };
        g_object_ref(w);
        g_idle_add(
            [](gpointer d) -> gboolean {
                auto* r = static_cast<Reponse*>(d);
                gtk_dialog_response(GTK_DIALOG(r->fenetre), r->reponse);
                g_object_unref(r->fenetre);
                delete r;
                return G_SOURCE_REMOVE;
            },
            new Reponse{w, reponse});
        return true;
    }
    guint source_ = 0;
    bool dialogueVu_ = false;
    std::vector<GtkWidget*> repondues_;
    std::vector<Boite> boites_;
};

#endif

// Printed to a file from the toolkit's dialog, a file that cannot be written
// for a reason the library has no words of its own for (a link to a full
// device: the toolkit cannot truncate it) is named in the library's words,
// in the figure's language, and the toolkit's reason follows on the next
// line.
TEST(FenetreUtilisateur, APrintFailedForAnotherReasonNamesTheFileAndTheToolkitsReason) {
#ifndef KM32_AVEC_AFFICHAGE
    GTEST_SKIP() << "this build has no window backend (GTK 3)";
#else
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    // The dialog proposes output.pdf in the current folder: a folder of the
    // test's own, where output.pdf is a link to the full device.
    struct Dossier {
        fs::path ancien = fs::current_path();
        fs::path chemin = fs::temp_directory_path() / ("km32_appareil_plein_" + std::to_string(getpid()));
        Dossier() {
            fs::remove_all(chemin);
            fs::create_directories(chemin);
            fs::current_path(chemin);
        }
        ~Dossier() {
            fs::current_path(ancien);
            fs::remove_all(chemin);
        }
    } dossier;
    const std::string fichier = (dossier.chemin / "output.pdf").string();
    fs::create_symlink("/dev/full", fichier);
    unsetenv("KM32_PRINT_TO_PDF");
    const std::unique_ptr<BancReel> banc =
        demarreBanc(kFigure, kGraine, kLargeurUtilisateur, kHauteurUtilisateur);
    if (!banc) return;
    struct Cas {
        int16_t langue;
        std::string titre, premiereLigne;
    };
    const Cas cas[] = {
        {1, "L'impression est impossible.", "Le fichier \"" + fichier + "\" n'a pas pu être écrit."},
        {2, "Cannot print.", "The file \"" + fichier + "\" could not be written."},
        {3, "Drucken unmöglich.", "Die Datei \"" + fichier + "\" konnte nicht geschrieben werden."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        KMappliqueLangue(c.langue);
        ImprimeDansUnFichier utilisateur;
        EXPECT_EQ(imprimeFigure(*figureDeNumero(banc->figure())), 648);
        ASSERT_TRUE(utilisateur.dialogueVu()) << "no print dialog";
        ASSERT_EQ(utilisateur.boites().size(), 1u);
        EXPECT_EQ(utilisateur.boites()[0].titre, c.titre);
        const std::string& texte = utilisateur.boites()[0].texte;
        const std::size_t fin = texte.find('\n');
        EXPECT_EQ(texte.substr(0, fin), c.premiereLigne);
        ASSERT_NE(fin, std::string::npos) << "no reason after the file: " << texte;
        EXPECT_GT(texte.size(), fin + 1) << "no reason after the file: " << texte;
    }
#endif
}

} // namespace
} // namespace km32::tests
