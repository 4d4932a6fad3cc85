/*
 * Answers text-box measures from a ring of the 64 last computed, so asking again for the same
 * font, rectangle, flags and text skips the layout. Each request first checks that the application
 * is still the one measured with, then searches the ring, and on a miss measures and overwrites
 * the oldest slot.
 */
#include "platform/gdi/boitetexte.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>

#include <array>

namespace gdi
{

namespace
{

struct Mesure {
    std::size_t empreinte = 0;
    QFont police;
    QRect zone;
    int drapeaux = 0;
    QString texte;
    QRect boite;
};

struct Memoire {
    std::array<Mesure, 64> mesures;
    std::size_t nombre = 0, prochaine = 0;
    // The application whose fonts and screens the measures were taken with.
    QPointer<QGuiApplication> application;

    // The entries stay in the array; with both counters at 0 the search reaches none of them and
    // new ones overwrite them.
    void oublier() { nombre = prochaine = 0; }

    // A new application, or its fonts or its main screen changed: the
    // measures go.
    void suivre()
    {
        // QPointer turns null when its application is destroyed, so a later one differs even at
        // the same address.
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (app == application)
            return;
        oublier();
        application = app;
        if (!app)
            return;
        const auto tout = [this] { oublier(); };
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, tout);
        QObject::connect(app, &QGuiApplication::primaryScreenChanged, app, tout);
        if (QScreen* ecran = QGuiApplication::primaryScreen())
            QObject::connect(ecran, &QScreen::logicalDotsPerInchChanged, app, tout);
    }
};

Memoire& memoire()
{
    static Memoire m;
    return m;
}

} // namespace

QRect boiteTexte(const QFont& police, const QRect& zone, int drapeaux, const QString& texte)
{
    Memoire& m = memoire();
    m.suivre();
    const std::size_t empreinte =
        qHashMulti(0, texte, drapeaux, zone.left(), zone.top(), zone.width(), zone.height());
    for (std::size_t i = 0; i < m.nombre; ++i) {
        const Mesure& e = m.mesures[i];
        // The hash leaves the font out and may collide, so every field is compared, the cheap ones
        // first.
        if (e.empreinte == empreinte && e.drapeaux == drapeaux && e.zone == zone && e.texte == texte &&
            e.police == police)
            return e.boite;
    }
    const QRect boite = QFontMetrics(police).boundingRect(zone, drapeaux, texte);
    Mesure& nouvelle = m.mesures[m.prochaine];
    nouvelle = Mesure{empreinte, police, zone, drapeaux, texte, boite};
    m.prochaine = (m.prochaine + 1) % m.mesures.size();
    // After the 64th measure `prochaine` wraps to 0 and `nombre` becomes 64; the max then keeps it
    // there when `prochaine` goes back to 1.
    m.nombre = std::max(m.nombre, m.prochaine == 0 ? m.mesures.size() : m.prochaine);
    return boite;
}

} // namespace gdi
