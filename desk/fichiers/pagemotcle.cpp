#include "desk/fichiers/pagemotcle.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

namespace
{

constexpr auto npos = std::string_view::npos;

std::string description(std::string_view page, const std::string& entree, const std::string& lettre)
{
    std::string motif = entree + "\t" + lettre;
    std::size_t s = page.find(motif);
    if (s == npos) {
        motif = entree + "\t\t" + lettre;
        s = page.find(motif);
    }
    if (s == npos)
        return {};
    const std::size_t debut = s + motif.size() + 1;
    if (debut > page.size())
        return {};
    const std::size_t cr = page.find('\r', debut);
    if (cr == npos)
        return {};
    return std::string(page.substr(debut, cr - debut));
}

long nombre(std::string_view texte)
{
    return std::lround(numtext::val(cp1252::trim(texte)));
}

// The choices after a kind-G parameter, from `a` to the section end `x`.
void lirechoix(std::string_view page, std::size_t a, std::size_t x, ParametrePage& p)
{
    long attendu = 0;
    for (;;) {
        const std::size_t o = page.find('(', a);
        if (o == npos || o >= x)
            return;
        const std::size_t c = page.find(')', o);
        if (c == npos || c >= x)
            return;
        const long v = nombre(page.substr(o + 1, c - o - 1));
        if (page.substr(c, 3) == ")-(") {
            if (attendu > 0)
                return;
            const std::size_t c2 = page.find(')', c + 2);
            if (c2 == npos || c2 >= x)
                return;
            const long w = nombre(page.substr(c + 3, c2 - c - 3));
            if (w == 0)
                return;
            for (long k = v; k <= w; ++k)
                p.choix.push_back(std::to_string(k));
            p.tagchoix = "1";
            return;
        }
        if (v != attendu)
            return;
        const std::size_t cr = page.find('\r', c + 2);
        if (cr == npos)
            return; // a choice must end its line
        p.choix.emplace_back(page.substr(c + 2, cr - c - 2));
        ++attendu;
        p.tagchoix = "0";
        a = cr;
    }
}

std::string note(std::string_view page, const std::string& entree, const std::string& lettre)
{
    const std::string bas = cp1252::lower(page);
    const std::size_t t = bas.find(cp1252::lower("NOTE : " + lettre));
    if (t == npos)
        return {};
    const std::size_t u = bas.find(cp1252::lower(entree + " : "), t);
    std::string n(page.substr(t, u == npos ? npos : (u >= t + 4 ? u - 4 - t : 0)));
    std::replace(n.begin(), n.end(), '\t', ' ');
    std::string r;
    for (std::size_t i = 0; i < n.size(); ++i) {
        r += n[i];
        if (n[i] == '\n' && i > 0 && n[i - 1] == '\r' && i + 1 < n.size() && n[i + 1] == ' ')
            ++i;
    }
    return r;
}

} // namespace

std::vector<std::string> lettrespage(std::string_view page, std::string_view entree)
{
    std::vector<std::string> r;
    const std::string e(entree);
    for (char l = 'A'; l <= 'Z'; ++l)
        if (page.find(e + "\t" + l) != npos || page.find(e + "\t\t" + l) != npos)
            r.emplace_back(1, l);
    return r;
}

std::string resumegeneral(std::string_view page, std::string_view entree)
{
    const std::string e = cp1252::trim(entree);
    const std::size_t p = page.find(e + " : ");
    if (p == npos)
        return {};
    std::string t(page.substr(0, p >= 2 ? p - 2 : 0));
    const std::string marque = cp1252::upper(e) + "\t";
    for (std::size_t k = t.find(marque); k != npos; k = t.find(marque, k))
        t.erase(k, marque.size());
    std::string r;
    for (char c : t)
        r += c == '\t' ? std::string("  ") : std::string(1, c);
    for (std::size_t k = r.find("\r\n  "); k != npos; k = r.find("\r\n  ", k + 2))
        r.erase(k + 2, 2);
    return r;
}

std::string prefixesorte(char sorte)
{
    switch (sorte) {
    case 'A':
    case 'F':
    case 'G':
    case 'H':
        return "N     ";
    case 'B':
    case 'E':
        return "T     ";
    case 'C':
        return "VN  ";
    case 'D':
        return "VT  ";
    default:
        return {};
    }
}

SousCommande lirepage(std::string_view page, std::string_view entree, std::string_view lettre)
{
    SousCommande r;
    const std::string e = cp1252::trim(entree), l = cp1252::trim(lettre);
    if (page.empty() || l.empty())
        return r;
    const std::size_t h = page.find(e + " : " + l);
    if (h == npos)
        return r;
    r.trouvee = true;
    std::size_t x = page.find(e + " : ", h + 1);
    if (x == npos)
        x = page.size();
    std::size_t p = h;
    for (int n = 1; n <= 16; ++n) {
        p = page.find("\t" + std::to_string(n) + "\t", p);
        if (p == npos || p >= x)
            break;
        ParametrePage parametre;
        const std::size_t q = page.find('\t', p + 4);
        if (q != npos) {
            std::string nom(page.substr(p + 3, q - p - 3));
            if (!nom.empty() && nom.front() == '\t')
                nom.erase(0, 1);
            std::erase(nom, '#');
            parametre.nom = nom;
        }
        if (!parametre.nom.empty()) {
            std::size_t k = q;
            while (k < page.size() && page[k] == '\t')
                ++k;
            if (k < page.size()) {
                parametre.sorte = page[k];
                if (parametre.sorte == 'G')
                    lirechoix(page, k + 1, x, parametre);
            }
        }
        r.parametres.push_back(std::move(parametre));
        ++p;
    }
    const std::string d = description(page, e, l);
    std::string tete = d.empty() ? std::string() : "\r\n" + cp1252::upper(d) + " --\r\n";
    const std::string n = note(page, e, l);
    r.resume = n.empty() ? tete : tete + "\r\n" + n;
    return r;
}

} // namespace Module1
