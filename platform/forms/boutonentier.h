#pragma once

#include <QPoint>

namespace forms
{

// A check box or option button takes a click anywhere in its rectangle, as
// the framework's boxes do, not only on its indicator and caption.
template <class Bouton> class BoutonEntier : public Bouton
{
public:
    using Bouton::Bouton;

protected:
    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
};

} // namespace forms
