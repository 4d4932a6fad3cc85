// The documentation viewer in the tarvo program itself, opened from
// launcher icon 19 and driven with the real pointer through the state
// file's Frmdoc block: a set's chapter opened, a topic shown and printed to
// PDF through the preview, the switch to the video tutorials (an AVI clip
// made by FFmpeg plays) and back, with the topic still there, and the close
// picture.
#include "tests/xvfb/premiereheure_x.h"

#include "tests/support/petitdisque.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

// The share of the picture (a grid of samples) that is neither white nor
// grey: saturation above `saturation`, or, with 0, any pixel not white.
double partcoloree(const QImage& image, int saturation)
{
    int oui = 0, tous = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4, ++tous) {
            const QColor c = image.pixelColor(x, y);
            oui += saturation == 0 ? c.rgb() != qRgb(255, 255, 255) : c.hsvSaturation() > saturation;
        }
    return tous == 0 ? 0 : double(oui) / tous;
}

class Documentation : public EssaiTarvo
{
protected:
    QString tarvo(const QString& relatif) const { return donnees.path() + "/Tarvo/" + relatif; }

    // A bar header or an item of the open bar of one of the viewer's lists.
    static QRect entree(Tarvo& t, const QString& liste, const QString& texte)
    {
        for (const QJsonValue b : t.controle(liste, "Frmdoc")["lignes"].toArray()) {
            if (b.toObject()["text"].toString() == texte)
                return rectangle(b.toObject());
            for (const QJsonValue a : b.toObject()["articles"].toArray())
                if (a.toObject()["text"].toString() == texte)
                    return rectangle(a.toObject());
        }
        return {};
    }
    static void cliquerentree(Tarvo& t, const QString& liste, const QString& texte)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = entree(t, liste, texte)).isEmpty(); }))
            << texte.toStdString() << " "
            << QJsonDocument(t.controle(liste, "Frmdoc")).toJson().toStdString();
        xvfb::cliquer(r.center());
    }
    static QString texte(Tarvo& t) { return t.controle("Textaide", "Frmdoc")["text"].toString(); }
};

} // namespace

TEST_F(Documentation, TopicsAndVideoTutorialsFromTheLauncher)
{
    QTemporaryDir atelier;
    if (!clipavi(atelier.filePath("clip.avi"), 30))
        GTEST_SKIP() << "no FFmpeg";
    // The print dialog offers a PDF file in the home folder when the
    // system has no printer: the program gets the test's folder as its home.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", atelier.path().toLocal8Bit());
    Tarvo t(donnees.path());
    qputenv("HOME", home);
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 Le bureau de Tarvo\\par "
                           "Chaque ic\\'f4ne lance un programme.\\par}";
    ASSERT_TRUE(ecrirefichier(tarvo("data/documentation/Tarvo/Demarrer/Le bureau.rtf"), rtf));
    ASSERT_TRUE(
        ecrirefichier(tarvo("data/documentation/Tarvo/Demarrer/Les icones.rtf"), "{\\rtf1 Les icones\\par}"));
    ASSERT_TRUE(
        ecrirefichier(tarvo("data/documentation/Tarvo/Langage/Boucles.rtf"), "{\\rtf1 Boucles\\par}"));
    ASSERT_TRUE(QDir().mkpath(tarvo("Root/COMMON/data/video/Debuter")));
    ASSERT_TRUE(QFile::copy(atelier.filePath("clip.avi"),
                            tarvo("Root/COMMON/data/video/Debuter/Premier programme.avi")));
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(t.cliquer("Image2(19)"));
    ASSERT_TRUE(t.attendre([&] { return !entree(t, "Docaide", "Demarrer").isEmpty(); }))
        << QJsonDocument(t.bloc("Frmdoc")).toJson().toStdString();
    EXPECT_EQ(t.controle("Combo1", "Frmdoc")["text"].toString(), "Tarvo");
    EXPECT_EQ(t.bloc("Frmdoc")["vue"].toString(), "T");
    EXPECT_TRUE(texte(t).isEmpty());

    // The chapter's header opens it; its topic shows in the text.
    if (entree(t, "Docaide", "Le bureau").isEmpty())
        cliquerentree(t, "Docaide", "Demarrer");
    cliquerentree(t, "Docaide", "Le bureau");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return texte(t).contains("Chaque icône lance un programme."); }))
        << texte(t).toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-texte");

    // Printed through the preview to the PDF file the print dialog offers.
    ASSERT_TRUE(t.cliquer("Commande(0)", "Frmdoc"));
    unsigned long apercu = 0;
    ASSERT_TRUE(xvfb::attendre([&] { return (apercu = xvfb::fenetreNommee("Frmimp")) != 0; }));
    const QRect g = xvfb::geometrieX(apercu);
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::aLeClavier(apercu); }));
    xvfb::garder(xvfb::capturerQuand(
                     g, [](const QImage& i) { return partcoloree(i, 0) > 0.1; }, 10000),
                 "documentation-apercu");
    xvfb::cliquer(g.topLeft() + QPoint(85, 48)); // "Imprimer", the top left button
    unsigned long dialogue = 0;
    ASSERT_TRUE(xvfb::attendre([&] {
        const auto v = xvfb::fenetresMontrees();
        dialogue = v.empty() ? 0 : v.back();
        return dialogue != apercu && xvfb::aLeClavier(dialogue);
    })) << "no print dialog";
    xvfb::touche("Return");
    const QString pdf = atelier.filePath("print.pdf");
    ASSERT_TRUE(xvfb::attendre([&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
    }));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString imprime = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    EXPECT_TRUE(imprime.contains("Le bureau de Tarvo")) << imprime.toStdString();
    EXPECT_TRUE(imprime.contains("Chaque icône lance un programme.")) << imprime.toStdString();
    xvfb::cliquer({g.right() - 16, g.top() + 12}); // the preview's close box
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetreNommee("Frmimp") == 0; }));

    // The video view covers the text; a tutorial plays; back to the text,
    // the topic is still there.
    ASSERT_TRUE(t.cliquer("Commande(1)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc")["vue"].toString() == "V"; }));
    EXPECT_FALSE(t.montre("Combo1", "Frmdoc"));
    if (entree(t, "Listvid", "Premier programme").isEmpty())
        cliquerentree(t, "Listvid", "Debuter");
    cliquerentree(t, "Listvid", "Premier programme");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.controle("Video1", "Frmdoc")["etat"].toInt() == 3; }))
        << QJsonDocument(t.controle("Video1", "Frmdoc")).toJson().toStdString();
    // The clip's colour bars show in the player.
    const QRect lecteur = t.rect("Video1", "Frmdoc");
    const QImage film = xvfb::capturerQuand(
        lecteur, [](const QImage& i) { return partcoloree(i, 100) > 0.05; }, delai);
    EXPECT_GT(partcoloree(film, 100), 0.05) << "no picture in the player";
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-video");
    ASSERT_TRUE(t.cliquer("Commande(1)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc")["vue"].toString() == "T"; }));
    EXPECT_TRUE(texte(t).contains("Le bureau de Tarvo"));
    EXPECT_TRUE(t.montre("Combo1", "Frmdoc"));

    // The close picture ends the viewer; the editor is back.
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    EXPECT_TRUE(t.montre("Image2(19)"));
}

// A topic whose file is damaged empties the view and says so; printing to
// PDF onto a full disk (the home folder a 2 MB file system, filled) keeps
// the older print.pdf byte for byte, leaves no work file, and says so.
TEST_F(Documentation, ADamagedTopicAndAPrintOntoAFullDiskAreSaid)
{
    QTemporaryDir atelier;
    const QString maison = atelier.filePath("maison");
    testenv::PetitDisque disque(maison, 2048);
    if (!disque.monte())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QByteArray ancien = "%PDF-1.4\n% l'ancien document\n%%EOF\n";
    ASSERT_TRUE(ecrirefichier(maison + "/print.pdf", ancien));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", maison.toLocal8Bit());
    Tarvo t(donnees.path());
    qputenv("HOME", home);
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    QByteArray texte;
    for (int i = 0; i < 200; ++i)
        texte += "Ligne " + QByteArray::number(i) + " du guide du bureau de Tarvo.\\par ";
    ASSERT_TRUE(ecrirefichier(tarvo("data/documentation/Tarvo/Demarrer/Le bureau.rtf"),
                              "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + texte + "}"));
    ASSERT_TRUE(ecrirefichier(tarvo("data/documentation/Tarvo/Demarrer/Les icones.rtf"),
                              QByteArray("\x1F\x8B\x08\0 endommag\xC3\xA9", 15)));
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(19)"));
    ASSERT_TRUE(t.attendre([&] { return !entree(t, "Docaide", "Demarrer").isEmpty(); }));
    if (entree(t, "Docaide", "Le bureau").isEmpty())
        cliquerentree(t, "Docaide", "Demarrer");
    cliquerentree(t, "Docaide", "Le bureau");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return this->texte(t).contains("Ligne 199"); }));

    // The damaged topic: the view empties, the message names it.
    cliquerentree(t, "Docaide", "Les icones");
    ASSERT_FALSE(HasFatalFailure());
    QString message;
    ASSERT_TRUE(t.attendre([&] { return !(message = t.bloc("fmsgbox")["texte"].toString()).isEmpty(); }));
    EXPECT_TRUE(message.contains("Les icones") && message.contains("ne peut pas être lu"))
        << message.toStdString();
    EXPECT_TRUE(this->texte(t).isEmpty()) << this->texte(t).toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-sujet-endommage");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));

    // Back to the long topic; the disk filled but for a few kilobytes.
    cliquerentree(t, "Docaide", "Le bureau");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return this->texte(t).contains("Ligne 199"); }));
    {
        QFile plein(maison + "/plein");
        ASSERT_TRUE(plein.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, 'x');
        while (plein.write(bloc) == bloc.size()) {
        }
    }
    ASSERT_TRUE(t.cliquer("Commande(0)", "Frmdoc"));
    Impression impression;
    ouvrirdialogueimpression(impression);
    ASSERT_FALSE(HasFatalFailure());
    xvfb::touche("Return");
    // The print dialog asks before it replaces the file: its "Yes", the
    // button before the default "No", in whatever language it speaks.
    ASSERT_NE(fenetredevant({impression.dialogue, impression.apercu}), 0ul) << "no question about the file";
    xvfb::toucheAvec("Shift_L", "Tab");
    xvfb::touche("space");
    const bool dit = t.attendre([&] { return !(message = t.bloc("fmsgbox")["texte"].toString()).isEmpty(); });
    if (!dit)
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-sans-message");
    ASSERT_TRUE(dit);
    EXPECT_TRUE(message.contains("print.pdf n'a pu être imprimé : le disque est plein"))
        << message.toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-disque-plein");
    QFile pdf(maison + "/print.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), ancien);
    EXPECT_FALSE(QFileInfo::exists(maison + "/print.pdf.partiel"));
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
}
