// The page layout in memory: the element record, the current layout, the
// per-surface record of what each surface shows, the group masks and the
// nine banks, with the key rules that every page-layout instruction shares.
//
// A key `cle` is the page in decimal, ":" and the element number (3:12).
// Keys are not kept unique: a lookup by key reaches the first element in
// list order. Positions are 1..count; the list holds element i at index i-1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo2
{

struct ElementPao {
    std::string nompage;
    std::string nomelement;
    std::string cle;
    uint8_t typebordure = 0;
    uint8_t epaisseurbordure = 0;
    int32_t couleurbordure = 0;
    int32_t couleurfond = 0;
    int32_t gauche = 0;
    int32_t haut = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;
    uint8_t visible = 0;
    uint8_t modifiable = 0;
    std::string police;
    int32_t couleurtexte = 0;
    uint8_t taillepolice = 0;
    uint8_t gras = 0;
    uint8_t italique = 0;
    uint8_t souligne = 0;
    std::string fichierimage;
    uint8_t modeimage = 0;
    uint8_t alignimageh = 0;
    uint8_t alignimagev = 0;
    int32_t couleurtransparente = 0;
    std::string textebloc;
    uint8_t aligntexte = 0;
    uint8_t positiontexteh = 0;
    uint8_t positiontextev = 0;
    int16_t largeurcolonne = 0;
    uint8_t extraoctet = 0;
    int16_t longueurmax = 0;
    uint8_t modeevenement = 0;
    int16_t scriptevenement = 0;
    int16_t blocevenement = 0;
    uint8_t groupe = 0;
    std::string extratexte;

    bool operator==(const ElementPao&) const = default;
};

using ListePao = std::vector<ElementPao>;

inline constexpr int nbsurfaces = 25;

// The current layout; emptied at the end of every run.
extern ListePao elementspao;
// Row 0: the page last drawn on each surface 0..24; row 1: its group filter.
extern std::array<std::array<int16_t, nbsurfaces>, 2> emplacementspao;
// [group][surface] = 1: the group's elements are left off that surface.
extern std::array<std::array<uint8_t, nbsurfaces>, 256> masquesgroupes;
// Banks 1..9 at indexes 0..8; emptied at the end of every run.
extern std::array<ListePao, 9> banquespao;

inline int32_t nbpao()
{
    return static_cast<int32_t>(elementspao.size());
}
// Element at position i (1..count).
inline ElementPao& elementpao(int32_t i)
{
    return elementspao[static_cast<std::size_t>(i - 1)];
}

// ---- Keys.
std::string clepao(int32_t page, int32_t numero);
// Page and element number as the text before and after the first ":" reads
// (leading blanks skipped, leading digits; 0 when none).
int32_t pagedecle(const std::string& cle);
int32_t numerodecle(const std::string& cle);
// The key begins with the page's digits followed by ":" (3 matches 3:12,
// never 13:1 nor 03:1).
bool surpage(const std::string& cle, int32_t page);
// The page read from the key is the page (1..255).
bool pagelue(const std::string& cle, int32_t page);
// The key without every occurrence of `morceau`.
std::string sansmorceau(std::string cle, const std::string& morceau);
// The element number part as text: the key without every occurrence of its
// own beginning up to its first ":"; a key without ":" stays whole.
std::string numerotexte(const std::string& cle);
// The decimal number at the start of a text (blanks in front skipped); 0
// when it does not start with digits. Saturates at a large value.
int32_t entierdebut(const std::string& texte);

// ---- The list.
// The lowest position whose key equals `cle`, 0 when none.
int32_t trouverpao(const std::string& cle);
// Appends a blank element; answers its position.
int32_t ajouterpao();
// Takes element i out; the later ones move down by one.
void retirerpao(int32_t i);
// Keeps the elements for which `garder` holds, in their order.
template <class F> int32_t filtrerpao(F garder)
{
    ListePao reste;
    reste.reserve(elementspao.size());
    for (ElementPao& e : elementspao)
        if (garder(e))
            reste.push_back(std::move(e));
    const auto retires = static_cast<int32_t>(elementspao.size() - reste.size());
    elementspao = std::move(reste);
    return retires;
}
// Sets both rows of emplacementspao to 0 for every surface.
void viderplacements();
// The run's end: the layout and the nine banks go; the surfaces' record and
// the group masks stay.
void viderpaoexecution();

// Pages in use: marks[1..255] set for every page read from a key, the scan
// ending at the first empty key. Answers the highest page (0 when none).
int32_t pagesutilisees(std::array<bool, 256>* marques = nullptr);

} // namespace Vexo2
