// Lines that use a prototype: a line that matches the model phrase of a
// usable prototype creates the prototype's result from the names it gives,
// and an object so created is described again by the same phrase.
#include <algorithm>

#include "base/garde.h"
#include "base/texte.h"
#include "model/calcul/style_courbe.h"
#include "model/catalogue.h"
#include "model/objets_figure.h"
#include "model/procedures_texte.h"
#include "text/prototypes_texte.h"
#include "model/services_dessin.h"
#include "model/services_texte.h"
#include "model/style.h"
#include "phrases/phrase.h"
#include "text/descriptions_objets.h"
#include "text/execution_creation.h"
#include "text/execution_texte.h"
#include "text/instantanes_figure.h"
#include "text/ecriture_figure.h"
#include "text/lignes_figure_texte.h"
#include "text/ligne_figure.h"
#include "text/ligne_relisible.h"
#include "text/noms_objets.h"
#include "text/textes_definition.h"
#include "sibling/table_partagee.h"

namespace km32 {

namespace {

// The reader keeps this many characters of a block's start line.
constexpr std::size_t kLongueurLignePremiere = 80;

bool estOctetPlace(char c) {
    return c >= 1 && c <= kMaxDonnesPrototype + 1;
}

// The names of the line in placeholder order (argument k for given object
// k, n + 1 for the result), cut from the line's arguments (texte) by the
// skeleton. Given points written one after another are read as litNomPoint reads
// them (integre, the renamed origin's name, whole); connus is then false
// when one of them names no object of f.
bool lisNomsDeLigneAvec(const TfigureKalmetra& f, const TPrototype& p, TLigneFigure& l,
                        const std::string& texte, const std::string& integre, bool& connus) {
    std::string reste = texte;
    for (int k = 1; k <= kArgumentsMax; ++k)
        l.arguments[std::size_t(k)].clear();
    l.nombreArguments = uint8_t(p.nombreDonnes + 1);
    connus = true;
    const std::string& s = p.squelette;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!estOctetPlace(c)) continue;
        std::string nom;
        const bool jusquAuSeparateur = i + 1 >= s.size() || s[i + 1] == ';';
        if (jusquAuSeparateur) {
            coupeAuSeparateur(reste, 255, nom);
            oteEspacesBouts(nom);
        } else {
            uint16_t sansNom = 0;
            litNomPoint(integre, reste, nom, sansNom);
            if (numeroObjetDeNotation(f, nom) == 0) connus = false;
        }
        if (nom.empty()) return false;
        std::string& argument = l.arguments[std::size_t(c)];
        if (!argument.empty() && argument != nom) return false;
        argument = nom;
    }
    return true;
}

// Points written one after another are read as a run of point names is:
// by name tokens first, when each names an object of the figure (user
// names read as such whatever a built-in point is named), then with the
// renamed origin's name taken whole, when that names only objects the
// figure has ("M midpoint of AQ" is then the midpoint of the origin and
// A), and by name tokens whatever they name otherwise.
bool lisNomsDeLigne(const TfigureKalmetra& f, const TPrototype& p, TLigneFigure& l) {
    assembleArgumentsLigne(l);
    const std::string texte = l.texteArguments;
    const std::string integre = nomPointIntegreHorsJetons(f);
    bool connus = true;
    const bool parJetons = lisNomsDeLigneAvec(f, p, l, texte, std::string(), connus);
    if (integre.empty() || (parJetons && connus)) return parJetons;
    if (lisNomsDeLigneAvec(f, p, l, texte, integre, connus) && connus) return true;
    return lisNomsDeLigneAvec(f, p, l, texte, std::string(), connus);
}

// After a creation through a prototype that styles its result, the new
// object takes the style of the inner result, without colour sources.
void appliqueStyleDuResultat(TfigureKalmetra& f, const TPrototype& p, const std::string& nom) {
    if (!p.aLigneStyle || !p.figureInterne) return;
    const int i = numeroObjetDeNotation(f, nom);
    if (i <= kObjetsPredefinis || !estObjetDessinable(objet(f, i))) return;
    const TfigureKalmetra& g = *p.figureInterne;
    const uint8_t sansSources[3] = {0, 0, 0};
    copieStyleDansObjet(f, i, objet(g, g.nombreObjets).style, sansSources);
}

} // namespace

bool reconnaitLignePrototype(TfigureKalmetra& f, TLigneFigure& l) {
    TtableDesPrototypes* table = tableDesPrototypesDe(f);
    if (table == nullptr) return false;
    int emplacement = 0;
    for (int k = 1; k <= kMaxPrototypes && emplacement == 0; ++k) {
        const TPrototype* p = table->prototypes[std::size_t(k)].get();
        if (p == nullptr || p->nonUtilisable) continue;
        l.controleParentheses = 1;
        if (apparieModeleLigne(l, p->modele)) emplacement = k;
    }
    if (emplacement == 0) return false;
    const TPrototype& p = *table->prototypes[std::size_t(emplacement)];
    l.erreur = 0;
    if (!lisNomsDeLigne(f, p, l)) {
        l.erreur = kErreurSyntaxePrototype;
        return true;
    }
    assembleArgumentsLigne(l);
    l.codeConstruction = uint16_t(p.codeResultat + 256 * emplacement);
    std::string nom;
    uint8_t invalide = 0, reserve = 0;
    // As every creation line: a refused line leaves the figure as it was (a
    // redefinition refused after its installation would otherwise keep the
    // new definition), except that a new object whose only fault is a name
    // already taken stays while the line fails.
    GardeInstantane garde(f);
    if (!garde.pris()) {
        l.erreur = kStructureSaturee;
        return true;
    }
    etatCreation().erreurNomsApresCreation = 0;
    if (!executeLigneDeCreation(f, l.texteArguments, l.modeLecture, l.codeConstruction, nom, invalide,
                                reserve)) {
        if (creationGardeeMalgreNoms()) garde.valide();
        l.erreur = kErreurSyntaxePrototype;
        return true;
    }
    garde.valide();
    l.nomObjet = nom;
    l.resultatInvalide = invalide;
    l.resultatReserve = reserve;
    appliqueStyleDuResultat(f, p, nom);
    if (l.redessine) redessineFigure(f);
    return true;
}

bool prototypeExigeRepere(const TfigureKalmetra& f, int j, int k, uint8_t nature) {
    const TObjetFigure& o = objet(f, j);
    const TPrototype* p = prototypeDe(f, o.numeroPrototype);
    if (p == nullptr) return false;
    for (int d = 1; d <= p->nombreDonnes && d <= kMaxDonnesPrototype; ++d) {
        if (p->natures[std::size_t(d)] != nature ||
            !p->secondeDirection.test(std::size_t(kObjetsPredefinis + d)))
            continue;
        const int r = p->rejeu.operandesDonnes[std::size_t(d)];
        if (r >= 1 && r <= o.nombreParents && parentObjet(f, j, r) == k) return true;
    }
    return false;
}

bool styleVientDuPrototype(const TfigureKalmetra& f, int i) {
    if (i <= kObjetsPredefinis || i > f.nombreObjets) return false;
    const TPrototype* p = prototypeDe(f, objet(f, i).numeroPrototype);
    if (p == nullptr || !p->aLigneStyle || !p->figureInterne) return false;
    const TfigureKalmetra& g = *p->figureInterne;
    if (g.nombreObjets <= kObjetsPredefinis) return false;
    // The use of the block gives the result the style of the block's last
    // object as the result can hold it (appliqueStyleDuResultat: a large
    // label only with a label of its own), colour and all, without colour
    // sources: a result whose flags, colour or sources differ from that (an
    // instance given another colour) has a style line of its own. Both are
    // compared as the text says them: a large label of the point's own name
    // (no label text) is said by no line, and reads back without it.
    const TObjetFigure& o = objet(f, i);
    const TstyleObjet s = styleDicible(f, i, objet(g, g.nombreObjets).style);
    const TstyleObjet t = styleDicible(f, i, o.style);
    return s.drapeaux == t.drapeaux && s.rouge == t.rouge && s.vert == t.vert && s.bleu == t.bleu &&
           o.sourcesCouleur[0] == 0 && o.sourcesCouleur[1] == 0 && o.sourcesCouleur[2] == 0;
}

std::string macroDePrototype(const TfigureKalmetra& f, int i) {
    if (i <= kObjetsPredefinis || i > f.nombreObjets) return {};
    const TPrototype* p = prototypeDe(f, objet(f, i).numeroPrototype);
    return p != nullptr ? p->ligneTravail : std::string();
}

std::string argumentsDePrototype(const ContexteDefinition& c) {
    const TObjetFigure& o = objet(c.f, c.i);
    const TPrototype* p = prototypeDe(c.f, o.numeroPrototype);
    if (p == nullptr) return {};
    const int n = p->nombreDonnes;
    const bool math = c.math && !c.dialogue;
    auto sansPointVirgule = [](std::string t) {
        if (!t.empty() && t.back() == ';') t.pop_back();
        return t;
    };
    // Given object k as the line gives it.
    auto donne = [&](int k) -> std::string {
        const int r = p->rejeu.operandesDonnes[std::size_t(k)];
        switch (p->natures[std::size_t(k)]) {
        case kNatureNombreReel:
        case kNatureVecteur:
            return texteExpression(c, r);
        case kNatureSegment:
            return sansPointVirgule(texteSegmentParent(c, r, r + 1));
        case kNatureDroite:
            return sansPointVirgule(texteDroiteParent(c, r, r + 1));
        case kNatureDemiDroite:
            return sansPointVirgule(texteDemiDroiteParent(c, r, r + 1));
        case kNaturePlan:
            return sansPointVirgule(textePlanParent(c, r));
        default:
            return texteParent(c, r);
        }
    };
    std::string r;
    if (c.dialogue) {
        for (int k = 1; k <= n && k <= kMaxDonnesPrototype; ++k)
            r += donne(k) + ";";
        return r + texteNomObjet(c.f, c.i, false);
    }
    for (const char octet : p->squelette) {
        if (octet == ';')
            r += ';';
        else if (octet == char(n + 1))
            r += texteNomObjet(c.f, c.i, math);
        else if (octet >= 1 && octet <= kMaxDonnesPrototype)
            r += donne(octet);
    }
    return r;
}

std::string commentaireEcrit(std::string_view commentaire) {
    const std::string texte = avecRetoursCRLF(commentaire);
    // The end line of a figure in each language: the reader of a figure
    // ends it at a line that begins with it, so no piece of a wrapped line
    // begins with one.
    std::vector<std::string> fins;
    {
        uint16_t& appliquee = TQTableDesVariablesPartagees()->langueAppliquee;
        GardeValeur<uint16_t> garde(appliquee, appliquee);
        for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
            appliquee = langue;
            fins.push_back(coupe(phraseDeNumero(kPhraseFinFigure), 80));
        }
    }
    const auto commenceParUneFin = [&](std::string_view reste) {
        reste.remove_prefix(std::min(reste.size(), reste.find_first_not_of(" \t")));
        return std::any_of(fins.begin(), fins.end(),
                           [&](const std::string& fin) { return !fin.empty() && reste.starts_with(fin); });
    };
    constexpr std::size_t n = kLongueurMaxLignePrototype;
    std::string r;
    for (std::size_t debut = 0; debut <= texte.size();) {
        std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string_view ligne = std::string_view(texte).substr(debut, fin - debut);
        while (ligne.size() > n) {
            // At the last blank that leaves a piece within the line's
            // limit, the blank becoming the line break; a line without one
            // is cut at the limit.
            std::size_t coupure = 0, saut = 0;
            for (std::size_t k = n; k > 0 && coupure == 0; --k)
                if (ligne[k] == ' ' && !commenceParUneFin(ligne.substr(k + 1))) coupure = k, saut = 1;
            for (std::size_t k = n; k > 0 && coupure == 0; --k)
                if (!commenceParUneFin(ligne.substr(k))) coupure = k;
            if (coupure == 0) coupure = n;
            r.append(ligne.substr(0, coupure)).append("\r\n");
            ligne.remove_prefix(coupure + saut);
        }
        r.append(ligne);
        if (fin == texte.size()) break;
        r.append("\r\n");
        debut = fin + 2;
    }
    return r;
}

namespace {

// "Gommer #1": hides the objects listed.
constexpr uint16_t kPhraseGommer = 2290;

// How the lines of a block's inner figure are written: as the figure's
// lines, without their indentation, also without their optional blanks
// (each line as a block read without them gave it, so that such a block
// read in one language is written alike from any other), or each in the
// shorter of its two readable forms (that or the coded form).
enum class FormeBloc { Retraits, SansRetraits, Serree, Courte };

// The block of p in one form, from its "Début de" line to its end line,
// each line ended by CR LF.
std::string blocDePrototype(const TPrototype& p, FormeBloc forme) {
    const std::string fin = "\r\n";
    std::string texte;
    auto ajoute = [&](std::string l) {
        // Lines led by a line break lose it: each line here ends with one.
        if (l.compare(0, 2, fin) == 0) l.erase(0, 2);
        if (!l.empty()) texte += l + fin;
    };
    // The reader ends the block at the first bracketed title after its
    // first line: a line of the inner figure that names the segment of the
    // title ("M milieu du segment [AB]" in the block titled AB) writes it
    // with a blank after the bracket (autre), which the reader of a run of
    // point names skips.
    const std::string titre = "[" + p.titre + "]";
    // A line of the inner figure, without its indentation when the block
    // must be shorter (the reader drops leading blanks).
    auto ajouteLigneFigure = [&](std::string l, const std::string& autre) {
        if (l.compare(0, 2, fin) == 0) l.erase(0, 2);
        if (forme != FormeBloc::Retraits) l.erase(0, std::min(l.size(), l.find_first_not_of(' ')));
        for (std::size_t k = l.find(titre); k != std::string::npos; k = l.find(titre, k + autre.size()))
            l.replace(k, titre.size(), autre);
        ajoute(l);
    };
    const std::string titreEspace = "[ " + p.titre + "]";
    auto ajouteLigne = [&](const std::string& l) { ajouteLigneFigure(l, titreEspace); };
    // The reader keeps 80 characters of the start line and needs the
    // title's closing bracket among them: a long title in a language of
    // long words is written in the coded form, the same in every language.
    std::string debut = ligneDePhraseAvecParametres(kPhraseDebutPrototype, titre, 0).substr(2);
    if (debut.size() > kLongueurLignePremiere) debut = ligneCodee(kPhraseDebutPrototype, titre).substr(2);
    texte += debut + fin;
    if (p.figureInterne) {
        GardeValeur<FormeLignes> lignes(formeLignes(), forme == FormeBloc::Courte   ? FormeLignes::Courte
                                                       : forme == FormeBloc::Serree ? FormeLignes::Serree
                                                                                    : formeLignes());
        // A line read without its unit ("d = AB") is written so again.
        GardeValeur<bool> unites(unitesParDefautTues(), true);
        const TfigureKalmetra& g = *p.figureInterne;
        // A style line names an unnamed segment by its notation, which
        // takes no blank: the segment of the title is named by its points
        // the other way round ("Dessin de [BA]"), which finds it as well.
        auto ajouteStyle = [&](int i, const std::string& l) {
            const TObjetFigure& o = objet(g, i);
            std::string autre = titreEspace;
            if (o.nature == kNatureSegment && o.nombreParents >= 2 && nomObjetNotation(g, i) == titre)
                autre = "[" + nomObjet(g, parentObjet(g, i, 2)) + nomObjet(g, parentObjet(g, i, 1)) + "]";
            ajouteLigneFigure(l, autre);
        };
        // Each inner object with the lines the figure writer gives an
        // object. The result's style line is written only when the block
        // had one: a style line on the last object is what gives instances
        // the result's style.
        const int dernier = g.nombreObjets;
        ecritLignesDesObjets(
            g, [](int) { return false; }, [&](int i) { return i < dernier || p.aLigneStyle; },
            [&](int i, const std::string& l, bool style) {
                // The result's style line gives the instances its style:
                // written also where it restates the style of the block
                // the result is an instance of.
                if (style)
                    ajouteStyle(i, l.empty() && i == dernier ? ligneStyleObjetEntiere(g, i) : l);
                else
                    ajouteLigne(l);
            });
        // A result hidden inside the block ("Gommer M") without a style
        // line is hidden again by the same line: a style line would give
        // the instances its style, which the block does not.
        if (!p.aLigneStyle && dernier > kObjetsPredefinis && estObjetDessinable(objet(g, dernier)) &&
            !estDessine(objet(g, dernier).style))
            ajouteStyle(dernier, ligneRelisible(kPhraseGommer, nomObjetNotation(g, dernier), 0));
        // Then the lines that name objects of the block: loop steering,
        // blocked and active free objects, traces, limited drawings,
        // protections, glued points and labels, one after the other.
        const std::string annexes = lignesAnnexesDesObjets(g);
        for (std::size_t debut = 0; debut < annexes.size();) {
            std::size_t finLigne = annexes.find("\r\n", debut);
            if (finLigne == std::string::npos) finLigne = annexes.size();
            const std::string l = annexes.substr(debut, finLigne - debut);
            if (!l.empty()) ajouteLigne(l);
            debut = finLigne + 2;
        }
        if (g.prototypeHorsMenu) ajoute(phraseDeNumero(kPhraseHorsMenu));
        if (g.lignesDifferees) {
            std::string differees = *g.lignesDifferees;
            if (differees.compare(0, 2, fin) == 0) differees.erase(0, 2);
            if (!differees.empty()) texte += differees + fin;
        }
    }
    // The interface line in words is the longest fixed line of a block,
    // and longer in German than in French: the short form codes it too.
    ajoute(forme == FormeBloc::Courte ? ligneCodee(kPhraseDescriptionInterface, "")
                                      : phraseDeNumero(kPhraseDescriptionInterface));
    ajoute(p.phraseModele);
    for (int k = 1; k <= p.nombreDonnes + 1 && k <= 10; ++k)
        ajoute(inviteDeLigne(p.invites[std::size_t(k)]));
    // The comment as read, its lines ended by CR LF as every other line.
    if (p.aCommentaire) texte += commentaireEcrit(p.commentaire) + fin;
    ajoute(ligneDePhraseAvecParametres(kPhraseFinPrototype, titre, 0));
    return texte;
}

} // namespace

namespace {

// The block as read, when it still stands for p: read in the language
// applied now, and the figure it defines written as it was just after the
// reading (nothing of it renamed, restyled or redefined since). Reading it
// again then gives the same prototype, so it is a form of the block.
bool blocLuValable(const TPrototype& p, const std::string& ecritAvecRetraits) {
    return !p.texteBloc.empty() && p.langueALaLecture != 0 &&
           p.langueALaLecture == TQTableDesVariablesPartagees()->langueAppliquee &&
           ecritAvecRetraits == p.blocEcritALaLecture;
}

// What the reader finds wrong in a block as written: its lines are those
// the reader cuts (at CR, LF or CR LF); each line before the comment, which
// the reader takes whole, must be within its 250 characters; and no line of
// it may begin with the figure's end line in the language applied (the
// reader ends the figure where it meets such a line, inside a block too: a
// prompt or a comment read in another language may hold one). commentaire
// is the comment as written, "" when the block has none.
DefautBloc defautDesLignes(const std::string& texte, const std::string& commentaire) {
    const std::string finFigure = coupe(phraseDeNumero(kPhraseFinFigure), 80);
    if (debutDeLigneAvec(texte, finFigure) != std::string::npos) return DefautBloc::FinDansUnTexte;
    const std::size_t debutCommentaire = commentaire.empty() ? texte.size() : texte.rfind(commentaire);
    for (std::size_t debut = 0; debut < std::min(texte.size(), debutCommentaire);) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) fin = texte.size();
        if (fin - debut > kLongueurMaxLignePrototype) return DefautBloc::LigneIllisible;
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    return DefautBloc::Aucun;
}

// What the reader finds wrong in bloc: 5,000 characters or more from its
// first line to the "]" of its end line, a start line whose title the
// reader would cut, a prompt it would take for the end line, or a line it
// does not take.
DefautBloc defautDuBloc(const TPrototype& p, const std::string& bloc) {
    const std::string titre = "[" + p.titre + "]";
    const std::size_t marque = bloc.rfind(titre);
    if (marque == std::string::npos || marque + titre.size() >= kLongueurMaxBloc) return DefautBloc::TropLong;
    const std::size_t premiereFin = bloc.find_first_of("\r\n");
    if (premiereFin == std::string::npos) return DefautBloc::LigneIllisible;
    if (premiereFin > kLongueurLignePremiere) return DefautBloc::TitreTropLong;
    // The reader ends the block at the first bracketed title after its
    // first line: it must be the end line's.
    if (bloc.find(titre, premiereFin) != marque) return DefautBloc::LigneIllisible;
    const std::string fin = debutLigneFin();
    for (int k = 1; k <= p.nombreDonnes + 1 && k <= 10; ++k)
        if (inviteDeLigne(p.invites[std::size_t(k)]).find(fin) != std::string::npos)
            return DefautBloc::FinDansUnTexte;
    return defautDesLignes(bloc, p.aCommentaire ? commentaireEcrit(p.commentaire) : std::string());
}

// The block of p as the writer writes it: in the first form its reader
// takes, else in the shortest form; defaut tells what the reader would
// find wrong in it (Aucun when it takes it). A block read near that limit
// may be written longer (the free-object lines indented, the phrases of a
// language with longer words, "v1=1" written "v1 = 1"): it is then written
// without indentation; if that is still too long, also without the optional
// blanks of its lines; then as it was read while it still stands for the
// prototype (the text it was read from fitted); else with each line of its
// inner figure in the shortest of its readable forms. A line takes the
// coded form or loses its optional blanks only where that makes it shorter:
// the lines are independent, so no other choice of the writer's forms gives
// a shorter block.
std::string blocEcrit(const TPrototype& p, DefautBloc& defaut) {
    const std::string avecRetraits = blocDePrototype(p, FormeBloc::Retraits);
    defaut = defautDuBloc(p, avecRetraits);
    if (defaut == DefautBloc::Aucun) return avecRetraits;
    std::string bloc = blocDePrototype(p, FormeBloc::SansRetraits);
    defaut = defautDuBloc(p, bloc);
    if (defaut == DefautBloc::Aucun) return bloc;
    // Without optional blanks before as read: the same block read in any
    // language, or from a text its own writer wrote, is then written alike.
    bloc = blocDePrototype(p, FormeBloc::Serree);
    defaut = defautDuBloc(p, bloc);
    if (defaut == DefautBloc::Aucun) return bloc;
    if (blocLuValable(p, avecRetraits)) {
        // A block read from a file whose lines end in LF (or CR) alone is
        // written with the text's own line ends, and must fit with them.
        const std::string lu = avecRetoursCRLF(p.texteBloc);
        if (defautDuBloc(p, lu) == DefautBloc::Aucun) {
            defaut = DefautBloc::Aucun;
            return lu + "\r\n";
        }
    }
    bloc = blocDePrototype(p, FormeBloc::Courte);
    defaut = defautDuBloc(p, bloc);
    return bloc;
}

} // namespace

void noteBlocLu(TPrototype& p) {
    p.blocEcritALaLecture = blocDePrototype(p, FormeBloc::Retraits);
    p.langueALaLecture = TQTableDesVariablesPartagees()->langueAppliquee;
}

void ecritTextesPrototypes(const TPrototype& p, std::string& texte) {
    DefautBloc defaut = DefautBloc::Aucun;
    texte += "\r\n" + blocEcrit(p, defaut);
}

const TPrototype* prototypeAuBlocIllisible(const TfigureKalmetra& f, DefautBloc* defaut) {
    if (!f.tableDesPrototypes) return nullptr;
    // The blocks judged as the writer of f writes them.
    GardeValeur<const TfigureKalmetra*> enEcriture(figureEnEcriture(), &f);
    const TtableDesPrototypes* table = tableDesPrototypesDe(f);
    if (table == nullptr) return nullptr;
    for (int k = 1; k <= kMaxPrototypes; ++k) {
        const TPrototype* p = table->prototypes[std::size_t(k)].get();
        if (p == nullptr) continue;
        DefautBloc d = DefautBloc::Aucun;
        blocEcrit(*p, d);
        if (d != DefautBloc::Aucun) {
            if (defaut != nullptr) *defaut = d;
            return p;
        }
    }
    return nullptr;
}

std::vector<uint16_t> languesDuBlocLisible(const TPrototype& p) {
    std::vector<uint16_t> langues;
    GardeValeur<const TfigureKalmetra*> enEcriture(
        figureEnEcriture(),
        p.proprietaire != nullptr ? p.proprietaire->proprietairePrototypes : figureEnEcriture());
    uint16_t& appliquee = TQTableDesVariablesPartagees()->langueAppliquee;
    // Only the language word changes for the time of each trial: the
    // phrases follow it, and no pattern table is rebuilt.
    GardeValeur<uint16_t> garde(appliquee, appliquee);
    for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
        appliquee = langue;
        DefautBloc d = DefautBloc::Aucun;
        blocEcrit(p, d);
        if (d == DefautBloc::Aucun) langues.push_back(langue);
    }
    return langues;
}

void ecritTousLesPrototypes(const TfigureKalmetra& f, std::string& texte) {
    if (!f.tableDesPrototypes) return;
    const TtableDesPrototypes* table = tableDesPrototypesDe(f);
    if (table == nullptr) return;
    for (int k = 1; k <= kMaxPrototypes; ++k)
        if (const TPrototype* p = table->prototypes[std::size_t(k)].get()) ecritTextesPrototypes(*p, texte);
}

} // namespace km32
