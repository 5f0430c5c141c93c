/*
 * Turns one argument of an analysed construction line into what the line needs, chosen by step
 * number: a naming step, a compiled expression, an object read by name and checked for its kind, a
 * set of points, a dummy variable letter, a list, a key or a display text. creeObjetDeConstruction
 * is the entry point. It writes into the operand, expression and value slots a, b and c that its
 * caller chooses, and reports a failure in ligne.erreur, with nomErreur1 holding the text to name.
 * Once the line is refused, every later step leaves it alone, so the first refusal stands. Some
 * steps also record in the figure the last unit, frame or angle unit given through the dialog.
 */
#include "text/etapes_construction.h"

#include "base/garde.h"
#include "base/texte.h"
#include "model/catalogue.h"
#include "model/expression_erreurs.h"
#include "model/procedures_texte.h"
#include "text/ligne_creation.h"
#include "text/noms_objets.h"
#include "text/operandes_expressions.h"
#include "text/operandes_objets.h"
#include "text/source_phrases.h"

namespace km32 {

namespace {

using namespace construction;

// Kind of object the steps 51..106 that read one object by name want.
uint8_t natureDeEtape(Etape etape) {
    // A step that maps to a kind here is read in creeObjetDeConstruction by litOperandeDeNature
    // (by numeroObjetDeNom for the unit) before the switch there is reached; a result of 0 sends
    // the step on to that switch.
    switch (etape) {
    case Etape::Point:
        return kNaturePoint;
    case Etape::Cercle:
        return kNatureCercle;
    case Etape::ArcDeCercle:
        return kNatureArcDeCercle;
    case Etape::Repere:
        return kNatureRepere;
    case Etape::Fonction:
        return kNatureFonction;
    case Etape::UniteDeLongueur:
        return kNatureUniteDeLongueur;
    case Etape::Transformation:
        return kNatureTransformation;
    case Etape::PolyedreConvexe:
        return kNaturePolyedreConvexe;
    case Etape::NombreReel:
        return kNatureNombreReel;
    case Etape::Suite:
        return kNatureSuite;
    case Etape::Sphere:
        return kNatureSphere;
    case Etape::PolygoneConvexe:
        return kNaturePolygoneConvexe;
    case Etape::Fonction2Variables:
        return kNatureFonction2Variables;
    case Etape::Fonction3Variables:
        return kNatureFonction3Variables;
    case Etape::Cone:
        return kNatureCone;
    case Etape::Cylindre:
        return kNatureCylindre;
    case Etape::TroncDeCone:
        return kNatureTroncDeCone;
    default:
        return 0;
    }
}

// The nine steps that compile their argument in etapeExpression, each with the expression type
// that typeExpressionDeEtape gives it.
bool estEtapeExpression(Etape etape) {
    switch (etape) {
    case Etape::Expression:
    case Etape::ExpressionConstante:
    case Etape::ExpressionVecteur:
    case Etape::ExpressionDistance:
    case Etape::ExpressionFonction:
    case Etape::ExpressionRelation:
    case Etape::ExpressionNombre:
    case Etape::ExpressionFonction2Variables:
    case Etape::ExpressionFonction3Variables:
        return true;
    default:
        return false;
    }
}

// A linear membership test over a short list of construction codes, used by the pilot check.
bool codeDans(uint8_t code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Parent slot k of the line: each object that a step reads by name lands in the slot its caller
// passes as a, b or c.
uint8_t& operande(TLigneAnalysee& ligne, int k) {
    return parentLigne(ligne, k);
}

void etapeExpression(TfigureKalmetra& f, TLigneAnalysee& ligne, Etape etape, const std::string& argument,
                     uint8_t a, uint8_t b) {
    // The slot takes the raw argument text, which compileExpressionParametre compiles below.
    expressionLigne(ligne, a).texte = argument;
    // "vec(u) = ..." read from a text is a vector. A line that uses a
    // prototype whose result is a number so defined is not: its expressions
    // are its given objects, each read as its own kind.
    if (ligne.depuisTexte && ligne.codeConstruction == kReelEgal && ligne.nouvelObjet.numeroPrototype == 0 &&
        enMajuscules(ligne.arguments.substr(0, 3)) == "VEC") {
        // The name is everything before the first ';', or the whole argument string when there is
        // none, since substr with npos runs to the end.
        const std::string nom = ligne.arguments.substr(0, ligne.arguments.find(';'));
        if (!estNomVecteurEcrit(nom)) {
            // A bare name that begins with vec ("Vec = 2", "Vecx = 2") is a
            // number's name, and one the name rules refuse, since it holds
            // the word vec: the message names it as typed, whatever the
            // value, rather than judging the value as a vector's.
            controleNomObjet(kNatureNombreReel, nom, ligne.erreur);
            // A refused name returns before compiling, and the line keeps its number code
            // kReelEgal.
            if (estRefus(ligne.erreur)) return;
        } else {
            // A written vector name turns the line into a vector definition: code kVecteurEgal,
            // three values and that code's kind. The step becomes ExpressionVecteur, so the
            // compilation below types the expression as a vector.
            ligne.codeConstruction = kVecteurEgal;
            ligne.nouvelObjet.nombreValeurs = 3;
            ligne.nouvelObjet.codeConstruction = kVecteurEgal;
            ligne.nouvelObjet.nature = natureDeConstruction(kVecteurEgal);
            etape = Etape::ExpressionVecteur;
        }
    }
    // The count of expressions in use only grows. Steps on slot 3 and then slot 1 leave
    // nombreExpressions at 3.
    if (a > ligne.nombreExpressions) ligne.nombreExpressions = a;
    compileExpressionParametre(f, ligne, typeExpressionDeEtape(etape), a);
    const TAnalyseExpression& x = expressionLigne(ligne, a);
    // Only a constant expression has a value now; it goes to value slot b, and b = 0 means the
    // step keeps no value. The kind checks below test for a refusal again, because compilation may
    // have refused the line.
    if (!estRefus(ligne.erreur) && x.drapeauConstante && b > 0)
        valeurLigne(ligne, b) = valeurConstanteExpression(x);
    if (estRefus(ligne.erreur)) return;
    // A constant step refuses any expression that is not constant. A distance step refuses only a
    // constant below zero, so a distance given by a variable expression passes here.
    if (etape == Etape::ExpressionConstante && !x.drapeauConstante) {
        nomErreur1() = argument;
        ligne.erreur = kErreurVariableInterdite;
    } else if (etape == Etape::ExpressionDistance && x.drapeauConstante && valeurConstanteExpression(x) < 0) {
        nomErreur1() = argument;
        ligne.erreur = kErreurDistanceNegative;
    }
}

// One letter A-Z or a-z as dummy variable number rang (0 to 2) of slot a.
void etapeVariableMuette(TLigneAnalysee& ligne, const std::string& argument, uint8_t rang, uint8_t a,
                         uint8_t b) {
    // Anything but one letter, such as an empty argument or "xy", is refused as incorrect data and
    // named in the message.
    if (argument.size() != 1 || !estLettre(argument[0])) {
        nomErreur1() = argument;
        ligne.erreur = kErreurDonneeIncorrecte;
        return;
    }
    const char lettre = argument[0];
    TAnalyseExpression& x = expressionLigne(ligne, a);
    // Letters already stored for lower ranks of the same slot cannot be reused. In f(x, x) the
    // second variable, rank 1, meets x at rank 0 and the line gets kErreurVariablesMemeNom.
    for (int r = 0; r < rang; ++r)
        if (x.nomsVariables[std::size_t(r)] == lettre) {
            nomErreur1() = argument;
            ligne.erreur = kErreurVariablesMemeNom;
            return;
        }
    x.nomsVariables[rang] = lettre;
    // The first variable also becomes the first variable of slots b and b+1. A parametric curve
    // reads its letter into slot 4 with b = 5, so its coordinate expressions in slots 4, 5 and 6
    // all know it.
    if (rang == 0 && b > 0) {
        expressionLigne(ligne, b).nomsVariables[0] = lettre;
        expressionLigne(ligne, b + 1).nomsVariables[0] = lettre;
    }
}

// The frame checks of steps 75 and 67: a line or plane given by its name
// must carry a coordinate system (or stand for one, codes 247 and 255).
void controleRepere(TfigureKalmetra& f, TLigneAnalysee& ligne, const std::string& argument,
                    uint8_t objetNomme, bool parSonNom, uint8_t codeRepere, uint8_t codeDonne,
                    uint16_t refus) {
    // No check after an earlier refusal, nor for a line or plane given by points (callers pass
    // parSonNom as whether the second operand slot stayed 0), nor for the built-in objects up to
    // kObjetsPredefinis.
    if (ligne.erreur >= kPasDeCetteForme || !parSonNom || objetNomme <= kObjetsPredefinis) return;
    const uint8_t code = objet(f, objetNomme).codeConstruction;
    if (code == codeRepere) return;
    nomErreur1() = argument;
    // An object with the given code is not refused; its number is put into
    // f.ensembleSecondeDirection instead. nomErreur1 has already been set in both branches.
    if (code == codeDonne)
        f.ensembleSecondeDirection.set(objetNomme);
    else
        ligne.erreur = refus;
}

using LecteurDeListe = void (*)(const TfigureKalmetra&, std::string_view, uint8_t, TListeObjets&, uint8_t&,
                                uint16_t&);

// Reads the list of a command into liste. A command whose list names no
// object would be written with an empty list, which no reader takes (an
// empty operand is a missing datum, 539); while a host's text skips the
// names the figure lacks, a list whose every name was skipped is refused
// with the reason of its first name, read again as a figure file reads it.
void litListeDeCommande(LecteurDeListe lis, const TfigureKalmetra& f, std::string_view argument, uint8_t mode,
                        TListeObjets& liste, uint8_t& nombre, uint16_t& erreur) {
    // First read, with whatever skipping of unknown names the host text asks for.
    lis(f, argument, mode, liste, nombre, erreur);
    if (estRefus(erreur) || nombre > 0) return;
    {
        // The guard sets texteHote to 0 for the second read only and puts the old value back when
        // the block closes. A list whose names were all skipped thus gets the refusal of its first
        // name.
        const GardeValeur<uint8_t> sansSaut(etatOperandes().texteHote, 0);
        lis(f, argument, mode, liste, nombre, erreur);
    }
    // A second read that refuses nothing and still finds no object becomes a missing datum.
    if (!estRefus(erreur) && nombre == 0) erreur = kErreurDonneeManquante;
}

} // namespace

void creeObjetDeConstruction(TfigureKalmetra& f, TLigneAnalysee& ligne, uint8_t numero, std::string argument,
                             uint8_t a, uint8_t b, uint8_t c) {
    // Once the line is refused, no later step changes anything, so the message stays on the first
    // bad argument.
    if (estRefus(ligne.erreur)) return;
    oteEspacesBouts(argument);
    // Step numbers past the last expression step do nothing; etapeDeConstruction has already
    // consumed their argument.
    if (numero > uint8_t(Etape::ExpressionFonction3Variables)) return;
    const uint8_t mode = ligne.modeLecture;
    uint16_t& erreur = ligne.erreur;

    // The naming steps: numbers from 1 up to the one before Etape::Point name the new object, and
    // the number is the object's kind.
    if (numero >= 1 && numero < uint8_t(Etape::Point)) { // the step is the kind of the new object
        nommeObjetConstruit(f, ligne, argument, numero);
        return;
    }
    const Etape etape = Etape(numero);
    if (estEtapeExpression(etape)) {
        etapeExpression(f, ligne, etape, argument, a, b);
        return;
    }
    if (const uint8_t nature = natureDeEtape(etape); nature != 0) {
        if (etape == Etape::UniteDeLongueur) {
            // The unit goes to the new object's unit of length rather than to a parent slot. When
            // the figure is in dialog mode, it is also remembered as the last unit given.
            numeroObjetDeNom(f, nature, argument, erreur, ligne.nouvelObjet.uniteLongueur, mode);
            if (erreur < kPasDeCetteForme && f.dialogue)
                f.derniereUniteDialogue = ligne.nouvelObjet.uniteLongueur;
            return;
        }
        // Every other kind is read into operand slot a. A frame read in dialog mode is remembered
        // as the last frame given.
        litOperandeDeNature(f, ligne, argument, nature, a);
        if (etape == Etape::Repere && erreur < kPasDeCetteForme && f.dialogue)
            f.dernierRepereDialogue = operande(ligne, a);
        return;
    }

    switch (etape) {
    case Etape::DeuxPoints:
        // Two points go into operand slots a and b; the three variants differ only in what their
        // readers accept.
        litDeuxPoints(f, argument, mode, operande(ligne, a), operande(ligne, b), erreur);
        break;
    case Etape::DeuxPointsDistincts:
        litDeuxPointsDistincts(f, argument, mode, operande(ligne, a), operande(ligne, b), erreur);
        break;
    case Etape::DeuxPointsNonConfondus:
        litDeuxPointsNonConfondus(f, argument, mode, operande(ligne, a), operande(ligne, b), erreur);
        break;
    case Etape::Segment:
    case Etape::SegmentNonDegenere:
        litSegment(f, argument, mode, etape == Etape::SegmentNonDegenere, operande(ligne, a),
                   operande(ligne, b), erreur);
        break;
    case Etape::Droite:
    case Etape::DroiteMunieDUnRepere:
        litDroite(f, argument, mode, operande(ligne, a), operande(ligne, b), erreur);
        // The line is read first. The frame check then needs the object named in slot a, and
        // treats a zero in slot b as a line given by its own name.
        if (etape == Etape::DroiteMunieDUnRepere)
            controleRepere(f, ligne, argument, operande(ligne, a), operande(ligne, b) == 0,
                           kDroiteMunieDuRepere, kDroiteDonnee, kErreurDroiteSansRepere);
        break;
    case Etape::Axe:
        litAxe(f, argument, mode, operande(ligne, a), operande(ligne, b), erreur);
        break;
    case Etape::TroisPoints:
        litTroisPoints(f, argument, mode, operande(ligne, a), operande(ligne, b), operande(ligne, c), erreur);
        break;
    case Etape::TroisPointsDistincts:
        litTroisPointsDistincts(f, argument, mode, operande(ligne, a), operande(ligne, b), operande(ligne, c),
                                erreur);
        break;
    case Etape::Angle:
        litAngle(f, argument, mode, operande(ligne, a), operande(ligne, b), operande(ligne, c), erreur);
        break;
    case Etape::TroisPointsNonAlignes:
        litTroisPointsNonAlignes(f, argument, mode, operande(ligne, a), operande(ligne, b),
                                 operande(ligne, c), erreur);
        break;
    case Etape::Plan:
    case Etape::PlanMuniDUnRepere:
        // A plane takes the three consecutive slots a, a+1 and a+2, whatever b and c are. A plane
        // named by itself leaves a+1 at 0, which is what the frame check tests.
        litPlanDeRepere(f, argument, mode, operande(ligne, a), operande(ligne, a + 1), operande(ligne, a + 2),
                        erreur);
        if (etape == Etape::PlanMuniDUnRepere)
            controleRepere(f, ligne, argument, operande(ligne, a), operande(ligne, a + 1) == 0,
                           kPlanMuniDuRepere, kPlanDonne, kErreurPlanSansRepere);
        break;
    case Etape::VariableMuette:
        // Only the first variable spreads to slots b and b+1; the second and third pass 0, so they
        // spread to no other slot.
        etapeVariableMuette(ligne, argument, 0, a, b);
        break;
    case Etape::DeuxiemeVariableMuette:
        etapeVariableMuette(ligne, argument, 1, a, 0);
        break;
    case Etape::TroisiemeVariableMuette:
        etapeVariableMuette(ligne, argument, 2, a, 0);
        break;
    case Etape::Pilote:
    case Etape::ObjetPiloteAuClavier:
    case Etape::Solide:
    case Etape::ObjetConvexe: {
        // The object is read by name, whatever its kind; the checks below then decide whether it
        // can serve this step.
        numeroObjetDeNomEtGenre(f, argument, mode, erreur, operande(ligne, a));
        if (erreur >= kPasDeCetteForme) break;
        const TObjetFigure& o = objet(f, operande(ligne, a));
        uint16_t refus = 0;
        // A pilot must be a free object whose code is one of the five listed. Any other free
        // object is refused with kErreurPasPilote, and so is any object that is not free.
        if (etape == Etape::Pilote &&
            !(estObjetLibre(o) &&
              codeDans(o.codeConstruction, {kPointLibreSurSegment, kPointLibreSurCercle, kPointLibreSurArc,
                                            kEntierLibreIntervalle, kReelLibreIntervalle})))
            refus = kErreurPasPilote;
        else if (etape == Etape::ObjetPiloteAuClavier && !estObjetLibre(o))
            refus = kErreurPasLibre;
        else if (etape == Etape::Solide && !estConstructionSolide(o.codeConstruction))
            refus = kErreurPasSolide;
        else if (etape == Etape::ObjetConvexe && !estConvexeLimitant(o.codeConstruction))
            refus = kErreurPasConvexe;
        if (refus != 0) {
            nomErreur1() = argument;
            erreur = refus;
        }
        break;
    }
    case Etape::UniteAngle:
        // Only the two source phrases are accepted; 2478 sets the degree flag and records 1 as the
        // dialog's angle unit, 2479 clears it and records 0.
        if (argument == phraseDeSource(2478)) {
            f.uniteAngleDialogue = 1;
            changeDrapeauObjet(ligne.nouvelObjet, kDrapeauAngleEnDegres, true);
        } else if (argument == phraseDeSource(2479)) {
            f.uniteAngleDialogue = 0;
            changeDrapeauObjet(ligne.nouvelObjet, kDrapeauAngleEnDegres, false);
        } else {
            erreur = kErreurUniteAngle;
        }
        break;
    case Etape::AvecOuSans:
        // Phrase 2519 clears the blocked flag, phrase 2520 sets it, and any other text is refused.
        if (argument == phraseDeSource(2519))
            changeDrapeauObjet(ligne.nouvelObjet, kDrapeauBloque, false);
        else if (argument == phraseDeSource(2520))
            changeDrapeauObjet(ligne.nouvelObjet, kDrapeauBloque, true);
        else
            erreur = kErreurAvecSans;
        break;
    case Etape::ListeObjets:
        // Each list step replaces the line's parents with what its reader accepts, through the
        // empty-list check of litListeDeCommande.
        litListeDeCommande(litListeObjets, f, argument, mode, ligne.parents, ligne.nombreParents, erreur);
        break;
    case Etape::ListeObjetsOrdonnee:
        litListeDeCommande(litListeObjetsOrdonnee, f, argument, mode, ligne.parents, ligne.nombreParents,
                           erreur);
        break;
    case Etape::ListeObjetsLibres:
        litListeDeCommande(litListeObjetsLibres, f, argument, mode, ligne.parents, ligne.nombreParents,
                           erreur);
        break;
    case Etape::ListeObjetsTracables:
        litListeDeCommande(litListeObjetsTracables, f, argument, mode, ligne.parents, ligne.nombreParents,
                           erreur);
        break;
    case Etape::ListeObjetsDessinables:
        litListeDeCommande(litListeObjetsDessinables, f, argument, mode, ligne.parents, ligne.nombreParents,
                           erreur);
        break;
    case Etape::ListeCommandes:
        litListeDeCommande(litListeCommandes, f, argument, mode, ligne.parents, ligne.nombreParents, erreur);
        break;
    case Etape::ListeObjetsAjoutee: {
        // The extra list is read apart from the line, so the parents already held stay in place.
        TListeObjets liste{};
        uint8_t nombre = 0;
        litListeDeCommande(litListeObjets, f, argument, mode, liste, nombre, erreur);
        if (estRefus(erreur)) break;
        // The parents already held plus the new ones must fit. With 240 held and 11 read, 251
        // exceeds the 250 places, so the line is refused and nothing is appended.
        if (ligne.nombreParents + nombre > kMaxListeObjets) {
            erreur = kStructureSaturee; // the operand list holds 250 objects
            break;
        }
        // The new objects follow the old ones in the order read, so their parent numbers start
        // right after the earlier lists.
        for (int k = 1; k <= nombre; ++k)
            ajouteParentLigne(ligne, liste[std::size_t(k)]);
        break;
    }
    case Etape::Touche: {
        uint8_t touche = 0;
        // A key that is read but refused leaves the new object's key unchanged.
        litTouche(argument, touche, erreur);
        if (erreur < kPasDeCetteForme) fixeToucheObjet(ligne.nouvelObjet, touche);
        break;
    }
    case Etape::Intervalle:
        // The two bounds use expression slots a and a+1, so the count grows to at least a+1.
        if (a + 1 > ligne.nombreExpressions) ligne.nombreExpressions = uint8_t(a + 1);
        litBornes(f, ligne, argument, a, b);
        break;
    case Etape::TexteAffichage:
        // demasqueOctets255 runs on the argument first, and at most 80 characters of the result
        // are kept.
        ligne.texteAffiche = coupe(demasqueOctets255(argument), 80);
        break;
    default: // Etape::Aucune, Etape::SansEffet: the argument is only consumed
        break;
    }
}

} // namespace km32
