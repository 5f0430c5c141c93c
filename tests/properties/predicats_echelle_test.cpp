// The predicates far from the origin and on large figures: each predicate on
// figures whose geometry is exact in rationals (an orthonormal frame of
// integer vectors, offsets along it), written with the coordinates rounded to
// doubles, from scale 1 to 1e8. A property that holds exactly holds at every
// scale; a point clearly off stays off; and at scale 1 a quantity just below
// the tolerance's bound holds and one just above it fails, as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "banc_proprietes.h"
#include "properties/moteur_test.h"

namespace km32::essais {
namespace {

// A point in the local frame: T + k (a u1 + b u2 + c u3), u1 = (1,2,2)/3,
// u2 = (2,1,-2)/3, u3 = (2,-2,1)/3 (orthonormal, so distances in the frame
// are distances in space).
struct PointLocal {
    char nom;
    long double a, b, c;
};

// Where the figure stands: far from the origin (T of magnitude s, k = 1) or
// grown (T near the origin, k = s).
enum class Placement { Loin, Agrandie };

std::string nombre(long double x) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.21Lg", x);
    return tampon;
}

std::string texteFigure(const std::vector<PointLocal>& points, long double s, Placement placement,
                        const std::string& suite) {
    const long double u[3][3] = {
        {1 / 3.0L, 2 / 3.0L, 2 / 3.0L}, {2 / 3.0L, 1 / 3.0L, -2 / 3.0L}, {2 / 3.0L, -2 / 3.0L, 1 / 3.0L}};
    const bool loin = placement == Placement::Loin;
    const long double T[3] = {(loin ? 0.7L * s : 0) + 0.1L, (loin ? -0.3L * s : 0) + 0.2L,
                              (loin ? 0.45L * s : 0) + 0.3L};
    const long double k = loin ? 1 : s;
    std::string texte = "Figure Kalmetra\n";
    for (const PointLocal& p : points) {
        texte += std::string(1, p.nom) + " point de coordonnées (";
        for (int i = 0; i < 3; ++i) {
            const long double x = T[i] + k * (p.a * u[0][i] + p.b * u[1][i] + p.c * u[2][i]);
            texte += nombre(x) + (i < 2 ? "," : ") dans le repère Rxyz\n");
        }
    }
    return texte + suite + "Fin de la figure";
}

// One geometry: the points for an offset h (in the frame's units, 0 where
// the property holds exactly) and a lever l (how far the points stand from
// each other: 1e6 far apart, 1e3 at ordinary scale), the request, and the bound of the predicate
// at tolerance 0, which h crosses.
struct Geometrie {
    const char* quoi;
    uint8_t code;
    const char* arguments;
    double borne;
    std::vector<PointLocal> (*points)(long double h, long double l);
    const char* suite; // lines after the points
    bool angle;        // h turns a direction (a grown figure keeps it)
};

// A ray or line through A and B (AB = 0.86), P l along it and h aside.
std::vector<PointLocal> loinSurLaDemiDroite(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'B', 0.86L, 0, 0}, {'P', l, h, 0}};
}
// The same with P behind A: never on the ray, always on the line.
std::vector<PointLocal> derriereLOrigine(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'B', 0.86L, 0, 0}, {'P', -l, h, 0}};
}
// P near A on a segment [AB] 2l long.
std::vector<PointLocal> surUnLongSegment(long double h, long double l) {
    return {{'A', -l, 0, 0}, {'B', l, 0, 0}, {'P', 0.3L, h, 0}};
}
// A triangle ABC of sides 1 and P l away from it in its plane, h above.
std::vector<PointLocal> loinDansLePlan(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'B', 1, 0, 0}, {'C', 0, 1, 0}, {'P', 0.7L * l, -0.7L * l, h}};
}
// (AB) along u1 and (CD) along u2 meet at the frame's origin, their points
// 100 away from it; h moves (CD) along u3, the distance between the lines.
std::vector<PointLocal> droitesSecantes(long double h, long double) {
    return {{'A', 100, 0, 0}, {'B', 101, 0, 0}, {'C', 0, 100, h}, {'D', 0, 101, h}};
}
// (CD) turned by h from (AB) about u3: |u x v| = h / sqrt(1 + h^2).
std::vector<PointLocal> droitesParalleles(long double h, long double) {
    return {{'A', 100, 0, 0}, {'B', 101, 0, 0}, {'C', 0, 100, 0}, {'D', 1, 100 + h, 0}};
}
// (CD) along u2 turned by h towards u1: u . v = h / sqrt(1 + h^2).
std::vector<PointLocal> droitesOrthogonales(long double h, long double) {
    return {{'A', 100, 0, 0}, {'B', 101, 0, 0}, {'C', 0, 100, 0}, {'D', h, 101, 0}};
}
// (AB) along u3 against the plane (CDE) of u1 and u2, 100 away: h tilts it.
std::vector<PointLocal> droitePerpendiculaire(long double h, long double) {
    return {{'A', 100, 0, 0}, {'B', 100 + h, 0, 1}, {'C', 0, 0, 0}, {'D', 1, 0, 0}, {'E', 0, 1, 0}};
}
// (AB) along u1 against the plane (CDE) of u1 and u2, 100 away: h tilts it.
std::vector<PointLocal> droiteParallelePlan(long double h, long double) {
    return {{'A', 100, 0, 50}, {'B', 101, 0, 50 + h}, {'C', 0, 0, 0}, {'D', 1, 0, 0}, {'E', 0, 1, 0}};
}
// A, P, B in this order: the line of the first and the last, P l along.
std::vector<PointLocal> alignesLoin(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'P', l, h, 0}, {'B', 0.86L, 0, 0}};
}
// The circle through A, B, C of centre the frame's origin and radius 5; P at
// (3, 4) on it, h further out.
std::vector<PointLocal> surLeCercle(long double h, long double) {
    const long double r = 1 + h / 5;
    return {{'A', 5, 0, 0}, {'B', 0, 5, 0}, {'C', -5, 0, 0}, {'P', 3 * r, 4 * r, 0}};
}
// The sphere of centre O and radius OR = 5; P at (0, 3, 4), h further out.
std::vector<PointLocal> surLaSphere(long double h, long double) {
    const long double r = 1 + h / 5;
    return {{'O', 0, 0, 0}, {'R', 5, 0, 0}, {'P', 0, 3 * r, 4 * r}};
}
// M the midpoint of [AB], l long, h aside.
std::vector<PointLocal> milieuLoin(long double h, long double l) {
    return {{'A', -l, 3, 0}, {'B', l, -3, 0}, {'M', 0, 0, h}};
}
// A and B apart by h.
std::vector<PointLocal> confondus(long double h, long double l) {
    return {{'A', l, 0, 0}, {'B', l, h, 0}};
}
// AB and CD, two segments 3l long, differ by h.
std::vector<PointLocal> distancesEgales(long double h, long double l) {
    return {{'A', -l, 0, 0}, {'B', 2 * l, 0, 0}, {'C', 0, -1.5L * l, 7}, {'D', 0, 1.5L * l + h, 7}};
}
// (CD) on (AB) l further along, h aside.
std::vector<PointLocal> droitesEgales(long double h, long double l) {
    return {{'A', 100, 0, 0}, {'B', 101, 0, 0}, {'C', l, h, 0}, {'D', l + 1, h, 0}};
}
// [AB) and [CD) of one sense, their origins h apart, B l along.
std::vector<PointLocal> demiDroitesEgales(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'B', l, 0, 0}, {'C', 0, h, 0}, {'D', 0.86L, h, 0}};
}
// [AB] and [CD] with D = A and C h from B, l long.
std::vector<PointLocal> segmentsEgaux(long double h, long double l) {
    return {{'A', -0.3L * l, 0, 0}, {'B', 0.7L * l, 0, 0}, {'C', 0.7L * l, h, 0}, {'D', -0.3L * l, 0, 0}};
}
// (AB) l away from the triangle CDE of its plane, h above it.
std::vector<PointLocal> droiteDansLePlan(long double h, long double l) {
    return {{'A', l, -l, h}, {'B', l + 1, -l, h}, {'C', 0, 0, 0}, {'D', 1, 0, 0}, {'E', 0, 1, 0}};
}
// ABC and DEF in one plane, DEF l away and moved h across.
std::vector<PointLocal> plansEgaux(long double h, long double l) {
    return {{'A', 0, 0, 0}, {'B', 1, 0, 0},     {'C', 0, 1, 0},
            {'D', l, l, h}, {'E', l + 1, l, h}, {'F', l, l + 1, h}};
}
// DEF parallel to ABC, 100 above it and l away, tilted by h.
std::vector<PointLocal> plansParalleles(long double h, long double l) {
    return {{'A', 0, 0, 0},   {'B', 1, 0, 0},           {'C', 0, 1, 0},
            {'D', l, 0, 100}, {'E', l + 1, 0, 100 + h}, {'F', l, 1, 100}};
}
// The circle through A, B, C (centre the frame's origin, radius 5) and the
// plane DEF of it, l away, moved h across.
std::vector<PointLocal> cercleDansLePlan(long double h, long double l) {
    return {{'A', 5, 0, 0}, {'B', 0, 5, 0},     {'C', -5, 0, 0},
            {'D', l, l, h}, {'E', l + 1, l, h}, {'F', l, l + 1, h}};
}
// The circles through A, B, C and through D, E, F: one circle of radius 5,
// the second's radius h larger.
std::vector<PointLocal> cerclesEgaux(long double h, long double) {
    const long double r = 1 + h / 5;
    return {{'A', 5, 0, 0},         {'B', 0, 5, 0},      {'C', -5, 0, 0},
            {'D', 3 * r, 4 * r, 0}, {'E', 0, -5 * r, 0}, {'F', 4 * r, -3 * r, 0}};
}

const Geometrie kGeometries[] = {
    {"on a line far along", 1, "P;(AB)", 1e-4, loinSurLaDemiDroite, "", false},
    {"on the line object far along", 1, "P;d", 1e-4, loinSurLaDemiDroite, "d droite (AB)\n", false},
    {"on a ray far along", 3, "P;[AB)", 1e-6, loinSurLaDemiDroite, "", false},
    {"on a long segment", 2, "P;[AB]", 1e-6, surUnLongSegment, "", false},
    {"on a plane far from its points", 11, "P;ABC", 1e-6, loinDansLePlan, "", false},
    {"on the plane object", 11, "P;q", 1e-6, loinDansLePlan, "q plan (ABC)\n", false},
    {"aligned far along", 6, "A;P;B", 1e-4, alignesLoin, "", false},
    {"coplanar lines", 31, "(AB);(CD)", 1e-8, droitesSecantes, "", false},
    {"parallel lines", 22, "(AB);(CD)", 1e-8, droitesParalleles, "", true},
    {"orthogonal lines", 23, "(AB);(CD)", 1e-4, droitesOrthogonales, "", true},
    {"line perpendicular to a plane", 29, "(AB);CDE", 1e-8, droitePerpendiculaire, "", true},
    {"line parallel to a plane", 28, "(AB);CDE", 1e-4, droiteParallelePlan, "", true},
    {"on a circle", 4, "P;c", 1e-4, surLeCercle, "c cercle circonscrit au triangle ABC\n", false},
    {"on a sphere", 12, "P;s", 1e-4, surLaSphere,
     "r = OR\ns sphère de centre O et de rayon r (unité de longueur Uxyz)\n", false},
    {"midpoint", 9, "M;A;B", 1e-6, milieuLoin, "", false},
    {"points coincide", 7, "A;B", 1e-4, confondus, "", false},
    {"equal distances", 61, "d;e", 1e-4, distancesEgales, "d = AB\ne = CD\n", false},
    {"equal lines", 24, "(AB);(CD)", 1e-4, droitesEgales, "", false},
    {"equal rays", 25, "[AB);[CD)", 1e-4, demiDroitesEgales, "", false},
    {"equal segments", 26, "[AB];[CD]", 1e-4, segmentsEgaux, "", false},
    {"line in a plane", 27, "(AB);CDE", 1e-6, droiteDansLePlan, "", false},
    {"equal planes", 41, "ABC;DEF", 1e-4, plansEgaux, "", false},
    {"parallel planes", 42, "ABC;DEF", 1e-4, plansParalleles, "", true},
    {"circle in a plane", 47, "c;DEF", 1e-6, cercleDansLePlan, "c cercle circonscrit au triangle ABC\n",
     false},
    {"equal circles", 46, "c;g", 1e-4, cerclesEgaux,
     "c cercle circonscrit au triangle ABC\ng cercle circonscrit au triangle DEF\n", false},
};

class PredicatsEchelle : public BancProprietes {
  protected:
    bool reponse(const Geometrie& g, long double h, long double l, long double s, Placement placement,
                 uint8_t code) {
        reinitialiseBibliotheque();
        platform::reinitialisePlateforme();
        KMInitialise();
        const std::string texte = texteFigure(g.points(h, l), s, placement, g.suite);
        const int16_t n = figure(texte);
        EXPECT_EQ(KMLigneEnErreur(n), 0) << texte;
        TRequeteTest q{&f(n), code, 0, windows1252DeUtf8(g.arguments)};
        TResultatTest r;
        evalueTestValeursActuelles(q, r);
        EXPECT_TRUE(r.argumentsLus) << texte;
        EXPECT_FALSE(r.indecidable) << texte;
        return r.vrai;
    }
};

// Every predicate, far from the origin and grown, from scale 1 to 1e8: the
// exact property holds, a clear offset fails; at scale 1 half the bound
// holds and twice the bound fails.
TEST_F(PredicatsEchelle, EachPredicateAnswersAtEveryScaleAsTheExactGeometry) {
    const long double echelles[] = {1, 1e2L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};
    for (const Geometrie& g : kGeometries) {
        for (const Placement placement : {Placement::Loin, Placement::Agrandie}) {
            for (const long double s : echelles) {
                const long double k = placement == Placement::Loin ? 1 : s;
                // Clearly off: far above the bound and above any rounding of
                // the coordinates (of magnitude s + l far, s l grown) over
                // lever arms up to l.
                const long double grandeur = placement == Placement::Loin ? s + 1e6L : s * 1e6L;
                const long double loin = (1e-2L + 1e-9L * grandeur * 1e6L) / (g.angle ? 1 : k);
                struct Cas {
                    long double h, l;
                    bool vrai;
                };
                std::vector<Cas> cas = {{0, 1e6L, true}, {loin, 1e6L, false}};
                if (s == 1) cas.insert(cas.end(), {{g.borne / 2, 1e3L, true}, {g.borne * 2, 1e3L, false}});
                for (const Cas& c : cas) {
                    SCOPED_TRACE(std::string(g.quoi) + (placement == Placement::Loin ? " far" : " grown") +
                                 " scale " + nombre(s) + " offset " + nombre(c.h) + " lever " + nombre(c.l));
                    EXPECT_EQ(reponse(g, c.h, c.l, s, placement, g.code), c.vrai);
                }
            }
        }
    }
}

// Lines that meet are secant and not parallel at every scale; parallel
// lines are not secant; a point behind the origin of a ray is not on it.
TEST_F(PredicatsEchelle, SecantLinesAndTheSenseOfARay) {
    auto geometrie = [](const std::string& quoi) -> const Geometrie& {
        for (const Geometrie& g : kGeometries)
            if (quoi == g.quoi) return g;
        throw std::out_of_range(quoi);
    };
    const Geometrie& coplanaires = geometrie("coplanar lines");
    const Geometrie& paralleles = geometrie("parallel lines");
    const Geometrie derriere{"behind the origin", 3, "P;[AB)", 1e-6, derriereLOrigine, "", false};
    for (const long double s : {1.0L, 1e5L, 1e6L, 1e8L}) {
        for (const Placement placement : {Placement::Loin, Placement::Agrandie}) {
            SCOPED_TRACE(nombre(s));
            EXPECT_TRUE(reponse(coplanaires, 0, 1e6L, s, placement, 30));
            EXPECT_FALSE(reponse(coplanaires, 0, 1e6L, s, placement, 22));
            EXPECT_FALSE(reponse(paralleles, 0, 1e6L, s, placement, 30));
            EXPECT_FALSE(reponse(derriere, 0, 1e6L, s, placement, 3));
            EXPECT_TRUE(reponse(derriere, 0, 1e6L, s, placement, 1));
        }
    }
}

// The rows of the report, asked through KMTestParTexte in the three
// languages: lines of the plane x + y + z = 0.3 meeting 1e5 and 1e6 from the
// origin, a point 1e6 along a ray [AB) with AB = 0.86, a point of a plane
// 1e6 away from its three points.
TEST_F(PredicatsEchelle, FarFromTheOriginThroughTheSentences) {
    struct Langue {
        const char* entete;
        const char* point; // #1 name, #2 #3 #4 coordinates
        const char* plan;
        const char* fin;
        const char* coplanaires;
        const char* secantes;
        const char* surDemiDroite;
        const char* surDroite;
        const char* surPlan;
    };
    const Langue langues[] = {
        {"Figure Kalmetra", "%c point de coordonnées (%s,%s,%s) dans le repère Rxyz", "q plan (ABC)",
         "Fin de la figure", "Teste coplanarité des droites (EF) et (GH)",
         "Teste droites (EF) et (GH) sécantes", "Teste point P sur [AB)", "Teste point P sur (AB)",
         "Teste point Q sur q"},
        {"Kalmetra figure (English)", "%c point with coordinates (%s,%s,%s) in coordinate system Rxyz",
         "q plane (ABC)", "End of the figure", "Test: coplanarity of lines (EF) and (GH)",
         "Test: lines (EF) and (GH) intersect", "Test: point P on [AB)", "Test: point P on (AB)",
         "Test: point Q on q"},
        {"Kalmetra Figur (Deutsch)", "%c Punkt mit den Koordinaten (%s,%s,%s) im Koordinatensystem Rxyz",
         "q Ebene (ABC)", "Ende der Figur", "Test: Komplanarheit der Geraden (EF) und (GH)",
         "Test: schneidende Geraden (EF) und (GH)", "Test: Punkt P auf [AB)", "Test: Punkt P auf (AB)",
         "Test: Punkt Q auf q"},
    };
    for (const long double s : {1e5L, 1e6L}) {
        // M = (s, s, 0.3 - 2s) on x + y + z = 0.3; (EF) along (0.6, -0.2, -0.4) and
        // (GH) along (0.3, 0.4, -0.7), both in the plane, their points about 5000
        // away from M and about one step apart.
        const long double M[3] = {s, s, 0.3L - 2 * s};
        const long double uEF[3] = {0.6L, -0.2L, -0.4L}, uGH[3] = {0.3L, 0.4L, -0.7L};
        const long double ecarts[4] = {3700, 3701.3L, -5300, -5301.7L};
        // A, B, C as far from the origin (AB = 0.86), P 1e6 along [AB); Q in
        // the plane ABC, 1e6 from its points.
        const long double A[3] = {0.1L + 0.6L * s, 0.2L - 0.2L * s, 0.3L + 0.5L * s};
        const long double ab[3] = {0.5L, 0.7L, 0}, ac[3] = {0.3L, -0.2L, 0.9L};
        const long double l = std::sqrt(0.74L);
        for (const Langue& lg : langues) {
            std::string texte = std::string(lg.entete) + "\n";
            auto point = [&](char nom, const long double x[3]) {
                char ligne[256];
                std::snprintf(ligne, sizeof ligne, lg.point, nom, nombre(x[0]).c_str(), nombre(x[1]).c_str(),
                              nombre(x[2]).c_str());
                texte += std::string(ligne) + "\n";
            };
            const char noms[4] = {'E', 'F', 'G', 'H'};
            for (int i = 0; i < 4; ++i) {
                const long double* u = i < 2 ? uEF : uGH;
                const long double x[3] = {M[0] + ecarts[i] * u[0], M[1] + ecarts[i] * u[1],
                                          M[2] + ecarts[i] * u[2]};
                point(noms[i], x);
            }
            const long double B[3] = {A[0] + ab[0], A[1] + ab[1], A[2] + ab[2]};
            const long double C[3] = {A[0] + ac[0], A[1] + ac[1], A[2] + ac[2]};
            const long double t = 1e6L / l;
            const long double P[3] = {A[0] + t * ab[0], A[1] + t * ab[1], A[2] + t * ab[2]};
            const long double Q[3] = {A[0] + 6e5L * ab[0] - 8e5L * ac[0], A[1] + 6e5L * ab[1] - 8e5L * ac[1],
                                      A[2] + 6e5L * ab[2] - 8e5L * ac[2]};
            point('A', A);
            point('B', B);
            point('C', C);
            point('P', P);
            point('Q', Q);
            texte += std::string(lg.plan) + "\n" + lg.fin;
            const int16_t n = figure(texte);
            ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
            for (const char* phrase :
                 {lg.coplanaires, lg.secantes, lg.surDemiDroite, lg.surDroite, lg.surPlan})
                EXPECT_EQ(teste(n, phrase), 0) << phrase << "\n" << texte;
            KMdetruitFigureMeme(n);
        }
    }
}

} // namespace
} // namespace km32::essais
