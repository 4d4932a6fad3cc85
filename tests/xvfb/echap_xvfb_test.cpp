// Escape in the tarvo program itself: every panel of the main window and
// every tool window opened as a person opens it, then Escape, which must
// close it as its close or cancel does. A tool window closed so leaves no
// tool held (tictac 0), as its own close does; a page without a close of
// its own goes as a press on the desk takes it away.
#include "tests/xvfb/premiereheure_x.h"

#include <gtest/gtest.h>

#include <functional>

using namespace premiereheure;

namespace
{

// One thing to close: how it opens, what shows once it is open, and
// whether it is gone as its close would leave it.
struct Cas {
    const char* nom;
    std::function<void(Tarvo&)> ouvrir;
    std::function<bool(Tarvo&)> ouvert;
    // The window that must have the keys (none: the main window).
    const char* forme = nullptr;
};

// A panel of the main window, shown while `temoin` shows.
std::function<bool(Tarvo&)> panneau(const char* temoin)
{
    return [temoin](Tarvo& t) { return t.montre(temoin); };
}

// A tool window, open while its block is there.
std::function<bool(Tarvo&)> fenetre(const char* forme)
{
    return [forme](Tarvo& t) { return !t.bloc(forme).isEmpty(); };
}

// A click on a launcher icon or on a row of the side bar's menu.
std::function<void(Tarvo&)> clic(const char* nom)
{
    return [nom](Tarvo& t) { ASSERT_TRUE(t.cliquer(nom)) << nom; };
}
std::function<void(Tarvo&)> barrelaterale(const char* ligne)
{
    return [ligne](Tarvo& t) {
        ASSERT_TRUE(t.cliquer("Image4(30)"));
        ASSERT_TRUE(t.cliquer(ligne)) << ligne;
    };
}

// The desktop's menu (a right click on the desk), then one of its rows
// (none: the menu stays open).
std::function<void(Tarvo&)> menubureau(const char* ligne)
{
    return [ligne](Tarvo& t) {
        xvfb::deplacer({1500, 300});
        xvfb::appuyer(3);
        xvfb::relacher(3);
        if (ligne)
            ASSERT_TRUE(t.cliquerLigne("InfoBulle1", ligne)) << ligne;
    };
}

// A point of the desk's system bar, `quart` quarters from its left end
// (0: its first button).
std::function<void(Tarvo&)> barresysteme(int quart)
{
    return [quart](Tarvo& t) {
        QRect barre;
        ASSERT_TRUE(t.attendre([&] { return !(barre = t.rect("Barsys1")).isEmpty(); }));
        const int x = quart == 0 ? barre.x() + 16 : barre.x() + barre.width() * quart / 4;
        xvfb::cliquer({x, barre.center().y()});
    };
}

class Echap : public EssaiTarvo
{
protected:
    // Each case opened, then Escape: it must be gone, and no tool window
    // left held.
    void parcourir(Tarvo& t, const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            c.ouvrir(t);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(t.attendre([&] { return c.ouvert(t); })) << c.nom << " did not open";
            const QString forme = c.forme ? c.forme : "";
            if (c.forme)
                ASSERT_TRUE(t.attendre([&] { return t.aLeClavier(forme); })) << c.nom << " has no keyboard";
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), std::string("echap-") + c.nom);
            xvfb::touche("Escape");
            EXPECT_TRUE(t.attendre([&] { return !c.ouvert(t) && t.bloc("")["tictac"].toInt() == 0; }))
                << c.nom << " stayed; tictac " << t.bloc("")["tictac"].toInt();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
};

} // namespace

// On the desk: its panels, its menu's pages and the side bar's reader.
TEST_F(Echap, EscapeClosesTheDesksPanelsAndPagesAsTheirCloseDoes)
{
    const std::vector<Cas> cas = {
        {"liste-bureaux", barresysteme(0), panneau("Picture3(42)")},
        {"memo", barresysteme(3), panneau("Picture3(67)")},
        {"menu-bureau", menubureau(nullptr), panneau("InfoBulle1")},
        {"theme-bureau", menubureau("Theme de bureau"), fenetre("FrmConf14"), "FrmConf14"},
        {"gestion-bureau", menubureau("Gestion de Bureau"), fenetre("FrmConf"), "FrmConf"},
        {"mode-client", menubureau("Configuration du mode client"), panneau("Picture3(48)")},
        {"barre-laterale", clic("Image4(30)"), panneau("Picture3(57)")},
        {"lecteur-rtf", barrelaterale("Label2(13)"), fenetre("Frmlecebook"), "Frmlecebook"},
    };
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    parcourir(t, cas);
}

// In the program editor: its panels and every tool window of the launcher.
TEST_F(Echap, EscapeClosesTheEditorsPanelsAndEveryToolWindowAsTheirCloseDoes)
{
    const std::vector<Cas> cas = {
        {"gestionnaire", clic("Image2(0)"), panneau("Picture3(21)")},
        {"recherche", clic("Image2(23)"), fenetre("FrmRecherche"), "FrmRecherche"},
        {"images", clic("Image2(11)"), fenetre("Frmvoir"), "Frmvoir"},
        {"livres", clic("Image2(12)"), fenetre("FrmEpub"), "FrmEpub"},
        {"pages", clic("Image2(10)"), fenetre("FrmDhtml"), "FrmDhtml"},
        {"video", clic("Image2(7)"), fenetre("FrmVideo"), "FrmVideo"},
        {"audio", clic("Image2(28)"), fenetre("FrmAudio"), "FrmAudio"},
        {"site", clic("Image2(8)"), fenetre("Frmsit1"), "Frmsit1"},
        {"documentation", clic("Image2(19)"), fenetre("Frmdoc"), "Frmdoc"},
    };
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    parcourir(t, cas);
}
