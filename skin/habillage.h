// What every skin of this folder shares (form, menus, combo boxes, check
// boxes, sliders): an object that is never copied, tied to one form it does
// not own, and that takes over widgets by watching their events through its
// own event filter. The watched objects are let go when the skin ends.
#pragma once

#include "platform/forms/lienform.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace forms
{
class Form;
}

namespace skin
{

class Habillage : public QObject
{
public:
    Habillage() = default;
    ~Habillage() override; // lets every watched object go
    Habillage(const Habillage&) = delete;
    Habillage& operator=(const Habillage&) = delete;

    // The form; not owned: null once the form object is gone.
    forms::Form* p_OParentObj() const { return forme_.get(); }
    void p_OParentObj(forms::Form* f) { forme_ = f; }

protected:
    // The object's events pass through eventFilter from now on (once,
    // however often it is asked); null is ignored.
    void surveiller(QObject* objet);
    void lacher(QObject* objet);
    void lacherTout();
    bool surveille(const QObject* objet) const;
    void oublierForme() { forme_.reset(); }

private:
    forms::LienForm forme_;
    std::vector<QPointer<QObject>> surveilles_;
};

} // namespace skin
