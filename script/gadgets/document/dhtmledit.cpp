// DHTMLEDIT: HTML editing elements on the sheet (`DHTML`, kind 78):
// placed, shown, enabled and layered; a folder per element as the base
// address of the page's links and pictures; the page's HTML read and
// replaced whole; the selection made bold, italic, underlined, aligned,
// given a font or a colour, or replaced with HTML. The elements raise no
// event. Element 2 keeps its left edge whatever the sheet's page.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/fs/fichiers.h"
#include "platform/ocx/web/dhtmledit.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/listes.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"
#include "start/globales.h"

namespace Vexo
{

std::array<std::string, 3> dossiershtml;

namespace Vexo1
{

std::string couleurhtml(int32_t couleur)
{
    char hexa[9];
    std::snprintf(hexa, sizeof hexa, "%X", static_cast<uint32_t>(couleur));
    std::string h = hexa;
    if (h.size() < 6)
        h.insert(0, 6 - h.size(), '0');
    const std::size_t n = h.size();
    return {h[n - 2], h[n - 1], h[2], h[3], h[0], h[1]};
}

} // namespace Vexo1

std::string racineweb()
{
    return Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\common-ddn\\wwwroot\\htdocs";
}

namespace
{

using gadgets::Element;

const char* const blanche =
    "<HTML>\r\n<HEAD>\r\n<TITLE>Titre de la page</TITLE>\r\n</HEAD>\r\n"
    "<BODY leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>\r\n\r\n</BODY>\r\n</HTML>";

ocx::DhtmlEdit* editeur(const Element& e)
{
    return e.comme<ocx::DhtmlEdit>();
}

// The base address of a folder: "c:\site" gives "c:/site/", "" gives "/".
std::string adresse(const std::string& dossier)
{
    std::string a = cp1252::trim(dossier) + "\\";
    std::replace(a.begin(), a.end(), '\\', '/');
    return cp1252::trim(a);
}

// The base address A and L give: the element's folder for 0..2; the
// others keep the one they were last given.
std::string base(const Element& e, ocx::DhtmlEdit& d)
{
    return e.index >= 0 && e.index <= 2 ? adresse(dossiershtml[static_cast<std::size_t>(e.index)])
                                        : d.baseUrl();
}

void retenir(const Element& e, const std::string& dossier)
{
    if (e.index >= 0 && e.index <= 2)
        dossiershtml[static_cast<std::size_t>(e.index)] = dossier;
}

bool creer(const Element& e)
{
    ocx::DhtmlEdit* d = editeur(e);
    const int bord = static_cast<int>(borner(tabargs[5], 0, 2));
    if (d)
        d->setAppearance(bord == 1 ? 1 : 0);
    std::string t;
    if (!gadgets::texte(t))
        return true;
    std::string dossier = cp1252::trim(traduirechemin(0, cp1252::trim(t)));
    if (dossier.empty())
        dossier = racineweb();
    retenir(e, dossier);
    const std::array<double, 4> place = {tabargs[1], tabargs[2], tabargs[3], tabargs[4]};
    gadgets::placer(e, place);
    if (!d)
        return false;
    if (bord == 2)
        listes::decoupefenetre(*d, 3);
    gadgets::ordre(d, 0);
    d->setBaseUrl(adresse(dossier));
    d->setDocumentHtml(blanche);
    d->setVisible(true);
    return false;
}

// I: 1 when something exists at the path (the element's folder and base
// then follow it, the page drawn again), else 0 and nothing changes.
bool fixerdossier(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    const std::string chemin = traduirechemin(0, cp1252::trim(t));
    if (!fichiers::existe(chemin)) {
        gadgets::rendre(0);
        return false;
    }
    retenir(e, chemin);
    if (ocx::DhtmlEdit* d = editeur(e)) {
        d->setBaseUrl(adresse(chemin));
        d->refresh();
    }
    gadgets::rendre(1);
    return false;
}

bool liredossier(const Element& e)
{
    const std::string dossier =
        e.index >= 0 && e.index <= 2 ? dossiershtml[static_cast<std::size_t>(e.index)] : "";
    gadgets::rendrechaine(cp1252::trim(traduirechemin(1, dossier)));
    return false;
}

bool lirehtml(const Element& e)
{
    ocx::DhtmlEdit* d = editeur(e);
    const auto html = d ? d->documentHtml() : std::nullopt;
    gadgets::rendrechaine(html.value_or(""));
    return false;
}

bool remplacer(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    if (ocx::DhtmlEdit* d = editeur(e)) {
        d->setBaseUrl(base(e, *d));
        d->setDocumentHtml(cp1252::trim(t));
    }
    return false;
}

bool formater(const Element& e)
{
    static constexpr const char* commandes[] = {"bold",        "italic",        "underline",
                                                "justifyLeft", "justifyCenter", "justifyRight"};
    if (ocx::DhtmlEdit* d = editeur(e))
        d->execCommand(commandes[static_cast<int>(borner(tabargs[1], 0, 5))]);
    return false;
}

bool police(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    ocx::DhtmlEdit* d = editeur(e);
    if (d && d->commandeDisponible("fontName"))
        d->execCommand("fontName", t);
    return false;
}

bool couleur(const Element& e)
{
    const double v = std::fmod(tabargs[1], 4294967296.0);
    if (ocx::DhtmlEdit* d = editeur(e))
        d->execCommand("foreColor", "#" + Vexo1::couleurhtml(static_cast<int32_t>(static_cast<int64_t>(v))));
    return false;
}

bool coller(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    if (ocx::DhtmlEdit* d = editeur(e))
        d->pasteHtml(t);
    return false;
}

constexpr gadgets::Lettre lettres[] = {
    {'A', 6, creer},
    gadgets::standard::placer('B', 4, 1),
    gadgets::standard::lireplace('C', 4, 1),
    gadgets::standard::montrer('D', gadgets::Regle::Drapeau, 1),
    gadgets::standard::visible('E', 1, true),
    gadgets::standard::activer('F', gadgets::Regle::Drapeau, 1),
    gadgets::standard::actif('G', 1, true),
    gadgets::standard::ordre('H', 1),
    {'I', 1, fixerdossier},
    {'J', 1, liredossier},
    {'K', 1, lirehtml},
    {'L', 1, remplacer},
    {'M', 2, formater},
    {'O', 1, police},
    {'P', 2, couleur},
    {'Q', 1, coller},
};

// The element number alone names the element; element 2 takes no page offset.
gadgets::Element nommer(const gadgets::Lettre&)
{
    Element e = gadgets::element(0, tabargs[0], genres::dhtml, false, true);
    e.feuille = e.index != 2;
    return e;
}

} // namespace

void execdhtmledit()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
