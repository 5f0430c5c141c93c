#include "text/lignes_figure_texte.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "base/garde.h"
#include "base/texte.h"
#include "host/menus_figure_codes.h"
#include "model/catalogue.h"
#include "model/couleurs.h"
#include "model/evaluation_expression.h"
#include "model/expression_erreurs.h"
#include "model/fonctions/fonctions.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "text/prototypes_texte.h"
#include "model/services_texte.h"
#include "model/texte_math.h"
#include "phrases/phrase.h"
#include "text/affectation_libres.h"
#include "text/ecriture_figure.h"
#include "text/execution_texte.h"
#include "text/ligne_relisible.h"

namespace km32 {

namespace {

constexpr uint16_t kPhraseCouleurRVB = 11162;

std::string ligne(uint16_t phrase, const std::string& parametres, uint8_t indentation = 0) {
    return ligneRelisible(phrase, parametres, indentation);
}

std::string quatreDecimales(double x) {
    std::string t;
    texteDeReelPuissance(4, t, x);
    return t;
}

std::string nomCoupe(const TfigureKalmetra& f, int i) {
    return coupe(nomObjet(f, i), 80);
}

uint16_t motDeCouleur(uint32_t valeur, int i) {
    const bool axe = i >= 7 && i <= 10;
    switch (valeur) {
    case 1:
        return axe ? 0 : 2445;
    case 128:
        return 2451;
    case 255:
        return axe ? 0 : 2450;
    case 32768:
        return 2459;
    case 32896:
        return 2457;
    case 65280:
        return 2458;
    case 65535:
        return 2456;
    case 8388608:
        return 2455;
    case 8388736:
        return 2449;
    case 8421376:
        return 2453;
    case 8421504:
        return 2447;
    case 12632256:
        return 2446;
    case 16711680:
        return 2454;
    case 16711935:
        return 2448;
    case 16776960:
        return 2452;
    case 16777215:
        return 2444;
    default:
        return 0;
    }
}

void ajouteMot(std::string& mots, const std::string& mot) {
    if (mot.empty()) return;
    mots += (mots.empty() ? "" : ", ") + coupe(mot, 80);
}

} // namespace

std::string texteAngleEnDegres(double angle) {
    double degres = angle * 180 / std::numbers::pi;
    const double entier = std::round(degres);
    // An angle a hair from whole degrees is written whole, unless the whole
    // degrees read back as another angle: its text would then change at
    // each reading (1.000001 degrees reads back just under it).
    if (std::fabs(degres - entier) < 0.000001 && entier * std::numbers::pi / 180 == angle) degres = entier;
    return coupe(texteDeReel(degres), 80);
}

namespace {

// The zoom the zoom line gives for texte (which holds no blank): its
// number as it stands, 0 when it is none.
double zoomLu(const std::string& texte) {
    bool ok = false;
    const double x = reelDeTexteVerifie(texte, ok);
    return ok ? x : 0;
}

bool tientLeZoom(const std::string& texte, double zoom) {
    const double lu = zoomLu(texte);
    return lu == zoomDansLesBornes(lu) && std::fabs(lu - zoom) <= kPrecisionZoom * zoom;
}

// The first of the forms that holds the zoom: eleven decimals (within the
// characters a free value's text takes before it takes an exponent: a zoom
// near 1e150 has 151 digits), else an exponent with as few digits as hold
// it, else every digit.
std::string texteCourtDuZoom(double zoom) {
    const std::string onze = texteDeReel(zoom);
    if (onze.size() <= kLongueurMaxValeursEcrites && tientLeZoom(onze, zoom)) return onze;
    for (int chiffres = 0; chiffres <= 17; ++chiffres) {
        char tampon[64];
        const auto r =
            std::to_chars(tampon, tampon + sizeof tampon, zoom, std::chars_format::scientific, chiffres);
        std::string texte(tampon, r.ptr);
        // "1.50000e-151" is "1.5e-151".
        const std::size_t e = texte.find('e');
        std::size_t fin = e;
        while (fin > 0 && texte[fin - 1] == '0' && texte.find('.') < fin - 1)
            --fin;
        if (fin > 0 && texte[fin - 1] == '.') --fin;
        texte.erase(fin, e - fin);
        if (tientLeZoom(texte, zoom)) return texte;
    }
    return texteDeReelReluCompact(zoom);
}

} // namespace

std::string texteDuZoom(double zoom) {
    if (!std::isfinite(zoom) || zoom <= 0) return texteDeReelEcrit(zoom);
    // The text of the zoom it reads back as must be the same text: where a
    // zoom at the edge of what eleven decimals hold reads back as one they
    // hold no longer (or the reverse), every digit is written, and reads
    // back as the zoom itself.
    const std::string texte = texteCourtDuZoom(zoom);
    if (texteCourtDuZoom(zoomLu(texte)) == texte) return texte;
    return texteDeReelReluCompact(zoom);
}

std::string ecritLigneRotations(const TfigureKalmetra& f) {
    return ligne(2206, texteAngleEnDegres(f.anglesVue[0]) + ";" + texteAngleEnDegres(f.anglesVue[1]) + ";" +
                           texteAngleEnDegres(f.anglesVue[2]));
}

std::string ecritLignePosition(const TfigureKalmetra& f) {
    return ligne(2234, quatreDecimales(f.fractionsCentre[0]) + ";" + quatreDecimales(f.fractionsCentre[1]));
}

std::string ecritLigneProjection(const TfigureKalmetra& f) {
    return ligne(2239,
                 quatreDecimales(f.parametresOblique[0]) + ";" + quatreDecimales(f.parametresOblique[1]));
}

std::string ecritLignePasDeRotation(const TfigureKalmetra& f) {
    return ligne(2244, texteDeReel(f.pasClavier));
}

std::string ecritLigneDoubleCadre(const TfigureKalmetra& f) {
    std::string t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = coupe(texteDeReel(f.cadreImage[k]), 10);
    if (t[0] == "0.1" && t[1] == "0.1" && t[2] == "0.9" && t[3] == "0.9") return {};
    return ligne(2235, t[0] + ";" + t[1] + ";" + t[2] + ";" + t[3]);
}

namespace {

std::string ligneImpression(uint16_t phrase, const std::string& reglage, int32_t taille) {
    if (taille <= 0) return {};
    const char couleur = reglage.size() > 0 ? reglage[0] : 'C';
    const char reference = reglage.size() > 1 ? reglage[1] : 'F';
    const std::string a = coupe(phraseDeNumero(couleur == 'C' ? 2500 : 2499), 80);
    const std::string b = coupe(phraseDeNumero(reference == 'U' ? 2498 : 2497), 80);
    return ligne(phrase, a + ";" + b + ";" + texteDeReel(taille));
}

} // namespace

std::string ecritLigneImpression(const TfigureKalmetra& f) {
    return ligneImpression(2236, f.texteImpression, f.valeurImpression);
}

std::string ecritLigneCopieAjustee(const TfigureKalmetra& f) {
    return ligneImpression(2237, f.texteCopie, f.valeurCopie);
}

namespace {

// The place the reader gives variable i of an interval for the text (an
// interval too narrow to tell places apart gives every value the place 0);
// false when the reader refuses the value. Asked as a text being read asks
// it: in an open figure an interval closed to one value keeps the place the
// variable had, which a text read does not know.
bool placeDuTexte(const TfigureKalmetra& f, int i, const std::string& texte, double& place) {
    double p[3] = {0, 0, 0};
    uint16_t erreur = 0;
    GardeValeur<int> enLecture(textesEnLecture(), textesEnLecture() + 1);
    const std::string nom = nomErreur1();
    affecteObjetLibre(f, i, reelDeTexte(texte), 0, 0, p[0], p[1], p[2], erreur);
    nomErreur1() = nom;
    place = p[0];
    return erreur == 0;
}

// A text of the value v whose reading gives back the place t: the shortest
// of eleven decimals, every digit, or every digit of a neighbouring double
// that does (with an exponent when the plain text is too long for the
// line); empty when none does.
std::string texteDeLaPlace(const TfigureKalmetra& f, int i, double v, double t) {
    const auto memePlace = [&](const std::string& texte) {
        double p = 0;
        return placeDuTexte(f, i, texte, p) && p == t;
    };
    const std::string onze = texteDeReel(v);
    if (onze.size() <= kLongueurMaxValeursEcrites && memePlace(onze)) return onze;
    double bas = v, haut = v;
    for (int k = 0; k < 4; ++k) {
        for (const double w : {bas, haut}) {
            const std::string texte = texteDeReelEcrit(w);
            if (memePlace(texte)) return texte;
        }
        bas = std::nextafter(bas, -HUGE_VAL), haut = std::nextafter(haut, HUGE_VAL);
    }
    return {};
}

// The text of the value v of a real of an interval. The reader turns the
// value into its place (affecteObjetLibre), and the value is worked out
// again from the place, so the last digit of a value may not survive: the
// text is one that gives back the same place (texteDeLaPlace). Where none
// does (several places give one value), it is eleven decimals or every
// digit of v, whichever gives back the value v itself (the reader takes the
// place of that value): the figure read back has the same value, and writes
// the same text. Where neither does, the text is the one the figure read
// back would write itself, so that the text reads back into itself: eleven
// decimals, or every digit of a value they would lose to more than the
// precision of its interval (one of [0,1e-30]), followed through the place
// its reading gives.
std::string texteValeurDansIntervalle(const TfigureKalmetra& f, int i, double v) {
    double t = valeurDepuisZero(f, i, 3);
    std::string texte = texteDeLaPlace(f, i, v, t);
    if (!texte.empty()) return texte;
    // No text comes back to this place (an interval that is a single point
    // gives every value the place 0): the figure read back holds the value
    // at the place its reading gives, and the text is the one it writes.
    double lue = 0;
    if (placeDuTexte(f, i, texteDeReelEcrit(v), lue) && lue != t && valeurDeLaPlace(f, i, lue) == v) {
        texte = texteDeLaPlace(f, i, v, lue);
        if (!texte.empty()) return texte;
    }
    for (const std::string& essai : {texteDeReel(v), texteDeReelEcrit(v)}) {
        double place = 0;
        if (essai.size() <= kLongueurMaxValeursEcrites && placeDuTexte(f, i, essai, place) &&
            valeurDeLaPlace(f, i, place) == v)
            return essai;
    }
    for (int k = 0; k < 4; ++k) {
        const std::string onze = texteDeReel(v);
        const bool onzeGarde =
            onze.size() <= kLongueurMaxValeursEcrites &&
            std::fabs(reelDeTexte(onze) - v) <= kPrecisionValeurLibre * echelleValeurLibre(f, i, v);
        texte = onzeGarde ? onze : texteDeReelEcrit(v);
        // The figure read back holds the place of that text, and the value
        // of that place.
        if (!placeDuTexte(f, i, texte, t)) return texte;
        v = valeurDeLaPlace(f, i, t);
        const std::string relu = texteDeLaPlace(f, i, v, t);
        if (!relu.empty()) return relu;
    }
    return texte;
}

} // namespace

// The longest parameter line reads back: its indentation, the longest
// phrase's own 31 characters, a name of 80 and the values.
static_assert(3 + 31 + 80 + kLongueurMaxValeursEcrites <= kLongueurMaxLigneLue);

std::string ecritLigneObjetLibre(const TfigureKalmetra& f, int i) {
    const uint8_t code = objet(f, i).codeConstruction;
    const TplaceValeursLibres place = placeValeursLibres(code);
    // One, two or three parameters; a code that is not free gives the name alone.
    static constexpr uint16_t kPhrases[4] = {2202, 2202, 2232, 2203};
    // A variable of an interval is moved by its fraction of the interval
    // (its free value), but its line gives the variable's own value, which
    // the reader turns back into the fraction.
    const bool variableIntervalle = estVariableDIntervalle(code);
    std::string p = nomCoupe(f, i) + ";";
    for (int k = 0; k < place.nombre; ++k) {
        const int decalage = variableIntervalle ? 0 : place.decalages[k];
        // An integer whose place gives a refused value keeps a stale value:
        // the line gives what the place stands for, which reads back to the
        // same place.
        double v = variableIntervalle && objet(f, i).nonDefini && bornesConnues(f, i)
                       ? valeurDeLaPlace(f, i)
                       : valeurDepuisZero(f, i, decalage);
        // An undefined variable whose bounds are not known left a value no
        // number writes: its line is passed over by the reader, who keeps
        // the variable as it was, and a number reads where "Inf" would not.
        if (variableIntervalle && !std::isfinite(v)) v = 0;
        // A free value is what its line writes: every digit it needs (the
        // shortest text that reads back as the same double), so that the
        // figure read back holds the same free values and computes the same
        // objects from them.
        std::string texte = texteDeReelEcrit(v, place.nombre);
        if (code == construction::kReelLibreIntervalle) texte = texteValeurDansIntervalle(f, i, v);
        p += (k > 0 ? ";" : "") + texte;
    }
    return ligne(kPhrases[place.nombre], p, 3);
}

std::string ecritLignePasClavier(const TfigureKalmetra& f, int i) {
    const TObjetFigure& o = objet(f, i);
    const uint8_t code = o.codeConstruction;
    const int rang = (code == 44 || code == 45) ? 3 : 1;
    if (o.nombreExpressions < rang || o.nombreValeurs == 0) return {};
    // The step's formula as it was given, whole: the line it was read from
    // held it, and the line helper codes the line where the words would not
    // fit. Cut, a long formula or a number of many digits would read back
    // as another step.
    std::string pas;
    ligneEnTexteMath(f, numeroExpressionObjet(f, i, rang), false, pas);
    const auto ecarte = [&](const std::string& texte) {
        uint16_t erreur = 0;
        double x = 0;
        evalueExpressionTexte(f, texte, 2, erreur, x);
        // Measured against |x|: a formula of negative value (a+a with a < 0)
        // is the step as well.
        return std::fabs(x - valeurDepuisZero(f, i, o.nombreValeurs - 1)) > 0.1 * std::fabs(x);
    };
    // A step changed since its formula was given (a key doubles or halves
    // it) is written by its value, as a free value is: eleven decimals when
    // they read back as that very step, else every digit it needs, so that
    // after a reopening the next key press gives what it gives now (0.1
    // halved eleven times is 0.000048828125, which eleven decimals round).
    if (ecarte(pas)) pas = texteDeReelRelu(valeurDepuisZero(f, i, o.nombreValeurs - 1));

    const char* defaut = "1";
    switch (code) {
    case 3:
    case 6:
    case 7:
    case 189:
        defaut = "0.01";
        break;
    case 4:
    case 5:
    case 45:
    case 74:
    case 132:
    case 148:
        defaut = "0.1";
        break;
    default:
        break;
    }
    const bool alternative = pasEnUniteAlternative(o) && code != 44 && code != 45;
    if (pas == defaut && !alternative && !pasNonModifiable(o)) return {};

    std::string troisieme;
    const bool alt = pasEnUniteAlternative(o);
    switch (code) {
    case 3:
        troisieme = phraseDeNumero(alt ? 2487 : 2485) + ",";
        break;
    case 4:
        troisieme = phraseDeNumero(alt ? 2486 : 2487) + ",";
        break;
    case 5:
        troisieme = phraseDeNumero(alt ? 2489 : 2487) + ",";
        break;
    case 6:
        troisieme = phraseDeNumero(alt ? 2487 : 2484) + ",";
        break;
    case 7:
        troisieme = phraseDeNumero(alt ? 2487 : 2483) + ",";
        break;
    default:
        break;
    }
    troisieme = coupe(troisieme + phraseDeNumero(pasNonModifiable(o) ? 2481 : 2480), 80);
    return ligne(2225, nomCoupe(f, i) + ";" + pas + ";" + troisieme, 3);
}

MotsDeStyle motsDeStyleObjet(const TfigureKalmetra& f, int i) {
    const TObjetFigure& o = objet(f, i);
    const TstyleObjet& s = o.style;
    const TsourcesCouleur sources{o.sourcesCouleur[0], o.sourcesCouleur[1], o.sourcesCouleur[2]};
    MotsDeStyle m;

    const int8_t supplementaire = codeDeCouleur(s.rouge, s.vert, s.bleu);
    // The built-in o and axes start red when a style line starts them
    // afresh, and the word "noir" changes no colour when read: black is
    // said by its components there.
    const bool axeNoir = i >= 7 && i <= 10 && couleurDuStyle(s) == 1;
    if (!estCouleurStandard(s, sources) || supplementaire != -1 || axeNoir) {
        const uint8_t octets[3] = {s.rouge, s.vert, s.bleu};
        m.rvb = true;
        for (int k = 0; k < 3; ++k) {
            if (k > 0) m.composantesRVB += ",";
            m.composantesRVB += sources[std::size_t(k)] != 0 ? nomObjet(f, sources[std::size_t(k)])
                                                             : std::to_string(octets[k]);
        }
    } else if (const uint16_t mot = motDeCouleur(couleurDuStyle(s), i)) {
        m.mots.push_back(mot);
    }

    const uint8_t n = o.nature;
    const auto mot = [&](uint16_t phrase) { m.mots.push_back(phrase); };
    if (n == kNaturePoint) {
        // A style line may give both sides of a pair ("nom à droite, nom à
        // gauche"), and each word sets its own bit: both are written then,
        // so that the figure read back has the bits it has (the drawing
        // takes the left before the right, the writer the right first).
        if (nomAuDessus(s)) mot(2473);
        if (nomAuDessous(s)) mot(2474);
        if (nomADroite(s)) mot(2475);
        if (nomAGauche(s)) mot(2472);
        if (!marqueDessinee(s))
            mot(2461);
        else if (marqueFine(s))
            mot(2495);
        else if (marqueEpaisse(s))
            mot(2496);
        if (!nomDessine(s)) mot(2462);
    }
    // The kinds drawn with the object's pen: its width and its dashes show
    // (a curved object is never dashed: traitTirete says so), on the edges
    // of a net and the outlines of cylinders, cones and frustums as
    // on lines. The mark words of a point set the same bits there, and are
    // said by these words.
    const bool solideRond = n == kNatureCylindre || n == kNatureCone || n == kNatureTroncDeCone;
    const bool ligneEpaisse = (n >= 2 && n <= 6) || n == 16 || (n >= 25 && n <= 27) || n == 34 ||
                              n == kNaturePatronPolyedre || solideRond;
    if (ligneEpaisse && epaisseurTrait(s) > 1) mot(2464);
    const bool ligneTiretee =
        (n >= 2 && n <= 6) || n == 25 || n == 26 || n == kNaturePatronPolyedre || solideRond;
    if (ligneTiretee && traitTirete(s)) mot(2463);
    // The convex surfaces write their fill.
    if (estSurfaceARemplissage(o)) {
        switch (commandeRemplissage(s)) {
        case 32:
            mot(2460);
            break;
        case 33:
            mot(2468);
            break;
        case 34:
            mot(2469);
            break;
        case 35:
            mot(2470);
            break;
        case 36:
            mot(2471);
            break;
        default:
            break;
        }
    }
    if (n == kNatureRepere) {
        if (!estGradue(s) && !avecQuadrillage(s)) mot(2465);
        if (avecQuadrillage(s)) mot(2467);
        if (avecMarquesNumeriques(s)) mot(2466);
    }
    if (o.codeConstruction == 71) {
        if (!estGradue(s)) mot(2465);
        if (avecMarquesNumeriques(s)) mot(2466);
    }
    if (n == kNatureCourbe || n == kNatureMaillage)
        mot(pointsNonLies(s) ? 2477 : 2493);
    else if ((n == kNatureCercle || n == kNatureArcDeCercle || n == kNatureSphere) && pointsNonLies(s))
        mot(2477);
    // The outlines of the round solids start as dots (no curved byte): joined
    // is their word ("nom non dessiné" and "avec quadrillage" set that bit
    // too).
    else if (solideRond && !pointsNonLies(s))
        mot(2493);
    if (!estDessine(s)) mot(2476);
    return m;
}

std::string ecritLigneStyleObjet(const TfigureKalmetra& f, int i) {
    if (styleVientDuPrototype(f, i)) return {};
    return ligneStyleObjetEntiere(f, i);
}

std::string ligneStyleObjetEntiere(const TfigureKalmetra& f, int i) {
    const MotsDeStyle m = motsDeStyleObjet(f, i);
    std::string mots;
    if (m.rvb) ajouteMot(mots, coupe(phraseDeNumero(kPhraseCouleurRVB) + m.composantesRVB + ")", 80));
    for (const uint16_t mot : m.mots)
        ajouteMot(mots, phraseDeNumero(mot));
    if (mots.empty()) return {};
    const uint8_t indentation = (i >= 7 && i <= 10) ? 0 : 3;
    return ligne(2204, coupe(nomObjetNotation(f, i), 80) + ";" + mots, indentation);
}

namespace {

// Lines gathered in an accumulator that is flushed once it passes a length.
struct LignesAccumulees {
    std::vector<std::string> lignes;
    std::string accumulateur;
};

} // namespace

std::vector<std::string> ecritLignesValeursFonction(const TfigureKalmetra& f, int i) {
    const TFonction* fonction = fonctionDeEmplacement(f, objet(f, i).emplacementFonction);
    if (fonction == nullptr || !fonction->table) return {};
    const TFonctionTable& table = *fonction->table;
    const std::string nom = nomCoupe(f, i);
    LignesAccumulees b;
    const auto termineLigneValeurs = [&] {
        if (b.accumulateur.empty()) return;
        if (b.accumulateur.back() == ' ') b.accumulateur.pop_back();
        b.lignes.push_back(ligne(2218, nom + ";" + b.accumulateur, 2));
        b.accumulateur.clear();
    };
    const int n = std::min<int>(table.nombrePoints, kMaxPointsFonctionTable);
    for (int k = 1; k <= n; ++k) {
        if (b.accumulateur.size() > 60) termineLigneValeurs();
        b.accumulateur += "(" + texteDeReelReluCompact(table.x[std::size_t(k)]) + "," +
                          texteDeReelReluCompact(table.y[std::size_t(k)]) + ") ";
    }
    termineLigneValeurs();
    return b.lignes;
}

std::vector<std::string> ecritLignesOptionsInterdites(const TfigureKalmetra& f) {
    LignesAccumulees b;
    const auto termineLigneOptions = [&] {
        if (b.accumulateur.empty()) return;
        if (b.accumulateur.back() == ',') b.accumulateur.pop_back();
        b.lignes.push_back(ligne(2226, b.accumulateur, 0));
        b.accumulateur.clear();
    };
    for (const uint16_t commande : codesDesMenusAutorises(f.commandesAutorisees)) {
        if (b.accumulateur.size() > 50) termineLigneOptions();
        b.accumulateur += codeMenuDeCommande(commande) + ",";
    }
    termineLigneOptions();
    return b.lignes;
}

} // namespace km32
