// The web view: the engine stays out of the process until a page is
// first shown, then loads and serves that page, and prints it on the
// printing system's devices.
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/text/cp1252.h"
#include "tests/support/attendre.h"
#include "tests/support/boite_partante.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace
{

class Fenetre : public forms::Form
{
public:
    Fenetre() : Form("Fenetre") {}
    ocx::WebBrowser vue{*this, "WebBrowser1"};

protected:
    void concevoir() override { vue.move(0, 0, 3000, 2000); }
};

bool engineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

TEST(WebBrowser, TheEngineLoadsWithTheFirstPageAndServesIt)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(
        dossier + "/page.html",
        "<html><head><title>Essai</title></head><body><p id='t'>Bonjour</p></body></html>"));

    Fenetre f;
    f.show();
    f.vue.setZoom(3);
    EXPECT_EQ(f.vue.adresse(), "");
    EXPECT_FALSE(ocx::web::moteurcharge());
    EXPECT_FALSE(engineMapped());

    f.vue.navigate(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(ocx::web::moteurcharge());
    EXPECT_TRUE(engineMapped());
    ASSERT_TRUE(f.vue.attendre());
    EXPECT_EQ(f.vue.evaluer("document.getElementById('t').textContent"), "Bonjour");
    EXPECT_EQ(f.vue.evaluer("document.title"), "Essai");
    const auto html = f.vue.html();
    ASSERT_TRUE(html.has_value());
    EXPECT_NE(html->find("Bonjour"), std::string::npos);
}

// A page printed on a device of the printing system's module (as the
// control's print dialog and preview give) reaches its PDF file.
TEST(WebBrowser, APagePrintsIntoAPdfFile)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    std::optional<bool> charge, fini;
    ocx::web::Moteur* moteur = ocx::web::preparermoteur();
    ASSERT_NE(moteur, nullptr);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    ocx::web::Page* vue = moteur->creerVue(&parent);
    vue->surFin = [&](bool ok, const QUrl&) { charge = ok; };
    vue->chargerHtml(QStringLiteral("<html><body><p>Page imprim\u00E9e</p></body></html>"), QUrl());
    ASSERT_TRUE(testenv::attendre([&] { return charge.has_value(); }, 120000));
    ASSERT_TRUE(*charge);

    impression::Module* impression = impression::module();
    ASSERT_NE(impression, nullptr);
    const std::unique_ptr<impression::Peripherique> imprimante =
        impression->creer(QString(), dossier + "/page.pdf", 1);
    ASSERT_NE(imprimante, nullptr);
    vue->imprimer(*imprimante, [&](bool ok) { fini = ok; });
    ASSERT_TRUE(testenv::attendre([&] { return fini.has_value(); }, 120000));
    EXPECT_TRUE(*fini);
    const QByteArray ecrit = testenv::readFile(dossier + "/page.pdf");
    EXPECT_TRUE(ecrit.startsWith("%PDF-")) << ecrit.left(16).toStdString();
    EXPECT_TRUE(ecrit.contains("/Type /Page") || ecrit.contains("/Type/Page"));
}

// Pages whose folders and names hold accents, "œ", "€", blanks and
// apostrophes, each showing a picture of the same name beside it: the page
// opens and its picture loads.
TEST(WebBrowser, PagesAndPicturesUnderFrenchNamesOpen)
{
    testenv::moteurWeb();
    const QString racine = testenv::freshDir();
    Fenetre f;
    f.show();
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString page = testenv::cheminfrancais(racine, n, ".html");
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(testenv::cheminfrancais(racine, n, ".png")));
        ASSERT_TRUE(testenv::writeFile(page, "<html><head><meta charset='utf-8'><title>" +
                                                 n.fichier.toUtf8() + "</title></head><body><img src=\"" +
                                                 n.fichier.toUtf8() + ".png\"></body></html>"));
        f.vue.navigate(chemins::versWindows(page));
        ASSERT_TRUE(f.vue.attendre()) << page.toStdString();
        EXPECT_EQ(cp1252::toUnicode(f.vue.evaluer("document.title").value_or("")), n.fichier)
            << page.toStdString();
        EXPECT_EQ(f.vue.evaluer("String(document.images[0].naturalWidth)"), "7") << page.toStdString();
    }
}

// Each end of a load comes with the address that load was for, a back step
// included, and that address is the one the view then shows.
TEST(WebBrowser, EachLoadEndsWithItsOwnAddress)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/une.html", "<html><body>Une</body></html>"));
    ASSERT_TRUE(testenv::writeFile(dossier + "/deux.html", "<html><body>Deux</body></html>"));
    Fenetre f;
    f.show();
    std::vector<std::string> fins;
    f.vue.surfin = [&](const std::string& adresse) { fins.push_back(adresse); };
    const auto attendrefins = [&](std::size_t n) {
        return ocx::web::attendreque([&] { return fins.size() >= n; }, {});
    };

    f.vue.navigate(chemins::versWindows(dossier + "/une.html"));
    ASSERT_TRUE(attendrefins(1));
    f.vue.navigate(chemins::versWindows(dossier + "/deux.html"));
    ASSERT_TRUE(attendrefins(2));
    f.vue.goBack();
    ASSERT_TRUE(attendrefins(3));
    const std::string une = cp1252::fromUnicode(QUrl::fromLocalFile(dossier + "/une.html").toString());
    const std::string deux = cp1252::fromUnicode(QUrl::fromLocalFile(dossier + "/deux.html").toString());
    EXPECT_EQ(fins, (std::vector<std::string>{une, deux, une}));
    EXPECT_EQ(f.vue.adresse(), une);
}

// The view's own bars show only when switched on, none in theatre mode;
// the status and address bars tell the load. Silent, the page's questions
// are answered no, its prompts left unanswered and its alerts dropped,
// with no dialogue in the way, as in a page read without view; a control
// made again starts loud.
TEST(WebBrowser, ItsOwnBarsOnRequestAndQuietDialogues)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(
        testenv::writeFile(dossier + "/page.html",
                           "<html><body><script>alert('un');"
                           "document.title = (confirm('encore ?') ? 'oui' : 'non') + "
                           "(prompt('nom ?', 'x') === null ? '-rien' : '-nom');</script></body></html>"));
    Fenetre f;
    f.show();
    QWidget* cadre = f.vue.widgetQt();
    ASSERT_NE(cadre, nullptr);
    const auto montree = [](QWidget* w) { return w != nullptr && !w->isHidden(); };
    const auto montrees = [&] {
        return std::array<bool, 3>{montree(cadre->findChild<QMenuBar*>()),
                                   montree(cadre->findChild<QLineEdit*>()),
                                   montree(cadre->findChild<QLabel*>())};
    };
    EXPECT_EQ(cadre->findChild<QMenuBar*>(), nullptr) << "a bar made before it was asked for";
    const struct {
        bool menu, adresse, etat, theatre;
        std::array<bool, 3> vues;
    } cas[] = {
        {false, false, false, false, {false, false, false}},
        {true, false, false, false, {true, false, false}},
        {false, true, false, false, {false, true, false}},
        {false, false, true, false, {false, false, true}},
        {true, true, true, false, {true, true, true}},
        {true, true, true, true, {false, false, false}},
    };
    for (const auto& c : cas) {
        f.vue.setMenuBar(c.menu);
        f.vue.setAddressBar(c.adresse);
        f.vue.setStatusBar(c.etat);
        f.vue.setTheaterMode(c.theatre);
        EXPECT_EQ(montrees(), c.vues) << c.menu << c.adresse << c.etat << c.theatre;
    }
    f.vue.setTheaterMode(false);

    f.vue.setSilent(true);
    EXPECT_TRUE(f.vue.silent());
    f.vue.navigate(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(f.vue.attendre());
    EXPECT_EQ(f.vue.evaluer("document.title"), "non-rien");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A page read without view is as quiet.
    const std::optional<std::string> seule = ocx::htmlpage(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(seule.has_value());
    EXPECT_NE(seule->find("<title>non-rien</title>"), std::string::npos) << *seule;
    // The bars, in their order above and below the page, tell the load.
    auto* disposition = cadre->layout();
    ASSERT_EQ(disposition->count(), 4);
    EXPECT_EQ(disposition->itemAt(0)->widget(), cadre->findChild<QMenuBar*>());
    EXPECT_EQ(disposition->itemAt(1)->widget(), cadre->findChild<QLineEdit*>());
    EXPECT_EQ(disposition->itemAt(3)->widget(), cadre->findChild<QLabel*>());
    EXPECT_EQ(cadre->findChild<QLabel*>()->text(), QString::fromUtf8("Termin\u00e9"));
    EXPECT_EQ(cadre->findChild<QLineEdit*>()->text(), QUrl::fromLocalFile(dossier + "/page.html").toString());

    // Made again, the control has its switches off and no bar.
    f.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old view goes
    f.show();
    EXPECT_FALSE(f.vue.silent());
    EXPECT_FALSE(f.vue.menuBar() || f.vue.addressBar() || f.vue.statusBar() || f.vue.theaterMode());
    ASSERT_NE(f.vue.widgetQt(), nullptr);
    EXPECT_EQ(f.vue.widgetQt()->findChild<QLabel*>(), nullptr);
}

// The page's form is unloaded while the box that saves the page is up (by
// a timer's handler): the page's frame goes with the form's window, by a
// deferred delete that the box's loop carries out. The box, over the page,
// stays up past the frame's end; answered, it saves nothing, the page gone.
TEST(WebBrowser, TheSaveBoxOutlivesThePageItStandsOver)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/page.html", "<html><body>Page</body></html>"));
    Fenetre f;
    f.show();
    f.vue.navigate(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(f.vue.attendre());
    const QPointer<QWidget> cadre = f.vue.widgetQt();
    ASSERT_TRUE(cadre);
    const QString cible = dossier + "/copie.html";
    testenv::BoitePartante boite(
        cadre, [&] { f.unload(); },
        [&](QDialog& d, bool) {
            auto* choix = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(choix);
            choix->selectFile(cible);
            d.accept(); // the file dialog's own checks, as a click on its button
        });
    f.vue.enregistrer(true);
    EXPECT_TRUE(boite.vue());
    EXPECT_TRUE(boite.dessus());
    EXPECT_TRUE(cadre.isNull());
    EXPECT_EQ(boite.apres(), 3);
    EXPECT_FALSE(QFile::exists(cible));
}

// The window active when a site opens in a window of its own is unloaded
// while the site is shown (by a timer's handler), its window gone by a
// deferred delete: the site's window stays where it was asked, until closed.
TEST(WebBrowser, TheSitesWindowOutlivesTheWindowItStandsOver)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/site.html", "<html><body>Site</body></html>"));
    forms::Form form("FormSite");
    form.show();
    const QPointer<QWidget> fenetre = form.fenetreQt();
    ASSERT_TRUE(fenetre);
    fenetre->activateWindow();
    ASSERT_TRUE(testenv::attendre([&] { return QApplication::activeWindow() == fenetre; }));
    const QRect place(200, 150, 640, 480);
    testenv::BoitePartante boite(
        fenetre, [&] { form.unload(); },
        [&](QDialog& d, bool parti) {
            if (parti) {
                EXPECT_EQ(d.geometry(), place);
            }
            d.reject();
        });
    ocx::ouvrirsite(place, chemins::versWindows(dossier + "/site.html"));
    EXPECT_TRUE(boite.vue());
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_EQ(boite.apres(), 3);
}

// The page's form is unloaded while the print dialog of the page is up (by
// a timer's handler): the dialog, over the page, stays up past the frame's
// end; accepted, the printing ends there, the page gone.
TEST(WebBrowser, ThePrintDialogOutlivesThePageItStandsOver)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/page.html", "<html><body>Page</body></html>"));
    Fenetre f;
    f.show();
    f.vue.navigate(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(f.vue.attendre());
    const QPointer<QWidget> cadre = f.vue.widgetQt();
    ASSERT_TRUE(cadre);
    testenv::BoitePartante boite(
        cadre, [&] { f.unload(); }, [](QDialog& d, bool) { d.accept(); });
    f.vue.imprimer();
    EXPECT_TRUE(boite.vue());
    EXPECT_TRUE(boite.dessus());
    EXPECT_TRUE(cadre.isNull());
    EXPECT_EQ(boite.apres(), 3);
}
