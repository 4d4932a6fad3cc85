/*
 * Holds the current layout, the banks and the surface tables as globals, with the key helpers
 * built around them. pagedecle and numerodecle cut a key at its first colon and share entierdebut
 * to read each side. Removing an element shifts the later ones, so a position kept across
 * retirerpao must be looked up again.
 */
#include "script/layout/elementpao.h"

namespace Vexo2
{

ListePao elementspao;
std::array<std::array<int16_t, nbsurfaces>, 2> emplacementspao{};
std::array<std::array<uint8_t, nbsurfaces>, 256> masquesgroupes{};
std::array<ListePao, 9> banquespao;

std::string clepao(int32_t page, int32_t numero)
{
    return std::to_string(page) + ":" + std::to_string(numero);
}

int32_t entierdebut(const std::string& texte)
{
    std::size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    int64_t v = 0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
        if (v < 1000000000)
            v = v * 10 + (texte[i] - '0');
    return static_cast<int32_t>(v);
}

int32_t pagedecle(const std::string& cle)
{
    const std::size_t p = cle.find(':');
    return p == std::string::npos ? 0 : entierdebut(cle.substr(0, p));
}

int32_t numerodecle(const std::string& cle)
{
    const std::size_t p = cle.find(':');
    return p == std::string::npos ? 0 : entierdebut(cle.substr(p + 1));
}

bool surpage(const std::string& cle, int32_t page)
{
    // The colon ends the prefix, so page 1 does not match 12:4.
    const std::string prefixe = std::to_string(page) + ":";
    return cle.compare(0, prefixe.size(), prefixe) == 0;
}

bool pagelue(const std::string& cle, int32_t page)
{
    // Compares the number, not the text: 03:1 counts as page 3 here but not in surpage.
    const int32_t p = pagedecle(cle);
    return p >= 1 && p <= 255 && p == page;
}

std::string sansmorceau(std::string cle, const std::string& morceau)
{
    // An empty piece is found at every position and erases nothing, so the loop below would never
    // end.
    if (morceau.empty())
        return cle;
    // The search resumes at the cut, so a match formed across it stays: taking "1:" out of 11::5
    // leaves 1:5.
    for (std::size_t p = cle.find(morceau); p != std::string::npos; p = cle.find(morceau, p))
        cle.erase(p, morceau.size());
    return cle;
}

std::string numerotexte(const std::string& cle)
{
    const std::size_t p = cle.find(':');
    if (p == std::string::npos)
        return cle;
    // 3:13:4 loses both "3:" and gives 14, where numerodecle reads 13.
    return sansmorceau(cle, cle.substr(0, p + 1));
}

int32_t trouverpao(const std::string& cle)
{
    // ajouterpao appends elements whose key is empty; without this test an empty search would find
    // one.
    if (cle.empty())
        return 0;
    for (std::size_t i = 0; i < elementspao.size(); ++i)
        if (elementspao[i].cle == cle)
            return static_cast<int32_t>(i + 1);
    return 0;
}

int32_t ajouterpao()
{
    elementspao.emplace_back();
    return nbpao();
}

void retirerpao(int32_t i)
{
    if (i < 1 || i > nbpao())
        return;
    elementspao.erase(elementspao.begin() + (i - 1));
}

void viderplacements()
{
    for (auto& rang : emplacementspao)
        rang.fill(0);
}

void viderpaoexecution()
{
    // Swapping with a temporary also gives the memory back, which clear() need not do.
    ListePao().swap(elementspao);
    for (ListePao& b : banquespao)
        ListePao().swap(b);
}

int32_t pagesutilisees(std::array<bool, 256>* marques)
{
    std::array<bool, 256> m{};
    int32_t haute = 0;
    for (const ElementPao& e : elementspao) {
        if (e.cle.empty())
            break;
        const int32_t p = pagedecle(e.cle);
        if (p < 1 || p > 255)
            continue;
        m[static_cast<std::size_t>(p)] = true;
        haute = std::max(haute, p);
    }
    if (marques)
        *marques = m;
    return haute;
}

} // namespace Vexo2
