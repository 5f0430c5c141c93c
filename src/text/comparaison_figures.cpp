#include "text/comparaison_figures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "drawing/empreinte_dessin.h"
#include "model/catalogue.h"
#include "model/fonctions/fonction_valeurs.h"
#include "model/fonctions/fonctions.h"
#include "model/objets_figure.h"
#include "model/prototypes/prototypes.h"
#include "model/services_texte.h"
#include "model/style.h"
#include "phrases/phrase.h"
#include "text/affectation_libres.h"
#include "text/ecriture_figure.h"
#include "text/execution_ligne.h"
#include "text/lignes_figure_texte.h"
#include "text/prototypes_texte.h"
#include "text/reconnaissance.h"

namespace km32 {

namespace {

// The built-in time: its value is the clock's.
constexpr int kObjetTemps = 3;
// Prototype blocks hold inner figures, which hold no blocks of their own;
// the depth is bounded all the same.
constexpr int kProfondeurMaxBlocs = 4;
// "Commentaire": the line before the comment of a figure.
constexpr uint16_t kPhraseCommentaire = 2251;

// The settings a text writes keep 11 decimals: a number written
// so reads back within 5e-12 of itself. A relative part covers large
// values, whose digits run out before the decimals do.
constexpr double kPrecisionEcrite = 1e-9;

bool proches(double a, double b, double precision = kPrecisionEcrite) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (a == b) return true;
    return std::fabs(a - b) <= precision * (1 + std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

bool valeursCalculeesProches(double a, double b, double tailleFigure) {
    return proches(a, b, kPrecisionValeurCalculee) || std::fabs(a - b) <= kPrecisionEcrite * tailleFigure;
}

namespace {

// A text of lines with each line end as LF: the reader takes CR, LF or
// both as the end of a line, and the writer ends every line with CR LF.
std::string lignesDe(std::string texte) {
    std::string r;
    r.reserve(texte.size());
    for (std::size_t k = 0; k < texte.size(); ++k) {
        if (texte[k] == '\r') {
            r += '\n';
            if (k + 1 < texte.size() && texte[k + 1] == '\n') ++k;
        } else {
            r += texte[k];
        }
    }
    return r;
}

// Whether the values of an object are what its lines give. A key command
// keeps in its values the state of its run (a repetition's count while its
// timer runs); only the memorised position and the saved view write
// theirs ("Paramètres pour").
bool valeursEcrites(const TObjetFigure& o) {
    return o.nature != kNatureCommande || o.codeConstruction == construction::kTouchePositionMemorisee ||
           o.codeConstruction == construction::kToucheVueMemorisee;
}

// Whether value k of the object is a variable's fraction of its interval.
// The line of a variable gives its own value (value 1), from which the
// reader works the fraction out again: the value is compared, and the
// fraction with it (it is any number when the interval is a single point).
bool fractionDeVariable(const TObjetFigure& o, int k) {
    return k == 4 && estVariableDIntervalle(o.codeConstruction);
}

// How value k of an object is compared: a free value (a free number's
// value, that of a variable of an interval, a free point's parameters, the
// values of a memorised position) is what its line writes, every digit of
// it, and is compared exactly; every other value is computed from these.
enum class SorteDeValeur { Libre, Calculee };

SorteDeValeur sorteDeValeur(const TObjetFigure& o, int k) {
    if (o.nature == kNatureCommande)
        return o.codeConstruction == construction::kTouchePositionMemorisee ? SorteDeValeur::Libre
                                                                            : SorteDeValeur::Calculee;
    if (!estObjetLibre(o)) return SorteDeValeur::Calculee;
    if (estVariableDIntervalle(o.codeConstruction))
        return k == 1 ? SorteDeValeur::Libre : SorteDeValeur::Calculee;
    const TplaceValeursLibres place = placeValeursLibres(o.codeConstruction);
    for (int j = 0; j < place.nombre; ++j)
        if (k == place.decalages[std::size_t(j)] + 1) return SorteDeValeur::Libre;
    return SorteDeValeur::Calculee;
}

// Whether expression k of the object is its keyboard step. Its line writes
// the step's value when a key changed it (the '+' and '-' keys double and
// halve it) and leaves its formula as it was: the step is compared as its
// line writes it.
bool expressionDuPas(const TObjetFigure& o, int k) {
    return estObjetLibre(o) && k == expressionDuPasClavier(o);
}

bool memeBooleen(int a, int b) {
    return (a != 0) == (b != 0);
}

// Which object of b stands for each object of a (0: none), and the reverse.
struct Appariement {
    std::array<int, kMaxObjets + 1> versB{};
    std::array<int, kMaxObjets + 1> versA{};
};

// An object as a text names it: its kind and its notation, which tells a
// segment [AB] from the line (AB) through the same points.
std::string cleObjet(const TfigureKalmetra& f, int i) {
    return std::to_string(objet(f, i).nature) + ' ' + nomObjetNotation(f, i);
}

// An object number of a mapped through the pairing; numbers that are no
// object of a (0 for none) stay as they are.
int image(const TfigureKalmetra& a, const Appariement& p, int n) {
    return n >= 1 && n <= a.nombreObjets ? p.versB[std::size_t(n)] : n;
}

// The objects of f whose values follow the clock: the time and every
// object built on it, through any chain of antecedents (parents, units,
// the objects their formulas read).
TEnsembleObjets objetsDuTemps(const TfigureKalmetra& f) {
    TEnsembleObjets temps;
    temps.set(kObjetTemps);
    for (bool change = true; change;) {
        change = false;
        for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
            if (!temps.test(std::size_t(i)) && (ensembleDesAntecedents(f, i) & temps).any()) {
                temps.set(std::size_t(i));
                change = true;
            }
    }
    return temps;
}

// A curve or a locus of one driver that is not drawn keeps the samples of
// its last computation while what it is built on moves: they are the
// figure's history, which no text says, and the figure read back samples it
// afresh. The set of those curves and of every object built on them.
TEnsembleObjets objetsAEchantillonsGardes(const TfigureKalmetra& f) {
    namespace c = construction;
    TEnsembleObjets gardes;
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i) {
        const TObjetFigure& o = objet(f, i);
        const bool echantillonne = o.codeConstruction == c::kCourbeParametree ||
                                   o.codeConstruction == c::kCourbeY || o.codeConstruction == c::kLieuPoint;
        if (o.numeroPrototype == 0 && echantillonne && !estDessine(o.style))
            gardes.set(std::size_t(i));
        else if ((ensembleDesAntecedents(f, i) & gardes).any())
            gardes.set(std::size_t(i));
    }
    return gardes;
}

// Pairs the objects of a with those of b: built-in objects by number (a
// rename keeps their place), the others by kind and name, the k-th of a
// key with the k-th. 0 when every object has its pair; else the first
// object of a without one, or minus the first of b without one.
int apparieObjets(const TfigureKalmetra& a, const TfigureKalmetra& b, Appariement& p) {
    std::map<std::string, std::vector<int>> cles;
    for (int j = kPremierUtilisateur; j <= b.nombreObjets; ++j)
        cles[cleObjet(b, j)].push_back(j);
    std::map<std::string, std::size_t> prises;
    for (int i = 1; i <= a.nombreObjets; ++i) {
        int j = 0;
        if (i <= kObjetsPredefinis) {
            j = i;
        } else {
            const std::string c = cleObjet(a, i);
            const auto trouve = cles.find(c);
            std::size_t& k = prises[c];
            if (trouve != cles.end() && k < trouve->second.size()) j = trouve->second[k++];
        }
        if (j == 0 || j > b.nombreObjets) return i;
        p.versB[std::size_t(i)] = j;
        p.versA[std::size_t(j)] = i;
    }
    for (int j = kPremierUtilisateur; j <= b.nombreObjets; ++j)
        if (p.versA[std::size_t(j)] == 0) return -j;
    return 0;
}

class Comparaison {
  public:
    Comparaison(const TfigureKalmetra& a, const TfigureKalmetra& b, DifferenceFigures* d, int profondeur)
        : a_(a), b_(b), d_(d), profondeur_(profondeur) {}

    bool compare() {
        if (!apparie()) return false;
        temps_ = objetsDuTemps(a_);
        gardes_ = objetsAEchantillonsGardes(a_);
        mesureEchelle();
        for (int i = 1; i <= a_.nombreObjets; ++i)
            if (!compareObjet(i, p_.versB[std::size_t(i)])) return differenceObjet(i);
        if (profondeur_ == 0 && !compareBlocs()) return false;
        return compareReglages();
    }

  private:
    bool differenceObjet(int i) {
        if (d_) {
            d_->objet = i;
            d_->nom = nomObjetNotation(a_, i);
        }
        return false;
    }

    bool differenceNommee(std::string nom) {
        if (d_) {
            d_->objet = 0;
            d_->nom = std::move(nom);
        }
        return false;
    }

    bool apparie() {
        const int sansPaire = apparieObjets(a_, b_, p_);
        if (sansPaire > 0) return differenceObjet(sansPaire);
        if (sansPaire < 0) return differenceNommee(nomObjetNotation(b_, -sansPaire));
        return true;
    }

    // The size of the figure: its points' largest coordinate. The points
    // read back are where their written decimals put them, so a value
    // computed from them may move by the rounding of that size, whatever
    // its own (a difference of coordinates of 1e19).
    void mesureEchelle() {
        echelle_ = 0;
        for (int i = kPremierUtilisateur; i <= a_.nombreObjets; ++i) {
            const TObjetFigure& o = objet(a_, i);
            if (o.nature != kNaturePoint || o.nonDefini || o.nombreValeurs < 3) continue;
            for (int k = 1; k <= 3; ++k)
                if (std::isfinite(valeurObjet(a_, i, k)))
                    echelle_ = std::max(echelle_, std::fabs(valeurObjet(a_, i, k)));
        }
    }

    bool memeObjet(int na, int nb) const { return image(a_, p_, na) == nb; }

    static std::string formule(const TfigureKalmetra& f, int i, int k) {
        const TExpressionParametre& e = expressionParametre(f, numeroExpressionObjet(f, i, k));
        if (e.debutTexte == 0 || e.debutTexte > f.texteDesFormules.size()) return {};
        return f.texteDesFormules.substr(e.debutTexte - 1, e.longueurTexte);
    }

    // A block's title, and after it the rank of the block among those of
    // the same title (a text may give two blocks one title: each is read
    // as its own block, and keeps its rank in the text written).
    static std::string cleBloc(const TfigureKalmetra& f, int numero) {
        const TPrototype* p = numero ? prototypeDe(f, numero) : nullptr;
        if (!p) return {};
        int rang = 0;
        if (const TtableDesPrototypes* t = tableDesPrototypesDe(f))
            for (int k = 1; k < numero && k < int(t->prototypes.size()); ++k)
                if (t->prototypes[std::size_t(k)] && t->prototypes[std::size_t(k)]->titre == p->titre) ++rang;
        return "[" + p->titre + "]" + (rang > 0 ? " " + std::to_string(rang + 1) : std::string());
    }

    std::string titrePrototype(const TfigureKalmetra& f, int numero) const { return cleBloc(f, numero); }

    bool compareObjet(int i, int j) const {
        const TObjetFigure& oa = objet(a_, i);
        const TObjetFigure& ob = objet(b_, j);
        if (nomObjet(a_, i) != nomObjet(b_, j)) return false;
        if (oa.nature != ob.nature || oa.codeConstruction != ob.codeConstruction) return false;
        // What depends on the active free object is worked out from the
        // figure, not read.
        constexpr uint16_t kDrapeauxDerives = kDrapeauDependDeObjetLibreActif;
        if ((oa.drapeaux & ~kDrapeauxDerives) != (ob.drapeaux & ~kDrapeauxDerives)) return false;
        if (oa.nombreParents != ob.nombreParents || oa.nombreValeurs != ob.nombreValeurs ||
            oa.nombreExpressions != ob.nombreExpressions)
            return false;
        for (int k = 1; k <= oa.nombreParents; ++k)
            if (!memeObjet(parentObjet(a_, i, k), parentObjet(b_, j, k))) return false;
        for (int k = 1; k <= oa.nombreExpressions; ++k)
            if (!expressionDuPas(oa, k) && formule(a_, i, k) != formule(b_, j, k)) return false;
        if (estObjetLibre(oa) && ecritLignePasClavier(a_, i) != ecritLignePasClavier(b_, j)) return false;
        if (!memeObjet(oa.uniteLongueur, ob.uniteLongueur) || !memeObjet(oa.objetLimite, ob.objetLimite) ||
            !memeObjet(oa.pointColle, ob.pointColle))
            return false;
        for (int c = 0; c < 3; ++c)
            if (!memeObjet(oa.sourcesCouleur[c], ob.sourcesCouleur[c])) return false;
        if (!compareStyle(i, j, oa, ob)) return false;
        if (titrePrototype(a_, oa.numeroPrototype) != titrePrototype(b_, ob.numeroPrototype)) return false;
        if (oa.nature == kNaturePoint && !compareEtiquette(i, j, oa, ob)) return false;
        if (i >= kPremierUtilisateur &&
            a_.ensembleTrace.test(std::size_t(i)) != b_.ensembleTrace.test(std::size_t(j)))
            return false;
        // A block's inner figure is computed again at each use of its
        // construction, on the objects given then: its values, defined or
        // not, are those of its last use, not a part of its text.
        if (profondeur_ > 0 || gardes_.test(std::size_t(i))) return compareTableDeValeurs(i, j);
        if (!memeBooleen(oa.nonDefini, ob.nonDefini)) return false;
        if (oa.nonDefini) {
            if (oa.raison != ob.raison) return false;
        } else if (!temps_.test(std::size_t(i)) && valeursEcrites(oa)) {
            for (int k = 1; k <= oa.nombreValeurs; ++k) {
                if (fractionDeVariable(oa, k)) continue;
                const double va = valeurObjet(a_, i, k), vb = valeurObjet(b_, j, k);
                switch (sorteDeValeur(oa, k)) {
                case SorteDeValeur::Libre:
                    if (va != vb && !(std::isnan(va) && std::isnan(vb))) return false;
                    break;
                case SorteDeValeur::Calculee:
                    if (!valeursCalculeesProches(va, vb, echelle_)) return false;
                    break;
                }
            }
        }
        return compareTableDeValeurs(i, j);
    }

    // The style as the style line writes it, word for word (the writer's
    // own words): a bit that no word of the object's kind says (a point
    // given "tireté", a segment "nom à gauche", the mark cell of the
    // palette on a segment) is not a part of the text, and the figure read
    // back is the same without it. Whether the colour could be computed is
    // worked out again, the mark of an object traced is set while the
    // trace mode runs (the selection itself is compared), and a colour
    // taken from objects is their values, not a setting (the words name
    // the objects).
    bool compareStyle(int i, int j, const TObjetFigure& oa, const TObjetFigure& ob) const {
        const bool ecrit = (i >= kPremierElement && i <= kDernierAxe) || i >= kPremierUtilisateur;
        if (i == 1) return estDessine(oa.style) == estDessine(ob.style);
        if (!ecrit) return true;
        return motsDeStyleObjet(a_, i) == motsDeStyleObjet(b_, j);
    }

    // A point's label as its label line writes it: the text, and whether it
    // is drawn large (the large-label bit of its style), which only a label
    // shows and only its line says.
    bool compareEtiquette(int i, int j, const TObjetFigure& oa, const TObjetFigure& ob) const {
        const std::string etiquette = texteEtiquetteObjet(a_, i);
        if (etiquette != texteEtiquetteObjet(b_, j)) return false;
        return etiquette.empty() || avecMarquesNumeriques(oa.style) == avecMarquesNumeriques(ob.style);
    }

    bool compareTableDeValeurs(int i, int j) const {
        const TFonctionTable* ta = tableDeValeursDeObjet(a_, i);
        const TFonctionTable* tb = tableDeValeursDeObjet(b_, j);
        const uint16_t na = ta ? ta->nombrePoints : 0;
        const uint16_t nb = tb ? tb->nombrePoints : 0;
        if (na != nb) return false;
        if (na == 0) return true;
        if (ta->interpolation != tb->interpolation) return false;
        // The table's values are given, and its lines write them with
        // every digit: compared exactly.
        for (std::size_t k = 1; k <= na; ++k)
            if (ta->x[k] != tb->x[k] || ta->y[k] != tb->y[k]) return false;
        return true;
    }

    // The blocks of constructions, paired by title.
    bool compareBlocs() {
        const TtableDesPrototypes* ta = tableDesPrototypesDe(a_);
        const TtableDesPrototypes* tb = tableDesPrototypesDe(b_);
        std::map<std::string, const TPrototype*> parTitre;
        if (tb)
            for (std::size_t k = 0; k < tb->prototypes.size(); ++k)
                if (const TPrototype* p = tb->prototypes[k].get()) parTitre[cleBloc(b_, int(k))] = p;
        std::size_t vus = 0;
        if (ta)
            for (std::size_t k = 0; k < ta->prototypes.size(); ++k) {
                const TPrototype* p = ta->prototypes[k].get();
                if (!p) continue;
                const auto q = parTitre.find(cleBloc(a_, int(k)));
                if (q == parTitre.end() || !compareBloc(*p, *q->second)) return differenceBloc(p->titre);
                ++vus;
            }
        if (vus != parTitre.size())
            for (const auto& [cle, q] : parTitre) {
                bool present = false;
                if (ta)
                    for (std::size_t k = 0; k < ta->prototypes.size(); ++k)
                        present = present || (ta->prototypes[k] && cleBloc(a_, int(k)) == cle);
                if (!present) return differenceBloc(q->titre);
            }
        return true;
    }

    bool differenceBloc(const std::string& titre) {
        if (d_) {
            // An inner difference already named its object: the block keeps it.
            if (d_->nom.empty()) d_->nom = "[" + titre + "]";
            d_->objet = 0;
            d_->titreBloc = titre;
        }
        return false;
    }

    bool compareBloc(const TPrototype& pa, const TPrototype& pb) {
        if (pa.nombreDonnes != pb.nombreDonnes || pa.nombreVariables != pb.nombreVariables ||
            pa.codeResultat != pb.codeResultat || pa.natures != pb.natures ||
            pa.phraseModele != pb.phraseModele || pa.aCommentaire != pb.aCommentaire ||
            lignesDe(commentaireEcrit(pa.commentaire)) != lignesDe(commentaireEcrit(pb.commentaire)))
            return false;
        for (int k = 1; k <= pa.nombreDonnes + 1 && k < int(pa.invites.size()); ++k)
            if (pa.invites[std::size_t(k)] != pb.invites[std::size_t(k)]) return false;
        if (!pa.figureInterne || !pb.figureInterne) return !pa.figureInterne && !pb.figureInterne;
        if (profondeur_ + 1 >= kProfondeurMaxBlocs) return true;
        DifferenceFigures interne;
        Comparaison c(*pa.figureInterne, *pb.figureInterne, &interne, profondeur_ + 1);
        if (c.compare()) return true;
        if (d_) d_->nom = "[" + pa.titre + "] " + interne.nom;
        return false;
    }

    // A setting line of the writer: its phrase and whether the two figures
    // agree on what it writes.
    struct Reglage {
        uint16_t phrase;
        bool (*egal)(const TfigureKalmetra&, const TfigureKalmetra&, const Appariement&);
    };

    static std::string lignesDifferees(const TfigureKalmetra& f) {
        std::string r;
        if (!f.lignesDifferees) return r;
        std::size_t p = 0;
        for (std::string l; !(l = ligneSupplementaireSuivante(*f.lignesDifferees, p)).empty();)
            r += l + '\n';
        return r;
    }

    static bool memePlan(const TfigureKalmetra& a, const TfigureKalmetra& b, const Appariement& p, int k) {
        for (int c = 0; c < 3; ++c)
            if (image(a, p, a.plansEnregistres[k].objets[c]) != b.plansEnregistres[k].objets[c]) return false;
        return true;
    }

    bool compareReglages() {
        using F = const TfigureKalmetra&;
        using P = const Appariement&;
        static constexpr Reglage kReglages[] = {
            {2207, [](F a, F b, P) { return a.versionTexte == b.versionTexte; }},
            // The zoom as its line writes it: eleven decimals where they
            // hold it within a precision no picture shows, an exponent with
            // the digits that do elsewhere (at 1e-150 a difference within
            // eleven decimals would be another picture).
            {2205,
             [](F a, F b, P) {
                 return texteDuZoom(a.uniteSurPetiteDimension) == texteDuZoom(b.uniteSurPetiteDimension);
             }},
            // The view's angles, position and projection and the frame are
            // written rounded (angles to a millionth of a degree, fractions
            // and coefficients to four decimals, the frame to ten
            // characters): their written precision is that of their lines.
            {2206, [](F a, F b, P) { return ecritLigneRotations(a) == ecritLigneRotations(b); }},
            {2234,
             [](F a, F b, P) {
                 // The line is written when either fraction is away from the
                 // middle.
                 const auto ecrite = [](F f) {
                     return std::fabs(f.fractionsCentre[0] - 0.5) > 0.01 ||
                            std::fabs(f.fractionsCentre[1] - 0.5) > 0.01;
                 };
                 return ecrite(a) == ecrite(b) &&
                        (!ecrite(a) || ecritLignePosition(a) == ecritLignePosition(b));
             }},
            {2238, [](F a, F b, P) { return memeBooleen(a.projectionOblique, b.projectionOblique); }},
            {2239,
             [](F a, F b, P) {
                 // Written when either coefficient is away from its default.
                 const auto ecrite = [](F f) {
                     return std::fabs(f.parametresOblique[0] + 0.3) > 0.001 ||
                            std::fabs(f.parametresOblique[1] + 0.3) > 0.001;
                 };
                 return ecrite(a) == ecrite(b) &&
                        (!ecrite(a) || ecritLigneProjection(a) == ecritLigneProjection(b));
             }},
            {2210,
             [](F a, F b, P) {
                 return std::max(a.hauteurZoneAffichages, 0) == std::max(b.hauteurZoneAffichages, 0);
             }},
            {2209, [](F a, F b, P p) { return image(a, p, a.objetLibreActif) == b.objetLibreActif; }},
            {2235, [](F a, F b, P) { return ecritLigneDoubleCadre(a) == ecritLigneDoubleCadre(b); }},
            {2236,
             [](F a, F b, P) {
                 return std::max(a.valeurImpression, 0) == std::max(b.valeurImpression, 0) &&
                        (a.valeurImpression <= 0 || a.texteImpression == b.texteImpression);
             }},
            {2237,
             [](F a, F b, P) {
                 return std::max(a.valeurCopie, 0) == std::max(b.valeurCopie, 0) &&
                        (a.valeurCopie <= 0 || a.texteCopie == b.texteCopie);
             }},
            {2214, [](F a, F b, P p) { return image(a, p, a.repereParDefaut) == b.repereParDefaut; }},
            {2215,
             [](F a, F b, P p) { return image(a, p, a.uniteLongueurParDefaut) == b.uniteLongueurParDefaut; }},
            {2228,
             [](F a, F b, P) { return memeBooleen(a.anglesEnDegresParDefaut, b.anglesEnDegresParDefaut); }},
            {2244, [](F a, F b, P) { return proches(a.pasClavier, b.pasClavier); }},
            {2262,
             [](F a, F b, P) {
                 return memeBooleen(a.reglageNonValidesEcrit, b.reglageNonValidesEcrit) &&
                        (!a.reglageNonValidesEcrit ||
                         memeBooleen(a.defautObjetsNonValides, b.defautObjetsNonValides));
             }},
            {2248, [](F a, F b, P) { return memeBooleen(a.importationActive, b.importationActive); }},
            {2307, [](F a, F b, P) { return memeBooleen(a.importationRotations, b.importationRotations); }},
            {2309, [](F a, F b, P) { return memeBooleen(a.exportationRotations, b.exportationRotations); }},
            {2259, [](F a, F b, P) { return memeBooleen(a.exportationPermise, b.exportationPermise); }},
            {2230, [](F a, F b, P) { return memeBooleen(a.filDeFer, b.filDeFer); }},
            {2231, [](F a, F b,
                      P) { return memeBooleen(a.partiesCacheesPointillees, b.partiesCacheesPointillees); }},
            {2221, [](F a, F b, P) { return memeBooleen(a.nomsPointsAffiches, b.nomsPointsAffiches); }},
            {2240,
             [](F a, F b, P p) {
                 return memePlan(a, b, p, kPlanDeFace) && (a.plansEnregistres[kPlanDeFace].objets[0] == 0 ||
                                                           a.entiersVue[0] == b.entiersVue[0]);
             }},
            {2242,
             [](F a, F b, P p) {
                 return memeBooleen(a.reglagePlanIsole, b.reglagePlanIsole) && memePlan(a, b, p, kPlanIsole);
             }},
            {2243, [](F a, F b, P) { return memeBooleen(a.planDeFaceMaintenu, b.planDeFaceMaintenu); }},
            {2229, [](F a, F b, P) { return memeBooleen(a.cadrageInterdit, b.cadrageInterdit); }},
            {2246, [](F a, F b, P) { return memeBooleen(a.changementVuePermis, b.changementVuePermis); }},
            {2227, [](F a, F b, P) { return a.intervalleHorloge == b.intervalleHorloge; }},
            {2270,
             [](F a, F b, P) {
                 return memeBooleen(a.drapeauCouleurFond, b.drapeauCouleurFond) &&
                        (!a.drapeauCouleurFond || a.reglageCouleurFond == b.reglageCouleurFond);
             }},
            {2226, [](F a, F b, P) { return a.commandesAutorisees == b.commandesAutorisees; }},
            {2263, [](F a, F b, P) { return memeBooleen(a.grosCaracteres, b.grosCaracteres); }},
            {kPhraseCommentaire,
             [](F a, F b, P) {
                 const std::string ca = a.texteCommentaire ? *a.texteCommentaire : std::string();
                 const std::string cb = b.texteCommentaire ? *b.texteCommentaire : std::string();
                 return bool(a.texteCommentaire) == bool(b.texteCommentaire) &&
                        lignesDe(commentaireEcrit(ca)) == lignesDe(commentaireEcrit(cb));
             }},
        };
        for (const Reglage& r : kReglages) {
            // An inner figure's comment is its block's interface, read in
            // the language of its text; the block's own fields compare it.
            if (profondeur_ > 0 && r.phrase == kPhraseCommentaire) continue;
            if (!r.egal(a_, b_, p_)) {
                if (d_) {
                    d_->objet = 0;
                    d_->phraseReglage = r.phrase;
                    d_->nom = motsDuReglage(r.phrase);
                }
                return false;
            }
        }
        // The stored start lines, as the writer writes them.
        if (lignesDifferees(a_) != lignesDifferees(b_)) {
            if (d_) {
                d_->objet = 0;
                d_->nom = lignesDifferees(a_).substr(0, lignesDifferees(a_).find('\n'));
            }
            return false;
        }
        return true;
    }

    // The fixed words of a setting's phrase, up to its first argument.
    static std::string motsDuReglage(uint16_t phrase) {
        std::string mots = phraseDeNumero(phrase);
        mots = mots.substr(0, mots.find('#'));
        while (!mots.empty() && (mots.back() == ' ' || mots.back() == ':'))
            mots.pop_back();
        return mots;
    }

    const TfigureKalmetra& a_;
    const TfigureKalmetra& b_;
    DifferenceFigures* d_;
    int profondeur_;
    Appariement p_;
    TEnsembleObjets temps_;
    TEnsembleObjets gardes_;
    double echelle_ = 0;
};

// The lines of a text without their ends and leading blanks.
std::vector<std::string_view> lignesDuTexte(const std::string& texte) {
    std::vector<std::string_view> r;
    std::string_view t(texte);
    for (std::size_t debut = 0; debut <= t.size();) {
        std::size_t fin = t.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = t.size();
        std::string_view l = t.substr(debut, fin - debut);
        while (!l.empty() && l.front() == ' ')
            l.remove_prefix(1);
        r.push_back(l);
        if (fin < t.size() && t[fin] == '\r' && fin + 1 < t.size() && t[fin + 1] == '\n') ++fin;
        debut = fin + 1;
    }
    return r;
}

bool caractereDeNom(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 || c == '_';
}

// Whether the line names nom as a whole word.
bool nomme(std::string_view ligne, std::string_view nom) {
    if (nom.empty()) return false;
    for (std::size_t p = ligne.find(nom); p != std::string_view::npos; p = ligne.find(nom, p + 1)) {
        const bool avant = p == 0 || !caractereDeNom(ligne[p - 1]) || !caractereDeNom(nom.front());
        const std::size_t q = p + nom.size();
        const bool apres = q >= ligne.size() || !caractereDeNom(ligne[q]) || !caractereDeNom(nom.back());
        if (avant && apres) return true;
    }
    return false;
}

// What a line gives its pattern's placeholders, one argument a line: the
// words of the pattern name no object (the "time(s)" of an English start
// line is no use of the built-in time), so that a line names the same
// objects in every language. The line whole when no pattern takes it.
std::string argumentsDeLaLigne(const std::string& ligne) {
    TLigneFigure l;
    l.ligne = nettoieLigne(ligne);
    prepareLigneFigure(l);
    reconnaitLigne(l);
    if (l.erreur != 0 || l.codeLigne == 0) return ligne;
    std::string r;
    for (int k = 1; k <= l.nombreArguments && k <= kArgumentsMax; ++k)
        r += l.arguments[std::size_t(k)] + "\n";
    return r;
}

uint16_t numero(std::size_t k) {
    return uint16_t(std::min<std::size_t>(k + 1, 65535));
}

} // namespace

bool figuresEgales(const TfigureKalmetra& a, const TfigureKalmetra& b, DifferenceFigures* difference) {
    if (difference) *difference = DifferenceFigures{};
    Comparaison c(a, b, difference, 0);
    return c.compare();
}

bool dessinsEgaux(const TfigureKalmetra& a, const TfigureKalmetra& b, DifferenceFigures* difference) {
    if (difference) *difference = DifferenceFigures{};
    Appariement p;
    if (apparieObjets(a, b, p) != 0) return false;
    const TEnsembleObjets omisA = objetsDuTemps(a) | objetsAEchantillonsGardes(a);
    TEnsembleObjets omisB;
    for (int i = 1; i <= a.nombreObjets; ++i)
        if (omisA.test(std::size_t(i))) omisB.set(std::size_t(p.versB[std::size_t(i)]));
    const std::vector<uint64_t> ea = empreintesDessin(a, a, omisA);
    const std::vector<uint64_t> eb = empreintesDessin(b, a, omisB);
    const auto dessineAutrement = [&](int i, const std::vector<uint64_t>& da,
                                      const std::vector<uint64_t>& db) {
        const std::size_t j = std::size_t(p.versB[std::size_t(i)]);
        return std::size_t(i) >= da.size() || j >= db.size() || da[std::size_t(i)] != db[j];
    };
    int premier = 0;
    for (int i = 1; i <= a.nombreObjets && premier == 0; ++i)
        if (dessineAutrement(i, ea, eb)) premier = i;
    if (premier == 0) return true;
    if (!difference) return false;
    // What a solid hides follows the solid: the origin, the axes and the
    // objects made before it come first in the order and draw otherwise when
    // it does. Each object that draws otherwise is drawn again alone in both
    // figures, the others set aside; the first that still differs is the one
    // named, else the first found.
    int nomme = premier;
    for (int i = premier; i <= a.nombreObjets; ++i) {
        if (!dessineAutrement(i, ea, eb)) continue;
        TEnsembleObjets seulA, seulB;
        seulA.set();
        seulB.set();
        seulA.reset(std::size_t(i));
        seulB.reset(std::size_t(p.versB[std::size_t(i)]));
        if (dessineAutrement(i, empreintesDessin(a, a, seulA | omisA),
                             empreintesDessin(b, a, seulB | omisB))) {
            nomme = i;
            break;
        }
    }
    difference->objet = nomme;
    difference->nom = nomObjetNotation(a, nomme);
    return false;
}

uint16_t ligneDeDifference(const TfigureKalmetra& a, const std::string& texte, const DifferenceFigures& d) {
    const std::vector<std::string_view> lignes = lignesDuTexte(texte);
    const auto premiere = [&](auto condition) -> uint16_t {
        for (std::size_t k = 0; k < lignes.size(); ++k)
            if (condition(lignes[k])) return numero(k);
        return 0;
    };
    uint16_t n = 0;
    if (!d.titreBloc.empty()) {
        const std::string titre = "[" + d.titreBloc + "]";
        n = premiere([&](std::string_view l) { return l.find(titre) != std::string_view::npos; });
    } else if (d.objet > kObjetsPredefinis && d.objet <= a.nombreObjets) {
        std::string definition = definitionObjetEnTexte(a, d.objet);
        const std::size_t debut = definition.find_first_not_of("\r\n ");
        definition.erase(0, debut == std::string::npos ? definition.size() : debut);
        n = premiere([&](std::string_view l) { return !definition.empty() && l == definition; });
    } else if (d.phraseReglage != 0 && !d.nom.empty()) {
        n = premiere([&](std::string_view l) { return l.substr(0, d.nom.size()) == d.nom; });
    }
    if (n == 0 && !d.nom.empty()) {
        std::string nom = d.nom;
        if (!nom.empty() && (nom.front() == '(' || nom.front() == '['))
            nom = nom.substr(1, nom.size() >= 2 ? nom.size() - 2 : 0);
        n = premiere([&](std::string_view l) { return nomme(l, nom); });
    }
    return n != 0 ? n : numero(lignes.empty() ? 0 : lignes.size() - 1);
}

std::string ligneDuTexte(const std::string& texte, uint16_t numero) {
    const std::vector<std::string_view> lignes = lignesDuTexte(texte);
    return numero >= 1 && numero <= lignes.size() ? std::string(lignes[numero - 1u]) : std::string();
}

int objetDeLaLigne(const TfigureKalmetra& f, const std::string& texte, uint16_t numero) {
    const std::string ligne = ligneDuTexte(texte, numero);
    if (ligne.empty()) return 0;
    int objetDeLigne = 0;
    ecritLignesDesObjets(
        f, [](int) { return false; }, [](int) { return true; },
        [&](int i, const std::string& l, bool) {
            const std::size_t debut = l.find_first_not_of("\r\n ");
            if (objetDeLigne == 0 && debut != std::string::npos &&
                l.compare(debut, std::string::npos, ligne) == 0)
                objetDeLigne = i;
        });
    if (objetDeLigne != 0) return objetDeLigne;
    const std::string arguments = argumentsDeLaLigne(ligne);
    for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
        if (nomme(arguments, nomObjetNotation(f, i))) return i;
    for (int i = 1; i < kPremierUtilisateur && i <= f.nombreObjets; ++i)
        if (nomme(arguments, nomObjetNotation(f, i))) return i;
    return 0;
}

} // namespace km32
