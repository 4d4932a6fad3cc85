// The tarvo program itself on a bare X server, driven with the real pointer
// and keyboard: the splash, the account deletion, a damaged text file, a
// second copy. Each test runs the program on a data folder and a runtime
// folder of its own.
#include "start/textes.h"
#include "tests/xvfb/serveur_x.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

namespace
{

constexpr int delaiFenetre = 60000; // a first start builds the whole data tree

QByteArray lireoctets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrireoctets(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// The built-in texts as start-up writes them: 767 CR LF lines.
QByteArray textesFrancais()
{
    QByteArray b;
    for (int i = 1; i <= Module1::nbtextes; ++i)
        b += QByteArray::fromStdString(Module1::textesfrancais()[std::size_t(i)]) + "\r\n";
    return b;
}

// Share of the picture's pixels that are not black (the bare screen).
double partPeinte(const QImage& im)
{
    if (im.isNull())
        return 0;
    long long peints = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            peints += (im.pixel(x, y) & 0xFFFFFFu) != 0;
    return double(peints) / (double(im.width()) * im.height());
}

// Pixels near a colour (within 40 on each channel).
int pixelsProches(const QImage& im, QRgb c)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            n += std::abs(qRed(p) - qRed(c)) < 40 && std::abs(qGreen(p) - qGreen(c)) < 40 &&
                 std::abs(qBlue(p) - qBlue(c)) < 40;
        }
    return n;
}

// One run of the program.
class TarvoLance
{
public:
    TarvoLance(const QString& donnees, const QString& runtime)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", donnees);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QT_QPA_PLATFORM", "xcb");
        p_.setProcessEnvironment(env);
    }
    ~TarvoLance()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    bool lancer()
    {
        p_.start(TARVO_BINAIRE, {});
        return p_.waitForStarted(10000);
    }
    // Ended by itself within the time: its status.
    std::optional<int> fin(int ms)
    {
        if (!xvfb::attendre([&] { return p_.state() == QProcess::NotRunning; }, ms))
            return std::nullopt;
        if (p_.exitStatus() != QProcess::NormalExit)
            return -1;
        return p_.exitCode();
    }
    QString erreurs() { return QString::fromUtf8(p_.readAllStandardError()); }

private:
    QProcess p_;
};

class Demarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        ASSERT_TRUE(donnees.isValid() && runtime.isValid());
        // The pointer away from every window (no hover look in the pictures).
        xvfb::deplacer({5, 1075});
    }

    QString tarvo() const { return donnees.path() + "/Tarvo"; }

    // Waits for the shown window of that title; 0 when it did not come.
    unsigned long fenetre(const std::string& titre, int ms = delaiFenetre)
    {
        unsigned long f = 0;
        xvfb::attendre([&] { return (f = xvfb::fenetreNommee(titre)) != 0; }, ms);
        return f;
    }
    bool partie(const std::string& titre, int ms = 60000)
    {
        return xvfb::attendre([&] { return xvfb::fenetreNommee(titre) == 0; }, ms);
    }
    // A click on a point of a window (pixels from its top-left corner).
    void cliquer(unsigned long f, QPoint p) { xvfb::cliquer(xvfb::geometrieX(f).topLeft() + p); }
    // The chooser, once it is painted: it paints once, whole, so that two
    // pictures in a row that agree and cover it are the painted chooser.
    QImage chooser(unsigned long f)
    {
        QImage avant;
        QImage im;
        xvfb::attendre([&] {
            avant = im;
            im = xvfb::capturer(xvfb::geometrieX(f));
            return !avant.isNull() && im == avant && partPeinte(im) > 0.8;
        });
        return im;
    }
    // A window that opened, once it has the keyboard.
    unsigned long fenetreclavier(const std::string& titre)
    {
        const unsigned long f = fenetre(titre);
        EXPECT_TRUE(f == 0 || xvfb::attendre([&] { return xvfb::aLeClavier(f); })) << titre;
        return f;
    }

    QTemporaryDir donnees, runtime;
};

// Where the start chooser has its buttons and the about page its own.
const QPoint boutonProjets{110, 213};
const QPoint boutonAPropos{110, 248};
const QPoint boutonSupprimerCompte{133, 216};

} // namespace

// Whether a picture of the splash shows it painted: its light ground and
// the name in its blue.
bool splashPeint(const QImage& im)
{
    return partPeinte(im) > 0.9 && pixelsProches(im, qRgb(0x1E, 0x5A, 0x8A)) > 300 &&
           pixelsProches(im, qRgb(0xFA, 0xFA, 0xFA)) > im.width() * im.height() / 2;
}

TEST_F(Demarrage, SplashIsPaintedAndStaysUntilTheChooserShows)
{
    TarvoLance programme(donnees.path(), runtime.path());
    ASSERT_TRUE(programme.lancer());
    unsigned long splash = 0;
    ASSERT_TRUE(
        xvfb::attendre([&] { return (splash = xvfb::fenetreNommee("Frmdemarre")) != 0; }, delaiFenetre));
    QElapsedTimer depuis;
    depuis.start();

    // Pictures of the splash as long as it stays, and of the screen until
    // the chooser has come: one of them is always there, the splash is
    // painted while the start works (once painted it stays so, and it is
    // when it goes), the chooser is painted when the splash goes.
    const QRect zone = xvfb::geometrieX(splash);
    std::vector<std::pair<qint64, bool>> vues; // time, painted
    QImage dernier;
    bool trou = false;
    unsigned long choix = 0;
    xvfb::attendre(
        [&] {
            const bool splashLa = xvfb::fenetreNommee("Frmdemarre") != 0;
            choix = xvfb::fenetreNommee("Frmgadget");
            if (splashLa && !choix) {
                const qint64 t = depuis.elapsed();
                const QImage im = xvfb::capturer(zone);
                if (xvfb::fenetreNommee("Frmdemarre") != 0) { // still there when taken
                    vues.emplace_back(t, splashPeint(im));
                    dernier = im;
                }
            }
            if (choix) {
                if (!splashLa) {
                    EXPECT_GT(partPeinte(xvfb::capturer(xvfb::geometrieX(choix))), 0.8);
                    return true;
                }
            } else if (!splashLa) {
                trou = true;
                return true;
            }
            return false;
        },
        delaiFenetre);
    EXPECT_FALSE(trou) << "nothing on the screen between the splash and the chooser";
    ASSERT_NE(choix, 0u);
    std::cerr << "the splash stayed " << (vues.empty() ? 0 : vues.back().first) << " ms, " << vues.size()
              << " pictures\n";
    const auto premier = std::find_if(vues.begin(), vues.end(), [](const auto& v) { return v.second; });
    if (!vues.empty()) {
        EXPECT_TRUE(vues.back().second) << "the splash was not painted when it went";
    }
    for (auto v = premier; v != vues.end(); ++v)
        EXPECT_TRUE(v->second) << "blank again at " << v->first << " ms";
    xvfb::garder(dernier, "splash-last");
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "chooser");
}

TEST_F(Demarrage, AccountDeletionAsksThenMovesTheTreeToTheTrash)
{
    TarvoLance programme(donnees.path(), runtime.path());
    ASSERT_TRUE(programme.lancer());
    const unsigned long choix = fenetre("Frmgadget");
    ASSERT_NE(choix, 0u);
    ASSERT_TRUE(QFile::exists(tarvo() + "/data/conf/lang.dat"));
    chooser(choix);

    cliquer(choix, boutonAPropos);
    const unsigned long page = fenetre("Frmdemarre");
    ASSERT_NE(page, 0u);
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(page)), "about");

    // Return (on "Annuler", which has the focus) and Escape delete nothing.
    for (const char* touche : {"Return", "Escape"}) {
        SCOPED_TRACE(touche);
        xvfb::pauseDoubleClic(); // clicks at one place, not a double click
        cliquer(page, boutonSupprimerCompte);
        const unsigned long question = fenetreclavier("Frmsuppressioncompte");
        ASSERT_NE(question, 0u);
        // Its words stand in dark ink on the light ground (once painted).
        auto encre = [](const QImage& vue) {
            return pixelsProches(vue.copy(0, 40, vue.width(), 100), qRgb(0x40, 0x40, 0x40));
        };
        const QImage vue =
            xvfb::capturerQuand(xvfb::geometrieX(question), [&](const QImage& i) { return encre(i) > 200; });
        xvfb::garder(vue, "confirmation");
        EXPECT_GT(encre(vue), 200);
        xvfb::touche(touche);
        ASSERT_TRUE(partie("Frmsuppressioncompte"));
        EXPECT_NE(xvfb::fenetreNommee("Frmdemarre"), 0u);
        EXPECT_TRUE(QFile::exists(tarvo() + "/data/conf/lang.dat"));
    }

    // Tab to "Supprimer le compte", Return: the tree goes to the trash.
    xvfb::pauseDoubleClic();
    cliquer(page, boutonSupprimerCompte);
    ASSERT_NE(fenetreclavier("Frmsuppressioncompte"), 0u);
    xvfb::touche("Tab");
    xvfb::touche("Return");
    const unsigned long message = fenetreclavier("fmsgbox");
    ASSERT_NE(message, 0u);
    xvfb::garder(xvfb::capturer(xvfb::geometrieX(message)), "text-763");
    EXPECT_FALSE(QFileInfo::exists(tarvo()));
    const QString corbeille = donnees.path() + "/Trash";
    EXPECT_TRUE(QFile::exists(corbeille + "/files/Tarvo/data/conf/lang.dat"));
    const QByteArray info = lireoctets(corbeille + "/info/Tarvo.trashinfo");
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + QFile::encodeName(tarvo()).toPercentEncoding("/") +
                                "\nDeletionDate="))
        << info.toStdString();

    // Text 763 closed, the program ends with status 0 and makes nothing again.
    xvfb::touche("Return");
    EXPECT_EQ(programme.fin(90000), std::optional<int>(0));
    EXPECT_FALSE(QFileInfo::exists(tarvo()));
}

TEST_F(Demarrage, EscapeClosesTheAboutPageAndThePanel)
{
    TarvoLance programme(donnees.path(), runtime.path());
    ASSERT_TRUE(programme.lancer());
    const unsigned long choix = fenetre("Frmgadget");
    ASSERT_NE(choix, 0u);
    chooser(choix);
    const struct {
        QPoint bouton;
        const char* titre;
    } cas[] = {{boutonProjets, "Frmgadget1"}, {boutonAPropos, "Frmdemarre"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        xvfb::pauseDoubleClic();
        cliquer(choix, c.bouton);
        const unsigned long f = fenetreclavier(c.titre);
        ASSERT_NE(f, 0u);
        xvfb::garder(xvfb::capturer(xvfb::geometrieX(f)), std::string("escape-") + c.titre);
        xvfb::touche("Escape");
        EXPECT_TRUE(partie(c.titre));
        EXPECT_EQ(xvfb::fenetreNommee("Frmgadget"), choix);
    }
}

TEST_F(Demarrage, ADamagedTextFileIsKeptAsideAndTheBuiltInTextsServe)
{
    // The chooser as the built-in texts show it.
    QImage reference;
    {
        QTemporaryDir d, r;
        ASSERT_TRUE(ecrireoctets(d.path() + "/Tarvo/data/conf/lang.dat", textesFrancais()));
        TarvoLance programme(d.path(), r.path());
        ASSERT_TRUE(programme.lancer());
        const unsigned long choix = fenetre("Frmgadget");
        ASSERT_NE(choix, 0u);
        reference = chooser(choix);
        xvfb::garder(reference, "chooser-reference");
    }

    QByteArray hasard(4096, '\0');
    for (int i = 0; i < hasard.size(); ++i)
        hasard[i] = char((i * 2654435761u) >> 24);
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"truncated", textesFrancais().left(textesFrancais().indexOf("\r\n", 0) + 2).repeated(100)},
        {"random", hasard},
        {"empty", QByteArray()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d, r;
        const QString conf = d.path() + "/Tarvo/data/conf";
        ASSERT_TRUE(ecrireoctets(conf + "/lang.dat", c.contenu));
        TarvoLance programme(d.path(), r.path());
        ASSERT_TRUE(programme.lancer());
        const unsigned long message = fenetreclavier("fmsgbox");
        ASSERT_NE(message, 0u);
        xvfb::garder(xvfb::capturer(xvfb::geometrieX(message)), std::string("damaged-") + c.nom);
        xvfb::touche("Return");
        const unsigned long choix = fenetre("Frmgadget");
        ASSERT_NE(choix, 0u);
        // The chooser, once it shows as the reference does.
        const QImage vue =
            xvfb::capturerQuand(xvfb::geometrieX(choix), [&](const QImage& i) { return i == reference; });
        EXPECT_EQ(vue, reference) << "the chooser's captions";
        EXPECT_EQ(lireoctets(conf + "/lang-endommage.dat"), c.contenu);
        EXPECT_EQ(lireoctets(conf + "/lang.dat"), textesFrancais());
        // One message, in French.
        programme.fin(0);
        const QString erreurs = programme.erreurs();
        EXPECT_EQ(erreurs.count(QString::fromUtf8("endommagé")), 1) << erreurs.toStdString();
        EXPECT_TRUE(erreurs.contains("lang-endommage.dat")) << erreurs.toStdString();
    }

    // A file of 767 lines edited by hand is used as it stands.
    QTemporaryDir d, r;
    const QString conf = d.path() + "/Tarvo/data/conf";
    QByteArray edite = textesFrancais();
    edite.replace("\r\nQuitter\r\n", "\r\nSortir\r\n");
    ASSERT_NE(edite, textesFrancais());
    ASSERT_TRUE(ecrireoctets(conf + "/lang.dat", edite));
    TarvoLance programme(d.path(), r.path());
    ASSERT_TRUE(programme.lancer());
    const unsigned long choix = fenetre("Frmgadget");
    ASSERT_NE(choix, 0u);
    const QImage vue = chooser(choix);
    xvfb::garder(vue, "chooser-edited");
    EXPECT_NE(vue, reference) << "the edited caption shows";
    EXPECT_EQ(xvfb::fenetreNommee("fmsgbox"), 0u);
    EXPECT_EQ(lireoctets(conf + "/lang.dat"), edite);
    EXPECT_FALSE(QFile::exists(conf + "/lang-endommage.dat"));
}

TEST_F(Demarrage, ASecondCopyBringsTheFirstToTheFrontAndEnds)
{
    TarvoLance premier(donnees.path(), runtime.path());
    ASSERT_TRUE(premier.lancer());
    const unsigned long choix = fenetre("Frmgadget");
    ASSERT_NE(choix, 0u);
    chooser(choix); // the start has settled

    // A window of another program over the chooser.
    QWidget dessus;
    dessus.setWindowTitle("Par-dessus");
    dessus.setGeometry(xvfb::geometrieX(choix).adjusted(-40, -5, 40, 40));
    dessus.show();
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::auDessus(dessus.winId(), choix); }));

    TarvoLance second(donnees.path(), runtime.path());
    ASSERT_TRUE(second.lancer());
    EXPECT_EQ(second.fin(90000), std::optional<int>(0));
    EXPECT_TRUE(xvfb::attendre([&] { return xvfb::auDessus(choix, dessus.winId()); }));
    EXPECT_EQ(xvfb::fenetreNommee("Frmgadget"), choix) << "the first copy runs on";
}
