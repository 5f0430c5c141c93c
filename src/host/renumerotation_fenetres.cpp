// The host windows that hold objects of a figure follow a renumbering of
// its objects (model/renumerotation.h): each keeps naming the objects it
// named, and an object that goes is named no more (0).
#include "host/fenetres/fonction_valeurs.h"
#include "host/fenetres/rappels/choix_rappels.h"
#include "host/fenetres/rappels/fenetre_rappels.h"
#include "host/fenetres/tableau_valeurs.h"
#include "model/services_hote.h"

namespace km32 {

namespace {

void suit(uint8_t& x, const TRenumerotation& r) {
    x = r(x);
}

void suit(std::vector<uint8_t>& v, const TRenumerotation& r) {
    for (uint8_t& x : v)
        suit(x, r);
}

} // namespace

void suitRenumerotationFenetres(const TfigureKalmetra& f, const TRenumerotation& r) {
    const int16_t numero = int16_t(f.numeroFigure);
    if (numero == 0) return;
    if (TFenetreDuTableauDeValeurs* t = fenetreTableauDeValeurs(); t && t->numeroFigure == numero) {
        suit(t->objetCommande, r);
        suit(t->variable, r);
        suit(t->colonnes, r);
        suit(t->aRecalculer, r);
    }
    if (TFenetreValFon* v = fenetreFonctionParValeurs(); v && v->numeroFigure == numero)
        suit(v->objetRedefini, r);
    if (TFenRaPour* c = choixRappels(); c && c->numeroFigure == numero) {
        suit(c->objets, r);
        c->designables = ensembleRenumerote(c->designables, r);
    }
    if (TKMrappels* k = fenetreRappels(); k && k->numeroFigure == numero)
        for (TEnsembleObjets* e : {&k->predefinis, &k->crees, &k->affichages, &k->commandes})
            *e = ensembleRenumerote(*e, r);
}

} // namespace km32
