#pragma once
// Helpers shared by the predicates of the property tests: points, lines and
// planes read from the figure's values, vector algebra and the bounds of the
// current tolerance.
//
// Rounding guard: the coordinates of a figure are rounded to a few units in
// the last place of their magnitude, so far from the origin a quantity that
// is exactly zero in the figure's geometry comes out as rounding noise that
// may pass a fixed bound (1e-8 on a triple product, 1e-6 on a distance).
// Every comparison here is therefore made with seuilArrondi(bound, M), M the
// magnitude whose rounding the compared quantity carries, summed from the
// magnitudes of its terms (never from a difference, which could cancel).
// Wherever the bound of the tolerance is larger, it decides, as it does at
// ordinary scale.
#include "model/figure.h"
#include "properties/predicats_test.h"

namespace km32 {

// A line: a point, its unit direction and a second point of it.
struct TDroiteTest {
    V3Test origine;
    V3Test direction;
    V3Test second;
    // The largest magnitude among the coordinates of its points.
    double grandeur = 0;
    // The magnitude whose rounding the unit direction carries: that of the
    // points' coordinates over the distance between them (for a line object
    // those it was built on; 1 for one made otherwise than on two points).
    double grandeurDirection = 1;
};
// A plane normale.X + d = 0 with a unit normal.
struct TPlanTest {
    V3Test normale;
    double d = 0;
    // A point of the plane: the first of its three points, or the foot of
    // the origin for a plane object.
    V3Test origine;
    // The largest magnitude among the coordinates of its points (|d| for a
    // plane object made otherwise than on three points).
    double grandeur = 0;
    // The magnitude whose rounding the unit normal carries: that of the
    // points times the two sides' lengths over the length of their cross
    // product (1 for a plane object made otherwise than on three points).
    double grandeurNormale = 1;
};

// The bound of angles and numbers (0.01 t) and of distances (t / P); fixe
// when the tolerance is 0.
double borneAngle(double fixe);
double borneDistance(const TfigureKalmetra& f, double fixe);

// The largest magnitude among the coordinates of p.
double grandeurPoint(const V3Test& p);
// The constant d of a plane carries the rounding of its points and that of
// its normal over the distance of its point to the origin.
double grandeurConstante(const TPlanTest& p);
// The magnitude whose rounding the distance from p to a line (or plane)
// carries: that of the coordinates of both, and that of the direction (or
// normal) times the distance from p to the line's point.
double grandeurEcart(const V3Test& p, const TDroiteTest& d);
double grandeurEcart(const V3Test& p, const TPlanTest& plan);

// Not an object of the figure, or an undefined one.
bool estIndefini(const TfigureKalmetra& f, int i);
V3Test pointObjet(const TfigureKalmetra& f, int i);
V3Test moins(const V3Test& a, const V3Test& b);
V3Test vectoriel(const V3Test& u, const V3Test& v);
double scalaire(const V3Test& u, const V3Test& v);
double longueur(const V3Test& u);
// Normalises u; false, u unchanged, when it is (nearly) null.
bool unitaire(V3Test& u);

// The line of a pair: two points, or a straight object and 0. False when an
// object is undefined or the pair gives no direction.
bool droiteDe(const TfigureKalmetra& f, int a, int b, TDroiteTest& d);
// The plane of a triple: three points, or a plane object and 0, 0. False
// when an object is undefined or the triple gives no normal.
bool planDe(const TfigureKalmetra& f, int a, int b, int c, TPlanTest& p);

// Collinear by the solver's tolerance when t = 0, else within 0.01 t; in
// both cases within the rounding of magnitude grandeur where that is larger
// (grandeur: the magnitude whose rounding u x v carries, 1 for two unit
// vectors known to the last place).
bool colineaires(const V3Test& u, const V3Test& v, double grandeur);
// The same sense, by memeSensColineaires or memeSensAvecTolerance.
bool memeSens(const V3Test& u, const V3Test& v, double grandeur);
// The two points are one: closer than the rounding of their coordinates
// (and than 1e-10, the length below which a difference gives no direction).
bool pointsConfondusParArrondi(const V3Test& a, const V3Test& b);
// The line through two distinct points.
TDroiteTest droiteParDeuxPoints(const V3Test& a, const V3Test& b);
bool pointSurDroiteTest(const V3Test& p, const TDroiteTest& d, double borne);
bool pointSurPlanTest(const V3Test& p, const TPlanTest& plan);
// a and b differ by less than the bound, or than the rounding of the larger
// where that is larger.
bool valeursProches(double a, double b, double borne);
// Each pair of values differs by less than the bound, or than the rounding
// of the larger of the two where that is larger.
bool valeursEgales(const double* a, const double* b, int n, double borne);

} // namespace km32
