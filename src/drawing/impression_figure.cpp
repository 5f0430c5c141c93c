#include "drawing/impression_figure.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/garde.h"
#include "base/texte.h"
#include "drawing/bloc_dessin.h"
#include "drawing/copie_echelle.h"
#include "drawing/impression_cadre.h"
#include "drawing/rendu_styles.h"
#include "model/messages.h"
#include "model/nombres_texte.h"
#include "model/operations.h"
#include "phrases/phrase.h"
#include "platform/ecran.h"
#include "platform/impression.h"
#include "sibling/table_partagee.h"

namespace km32 {

namespace {

// The picture does not fit: phrase 649 (width) or 650 (height) with the
// available size, under the title 648.
void signaleTropGrand(uint16_t phrase, double disponibleMm) {
    afficheMessage(phraseAvecParametres(phrase, texteDeReel(disponibleMm)), phraseDeNumero(648));
}

// The drawing on one page of the job, on the paper the printer has while it
// runs: 0 when drawn, else the phrase of the reason, said (649, 650).
int dessinePageFigure(TfigureKalmetra& f, platform::TravailImpression& travail) {
    const double pixelsParMm = platform::parametresImprimante().pointsParPouce / 25.4;
    const GardeValeur<uint8_t> copie(etatRendu().copieEnCours, 1);
    const GardeValeur<uint8_t> impression(etatZoneDessin().impressionEnCours, 1);
    const TzoneDessin zone = calculeZoneDessin(f);
    const double largeur = zone.largeur, hauteur = zone.hauteur;
    const int32_t taille = f.valeurImpression;
    const char mode = reglage(f.texteImpression, 1, 'F');
    const double unite = f.longueurUnitePixels;
    // Without a size (or a unit length) the figure keeps the screen's size.
    double facteur = pixelsParMm * 25.4 / platform::pointsParPouce();
    if (taille > 0 && largeur > 0 && (mode != 'U' || unite > 0))
        facteur = mode == 'U' ? taille * pixelsParMm / unite : taille * pixelsParMm / largeur;
    const platform::Taille disponible = platform::zoneImprimable();
    if (largeur * facteur > disponible.cx) {
        signaleTropGrand(649, platform::largeurImprimableMm());
        return 649;
    }
    if (hauteur * facteur > disponible.cy) {
        signaleTropGrand(650, platform::hauteurImprimableMm());
        return 650;
    }
    platform::ContexteDessin* dc = travail.commencePage();
    if (!dc) return 648;
    // The zone in the middle of the printable area, which lies in the middle
    // of the page (its margin is the same on every side): the figure is
    // centred on the paper. Texts, pens, dots and dashes keep the size they
    // have on the screen whatever the figure's scale: a screen pixel of
    // theirs takes as many printer pixels as the two resolutions give (a
    // label of the screen's 10 points is 10 points on paper, not the 3 of
    // the screen's pixels in the printer's).
    const double margeX = (disponible.cx - largeur * facteur) / 2,
                 margeY = (disponible.cy - hauteur * facteur) / 2;
    platform::fixeOrigineFenetre(*dc, arrondiBorne(zone.gauche * facteur - margeX),
                                 arrondiBorne(zone.haut * facteur - margeY));
    const double pixelEcran = pixelsParMm * 25.4 / std::max(1, platform::pointsParPouce());
    peintFigureAEchelle(f, *dc, facteur, reglage(f.texteImpression, 0, 'C') == 'N', pixelEcran);
    return 0;
}

// Why a print's file could not be written, in the library's own words (our
// own phrases, "#1" the file), from the system's error number: the system's
// own words come in the process's language, not the figure's.
constexpr uint16_t kPhraseDossierAbsent = 9862, kPhraseEcritureInterdite = 9863, kPhraseDisquePlein = 9864,
                   kPhraseFichierEstDossier = 9865, kPhraseFichierNonEcrit = 9866;

uint16_t phraseFichierNonEcrit(int erreurSysteme) {
    switch (erreurSysteme) {
    case ENOENT:
    case ENOTDIR:
        return kPhraseDossierAbsent;
    case EACCES:
    case EPERM:
    case EROFS:
        return kPhraseEcritureInterdite;
    case ENOSPC:
    case EDQUOT:
        return kPhraseDisquePlein;
    case EISDIR:
        return kPhraseFichierEstDossier;
    default:
        return kPhraseFichierNonEcrit;
    }
}

} // namespace

int imprimeFigure(TfigureKalmetra& f) {
    const std::string titre = coupe(f.titreFenetre.empty() ? f.nomFigure : f.titreFenetre, 80);
    if (!platform::imprimanteDisponible()) {
        afficheMessage(phraseDeNumero(648), phraseDeNumero(648));
        return 648;
    }
    int resultat = 0;
    const platform::ResultatImpression r =
        imprimeDansLaLangue(titre, [&](platform::TravailImpression& travail) {
            resultat = dessinePageFigure(f, travail);
            return resultat == 0;
        });
    placeZonesDessin(f);
    if (r == platform::ResultatImpression::Echec || resultat == 648) {
        signaleEchecImpression();
        return 648;
    }
    return resultat;
}

platform::ResultatImpression imprimeDansLaLangue(const std::string& titre,
                                                 const platform::DessinImpression& dessine) {
    switch (TQTableDesVariablesPartagees()->langueAppliquee) {
    case kLangueAnglaise:
        platform::fixeLangueImpression("en");
        break;
    case kLangueAllemande:
        platform::fixeLangueImpression("de");
        break;
    default: // French, and a language word the phrases read as French
        platform::fixeLangueImpression("fr");
        break;
    }
    return platform::imprime(titre, dessine);
}

void signaleEchecImpression() {
    const std::string& raison = platform::raisonEchecImpression();
    std::string texte = raison;
    if (const std::optional<platform::EchecFichierImpression>& e = platform::echecFichierImpression()) {
        const uint16_t phrase = phraseFichierNonEcrit(e->erreurSysteme);
        texte = phraseAvecParametres(phrase, e->fichier);
        // A failure of no kind the library words: the printer's own reason
        // (in the process's language) follows, on a line of its own.
        if (phrase == kPhraseFichierNonEcrit && !raison.empty()) texte += "\r" + raison;
    }
    afficheMessage(texte.empty() ? phraseDeNumero(648) : texte, phraseDeNumero(648));
}

void fixeTailleDisponibleImpression() {
    TTableDesVariablesPartagees* t = TQTableDesVariablesPartagees();
    t->largeurDisponibleMm = float(platform::largeurImprimableMm());
    t->hauteurDisponibleMm = float(platform::hauteurImprimableMm());
}

bool copieImageAjustee(TfigureKalmetra& f, const std::string& texte, bool verifieTaille) {
    if (texte.size() < 4) return false;
    const std::string reste = texte.substr(2);
    const std::string nombre = reste.substr(0, reste.find(';'));
    char* fin = nullptr;
    const double taille = std::strtod(nombre.c_str(), &fin);
    if (nombre.empty() || fin != nombre.c_str() + nombre.size() || !(taille > 0)) return false;
    const bool parUnite = texte.back() == '1';

    TzoneDessin zone;
    {
        const GardeValeur<uint8_t> copie(etatRendu().copieEnCours, 1);
        zone = calculeZoneDessin(f);
    }
    const double largeur = zone.largeur, hauteur = zone.hauteur;
    const double unite = f.longueurUnitePixels;
    if (largeur <= 0 || hauteur <= 0 || (parUnite && !(unite > 0))) return false;
    // The picture's width and height in millimetres.
    const double largeurMm = parUnite ? taille * largeur / unite : taille;
    const double hauteurMm = largeurMm * hauteur / largeur;
    TTableDesVariablesPartagees* t = TQTableDesVariablesPartagees();
    if (verifieTaille && largeurMm > t->largeurDisponibleMm) {
        signaleTropGrand(649, t->largeurDisponibleMm);
        return false;
    }
    if (verifieTaille && hauteurMm > t->hauteurDisponibleMm) {
        signaleTropGrand(650, t->hauteurDisponibleMm);
        return false;
    }
    const int32_t ppp = platform::pointsParPouce();
    t->metriquesEcran[0] = ppp;
    t->metriquesEcran[1] = ppp;
    t->metriquesEcran[2] = zone.largeur;
    t->metriquesEcran[3] = zone.hauteur;
    t->decalageX = zone.gauche;
    t->decalageY = zone.haut;
    t->unitesParUnite = arrondiBorne(parUnite ? unite : largeur / taille);
    return true;
}

} // namespace km32
