// PAOPAGE J to Q: whether a page or an element exists, pages and elements
// found by name, and the page and element names read and set.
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

// The first element before the first empty key for which `f` holds.
template <class F> const ElementPao* premier(F f)
{
    for (const ElementPao& e : elementspao) {
        if (e.cle.empty())
            return nullptr;
        if (f(e))
            return &e;
    }
    return nullptr;
}

// Sets a name on every element (empty keys passed over) that `f` picks.
template <class F> void nommer(const std::string& nom, std::string ElementPao::*champ, F f)
{
    int32_t fait = 0;
    if (!nom.empty())
        for (ElementPao& e : elementspao)
            if (!e.cle.empty() && f(e)) {
                e.*champ = nom;
                fait = 1;
            }
    op::rendre(fait);
}

} // namespace

void lettrepagenom(char lettre)
{
    int32_t page = 0;
    std::string cle, nom;
    const bool deux = lettre == 'K' || lettre == 'P' || lettre == 'Q';
    if (lettre != 'L') {
        if (deux) {
            if (!op::nombres(2))
                return;
            page = op::arg(0, 1, 255);
            cle = clepao(page, op::arg(1, 1, 255));
        } else if (!op::nombre(page, 1, 255)) {
            return;
        }
    }
    if ((lettre == 'L' || lettre == 'N' || lettre == 'O' || lettre == 'Q') && !op::texte(nom))
        return;
    const std::string bas = cp1252::lower(nom);
    switch (lettre) {
    case 'J':
        op::rendre(premier([&](const ElementPao& e) { return surpage(e.cle, page); }) ? 1 : 0);
        return;
    case 'K':
        op::rendre(premier([&](const ElementPao& e) { return e.cle == cle; }) ? 1 : 0);
        return;
    case 'L':
        for (const ElementPao& e : elementspao) {
            if (e.nompage.empty())
                break;
            if (cp1252::lower(e.nompage) == bas) {
                op::rendre(pagedecle(e.cle));
                return;
            }
        }
        op::rendre(0);
        return;
    case 'M':
        for (const ElementPao& e : elementspao)
            if (!e.cle.empty() && surpage(e.cle, page)) {
                op::rendretexte(e.nompage);
                return;
            }
        op::rendretexte("");
        return;
    case 'N':
        return nommer(nom, &ElementPao::nompage, [&](const ElementPao& e) { return surpage(e.cle, page); });
    case 'O': {
        const ElementPao* e = premier(
            [&](const ElementPao& x) { return surpage(x.cle, page) && cp1252::lower(x.nomelement) == bas; });
        op::rendre(e ? entierdebut(sansmorceau(e->cle, std::to_string(page) + ":")) : 0);
        return;
    }
    case 'P': {
        const int32_t i = trouverpao(cle);
        op::rendretexte(i > 0 ? elementpao(i).nomelement : std::string());
        return;
    }
    default:
        return nommer(nom, &ElementPao::nomelement, [&](const ElementPao& e) { return e.cle == cle; });
    }
}

} // namespace Vexo2
