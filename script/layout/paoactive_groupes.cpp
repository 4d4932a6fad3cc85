// PAOACTIVE K, L, M, Q and R: the groups of one page renumbered, counted,
// removed and copied to another page. Every scan walks the whole list.
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

void lettreK(int32_t page)
{
    if (nbpao() == 0) {
        op::rendre(0);
        return;
    }
    std::array<bool, 256> marques{};
    int32_t haute = 0;
    for (const ElementPao& e : elementspao)
        if (surpage(e.cle, page)) {
            marques[e.groupe] = true;
            haute = std::max<int32_t>(haute, e.groupe);
        }
    for (int32_t n = haute; haute >= 2 && n >= 1; --n) {
        if (marques[static_cast<std::size_t>(n)])
            continue;
        for (ElementPao& e : elementspao)
            if (surpage(e.cle, page) && e.groupe > n)
                --e.groupe;
    }
    op::rendre(1);
}

void lettreL(int32_t page)
{
    int32_t n = 0, bas = 32000, haut = -1;
    if (nbpao() > 0) {
        std::array<bool, 256> marques{};
        bool vu = false;
        for (const ElementPao& e : elementspao)
            if (surpage(e.cle, page)) {
                vu = true;
                n += marques[e.groupe] ? 0 : 1;
                marques[e.groupe] = true;
                bas = std::min<int32_t>(bas, e.groupe);
                haut = std::max<int32_t>(haut, e.groupe);
            }
        if (!vu)
            n = bas = haut = 0;
    }
    if (op::rendre(n) && op::rendre(bas))
        op::rendre(haut);
}

void lettreR(int32_t source, int32_t groupe, int32_t cible, int32_t groupecible, const std::string& nom)
{
    if (source == cible || nbpao() == 0) {
        op::rendre(0);
        return;
    }
    std::array<bool, 256> pris{};
    for (const ElementPao& e : elementspao)
        if (surpage(e.cle, cible)) {
            const int32_t k = numerodecle(e.cle);
            if (k >= 1 && k <= 255)
                pris[static_cast<std::size_t>(k)] = true;
        }
    const std::size_t avant = elementspao.size();
    for (std::size_t i = 0; i < avant; ++i) {
        if (!surpage(elementspao[i].cle, source) || elementspao[i].groupe != groupe)
            continue;
        int32_t k = 1;
        while (k <= 255 && pris[static_cast<std::size_t>(k)])
            ++k;
        if (k > 255)
            continue;
        pris[static_cast<std::size_t>(k)] = true;
        ElementPao copie = elementspao[i];
        copie.cle = clepao(cible, k);
        copie.nompage = nom;
        copie.groupe = static_cast<uint8_t>(groupecible);
        elementspao.push_back(std::move(copie));
    }
    op::rendre(1);
}

} // namespace

void lettreactivegroupe(char lettre)
{
    if (lettre == 'K' || lettre == 'L') {
        int32_t page = 0;
        if (!op::nombre(page, 1, 255))
            return;
        return lettre == 'K' ? lettreK(page) : lettreL(page);
    }
    if (lettre == 'R') {
        std::string nom;
        if (!op::nombres(4) || !op::textecourt(nom))
            return;
        return lettreR(op::arg(0, 1, 255), op::arg(1, 1, 255), op::arg(2, 1, 255), op::arg(3, 1, 255), nom);
    }
    if (!op::nombres(2))
        return;
    const int32_t page = op::arg(0, 1, 255);
    if (lettre == 'M') {
        const int32_t groupe = op::arg(1, 0, 255);
        int32_t n = 0;
        for (const ElementPao& e : elementspao)
            n += surpage(e.cle, page) && e.groupe == groupe ? 1 : 0;
        op::rendre(n);
        return;
    }
    const int32_t groupe = op::arg(1, 1, 255);
    const bool vide = nbpao() == 0;
    filtrerpao([&](const ElementPao& e) { return !(surpage(e.cle, page) && e.groupe == groupe); });
    op::rendre(vide ? 0 : 1);
}

} // namespace Vexo2
