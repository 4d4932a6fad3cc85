// The commonest X and I of statements without elements, run from the
// decoded form as vexo_chainesdecodees.cpp runs them (remplacer of the
// destination alone, morceaux of one piece), with the same checks in the
// same order and the decoder's variables left as they leave them; out of
// line in a section of their own (cmake/interprete.ld), which moves no other
// routine.
#include "script/interpreter/vexo_chainesformes.h"

#define VEXO_CHAINES_COURTES "vexo.chaines_courtes"

namespace Vexo::rapide
{

[[gnu::noinline, gnu::section(VEXO_CHAINES_COURTES)]] bool vider(const Forme& f, const Enonce& e)
{
    const Operande& d = f.operandes[e.premier];
    const uint8_t* m = mem();
    int32_t dest;
    if (!slottexte(m, d, dest))
        return false;
    vartextes[static_cast<std::size_t>(dest)].clear();
    adrdest = adressetexte(d, adrdest);
    apresdernieretexte(m, d);
    finchaine<false>(f, e);
    return true;
}

// The piece's bytes go straight to the end of the destination, a short one
// byte by byte; a piece of the destination itself is of its old text, which
// the numbers' reads cannot change.
[[gnu::noinline, gnu::section(VEXO_CHAINES_COURTES)]] bool morceau(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest, slot;
    if (!slottexte(m, o[0], dest) || !slottexte(m, o[1], slot) || !nombrevalide(f, o[2]) ||
        !nombrevalide(f, o[3]))
        return false;
    int32_t adr = adressetexte(o[1], adressetexte(o[0], adrdest));
    const std::string_view s = textede(f, m, o[1]);
    const double p = tronquer(lirenombrede(f, o[2], base, adr));
    adrdest = adr;
    lirenombre(f, o[3]);
    const double n = tronquer(valnum);
    if (!s.empty()) {
        const auto debut = static_cast<std::size_t>(borner(p, 1, 65535));
        if (debut <= s.size()) {
            const auto longueur =
                static_cast<std::size_t>(borner(n, 1, static_cast<double>(s.size() - (debut - 1))));
            std::string& t = vartextes[static_cast<std::size_t>(dest)];
            if (slot == dest) [[unlikely]]
                t.append(t, debut - 1, longueur);
            else
                ajouteroctets(t, s.data() + (debut - 1), longueur);
        }
    }
    finchaine<false>(f, e);
    return true;
}

} // namespace Vexo::rapide
