// The web view: the engine stays out of the process until a page is
// first shown, then loads and serves that page.
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/ocx/web/webbrowser.h"
#include "platform/text/cp1252.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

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

// Each end of a load comes with the address that load was for, a back step
// included, and that address is the one the view then shows.
TEST(WebBrowser, EachLoadEndsWithItsOwnAddress)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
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
