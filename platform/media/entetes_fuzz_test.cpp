// Sound files with damaged headers: a fixed number of mutated copies of WAV
// and MP3 files made here (lengths set huge, fields overwritten, files cut
// short), read by every reader of sound files of the media layer. None may
// crash, read outside the file or ask for more memory at once than the bound
// below: a header can claim gigabytes, the files hold a few kilobytes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "platform/fs/chemins.h"
#include "platform/media/essaissons.h"
#include "platform/media/infomp3.h"
#include "platform/media/mp3.h"
#include "platform/media/wavpcm.h"

namespace
{

// The largest block one allocation may ask for while the readers run.
constexpr std::size_t plafond = std::size_t(16) << 20;
std::atomic<bool> surveille{false};
std::atomic<std::size_t> refusees{0};

void* allouer(std::size_t n) noexcept
{
    if (surveille.load(std::memory_order_relaxed) && n > plafond) {
        refusees.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    return std::malloc(n == 0 ? 1 : n);
}

} // namespace

// Every plain allocation of this test program goes through the bound.
void* operator new(std::size_t n)
{
    if (void* p = allouer(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return allouer(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return allouer(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace
{

class Mutations
{
public:
    explicit Mutations(uint32_t graine) : alea_(graine) {}

    std::size_t au(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea_); }

    // A copy of `f` with one kind of damage; `longueurs` are the offsets of
    // its 32-bit length fields (little-endian unless `grandboutiste`).
    std::string muter(std::string f, const std::vector<std::size_t>& longueurs, bool grandboutiste = false)
    {
        switch (au(6)) {
        case 0:
        case 1: { // a length set huge, or to any value
            const std::size_t ou = longueurs[au(longueurs.size())];
            static const uint32_t grands[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFF0u,
                                              0x7FFFFFFEu};
            const uint32_t v = au(3) ? grands[au(5)] : static_cast<uint32_t>(alea_());
            for (int i = 0; i < 4 && ou + 4 <= f.size(); ++i)
                f[ou + std::size_t(i)] = static_cast<char>(v >> (8 * (grandboutiste ? 3 - i : i)));
            if (au(2))
                f.resize(au(f.size() + 1));
            break;
        }
        case 2: // cut short
            f.resize(au(f.size() + 1));
            break;
        case 3: // a few flipped bits in the first bytes
            for (std::size_t i = 0, n = 1 + au(8); i < n && !f.empty(); ++i)
                f[au(std::min<std::size_t>(f.size(), 128))] ^= static_cast<char>(1 << au(8));
            break;
        case 4: { // four bytes anywhere overwritten
            const std::size_t ou = f.empty() ? 0 : au(f.size());
            const uint32_t v = au(2) ? 0xFFFFFFFFu : static_cast<uint32_t>(alea_());
            for (std::size_t i = 0; i < 4 && ou + i < f.size(); ++i)
                f[ou + i] = static_cast<char>(v >> (8 * i));
            break;
        }
        default: // bytes taken out of the header
            if (!f.empty())
                f.erase(au(std::min<std::size_t>(f.size(), 64)), 1 + au(16));
            break;
        }
        return f;
    }

private:
    std::mt19937 alea_;
};

class EntetesSonFuzz : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString local(const char* nom) { return dossier.filePath(nom); }
    std::string windows(const char* nom) { return chemins::versWindows(local(nom)); }

    // Runs a reader with the bound on; false when it asked for too much.
    template <class F> bool borne(F lecteur)
    {
        refusees = 0;
        surveille = true;
        try {
            lecteur();
        } catch (const std::bad_alloc&) {
        }
        surveille = false;
        return refusees == 0;
    }
};

TEST_F(EntetesSonFuzz, WavMutesLusSansDebordement)
{
    const std::string liste = "LIST" + std::string("\x06\0\0\0", 4) + "INFOab";
    struct Source {
        std::string octets;
        std::vector<std::size_t> longueurs;
    };
    const std::string simple = essaissons::wav(2000);
    const std::string aveclist = essaissons::wav(2000, liste);
    const Source sources[] = {{simple, {4, 16, 40}}, {aveclist, {4, 16, 40, 54}}};
    Mutations m(20261218);
    for (int i = 0; i < 600; ++i) {
        const Source& s = sources[i % 2];
        const std::string f = m.muter(s.octets, s.longueurs);
        // The editor's format, from the bytes.
        const auto editeur = [&] {
            const auto donnees = media::donneeswavpcm(f);
            if (!donnees)
                return;
            ASSERT_GE(donnees->data(), f.data() + media::tailleentetewavpcm) << i;
            ASSERT_LE(donnees->data() + donnees->size(), f.data() + f.size()) << i;
            ASSERT_EQ(donnees->size() % 2, 0u) << i;
        };
        ASSERT_TRUE(borne(editeur)) << i;
        // The encoder's reader, from the file.
        ASSERT_TRUE(essaissons::ecrire(local("essai.wav"), f));
        const auto encodeur = [&] {
            media::cWavReader r;
            r.setReadBufferSize(512);
            if (r.OpenFile(windows("essai.wav")) != -1)
                return;
            ASSERT_LE(int64_t(r.AudioLength()) * 4, int64_t(f.size())) << i;
            int64_t lus = 0;
            for (int tour = 0; tour < 64; ++tour) {
                const int16_t suite = r.Read();
                lus += r.ReadSize();
                if (suite == 0)
                    break;
            }
            ASSERT_LE(lus, r.AudioLength()) << i;
        };
        ASSERT_TRUE(borne(encodeur)) << i;
    }
}

TEST_F(EntetesSonFuzz, Mp3MutesLusSansDebordement)
{
    ASSERT_TRUE(essaissons::ecrire(local("ton.wav"), essaissons::wav(11025)));
    ASSERT_TRUE(essaissons::encoder(local("ton.wav"), local("ton.mp3")));
    const std::string brut = essaissons::lire(local("ton.mp3"));
    ASSERT_GT(brut.size(), 1000u);
    // An ID3v2 head before the frames (its size at 6), and a "Xing" word with
    // a frame count at 44 in the first frame.
    const std::size_t trame = 30;
    std::string mp3 = brut;
    mp3.insert(0, std::string("ID3\x03\0\0\0\0\0\x14", 10));
    mp3.insert(10, std::string(20, '\0'));
    std::string xing = mp3;
    xing.replace(trame + 36, 12, std::string("Xing\0\0\0\x01\0\0\0\x0A", 12));
    const std::vector<std::size_t> longueurs = {6, trame + 44, trame};
    Mutations m(20261219);
    for (int i = 0; i < 300; ++i) {
        const std::string f = m.muter(i % 2 ? xing : mp3, longueurs, true);
        // The header's values, from the bytes and any length.
        const auto octets = [&] {
            for (int64_t longueur : {int64_t(f.size()), int64_t(0x7FFFFFFFFFFF), int64_t(-1)})
                modMP3Info::lireinfomp3(f, longueur);
        };
        ASSERT_TRUE(borne(octets)) << i;
        // The values and the whole decoding, from the file.
        ASSERT_TRUE(essaissons::ecrire(local("essai.mp3"), f));
        const auto fichier = [&] {
            const modMP3Info::InfoMp3 info = modMP3Info::lireinfomp3(windows("essai.mp3"));
            ASSERT_GE(info.duree, 0) << i;
            std::vector<int16_t> echantillons;
            media::decodermp3(windows("essai.mp3"), echantillons);
        };
        ASSERT_TRUE(borne(fichier)) << i;
    }
}

} // namespace
