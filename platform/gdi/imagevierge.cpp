#include "platform/gdi/imagevierge.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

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

Memoire* prendre(std::size_t taille)
{
    auto* m = new (std::nothrow) Memoire{nullptr, taille, taille >= seuilMappage};
    if (!m)
        return nullptr;
    if (m->mappee) {
        void* p = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m->debut = p == MAP_FAILED ? nullptr : p;
        if (m->debut)
            madvise(p, taille, MADV_HUGEPAGE);
    } else {
        m->debut = std::calloc(taille, 1);
    }
    if (!m->debut) {
        delete m;
        return nullptr;
    }
    return m;
}

void rendre(void* info)
{
    auto* m = static_cast<Memoire*>(info);
    if (m->mappee)
        munmap(m->debut, m->taille);
    else
        std::free(m->debut);
    delete m;
}

} // namespace

QImage imageVierge(int largeur, int hauteur, QImage::Format forme)
{
    const bool octets3 = forme == QImage::Format_BGR888 || forme == QImage::Format_RGB888;
    if ((!octets3 && forme != QImage::Format_RGB32) || largeur < 1 || hauteur < 1)
        return {};
    const std::int64_t ligne =
        octets3 ? (3 * std::int64_t(largeur) + 3) & ~std::int64_t(3) : 4 * std::int64_t(largeur);
    if (ligne > INT32_MAX)
        return {};
    Memoire* m = prendre(std::size_t(ligne) * std::size_t(hauteur));
    if (!m)
        return {};
    QImage image(static_cast<uchar*>(m->debut), largeur, hauteur, qsizetype(ligne), forme, rendre, m);
    if (image.isNull())
        rendre(m);
    return image;
}

} // namespace gdi
