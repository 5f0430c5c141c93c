#pragma once
// Propagation of a change through a figure: the objects that depend on a
// set, their recomputation in construction order with the refresh of the
// drawing, the reading and writing of the free values of a set of objects,
// and the recomputation after each move of the active free object.
//
// Every object comes after the objects it depends on, so one upward pass
// finds all dependants.
#include <array>
#include <cstdint>

#include "model/figure.h"

namespace km32 {

// Adds to the set every object from 14 on with an antecedent in the set; the
// pass runs upward, so dependants of dependants come in the same pass.
void ajouteDependants(const TfigureKalmetra& f, TEnsembleObjets& ensemble);

// Recomputes what depends on the set (and the displays of "val(" texts),
// lets glued points follow, rebuilds the drawing data and repaints; marks
// the figure modified. Nothing for an empty set.
void recalculeDependants(TfigureKalmetra& f, const TEnsembleObjets& ensemble);

// The same without the drawing: the set closed over its dependants is
// computed in construction order and the glued points follow; the objects
// computed (glued points and their dependants with them) are returned. Every
// road that moves free objects without repainting goes through it.
TEnsembleObjets calculeDependants(TfigureKalmetra& f, const TEnsembleObjets& ensemble);
// The same for the dependants that lie in `parmi` only: a computation whose
// figure is put back afterwards computes what it reads and leaves the rest.
TEnsembleObjets calculeDependantsParmi(TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                                       const TEnsembleObjets& parmi);

// Free points in space glued to an object of the set follow it, and the set
// takes each of them with its dependants, moved or not: one that stands on
// its object already joins it as it is (an earlier computation of the same
// step moved it), one that is apart moves onto it and is computed with its
// dependants; one that cannot reach its object (undefined, or still apart
// after the move) goes back where it was and stays out. The object `sauf`
// (0: none) is left where it is. The pass runs again while the set grows,
// so a point glued to a later point, and every link of a chain of glued
// points, joins too; a loop of glued points ends (the passes are bounded by
// the object count).
void suitLesPointsColles(TfigureKalmetra& f, TEnsembleObjets& ensemble, int sauf = 0);

// What a change redraws, once the objects it computed are known (the set a
// step changed, closed over its dependants, with its glued points): those
// objects, and every drawable object limited by a convex among them or
// coloured by a number among them. Every refresh after a change of values
// rebuilds this set, whatever the road.
TEnsembleObjets objetsARedessiner(const TfigureKalmetra& f, const TEnsembleObjets& ensemble);

// The free values of a set of objects, in object order and in each object's
// layout (up to 40 values; an object whose values would not all fit is not
// read and ends the reading).
constexpr int kMaxValeursLibres = 40;
using TvaleursLibres = std::array<double, kMaxValeursLibres>;
void litValeursObjetsLibres(const TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                            TvaleursLibres& valeurs, uint8_t& nombre);
// Writes back nombre values read by litValeursObjetsLibres, then recomputes:
// with the refresh (recalculeDependants) when redessiner is true, otherwise
// without it (calculeDependants); glued points follow on both.
void affecteValeursObjetsLibres(TfigureKalmetra& f, const TEnsembleObjets& ensemble,
                                const TvaleursLibres& valeurs, uint8_t nombre, bool redessiner);

// The dependants of the active free object, marked once when it becomes
// active (flag kDrapeauDependDeObjetLibreActif): cleared on objects 14 on,
// set on the active object and on every later object with a marked
// antecedent, except a locus driven by the active object itself.
void marqueDependantsObjetActif(TfigureKalmetra& f);
// After each move of the active free object: computes the marked objects
// from the active one on, curves last (a curve is recomputed when it or its
// limiting object is marked). Allocates nothing.
void recalculeDependantsObjetActif(TfigureKalmetra& f);

} // namespace km32
