#pragma once
// Traces left by the roads that change values without rebuilding the
// drawing data as they go: a host's lines compute their objects and draw the
// whole figure again once at the end, and that redraw keeps no position. So
// that they trace as a keyboard step or KMAffecteScalaire does, the values
// of the figure are noted before each step; after it, every traced object
// whose values moved (or one of whose antecedents did) leaves the drawing it
// had in its trace and gets its drawing data rebuilt: one entry per move.
#include <cstdint>
#include <string>
#include <vector>

#include "model/figure.h"

namespace km32 {

struct ReleveTraces {
    // Empty when no trace mode is on (nothing is compared then).
    struct Objet {
        std::string nom;
        uint8_t nonDefini = 0;
        std::vector<double> valeurs;
        // Where its trace stood: a step that traced the object itself (a
        // command run by a line) leaves nothing more to add.
        int32_t entrees = 0, derniere = 0;
    };
    std::vector<Objet> objets; // index: object number
    // Objects that moved and wait for their computation (the dependants of
    // the objects a host's lines changed are computed after the last line).
    TEnsembleObjets enAttente;
};

// Notes the values of every object of f when a trace mode is on.
void releveTraces(const TfigureKalmetra& f, ReleveTraces& releve);
// After a step: the traced objects that moved since the note leave their
// former drawing in their trace, except those whose computation waits
// (attente), which are kept for a later call; then the note is taken again.
void traceObjetsDeplaces(TfigureKalmetra& f, ReleveTraces& releve, const TEnsembleObjets& attente);

} // namespace km32
