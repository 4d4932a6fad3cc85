// The common ground of the control skins (combo boxes, check boxes,
// sliders): the list of the controls a skin holds, each with its widget and
// the other objects whose events tell its state, taken from the form's
// controls and given back their own look when the skin lets them go.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "skin/clsrcmcombo_aides.h"
#include "skin/habillage.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace skin
{

// One skinned control. The skins add what they need by deriving from it.
struct ControleHabille {
    QPointer<QWidget> widget;               // the skinned widget
    std::vector<QPointer<QObject>> temoins; // also watched: a text field, a list's popup
    bool survol = false;                    // the pointer is over the widget

    bool regarde(const QObject* objet) const
    {
        if (!objet)
            return false;
        return widget == objet ||
               std::any_of(temoins.begin(), temoins.end(), [objet](const auto& t) { return t == objet; });
    }
};

template <class H> class HabillageControles : public Habillage
{
public:
    // The widgets of the controls held that still exist, in skinning order.
    std::vector<QWidget*> controlesHabilles() const
    {
        std::vector<QWidget*> v;
        for (const auto& h : habilles_)
            if (h->widget)
                v.push_back(h->widget);
        return v;
    }

protected:
    // Runs f(control, widget) for each control of the form whose type name
    // holds one of `genres` and that a skin may take: it has a widget of its
    // own, other than the form's window, and its Tag is not exactly "NO".
    // The widgets of the other controls are left as they stand (not made
    // for nothing when they wait).
    template <class F> void pourChaqueControle(std::initializer_list<std::string_view> genres, F f) const
    {
        forms::Form* forme = p_OParentObj();
        if (!forme)
            return;
        for (forms::Control* c : forme->controls())
            if (std::any_of(genres.begin(), genres.end(),
                            [c](std::string_view g) { return estDuGenre(*c, g); }))
                if (QWidget* w = habillage::fenetreRetenue(*c, *forme))
                    f(*c, w);
    }

    static bool estDuGenre(const forms::Control& c, std::string_view genre)
    {
        return std::string_view(c.typeName()).find(genre) != std::string_view::npos;
    }

    // The control whose widget or witness is `objet`; null when none.
    H* trouver(const QObject* objet) const
    {
        for (const auto& h : habilles_)
            if (h->regarde(objet))
                return h.get();
        return nullptr;
    }

    // Holds the control: its widget and witnesses are watched from now on.
    H& retenir(std::unique_ptr<H> h)
    {
        surveiller(h->widget);
        for (const auto& t : h->temoins)
            surveiller(t);
        habilles_.push_back(std::move(h));
        return *habilles_.back();
    }

    // Lets every control go; each is painted again in its own look.
    void lacherControles()
    {
        lacherTout();
        for (const auto& h : habilles_)
            if (h->widget)
                h->widget->update();
        habilles_.clear();
    }

    void repeindreControles() const
    {
        for (const auto& h : habilles_)
            if (h->widget)
                h->widget->update();
    }

    std::vector<std::unique_ptr<H>> habilles_;
    bool attache_ = false;
};

} // namespace skin
