// The layer's prints on the toolkit's print operation: its dialog chooses
// the printer (or a file, PDF or PostScript), the paper and its orientation;
// the library then draws the pages for that paper into a job of the layer,
// kept as cairo's recordings and drawn again into the operation's pages.
// With KM32_PRINT_TO_PDF naming a file, the prints go into that PDF file
// without a dialog, on the paper of the last print (the toolkit's default at
// first): prints made by a script.
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>
#include <langinfo.h>
#include <libintl.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/texte.h"
#include "platform/gtk/affichage_gtk.h"
#include "platform/impression.h"

#ifdef __GLIBC__
// The C library's count of loaded catalogues: raised, it makes gettext look
// its translations up again after a change of LANGUAGE.
extern "C" int _nl_msg_cat_cntr;
#endif

namespace km32::platform::gtk {

namespace {

// The messages of the toolkit, of GLib and of the C library in the language
// of the print (langueImpression) from active() to the end of its life,
// where their translations are installed: gettext takes the variable
// LANGUAGE before the locale, except in the C locale, which then gives its
// messages the C.UTF-8 locale's (the same texts, with LANGUAGE heard). The
// C library's own messages are asked in UTF-8, as the toolkit's and GLib's
// are. Made active once the print dialog is gone, so that the dialog keeps
// the user's language.
class MessagesDansLaLangue {
  public:
    MessagesDansLaLangue() = default;
    MessagesDansLaLangue(const MessagesDansLaLangue&) = delete;
    MessagesDansLaLangue& operator=(const MessagesDansLaLangue&) = delete;
    ~MessagesDansLaLangue() {
        if (!actif_) return;
        if (langage_)
            setenv("LANGUAGE", langage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        if (!localeMessages_.empty()) std::setlocale(LC_MESSAGES, localeMessages_.c_str());
        bind_textdomain_codeset("libc", codesetLibc_.empty() ? nullptr : codesetLibc_.c_str());
        oublieTraductions();
    }
    void active() {
        const std::string& langue = langueImpression();
        if (actif_ || langue.empty()) return;
        actif_ = true;
        if (const char* l = std::getenv("LANGUAGE")) langage_ = l;
        if (const char* m = std::setlocale(LC_MESSAGES, nullptr)) {
            const std::string locale = m;
            if (locale == "C" || locale == "POSIX") {
                if (std::setlocale(LC_MESSAGES, "C.UTF-8")) localeMessages_ = locale;
            }
        }
        // Unbound, the catalogue's texts come in the locale's own charset.
        const char* c = bind_textdomain_codeset("libc", nullptr);
        codesetLibc_ = c ? c : nl_langinfo(CODESET);
        bind_textdomain_codeset("libc", "UTF-8");
        setenv("LANGUAGE", langue.c_str(), 1);
        oublieTraductions();
    }

  private:
    static void oublieTraductions() {
#ifdef __GLIBC__
        ++_nl_msg_cat_cntr;
#endif
    }
    bool actif_ = false;
    std::optional<std::string> langage_;
    std::string localeMessages_, codesetLibc_;
};

// What a print chose: the settings (the printer, or the file and its
// format) and the paper.
struct Choisi {
    GtkPrintSettings* reglages = nullptr;
    GtkPageSetup* page = nullptr;
};

void libere(Choisi& c) {
    if (c.reglages) g_object_unref(c.reglages);
    if (c.page) g_object_unref(c.page);
    c = {};
}

// The choices of the last print, proposed by the next one.
Choisi& choix() {
    static Choisi c;
    return c;
}

// The printer of the layer on the paper of the page setup: its size (whole
// millimetres, rounded down) and one margin on every side, the widest of the
// paper's (rounded up), so that what the library lays out lies within what
// the printer reaches.
ParametresImprimante papierDe(GtkPageSetup* page) {
    ParametresImprimante p = parametresImprimante();
    p.largeurPageMm = int32_t(std::floor(gtk_page_setup_get_paper_width(page, GTK_UNIT_MM)));
    p.hauteurPageMm = int32_t(std::floor(gtk_page_setup_get_paper_height(page, GTK_UNIT_MM)));
    const double marge = std::max({gtk_page_setup_get_top_margin(page, GTK_UNIT_MM),
                                   gtk_page_setup_get_bottom_margin(page, GTK_UNIT_MM),
                                   gtk_page_setup_get_left_margin(page, GTK_UNIT_MM),
                                   gtk_page_setup_get_right_margin(page, GTK_UNIT_MM), 0.0});
    p.margeMm = int32_t(std::ceil(marge - 1e-9));
    return p;
}

// One print: the library's drawing, the pages it drew, the choices made.
struct Impression {
    const std::string* titre = nullptr;
    const DessinImpression* dessine = nullptr;
    ResultatImpression resultat = ResultatImpression::Echec;
    bool dessinee = false; // the drawing ran
    std::vector<PageCairo> pages;
    int32_t margePixels = 0;
    int32_t pointsParPouce = 1;
    Choisi choisi;
    MessagesDansLaLangue* messages = nullptr;
};

// Once the user chose (or at once for a file named by the environment): the
// library draws its pages for the paper chosen. The user's choices are kept
// for the next print whatever becomes of this one (a figure refused as too
// large for the paper is printed again on the paper just chosen), and the
// layer's printer keeps that paper (the library checks a size against it
// before the next dialog).
void commenceImpression(GtkPrintOperation* operation, GtkPrintContext* contexte, gpointer donnees) {
    Impression& i = *static_cast<Impression*>(donnees);
    if (i.messages) i.messages->active();
    GtkPageSetup* page = gtk_print_context_get_page_setup(contexte);
    configureImprimante(papierDe(page));
    const ParametresImprimante papier = parametresImprimante();
    i.pointsParPouce = papier.pointsParPouce;
    i.margePixels = int32_t(std::lround(papier.margeMm * papier.pointsParPouce / 25.4));
    i.dessinee = true;
    i.choisi.page = gtk_page_setup_copy(page);
    if (GtkPrintSettings* reglages = gtk_print_operation_get_print_settings(operation))
        i.choisi.reglages = gtk_print_settings_copy(reglages);
    {
        TravailImpression travail(*i.titre, true);
        if (!travail.ok())
            i.resultat = ResultatImpression::Echec;
        else if (!(*i.dessine)(travail))
            i.resultat = ResultatImpression::Refuse;
        else if (!travail.termine() || travail.pagesCairo().empty())
            i.resultat = ResultatImpression::Echec;
        else
            i.pages = travail.pagesCairo();
    }
    if (i.pages.empty()) {
        gtk_print_operation_cancel(operation);
        return;
    }
    i.resultat = ResultatImpression::Imprime;
    gtk_print_operation_set_n_pages(operation, int(i.pages.size()));
}

// A page drawn again: the operation's unit is the point and its origin the
// paper's corner; the recording is in printer pixels from the corner of the
// printable area.
void dessinePage(GtkPrintOperation*, GtkPrintContext* contexte, gint numero, gpointer donnees) {
    const Impression& i = *static_cast<Impression*>(donnees);
    if (numero < 0 || std::size_t(numero) >= i.pages.size()) return;
    cairo_t* cr = gtk_print_context_get_cairo_context(contexte);
    cairo_save(cr);
    const double echelle = 72.0 / i.pointsParPouce;
    cairo_scale(cr, echelle, echelle);
    cairo_translate(cr, i.margePixels, i.margePixels);
    cairo_set_source_surface(cr, i.pages[std::size_t(numero)].get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The system's error number of a failure to write a file, from the kind the
// toolkit gave it; 0 for another failure.
int erreurSystemeDe(const GError* e) {
    if (e->domain == G_FILE_ERROR) {
        switch (e->code) {
        case G_FILE_ERROR_NOENT:
            return ENOENT;
        case G_FILE_ERROR_NOTDIR:
            return ENOTDIR;
        case G_FILE_ERROR_ACCES:
            return EACCES;
        case G_FILE_ERROR_PERM:
            return EPERM;
        case G_FILE_ERROR_ROFS:
            return EROFS;
        case G_FILE_ERROR_NOSPC:
            return ENOSPC;
        case G_FILE_ERROR_ISDIR:
            return EISDIR;
        default:
            return 0;
        }
    }
    if (e->domain == G_IO_ERROR) {
        switch (e->code) {
        case G_IO_ERROR_NOT_FOUND:
            return ENOENT;
        case G_IO_ERROR_NOT_DIRECTORY:
            return ENOTDIR;
        case G_IO_ERROR_PERMISSION_DENIED:
            return EACCES;
        case G_IO_ERROR_READ_ONLY:
            return EROFS;
        case G_IO_ERROR_NO_SPACE:
            return ENOSPC;
        case G_IO_ERROR_IS_DIRECTORY:
            return EISDIR;
        default:
            return 0;
        }
    }
    return 0;
}

// Why a file cannot be written there, found on the disk: its folder missing
// or no folder, no right to write in it, the name a folder; 0 when none of
// these holds.
int erreurSystemeDuFichier(const std::string& fichier) {
    GFile* f = g_file_new_for_path(fichier.c_str());
    GFile* dossier = g_file_get_parent(f);
    int erreur = 0;
    if (g_file_query_file_type(f, G_FILE_QUERY_INFO_NONE, nullptr) == G_FILE_TYPE_DIRECTORY) {
        erreur = EISDIR;
    } else if (dossier) {
        char* chemin = g_file_get_path(dossier);
        if (chemin && g_access(chemin, W_OK) != 0) erreur = errno;
        g_free(chemin);
    }
    if (dossier) g_object_unref(dossier);
    g_object_unref(f);
    return erreur;
}

// The file a print was to write: the one named for scripted prints, else the
// one chosen in the dialog ("Print to File"); empty for a printer.
std::string fichierDeSortie(GtkPrintOperation* operation, const std::string& cible) {
    if (!cible.empty()) return cible;
    GtkPrintSettings* reglages = gtk_print_operation_get_print_settings(operation);
    const char* uri = reglages ? gtk_print_settings_get(reglages, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
    if (!uri) return {};
    char* chemin = g_filename_from_uri(uri, nullptr, nullptr);
    const std::string r = chemin ? chemin : "";
    g_free(chemin);
    return r;
}

// Whether a PDF file was written whole: a file of its own (not a device a
// link leads to) that starts as a PDF and ends with its end mark. The
// toolkit does not say when the writing of an exported PDF failed (a disk
// full, a file grown past the size allowed): the file is then cut short.
bool pdfEcritEntier(const std::string& fichier) {
    struct stat etat {};
    if (::stat(fichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
    FILE* f = std::fopen(fichier.c_str(), "rb");
    if (!f) return false;
    char debut[4] = {};
    const bool pdf = std::fread(debut, 1, 4, f) == 4 && std::string(debut, 4) == "%PDF";
    // The end mark and the line break after it lie in the last bytes.
    std::string fin(32, '\0');
    const long taille = long(etat.st_size);
    const long depuis = std::max(0L, taille - long(fin.size()));
    std::size_t lus = 0;
    if (std::fseek(f, depuis, SEEK_SET) == 0) lus = std::fread(fin.data(), 1, fin.size(), f);
    std::fclose(f);
    fin.resize(lus);
    return pdf && fin.find("%%EOF") != std::string::npos;
}

ResultatImpression imprimeGtk(const std::string& titre, const DessinImpression& dessine) {
    // The reasons of a failure, in the print's language from the moment the
    // user chose until they are noted.
    MessagesDansLaLangue messages;
    Impression impression;
    impression.titre = &titre;
    impression.dessine = &dessine;
    impression.messages = &messages;
    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_job_name(operation, utf8DeWindows1252(titre).c_str());
    gtk_print_operation_set_unit(operation, GTK_UNIT_POINTS);
    gtk_print_operation_set_use_full_page(operation, TRUE);
    gtk_print_operation_set_embed_page_setup(operation, TRUE);
    if (choix().reglages) gtk_print_operation_set_print_settings(operation, choix().reglages);
    if (choix().page) gtk_print_operation_set_default_page_setup(operation, choix().page);
    g_signal_connect(operation, "begin-print", G_CALLBACK(commenceImpression), &impression);
    g_signal_connect(operation, "draw-page", G_CALLBACK(dessinePage), &impression);

    // A file named for scripted prints: no dialog, the last paper (the
    // toolkit's default at first). It is written under another name beside
    // it and takes its name once whole: a print refused or failed leaves
    // the file that was there.
    const char* fichier = std::getenv("KM32_PRINT_TO_PDF");
    const std::string cible = fichier ? fichier : "";
    const std::string partiel = cible + ".km32-partiel";
    GtkPrintOperationAction action = GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
    if (!cible.empty()) {
        // A partial file left by a print that did not end is written anew,
        // not through (a link there would lead the writing elsewhere).
        std::remove(partiel.c_str());
        action = GTK_PRINT_OPERATION_ACTION_EXPORT;
        gtk_print_operation_set_export_filename(operation, partiel.c_str());
    }
    GError* erreur = nullptr;
    GtkPrintOperationResult r;
    {
        PeriodeModale modale;
        r = gtk_print_operation_run(operation, action, GTK_WINDOW(fenetreGtkParente()), &erreur);
    }
    // The toolkit's reason for a print that failed (a file that cannot be
    // written, a printer that refused the job), for the message; for a file,
    // the kind of the failure too, which the library says in its own words
    // (the toolkit's reason holds the system's words in the process's
    // language, not the figure's).
    if (!erreur && r == GTK_PRINT_OPERATION_RESULT_ERROR) gtk_print_operation_get_error(operation, &erreur);
    if (erreur) {
        if (erreur->message && *erreur->message)
            noteRaisonEchecImpression(windows1252DeUtf8(erreur->message));
        // A failure of no known kind (0) still names the file; the
        // toolkit's reason then follows the library's words.
        if (const std::string sortie = fichierDeSortie(operation, cible); !sortie.empty()) {
            int code = erreurSystemeDe(erreur);
            if (code == 0) code = erreurSystemeDuFichier(sortie);
            noteEchecFichierImpression(windows1252DeUtf8(sortie), code);
        }
        g_error_free(erreur);
    }
    g_object_unref(operation);

    ResultatImpression resultat = impression.resultat;
    if (!impression.dessinee)
        resultat =
            r == GTK_PRINT_OPERATION_RESULT_CANCEL ? ResultatImpression::Annule : ResultatImpression::Echec;
    else if (resultat == ResultatImpression::Imprime && r != GTK_PRINT_OPERATION_RESULT_APPLY)
        resultat = ResultatImpression::Echec;
    if (!cible.empty()) {
        // A file cut short does not take the name: the file that was there
        // stays, and the print failed.
        if (resultat == ResultatImpression::Imprime && !pdfEcritEntier(partiel)) {
            noteEchecFichierImpression(windows1252DeUtf8(cible), 0);
            resultat = ResultatImpression::Echec;
        }
        if (resultat == ResultatImpression::Imprime && std::rename(partiel.c_str(), cible.c_str()) != 0) {
            const int code = errno;
            noteRaisonEchecImpression(windows1252DeUtf8(std::strerror(code)));
            noteEchecFichierImpression(windows1252DeUtf8(cible), code);
            resultat = ResultatImpression::Echec;
        }
        std::remove(partiel.c_str());
    }
    // The settings and the paper the user chose are the next print's, the
    // print made or not; a dialog cancelled chose nothing.
    if (impression.dessinee && impression.choisi.page) {
        libere(choix());
        choix() = impression.choisi;
    } else {
        libere(impression.choisi);
    }
    return resultat;
}

} // namespace

void installeImpression() {
    // The dialog chooses the paper, except for prints into a file named by
    // the environment, made on the paper of the last print.
    const char* fichier = std::getenv("KM32_PRINT_TO_PDF");
    installeImprimeur(imprimeGtk, !(fichier && *fichier));
    // The toolkit's default paper until a print chooses another.
    GtkPageSetup* page = choix().page ? gtk_page_setup_copy(choix().page) : gtk_page_setup_new();
    configureImprimante(papierDe(page));
    g_object_unref(page);
}

} // namespace km32::platform::gtk
