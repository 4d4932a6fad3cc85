#include "archive/tarvo_atelier.h"

#include "archive/tarvo_interne.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <zlib.h>

namespace tarvo::interne
{

namespace
{

using Emballage = Atelier::Emballage;

// One file read whole and packed into memory; a file that cannot be opened
// or read is left out, as the writer leaves it out.
Emballage emballer(const Parcours::Fichier& f, z_stream& z)
{
    Emballage e;
    const int fd = ::open(f.local.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        e.issue = Emballage::Absent;
        return e;
    }
    deflateReset(&z);
    std::vector<char> entree(static_cast<std::size_t>(Morceau));
    e.flux.resize(deflateBound(&z, static_cast<uLong>(std::max<int64_t>(st.st_size, 0))) + 64);
    std::size_t produit = 0;
    for (bool fin = false; !fin;) {
        const ssize_t lu = ::read(fd, entree.data(), entree.size());
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0) {
            e.issue = Emballage::Absent;
            break;
        }
        fin = lu == 0;
        e.lus += lu;
        z.next_in = reinterpret_cast<Bytef*>(entree.data());
        z.avail_in = static_cast<uInt>(lu);
        int r = Z_OK;
        do {
            if (produit == e.flux.size())
                e.flux.resize(e.flux.size() * 2); // the file grew since the walk
            z.next_out = reinterpret_cast<Bytef*>(e.flux.data() + produit);
            z.avail_out = static_cast<uInt>(e.flux.size() - produit);
            r = deflate(&z, fin ? Z_FINISH : Z_NO_FLUSH);
            produit = e.flux.size() - z.avail_out;
        } while (z.avail_out == 0 && r != Z_STREAM_END);
        if (static_cast<int64_t>(produit) > MaxPaquet) {
            e.issue = Emballage::TropGros;
            break;
        }
    }
    ::close(fd);
    e.flux.resize(produit);
    return e;
}

// The cores this process may run on (a process held to some cores sees
// only those).
unsigned coeurs()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (::sched_getaffinity(0, sizeof permis, &permis) == 0)
        return static_cast<unsigned>(CPU_COUNT(&permis));
    return std::thread::hardware_concurrency();
}

} // namespace

Atelier::Atelier(const std::vector<Parcours::Fichier>& fichiers)
    : fichiers_(fichiers), rang_(fichiers.size(), -1)
{
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        if (fichiers[i].taille <= TailleMax) {
            rang_[i] = static_cast<int64_t>(ordre_.size());
            ordre_.push_back(i);
        }
    }
    const unsigned permis = coeurs();
    if (permis < 2 || ordre_.size() < 2)
        return;
    taches_.resize(ordre_.size());
    const std::size_t n = std::min<std::size_t>({permis, 8, ordre_.size()});
    // Enough entries ahead to keep every worker busy, few enough that the
    // packed entries waiting stay small.
    avance_ = 2 * n;
    // A thread the system refuses leaves the work to those already made,
    // or to the writer alone.
    try {
        for (std::size_t k = 0; k < n; ++k)
            ouvriers_.emplace_back([this] { travailler(); });
    } catch (const std::system_error&) {
    }
}

Atelier::~Atelier()
{
    {
        const std::lock_guard<std::mutex> verrou(m_);
        arret_ = true;
    }
    cv_.notify_all();
    for (std::thread& t : ouvriers_)
        t.join();
}

void Atelier::travailler()
{
    z_stream z{};
    const bool pret = deflateInit(&z, 9) == Z_OK;
    for (;;) {
        std::size_t place = 0;
        {
            std::unique_lock<std::mutex> verrou(m_);
            cv_.wait(verrou,
                     [&] { return arret_ || (suivant_ < ordre_.size() && suivant_ < pris_ + avance_); });
            if (arret_)
                break;
            place = suivant_++;
        }
        Emballage e;
        if (pret)
            e = emballer(fichiers_[ordre_[place]], z);
        else
            e.issue = Emballage::Echec;
        {
            const std::lock_guard<std::mutex> verrou(m_);
            taches_[place].emballage = std::move(e);
            taches_[place].pret = true;
        }
        cv_.notify_all();
    }
    if (pret)
        deflateEnd(&z);
}

Atelier::Emballage Atelier::prendre(std::size_t i)
{
    const auto place = static_cast<std::size_t>(rang_[i]);
    std::unique_lock<std::mutex> verrou(m_);
    cv_.wait(verrou, [&] { return taches_[place].pret; });
    Emballage e = std::move(taches_[place].emballage);
    pris_ = place + 1;
    verrou.unlock();
    cv_.notify_all();
    return e;
}

} // namespace tarvo::interne
