// Escape in the tarvo program itself: every panel of the main window and
// every tool window opened as a person opens it, then Escape, which must
// close it as its close or cancel does. A tool window closed so leaves no
// tool held (tictac 0), as its own close does; a page without a close of
// its own goes as a press on the desk takes it away. A chooser opened from
// a tool window goes alone: the tool stays, for its own Escape.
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
    // The tool window that opened it, left open by its Escape, and a
    // control of it clicked to give it the keyboard back (see clavier).
    const char* outil = nullptr;
    const char* appui = nullptr;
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

// A click of the right button.
void cliquerdroit(QPoint p)
{
    xvfb::deplacer(p);
    xvfb::appuyer(3);
    xvfb::relacher(3);
}

// A row of the drop-down menu that shows, once it shows.
void entree(Tarvo& t, const char* texte)
{
    QRect r;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.etat()["menu"].toArray())
            if (v.toObject()["text"].toString() == QString::fromUtf8(texte))
                r = rectangle(v.toObject());
        return !r.isEmpty();
    })) << "no menu row "
        << texte;
    xvfb::cliquer(r.center());
}

// The program manager, then a row of the menu of its tool bar `barre`
// (its first button, at its left end).
std::function<void(Tarvo&)> gestionnaire(const char* barre, const char* ligne)
{
    return [barre, ligne](Tarvo& t) {
        ASSERT_TRUE(t.cliquer("Image2(0)"));
        QRect r;
        ASSERT_TRUE(t.attendre([&] { return !(r = t.rect(barre)).isEmpty(); }));
        xvfb::cliquer(QPoint(r.x() + 12, r.center().y()));
        entree(t, ligne);
    };
}

// The program manager's "Nouveau", then the choice box's button that says
// `bouton`.
std::function<void(Tarvo&)> nouveau(const char* bouton)
{
    return [bouton](Tarvo& t) {
        ASSERT_TRUE(t.cliquer("Image2(0)"));
        ASSERT_TRUE(t.cliquer("xLabel3(2)"));
        QString nom;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.bloc("Frmopt1")["controles"].toArray())
                if (v.toObject()["text"].toString() == QString::fromUtf8(bouton))
                    nom = v.toObject()["nom"].toString();
            return !nom.isEmpty();
        })) << "no button "
            << bouton;
        ASSERT_TRUE(t.cliquer(nom, "Frmopt1"));
    };
}

// The code editor's menu (a right click in it), its "Script" rows, then one.
std::function<void(Tarvo&)> menuediteur(const char* ligne)
{
    return [ligne](Tarvo& t) {
        QRect e;
        ASSERT_TRUE(t.attendre([&] { return !(e = t.rect("Text1")).isEmpty(); }));
        cliquerdroit(e.center());
        entree(t, "Script");
        entree(t, ligne);
    };
}

// A colour number typed on a line of its own and selected, then the editor
// menu's "Couleur": the colour chooser.
void couleurchoisie(Tarvo& t)
{
    ASSERT_TRUE(t.cliquer("Text1"));
    xvfb::toucheAvec("Control_L", "End");
    xvfb::touche("Return");
    taper("255");
    xvfb::toucheAvec("Shift_L", "Home");
    ASSERT_TRUE(t.attendre([&] { return t.controle("Text1")["sellength"].toInt() == 3; }));
    menuediteur("Couleur")(t);
}

// A tool window opened by its launcher icon (and shown), then `suite` in it.
std::function<void(Tarvo&)> dansoutil(const char* icone, const char* forme, std::function<void(Tarvo&)> suite)
{
    return [=](Tarvo& t) {
        ASSERT_TRUE(t.cliquer(icone));
        ASSERT_TRUE(t.attendre([&] { return t.aLeClavier(forme); })) << forme << " did not open";
        suite(t);
    };
}

// A click on a control without an action of its own in a window that has
// just shown: a menu or a box going gives the keyboard back to the window
// under the pointer, and no window manager here gives it to the new one.
void clavier(Tarvo& t, const char* nom, const char* forme)
{
    ASSERT_TRUE(t.cliquer(nom, forme)) << forme << " did not open";
    ASSERT_TRUE(t.attendre([&] {
        const unsigned long f = xvfb::fenetreSous(t.rect(nom, forme).center());
        return f != 0 && xvfb::aLeClavier(f);
    })) << forme
        << " has no keyboard";
}

// The image editor's file menu (its menu bar's first button), then its
// row "charge": the picture chooser.
void chargerimage(Tarvo& t)
{
    QRect b;
    ASSERT_TRUE(t.attendre([&] {
        const QJsonArray l = t.controle("MMenub", "Frmvoir")["lignes"].toArray();
        return !l.isEmpty() && !(b = rectangle(l[0].toObject())).isEmpty();
    }));
    xvfb::cliquer(b.center());
    QRect r;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.bloc("Frmvoir")["menu"].toArray())
            if (v.toObject()["cle"].toString() == "charge")
                r = rectangle(v.toObject());
        return !r.isEmpty();
    }));
    xvfb::cliquer(r.center());
    clavier(t, "Text1", "Frmfichier2");
}

// The desktop's menu (a right click on the desk), then one of its rows
// (none: the menu stays open).
std::function<void(Tarvo&)> menubureau(const char* ligne)
{
    return [ligne](Tarvo& t) {
        cliquerdroit({1500, 300});
        if (ligne) {
            ASSERT_TRUE(t.cliquerLigne("InfoBulle1", ligne)) << ligne;
        }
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

// The desk lists, a program of the desk's folder "Jeux", its menu (a right
// click on it) and its "Ajouter au bureau": the icon chooser.
void choisiricone(Tarvo& t)
{
    barresysteme(0)(t);
    ASSERT_TRUE(t.cliquerLigne("Bbureau(0)", "Jeux"));
    QRect r;
    ASSERT_TRUE(t.attendre([&] { return !(r = t.ligne("Bbureau(1)", "Jeu")).isEmpty(); }));
    cliquerdroit(r.center());
    ASSERT_TRUE(t.cliquerLigne("InfoBulle1", "Ajouter au bureau"));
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
            if (c.forme) {
                ASSERT_TRUE(t.attendre([&] { return t.aLeClavier(forme); })) << c.nom << " has no keyboard";
            }
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), std::string("echap-") + c.nom);
            xvfb::touche("Escape");
            if (c.outil) {
                ASSERT_TRUE(t.attendre([&] { return !c.ouvert(t); })) << c.nom << " stayed";
                ASSERT_FALSE(t.bloc(c.outil).isEmpty()) << c.outil << " went with it";
                clavier(t, c.appui, c.outil);
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_NE(t.bloc("")["tictac"].toInt(), 0);
                xvfb::touche("Escape");
            }
            EXPECT_TRUE(t.attendre([&] {
                return !c.ouvert(t) && (!c.outil || t.bloc(c.outil).isEmpty()) &&
                       t.bloc("")["tictac"].toInt() == 0;
            })) << c.nom
                << " stayed; tictac " << t.bloc("")["tictac"].toInt();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
};

} // namespace

// On the desk: its panels, its menu's pages, the side bar's reader and the
// icon chooser of a desk program.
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
        {"choix-icone", choisiricone, panneau("Picture3(45)")},
    };
    // A program of the desk, in its folder "Jeux".
    programme(donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/jeux/jeu.bin", "WINDOW(A, 420, 280)\n");
    ASSERT_FALSE(HasFatalFailure());
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    parcourir(t, cas);
}

// In the program editor: its panels, every tool window of the launcher, the
// program manager's pages and library, the notepad and the choosers.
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
        {"archives", gestionnaire("Toolbar6", "Gestion des archives"), fenetre("FrmConf12"), "FrmConf12"},
        {"traduction", gestionnaire("Toolbar6", "Traduction"), fenetre("FrmConf2"), "FrmConf2"},
        {"archiveur", gestionnaire("MMenub7", "Archiveur"), fenetre("FrmConf1"), "FrmConf1"},
        {"modeles", nouveau("Logiciel"), fenetre("FrmLpa3"), "FrmLpa3"},
        {"bloc-note", menuediteur("Bloc Note"), panneau("Picture3(66)")},
        {"couleur", couleurchoisie, fenetre("Frmcoul"), "Frmcoul"},
        {"choix-dossier",
         dansoutil("Image2(7)", "FrmVideo",
                   [](Tarvo& t) {
                       ASSERT_TRUE(t.cliquer("Scom(3)", "FrmVideo"));
                       ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")) << "no choice box";
                       clavier(t, "Dirbox1", "Frmchfichier");
                   }),
         fenetre("Frmchfichier"), nullptr, "FrmVideo", "Picture25"},
        {"choix-image", dansoutil("Image2(11)", "Frmvoir", chargerimage), fenetre("Frmfichier2"), nullptr,
         "Frmvoir", "Picture1"},
    };
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    parcourir(t, cas);
}

// A drop-down list that is open takes Escape for itself: the list closes
// and the tool window stays; once a click has taken the focus from the
// combo box, Escape closes the window.
TEST_F(Echap, AnOpenDropDownListTakesEscapeAndTheToolWindowStays)
{
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    dansoutil("Image2(7)", "FrmVideo", [](Tarvo&) {})(t);
    ASSERT_FALSE(HasFatalFailure());
    const auto fenetres = [&t] { return t.etat()["fenetres"].toArray().size(); };
    const qsizetype avant = fenetres();
    const int outil = t.bloc("")["tictac"].toInt();
    ASSERT_NE(outil, 0);
    ASSERT_TRUE(t.cliquer("Combo22", "FrmVideo"));
    ASSERT_TRUE(t.attendre([&] { return fenetres() > avant; })) << "the list did not open";
    xvfb::touche("Escape");
    // The state that shows the list gone shows what the same key did to the window.
    ASSERT_TRUE(t.attendre([&] { return fenetres() == avant; })) << "the list stayed open";
    EXPECT_FALSE(t.bloc("FrmVideo").isEmpty());
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), outil);
    clavier(t, "Picture25", "FrmVideo");
    ASSERT_FALSE(HasFatalFailure());
    xvfb::touche("Escape");
    EXPECT_TRUE(
        t.attendre([&] { return t.bloc("FrmVideo").isEmpty() && t.bloc("")["tictac"].toInt() == 0; }));
}
