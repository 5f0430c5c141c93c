// Saves that fail, and saves that must keep what the user keeps: names too
// long to keep whole, symbolic and hard links, read-only files, and a
// failure made at each step of the write through the file layer. After a
// failure the old file is whole, the result is 1, the reason is given and
// the figure keeps its path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <sys/stat.h>

#include "banc_sauvegarde.h"
#include "bloc_rempli.h"
#include "fichier_essai.h"
#include "texte_noms_allonges.h"
#include "km32.h"
#include "model/objets_figure.h"
#include "model/prototypes/prototypes.h"
#include "platform/boites.h"
#include "platform/fichiers.h"
#include "text/ecriture_figure.h"
#include "text/prototypes_texte.h"

namespace km32 {
namespace {

namespace fs = std::filesystem;
using platform::EtapeEcriture;

class SauvegardeFautes : public essais::BancSauvegarde {
  protected:
    void SetUp() override {
        essais::BancSauvegarde::SetUp();
        ancien = (dossier / "ancien.k3v").string();
        ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 0);
        // The figure changes after its last save: the file holds the old text.
        texteAncien = essais::contenuFichier(ancien);
        KMExecuteLigneFig(numero, "B point de coordonn\xE9"
                                  "es (4,5,6) dans le rep\xE8re Rxyz");
        figure().modifiee = 1;
        ASSERT_NE(ecritTexteFigure(figure()), texteAncien);
    }
    // The names in the folder.
    std::set<std::string> noms() const {
        std::set<std::string> n;
        for (const fs::directory_entry& e : fs::directory_iterator(dossier))
            n.insert(e.path().filename().string());
        return n;
    }
    // A save refused with that reason, which changed neither the figure nor
    // the file fichier (holding contenu).
    void attendRefus(const std::string& nom, int erreur, const fs::path& fichier,
                     const std::string& contenu) {
        const std::set<std::string> avant = noms();
        EXPECT_EQ(KMsauveFigure(numero, nom.c_str()), 1) << nom;
        EXPECT_EQ(KMErreurSauvegarde(), erreur) << nom;
        EXPECT_EQ(essais::contenuFichier(fichier), contenu) << nom;
        EXPECT_EQ(figure().cheminFichier, ancien) << nom;
        EXPECT_EQ(KMfigureModifiee(numero), 1) << nom;
        EXPECT_EQ(noms(), avant) << nom << ": nothing written, nothing left behind";
    }
    // The save of figure f into the old file of the bench,
    // refused because the reader would not take a line or block back: the
    // message refus shown and given as the reason, the old file and the
    // folder as they were, the figure's path (none when it was never saved
    // nor opened from a file) as it was.
    void refusIllisible(int16_t f, const std::string& refus) {
        const std::set<std::string> avant = noms();
        const std::string chemin = figureDeNumero(f)->cheminFichier;
        EXPECT_EQ(KMsauveFigure(f, ancien.c_str()), 1);
        EXPECT_EQ(KMErreurSauvegarde(), EBADMSG);
        EXPECT_EQ(essais::contenuFichier(ancien), texteAncien) << "the old file stays as it was";
        EXPECT_EQ(noms(), avant);
        EXPECT_EQ(figureDeNumero(f)->cheminFichier, chemin);
        attendRaisonDuRefus(refus);
    }
    // Figure f saved into the folder under that name, and its file read
    // back whole into the same text.
    void sauveEtRelit(int16_t f, const std::string& nom) {
        const std::string fichier = (dossier / nom).string();
        ASSERT_EQ(KMsauveFigure(f, fichier.c_str()), 0);
        const std::string ecrit = essais::contenuFichier(fichier);
        const int16_t relue = KMCreeFigEtRenvoieNumero(0, nullptr, ecrit.c_str(), "");
        ASSERT_GT(relue, 0);
        ASSERT_EQ(KMLigneEnErreur(relue), 0);
        EXPECT_EQ(ecritTexteFigure(*figureDeNumero(relue)), ecritTexteFigure(*figureDeNumero(f)));
    }
    // Figure f saved under that name in the language applied, then opened
    // again by its file name: the figure read from the file has no failing
    // line and writes the text f writes. The file's text is given back.
    std::string sauveEtRouvre(int16_t f, const std::string& nom) {
        const std::string fichier = (dossier / nom).string();
        platform::boitesDemandees().clear();
        EXPECT_EQ(KMsauveFigure(f, fichier.c_str()), 0)
            << (platform::boitesDemandees().empty() ? "" : platform::boitesDemandees().front().texte);
        EXPECT_EQ(KMErreurSauvegarde(), 0);
        const int16_t relue = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
        EXPECT_GT(relue, 0);
        if (relue <= 0) return {};
        EXPECT_EQ(KMLigneEnErreur(relue), 0);
        EXPECT_EQ(ecritTexteFigure(*figureDeNumero(relue)), ecritTexteFigure(*figureDeNumero(f)));
        KMDetruitFigure(relue);
        return essais::contenuFichier(fichier);
    }
    // The text written into a file of the folder, and the figure opened from
    // it by its name, without a failing line.
    int16_t ouvreTexte(const std::string& nom, const std::string& texte) {
        const std::string fichier = (dossier / nom).string();
        {
            std::ofstream sortie(fichier, std::ios::binary);
            sortie << texte;
        }
        const int16_t f = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
        EXPECT_GT(f, 0);
        if (f > 0) {
            EXPECT_EQ(KMLigneEnErreur(f), 0);
        }
        return f;
    }
    std::string ancien;      // the file of the figure's last save
    std::string texteAncien; // what it holds
};

TEST_F(SauvegardeFautes, ANameLongerThanTheLibraryKeepsIsRefusedNotCut) {
    // Names of exactly 255 bytes are kept whole; 256 and 265 are refused.
    const std::string debut = (dossier / "").string();
    for (std::size_t longueur : {std::size_t(256), std::size_t(265)}) {
        const std::string nom = debut + std::string(longueur - debut.size() - 4, 'n') + ".k3v";
        ASSERT_EQ(nom.size(), longueur);
        attendRefus(nom, ENAMETOOLONG, ancien, texteAncien);
    }
    const std::string juste = debut + std::string(255 - debut.size() - 4, 'n') + ".k3v";
    ASSERT_EQ(KMsauveFigure(numero, juste.c_str()), 0);
    EXPECT_EQ(KMErreurSauvegarde(), 0);
    EXPECT_EQ(figure().cheminFichier, juste);
    EXPECT_EQ(essais::contenuFichier(juste), ecritTexteFigure(figure()));
}

TEST_F(SauvegardeFautes, ASaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
    // A relative link, a chain of two, and a link whose target does not exist yet.
    fs::create_directory(dossier / "sous");
    fs::create_symlink("ancien.k3v", dossier / "lien.k3v");
    fs::create_symlink(dossier / "lien.k3v", dossier / "sous" / "lien2.k3v");
    fs::create_symlink("nouveau.k3v", dossier / "pendant.k3v");
    struct Cas {
        fs::path lien, cible;
    };
    for (const Cas& c : {Cas{dossier / "lien.k3v", ancien}, Cas{dossier / "sous" / "lien2.k3v", ancien},
                         Cas{dossier / "pendant.k3v", dossier / "nouveau.k3v"}}) {
        figure().modifiee = 1;
        ASSERT_EQ(KMsauveFigure(numero, c.lien.string().c_str()), 0) << c.lien;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.lien))) << c.lien << " is still a link";
        EXPECT_EQ(essais::contenuFichier(c.cible), ecritTexteFigure(figure())) << c.lien;
        EXPECT_EQ(figure().cheminFichier, c.lien.string());
    }
    EXPECT_EQ(noms(),
              (std::set<std::string>{"ancien.k3v", "lien.k3v", "nouveau.k3v", "pendant.k3v", "sous"}));
}

TEST_F(SauvegardeFautes, AFileWithTwoHardLinksKeepsThem) {
    const fs::path autre = dossier / "autre.k3v";
    fs::create_hard_link(ancien, autre);
    ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 0);
    EXPECT_EQ(fs::hard_link_count(ancien), 2u);
    EXPECT_TRUE(fs::equivalent(ancien, autre));
    EXPECT_EQ(essais::contenuFichier(autre), ecritTexteFigure(figure()));
    EXPECT_EQ(noms(), (std::set<std::string>{"ancien.k3v", "autre.k3v"})) << "the safe copy is gone";
}

TEST_F(SauvegardeFautes, AReadOnlyFileIsRefusedAndKeepsItsPermissions) {
    const fs::path lecture = dossier / "lecture.k3v";
    fs::copy_file(ancien, lecture);
    fs::permissions(lecture, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    attendRefus(lecture.string(), EACCES, lecture, texteAncien);
    EXPECT_EQ(fs::status(lecture).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A link to it is refused the same way, and stays a link.
    fs::create_symlink("lecture.k3v", dossier / "vers_lecture.k3v");
    attendRefus((dossier / "vers_lecture.k3v").string(), EACCES, lecture, texteAncien);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dossier / "vers_lecture.k3v")));
}

TEST_F(SauvegardeFautes, AMissingFolderOrAFolderInPlaceOfTheFileIsRefusedWithItsReason) {
    attendRefus((dossier / "absent" / "f.k3v").string(), ENOENT, ancien, texteAncien);
    fs::create_directory(dossier / "dossier.k3v");
    attendRefus((dossier / "dossier.k3v").string(), EISDIR, ancien, texteAncien);

    // No name at all is a missing file too, after a save that succeeded.
    ASSERT_EQ(KMsauveFigure(numero, (dossier / "autre.k3v").string().c_str()), 0);
    figure().modifiee = 1;
    EXPECT_EQ(KMsauveFigure(numero, nullptr), 1);
    EXPECT_EQ(KMErreurSauvegarde(), ENOENT);

    // A number that names no figure (a free slot, one outside the table) is
    // refused with its own reason, not the one of the save before it
    // (failed or succeeded), and nothing is written.
    KMappliqueLangue(2);
    for (const int16_t sans : {int16_t(numero + 1), int16_t(0), int16_t(65), int16_t(-3)})
        for (const bool reussie : {false, true}) {
            SCOPED_TRACE(std::to_string(sans) + (reussie ? " after a save" : " after a failure"));
            ASSERT_EQ(KMsauveFigure(numero, reussie ? ancien.c_str() : nullptr), reussie ? 0 : 1);
            figure().modifiee = 1;
            const std::set<std::string> avant = noms();
            EXPECT_EQ(KMsauveFigure(sans, (dossier / "sans.k3v").string().c_str()), 1);
            EXPECT_EQ(KMErreurSauvegarde(), ENODEV);
            const uint32_t bloc = KMTexteErreurSauvegarde();
            ASSERT_NE(bloc, 0u);
            EXPECT_STREQ(KMContenuBloc(bloc), "No figure has this number: the file was not written.");
            KMLibereBloc(bloc);
            EXPECT_EQ(noms(), avant);
        }
}

// The reason for the user, in the language applied, from the C interface.
TEST_F(SauvegardeFautes, TheReasonIsGivenAsASentenceInTheLanguageApplied) {
    const auto texte = [] {
        const uint32_t bloc = KMTexteErreurSauvegarde();
        const std::string t = bloc ? std::string(KMContenuBloc(bloc)) : std::string();
        if (bloc) KMLibereBloc(bloc);
        return t;
    };
    const fs::path lecture = dossier / "lecture.k3v";
    fs::copy_file(ancien, lecture);
    fs::permissions(lecture, fs::perms::owner_read);
    struct Cas {
        int16_t langue;
        std::string nom, attendu;
    };
    const Cas cas[] = {
        {2, lecture.string(), "read-only"},
        {1, lecture.string(), "lecture seule"},
        {3, (dossier / "absent" / "f.k3v").string(), "Ordner der Datei existiert nicht"},
        {2, (dossier / "absent" / "f.k3v").string(), "folder of the file does not exist"},
        {2, std::string(300, 'n'), "longer than 255"},
    };
    for (const Cas& c : cas) {
        KMappliqueLangue(c.langue);
        ASSERT_EQ(KMsauveFigure(numero, c.nom.c_str()), 1);
        EXPECT_NE(texte().find(c.attendu), std::string::npos) << texte();
    }
    // Each system failure has its own reason: a file over the system's size
    // limit is not a figure text that is too long, a name the file system
    // refuses is not one over the library's 255 characters.
    KMappliqueLangue(2);
    struct Panne {
        int erreur;
        std::string attendu, jamais;
    };
    const Panne pannes[] = {
        {EFBIG, "largest size the system allows", "65,535"},
        {ENAMETOOLONG, "too long for the file system", "255"},
        {ENOSPC, "disk is full", "65,535"},
    };
    for (const Panne& p : pannes) {
        platform::simulePanneEcriture({EtapeEcriture::EcritureCopie, p.erreur, 0});
        ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 1);
        EXPECT_EQ(KMErreurSauvegarde(), p.erreur);
        EXPECT_NE(texte().find(p.attendu), std::string::npos) << texte();
        EXPECT_EQ(texte().find(p.jamais), std::string::npos) << texte();
    }
    // A reason without a sentence of its own gives the system's number and words.
    platform::simulePanneEcriture({EtapeEcriture::Renommage, EXDEV, 0});
    ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 1);
    EXPECT_EQ(texte(), "The file could not be written (system error " + std::to_string(EXDEV) + ": " +
                           std::strerror(EXDEV) + ").");
    ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 0);
    EXPECT_EQ(KMTexteErreurSauvegarde(), 0u);
}

// Every name the library keeps (up to 255 bytes) is saved where it says,
// however long its last part: the new file made beside it has a short name
// of its own, so it never passes the file system's longest name.
TEST_F(SauvegardeFautes, NamesUpToTheLongestAreSavedWithNothingLeftBeside) {
    const fs::path avant = fs::current_path();
    fs::current_path(dossier);
    for (std::size_t longueur : {std::size_t(243), std::size_t(244), std::size_t(250), std::size_t(255)}) {
        const std::string nom = std::string(longueur - 4, 'n') + ".k3v";
        figure().modifiee = 1;
        EXPECT_EQ(KMsauveFigure(numero, nom.c_str()), 0) << longueur;
        EXPECT_EQ(KMErreurSauvegarde(), 0) << longueur;
        EXPECT_EQ(essais::contenuFichier(dossier / nom), ecritTexteFigure(figure())) << longueur;
        // Written again over itself: the file replaced, not a second one.
        figure().modifiee = 1;
        EXPECT_EQ(KMsauveFigure(numero, nom.c_str()), 0) << longueur;
        EXPECT_EQ(noms(), (std::set<std::string>{"ancien.k3v", nom})) << longueur;
        fs::remove(dossier / nom);
    }
    fs::current_path(avant);
}

// A name within the library's 255 characters that the file system refuses
// (each accented letter takes two bytes there) says so, not that it passes
// 255 characters; the library's own refusal still does.
TEST_F(SauvegardeFautes, ANameTheFileSystemRefusesIsNotSaidToPassTheLibrarysLimit) {
    const auto texte = [] {
        const uint32_t bloc = KMTexteErreurSauvegarde();
        const std::string t = bloc ? std::string(KMContenuBloc(bloc)) : std::string();
        if (bloc) KMLibereBloc(bloc);
        return t;
    };
    KMappliqueLangue(2);
    const fs::path avant = fs::current_path();
    fs::current_path(dossier);
    const std::string accentue = std::string(200, '\xE9') + ".k3v"; // 204 characters, 404 bytes on disk
    attendRefus(accentue, ENAMETOOLONG, ancien, texteAncien);
    EXPECT_NE(texte().find("too long for the file system"), std::string::npos) << texte();
    EXPECT_EQ(texte().find("255"), std::string::npos) << texte();
    attendRefus(std::string(300, 'n'), ENAMETOOLONG, ancien, texteAncien);
    EXPECT_NE(texte().find("longer than 255 characters"), std::string::npos) << texte();
    fs::current_path(avant);
}

// The system's own file-size limit, met for real: its reason, and the old
// file whole.
TEST_F(SauvegardeFautes, TheSystemsFileSizeLimitIsItsOwnReason) {
    struct rlimit avant {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    void (*signalAvant)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = avant;
    petite.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    const int resultat = KMsauveFigure(numero, ancien.c_str());
    const int erreur = KMErreurSauvegarde();
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(erreur, EFBIG);
    EXPECT_EQ(essais::contenuFichier(ancien), texteAncien);
    EXPECT_EQ(noms(), (std::set<std::string>{"ancien.k3v"}));
}

// A failure at each step of a save, on a file of one name (replaced through
// a new file) and on a file with two hard links (written in place after a
// safe copy): the old file stays whole, nothing is left beside it.
TEST_F(SauvegardeFautes, AFailureAtEachStepOfTheWriteLeavesTheOldFileWhole) {
    struct Cas {
        EtapeEcriture etape;
        int erreur;
        std::size_t octetsAvant; // bytes really written before a write step fails
        bool deuxLiens;
    };
    const Cas cas[] = {
        {EtapeEcriture::CreationCopie, EACCES, 0, false},
        {EtapeEcriture::EcritureCopie, ENOSPC, 0, false},
        {EtapeEcriture::EcritureCopie, ENOSPC, 17, false}, // a short write, then the disk is full
        {EtapeEcriture::SynchronisationCopie, EIO, 0, false},
        {EtapeEcriture::Renommage, EXDEV, 0, false},
        {EtapeEcriture::CreationCopie, ENOSPC, 0, true},
        {EtapeEcriture::EcritureCopie, ENOSPC, 5, true},
        {EtapeEcriture::OuvertureCible, EACCES, 0, true},
        {EtapeEcriture::EcritureCible, ENOSPC, 0, true},
        {EtapeEcriture::EcritureCible, ENOSPC, 23, true}, // half the new text in place, then put back
        {EtapeEcriture::SynchronisationCible, EIO, 0, true},
    };
    const fs::path autre = dossier / "autre.k3v";
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "step " << int(c.etape) << ", two links " << c.deuxLiens);
        fs::remove(autre);
        if (c.deuxLiens) fs::create_hard_link(ancien, autre);
        platform::simulePanneEcriture({c.etape, c.erreur, c.octetsAvant});
        attendRefus(ancien, c.erreur, ancien, texteAncien);
        if (c.deuxLiens) {
            EXPECT_TRUE(fs::equivalent(ancien, autre));
            EXPECT_EQ(essais::contenuFichier(autre), texteAncien);
        }
    }
    // Each failure was used once: the next save goes through.
    ASSERT_EQ(KMsauveFigure(numero, ancien.c_str()), 0);
    EXPECT_EQ(KMErreurSauvegarde(), 0);
    EXPECT_EQ(essais::contenuFichier(autre), ecritTexteFigure(figure()));
}

// The reason of a failure is the library's state: it outlives the figure
// that failed (the host asks for it without a figure), and the library's
// reset clears it with the rest of its state.
TEST_F(SauvegardeFautes, TheReasonOfAFailureOutlivesItsFigureAndGoesWithTheLibrarysReset) {
    attendRefus((dossier / "absent" / "f.k3v").string(), ENOENT, ancien, texteAncien);
    KMDetruitFigure(numero);
    EXPECT_EQ(KMErreurSauvegarde(), ENOENT);
    const uint32_t bloc = KMTexteErreurSauvegarde();
    ASSERT_NE(bloc, 0u);
    EXPECT_NE(std::string(KMContenuBloc(bloc)), "");
    KMLibereBloc(bloc);

    reinitialiseBibliotheque();
    KMInitialise();
    EXPECT_EQ(KMErreurSauvegarde(), 0);
    EXPECT_EQ(KMTexteErreurSauvegarde(), 0u);
}

TEST_F(SauvegardeFautes, AFigureWithALineNoFormKeepsWithin250CharactersIsNotSaved) {
    const int16_t longs = KMCreeFigEtRenvoieNumero(0, nullptr, essais::texteAuxNomsAllonges(4).c_str(), "");
    ASSERT_GT(longs, 0) << "the text reads: every line of it has at most 250 characters";
    TfigureKalmetra& f = *figureDeNumero(longs);
    ASSERT_EQ(f.cheminFichier, "");
    // The text the writer gives has a line its reader refuses, in every
    // language: the coded form is no shorter than 250 characters.
    for (const int16_t langue : {3, 2, 1}) {
        KMappliqueLangue(langue);
        EXPECT_NE(objetAuxLignesIllisibles(f), 0) << langue;
    }
    platform::boitesDemandees().clear();
    const std::string refus = "La ligne qui d\xE9"
                              "crit r0 aurait plus de 250 caract\xE8"
                              "res et ne pourrait pas \xEA"
                              "tre relue: "
                              "le fichier n'a pas \xE9"
                              "t\xE9 \xE9"
                              "crit.";
    refusIllisible(longs, refus);
    if (HasFatalFailure()) return;
    KMDetruitFigure(longs);

    // Names of three letters: the line fits, the figure is saved and reads
    // back from its file into the same text.
    const int16_t courts = KMCreeFigEtRenvoieNumero(0, nullptr, essais::texteAuxNomsAllonges(3).c_str(), "");
    ASSERT_GT(courts, 0);
    EXPECT_EQ(objetAuxLignesIllisibles(*figureDeNumero(courts)), 0);
    sauveEtRelit(courts, "courts.k3v");
}

} // namespace
// The block of the midpoint whose third prompt runs past the 80 characters
// a prompt keeps, its 80th a blank; ligne ends each line, commentaire goes
// between the prompts and the end line.
std::string texteAuMilieu(const std::string& invite, const std::string& commentaire,
                          const std::string& ligne) {
    const std::string lignes[] = {"Figure Kalmetra",
                                  "D\xE9"
                                  "but de [Milieu]",
                                  "A point donn\xE9",
                                  "B point donn\xE9",
                                  "M milieu du segment [AB]",
                                  "Description de l'interface",
                                  "M milieu de AB",
                                  "Premier point:",
                                  "Second point:",
                                  invite};
    std::string texte;
    for (const std::string& l : lignes)
        texte += l + ligne;
    return texte + commentaire + "Fin de [Milieu]" + ligne + "P point de coordonn\xE9" +
           "es (1,2,3) dans le rep\xE8re Rxyz" + ligne + "Q point de coordonn\xE9" +
           "es (3,0,1) dans le rep\xE8re Rxyz" + ligne + "I milieu de PQ" + ligne;
}

std::string inviteLongue() {
    std::string invite;
    for (int k = 0; k < 19; ++k)
        invite += "mot ";
    return invite + "fin suite de l'invite";
}

// A construction block read just under the reader's 5,000 characters whose
// lengths were read without blanks ("d1=AB", which the phrase in words
// gives "d1 = AB"). The writer's shortest form writes them without the
// blanks again, so it saves in every language and its file reads back.
std::string texteAuBlocAllonge(int longueurs, std::size_t taille) {
    std::string corps = "D\xE9"
                        "but de [T]\r\nA point donn\xE9\r\nB point donn\xE9\r\n";
    for (int k = 1; k <= longueurs; ++k)
        corps += "d" + std::to_string(k) + "=AB\r\n";
    corps += "Description de l'interface\r\nd" + std::to_string(longueurs) +
             " longueur de A et B\r\nA:\r\nB:\r\nd:\r\n";
    const std::string fin = "Fin de [T]";
    return "Figure Kalmetra\r\n" + essais::blocRempli(corps, fin, taille) + "\r\nu = 3\r\n";
}

// Where truly no form of a block reads back, the save is refused and says
// why: a block of LF lines read at 4,960 characters passes 5,000 with the
// CR LF that ends every written line; a prompt read in French that is the
// English end line of a figure cannot stand in an English text. Each block
// that some form keeps saves, and reopens by its name.
TEST_F(SauvegardeFautes, AFigureWithABlockNoFormKeepsUnder5000CharactersIsNotSaved) {
    std::string corps = "D\xE9"
                        "but de [N]\nA point donn\xE9\n";
    for (int k = 1; k <= 100; ++k)
        corps += "v" + std::to_string(k) + "=1\n";
    corps += "Description de l'interface\nv100 nombre de A\nA:\nv:\n";
    const std::string texteLF =
        "Figure Kalmetra\n" + essais::blocRempli(corps, "Fin de [N]", 4960, "\n") + "\n";
    KMappliqueLangue(1);
    const int16_t lf = ouvreTexte("lf.k3v", texteLF);
    ASSERT_GT(lf, 0) << "the text reads: its block has 4,960 characters";
    const std::string refus[] = {
        "Le bloc de la construction N aurait 5 000 caract\xE8res ou plus et ne pourrait pas \xEAtre relu: le "
        "fichier n'a pas \xE9t\xE9 \xE9"
        "crit.",
        "The block of the construction N would have 5,000 characters or more and could not be read back: the "
        "file was not written.",
        "Der Block der Konstruktion N h\xE4tte 5 000 Zeichen oder mehr und k\xF6nnte nicht wieder gelesen "
        "werden: "
        "die Datei wurde nicht geschrieben."};
    for (const int16_t langue : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "language " << langue);
        KMappliqueLangue(langue);
        DefautBloc defaut = DefautBloc::Aucun;
        EXPECT_NE(prototypeAuBlocIllisible(*figureDeNumero(lf), &defaut), nullptr);
        EXPECT_EQ(defaut, DefautBloc::TropLong);
        platform::boitesDemandees().clear();
        refusIllisible(lf, refus[langue - 1]);
    }
    KMDetruitFigure(lf);

    KMappliqueLangue(1);
    std::string fin = texteAuMilieu("End of the figure", "", "\r\n");
    const int16_t anglaise = ouvreTexte("fin.k3v", fin);
    ASSERT_GT(anglaise, 0);
    KMappliqueLangue(2);
    DefautBloc defaut = DefautBloc::Aucun;
    EXPECT_NE(prototypeAuBlocIllisible(*figureDeNumero(anglaise), &defaut), nullptr);
    EXPECT_EQ(defaut, DefautBloc::FinDansUnTexte);
    platform::boitesDemandees().clear();
    refusIllisible(anglaise,
                   "The construction Milieu holds a text that in this language would end its block or the "
                   "figure when read back: the file was not written. It saves in French, German.");
    for (const int16_t langue : {1, 3}) {
        KMappliqueLangue(langue);
        sauveEtRouvre(anglaise, "fin" + std::to_string(langue) + ".k3v");
    }
    KMDetruitFigure(anglaise);

    // The lengths read without blanks, at 4,990 characters: in each
    // language, whichever it was opened in.
    for (const int16_t ouverte : {1, 2, 3}) {
        KMappliqueLangue(ouverte);
        const int16_t longs = ouvreTexte("longs.k3v", texteAuBlocAllonge(29, 4990));
        ASSERT_GT(longs, 0);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "opened in " << ouverte << ", saved in " << langue);
            KMappliqueLangue(langue);
            EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(longs)), nullptr);
            const std::string ecrit = sauveEtRouvre(longs, "longs" + std::to_string(langue) + ".k3v");
            EXPECT_NE(ecrit.find("\r\nd29=AB\r\n"), std::string::npos);
        }
        KMDetruitFigure(longs);
    }
    KMappliqueLangue(1);
}

// A figure text in one language (1 French, 2 English, 3 German) holding a
// block of a given point and 100 numbers written "v1=1" to "v100=1", padded
// to taille characters as the reader counts them. The writer's own form of
// each line is "v1 = 1", 200 characters more in all, and no form of its own
// is shorter.
std::string texteAuBlocDeNombres(int langue, std::size_t taille) {
    struct Mots {
        const char *entete, *debut, *donne, *interface, *fin;
    };
    static const Mots mots[] = {
        {"Figure Kalmetra",
         "D\xE9"
         "but de [N]",
         "A point donn\xE9", "Description de l'interface", "Fin de [N]"},
        {"Kalmetra figure (English)", "Beginning of [N]", "A given point", "Interface description",
         "End of [N]"},
        {"Kalmetra Figur (Deutsch)", "Anfang von [N]", "A gegebener Punkt", "Beschreibung der Schnittstelle",
         "Ende von [N]"},
    };
    const Mots& m = mots[langue - 1];
    std::string corps = std::string(m.debut) + "\r\n" + m.donne + "\r\n";
    for (int k = 1; k <= 100; ++k)
        corps += "v" + std::to_string(k) + "=1\r\n";
    corps += std::string(m.interface) + "\r\nv100 nombre de A\r\nA:\r\nv:\r\n";
    return std::string(m.entete) + "\r\n" + essais::blocRempli(corps, m.fin, taille) + "\r\n";
}

// Such a block read just under the limit saves in the language it was read
// in (as it was read, its figure unchanged) and its file reads back into
// the same text; well under the limit it saves in any language.
TEST_F(SauvegardeFautes, ABlockReadUnder5000CharactersSavesAndReadsBack) {
    for (const int langue : {1, 2, 3}) {
        for (const std::size_t taille : {std::size_t(4850), std::size_t(4930), std::size_t(4999)}) {
            SCOPED_TRACE(testing::Message() << "language " << langue << ", block of " << taille);
            KMappliqueLangue(int16_t(langue));
            const std::string texte = texteAuBlocDeNombres(langue, taille);
            const int16_t f = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
            ASSERT_GT(f, 0);
            ASSERT_EQ(KMLigneEnErreur(f), 0);
            EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
            sauveEtRelit(f, "nombres.k3v");
            // The block is the one the file held, to the character.
            const std::size_t debut = texte.find("\r\n") + 2;
            const std::string bloc = texte.substr(debut, texte.size() - 2 - debut);
            EXPECT_NE(essais::contenuFichier(dossier / "nombres.k3v").find(bloc), std::string::npos);
            KMDetruitFigure(f);
        }
    }
    // A file whose lines end in LF alone: the block as read is written with
    // CR LF, as every other line of a figure text, and still fits.
    {
        KMappliqueLangue(1);
        std::string texte = texteAuBlocDeNombres(1, 4930);
        for (std::size_t i = texte.find("\r\n"); i != std::string::npos; i = texte.find("\r\n", i))
            texte.erase(i, 1);
        const int16_t f = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
        ASSERT_GT(f, 0);
        ASSERT_EQ(KMLigneEnErreur(f), 0);
        sauveEtRelit(f, "nombres_lf.k3v");
        const std::string ecrit = essais::contenuFichier(dossier / "nombres_lf.k3v");
        for (std::size_t i = 0; i < ecrit.size(); ++i) {
            if (ecrit[i] == '\n') {
                EXPECT_TRUE(i > 0 && ecrit[i - 1] == '\r') << "a lone LF at " << i;
            }
            if (ecrit[i] == '\r') {
                EXPECT_TRUE(i + 1 < ecrit.size() && ecrit[i + 1] == '\n') << "a lone CR at " << i;
            }
        }
        KMDetruitFigure(f);
    }
    // 4,700 characters leave room for the 200 more of the writer's form: the
    // figure read in French saves in each language.
    KMappliqueLangue(1);
    const int16_t f = KMCreeFigEtRenvoieNumero(0, nullptr, texteAuBlocDeNombres(1, 4700).c_str(), "");
    ASSERT_GT(f, 0);
    for (const int16_t langue : {2, 3, 1}) {
        KMappliqueLangue(langue);
        sauveEtRelit(f, "nombres" + std::to_string(langue) + ".k3v");
    }
}

// The same blocks of 100 lines "v1=1", opened by their file's name while
// French is applied (the file's own language is read) and saved in each
// language: every form in words adds 200 blanks, the shortest form writes
// "v1=1" again, and the file reopens to the same figure.
TEST_F(SauvegardeFautes, ABlockReadNear5000CharactersInOneLanguageSavesInEveryOther) {
    for (const int fichier : {2, 3, 1}) {
        for (const std::size_t taille : {std::size_t(4850), std::size_t(4999)}) {
            KMappliqueLangue(1);
            const int16_t f =
                ouvreTexte("n" + std::to_string(fichier) + ".k3v", texteAuBlocDeNombres(fichier, taille));
            ASSERT_GT(f, 0);
            for (const int16_t langue : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message()
                             << "file in " << fichier << ", block of " << taille << ", saved in " << langue);
                KMappliqueLangue(langue);
                EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
                const std::string ecrit = sauveEtRouvre(f, "nombres" + std::to_string(langue) + ".k3v");
                EXPECT_NE(ecrit.find("\r\nv100=1\r\n"), std::string::npos);
            }
            KMDetruitFigure(f);
        }
    }
    KMappliqueLangue(1);
}

// Such a block just under the limit, with a prompt longer than the 80
// characters the reader keeps, saved in another language and opened again
// with its own language applied, is written as the figure first read
// writes it: without the optional blanks of its lines, before the form it
// was read in (else the first figure wrote it as read, the long prompt
// whole, and the one opened again in another form).
TEST_F(SauvegardeFautes, ABlockNearTheLimitSavedInAnotherLanguageIsWrittenAsBeforeWhenOpenedAgain) {
    for (const int16_t fichier : {1, 2, 3}) {
        KMappliqueLangue(fichier);
        // Its first prompt of 99 characters, which the reader cuts at 80.
        std::string texte = texteAuBlocDeNombres(fichier, 4890);
        std::string invite = "A:";
        for (int k = 0; k < 24; ++k)
            invite += " mot";
        texte.replace(texte.find("\r\nA:\r\n") + 2, 2, invite + ".");
        const int16_t f = ouvreTexte("m" + std::to_string(fichier) + ".k3v", texte);
        ASSERT_GT(f, 0);
        for (const int16_t langue : {1, 2, 3}) {
            if (langue == fichier) continue;
            SCOPED_TRACE(testing::Message() << "file in " << fichier << ", saved in " << langue);
            const std::string chemin = (dossier / ("autre" + std::to_string(langue) + ".k3v")).string();
            KMappliqueLangue(langue);
            ASSERT_EQ(KMsauveFigure(f, chemin.c_str()), 0);
            KMappliqueLangue(fichier);
            const int16_t relue = KMCreeFigEtRenvoieNumero(0, chemin.c_str(), nullptr, "");
            ASSERT_GT(relue, 0);
            EXPECT_EQ(KMLigneEnErreur(relue), 0);
            EXPECT_EQ(ecritTexteFigure(*figureDeNumero(relue)), ecritTexteFigure(*figureDeNumero(f)));
            KMDetruitFigure(relue);
        }
        KMDetruitFigure(f);
    }
    KMappliqueLangue(1);
}

// A block of lengths "dk = AB" read in English near the limit: the reader
// gives each the unit Uxyz, and the writer leaves that unit unsaid as the
// text did (written "(length unit Uxyz)", in words or coded, the block would
// pass 5,000 characters by far). Saved in French and in German, the file
// holds the lines as they were read and reopens to the same figure.
TEST_F(SauvegardeFautes, ABlockOfLengthsReadInEnglishSavesInEveryLanguage) {
    std::string corps = "Beginning of [L]\r\nA given point\r\nB given point\r\n";
    for (int k = 1; k <= 60; ++k)
        corps += "d" + std::to_string(k) + " = AB+" + std::to_string(k % 9 + 1) + "*AB\r\n";
    corps += "Interface description\r\nd60 length of A and B\r\nA:\r\nB:\r\nd:\r\n";
    const std::string texte = "Kalmetra figure (English)\r\n" +
                              essais::blocRempli(corps, "End of [L]", 4960) +
                              "\r\nP point with coordinates (1,2,3) in coordinate system Rxyz\r\n"
                              "Q point with coordinates (4,6,3) in coordinate system Rxyz\r\n"
                              "m = PQ\r\n";
    KMappliqueLangue(2);
    const int16_t f = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
    ASSERT_GT(f, 0);
    ASSERT_EQ(KMLigneEnErreur(f), 0);
    const std::string anglais = ecritTexteFigure(*figureDeNumero(f));
    EXPECT_NE(anglais.find("\r\nd1 = AB+2*AB\r\n"), std::string::npos);
    for (const int16_t langue : {1, 3, 2}) {
        SCOPED_TRACE(testing::Message() << "language " << langue);
        KMappliqueLangue(langue);
        EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
        const std::string nom = "longueurs" + std::to_string(langue) + ".k3v";
        sauveEtRelit(f, nom);
        if (HasFatalFailure()) return;
        const std::string ecrit = essais::contenuFichier(dossier / nom);
        // Each length line as read; outside the block the main figure keeps
        // its unit written out.
        for (int k = 1; k <= 60; ++k) {
            const std::string ligne =
                "\r\nd" + std::to_string(k) + " = AB+" + std::to_string(k % 9 + 1) + "*AB\r\n";
            EXPECT_NE(ecrit.find(ligne), std::string::npos) << ligne;
        }
        EXPECT_EQ(ecrit.find("(Uxyz)"), std::string::npos);
        EXPECT_NE(ecrit.find("m = PQ ("), std::string::npos);
        // Opened again and written in English, it is the figure first read.
        const int16_t relue = KMCreeFigEtRenvoieNumero(0, nullptr, ecrit.c_str(), "");
        ASSERT_GT(relue, 0);
        KMappliqueLangue(2);
        EXPECT_EQ(ecritTexteFigure(*figureDeNumero(relue)), anglais);
        KMDetruitFigure(relue);
    }
    KMDetruitFigure(f);
}

// The prompt keeps its first 80 characters without the blank that ends
// them: the file saved in each language holds it so, and opened again by
// its name it is the same figure.
TEST_F(SauvegardeFautes, APromptCutAtABlankSavesInEveryLanguage) {
    const std::string invite = inviteLongue();
    ASSERT_EQ(invite[79], ' ');
    const std::string gardee = invite.substr(0, 79);
    KMappliqueLangue(1);
    const int16_t f = ouvreTexte("invite.k3v", texteAuMilieu(invite, "", "\r\n"));
    ASSERT_GT(f, 0);
    const TPrototype* p = tableDesPrototypesDe(*figureDeNumero(f))->prototypes[1].get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->invites[3], gardee);
    for (const int16_t langue : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "language " << langue);
        KMappliqueLangue(langue);
        const std::string ecrit = sauveEtRouvre(f, "invite" + std::to_string(langue) + ".k3v");
        EXPECT_NE(ecrit.find("\r\n" + gardee + "\r\n"), std::string::npos);
    }
    KMappliqueLangue(1);
}

// A comment is read whole, a line of it longer than 250 characters too, and
// a file may end its lines in LF alone: such a block of a few hundred
// characters saves in each language, its comment written with CR LF and a
// long line wrapped at its last blank within 250 characters (cut there when
// it has none), so that no line of the file passes what the reader takes of
// a line; nothing of it is lost.
TEST_F(SauvegardeFautes, ABlockWithALongCommentOrOneOfLFLinesSavesInEveryLanguage) {
    const std::string longue = "Aide: " + std::string(300, 'x');
    const std::string enrobee = "Aide:\r\n" + std::string(250, 'x') + "\r\n" + std::string(50, 'x');
    struct Cas {
        std::string nom, commentaire, ligne, ecrit;
    };
    const Cas cas[] = {
        {"longue", "Aide du milieu\r\n" + longue + "\r\n", "\r\n", "Aide du milieu\r\n" + enrobee + "\r\n"},
        {"lf", "Aide du milieu\nsur deux lignes\n", "\n", "Aide du milieu\r\nsur deux lignes\r\n"},
        {"cr", "Aide du milieu\rsur deux lignes\r", "\r", "Aide du milieu\r\nsur deux lignes\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        KMappliqueLangue(1);
        const std::string texte = texteAuMilieu("Milieu:", c.commentaire, c.ligne);
        EXPECT_LT(texte.size(), 1000u) << "far under the 5,000 characters of a block";
        const int16_t f = ouvreTexte(c.nom + ".k3v", texte);
        ASSERT_GT(f, 0);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "language " << langue);
            KMappliqueLangue(langue);
            EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
            const std::string ecrit = sauveEtRouvre(f, c.nom + std::to_string(langue) + ".k3v");
            EXPECT_NE(ecrit.find("\r\nMilieu:\r\n" + c.ecrit), std::string::npos) << ecrit;
        }
        KMDetruitFigure(f);
    }
    KMappliqueLangue(1);
}

// A block whose inner lines name its own title in brackets: the reader
// would end the block there, so the writer writes the bracket with a blank
// after it ("[ AB]"), which reads as the same points, and a style line names
// the segment by its points the other way round ("[BA]"); the text read
// holds them so too, for the same reason. The file saved in
// each language opens again by its name into the same figure, and the
// instance d keeps its value (P (1,2,3) and Q (3,0,1): PQ = 2 sqrt(3)).
TEST_F(SauvegardeFautes, ABlockWhoseLinesNameItsTitleInBracketsSavesInEveryLanguage) {
    struct Cas {
        std::string titre;
        std::vector<std::string> lignes; // between the given points and the interface
        std::string modele, utilisation;
        double d;
    };
    const Cas cas[] = {
        {"AB", {"M milieu du segment AB", "d = AM"}, "d demi de AB", "d demi de PQ", std::sqrt(3.0)},
        {"AB",
         {"Segment [ AB]", "Dessin de [BA]: rouge, trait \xE9pais", "d = AB/4"},
         "d quart de AB",
         "d quart de PQ",
         std::sqrt(3.0) / 2},
        {"0,10",
         {"n entier libre de [ 0,10]", "Objet libre n, param\xE8tre: 4", "d = n*AB"},
         "d fois de AB",
         "d fois de PQ",
         8 * std::sqrt(3.0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.front());
        std::string texte = "Figure Kalmetra\r\nD\xE9"
                            "but de [" +
                            c.titre + "]\r\nA point donn\xE9\r\nB point donn\xE9\r\n";
        for (const std::string& l : c.lignes)
            texte += l + "\r\n";
        texte += "Description de l'interface\r\n" + c.modele + "\r\nA:\r\nB:\r\nd:\r\nFin de [" + c.titre +
                 "]\r\nP point de coordonn\xE9"
                 "es (1,2,3) dans le rep\xE8re Rxyz\r\nQ point de coordonn\xE9"
                 "es (3,0,1) dans le rep\xE8re Rxyz\r\n" +
                 c.utilisation + "\r\n";
        KMappliqueLangue(1);
        const int16_t f = ouvreTexte("titre.k3v", texte);
        ASSERT_GT(f, 0);
        ASSERT_NEAR(KMValeurScalaireDouble(f, "d"), c.d, 1e-12);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "language " << langue);
            KMappliqueLangue(langue);
            EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
            const std::string fichier = (dossier / ("titre" + std::to_string(langue) + ".k3v")).string();
            const std::string ecrit = sauveEtRouvre(f, "titre" + std::to_string(langue) + ".k3v");
            // The block ends at its own end line only.
            const std::size_t debut = ecrit.find("[" + c.titre + "]");
            ASSERT_NE(debut, std::string::npos) << ecrit;
            const std::size_t fin = ecrit.find("[" + c.titre + "]", debut + 1);
            ASSERT_NE(fin, std::string::npos);
            EXPECT_LT(ecrit.find("\r\n" + c.modele + "\r\n"), fin) << ecrit;
            const int16_t relue = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
            ASSERT_GT(relue, 0);
            EXPECT_NEAR(KMValeurScalaireDouble(relue, "d"), c.d, 1e-12);
            KMDetruitFigure(relue);
        }
        KMDetruitFigure(f);
    }
    KMappliqueLangue(1);
}

// A block read in French whose title, prompt or comment the other
// languages write differently. A title of 66 to 68 characters passes the 80
// characters the reader keeps of "Beginning of [...]" or "Anfang von
// [...]": the start line is then written coded (";\;2252;\;[...]"), which
// every language reads. Where no form reads back, the save is refused with
// the reason and the languages that save the figure: a title of 69
// characters is too long even coded in English and German; a prompt holding
// "End of [" reads in English as a missing prompt, and a comment line that
// begins with "End of the figure" ends an English text there; "Ende von ["
// and "Ende der Figur" do so in German. Inside a line those words end
// nothing: such a comment saves in every language. A model phrase "M of AB", "M mit AB" or "M von
// AB" would take the figure's own lines of a language ("Rotations of Rxyz:
// ...", "Drawing of P: red"): those lines are written coded. Each file saved
// reopens by its name into the same figure, whose instance I is the
// midpoint of P (1,2,3) and Q (3,0,1).
TEST_F(SauvegardeFautes, ABlockReadInFrenchSavesInEachLanguageThatReadsItBackAndNamesThem) {
    const auto titre = [](std::size_t n) { return "Milieu" + std::string(n - 6, 'x'); };
    struct Cas {
        std::string nom, titre, invite, commentaire;
        std::vector<int16_t> refusees;
        std::string refusAnglais, refusAllemand; // the box of each refusal
        std::string lien = "milieu de";          // of the model phrase "M ... AB"
    };
    const std::string finAnglaise = "the file was not written. It saves in ";
    const std::string finAllemande = "die Datei wurde nicht geschrieben. Sie l\xE4sst sich auf ";
    const Cas cas[] = {
        {"title of 66", titre(66), "Milieu:", "", {}, "", ""},
        {"title of 67", titre(67), "Milieu:", "", {}, "", ""},
        {"title of 68", titre(68), "Milieu:", "", {}, "", ""},
        {"title of 69",
         titre(69),
         "Milieu:",
         "",
         {2, 3},
         "The title of the construction " + titre(69) +
             " is too long for this language's block start line (80 characters): " + finAnglaise + "French.",
         "Der Titel der Konstruktion " + titre(69) +
             " ist f\xFCr die Anfangszeile eines Blocks in dieser Sprache zu lang (80 Zeichen): " +
             finAllemande + "Franz\xF6sisch speichern."},
        {"prompt holding End of [",
         "Milieu",
         "Milieu (see End of [AB]):",
         "",
         {2},
         "The construction Milieu holds a text that in this language would end its block or the figure when "
         "read back: " +
             finAnglaise + "French, German.",
         ""},
        {"prompt holding Ende von [",
         "Milieu",
         "Milieu (Ende von [AB]):",
         "",
         {3},
         "",
         "Die Konstruktion Milieu enth\xE4lt einen Text, der in dieser Sprache beim Wiederlesen ihren Block "
         "oder die Figur beenden w\xFCrde: " +
             finAllemande + "Franz\xF6sisch, Englisch speichern."},
        {"comment holding End of the figure inside a line",
         "Milieu",
         "Milieu:",
         "Aide: End of the figure.\r\n",
         {},
         "",
         ""},
        {"comment holding Ende der Figur inside a line",
         "Milieu",
         "Milieu:",
         "Aide: Ende der Figur.\r\n",
         {},
         "",
         ""},
        {"comment holding End of the figure",
         "Milieu",
         "Milieu:",
         "Aide:\r\nEnd of the figure.\r\n",
         {2},
         "The construction Milieu holds a text that in this language would end its block or the figure when "
         "read back: " +
             finAnglaise + "French, German.",
         ""},
        {"comment holding Ende der Figur",
         "Milieu",
         "Milieu:",
         "Aide:\r\n  Ende der Figur.\r\n",
         {3},
         "",
         "Die Konstruktion Milieu enth\xE4lt einen Text, der in dieser Sprache beim Wiederlesen ihren Block "
         "oder die Figur beenden w\xFCrde: " +
             finAllemande + "Franz\xF6sisch, Englisch speichern."},
        // Model phrases that would take the figure's own English or German
        // lines ("Rotations of Rxyz: ...", "Drawing of C: black", "Drehungen
        // von Rxyz", "C Punkt mit Koordinaten ..."): those are written coded.
        {"model phrase M of AB", "Milieu", "Milieu:", "", {}, "", "", "of"},
        {"model phrase M mit AB", "Milieu", "Milieu:", "", {}, "", "", "mit"},
        {"model phrase M von AB", "Milieu", "Milieu:", "", {}, "", "", "von"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string texte = "Figure Kalmetra\r\nD\xE9"
                                  "but de [" +
                                  c.titre +
                                  "]\r\nA point donn\xE9\r\nB point donn\xE9\r\nM milieu du segment [AB]\r\n"
                                  "Description de l'interface\r\nM " +
                                  c.lien + " AB\r\nA:\r\nB:\r\n" + c.invite + "\r\n" + c.commentaire +
                                  "Fin de [" + c.titre +
                                  "]\r\nP point de coordonn\xE9"
                                  "es (1,2,3) dans le rep\xE8re Rxyz\r\nQ point de coordonn\xE9"
                                  "es (3,0,1) dans le rep\xE8re Rxyz\r\nI " +
                                  c.lien + " PQ\r\nDessin de P: rouge\r\n";
        KMappliqueLangue(1);
        const int16_t f = ouvreTexte("fr.k3v", texte);
        ASSERT_GT(f, 0);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "language " << langue);
            KMappliqueLangue(langue);
            platform::boitesDemandees().clear();
            if (std::find(c.refusees.begin(), c.refusees.end(), langue) != c.refusees.end()) {
                EXPECT_NE(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
                refusIllisible(f, langue == 2 ? c.refusAnglais : c.refusAllemand);
                continue;
            }
            EXPECT_EQ(prototypeAuBlocIllisible(*figureDeNumero(f)), nullptr);
            const std::string nom = "sauve" + std::to_string(langue) + ".k3v";
            const std::string ecrit = sauveEtRouvre(f, nom);
            EXPECT_NE(ecrit.find("[" + c.titre + "]"), std::string::npos);
            const int16_t relue = KMCreeFigEtRenvoieNumero(0, (dossier / nom).string().c_str(), nullptr, "");
            ASSERT_GT(relue, 0);
            const TfigureKalmetra& r = *figureDeNumero(relue);
            const int i = numeroObjetDeNotation(r, "I");
            ASSERT_GT(i, 0);
            EXPECT_DOUBLE_EQ(valeurObjet(r, i, 1), 2);
            EXPECT_DOUBLE_EQ(valeurObjet(r, i, 2), 1);
            EXPECT_DOUBLE_EQ(valeurObjet(r, i, 3), 2);
            KMDetruitFigure(relue);
        }
        KMDetruitFigure(f);
    }
    KMappliqueLangue(1);
}

// The figure's own comment, read in French, with a line that begins with
// the English or the German end line: saved in that language the reader
// would end the figure there, so the save says which end line it holds and
// the languages that save it; saved in the others it reopens with the same
// comment. Inside a line the end line ends nothing: that comment saves in
// every language (refusee 0).
TEST_F(SauvegardeFautes, AFiguresCommentHoldingAnotherLanguagesEndLineSavesWhereItReadsBack) {
    struct Cas {
        std::string nom, commentaire;
        int16_t refusee;
        std::string refus;
    };
    const Cas cas[] = {
        {"English end line inside a line", "Voir: End of the figure.", 0, ""},
        {"German end line inside a line", "Voir: Ende der Figur.", 0, ""},
        {"English end line", "Voir:\r\nEnd of the figure.", 2,
         "The comment of the figure holds \"End of the figure\", which in this language would end the figure "
         "when read back: the file was not written. It saves in French, German."},
        {"German end line", "Voir:\r\n\tEnde der Figur.", 3,
         "Der Kommentar der Figur enth\xE4lt \"Ende der Figur\", was in dieser Sprache beim Wiederlesen die "
         "Figur beenden w\xFCrde: die Datei wurde nicht geschrieben. Sie l\xE4sst sich auf Franz\xF6sisch, "
         "Englisch speichern."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        KMappliqueLangue(1);
        const int16_t f =
            ouvreTexte("commentaire.k3v", "Figure Kalmetra\r\nA point de coordonn\xE9"
                                          "es (1,2,3) dans le rep\xE8re Rxyz\r\nCommentaire\r\n" +
                                              c.commentaire + "\r\n");
        ASSERT_GT(f, 0);
        ASSERT_TRUE(figureDeNumero(f)->texteCommentaire);
        for (const int16_t langue : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "language " << langue);
            KMappliqueLangue(langue);
            platform::boitesDemandees().clear();
            if (langue == c.refusee) {
                refusIllisible(f, c.refus);
                continue;
            }
            const std::string nom = "sauve" + std::to_string(langue) + ".k3v";
            sauveEtRouvre(f, nom);
            const int16_t relue = KMCreeFigEtRenvoieNumero(0, (dossier / nom).string().c_str(), nullptr, "");
            ASSERT_GT(relue, 0);
            ASSERT_TRUE(figureDeNumero(relue)->texteCommentaire);
            EXPECT_NE(figureDeNumero(relue)->texteCommentaire->find(c.commentaire), std::string::npos);
            KMDetruitFigure(relue);
        }
        KMDetruitFigure(f);
    }
    KMappliqueLangue(1);
}

// A block holding objects with every kind of line the writer gives an
// object (free values, a keyboard step, styles, a table of values, loop
// steering, blocked and active free objects, a trace, protections, a glue,
// a label), opened by its file's name in French and saved in each
// language: each file reopens with the same block (its inner objects keep
// their values) and the instance N keeps its value. N is the image of C by
// the homothety of centre B (1,2,3) and ratio c = g(4) + a = 8 + 0.75.
TEST_F(SauvegardeFautes, ABlockWithEveryKindOfObjectLineSavesAndReopensWithItsValues) {
    const std::string texte =
        "Figure Kalmetra\r\nD\xE9"
        "but de [Tout]\r\nA point donn\xE9\r\nt r\xE9"
        "el donn\xE9\r\n"
        "B point libre dans l'espace\r\nObjet libre B, param\xE8tres: 1, 2, 3\r\n"
        "a r\xE9"
        "el libre\r\nObjet libre a, param\xE8tre: 0.75\r\n"
        "Pas de pilotage au clavier de a: 0.5 (non modifiable)\r\n"
        "R r\xE9"
        "el libre de [0,255]\r\nObjet libre R, param\xE8tre: 120\r\n"
        "d droite (AB)\r\nDessin de d: couleur RVB(R,20,30), trait \xE9pais, tiret\xE9\r\n"
        "s segment [AB]\r\n"
        "g fonction d\xE9"
        "finie par valeurs (avec interpolation)\r\nValeurs pour g: (0,0) (10,20)\r\n"
        "c = g(t)+a\r\nDessin de s: couleur RVB(c,0,0)\r\n"
        "M image de A par l'homoth\xE9tie de centre B et de rapport c\r\n"
        "Dessin de M: rouge, nom au-dessus\r\n"
        "Pilotage en boucle pour: R\r\nObjets libres bloqu\xE9s: a\r\n"
        "Objet libre actif au clavier: B\r\nS\xE9lection pour trace: M\r\n"
        "Objets prot\xE9g\xE9s: d\r\nProt\xE9ger s sauf d'une red\xE9"
        "finition\r\n"
        "Le point B doit coller au point A\r\nA la place de B, afficher: le point B\r\n"
        "Description de l'interface\r\nM tout de A et t\r\nA:\r\nt:\r\nM:\r\nFin de [Tout]\r\n"
        "C point de coordonn\xE9"
        "es (3,2,3) dans le rep\xE8re Rxyz\r\nN tout de C et 4\r\n";
    KMappliqueLangue(1);
    const int16_t f = ouvreTexte("tout.k3v", texte);
    ASSERT_GT(f, 0);
    const auto attendN = [](const TfigureKalmetra& g) {
        const int n = numeroObjetDeNotation(g, "N");
        ASSERT_GT(n, 0);
        EXPECT_NEAR(valeurObjet(g, n, 1), 1 + 8.75 * 2, 1e-9);
        EXPECT_NEAR(valeurObjet(g, n, 2), 2, 1e-9);
        EXPECT_NEAR(valeurObjet(g, n, 3), 3, 1e-9);
    };
    attendN(*figureDeNumero(f));
    for (const int16_t langue : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "language " << langue);
        KMappliqueLangue(langue);
        const std::string nom = "tout" + std::to_string(langue) + ".k3v";
        sauveEtRouvre(f, nom);
        const int16_t relue = KMCreeFigEtRenvoieNumero(0, (dossier / nom).string().c_str(), nullptr, "");
        ASSERT_GT(relue, 0);
        attendN(*figureDeNumero(relue));
        const TPrototype* p = prototypeDe(*figureDeNumero(f), 1);
        const TPrototype* q = prototypeDe(*figureDeNumero(relue), 1);
        ASSERT_TRUE(p && q && p->figureInterne && q->figureInterne);
        const TfigureKalmetra &x = *p->figureInterne, &y = *q->figureInterne;
        ASSERT_EQ(x.nombreObjets, y.nombreObjets);
        for (int i = kObjetsPredefinis + 1; i <= x.nombreObjets; ++i) {
            SCOPED_TRACE(nomObjet(x, i));
            EXPECT_EQ(objet(x, i).drapeaux, objet(y, i).drapeaux);
            EXPECT_EQ(objet(x, i).style.drapeaux, objet(y, i).style.drapeaux);
            EXPECT_EQ(texteEtiquetteObjet(x, i), texteEtiquetteObjet(y, i));
            ASSERT_EQ(objet(x, i).nombreValeurs, objet(y, i).nombreValeurs);
            for (int k = 1; k <= objet(x, i).nombreValeurs; ++k)
                EXPECT_NEAR(valeurObjet(x, i, k), valeurObjet(y, i, k), 1e-9) << k;
        }
        EXPECT_EQ(x.objetLibreActif, y.objetLibreActif);
        EXPECT_EQ(x.ensembleTrace, y.ensembleTrace);
        KMDetruitFigure(relue);
    }
    KMDetruitFigure(f);
    KMappliqueLangue(1);
}

} // namespace km32
