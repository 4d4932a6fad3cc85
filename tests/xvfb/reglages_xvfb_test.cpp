// The desk settings pages in the tarvo program itself, each opened from
// its real menu entry and driven with the real pointer and keyboard
// through the blocks of the state file.
#include "tests/xvfb/premiereheure_x.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class Reglages : public EssaiTarvo
{
protected:
    // The program manager's panel, then « Traduction » in its tool bar's
    // menu (the second entry).
    static void ouvrirtextes(Tarvo& t)
    {
        ASSERT_TRUE(t.cliquer("Image2(0)"));
        ASSERT_TRUE(t.attendre([&] { return t.montre("Toolbar6"); }));
        const auto fenetres = [&t] { return t.etat()["fenetres"].toArray().size(); };
        const qsizetype avant = fenetres();
        // Its one button stands at its left end.
        const QRect barre = t.rect("Toolbar6");
        xvfb::cliquer(QPoint(barre.x() + 12, barre.center().y()));
        ASSERT_TRUE(t.attendre([&] { return fenetres() > avant; })) << "no menu";
        xvfb::touche("Down");
        xvfb::touche("Down");
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return !ligne(t, "040\t").isEmpty(); }))
            << "the text-table editor did not open";
    }
    // The grid's row whose text begins so, where it shows.
    static QRect ligne(Tarvo& t, const QString& debut, QString* texte = nullptr)
    {
        for (const QJsonValue v : t.controle("Listbur3", "FrmConf2")["lignes"].toArray())
            if (v.toObject()["text"].toString().startsWith(debut)) {
                if (texte)
                    *texte = v.toObject()["text"].toString();
                return rectangle(v.toObject());
            }
        return {};
    }
    static QString legende(Tarvo& t, const QString& nom)
    {
        return t.controle(nom, "FrmConf2")["text"].toString();
    }
    // The message box closed by a click, once it says `texte`.
    static void fermermessage(Tarvo& t, const QString& texte)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox")["texte"].toString() == texte; }))
            << t.bloc("fmsgbox")["texte"].toString().toStdString();
        ASSERT_TRUE(t.cliquer("Bouton1", "fmsgbox"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); }));
    }
};

} // namespace

TEST_F(Reglages, TextEditedSavedAndKeptAfterARestart)
{
    {
        Tarvo t(donnees.path());
        auBureau(t);
        alEditeur(t);
        ouvrirtextes(t);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(legende(t, "command(0)"), "Stocker");
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-textes");

        // Entry 40 rewritten in the prompt: the save button follows at once.
        xvfb::cliquer(ligne(t, "040\t").center());
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete")["texte"].toString() == "Langage"; }));
        ASSERT_TRUE(t.cliquer("Text1", "Frmrequete"));
        xvfb::toucheAvec("Control_L", "a");
        taper("Garder");
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return legende(t, "command(0)") == "Garder"; }))
            << legende(t, "command(0)").toStdString();
        QString texte;
        ligne(t, "040\t", &texte);
        EXPECT_EQ(texte, "040\tGarder");
        EXPECT_EQ(t.bloc("FrmConf2")["resultat"].toInt(), 1);

        // Saved: message 120 only once the file is written.
        ASSERT_TRUE(t.cliquer("command(0)", "FrmConf2"));
        fermermessage(t, "Mise a jours effectu\u00e9");
        ASSERT_FALSE(HasFatalFailure());
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-textes-stocke");

        // Any use of the main window closes the page.
        ASSERT_TRUE(t.cliquer("Image2(0)"));
        ASSERT_TRUE(
            t.attendre([&] { return t.bloc("FrmConf2").isEmpty() && t.etat()["tictac"].toInt() == 0; }));
    } // the program ends here
    QFile langue(donnees.path() + "/Tarvo/data/conf/lang.dat");
    ASSERT_TRUE(langue.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = langue.readAll().split('\n');
    ASSERT_GE(lignes.size(), 40);
    EXPECT_EQ(lignes[39], "Garder\r");

    // The next start reads the text back.
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ouvrirtextes(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(legende(t, "command(0)"), "Garder");
    QString texte;
    ligne(t, "040\t", &texte);
    EXPECT_EQ(texte, "040\tGarder");
}

// The desk look page from the desktop's menu: a wallpaper and black
// captions chosen land on the desk at once and in the desk's files; the
// "Windows" box writes the mode of the next start.
TEST_F(Reglages, DeskLookWallpaperAndCaptions)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    xvfb::deplacer({1500, 300});
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(t.cliquerLigne("InfoBulle1", "Theme de bureau")) << "no desktop menu";
    ASSERT_TRUE(t.attendre([&] { return t.montre("Imagez(2)", "FrmConf14"); })) << "no desk look page";
    EXPECT_EQ(t.etat()["tictac"].toInt(), 4);
    EXPECT_FALSE(t.montre("Imagez(3)", "FrmConf14"));
    EXPECT_TRUE(t.attendre([&] { return !t.montre("Animat1"); })); // the busy animation ended with the load
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-aspect");

    const QString img = donnees.path() + "/Tarvo/data/tarvo/img/";
    const auto octets = [](const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray voulu = octets(QString(TARVO_SOURCE_DIR) + "/assets/data/web/02.jpg");
    ASSERT_FALSE(voulu.isEmpty());
    ASSERT_TRUE(t.cliquer("Imagez(1)", "FrmConf14"));
    ASSERT_TRUE(t.attendre([&] { return octets(img + "1.jpg") == voulu; }));
    ASSERT_TRUE(t.cliquer("Option3(1)", "FrmConf14"));
    ASSERT_TRUE(t.attendre([&] { return octets(img + "1.dat") == "1\r\n"; }));

    const QString theme = donnees.path() + "/Tarvo/data/tarvo/theme.dat";
    const QByteArray avant = octets(theme);
    ASSERT_TRUE(t.cliquer("Check1", "FrmConf14"));
    fermermessage(t, "Changement de theme au prochain d\u00e9marrage");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(octets(theme), avant);
    EXPECT_TRUE(octets(theme) == " 1 \r\n" || octets(theme) == " 2 \r\n") << octets(theme).toStdString();

    // The colour panel: the third pair (swatches 4 and 5).
    QRect menu;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.controle("Onglet3", "FrmConf14")["onglets"].toArray())
            if (v.toObject()["text"].toString() == "Menu")
                menu = rectangle(v.toObject());
        return !menu.isEmpty();
    }));
    xvfb::cliquer(menu.center());
    ASSERT_TRUE(t.cliquer("Label8(4)", "FrmConf14"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf14")["caseactive"].toInt() == 4; }));
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-aspect-couleurs");

    // A click on the desk closes the page; the wallpaper stays and the
    // desk's colour set is written.
    const QString couleurs = donnees.path() + "/Tarvo/data/tarvo/1/color.dat";
    const QByteArray ancienne = octets(couleurs);
    xvfb::cliquer({1500, 900});
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmConf14").isEmpty() && t.etat()["tictac"].toInt() == 0; }));
    EXPECT_NE(octets(couleurs), ancienne);
    const QList<QByteArray> six = octets(couleurs).split('\n');
    ASSERT_GE(six.size(), 6);
    EXPECT_EQ(six[4], " 4 \r");
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-aspect-ferme");

    // The desk lists' panel in the new back colour (swatch 4's palette slot).
    // The system bar's first button, at its left end.
    const QRect barre = t.rect("Barsys1");
    ASSERT_FALSE(barre.isEmpty());
    xvfb::cliquer(QPoint(barre.x() + 16, barre.center().y()));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picture3(42)"); }));
    const QList<QByteArray> palette = octets(donnees.path() + "/Tarvo/data/tarvo/color.dat").split('\n');
    ASSERT_GE(palette.size(), 430);
    const int fond = palette[392].trimmed().toInt();
    EXPECT_EQ(six[0].trimmed().toInt(), fond);
    const QRect panneau = t.rect("Picture3(42)");
    const QColor teinte(fond & 255, (fond >> 8) & 255, (fond >> 16) & 255);
    QImage ecran;
    ASSERT_TRUE(t.attendre([&] {
        ecran = xvfb::capturer(panneau);
        return !ecran.isNull() && QColor(ecran.pixel(ecran.width() - 6, ecran.height() - 6)) == teinte;
    })) << QColor(ecran.pixel(ecran.width() - 6, ecran.height() - 6)).name().toStdString()
        << " " << teinte.name().toStdString();
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "reglages-aspect-panneau");
}
