// The converter's reading side: options, the header groups and their
// colour and font tables, lines and tokens, the skipped destinations, and
// the assembly of the result.
#include "script/instructions/document/rtfhtml/rtfhtml.h"

#include "platform/text/cp1252.h"

#include <cstdio>
#include <cstdlib>

namespace Module3
{

namespace
{

// Turns an RTF text into tokens and assembles the HTML they lead to. rtfenhtml reads the options,
// cuts the header groups out so that they are not read as body text, fills the colour and font
// tables from two of them, then walks the rest line by line and token by token. The reading
// position is shared state: `ligne` from `debut` on, moved by jetonsuivant and remettre. Tokens of
// skipped groups stop in the main loop, the others go to traiterjeton, and the pending strings
// join the output at the end.
constexpr std::size_t npos = std::string::npos;

// Trims [debut, fin) of `t` as nettoyerbords does.
void rogner(const std::string& t, std::size_t& debut, std::size_t& fin)
{
    // Blanks go first and once, so blanks behind a CR or LF stay: "  \r\n a \n " becomes " a ".
    while (debut < fin && t[debut] == ' ')
        ++debut;
    while (fin > debut && t[fin - 1] == ' ')
        --fin;
    while (debut < fin && (t[debut] == '\r' || t[debut] == '\n'))
        ++debut;
    while (fin > debut && (t[fin - 1] == '\r' || t[fin - 1] == '\n'))
        --fin;
}

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// A table value: the character after the word, then the next one and the
// one after when each is a digit, read as a decimal number, written as at
// least two upper-case hexadecimal digits.
std::string composante(const std::string& g, std::size_t apres)
{
    std::string n;
    // "\red255;" collects "255" and gives "FF"; in "\red0\green" the two characters after the 0
    // are no digits, so the value is "00".
    if (apres < g.size())
        n += g[apres];
    // The next two characters are each taken when they are a digit.
    for (std::size_t i = apres + 1; i <= apres + 2 && i < g.size(); ++i)
        if (chiffre(g[i]))
            n += g[i];
    char h[16];
    std::snprintf(h, sizeof h, "%02X", static_cast<unsigned>(std::atol(n.c_str())));
    return h;
}

// The pending line ends are not written at the very end.
std::string sansretours(const std::string& s)
{
    return cp1252::replaceAll(cp1252::replaceAll(s, "<br />", ""), "\r\n", "");
}

} // namespace

std::string Convertisseur::lignesuivante(const std::string& texte, std::size_t& pos, std::size_t& fin)
{
    std::size_t p = texte.find("\r\n", pos);
    // No line end before `fin`: the rest is the last line, trimmed at both ends, and `pos` reaches
    // `fin` to end the caller's loop.
    if (p == npos || p + 1 >= fin) {
        std::size_t a = pos, b = fin;
        rogner(texte, a, b);
        pos = fin;
        return texte.substr(a, b - a);
    }
    // The CR shields the blanks before it from the trim, so "un \r\n" yields "un " and the word
    // stays apart from the next line's.
    std::size_t a = pos, b = p + 1; // the CR included
    rogner(texte, a, b);
    std::string ligne = texte.substr(a, b - a);
    pos = p;
    // Starting on the CR, this drops the whole run of line ends, empty lines included, and may
    // also pull in the caller's `fin`.
    rogner(texte, pos, fin);
    return ligne;
}

void Convertisseur::remettre(std::string_view t)
{
    if (t.empty())
        return;
    // The consumed front of the line has room, so the text is written over it without copying the
    // rest of a long line.
    if (debut >= t.size()) {
        debut -= t.size();
        ligne.replace(debut, t.size(), t);
        return;
    }
    ligne = std::string(t) + ligne.substr(debut);
    debut = 0;
}

std::string Convertisseur::jetonsuivant()
{
    // The line must have characters left from `debut` on, since s[0] is read untested; the main
    // loop checks this.
    const std::string_view s = std::string_view(ligne).substr(debut);
    std::size_t n;
    if (s[0] == '{' || s[0] == '}') {
        n = 1;
    } else if (s.starts_with("\\'")) {
        // A line end can cut the escape short, hence the bound by what is left.
        n = std::min<std::size_t>(4, s.size());
    } else if (s.starts_with("\\\\") || s.starts_with("\\{") || s.starts_with("\\}")) {
        n = 2;
    } else {
        n = s.size();
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const char c = s[i];
            // Text and control words stop before a backslash or brace, but only a control word
            // stops at a blank: "\b x" gives "\b", then "x".
            if ((i >= 1 && (c == '\\' || c == '{' || c == '}')) || (s[0] == '\\' && c == ' ')) {
                n = i;
                break;
            }
        }
        // The last character was not tested: a brace there goes back.
        if (n == s.size() && n > 1 && (s[n - 1] == '{' || s[n - 1] == '}'))
            --n;
        // A control word's delimiting blank goes with it.
        if (n < s.size() && s[n] == ' ') {
            std::string jeton(s.substr(0, n));
            debut += n + 1;
            return jeton;
        }
    }
    std::string jeton(s.substr(0, n));
    debut += n;
    return jeton;
}

std::string Convertisseur::extrairegroupe(std::string& texte, std::size_t k)
{
    std::size_t debutgroupe = 0;
    int compte = 1;
    // Walking back from the keyword, a "}" opens a nested group to step over; the first "{"
    // without a partner starts the group. Without one, the cut starts at 0.
    for (std::size_t i = k; i-- > 0;) {
        if (texte[i] == '}')
            ++compte;
        else if (texte[i] == '{' && --compte == 0) {
            debutgroupe = i;
            break;
        }
    }
    std::size_t fingroupe = texte.size();
    compte = 1;
    for (std::size_t i = k + 1; i < texte.size(); ++i) {
        if (texte[i] == '{')
            ++compte;
        else if (texte[i] == '}' && --compte == 0) {
            fingroupe = i + 1;
            break;
        }
    }
    std::string groupe = texte.substr(debutgroupe, fingroupe - debutgroupe);
    // The cut can leave line ends side by side; the replacement runs over the whole text, not just
    // at the seam.
    texte = cp1252::replaceAll(texte.substr(0, debutgroupe) + texte.substr(fingroupe), "\r\n\r\n", "\r\n");
    return groupe;
}

void Convertisseur::lirecouleurs(const std::string& g)
{
    // Entry 0 stands for the automatic colour and stays empty, so the first colour read gets index
    // 1.
    tablecouleurs.assign(1, "");
    const std::size_t mot = g.find("\\colortbl");
    if (mot == npos)
        return;
    const std::size_t auto_ = g.find(';', mot);
    if (auto_ == npos)
        return;
    // The search starts on the first ";" itself, so "{\colortbl;}" ends there and adds no colour.
    const std::size_t fin = g.find(";}", auto_);
    if (fin == npos)
        return;
    for (std::size_t r = g.find("\\red", auto_); r != npos && r <= fin;) {
        std::string c = composante(g, r + 4);
        std::size_t apres = r;
        const std::size_t v = g.find("\\green", r);
        if (v != npos) {
            apres = v;
            c += composante(g, v + 6);
        } else {
            c += "00";
        }
        const std::size_t b = g.find("\\blue", apres);
        if (b != npos) {
            apres = b;
            c += composante(g, b + 5);
        } else {
            c += "00";
        }
        tablecouleurs.push_back(c);
        r = g.find("\\red", apres + 1);
    }
}

void Convertisseur::lirepolices(const std::string& g)
{
    tablepolices.assign(1, "");
    const std::size_t mot = g.find("\\fonttbl");
    if (mot == npos)
        return;
    // The three characters are the last font's ";", its closing brace and the table's.
    const std::size_t fin = g.find(";}}", mot);
    if (fin == npos)
        return;
    int imbrication = 0;
    long numero = 0;
    // Fonts are looked up as \f0, \f1, \f2 in turn, so the number is the index and the first gap
    // ends the reading.
    for (std::size_t p = g.find("\\f0", mot); p != npos && p <= fin;) {
        tablepolices.resize(static_cast<std::size_t>(numero) + 1);
        // Past the font's control words (and the groups among them) to the
        // blank before its name.
        char c = g[p];
        // `c` is the character before `p` while the body runs. Blanks inside nested groups do not
        // end the walk: in "\f0\fnil{\*\panose 02}Arial;" it stops at the "}" and the name starts
        // right after.
        while (p < g.size() && ((c != ' ' && p <= fin) || imbrication > 0)) {
            ++p;
            const char nouveau = p < g.size() ? g[p] : '\0';
            if (c == '{') {
                ++imbrication;
            } else if (c == '}') {
                if (--imbrication <= 0) {
                    --p;
                    break;
                }
            }
            c = nouveau;
        }
        ++p;
        const std::size_t pv = g.find(';', p);
        if (p < g.size() && pv != npos)
            tablepolices[static_cast<std::size_t>(numero)] = g.substr(p, pv - p);
        ++numero;
        p = g.find("\\f" + std::to_string(numero), p < g.size() ? p : g.size());
    }
}

std::string Convertisseur::rtfenhtml(std::string_view rtf, std::string_view options)
{
    initialiser();
    espacesinsecables = true;
    debutparagraphe = false;
    sortiehtml.clear();

    sautligne = options.find("+CR") != npos ? "\r\n" : "";
    if (const std::size_t f = options.find("+F="); f != npos) {
        // The size is reset only when "+F=" is present; without it the earlier conversion's value
        // stays, unlike the two other options.
        tailledefaut = 0;
        for (std::size_t i = f + 3; i < options.size() && chiffre(options[i]); ++i)
            tailledefaut = static_cast<int16_t>(tailledefaut * 10 + (options[i] - '0'));
    }
    policesactives = options.find("-FF") == npos;

    std::string texte = nettoyerbords(rtf);
    if (texte.size() >= 2 && texte.front() == '{' && texte.back() == '}')
        texte = texte.substr(1, texte.size() - 2);
    // Must be tested before the loop below, which cuts out the list table where the word may
    // stand.
    documentliste = texte.find("\\list\\") != npos;

    for (const char* mot :
         {"\\colortbl", "\\fonttbl", "\\stylesheet", "\\info", "\\listtable", "\\listoverridetable"}) {
        const std::size_t k = texte.find(mot);
        if (k == npos)
            continue;
        const std::string g = extrairegroupe(texte, k);
        // The second letter tells the colour and font tables apart; the other groups are simply
        // dropped.
        if (mot[1] == 'c')
            lirecouleurs(g);
        else if (mot[1] == 'f')
            lirepolices(g);
    }

    niveauignore = 0;
    std::size_t pos = 0, fin = texte.size();
    rogner(texte, pos, fin);
    while (pos < fin) {
        ligne = lignesuivante(texte, pos, fin);
        debut = 0;
        while (debut < ligne.size()) {
            const std::string jeton = jetonsuivant();
            if (niveauignore == 0) {
                // The group's "{" has already been handled, so the count starts at 1 for the group
                // being read.
                if (jeton == "\\*" || jeton == "\\pict") {
                    niveauignore = 1;
                    continue;
                }
                // Unlike the two words above, this one still goes to traiterjeton; only what
                // follows it in the group is skipped.
                if (jeton == "\\pntext")
                    niveauignore = 1;
            } else {
                if (jeton == "{")
                    ++niveauignore;
                else if (jeton == "}")
                    --niveauignore;
                // The "}" that brings the count back to 0 is swallowed too.
                continue;
            }
            traiterjeton(jeton);
        }
    }

    const std::string fermeture = toutfermer();
    // Line breaks still pending would trail after the last text, so "a\par\par" gives just "a".
    sortiehtml += fermeturesattente + sansretours(sautsattente) + fermeture;
    fermeturesattente.clear();
    sautsattente.clear();
    ouverturesattente.clear();
    std::string resultat = std::move(sortiehtml);
    // A moved-from string has no specified content; clearing makes it empty for certain.
    sortiehtml.clear();
    razpolice();
    return resultat;
}

std::string rtfenhtml(std::string_view rtf, std::string_view options)
{
    // Tables and counters pass from one call to the next, so calls must follow one another, not
    // overlap.
    static Convertisseur convertisseur;
    return convertisseur.rtfenhtml(rtf, options);
}

} // namespace Module3
