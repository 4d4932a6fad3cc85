#include "platform/gdi/imagevierge.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace gdi
{

namespace
{

struct Memoire {
    void* debut = nullptr;
    std::size_t taille = 0;
    bool mappee = false;
};

constexpr std::size_t seuilMappage = std::size_t(1) << 20;

// The kept buffer and its holders, under `verrou`. `generation` changes
// whenever the buffer kept does: a delay started for one buffer leaves the
// next alone.
std::mutex verrou;
Memoire* gardee = nullptr;
int detenteurs = 0;
std::chrono::milliseconds delaigarde{0};
std::uint64_t generation = 0;

void demapper(Memoire* m)
{
    if (!m)
        return;
    munmap(m->debut, m->taille);
    delete m;
}

// The kept buffer, no longer kept (null when none).
Memoire* retirergardee()
{
    const std::lock_guard<std::mutex> garde(verrou);
    Memoire* m = gardee;
    gardee = nullptr;
    ++generation;
    return m;
}

void* mapper(std::size_t taille)
{
    void* p = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        // Short of memory: the kept buffer goes back first.
        demapper(retirergardee());
        p = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return nullptr;
    }
    madvise(p, taille, MADV_HUGEPAGE);
    return p;
}

Memoire* prendre(std::size_t taille)
{
    auto* m = new (std::nothrow) Memoire{nullptr, taille, taille >= seuilMappage};
    if (!m)
        return nullptr;
    m->debut = m->mappee ? mapper(taille) : std::calloc(taille, 1);
    if (!m->debut) {
        delete m;
        return nullptr;
    }
    return m;
}

std::size_t pages(std::size_t taille)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    return (taille + page - 1) / page * page;
}

// The kept buffer when it holds `taille` bytes, its pages past them given
// back; null when none is kept or it is smaller.
Memoire* reprendre(std::size_t taille)
{
    Memoire* m;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (!gardee || gardee->taille < taille)
            return nullptr;
        m = gardee;
        gardee = nullptr;
        ++generation;
    }
    const std::size_t utiles = pages(taille), toutes = pages(m->taille);
    if (toutes > utiles)
        munmap(static_cast<char*>(m->debut) + utiles, toutes - utiles);
    m->taille = taille;
    return m;
}

// On the application's thread after `delai`: the buffer kept at
// `depuis` goes back unless it was taken or replaced meanwhile.
void rendreapres(std::chrono::milliseconds delai, std::uint64_t depuis)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [application, delai, depuis] {
            QTimer::singleShot(delai, application, [depuis] {
                Memoire* m = nullptr;
                {
                    const std::lock_guard<std::mutex> garde(verrou);
                    if (generation == depuis) {
                        m = gardee;
                        gardee = nullptr;
                        ++generation;
                    }
                }
                demapper(m);
            });
        },
        Qt::QueuedConnection);
}

void rendre(void* info)
{
    auto* m = static_cast<Memoire*>(info);
    if (!m->mappee) {
        std::free(m->debut);
        delete m;
        return;
    }
    Memoire* ancienne = m;
    bool gardeem = false;
    std::chrono::milliseconds delai{0};
    std::uint64_t depuis = 0;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (detenteurs > 0) {
            ancienne = gardee;
            gardee = m;
            gardeem = true;
            depuis = ++generation;
            delai = delaigarde;
        }
    }
    demapper(ancienne);
    if (gardeem)
        rendreapres(delai, depuis);
}

// The row length of a picture of that width and form, 0 for a form not
// made here or a row too long.
std::int64_t longueurligne(int largeur, int hauteur, QImage::Format forme)
{
    const bool octets3 = forme == QImage::Format_BGR888 || forme == QImage::Format_RGB888;
    if ((!octets3 && forme != QImage::Format_RGB32) || largeur < 1 || hauteur < 1)
        return 0;
    const std::int64_t ligne =
        octets3 ? (3 * std::int64_t(largeur) + 3) & ~std::int64_t(3) : 4 * std::int64_t(largeur);
    return ligne > INT32_MAX ? 0 : ligne;
}

QImage habiller(Memoire* m, int largeur, int hauteur, std::int64_t ligne, QImage::Format forme)
{
    if (!m)
        return {};
    QImage image(static_cast<uchar*>(m->debut), largeur, hauteur, qsizetype(ligne), forme, rendre, m);
    if (image.isNull())
        rendre(m);
    return image;
}

} // namespace

QImage imageVierge(int largeur, int hauteur, QImage::Format forme)
{
    const std::int64_t ligne = longueurligne(largeur, hauteur, forme);
    if (ligne == 0)
        return {};
    const std::size_t taille = std::size_t(ligne) * std::size_t(hauteur);
    // Fresh memory for a large one: the kept buffer goes back first, so that
    // the system has its pages at hand.
    if (taille >= seuilMappage)
        demapper(retirergardee());
    return habiller(prendre(taille), largeur, hauteur, ligne, forme);
}

QImage imageAEcrire(int largeur, int hauteur, QImage::Format forme)
{
    const std::int64_t ligne = longueurligne(largeur, hauteur, forme);
    if (ligne == 0)
        return {};
    const std::size_t taille = std::size_t(ligne) * std::size_t(hauteur);
    Memoire* m = taille >= seuilMappage ? reprendre(taille) : nullptr;
    if (!m)
        return habiller(prendre(taille), largeur, hauteur, ligne, forme);
    const std::size_t pixels = std::size_t(largeur) * (forme == QImage::Format_RGB32 ? 4 : 3);
    if (pixels < std::size_t(ligne))
        for (int y = 0; y < hauteur; ++y)
            std::memset(static_cast<char*>(m->debut) + std::size_t(y) * std::size_t(ligne) + pixels, 0,
                        std::size_t(ligne) - pixels);
    return habiller(m, largeur, hauteur, ligne, forme);
}

GarderMemoireImages::GarderMemoireImages(std::chrono::milliseconds delai)
{
    const std::lock_guard<std::mutex> garde(verrou);
    ++detenteurs;
    delaigarde = delai;
}

GarderMemoireImages::~GarderMemoireImages()
{
    Memoire* m = nullptr;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (--detenteurs == 0) {
            m = gardee;
            gardee = nullptr;
            ++generation;
        }
    }
    demapper(m);
}

void rendreMemoireImagesGardee()
{
    demapper(retirergardee());
}

std::size_t memoireImagesGardee()
{
    const std::lock_guard<std::mutex> garde(verrou);
    return gardee ? gardee->taille : 0;
}

} // namespace gdi
