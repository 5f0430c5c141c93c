/*
 * Small text procedures on byte strings: counting a pattern, trimming blanks, replacing a pattern,
 * removing a set of characters, reading a name or a ";"-separated part off the front of a text,
 * and swapping ";" with byte 255 and escaping that byte. Most editing procedures change the string
 * in place and pass their result through coupe with the given maximum length. The procedures that
 * take NUL-terminated texts first cut the view at its first NUL through jusquAuNul.
 */
#include "model/procedures_texte.h"

#include "base/texte.h"

namespace km32 {

namespace {
// find gives npos when there is no NUL, and substr(0, npos) keeps the whole view.
std::string_view jusquAuNul(std::string_view t) {
    return t.substr(0, t.find('\0'));
}
} // namespace

unsigned premierElementEnsemble(const std::bitset<256>& ensemble) {
    // The loop stops at 254, so bit 255 is never reported: a set holding only 255 gives 255, as an
    // empty set does.
    for (unsigned c = 0; c < 255; ++c)
        if (ensemble.test(c)) return c;
    return 255;
}

int nombreOccurrences(std::string_view motif, std::string_view texte) {
    if (motif.empty()) return 0;
    int n = 0;
    // The search resumes at the end of each match, so "aa" in "aaaa" counts 2, not 3.
    for (std::size_t p = texte.find(motif); p != std::string_view::npos;
         p = texte.find(motif, p + motif.size()))
        ++n;
    return n;
}

int nombreOccurrencesDansTexte(std::string_view motif, std::string_view texte, std::size_t fin) {
    // substr(0, fin) keeps the whole text when fin is past its end; the pattern is cut at its own
    // NUL too.
    return nombreOccurrences(jusquAuNul(motif), jusquAuNul(texte.substr(0, fin)));
}

std::string sansEspaces(std::string_view texte) {
    std::string r;
    for (char c : texte)
        if (c != ' ') r += c;
    return r;
}

void oteEspacesBouts(std::string& texte, std::size_t longueurMax) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) {
        texte.clear();
        return;
    }
    // find_last_not_of cannot fail once debut exists: "  ab " gives debut 2 and last 3, a length
    // of 2, so "ab".
    texte =
        coupe(std::string_view(texte).substr(debut, texte.find_last_not_of(' ') - debut + 1), longueurMax);
}
void oteEspacesBouts80(std::string& texte) {
    oteEspacesBouts(texte, 80);
}
void oteEspacesBouts10(std::string& texte) {
    oteEspacesBouts(texte, 10);
}

void remplaceChaine(std::string& texte, std::size_t longueurMax, std::string_view motif,
                    std::string_view remplacement) {
    motif = motif.substr(0, 10);
    // Returning on an empty pattern keeps the loop below from matching at the same place forever.
    if (motif.empty()) return;
    std::size_t p = texte.find(motif);
    while (p != std::string::npos) {
        texte.erase(p, motif.size());
        texte.insert(p, remplacement);
        texte = coupe(texte, longueurMax);
        // The search restarts past the inserted text, so a replacement holding the pattern is not
        // rescanned: "a" to "aa" in "a" gives "aa".
        p = texte.find(motif, p + remplacement.size());
    }
}
void remplaceChaineLongue(std::string& texte, std::string_view motif, std::string_view remplacement) {
    remplaceChaine(texte, std::string::npos, motif, remplacement);
}
void remplaceChaine80(std::string& texte, std::string_view motif, std::string_view remplacement) {
    remplaceChaine(texte, 80, motif, remplacement);
}

void oteCaracteres(std::string& texte, std::size_t longueurMax, const TensembleCaracteres& ensemble) {
    std::string r;
    for (char c : texte)
        if (!ensemble.test(static_cast<unsigned char>(c))) r += c;
    texte = coupe(r, longueurMax);
}
void oteCaracteres80(std::string& texte, const TensembleCaracteres& ensemble) {
    oteCaracteres(texte, 80, ensemble);
}

void extraitNomEnTete(std::string& texte, std::size_t longueurMax, std::string& nom) {
    TensembleCaracteres blancsEtVirgules;
    blancsEtVirgules.set(' ');
    blancsEtVirgules.set(',');
    // Blanks and commas go from the whole text, not only its front.
    oteCaracteres(texte, longueurMax, blancsEtVirgules);
    nom.clear();
    if (texte.empty()) return;
    const char c = texte[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return;
    std::size_t n = 1;
    // With the letter, the name has at most 4 characters: "A12,B" becomes "A12B", then nom "A12"
    // and texte "B".
    while (n < 4 && n < texte.size() &&
           ((texte[n] >= '0' && texte[n] <= '9') || texte[n] == '\'' || texte[n] == '"'))
        ++n;
    nom = texte.substr(0, n);
    texte.erase(0, n);
}

void coupeAuSeparateur(std::string& texte, std::size_t longueurMax, std::string& partie) {
    const std::size_t p = texte.find(';');
    if (p == std::string::npos) {
        partie = coupe(texte, longueurMax);
        texte.clear();
        return;
    }
    partie = coupe(std::string_view(texte).substr(0, p), longueurMax);
    // The ";" itself is dropped: "ab;cd;e" gives partie "ab" and leaves "cd;e".
    texte.erase(0, p + 1);
}

namespace {
void remplaceCaractere(std::string& texte, std::size_t longueurMax, char de, char vers) {
    for (char& c : texte)
        if (c == de) c = vers;
    texte = coupe(texte, longueurMax);
}
} // namespace

void pointsVirgulesEnVirgules(std::string& texte, std::size_t longueurMax) {
    remplaceCaractere(texte, longueurMax, ';', ',');
}
void protegePointsVirgules(std::string& texte, std::size_t longueurMax) {
    remplaceCaractere(texte, longueurMax, ';', '\xFF');
}
void retablitPointsVirgules(std::string& texte, std::size_t longueurMax) {
    remplaceCaractere(texte, longueurMax, '\xFF', ';');
}

std::string masqueOctets255(std::string_view texte) {
    std::string r;
    r.reserve(texte.size());
    for (const char c : texte) {
        if (c == '\xFF') {
            // Byte 255 followed by kMasque255 becomes the four bytes kMasque255, 'y', kMasque255,
            // kMasque255.
            r += kMasque255;
            r += 'y';
        } else if (c == kMasque255) {
            r += kMasque255;
            r += kMasque255;
        } else {
            r += c;
        }
    }
    return r;
}

std::string demasqueOctets255(std::string_view texte) {
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A kMasque255 that is last, or followed by another byte, is copied as it stands.
        const bool paire = texte[i] == kMasque255 && i + 1 < texte.size();
        if (paire && texte[i + 1] == 'y') {
            r += '\xFF';
            ++i;
        } else if (paire && texte[i + 1] == kMasque255) {
            r += kMasque255;
            ++i;
        } else {
            r += texte[i];
        }
    }
    return r;
}

bool motDansPremiereLigne(std::string_view mot, std::string_view texte) {
    texte = jusquAuNul(texte);
    const std::size_t p = texte.find(mot);
    if (p == std::string_view::npos) return false;
    // Only the text up to the match's first character is checked: for "cd" in "ab\ncd", p is 3 and
    // "ab\nc" holds a break, so false.
    return texte.substr(0, p + 1).find_first_of("\r\n") == std::string_view::npos;
}

std::string nomSansCheminNiExtension(std::string_view nomFichier) {
    // Both directory separators count: files on this platform use "/".
    std::size_t p = nomFichier.find_last_of("\\/");
    if (p != std::string_view::npos) nomFichier.remove_prefix(p + 1);
    // After the directory part, anything up to a ':' goes too, then all from the first '.':
    // "C:\dir\fig.v2.txt" gives "fig".
    p = nomFichier.rfind(':');
    if (p != std::string_view::npos) nomFichier.remove_prefix(p + 1);
    return std::string(nomFichier.substr(0, nomFichier.find('.')));
}

} // namespace km32
