// TOOLBOXBAR: tool-box bars inside the sheet (`ListB`, kind 37) and on the
// window (`FlistB`, kind 38): collapsible bars of items with icons, one bar
// open at a time. Bars and items are numbered from 1 (items within their
// bar) and keyed. Opening a bar or clicking an enabled item runs its tag
// and is remembered as the element's last choice (the window's element
// events); W, X and Y read, clear and set that record.
#include "controls/toolboxbar.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/gadgets/listes/vues.h"
#include "script/gadgets/listesimages.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using controls::cToolBoxBar;
using controls::cToolItem;
using controls::ToolBoxBarCtl;

ToolBoxBarCtl* boite(const Element& e)
{
    return e.comme<ToolBoxBarCtl>();
}

int nombrebarres(ToolBoxBarCtl* b)
{
    return b ? b->Bars().Count() : 0;
}

// Bar k (from 1); none outside the bars.
std::optional<cToolBoxBar> barre(ToolBoxBarCtl* b, double k)
{
    if (k < 1 || k > nombrebarres(b))
        return std::nullopt;
    return b->Bars().item(double(int(k))).valeur;
}

int nombreitems(const std::optional<cToolBoxBar>& barre)
{
    const auto items = barre ? barre->Items().valeur : std::nullopt;
    return items ? items->Count().valeur : 0;
}

// Item i (from 1) of a bar; none outside its items.
std::optional<cToolItem> item(const std::optional<cToolBoxBar>& barre, double i)
{
    const auto items = barre ? barre->Items().valeur : std::nullopt;
    if (!items || i < 1 || i > items->Count().valeur)
        return std::nullopt;
    return items->item(double(int(i))).valeur;
}

// A: x, y, width, height, back, fore, border (0..1), image list.
bool creer(const Element& e)
{
    ToolBoxBarCtl* b = boite(e);
    placer(e, std::span(tabargs).subspan(2, 4));
    if (!b)
        return false;
    gdi::Couleur c = 0;
    if (couleur(tabargs[6], c))
        b->setBackColor(c);
    if (couleur(tabargs[7], c))
        b->setForeColor(c);
    b->setBorderstyle(static_cast<int>(borner(tabargs[8], 0, 1)));
    b->setImageList(listeimages(numeroliste(tabargs[9])));
    b->setTag("");
    montrerdevant(b);
    return false;
}

bool fond(const Element& e)
{
    gdi::Couleur c = 0;
    if (ToolBoxBarCtl* b = boite(e); b && couleur(tabargs[2], c))
        b->setBackColor(c);
    return false;
}

bool encre(const Element& e)
{
    gdi::Couleur c = 0;
    if (ToolBoxBarCtl* b = boite(e); b && couleur(tabargs[2], c))
        b->setForeColor(c);
    return false;
}

// Removes bar k's items, last first, then the bar.
void retirerbarre(ToolBoxBarCtl* b, int k)
{
    const auto br = barre(b, k);
    const auto items = br ? br->Items().valeur : std::nullopt;
    for (int i = nombreitems(br); items && i >= 1; --i)
        items->Remove(double(i));
    b->Bars().Remove(double(k));
}

void toutretirer(ToolBoxBarCtl* b)
{
    for (int k = nombrebarres(b); k >= 1; --k)
        retirerbarre(b, k);
}

bool vider(const Element& e)
{
    if (ToolBoxBarCtl* b = boite(e)) {
        toutretirer(b);
        b->Refresh();
    }
    return false;
}

// J: style (1 a list, 0 icons only); key, caption; script, block: a bar at
// the end; its number, or 0 when nothing was added.
bool ajouterbarre(const Element& e)
{
    const bool liste = drapeau(tabargs[2]);
    std::string cle, legende;
    if (!texte(cle) || !texte(legende) || !nombres(2))
        return false;
    cle = cp1252::trim(cle);
    legende = cp1252::trim(legende);
    const double script = std::floor(tabargs[0] / 10) * 10, bloc = borner(tabargs[1], 0, 65535);
    ToolBoxBarCtl* b = boite(e);
    const int avant = nombrebarres(b);
    if (!b || cle.empty() || legende.empty()) {
        rendre(0);
        return false;
    }
    b->Bars().Add(cle, {}, legende, -1);
    const int apres = nombrebarres(b);
    const auto br = apres > avant ? barre(b, apres) : std::nullopt;
    if (br) {
        br->setListStyle(liste);
        br->setTag(etiquette(script, bloc));
    }
    rendre(br ? apres : 0);
    return false;
}

// K: bar, icon (0..255); key, caption; script, block: an item at the end of
// the bar; its number, or 0 when nothing was added.
bool ajouteritem(const Element& e)
{
    ToolBoxBarCtl* b = boite(e);
    const int k = static_cast<int>(borner(tabargs[2], 0, nombrebarres(b)));
    const int icone = static_cast<int>(borner(tabargs[3], 0, 255));
    std::string cle, legende;
    if (!texte(cle) || !texte(legende) || !nombres(2))
        return false;
    cle = cp1252::trim(cle);
    const std::string tag = etiquette(tabargs[0], tabargs[1]);
    const auto br = barre(b, k);
    const auto items = br ? br->Items().valeur : std::nullopt;
    if (!items || cle.empty()) {
        rendre(0);
        return false;
    }
    const int avant = nombreitems(br);
    items->Add(cle, {}, cp1252::trim(legende), icone);
    if (!e.feuille)
        forms::doEvents();
    const int apres = nombreitems(br);
    const auto it = apres > avant ? item(br, apres) : std::nullopt;
    if (it)
        it->setTag(tag);
    rendre(it ? apres : 0);
    return false;
}

bool compterbarres(const Element& e)
{
    rendre(nombrebarres(boite(e)));
    return false;
}

bool compteritems(const Element& e)
{
    rendre(nombreitems(barre(boite(e), tabargs[2])));
    return false;
}

// N: bar below 1: every bar; a bar: it with its items; a larger number: nothing.
bool retirer(const Element& e)
{
    ToolBoxBarCtl* b = boite(e);
    if (!b)
        return false;
    if (tabargs[2] < 1)
        toutretirer(b);
    else if (tabargs[2] <= nombrebarres(b))
        retirerbarre(b, static_cast<int>(tabargs[2]));
    return false;
}

// O: bar, item (0 or below: every item of the bar, last first).
bool retireritems(const Element& e)
{
    const auto br = barre(boite(e), tabargs[2]);
    const auto items = br ? br->Items().valeur : std::nullopt;
    const int n = nombreitems(br);
    if (!items || tabargs[3] > n)
        return false;
    if (tabargs[3] >= 1) {
        items->Remove(double(int(tabargs[3])));
        return false;
    }
    for (int i = n; i >= 1; --i)
        items->Remove(double(i));
    return false;
}

bool activeritem(const Element& e)
{
    if (const auto it = item(barre(boite(e), tabargs[2]), tabargs[3]))
        it->setEnabled(drapeau(tabargs[4]));
    return false;
}

// Q: -1 when the item is enabled, 0 when not (or no such item).
bool itemactif(const Element& e)
{
    const auto it = item(barre(boite(e), tabargs[2]), tabargs[3]);
    rendre(it && it->Enabled().valeur ? -1 : 0);
    return false;
}

bool textesitem(const Element& e)
{
    const auto it = item(barre(boite(e), tabargs[2]), tabargs[3]);
    if (rendrechaine(it ? it->Key().valeur : std::string()))
        rendrechaine(it ? it->Caption().valeur : std::string());
    return false;
}

bool renommeritem(const Element& e)
{
    const auto it = item(barre(boite(e), tabargs[2]), tabargs[3]);
    std::string t;
    if (texte(t) && it)
        it->setCaption(cp1252::trim(t));
    return false;
}

bool textesbarre(const Element& e)
{
    const auto br = barre(boite(e), tabargs[2]);
    if (rendrechaine(br ? br->Key().valeur : std::string()))
        rendrechaine(br ? br->Caption().valeur : std::string());
    return false;
}

bool renommerbarre(const Element& e)
{
    const auto br = barre(boite(e), tabargs[2]);
    std::string t;
    if (texte(t) && br)
        br->setCaption(cp1252::trim(t));
    return false;
}

bool ouvrir(const Element& e)
{
    if (const auto br = barre(boite(e), tabargs[2]))
        br->setSelected(true);
    return false;
}

// The element's last-choice record; null when the table has no entry.
ChoixBoite* memoire(const Element& e)
{
    ChoixBoite& c = e.feuille ? choixboite : choixboitef;
    return e.index >= 0 && static_cast<std::size_t>(e.index) < c.indexbarre.size() ? &c : nullptr;
}

// W: half (1 the bar, 0 the item): key, caption, number.
bool lirechoix(const Element& e)
{
    ChoixBoite* c = memoire(e);
    const auto i = static_cast<std::size_t>(e.index);
    const bool barre = drapeau(tabargs[2]);
    if (!rendrechaine(!c ? "" : barre ? c->clebarre[i] : c->cleitem[i]))
        return false;
    if (!rendrechaine(!c ? "" : barre ? c->titrebarre[i] : c->titreitem[i]))
        return false;
    rendre(!c ? 0 : barre ? c->indexbarre[i] : c->indexitem[i]);
    return false;
}

bool effacerchoix(const Element& e)
{
    ChoixBoite* c = memoire(e);
    if (!c)
        return false;
    const auto i = static_cast<std::size_t>(e.index);
    if (drapeau(tabargs[2])) {
        c->clebarre[i].clear();
        c->titrebarre[i].clear();
        c->indexbarre[i] = 0;
    } else {
        c->cleitem[i].clear();
        c->titreitem[i].clear();
        c->indexitem[i] = 0;
    }
    return false;
}

// Y: half, number (its low 16 bits); key, caption, stored as given.
bool fixerchoix(const Element& e)
{
    const bool barre = drapeau(tabargs[2]);
    const auto numero = static_cast<int16_t>(static_cast<uint16_t>(entier(tabargs[3])));
    std::string cle, legende;
    if (!texte(cle))
        return false;
    ChoixBoite* c = memoire(e);
    const auto i = static_cast<std::size_t>(e.index);
    if (c) {
        (barre ? c->indexbarre[i] : c->indexitem[i]) = numero;
        (barre ? c->clebarre[i] : c->cleitem[i]) = cle;
    }
    if (texte(legende) && c)
        (barre ? c->titrebarre[i] : c->titreitem[i]) = legende;
    return false;
}

bool redessiner(const Element& e)
{
    if (ToolBoxBarCtl* b = boite(e))
        b->Refresh();
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 10, creer},        standard::placer('B'),  standard::lireplace('C'), standard::montrer('D'),
    standard::visible('E'),  standard::ordre('F'),   {'G', 3, fond},           {'H', 3, encre},
    {'I', 2, vider},         {'J', 3, ajouterbarre}, {'K', 4, ajouteritem},    {'L', 2, compterbarres},
    {'M', 3, compteritems},  {'N', 3, retirer},      {'O', 4, retireritems},   {'P', 5, activeritem},
    {'Q', 4, itemactif},     {'R', 4, textesitem},   {'S', 4, renommeritem},   {'T', 3, textesbarre},
    {'U', 3, renommerbarre}, {'V', 3, ouvrir},       {'W', 3, lirechoix},      {'X', 3, effacerchoix},
    {'Y', 4, fixerchoix},    {'Z', 2, redessiner},
};

} // namespace

void exectoolboxbar()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::listb); });
}

} // namespace Vexo
