// PAOCOMMANDS A to E: what each surface shows (its page and group), and the
// element under a point of a surface. Only elements eligible on the surface
// are found: let through by its group filter, their group not hidden there,
// and shown. F to K act on the run-time window, on the window's side of
// page layout.
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

bool eligible(const ElementPao& e, std::size_t s)
{
    const int16_t filtre = emplacementspao[1][s];
    return (filtre == 0 || filtre == e.groupe) && masquesgroupes[e.groupe][s] == 0 && e.visible == 1;
}

void rendre(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!op::rendre(v))
            return;
}

} // namespace

int32_t souspoint(int32_t surface, double x, double y)
{
    const auto s = static_cast<std::size_t>(surface);
    const std::string prefixe = std::to_string(emplacementspao[0][s]) + ":";
    for (const ElementPao& e : elementspao) {
        if (e.cle.compare(0, prefixe.size(), prefixe) != 0 || !eligible(e, s))
            continue;
        if (x >= e.gauche && x <= double(e.gauche) + e.largeur && y >= e.haut &&
            y <= double(e.haut) + e.hauteur)
            return entierdebut(sansmorceau(e.cle, prefixe));
    }
    return 0;
}

int32_t trouverdanssurface(int32_t surface, int32_t page, int32_t numero)
{
    const auto s = static_cast<std::size_t>(surface);
    if (emplacementspao[0][s] != page)
        return 0;
    const std::string cle = clepao(page, numero);
    for (std::size_t i = 0; i < elementspao.size(); ++i)
        if (elementspao[i].cle == cle && eligible(elementspao[i], s))
            return static_cast<int32_t>(i + 1);
    return 0;
}

void execpaocommands()
{
    const char lettre = static_cast<char>(Vexo::lirelettre());
    int32_t s = 0;
    switch (lettre) {
    case 'A':
    case 'B':
        if (!op::nombres(2))
            return;
        s = op::arg(0, 0, 24);
        if (lettre == 'A') {
            emplacementspao[0][static_cast<std::size_t>(s)] = static_cast<int16_t>(op::arg(1, 1, 255));
            emplacementspao[1][static_cast<std::size_t>(s)] = 0;
        } else {
            emplacementspao[1][static_cast<std::size_t>(s)] = static_cast<int16_t>(op::arg(1, 0, 255));
        }
        return;
    case 'C':
        viderplacements();
        return;
    case 'D':
        if (op::nombre(s, 0, 24))
            rendre({double(emplacementspao[0][static_cast<std::size_t>(s)]),
                    double(emplacementspao[1][static_cast<std::size_t>(s)])});
        return;
    case 'E': {
        if (!op::nombres(3))
            return;
        s = op::arg(0, 0, 24);
        const int32_t n =
            nbpao() > 0 ? souspoint(s, op::arg(1, INT32_MIN, INT32_MAX), op::arg(2, INT32_MIN, INT32_MAX))
                        : 0;
        rendre({double(n != 0 ? emplacementspao[0][static_cast<std::size_t>(s)] : 0), double(n)});
        return;
    }
    default:
        if (lettresfenetre.commandes)
            return lettresfenetre.commandes(lettre);
        Vexo::passerenonce();
    }
}

} // namespace Vexo2
