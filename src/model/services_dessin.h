#pragma once
// What the figure model needs of the drawing subsystem. The drawing
// subsystem defines these functions.
#include <cstdint>
#include <memory>

#include "model/figure.h"
#include "model/renumerotation.h"

namespace km32 {

// Finds the solids that hide others in the current view (the visible list of
// the polyhedra table) and prepares their faces for the hidden-part queries.
void preparePolyedresVisibles(TfigureKalmetra& f);

void afficheSablier(uint32_t fenetre);
void retireSablier(uint32_t fenetre);
void calculeProjection(TfigureKalmetra& f);
void memoriseVue(TfigureKalmetra& f);
void ajusteTailleEtRepeint(TfigureKalmetra& f);
void publieVariablesPartagees(TfigureKalmetra& f);
void creeTableElementsSolides(std::unique_ptr<TtableElementsSolides>& table);
void libereTableElementsSolides(std::unique_ptr<TtableElementsSolides>& table);
void creeBlocDessin(std::unique_ptr<TblocDessin>& bloc);
void libereBlocDessin(std::unique_ptr<TblocDessin>& bloc);
void creeTableTraces(std::unique_ptr<TtableTraces>& table);
void libereTableTraces(std::unique_ptr<TtableTraces>& table);
void termineEtatGlisser(TfigureKalmetra& f);
void redessineFigure(TfigureKalmetra& f);
void reconstruitDessinSansPeindre(TfigureKalmetra& f);
void repeintFigureEcran(TfigureKalmetra& f);
void actualisePlanIsole(TfigureKalmetra& f);
// Isolates the plane stored in plansEnregistres[kPlanIsole]: the mode on, its
// normal and constant computed; nothing lies in it when its normal is zero.
// False when the normal is zero. The caller rebuilds and repaints.
bool isolePlanEnregistre(TfigureKalmetra& f);
// Leaves the isolated-plane mode (its plane stays stored): the visible solids
// and every display element prepared again, the figure repainted.
void quittePlanIsole(TfigureKalmetra& f);
void construitElementSolide(TfigureKalmetra& f, int objet);
void marqueElementsDansPlanIsole(TfigureKalmetra& f);
void prepareElementObjet(TfigureKalmetra& f, int objet);
// The traces projected again and the display element of every drawable object.
void prepareTousLesElements(TfigureKalmetra& f);
void projetteTraces(TfigureKalmetra& f);
void projetteDerniersPointsTraces(TfigureKalmetra& f);
// What the drawing keeps per object number (drawing data, display element,
// trace, a gesture's objects, the timer of a repetition command) follows a
// renumbering of the objects (model/renumerotation.h); called by it once
// the object records are at their new numbers.
void suitRenumerotationDessin(TfigureKalmetra& f, const TRenumerotation& r);
// Frees the drawing data and display element of every object number (the
// figure's objects are gone: a reset); the tables that hold them stay.
void oteDessinDeTousLesObjets(TfigureKalmetra& f);
// Once objects were deleted or moved (their records at their new numbers),
// or the figure was read again by undo or redo: the timer of each running
// repetition command takes the command's new number and goes on with its
// rhythm; a timer whose command is gone, or no longer runs, stops, and the
// running flag and the menu follow when none is left.
void suitMinuteriesDesCommandes(TfigureKalmetra& f);
void placeZonesDessin(TfigureKalmetra& f);
// The refresh after a change of values: the objects the change computed (its
// set closed over dependants, with the glued points) and what hangs on them
// (objetsARedessiner) get their drawing data and display elements again,
// and the figure is repainted.
void rafraichitEnsembleModifie(TfigureKalmetra& f, const TEnsembleObjets& ensemble);

} // namespace km32
