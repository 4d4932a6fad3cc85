// PAO X and Y: the whole layout saved to and loaded from a layout file, one
// element handed out as its line or set from one.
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

// A load reads the whole file into a new list first: a missing, unreadable
// or damaged file answers 0 and leaves the layout as it was.
void lettreX()
{
    int32_t mode = 0;
    std::string chemin;
    if (!op::nombre(mode, 0, 1) || !op::textecourt(chemin))
        return;
    if (mode == 0) {
        const bool ecrit = nbpao() > 0 && ecrirefichierpao(chemin, elementspao);
        op::rendre(ecrit ? 1 : 0);
        return;
    }
    ListePao lus;
    if (!lirefichierpao(chemin, lus)) {
        op::rendre(0);
        return;
    }
    if (nbpao() > 0)
        viderplacements();
    elementspao = std::move(lus);
    Vexo::ceder(0);
    op::rendre(1);
}

void lettreY()
{
    if (!op::nombres(3))
        return;
    const int32_t mode = op::arg(0, 0, 1);
    const std::string cle = clepao(op::arg(1, 1, 255), op::arg(2, 1, 255));
    const int32_t i = trouverpao(cle);
    if (mode == 0) {
        op::rendretexte(i > 0 ? ligneelement(elementpao(i)) : std::string());
        return;
    }
    std::string ligne;
    if (!op::texte(ligne))
        return;
    const std::vector<std::string> parties = couperbarres(ligne);
    if (parties.size() != nbchamps)
        return;
    remplirelement(elementpao(i > 0 ? i : ajouterpao()), parties);
}

} // namespace

void lettrepaofichier(char lettre)
{
    if (lettre == 'X')
        lettreX();
    else
        lettreY();
}

} // namespace Vexo2
