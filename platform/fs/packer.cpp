#include "platform/fs/packer.h"

#include "platform/fs/chemins.h"
#include "platform/fs/repartition.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace packer
{

namespace
{

constexpr int kMorceau = 1 << 16;
// The room a packing or unpacking thread keeps from one call to the next:
// a text packed or unpacked again and again touches no new pages (a fresh
// buffer costs a fault for every page on its first write). Past this size
// it is let go.
constexpr std::size_t kGardeMax = std::size_t{1} << 22;

// Runs a zlib stream from one file into a new file that replaces the target
// only once the whole stream went through. `pas` is deflate or inflate.
template <typename Pas>
bool fichierAFichier(std::string_view source, std::string_view cible, z_stream& z, Pas pas, bool compression)
{
    QFile in(chemins::versLocal(source));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString local = chemins::versLocal(cible);
    if (local.isEmpty())
        return false;
    QSaveFile out(local);
    if (!out.open(QIODevice::WriteOnly))
        return false;

    std::string entree(kMorceau, '\0');
    std::string sortie(kMorceau, '\0');
    bool finFlux = false;
    for (;;) {
        const qint64 lu = in.read(entree.data(), kMorceau);
        if (lu < 0)
            break;
        if (finFlux) {
            if (lu == 0)
                return out.commit();
            break; // bytes after the end of the stream: not a packed file
        }
        const bool finEntree = lu == 0;
        if (finEntree && !compression)
            break; // the stream stops short: truncated
        z.next_in = reinterpret_cast<Bytef*>(entree.data());
        z.avail_in = static_cast<uInt>(lu);
        int r = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(sortie.data());
            z.avail_out = kMorceau;
            r = pas(&z, finEntree ? Z_FINISH : Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
                break;
            const qint64 produit = kMorceau - static_cast<qint64>(z.avail_out);
            if (produit > 0 && out.write(sortie.data(), produit) != produit) {
                r = Z_ERRNO;
                break;
            }
        } while (z.avail_out == 0 && r != Z_STREAM_END);
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
            break;
        if (r == Z_STREAM_END) {
            if (z.avail_in > 0)
                break; // bytes after the end of the stream
            finFlux = true;
        } else if (finEntree) {
            break;
        }
    }
    out.cancelWriting();
    return false;
}

} // namespace

bool compresser(std::string_view source, std::string_view cible)
{
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        return false;
    const bool ok = fichierAFichier(source, cible, z, deflate, true);
    deflateEnd(&z);
    return ok;
}

bool decompresser(std::string_view source, std::string_view cible)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    const bool ok = fichierAFichier(source, cible, z, inflate, false);
    inflateEnd(&z);
    return ok;
}

bool compresserOctets(std::string_view donnees, std::string& sortie)
{
    uLongf taille = compressBound(static_cast<uLong>(donnees.size()));
    std::string tampon(taille, '\0');
    if (compress2(reinterpret_cast<Bytef*>(tampon.data()), &taille,
                  reinterpret_cast<const Bytef*>(donnees.data()), static_cast<uLong>(donnees.size()),
                  9) != Z_OK)
        return false;
    tampon.resize(taille);
    sortie = std::move(tampon);
    return true;
}

namespace
{

// A piece is large enough for a thread to pay for itself on a machine of two
// cores: a program's text of a few hundred KiB packs in one.
constexpr std::size_t kPiece = 1 << 18;   // the bytes packed by one piece
constexpr std::size_t kFenetre = 1 << 15; // what a piece may refer back to
// The pieces look for repeats the quick way (every unpacker reads any level):
// on text, level 9 costs four to ten times the time for a tenth to a
// quarter fewer bytes.
constexpr int kNiveauPieces = 3;

// One piece as raw deflate blocks, primed with the window before it: a
// piece but the last ends on a byte boundary (a sync flush) with its last
// block not final; the last one ends the stream.
bool piece(std::string_view donnees, std::size_t debut, std::string& sortie)
{
    z_stream z{};
    if (deflateInit2(&z, kNiveauPieces, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const std::size_t amorce = std::min(debut, kFenetre);
    bool ok = amorce == 0 ||
              deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(donnees.data() + debut - amorce),
                                   static_cast<uInt>(amorce)) == Z_OK;
    const std::size_t taille = std::min(kPiece, donnees.size() - debut);
    const bool derniere = debut + taille == donnees.size();
    // Room for text that packs well; the rare piece that needs more grows it.
    sortie.resize(
        std::min<std::size_t>(deflateBound(&z, static_cast<uLong>(taille)) + 16, taille / 4 + 4096));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data() + debut));
    z.avail_in = static_cast<uInt>(taille);
    std::size_t produit = 0;
    int r = Z_OK;
    while (ok) {
        z.next_out = reinterpret_cast<Bytef*>(sortie.data() + produit);
        z.avail_out = static_cast<uInt>(sortie.size() - produit);
        r = deflate(&z, derniere ? Z_FINISH : Z_SYNC_FLUSH);
        produit = sortie.size() - z.avail_out;
        if (r == Z_STREAM_END || (r == Z_OK && !derniere && z.avail_out > 0))
            break;
        if (r != Z_OK && r != Z_BUF_ERROR)
            ok = false;
        else
            sortie.resize(sortie.size() * 2);
    }
    deflateEnd(&z);
    sortie.resize(produit);
    return ok;
}

} // namespace

bool compresserOctetsEnPieces(std::string_view donnees, std::string& sortie)
{
    const std::size_t nombre = std::max<std::size_t>(1, (donnees.size() + kPiece - 1) / kPiece);
    if (nombre > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        donnees.size() > std::numeric_limits<uInt>::max())
        return compresserOctets(donnees, sortie);
    // The pieces keep their room from one call to the next on this thread
    // (no fresh pages to fault in), unless there were many or a large one.
    thread_local std::vector<std::string> gardees;
    // The other threads of the run name them through this reference (the
    // name of a thread_local names each thread's own).
    std::vector<std::string>& pieces = gardees;
    pieces.resize(nombre);
    struct Rendre {
        ~Rendre()
        {
            const bool grandes = std::any_of(gardees.begin(), gardees.end(), [](const std::string& p) {
                return p.capacity() > kGardeMax / 4;
            });
            if (gardees.size() > 4 || grandes)
                std::vector<std::string>().swap(gardees);
        }
    } rendre;
    std::vector<char> faites(nombre, 0);
    // The Adler-32 of the whole is one more item of the run: it goes on
    // another core while the first piece packs.
    uLong somme = 0;
    repartition::pourchaque(static_cast<int>(nombre) + 1, 1, 4, [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        if (k == nombre)
            somme = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(donnees.data()),
                            static_cast<uInt>(donnees.size()));
        else
            faites[k] = piece(donnees, k * kPiece, pieces[k]);
    });
    if (std::find(faites.begin(), faites.end(), 0) != faites.end())
        return false;
    // The head every packed file of the system begins with (that of a zlib
    // stream at level 9: the level it names is only a hint, which no
    // unpacker reads, and readers know a packed file by these two bytes),
    // the pieces, the Adler-32 of the whole, most significant byte first.
    std::string paquet("\x78\xDA", 2);
    std::size_t total = paquet.size() + 4;
    for (const std::string& p : pieces)
        total += p.size();
    paquet.reserve(total);
    for (const std::string& p : pieces)
        paquet += p;
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        paquet += static_cast<char>((somme >> decalage) & 0xFF);
    sortie = std::move(paquet);
    return true;
}

bool decompresserOctets(std::string_view donnees, std::string& sortie, std::size_t limite)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    thread_local std::string tampon;
    // A packed text is commonly a few times smaller than what it gives: the
    // bytes are unpacked in place, in room that doubles when it runs out,
    // then copied out once at their size. The room given to the stream
    // never passes the limit.
    const std::size_t premier =
        std::min<std::size_t>(limite, std::max<std::size_t>(donnees.size() * 4, kMorceau));
    if (tampon.size() < premier)
        tampon.resize(premier);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
    z.avail_in = static_cast<uInt>(donnees.size());
    std::size_t produit = 0;
    int r = Z_OK;
    while (r == Z_OK) {
        if (produit == std::min(tampon.size(), limite)) {
            if (produit >= limite) {
                // Full up to the limit: one byte more is too many.
                unsigned char un = 0;
                z.next_out = &un;
                z.avail_out = 1;
                r = inflate(&z, Z_NO_FLUSH);
                if (z.avail_out == 0)
                    r = Z_BUF_ERROR;
                break;
            }
            tampon.resize(std::min(limite, std::max<std::size_t>(tampon.size() * 2, kMorceau)));
        }
        const std::size_t place = std::min<std::size_t>(std::min(tampon.size(), limite) - produit,
                                                        std::numeric_limits<uInt>::max());
        z.next_out = reinterpret_cast<Bytef*>(tampon.data() + produit);
        z.avail_out = static_cast<uInt>(place);
        r = inflate(&z, Z_NO_FLUSH);
        produit += place - z.avail_out;
    }
    const bool ok = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (ok)
        sortie.assign(tampon.data(), produit);
    if (tampon.size() > kGardeMax)
        std::string().swap(tampon);
    return ok;
}

} // namespace packer
