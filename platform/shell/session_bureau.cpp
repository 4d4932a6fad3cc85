#include "platform/shell/session_bureau.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <unistd.h>

namespace sessionbureau
{

namespace
{

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kCheminLogind = QStringLiteral("/org/freedesktop/login1");
const QString kGestionnaire = QStringLiteral("org.freedesktop.login1.Manager");

// A call waits at most this long; the event loop keeps running meanwhile.
constexpr int kDelaiMs = 10000;

Reponse parDBus(const Appel& appel)
{
    Reponse r;
    QDBusConnection bus = appel.busSysteme ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        r.erreur = QStringLiteral("bus D-Bus indisponible");
        return r;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(appel.service, appel.chemin, appel.interface, appel.methode);
    message.setArguments(appel.arguments);
    const QDBusMessage reponse = bus.call(message, QDBus::BlockWithGui, kDelaiMs);
    if (reponse.type() != QDBusMessage::ReplyMessage) {
        r.erreur = reponse.errorName() + QStringLiteral(": ") + reponse.errorMessage();
        return r;
    }
    r.reussi = true;
    if (!reponse.arguments().isEmpty()) {
        const QVariant v = reponse.arguments().front();
        r.valeur = v.canConvert<QDBusObjectPath>() ? v.value<QDBusObjectPath>().path() : v.toString();
    }
    return r;
}

Transport& transportCourant()
{
    static Transport t;
    return t;
}

Reponse appeler(const Appel& appel)
{
    if (transportCourant())
        return transportCourant()(appel);
    return parDBus(appel);
}

Appel logind(const QString& methode, const QVariantList& arguments)
{
    return Appel{true, kLogind, kCheminLogind, kGestionnaire, methode, arguments};
}

} // namespace

void definirTransport(Transport transport)
{
    transportCourant() = std::move(transport);
}

// logind has no "force" of its own: without the ask-the-user flag it goes on
// unless a program holds a blocking inhibitor, which only an administrator
// may override.
bool eteindre(bool)
{
    return appeler(logind(QStringLiteral("PowerOff"), {false})).reussi;
}

bool redemarrer(bool)
{
    return appeler(logind(QStringLiteral("Reboot"), {false})).reussi;
}

bool deconnecter(bool forcer)
{
    // The desktop's session manager: mode 1 logs off without its own
    // confirmation, 2 also without waiting for programs that hold back.
    const Appel gnome{false,
                      QStringLiteral("org.gnome.SessionManager"),
                      QStringLiteral("/org/gnome/SessionManager"),
                      QStringLiteral("org.gnome.SessionManager"),
                      QStringLiteral("Logout"),
                      {QVariant::fromValue(static_cast<uint>(forcer ? 2 : 1))}};
    if (appeler(gnome).reussi)
        return true;

    // Otherwise logind ends the login session this program runs in.
    const Reponse session = appeler(
        logind(QStringLiteral("GetSessionByPID"), {QVariant::fromValue(static_cast<uint>(::getpid()))}));
    if (session.reussi && !session.valeur.isEmpty()) {
        const Appel terminer{true,
                             kLogind,
                             session.valeur,
                             QStringLiteral("org.freedesktop.login1.Session"),
                             QStringLiteral("Terminate"),
                             {}};
        return appeler(terminer).reussi;
    }
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty())
        return false;
    return appeler(logind(QStringLiteral("TerminateSession"), {id})).reussi;
}

} // namespace sessionbureau
