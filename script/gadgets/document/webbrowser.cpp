// WEBBROWSER: web page views on the sheet (`Web`, kind 76) and on the
// window (`WWeb`, kind 77): placed, shown and layered, navigated with a
// wait for the page, moved in their history, saved, printed and zoomed;
// the HTML, titles and addresses of the page and its frames read; an
// address opened in a window of its own. The element's tag holds its
// address. The views raise no event.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/document/lettresdocument.h"
#include "script/gadgets/listes.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/liensbureau.h"
#include "start/genres.h"

namespace Vexo
{

std::string adresseweb;

namespace
{

using gadgets::Element;

ocx::WebBrowser* vue(const Element& e)
{
    return e.comme<ocx::WebBrowser>();
}

void naviguer(ocx::WebBrowser* v, const std::string& adresse)
{
    if (!v)
        return;
    v->navigate(adresse);
    v->attendre();
}

bool creer(const Element& e)
{
    ocx::WebBrowser* v = vue(e);
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    if (!v)
        return false;
    // The page's own dialogues stay quiet; no bar of the view's own.
    v->setSilent(true);
    v->setAddressBar(false);
    v->setMenuBar(false);
    v->setStatusBar(false);
    v->setTheaterMode(false);
    Module1::adresselocale();
    v->setTag("http://" + Module1::nomhotelocal);
    gadgets::montrerdevant(v);
    return false;
}

template <void (ocx::WebBrowser::*commande)()> bool executer(const Element& e)
{
    if (ocx::WebBrowser* v = vue(e))
        (v->*commande)();
    return false;
}

bool aller(const Element& e)
{
    std::string adresse;
    if (!gadgets::texte(adresse))
        return true;
    if (ocx::WebBrowser* v = vue(e)) {
        v->setTag(adresse);
        naviguer(v, adresse);
    }
    return false;
}

bool retour(const Element& e)
{
    if (ocx::WebBrowser* v = vue(e))
        naviguer(v, v->tag());
    return false;
}

bool fixeradresse(const Element&)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    adresseweb = cp1252::trim(t);
    return false;
}

bool accueil(const Element& e)
{
    if (ocx::WebBrowser* v = vue(e)) {
        v->setTag(adresseweb);
        naviguer(v, adresseweb);
    }
    return false;
}

bool enregistrer(const Element& e)
{
    if (ocx::WebBrowser* v = vue(e))
        v->enregistrer(borner(tabargs[2], 0, 1) == 1);
    return false;
}

bool imprimer(const Element& e)
{
    ocx::WebBrowser* v = vue(e);
    if (!v)
        return false;
    switch (static_cast<int>(borner(tabargs[2], 0, 2))) {
    case 0:
        v->miseEnPage();
        break;
    case 1:
        v->apercu();
        break;
    default:
        v->imprimer();
    }
    return false;
}

bool zoom(const Element& e)
{
    if (ocx::WebBrowser* v = vue(e))
        v->setZoom(static_cast<int>(borner(tabargs[2], 0, 3)) + 1);
    return false;
}

bool lirehtml(const Element& e)
{
    if (!document::destination())
        return true;
    ocx::WebBrowser* v = vue(e);
    if (auto h = v ? v->evaluer("document.documentElement.innerHTML") : std::nullopt)
        rendretexte(*h);
    return etatexec != 0;
}

int cadres(ocx::WebBrowser* v)
{
    const auto n = v ? v->evaluer("window.frames.length") : std::nullopt;
    return n ? std::atoi(n->c_str()) : 0;
}

bool nombrecadres(const Element& e)
{
    gadgets::rendre(cadres(vue(e)));
    return false;
}

// T, U, V: a value of frame i (limited to the frames there are).
template <int quoi> bool cadre(const Element& e)
{
    if (!document::destination())
        return true;
    ocx::WebBrowser* v = vue(e);
    const int n = cadres(v);
    const int i = static_cast<int>(borner(tabargs[2], 0, std::max(0, n - 1)));
    static constexpr const char* membres[] = {"document.title", "document.URL",
                                              "document.documentElement.outerHTML"};
    const std::string script = "window.frames[" + std::to_string(i) + "]." + membres[quoi];
    if (auto t = v && n > 0 ? v->evaluer(script) : std::nullopt)
        rendretexte(*t);
    return etatexec != 0;
}

// W: an http address in the site browser (a bare page window until the
// desk installs it), over the run-time window, at the place given in twips
// (limited to the screen); the statement waits until it closes. Anything
// else opens nothing.
bool site(const Element&)
{
    std::string t;
    if (!gadgets::nombres(4) || !gadgets::texte(t))
        return true;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    const double twips = 15; // per pixel at 96 dpi
    const double l = ecran.width() * twips, h = ecran.height() * twips;
    const double largeur = borner(tabargs[2], 4000, l), hauteur = borner(tabargs[3], 1000, h);
    const double x = borner(tabargs[0], 0, l - largeur), y = borner(tabargs[1], 0, h - hauteur);
    t = cp1252::trim(t);
    if (cp1252::lower(t.substr(0, 7)) != "http://")
        return false;
    forms::doEvents();
    if (const auto& navigateur = Vexo::liensbureau().navigateur; navigateur && Vexo::fenetrechargee()) {
        navigateur(*Vexo::fenetrechargee(), int(x), int(y), int(largeur), int(hauteur), t);
        forms::doEvents();
        return false;
    }
    ocx::ouvrirsite(QRect(static_cast<int>(x / twips), static_cast<int>(y / twips),
                          static_cast<int>(largeur / twips), static_cast<int>(hauteur / twips)),
                    t);
    forms::doEvents();
    return false;
}

constexpr gadgets::Lettre lettres[] = {
    {'A', 6, creer},
    gadgets::standard::placer('B'),
    gadgets::standard::lireplace('C'),
    gadgets::standard::montrer('D', gadgets::Regle::DrapeauFeuille),
    gadgets::standard::visible('E'),
    gadgets::standard::ordre('F'),
    {'G', 2, executer<&ocx::WebBrowser::stop>},
    {'H', 2, executer<&ocx::WebBrowser::refresh2>},
    {'I', 2, executer<&ocx::WebBrowser::goBack>},
    {'J', 2, executer<&ocx::WebBrowser::goForward>},
    {'K', 2, aller},
    {'L', 2, retour},
    {'M', 0, fixeradresse},
    {'N', 2, accueil},
    {'O', 3, enregistrer},
    {'P', 3, imprimer},
    {'Q', 3, zoom},
    {'R', 2, lirehtml},
    {'S', 2, nombrecadres},
    {'T', 3, cadre<0>},
    {'U', 3, cadre<1>},
    {'V', 3, cadre<2>},
    {'W', 0, site},
};

gadgets::Element nommer(const gadgets::Lettre& l)
{
    return gadgets::elementlettre(l, genres::web);
}

} // namespace

void execwebbrowser()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
