// The one-tool-window protocol in the tarvo program itself: every tool
// window of the launcher closed by its own close, then the next one opened
// from the launcher. No close may leave the main window holding a tool
// (its `tictac` in the state file), or no launcher icon opens anything.
#include "tests/xvfb/premiereheure_x.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class FermetureOutils : public EssaiTarvo
{
protected:
    // The site browser's own close: the "Fermer" button of its tool bar.
    static void fermersite(Tarvo& t)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.controle("Toolbar1", "Frmsit1")["lignes"].toArray())
                if (v.toObject()["tooltip"].toString() == "Fermer")
                    r = rectangle(v.toObject());
            return !r.isEmpty();
        }));
        xvfb::cliquer(r.center());
    }
};

} // namespace

TEST_F(FermetureOutils, EveryToolsOwnCloseLetsTheLauncherOpenTheNext)
{
    const struct {
        const char* icone;  // the launcher icon
        const char* forme;  // the tool window
        const char* temoin; // a control shown once the tool is open
        const char* fermer; // its own close (none: the site browser's button)
    } outils[] = {
        {"Image2(23)", "FrmRecherche", "List1", "Label1(0)"},
        {"Image2(23)", "FrmRecherche", "List1", "Label1(0)"},
        {"Image2(11)", "Frmvoir", "btoolbar17", "btoolbar17"},
        {"Image2(12)", "FrmEpub", "xvoc(9)", "xvoc(9)"},
        {"Image2(10)", "FrmDhtml", "TTCom2", "TTCom2"},
        {"Image2(7)", "FrmVideo", "Scom(5)", "Scom(5)"},
        {"Image2(28)", "FrmAudio", "Scom(5)", "Scom(5)"},
        {"Image2(8)", "Frmsit1", "Toolbar1", nullptr},
        {"Image2(23)", "FrmRecherche", "List1", "Label1(0)"},
    };
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& o : outils) {
        ASSERT_TRUE(t.cliquer(o.icone)) << o.icone;
        ASSERT_TRUE(t.attendre([&] { return t.montre(o.temoin, o.forme); }))
            << o.forme << " did not open; tictac " << t.bloc("")["tictac"].toInt();
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), std::string("outils-") + o.forme);
        if (o.fermer)
            ASSERT_TRUE(t.cliquer(o.fermer, o.forme)) << o.forme;
        else
            fermersite(t);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] {
            return t.bloc(o.forme).isEmpty() && t.bloc("")["tictac"].toInt() == 0;
        })) << o.forme
            << " left tictac " << t.bloc("")["tictac"].toInt();
    }
}

// The site browser's page starts below its tool bar: the bar never stands
// over the page's top left.
TEST_F(FermetureOutils, TheSiteBrowsersPageStartsBelowItsToolBar)
{
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(8)"));
    QRect barre, page;
    ASSERT_TRUE(t.attendre([&] {
        barre = t.rect("Toolbar1", "Frmsit1");
        page = t.rect("Picture3", "Frmsit1");
        return !barre.isEmpty() && !page.isEmpty();
    })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-barre");
    EXPECT_LE(barre.bottom(), page.top()) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    fermersite(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1").isEmpty(); }));
}
