// Control arrays: members of one kind sharing a name, reached by index.
//
// The members made at design (0 .. n - 1, usually only 0) live as long as
// the array; `load(i)` adds member i at run time as a copy of the first
// member's settings, hidden; `unload(i)` removes a member added at run
// time (design members cannot be unloaded), so arrays may have gaps.
// Members added at run time go when the form unloads. Reaching a missing
// member gives an inert stand-in whose every call does nothing, never a
// crash. One handler per event serves the whole array and receives the
// member's index first.
#pragma once

#include "platform/forms/conteneur.h"
#include "platform/forms/corbeille.h"
#include "platform/forms/evenement.h"
#include "platform/forms/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace forms
{

class Control;

class ControlArrayBase
{
public:
    virtual ~ControlArrayBase() = default;
    virtual bool load(int index) = 0;
    virtual bool unload(int index) = 0;
    virtual bool exists(int index) const = 0;
    virtual int lbound() const = 0;
    virtual int ubound() const = 0; // the highest index; -1 when empty
    virtual int count() const = 0;
    virtual Control* membre(int index) = 0; // null when missing
    virtual std::vector<int> indices() const = 0;

    // Internal: the form's life.
    virtual void formeChargee() {}
    virtual void formeDechargee() = 0;
    virtual void formeDetruite() = 0;
};

template <class T> class ControlArray : public ControlArrayBase
{
public:
    ControlArray(Conteneur& conteneur, std::string nom, int membresConception = 1)
        : conteneur_(&conteneur), form_(conteneur.formeParente()), nom_(std::move(nom)),
          conception_(std::max(1, membresConception))
    {
        for (int i = 0; i < conception_; ++i)
            membres_[i] = std::make_unique<T>(conteneur, nom_, i);
        if (form_)
            form_->inscrireTableau(this);
    }
    // Design members in several containers: member i in conteneurs[i]
    // (members loaded later go where member 0 is).
    ControlArray(std::string nom, const std::vector<Conteneur*>& conteneurs)
        : conteneur_(conteneurs.empty() ? nullptr : conteneurs.front()),
          form_(conteneur_ ? conteneur_->formeParente() : nullptr), nom_(std::move(nom)),
          conception_(std::max(1, int(conteneurs.size())))
    {
        for (int i = 0; i < int(conteneurs.size()); ++i)
            if (conteneurs[std::size_t(i)])
                membres_[i] = std::make_unique<T>(*conteneurs[std::size_t(i)], nom_, i);
        if (form_)
            form_->inscrireTableau(this);
    }
    // An array of menu items under a parent menu.
    ControlArray(T& parent, std::string nom,
                 int membresConception = 1) requires std::is_constructible_v<T, T&, std::string, int>
        : conteneur_(parent.container()),
          form_(parent.form()),
          nom_(std::move(nom)),
          conception_(std::max(1, membresConception))
    {
        for (int i = 0; i < conception_; ++i)
            membres_[i] = std::make_unique<T>(parent, nom_, i);
        if (form_)
            form_->inscrireTableau(this);
    }
    ~ControlArray() override
    {
        if (form_)
            form_->desinscrireTableau(this);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& name() const { return nom_; }

    T& operator[](int index)
    {
        auto it = membres_.find(index);
        if (it == membres_.end()) {
            if (!absent_)
                absent_ = std::make_unique<T>(); // inert: keeps nothing that is set on it
            return *absent_;
        }
        return *it->second;
    }
    T* get(int index)
    {
        auto it = membres_.find(index);
        return it == membres_.end() ? nullptr : it->second.get();
    }

    bool load(int index) override
    {
        if (index < 0 || index > 32767 || membres_.count(index) || !form_ || !conteneur_ ||
            membres_.empty() || !form_->assurerCharge())
            return false;
        auto m = std::make_unique<T>(*conteneur_, nom_, index);
        m->creer();
        if (!m->exists())
            return false;
        m->creerInterieur();
        if (!membres_.empty())
            m->copierReglages(*membres_.begin()->second);
        for (const auto& b : branchements_)
            b(*m, index);
        membres_[index] = std::move(m);
        return true;
    }

    bool unload(int index) override
    {
        auto it = membres_.find(index);
        if (index < conception_ || it == membres_.end())
            return false;
        std::unique_ptr<T> membre = std::move(it->second);
        membres_.erase(it);
        membre->detruire();
        membre->detacher();
        // Freed once no handler runs (the member may be unloading itself),
        // or with the array when that comes first.
        dechets_->push_back(std::move(membre));
        detail::differer([dechets = std::weak_ptr(dechets_)] {
            if (auto d = dechets.lock()) {
                auto morts = std::move(*d);
                d->clear();
            }
        });
        return true;
    }

    bool exists(int index) const override { return membres_.count(index) != 0; }
    int lbound() const override { return membres_.empty() ? 0 : membres_.begin()->first; }
    int ubound() const override { return membres_.empty() ? -1 : membres_.rbegin()->first; }
    int count() const override { return int(membres_.size()); }
    Control* membre(int index) override { return get(index); }
    std::vector<int> indices() const override
    {
        std::vector<int> v;
        for (const auto& [i, m] : membres_)
            v.push_back(i);
        return v;
    }

    // One handler for an event of every member, present and future:
    // arr.on(&Label::onClick, [](int index) { ... });
    template <class C, class... A, class F> void on(Event<A...> C::*evenement, F gestionnaire)
    {
        auto brancher = [evenement, gestionnaire](T& m, int index) {
            (m.*evenement) = [gestionnaire, index](A... args) { gestionnaire(index, args...); };
        };
        branchements_.push_back(brancher);
        for (auto& [i, m] : membres_)
            brancher(*m, i);
    }

    void formeDechargee() override
    {
        std::vector<int> dynamiques;
        for (const auto& [i, m] : membres_)
            if (i >= conception_)
                dynamiques.push_back(i);
        for (int i : dynamiques)
            unload(i);
    }
    void formeDetruite() override { form_ = nullptr; }

private:
    Conteneur* conteneur_;
    Form* form_;
    std::string nom_;
    int conception_;
    std::map<int, std::unique_ptr<T>> membres_;
    std::unique_ptr<T> absent_;
    std::vector<std::function<void(T&, int)>> branchements_;
    // Members unloaded but not yet freed.
    std::shared_ptr<std::vector<std::unique_ptr<T>>> dechets_ =
        std::make_shared<std::vector<std::unique_ptr<T>>>();
};

} // namespace forms
