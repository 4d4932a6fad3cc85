// The main window's explorer bars, video panel and memo notes under a real
// X server, driven with the pointer and keyboard at the places that
// TARVO_ETAT gives: a documentation page opens, a clip plays in Video1, a
// typed note lands on the disk; screenshots of the bars, the panes and
// both looks of the memo notes.
#include "tests/xvfb/premiereheure_x.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace premiereheure;

namespace
{

class Explorateur : public EssaiTarvo
{
protected:
    QString tarvo(const QString& relatif) const { return donnees.path() + "/Tarvo/" + relatif; }
    static QRect onglet(Tarvo& t, const QString& texte)
    {
        for (const QJsonValue v : t.controle("Onglet")["onglets"].toArray())
            if (v.toObject()["text"].toString() == texte)
                return rectangle(v.toObject());
        return {};
    }
    static void ouvrironglet(Tarvo& t, const QString& texte)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = onglet(t, texte)).isEmpty(); }))
            << QJsonDocument(t.controle("Onglet")).toJson().toStdString();
        xvfb::cliquer(r.center());
    }
    // A bar (barre) or an item of the open bar of an explorer bar.
    static QRect entree(Tarvo& t, const QString& liste, const QString& texte, bool barre)
    {
        for (const QJsonValue v : t.controle(liste)["lignes"].toArray())
            if (v.toObject()["text"].toString() == texte && v.toObject()["barre"].toBool() == barre)
                return rectangle(v.toObject());
        return {};
    }
    static void cliquerentree(Tarvo& t, const QString& liste, const QString& texte, bool barre)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = entree(t, liste, texte, barre)).isEmpty(); }))
            << texte.toStdString() << " " << QJsonDocument(t.controle(liste)).toJson().toStdString();
        xvfb::cliquer(r.center());
    }
};

} // namespace

TEST_F(Explorateur, APageOpensAClipPlaysAndANoteIsStored)
{
    QTemporaryDir atelier;
    const bool avecclip = clipavi(atelier.filePath("clip.avi"), 2);
    // The video bar is listed at the load: the clip is there before.
    if (avecclip) {
        ASSERT_TRUE(QDir().mkpath(tarvo("Root/COMMON/data/video/Films")));
        ASSERT_TRUE(
            QFile::copy(atelier.filePath("clip.avi"), tarvo("Root/COMMON/data/video/Films/Clip.avi")));
    }
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        ecrirefichier(tarvo("data/documentation/Tarvo/Guide/Intro.rtf"),
                      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 Bienvenue dans le guide\\par}"));
    ASSERT_TRUE(ecrirefichier(tarvo("data/documentation/Tarvo/Guide/Suite.rtf"), "{\\rtf1 Suite\\par}"));
    ASSERT_TRUE(QDir().mkpath(tarvo("Root/COMMON/data/Memo/Vexo/Idees")));
    // The desk's system bar opens the memo notes in the yellow look.
    const QRect barre = t.rect("Barsys1");
    ASSERT_FALSE(barre.isEmpty());
    xvfb::cliquer(QPoint(barre.center().x() + barre.width() / 4, barre.center().y()));
    EXPECT_TRUE(t.attendre([&] { return t.montre("Picture3(67)") && t.montre("RoundPict(1)"); }));
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "explorateur-memo-jaune");
    xvfb::cliquer(QPoint(barre.center().x() + barre.width() / 4, barre.center().y()));
    EXPECT_TRUE(t.attendre([&] { return !t.montre("Picture3(67)"); }));
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());

    // The documentation tab: the page clicked in bar 2 shows in Doc3.
    ouvrironglet(t, "Documentation");
    ASSERT_FALSE(HasFatalFailure());
    cliquerentree(t, "docmodele(2)", "Intro", false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.attendre([&] { return t.controle("Doc3")["text"].toString().contains("Bienvenue"); }))
        << QJsonDocument(t.controle("Doc3")).toJson().toStdString();
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "explorateur-documentation");

    // The video tab: the clip plays in Video1.
    if (avecclip) {
        ouvrironglet(t, QString::fromUtf8("Vid\xC3\xA9os"));
        ASSERT_FALSE(HasFatalFailure());
        cliquerentree(t, "docmodele(4)", "Clip", false);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(t.attendre([&] { return t.controle("Video1")["playState"].toInt() == 3; }))
            << QJsonDocument(t.controle("Video1")).toJson().toStdString();
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "explorateur-video");
    }

    // The memo notes in the grey book, over the documentation pane (the
    // video picture stands above every panel): a typed note is on the disk.
    ouvrironglet(t, "Documentation");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Bnote(0)"));
    ASSERT_TRUE(t.attendre([&] { return t.controle("Combo3(9)")["text"].toString() == "Idees"; }))
        << QJsonDocument(t.controle("Combo3(9)")).toJson().toStdString();
    ASSERT_TRUE(t.cliquer("Text15(12)"));
    taper("bonjour");
    ASSERT_TRUE(t.attendre([&] { return t.controle("Text15(12)")["text"].toString() == "bonjour"; }));
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "explorateur-memo-gris");
    ASSERT_TRUE(t.cliquer("Bnote(5)"));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmrequete").isEmpty(); }));
    taper("essai");
    xvfb::touche("Return");
    const QString note = tarvo("Root/COMMON/data/Memo/Vexo/Idees/essai.txt");
    ASSERT_TRUE(t.attendre([&] { return QFileInfo(note).size() == 9; }));
    QFile f(note);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bonjour\r\n"));
    EXPECT_TRUE(t.attendre([&] { return !t.ligne("List1(8)", "Essai").isEmpty(); }));
}

namespace
{

// Whether a pixel is in a strong colour (the test card's bars; the memo
// panel is white, greys and black).
bool vive(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
}

// The share of a picture's pixels in strong colours.
double partcouleurs(const QImage& image)
{
    if (image.isNull())
        return 0;
    qint64 vives = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            vives += vive(image, x, y);
    return double(vives) / (double(image.width()) * image.height());
}

// Where the strong colours of a capture of `zone` lie, on the screen.
QRect zonecouleurs(const QImage& image, const QRect& zone)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (vive(image, x, y))
                r |= QRect(zone.x() + x, zone.y() + y, 1, 1);
    return r;
}

} // namespace

// A clip playing in Video1, then the memo notes opened over the video
// panel: where the memo stands over the picture, the screen shows the memo,
// whose note takes typing while the clip goes on; hidden again, the memo
// gives the place back to the picture.
TEST_F(Explorateur, TheMemoNotesStandOverAPlayingClip)
{
    QTemporaryDir atelier;
    if (!clipavi(atelier.filePath("clip.avi"), 120))
        GTEST_SKIP() << "no FFmpeg to make the clip";
    ASSERT_TRUE(QDir().mkpath(tarvo("Root/COMMON/data/video/Films")));
    ASSERT_TRUE(QFile::copy(atelier.filePath("clip.avi"), tarvo("Root/COMMON/data/video/Films/Clip.avi")));
    ASSERT_TRUE(QDir().mkpath(tarvo("Root/COMMON/data/Memo/Vexo/Idees")));
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ouvrironglet(t, QString::fromUtf8("Vid\xC3\xA9os"));
    ASSERT_FALSE(HasFatalFailure());
    cliquerentree(t, "docmodele(4)", "Clip", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.controle("Video1")["playState"].toInt() == 3; }))
        << QJsonDocument(t.controle("Video1")).toJson().toStdString();
    const QRect video = t.rect("Video1");
    ASSERT_FALSE(video.isEmpty());
    // The picture is on the screen.
    const QImage avant = xvfb::capturerQuand(video, [](const QImage& i) { return partcouleurs(i) > 0.2; });
    ASSERT_GT(partcouleurs(avant), 0.2) << "no picture in Video1";
    const QRect image = zonecouleurs(avant, video);

    ASSERT_TRUE(t.cliquer("Bnote(0)"));
    ASSERT_TRUE(t.attendre([&] { return t.controle("Combo3(9)")["text"].toString() == "Idees"; }))
        << QJsonDocument(t.controle("Combo3(9)")).toJson().toStdString();
    const QRect dessus = t.rect("Picture3(67)") & image;
    ASSERT_GT(dessus.width() * dessus.height(), 2000) << "the memo notes do not stand over the picture";
    const QImage memo = xvfb::capturerQuand(
        dessus, [](const QImage& i) { return partcouleurs(i) < 0.005; }, 20000);
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "explorateur-memo-sur-video");
    EXPECT_LT(partcouleurs(memo), 0.005) << "the clip's picture shows through the memo notes";
    ASSERT_TRUE(t.cliquer("Text15(12)"));
    taper("bonjour");
    EXPECT_TRUE(t.attendre([&] { return t.controle("Text15(12)")["text"].toString() == "bonjour"; }));
    EXPECT_EQ(t.controle("Video1")["playState"].toInt(), 3) << "the clip stopped";

    ASSERT_TRUE(t.cliquer("Bnote(1)"));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Picture3(67)"); }));
    EXPECT_GT(
        partcouleurs(xvfb::capturerQuand(dessus, [](const QImage& i) { return partcouleurs(i) > 0.2; })), 0.2)
        << "the picture did not come back where the memo notes stood";
}
