#include "host/regles_annulation.h"

namespace km32 {

namespace {

constexpr uint32_t kTous = 0xFFFFFFFF;

// One row: the input's road, the numbers it covers (key codes, command
// numbers) and whether it takes an undo step. The first row that covers an
// input decides; an input no row covers takes none.
struct TRegleAnnulation {
    EntreeFigure entree;
    uint32_t premier, dernier;
    bool pas;
};

constexpr TRegleAnnulation kReglesAnnulation[] = {
    // The figure text editor's Apply.
    {EntreeFigure::Editeur, 0, kTous, true},
    // A command dialog run; the adjusted copy (124) and the print (301)
    // only read their settings to make a picture.
    {EntreeFigure::Dialogue, 124, 124, false},
    {EntreeFigure::Dialogue, 301, 301, false},
    {EntreeFigure::Dialogue, 0, kTous, true},
    // Objects picked for a command: the brush of the style palette (88),
    // the deletion (92), looped piloting on and off (96, 97), protection
    // (98, 111), piloting forbidden or allowed (107, 108), access allowed or
    // forbidden (109, 110), unclipping (116). Choosing the keyboard's free
    // object (77), the traced objects (84) or copying reminders (106)
    // changes no object.
    {EntreeFigure::Designation, 88, 88, true},
    {EntreeFigure::Designation, 92, 92, true},
    {EntreeFigure::Designation, 96, 98, true},
    {EntreeFigure::Designation, 107, 111, true},
    {EntreeFigure::Designation, 116, 116, true},
    {EntreeFigure::Designation, 0, kTous, false},
    // The comment editor's Apply.
    {EntreeFigure::Commentaire, 0, kTous, true},
    // A drag of the left button moves a free object, a text, a side of the
    // print frame or the band; a click with the style palette open restyles
    // an object. The right button turns or shifts the view.
    {EntreeFigure::BoutonGauche, 0, kTous, true},
    {EntreeFigure::BoutonDroit, 0, kTous, false},
    // Every key action and every command of the command switch.
    {EntreeFigure::Touche, 0, kTous, false},
    {EntreeFigure::Commande, 0, kTous, false},
};

} // namespace

bool entreePrendPasAnnulation(EntreeFigure entree, uint32_t numero) {
    for (const TRegleAnnulation& r : kReglesAnnulation)
        if (r.entree == entree && numero >= r.premier && numero <= r.dernier) return r.pas;
    return false;
}

} // namespace km32
