/*
 * Turns a script class into length-prefixed text and back, and decides which script column may
 * receive one. Both writers go through one helper that puts a length line before each piece, and
 * both readers share a cursor that moves over the bytes, so records must be read in exactly the
 * order they were written. Taking a class in is separate from the file format: it compares
 * instruction names in row 0 of the declarations table and copies rows only once the column is
 * accepted.
 */
#include "desk/fichiers/classe.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

namespace
{

// The caller gives the length because the two kinds of record count differently: a row's length
// leaves out the closing CR LF, the script text's includes it.
void avecLongueur(std::string& t, std::size_t longueur, std::string_view texte)
{
    t += ' ' + std::to_string(longueur) + " \r\n";
    t += texte;
    t += "\r\n";
}

struct Lecture {
    std::string_view t;
    std::size_t p = 0;

    // The number of the next line; none past the end.
    std::optional<long> nombre()
    {
        if (p >= t.size())
            return std::nullopt;
        const std::size_t fin = std::min(t.find('\n', p), t.size());
        const double v = numtext::val(t.substr(p, fin - p));
        // Capped at the end of the text, so p never passes t.size() and the subtraction in
        // caracteres cannot wrap around.
        p = std::min(fin + 1, t.size());
        // An unreadable length counts as 0 and a negative one is raised to 0.
        return std::isfinite(v) ? long(std::clamp(v, 0.0, 2147483647.0)) : 0L;
    }
    std::string_view caracteres(long n)
    {
        const std::size_t pris = std::min(t.size() - p, std::size_t(std::max(0L, n)));
        const std::string_view r = t.substr(p, pris);
        p += pris;
        return r;
    }
    // N characters less the last two.
    std::string texte(long n)
    {
        std::string_view r = caracteres(n);
        r.remove_suffix(std::min<std::size_t>(2, r.size()));
        return std::string(r);
    }
};

} // namespace

std::string ecrireclasse(const Classe& classe)
{
    std::string t;
    for (const std::string& ligne : classe.declarations) {
        const bool vide = cp1252::trim(ligne).empty();
        avecLongueur(t, vide ? 1 : ligne.size(), vide ? "#" : ligne);
    }
    avecLongueur(t, classe.texte.size() + 2, classe.texte);
    return t;
}

std::optional<Classe> lireclasse(std::string_view octets)
{
    Lecture l{octets};
    Classe c;
    for (std::string& ligne : c.declarations) {
        const std::optional<long> n = l.nombre();
        if (!n)
            return std::nullopt;
        // Two characters more than the length are consumed to step over the row's CR LF, then cut
        // off again. For " 7 \r\nTABLEAU\r\n" nine are taken and seven kept.
        ligne = cp1252::trim(l.caracteres(*n + 2).substr(0, std::size_t(*n)));
        if (ligne == "#")
            ligne.clear();
    }
    const std::optional<long> n = l.nombre();
    if (!n)
        return std::nullopt;
    c.texte = l.texte(*n);
    return c;
}

std::string ecriredescriptionclasse(std::string_view texte)
{
    std::string t;
    avecLongueur(t, texte.size() + 2, texte);
    return t;
}

std::string liredescriptionclasse(std::string_view octets)
{
    Lecture l{octets};
    const std::optional<long> n = l.nombre();
    return n ? l.texte(*n) : std::string();
}

ChargementClasse chargerclasse(const Classe& classe, TableDeclarations& table, int c, int n, bool premier)
{
    const std::string& nom = classe.declarations[0];
    // Finds the first script from column 2 on that declares the name. Column 1 is never searched,
    // and 0 means none.
    const auto declarant = [&]() {
        for (int k = 2; k <= std::min(n, nbcolonnescmdutil - 1); ++k)
            if (table[0][std::size_t(k)] == nom)
                return k;
        return 0;
    };
    c = std::clamp(c, 1, nbcolonnescmdutil - 1);
    // An empty target name has two meanings: for column 1 on the first attempt it is still a
    // column to replace, elsewhere it marks a free column.
    const std::string cible = premier && c == 1 ? std::string() : table[0][std::size_t(c)];
    const bool remplacer = (premier && c == 1) || !cible.empty();
    if (remplacer && nom != cible)
        return {IssueClasse::Ailleurs, declarant()};
    // A free column takes the class only if no script declares the name yet, which keeps a name
    // from being declared twice among columns 2 to n.
    if (!remplacer)
        if (const int k = declarant(); k != 0)
            return {IssueClasse::Presente, k};
    for (int r = 0; r < nblignescmdutil; ++r)
        table[std::size_t(r)][std::size_t(c)] = classe.declarations[std::size_t(r)];
    return {IssueClasse::Stockee, c};
}

} // namespace Module1
