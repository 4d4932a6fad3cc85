// PAOBANK A to D: the nine banks of copies of the layout: the layout stored
// into a bank and restored from it, banks emptied and tested, and banks
// saved to and loaded from files of the layout file's form.
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/lignepao.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

ListePao& banque(int32_t k)
{
    return banquespao[static_cast<std::size_t>(k - 1)];
}

void banqueA()
{
    if (!op::nombres(2))
        return;
    const int32_t mode = op::arg(0, 0, 1), k = op::arg(1, 1, 9);
    ListePao& source = mode == 1 ? elementspao : banque(k);
    ListePao& cible = mode == 1 ? banque(k) : elementspao;
    if (source.empty()) {
        op::rendre(0);
        return;
    }
    cible = source;
    op::rendre(1);
}

// D: a load reads the whole file first and replaces the bank only when it
// read; a save that cannot write answers 0.
void banqueD()
{
    std::string chemin;
    if (!op::nombres(2))
        return;
    const int32_t k = op::arg(0, 1, 9), mode = op::arg(1, 0, 1);
    if (!op::chemin(chemin))
        return;
    if (mode == 0) {
        op::rendre(!banque(k).empty() && ecrirefichierpao(chemin, banque(k)) ? 1 : 0);
        return;
    }
    ListePao lus;
    if (!lirefichierpao(chemin, lus)) {
        op::rendre(0);
        return;
    }
    banque(k) = std::move(lus);
    op::rendre(1);
}

} // namespace

void execpaobank()
{
    const char lettre = static_cast<char>(Vexo::lirelettre());
    int32_t k = 0;
    switch (lettre) {
    case 'A':
        return banqueA();
    case 'B':
        if (!op::nombre(k, 0, 9))
            return;
        for (int32_t i = 1; i <= 9; ++i)
            if (k == 0 || k == i)
                ListePao().swap(banque(i));
        return;
    case 'C':
        if (op::nombre(k, 1, 9))
            op::rendre(banque(k).empty() ? 0 : 1);
        return;
    case 'D':
        return banqueD();
    default:
        Vexo::passerenonce();
    }
}

} // namespace Vexo2
