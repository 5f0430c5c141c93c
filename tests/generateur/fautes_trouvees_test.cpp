// The faults the generator found, one row each: a small figure, one edit by
// one road, and the checks the generator makes after every step (the saves
// in three languages open by their names into the same figure, the text
// reads back, undo and redo give back exactly the figures before and after).
#include <cstdlib>

#include "banc_generateur.h"

namespace km32::generateur {
namespace {

struct CasTrouve {
    const char* nom;
    const char* figure;  // French lines between the header and the end line
    const char* edition; // one French line (Route::Touche: the key)
    Route route;
    const char* ouvert;   // not mended, or not a fault: why (the row is skipped); nullptr when mended
    bool refusee = false; // the sound answer is a refusal that changes nothing
    // After the edit and its checks, that many undos then as many redos with
    // no change between them, as the generator's runs of undos and redos.
    int annulations = 0;
    // The step's drawing as it stands is checked against a full redraw's,
    // whatever the generator's switch of that check.
    bool rafraichi = false;
};

const char* const kTroisPoints = "A point de coordonn\xE9"
                                 "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
                                 "B point de coordonn\xE9"
                                 "es (4,0,1) dans le rep\xE8re Rxyz\r\n"
                                 "C point de coordonn\xE9"
                                 "es (0,3,2) dans le rep\xE8re Rxyz\r\n"
                                 "p plan (ABC)\r\n";

// A locus T of the integers n of [0,20] (a point where a(n-10)²/16 >= 1) and
// a key command copying b, T and L with a replaced by b; the same with n at
// 10, where T has no point; and the figure once its key was pressed, as its
// text reads.
const char* const kIteration = "n entier libre de [0,20]\r\n"
                               "Objet libre n, param\xE8tre: 0\r\n"
                               "a=0.3\r\n"
                               "b=a+0.3\r\n"
                               "T point de coordonn\xE9"
                               "es ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
                               "L lieu du point T, pilote n (21 points)\r\n"
                               "K (touche K) it\xE9"
                               "ration: b, T, L en rempla\xE7"
                               "ant a respectivement par b\r\n";
const char* const kIterationSansPoint =
    "n entier libre de [0,20]\r\n"
    "a=0.3\r\n"
    "b=a+0.3\r\n"
    "T point de coordonn\xE9"
    "es ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
    "L lieu du point T, pilote n (21 points)\r\n"
    "Objet libre n, param\xE8tre: 10\r\n"
    "K (touche K) it\xE9"
    "ration: b, T, L en rempla\xE7"
    "ant a respectivement par b\r\n";
const char* const kIterationPressee =
    "n entier libre de [0,20]\r\n"
    "a=0.3\r\n"
    "b=a+0.3\r\n"
    "T point de coordonn\xE9"
    "es ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
    "L lieu du point T, pilote n (21 points)\r\n"
    "b1=b+0.3\r\n"
    "T1 point de coordonn\xE9"
    "es ((n-10)/4,sqrt(b*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
    "L1 lieu du point T1, pilote n (21 points)\r\n"
    "K (touche K) it\xE9"
    "ration: b1, T1, L1 en rempla\xE7"
    "ant b respectivement par b1\r\n";

// A row that types one line on the three points and their plane, mended
// and taken.
constexpr CasTrouve surTroisPoints(const char* nom, const char* ligne) {
    return {nom, kTroisPoints, ligne, Route::Ligne, nullptr};
}

// Settings that a text gives by lines of their own kept their values when
// an undo read the figure's former text (which has no such line) back into
// it: the undo gave back another figure.
const CasTrouve kCas[] = {
    surTroisPoints("PrintingSettingsUndone",
                   "Param\xE8tres d'impression : couleur, largeur de l'image \xE9gale \xE0 6 mm"),
    surTroisPoints("AdjustedCopySettingsUndone", "Param\xE8tres de copie ajust\xE9"
                                                 "e : noir et blanc, largeur de l'image \xE9gale \xE0 3 mm"),
    surTroisPoints("FrontPlaneKeptUndone", "Plan de face maintenu de face"),
    surTroisPoints("InvalidObjectsForbiddenUndone", "Interdire la cr\xE9"
                                                    "ation des objets non valides"),
    surTroisPoints("InvalidObjectsAllowedUndone", "Autoriser la cr\xE9"
                                                  "ation des objets non valides"),
    surTroisPoints("DefaultFrontPlaneUndone", "Plan de face par d\xE9"
                                              "faut: p en 5 \xE9tapes"),
    surTroisPoints("DefaultIsolatedPlaneUndone", "Plan p isol\xE9 par d\xE9"
                                                 "faut"),
    {"SettingsOfAReplacingTextUndone", kTroisPoints,
     "Param\xE8tres d'impression : couleur, largeur de l'image \xE9gale \xE0 6 mm\r\nPlan de face maintenu "
     "de "
     "face\r\nInterdire la cr\xE9"
     "ation des objets non valides",
     Route::Texte, nullptr},
    // A key command selecting a blocked free object for the keyboard, run by
    // a start line, made it the active object: the text written then said
    // so, and its reader refuses a blocked object as the active one (621).
    {"KeyboardSelectionOfABlockedObject",
     "B point libre dans l'espace\r\nK (touche D) s\xE9lection de B pour pilotage au clavier\r\n"
     "Objets libres bloqu\xE9s: B\r\n",
     "D\xE9marrer en ex\xE9"
     "cutant  2 fois les commandes K",
     Route::Ligne, nullptr},
    {"LengthUnitAfterAnAssignmentCommand",
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
     "C point de coordonn\xE9"
     "es (-9,-4.58,7) dans le rep\xE8re Rxyz\r\n"
     "a4 entier libre de [-3,3]\r\n"
     "K11 (touche A) valeur(s) de AC/2 affect\xE9"
     "e(s) \xE0 a4\r\n",
     "un16 unit\xE9 de longueur (vecteur unitaire vec(A,C))", Route::Ligne,
     // The second length unit would make the command's expression AC/2 need
     // a unit, and the command's line has no form that names one: the unit
     // is refused and the figure stays as it was.
     nullptr, true},
    // A list line refused at its second name keeps what it did for the
    // first: the line is refused and yet a is steered in a loop. That is
    // how a list line is defined (the objects before a failing one keep
    // their change; tests/runner/lignes_echec_test.cpp), so the row stays
    // skipped: it would hold only if that definition changed.
    {"ListLineRefusedAtItsSecondName",
     "a r\xE9"
     "el libre de [-2,-1]\r\nb entier libre\r\n",
     "Pilotage en boucle pour: a, b", Route::Ligne,
     "by definition: a list line refused part way keeps the items before the one refused", true},
    // A sequence whose first terms name a length is written with its unit,
    // which the reader took for the sequence's name ("Le nom d'une suite
    // est limit\xE9 \xE0 un caract\xE8re").
    {"SequenceWithALengthInItsFirstTerms",
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\nB point de coordonn\xE9"
     "es (4,0,0) dans "
     "le rep\xE8re Rxyz\r\n",
     "q suite d\xE9"
     "finie \xE0 partir de 2 par q(n)=q(n-1)+q(n-2) et les premiers termes 8 et AB/2",
     Route::Ligne, nullptr},
    // With a single first term the unit form wrote a literal "#6": the
    // pattern has no #5.
    {"SequenceWithALengthAsItsFirstTerm",
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\nB point de coordonn\xE9"
     "es (4,0,0) dans "
     "le rep\xE8re Rxyz\r\n",
     "q suite d\xE9"
     "finie \xE0 partir de 1 par q(n)=2*q(n-1) et le premier terme AB",
     Route::Ligne, nullptr},
    // A sequence in a second unit of length, named after its name.
    {"SequenceInASecondLengthUnit",
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\nB point de coordonn\xE9"
     "es (4,0,0) dans "
     "le rep\xE8re Rxyz\r\nU2 unit\xE9 de longueur (vecteur unitaire vec(A,B))\r\n",
     "q suite d\xE9"
     "finie \xE0 partir de 0 par q(n)=q(n-1)+AB et le premier terme 2*AB (unit\xE9 de longueur U2)",
     Route::Ligne, nullptr},
    // A sequence without a length is still taken and reads back.
    surTroisPoints("SequenceWithoutALength",
                   "q suite d\xE9"
                   "finie \xE0 partir de 2 par q(n)=q(n-1)+q(n-2) et les premiers termes 8 et 3"),
    // Found once the read-back compared figures. A point named on both
    // sides was written with one word and read back named on one side.
    surTroisPoints("PointNamedOnBothSides",
                   "Changer le dessin de A, particularit\xE9s: nom \xE0 droite, gris, "
                   "nom \xE0 gauche, nom au-dessus, nom au-dessous"),
    // A protected axis was not written, and read back unprotected.
    surTroisPoints("ProtectedAxis", "Objets prot\xE9g\xE9s: ox, o"),
    // An unprotected object kept its limited recall, which the text can
    // only say with the protection: it read back protected again.
    {"UnprotectedAfterALimitedRecall",
     "A point de coordonn\xE9"
     "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
     "Objets prot\xE9g\xE9s \xE0 rappel limit\xE9: A\r\n",
     "D\xE9prot\xE9ger A", Route::Ligne, nullptr},
    // An integer of a wide interval placed at random beyond 30,000 was
    // undefined, and its parameter line was then dropped: the value given
    // was lost, or came back only under another draw.
    {"WideIntervalIntegerGivenItsValue", "w entier libre de [0,100000]\r\n",
     "Objet libre w, param\xE8tre: 23271", Route::Ligne, nullptr},
    {"WideIntervalIntegerGivenAValueBeyond30000", "w entier libre de [100000,-100000]\r\n",
     "Objet libre w, param\xE8tre: 50000", Route::Ligne, nullptr},
    // A value of a free number that eleven decimals would change.
    {"FreeRealGivenAllItsDigits",
     "x r\xE9"
     "el libre\r\n",
     "Objet libre x, param\xE8tre: 0.30000000000000004", Route::Ligne, nullptr},
    // A value whose plain text would pass its share of a saved line (1e130)
    // is written with an exponent, beside an object e that the exponent
    // form must not read as.
    {"FreeRealGivenAValueTooLongForPlainDecimals",
     "e = 2\r\nx r\xE9"
     "el libre\r\n",
     "Objet libre x, param\xE8tre: 100000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000",
     Route::Ligne, nullptr},
    // A variable of an interval whose bounds pass 1e120 (1e130), drawn at
    // random.
    {"VariableOfAnIntervalBeyondPlainDecimals", "",
     "x r\xE9"
     "el libre de [0,1000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000]",
     Route::Ligne, nullptr},
    // Two abscissas a hair more than the table's millionth apart, and values
    // at the ends of what a double holds, given by a text.
    {"TableWithClosePairAndExtremeValues",
     "g fonction d\xE9"
     "finie par valeurs (avec interpolation)\r\n",
     "Valeurs pour g: (1,0) (1.00000100000001,1) (1e230,5) (-1e-300,1E300)", Route::Texte, nullptr},
    // A point placed at coordinates too long for plain decimals, made a free
    // point in space: its place becomes its free values, with an exponent.
    {"FreePointInSpaceAtCoordinatesTooLongForPlainDecimals",
     "C point de coordonn\xE9"
     "es (1000000000000000000000000000000000000000000001,0,0) dans le rep\xE8re Rxyz\r\n",
     "C point libre dans l'espace", Route::Ligne, nullptr},
    // Angles of many turns, and one a hair from whole degrees.
    surTroisPoints("RotationOfManyTurns", "Rotations de Rxyz: verticale: 12345678901234567890 horizontale: "
                                          "1.00000100000001 frontale: 400"),
    // The iteration key made its copies after the command and the command
    // named them: it stood before what it names, stayed defined when they
    // were not, and a deletion of what they are built from left it naming
    // deleted or other objects.
    {"IterationKeyPressed", kIteration, "K", Route::Touche, nullptr},
    {"IterationKeyPressedWhereItsPointIsUndefined", kIterationSansPoint, "K", Route::Touche, nullptr},
    // The replacement b is built from T, a member of the group listed after
    // it (a generated figure had b redefined so). The copies were made in
    // the list's order: b1 = AT1/2 was read before T1 existed, so the
    // command's line (b1, T1, L1 replacing b by b1) did not read back.
    {"IterationWhoseReplacementNamesAMemberOfTheGroup",
     "A point de coordonn\xE9"
     "es (1,2,0) dans le rep\xE8re Rxyz\r\n"
     "n entier libre de [0,20]\r\nObjet libre n, param\xE8tre: 20\r\na=0.5\r\n"
     "T point de coordonn\xE9"
     "es ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
     "b = AT/2\r\n"
     "L lieu du point T, pilote n (21 points)\r\n"
     "K (touche K) it\xE9"
     "ration: b, T, L en rempla\xE7"
     "ant a respectivement par b\r\n",
     "K", Route::Touche, nullptr},
    // The key of a whole drawing of a point undefined where its driver
    // stands showed or hid it all the same (the command is undefined).
    {"WholeDrawingOfAnUndefinedPointPressed",
     "a entier libre de [0,20]\r\nObjet libre a, param\xE8tre: 10\r\nn = 0.3\r\n"
     "C point de coordonn\xE9"
     "es ((a-10)/4,sqrt(n*(a-10)*(a-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
     "K (touche B) dessin en bloc de C\r\n",
     "B", Route::Touche, nullptr},
    // The deletion of a number given a free parameter line left the set of
    // such objects naming the object after it.
    {"DeletionOfANumberGivenAFreeParameterLine",
     "a entier libre de [0,20]\r\nObjet libre a, param\xE8tre: 20\r\nn = -0.5\r\n", "Supprimer a",
     Route::Ligne, nullptr},
    {"DeletionOfWhatAPressedIterationNames", kIterationPressee, "Supprimer b", Route::Ligne, nullptr},
    {"DeletionBelowAPressedIteration", kIterationPressee, "Supprimer T", Route::Ligne, nullptr},
    // A zoom that left a locus with no point in the box left the key
    // command that names it defined, while its text read it undefined.
    // Two lines refused at the second keep what the first did; the host's
    // undo takes it back and leaves its redo pending. With no older step,
    // the undos after it find nothing and keep that redo: the redos give
    // back the access list, the state before the host's undo. The check
    // took the redo for a second one of an undo that changed nothing.
    {"UndosWithNothingLeftAfterLinesRefusedAtTheSecond",
     "a r\xE9"
     "el libre de [0,0.5]\r\nh (touche H) affectation al\xE9"
     "atoire de a\r\n",
     "Objets d'acc\xE8s interdit: a\r\nD\xE9"
     "marrer en ex\xE9"
     "cutant  a fois les commandes h",
     Route::Ligne, nullptr, true, 3},
    {"ZoomLeavingALocusNamedByAKeyCommandWithoutPoints",
     "n entier libre de [0,20]\r\n"
     "a=0.3\r\n"
     "T point de coordonn\xE9"
     "es ((n-10)/4,sqrt(a*(n-10)*(n-10)/16-1)-1,0) dans le rep\xE8re Rxyz\r\n"
     "L lieu du point T, pilote n (21 points)\r\n"
     "K (touche K) dessin en bloc de L\r\n",
     "Uxyz par rapport \xE0 la petite dimension de la fen\xEAtre: 4", Route::Ligne, nullptr},
    // A key command that assigns r+1 to r: F, glued to the midpoint of [AB]
    // with A at (r,1,2), and the segment [FB] must be drawn from F's new
    // place, without a full redraw.
    {"KeyCommandAssigningAValueRedrawsTheGluedPoint",
     "r r\xE9"
     "el libre\r\nObjet libre r, param\xE8tre: 1\r\nA point de coordonn\xE9"
     "es (r,1,2) dans le rep\xE8re Rxyz\r\nB point de coordonn\xE9"
     "es (6,4,8) dans le rep\xE8re Rxyz\r\nP milieu du segment [AB]\r\n"
     "F point libre dans l'espace\r\nObjet libre F, param\xE8tres: 3, 2, 4\r\nLe point F doit coller au "
     "point P\r\n"
     "sF segment [FB]\r\ncv (touche V) valeur(s) de r+1 affect\xE9"
     "e(s) \xE0 r\r\n",
     "V", Route::Touche, nullptr, false, 0, true},
    // One right arrow brings W inside the cylinder Y whose axis end s the
    // keyboard pilots: W, drawn only inside Y, must go.
    {"ConvexMovedByAnArrowRedrawsWhatItLimits",
     "s point libre dans l'espace\r\nObjet libre s, param\xE8tres: 0, 0, 2\r\nP point de coordonn\xE9"
     "es (0,0,-2) dans le rep\xE8re Rxyz\r\n"
     "Y cylindre de rayon 1.1 et d'axe le segment [sP] (unit\xE9 de longueur Uxyz)\r\nW point de coordonn\xE9"
     "es (0,1.15,0) dans le rep\xE8re Rxyz\r\nDessins limit\xE9s au convexe Y: W\r\n"
     "Objet libre actif au clavier: s\r\n",
     "right", Route::Fleche, nullptr, false, 0, true},
};

// The faults the new roads of the generator found that are being mended
// elsewhere: each row is skipped with its reason until its fix is in (then
// its reason becomes nullptr), and each matches an entry of the pending
// list in generateur.cpp.
const char* const kPointsAC = "A point de coordonn\xE9"
                              "es (1,0,0) dans le rep\xE8re Rxyz\r\n"
                              "C point de coordonn\xE9"
                              "es (0,1,0) dans le rep\xE8re Rxyz\r\n";

// A prompt of 97 characters whose 80th is a blank, in a midpoint block.
const char* const kBlocInviteLongue =
    "D\xE9"
    "but de [Milieu]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
    "M milieu du segment [AB]\r\nDescription de l'interface\r\n"
    "M milieu de AB\r\nPremier point:\r\nSecond point:\r\n"
    "mot mot mot mot mot mot mot mot mot mot mot mot mot mot mot mot mot mot mot "
    "fin suite de l'invite\r\nFin de [Milieu]";

// A circle for the style rows.
const char* const kCercle = "A point de coordonn\xE9"
                            "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
                            "B point de coordonn\xE9"
                            "es (1,0,0) dans le rep\xE8re Rxyz\r\n"
                            "C point de coordonn\xE9"
                            "es (0,1,0) dans le rep\xE8re Rxyz\r\n"
                            "c cercle circonscrit au triangle ABC\r\n";

const CasTrouve kCasEnAttente[] = {
    // Refused with the reason of its first name, as a figure file refuses it.
    {"KeyCommandNamingOnlyUnknownObjects", kTroisPoints, "K (touche M) dessin en bloc de E98", Route::Ligne,
     nullptr, true},
    // With one name the figure has, the unknown ones are dropped and it
    // saves.
    surTroisPoints("KeyCommandNamingAPointAndUnknownObjects", "K (touche M) dessin en bloc de E98, A, J97"),
    {"TableVariableRedefinedAsNotFree",
     "a r\xE9"
     "el libre\r\nb = a*a\r\nt (touche T) tableau de (a,0) (b,2) \xE0 partir de 0 (pas 1) (10 lignes)\r\n",
     "a = 2", Route::Ligne, nullptr, true},
    // A prompt cut at 80 characters loses the blank it ended on: it saves.
    {"PromptOver80CharactersWithABlankAt80", kPointsAC, kBlocInviteLongue, Route::Texte, nullptr},
    // The origin renamed to a name of letters that the name tokens would
    // cut (b, i12): the projected point's line names it alone and reads it
    // whole, as one antecedent.
    {"OriginRenamedToANameOfSeveralLetters",
     "A point de coordonn\xE9"
     "es (1,0,0) dans le rep\xE8re Rxyz\r\nC point de coordonn\xE9"
     "es (0,1,0) dans le rep\xE8re Rxyz\r\nD projet\xE9 orthogonal de o sur la droite (AC)\r\n",
     "Renommer o: bi12", Route::Ligne, nullptr},
    // A circle hatched and given a name word, in one line or in two: the
    // name words leave a surface's fill, and the figure saves.
    {"CircleHatchedAndNamed", kCercle, "Dessin de c: hachures verticales, nom au-dessous", Route::Ligne,
     nullptr},
    {"CircleHatchedThenNamed", kCercle,
     "Dessin de c: hachures diagonales\r\nChanger le dessin de c, particularit\xE9s: nom \xE0 gauche",
     Route::Ligne, nullptr},
    // An instance of a block whose result is blue inside it, given a large
    // label of its own name.
    {"BlockInstanceLabelledLarge", kPointsAC,
     "D\xE9"
     "but de [Mil]\r\nA point donn\xE9\r\nB point donn\xE9\r\nM milieu du segment [AB]\r\n"
     "Dessin de M: bleu\r\nDescription de l'interface\r\nM milmid de A et B\r\nA:\r\nB:\r\nM:\r\n"
     "Fin de [Mil]\r\nN milmid de A et C\r\nA la place de N, afficher en grand: N",
     Route::Texte, nullptr},
    // A block built with another, both results styled alike.
    {"NestedBlocksStyledAlike", kPointsAC,
     "D\xE9"
     "but de [Mil]\r\nA point donn\xE9\r\nB point donn\xE9\r\nM milieu du segment [AB]\r\n"
     "Dessin de M: bleu\r\nDescription de l'interface\r\nM milmid de A et B\r\nA:\r\nB:\r\nM:\r\n"
     "Fin de [Mil]\r\nD\xE9"
     "but de [Quart]\r\nA point donn\xE9\r\nB point donn\xE9\r\nN milmid de A et B\r\n"
     "M milmid de A et N\r\nDessin de M: bleu\r\nDescription de l'interface\r\nM quart de A et B\r\n"
     "A:\r\nB:\r\nM:\r\nFin de [Quart]\r\nP quart de A et C",
     Route::Texte, nullptr},
    // Two blocks of one title, of different bodies.
    {"TwoBlocksOfOneTitle", kPointsAC,
     "D\xE9"
     "but de [Bloc1]\r\nA point donn\xE9\r\nB point donn\xE9\r\nM milieu du segment [AB]\r\n"
     "Description de l'interface\r\nM milmid de A et B\r\nA:\r\nB:\r\nM:\r\nFin de [Bloc1]\r\n"
     "D\xE9"
     "but de [Bloc1]\r\nA point donn\xE9\r\nB point donn\xE9\r\nq2 = 2\r\nM milieu du segment [AB]\r\n"
     "Description de l'interface\r\nM autre de A et B\r\nA:\r\nB:\r\nM:\r\nFin de [Bloc1]\r\n"
     "P autre de A et C",
     Route::Texte, nullptr},
    // A real of an interval closed from the start.
    {"RealOfAClosedInterval", kPointsAC,
     "y r\xE9"
     "el libre de [1/3,1/3]",
     Route::Ligne, nullptr},
};

void PrintTo(const CasTrouve& c, std::ostream* o) {
    *o << c.nom;
}

class FautesTrouvees : public BancGenerateur, public ::testing::WithParamInterface<CasTrouve> {};

TEST_P(FautesTrouvees, EveryRoadGivesBackTheFigure) {
    const CasTrouve& c = GetParam();
    if (c.ouvert && !std::getenv("KM32_GENERATEUR_OUVERTES")) GTEST_SKIP() << c.ouvert;
    const std::string debut = std::string("Figure Kalmetra\r\n") + c.figure;
    const bool refusee = c.refusee;
    Edition e;
    e.route = c.route;
    e.langue = 1;
    e.ligne = c.route == Route::Texte ? debut + c.edition + "\r\nFin de la figure\r\n" : c.edition;
    if (c.route == Route::Touche) e.touche = c.edition[0];
    if (c.route == Route::Fleche) {
        // One press of the arrow named.
        e.commande = platform::VK_RIGHT;
        e.fois = 1;
    }
    verifieToujoursRafraichi_ = c.rafraichi;
    e.suppression = c.route == Route::Ligne && std::string(c.edition).rfind("Supprimer ", 0) == 0;
    for (int langue = 1; langue <= 3; ++langue) {
        SCOPED_TRACE(langue);
        // Each language from the figure before: the checks leave the edit
        // made again after an undo, which no further undo takes back, and
        // an edit such as a rename is not taken twice.
        KMappliqueLangue(1);
        const int16_t n =
            KMCreeFigEtRenvoieNumero(hote, nullptr, (debut + "Fin de la figure\r\n").c_str(), nullptr);
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0);
        std::vector<Faute> fautes;
        const int objets = KMNombreObjets(n);
        // A key row makes objects (an iteration's copies) when its command
        // is defined; an undefined one leaves the figure as it was.
        bool definie = false, iteration = false;
        if (c.route == Route::Touche) {
            const TfigureKalmetra& f = *figureDeNumero(n);
            for (int i = kPremierUtilisateur; i <= f.nombreObjets; ++i)
                if (objet(f, i).nature == kNatureCommande && toucheObjet(objet(f, i)) == uint8_t(e.touche)) {
                    definie = objet(f, i).nonDefini == 0;
                    iteration = objet(f, i).codeConstruction == construction::kToucheIteration;
                }
        }
        EXPECT_NE(executeEtVerifie(n, e, fautes, langue), refusee);
        if (c.annulations > 0) {
            // The counts asked for, each undo and redo in the next language.
            int tirage = 0;
            auto tire = [&](int, int) {
                const int k = tirage++ % (c.annulations + 1);
                return k == 0 ? c.annulations : 1 + (langue + k) % 3;
            };
            annulationsPuisRetablissements(n, tire, nullptr, fautes);
        }
        if (iteration) {
            EXPECT_EQ(KMNombreObjets(n) > objets, definie);
        }
        for (const Faute& f : fautes)
            ADD_FAILURE() << decritFaute(f);
        KMDetruitFigure(n);
    }
}

INSTANTIATE_TEST_SUITE_P(Generateur, FautesTrouvees, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });
INSTANTIATE_TEST_SUITE_P(EnAttente, FautesTrouvees, ::testing::ValuesIn(kCasEnAttente),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
} // namespace km32::generateur
