// The README's table of limits, read from README.md as it stands: each limit
// a row states is met at the limit and refused (or, where the row says so,
// taken at the bound) one past it, through the C interface. A row with no
// check of its own fails, so the table and the library cannot drift apart.
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "banc_hote.h"
#include "fichier_essai.h"
#include "text/annulation.h"

namespace km32::essais {
namespace {

const std::string kDepot = std::string(KM32_EXAMPLES) + "/..";

struct Ligne {
    std::string quoi, limite;
};

// The rows of the table under "## Limits": what, then the limit.
std::vector<Ligne> lignesDesLimites() {
    const std::string readme = contenuFichier(kDepot + "/README.md");
    std::vector<Ligne> lignes;
    // The "\n" before the heading means a heading on the README's very first line is not found; no
    // section yields no rows, and the size check after the call then fails the test.
    const std::size_t section = readme.find("\n## Limits");
    if (section == std::string::npos) return lignes;
    // The substring starts at the heading's own line, so the first getline below consumes the
    // heading itself.
    std::istringstream in(readme.substr(section + 1));
    std::string l;
    std::getline(in, l); // the heading
    bool dansLaTable = false;
    while (std::getline(in, l)) {
        // Lines before the table are skipped; the first non-"|" line after a table row ends the
        // table, so text or a later table further down is never read.
        if (l.rfind("|", 0) != 0) {
            if (dansLaTable) break;
            continue;
        }
        dansLaTable = true;
        // Only the first " | " splits the row. For "| a | b |", milieu is 3, quoi is substr(2, 1)
        // = "a" and limite is "b |", trimmed below to "b". The first cell therefore must not
        // contain " | ".
        const std::size_t milieu = l.find(" | ");
        if (milieu == std::string::npos) continue;
        Ligne r{l.substr(2, milieu - 2), l.substr(milieu + 3)};
        // Assumes the row ends exactly in " |"; trailing spaces after the last bar would leave
        // part of the bar in limite.
        if (r.limite.size() >= 2) r.limite.resize(r.limite.size() - 2); // " |"
        // Drops the header row, whose first cell is "what", and the dashed separator row.
        if (r.quoi == "what" || r.quoi.rfind("---", 0) == 0) continue;
        lignes.push_back(r);
    }
    return lignes;
}

// The whole number of the first group of motif in texte, its thousands'
// commas dropped; -1 (and a failure) when the row does not say it.
long nombre(const std::string& texte, const std::string& motif) {
    std::smatch m;
    // A motif that starts with ^ is anchored at the start of the limit cell, not at the start of a
    // README line.
    if (!std::regex_search(texte, m, std::regex(motif))) {
        // Non-fatal: the check goes on with -1, so later expectations fail too rather than the
        // whole test stopping.
        ADD_FAILURE() << "the row does not say /" << motif << "/: " << texte;
        return -1;
    }
    std::string chiffres;
    // Commas are dropped before conversion, so "1,024" becomes "1024" and then 1024.
    for (const char c : std::string(m[1]))
        if (c != ',') chiffres += c;
    return std::stol(chiffres);
}

// Concatenates n copies of t; n of zero or less gives an empty string.
std::string repete(const std::string& t, int n) {
    std::string r;
    for (int k = 0; k < n; ++k)
        r += t;
    return r;
}

class LimitesReadme : public BancHote {
  protected:
    void SetUp() override {
        BancHote::SetUp();
        KMImposeGraineHasard(1);
    }
    // Uses EXPECT, not ASSERT, so a failed creation still returns its value (0 or less) to the
    // caller.
    int16_t figureDe(const std::string& texte) {
        const int16_t f = KMCreeFigEtRenvoieNumero(hote, nullptr, texte.c_str(), nullptr);
        EXPECT_GT(f, 0);
        return f;
    }
    // The line a text fails at (0: none), the figure destroyed.
    int32_t echecDe(const std::string& texte) {
        const int16_t f = figureDe(texte);
        // -2 marks a figure that could not be created, so it can never be mistaken for 0 (no
        // error) or for a line number.
        const int32_t r = f > 0 ? KMLigneEnErreur(f) : -2;
        if (f > 0) KMDetruitFigure(f);
        return r;
    }
    // Runs one line on figure f: true when it is taken.
    bool prend(int16_t f, const std::string& ligne) {
        // Whether the line was taken is judged only by the figure's error line after it runs.
        KMExecuteLigneFig(f, ligne.c_str());
        return KMLigneEnErreur(f) == 0;
    }
    // Fills the figure's counter up to limite exactly with lines of grand
    // (as many as fit) and then of petit, each adding one; then checks that
    // one more line of petit is refused and leaves the counter at limite.
    void remplitJusqua(int16_t f, const std::function<int()>& compteur, int limite,
                       const std::function<std::string(int)>& grand,
                       const std::function<std::string(int)>& petit) {
        int k = 0;
        const int avant = compteur();
        // The first grand line measures pas, the step one grand line adds; every later grand line
        // is assumed to add the same.
        ASSERT_TRUE(prend(f, grand(k++)));
        const int pas = compteur() - avant;
        ASSERT_GT(pas, 0);
        // Adds grand lines while one more still fits. With avant 0, pas 27 and limite 100, the
        // counter goes 27, 54, 81; 81 + 27 = 108 > 100 stops it. Then 19 petit lines bring it to
        // 100, and the 101st is refused.
        while (compteur() + pas <= limite)
            ASSERT_TRUE(prend(f, grand(k++))) << compteur();
        while (compteur() < limite) {
            const int c = compteur();
            ASSERT_TRUE(prend(f, petit(k++))) << c;
            // Each petit line must add exactly one, or the counter could jump past limite without
            // ever being equal to it.
            ASSERT_EQ(compteur(), c + 1) << petit(k - 1);
        }
        EXPECT_EQ(compteur(), limite);
        // The line past the limit must be refused and must leave the counter where it was.
        EXPECT_FALSE(prend(f, petit(k++))) << "one past " << limite;
        EXPECT_EQ(compteur(), limite);
    }
};

// The figure text of a construction block of exactly taille characters
// from its first line to the "]" of its end line, padded with remarks,
// followed by a line that uses it; commentaire, when given, is its comment.
std::string texteAvecBloc(std::size_t taille, const std::string& commentaire = std::string()) {
    const std::string debut = "D\xE9"
                              "but de [Milieu]\r\nX point donn\xE9\r\nY point donn\xE9\r\n"
                              "M milieu du segment [XY]\r\n";
    const std::string fin = "Description de l'interface\r\nM milieu de X et Y\r\nX:\r\nY:\r\nM:\r\n" +
                            (commentaire.empty() ? std::string() : commentaire + "\r\n") + "Fin de [Milieu]";
    std::string remplissage;
    // reste is what the remark lines must fill between the block's fixed first and last parts.
    long reste = long(taille) - long(debut.size() + fin.size());
    while (reste > 0) {
        // A remark of n characters ("%" and n - 1 x's) costs n + 2 with its CRLF. For reste 50: n
        // = 48, so one line of 50 brings reste to 0.
        const long n = reste > 204 ? 200 : reste - 2;
        // A remark needs "%" and at least one character after it, so a remainder too small for
        // that is left unfilled; the check below then fails.
        if (n < 2) break;
        remplissage += "%" + std::string(std::size_t(n - 1), 'x') + "\r\n";
        reste -= n + 2;
    }
    EXPECT_EQ(reste, 0) << taille;
    return "Figure Kalmetra\r\n" + debut + remplissage + fin +
           "\r\nA point de coordonn\xE9"
           "es (0,0,0) dans le rep\xE8"
           "re Rxyz\r\n"
           "B point de coordonn\xE9"
           "es (2,0,0) dans le rep\xE8"
           "re Rxyz\r\nI milieu de A et B\r\n";
}

TEST_F(LimitesReadme, EveryLimitOfTheReadmeIsMetAtTheLimitAndRefusedOnePast) {
    const std::string entete = "Figure Kalmetra\r\n";
    // Keyed by the first cell of a table row; the loop at the end fails any row whose cell matches
    // no key exactly.
    std::map<std::string, std::function<void(const std::string&)>> verifications;

    verifications["figures at once"] = [&](const std::string& r) {
        const long n = nombre(r, R"(^([\d,]+) \(figure numbers)");
        std::vector<int16_t> figures;
        // Each figure is created with host 0 from the header alone; each must get a positive
        // number.
        for (long k = 0; k < n; ++k) {
            figures.push_back(KMCreeFigEtRenvoieNumero(0, nullptr, entete.c_str(), nullptr));
            EXPECT_GT(figures.back(), 0) << k;
        }
        const int16_t deTrop = KMCreeFigEtRenvoieNumero(0, nullptr, entete.c_str(), nullptr);
        // The figure one past the count must be refused (0 or less); if it was made anyway, it is
        // destroyed so later checks start clean.
        EXPECT_LE(deTrop, 0);
        if (deTrop > 0) KMDetruitFigure(deTrop);
        for (const int16_t f : figures)
            if (f > 0) KMDetruitFigure(f);
    };

    verifications["objects in a figure"] = [&](const std::string& r) {
        const long total = nombre(r, R"(^([\d,]+),)"), internes = nombre(r, R"(the (\d+) built-in)"),
                   parLeTexte = nombre(r, R"(\((\d+) created by its text\))");
        // The row's total must split into built-in objects plus those the text creates.
        EXPECT_EQ(total - internes, parLeTexte);
        std::string texte = entete;
        for (long k = 1; k <= parLeTexte; ++k)
            texte += "n" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
        const int16_t f = figureDe(texte);
        EXPECT_EQ(KMLigneEnErreur(f), 0);
        // The count includes the built-in objects, so it is compared with the row's total, not
        // with parLeTexte.
        EXPECT_EQ(figure(f).nombreObjets, total);
        KMDetruitFigure(f);
        EXPECT_EQ(echecDe(texte + "z = 1\r\n"), parLeTexte + 2);
    };

    verifications["numbers held by a figure's objects"] = [&](const std::string& r) {
        const long valeurs = nombre(r, R"(^([\d,]+) values)"),
                   constantes = nombre(r, R"(([\d,]+) constants of)"),
                   expressions = nombre(r, R"(([\d,]+) expressions;)"),
                   octets = nombre(r, R"(([\d,]+) bytes of compiled)");
        const auto petit = [](int k) { return "w" + std::to_string(k) + " = 1"; };
        {
            SCOPED_TRACE("values");
            const int16_t f = figureDe(entete + "A point de coordonn\xE9"
                                                "es (0,0,0) dans le rep\xE8"
                                                "re Rxyz\r\n");
            // Each symmetry line is the grand step for values; "w = 1" lines then add one value
            // each up to the exact limit.
            remplitJusqua(
                f, [&] { return figure(f).valeursUtilisees; }, int(valeurs),
                [](int k) { return "h" + std::to_string(k) + " sym\xE9trie de centre A"; }, petit);
            KMDetruitFigure(f);
        }
        {
            SCOPED_TRACE("expressions");
            const int16_t f = figureDe(entete);
            remplitJusqua(
                f, [&] { return figure(f).expressionsUtilisees; }, int(expressions),
                [](int k) {
                    return "P" + std::to_string(k) +
                           " point de coordonn\xE9"
                           "es (1,2,3) dans le rep\xE8"
                           "re Rxyz";
                },
                petit);
            KMDetruitFigure(f);
        }
        // The row's examples: what a line of each costs.
        std::smatch m;
        const std::string texteR = r;
        ASSERT_TRUE(std::regex_search(texteR, m,
                                      std::regex(R"(`(v = a\*[^`]*)` \((\d+) constants in (\d+) bytes\))")));
        // Copied out before the second search reuses m.
        const std::string produits = m[1];
        const int constantesProduits = std::stoi(m[2]), octetsProduits = std::stoi(m[3]);
        ASSERT_TRUE(std::regex_search(texteR, m,
                                      std::regex(R"(`(v = g\([^`]*)` \((\d+) constants in (\d+) bytes\))")));
        const std::string appels = m[1];
        const int constantesAppels = std::stoi(m[2]), octetsAppels = std::stoi(m[3]);
        const long lignesPleines = nombre(r, R"(so (\d+) lines)"),
                   constantesPleines = nombre(r, R"(with (\d+) constants)");
        // Defines a and g, which both cited examples name.
        const std::string debut = entete + "a = 1\r\ng fonction: (x,y,z)|->x+y+z\r\n";
        const auto nomme = [](const std::string& ligne, int k) {
            // Replaces the cited line's leading "v" with a numbered name: "v = a*2" with k 3
            // becomes "v3 = a*2".
            return "v" + std::to_string(k) + ligne.substr(1);
        };
        {
            SCOPED_TRACE("bytes");
            const int16_t f = figureDe(debut);
            TfigureKalmetra& g = figure(f);
            // Costs are taken as differences, so the bytes and constants of a and g themselves do
            // not count.
            const int octetsAvant = g.octetsOperandesUtilises, constantesAvant = g.constantesUtilisees;
            ASSERT_TRUE(prend(f, nomme(appels, 0)));
            EXPECT_EQ(g.octetsOperandesUtilises - octetsAvant, octetsAppels);
            EXPECT_EQ(g.constantesUtilisees - constantesAvant, constantesAppels);
            KMDetruitFigure(f);
            // Without the function, whose own expression takes bytes.
            const int16_t h = figureDe(entete + "a r\xE9"
                                                "el libre\r\n");
            TfigureKalmetra& p = figure(h);
            const int base = p.octetsOperandesUtilises;
            // The row's byte limit must equal what the figure starts with plus lignesPleines
            // product lines at their cited cost.
            EXPECT_EQ(base + lignesPleines * octetsProduits, octets);
            for (int k = 0; k < lignesPleines; ++k)
                ASSERT_TRUE(prend(h, nomme(produits, k))) << k;
            EXPECT_EQ(p.octetsOperandesUtilises, octets);
            EXPECT_EQ(p.constantesUtilisees, constantesPleines);
            EXPECT_EQ(constantesPleines, lignesPleines * constantesProduits);
            // One more product line past the full count must be refused, and the byte count must
            // not move.
            EXPECT_FALSE(prend(h, nomme(produits, int(lignesPleines))));
            EXPECT_EQ(p.octetsOperandesUtilises, octets);
            KMDetruitFigure(h);
        }
        {
            SCOPED_TRACE("constants");
            // Calls of g take the constants three by three: 27 to a line.
            const auto grand = [](int k) {
                std::string t = "v" + std::to_string(k) + " = ";
                for (int c = 0; c < 9; ++c)
                    t += std::string(c ? "+" : "") + "g(" + std::to_string(101 + 3 * c) + "," +
                         std::to_string(102 + 3 * c) + "," + std::to_string(103 + 3 * c) + ")";
                return t;
            };
            const int16_t f = figureDe(debut);
            remplitJusqua(
                f, [&] { return figure(f).constantesUtilisees; }, int(constantes), grand,
                [](int k) { return "w" + std::to_string(k) + " = a*101"; });
            // Filling the constants must not push the bytes over their own limit.
            EXPECT_LE(figure(f).octetsOperandesUtilises, octets);
            KMDetruitFigure(f);
        }
    };

    verifications["an expression"] = [&](const std::string& r) {
        const long operations = nombre(r, R"(^(\d+) operations)");
        EXPECT_EQ(echecDe(entete + "v = 1" + repete("+0", int(operations)) + "\r\n"), 0);
        EXPECT_EQ(echecDe(entete + "v = 1" + repete("+0", int(operations) + 1) + "\r\n"), 2);
    };

    verifications["objects named in an expression"] = [&](const std::string& r) {
        const long distincts = nombre(r, R"(^(\d+) distinct objects)"),
                   seuls = nombre(r, R"((\d+) numbers fit)"),
                   points = nombre(r, R"((\d+) points with 1 number)"),
                   trop = nombre(r, R"(not (\d+) points)");
        // The row states both counts; numbers alone are expected to fit up to the distinct-object
        // limit.
        EXPECT_EQ(seuls, distincts);
        EXPECT_EQ(trop, points + 1);
        // n numbers and p points, and v naming them all (the points by
        // the distances of pairs of them).
        const auto nommant = [&](long n, long p) {
            std::string texte = entete, expression;
            for (long k = 0; k < n; ++k) {
                texte += "n" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
                expression += (expression.empty() ? "" : "+") + std::string("n") + std::to_string(k);
            }
            for (long k = 0; k < p; ++k)
                texte += "P" + std::to_string(k) +
                         " point de coordonn\xE9"
                         "es (" +
                         std::to_string(k) +
                         ",0,0) dans le rep\xE8"
                         "re Rxyz\r\n";
            // Points are named in pairs through dist; for odd p the last pair wraps to P0. With p
            // = 3 this gives dist(P0,P1)+dist(P2,P0).
            for (long k = 0; k < p; k += 2)
                expression += (expression.empty() ? "" : "+") + std::string("dist(P") + std::to_string(k) +
                              ",P" + std::to_string((k + 1) % p) + ")";
            return texte + "v = " + expression + "\r\n";
        };
        EXPECT_EQ(echecDe(nommant(seuls, 0)), 0);
        EXPECT_NE(echecDe(nommant(seuls + 1, 0)), 0);
        EXPECT_EQ(echecDe(nommant(1, points)), 0);
        // No numbers here, only the points, so the failure comes from the point count alone.
        EXPECT_NE(echecDe(nommant(0, trop)), 0);
    };

    verifications["constants in an expression"] = [&](const std::string& r) {
        const long distincts = nombre(r, R"(^(\d+) distinct numbers)");
        std::vector<std::string> cites;
        const std::regex cite("`(v = [^`]*)`");
        for (std::sregex_iterator i(r.begin(), r.end(), cite), f; i != f; ++i)
            cites.push_back((*i)[1]);
        // Exactly two quoted expressions are expected: one one past the limit, one within it.
        ASSERT_EQ(cites.size(), 2u) << r;
        // t numbers summed take t constants and t - 1 partial sums.
        const auto compte = [](const std::string& e) {
            // "v = 1+2+3" has two "+", giving 2 * 2 + 1 = 5 constants and partial sums.
            return long(std::count(e.begin(), e.end(), '+')) * 2 + 1;
        };
        EXPECT_EQ(compte(cites[0]), distincts + 1) << cites[0];
        EXPECT_LE(compte(cites[1]), distincts) << cites[1];
        EXPECT_EQ(echecDe(entete + cites[0] + "\r\n"), 2);
        EXPECT_EQ(echecDe(entete + cites[1] + "\r\n"), 0);
    };

    verifications["a line of a figure text"] = [&](const std::string& r) {
        const long caracteres = nombre(r, R"(^(\d+) characters)"),
                   bloc = nombre(r, R"(block: under ([\d,]+) characters)");
        EXPECT_EQ(echecDe(entete + "%" + std::string(std::size_t(caracteres - 1), 'x') + "\r\n"), 0);
        EXPECT_EQ(echecDe(entete + "%" + std::string(std::size_t(caracteres), 'x') + "\r\n"), 2);
        // The row says "under" bloc, so bloc - 1 characters is the largest block taken.
        EXPECT_EQ(echecDe(texteAvecBloc(std::size_t(bloc - 1))), 0);
        EXPECT_EQ(echecDe(texteAvecBloc(std::size_t(bloc))), 2);
    };

    verifications["a figure text or file"] = [&](const std::string& r) {
        const long sous = nombre(r, R"(^under ([\d,]+) characters)");
        const std::string fichier =
            ::testing::TempDir() + "km32-limite-" + std::to_string(::getpid()) + ".k3v";
        for (const long taille : {sous - 1, sous}) {
            std::string texte = entete + "d = 4\r\n";
            // Adds full 202-character remark lines (200 characters plus CRLF) while one still
            // fits.
            while (long(texte.size()) + 202 <= taille)
                texte += "%" + std::string(199, 'x') + "\r\n";
            // The last remark has no CRLF and takes exactly the characters left, so the file is
            // exactly taille bytes long.
            texte += "%" + std::string(std::size_t(taille - long(texte.size()) - 1), 'x');
            ASSERT_EQ(long(texte.size()), taille);
            std::ofstream(fichier, std::ios::binary) << texte;
            const int16_t f = KMCreeFigEtRenvoieNumero(hote, fichier.c_str(), nullptr, nullptr);
            ASSERT_GT(f, 0);
            // A file at the bound still yields a figure, but its error line is -1 rather than a
            // line number.
            EXPECT_EQ(KMLigneEnErreur(f), taille < sous ? 0 : -1) << taille;
            KMDetruitFigure(f);
        }
        std::remove(fichier.c_str());
    };

    verifications["a table of values"] = [&](const std::string& r) {
        const long points = nombre(r, R"(^(\d+) points)");
        const auto table = [&](long n) {
            std::string texte = entete + "g fonction d\xE9"
                                         "finie par valeurs (avec interpolation)\r\n";
            // Twenty pairs to a line: 45 points give lines of 20, 20 and 5 pairs.
            for (long k = 0; k < n; k += 20) {
                texte += "Valeurs pour g:";
                for (long j = k; j < n && j < k + 20; ++j)
                    texte += " (" + std::to_string(j) + "," + std::to_string(j) + ")";
                texte += "\r\n";
            }
            return texte;
        };
        EXPECT_EQ(echecDe(table(points)), 0);
        EXPECT_NE(echecDe(table(points + 1)), 0);
    };

    verifications["a free number's or free point's value"] = [&](const std::string& r) {
        ASSERT_EQ(r.rfind("any finite number", 0), 0u) << r;
        const int16_t f = figureDe(entete + "x r\xE9"
                                            "el libre\r\nObjet libre x, param\xE8"
                                            "tre: 1.7976931348623157e308\r\n");
        EXPECT_EQ(KMLigneEnErreur(f), 0);
        EXPECT_EQ(KMValeurScalaireDouble(f, "x"), DBL_MAX);
        KMDetruitFigure(f);
        EXPECT_EQ(echecDe(entete + "x r\xE9"
                                   "el libre\r\nObjet libre x, param\xE8"
                                   "tre: 1.8e308\r\n"),
                  3);
    };

    verifications["the zoom (the line \"Uxyz par rapport à la petite dimension de la fenêtre\")"] =
        [&](const std::string& r) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(r, m, std::regex(R"(^(1e-?\d+) to (1e-?\d+);)"))) << r;
            const double bas = std::stod(m[1]), haut = std::stod(m[2]);
            struct Cas {
                double donne, pris;
            };
            // Values inside the range are taken as given; a tenth of the low bound or ten times
            // the high one must be taken at the bound, not refused.
            for (const Cas& c : {Cas{bas, bas}, Cas{haut, haut}, Cas{bas / 10, bas}, Cas{haut * 10, haut}}) {
                char ligne[128];
                std::snprintf(ligne, sizeof ligne,
                              "Uxyz par rapport \xE0 la petite dimension de la fen\xEAtre: %g\r\n", c.donne);
                const int16_t f = figureDe(entete + ligne);
                EXPECT_EQ(KMLigneEnErreur(f), 0) << ligne;
                // Exact comparison: the stored value must equal the bound that stod produced.
                EXPECT_EQ(figure(f).uniteSurPetiteDimension, c.pris) << ligne;
                KMDetruitFigure(f);
            }
        };

    verifications["a block's comment"] = [&](const std::string& r) {
        const long caracteres = nombre(r, R"(longer than (\d+) characters)");
        for (const long longueur : {caracteres, caracteres + 1}) {
            std::string commentaire;
            for (int k = 0; long(commentaire.size()) < longueur; ++k)
                commentaire += (k ? " " : "") + std::string("mot") + std::to_string(k % 10);
            commentaire.resize(std::size_t(longueur));
            // A final blank becomes x so the comment never ends in a blank; a blank there could be
            // dropped on writing and change the length.
            if (commentaire.back() == ' ') commentaire.back() = 'x';
            const int16_t f = figureDe(texteAvecBloc(4000, commentaire));
            ASSERT_EQ(KMLigneEnErreur(f), 0);
            const std::string sauve = texteDeBloc(KMTexteFigure(f));
            KMDetruitFigure(f);
            // The comment is written back unchanged, on one line, only when its length is within
            // the limit.
            EXPECT_EQ(sauve.find("\r\n" + commentaire + "\r\n") != std::string::npos, longueur <= caracteres)
                << longueur;
            // Read whole: wrapped or not, every word is written back.
            std::string mots;
            // Reads from where the comment's first 20 characters appear, line by line, up to the
            // block's "Fin de" line; each line must be within the limit.
            for (std::size_t p = sauve.find(commentaire.substr(0, 20));
                 p != std::string::npos && p < sauve.size();) {
                const std::size_t fin = sauve.find("\r\n", p);
                const std::string l = sauve.substr(p, fin - p);
                EXPECT_LE(long(l.size()), caracteres);
                if (l.rfind("Fin de", 0) == 0) break;
                mots += (mots.empty() ? "" : " ") + l;
                p = fin + 2;
            }
            // A line wrapped at a blank: the words the same, the blanks aside.
            const auto sansBlancs = [](std::string t) {
                t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
                return t;
            };
            // Blanks are removed from both sides, since a wrap at a blank may drop that blank.
            EXPECT_EQ(sansBlancs(mots), sansBlancs(commentaire));
        }
    };

    verifications["a picture (`KMRendFigureDansFichier`, `km32 render`)"] = [&](const std::string& r) {
        const long bas = nombre(r, R"(^(\d+) to)"), haut = nombre(r, R"(to ([\d,]+) pixels)");
        const std::string fichier =
            ::testing::TempDir() + "km32-limite-" + std::to_string(::getpid()) + ".png";
        const std::string texte = entete + "d = 4\r\n";
        // The high and low values are tried in both argument positions, and both orders must
        // render.
        EXPECT_EQ(
            KMRendFigureDansFichier(texte.c_str(), fichier.c_str(), int32_t(haut), int32_t(bas), nullptr), 0);
        EXPECT_EQ(
            KMRendFigureDansFichier(texte.c_str(), fichier.c_str(), int32_t(bas), int32_t(haut), nullptr), 0);
        // One past the high value, or one below the low value, in either argument must make
        // rendering fail.
        EXPECT_NE(
            KMRendFigureDansFichier(texte.c_str(), fichier.c_str(), int32_t(haut + 1), int32_t(bas), nullptr),
            0);
        EXPECT_NE(
            KMRendFigureDansFichier(texte.c_str(), fichier.c_str(), int32_t(bas), int32_t(bas - 1), nullptr),
            0);
        std::remove(fichier.c_str());
    };

    verifications["undo"] = [&](const std::string& r) {
        const long pas = nombre(r, R"(^(\d+) steps)");
        const int16_t f = figureDe(entete + "d = 4\r\n");
        TfigureKalmetra& g = figure(f);
        for (long k = 1; k <= pas + 1; ++k) {
            // A snapshot is taken before each line, so each snapshot holds the figure before that
            // line.
            ASSERT_TRUE(prendInstantanePourAnnuler(g, g));
            ASSERT_TRUE(prend(f, "n" + std::to_string(k) + " = " + std::to_string(k)));
            // Taking pas + 1 snapshots leaves the count capped at pas.
            EXPECT_EQ(nombreInstantanesDeFigure(&g), std::min(k, pas));
        }
        for (long k = 1; k <= pas; ++k)
            EXPECT_TRUE(defaitFigure(g)) << k;
        // After pas undos, no snapshot is left, so one more undo must fail.
        EXPECT_FALSE(defaitFigure(g));
        KMDetruitFigure(f);
    };

    const std::vector<Ligne> lignes = lignesDesLimites();
    // Guards against a moved heading or a reshaped table yielding few or no rows, which would
    // otherwise let the test pass with nothing checked.
    ASSERT_GE(lignes.size(), 10u);
    for (const Ligne& l : lignes) {
        // Failures inside a check are reported under the row's first cell.
        SCOPED_TRACE(l.quoi);
        const auto v = verifications.find(l.quoi);
        if (v == verifications.end()) {
            ADD_FAILURE() << "the README states a limit no test checks: " << l.quoi << " | " << l.limite;
            continue;
        }
        v->second(l.limite);
    }
}

} // namespace
} // namespace km32::essais
