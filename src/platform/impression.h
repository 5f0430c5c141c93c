#pragma once
// A printer that keeps what it is given: a print job opens pages, each a
// device context in printer pixels whose origin is the top-left corner of the
// printable area; a finished job becomes a document with the primitives of
// every page and a PDF of the pages at the paper's size. Tests and hosts read
// the printed documents back. A real backend installs a printer of its own
// (imprime): its print dialog chooses the printer and the paper, the pages
// are drawn for that paper, kept here as well and sent there.
#include "platform/presse_papiers_image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace km32::platform {

struct ParametresImprimante {
    int32_t largeurPageMm = 210; // A4 upright
    int32_t hauteurPageMm = 297;
    int32_t pointsParPouce = 300;
    int32_t margeMm = 5; // the border the printer cannot reach, on every side
};

// Takes new parameters; a value below 1 keeps the old one (the margin may be 0).
void configureImprimante(const ParametresImprimante& parametres);
ParametresImprimante parametresImprimante();
// Size of the printable area in printer pixels, and in millimetres.
Taille zoneImprimable();
double largeurImprimableMm();
double hauteurImprimableMm();

struct DocumentImprime {
    std::string titre;
    std::vector<std::vector<Primitive>> pages;
    std::string pdf;
};

class TravailImpression {
  public:
    // ok() is false when no printer is available. pagesCairo: the pages are
    // kept as cairo's recordings as well, for a real printer.
    explicit TravailImpression(std::string titre, bool pagesCairo = false);
    // A job not finished is abandoned: nothing is printed.
    ~TravailImpression();
    TravailImpression(const TravailImpression&) = delete;
    TravailImpression& operator=(const TravailImpression&) = delete;

    bool ok() const { return ok_; }
    // A new page; nullptr when the job is not ok or a page is already open.
    ContexteDessin* commencePage();
    // False when no page is open.
    bool terminePage();
    // Ends the job (an open page ends first) and hands the document to the
    // printer; false when the job is not ok or has no page.
    bool termine();
    // Once the job ended, each page as cairo's recording of it in printer
    // pixels (from the printable area's corner), when the job was asked to
    // keep them.
    const std::vector<PageCairo>& pagesCairo() const { return pagesCairo_; }

  private:
    bool ok_ = false;
    bool fini_ = false;
    std::string titre_;
    std::unique_ptr<DessinVectoriel> dessin_;
    std::vector<std::vector<Primitive>> pages_;
    bool pageOuverte_ = false;
    bool gardePagesCairo_ = false;
    std::vector<PageCairo> pagesCairo_;
};

// What a print draws: the document's pages into the job (commencePage,
// terminePage), for the paper that parametresImprimante() and
// zoneImprimable() give while it runs; false when it has nothing to print
// (it said why itself): nothing is printed.
using DessinImpression = std::function<bool(TravailImpression&)>;

enum class ResultatImpression : uint8_t {
    Imprime, // the pages went to the printer (or to its file)
    Annule,  // the user cancelled the print dialog: nothing printed
    Refuse,  // the drawing had nothing to print
    Echec,   // no printer, or the pages could not be printed
};

// A print from start to end, the job named by the title (Windows-1252).
// Headless, the drawing on the printer configured, its document kept in
// documentsImprimes(); with a real printer installed, that printer's.
ResultatImpression imprime(const std::string& titre, const DessinImpression& dessine);
// A real backend's printer: asks the user, calls the drawing in a job of its
// own on the paper chosen (configureImprimante), prints the pages. None
// installed: the recording alone.
// choisitLePapier: the printer asks for the paper before the pages are
// drawn (its dialog), so that a size can be checked against the paper only
// while they are; false for one that prints on the paper it has (a file
// named for scripted prints), which a size can be checked against first.
using Imprimeur = ResultatImpression (*)(const std::string& titre, const DessinImpression& dessine);
void installeImprimeur(Imprimeur imprimeur, bool choisitLePapier = true);
// Whether the paper is chosen only once the print starts (a real printer
// that asks): false headless, where the paper is the one configured.
bool papierChoisiALImpression();
// The language the printer is asked to give its reasons in ("fr", "en",
// "de"; empty: the process's own), where it has them in that language: the
// library sets the applied one before each print.
void fixeLangueImpression(const std::string& langue);
const std::string& langueImpression();
// Why the last print failed, as the printer said it (Windows-1252): its
// backend notes it, imprime clears it at the start of every print. Empty
// when the printer gave no reason.
void noteRaisonEchecImpression(const std::string& raison);
const std::string& raisonEchecImpression();
// A print into a file that could not be written: the file (Windows-1252)
// and the system's error number of the failure (errno: ENOENT, EACCES, ...),
// so that the library says why in its own words, in the figure's language;
// the printer's reason is kept beside it for a failure of no known kind.
// Cleared, as the reason, at the start of every print.
struct EchecFichierImpression {
    std::string fichier;
    int erreurSysteme = 0;
};
void noteEchecFichierImpression(const std::string& fichier, int erreurSysteme);
const std::optional<EchecFichierImpression>& echecFichierImpression();

// The documents printed since the last reset, oldest first.
const std::vector<DocumentImprime>& documentsImprimes();
// Tests: no printer installed.
void fixeImprimanteDisponible(bool disponible);
bool imprimanteDisponible();
// The default printer, available, with nothing printed and no real printer.
void reinitialiseImpression();

} // namespace km32::platform
