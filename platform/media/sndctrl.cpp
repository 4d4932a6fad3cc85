#include "platform/media/sndctrl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QThread>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>

#include "platform/fs/chemins.h"
#include "platform/media/moteurmedia.h"

namespace SndCtrl
{

namespace
{

// How long the sound server may still hold samples once the output has
// taken them (ms).
constexpr int latence = 300;

// The bytes of the "fmt " chunk and the fields read from its first 16.
struct FormatSon {
    std::array<uint8_t, 50> brut{};
    uint16_t code = 0, canaux = 0, bloc = 0, bits = 0;
    uint32_t frequence = 0;

    // Whether the output can play it: 8, 16 or 32-bit samples.
    bool jouable() const
    {
        return int(frequence) > 0 && canaux > 0 && (bits == 8 || bits == 16 || bits == 32);
    }
    // Microseconds of sound in `octets` bytes (whole frames of the samples' size).
    int64_t duree(int octets) const
    {
        const int trame = canaux * (bits / 8);
        return octets <= 0 ? 0 : 1000000LL * (octets / trame) / int(frequence);
    }
};

// Hands the output the data chunk's bytes from the file's position on.
class FluxSon : public QIODevice
{
public:
    FluxSon(QFile& f, qint64 fin) : fichier_(f), fin_(fin) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 reste = fin_ - fichier_.pos();
        if (reste <= 0)
            return 0;
        return fichier_.read(data, std::min(max, reste));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile& fichier_;
    qint64 fin_;
};

// The output and its feeding live on a thread of their own, so that a busy
// window (a long script, a redraw) does not starve the sound. The window's
// thread starts and stops it and reads its progress through the atomics.
class Sortie : public QObject
{
public:
    std::atomic<bool> ouverte{false};
    std::atomic<int64_t> traite{0}; // microseconds heard

    // On the output's thread: starts playing the file's data from its
    // position to `fin` (`duree` microseconds of sound).
    bool demarrer(media::moteur::Moteur& moteur, const FormatSon& format, QFile& fichier, qint64 fin,
                  int64_t duree)
    {
        arreter();
        flux_ = std::make_unique<FluxSon>(fichier, fin);
        sink_ = moteur.creerSortie(int(format.frequence), format.canaux, format.bits);
        if (!sink_->demarrer(flux_.get())) {
            arreter();
            return false;
        }
        fichier_ = &fichier;
        fin_ = fin;
        duree_ = duree;
        echeance_ = -1;
        traite = 0;
        horloge_.start();
        tic_ = std::make_unique<QTimer>();
        QObject::connect(tic_.get(), &QTimer::timeout, [this] { surveiller(); });
        tic_->start(20);
        ouverte = true;
        return true;
    }
    // On the output's thread: stops at once, whatever is still queued.
    void arreter()
    {
        tic_.reset();
        if (sink_)
            sink_->arreter();
        sink_.reset();
        flux_.reset();
        ouverte = false;
    }

private:
    // Once the file has given all it holds, the output closes when the
    // samples still queued have been heard.
    void surveiller()
    {
        if (!sink_)
            return;
        traite = sink_->entendu();
        if (echeance_ < 0 && fichier_->pos() >= fin_) {
            // What is still to be heard: the output's buffer, and what the
            // sound server holds.
            const int64_t tampon = sink_->dureeTampon() / 1000;
            echeance_ = horloge_.elapsed() + std::max<int64_t>(0, duree_ - traite) / 1000 + tampon + latence;
        }
        if (echeance_ >= 0 && horloge_.elapsed() >= echeance_)
            arreter();
    }
    std::unique_ptr<media::moteur::SortieSon> sink_;
    std::unique_ptr<FluxSon> flux_;
    std::unique_ptr<QTimer> tic_;
    QElapsedTimer horloge_;
    QFile* fichier_ = nullptr;
    qint64 fin_ = 0;
    int64_t duree_ = 0, echeance_ = -1;
};

// The output's thread, started on first use and kept for the process;
// null until then.
Sortie* sortiecreee = nullptr;

Sortie& sortie()
{
    static Sortie* s = [] {
        auto* fil = new QThread;
        fil->setObjectName("SndCtrl");
        fil->start();
        auto* o = new Sortie;
        o->moveToThread(fil);
        sortiecreee = o;
        return o;
    }();
    return *s;
}

// Whether a sound is heard; asking starts no thread.
bool enlecture()
{
    return sortiecreee && sortiecreee->ouverte;
}

template <class F> void surlasortie(F f)
{
    QMetaObject::invokeMethod(&sortie(), f, Qt::BlockingQueuedConnection);
}

struct Lecteur {
    QFile fichier;
    int16_t ouvert = 0, lecture = 0;
    int32_t debutdonnees = 0, longueurdonnees = 0, debutlecture = 0;
    FormatSon format;
};

Lecteur& lecteur()
{
    static Lecteur l;
    return l;
}

uint32_t mot32(const char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t mot16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Finds chunk `code` from the file's position on, inside the RIFF form,
// leaving the file on its first data byte; its length in `longueur`.
bool descendre(QFile& f, const char* code, qint64 fin, uint32_t& longueur)
{
    char entete[8];
    while (f.pos() + 8 <= fin) {
        if (f.read(entete, 8) != 8)
            return false;
        longueur = mot32(entete + 4);
        if (std::memcmp(entete, code, 4) == 0)
            return true;
        if (!f.seek(f.pos() + longueur + (longueur & 1)))
            return false;
    }
    return false;
}

void fermersortie()
{
    if (enlecture())
        surlasortie([] { sortie().arreter(); });
}

bool ouvrirfichier(Lecteur& l, const std::string& chemin)
{
    l.fichier.setFileName(chemins::versLocal(chemin));
    if (!l.fichier.open(QIODevice::ReadOnly))
        return false;
    char riff[12];
    if (l.fichier.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    const qint64 fin = std::min<qint64>(l.fichier.size(), qint64(mot32(riff + 4)) + 8);
    uint32_t longueur = 0;
    if (!descendre(l.fichier, "fmt ", fin, longueur) || longueur < 16 || longueur > l.format.brut.size())
        return false;
    l.format.brut = {};
    if (l.fichier.read(reinterpret_cast<char*>(l.format.brut.data()), longueur) != qint64(longueur))
        return false;
    if (longueur & 1)
        l.fichier.seek(l.fichier.pos() + 1);
    const uint8_t* b = l.format.brut.data();
    l.format.code = mot16(b);
    l.format.canaux = mot16(b + 2);
    std::memcpy(&l.format.frequence, b + 4, 4);
    l.format.bloc = mot16(b + 12);
    l.format.bits = mot16(b + 14);
    if (l.format.code != 1 || l.format.bloc == 0 || l.format.canaux == 0)
        return false;
    if (!descendre(l.fichier, "data", fin, longueur))
        return false;
    l.debutdonnees = static_cast<int32_t>(l.fichier.pos());
    l.longueurdonnees = static_cast<int32_t>(std::min<qint64>(longueur, l.fichier.size() - l.debutdonnees));
    return true;
}

} // namespace

void initialiserson()
{
    Lecteur& l = lecteur();
    l.lecture = l.ouvert = 0;
    l.debutlecture = 0;
}

void fermerson()
{
    Lecteur& l = lecteur();
    // The output reads from the file: it ends with it.
    fermersortie();
    l.lecture = 0;
    l.fichier.close();
    l.ouvert = 0;
}

void ouvrirson(const std::string& chemin)
{
    fermerson();
    if (chemin.empty())
        return;
    Lecteur& l = lecteur();
    if (!ouvrirfichier(l, chemin)) {
        fermerson();
        return;
    }
    l.ouvert = -1;
}

int16_t drapouvert()
{
    return lecteur().ouvert;
}

void positionnerson(int32_t n)
{
    Lecteur& l = lecteur();
    const int64_t octet = int64_t(n) * l.format.bloc;
    if (l.ouvert == 0 || octet < 0 || octet >= l.longueurdonnees)
        return;
    l.fichier.seek(l.debutdonnees + octet);
}

int16_t jouerson()
{
    Lecteur& l = lecteur();
    if (enlecture())
        return -1;
    if (l.ouvert == 0)
        return 0;
    media::moteur::Moteur* moteur = l.format.jouable() ? media::moteurmedia() : nullptr;
    if (!moteur)
        return 0;
    l.debutlecture = static_cast<int32_t>(l.fichier.pos() - l.debutdonnees);
    const qint64 fin = qint64(l.debutdonnees) + l.longueurdonnees;
    const int64_t duree = l.format.duree(int(fin - l.fichier.pos()));
    bool fait = false;
    surlasortie([&] { fait = sortie().demarrer(*moteur, l.format, l.fichier, fin, duree); });
    if (!fait)
        return 0;
    l.lecture = -1;
    return -1;
}

int32_t lireposition()
{
    Lecteur& l = lecteur();
    if (l.format.bloc == 0)
        return 0;
    if (enlecture()) {
        const int64_t trames = sortie().traite * int64_t(l.format.frequence) / 1000000;
        return static_cast<int32_t>(l.debutlecture / l.format.bloc + trames);
    }
    if (l.ouvert == 0)
        return 0;
    return static_cast<int32_t>((l.fichier.pos() - l.debutdonnees) / l.format.bloc);
}

void arreterson()
{
    Lecteur& l = lecteur();
    l.lecture = 0;
    const int32_t p = lireposition();
    fermersortie();
    positionnerson(p);
}

int32_t longueurson()
{
    const Lecteur& l = lecteur();
    return l.format.bloc == 0 ? 0 : l.longueurdonnees / l.format.bloc;
}

int16_t testerlecture()
{
    return enlecture() ? -1 : 0;
}

} // namespace SndCtrl
