// The image editor's picture library and picture manager in the tarvo
// program itself, driven with the real pointer and keyboard through the
// state file: the panel over a tree of pictures, a bar, a picture, the
// thumbnails and the arrows, "Charger", then the manager copying and
// renaming a picture, and the bars following.
#include "tests/xvfb/premiereheure_x.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

// Fixture that adds to EssaiTarvo the pictures' folders, shorthands for the state blocks of the
// editor (Frmvoir) and the manager (FrmGestimg), and the menu steps that the test repeats.
// Everything the test expects is read from the state file or the disk, and the screen captures are
// only kept, not compared.
class BibliothequeImages : public EssaiTarvo
{
protected:
    QString racine() const { return donnees.path() + "/Tarvo/Root/COMMON/Data/Pictures"; }
    QString source() const { return donnees.path() + "/source"; }
    static void image(const QString& chemin, int l, int h, QRgb c)
    {
        // The parent folders are made first because QImage::save creates none: chat.png needs
        // Nature and Animaux to exist.
        QDir().mkpath(QFileInfo(chemin).path());
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(c);
        ASSERT_TRUE(i.save(chemin));
    }
    static QJsonObject editeur(Tarvo& t) { return t.bloc("Frmvoir"); }
    static QJsonObject gestion(Tarvo& t) { return t.bloc("FrmGestimg"); }
    static bool finit(const QJsonObject& o, const char* champ, const char* fin)
    {
        return o[champ].toString().endsWith(fin);
    }
    static bool finitvue(const QJsonObject& o, const char* fin)
    {
        // Both conditions are needed: the tag names the picture, while visible tells the large
        // view from the thumbnails, which can follow it without the view being shown.
        return o["znimage"].toObject()["visible"].toInt() == 1 &&
               o["znimage"].toObject()["tag"].toString().endsWith(fin);
    }
    static void capture(const char* nom) { xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), nom); }
    // The tool menu's "grilleimg".
    static void grilleimg(Tarvo& t)
    {
        // The helper is void because ASSERT needs it. A failure here leaves only this function, so
        // the test follows each call with HasFatalFailure before it goes on.
        QRect r;
        ASSERT_TRUE(t.attendre([&] {
            const QJsonArray l = t.controle("Toolbar2", "Frmvoir")["lignes"].toArray();
            // The rectangle is kept by the condition itself, so that the click lands on the button
            // as it was when the wait succeeded. An empty row list or an empty rectangle means
            // that the toolbar is not laid out yet.
            return !l.isEmpty() && !(r = rectangle(l[0].toObject())).isEmpty();
        }));
        xvfb::cliquer(r.center());
        QRect entree;
        ASSERT_TRUE(t.attendre([&] {
            // The menu is searched again at each poll. Until the entry is listed with a real
            // rectangle, entree stays empty and the wait goes on.
            for (const QJsonValue v : editeur(t)["menu"].toArray())
                if (v.toObject()["cle"].toString() == "grilleimg")
                    entree = rectangle(v.toObject());
            return !entree.isEmpty();
        }));
        xvfb::cliquer(entree.center());
        ASSERT_TRUE(t.attendre([&] { return t.montre("Picture27", "Frmvoir"); }));
    }
    static void confirmer(Tarvo& t)
    {
        ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")) << "no choice box";
        // Waiting until the box has left the state keeps the next click from falling while it is
        // still up.
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    }
    // The rows' texts in the order of the state. Comparing the whole list also checks the order
    // and that no other row is there, where contains() checks one row only.
    static QStringList lignes(Tarvo& t, const QString& nom, const QString& forme)
    {
        QStringList l;
        for (const QJsonValue v : t.controle(nom, forme)["lignes"].toArray())
            l << v.toObject()["text"].toString();
        return l;
    }
};

} // namespace

TEST_F(BibliothequeImages, BrowseLoadAndKeepThePictureTree)
{
    // The three sizes differ so that a loaded picture can be known by its dimensions: 60 x 90 can
    // only be rex.png.
    image(racine() + "/Nature/Animaux/chat.png", 80, 60, qRgb(200, 30, 30));
    image(racine() + "/Nature/Animaux/rex.png", 60, 90, qRgb(30, 30, 200));
    image(racine() + "/Nature/Fleurs/rose.png", 70, 70, qRgb(30, 200, 30));
    // Ville holds no picture, yet it must still be listed among the categories.
    QDir().mkpath(racine() + "/Ville");
    image(source() + "/neuve.png", 50, 40, qRgb(220, 220, 30));
    // A bookmark is two CRLF lines, its name and then its folder as a Windows path. The file is
    // written and closed before the program starts.
    const std::string signets = "Source\r\n" + chemins::versWindows(source()) + "\r\n";
    ASSERT_TRUE(QDir().mkpath(donnees.path() + "/Tarvo/data/conf"));
    QFile f(donnees.path() + "/Tarvo/data/conf/adrimg.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(signets.c_str());
    f.close();

    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_TRUE(t.cliquer("Image2(11)"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picimage", "Frmvoir"); })) << "the editor did not open";
    grilleimg(t);
    ASSERT_FALSE(HasFatalFailure());
    // No category has been clicked: the panel must open by itself on Nature, the first one, with
    // its folders as bars.
    ASSERT_TRUE(t.attendre([&] {
        const QJsonObject e = editeur(t);
        return e["bibliouverte"].toInt() == 1 && e["dossiercategorie"].toString() == "\\Nature" &&
               lignes(t, "lstimage", "Frmvoir").contains("Fleurs");
    })) << QJsonDocument(editeur(t)).toJson().toStdString();
    EXPECT_EQ(lignes(t, "Picliste", "Frmvoir"), (QStringList{"Nature", "Ville"}));

    // A bar opened shows its thumbnails at once; then a picture in it,
    // shown large.
    ASSERT_TRUE(t.cliquerLigne("lstimage", "Animaux", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] {
        return editeur(t)["modevignettes"].toInt() == 1 && t.montre("Imagez(0)", "Frmvoir") &&
               t.montre("Imagez(1)", "Frmvoir");
    })) << QJsonDocument(editeur(t)).toJson().toStdString();
    capture("bibliotheque-barre");
    // The bars show a picture's name with a capital and no extension, so the row is "Chat" while
    // the view's tag still ends with chat.png.
    ASSERT_TRUE(t.cliquerLigne("lstimage", "Chat", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return finitvue(editeur(t), "chat.png"); }));
    // numimage counts from 1 within the bar, chat.png being 1 and rex.png 2, whereas the
    // thumbnails Imagez count from 0. Clicking Imagez(1) further down therefore gives numimage 2.
    EXPECT_EQ(editeur(t)["numimage"].toInt(), 1);
    capture("bibliotheque-vue");
    ASSERT_TRUE(t.cliquer("Scom(2)", "Frmvoir"));
    // Name and number are awaited together, as either may change first. Scom(2) goes forward to
    // rex.png and Scom(1) back to chat.png.
    ASSERT_TRUE(
        t.attendre([&] { return finitvue(editeur(t), "rex.png") && editeur(t)["numimage"].toInt() == 2; }));
    ASSERT_TRUE(t.cliquer("Scom(1)", "Frmvoir"));
    ASSERT_TRUE(
        t.attendre([&] { return finitvue(editeur(t), "chat.png") && editeur(t)["numimage"].toInt() == 1; }));

    // The thumbnails, then the second one large.
    ASSERT_TRUE(t.cliquer("Scom(3)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] {
        // Animaux holds two pictures, so Imagez(0) and Imagez(1) are used and Imagez(2) must stay
        // hidden; rose.png, in the other folder, must not appear.
        return editeur(t)["modevignettes"].toInt() == 1 && t.montre("Imagez(1)", "Frmvoir") &&
               !t.montre("Imagez(2)", "Frmvoir");
    }));
    EXPECT_TRUE(t.controle("Imagez(1)", "Frmvoir")["tag"].toString().endsWith("rex.png"));
    capture("bibliotheque-vignettes");
    ASSERT_TRUE(t.cliquer("Imagez(1)", "Frmvoir"));
    ASSERT_TRUE(
        t.attendre([&] { return finitvue(editeur(t), "rex.png") && editeur(t)["numimage"].toInt() == 2; }));

    // "Charger": the picture goes into the editor and the panel closes.
    ASSERT_TRUE(t.cliquer("Scom(0)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] {
        const QJsonObject e = editeur(t);
        // The size proves that the pixels were loaded, and the two paths that the editor knows the
        // source: vimage2 ends with the file's name, vimage1 with its folder and a closing
        // backslash.
        return e["largeurdib1"].toInt() == 60 && e["hauteurdib1"].toInt() == 90 &&
               finit(e, "vimage2", "rex.png") && finit(e, "vimage1", "\\Nature\\animaux\\");
    })) << QJsonDocument(editeur(t)).toJson().toStdString();
    EXPECT_FALSE(t.montre("Picture27", "Frmvoir"));
    capture("bibliotheque-chargee");

    // The manager: a picture copied in from the bookmarked source folder,
    // then renamed.
    grilleimg(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Scom(8)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] {
        // The manager must open where the panel stood, on Nature with the pictures of Animaux.
        // Unlike the bars, List2 keeps the extensions.
        return gestion(t)["categoriecourante"].toString() == "\\Nature" &&
               lignes(t, "List2", "FrmGestimg") == QStringList({"Chat.png", "Rex.png"});
    })) << QJsonDocument(gestion(t)).toJson().toStdString();
    EXPECT_EQ(lignes(t, "List1", "FrmGestimg"), (QStringList{"Animaux", "Fleurs"}));
    ASSERT_TRUE(t.cliquer("Combo1", "FrmGestimg"));
    // The bookmark is chosen from the keyboard, and File1 then lists its folder, which shows that
    // adrimg.dat was read.
    xvfb::touche("Down");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "File1", "FrmGestimg").contains("neuve.png"); }))
        << QJsonDocument(gestion(t)).toJson().toStdString();
    ASSERT_TRUE(t.cliquerLigne("File1", "neuve.png", "FrmGestimg"));
    ASSERT_TRUE(t.cliquer("Label1(1)", "FrmGestimg"));
    confirmer(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "List2", "FrmGestimg").contains("Neuve.png"); }))
        << QJsonDocument(gestion(t)).toJson().toStdString();
    // List2 puts a capital on the name for display, but the file must keep the source's lower
    // case, which counts on a case-sensitive file system.
    EXPECT_TRUE(QFile::exists(racine() + "/Nature/Animaux/neuve.png"));
    capture("bibliotheque-gestion");
    ASSERT_TRUE(t.cliquerLigne("List2", "Neuve.png", "FrmGestimg"));
    ASSERT_TRUE(t.cliquer("Label1(4)", "FrmGestimg"));
    confirmer(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Text1", "Frmrequete")) << "no prompt";
    // Selecting everything first makes the typed name replace whatever the prompt holds instead of
    // being added to it.
    xvfb::toucheAvec("Control_L", "a");
    taper("jaune.png");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "List2", "FrmGestimg").contains("Jaune.png"); }))
        << QJsonDocument(gestion(t)).toJson().toStdString();
    EXPECT_TRUE(QFile::exists(racine() + "/Nature/Animaux/jaune.png"));

    // Closed, the manager leaves the bars rebuilt with the new picture.
    ASSERT_TRUE(t.cliquer("Image1", "FrmGestimg"));
    // The manager must be gone before the click on the editor's bars. The bar is then opened
    // again, and the new picture is looked for under its final name, "Jaune".
    ASSERT_TRUE(t.attendre([&] { return gestion(t).isEmpty(); }));
    ASSERT_TRUE(t.cliquerLigne("lstimage", "Animaux", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return lignes(t, "lstimage", "Frmvoir").contains("Jaune"); }))
        << lignes(t, "lstimage", "Frmvoir").join(",").toStdString();
    capture("bibliotheque-reconstruite");
}
