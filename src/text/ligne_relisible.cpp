#include "text/ligne_relisible.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/texte.h"
#include "model/modele_ligne_analyse.h"
#include "phrases/phrase.h"
#include "text/appariement_lignes.h"
#include "text/ecriture_figure.h"
#include "text/execution_ligne.h"
#include "text/ligne_figure.h"
#include "text/reconnaissance.h"
#include "model/prototypes/prototypes.h"

namespace km32 {

namespace {

constexpr char kOctet255 = '\xFF';

// The parameters of a phrase text as the filling of the phrase takes them:
// placeholder k takes the next parameter, or all that remains when it is
// the last one left; a number the phrase skips takes one parameter and fills
// no placeholder. visite(k, places, valeur) is called for each parameter in
// turn, places the count of placeholder k in the text, valeur the parameter
// with byte 255 given back as the ";" it stands for.
template <class Visite>
void parcourtParametres(const std::string& texte, std::string_view parametres, Visite visite) {
    int restants = int(std::count(texte.begin(), texte.end(), '#'));
    std::string_view reste = parametres;
    for (int k = 1; !reste.empty(); ++k) {
        const std::string cle = "#" + std::to_string(k);
        int places = 0;
        for (std::size_t p = texte.find(cle); p != std::string::npos; p = texte.find(cle, p + cle.size()))
            ++places;
        std::string_view brut;
        if (restants == 1 && places == 1) {
            brut = reste;
            reste = {};
        } else {
            const std::size_t pv = reste.find(';');
            brut = reste.substr(0, pv);
            reste = pv == std::string_view::npos ? std::string_view{} : reste.substr(pv + 1);
        }
        restants -= places;
        std::string valeur(brut);
        std::replace(valeur.begin(), valeur.end(), kOctet255, ';');
        visite(k, places, valeur);
    }
}

} // namespace

FormeLignes& formeLignes() {
    static FormeLignes forme = FormeLignes::Relisible;
    return forme;
}

std::string ligneCodee(uint16_t phrase, std::string_view parametres) {
    std::string r = "\r\n" + std::string(kSeparateurCode) + std::to_string(phrase);
    parcourtParametres(phraseDeNumero(phrase), parametres, [&](int, int places, const std::string& valeur) {
        r += kSeparateurCode;
        // A parameter that fills no placeholder gives no argument: its
        // field stays empty, as the reader of the phrase would leave it.
        if (places > 0) r += valeur;
    });
    return r;
}

namespace {

// The pattern of a phrase text, analysed once: the writer asks for the
// same few phrases line after line.
const TModeleLigne& modeleDeTexte(const std::string& texte) {
    static std::unordered_map<std::string, TModeleLigne> modeles;
    auto [it, nouveau] = modeles.try_emplace(texte);
    if (nouveau) {
        it->second.modele = coupe(texte, kLongueurModele);
        analyseModeleLigne(it->second);
    }
    return it->second;
}

// The parameter that fills each placeholder number (1 to 9) of a phrase
// text, as the filling of the phrase gives it.
std::array<std::string, kArgumentsMax + 1> valeursDesPlaceholders(const std::string& texte,
                                                                  std::string_view parametres) {
    std::array<std::string, kArgumentsMax + 1> valeurs;
    parcourtParametres(texte, parametres, [&](int k, int places, const std::string& valeur) {
        if (k <= kArgumentsMax && places > 0) valeurs[std::size_t(k)] = valeur;
    });
    return valeurs;
}

// Whether the reader finds the phrase's arguments in the filled line, each
// where the writer put it. The matcher takes each piece of the pattern at
// its first place after the argument before it, so an argument that holds
// the words that follow it is cut there: the plane ET1 of "des plans ET1 et
// ozy" would give its "ET" to the pattern's "et". And a pattern that begins
// with a placeholder takes at most 10 characters before its first words (9
// before "="). The matcher decides, on the pattern of the language applied,
// only where an argument holds a piece of the pattern or is that long.
bool argumentsRetrouves(uint16_t phrase, std::string_view parametres, std::string_view ligne) {
    const std::string texte = phraseDeNumero(phrase);
    const std::array<std::string, kArgumentsMax + 1> valeurs = valeursDesPlaceholders(texte, parametres);
    const TModeleLigne& modele = modeleDeTexte(texte);
    if (!modele.utilisable || modele.nombreParametres == 0) return true;
    bool douteux = false;
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut != std::string::npos && texte[debut] == '#' && debut + 1 < texte.size()) {
        const int k = texte[debut + 1] - '0';
        douteux = k >= 1 && k <= 9 && valeurs[std::size_t(k)].size() > 9;
    }
    std::array<std::string, kArgumentsMax + 1> attendus;
    for (int k = 1; k <= kArgumentsMax; ++k) {
        attendus[std::size_t(k)] = normaliseLigne(valeurs[std::size_t(k)]);
        for (int m = 1; m <= modele.nombreMorceaux && !douteux; ++m) {
            const std::string_view morceau = modele.morceau(m);
            douteux = !morceau.empty() && attendus[std::size_t(k)].find(morceau) != std::string::npos;
        }
    }
    if (!douteux) return true;
    TLigneFigure l;
    const std::size_t texteLigne = ligne.find_first_not_of("\r\n ");
    if (texteLigne == std::string_view::npos) return true;
    l.ligne = std::string(ligne.substr(texteLigne));
    prepareLigneFigure(l);
    l.controleParentheses = controleParenthesesDuModele(phrase) ? 1 : 0;
    if (!apparieModeleLigne(l, modele)) return false;
    for (int i = 1; i <= modele.nombreParametres; ++i) {
        const int k = modele.ordreParametres[std::size_t(i)];
        if (k >= 1 && k <= kArgumentsMax &&
            normaliseLigne(l.arguments[std::size_t(k)]) != attendus[std::size_t(k)])
            return false;
    }
    return true;
}

// The filled line without the blanks that the reader drops before it
// matches a line (around ":", ",", "=" and "#", and all but one of a run),
// when that leaves what the reader works on as it was: the same line to
// it, and shorter. The line itself when its phrase is read as written.
std::string ligneSerree(uint16_t phrase, const std::string& ligne) {
    if (ligneLueTelleQuelle(phrase)) return ligne;
    const bool retour = ligne.compare(0, 2, "\r\n") == 0;
    const std::string_view corps = std::string_view(ligne).substr(retour ? 2 : 0);
    std::string serree(corps);
    oteBlancsAutourSeparateurs(serree);
    // Compared whole: the line may be longer than the reader takes, which
    // is why it is tightened.
    std::string lu = nettoieLigne(corps, corps.size()), luSerree = nettoieLigne(serree, serree.size());
    oteBlancsAutourSeparateurs(lu);
    oteBlancsAutourSeparateurs(luSerree);
    if (lu != luSerree) return ligne;
    return (retour ? "\r\n" : "") + serree;
}

} // namespace

namespace {

// The line as the module's form says, whatever the constructions of the
// figure being written.
std::string ligneRelisibleSeule(uint16_t phrase, std::string_view parametres, uint8_t indentation) {
    std::string ligne = ligneDePhraseAvecParametres(phrase, parametres, indentation);
    const bool lue = ligneDansLaLimite(ligne) && argumentsRetrouves(phrase, parametres, ligne);
    if (lue && formeLignes() == FormeLignes::Relisible) return ligne;
    std::string codee = ligneCodee(phrase, parametres);
    // The filled line whole: the filling cuts it at 255 characters, and a
    // line tightened from a cut one would lose its end.
    const std::string entiere =
        "\r\n" + std::string(indentation, ' ') + phraseAvecParametres(phrase, parametres);
    if (formeLignes() != FormeLignes::Relisible) {
        // The filled line without its optional blanks ("v1=1"); in the
        // shortest form, the coded form where that is shorter.
        const std::string serree = ligneSerree(phrase, entiere);
        if (ligneDansLaLimite(serree) && argumentsRetrouves(phrase, parametres, serree))
            return formeLignes() == FormeLignes::Courte && codee.size() < serree.size() ? codee : serree;
    }
    if (!lue && ligneDansLaLimite(codee)) return codee;
    if (!lue) {
        // A list typed without blanks after its commas is written with
        // them: without the blanks, which the reader drops (in a coded line
        // too), the line may fit again, filled or coded.
        for (const std::string& forme : {entiere, codee}) {
            const std::string serree = ligneSerree(phrase, forme);
            if (ligneDansLaLimite(serree) &&
                (estFormeCodee(serree) || argumentsRetrouves(phrase, parametres, serree)))
                return serree;
        }
    }
    // The shorter form, read or not: where neither is read, the judges
    // measure it and refuse the figure.
    return codee.size() < ligne.size() ? codee : ligne;
}

} // namespace

const TfigureKalmetra*& figureEnEcriture() {
    static const TfigureKalmetra* f = nullptr;
    return f;
}

bool lignePriseParUnPrototype(std::string_view ligneEcrite) {
    const TfigureKalmetra* f = figureEnEcriture();
    if (f == nullptr) return false;
    const TtableDesPrototypes* table = tableDesPrototypesDe(*f);
    if (table == nullptr) return false;
    if (ligneEcrite.compare(0, 2, "\r\n") == 0) ligneEcrite.remove_prefix(2);
    const std::size_t debut = ligneEcrite.find_first_not_of(' ');
    if (debut == std::string_view::npos) return false;
    // As the line executor reads the line before the constructions try it:
    // prepared once, each construction's match working on its own copy.
    TLigneFigure lue;
    bool preparee = false;
    for (int k = 1; k <= kMaxPrototypes; ++k) {
        const TPrototype* p = table->prototypes[std::size_t(k)].get();
        if (p == nullptr || p->nonUtilisable) continue;
        if (!preparee) {
            lue.ligne = nettoieLigne(ligneEcrite.substr(debut));
            prepareLigneFigure(lue);
            lue.controleParentheses = 1;
            preparee = true;
        }
        TLigneFigure l = lue;
        if (apparieModeleLigne(l, p->modele)) return true;
    }
    return false;
}

std::string ligneHorsPrototypes(std::string ligne, uint16_t phrase, std::string_view parametres) {
    if (!lignePriseParUnPrototype(ligne)) return ligne;
    std::string codee = ligneCodee(phrase, parametres);
    // Where the coded form is no better, the line stays: the save's check
    // then names it.
    return lignePriseParUnPrototype(codee) || !ligneDansLaLimite(codee) ? ligne : codee;
}

std::string ligneRelisible(uint16_t phrase, std::string_view parametres, uint8_t indentation) {
    return ligneHorsPrototypes(ligneRelisibleSeule(phrase, parametres, indentation), phrase, parametres);
}

bool ligneDansLaLimite(std::string_view ligneEcrite) {
    if (ligneEcrite.compare(0, 2, "\r\n") == 0) ligneEcrite.remove_prefix(2);
    return ligneEcrite.size() <= kLongueurMaxLigneLue;
}

bool estFormeCodee(std::string_view ligneEcrite) {
    if (ligneEcrite.compare(0, 2, "\r\n") == 0) ligneEcrite.remove_prefix(2);
    return ligneEcrite.compare(0, 3, kSeparateurCode) == 0;
}

} // namespace km32
