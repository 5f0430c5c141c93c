#pragma once
// The one renumbering of a figure's objects. Objects change numbers when one
// is moved (the object order, text/ordre_objets) and when one is deleted
// (text/suppression); both describe the change as a table (the new number
// of every old one, 0 for an object that goes) and hand it to
// renumeroteObjets, which moves the object records and renumbers every
// place that holds an object number: the figure record's, the drawing's,
// the host windows' and the lists that routines hold on their stack while
// they run commands. The list of those places is kept in renumerotation.cpp,
// beside the routine; a new place that holds an object number across a
// move or a deletion goes into that list.
#include <array>
#include <cstdint>
#include <functional>

#include "model/figure.h"

namespace km32 {

// What becomes of each object number: nouveau[x] is x's new number, 0 when
// the object x goes. The built-in objects and the numbers above the count
// before the change keep theirs.
struct TRenumerotation {
    std::array<uint8_t, kMaxObjets + 1> nouveau{};
    int nombreAvant = 0; // the object count before the change
    int nombreApres = 0; // and after it
    uint8_t operator()(int x) const {
        return x >= 0 && x <= kMaxObjets ? nouveau[std::size_t(x)] : uint8_t(x);
    }
    // x was an object that goes (0 goes nowhere: it named none).
    bool ote(int x) const { return x > 0 && x <= kMaxObjets && nouveau[std::size_t(x)] == 0; }
};

// The object at a goes to b; those between shift by one towards a.
TRenumerotation renumerotationDeplacement(const TfigureKalmetra& f, int a, int b);
// The object k goes; those above drop by one.
TRenumerotation renumerotationDestruction(const TfigureKalmetra& f, int k);
// The new number of a set's members: those that go leave it.
TEnsembleObjets ensembleRenumerote(const TEnsembleObjets& e, const TRenumerotation& r);

// Moves the object records by the table and renumbers every place that
// holds an object number (the list beside the routine). For a deletion,
// the object's shares of the figure's tables are removed first
// (oteDonneesObjet) and its dependants are gone already.
void renumeroteObjets(TfigureKalmetra& f, const TRenumerotation& r);

// A place on the stack that holds object numbers of a figure while it
// lives (a loop running commands, whose commands may move or delete
// objects): the renumbering calls suit with every table it applies to that
// figure. Places nest; each follows until its destructor.
class SuiviDesNumeros {
  public:
    SuiviDesNumeros(const TfigureKalmetra& f, std::function<void(const TRenumerotation&)> suit);
    ~SuiviDesNumeros();
    SuiviDesNumeros(const SuiviDesNumeros&) = delete;
    SuiviDesNumeros& operator=(const SuiviDesNumeros&) = delete;

  private:
    friend void renumeroteObjets(TfigureKalmetra& f, const TRenumerotation& r);
    const TfigureKalmetra* figure_;
    std::function<void(const TRenumerotation&)> suit_;
    SuiviDesNumeros* precedent_;
};

// One object number held across runs of commands: 0 once its object went.
class NumeroSuivi {
  public:
    NumeroSuivi(const TfigureKalmetra& f, int numero)
        : numero_(uint8_t(numero)), suivi_(f, [this](const TRenumerotation& r) { numero_ = r(numero_); }) {}
    int operator()() const { return numero_; }

  private:
    uint8_t numero_;
    SuiviDesNumeros suivi_;
};

// A set of objects held across runs of commands: its members follow their
// objects, those that go leave it.
class EnsembleSuivi {
  public:
    EnsembleSuivi(const TfigureKalmetra& f, const TEnsembleObjets& e)
        : ensemble_(e),
          suivi_(f, [this](const TRenumerotation& r) { ensemble_ = ensembleRenumerote(ensemble_, r); }) {}
    TEnsembleObjets& operator*() { return ensemble_; }

  private:
    TEnsembleObjets ensemble_;
    SuiviDesNumeros suivi_;
};

} // namespace km32
