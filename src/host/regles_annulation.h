#pragma once
// Which inputs of the user take an undo step: one table for every road into
// a figure. Those that change the figure's objects on the user's word take
// one: the text editor's Apply, the deletion and the protection of objects
// and the other commands that act on designated objects, the command
// dialogs, and the windows of the host that change objects (a drag of the
// left button, the brush of the style palette, the comment editor).
//
// Every key and every command of the figure's window takes none: they turn,
// shift or zoom the view, show a standard or the previous view, switch a
// display (names, frame, wire frame, dotted hidden parts, the oblique
// projection), step the active free object or run the commands bound to a
// key. Held down or pressed over and over they would push the whole history
// out of the store of 30 snapshots; an undo after them goes back to the last
// snapshot taken. The commands that open a dialog or a window take their
// step when that dialog or window changes the figure, not when it opens;
// undo and redo keep the store themselves.
#include <cstdint>

namespace km32 {

// The road an input takes into a figure.
enum class EntreeFigure : uint8_t {
    Touche,       // a key action, by its key code (0 to 255)
    Commande,     // the command switch, by the command number
    BoutonGauche, // the left button, from its press to its release
    BoutonDroit,  // the right button: the view turned or shifted
    Editeur,      // the figure text editor's Apply
    Dialogue,     // the validation of a command dialog, by its command
    Designation,  // the objects picked for a command, by the command
    Commentaire,  // the comment editor's Apply
};

// True when the input takes an undo step of its own.
bool entreePrendPasAnnulation(EntreeFigure entree, uint32_t numero);

} // namespace km32
