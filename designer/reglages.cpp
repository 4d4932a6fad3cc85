#include "designer/reglages.h"

#include "desk/frmvexo.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"

#include <algorithm>
#include <cmath>

namespace designer
{

forms::ComboBox& ReglagesFenetre::genre()
{
    return f.combo("Combo26");
}

forms::ComboBox& ReglagesFenetre::style()
{
    return f.combo("Combo14");
}

forms::ComboBox& ReglagesFenetre::modele()
{
    return f.combo("Combo27");
}

forms::ComboBox& ReglagesFenetre::theme()
{
    return f.combo("Combo30");
}

forms::ComboBox& ReglagesFenetre::affichage()
{
    return f.combo("Combo33");
}

forms::ComboBox& ReglagesFenetre::typeonglets()
{
    return f.Combo3(1);
}

forms::ComboBox& ReglagesFenetre::listepages(int g)
{
    switch (g) {
    case genrefenetre:
        return f.combo("Combo18");
    case genrecool:
        return f.combo("Combo31");
    case genrebureau:
        return f.combo("Combo32");
    default:
        return f.combo("");
    }
}

forms::TextBox& ReglagesFenetre::cellule(int n)
{
    return f.Text4(n);
}

forms::Label& ReglagesFenetre::pastille(int n)
{
    return f.Label2(n);
}

forms::CheckBox& ReglagesFenetre::option(int n)
{
    return f.controle<forms::CheckBox>("Check1", n);
}

int ReglagesFenetre::genrechoisi()
{
    return std::max(0, genre().listIndex());
}

double ReglagesFenetre::nombre(int n)
{
    const double v = numtext::val(cellule(n).text());
    return std::isfinite(v) ? v : 0;
}

int32_t ReglagesFenetre::entier(int n)
{
    int32_t v = 0;
    if (!numtext::toInt32(nombre(n), v))
        v = nombre(n) < 0 ? INT32_MIN : INT32_MAX;
    return v;
}

bool ReglagesFenetre::coche(int n)
{
    return option(n).value() == 1;
}

gdi::Couleur ReglagesFenetre::couleur(int n)
{
    return pastille(n).backColor();
}

int ReglagesFenetre::cellulepages(int g)
{
    switch (g) {
    case genrefenetre:
        return 8;
    case genrecool:
        return 16;
    case genrebureau:
        return 17;
    default:
        return -1;
    }
}

int ReglagesFenetre::bornerpages(int n)
{
    const int p = std::clamp(entier(n), 1, 32);
    cellule(n).setText(numtext::text(p));
    return p;
}

bool banqueoutils()
{
    const std::string b = cp1252::lower(Module1::projetcourant);
    for (const char* n :
         {"vexo2\\bank-d", "vexo2\\bank-e", "vexo2\\bank-f", "vexo2\\bank-l", "vexo2\\bank-g"})
        if (b == n)
            return true;
    return b.substr(0, 5) == "vexo1";
}

} // namespace designer
