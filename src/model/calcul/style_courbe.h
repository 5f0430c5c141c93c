#pragma once
// The style of an object and the samples of a curve: a curve is sampled
// only while it is drawn, and where its points are not joined its pieces
// break at every sample. Every road that changes an object's style (a text
// or host line, the style brush, the reminders window's style, a key
// command that shows or hides, an iteration that copies an object's style,
// a prototype's instance that takes its result's style) goes through here,
// so that a curve restyled by any of them is drawn as it would be read
// afresh.
#include <cstdint>

#include "model/figure.h"

namespace km32 {

// After a change of the style of object n, whose style was avant: a drawn
// curve that was hidden, or whose points became joined or apart, is
// sampled again.
void recalculeCourbeApresStyle(TfigureKalmetra& f, int n, const TstyleObjet& avant);

// Applies the palette's style command to object n (its colour sources
// included), keeping what a line can say (styleDicible), then samples a
// curve again where the change asks for it.
void appliqueStyleAObjet(TfigureKalmetra& f, int n, uint16_t commande);

// Gives object n the style and colour sources of another object (a copy of
// it, or the inner result of its prototype), then samples a curve again
// where the change asks for it. The object takes only what a line of the
// figure text can say of it (styleDicible): the bits that rest on a part
// of the other object it has not are left off.
void copieStyleDansObjet(TfigureKalmetra& f, int n, const TstyleObjet& style, const uint8_t (&sources)[3]);

// The style s as object n can hold it, every bit said by one of its lines:
// a point's large label is said by the line of its label, so a point
// without a label is not large; the trace mark is set only on an object of
// the traced set while a trace mode is on (leaving the mode clears it).
TstyleObjet styleDicible(const TfigureKalmetra& f, int n, TstyleObjet s);

} // namespace km32
