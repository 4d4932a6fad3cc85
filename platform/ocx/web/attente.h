// What the web views share: the engine made ready to start, and the wait
// for a page or a script (ends when done, on `WebBrowser::interrompre`, or
// after `WebBrowser::delaiattente` ms).
#pragma once

#include <QVariant>

#include <functional>

class QString;

namespace ocx::web
{

class Moteur;
class Page;

// The engine, loaded at the first call (null when it cannot be). Its
// sandbox refuses to run for the superuser: switched off then only.
Moteur* preparermoteur();

// Runs the events until `fini` answers true (then true), or until the
// wait is interrupted, times out or `vivant` answers false (then false).
// A view with its own end of waits (`commun` false) leaves out
// `WebBrowser::interrompre` and `WebBrowser::delaiattente`: those belong
// to the run-time window's pages.
bool attendreque(const std::function<bool()>& fini, const std::function<bool()>& vivant = {},
                 bool commun = true);

// The value of a script run in the page; an invalid value when the wait
// ended first.
QVariant evaluer(Page& page, const QString& script, const std::function<bool()>& vivant, bool commun = true);

} // namespace ocx::web
