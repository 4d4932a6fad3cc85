// The run-time window's element arrays, each made when its kind is first
// needed: the first element loaded, the first instruction or state query
// that reads the kind's members. An array made while the window is loaded
// is made as the load would have made it: its controls created in their
// order, its design members designed, their widgets stacked where the load
// puts them (above the window's own and the arrays of earlier kinds, under
// those of later kinds and the members loaded at run time), and, once the
// window was activated, set as the first activation sets the window's
// controls. One made while the window is unloaded is made and designed by
// the next load. Arrays stay once made: every later load makes and designs
// them again, as it does the window's own controls.
#include <QWidget>

#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/frmvexo1.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Vexo
{

FrmVexo1::TableauElements& FrmVexo1::entree(int rang)
{
    if (rang < nbgenres)
        return tableaux_[static_cast<std::size_t>(rang)];
    return fixes_[static_cast<std::size_t>(rang - nbgenres)];
}

forms::ControlArrayBase* FrmVexo1::faire(int rang)
{
    TableauElements& e = entree(rang);
    if (e.tableau)
        return e.tableau.get();
    const std::size_t avant = controls().size();
    if (rang < nbgenres) {
        const GenreElement* genre = genreelement(rang);
        e.tableau = fabrique(rang).creer(conteneur(genre->surface), genre->tableau);
    } else {
        const TableauFixe& t = tableauxfixes()[static_cast<std::size_t>(rang - nbgenres)];
        e.tableau = t.fabrique.creer(conteneur(t.surface), t.nom);
    }
    if (!e.tableau)
        return nullptr;
    e.conception = e.tableau->indices();
    for (const auto& f : e.apres)
        f(*e.tableau);
    if (!isLoaded())
        return e.tableau.get();
    // As a load creates controls: in the order they were made, containers first.
    const std::vector<forms::Control*> nouveaux(controls().begin() + static_cast<std::ptrdiff_t>(avant),
                                                controls().end());
    for (forms::Control* c : nouveaux)
        if (!c->exists())
            c->creer();
    e.tableau->formeChargee();
    if (!concevoirencours_)
        return e.tableau.get(); // made by the load itself, before its design
    concevoirtableau(rang);
    placertableau(rang, true);
    if (controlespreparees_)
        for (forms::Control* c : nouveaux)
            preparercontrole(*c);
    return e.tableau.get();
}

forms::ControlArrayBase* FrmVexo1::tableau(int genre)
{
    return genre >= 0 && genre < nbgenres ? faire(genre) : nullptr;
}

forms::ControlArrayBase* FrmVexo1::tableausicree(int genre)
{
    return genre >= 0 && genre < nbgenres ? entree(genre).tableau.get() : nullptr;
}

int FrmVexo1::rangfixe(std::string_view nom) const
{
    const auto& t = tableauxfixes();
    for (std::size_t i = 0; i < t.size() && i < fixes_.size(); ++i)
        if (t[i].nom == nom)
            return nbgenres + static_cast<int>(i);
    return -1;
}

forms::ControlArrayBase* FrmVexo1::fixe(std::string_view nom)
{
    const int rang = rangfixe(nom);
    return rang < 0 ? nullptr : faire(rang);
}

forms::ControlArrayBase* FrmVexo1::fixesicree(std::string_view nom)
{
    const int rang = rangfixe(nom);
    return rang < 0 ? nullptr : entree(rang).tableau.get();
}

void FrmVexo1::quandcree(int genre, std::function<void(forms::ControlArrayBase&)> f)
{
    if (genre < 0 || genre >= nbgenres || !f)
        return;
    TableauElements& e = entree(genre);
    e.apres.push_back(f);
    if (e.tableau)
        f(*e.tableau);
}

// Designs an array for this load, noting the members whose widget the
// design made anew.
void FrmVexo1::concevoirtableau(int rang)
{
    TableauElements& e = entree(rang);
    e.concu = charges_;
    forms::ControlArrayBase& t = *e.tableau;
    std::vector<const QWidget*> widgets;
    for (int i : e.conception)
        widgets.push_back(t.membre(i) ? t.membre(i)->widgetQt() : nullptr);
    concevoirmembres(rang, t);
    e.recrees.clear();
    for (std::size_t k = 0; k < e.conception.size(); ++k)
        if (forms::Control* m = t.membre(e.conception[k]); m && m->widgetQt() && m->widgetQt() != widgets[k])
            e.recrees.push_back(e.conception[k]);
}

// The design members of a kind (member 0, the file lists' 0..16): hidden,
// without event, then as their family designs them; labels as LABEL expects
// them (white, opaque, Arial 9, "&" shown as it is). The fixed arrays:
// every member hidden, without event, then as their family designs it.
void FrmVexo1::concevoirmembres(int rang, forms::ControlArrayBase& t)
{
    if (rang >= nbgenres) {
        const TableauFixe& fixe = tableauxfixes()[static_cast<std::size_t>(rang - nbgenres)];
        for (int i : t.indices()) {
            forms::Control* m = t.membre(i);
            m->setVisible(false);
            m->setTag("0:0");
            if (fixe.conception)
                fixe.conception(*m);
        }
        return;
    }
    const Conception& c = conception(rang);
    for (int i : t.indices()) {
        forms::Control* m = t.membre(i);
        m->setVisible(false);
        m->setTag("0:0");
        m->move(0, 0, 100, 24);
        if (c)
            c(*m);
    }
    if (rang == genres::text || rang == genres::ftext)
        if (auto* b = dynamic_cast<forms::TextBox*>(t.membre(0)))
            b->setMultiLine(true);
    if (rang != genres::label && rang != genres::sklabel)
        return;
    auto* l = dynamic_cast<forms::Label*>(t.membre(0));
    if (!l)
        return;
    l->setCaption("");
    l->setUseMnemonic(false);
    l->setBackColor(0xFFFFFF);
    l->setForeColor(0);
    l->setBackStyle(1);
    l->setAlignment(0);
    l->setBorderStyle(0);
    l->font().setName("Arial");
    l->font().setSize(9);
    if (rang == genres::label)
        l->move(640, 120, 33, 17);
    else
        l->move(184, 288, 49, 17);
}

namespace
{

// Moves `w` just above the topmost of its sibling widgets in `avant`
// (nowhere when none is a sibling).
void placerwidget(QWidget& w, const std::set<const QWidget*>& avant)
{
    bool vu = false;
    QWidget* dessus = nullptr; // the sibling just above the topmost one of `avant`
    for (QObject* o : w.parentWidget() ? w.parentWidget()->children() : QObjectList{}) {
        auto* s = qobject_cast<QWidget*>(o);
        if (!s || s == &w)
            continue;
        if (avant.count(s)) {
            vu = true;
            dessus = nullptr;
        } else if (vu && !dessus) {
            dessus = s;
        }
    }
    if (dessus)
        w.stackUnder(dessus);
    else if (vu)
        w.raise();
}

// The same among the windowless controls of the container of `c`.
void placersansfenetre(forms::ControlSansFenetre& c, const std::set<const forms::Control*>& avant)
{
    forms::Conteneur* conteneur = c.container();
    const std::vector<forms::ControlSansFenetre*> ordre = conteneur->ordreSansFenetre();
    auto dessus = ordre.end();
    for (auto it = ordre.begin(); it != ordre.end(); ++it)
        if (*it != &c && avant.count(*it))
            dessus = std::next(it);
    for (auto it = dessus; it != ordre.end(); ++it)
        if (*it != &c)
            conteneur->placerDevant(*it, true);
}

} // namespace

// A load makes the arrays' controls after the window's own, kind after
// kind, then the fixed arrays, and then designs them: a widget that a
// design makes anew comes after all of them, in the same order. The design
// members made before design member `index` of `rang` (with the places of
// the arrays), counting the widgets made anew when `acreation`.
std::set<const forms::Control*> FrmVexo1::membresavant(int rang, int index, bool acreation)
{
    const auto cle = [acreation](const TableauElements& x, int r, int i) {
        const bool recree = acreation && std::find(x.recrees.begin(), x.recrees.end(), i) != x.recrees.end();
        return std::tuple(recree, r, i);
    };
    const auto limite = cle(entree(rang), rang, index);
    std::set<const forms::Control*> avant = {&placefeuille, &placefenetre};
    for (int r = 0; r < nbtableaux(); ++r)
        if (const TableauElements& x = entree(r); x.tableau)
            for (int i : x.conception)
                if (const forms::Control* c = x.tableau->membre(i); c && cle(x, r, i) < limite)
                    avant.insert(c);
    return avant;
}

// Each design member of `rang` goes just above the topmost of the members
// made before it, or of the place where this load made the arrays:
// windowed ones among their sibling widgets, windowless ones (at their
// creation) among their container's windowless controls, which keep their
// order from one load to the next.
void FrmVexo1::placertableau(int rang, bool acreation)
{
    TableauElements& e = entree(rang);
    for (int i : e.conception) {
        forms::Control* m = e.tableau->membre(i);
        if (!m)
            continue;
        const std::set<const forms::Control*> avant = membresavant(rang, i, acreation);
        if (QWidget* w = m->widgetQt()) {
            std::set<const QWidget*> widgets = {placeswidgets_[0].data(), placeswidgets_[1].data()};
            for (const forms::Control* c : avant)
                if (c->widgetQt())
                    widgets.insert(c->widgetQt());
            placerwidget(*w, widgets);
        } else if (auto* sf = dynamic_cast<forms::ControlSansFenetre*>(m);
                   sf && acreation && sf->container()) {
            placersansfenetre(*sf, avant);
        }
    }
}

// At each load, before the window's design: the place where this load made
// the arrays, just under the widgets of those made at an earlier load, and
// these in kind order, as if the load had made them now.
void FrmVexo1::tableauxcharges()
{
    ++charges_;
    concevoirencours_ = true;
    std::set<const QWidget*> widgets;
    for (int r = 0; r < nbtableaux(); ++r)
        if (const TableauElements& x = entree(r); x.tableau)
            for (int i : x.conception)
                if (const forms::Control* c = x.tableau->membre(i); c && c->widgetQt())
                    widgets.insert(c->widgetQt());
    for (std::size_t k = 0; k < placeswidgets_.size(); ++k) {
        delete placeswidgets_[k].data();
        QWidget* hote = k == 0 ? Feuille.widgetHote() : widgetHote();
        placeswidgets_[k] = hote ? new QWidget(hote) : nullptr;
        if (!hote)
            continue;
        placeswidgets_[k]->hide();
        for (QObject* o : hote->children())
            if (auto* s = qobject_cast<QWidget*>(o); s && widgets.count(s)) {
                placeswidgets_[k]->stackUnder(s);
                break;
            }
    }
    for (int r = 0; r < nbtableaux(); ++r)
        if (entree(r).tableau)
            placertableau(r, false);
}

// The load's design of every array made so far, in rank order (one made
// during this load is designed already).
void FrmVexo1::concevoirtableaux()
{
    for (int r = 0; r < nbtableaux(); ++r)
        if (TableauElements& e = entree(r); e.tableau && e.concu != charges_)
            concevoirtableau(r);
}

} // namespace Vexo
