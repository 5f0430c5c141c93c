#pragma once
// Lines of a figure text that the reader takes back, whatever the language.
// A line is written as the filled phrase of the applied language; when that
// line would pass the reader's 250 characters (a name list, a long
// expression, or simply a language whose words are longer than those of the
// text it was read from), it is written in its coded form instead:
// ";\;" phrase number, then ";\;" and each argument, which every language
// reads into the same arguments and which leaves out every word of the
// phrase. The coded form is also taken when the reader would not find the
// phrase's arguments in the filled line: a pattern that begins with a blank
// ("#1 umbenennen: #2") takes at most 10 characters before its first words,
// 9 before "="; and an argument that holds the words that follow it (the
// plane ET1 before the "et" of "des plans #1 et #2") would give them to the
// pattern, cut where the matcher meets them first. Prototype blocks that must be shorter take, line by line,
// the shortest readable form: the coded form, or the filled phrase without
// the blanks the reader drops around separators ("v1=1").
//
// Every judge of a line (the save, the edit guard, the block writer)
// measures the line this module gives, never the phrase in words.
#include <cstdint>
#include <string>
#include <string_view>

namespace km32 {

struct TfigureKalmetra;

// How the writer's lines come out.
enum class FormeLignes : uint8_t {
    Relisible, // the filled phrase, coded when the reader would not take it back (the default)
    Serree,    // the filled phrase without its optional blanks ("v1=1"), coded only where it must be
    Courte     // the shortest form the reader takes (prototype blocks that must be shorter)
};
// The module's form, Relisible from the start; set it through a
// GardeValeur so that an error path puts it back.
FormeLignes& formeLignes();

// The coded form of phrase n filled from the ";"-separated parameters,
// arguments split as the phrase's placeholders take them (the last
// placeholder takes what remains); with its leading CR LF.
std::string ligneCodee(uint16_t phrase, std::string_view parametres);
// The line as the module's form says, with its leading CR LF.
std::string ligneRelisible(uint16_t phrase, std::string_view parametres, uint8_t indentation);
// Whether a line that the writer wrote (with or without its leading CR LF)
// is within the reader's 250 characters: the one measure of every judge.
bool ligneDansLaLimite(std::string_view ligneEcrite);
// Whether a written line is in the coded form.
bool estFormeCodee(std::string_view ligneEcrite);

// The figure whose text is being written, for the time of the writing: a
// line that the model phrase of one of its constructions would take ("M of
// AB" takes "Rotations of Rxyz: ...") is written in the coded form, which
// no model phrase takes, so that it reads back as itself.
const TfigureKalmetra*& figureEnEcriture();
// Whether a usable construction of the figure being written would take the
// line (with or without its leading CR LF).
bool lignePriseParUnPrototype(std::string_view ligneEcrite);
// The line, or its coded form (phrase n from its parameters) when a
// construction of the figure being written would take it.
std::string ligneHorsPrototypes(std::string ligne, uint16_t phrase, std::string_view parametres);

} // namespace km32
