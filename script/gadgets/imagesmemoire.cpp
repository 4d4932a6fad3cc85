/*
 * Keeps numbered memory images in a growing table that owns them, with a transparent colour beside
 * it, and clears both at each engine reset.
 */
#include "script/gadgets/imagesmemoire.h"

#include "script/interpreter/vexo.h"

namespace Vexo
{

std::vector<std::unique_ptr<cMemDC>> tabimagesmem(1);
gdi::Couleur couleurtransparente = 0xFFFFFF;

cMemDC* imagememoire(int n)
{
    // Null for a number outside the table and for a slot never filled.
    if (n < 0 || static_cast<std::size_t>(n) >= tabimagesmem.size())
        return nullptr;
    return tabimagesmem[static_cast<std::size_t>(n)].get();
}

cMemDC& nouvelleimagememoire(int n)
{
    const auto i = static_cast<std::size_t>(std::max(n, 0));
    if (i >= tabimagesmem.size())
        tabimagesmem.resize(i + 1);
    // The slot's former image is destroyed, so pointers obtained earlier for that number become
    // invalid.
    tabimagesmem[i] = std::make_unique<cMemDC>();
    return *tabimagesmem[i];
}

namespace
{
void initimagesmemoire()
{
    tabimagesmem.clear();
    tabimagesmem.resize(1);
    couleurtransparente = 0xFFFFFF;
}
} // namespace

void installerimagesmemoire()
{
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouterinitmoteur(initimagesmemoire);
}

} // namespace Vexo
