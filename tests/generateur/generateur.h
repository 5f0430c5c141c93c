#pragma once
// A generator of random figures and edit sequences drawn from the phrase
// tables themselves (data/phrases/{fr,en,de}.tsv): every creation pattern,
// the setting and list lines the writer writes, renames of built-in and user
// objects, key commands and start lines, prototype blocks and their use, text
// displays, and the edit lines of the line executor. Each pattern's wording
// comes from the table of the language the edit is written in; what the
// generator adds is what fills each placeholder (an operand of a kind, a
// number, a new name), in the table `signatures()`.
//
// The generator keeps a model of the figure (the names it made, by kind) and
// proposes one edit at a time; the caller runs it and tells whether the figure
// took it (`accepte`), so that only objects that exist are named later.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace km32::generateur {

// The three phrase tables, read from the source tree's tsv files, in
// Windows-1252 (the library's encoding of figure texts). Index 1 French,
// 2 English, 3 German.
class TablesPhrases {
  public:
    explicit TablesPhrases(const std::string& dossier);
    // The phrase in that language, empty when the table has none.
    const std::string& phrase(int langue, int numero) const;
    // Every number a table holds between a and b included.
    std::vector<int> numeros(int langue, int a, int b) const;

  private:
    std::map<int, std::string> tables_[4];
};

// UTF-8 as the figure texts' Windows-1252 (characters outside it become '?').
std::string versCp1252(const std::string& utf8);

// What fills each placeholder of a pattern: one token per "#k", in order;
// "-" for a number the pattern skips. Tokens are listed in generateur.cpp.
struct Signature {
    int phrase;
    const char* jetons;
};
// Creation patterns (a new object, or an unnamed one as "Segment [AB]").
const std::vector<Signature>& signaturesCreation();
// Setting, list and edit lines (no new object).
const std::vector<Signature>& signaturesReglages();
// The phrase numbers the generator leaves out on purpose, each with why.
struct Omission {
    int phrase;
    const char* raison;
};
const std::vector<Omission>& phrasesOmises();

// How an edit reaches the figure.
enum class Route {
    Ligne,    // KMExecuteLigneFig, after the undo snapshot a host command takes
    Texte,    // KMExecuterTexte: the figure's text with the edit added
    Commande, // a figure command with no dialog (WM_COMMAND `commande`): it takes an undo step
    Touche,   // a key pressed (KMKeyPress `touche`), after the undo snapshot a host takes
    Scalaire, // KMAffecteScalaire(arguments[0], arguments[1]), after the undo snapshot a host takes
    Fleche,   // the key `touche` typed first when it is set, then virtual key `commande` `fois` times
              // (KMKeyDown: arrows, Page Up and Page Down), after the undo snapshot a host takes
    Glisse,   // a drag of free object arguments[0] with the mouse: pressed where it is drawn, moved
              // `fois` times by arguments[1], arguments[2] pixels (or to that place when
              // arguments[3] is "="), released; it takes an undo step of its own
    Dialogue, // the value dialog (command 68): free number arguments[0] given the value
              // arguments[1], validated; it takes an undo step of its own
    Palette,  // the style palette (command 88): cell `commande` chosen, the objects of arguments
              // picked through its reminder list, then closed; it takes an undo step of its own
};

// The faults that other work mends, one switch each: a road that meets one
// is not drawn while its switch is off (the generator draws another edit in
// its place). Turn a switch on once its fix has merged, and run the long
// command of the README. KM32_GENERATEUR_SANS_ATTENTE=1 turns them all on.
enum class Attente {
    Aucune,
    // The check that a step of the host's own (a key, a drag, the dialog,
    // the palette, a host's value, a figure command) draws what a full
    // redraw draws: today some of those steps leave parts of the old drawing.
    Rafraichissement,
    // A surface given a hatching and a name word together does not save.
    HachuresEtNom,
    // A block whose result is styled inside the block, or an instance of a
    // block given a label, does not save.
    BlocStyle,
    // A block built with another block does not save.
    BlocsImbriques,
    // Two blocks of one title do not save.
    BlocsDeMemeTitre,
    // A real of an interval closed from the start (or that closes) is written
    // with a value its text does not give back.
    IntervalleFerme,
};
// Whether the road waiting for that fix is drawn, and its name in the run's
// report.
bool attenteLevee(Attente a);
const char* nomAttente(Attente a);

// One edit, in the language it is written in.
struct Edition {
    Route route = Route::Ligne;
    int langue = 1;
    int phrase = 0;    // pattern drawn (0 for a prototype block)
    std::string ligne; // the line (Windows-1252); for Route::Texte the lines added
    bool renommeIntegre = false;
    bool renommeOrigine = false; // the built-in origin point renamed
    bool redefinition = false;
    bool prototype = false;            // a line through a prototype of the figure
    bool libreTenu = false;            // redefines a free object that a key command holds
    bool libreDeTable = false;         // redefines a number that a table of values names, as not free
    int commande = 0;                  // Route::Commande: the command's number
    char touche = 0;                   // Route::Touche: the key pressed
    bool iteration = false;            // the objects of an iteration key command over a locus
    bool suppression = false;          // a deletion line: the model follows the figure
    bool executeCommandes = false;     // a line that runs a key's or a list's commands (2297, 2298)
    int horloge = 0;                   // ms of the virtual clock run after the edit (repetitions)
    int fois = 1;                      // Route::Fleche: key presses; Route::Glisse: moves
    Attente attente = Attente::Aucune; // the fix the road waits for, if any
    // Free objects the edit's key commands select for the keyboard: the free
    // object, the command's name.
    std::vector<std::pair<std::string, std::string>> pilotes;
    std::map<std::string, char> touches;  // the keys of the commands the edit makes
    std::string repetition;               // the repetition command it makes, if any
    int tailleBloc = 0;                   // a prototype block: its characters as read (CR LF included)
    std::string invite;                   // a prototype block's long prompt line, when it has one
    int lignesSerrees = 0;                // a prototype block's number lines written with no blank ("q1=AB")
    int nomsInconnus = 0, nomsConnus = 0; // a key command's list: names the figure lacks, names it has
    std::vector<std::string> arguments;   // what fills #1, #2... (creations and settings)
    // Model changes when the figure takes the edit.
    std::vector<std::pair<std::string, char>> nouveaux; // name, kind
    std::string ancienNom, nouveauNom;                  // a rename
    std::string prototypeAjoute;                        // the title of a prototype added
};

// A construct that fails today for a reason that other work mends: the
// generator does not draw it while it is listed (see generateur.cpp,
// `constructionsEnAttente`).
struct ConstructionEnAttente {
    const char* cle;
    const char* faute;
    bool (*concerne)(const Edition&);
};
const std::vector<ConstructionEnAttente>& constructionsEnAttente();
// The faults the generator found that are not mended yet: not drawn either.
const std::vector<ConstructionEnAttente>& fautesOuvertes();

class Generateur {
  public:
    Generateur(const TablesPhrases& tables, uint32_t graine);

    // A fresh figure: the model forgets every object.
    void nouvelleFigure();
    // The next edit, written in language `langue`. `texteFigure` is the
    // figure's text in that language (for a prototype block added to it).
    Edition edition(int langue, const std::string& texteFigure);
    // The figure took the edit.
    void accepte(const Edition& e);

    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }
    // A figure command with no dialog that changes the figure (views, zoom,
    // names apart, trace, switches): it takes an undo step of its own.
    Edition commandeFigure(int langue);
    // The figure's objects now, by number (the 13 built-ins first): after
    // undos and redos the model keeps only the objects the figure still has,
    // and the built-ins' names as they are.
    void resynchronise(const std::vector<std::string>& noms);
    // The objects the figure has and the model does not know (the copies a
    // key command made) join it, as objects an iteration made (kind 'I').
    void ajouteInconnus(const std::vector<std::string>& noms);
    // How many edits matched an entry of the pending list and were drawn
    // again, by key.
    const std::map<std::string, int>& evitees() const { return evitees_; }

  private:
    struct Objet {
        std::string nom;
        char genre;              // see generateur.cpp
        int parametres = -1;     // free objects: their parameter count
        char touche = 0;         // key commands
        bool vue = false;        // a memorised view (its values line)
        bool tenu = false;       // a free object held by a memorised-position or random-assignment command
        bool enTable = false;    // a number a table of values names
        bool entier = false;     // a free integer
        bool iteration = false;  // made by the iteration road, or a copy its key made
        bool repetition = false; // a repetition command (its key runs on the clock)
        int phrase = 0;          // the pattern of the edit that made it (2130: an iteration command)
        char pilote = 0;         // a free object: the key of a command that selects it for the keyboard
        Attente attente = Attente::Aucune; // made by a road that waits for that fix
    };
    Edition tente(int langue, const std::string& texteFigure);
    bool remplit(const Signature& s, int langue, Edition& e, const std::string& nomRedefini);
    std::string jeton(const std::string& j, int langue, Edition& e, std::vector<std::string>& nouveaux);
    std::string nomNeuf(char genre);
    const Objet* auHasard(const std::string& genres);
    const Objet* libreAuHasard(int parametres);
    std::string point();
    std::string points(int n, const std::string& sep);
    std::string nombre();
    std::string liste(const std::string& genres, int max);
    Edition renommage(int langue);
    Edition blocPrototype(int langue, const std::string& texteFigure);
    Edition usagePrototype(int langue);
    Edition pointColle(int langue);
    Edition tableDeValeurs(int langue);
    Edition listeInconnue(int langue);
    Edition renommageDelicat(int langue);
    Edition iteration(int langue);
    Edition routeDelicate(int langue); // routes_delicates.cpp
    // routes_pilotees.cpp: key commands of every code, drags, the value
    // dialog, the palette, glued chains, convexes, blocks and closed intervals.
    Edition routePilotee(int langue, const std::string& texteFigure);
    Edition toucheDeCommande(int langue);
    Edition toucheQuiAffecte(int langue);
    Edition chaineCollee(int langue);
    Edition convexeLimite(int langue);
    Edition glisse(int langue);
    Edition dialogueValeur(int langue);
    Edition palette(int langue);
    Edition hachuresEtNom(int langue);
    Edition fleches(int langue);
    Edition libreAuClavier(int langue);
    Edition blocsRiches(int langue, const std::string& texteFigure);
    Edition intervalleFerme(int langue);
    std::string bloc(int langue, const std::string& titre, const std::string& mot, int taille,
                     std::string& invite, int& serrees);
    std::string remplace(const std::string& modele, const std::vector<std::string>& args) const;

    const TablesPhrases& tables_;
    std::mt19937 hasard_;
    std::vector<Objet> objets_;
    std::map<std::string, std::string> integres_; // built-in name -> its name now
    struct Prototype {
        std::string titre, description; // description: "#3 milieu de #1 et #2" style, in words of its own
        int donnees;
    };
    std::vector<Prototype> prototypes_;
    int compteur_ = 0;
    std::map<std::string, int> evitees_;
};

} // namespace km32::generateur
