// Lets the event loop run once, as the shared routines do between steps.
#pragma once

#include <QCoreApplication>

namespace Module1
{

inline void cederboucle()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace Module1
