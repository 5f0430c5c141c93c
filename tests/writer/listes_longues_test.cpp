// Every list the writer glues or joins, at its longest: the vertices of a
// convex polygon or polyhedron and the members of a hull (runs of glued
// point names past 80 characters), the renames of the built-in objects, the
// objects of a key command, the three lists of an iteration and the
// commands of a start line typed without blanks after their commas (with
// the blanks they would not fit a line). Each figure is typed in French,
// English and German (its lines filled from the phrases of that language),
// saved through the C interface with each language applied, and the saved
// file opened again: it gives the same figure, whose long object keeps
// every member it was given.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "banc_sauvegarde.h"
#include "model/objets_figure.h"
#include "phrases/phrase.h"
#include "texte_de_bloc.h"

namespace km32 {
namespace {

using essais::texteDeBloc;

using essais::BancSauvegarde;

std::vector<std::string> noms(const std::string& prefixe, int premier, int n) {
    std::vector<std::string> r;
    for (int k = premier; k < premier + n; ++k)
        r.push_back(prefixe + std::to_string(k));
    return r;
}

std::string joint(const std::vector<std::string>& elements, const std::string& separateur) {
    std::string r;
    for (const std::string& e : elements)
        r += (r.empty() ? "" : separateur) + e;
    return r;
}

std::string nombre(double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%.6f", x);
    return t;
}

// Lines of one language: phrase n of the language filled with the arguments
// #1, #2, ... in order.
struct Langue {
    uint16_t langue;
    std::string ligne(uint16_t phrase, const std::vector<std::string>& arguments) const {
        std::string parametres;
        for (const std::string& a : arguments)
            parametres += (parametres.empty() ? "" : ";") + a;
        return texteAvecParametres(phraseDeNumeroEnLangue(phrase, langue), parametres);
    }
    // A point of the frame Rxyz.
    std::string point(const std::string& nom, double x, double y, double z) const {
        return ligne(2011, {"Rxyz", nombre(x), nombre(y), nombre(z), nom});
    }
    // Points on a circle of the plane z = 0, or on a sphere (all of them
    // corners of their hull).
    void pointsSurCercle(std::vector<std::string>& lignes, const std::vector<std::string>& n) const {
        for (std::size_t k = 0; k < n.size(); ++k) {
            const double a = 2 * M_PI * double(k) / double(n.size());
            lignes.push_back(point(n[k], 3 * std::cos(a), 3 * std::sin(a), 0));
        }
    }
    void pointsSurSphere(std::vector<std::string>& lignes, const std::vector<std::string>& n) const {
        for (std::size_t k = 0; k < n.size(); ++k) {
            const double z = 1 - 2 * (double(k) + 0.5) / double(n.size());
            const double r = std::sqrt(1 - z * z), a = double(k) * 2.399963;
            lignes.push_back(point(n[k], 3 * r * std::cos(a), 3 * r * std::sin(a), 3 * z));
        }
    }
    // The longest line of the phrase whose list placeholders take the first
    // k names of their lists joined by the separator, every list growing
    // together, within the reader's 250 characters; k in nombre.
    std::string plusLongue(uint16_t phrase, std::vector<std::string> arguments,
                           const std::vector<std::pair<int, std::vector<std::string>>>& listes,
                           const std::string& separateur, int& nombre) const {
        std::string meilleure;
        nombre = 0;
        for (int k = 1;; ++k) {
            for (const auto& [place, liste] : listes) {
                if (k > int(liste.size())) return meilleure;
                arguments[std::size_t(place - 1)] =
                    joint(std::vector<std::string>(liste.begin(), liste.begin() + k), separateur);
            }
            const std::string l = ligne(phrase, arguments);
            if (l.size() > 250) return meilleure;
            meilleure = l;
            nombre = k;
        }
    }
};

struct Cas {
    const char* nom;
    // The lines of the figure in the language (header and end excepted),
    // the long object's name and the number of objects it lists.
    std::function<std::vector<std::string>(const Langue&, std::string& objet, int& membres)> lignes;
};

const Cas kCas[] = {
    {"a convex polygon of 21 vertices P101 to P121",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto p = noms("P", 101, 21);
         l.pointsSurCercle(r, p);
         r.push_back(l.ligne(2115, {joint(p, ""), objet = "K1"}));
         membres = 21;
         return r;
     }},
    {"a convex polygon of 40 vertices of four letters",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto p = noms("P", 100, 40);
         l.pointsSurCercle(r, p);
         r.push_back(l.ligne(2115, {joint(p, ""), objet = "K1"}));
         membres = 40;
         return r;
     }},
    {"a convex polyhedron of 40 vertices of four letters",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto p = noms("P", 100, 40);
         l.pointsSurSphere(r, p);
         r.push_back(l.ligne(2116, {joint(p, ""), objet = "K1"}));
         membres = 40;
         return r;
     }},
    {"a polygon hull of 40 points V0 to V39",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto v = noms("V", 0, 40);
         l.pointsSurCercle(r, v);
         r.push_back(l.ligne(2083, {joint(v, ""), objet = "K1"}));
         membres = 40;
         return r;
     }},
    {"a polyhedron hull of 40 points V0 to V39",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto v = noms("V", 0, 40);
         l.pointsSurSphere(r, v);
         r.push_back(l.ligne(2129, {joint(v, ""), objet = "K1"}));
         membres = 40;
         return r;
     }},
    {"a polygon hull of two runs of points of four letters, as long as a line takes",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto p = noms("P", 100, 40), q = noms("Q", 100, 20);
         auto tous = p;
         tous.insert(tous.end(), q.begin(), q.end());
         l.pointsSurCercle(r, tous);
         // The second run as long as the line leaves room for.
         std::string ligne;
         int n = int(q.size());
         for (; n > 0; --n) {
             ligne = l.ligne(
                 2083,
                 {joint(p, "") + ", " + joint(std::vector<std::string>(q.begin(), q.begin() + n), ""), "K1"});
             if (ligne.size() <= 250) break;
         }
         r.push_back(ligne);
         objet = "K1";
         membres = 40 + n;
         return r;
     }},
    {"a polyhedron hull of polygons named in a list without blanks",
     [](const Langue& l, std::string& objet, int& membres) {
         std::vector<std::string> r;
         const auto p = noms("P", 100, 40), t = noms("t", 10, 60);
         l.pointsSurSphere(r, p);
         for (std::size_t k = 0; k < t.size(); ++k)
             r.push_back(l.ligne(2115, {p[k % 40] + p[(k + 1) % 40] + p[(k + 2) % 40], t[k]}));
         r.push_back(l.plusLongue(2129, {"", objet = "H"}, {{1, t}}, ",", membres));
         return r;
     }},
    {"every built-in object renamed, each to the longest name it takes",
     [](const Langue& l, std::string& objet, int& membres) {
         objet.clear();
         membres = 0;
         const std::vector<std::string> anciens = {"Rxyz", "Uxyz", "time", "vec(i)", "vec(j)", "vec(k)", "o",
                                                   "ox",   "oy",   "oz",   "oxy",    "oyz",    "ozx"};
         const std::vector<std::string> nouveaux = {
             "Rabcdefghi", "Uabcdefghi", "tabc",       "iabc",       "jabc",       "kabc",      "Oabc",
             "xabcdefghi", "yabcdefghi", "zabcdefghi", "pabcdefghi", "qabcdefghi", "rabcdefghi"};
         std::vector<std::string> r = {l.point("P", 1, 2, 3)};
         // The German line begins with the old names, which it reads only
         // when they are short: one rename a line there.
         if (l.langue == kLangueAllemande)
             for (std::size_t k = 0; k < anciens.size(); ++k)
                 r.push_back(l.ligne(2276, {anciens[k], nouveaux[k]}));
         else
             r.push_back(l.ligne(2276, {joint(anciens, " "), joint(nouveaux, " ")}));
         return r;
     }},
};

// The key commands whose list is the first placeholder, on lines named dN.
const uint16_t kCommandesDeListe[] = {2131, 2132, 2135, 2138};

std::vector<std::string> lignesDeDroites(const Langue& l, const std::vector<std::string>& d) {
    std::vector<std::string> r;
    const auto p = noms("P", 100, 40);
    l.pointsSurSphere(r, p);
    for (std::size_t k = 0; k < d.size(); ++k)
        r.push_back(l.ligne(2100, {p[k % 40] + p[(k + 1 + k / 40) % 40], d[k]}));
    return r;
}

class ListesLongues : public BancSauvegarde {
  protected:
    // The figure typed in the language, saved with each language applied and
    // opened again from its file.
    void verifie(const std::string& cas, uint16_t langue, const std::vector<std::string>& lignes,
                 const std::string& objet, int membres) {
        SCOPED_TRACE(cas + ", typed in language " + std::to_string(langue));
        KMappliqueLangue(int16_t(langue));
        std::string texte = phraseDeNumeroEnLangue(uint16_t(2253 + langue), langue) + "\r\n";
        for (const std::string& l : lignes)
            texte += l + "\r\n";
        texte += phraseDeNumeroEnLangue(2245, langue);
        const int16_t n = KMCreeFigEtRenvoieNumero(0, nullptr, texte.c_str(), "");
        ASSERT_GT(n, 0);
        ASSERT_EQ(KMLigneEnErreur(n), 0) << texte;
        const int i = objet.empty() ? 0 : numeroObjetDeNotation(*figureDeNumero(n), objet);
        if (!objet.empty()) {
            ASSERT_GT(i, 0) << objet;
            ASSERT_EQ(objet_(n, i).nombreParents, membres);
        }
        for (const int16_t ecrite : {1, 2, 3}) {
            SCOPED_TRACE("saved in language " + std::to_string(ecrite));
            KMappliqueLangue(ecrite);
            const std::string fichier = (dossier / ("liste" + std::to_string(ecrite) + ".k3v")).string();
            ASSERT_EQ(KMsauveFigure(n, fichier.c_str()), 0) << texteDeBloc(KMTexteErreurSauvegarde());
            const int16_t relue = KMCreeFigEtRenvoieNumero(0, fichier.c_str(), nullptr, "");
            ASSERT_GT(relue, 0);
            EXPECT_EQ(KMLigneEnErreur(relue), 0);
            EXPECT_EQ(KMNombreObjets(relue), KMNombreObjets(n));
            EXPECT_EQ(texteDeBloc(KMTexteFigure(relue)), texteDeBloc(KMTexteFigure(n)));
            if (i != 0) {
                const int j = numeroObjetDeNotation(*figureDeNumero(relue), objet);
                ASSERT_GT(j, 0);
                EXPECT_EQ(objet_(relue, j).nombreParents, membres);
            }
            KMDetruitFigure(relue);
        }
        KMDetruitFigure(n);
        KMappliqueLangue(1);
    }
    static const TObjetFigure& objet_(int16_t n, int i) { return objet(*figureDeNumero(n), i); }
};

TEST_F(ListesLongues, VertexListsAndHullMembersPastEightyCharactersSaveAndReadBackInEachLanguage) {
    for (const Cas& c : kCas)
        for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
            const Langue l{langue};
            std::string objet;
            int membres = 0;
            const std::vector<std::string> lignes = c.lignes(l, objet, membres);
            verifie(c.nom, langue, lignes, objet, membres);
        }
}

TEST_F(ListesLongues, ListsTypedWithoutBlanksAfterTheirCommasSaveAndReadBackInEachLanguage) {
    for (const uint16_t langue : {kLangueFrancaise, kLangueAnglaise, kLangueAllemande}) {
        const Langue l{langue};
        const auto d = noms("d", 0, 80);
        for (const uint16_t phrase : kCommandesDeListe) {
            std::vector<std::string> lignes = lignesDeDroites(l, d);
            int membres = 0;
            lignes.push_back(l.plusLongue(phrase, {"", "Y", "Y9"}, {{1, d}}, ",", membres));
            verifie("key command " + std::to_string(phrase), langue, lignes, "Y9", membres);
        }
        // An iteration: three lists, b(k) = a(k) + 1 copied with a(k)
        // replaced by b(k).
        std::vector<std::string> lignes;
        const auto a = noms("a", 10, 60), b = noms("b", 10, 60);
        for (std::size_t k = 0; k < a.size(); ++k) {
            lignes.push_back(l.ligne(2180, {"0,10", a[k]}));
            lignes.push_back(l.ligne(2201, {a[k] + "+1", b[k]}));
        }
        int membres = 0;
        lignes.push_back(l.plusLongue(2130, {"", "", "", "Y", "Y9"}, {{1, b}, {2, a}, {3, b}}, ",", membres));
        verifie("iteration", langue, lignes, "Y9", 3 * membres);
        // A start line running a list of key commands.
        lignes.clear();
        const auto k = noms("K", 100, 60);
        lignes.push_back(l.point("P", 1, 2, 3));
        for (std::size_t j = 0; j < k.size(); ++j)
            lignes.push_back(l.ligne(2131, {"P", std::string(1, char('A' + j % 26)), k[j]}));
        lignes.push_back(l.plusLongue(2267, {"2", ""}, {{2, k}}, ",", membres));
        ASSERT_GT(membres, 30);
        verifie("start line", langue, lignes, "", 0);
    }
}

} // namespace
} // namespace km32
