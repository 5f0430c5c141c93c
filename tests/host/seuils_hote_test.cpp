// The stated thresholds of the constructions and of the property tests
// decide wherever the doubles resolve them: each row builds, through the
// host's calls, a figure whose quantity under test (a discriminant, a
// distance to a line or a plane, a mixed product) lies half or twice the
// threshold beyond it, at scales 1 to 1e8 (every coordinate of that
// magnitude). The expected answer comes from the threshold's rule
// evaluated in long double on the very doubles the figure text gives, in
// a form without cancellation. It is asked wherever twice the threshold is
// more than 64 units in the last place of the coordinates; below that the
// doubles cannot say, and only the absence of a crash is asked.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "banc_hote.h"
#include "base/texte.h"

namespace km32::essais {
namespace {

// Points and vectors in long double, from the doubles of the text.
struct L3 {
    long double x = 0, y = 0, z = 0;
};
L3 operator-(L3 a, L3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
long double scalaire(L3 a, L3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
L3 vectoriel(L3 a, L3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double norme(L3 a) {
    return std::sqrt(scalaire(a, a));
}
L3 unitaire(L3 a) {
    const long double n = norme(a);
    return {a.x / n, a.y / n, a.z / n};
}

// A point of the figure: a double triple, placed by the row.
struct P3 {
    double x = 0, y = 0, z = 0;
    L3 l() const { return {x, y, z}; }
};
P3 place(P3 o, double a, P3 u, double b = 0, P3 v = {}, double c = 0, P3 w = {}) {
    return {o.x + a * u.x + b * v.x + c * w.x, o.y + a * u.y + b * v.y + c * w.y,
            o.z + a * u.z + b * v.z + c * w.z};
}

// Three unit directions, pairwise orthogonal, none along an axis of the
// frame: u = (2, 3, 6) / 7, v = (3, -2, 0) / sqrt(13), n = u x v.
const P3 kU{2.0 / 7, 3.0 / 7, 6.0 / 7};
const P3 kV{3 / std::sqrt(13.0), -2 / std::sqrt(13.0), 0};
const P3 kN{kU.y * kV.z - kU.z * kV.y, kU.z* kV.x - kU.x* kV.z, kU.x* kV.y - kU.y* kV.x};

// What a row built: the lines after the first, the points it placed (for
// their magnitude), and the answer expected by the threshold's rule.
struct Figure {
    std::vector<std::string> lignes;
    std::vector<P3> points;
    bool depasse = false; // the quantity lies beyond the threshold
};

struct Ligne {
    Figure& f;
    // A free point written with 17 digits, so that the text gives back
    // the double itself.
    P3 point(const std::string& nom, P3 p) {
        char ligne[200];
        std::snprintf(ligne, sizeof ligne, "Objet libre %s, paramètres: %.17g, %.17g, %.17g", nom.c_str(),
                      p.x, p.y, p.z);
        f.lignes.push_back(nom + " point libre dans l'espace");
        f.lignes.push_back(ligne);
        f.points.push_back(p);
        return p;
    }
    void operator()(const std::string& l) { f.lignes.push_back(l); }
};

// The row's answer read through the host: 0 for defined (or a test that
// holds), else the reason (or 52 for a test that fails now).
struct Rangee {
    const char* quoi;
    double seuil;
    // Builds the figure at scale s with the quantity at k times the
    // threshold beyond it (k = 0.5 or 2), and says which answer it expects.
    std::function<void(double s, double k, Figure&)> construit;
    // The object whose reason is read, or the test sentence asked.
    std::string objet, test;
    int32_t raison; // expected when the quantity passes the threshold
};

// The base point of every figure at scale s: far from the origin on no
// axis.
P3 base(double s) {
    return {s, 0.7 * s, 0.3 * s};
}

// A line through base + d n, along u, its two points at s on either side.
void droite(Ligne& l, double s, double d, const std::string& a, const std::string& b) {
    l.point(a, place(base(s), d, kN, -s, kU));
    l.point(b, place(base(s), d, kN, s, kU));
}

const std::vector<Rangee>& rangees() {
    static const std::vector<Rangee> r = {
        // Line and sphere: the discriminant R^2 - d^2, d the distance from
        // the centre to the line, below -1e-6 gives 499.
        {"line and sphere, 499", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             const double d = std::sqrt(1 + k * 1e-6);
             droite(l, s, d, "A", "B");
             const P3 O = l.point("O", base(s));
             l("s sphère de centre O et de rayon 1 (unité de longueur Uxyz)");
             l("E point d'intersection 1 de la droite (AB) et de la sphère s");
             const L3 u = unitaire(f.points[1].l() - f.points[0].l());
             const long double h = norme(vectoriel(O.l() - f.points[0].l(), u));
             f.depasse = 1 - h * h < -1e-6L;
         },
         "E", "", 499},
        // Line and circle in one plane: the same discriminant, 446. The
        // plane is horizontal (every point at the same height), so that its
        // normal is exact and the line lies in it as the doubles give it.
        {"line and circle, 446", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             const P3 uh{0.6, 0.8, 0}, nh{-0.8, 0.6, 0};
             const double d = std::sqrt(1 + k * 1e-6);
             l.point("A", place(base(s), d, nh, -s, uh));
             l.point("B", place(base(s), d, nh, s, uh));
             const P3 O = l.point("O", base(s));
             l.point("P", place(base(s), 1, uh));
             l.point("Q", place(base(s), 1, nh));
             l("c cercle de centre O et de rayon 1 dans le plan (OPQ) (unité Uxyz)");
             l("E point d'intersection 1 de la droite (AB) et du cercle c");
             const L3 u = unitaire(f.points[1].l() - f.points[0].l());
             const long double h = norme(vectoriel(O.l() - f.points[0].l(), u));
             f.depasse = 1 - h * h < -1e-6L;
         },
         "E", "", 446},
        // Two coplanar circles of radius 1 whose centres are 2 + e apart:
        // the squared half chord 1 - (l/2)^2 below -1e-6 gives 447.
        {"two circles, 447", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             // 2 + e = 2 sqrt(1 + k 1e-6), the half chord's square -k 1e-6.
             const double e = 2 * k * 1e-6 / (std::sqrt(1 + k * 1e-6) + 1);
             const P3 O1 = l.point("O", base(s));
             const P3 O2 = l.point("P", place(base(s), 2 + e, kU));
             l.point("Q", place(base(s), 1, kV));
             l("c cercle de centre O et de rayon 1 dans le plan (OPQ) (unité Uxyz)");
             l("d cercle de centre P et de rayon 1 dans le plan (OPQ) (unité Uxyz)");
             l("E point d'intersection 1 des cercles c et d");
             const long double m = norme(O2.l() - O1.l());
             // r1^2 - a^2 with r1 = r2 = 1: (2 - m) m m (m + 2) / (4 m^2).
             f.depasse = (2 - m) * (m + 2) / 4 < -1e-6L;
         },
         "E", "", 447},
        // Two lines at a distance d, perpendicular: |(u x v).w| above 1e-8
        // gives 479.
        {"two lines, 479", 1e-8,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             droite(l, s, 0, "A", "B");
             const P3 C = l.point("C", place(base(s), k * 1e-8, kN, -s, kV));
             const P3 D = l.point("D", place(base(s), k * 1e-8, kN, s, kV));
             l("E point d'intersection des droites (AB) et (CD)");
             const L3 c = vectoriel(unitaire(f.points[1].l() - f.points[0].l()), unitaire(D.l() - C.l()));
             f.depasse = std::fabs(scalaire(c, C.l() - f.points[0].l())) > 1e-8L;
         },
         "E", "", 479},
        // A rotation by an axis and two points: a point closer than 1e-10
        // to the axis gives 470.
        {"rotation by an axis and two points, 470", 1e-10,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             droite(l, s, 0, "A", "B");
             // The distance is 1e-10 / k, so that k = 2 lies below the
             // threshold and k = 0.5 above it, as for every other row.
             const P3 P = l.point("P", place(base(s), 1e-10 / k, kN));
             l.point("Q", place(base(s), 1, kV));
             l("r rotation définie par l'axe (AB) et les points P et Q");
             const L3 u = unitaire(f.points[1].l() - f.points[0].l());
             f.depasse = norme(vectoriel(P.l() - f.points[0].l(), u)) < 1e-10L;
         },
         "r", "", 470},
        // An arc by an axis, an origin and an end: an end farther than
        // 1e-6 from the origin's plane across the axis gives 490.
        {"arc with its end off its plane, 490", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             droite(l, s, 0, "A", "B");
             const P3 P = l.point("P", place(base(s), 1, kV));
             const P3 Q = l.point("Q", place(base(s), 1, kN, k * 1e-6, kU));
             l("a arc de cercle d'axe (AB), d'origine P et d'extrémité Q");
             const L3 u = unitaire(f.points[1].l() - f.points[0].l());
             f.depasse = !(std::fabs(scalaire(u, Q.l() - P.l())) < 1e-6L);
         },
         "a", "", 490},
        // A circle by plane, centre and radius: a centre farther than
        // 1e-6 from the plane gives 484.
        {"circle with its centre off its plane, 484", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             const P3 P = l.point("P", base(s)), Q = l.point("Q", place(base(s), s, kU)),
                      R = l.point("R", place(base(s), s, kV));
             const P3 C = l.point("C", place(base(s), k * 1e-6, kN, 1, kU, 1, kV));
             l("c cercle de centre C et de rayon 1 dans le plan (PQR) (unité Uxyz)");
             const L3 n = unitaire(vectoriel(Q.l() - P.l(), R.l() - P.l()));
             f.depasse = std::fabs(scalaire(n, C.l() - P.l())) > 1e-6L;
         },
         "c", "", 484},
        // A polyhedron given by the corners of a box and a ninth vertex
        // beyond the centre of one face: within 1e-6 of the face it lies
        // inside that face (503); beyond it, it is a corner of the hull.
        {"polyhedron vertex near a face, 503", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             std::string sommets;
             for (int c = 0; c < 8; ++c) {
                 const std::string nom = "S" + std::to_string(c);
                 l.point(nom, place(base(s), c & 1 ? 2 : 0, {1, 0, 0}, c & 2 ? 2 : 0, {0, 1, 0},
                                    c & 4 ? 2 : 0, {0, 0, 1}));
                 sommets += nom + ",";
             }
             const P3 T = l.point("T", place(base(s), 1, {1, 0, 0}, 1, {0, 1, 0}, 2 + k * 1e-6, {0, 0, 1}));
             l("p polyèdre convexe de sommets " + sommets + "T");
             // The top face is the plane z = base.z + 2 as the doubles give it.
             f.depasse = !(std::fabs(T.l().z - (long double)(f.points[4].z)) > 1e-6L);
         },
         "p", "", 503},
        // The property test of lines coplanar on the current values:
        // |(u x v).w| below 1e-8 holds, else 52.
        {"test: lines coplanar, 1e-8", 1e-8,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             droite(l, s, 0, "A", "B");
             const P3 C = l.point("C", place(base(s), k * 1e-8, kN, -s, kV));
             const P3 D = l.point("D", place(base(s), k * 1e-8, kN, s, kV));
             const L3 c = vectoriel(unitaire(f.points[1].l() - f.points[0].l()), unitaire(D.l() - C.l()));
             f.depasse = !(std::fabs(scalaire(c, C.l() - f.points[0].l())) < 1e-8L);
         },
         "", "Teste coplanarité des valeurs des droites (AB) et (CD)", 52},
        // The property test of a point on a plane: a distance below 1e-6
        // holds for the current values, else 52.
        {"test: point on a plane, 1e-6", 1e-6,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             const P3 P = l.point("P", base(s)), Q = l.point("Q", place(base(s), s, kU)),
                      R = l.point("R", place(base(s), s, kV));
             const P3 D = l.point("D", place(base(s), k * 1e-6, kN, 1, kU, 1, kV));
             l("p plan (PQR)");
             const L3 n = unitaire(vectoriel(Q.l() - P.l(), R.l() - P.l()));
             f.depasse = !(std::fabs(scalaire(n, D.l() - P.l())) < 1e-6L);
         },
         "", "Teste point D sur p", 52},
        // The property test of a point on a line: a distance below 1e-4
        // holds for the current values, else 52.
        {"test: point on a line, 1e-4", 1e-4,
         [](double s, double k, Figure& f) {
             Ligne l{f};
             droite(l, s, 0, "A", "B");
             const P3 P = l.point("P", place(base(s), k * 1e-4, kN, 1, kU));
             const L3 u = unitaire(f.points[1].l() - f.points[0].l());
             f.depasse = !(norme(vectoriel(P.l() - f.points[0].l(), u)) < 1e-4L);
         },
         "", "Teste point P sur (AB)", 52},
    };
    return r;
}

class SeuilsHote : public BancHote {
  protected:
    int32_t numero(int16_t n, const std::string& nom) {
        for (int32_t i = 1; i <= KMNombreObjets(n); ++i)
            if (texteDeBloc(KMNomObjetDeNumero(n, i)) == nom) return i;
        return 0;
    }
};

constexpr double kEchelles[] = {1, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

TEST_F(SeuilsHote, TheStatedThresholdsDecideWhereverTheDoublesResolveThem) {
    for (const Rangee& r : rangees())
        for (const double s : kEchelles)
            for (bool depasseALaMoitie = false; const double k : {0.5, 2.0}) {
                SCOPED_TRACE(std::string(r.quoi) + " at " + std::to_string(s) + ", " + std::to_string(k) +
                             " times the threshold");
                Figure f;
                r.construit(s, k, f);
                std::vector<std::string> lignes = {"Figure Kalmetra"};
                lignes.insert(lignes.end(), f.lignes.begin(), f.lignes.end());
                const int16_t n = KMCreeFigEtRenvoieNumero(
                    hote, nullptr, windows1252DeUtf8(texteDeLignes(lignes)).c_str(), nullptr);
                ASSERT_GT(n, 0);
                int32_t reponse = 0;
                if (!r.test.empty()) {
                    reponse = KMTestParTexte(n, windows1252DeUtf8(r.test).c_str());
                    // Holding on the current values, a test on free points
                    // may still fail when they move (53).
                    if (reponse == 53) reponse = 0;
                } else {
                    const int32_t i = numero(n, r.objet);
                    ASSERT_GT(i, 0);
                    reponse = KMRaisonObjetNonDefini(n, i);
                }
                double grandeur = 0;
                for (const P3& p : f.points)
                    grandeur = std::max({grandeur, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
                const double ulp = std::nextafter(grandeur, HUGE_VAL) - grandeur;
                if (2 * r.seuil > 64 * ulp) {
                    EXPECT_EQ(reponse, f.depasse ? r.raison : 0);
                    // Half and twice the threshold lie on either side of it.
                    if (k > 1) {
                        EXPECT_NE(f.depasse, depasseALaMoitie);
                    }
                }
                depasseALaMoitie = f.depasse;
                KMDetruitFigure(n);
            }
}

// The measure of the distance from a point to a line: a point d from a line
// whose points lie s away, d from 1e-5 to 1, measures d within the
// rounding of coordinates of magnitude s (no difference of squares of far
// lengths).
TEST_F(SeuilsHote, TheDistanceFromAPointToALineKeepsItsDigitsFarAlongTheLine) {
    for (const double s : kEchelles)
        for (const double d : {1e-5, 1e-3, 1.0}) {
            SCOPED_TRACE(std::to_string(s) + ", " + std::to_string(d));
            Figure f;
            Ligne l{f};
            droite(l, s, 0, "A", "B");
            const P3 P = l.point("P", place(base(s), d, kN, 0.5 * s, kU));
            l("e distance du point P à la droite (AB) (unité de longueur Uxyz)");
            std::vector<std::string> lignes = {"Figure Kalmetra"};
            lignes.insert(lignes.end(), f.lignes.begin(), f.lignes.end());
            const int16_t n = KMCreeFigEtRenvoieNumero(
                hote, nullptr, windows1252DeUtf8(texteDeLignes(lignes)).c_str(), nullptr);
            ASSERT_GT(n, 0);
            const L3 u = unitaire(f.points[1].l() - f.points[0].l());
            const long double attendue = norme(vectoriel(P.l() - f.points[0].l(), u));
            const double g = 3 * s;
            EXPECT_NEAR(KMValeurScalaireDouble(n, "e"), double(attendue),
                        16 * (std::nextafter(g, HUGE_VAL) - g));
            KMDetruitFigure(n);
        }
}

} // namespace
} // namespace km32::essais
