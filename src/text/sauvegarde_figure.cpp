#include "text/sauvegarde_figure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/texte.h"
#include "model/fenetres_figure.h"
#include "model/messages.h"
#include "model/objets_figure.h"
#include "model/registre_figures.h"
#include "model/table_figures.h"
#include "phrases/phrase.h"
#include "platform/fichiers.h"
#include "sibling/table_partagee.h"
#include "sibling/textes_tq.h"
#include "text/comparaison_figures.h"
#include "text/ecriture_figure.h"
#include "text/execution_texte.h"
#include "text/langue_texte.h"
#include "text/prototypes_texte.h"
#include "text/relecture_texte.h"

namespace km32 {

EtatSauvegarde& etatSauvegarde() {
    static EtatSauvegarde e;
    return e;
}

void reinitialiseSauvegarde() {
    etatSauvegarde() = EtatSauvegarde{};
}

namespace {

// "The figure is too long to be saved..." (one of our own phrases).
constexpr uint16_t kPhraseFigureTropLonguePourFichier = 9961;
// Why a save failed, as our own phrases say it: "The disk is full...", "The
// file or its folder may not be written...", "The folder of the file does
// not exist...", "The name of the file is longer than 255 characters..." (the
// library's own refusal), "The name of the file, or of one of its folders,
// is too long for the file system...", "This name is a folder or not a plain
// file...", "The file would pass the largest size the system allows...", and
// for any other reason "The file could not be written (system error #1)."
constexpr uint16_t kPhraseDisquePlein = 9962;
constexpr uint16_t kPhraseEcritureInterdite = 9963;
constexpr uint16_t kPhraseDossierAbsent = 9964;
constexpr uint16_t kPhraseNomTropLong = 9965;
constexpr uint16_t kPhrasePasUnFichier = 9966;
constexpr uint16_t kPhraseEcritureImpossible = 9967;
constexpr uint16_t kPhraseNomTropLongPourLeSysteme = 9968;
constexpr uint16_t kPhraseFichierTropGrand = 9969;
// "No figure has this number: the file was not written."
constexpr uint16_t kPhraseFigureAbsente = 9957;
// "The line that describes #1 would have more than 250 characters...: the
// file was not written."
constexpr uint16_t kPhraseLigneIllisible = 9973;
// "The block of the construction #1 would have 5,000 characters or more...:
// the file was not written."
constexpr uint16_t kPhraseBlocIllisible = 9974;
// "A line of the block of the construction #1 would not read back as it
// is: the file was not written."
constexpr uint16_t kPhraseLigneDeBlocIllisible = 9976;
// "Line #1 of the text written would not read back as it is: "#2". The
// file was not written.", and the same naming the object the line names,
// "Line #1 of the text written, which names #3, ..."
constexpr uint16_t kPhraseTexteNonRelu = 9975;
constexpr uint16_t kPhraseTexteNonReluObjet = 9958;
// "Line #1 of the text written, "#3", would read back as another figure: #2
// would not be the same in it. The file was not written."
constexpr uint16_t kPhraseAutreFigure = 9956;
// "The figure saves in #1.": after a refusal of the read-back, the
// languages in which it passes.
constexpr uint16_t kPhraseLanguesQuiSauvent = 9959;
// A line is quoted up to this many characters.
constexpr std::size_t kLongueurCitation = 100;
// "The title of the construction #1 is too long for this language's block
// start line (80 characters): the file was not written. It saves in #2."
constexpr uint16_t kPhraseTitreTropLong = 9948;
// "The construction #1 holds a text that in this language would end its
// block or the figure when read back: ... It saves in #2."
constexpr uint16_t kPhraseFinDansUnTexte = 9947;
// The names of the three languages, ";"-separated, in the language applied.
constexpr uint16_t kPhraseNomsDesLangues = 9946;
// "The comment of the figure holds "#1", which ends a figure in this
// language when read back: the file was not written. It saves in #2."
constexpr uint16_t kPhraseFinDansLeCommentaire = 9955;
// The end line of a figure ("Fin de la figure").
constexpr uint16_t kPhraseFinDeFigure = 2245;

// The names of the languages, in the language applied, ", "-separated.
std::string nomsDeLangues(const std::vector<uint16_t>& langues) {
    std::vector<std::string> noms;
    const std::string tous = phraseDeNumero(kPhraseNomsDesLangues);
    for (std::size_t debut = 0;;) {
        const std::size_t pv = tous.find(';', debut);
        noms.push_back(tous.substr(debut, pv == std::string::npos ? std::string::npos : pv - debut));
        if (pv == std::string::npos) break;
        debut = pv + 1;
    }
    std::string liste;
    for (const uint16_t langue : langues) {
        if (langue < 1 || langue > noms.size()) continue;
        liste += (liste.empty() ? "" : ", ") + noms[langue - 1];
    }
    return liste;
}

// The phrase that says why the block of p is refused, and its parameters:
// the construction's title, and for a fault of the language applied alone
// the languages that save it.
std::pair<uint16_t, std::string> raisonDuBloc(const TPrototype& p, DefautBloc defaut) {
    std::string titre;
    // A ";" of the title is no separator of the parameters.
    for (const char c : p.titre)
        titre += c == ';' ? '\xFF' : c;
    if (defaut == DefautBloc::TropLong) return {kPhraseBlocIllisible, titre};
    if (defaut != DefautBloc::TitreTropLong && defaut != DefautBloc::FinDansUnTexte)
        return {kPhraseLigneDeBlocIllisible, titre};
    const std::vector<uint16_t> langues = languesDuBlocLisible(p);
    if (langues.empty()) return {kPhraseLigneDeBlocIllisible, titre};
    const std::string liste = nomsDeLangues(langues);
    return {defaut == DefautBloc::TitreTropLong ? kPhraseTitreTropLong : kPhraseFinDansUnTexte,
            titre + ";" + liste};
}

// The library's own code for a figure text too long for a figure file: a
// number no file call gives, so that it is never taken for the system's
// file-size limit (EFBIG).
constexpr int kTexteTropLong = EMSGSIZE;
// Its code for a figure with a line the reader would refuse.
constexpr int kLigneIllisible = EBADMSG;
// And for a figure number that names no figure (no file call is made).
constexpr int kFigureAbsente = ENODEV;

// The phrase that says why a save failed, by system error.
struct RaisonEchec {
    int erreur;
    uint16_t phrase;
};
constexpr RaisonEchec kRaisonsEchec[] = {
    {ENOSPC, kPhraseDisquePlein},
    {EDQUOT, kPhraseDisquePlein},
    {EACCES, kPhraseEcritureInterdite},
    {EPERM, kPhraseEcritureInterdite},
    {EROFS, kPhraseEcritureInterdite},
    {ENOENT, kPhraseDossierAbsent},
    {ENOTDIR, kPhraseDossierAbsent},
    {ENAMETOOLONG, kPhraseNomTropLongPourLeSysteme},
    {EISDIR, kPhrasePasUnFichier},
    {EINVAL, kPhrasePasUnFichier},
    {EFBIG, kPhraseFichierTropGrand},
    {kTexteTropLong, kPhraseFigureTropLonguePourFichier},
    {kLigneIllisible, kPhraseLigneIllisible},
    {kFigureAbsente, kPhraseFigureAbsente},
};

// Folders end at a backslash, and on this platform at a slash too.
constexpr const char* kSeparateurs = "\\/";

// Notes why a save failed and gives its result: refusee when the library
// refused it itself, before any file call; langues, the languages in which
// it would pass.
int echec(int erreur, bool refusee = false, std::string objet = {}, uint16_t phrase = 0,
          std::vector<uint16_t> langues = {}) {
    etatSauvegarde() = EtatSauvegarde{erreur, refusee, std::move(objet), phrase, std::move(langues)};
    return 1;
}

// The sentence of a refusal: its phrase filled, and after a refusal whose
// phrase does not name them the languages in which the figure saves (a
// line, a block or the read-back that fails in the language applied).
std::string texteDuRefus(uint16_t phrase, const std::string& parametres,
                         const std::vector<uint16_t>& langues) {
    std::string texte = phraseAvecParametres(phrase, parametres);
    const bool phraseSansLangues = phrase == kPhraseTexteNonRelu || phrase == kPhraseTexteNonReluObjet ||
                                   phrase == kPhraseAutreFigure || phrase == kPhraseLigneIllisible ||
                                   phrase == kPhraseBlocIllisible || phrase == kPhraseLigneDeBlocIllisible;
    if (phraseSansLangues && !langues.empty())
        texte += " " + phraseAvecParametres(kPhraseLanguesQuiSauvent, nomsDeLangues(langues));
    return texte;
}

// A parameter of a phrase as it reads: a ";" of it is no separator.
std::string parametre(std::string texte) {
    std::replace(texte.begin(), texte.end(), ';', '\xFF');
    return texte;
}

// The languages other than the one applied in which the figure's text
// passes every check of the save: the refusal of the language applied is
// then a fault of that language's lines, and the user may save in another.
// The language applied is put back.
std::vector<uint16_t> autresLanguesQuiSauvent(const TfigureKalmetra& f) {
    std::vector<uint16_t> langues;
    const uint16_t appliquee = TQTableDesVariablesPartagees()->langueAppliquee;
    for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
        if (langue == appliquee) continue;
        changeLangue(langue);
        bool sauve = false;
        try {
            std::vector<uint16_t> sansFin;
            const std::string texte = ecritTexteFigure(f);
            sauve = texte.find('\0') == std::string::npos && texte.size() < kTailleMaxFichierFigure &&
                    objetAuxLignesIllisibles(f) == 0 && prototypeAuBlocIllisible(f) == nullptr &&
                    finDansLeCommentaire(f, sansFin).empty() && ligneNonRelue(f, texte) == 0;
        } catch (...) {
            sauve = false;
        }
        if (sauve) langues.push_back(langue);
    }
    changeLangue(appliquee);
    return langues;
}

void fixeDernierRepertoire(std::string_view repertoire) {
    uint8_t* champ = TQTableDesVariablesPartagees()->dernierRepertoire;
    const std::size_t n = std::min<std::size_t>(repertoire.size(), 255);
    champ[0] = uint8_t(n);
    std::memcpy(champ + 1, repertoire.data(), n);
}

} // namespace

std::string finDansLeCommentaire(const TfigureKalmetra& f, std::vector<uint16_t>& langues) {
    langues.clear();
    if (!f.texteCommentaire) return {};
    std::string trouvee;
    const uint16_t appliquee = TQTableDesVariablesPartagees()->langueAppliquee;
    for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
        const std::string fin = coupe(phraseDeNumeroEnLangue(kPhraseFinDeFigure, langue), 80);
        if (fin.empty() || debutDeLigneAvec(*f.texteCommentaire, fin) == std::string::npos)
            langues.push_back(langue);
        else if (langue == appliquee)
            trouvee = fin;
    }
    return trouvee;
}

int enregistreTexteFigure(std::string_view nomFichier, const TfigureKalmetra& f) {
    const std::string texte = ecritTexteFigure(f);
    // A text with a NUL inside could not be read back whole: not written.
    if (texte.find('\0') != std::string::npos) return echec(EINVAL);
    // Nor could a text the figure-file reader refuses for its length; the
    // user is told, and the old file stays as it was.
    if (texte.size() >= kTailleMaxFichierFigure) {
        echec(kTexteTropLong, true);
        afficheMessage(phraseDeNumero(kPhraseFigureTropLonguePourFichier), std::string(nomFichier));
        return 1;
    }
    // A figure read from a text whose rename lines lengthened the names of
    // a long line may need a line that no form of it keeps within the
    // reader's 250 characters: the file would not read back past it. The
    // user is told which object, and the old file stays as it was.
    if (const int i = objetAuxLignesIllisibles(f)) {
        const std::string nom = nomObjetNotation(f, i);
        const std::vector<uint16_t> langues = autresLanguesQuiSauvent(f);
        echec(kLigneIllisible, true, nom, kPhraseLigneIllisible, langues);
        afficheMessage(texteDuRefus(kPhraseLigneIllisible, nom, langues), std::string(nomFichier));
        return 1;
    }
    // The same for a construction block that no form keeps under the
    // reader's 5,000 characters, or with a line its reader would not take.
    DefautBloc defaut = DefautBloc::Aucun;
    if (const TPrototype* p = prototypeAuBlocIllisible(f, &defaut)) {
        const auto [phrase, parametres] = raisonDuBloc(*p, defaut);
        const std::vector<uint16_t> langues =
            phrase == kPhraseTitreTropLong || phrase == kPhraseFinDansUnTexte ? languesDuBlocLisible(*p)
                                                                              : autresLanguesQuiSauvent(f);
        echec(kLigneIllisible, true, parametres, phrase, langues);
        afficheMessage(texteDuRefus(phrase, parametres, langues), std::string(nomFichier));
        return 1;
    }
    // A comment that holds the end line of the language applied.
    std::vector<uint16_t> langues;
    if (const std::string fin = finDansLeCommentaire(f, langues); !fin.empty()) {
        std::string parametres = fin + ";" + nomsDeLangues(langues);
        echec(kLigneIllisible, true, parametres, kPhraseFinDansLeCommentaire, langues);
        afficheMessage(phraseAvecParametres(kPhraseFinDansLeCommentaire, parametres),
                       std::string(nomFichier));
        return 1;
    }
    // The net under every other fault of the writer: the text is read back
    // into a throw-away figure, which must write the same text and be the
    // figure in memory, object by object. A reading that stops on a fault
    // of its own does not read back either (its first line is named).
    uint16_t ligne = 1;
    std::string objetDifferent;
    try {
        ligne = ligneNonRelue(f, texte, &objetDifferent);
    } catch (...) {
        ligne = 1;
        objetDifferent.clear();
    }
    if (ligne != 0) {
        // The box quotes the line and names its object, so that the user
        // knows what to change, and the languages in which the figure saves.
        // The reason is noted before the message is shown: a host that asks
        // for it while the message is up gets it too.
        const std::string numero = std::to_string(ligne);
        std::string citation = ligneDuTexte(texte, ligne);
        if (citation.size() > kLongueurCitation) citation = coupe(citation, kLongueurCitation) + "...";
        citation = parametre(citation);
        uint16_t phrase = kPhraseAutreFigure;
        std::string parametres = numero + ";" + parametre(objetDifferent) + ";" + citation;
        if (objetDifferent.empty()) {
            const int i = objetDeLaLigne(f, texte, ligne);
            phrase = i ? kPhraseTexteNonReluObjet : kPhraseTexteNonRelu;
            parametres = numero + ";" + citation + (i ? ";" + parametre(nomObjetNotation(f, i)) : "");
        }
        const std::vector<uint16_t> langues = autresLanguesQuiSauvent(f);
        echec(kLigneIllisible, true, parametres, phrase, langues);
        afficheMessage(texteDuRefus(phrase, parametres, langues), std::string(nomFichier));
        return 1;
    }
    if (nomFichier.empty()) return echec(ENOENT, true);
    if (nomFichier.size() > kLongueurMaxNomFichier) return echec(ENAMETOOLONG, true);
    if (!TQEnregistreTexte(texte.c_str(), nomFichier)) return echec(platform::erreurDerniereEcriture());
    etatSauvegarde() = EtatSauvegarde{};
    if (figureSansHote(f)) {
        const std::size_t barre = nomFichier.find_last_of(kSeparateurs);
        // A name without folder leaves the last save directory as it was.
        if (barre != std::string_view::npos) fixeDernierRepertoire(nomFichier.substr(0, barre + 1));
    }
    return 0;
}

std::string nomNuDeFichier(std::string_view nomFichier) {
    std::string nom(nomFichier);
    // Without a point in the file's own name there is no extension to take
    // off: a point in a folder name is not one.
    const std::size_t point = nom.find_last_of('.');
    const std::size_t dossier = nom.find_last_of(kSeparateurs);
    if (point != std::string::npos && (dossier == std::string::npos || point > dossier)) nom.erase(point);
    const std::size_t deuxPoints = nom.find(':');
    if (deuxPoints != std::string::npos) nom.erase(0, deuxPoints + 1);
    const std::size_t barre = nom.find_last_of(kSeparateurs);
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    return nom;
}

int sauveFigure(int16_t numero, std::string_view nomFichier) {
    if (!figureExiste(numero)) return echec(kFigureAbsente, true);
    if (nomFichier.size() > kLongueurMaxNomFichier) return echec(ENAMETOOLONG, true);
    TfigureKalmetra& f = *figureDeNumero(numero);
    const std::string nom(nomFichier);
    const int resultat = enregistreTexteFigure(nom, f);
    if (resultat != 0) return resultat;
    f.cheminFichier = nom;
    const std::string nu = nomNuDeFichier(nom);
    f.titreFenetre = coupe(nu + " : ", 80);
    f.nomFigure = coupe(nu, 80);
    f.modifiee = 0;
    return 0;
}

int erreurDerniereSauvegarde() {
    return etatSauvegarde().erreur;
}

std::string texteErreurSauvegarde() {
    const EtatSauvegarde& e = etatSauvegarde();
    if (e.erreur == 0) return {};
    if (e.refusee && e.erreur == ENAMETOOLONG) return phraseDeNumero(kPhraseNomTropLong);
    if (e.phrase != 0) return texteDuRefus(e.phrase, e.objet, e.languesQuiSauvent);
    for (const RaisonEchec& r : kRaisonsEchec)
        if (r.erreur == e.erreur) return phraseAvecParametres(r.phrase, e.objet);
    // The number and the system's own words (in the C library's language).
    std::string texte = phraseDeNumero(kPhraseEcritureImpossible);
    const std::size_t p = texte.find("#1");
    if (p != std::string::npos)
        texte.replace(p, 2, std::to_string(e.erreur) + ": " + windows1252DeUtf8(std::strerror(e.erreur)));
    return texte;
}

int figureModifiee(int16_t numero) {
    if (!figureExiste(numero)) return 0;
    return figureDeNumero(numero)->modifiee != 0 ? 1 : 0;
}

} // namespace km32
