// PAOACTIVE A to J and N to P: the shown and edit flags, the event and the
// group of one element, and the group masks of the surfaces. The group
// letters K, L, M, Q and R are in paoactive_groupes.cpp.
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

// Reads page, number and `n` more numbers; the element or null.
bool lire(int n, ElementPao*& e)
{
    if (!op::nombres(2 + n))
        return false;
    const int32_t i = trouverpao(clepao(op::arg(0, 1, 255), op::arg(1, 1, 255)));
    e = i > 0 ? &elementpao(i) : nullptr;
    return true;
}

void elementseul(char lettre)
{
    const bool setter = lettre == 'A' || lettre == 'C' || lettre == 'E' || lettre == 'G' || lettre == 'I';
    ElementPao* e = nullptr;
    if (!lire(lettre == 'G' ? 2 : setter ? 1 : 0, e))
        return;
    switch (lettre) {
    case 'A':
        if (e)
            e->visible = static_cast<uint8_t>(op::arg(2, 0, 1));
        return;
    case 'B':
        op::rendre(e ? e->visible : 0);
        return;
    case 'C':
        if (e)
            e->modifiable = static_cast<uint8_t>(op::arg(2, 0, 1));
        return;
    case 'D':
        op::rendre(e ? e->modifiable : 0);
        return;
    case 'E':
        if (e)
            e->modeevenement = static_cast<uint8_t>(op::arg(2, 0, 4));
        return;
    case 'F':
        op::rendre(e ? e->modeevenement : 0);
        return;
    case 'G': {
        const bool fait = e && e->modeevenement == 4;
        if (fait) {
            e->scriptevenement = static_cast<int16_t>(op::arg(2, 10, 640));
            e->blocevenement = static_cast<int16_t>(static_cast<uint16_t>(op::arg(3, 1, 65535)));
        }
        op::rendre(fait ? 1 : 0);
        return;
    }
    case 'H': {
        const bool la = e && e->modeevenement == 4;
        if (op::rendre(la ? e->scriptevenement : 0))
            op::rendre(la ? e->blocevenement : 0);
        return;
    }
    case 'I':
        if (e)
            e->groupe = static_cast<uint8_t>(op::arg(2, 0, 255));
        op::rendre(e ? 1 : 0);
        return;
    default:
        op::rendre(e ? e->groupe : 0);
    }
}

void masques(char lettre)
{
    if (lettre == 'P') {
        int32_t s = 0;
        if (!op::nombre(s, 0, 25))
            return;
        for (auto& groupe : masquesgroupes)
            if (s >= 24)
                groupe.fill(0);
            else
                groupe[static_cast<std::size_t>(s)] = 0;
        return;
    }
    if (!op::nombres(lettre == 'N' ? 3 : 2))
        return;
    const auto s = static_cast<std::size_t>(op::arg(0, 0, 24));
    const auto g = static_cast<std::size_t>(op::arg(1, 1, 255));
    if (lettre == 'N')
        masquesgroupes[g][s] = static_cast<uint8_t>(op::arg(2, 0, 1));
    else
        op::rendre(masquesgroupes[g][s]);
}

} // namespace

void execpaoactive()
{
    const char lettre = static_cast<char>(Vexo::lirelettre());
    if (lettre >= 'A' && lettre <= 'J')
        return elementseul(lettre);
    if (lettre >= 'N' && lettre <= 'P')
        return masques(lettre);
    if (lettre == 'K' || lettre == 'L' || lettre == 'M' || lettre == 'Q' || lettre == 'R')
        return lettreactivegroupe(lettre);
    Vexo::passerenonce();
}

} // namespace Vexo2
