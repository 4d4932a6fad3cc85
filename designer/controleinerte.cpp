/*
 * Switches off mouse, focus and drop input on a control's widget and its descendants.
 */
#include "designer/controleinerte.h"

#include "platform/forms/control.h"

#include <QWidget>

namespace designer
{

namespace
{

void inerte(QWidget& w)
{
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setFocusPolicy(Qt::NoFocus);
    w.setAcceptDrops(false);
}

} // namespace

void rendreinerte(forms::Control& c)
{
    QWidget* w = c.widgetQt();
    if (!w)
        return;
    inerte(*w);
    // Children don't inherit the focus policy; the search is recursive, so deeper widgets are
    // reached.
    for (QWidget* k : w->findChildren<QWidget*>())
        inerte(*k);
}

} // namespace designer
