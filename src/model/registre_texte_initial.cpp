// The initial text of a new figure: its file, or for a figure without host
// window and without file the default figure text of the sibling's shared
// table.
#include "base/texte.h"
#include "model/expression_erreurs.h"
#include "model/fenetres_figure.h"
#include "model/fichiers_texte.h"
#include "model/procedures_texte.h"
#include "model/registre_figures.h"
#include "model/services_dessin.h"
#include "model/services_texte.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "sibling/textes_tq.h"

namespace km32 {

namespace {

void vueInitialeMemorisee(TfigureKalmetra& f) {
    for (int k = 0; k < 3; ++k)
        f.anglesVueInitiale[k] = f.anglesVue[k];
    memoriseVue(f);
}

} // namespace

uint16_t chargeTexteInitialFigure(TfigureKalmetra& f, const std::string& nomFichier, FichierNonLu* raison,
                                  const std::string* texteDuFichier, const TailleDessin* taille) {
    if (raison) *raison = FichierNonLu::Non;
    initialiseFigureNeuve(f);
    if (taille) {
        f.largeurImage = taille->largeur;
        f.hauteurImage = taille->hauteur;
        calculeProjection(f);
    }
    // A name longer than a figure keeps is not read, cut or not: the cut
    // name would be another file, which a save would then write over.
    if (nomFichier.size() <= kLongueurMaxNomFichier) {
        f.nomFigure = coupe(nomSansCheminNiExtension(nomFichier), 80);
        f.cheminFichier = nomFichier;
    }

    if (nomFichier.empty() && !texteDuFichier) {
        if (figureSansHote(f)) {
            if (const char* texte = TQTexteFigureDefaut()) executeTexteDeFigure(f, texte, 1);
        }
        vueInitialeMemorisee(f);
        f.modifiee = 0;
        return 0;
    }

    // The file is read whole only when it holds fewer than
    // kTailleMaxFichierFigure characters. The reasons of a failing line are
    // shown before the line, as for any text: the line alone would not say
    // what is wrong with it.
    platform::ResultatLecture fichier;
    if (texteDuFichier) {
        fichier.etat = platform::EtatLecture::Lu;
        fichier.octets = *texteDuFichier;
    } else if (nomFichier.size() <= kLongueurMaxNomFichier) {
        fichier = platform::litFichier(nomFichier, kTailleMaxFichierFigure);
    }
    std::string tampon = std::move(fichier.octets);
    const bool lu = fichier.lu() && tampon.size() < kTailleMaxFichierFigure;
    if (!lu && raison) {
        *raison = nomFichier.size() > kLongueurMaxNomFichier         ? FichierNonLu::NomTropLong
                  : fichier.etat == platform::EtatLecture::Absent    ? FichierNonLu::Absent
                  : fichier.etat == platform::EtatLecture::Illisible ? FichierNonLu::Illisible
                                                                     : FichierNonLu::TropLong;
    }
    uint16_t resultat = kFichierIllisible;
    if (lu) {
        resultat = litTexteEntier(f, tampon, kModeLectureFichier);
    }

    if (resultat != 0) {
        // Back to an empty figure.
        libereTableElementsSolides(f.tableElementsSolides);
        creeTableElementsSolides(f.tableElementsSolides);
        libereBlocDessin(f.blocDessin);
        creeBlocDessin(f.blocDessin);
        reinitialiseFigure(f);
        f.nomFigure.clear();
        f.cheminFichier.clear();
        f.texteInitialEchoue = 1;
        if (lu && figureSansHote(f)) {
            // The host shows the text that failed.
            f.texteEnAttente = std::make_unique<std::string>(std::move(tampon));
            platform::posteMessage(f.fenetreDessin, kMessageTexteEchoue, 0, 0);
        }
        return resultat;
    }

    vueInitialeMemorisee(f);
    publieVariablesPartagees(f);
    return 0;
}

} // namespace km32
