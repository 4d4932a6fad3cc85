// The image editor in the tarvo program itself, reached as a user does
// (side bar, "Editeur Vexo", launcher icon 11) and driven with the real
// pointer and keyboard through the state file's Frmvoir block: its menus,
// a store and an open through the picture chooser, a new sheet, undo and
// redo, and closing with changes not stored.
#include "tests/xvfb/premiereheure_x.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class EditeurImages : public EssaiTarvo
{
protected:
    // The editor's choosers start in the pictures folder of a home of our
    // own.
    void SetUp() override
    {
        EssaiTarvo::SetUp();
        if (IsSkipped())
            return;
        ancienhome_ = qgetenv("HOME");
        ASSERT_TRUE(QDir().mkpath(images()));
        qputenv("HOME", maison().toUtf8());
        qputenv("XDG_CONFIG_HOME", (maison() + "/.config").toUtf8());
    }
    void TearDown() override
    {
        if (!ancienhome_.isNull())
            qputenv("HOME", ancienhome_);
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString maison() const { return donnees.path() + "/maison"; }
    QString images() const { return maison() + "/Pictures"; }

    static QJsonObject editeur(Tarvo& t) { return t.bloc("Frmvoir"); }
    static int champ(Tarvo& t, const char* nom) { return editeur(t)[nom].toInt(); }

    // Start, the desk, the program editor, then the image editor.
    static void ouvrir(Tarvo& t)
    {
        auBureau(t);
        alEditeur(t);
        ASSERT_TRUE(t.cliquer("Image2(11)"));
        ASSERT_TRUE(t.attendre([&] { return t.montre("Picimage", "Frmvoir"); })) << "the editor did not open";
    }
    // The editor open on its white sheet: its fingerprint and the canvas
    // on the screen.
    static void ouvrirtoile(Tarvo& t, QString& blanche, QRect& toile)
    {
        ouvrir(t);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640; }));
        blanche = editeur(t)["empreinte"].toString();
        ASSERT_TRUE(t.attendre([&] { return !(toile = t.rect("Picimage", "Frmvoir")).isEmpty(); }));
    }
    // The screen's pixel at p on the canvas.
    static QRgb pixelecran(const QRect& toile, QPoint p)
    {
        return xvfb::capturer(QRect(toile.topLeft() + p, QSize(1, 1))).pixel(0, 0);
    }
    // The rectangle of a tool bar's button by its position (from 1).
    static QRect bouton(Tarvo& t, const QString& barre, int n)
    {
        const QJsonArray lignes = t.controle(barre, "Frmvoir")["lignes"].toArray();
        return n <= lignes.size() ? rectangle(lignes[n - 1].toObject()) : QRect();
    }
    // Opens a button's drop-down and answers its shown entries' keys.
    static QStringList derouler(Tarvo& t, const QString& barre, int n)
    {
        QRect r;
        EXPECT_TRUE(t.attendre([&] { return !(r = bouton(t, barre, n)).isEmpty(); }));
        xvfb::cliquer(r.center());
        QStringList cles;
        EXPECT_TRUE(t.attendre([&] { return !editeur(t)["menu"].toArray().isEmpty(); }));
        for (const QJsonValue v : editeur(t)["menu"].toArray())
            cles << v.toObject()["cle"].toString();
        return cles;
    }
    static void fermermenu(Tarvo& t)
    {
        xvfb::touche("Escape");
        ASSERT_TRUE(t.attendre([&] { return !editeur(t).contains("menu"); }));
    }
    // A file menu entry by its key.
    static void menu(Tarvo& t, const QString& cle)
    {
        derouler(t, "MMenub", 1);
        QRect r;
        for (const QJsonValue v : editeur(t)["menu"].toArray())
            if (v.toObject()["cle"].toString() == cle)
                r = rectangle(v.toObject());
        ASSERT_FALSE(r.isEmpty()) << cle.toStdString();
        xvfb::cliquer(r.center());
    }
    // The choice box's button, once the box shows with its captions.
    static void choisir(Tarvo& t, const QString& legendes, const QString& bouton)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["texte"].toString() == legendes; }))
            << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
        ASSERT_TRUE(t.cliquer(bouton, "Frmopt1"));
        const bool ferme = t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); });
        if (!ferme)
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-choix");
        ASSERT_TRUE(ferme) << QJsonDocument(t.bloc("Frmopt1")).toJson().toStdString();
    }
    // Replaces a text box's text by a click, Ctrl+A and typing.
    static void remplir(Tarvo& t, const QString& nom, const QString& forme, const std::string& texte)
    {
        ASSERT_TRUE(t.cliquer(nom, forme));
        xvfb::toucheAvec("Control_L", "a");
        taper(texte);
        ASSERT_TRUE(t.attendre([&] {
            return t.controle(nom, forme)["text"].toString() == QString::fromStdString(texte);
        })) << t.controle(nom, forme)["text"].toString().toStdString();
    }
    // The picture chooser: a name typed, then its confirm button.
    static void choisirfichier(Tarvo& t, const std::string& nom)
    {
        ASSERT_TRUE(t.attendre([&] { return t.montre("Text1", "Frmfichier2"); }));
        remplir(t, "Text1", "Frmfichier2", nom);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.cliquer("Label1(2)", "Frmfichier2"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmfichier2").isEmpty(); }));
    }

private:
    QByteArray ancienhome_;
};

} // namespace

TEST_F(EditeurImages, StoreOpenSheetUndoAndCloseWithTheRealPointer)
{
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640 && champ(t, "hauteurdib1") == 480; }));
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 1);
    EXPECT_EQ(champ(t, "modifiee"), 0);
    const QString blanche = editeur(t)["empreinte"].toString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-ouvert");

    // The menus in their order: separators, hidden entries and empty
    // program slots are not shown.
    EXPECT_EQ(derouler(t, "MMenub", 1), (QStringList{"fermer", "charge", "recharge", "stocke", "nouveau",
                                                     "acquerir", "imprimer", "clipboard2", "clipboard"}));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-menu");
    fermermenu(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(derouler(t, "MMenub", 2), QStringList{"refaire"});
    fermermenu(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(derouler(t, "Toolbar2", 2),
              (QStringList{"dimentions", "extraire", "pivoter a gauche", "miroir horizontal",
                           "miroir vertical", "reflet horizontal", "reflet vertical", "effacefeuille",
                           "memoriser", "undo", "redo", "init", "voir"}));
    fermermenu(t);
    ASSERT_FALSE(HasFatalFailure());

    // Stored under a chosen name in the pictures folder.
    menu(t, "stocke");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dans le r\u00e9pertoire|Choisir la destination", "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    choisirfichier(t, "essai.png");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["fichierimage"].toString().endsWith("essai.png"); }))
        << editeur(t)["fichierimage"].toString().toStdString();
    const QImage stockee(images() + "/essai.png");
    EXPECT_EQ(stockee.size(), QSize(640, 480));

    // A new sheet of the typed size; undo brings the first sheet back at
    // its own size, redo the new one.
    remplir(t, "Text1", "Frmvoir", "300");
    ASSERT_FALSE(HasFatalFailure());
    remplir(t, "Text2", "Frmvoir", "200");
    ASSERT_FALSE(HasFatalFailure());
    menu(t, "nouveau");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Nouvelle feuille|Annuler", "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 300 && champ(t, "hauteurdib1") == 200; }));
    EXPECT_EQ(champ(t, "modifiee"), 1);
    EXPECT_EQ(champ(t, "annuler"), 1);
    ASSERT_TRUE(t.cliquer("FlatBtn4(0)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640; }));
    EXPECT_EQ(editeur(t)["empreinte"].toString(), blanche);
    ASSERT_TRUE(t.cliquer("FlatBtn4(1)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 300; }));

    // Opening with changes not stored asks first; "Non" goes on.
    menu(t, "charge");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Oui|Annuler|Non", "bouton5");
    ASSERT_FALSE(HasFatalFailure());
    choisirfichier(t, "essai.png");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640 && champ(t, "modifiee") == 0; }));
    EXPECT_EQ(editeur(t)["empreinte"].toString(), blanche);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-ouverte");

    // The selection frame: a double-click on the canvas shows it, the left
    // button drags its top-left corner, the right button its bottom-right
    // one (canvas pixels are the picture's at 100 %).
    QRect toile;
    ASSERT_TRUE(t.attendre([&] { return !(toile = t.rect("Picimage", "Frmvoir")).isEmpty(); }));
    xvfb::doubleCliquer(toile.topLeft() + QPoint(50, 50));
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["cadre"].toObject()["visible"].toInt() == 1; }));
    xvfb::pauseDoubleClic();
    xvfb::glisser(toile.topLeft() + QPoint(60, 40), toile.topLeft() + QPoint(200, 120));
    ASSERT_TRUE(t.attendre([&] {
        const QJsonObject c = editeur(t)["cadre"].toObject();
        return c["x"].toInt() == 200 && c["y"].toInt() == 120;
    })) << QJsonDocument(editeur(t)["cadre"].toObject()).toJson().toStdString();
    xvfb::deplacer(toile.topLeft() + QPoint(230, 150));
    xvfb::appuyer(3);
    xvfb::deplacer(toile.topLeft() + QPoint(280, 190));
    xvfb::deplacer(toile.topLeft() + QPoint(320, 220));
    xvfb::relacher(3);
    ASSERT_TRUE(t.attendre([&] {
        const QJsonObject c = editeur(t)["cadre"].toObject();
        return c["w"].toInt() == 120 && c["h"].toInt() == 100;
    })) << QJsonDocument(editeur(t)["cadre"].toObject()).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-cadre");

    // A change, then the close button and the main window: "Annuler"
    // keeps the editor open both ways; "Non" closes it.
    menu(t, "nouveau");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Nouvelle feuille|Annuler", "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "modifiee") == 1; }));
    ASSERT_TRUE(t.cliquer("btoolbar17", "Frmvoir"));
    choisir(t, "Oui|Annuler|Non", "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.montre("Picimage", "Frmvoir"));
    // The launcher icon again: the main window first closes its open tool.
    ASSERT_TRUE(t.cliquer("Image2(11)"));
    choisir(t, "Oui|Annuler|Non", "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.montre("Picimage", "Frmvoir"));
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 1);
    ASSERT_TRUE(t.cliquer("btoolbar17", "Frmvoir"));
    choisir(t, "Oui|Annuler|Non", "bouton5");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return editeur(t).isEmpty() && t.bloc("")["tictac"].toInt() == 0; }));
}

// A program of the tool bank (second menu) and one of the editor's own
// bank (file menu) take the editor's picture out through the exchange
// file and hand it back: the picture comes back as a change that undo can
// take back, and the run leaves the current project as it was.
TEST_F(EditeurImages, BankProgramsRoundTripThePicture)
{
    Module1::dossiertemporaire = chemins::versWindows(donnees.path());
    const std::string allerretour = "TRANSMIT(O, 0)\nTRANSMIT(O, 1)\nTRANSMIT(Q, q, d$, f$)\n";
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-F/retour.bin", allerretour);
    ASSERT_FALSE(HasFatalFailure());
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-A/propre.bin", allerretour);
    ASSERT_FALSE(HasFatalFailure());
    // A picture of many colours, so that the round trip shows its pixels
    // come back as they went.
    QImage motif(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            motif.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    ASSERT_TRUE(motif.save(images() + "/motif.png"));
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640; }));
    menu(t, "charge");
    ASSERT_FALSE(HasFatalFailure());
    choisirfichier(t, "motif.png");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 64 && champ(t, "hauteurdib1") == 48; }));
    const QString ouverte = editeur(t)["empreinte"].toString();
    EXPECT_EQ(champ(t, "annuler"), 1); // the first sheet kept
    const QString banque = t.bloc("")["banque"].toString();

    EXPECT_EQ(derouler(t, "MMenub", 2), (QStringList{"refaire", ""})) << "Recharger, then the program";
    QRect r;
    for (const QJsonValue v : editeur(t)["menu"].toArray())
        if (v.toObject()["text"].toString() == "Retour")
            r = rectangle(v.toObject());
    ASSERT_FALSE(r.isEmpty());
    xvfb::cliquer(r.center());
    ASSERT_TRUE(
        t.attendre([&] { return champ(t, "annuler") == 1 && champ(t, "modifiee") == 1; }, delaiDemarrage));
    EXPECT_EQ(editeur(t)["empreinte"].toString(), ouverte);
    EXPECT_EQ(champ(t, "largeurdib1"), 64);
    EXPECT_EQ(champ(t, "refaire"), 0);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("")["banque"].toString() == banque; }));
    EXPECT_TRUE(QDir(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-F/Retour-ddn")
                    .exists());                                              // named from the menu's caption
    EXPECT_FALSE(QFile::exists(donnees.path() + "/Tarvo/Temp/fichier.tmp")); // no work file left

    // The editor's own program, from the file menu; undo first, so that
    // the program's exchange is the one change kept.
    ASSERT_TRUE(t.cliquer("FlatBtn4(0)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return champ(t, "refaire") == 1; }));
    const QStringList fichier = derouler(t, "MMenub", 1);
    r = QRect();
    for (const QJsonValue v : editeur(t)["menu"].toArray())
        if (v.toObject()["text"].toString() == "Propre")
            r = rectangle(v.toObject());
    ASSERT_FALSE(r.isEmpty()) << fichier.join(",").toStdString();
    xvfb::cliquer(r.center());
    ASSERT_TRUE(
        t.attendre([&] { return QDir(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-A/propre-ddn").exists(); },
                   delaiDemarrage));
    // The exchange is a new change: it empties the redo copy.
    ASSERT_TRUE(t.attendre([&] {
        return champ(t, "annuler") == 1 && champ(t, "refaire") == 0 &&
               editeur(t)["empreinte"].toString() == ouverte;
    }));
    EXPECT_EQ(champ(t, "largeurdib1"), 64);
    EXPECT_EQ(t.bloc("")["banque"].toString(), banque);
    EXPECT_FALSE(QFile::exists(donnees.path() + "/Tarvo/Temp/fichier.tmp"));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-banque");
}

// Printing goes to the printer last chosen in a print dialog: with no
// printer on the system, a PDF file in the home folder, chosen here in the
// documentation viewer's print dialog. The editor then prints its picture
// on one A4 page, landscape as asked, to that file.
TEST_F(EditeurImages, PrintsOneA4PageToThePdfFileChosenInAPrintDialog)
{
    const QString sujet = donnees.path() + "/Tarvo/data/documentation/Tarvo/Demarrer/Le bureau.rtf";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sujet).path()));
    {
        QFile f(sujet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi Le bureau\\par}");
    }
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());

    // The viewer's topic through its preview and print dialog (Enter
    // takes the PDF file it offers).
    ASSERT_TRUE(t.cliquer("Image2(19)"));
    const auto entree = [&](const QString& texte) {
        for (const QJsonValue b : t.controle("Docaide", "Frmdoc")["lignes"].toArray()) {
            if (b.toObject()["text"].toString() == texte)
                return rectangle(b.toObject());
            for (const QJsonValue a : b.toObject()["articles"].toArray())
                if (a.toObject()["text"].toString() == texte)
                    return rectangle(a.toObject());
        }
        return QRect();
    };
    QRect r;
    ASSERT_TRUE(t.attendre([&] { return !(r = entree("Demarrer")).isEmpty(); }));
    if (entree("Le bureau").isEmpty())
        xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] { return !(r = entree("Le bureau")).isEmpty(); }));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre(
        [&] { return t.controle("Textaide", "Frmdoc")["text"].toString().contains("Le bureau"); }));
    ASSERT_TRUE(t.cliquer("Commande(0)", "Frmdoc"));
    const QString pdf = maison() + "/print.pdf";
    imprimerdepuislapercu(pdf);
    ASSERT_FALSE(HasFatalFailure()) << "the viewer printed nothing";
    ASSERT_TRUE(QFile::remove(pdf));

    // The viewer's close picture, then the launcher icon of the editor.
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Image2(11)"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Picimage", "Frmvoir"); })) << "the editor did not open";
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 640; }));
    menu(t, "imprimer");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Portrait|Annuler|Paysage", "bouton5");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(xvfb::attendre([&] { return pdfentier(pdf); })) << "the editor printed nothing";
    EXPECT_TRUE(QDir(donnees.path() + "/Tarvo/Temp").exists());
    EXPECT_FALSE(QFile::exists(donnees.path() + "/Tarvo/Temp/imp.bmp")); // the work file gone
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        return;
    QProcess p;
    p.start("pdfinfo", {pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts")))
        << info.toStdString();
}

namespace
{

// A tool menu entry: button n of Toolbar2, then the entry of that key.
void outilmenu(Tarvo& t, int n, const QString& cle)
{
    QRect r;
    ASSERT_TRUE(t.attendre([&] {
        const QJsonArray lignes = t.controle("Toolbar2", "Frmvoir")["lignes"].toArray();
        return n <= lignes.size() && !(r = rectangle(lignes[n - 1].toObject())).isEmpty();
    }));
    xvfb::cliquer(r.center());
    QRect e;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.bloc("Frmvoir")["menu"].toArray())
            if (v.toObject()["cle"].toString() == cle)
                e = rectangle(v.toObject());
        return !e.isEmpty();
    })) << cle.toStdString();
    xvfb::cliquer(e.center());
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmvoir").contains("menu"); }));
}

// The choice box's button once the box shows.
void repondre(Tarvo& t, const QString& bouton)
{
    ASSERT_TRUE(t.attendre([&] { return t.montre(bouton, "Frmopt1"); }));
    ASSERT_TRUE(t.cliquer(bouton, "Frmopt1"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
}

} // namespace

// The drawing tools with the real pointer: each change shows on the canvas
// and goes into buffer 1, and undo takes it back.
TEST_F(EditeurImages, DrawingToolsAndWholePictureCommandsAreUndone)
{
    Tarvo t(donnees.path());
    QString blanche;
    QRect toile;
    ouvrirtoile(t, blanche, toile);
    ASSERT_FALSE(HasFatalFailure());
    auto ecran = [&](QPoint p) { return pixelecran(toile, p); };
    auto change = [&](const QString& avant) {
        return t.attendre([&] { return editeur(t)["empreinte"].toString() != avant; });
    };
    auto defaire = [&](const QString& vers) {
        ASSERT_TRUE(t.cliquer("FlatBtn4(0)", "Frmvoir"));
        ASSERT_TRUE(t.attendre([&] { return editeur(t)["empreinte"].toString() == vers; }));
    };

    // A rectangle dragged with the left button, in black on white.
    outilmenu(t, 1, "rectangle");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "outil") == 4 && champ(t, "outilarme") == 1; }));
    xvfb::glisser(toile.topLeft() + QPoint(40, 40), toile.topLeft() + QPoint(140, 100));
    ASSERT_TRUE(change(blanche));
    // (The guides cross at the pointer: the samples stand off them.)
    ASSERT_TRUE(t.attendre([&] { return ecran(QPoint(60, 40)) == qRgb(0, 0, 0); }));
    EXPECT_EQ(ecran(QPoint(60, 55)), qRgb(255, 255, 255));
    const QString rectangle1 = editeur(t)["empreinte"].toString();
    xvfb::garder(xvfb::capturer(toile), "editeurimages-rectangle");

    // The fill inside it.
    outilmenu(t, 1, "remplir");
    ASSERT_FALSE(HasFatalFailure());
    xvfb::cliquer(toile.topLeft() + QPoint(90, 70));
    ASSERT_TRUE(change(rectangle1));
    ASSERT_TRUE(t.attendre([&] { return ecran(QPoint(60, 55)) == qRgb(0, 0, 0); }));
    EXPECT_EQ(ecran(QPoint(200, 200)), qRgb(255, 255, 255));
    defaire(rectangle1);
    ASSERT_FALSE(HasFatalFailure());

    // "Flou" on a dragged rectangle: outside it nothing changes.
    outilmenu(t, 5, "kblur");
    ASSERT_FALSE(HasFatalFailure());
    const QImage avantflou = xvfb::capturer(toile);
    xvfb::glisser(toile.topLeft() + QPoint(20, 20), toile.topLeft() + QPoint(120, 120));
    ASSERT_TRUE(change(rectangle1));
    const QImage apresflou = xvfb::capturer(toile);
    xvfb::garder(apresflou, "editeurimages-flou");
    // Away from the guides, before (centred) and after (at the pointer).
    EXPECT_EQ(apresflou.copy(330, 250, 300, 220), avantflou.copy(330, 250, 300, 220));
    EXPECT_EQ(apresflou.copy(150, 30, 160, 80), avantflou.copy(150, 30, 160, 80));
    EXPECT_NE(apresflou.copy(30, 30, 80, 80), avantflou.copy(30, 30, 80, 80));
    defaire(rectangle1);
    ASSERT_FALSE(HasFatalFailure());

    // The gradient over the whole picture by a right press.
    outilmenu(t, 1, "d\u00e9grade");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Bouton2"); // horizontal
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.montre("Label5", "Frmvoir4"); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-deuxcouleurs");
    ASSERT_TRUE(t.cliquer("Label5", "Frmvoir4"));
    repondre(t, "bouton3"); // every pixel
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "outil") == 17; }));
    xvfb::deplacer(toile.topLeft() + QPoint(300, 300));
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(change(rectangle1));
    ASSERT_TRUE(t.attendre([&] { return ecran(QPoint(639, 250)) == qRgb(255, 255, 255); }));
    EXPECT_EQ(ecran(QPoint(0, 250)), qRgb(0, 0, 0));
    EXPECT_LT(qRed(ecran(QPoint(320, 10))), 200);
    const QString degrade = editeur(t)["empreinte"].toString();
    xvfb::garder(xvfb::capturer(toile), "editeurimages-degrade");

    // Mirror, turn and resize, each undone to the picture and size before.
    outilmenu(t, 2, "miroir horizontal");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(change(degrade));
    ASSERT_TRUE(t.attendre([&] { return ecran(QPoint(0, 250)) == qRgb(255, 255, 255); }));
    defaire(degrade);
    ASSERT_FALSE(HasFatalFailure());
    outilmenu(t, 2, "pivoter a gauche");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 480 && champ(t, "hauteurdib1") == 640; }));
    defaire(degrade);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(champ(t, "largeurdib1"), 640);
    remplir(t, "Text1", "Frmvoir", "10");
    ASSERT_FALSE(HasFatalFailure());
    remplir(t, "Text2", "Frmvoir", "10");
    ASSERT_FALSE(HasFatalFailure());
    outilmenu(t, 2, "dimentions");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "Bouton2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 10 && champ(t, "hauteurdib1") == 10; }));
    defaire(degrade);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(champ(t, "largeurdib1"), 640);
    EXPECT_EQ(champ(t, "hauteurdib1"), 480);
}

// The magnifier paints one picture pixel in the first colour; an object of
// the library is stamped without its transparent colour; both are undone.
TEST_F(EditeurImages, TheMagnifierPaintsAndAnObjectIsStamped)
{
    const QString fleurs = donnees.path() + "/Tarvo/Root/COMMON/data/objets/Fleurs";
    ASSERT_TRUE(QDir().mkpath(fleurs));
    QImage objet(40, 30, QImage::Format_RGB32);
    objet.fill(qRgb(255, 255, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            objet.setPixel(x, y, qRgb(200, 0, 0));
    ASSERT_TRUE(objet.save(fleurs + "/rose.bmp"));
    Tarvo t(donnees.path());
    QString blanche;
    QRect toile;
    ouvrirtoile(t, blanche, toile);
    ASSERT_FALSE(HasFatalFailure());
    auto ecran = [&](QPoint p) { return pixelecran(toile, p); };

    outilmenu(t, 1, "loupe");
    ASSERT_FALSE(HasFatalFailure());
    repondre(t, "bouton6"); // 100 pixels
    ASSERT_FALSE(HasFatalFailure());
    QRect loupe;
    ASSERT_TRUE(t.attendre([&] { return !(loupe = t.rect("Picture4", "Frmvoir")).isEmpty(); }));
    EXPECT_EQ(loupe.size(), QSize(100, 100));
    xvfb::cliquer(loupe.topLeft() + QPoint(12, 7));
    ASSERT_TRUE(t.attendre([&] {
        return xvfb::capturer(QRect(loupe.topLeft() + QPoint(11, 6), QSize(1, 1))).pixel(0, 0) ==
               qRgb(0, 0, 0);
    }));
    xvfb::garder(xvfb::capturer(QRect(toile.topLeft(), QSize(200, 200))), "editeurimages-loupe");
    // A right press on the canvas closes it into buffer 1.
    xvfb::deplacer(toile.topLeft() + QPoint(300, 300));
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["empreinte"].toString() != blanche; }));
    ASSERT_TRUE(t.attendre([&] { return !t.montre("Picture4", "Frmvoir"); }));
    EXPECT_EQ(ecran(QPoint(2, 1)), qRgb(0, 0, 0));
    EXPECT_EQ(ecran(QPoint(3, 1)), qRgb(255, 255, 255));
    ASSERT_TRUE(t.cliquer("FlatBtn4(0)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["empreinte"].toString() == blanche; }));

    // The object panel: the category, then a double click on the preview.
    outilmenu(t, 1, "objets");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Combo2", "Frmvoir"));
    xvfb::touche("Down");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return champ(t, "objetcourant") == 1 && t.montre("Image1", "Frmvoir"); }))
        << QJsonDocument(editeur(t)).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-objets");
    xvfb::doubleCliquer(t.rect("Image1", "Frmvoir").center());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "outil") == 15; }));
    xvfb::pauseDoubleClic();
    // A left click places the object, a right click stamps it there.
    xvfb::cliquer(toile.topLeft() + QPoint(100, 200));
    ASSERT_TRUE(t.attendre([&] { return champ(t, "xdepart") == 100 && champ(t, "ydepart") == 200; }));
    xvfb::pauseDoubleClic();
    xvfb::deplacer(toile.topLeft() + QPoint(400, 400));
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["empreinte"].toString() != blanche; }));
    ASSERT_TRUE(t.attendre([&] { return ecran(QPoint(115, 215)) == qRgb(200, 0, 0); }));
    EXPECT_EQ(ecran(QPoint(105, 205)), qRgb(255, 255, 255));
    xvfb::garder(xvfb::capturer(toile), "editeurimages-objet");
    ASSERT_TRUE(t.cliquer("FlatBtn4(0)", "Frmvoir"));
    ASSERT_TRUE(t.attendre([&] { return editeur(t)["empreinte"].toString() == blanche; }));
}

// « Été à la plage.png », made by ImageMagick in the pictures folder, is
// opened through the picture chooser (its name pasted, as the keyboard
// cannot type it here) and stored again under another accented name.
TEST_F(EditeurImages, UneImageAuNomAccentue)
{
    const QString nom = QString::fromUtf8("Été à la plage.png"), copie = QString::fromUtf8("Copie d'été.png");
    QProcess convert;
    convert.start("convert", {"-size", "320x200", "xc:#1428A0", images() + "/" + nom});
    ASSERT_TRUE(convert.waitForFinished(60000) && convert.exitCode() == 0) << "no ImageMagick";
    Tarvo t(donnees.path());
    ouvrir(t);
    ASSERT_FALSE(HasFatalFailure());
    const auto coller = [&](const QString& texte) {
        QGuiApplication::clipboard()->setText(texte);
        ASSERT_TRUE(t.attendre([&] { return t.montre("Text1", "Frmfichier2"); }));
        ASSERT_TRUE(t.cliquer("Text1", "Frmfichier2"));
        xvfb::toucheAvec("Control_L", "a");
        xvfb::toucheAvec("Control_L", "v");
        ASSERT_TRUE(t.attendre([&] {
            return t.controle("Text1", "Frmfichier2")["text"].toString() == texte;
        })) << t.controle("Text1", "Frmfichier2")["text"].toString().toStdString();
        ASSERT_TRUE(t.cliquer("Label1(2)", "Frmfichier2"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmfichier2").isEmpty(); }));
    };
    menu(t, "charge");
    ASSERT_FALSE(HasFatalFailure());
    coller(nom);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return champ(t, "largeurdib1") == 320 && champ(t, "hauteurdib1") == 200; }))
        << QJsonDocument(editeur(t)).toJson().toStdString();
    EXPECT_TRUE(editeur(t)["fichierimage"].toString().endsWith(nom, Qt::CaseInsensitive))
        << editeur(t)["fichierimage"].toString().toStdString();
    QRect toile;
    ASSERT_TRUE(t.attendre([&] { return !(toile = t.rect("Picimage", "Frmvoir")).isEmpty(); }));
    EXPECT_TRUE(xvfb::attendre([&] { return qBlue(pixelecran(toile, {10, 10})) > 140; }, 60000));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "editeurimages-accents");

    menu(t, "stocke");
    ASSERT_FALSE(HasFatalFailure());
    choisir(t, "Dans le r\u00e9pertoire|Choisir la destination", "bouton3");
    ASSERT_FALSE(HasFatalFailure());
    coller(copie);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return QImage(images() + "/" + copie).size() == QSize(320, 200); }));
    EXPECT_EQ(QColor(QImage(images() + "/" + copie).pixel(5, 5)), QColor(0x14, 0x28, 0xA0));
}
