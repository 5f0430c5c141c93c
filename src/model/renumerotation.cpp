// The one renumbering of a figure's objects, and the list of every place
// that holds an object number.
//
// Every place below follows the table of a move or a deletion. What a place
// does with an object that goes is said beside it; for a move nothing goes.
//
// The figure record (this file):
//   - every parent byte in use; the object indices of every parameter
//     record's operand run (an object that goes has no dependant left, so
//     neither names it);
//   - per object (built-ins too, whose drawing can be limited or coloured):
//     its unit-length object (no dependant left), its limiting object (0),
//     its glued point (0: glued no longer), its three colour sources (0);
//   - the active free object, the last moved free object, the function left
//     to be redefined, the object of the open dialog, the last frame and
//     unit the dialogs gave (0 for each);
//   - the default frame and unit of length (back to Rxyz and Uxyz, as a
//     text written from the figure reads them);
//   - the default front plane (cleared when one of its objects goes) and the
//     isolated plane (cleared, its display mode off and the menu brought up
//     to date);
//   - the object sets: the traced set, the designated objects, the objects
//     host lines changed, the drawing and plane sets, the code-247 lines
//     using their second direction, the objects that took a free-object
//     parameter line and the functions whose table a value line changed
//     (those that go leave them);
//   - the step-by-step replay's step list (steps of objects that go leave
//     it, the list stays in increasing order and the current step on its
//     object, the replay stops when no step is left);
//   - the shared-variable record: the object of each entry (0, which the
//     import skips) and the set of changes;
//   - the object records themselves and the object count.
// The drawing (suitRenumerotationDessin, drawing/renumerotation_dessin.cpp):
//   the drawing data, display elements and trails per object number, the
//   objects of a gesture under way, the timers of running repetition
//   commands (ids are command numbers).
// The host's windows (suitRenumerotationFenetres, host/figures_hote.cpp):
//   the table of values window, the window of a function given by values,
//   the picker and the reminders window of the figure.
// The stack (SuiviDesNumeros, NumeroSuivi, EnsembleSuivi): the routines
//   that hold numbers while commands run, which may move or delete objects:
//   the commands of a key and the listed commands run by lines and keys
//   (drawing/commandes_touches.cpp, text/lignes_commandes.cpp), a
//   repetition command's tick (drawing/commandes_minuteries.cpp).
// Not places: the undo store and the snapshots (texts and whole copies of
// the figure), the traces noted before a host's line (by name), the lines
// kept as text (by name).
#include "model/renumerotation.h"

#include <algorithm>

#include "model/objets_figure.h"
#include "model/services_dessin.h"
#include "model/services_hote.h"

namespace km32 {

namespace {

constexpr uint8_t kRepereIntegre = 1;         // Rxyz
constexpr uint8_t kUniteLongueurIntegree = 2; // Uxyz

SuiviDesNumeros*& premierSuivi() {
    static SuiviDesNumeros* premier = nullptr;
    return premier;
}

TRenumerotation identite(const TfigureKalmetra& f) {
    TRenumerotation r;
    for (int x = 0; x <= kMaxObjets; ++x)
        r.nouveau[std::size_t(x)] = uint8_t(x);
    r.nombreAvant = r.nombreApres = f.nombreObjets;
    return r;
}

// A number that goes becomes 0.
void suit(uint8_t& x, const TRenumerotation& r) {
    x = r(x);
}

// A number that goes becomes the fallback.
void suitOuDefaut(uint8_t& x, const TRenumerotation& r, uint8_t defaut) {
    x = r.ote(x) ? defaut : r(x);
}

// A plane named by its objects: cleared when one of them goes. True when it
// was cleared.
bool suitPlan(TplanEnregistre& plan, const TRenumerotation& r) {
    if (plan.objets[0] == 0) return false;
    for (uint8_t x : plan.objets)
        if (r.ote(x)) {
            plan = TplanEnregistre{};
            return true;
        }
    for (uint8_t& x : plan.objets)
        suit(x, r);
    return false;
}

// The replay's steps: those of objects that go leave the list, which stays
// in construction order; the current step stays on its object (or the next
// one left when its object went).
void suitEtapes(TfigureKalmetra& f, const TRenumerotation& r) {
    if (f.nombreEtapes == 0) return;
    const int courante = f.etapeCourante >= 1 && f.etapeCourante <= f.nombreEtapes ? f.etapeCourante : 1;
    std::array<uint8_t, 251> etapes{};
    int nombre = 0;
    uint8_t nouveauCourant = 0;
    for (int k = 1; k <= f.nombreEtapes; ++k) {
        const uint8_t x = f.etapes[std::size_t(k)];
        if (r.ote(x)) continue;
        etapes[std::size_t(++nombre)] = r(x);
        if (k >= courante && nouveauCourant == 0) nouveauCourant = r(x);
    }
    std::sort(etapes.begin() + 1, etapes.begin() + 1 + nombre);
    f.etapes = etapes;
    f.nombreEtapes = uint8_t(nombre);
    f.etapeCourante = 0;
    for (int k = 1; k <= nombre; ++k)
        if (etapes[std::size_t(k)] == nouveauCourant) f.etapeCourante = uint8_t(k);
    if (f.etapeCourante == 0 && nombre > 0) f.etapeCourante = uint8_t(nombre);
    if (nombre == 0 && f.modePasAPas) {
        f.modePasAPas = 0;
        miseAjourMenuFigure(f);
    }
}

void suitVariablesPartagees(TVariablesPartagees& v, const TRenumerotation& r) {
    for (int i = 0; i < v.nombre && i < 50; ++i)
        suit(v.numerosObjets[i], r);
    uint8_t changements[32] = {};
    for (int x = 0; x < 256; ++x) {
        if (!((v.ensembleChangements[x / 8] >> (x % 8)) & 1)) continue;
        const int y = r(x);
        if (y != 0) changements[y / 8] = uint8_t(changements[y / 8] | (1u << (y % 8)));
    }
    std::copy(std::begin(changements), std::end(changements), std::begin(v.ensembleChangements));
}

} // namespace

TRenumerotation renumerotationDeplacement(const TfigureKalmetra& f, int a, int b) {
    TRenumerotation r = identite(f);
    for (int x = kPremierUtilisateur; x <= f.nombreObjets; ++x) {
        if (x == a)
            r.nouveau[std::size_t(x)] = uint8_t(b);
        else if (a > b && x >= b && x < a)
            r.nouveau[std::size_t(x)] = uint8_t(x + 1);
        else if (a < b && x > a && x <= b)
            r.nouveau[std::size_t(x)] = uint8_t(x - 1);
    }
    return r;
}

TRenumerotation renumerotationDestruction(const TfigureKalmetra& f, int k) {
    TRenumerotation r = identite(f);
    r.nouveau[std::size_t(k)] = 0;
    for (int x = k + 1; x <= f.nombreObjets; ++x)
        r.nouveau[std::size_t(x)] = uint8_t(x - 1);
    r.nombreApres = f.nombreObjets - 1;
    return r;
}

TEnsembleObjets ensembleRenumerote(const TEnsembleObjets& e, const TRenumerotation& r) {
    if (e.none()) return e;
    TEnsembleObjets nouveau;
    for (int x = 1; x <= kMaxObjets; ++x)
        if (e.test(std::size_t(x)) && r(x) != 0) nouveau.set(r(x));
    return nouveau;
}

void renumeroteObjets(TfigureKalmetra& f, const TRenumerotation& r) {
    verifieIndice(r.nombreAvant, f.nombreObjets, f.nombreObjets, "object count of a renumbering");
    // Parent bytes and operand runs.
    for (int p = 1; p <= f.parentsUtilises; ++p)
        suit(parent(f, p), r);
    for (int e = 1; e <= f.expressionsUtilisees; ++e) {
        const TExpressionParametre& x = expressionParametre(f, e);
        if (x.nombreOctets < 2) continue;
        const int m = octetOperande(f, x.debutOctets + 1);
        for (int j = 1; j <= m; ++j)
            suit(octetOperande(f, x.debutOctets + 2 + j), r);
    }
    // Per object.
    for (int j = 1; j <= f.nombreObjets; ++j) {
        TObjetFigure& o = objet(f, j);
        suit(o.uniteLongueur, r);
        suit(o.objetLimite, r);
        suit(o.pointColle, r);
        for (uint8_t& s : o.sourcesCouleur)
            suit(s, r);
    }
    // Single numbers of the figure.
    for (uint8_t* x : {&f.objetLibreActif, &f.dernierLibreBouge, &f.objetARedefinir, &f.objetDialogue,
                       &f.dernierRepereDialogue, &f.derniereUniteDialogue})
        suit(*x, r);
    suitOuDefaut(f.repereParDefaut, r, kRepereIntegre);
    suitOuDefaut(f.uniteLongueurParDefaut, r, kUniteLongueurIntegree);
    suitPlan(f.plansEnregistres[kPlanDeFace], r);
    if (suitPlan(f.plansEnregistres[kPlanIsole], r)) {
        f.reglagePlanIsole = 0;
        miseAjourMenuFigure(f);
    }
    // Sets.
    for (TEnsembleObjets* e :
         {&f.ensembleTrace, &f.ensembleDesigne, &f.objetsChangesParHote, &f.ensembleDessin, &f.ensemblePlan,
          &f.ensembleSecondeDirection, &f.ensembleParametresLibres, &f.ensembleTablesValeurs})
        *e = ensembleRenumerote(*e, r);
    suitEtapes(f, r);
    if (f.variablesPartagees) suitVariablesPartagees(*f.variablesPartagees, r);

    // The records.
    std::array<TObjetFigure, kMaxObjets + 1> objets{};
    for (int x = 1; x <= r.nombreAvant; ++x)
        if (r(x) != 0) objets[r(x)] = objet(f, x);
    for (int x = 1; x <= r.nombreAvant; ++x)
        objet(f, x) = objets[std::size_t(x)];
    f.nombreObjets = uint8_t(r.nombreApres);

    suitRenumerotationDessin(f, r);
    suitRenumerotationFenetres(f, r);
    for (SuiviDesNumeros* s = premierSuivi(); s != nullptr; s = s->precedent_)
        if (s->figure_ == &f) s->suit_(r);
}

SuiviDesNumeros::SuiviDesNumeros(const TfigureKalmetra& f, std::function<void(const TRenumerotation&)> suit)
    : figure_(&f), suit_(std::move(suit)), precedent_(premierSuivi()) {
    premierSuivi() = this;
}

SuiviDesNumeros::~SuiviDesNumeros() {
    // Places end in the reverse order of their start (they live on the stack).
    SuiviDesNumeros** p = &premierSuivi();
    while (*p != nullptr && *p != this)
        p = &(*p)->precedent_;
    if (*p == this) *p = precedent_;
}

} // namespace km32
