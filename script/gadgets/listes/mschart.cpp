// MSCHART: charts on the sheet (kind 63, `MSChar`, over the chart control
// of platform/ocx). A statement defines, places, shows a chart, sizes its
// grid, fills it point by point, labels rows and columns, sets the type,
// the texts and their fonts, and reads back the grid, the current point
// and the series and point the user clicked last (`selgraphes`, written by
// the chart's event below, which then runs the chart's tag).
#include <cmath>

#include "platform/ocx/graphique.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::entier;

// Chart n (truncated; the registry limits it to 0..127 and makes it).
Element graphique(double n)
{
    return gadgets::element(0, n, genres::mschar, false, true);
}

ocx::MSChart* controle(const Element& e)
{
    return e.comme<ocx::MSChart>();
}

// The chart of a letter that reads its number alone.
bool lireseul(Element& e)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    e = graphique(std::trunc(valnum));
    return true;
}

// The chart's event: the series and the point recorded first, then its tag.
void pointchoisi(int index, int16_t serie, int16_t point)
{
    if (index >= 0 && static_cast<std::size_t>(index) < selgraphes.size())
        selgraphes[static_cast<std::size_t>(index)] = {serie, point};
    FrmVexo1* f = fenetrechargee();
    if (auto* g = f ? f->element<ocx::MSChart>(genres::mschar, index) : nullptr)
        evenements::tirer(g->tag());
}

void definir()
{
    if (!gadgets::nombres(8))
        return;
    const Element e = graphique(tabargs[0]);
    if (static_cast<std::size_t>(e.index) < selgraphes.size())
        selgraphes[static_cast<std::size_t>(e.index)] = {0, 0};
    ocx::MSChart* g = controle(e);
    if (!g)
        return;
    g->layout();
    gadgets::placer(e, std::array<double, 4>{tabargs[1], tabargs[2], tabargs[3], tabargs[4]});
    g->setShowLegend(gadgets::drapeau(tabargs[5]));
    g->setTag(gadgets::etiquette(tabargs[6], tabargs[7]));
    g->Refresh();
    g->zorder(0);
    g->setVisible(true);
}

void grille(bool dimension)
{
    if (!gadgets::nombres(3))
        return;
    ocx::MSChart* g = controle(graphique(tabargs[0]));
    if (!g)
        return;
    const bool colonnes = borner(tabargs[1], 0, 1) == 1;
    if (dimension) {
        const int n = entier(borner(tabargs[2], 1, 65535));
        if (colonnes) {
            g->setColumn(1);
            g->setColumnCount(n);
        } else {
            g->setRow(1);
            g->setRowCount(n);
        }
    } else if (colonnes) {
        g->setColumn(entier(borner(tabargs[2], 1, g->columnCount())));
    } else {
        g->setRow(entier(borner(tabargs[2], 1, g->rowCount())));
    }
    g->Refresh();
}

// M and O: the chart made before their text is read.
void texte(char lettre)
{
    if (!gadgets::nombres(2))
        return;
    ocx::MSChart* g = controle(graphique(tabargs[0]));
    const bool second = borner(tabargs[1], 0, 1) == 1;
    std::string t;
    if (!gadgets::texte(t) || !g)
        return;
    if (lettre == 'M') {
        if (second)
            g->setColumnLabel(t);
        else
            g->setRowLabel(t);
    } else if (second) {
        g->setFootnoteText(t);
    } else {
        g->setTitleText(t);
    }
    g->Refresh();
}

void police()
{
    if (!gadgets::nombres(2))
        return;
    ocx::MSChart* g = controle(graphique(tabargs[0]));
    const int partie = entier(borner(tabargs[1], 0, 2));
    std::string nom;
    if (!gadgets::texte(nom) || !gadgets::nombres(3) || !g)
        return;
    forms::Font& f = partie == 0 ? g->titleFont() : partie == 1 ? g->footnoteFont() : g->legendFont();
    gadgets::police(f, cp1252::trim(nom), tabargs[0], tabargs[1], tabargs[2]);
    g->Refresh();
}

// C, D, E and N: the chart and one setting.
void reglage(char lettre)
{
    if (!gadgets::nombres(2))
        return;
    const Element e = graphique(tabargs[0]);
    ocx::MSChart* g = controle(e);
    if (!g)
        return;
    switch (lettre) {
    case 'C':
        g->setVisible(gadgets::drapeau(tabargs[1]));
        break;
    case 'D':
        gadgets::ordre(g, tabargs[1]);
        break;
    case 'E':
        g->setEnabled(gadgets::drapeau(tabargs[1]));
        break;
    default:
        g->setChartType(entier(borner(tabargs[1], 0, 16)));
        g->Refresh();
        break;
    }
}

} // namespace

void execmschart()
{
    const uint8_t lettre = lirelettre();
    Element e;
    ocx::MSChart* g = nullptr;
    switch (lettre) {
    case 'A':
        definir();
        break;
    case 'B':
        if (gadgets::nombres(5)) {
            e = graphique(tabargs[0]);
            gadgets::placer(e, std::array<double, 4>{tabargs[1], tabargs[2], tabargs[3], tabargs[4]});
        }
        break;
    case 'C':
    case 'D':
    case 'E':
    case 'N':
        reglage(static_cast<char>(lettre));
        break;
    case 'F':
        if (lireseul(e) && (g = controle(e)))
            g->Refresh();
        break;
    case 'G':
    case 'I':
        grille(lettre == 'G');
        break;
    case 'H':
    case 'J':
        if (lireseul(e)) {
            g = controle(e);
            const bool h = lettre == 'H';
            gadgets::rendre(
                {g ? (h ? g->rowCount() : g->row()) : 0.0, g ? (h ? g->columnCount() : g->column()) : 0.0});
        }
        break;
    case 'K':
        if (gadgets::nombres(2, false) && (g = controle(graphique(std::trunc(tabargs[0]))))) {
            g->setData(numtext::text(tabargs[1]));
            g->Refresh();
        }
        break;
    case 'L':
        if (lireseul(e)) {
            g = controle(e);
            gadgets::rendre(g ? numtext::val(g->data()) : 0.0);
        }
        break;
    case 'M':
    case 'O':
        texte(static_cast<char>(lettre));
        break;
    case 'P':
        police();
        break;
    case 'Q':
        if (lireseul(e)) {
            const auto i = static_cast<std::size_t>(e.index);
            const std::array<int16_t, 2> s = i < selgraphes.size() ? selgraphes[i] : std::array<int16_t, 2>{};
            gadgets::rendre({static_cast<double>(s[0]), static_cast<double>(s[1])});
        }
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

// The chart control for kind 63, its click feeding `selgraphes`.
void installergraphiques()
{
    Fabrique f;
    f.creer = [](forms::Conteneur& c, const std::string& nom) {
        auto t = std::make_unique<forms::ControlArray<ocx::MSChart>>(c, nom);
        t->on(&ocx::MSChart::onPointSelected,
              [](int i, int16_t serie, int16_t point, int, int) { pointchoisi(i, serie, point); });
        return std::unique_ptr<forms::ControlArrayBase>(std::move(t));
    };
    installerfabrique(genres::mschar, std::move(f));
}

} // namespace Vexo
