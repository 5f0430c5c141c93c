#pragma once
// Reading a whole figure text into a figure: the language from the header
// line, the text cut at its end line, the lines run one by one, comment
// lines and deferred start commands kept as the figure's stored extra
// lines, the comment section stored, prototype blocks handed on, and the
// number of the first line that fails. Also the later run of the stored
// extra lines, the validation of a text in a throw-away figure, the
// installation of a valid text file as a new figure of the sibling
// library, and one line run with its error shown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/figure.h"

namespace km32 {

constexpr std::size_t kLongueurMaxLigneTexte = 250;
constexpr uint16_t kPhraseFinFigure = 2245;
constexpr uint16_t kPhraseCommentaire = 2251;
constexpr uint16_t kPhraseLigneIncorrecte = 616;
// "A line of a figure has at most 250 characters." (one of our own phrases).
constexpr uint16_t kPhraseLigneTropLongue = 9960;
// "The figure is full (objects, values or expressions), line not run." (ours).
constexpr uint16_t kPhraseFigurePleine = 9995;

// Where, from debut on, a line of texte begins with mot (after the blanks and
// tabs in front of it): the position of mot, npos when no line does. The end
// line and the comment heading are taken there only, so that a label or a
// displayed text that holds their words reads whole; every judge of what a
// written text would end asks the same.
std::size_t debutDeLigneAvec(std::string_view texte, std::string_view mot, std::size_t debut = 0);

// The 1-based number of the first line after the text's end line that holds
// more than blanks: a line the reader never reads. The end line is that of
// the language the text's header line names, else of the applied one. 0
// when the text has no end line or nothing after it.
uint16_t premiereLigneApresLaFin(std::string_view texte);

// Says that the line was not run: "Phrase incorrecte." over the line, or,
// when it failed on 535 (a table of the figure is full: its result, or the
// error its run reported), the limit it met: the expression's 40 operations
// when that was it, else that the figure is full, since the line itself is
// correct.
void afficheLigneNonExecutee(const std::string& ligne, uint16_t resultat);

// One line run by a runner that reports it with afficheLigneNonExecutee
// when it fails: the error report of 535 made inside the line stays silent,
// so that a correct line refused by a full figure gets one verdict.
uint16_t executeLigneDuLecteur(TfigureKalmetra* f, std::string_view ligne, uint8_t mode);

// The flag that stored extra lines wait for their run.
inline uint8_t& lignesDiffereesEnAttente(TfigureKalmetra& f) {
    return f.differeesEnAttente;
}

// Runs the text (mode 1 ordinary, 2 a figure file) on f: 0 when every line
// ran (or the run stopped at the comment section), else the 1-based number
// of the first failing line. The lines before it stay executed.
uint16_t executeTexteDeFigure(TfigureKalmetra& f, const std::string& texte, uint8_t mode);

// Above 0 while a whole text (a file, a text applied by the host or the
// editor, an undo snapshot, a prototype block) is being read: what such a
// text holds is taken as the reader takes it, and the checks that belong to
// a user's edit do not run.
int& textesEnLecture();

// The number (from 1) of the line of the outermost text being read, 0
// outside a text: a message shown while the line runs belongs to it.
uint16_t& ligneDuTexteEnLecture();

// The line of the outermost text at which the next text run begins, when
// that text is a piece of it (the definition lines of a construction block
// read from the text), 0 when it is not (the text of a block run for a line
// that uses it): the lines of a piece are numbered as the lines of the text
// they are cut from, so that a message of a block's line is told under
// that line, not under the block's first line. The next run takes it.
uint16_t& premiereLigneDuMorceau();

// Above 0 while the library reads back a text of its own (an undo or redo
// snapshot). Such a text is never judged by the limits meant for files: its
// lines are taken up to what a line record holds (255 characters, not 250)
// and its construction blocks whatever their length.
int& textesInternesEnLecture();
// The longest line the reader takes now: 250 characters, or 255 in a text
// of the library's own.
std::size_t longueurMaxLigneLue();

// The number (from 1) of the line at which the last text or host lines run
// on figure numero stopped, 0 when that run went through (and for a number
// outside 1..64). Kept beside the figure, not in it, so that a figure put
// back as it was after a failed text still tells which line failed.
uint16_t ligneEnErreur(int16_t numero);
void noteLigneEnErreur(int16_t numero, uint16_t ligne);
// Whether the last run on figure numero was the reading of a file that could
// not be read at all (missing, unreadable, too long): no line failed, and yet
// nothing was read. Noted by the host when it creates the figure; any later
// note of a line clears it.
bool fichierNonLu(int16_t numero);
void noteFichierNonLu(int16_t numero);

// One line with redraw off; a result other than 0, 99 and 670 is shown in a
// box titled "Phrase incorrecte." with the line as text.
uint16_t executeLigneEtSignaleErreur(TfigureKalmetra& f, std::string_view ligne, uint8_t mode);

// Runs the stored extra lines of figure numero (0 to 64) one by one as
// lines run for real; the first failing line is shown and ends the run.
void executeTexteFigureParNumero(int16_t numero);

// The next line of the stored extra lines from position: leading TAB, LF,
// CR and blanks skipped (a CR counts a line), the line up to NUL, CR or LF,
// a line beginning with "%" skipped, anything from "%" on cut, trailing
// blanks and TABs dropped, at most 255 characters. False at the end.
bool lisLigneSuivante(std::string_view texte, std::size_t& position, std::string& ligne, uint16_t& compteur);

// 0 when the text runs whole in a new figure of its own (no message shown),
// else the number of its first failing line.
uint16_t valideTexteFigureNouvelle(const std::string& texte);

// Reads the file (less than 65536 characters), validates it and hands it
// to the sibling library as a new figure; true when done.
bool KMInstalleTexteFigureNouvelle(const std::string& nomFichier);

} // namespace km32
