#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QStyleHints>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/prctl.h>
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
            // The server ends with the tests even when they die, and holds
            // none of their output: a test run that crashed must not wait
            // on a server still writing to its pipe.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (const int nul = open("/dev/null", O_WRONLY); nul >= 0) {
                dup2(nul, STDOUT_FILENO);
                dup2(nul, STDERR_FILENO);
            }
            execlp("Xvfb", "Xvfb", nom.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (serveur < 0) {
            raison = "fork failed";
            return false;
        }
        // Poll until the server answers (or dies): a loaded machine can
        // take many seconds to start it, so the wait is generous.
        for (int t = 0; t < 6000 && !affichage; ++t) {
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

namespace
{
// The last press of the left button: where, and the time since.
QPoint dernierePression;
QElapsedTimer depuisPression;
} // namespace

static int intervalleDoubleClic()
{
    // The programs under test run Qt with the same double-click time as
    // this process; twice that keeps clear of it.
    return std::max(800, 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// Where the X server has the pointer (every request sent before is taken).
static QPoint pointeur()
{
    Window racine = 0, enfant = 0;
    int x = 0, y = 0, xf = 0, yf = 0;
    unsigned int masque = 0;
    XQueryPointer(affichage, DefaultRootWindow(affichage), &racine, &enfant, &x, &y, &xf, &yf, &masque);
    return {x, y};
}

// Notes a press of the left button where the pointer stands.
static void notePression(int bouton)
{
    if (bouton != 1)
        return;
    dernierePression = pointeur();
    depuisPression.start();
}

void appuyer(int bouton)
{
    XTestFakeButtonEvent(affichage, unsigned(bouton), True, CurrentTime);
    notePression(bouton);
    suivre();
}

void relacher(int bouton)
{
    XTestFakeButtonEvent(affichage, unsigned(bouton), False, CurrentTime);
    suivre();
}

namespace
{
// What the windows of this process receive of the pointer: the presses and
// releases counted, and the place on the screen of the last event.
class Reception : public QObject
{
public:
    int presses = 0, relaches = 0;
    QPoint place{-1, -1};

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWindowType())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++presses;
            break;
        case QEvent::MouseButtonRelease:
            ++relaches;
            break;
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        place = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        return false;
    }
};

} // namespace

void glisser(QPoint depuis, QPoint vers)
{
    // Over a window of this process, each step goes once the window has had
    // the one before, and the drag is over once it has had the release: Qt
    // merges motions that wait together, so that a drag taking its grab at
    // its first motion would lose steps, and a test reading the outcome at
    // once could read it before the release.
    Reception r;
    const bool ici = QApplication::widgetAt(depuis) != nullptr;
    if (ici)
        qApp->installEventFilter(&r);
    const auto vu = [&](const std::function<bool()>& condition) {
        if (ici)
            attendre(condition);
    };
    // The server keeps the pointer on the screen: the place it took counts.
    const auto aller = [&](QPoint p) {
        const QPoint avant = pointeur();
        deplacer(p);
        const QPoint arrivee = pointeur();
        if (arrivee != avant)
            vu([&] { return r.place == arrivee; });
    };
    aller(depuis);
    appuyer();
    vu([&] { return r.presses > 0; });
    constexpr int pas = 4;
    for (int i = 1; i <= pas; ++i)
        aller(depuis + (vers - depuis) * i / pas);
    relacher();
    vu([&] { return r.relaches > 0; });
    qApp->removeEventFilter(&r);
}

void pauseDoubleClic()
{
    XSync(affichage, False);
    pause(intervalleDoubleClic());
}

void cliquer(QPoint p)
{
    // A click at the place of the press before, within the double-click
    // time, would be the second half of a double click.
    if (depuisPression.isValid() && (p - dernierePression).manhattanLength() <= 10) {
        const qint64 reste = intervalleDoubleClic() - depuisPression.elapsed();
        if (reste > 0) {
            XSync(affichage, False);
            pause(int(reste));
        }
    }
    deplacer(p);
    appuyer();
    relacher();
}

void doubleCliquer(QPoint p)
{
    deplacer(p);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(affichage, 1, True, CurrentTime);
        XTestFakeButtonEvent(affichage, 1, False, CurrentTime);
    }
    notePression(1);
    suivre();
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

// A text property of a window (empty when it has none).
static std::string proprieteTexte(unsigned long fenetre, const char* nom)
{
    const Atom atome = XInternAtom(affichage, nom, False);
    XTextProperty propriete{};
    if (!XGetTextProperty(affichage, Window(fenetre), &propriete, atome) || !propriete.value)
        return {};
    std::string texte(reinterpret_cast<const char*>(propriete.value), propriete.nitems);
    XFree(propriete.value);
    return texte;
}

unsigned long fenetreNommee(const std::string& titre)
{
    for (unsigned long f : fenetresMontrees())
        if (proprieteTexte(f, "WM_NAME") == titre || proprieteTexte(f, "WM_WINDOW_ROLE") == titre)
            return f;
    return 0;
}

void demanderfermeture(unsigned long fenetre)
{
    if (!affichage)
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(fenetre);
    e.xclient.message_type = XInternAtom(affichage, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(affichage, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(affichage, Window(fenetre), False, NoEventMask, &e);
    XFlush(affichage);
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

unsigned long fenetreSous(QPoint p)
{
    const auto v = fenetresMontrees();
    for (auto f = v.rbegin(); f != v.rend(); ++f)
        if (geometrieX(*f).contains(p))
            return *f;
    return 0;
}

bool aLeClavier(unsigned long fenetre)
{
    if (!affichage || !fenetre)
        return false;
    XSync(affichage, False);
    Window focus = 0;
    int retour = 0;
    XGetInputFocus(affichage, &focus, &retour);
    // Up from the focus window to the top level.
    while (focus > PointerRoot) {
        if (focus == Window(fenetre))
            return true;
        Window racine = 0, parent = 0;
        Window* enfants = nullptr;
        unsigned int nombre = 0;
        if (!XQueryTree(affichage, focus, &racine, &parent, &enfants, &nombre))
            return false;
        if (enfants)
            XFree(enfants);
        if (parent == racine)
            return false;
        focus = parent;
    }
    return false;
}

bool posee(const QWidget* fenetre)
{
    if (!affichage || !fenetre || !fenetre->isVisible() || !fenetre->windowHandle() ||
        !fenetre->windowHandle()->isExposed())
        return false;
    XWindowAttributes a{};
    const Window x = Window(fenetre->winId());
    return XGetWindowAttributes(affichage, x, &a) && a.map_state == IsViewable &&
           geometrieX(x) == fenetre->geometry();
}

bool posees()
{
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !posee(w))
            return false;
    return true;
}

bool cliquable(QPoint p)
{
    QWidget* w = QApplication::widgetAt(p);
    if (!w || !w->isEnabled())
        return false;
    QWidget* modale = QApplication::activeModalWidget();
    return !modale || modale == w->window() || modale->isAncestorOf(w);
}

QImage capturerQuand(const QRect& zone, const std::function<bool(const QImage&)>& pret, int ms)
{
    QImage image;
    attendre(
        [&] {
            image = capturer(zone);
            return pret(image);
        },
        ms);
    return image;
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

namespace xvfb
{

qint64 tempsProcesseur(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray ligne = f.readAll();
    // The command's name stands in parentheses and may hold blanks: the
    // fields are counted from its closing one (utime and stime are the
    // 14th and 15th fields of the line, the 12th and 13th after it).
    const int fin = ligne.lastIndexOf(')');
    if (fin < 0)
        return -1;
    const QList<QByteArray> champs = ligne.mid(fin + 2).split(' ');
    if (champs.size() < 13)
        return -1;
    const long tics = sysconf(_SC_CLK_TCK);
    return (champs[11].toLongLong() + champs[12].toLongLong()) * 1000 / (tics > 0 ? tics : 100);
}

bool auRepos(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid)), wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !wchan.open(QIODevice::ReadOnly))
        return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); // an ended process does nothing more
    const QByteArray ligne = stat.readAll();
    const int fin = ligne.lastIndexOf(')');
    return fin >= 0 && ligne.mid(fin + 2, 1) == "S" && wchan.readAll().contains("poll");
}

} // namespace xvfb
