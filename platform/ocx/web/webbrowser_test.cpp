// The web view: the engine stays out of the process until a page is
// first shown, then loads and serves that page.
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/ocx/web/webbrowser.h"
#include "tests/support/testenv.h"

#include <QFile>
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
