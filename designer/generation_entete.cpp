// The header of the generated block: the lines that size, frame, title and
// page the run-time window for its kind, and the plain window's menu bar.
#include "designer/generation.h"
#include "designer/module2.h"
#include "designer/reglages.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/text/cp1252.h"
#include "start/motscles.h"

#include <algorithm>

namespace designer::generation
{

namespace
{

using Module1::Instr;

struct Entete {
    std::string& sortie;
    Preparation prep;

    // One instruction line; the text arguments are built with argument().
    void ligne(Instr code, char lettre, std::initializer_list<std::string> arguments)
    {
        sortie += prep.lignes;
        sortie += "\r\n\t";
        sortie += Module1::motcle(code);
        sortie += '(';
        sortie += lettre;
        for (const std::string& a : arguments) {
            sortie += ',';
            sortie += a;
        }
        sortie += ')';
        prep.nouvelleligne();
    }
    void affectation(const std::string& texte)
    {
        sortie += "\r\n\t";
        sortie += texte;
    }
    std::string texte(const std::string& t) { return argumenttexte(t, prep); }
};

std::string n(int64_t v)
{
    return std::to_string(v);
}

int valeur(ReglagesFenetre& r, int option)
{
    return r.option(option).value();
}

std::string couleur(ReglagesFenetre& r, int pastille)
{
    return n(int32_t(r.couleur(pastille)));
}

std::string rogne(ReglagesFenetre& r, int cellule)
{
    return cp1252::trim(r.cellule(cellule).text());
}

// V1=V1-h; a negative h is added.
std::string moins(const char* v, int64_t h)
{
    return std::string(v) + "=" + v + (h < 0 ? "+" + n(-h) : "-" + n(h));
}

std::string moinsarg(const char* v, int64_t h)
{
    return std::string(v) + (h < 0 ? "+" + n(-h) : "-" + n(h));
}

int fenetre(ReglagesFenetre& r, const BarreMenus& menus, Entete& e)
{
    const int s = std::clamp(r.style().listIndex() + 1, 1, 8);
    if ((valeur(r, 2) == 0 || !menus[0].visible) && s < 8)
        e.ligne(Instr::MENUBAR, 'B', {"0", "0", "1"});
    e.ligne(Instr::WINDOW, 'F', {n(s), "V1"});
    if (s < 8)
        e.ligne(Instr::WINDOW, 'A', {n(r.entier(1)), n(r.entier(0))});
    if (valeur(r, 1) == 1)
        e.ligne(Instr::WINDOW, 'Y', {"0", n(r.entier(2))});
    else if (s < 8)
        e.ligne(Instr::WINDOW, 'Y', {"0", "V1"});
    const std::string titre = r.cellule(3).text();
    if (!titre.empty())
        e.ligne(Instr::WINDOW, 'D', {e.texte(titre)});
    if (valeur(r, 0) != 1) {
        e.ligne(Instr::WINDOW, 'I', {"0", "0"});
        return 0;
    }
    const int64_t droite = r.entier(4), gauche = r.entier(5), haut = r.entier(6), bas = r.entier(7);
    const int64_t largeur = droite + gauche, hauteur = haut + bas;
    const int pages = nombrepages(r);
    e.ligne(Instr::WINDOW, 'K', {"1", "V1", "V2"});
    if (valeur(r, 4) == 0) {
        e.affectation(moins("V1", largeur));
        e.affectation(moins("V2", hauteur));
        e.ligne(Instr::WINDOW, 'G', {"0", "0", n(gauche), n(haut), "V1", "V2"});
        e.ligne(Instr::WINDOW, 'H', {"0", "0", "V1", "V2"});
        if (valeur(r, 3) == 1) {
            e.ligne(Instr::WINDOW, 'Y', {"1", n(r.entier(9))});
            e.ligne(Instr::WINDOW, 'Y', {"2", n(r.entier(9))});
        }
        if (pages > 0)
            e.ligne(Instr::WINDOW, 'L', {n(pages)});
        return pages;
    }
    const bool typeb = r.typeonglets().text() != "Type A";
    e.ligne(Instr::WINDOWFORM, 'A',
            {typeb ? "1" : "0", n(gauche), n(haut), moinsarg("V1", largeur), moinsarg("V2", hauteur),
             couleur(r, 1), rogne(r, 8), rogne(r, 27), rogne(r, 24)});
    e.ligne(Instr::WINDOWFORM, 'E', {"1", couleur(r, 6)});
    e.ligne(Instr::WINDOWFORM, 'E', {"2", couleur(r, r.typeonglets().text() == "Type B" ? 6 : 1)});
    e.ligne(Instr::WINDOWFORM, 'E', {"7", couleur(r, 5)});
    return pages;
}

int cool(ReglagesFenetre& r, Entete& e)
{
    if (rogne(r, 15).empty())
        r.cellule(15).setText("0");
    e.ligne(Instr::COOLWINDOWS, 'A',
            {n(r.modele().listIndex()), n(r.theme().listIndex()), rogne(r, 15), "1", e.texte(rogne(r, 10)),
             e.texte(rogne(r, 11)), e.texte(rogne(r, 12)), e.texte(rogne(r, 13)), e.texte(rogne(r, 14)),
             "V1"});
    const int pages = nombrepages(r);
    if (pages > 0)
        e.ligne(Instr::WINDOW, 'L', {n(pages)});
    return pages;
}

int bureau(ReglagesFenetre& r, Entete& e)
{
    const int pages = nombrepages(r);
    e.ligne(Instr::VEXODESK, 'A',
            {n(pages), rogne(r, 18), rogne(r, 19), "", n(r.affichage().listIndex()), rogne(r, 20),
             rogne(r, 21), rogne(r, 22), rogne(r, 23)});
    e.ligne(Instr::WINDOW, 'I', {"0", "1"});
    return pages;
}

void barremenus(const BarreMenus& menus, Entete& e)
{
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const MenuConcu& menu = menus[m];
        if (!menu.visible)
            continue;
        e.ligne(Instr::MENUBAR, 'B', {n(int64_t(m)), "0", "1"});
        e.ligne(Instr::MENUBAR, 'D', {n(int64_t(m)), e.texte(menu.legende)});
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const ItemMenu& item = menu.items[i];
            if (!item.visible)
                continue;
            const Module2::MoitiesTag tag = Module2::coupetag(item.tag);
            const std::string texte = e.texte(item.texte);
            const std::string programme = e.texte(cp1252::trim(tag.groupe));
            const std::string bloc = e.texte(cp1252::trim(tag.bloc));
            e.ligne(Instr::MENUBAR, 'R', {n(int64_t(m)), n(int64_t(i)), texte, programme, bloc});
        }
    }
}

} // namespace

int nombrepages(ReglagesFenetre& r)
{
    switch (r.genrechoisi()) {
    case genrefenetre:
        if (r.option(0).value() != 1)
            return 0;
        return std::clamp(r.entier(8), 0, 32);
    case genrecool:
        return std::clamp(r.entier(16), 0, 32);
    default:
        return std::clamp(r.entier(17), 1, 32);
    }
}

int ecrireentete(ReglagesFenetre& r, const BarreMenus& menus, std::string& sortie)
{
    Entete e{sortie, {}};
    switch (r.genrechoisi()) {
    case genrefenetre: {
        const int pages = fenetre(r, menus, e);
        if (r.option(2).value() == 1)
            barremenus(menus, e);
        return pages;
    }
    case genrecool:
        return cool(r, e);
    default:
        return bureau(r, e);
    }
}

} // namespace designer::generation
