/*
 * Expands the TARVO_GENRES list into a constant table; the macro drops each row's number, so a
 * kind finds its row only because the list runs in number order from 0.
 */
#include "script/runwindow/genres.h"

#include <array>

namespace Vexo
{

namespace
{
constexpr Surface F = Surface::Feuille, W = Surface::Fenetre, N = Surface::Aucune;

constexpr std::array<GenreElement, nbgenres> tablegenres = {{
#define TARVO_GENRE_LIGNE(numero, nom, tableau, surface, slot, motcle) {#tableau, surface, slot, #motcle},
    TARVO_GENRES(TARVO_GENRE_LIGNE)
#undef TARVO_GENRE_LIGNE
}};
} // namespace

const GenreElement* genreelement(int genre)
{
    if (genre < 0 || genre >= nbgenres)
        return nullptr;
    return &tablegenres[static_cast<std::size_t>(genre)];
}

} // namespace Vexo
