#pragma once
// The drawing of a figure as a fingerprint: one number per object, from the
// primitives its display element paints. Two figures whose objects give the
// same numbers draw alike, pen, dashes, dots, colours, marks and labels
// included. The save compares the figure in memory with the figure its text
// reads back into this way, so that a bit that is drawn and not written is
// found.
//
// Each figure is drawn on a copy of its own, rebuilt from its objects at a
// size the caller gives, with what no text says set aside: the thick-lines
// and picture-limit switches, trace modes and marks, the step-by-step
// replay, the value box, names moved apart (the rebuild places them
// afresh), the host's window and its background. The figure itself is left
// as it was.
#include <cstdint>
#include <vector>

#include "model/figure.h"

namespace km32 {

// The fingerprint of each object number of f (index 0 to the object count;
// 0 for an object that draws nothing), drawn in the size and the view of
// vue (its picture size, zoom, angles, centre and projection: two figures
// drawn in one view are compared, not the decimals their view lines keep);
// the objects of omis are drawn as if hidden.
std::vector<uint64_t> empreintesDessin(const TfigureKalmetra& f, const TfigureKalmetra& vue,
                                       const TEnsembleObjets& omis);

} // namespace km32
