#include "platform/scan/acquisition.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QProgressDialog>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/forms/boites.h"
#include "platform/fs/chemins.h"
#include "platform/scan/appareils.h"
#include "platform/scan/lecteurs.h"
#include "platform/scan/sane_charge.h"
#include "platform/text/cp1252.h"

namespace numerisation
{

namespace
{

// One device of the list: itself when it is alone, else the user's choice
// (none when the list is empty or the choice is cancelled).
std::optional<Appareil> choisir(const std::vector<Appareil>& liste)
{
    if (liste.empty())
        return std::nullopt;
    if (liste.size() == 1)
        return liste.front();
    QStringList noms;
    for (const Appareil& a : liste)
        noms << cp1252::toUnicode(libelle(a));
    bool ok = false;
    const QString choix =
        QInputDialog::getItem(nullptr, QStringLiteral("Acquisition"),
                              QStringLiteral("Choisissez l'appareil :"), noms, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    const qsizetype i = noms.indexOf(choix);
    return i < 0 ? std::nullopt : std::optional<Appareil>(liste[std::size_t(i)]);
}

// A sample of the frame as 8 bits: depth 1 (1 is black), 8 or 16 (host order).
int echantillon(const unsigned char* ligne, int i, int profondeur)
{
    if (profondeur == 1)
        return (ligne[i / 8] >> (7 - i % 8)) & 1 ? 0 : 255;
    if (profondeur == 16) {
        uint16_t v = 0;
        std::memcpy(&v, ligne + 2 * i, 2);
        return v >> 8;
    }
    return ligne[i];
}

QImage image(const SANE_Parameters& p, const QByteArray& donnees)
{
    const int bpl = p.bytes_per_line, w = p.pixels_per_line;
    if (bpl <= 0 || w <= 0)
        return {};
    const int lignes =
        p.lines > 0 ? std::min<int>(p.lines, int(donnees.size() / bpl)) : int(donnees.size() / bpl);
    if (lignes <= 0)
        return {};
    const bool couleur = p.format == SANE_FRAME_RGB;
    QImage r(w, lignes, QImage::Format_RGB32);
    for (int y = 0; y < lignes; ++y) {
        const auto* ligne = reinterpret_cast<const unsigned char*>(donnees.constData()) + qsizetype(y) * bpl;
        auto* vers = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (couleur)
                vers[x] = qRgb(echantillon(ligne, 3 * x, p.depth), echantillon(ligne, 3 * x + 1, p.depth),
                               echantillon(ligne, 3 * x + 2, p.depth));
            else {
                const int v = echantillon(ligne, x, p.depth);
                vers[x] = qRgb(v, v, v);
            }
        }
    }
    return r;
}

struct Ouvert {
    const GardeLecteurs& garde;
    SANE_Handle h = nullptr;
    ~Ouvert()
    {
        if (h) {
            garde.attendrePointSur();
            libsane::cancel(h);
            libsane::close(h);
        }
    }
};

} // namespace

QImage transferer(const std::string& nom, const std::function<void()>& ceder)
{
    // Stands until the device is cancelled and closed, which ends its readers.
    GardeLecteurs garde;
    Ouvert appareil{garde};
    if (libsane::open(nom.c_str(), &appareil.h) != SANE_STATUS_GOOD) {
        appareil.h = nullptr;
        return {};
    }
    // The transfer's own box, a window of its own: as a child of the window
    // the user acquires from, it would go with that window, which the
    // events let through below may delete (an unloaded form's window goes
    // by a deferred delete, and may still be the active one when the next
    // acquisition starts), in the middle of the loop or of its own setValue.
    QProgressDialog boite(QStringLiteral("Acquisition de l'image…"), QStringLiteral("Annuler"), 0, 0);
    boite.setWindowTitle(QStringLiteral("Acquisition"));
    boite.setWindowModality(Qt::ApplicationModal);
    boite.setMinimumDuration(0);
    boite.setAutoReset(false);
    forms::placerDessus(boite);
    boite.show();
    const auto cede = [&] {
        if (ceder)
            ceder();
        else
            QCoreApplication::processEvents();
    };
    // An answer the user gave already cancels before any reader is started.
    cede();
    if (boite.wasCanceled())
        return {};
    garde.avantDemarrage();
    const SANE_Status demarrage = libsane::start(appareil.h);
    garde.apresDemarrage();
    if (demarrage != SANE_STATUS_GOOD)
        return {};
    SANE_Parameters p{};
    if (libsane::get_parameters(appareil.h, &p) != SANE_STATUS_GOOD || !p.last_frame ||
        (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB))
        return {};
    // Non-blocking reads keep the box alive while the device is slow.
    const bool nonbloquant = libsane::set_io_mode(appareil.h, SANE_TRUE) == SANE_STATUS_GOOD;
    const qint64 attendu = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : 0;
    if (attendu > 0)
        boite.setMaximum(int(std::min<qint64>(attendu, INT_MAX)));
    QByteArray donnees;
    QElapsedTimer silence;
    silence.start();
    std::vector<SANE_Byte> tampon(65536);
    while (true) {
        cede();
        if (boite.wasCanceled())
            return {};
        // The read that takes the frame's last bytes ends its readers.
        if (attendu > 0 && attendu - donnees.size() <= qint64(tampon.size()))
            garde.attendrePointSur();
        SANE_Int lu = 0;
        const SANE_Status etat = libsane::read(appareil.h, tampon.data(), SANE_Int(tampon.size()), &lu);
        if (etat == SANE_STATUS_EOF)
            break;
        if (etat != SANE_STATUS_GOOD)
            return {};
        if (lu > 0) {
            donnees.append(reinterpret_cast<const char*>(tampon.data()), lu);
            silence.restart();
            if (attendu > 0)
                boite.setValue(int(std::min<qint64>(donnees.size(), boite.maximum())));
            continue;
        }
        if (silence.elapsed() > delaisansdonnees)
            return {};
        if (nonbloquant)
            QThread::msleep(5);
    }
    return image(p, donnees);
}

} // namespace numerisation

namespace Vexo2
{

bool acqueririmage(int16_t echelle, int16_t largeurmax, int32_t hauteurmax, const std::string& chemin,
                   const std::function<void()>& ceder)
{
    const auto fin = [&] {
        if (ceder)
            ceder();
        else
            QCoreApplication::processEvents();
    };
    if (libsane::init(nullptr, nullptr) != SANE_STATUS_GOOD) {
        fin();
        return false;
    }
    QImage capture;
    // First among the scanners, then among every device: the second
    // choice is the one used.
    if (numerisation::choisir(numerisation::appareils(true))) {
        if (const auto appareil = numerisation::choisir(numerisation::appareils(false)))
            capture = numerisation::transferer(appareil->nom, ceder);
    }
    libsane::exit();
    bool place = false;
    if (!capture.isNull()) {
        if (echelle != 0 && largeurmax > 0 && hauteurmax > 0)
            capture = capture.scaled(largeurmax, hauteurmax, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Written beside the old file, which it replaces only when whole.
        QSaveFile fichier(chemins::versLocal(chemin));
        place = fichier.open(QIODevice::WriteOnly) && capture.save(&fichier, "BMP") && fichier.commit();
    }
    fin();
    return place;
}

} // namespace Vexo2
