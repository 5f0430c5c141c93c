#include "text/lignes_reglages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/erreur.h"
#include "base/garde.h"
#include "base/texte.h"
#include "model/analyse_expression.h"
#include "model/calcul/calcul_objet.h"
#include "model/calcul/dependants.h"
#include "model/evaluation_expression.h"
#include "model/expression_erreurs.h"
#include "model/fonctions/fonction_valeurs.h"
#include "model/fonctions/fonctions.h"
#include "model/nombres_texte.h"
#include "model/objets_figure.h"
#include "model/operations.h"
#include "model/services_dessin.h"
#include "model/services_hote.h"
#include "model/services_texte.h"
#include "model/texte_math.h"
#include "phrases/phrase.h"
#include "text/affectation_libres.h"
#include "text/ecriture_figure.h"
#include "text/executeur_construction.h"
#include "text/execution_creation.h"
#include "text/execution_ligne.h"
#include "text/execution_texte.h"
#include "text/installation_objet.h"
#include "text/instantanes_figure.h"
#include "text/ligne_figure.h"
#include "text/noms_objets.h"
#include "text/operandes_objets.h"
#include "text/reconnaissance.h"
#include "text/relecture_texte.h"
#include "text/renommage_lignes.h"
#include "text/suppression.h"

namespace km32 {

namespace {

// The mode in which the lines that describe the figure's own state (labels,
// the default front plane, the isolated plane) look their objects up: a
// figure text lists the objects of forbidden access before those lines, so
// they must not be refused for it while a file is loaded.
uint8_t modeSansControleAcces(const TLigneFigure& l) {
    return std::min<uint8_t>(l.modeLecture, 1);
}

// A reader's refusal ends the handler: "named" errors show the argument.
bool evalue(TfigureKalmetra& f, TLigneFigure& l, int k, double& x) {
    x = 0;
    evalueExpressionTexte(f, l.arguments[std::size_t(k)], l.modeLecture, l.erreur, x);
    return !refusDansLigne(l, l.arguments[std::size_t(k)]);
}

// Label of a point (2001, 2002).
void afficheEnPlace(TfigureKalmetra& f, TLigneFigure& l) {
    uint8_t n = 0;
    numeroPointDeNom(f, l.arguments[1], modeSansControleAcces(l), n, l.erreur);
    if (!estRefus(l.erreur) && n < kPremierUtilisateur) l.erreur = kErreurDonneeIncorrecte;
    if (refusDansLigne(l, l.arguments[1])) return;
    l.erreur = 0;
    std::string texte;
    const std::size_t deuxPoints = l.ligne.find(':');
    if (deuxPoints != std::string::npos && deuxPoints + 2 <= l.ligne.size())
        texte = l.ligne.substr(deuxPoints + 2);
    const std::string nom = nomObjet(f, n);
    const std::string etiquette = texte == nom ? nom : nomAvecTexte(nom, texte);
    TObjetFigure& o = objet(f, n);
    changeTexteNomObjet(f, n, etiquette);
    if (l.codeLigne == 2002)
        o.style.drapeaux = uint16_t(o.style.drapeaux | kStyleMarquesNumeriques);
    else
        o.style.drapeaux = uint16_t(o.style.drapeaux & ~kStyleMarquesNumeriques);
}

// Parameters of a free object (2202, 2203, 2232).
void parametresObjetLibre(TfigureKalmetra& f, TLigneFigure& l) {
    l.nomObjet = coupe(l.arguments[1], 10);
    uint8_t n = 0;
    numeroObjetLibreDeNom(f, l.nomObjet, l.modeLecture, l.erreur, n);
    if (refusDansLigne(l, l.arguments[1])) return;
    l.erreur = 0;
    f.ensembleParametresLibres.set(n);
    double p[3] = {0, 0, 0};
    const int nombre = std::min<int>(l.nombreArguments, 4) - 1;
    // A value too long for its share of the line is written with an
    // exponent: read as that number, not as a product with an object e. A
    // number beyond the doubles ("1e400", "1e-400") is refused, not read as
    // the nearest double (infinite, or 0), which is not the value written.
    for (int k = 0; k < nombre; ++k) {
        if (reelHorsDesDoubles(l.arguments[std::size_t(k + 2)])) {
            signaleErreurLigne(l, kErreurValeurNonEcrivable, nomObjet(f, n));
            return;
        }
        if (!reelAvecExposant(l.arguments[std::size_t(k + 2)], p[k]) && !evalue(f, l, k + 2, p[k])) return;
    }
    l.erreur = 0;
    bool horsIntervalle = false;
    if (const uint16_t erreur = parametresLibresDeLigne(f, n, p, horsIntervalle); erreur != 0) {
        signaleErreurLigne(l, erreur, nomObjet(f, n));
        return;
    }
    // A value outside the interval is not an error of the line: the object
    // keeps its value. A variable undefined through its bounds has no place
    // for any value; its line, written from the value it held last, gives
    // that value back to the figure read, which then writes the same line.
    if (horsIntervalle) {
        const TObjetFigure& o = objet(f, n);
        if (textesEnLecture() > 0 && o.nonDefini && !bornesConnues(f, n)) valeurObjet(f, n, 1) = p[0];
        return;
    }
    TEnsembleObjets ensemble;
    ensemble.set(n);
    TvaleursLibres valeurs{};
    for (int k = 0; k < 3; ++k)
        valeurs[std::size_t(k)] = p[k];
    affecteValeursObjetsLibres(f, ensemble, valeurs, 3, l.redessine != 0);
}

// Reads the plane #1 into its three bytes.
bool litPlan(TfigureKalmetra& f, TLigneFigure& l, TplanEnregistre& plan) {
    uint8_t a = 0, b = 0, c = 0;
    litPlanDeRepere(f, l.arguments[1], modeSansControleAcces(l), a, b, c, l.erreur);
    if (refusDansLigne(l, l.arguments[1])) return false;
    l.erreur = 0;
    plan.objets[0] = a, plan.objets[1] = b, plan.objets[2] = c;
    return true;
}

void planDeFaceParDefaut(TfigureKalmetra& f, TLigneFigure& l) {
    TplanEnregistre plan;
    if (!litPlan(f, l, plan)) return;
    double etapes = 0;
    if (!evalue(f, l, 2, etapes)) return;
    l.erreur = 0;
    etapes = std::round(std::clamp(etapes, 1.0, 50.0));
    f.plansEnregistres[kPlanDeFace] = plan;
    f.entiersVue[0] = int32_t(etapes);
}

void planIsole(TfigureKalmetra& f, TLigneFigure& l, bool isoler) {
    // litPlan writes the plane only when it was read.
    if (!litPlan(f, l, f.plansEnregistres[kPlanIsole])) return;
    if (!isoler) return;
    isolePlanEnregistre(f);
    miseAjourMenuFigure(f);
}

void neplusIsoler(TfigureKalmetra& f) {
    quittePlanIsole(f);
    miseAjourMenuFigure(f);
}

void valeursDeFonction(TfigureKalmetra& f, TLigneFigure& l) {
    uint8_t n = 0;
    numeroObjetDeNom(f, kNatureFonction, l.arguments[1], l.erreur, n, l.modeLecture);
    // An object of another kind (a number, a point) is no function defined
    // by values either: it is told so, as a function defined otherwise is.
    const bool autreNature = l.erreur == kErreurNeConvientPas && n != 0;
    if (autreNature) l.erreur = 0;
    if (refusDansLigne(l, l.arguments[1])) return;
    if (autreNature || objet(f, n).codeConstruction != 128) {
        signaleErreurLigne(l, kErreurPasDefinieParValeurs, l.arguments[1]);
        return;
    }
    l.erreur = 0;
    const uint8_t emplacement = objet(f, n).emplacementFonction;
    // A refused line changes nothing: the table is put back when one of its
    // points or intervals fails.
    TFonction* fonction = fonctionDeEmplacement(f, emplacement);
    TFonctionTable* table = fonction ? fonction->table.get() : nullptr;
    const std::optional<TFonctionTable> avant = table ? std::optional<TFonctionTable>(*table) : std::nullopt;
    if (l.codeLigne == 2218)
        ajoutePointsDeTexte(f, emplacement, l.arguments[2], l.erreur);
    else
        otePointsDeTexte(f, emplacement, l.arguments[2], l.erreur);
    if (l.erreur != 0) {
        if (avant) *table = *avant;
        // A table of 500 points is full: the refusal names the table
        // (535), not the figure's objects, values or expressions.
        if (l.erreur == kStructureSaturee) etatErreurs().limiteAtteinte = kStructureSaturee;
        afficheErreurDeNumero(l.erreur);
        return;
    }
    if (n < f.nombreObjets) f.ensembleTablesValeurs.set(n);
    // What depends on the function follows its new table.
    TEnsembleObjets change;
    change.set(n);
    if (f.lignesHoteEnCours) {
        f.objetsChangesParHote |= change;
    } else if (l.redessine) {
        recalculeDependants(f, change);
    } else {
        calculeDependants(f, change);
    }
}

void objetActifAuClavier(TfigureKalmetra& f, TLigneFigure& l) {
    uint8_t n = 0;
    numeroObjetLibreDeNom(f, l.arguments[1], l.modeLecture, l.erreur, n);
    if (refusDansLigne(l, l.arguments[1])) return;
    if (estObjetLibreBloque(objet(f, n))) {
        signaleErreurLigne(l, kErreurPilotageInterdit, l.arguments[1]);
        return;
    }
    l.erreur = 0;
    f.objetLibreActif = n;
    marqueDependantsObjetActif(f);
}

void drapeauxDeNoms(TfigureKalmetra& f, TLigneFigure& l) {
    TEnsembleObjets ensemble;
    ensembleObjetsDeNoms(f, l.arguments[1], ensemble);
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        if (!ensemble.test(std::size_t(i))) continue;
        TObjetFigure& o = objet(f, i);
        if (l.codeLigne == 2274) {
            changeDrapeauObjet(o, kDrapeauAccesInterdit, false);
        } else if (l.codeLigne == 2275) {
            changeDrapeauObjet(o, kDrapeauProtege, false);
        } else {
            changeDrapeauObjet(o, kDrapeauProtege, true);
            changeDrapeauObjet(o, kDrapeauProtegeSaufRedefinition, true);
        }
    }
}

void selectionPourTrace(TfigureKalmetra& f, TLigneFigure& l) {
    TListeObjets liste{};
    uint8_t nombre = 0;
    litListeObjets(f, l.arguments[1], l.modeLecture, liste, nombre, l.erreur);
    if (refusDansLigne(l, l.arguments[1])) return;
    l.erreur = 0;
    if (l.codeLigne == 2247) f.ensembleTrace.reset();
    for (int k = 1; k <= nombre; ++k)
        if (estObjetDessinable(objet(f, liste[std::size_t(k)]))) f.ensembleTrace.set(liste[std::size_t(k)]);
}

// The default frame (2214) and the default unit of length (2215) that the
// dialogs offer for new objects.
void reglageParDefaut(TfigureKalmetra& f, TLigneFigure& l) {
    const bool repere = l.codeLigne == 2214;
    uint8_t n = 0;
    numeroObjetDeNom(f, repere ? kNatureRepere : kNatureUniteDeLongueur, l.arguments[1], l.erreur, n,
                     l.modeLecture);
    // The reader names the object with its kind when the kind is wrong.
    if (refusDansLigne(l, l.arguments[1], l.erreur != kErreurNeConvientPas)) return;
    l.erreur = 0;
    (repere ? f.repereParDefaut : f.uniteLongueurParDefaut) = n;
}

void suppression(TfigureKalmetra& f, TLigneFigure& l) {
    TEnsembleObjets ensemble;
    ensembleObjetsDeNoms(f, l.arguments[1], ensemble);
    supprimeObjetsEtDependants(f, ensemble);
}

// "Objet libre #1, valeur: #2" gives a free number its value as the
// assignment of a numeric variable does.
void affectation(TfigureKalmetra& f, TLigneFigure& l) {
    if (l.codeLigne == 2277 || l.codeLigne == 2224)
        affecteVariableNumeriqueLibre(f, l.arguments[1], l.arguments[2], l.modeLecture, l.redessine != 0,
                                      l.erreur);
    else
        affectePointLibreSurPoint(f, l.arguments[1], l.arguments[2], l.modeLecture, l.redessine != 0,
                                  l.erreur);
    if (l.erreur != 0) afficheErreurDeNumero(l.erreur);
}

void vue(TfigureKalmetra& f, TLigneFigure& l) {
    switch (l.codeLigne) {
    case 2205: {
        // The zoom of a figure far from the origin's scale is written with
        // an exponent ("1e-150"), which is read as that number; any other
        // text is an expression, long decimals included.
        double x = 0;
        const bool horsDesDoubles = reelHorsDesDoubles(l.arguments[1]);
        if (!horsDesDoubles && !reelAvecExposant(l.arguments[1], x) && !evalue(f, l, 1, x)) return;
        l.erreur = 0;
        // A number no double holds is refused and the view stays as it was.
        if (horsDesDoubles) {
            signaleErreurLigne(l, kErreurValeurIncorrecte, l.arguments[1]);
            return;
        }
        // Any other number is taken, as files always were: one the view
        // cannot use (0, a negative one, one beyond the bounds) is brought
        // to the nearest bound, so that the picture stays one the zoom keys
        // can work on, and the line written back reads as the zoom held.
        f.uniteSurPetiteDimension = zoomDansLesBornes(x);
        calculeProjection(f);
        recalculeObjetsParticuliers(f);
        return;
    }
    case 2206: {
        double a[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
            if (!evalue(f, l, k + 1, a[k])) return;
        l.erreur = 0;
        // Whole turns are dropped (exactly, before the conversion): the view
        // is the same, and an angle of many turns would not come back from
        // radians to the degrees its line is written in.
        for (int k = 0; k < 3; ++k)
            f.anglesVue[k] = std::fmod(a[k], 360.0) * kPi / 180;
        calculeProjection(f);
        return;
    }
    case 2234:
    case 2239: {
        double v[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            if (!evalue(f, l, k + 1, v[k])) return;
            const bool ok = l.codeLigne == 2234 ? (v[k] >= 0 && v[k] <= 1) : std::fabs(v[k]) <= 2;
            if (!ok) {
                signaleErreurLigne(l, kErreurValeurIncorrecte, l.arguments[std::size_t(k + 1)]);
                return;
            }
        }
        l.erreur = 0;
        double* champ = l.codeLigne == 2234 ? f.fractionsCentre : f.parametresOblique;
        champ[0] = v[0], champ[1] = v[1];
        calculeProjection(f);
        return;
    }
    case 2238:
    case 2301:
        f.projectionOblique = l.codeLigne == 2238 ? 1 : 0;
        calculeProjection(f);
        miseAjourMenuFigure(f);
        return;
    default:
        return;
    }
}

// Whether the rename dialog's answers read as the typed rename line reads
// them: the line of the language applied, filled with the two answers, must
// be recognised as that line with the same names (a remark sign or a
// test word makes it another line or none).
bool renommageLuCommeLaLigne(const std::string& objets, const std::string& noms) {
    std::string texte = phraseDeNumero(kLigneRenommer);
    const std::size_t p1 = texte.find("#1");
    if (p1 != std::string::npos) texte.replace(p1, 2, objets);
    const std::size_t p2 = texte.find("#2");
    if (p2 != std::string::npos) texte.replace(p2, 2, noms);
    TLigneFigure l;
    l.ligne = nettoieLigne(texte);
    prepareLigneFigure(l);
    reconnaitLigne(l);
    if (l.erreur != 0 || l.codeLigne != kLigneRenommer) return false;
    const auto mots = [](const std::string& t) {
        std::vector<std::string> r;
        std::string m;
        for (char c : t + " ") {
            if (c == ' ' || c == ',') {
                if (!m.empty()) r.push_back(m);
                m.clear();
            } else {
                m += c;
            }
        }
        return r;
    };
    return mots(l.arguments[1]) == mots(objets) && mots(l.arguments[2]) == mots(noms);
}

// How every expression of the user objects reads as written, in order.
std::vector<std::string> lecturesDesExpressions(const TfigureKalmetra& f) {
    std::vector<std::string> r;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        for (int k = 1; k <= objet(f, i).nombreExpressions; ++k)
            r.push_back(lectureLigneEcrite(f, numeroExpressionObjet(f, i, k), i - 1));
    return r;
}

// The first user object one of whose expressions, written with the new
// names, reads other keywords or other objects than before (CT1 becoming
// ET1; a product ab read as one name ab); 0 when none does.
int objetLuAutrement(const TfigureKalmetra& f, const std::vector<std::string>& avant) {
    std::size_t n = 0;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        for (int k = 1; k <= objet(f, i).nombreExpressions; ++k, ++n)
            if (n >= avant.size() || lectureLigneEcrite(f, numeroExpressionObjet(f, i, k), i - 1) != avant[n])
                return i;
    return 0;
}

// Line number n (from 1) of a figure text.
std::string ligneDuTexte(const std::string& texte, uint16_t n) {
    std::size_t debut = 0;
    for (uint16_t k = 1; k < n && debut != std::string::npos; ++k) {
        debut = texte.find('\n', debut);
        if (debut != std::string::npos) ++debut;
    }
    if (debut == std::string::npos) return {};
    std::size_t fin = texte.find_first_of("\r\n", debut);
    return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

// An object's definition quoted in a message: its line alone, without the
// line breaks that its text starts with (a box would show an empty row
// inside the quotes).
std::string ligneCitee(const std::string& definition) {
    const std::size_t debut = definition.find_first_not_of("\r\n");
    if (debut == std::string::npos) return {};
    return definition.substr(debut, definition.find_first_of("\r\n", debut) - debut);
}

// The new names of a rename, cut at the blanks (up to 100).
std::vector<std::string> nouveauxNoms(const std::string& noms) {
    std::vector<std::string> nouveaux;
    std::size_t i = 0;
    while (i < noms.size() && nouveaux.size() < 100) {
        while (i < noms.size() && noms[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < noms.size() && noms[j] != ' ')
            ++j;
        if (j > i) nouveaux.push_back(noms.substr(i, j - i));
        i = j;
    }
    return nouveaux;
}

// A name longer than its object takes is refused for its length before
// anything else is judged of it: 637 with the name as "#1", else 0. The
// lists are as long as each other.
uint16_t longueurNouveauxNoms(const TfigureKalmetra& f, const TListeObjets& liste,
                              const std::vector<std::string>& nouveaux) {
    for (std::size_t k = 1; k <= nouveaux.size(); ++k) {
        const int n = liste[k];
        const std::string& nom = nouveaux[k - 1];
        if (nom.size() > longueurMaxNom(objet(f, n).nature, n <= kObjetsPredefinis)) {
            nomErreur1() = nom;
            return kErreurNomTropLong;
        }
    }
    return 0;
}

// A name that no object bears but a vector does (i for vec(i)) is told to
// be written vec(), as its creation line would be; any other error stays.
uint16_t raisonNomInconnu(const TfigureKalmetra& f, uint16_t erreur) {
    if (erreur != kErreurNomInconnu) return erreur;
    const std::string nom = nomErreur1();
    const int v = nom.empty() ? 0 : numeroObjetDeNotation(f, "vec(" + nom + ")");
    return v != 0 && objet(f, v).nature == kNatureVecteur ? kErreurEcrireVec : erreur;
}

// The reason why an object of the rename's list is not read, with none of
// its items skipped (0 when each is read).
uint16_t raisonObjetNonRenommable(const TfigureKalmetra& f, const std::string& objets, uint8_t modeLecture) {
    const GardeValeur<uint8_t> sansSaut(etatOperandes().texteHote, 0);
    TListeObjets liste{};
    uint8_t nombre = 0;
    uint16_t erreur = 0;
    litListeObjetsRenommables(f, objets, modeLecture, liste, nombre, erreur);
    return estRefus(erreur) ? raisonNomInconnu(f, erreur) : 0;
}

// The reasons a rename is refused before any name changes, judged in one
// order whatever the road (a figure's line, a host's line, the dialog): an
// object of the list that is not read (667, 537, a vector without vec()
// 584), lists of unequal length (602), a name too long for its object (637),
// a word of the lines in a name (9952). The list read goes into liste and
// nombre, the dialog's answer line at fault into ligne (1 the objects, 2 the
// names); 0 when none of these.
uint16_t raisonAvantRenommage(const TfigureKalmetra& f, uint8_t modeLecture, const std::string& objets,
                              const std::vector<std::string>& nouveaux, TListeObjets& liste, uint8_t& nombre,
                              uint8_t& ligne) {
    uint16_t erreur = 0;
    ligne = 1;
    litListeObjetsRenommables(f, objets, modeLecture, liste, nombre, erreur);
    if (estRefus(erreur)) return raisonNomInconnu(f, erreur);
    // A host's line skips the objects it cannot find; when the lists then
    // differ, the object skipped is the reason, not the count.
    if (nouveaux.size() != nombre) {
        if (const uint16_t e = raisonObjetNonRenommable(f, objets, modeLecture)) return e;
        ligne = 2;
        return kErreurListesInegales;
    }
    ligne = 2;
    if (const uint16_t e = longueurNouveauxNoms(f, liste, nouveaux)) return e;
    for (const std::string& nom : nouveaux)
        if (const uint16_t e = motDesLignesDansNom(nom)) return e;
    return 0;
}

} // namespace

uint16_t renommeObjets(TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte) {
    const std::size_t p = texte.find(';');
    const std::string objets = texte.substr(0, p);
    std::string noms = p == std::string::npos ? std::string() : texte.substr(p + 1);
    TListeObjets liste{};
    uint8_t nombre = 0;
    uint16_t erreur = 0;
    // A refusal names the faulty answer line of the rename dialog (line 1
    // the objects, line 2 the names), where the dialog puts the focus back.
    auto refuse = [&](uint16_t e, uint8_t ligne) {
        afficheErreurDeNumero(e);
        if (f.dialogue) f.dialogue->ligneErreur = ligne;
        return e;
    };
    const std::vector<std::string> nouveaux = nouveauxNoms(noms);
    uint8_t ligneFautive = 0;
    if (const uint16_t e =
            raisonAvantRenommage(f, modeLecture, objets, nouveaux, liste, nombre, ligneFautive))
        return refuse(e, ligneFautive);
    // The dialog takes only what the typed line takes: answers that the
    // line would read otherwise (a remark sign cutting it) are refused.
    if (modeLecture == kModeLectureDialogue && !renommageLuCommeLaLigne(objets, noms))
        return refuse(kPhraseIncorrecte, 2);
    const std::vector<std::string> lecturesAvant = lecturesDesExpressions(f);
    const std::string texteAvant = textesEnLecture() == 0 ? ecritTexteFigure(f) : std::string();
    // The length of each object's longest line before the rename, for the
    // objects whose lines are already past the reader's limit (a figure read
    // from a text whose renames lengthened them): such an object refuses
    // only a rename that lengthens it further.
    std::vector<std::size_t> dejaTropLongues(std::size_t(f.nombreObjets) + 1, 0);
    const bool jugeLongueurs = textesEnLecture() == 0;
    for (int i = 1; jugeLongueurs && i <= f.nombreObjets; ++i)
        if (!lignesObjetRelisibles(f, i)) dejaTropLongues[std::size_t(i)] = longueurLignesObjet(f, i);
    const bool differeesDansLaLimite = !jugeLongueurs || lignesDiffereesDansLaLimite(f);
    Renommages renommages;
    for (int k = 1; k <= nombre; ++k) {
        const int n = liste[std::size_t(k)];
        TObjetFigure& o = objet(f, n);
        const std::string ancien = nomObjet(f, n);
        const std::string etiquette = texteEtiquetteObjet(f, n);
        const std::string nom = etiquette.empty() ? nouveaux[std::size_t(k - 1)]
                                                  : nomAvecTexte(nouveaux[std::size_t(k - 1)], etiquette);
        changeTexteNomObjet(f, n, nom);
        if (o.codeConstruction == 30)
            o.codeConstruction = 125;
        else if (o.codeConstruction == 33)
            o.codeConstruction = 130;
        else if (o.codeConstruction == 34)
            o.codeConstruction = 182;
        if (!ancien.empty()) renommages.emplace_back(ancien, nomObjet(f, n));
    }
    // A renamed built-in object keeps whatever name the lines can read back
    // as it (its default names already break the user names' syntax); the
    // name must be its own.
    for (int k = 1; k <= nombre; ++k)
        if (liste[std::size_t(k)] <= kObjetsPredefinis)
            if (const uint16_t e = verifieNomObjetIntegre(f, liste[std::size_t(k)])) return refuse(e, 2);
    // The names' own rules (a name taken twice, its length, its characters)
    // are judged before what the new names do to the lines: a name that
    // another object bears is told as such, not as a line read otherwise.
    erreur = verifieNomsFigure(f);
    if (erreur != 0) {
        if (f.dialogue) f.dialogue->ligneErreur = 2;
        return erreur;
    }
    // The start lines kept as text name objects too.
    renommeDansLignesDifferees(f, renommages);
    // Longer names lengthen the lines of every object that names them: a
    // rename by a user that would need a line the reader refuses is not made
    // (the callers put the figure back). A rename line of a text being read
    // is taken as it is.
    const auto tropLongue = [&](const std::string& nom) {
        nomErreur1() = nom;
        afficheErreurDeNumero(kErreurLigneEcriteTropLongue);
        return kErreurLigneEcriteTropLongue;
    };
    for (int i = 1; jugeLongueurs && i <= f.nombreObjets; ++i) {
        if (lignesObjetRelisibles(f, i)) continue;
        const std::size_t avant = dejaTropLongues[std::size_t(i)];
        if (avant == 0 || longueurLignesObjet(f, i) > avant) return tropLongue(nomObjetNotation(f, i));
    }
    if (jugeLongueurs && differeesDansLaLimite && !renommages.empty() && !lignesDiffereesDansLaLimite(f))
        return tropLongue(renommages.front().second);
    // Every expression must read as before with the new names: no keyword
    // spelled with a renamed object, no run of names read as a new one.
    if (const int i = objetLuAutrement(f, lecturesAvant)) {
        nomErreur1() = ligneCitee(definitionObjetEnTexte(f, i));
        return refuse(kErreurRenommageIllisible, 2);
    }
    // The rename is kept only when the figure written with the new names
    // reads back as the same objects, line by line. A rename line of a text
    // being read is checked with the whole text, when it is saved. A figure
    // whose text did not read back before the rename (one read from a text
    // past the reader's limits) is not judged by it.
    if (textesEnLecture() == 0) {
        const std::string ecrit = ecritTexteFigure(f);
        const uint16_t ligne = ligneNonRelue(f, ecrit);
        if (ligne != 0 && ligneNonRelue(texteAvant) == 0) {
            nomErreur1() = ligneDuTexte(ecrit, ligne);
            return refuse(kErreurRenommageIllisible, 2);
        }
    }
    publieVariablesPartagees(f);
    return erreur;
}

uint16_t raisonRenommageLuCommeTest(const TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte) {
    const std::size_t p = texte.find(';');
    const std::string objets = texte.substr(0, p);
    const std::vector<std::string> nouveaux =
        nouveauxNoms(p == std::string::npos ? std::string() : texte.substr(p + 1));
    TListeObjets liste{};
    uint8_t nombre = 0, ligne = 0;
    const uint16_t erreur = raisonAvantRenommage(f, modeLecture, objets, nouveaux, liste, nombre, ligne);
    if (erreur != 0) afficheErreurDeNumero(erreur);
    return erreur;
}

uint16_t executeLigneAvecRetourArriere(TfigureKalmetra& f, uint8_t modeLecture, const std::string& texte) {
    GardeInstantane garde(f);
    if (!garde.pris()) {
        afficheErreurDeNumero(kStructureSaturee);
        return kStructureSaturee;
    }
    const uint16_t erreur = renommeObjets(f, modeLecture, texte);
    if (erreur == 0) {
        garde.valide();
        f.modifiee = 1;
    } else {
        garde.annule();
    }
    return erreur;
}

void executeLigneDeReglage(TfigureKalmetra& f, TLigneFigure& l) {
    l.erreur = 0;
    switch (l.codeLigne) {
    case 2001:
    case 2002:
        afficheEnPlace(f, l);
        break;
    case 2202:
    case 2203:
    case 2232:
        parametresObjetLibre(f, l);
        break;
    case 2205:
    case 2206:
    case 2234:
    case 2238:
    case 2239:
    case 2301:
        vue(f, l);
        break;
    case 2240:
        planDeFaceParDefaut(f, l);
        break;
    case 2241:
        planIsole(f, l, false);
        break;
    case 2242:
        planIsole(f, l, true);
        break;
    case 2300:
        neplusIsoler(f);
        break;
    case 2218:
    case 2273:
        valeursDeFonction(f, l);
        break;
    case 2209:
        objetActifAuClavier(f, l);
        break;
    case 2214:
    case 2215:
        reglageParDefaut(f, l);
        break;
    case 2257:
    case 2274:
    case 2275:
        drapeauxDeNoms(f, l);
        break;
    case 2247:
    case 2249:
        selectionPourTrace(f, l);
        break;
    case 2311:
        suppression(f, l);
        break;
    case 2276:
        l.erreur = executeLigneAvecRetourArriere(f, l.modeLecture, l.arguments[1] + ";" + l.arguments[2]);
        if (l.erreur == 0 && l.redessine) redessineFigure(f);
        break;
    case 2224:
    case 2277:
    case 2278:
        affectation(f, l);
        break;
    default:
        break;
    }
}

} // namespace km32
