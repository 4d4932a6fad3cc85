// The row frame of the filters and the team of threads that computes bands
// of rows when a filter's result does not depend on the order of its rows.
// Only the calling thread touches the progress bar and processes window
// events; the call stays synchronous for its caller.
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "graphics/filtres_internes.h"
#include "graphics/mfilterg.h"

namespace mFilterG
{

namespace
{

BarreProgres barreFiltre;
std::function<void()> traitementMessages;

// One job: bands of rows handed out one at a time.
struct Tache {
    const std::function<void(int32_t, int32_t)>* bande = nullptr;
    int32_t y0 = 0, y1 = 0, lignesParBande = 1, nbBandes = 0;
    std::atomic<int32_t> suivante{0};
    std::atomic<int32_t> lignesFinies{0};

    // Runs the next band; false when none is left.
    bool executerUne()
    {
        const int32_t i = suivante.fetch_add(1, std::memory_order_relaxed);
        if (i >= nbBandes)
            return false;
        const int32_t ya = y0 + i * lignesParBande;
        const int32_t yb = std::min(y1, ya + lignesParBande - 1);
        (*bande)(ya, yb);
        lignesFinies.fetch_add(yb - ya + 1, std::memory_order_relaxed);
        return true;
    }
};

class Equipe
{
public:
    static Equipe& instance()
    {
        static Equipe equipe;
        return equipe;
    }

    int taille() const { return static_cast<int>(fils_.size()); }

    // Runs every band of the job; `avancement` runs on this thread between
    // its own bands and while it waits for the others.
    void executer(Tache& t, const std::function<void()>& avancement)
    {
        {
            std::lock_guard lk(m_);
            tache_ = &t;
            ++generation_;
        }
        travail_.notify_all();
        while (t.executerUne())
            avancement();
        std::unique_lock lk(m_);
        while (presents_ > 0) {
            fin_.wait_for(lk, std::chrono::milliseconds(10));
            lk.unlock();
            avancement();
            lk.lock();
        }
        tache_ = nullptr;
    }

private:
    Equipe()
    {
        const unsigned coeurs = std::thread::hardware_concurrency();
        const unsigned n = coeurs > 1 ? std::min(coeurs - 1, 63u) : 0u;
        for (unsigned i = 0; i < n; ++i)
            fils_.emplace_back([this] { boucle(); });
    }

    ~Equipe()
    {
        {
            std::lock_guard lk(m_);
            arret_ = true;
        }
        travail_.notify_all();
        for (auto& f : fils_)
            f.join();
    }

    void boucle()
    {
        uint64_t vue = 0;
        std::unique_lock lk(m_);
        for (;;) {
            travail_.wait(lk, [&] { return arret_ || generation_ != vue; });
            if (arret_)
                return;
            vue = generation_;
            Tache* t = tache_;
            if (!t)
                continue;
            ++presents_;
            lk.unlock();
            while (t->executerUne()) {
            }
            lk.lock();
            if (--presents_ == 0)
                fin_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable travail_, fin_;
    std::vector<std::thread> fils_;
    uint64_t generation_ = 0;
    Tache* tache_ = nullptr;
    int presents_ = 0;
    bool arret_ = false;
};

// Below this many pixels a filter stays on the calling thread.
constexpr int64_t seuilParallele = 1 << 16;
// About this many pixels per band.
constexpr int64_t pixelsParBande = 1 << 15;

} // namespace

namespace
{

Generateur generateurCommun = nullptr;
uint64_t etatAleatoire = 0x2545F4914F6CDD1Dull;

// The engine's own generator until the program installs its shared one.
float aleatoireInterne()
{
    etatAleatoire = etatAleatoire * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(etatAleatoire >> 40) / 16777216.0f;
}

} // namespace

void fixeraleatoire(Generateur generateur)
{
    generateurCommun = generateur;
}

float aleatoire()
{
    return generateurCommun ? generateurCommun() : aleatoireInterne();
}

void fixerbarre(BarreProgres barre)
{
    barreFiltre = std::move(barre);
}

void fixertraitement(std::function<void()> traiter)
{
    traitementMessages = std::move(traiter);
}

namespace interne
{

bool barreVisible()
{
    return filtreprogres == 1 && barreFiltre.visible && barreFiltre.visible();
}

void preparerBarre(int32_t maximum)
{
    if (!barreVisible())
        return;
    if (barreFiltre.fixerMax)
        barreFiltre.fixerMax(static_cast<float>(maximum));
    if (barreFiltre.fixerValeur)
        barreFiltre.fixerValeur(0.0f);
}

void progres(const Travail& t, int32_t y)
{
    if (barreVisible() && barreFiltre.fixerValeur)
        barreFiltre.fixerValeur(static_cast<float>(y - t.l0));
}

void ceder()
{
    if (traitementMessages) {
        traitementMessages();
        return;
    }
    auto* app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
}

int64_t arrondi(double v)
{
    if (!(v > -9.0e18 && v < 9.0e18))
        return v > 0 ? INT64_MAX : (v < 0 ? INT64_MIN : 0);
    return std::llrint(v);
}

void enSerie(const Travail& t, int32_t y0, int32_t y1, const std::function<void(int32_t)>& ligne)
{
    for (int32_t y = y0; y <= y1; ++y) {
        progres(t, y);
        ligne(y);
        ceder();
    }
    ceder();
}

void repartir(int32_t y0, int32_t y1, int64_t largeur, const std::function<void(int32_t, int32_t)>& bande,
              const std::function<void()>& avancement)
{
    if (y1 < y0)
        return;
    const int64_t lignes = int64_t(y1) - y0 + 1;
    Equipe& equipe = Equipe::instance();
    if (equipe.taille() == 0 || lignes < 2 || lignes * std::max<int64_t>(largeur, 1) < seuilParallele) {
        bande(y0, y1);
        return;
    }
    Tache t;
    t.bande = &bande;
    t.y0 = y0;
    t.y1 = y1;
    t.lignesParBande =
        static_cast<int32_t>(std::clamp<int64_t>(pixelsParBande / std::max<int64_t>(largeur, 1), 1, lignes));
    t.nbBandes = static_cast<int32_t>((lignes + t.lignesParBande - 1) / t.lignesParBande);
    equipe.executer(t, avancement);
}

namespace
{

// The rows y0..y1 of the picture (whole rows) into `cible`, row y0 first.
void copierLignes(const Travail& t, int32_t y0, int32_t y1, uint8_t* cible, int64_t octetsParLigne)
{
    for (int32_t y = y0; y <= y1; ++y, cible += octetsParLigne)
        std::memcpy(cible, t.filtre.ligne(y), size_t(octetsParLigne));
}

} // namespace

void avecOrigine(const Travail& t, int32_t w0, int32_t w1, int32_t r,
                 const std::function<void(int32_t, int32_t, const Vue&)>& bande)
{
    if (w1 < w0)
        return;
    const int64_t octetsParLigne = int64_t(t.W) * 4;
    const int64_t largeur = int64_t(t.c1) - t.c0 + 1;
    const int64_t lignes = int64_t(w1) - w0 + 1;
    // The rows a band reads: its own and r on either side, within the picture.
    auto lire = [&](int32_t ya, int32_t yb) { return std::pair{std::max(1, ya - r), std::min(t.H, yb + r)}; };

    if (Equipe::instance().taille() == 0 || lignes * largeur < seuilParallele) {
        const auto [a, b] = lire(w0, w1);
        std::vector<uint8_t> copie(size_t(b - a + 1) * size_t(octetsParLigne));
        copierLignes(t, a, b, copie.data(), octetsParLigne);
        const Vue origine{copie.data(), octetsParLigne, a};
        for (int32_t y = w0; y <= w1; ++y) {
            progres(t, y);
            bande(y, y, origine);
            ceder();
        }
        ceder();
        return;
    }

    // Bands of h rows. A band reads up to r rows of its neighbours, which may
    // already be filtered by then: the first and last r rows of every band
    // are kept aside, as they were, before any band starts.
    const int32_t h = static_cast<int32_t>(
        std::clamp<int64_t>((pixelsParBande * 4) / largeur, std::max(8, 2 * r + 1), lignes));
    const int32_t nbBandes = static_cast<int32_t>((lignes + h - 1) / h);
    auto debut = [&](int32_t b) { return w0 + b * h; };
    auto fin = [&](int32_t b) { return std::min(w1, w0 + b * h + h - 1); };
    static std::vector<uint8_t> bords;
    bords.resize(size_t(nbBandes) * size_t(2 * r) * size_t(octetsParLigne));
    auto bord = [&](int32_t b, int32_t s) {
        return bords.data() + (size_t(b) * size_t(2 * r) + size_t(s)) * size_t(octetsParLigne);
    };
    repartir(
        0, nbBandes - 1, largeur * h,
        [&](int32_t ba, int32_t bb) {
            for (int32_t b = ba; b <= bb; ++b)
                for (int32_t s = 0; s < r; ++s) {
                    std::memcpy(bord(b, s), t.filtre.ligne(std::min(debut(b) + s, fin(b))),
                                size_t(octetsParLigne));
                    std::memcpy(bord(b, r + s), t.filtre.ligne(std::max(fin(b) - r + 1 + s, debut(b))),
                                size_t(octetsParLigne));
                }
        },
        [] {});

    std::atomic<int32_t> faites{0};
    auto travail = [&](int32_t ba, int32_t bb) {
        thread_local std::vector<uint8_t> copie;
        for (int32_t b = ba; b <= bb; ++b) {
            const int32_t ya = debut(b), yb = fin(b);
            const auto [a, z] = lire(ya, yb);
            copie.resize(size_t(z - a + 1) * size_t(octetsParLigne));
            for (int32_t j = a; j <= z; ++j) {
                const uint8_t* source = t.filtre.ligne(j);
                if (j >= w0 && j <= w1 && (j < ya || j > yb)) {
                    const int32_t bj = (j - w0) / h;
                    source =
                        j - debut(bj) < r ? bord(bj, j - debut(bj)) : bord(bj, r + j - (fin(bj) - r + 1));
                }
                std::memcpy(copie.data() + size_t(j - a) * size_t(octetsParLigne), source,
                            size_t(octetsParLigne));
            }
            bande(ya, yb, Vue{copie.data(), octetsParLigne, a});
            faites.fetch_add(yb - ya + 1, std::memory_order_relaxed);
        }
    };
    const int32_t maximum = w1 - w0;
    auto avancement = [&] {
        progres(t, t.l0 + std::min(faites.load(std::memory_order_relaxed), maximum));
        ceder();
    };
    progres(t, w0);
    repartir(0, nbBandes - 1, largeur * h, travail, avancement);
    ceder();
    if (bords.capacity() > (size_t(32) << 20))
        std::vector<uint8_t>().swap(bords);
}

void enParallele(const Travail& t, int32_t y0, int32_t y1, const std::function<void(int32_t, int32_t)>& bande)
{
    if (y1 < y0)
        return;
    const int64_t largeur = int64_t(t.c1) - t.c0 + 1;
    const int64_t lignes = int64_t(y1) - y0 + 1;
    if (Equipe::instance().taille() == 0 || lignes * std::max<int64_t>(largeur, 1) < seuilParallele) {
        enSerie(t, y0, y1, [&](int32_t y) { bande(y, y); });
        return;
    }
    // The rows come back in any order: the bar shows how many are done.
    std::atomic<int32_t> faites{0};
    auto compter = [&](int32_t ya, int32_t yb) {
        bande(ya, yb);
        faites.fetch_add(yb - ya + 1, std::memory_order_relaxed);
    };
    const int32_t maximum = y1 - y0;
    auto avancement = [&] {
        progres(t, t.l0 + std::min(faites.load(std::memory_order_relaxed), maximum));
        ceder();
    };
    progres(t, y0);
    repartir(y0, y1, largeur, compter, avancement);
    ceder();
}

} // namespace interne

} // namespace mFilterG
