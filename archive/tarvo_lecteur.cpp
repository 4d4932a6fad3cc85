// Reading a .tarvo byte stream: one archive file, or volumes a caller
// strings together. Every count and length is checked against what remains
// before anything is read or allocated.
#include "archive/tarvo_interne.h"

#include "platform/fs/chemins.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo
{

// Skips by reading into a scratch buffer and dropping the bytes, for sources that cannot seek. A
// read that gives nothing before n bytes are gone is a failure; n of zero succeeds without
// reading.
bool Source::sauter(int64_t n)
{
    char tampon[4096];
    while (n > 0) {
        const int64_t lu = lire(tampon, std::min<int64_t>(n, sizeof tampon));
        if (lu <= 0)
            return false;
        n -= lu;
    }
    return true;
}

SourceFichier::~SourceFichier()
{
    fermer();
}

bool SourceFichier::ouvrir(std::string_view chemin)
{
    // Closing first lets one object be reopened on another path without leaking the earlier
    // descriptor.
    fermer();
    const QString local = chemins::versLocal(chemin);
    if (local.isEmpty())
        return false;
    fd_ = ::open(QFile::encodeName(local).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {
    };
    // The check is made on the open descriptor, not on the path, so it describes the very file
    // that will be read. Folders and devices are refused, since st_size bounds the reads that
    // follow.
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        fermer();
        return false;
    }
    taille_ = st.st_size;
    position_ = 0;
    return true;
}

void SourceFichier::fermer()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting to -1 keeps a second call, such as the destructor's, from closing a descriptor
    // number that has since been reused.
    fd_ = -1;
    taille_ = position_ = 0;
}

// Loops over short reads, so fewer than the requested bytes come back only when reste() is smaller
// or the file has shrunk. Returns -1 on an error, and position_ then stays where it was.
int64_t SourceFichier::lire(char* octets, int64_t n)
{
    if (fd_ < 0)
        return -1;
    n = std::min(n, reste());
    int64_t total = 0;
    while (total < n) {
        const ssize_t lu = ::read(fd_, octets + total, static_cast<std::size_t>(n - total));
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0)
            return -1;
        if (lu == 0)
            break; // the file shrank meanwhile
        total += lu;
    }
    position_ += total;
    return total;
}

bool SourceFichier::sauter(int64_t n)
{
    if (fd_ < 0 || n < 0 || n > reste())
        return false;
    if (::lseek(fd_, position_ + n, SEEK_SET) < 0)
        return false;
    position_ += n;
    return true;
}

namespace interne
{

Lecteur::Lecteur(Source& source) : source_(source), tampon_(static_cast<std::size_t>(Morceau)) {}

// Keeps the first failure, so a later and vaguer one cannot hide the cause. The result is always
// false, which lets callers write "return echec(...)" or "condition || echec(...)".
bool Lecteur::echec(Statut s)
{
    if (statut_ == Statut::Ok)
        statut_ = s;
    return false;
}

// Refills only once every buffered byte is used, so resetting both indexes loses nothing. After
// success at least one byte lies between pos_ and fin_.
bool Lecteur::remplir()
{
    if (pos_ < fin_)
        return true;
    pos_ = fin_ = 0;
    const int64_t lu = source_.lire(tampon_.data(), std::min<int64_t>(Morceau, source_.reste()));
    if (lu < 0)
        return echec(Statut::Illisible);
    if (lu == 0)
        return echec(Statut::Incomplete);
    fin_ = static_cast<std::size_t>(lu);
    return true;
}

bool Lecteur::lire(void* p, std::size_t n)
{
    auto* vers = static_cast<char*>(p);
    while (n > 0) {
        if (!remplir())
            return false;
        const std::size_t k = std::min(n, fin_ - pos_);
        std::memcpy(vers, tampon_.data() + pos_, k);
        pos_ += k;
        vers += k;
        n -= k;
        consommes_ += static_cast<int64_t>(k);
    }
    return true;
}

bool Lecteur::sauter(int64_t d)
{
    if (d > disponible())
        return echec(Statut::Incomplete);
    // Buffered bytes have already left the source, so they are skipped here and only the remainder
    // there. With 100 bytes buffered and d = 250, pos_ moves by 100 and the source skips 150.
    const auto dansTampon = std::min<int64_t>(d, static_cast<int64_t>(fin_ - pos_));
    pos_ += static_cast<std::size_t>(dansTampon);
    consommes_ += d;
    return source_.sauter(d - dansTampon) || echec(Statut::Illisible);
}

// Reads a signed 16-bit word, low byte first: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF give -1.
// With suivre set, a word equal to Suite moves on to the next volume, and the word read there
// takes its place.
bool Lecteur::mot(int16_t& v, bool suivre)
{
    unsigned char o[2];
    if (!lire(o, 2))
        return false;
    v = static_cast<int16_t>(o[0] | (o[1] << 8));
    // A volume ends: the rest of its bytes are not the archive's.
    for (int garde = 0; suivre && v == Suite && garde < 1000000; ++garde) {
        switch (source_.suivre()) {
        case Source::Suite::Aucune:
            return true;
        case Source::Suite::Manquante:
            return echec(Statut::Incomplete);
        case Source::Suite::Suivie:
            // What is still buffered belongs to the volume just left; emptying the buffer makes
            // the next read start in the new one.
            pos_ = fin_ = 0;
            if (!lire(o, 2))
                return false;
            v = static_cast<int16_t>(o[0] | (o[1] << 8));
            break;
        }
    }
    return true;
}

bool Lecteur::entete(int16_t& n)
{
    int16_t marque = 0;
    if (!mot(marque, false) || !mot(n, false))
        return false;
    return n >= 0 || echec(Statut::Illisible);
}

bool Lecteur::entree(std::string& nom, int32_t& d)
{
    int16_t l = 0;
    if (!mot(l, true))
        return false;
    if (l < 1)
        return echec(Statut::Illisible);
    // Checked before the name is allocated; l is at most 32767.
    if (l > disponible())
        return echec(Statut::Incomplete);
    nom.assign(static_cast<std::size_t>(l), '\0');
    unsigned char o[4];
    if (!lire(nom.data(), nom.size()) || !lire(o, 4))
        return false;
    // The casts to uint32_t come before the shifts because a byte of 0x80 or more shifted by 24
    // does not fit an int. Such a length turns negative and is refused below.
    d = static_cast<int32_t>(static_cast<uint32_t>(o[0]) | (static_cast<uint32_t>(o[1]) << 8) |
                             (static_cast<uint32_t>(o[2]) << 16) | (static_cast<uint32_t>(o[3]) << 24));
    if (d < 0)
        return echec(Statut::Illisible);
    return d <= disponible() || echec(Statut::Incomplete);
}

// Inflates exactly d bytes of input and hands the output to sortie in pieces. z must already be
// initialised for inflating, as it is only reset here. When sortie returns false the work stops
// and statut_ is left unchanged.
bool Lecteur::decompresser(int64_t d, z_stream& z,
                           const std::function<bool(const char*, std::size_t)>& sortie)
{
    if (d > disponible())
        return echec(Statut::Incomplete);
    if (inflateReset(&z) != Z_OK)
        return echec(Statut::Illisible);
    std::vector<char>& produit = produit_;
    if (produit.empty())
        produit.resize(static_cast<std::size_t>(Morceau));
    int64_t reste = d;
    for (;;) {
        // Once the input is used up no refill is asked for, but the loop goes on, as zlib may
        // still hold output that did not fit the last piece.
        if (reste > 0 && !remplir())
            return false;
        const auto donne = static_cast<uInt>(std::min<int64_t>(reste, static_cast<int64_t>(fin_ - pos_)));
        z.next_in = reinterpret_cast<Bytef*>(tampon_.data() + pos_);
        z.avail_in = donne;
        z.next_out = reinterpret_cast<Bytef*>(produit.data());
        z.avail_out = static_cast<uInt>(produit.size());
        const int r = inflate(&z, Z_NO_FLUSH);
        const uInt pris = donne - z.avail_in;
        pos_ += pris;
        reste -= pris;
        consommes_ += pris;
        const std::size_t n = produit.size() - z.avail_out;
        if (n > 0 && !sortie(produit.data(), n))
            return false;
        if (r == Z_STREAM_END)
            return reste == 0 || echec(Statut::Illisible); // bytes after the stream
        // Z_BUF_ERROR only means that no progress was possible in this call; the test below
        // decides whether the stream is truncated.
        if (r != Z_OK && r != Z_BUF_ERROR)
            return echec(Statut::Illisible);
        // All of D given and nothing more comes out: the stream stops short.
        if (reste == 0 && n == 0)
            return echec(Statut::Illisible);
    }
}

// Takes all that remains available as the text of m paths, so nothing may follow it.
bool Lecteur::section(const Noms& noms, std::vector<std::string>& dossiers)
{
    dossiers.clear();
    int16_t m = 0;
    if (!mot(m, true))
        return false;
    if (m < 0)
        return echec(Statut::Illisible);
    // No more bytes than M paths of the longest length can hold.
    const int64_t n = disponible();
    // Widening m first keeps the product from overflowing. For m = 0 the bound is 0, so a section
    // that announces no path but still has bytes is refused.
    if (n > std::min<int64_t>(int64_t{m} * (MaxChemin + 1), MaxSection))
        return echec(Statut::Illisible);
    if (m == 0)
        return true;
    std::string texte(static_cast<std::size_t>(n), '\0');
    if (!lire(texte.data(), texte.size()))
        return false;
    return diviser(texte, m, noms, dossiers) != Division::Aucune || echec(Statut::Illisible);
}

} // namespace interne

} // namespace tarvo
