// PAOPAGE A to F: the pages in use and the elements of a page counted, a
// page or one element deleted, the gaps in page and element numbers closed.
// Every scan ends at the first element whose key is empty.
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

// Position (0-based) of the first element with an empty key: where scans end.
std::size_t finscan()
{
    std::size_t i = 0;
    while (i < elementspao.size() && !elementspao[i].cle.empty())
        ++i;
    return i;
}

void rendredeux(double a, double b)
{
    if (op::rendre(a))
        op::rendre(b);
}

void pageA()
{
    std::array<bool, 256> marques{};
    const int32_t haute = pagesutilisees(&marques);
    int32_t n = 0;
    for (bool m : marques)
        n += m ? 1 : 0;
    rendredeux(n, haute);
}

void pageB()
{
    int32_t page = 0;
    if (!op::nombre(page, 1, 255))
        return;
    const std::string prefixe = std::to_string(page) + ":";
    std::array<bool, 256> marques{};
    int32_t n = 0, haute = 0;
    const std::size_t fin = finscan();
    for (std::size_t i = 0; i < fin; ++i) {
        const std::string& cle = elementspao[i].cle;
        if (!surpage(cle, page))
            continue;
        const int32_t k = entierdebut(sansmorceau(cle, prefixe));
        if (k < 1 || k > 255 || marques[static_cast<std::size_t>(k)])
            continue;
        marques[static_cast<std::size_t>(k)] = true;
        ++n;
        haute = std::max(haute, k);
    }
    rendredeux(n, haute);
}

// C and D: removes the elements before the end of the scan that match.
template <class F> void supprimer(F correspond)
{
    const std::size_t fin = finscan();
    std::size_t i = 0;
    const int32_t retires = filtrerpao([&](const ElementPao& e) { return i++ >= fin || !correspond(e.cle); });
    op::rendre(retires > 0 ? 1 : 0);
}

void pageC()
{
    int32_t page = 0;
    if (!op::nombre(page, 1, 255))
        return;
    supprimer([&](const std::string& cle) { return surpage(cle, page); });
}

void pageD()
{
    std::string cle;
    if (!op::cle(cle))
        return;
    supprimer([&](const std::string& c) { return c == cle; });
}

// The lowest marked number above an unmarked k (up to haute), the one that
// moves down to k when a gap is closed; 0 when k is marked or none follows.
int32_t marquesuivante(const std::array<bool, 256>& marques, int32_t k, int32_t haute)
{
    if (marques[static_cast<std::size_t>(k)])
        return 0;
    for (int32_t m = k + 1; m <= haute; ++m)
        if (marques[static_cast<std::size_t>(m)])
            return m;
    return 0;
}

void remplacer(std::string& cle, const std::string& ancien, const std::string& nouveau)
{
    for (std::size_t p = cle.find(ancien); p != std::string::npos; p = cle.find(ancien, p + nouveau.size()))
        cle.replace(p, ancien.size(), nouveau);
}

void pageE()
{
    if (nbpao() == 0) {
        op::rendre(0);
        return;
    }
    std::array<bool, 256> marques{};
    const int32_t haute = pagesutilisees(&marques);
    int32_t n = 0;
    for (bool m : marques)
        n += m ? 1 : 0;
    const std::size_t fin = finscan();
    for (int32_t k = 1; k <= haute && n != haute; ++k) {
        const int32_t m = marquesuivante(marques, k, haute);
        if (m == 0)
            continue;
        const std::string ancien = std::to_string(m) + ":", nouveau = std::to_string(k) + ":";
        for (std::size_t i = 0; i < fin; ++i)
            if (surpage(elementspao[i].cle, m))
                remplacer(elementspao[i].cle, ancien, nouveau);
        marques[static_cast<std::size_t>(m)] = false;
        marques[static_cast<std::size_t>(k)] = true;
    }
    op::rendre(n);
}

void pageF()
{
    int32_t page = 0;
    if (!op::nombre(page, 1, 255))
        return;
    if (nbpao() == 0) {
        op::rendre(0);
        return;
    }
    // The element numbers of the page (numbers beyond 255 are no element
    // number and stay as they are).
    std::vector<int32_t> liste;
    const std::size_t fin = finscan();
    for (std::size_t i = 0; i < fin && liste.size() < 255; ++i) {
        const std::string& cle = elementspao[i].cle;
        if (!pagelue(cle, page))
            continue;
        const int32_t k = entierdebut(sansmorceau(cle, cle.substr(0, cle.find(':') + 1)));
        liste.push_back(k <= 255 ? k : 0);
    }
    int32_t n = 0, haute = 0;
    std::array<bool, 256> marques{};
    for (int32_t k : liste) {
        n += k != 0 ? 1 : 0;
        haute = std::max(haute, k);
        marques[static_cast<std::size_t>(k)] = true;
    }
    for (int32_t k = 1; k <= haute && n != haute; ++k) {
        const int32_t m = marquesuivante(marques, k, haute);
        if (m == 0)
            continue;
        const std::string cle = clepao(page, m);
        for (std::size_t i = 0; i < fin; ++i) {
            if (elementspao[i].cle != cle)
                continue;
            elementspao[i].cle = clepao(page, k);
            marques[static_cast<std::size_t>(m)] = false;
            marques[static_cast<std::size_t>(k)] = true;
            break;
        }
    }
    op::rendre(n);
}

} // namespace

void execpaopage()
{
    const char lettre = static_cast<char>(Vexo::lirelettre());
    switch (lettre) {
    case 'A':
        return pageA();
    case 'B':
        return pageB();
    case 'C':
        return pageC();
    case 'D':
        return pageD();
    case 'E':
        return pageE();
    case 'F':
        return pageF();
    default:
        break;
    }
    if (lettre >= 'G' && lettre <= 'I')
        return lettrepagecopie(lettre);
    if (lettre >= 'J' && lettre <= 'Q')
        return lettrepagenom(lettre);
    if (lettre >= 'R' && lettre <= 'X')
        return lettrepagetexte(lettre);
    Vexo::passerenonce();
}

} // namespace Vexo2
