#pragma once
// Printing a figure, and the geometry of an adjusted copy that the sibling
// library prints for a linked figure.
#include <cstdint>
#include <string>

#include "model/figure.h"
#include "platform/impression.h"

namespace km32 {

// Prints the drawing on one page of the printer, from the print settings
// (texteImpression: colour 'C' or one colour 'N', then 'F' the size is the
// picture's width or 'U' the length of the unit Uxyz; valeurImpression the
// size in millimetres, 0 for the screen's size), centred on the page. With
// the print frame shown only the part inside it is printed, a few pixels
// inside the frame. A real printer asks the user first: the size is checked
// against the paper chosen there. Returns 0 when printed (or cancelled by the user: nothing printed,
// nothing said), else the phrase of the reason, which is shown: 648 no
// printer or a print that failed (with the printer's reason), 649 wider or
// 650 higher than the printable area.
int imprimeFigure(TfigureKalmetra& f);

// A print through the printer (platform::imprime), which gives the reason
// of a failure in the applied language where it has one.
platform::ResultatImpression imprimeDansLaLangue(const std::string& titre,
                                                 const platform::DessinImpression& dessine);

// Says that a print failed, under the title of the other boxes of printing
// (phrase 648): for a file that could not be written, the file and why, in
// the library's own words in the applied language; else the printer's
// reason when it gave one, else phrase 648.
void signaleEchecImpression();

// The size a print may take, in the sibling's shared table: the printable
// area of the printer, in millimetres.
void fixeTailleDisponibleImpression();

// An adjusted copy for printing (the dialog's text: a two-character prefix,
// the size in millimetres, ";" and the unit as its last character, "0" the
// picture's width, "1" the length of Uxyz): the picture must fit the width
// and height available in the shared table (phrases 649 and 650 under the
// title 648 otherwise). When it fits, the screen metrics, the zone's offsets
// and the screen pixels per unit of the size are written into the shared
// table and the result is true. verifieTaille false: the size is not
// checked here (the print checks it against the paper chosen in the
// printer's dialog, which is not known yet).
bool copieImageAjustee(TfigureKalmetra& f, const std::string& texte, bool verifieTaille = true);

} // namespace km32
