#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xvfb
{

namespace
{

pid_t serveur = 0;
Display* affichage = nullptr;

bool programmeTrouve(const char* nom)
{
    const char* chemin = std::getenv("PATH");
    std::string reste = chemin ? chemin : "/usr/bin:/bin";
    size_t debut = 0;
    while (debut <= reste.size()) {
        const size_t fin = reste.find(':', debut);
        const std::string dossier =
            reste.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        if (!dossier.empty() && access((dossier + "/" + nom).c_str(), X_OK) == 0)
            return true;
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return false;
}

int verrou = -1; // our claim on the display number, held while the server runs

// A display number whose X lock file and socket are free, claimed with a
// lock of our own so that test processes run side by side never pick the
// same number.
int numeroLibre()
{
    namespace fs = std::filesystem;
    for (int n = 90 + int(getpid() % 50); n < 400; ++n) {
        const std::string nom = "/tmp/tarvo-xvfb-" + std::to_string(n) + ".lock";
        const int fd = open(nom.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            continue;
        }
        std::error_code ec;
        if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ec) &&
            !fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec)) {
            verrou = fd;
            return n;
        }
        close(fd);
    }
    return -1;
}

void pause(int ms)
{
    QThread::msleep(ms);
}

} // namespace

bool actif()
{
    return affichage != nullptr;
}

bool demarrer(std::string& raison)
{
    if (!programmeTrouve("Xvfb")) {
        raison = "Xvfb is not installed";
        return false;
    }
    for (int essai = 0; essai < 3 && !affichage; ++essai) {
        const int n = numeroLibre();
        if (n < 0) {
            raison = "no free display number";
            return false;
        }
        const std::string nom = ":" + std::to_string(n);
        serveur = fork();
        if (serveur == 0) {
            execlp("Xvfb", "Xvfb", nom.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (serveur < 0) {
            raison = "fork failed";
            return false;
        }
        // Poll until the server answers (or dies).
        for (int t = 0; t < 500 && !affichage; ++t) {
            int etat = 0;
            if (waitpid(serveur, &etat, WNOHANG) == serveur) {
                serveur = 0;
                break;
            }
            affichage = XOpenDisplay(nom.c_str());
            if (!affichage)
                pause(10);
        }
        if (affichage) {
            setenv("DISPLAY", nom.c_str(), 1);
            break;
        }
        arreter();
    }
    if (!affichage) {
        raison = "Xvfb did not start";
        return false;
    }
    int ev = 0, err = 0, maj = 0, min = 0;
    if (!XTestQueryExtension(affichage, &ev, &err, &maj, &min)) {
        raison = "the X server has no XTest";
        arreter();
        return false;
    }
    return true;
}

void arreter()
{
    if (affichage) {
        XCloseDisplay(affichage);
        affichage = nullptr;
    }
    if (serveur > 0) {
        kill(serveur, SIGTERM);
        int etat = 0;
        waitpid(serveur, &etat, 0);
        serveur = 0;
    }
    if (verrou >= 0) {
        close(verrou); // releases the claim
        verrou = -1;
    }
}

bool attendre(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (true) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (condition())
            return true;
        if (chrono.elapsed() > ms)
            return false;
        pause(2);
    }
}

// Lets Qt read what the server sent.
static void suivre()
{
    XSync(affichage, False);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        pause(2);
    }
}

void deplacer(QPoint p)
{
    XTestFakeMotionEvent(affichage, -1, p.x(), p.y(), CurrentTime);
    suivre();
}

void appuyer(int bouton)
{
    XTestFakeButtonEvent(affichage, unsigned(bouton), True, CurrentTime);
    suivre();
}

void relacher(int bouton)
{
    XTestFakeButtonEvent(affichage, unsigned(bouton), False, CurrentTime);
    suivre();
}

void glisser(QPoint depuis, QPoint vers)
{
    deplacer(depuis);
    appuyer();
    constexpr int pas = 4;
    for (int i = 1; i <= pas; ++i)
        deplacer(depuis + (vers - depuis) * i / pas);
    relacher();
}

void cliquer(QPoint p)
{
    deplacer(p);
    appuyer();
    relacher();
}

void touche(const char* nom)
{
    const KeyCode code = XKeysymToKeycode(affichage, XStringToKeysym(nom));
    XTestFakeKeyEvent(affichage, code, True, CurrentTime);
    XTestFakeKeyEvent(affichage, code, False, CurrentTime);
    suivre();
}

void toucheAvec(const char* modificateur, const char* nom)
{
    const KeyCode mod = XKeysymToKeycode(affichage, XStringToKeysym(modificateur));
    const KeyCode code = XKeysymToKeycode(affichage, XStringToKeysym(nom));
    XTestFakeKeyEvent(affichage, mod, True, CurrentTime);
    XTestFakeKeyEvent(affichage, code, True, CurrentTime);
    XTestFakeKeyEvent(affichage, code, False, CurrentTime);
    XTestFakeKeyEvent(affichage, mod, False, CurrentTime);
    suivre();
}

} // namespace xvfb

namespace xvfb
{

QPoint positionX(unsigned long fenetre)
{
    int x = 0, y = 0;
    Window enfant = 0;
    XSync(affichage, False);
    XTranslateCoordinates(affichage, Window(fenetre), DefaultRootWindow(affichage), 0, 0, &x, &y, &enfant);
    return {x, y};
}

} // namespace xvfb

namespace xvfb
{

std::vector<unsigned long> fenetresMontrees()
{
    std::vector<unsigned long> v;
    if (!affichage)
        return v;
    XSync(affichage, False);
    Window racine = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned int nombre = 0;
    if (!XQueryTree(affichage, DefaultRootWindow(affichage), &racine, &parent, &enfants, &nombre))
        return v;
    for (unsigned int i = 0; i < nombre; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(affichage, enfants[i], &a) && a.map_state == IsViewable)
            v.push_back(enfants[i]);
    }
    if (enfants)
        XFree(enfants);
    return v;
}

bool auDessus(unsigned long a, unsigned long b)
{
    const auto v = fenetresMontrees();
    const auto ia = std::find(v.begin(), v.end(), a), ib = std::find(v.begin(), v.end(), b);
    return ia != v.end() && ib != v.end() && ia > ib;
}

unsigned long fenetreNommee(const std::string& titre)
{
    for (unsigned long f : fenetresMontrees()) {
        XTextProperty propriete{};
        if (!XGetWMName(affichage, Window(f), &propriete) || !propriete.value)
            continue;
        const std::string nom(reinterpret_cast<const char*>(propriete.value), propriete.nitems);
        XFree(propriete.value);
        if (nom == titre)
            return f;
    }
    return 0;
}

QRect geometrieX(unsigned long fenetre)
{
    if (!affichage)
        return {};
    Window racine = 0;
    int x = 0, y = 0;
    unsigned int l = 0, h = 0, bord = 0, profondeur = 0;
    if (!XGetGeometry(affichage, Window(fenetre), &racine, &x, &y, &l, &h, &bord, &profondeur))
        return {};
    return QRect(positionX(fenetre), QSize(int(l), int(h)));
}

void garder(const QImage& image, const std::string& nom)
{
    const char* dossier = std::getenv("TARVO_CAPTURES");
    if (dossier && *dossier)
        image.save(QString::fromLocal8Bit(dossier) + "/" + QString::fromStdString(nom) + ".png");
}

QImage capturer(const QRect& zone)
{
    if (!affichage || zone.isEmpty())
        return {};
    XSync(affichage, False);
    XImage* x = XGetImage(affichage, DefaultRootWindow(affichage), zone.x(), zone.y(), unsigned(zone.width()),
                          unsigned(zone.height()), AllPlanes, ZPixmap);
    if (!x)
        return {};
    QImage image(zone.size(), QImage::Format_RGB32);
    for (int y = 0; y < zone.height(); ++y)
        for (int px = 0; px < zone.width(); ++px)
            image.setPixel(px, y, QRgb(XGetPixel(x, px, y) & 0xFFFFFFu) | 0xFF000000u);
    XDestroyImage(x);
    return image;
}

} // namespace xvfb
