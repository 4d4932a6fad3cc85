// The web view: the engine stays out of the process until a page is
// first shown, then loads and serves that page.
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/text/cp1252.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <array>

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
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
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

// Pages whose folders and names hold accents, "œ", "€", blanks and
// apostrophes, each showing a picture of the same name beside it: the page
// opens and its picture loads.
TEST(WebBrowser, PagesAndPicturesUnderFrenchNamesOpen)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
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

// The view's own bars show only when switched on, none in theatre mode;
// the status and address bars tell the load. Silent, the page's questions
// are answered no and its alerts dropped, with no dialogue in the way.
TEST(WebBrowser, ItsOwnBarsOnRequestAndQuietDialogues)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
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
    const auto montres = [&] {
        return std::array<bool, 3>{!cadre->findChild<QMenuBar*>()->isHidden(),
                                   !cadre->findChild<QLineEdit*>()->isHidden(),
                                   !cadre->findChild<QLabel*>()->isHidden()};
    };
    EXPECT_EQ(montres(), (std::array<bool, 3>{false, false, false}));
    const struct {
        bool menu, adresse, etat, theatre;
        std::array<bool, 3> vus;
    } cas[] = {
        {true, false, false, false, {true, false, false}}, {false, true, false, false, {false, true, false}},
        {false, false, true, false, {false, false, true}}, {true, true, true, false, {true, true, true}},
        {true, true, true, true, {false, false, false}},
    };
    for (const auto& c : cas) {
        f.vue.setMenuBar(c.menu);
        f.vue.setAddressBar(c.adresse);
        f.vue.setStatusBar(c.etat);
        f.vue.setTheaterMode(c.theatre);
        EXPECT_EQ(montres(), c.vus) << c.menu << c.adresse << c.etat << c.theatre;
    }
    f.vue.setTheaterMode(false);

    f.vue.setSilent(true);
    EXPECT_TRUE(f.vue.silent());
    f.vue.navigate(chemins::versWindows(dossier + "/page.html"));
    ASSERT_TRUE(f.vue.attendre());
    EXPECT_EQ(f.vue.evaluer("document.title"), "non-rien");
    const std::string etat = f.vue.texteEtat();
    EXPECT_EQ(etat.rfind("Termin\xE9 | file:", 0), 0u) << etat;
    EXPECT_NE(etat.find("page.html"), std::string::npos) << etat;
}
