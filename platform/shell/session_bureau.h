// Shutting the computer down, restarting it and logging the user off, by
// asking the session manager over D-Bus: logind (org.freedesktop.login1)
// for the power actions, the desktop's session manager
// (org.gnome.SessionManager) or else logind for logging off. The request is
// refused cleanly (false) when there is no bus, no such service or no right.
// Asking the user first is the caller's job.
#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace sessionbureau
{

// `forcer`: running programs are not asked first where the service allows it.
bool eteindre(bool forcer);
bool redemarrer(bool forcer);
bool deconnecter(bool forcer);

// One method call on the bus, and its answer.
struct Appel {
    bool busSysteme = true; // system bus, else the session bus
    QString service;
    QString chemin;
    QString interface;
    QString methode;
    QVariantList arguments;
};
struct Reponse {
    bool reussi = false;
    QString valeur; // the first value of the answer as text (object paths included)
    QString erreur;
};
using Transport = std::function<Reponse(const Appel&)>;

// Where the calls go: D-Bus by default. Tests put a recorder in its place so
// that nothing is really shut down; an empty transport restores D-Bus.
void definirTransport(Transport transport);

} // namespace sessionbureau
