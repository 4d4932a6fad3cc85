// PAOPAGE G to I: a page copied after the last one, a copy inserted before
// a page, two pages exchanged. A copy that would make page 256 is refused.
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

// The name of the copies: trimmed, "Clone : " and the source page when empty.
std::string nomcopies(const std::string& nom, int32_t source)
{
    const std::string n = cp1252::trim(nom);
    return n.empty() ? "Clone : " + std::to_string(source) : n;
}

// Appends copies of the first `avant` elements of page `source` (the walk
// ending at the first empty key) as page `cible`.
void copierpage(int32_t source, int32_t cible, const std::string& nom, std::size_t avant)
{
    const std::size_t prefixe = std::to_string(source).size() + 1;
    for (std::size_t i = 0; i < avant; ++i) {
        if (elementspao[i].cle.empty())
            return;
        if (!surpage(elementspao[i].cle, source))
            continue;
        ElementPao copie = elementspao[i];
        copie.nompage = nom;
        copie.cle = std::to_string(cible) + ":" + copie.cle.substr(prefixe);
        elementspao.push_back(std::move(copie));
    }
}

void pageG()
{
    int32_t source = 0;
    std::string nom;
    if (!op::nombre(source, 1, 255) || !op::texte(nom))
        return;
    if (nbpao() == 0) {
        op::rendre(0);
        return;
    }
    const int32_t haute = pagesutilisees();
    if (haute >= 255) {
        op::rendre(0);
        return;
    }
    copierpage(source, haute + 1, nomcopies(nom, source), elementspao.size());
    op::rendre(haute + 1);
}

int32_t inserer(int32_t source, int32_t cible)
{
    if (nbpao() == 0 || source == cible)
        return 0;
    const int32_t haute = pagesutilisees();
    if (source > haute || cible > haute || haute >= 255)
        return 0;
    bool trouve = false;
    for (const ElementPao& e : elementspao)
        trouve = trouve || (!e.cle.empty() && surpage(e.cle, source));
    if (!trouve)
        return 0;
    for (ElementPao& e : elementspao) {
        const int32_t p = pagedecle(e.cle);
        if (e.cle.empty() || p < cible)
            continue;
        e.cle = std::to_string(p + 1) + e.cle.substr(e.cle.find(':'));
    }
    return cible < source ? source + 1 : source;
}

void pageH()
{
    std::string nom;
    if (!op::nombres(2))
        return;
    const int32_t source = op::arg(0, 1, 255), cible = op::arg(1, 1, 255);
    if (!op::texte(nom))
        return;
    const std::size_t avant = elementspao.size();
    const int32_t deplacee = inserer(source, cible);
    if (deplacee > 0)
        copierpage(deplacee, cible, nomcopies(nom, source), avant);
    op::rendre(deplacee > 0 ? 1 : 0);
}

void pageI()
{
    if (!op::nombres(2))
        return;
    const int32_t a = op::arg(0, 1, 255), b = op::arg(1, 1, 255);
    bool vua = false, vub = false;
    for (const ElementPao& e : elementspao) {
        if (e.cle.empty())
            break;
        vua = vua || surpage(e.cle, a);
        vub = vub || surpage(e.cle, b);
    }
    if (a == b || !vua || !vub) {
        op::rendre(0);
        return;
    }
    const std::string pa = std::to_string(a), pb = std::to_string(b);
    for (ElementPao& e : elementspao) {
        if (e.cle.empty())
            break;
        if (surpage(e.cle, a))
            e.cle = pb + e.cle.substr(pa.size());
        else if (surpage(e.cle, b))
            e.cle = pa + e.cle.substr(pb.size());
    }
    op::rendre(1);
}

} // namespace

void lettrepagecopie(char lettre)
{
    if (lettre == 'G')
        pageG();
    else if (lettre == 'H')
        pageH();
    else
        pageI();
}

} // namespace Vexo2
