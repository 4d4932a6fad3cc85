#include "tools/imageeditor/frmvoir.h"

#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/print/imprimante.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/sane_essai.h"
#include "tests/support/testenv.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/frmvoir_essai.h"
#include "tools/imageeditor/tampondib.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>

#include <unistd.h>

using namespace Module1;

using Module1::essai::FenetreImage;
using Module1::essai::uni;

TEST_F(FenetreImage, TheLoadMakesAWhiteSheetAndTakesTheScriptsRole)
{
    QImage blanche = uni(640, 480, qRgb(255, 255, 255));
    EXPECT_EQ(etat(), decrire(blanche));
    EXPECT_EQ(f.Text1.text(), "640");
    EXPECT_EQ(f.Text3.text(), "100");
    EXPECT_EQ(outilactif, 4);
    EXPECT_EQ(verrououtil, 0);
    EXPECT_FALSE(f.historique.peutannuler());
    EXPECT_EQ(f.Combo4.listCount(), 128);
    f.decharger();
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// A width typed into the pen-width list chooses that width: "5" over the
// "1" shown gives 5, not 15.
TEST_F(FenetreImage, AWidthTypedInThePenListIsThatWidth)
{
    QWidget* liste = f.Combo4.widgetQt();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(f.Combo4.text(), "1");
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(liste, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(liste, &relache);
    EXPECT_EQ(f.Combo4.text(), "5");
    EXPECT_EQ(f.epaisseur, 5);
}

// Each change keeps the picture before it at its own size; undo and redo
// swap; a refused size changes nothing.
TEST_F(FenetreImage, UndoAndRedoStepByStep)
{
    const std::string blanche = decrire(uni(640, 480, qRgb(255, 255, 255)));
    const std::string petite = decrire(uni(300, 200, qRgb(255, 255, 255)));
    const std::string rouge = decrire(uni(20, 10, qRgb(255, 0, 0)));
    const struct {
        const char* pas;
        std::string attendu;
    } pas[] = {
        {"annuler", blanche},
        {"feuille 300 200", petite + " *"},
        {"annuler", blanche + " *"},
        {"annuler", blanche + " *"},
        {"refaire", petite + " *"},
        {"coller", rouge + " *"},
        {"refaire", rouge + " *"},
        {"annuler", petite + " *"},
        {"feuille 0 200", petite + " *"},
        {"feuille 16001 2", petite + " *"},
        {"feuille 9000 9000", petite + " *"},
    };
    for (const auto& p : pas) {
        const std::string s = p.pas;
        if (s == "annuler") {
            f.annuler();
        } else if (s == "refaire") {
            f.refaire();
        } else if (s == "coller") {
            QGuiApplication::clipboard()->setImage(uni(20, 10, qRgb(255, 0, 0)));
            reponses = {7}; // "Non" to storing the changes first
            f.coller();
        } else {
            char l[16], h[16];
            ASSERT_EQ(std::sscanf(s.c_str(), "feuille %15s %15s", l, h), 2);
            reponses = {7};
            feuille(l, h);
        }
        EXPECT_EQ(etat(), p.attendu) << s;
    }
    EXPECT_EQ(messages.size(), 3u); // the three refused sizes said why
}

TEST_F(FenetreImage, StoreUnderANameThenInPlaceThenOpen)
{
    // "Choisir la destination" (6) with a capital extension.
    reponses = {6};
    fichiersrepondus = {"Essai.PNG"};
    f.modifiee = true;
    ASSERT_TRUE(f.stockerimage());
    EXPECT_TRUE(QFile::exists(base + "/photos/Essai.png"));
    EXPECT_EQ(f.fichierimage, photos + "Essai.png");
    EXPECT_FALSE(f.modifiee);

    // In place (7) after a new sheet: the same file, the new picture.
    reponses = {7};
    feuille("30", "20");
    reponses = {7};
    ASSERT_TRUE(f.stockerimage());
    EXPECT_EQ(QImage(base + "/photos/Essai.png").size(), QSize(30, 20));

    // Opened again: the picture as stored, no change to store.
    reponses = {7};
    feuille("50", "50");
    reponses = {7}; // "Non" to storing the 50 x 50 sheet
    fichiersrepondus = {"ESSAI.PNG"};
    f.ouvrirfichier();
    EXPECT_EQ(etat(), decrire(uni(30, 20, qRgb(255, 255, 255))));
    EXPECT_EQ(f.vimage2, "essai.png");
    EXPECT_EQ(questions.back(), "Enregistrer les modifications ?");
}

TEST_F(FenetreImage, AFailedStoreKeepsTheChangesAndTheOldFile)
{
    ASSERT_TRUE(testenv::writeFile(base + "/photos/a.bmp", "ancien"));
    reponses = {6};
    fichiersrepondus = {"a.tif"};
    f.modifiee = true;
    EXPECT_FALSE(f.stockerimage());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(f.modifiee);

    // A disk that fills up under the store (for every user).
    reponses = {6};
    fichiersrepondus = {"a.bmp"};
    fichierfixe::essai.disquePleinApres = 10;
    EXPECT_FALSE(f.stockerimage());
    fichierfixe::essai.disquePleinApres = -1;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(f.modifiee);
    EXPECT_EQ(testenv::readFile(base + "/photos/a.bmp"), "ancien");

    // A JPEG into a folder that is not there: the writer says it failed.
    reponses = {6};
    fichiersrepondus = {"absent\\a.jpg"};
    EXPECT_FALSE(f.stockerimage());
    EXPECT_EQ(f.etatjpeg, JpegEchec);
    EXPECT_EQ(messages.size(), 3u);
    reponses = {6};
    fichiersrepondus = {"b.jpg"};
    ASSERT_TRUE(f.stockerimage());
    EXPECT_EQ(f.etatjpeg, JpegEcrit);
    f.modifiee = true;
    messages.clear();

    if (geteuid() == 0)
        return; // root writes into read-only folders
    QFile::setPermissions(base + "/photos", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    reponses = {6};
    fichiersrepondus = {"a.bmp"};
    EXPECT_FALSE(f.stockerimage());
    QFile::setPermissions(base + "/photos",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(f.modifiee);
    QFile ancien(base + "/photos/a.bmp");
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), "ancien");
}

// A JPEG file cut short decodes with its missing part grey: it is opened
// and said at once; storing it asks first: Annuler stores nothing, the
// other answer stores it. A whole picture asks nothing. (A PNG cut short
// does not decode at all and is said as a picture that cannot be read.)
TEST_F(FenetreImage, APictureCutShortIsSaidAndAsksBeforeItIsStored)
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    const std::string forme = "jpg";
    {
        const QString entiere = base + "/photos/entiere." + QString::fromStdString(forme);
        ASSERT_TRUE(image.save(entiere));
        const QByteArray octets = testenv::readFile(entiere);
        ASSERT_TRUE(testenv::writeFile(base + "/photos/coupee." + QString::fromStdString(forme),
                                       octets.left(octets.size() * 2 / 3)));
        ASSERT_TRUE(testenv::writeFile(base + "/photos/cible.bmp", "ancienne"));
        messages.clear();
        questions.clear();
        fichiersrepondus = {"coupee." + forme};
        f.ouvrirfichier();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "L'image \xAB " + photos + "coupee." + forme +
                                   " \xBB est incompl\xE8te : la fin du fichier manque.");
        EXPECT_TRUE(f.incomplete);
        // Annuler to the question: nothing stored.
        reponses = {6, 6};
        fichiersrepondus = {"cible.bmp"};
        EXPECT_FALSE(f.stockerimage());
        EXPECT_EQ(questions.back().rfind("Cette image est incompl\xE8te", 0), 0u) << questions.back();
        EXPECT_EQ(testenv::readFile(base + "/photos/cible.bmp"), "ancienne");
        reponses = {6, 7};
        fichiersrepondus = {"cible.bmp"};
        EXPECT_TRUE(f.stockerimage());
        EXPECT_FALSE(f.incomplete);
        EXPECT_EQ(QImage(base + "/photos/cible.bmp").size(), QSize(200, 150));
        // The whole file: no word, no question.
        messages.clear();
        const std::size_t posees = questions.size();
        fichiersrepondus = {"entiere." + forme};
        f.ouvrirfichier();
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(f.incomplete);
        reponses = {6};
        fichiersrepondus = {"cible.bmp"};
        EXPECT_TRUE(f.stockerimage());
        EXPECT_EQ(questions.size(), posees + 1) << "a whole picture asked before its store";
    }
}

// Changes not stored: Annuler keeps the editor, a cancelled store too,
// Oui stores then closes, Non closes.
TEST_F(FenetreImage, ClosingAsksWhileChangesAreNotStored)
{
    const struct {
        std::deque<int16_t> reponses;
        bool ferme;
    } cas[] = {{{8}, false}, {{0}, false}, {{6, 0}, false}, {{6, 7}, true}, {{7}, true}};
    for (const auto& c : cas) {
        if (!f.isLoaded())
            f.show();
        f.modifiee = true;
        f.fichierimage = photos + "garde.bmp";
        reponses = c.reponses;
        EXPECT_EQ(f.decharger(), c.ferme) << c.reponses.size();
        EXPECT_EQ(f.isLoaded(), !c.ferme);
    }
    EXPECT_TRUE(QFile::exists(base + "/photos/garde.bmp"));
}

// A program's exchange replaces the picture without a question and keeps
// the old one for undo; the written exchange file is the whole picture.
TEST_F(FenetreImage, ProgramsExchangePicturesWithoutQuestions)
{
    fichiers::creerChemin(dossiertemporaire);
    ASSERT_TRUE(uni(12, 7, qRgb(0, 0, 255)).save(chemins::versLocal(dossiertemporaire + "\\transmit.bmp")));
    f.modifiee = true;
    f.opimage5(0);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(etat(), decrire(uni(12, 7, qRgb(0, 0, 255))) + " *");
    f.annuler();
    EXPECT_EQ(f.largeurdib1(), 640);
    f.opimage3(5);
    EXPECT_EQ(QImage(chemins::versLocal(dossiertemporaire + "\\image.bmp")).size(), QSize(640, 480));
}

// Printing goes to one A4 page in the chosen orientation through the work
// file, which is gone afterwards; cancelling prints nothing.
TEST_F(FenetreImage, PrintsOneA4PageAndLeavesNoWorkFile)
{
    const QString pdf = base + "/page.pdf";
    impression::choisirImprimante({"", chemins::versWindows(pdf), 1});
    reponses = {8};
    f.imprimer();
    EXPECT_FALSE(QFile::exists(pdf));
    reponses = {7}; // landscape
    f.imprimer();
    impression::choisirImprimante({});
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\imp.bmp"));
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

// With no printer on the system and no file chosen, « Imprimer » opens the
// print dialog (a PDF file then chosen there) instead of printing nowhere.
TEST_F(FenetreImage, PrintingWithNoPrinterAsksTheDialogForAFile)
{
    if (!impression::imprimantes().empty())
        GTEST_SKIP() << "this machine has a printer";
    impression::choisirImprimante({});
    const QString pdf = base + "/choisi.pdf";
    reponses = {6};
    questions.clear();
    f.imprimer();
    EXPECT_EQ(std::count(questions.begin(), questions.end(), "impression"), 1);
    EXPECT_FALSE(QFile::exists(pdf)); // cancelled: nothing
    reponses = {6};
    impressionsrepondues = {pdf};
    f.imprimer();
    impression::choisirImprimante({});
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\imp.bmp"));
}

// The frame shows on a double-click, follows the left button by its
// top-left corner and the right button by its bottom-right corner while it
// stays inside the picture, and goes back hidden at 0, 0, 15 x 15.
TEST_F(FenetreImage, TheFrameFollowsThePointerInsideThePicture)
{
    reponses = {7};
    feuille("100", "80");
    ASSERT_EQ(f.largeurdib1(), 100);
    f.Picimage.onMouseMove.raise(1, 0, 40.f, 30.f); // hidden: only the guides follow
    EXPECT_EQ(f.cadre.gauche, 0);
    EXPECT_EQ(f.Label8.caption(), "40");
    f.Picimage.onDblClick.raise();
    ASSERT_TRUE(f.cadre.visible);
    EXPECT_TRUE(f.Shape1.visible());
    const struct {
        int bouton;
        float x, y;
        float gauche, haut, largeur, hauteur;
    } pas[] = {
        {1, 84, 10, 84, 10, 15, 15}, {1, 85, 10, 84, 10, 15, 15}, {1, 10, 0, 84, 10, 15, 15},
        {1, 20, 10, 20, 10, 15, 15}, {2, 99, 50, 20, 10, 79, 40}, {2, 100, 50, 20, 10, 79, 40},
        {2, 20, 50, 20, 10, 79, 40}, {1, 21, 10, 20, 10, 79, 40}, // 21 + 79 is not below 100
        {0, 5, 5, 20, 10, 79, 40},
    };
    for (const auto& p : pas) {
        f.Picimage.onMouseMove.raise(p.bouton, 0, p.x, p.y);
        EXPECT_EQ(std::vector<float>({f.cadre.gauche, f.cadre.haut, f.cadre.largeur, f.cadre.hauteur}),
                  std::vector<float>({p.gauche, p.haut, p.largeur, p.hauteur}))
            << p.bouton << " " << p.x << "," << p.y;
    }
    EXPECT_EQ(f.Shape1.left(), 20);
    EXPECT_EQ(f.Shape1.width(), 79);
    f.Picimage.onDblClick.raise();
    EXPECT_FALSE(f.cadre.visible);
    EXPECT_FALSE(f.Shape1.visible());
    EXPECT_EQ(f.cadre.largeur, 15);
}

// Closing when the desk asks for a thumbnail: the window's picture goes
// into capture.bmp and the clipboard keeps what it held; without the ask,
// no capture is made.
TEST_F(FenetreImage, ClosingCapturesTheWindowForTheThumbnailOnlyWhenAsked)
{
    const std::string capture = dossiertemporaire + "\\capture.bmp";
    QGuiApplication::clipboard()->setText("garde");
    f.decharger();
    EXPECT_FALSE(fichiers::existe(capture));
    f.show();
    Vexo::faireminiature = 1;
    f.decharger();
    Vexo::faireminiature = 0;
    const QImage image(chemins::versLocal(capture));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "garde");
}

// Copy puts the whole picture on the clipboard and says so; pasting it
// back is a change that undo takes back; a clipboard without a picture
// pastes nothing and asks nothing.
TEST_F(FenetreImage, CopyAndPasteThroughTheClipboard)
{
    reponses = {7};
    feuille("30", "20");
    f.modifiee = false;
    const std::string feuille30 = etat();
    f.copier();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), texte(759));
    EXPECT_EQ(decrire(QGuiApplication::clipboard()->image()), decrire(f.dib1.image()));

    QGuiApplication::clipboard()->setText("pas une image");
    f.coller();
    EXPECT_EQ(etat(), feuille30);
    EXPECT_EQ(questions.size(), 1u); // the sheet's confirmation only

    QGuiApplication::clipboard()->setImage(uni(8, 9, qRgb(0, 128, 0)));
    f.coller();
    EXPECT_EQ(etat(), decrire(uni(8, 9, qRgb(0, 128, 0))) + " *");
    f.annuler();
    EXPECT_EQ(f.largeurdib1(), 30);
}

// A modal opener hands a picture over (osas 0): the editor opens it as
// stored; one that cannot be read leaves the blank sheet and says so.
TEST_F(FenetreImage, AModalOpenerHandsItsPictureOver)
{
    f.decharger();
    ASSERT_TRUE(uni(16, 12, qRgb(9, 99, 199)).save(base + "/photos/remis.png"));
    const struct {
        std::string fichier, attendu;
        std::size_t messages;
    } cas[] = {{photos + "remis.png", decrire(uni(16, 12, qRgb(9, 99, 199))), 0},
               {photos + "absente.png", decrire(uni(640, 480, qRgb(255, 255, 255))), 1},
               // Too wide for the editor: said once, not once more as unreadable.
               {photos + "large.png", decrire(uni(640, 480, qRgb(255, 255, 255))), 1}};
    ASSERT_TRUE(uni(cotemaximal + 1, 2, qRgb(1, 2, 3)).save(base + "/photos/large.png"));
    for (const auto& c : cas) {
        messages.clear();
        imageaouvrir = c.fichier;
        dossieraouvrir = photos;
        f.osas = 0;
        f.show();
        EXPECT_EQ(etat(), c.attendu) << c.fichier;
        EXPECT_EQ(f.fichierimage, c.fichier);
        EXPECT_EQ(f.vimage1, photos);
        EXPECT_EQ(messages.size(), c.messages) << c.fichier;
        f.decharger();
    }
    imageaouvrir.clear();
    dossieraouvrir.clear();
    f.osas = 1;
}

// "Acquerir" through SANE's test backend, named alone in a private
// configuration: the frame fitted within the boxes' size replaces the
// picture, has no file and is not stored yet; the work file is gone.
// Refusing the question acquires nothing.
TEST_F(FenetreImage, AcquiresAScannedPictureWithoutAFile)
{
    const QString sane = base + "/sane";
    ASSERT_TRUE(QDir().mkpath(sane));
    for (const auto& [nom, texte] :
         {std::pair{"dll.conf", "test\n"}, std::pair{"test.conf", "number_of_devices 1\nresolution 300\n"}}) {
        QFile c(sane + "/" + nom);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(texte);
    }
    qputenv("SANE_CONFIG_DIR", sane.toLocal8Bit());
    ASSERT_TRUE(testenv::garderBackendSane());
    fichiers::creerChemin(dossiertemporaire);
    f.fichierimage = photos + "avant.bmp";
    reponses = {8};
    f.commande("acquerir");
    EXPECT_EQ(f.largeurdib1(), 640);
    EXPECT_EQ(f.fichierimage, photos + "avant.bmp");

    f.Text1.setText("300");
    f.Text2.setText("200");
    reponses = {7};
    f.commande("acquerir");
    qunsetenv("SANE_CONFIG_DIR");
    // 80 by 100 mm fitted within 300 by 200.
    EXPECT_EQ(f.hauteurdib1(), 200);
    EXPECT_NEAR(f.largeurdib1(), 160, 1);
    EXPECT_TRUE(f.fichierimage.empty());
    EXPECT_TRUE(f.modifiee);
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\image.bmp"));
    EXPECT_TRUE(messages.empty());
}

// Ctrl+Z and Ctrl+Y undo and redo as the « < » and « > » buttons do.
TEST_F(FenetreImage, CtrlZAndCtrlYUndoAndRedoAsTheButtonsDo)
{
    const std::string blanche = decrire(uni(640, 480, qRgb(255, 255, 255)));
    const std::string petite = decrire(uni(300, 200, qRgb(255, 255, 255)));
    reponses = {7};
    feuille("300", "200");
    ASSERT_EQ(etat(), petite + " *");
    testenv::controle(f.fenetreQt(), Qt::Key_Z);
    EXPECT_EQ(etat(), blanche + " *");
    testenv::controle(f.fenetreQt(), Qt::Key_Y);
    EXPECT_EQ(etat(), petite + " *");
}

// Ctrl+S stores as the file menu's « stocke » does (here under a name
// chosen), Ctrl+O opens as its « charge » does, asking first for the
// changes not stored.
TEST_F(FenetreImage, CtrlSAndCtrlOStoreAndOpenAsTheFileMenuDoes)
{
    reponses = {6};
    fichiersrepondus = {"Clavier.png"};
    f.modifiee = true;
    testenv::controle(f.fenetreQt(), Qt::Key_S);
    EXPECT_TRUE(QFile::exists(base + "/photos/Clavier.png"));
    EXPECT_FALSE(f.modifiee);
    reponses = {7};
    feuille("50", "50");
    reponses = {7}; // "Non" to storing the 50 x 50 sheet
    fichiersrepondus = {"clavier.png"};
    testenv::controle(f.fenetreQt(), Qt::Key_O);
    EXPECT_EQ(etat(), decrire(uni(640, 480, qRgb(255, 255, 255))));
    EXPECT_EQ(f.vimage2, "clavier.png");
    EXPECT_EQ(questions.back(), "Enregistrer les modifications ?");
}
