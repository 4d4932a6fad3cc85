// Manager programs (offscreen): the manager panel's toolbar from a bank's
// folders, the Manager menu with and without a program, the run over the
// manager panel and the main tab bar's way back from it; the panel's
// wallpaper.
#include "desk/essaisediteur.h"
#include "desk/fondgestionnaire.h"

#include "desk/menuedition.h"
#include "platform/text/cp1252.h"
#include "script/instructions/storage/stockage.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

using namespace Module1;

namespace
{

const std::string fenetre =
    "WINDOW(A, 300, 200)\r\n"
    "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)\r\n";

class Managers : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->Picture3(41).setVisible(false);
    }
    void TearDown() override
    {
        // A Manager left running ends as tab 0 ends it, so that the next
        // test starts from the desk's own project.
        if (Vexo::etatgestionnaire == 1 && f) {
            f->onglets("Onglet").setCurrentTab(0);
            f->Onglet_Click();
        }
        if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
            programme->term_Click();
        Vexo::gardedonnees = 0;
        essai::Editeur::TearDown();
    }
    static std::string dossiermanager(int n)
    {
        return dossierdonnees + "\\vexo\\vexo1\\0\\manager" + std::to_string(n) + "\\";
    }
    forms::PictureBox& hote() { return f->controle<forms::PictureBox>("Picture33"); }
    std::string legende(int onglet)
    {
        controls::KLBTab& o = f->onglets("Onglet");
        const int garde = o.CurrentTab();
        o.setCurrentTab(onglet);
        const std::string r = o.Caption();
        o.setCurrentTab(garde);
        return r;
    }
};

} // namespace

TEST_F(Managers, ToolbarHasAManagerButtonAndOneDropDownPerFolder)
{
    projetcourant = "vexo1\\0\\manager1";
    const std::string d = dossiermanager(1);
    for (const char* sous : {"a", "b-ddn", "c"})
        fichiers::creerChemin(d + sous);
    ecrire("accueil", {"x=1\r\n"}, 0, d);
    fichiers::ecrire(d + "a\\jeu.bin", "x");
    fichiers::ecrire(d + "a\\jeu.ico", "x");
    f->menumanagers();
    BarreOutils& b = f->barre("Toolbar5");
    ASSERT_EQ(b.nombre(), 6);
    std::vector<std::string> legendes;
    for (int n = 1; n <= 6; ++n)
        legendes.push_back(b.bouton(n).legende);
    EXPECT_EQ(legendes, (std::vector<std::string>{"  Manager  ", "-", "  A  ", "-", "  C  ", "-"}));
    EXPECT_EQ(b.entree(1, 1), "Accueil");
    // The home entry names the program itself.
    EXPECT_TRUE(fichiers::estFichier(b.tagentree(1, 1))) << b.tagentree(1, 1);
    EXPECT_EQ(b.bouton(3).icone, 255);
    // A program and a picture of the same name: two entries alike.
    EXPECT_EQ(b.entree(3, 1), "Jeu");
    EXPECT_EQ(b.entree(3, 2), "Jeu");
    // Without a program the first folder takes the first button.
    fichiers::supprimerFichier(d + "accueil.bin");
    f->menumanagers();
    EXPECT_EQ(b.bouton(1).legende, "  A  ");
    EXPECT_EQ(b.bouton(1).icone, 236);
}

TEST_F(Managers, AManagerWithoutAProgramLeadsBackToTabZero)
{
    f->onglets("Onglet").setCurrentTab(2);
    f->Onglet_Click();
    f->ccontexte_Click(3);
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_EQ(legende(7), "Manager");
    EXPECT_EQ(f->derniermanager, 0);
    EXPECT_FALSE(f->Picture3(3).visible());
    // Entry 255 with no Manager run yet: tab 0 again, nothing started.
    f->ccontexte_Click(255);
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_EQ(Vexo::etatgestionnaire, 0);
}

TEST_F(Managers, TheMenuStartsAManagerOverThePanelAndTabZeroEndsIt)
{
    fichiers::creerChemin(dossiermanager(1));
    ecrire("bureau", {fenetre}, 0, dossiermanager(1));
    ecrire("prog", {"x=1\r\n"});
    ouvrir("Prog");
    f->Text1().setText("mon texte");
    f->listemanagers();
    ASSERT_TRUE(f->menuedition().ccontexte[0]->visible());
    EXPECT_EQ(f->menuedition().ccontexte[0]->caption(), "Bureau");
    EXPECT_FALSE(f->menuedition().ccontexte[1]->visible());
    f->ccontexte_Click(0);
    EXPECT_TRUE(hote().visible());
    EXPECT_EQ(f->dansmanager, 1);
    EXPECT_EQ(Vexo::gardedonnees, 1);
    EXPECT_EQ(Vexo::etatgestionnaire, 1);
    EXPECT_EQ(origineexec, 8);
    EXPECT_EQ(f->derniermanager, 1);
    EXPECT_EQ(legende(7), "Bureau");
    EXPECT_EQ(projetcourant, "vexo1\\0\\manager1");
    EXPECT_EQ(f->Text1().text(), "mon texte"); // the editor text is given back
    EXPECT_EQ(f->barre("Toolbar5").bouton(1).legende, "  Manager  ");
    EXPECT_FALSE(f->btoolbar17(48).visible()); // over the editor: no back button
    // Tab 7 over a running Manager leaves everything as it is.
    f->onglets("Onglet").setCurrentTab(7);
    f->Onglet_Click();
    EXPECT_TRUE(hote().visible());
    EXPECT_EQ(Vexo::etatgestionnaire, 1);
    // Tab 0 ends the Manager and gives the editor its program back.
    f->onglets("Onglet").setCurrentTab(0);
    f->Onglet_Click();
    EXPECT_FALSE(hote().visible());
    EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
    EXPECT_EQ(Vexo::etatgestionnaire, 0);
    EXPECT_EQ(f->dansmanager, 0);
    EXPECT_EQ(Vexo::gardedonnees, 0);
    EXPECT_EQ(projetcourant, "vexo3\\projet1");
    EXPECT_EQ(f->nomprogcourant, "Prog");
    EXPECT_EQ(f->retourmanager, 0);
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    // Tab 7 starts the same Manager again.
    f->onglets("Onglet").setCurrentTab(7);
    f->Onglet_Click();
    EXPECT_TRUE(hote().visible());
    EXPECT_EQ(Vexo::etatgestionnaire, 1);
}

namespace
{

// A click on tab 0 of the main tab bar, as the mouse makes it.
void cliqueronglet0(FrmVexo& f)
{
    QWidget* w = f.onglets("Onglet").widgetQt();
    ASSERT_TRUE(w);
    const QPointF p(30, w->height() / 2.0);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}

// Runs the action at the n-th turn of the event loop from now.
void autour(int n, std::function<void()> action)
{
    QTimer::singleShot(0, [n, action = std::move(action)]() mutable {
        if (n <= 1)
            action();
        else
            autour(n - 1, std::move(action));
    });
}

} // namespace

// A Manager started from the menu, and a click on tab 0: whether the click
// comes once the start is over or while it still runs (at its first turns
// of the event loop, or as the Manager's window shows), the Manager ends
// and the editor has its program back, the same in every order.
TEST_F(Managers, TabZeroEndsAManagerTheSameWhetherClickedDuringOrAfterItsStart)
{
    fichiers::creerChemin(dossiermanager(1));
    ecrire("bureau", {fenetre}, 0, dossiermanager(1));
    ecrire("prog", {"x=1\r\n"});
    enum class Moment { Apres, PremierTour, QuatriemeTour, FenetreMontree };
    const struct {
        const char* nom;
        Moment moment;
    } cas[] = {{"after the start", Moment::Apres},
               {"at the start's first turn", Moment::PremierTour},
               {"at the start's fourth turn", Moment::QuatriemeTour},
               {"as the Manager's window shows", Moment::FenetreMontree}};
    using Etat =
        std::tuple<bool, bool, int, int, int, std::string, std::string, std::string, int, int, int, int>;
    auto etat = [&] {
        return Etat{hote().visible(),       Vexo::fenetrechargee() != nullptr,
                    Vexo::etatgestionnaire, f->dansmanager,
                    Vexo::gardedonnees,     projetcourant,
                    f->nomprogcourant,      f->Text1().text(),
                    f->retourmanager,       f->onglets("Onglet").CurrentTab(),
                    f->lanceuroccupe,       f->demarrageencours};
    };
    std::optional<Etat> apres;
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrir("Prog");
        f->Text1().setText("mon texte");
        f->listemanagers();
        bool pendant = false; // the click came while the start ran
        auto clic = [&] {
            pendant = f->demarrageencours > 0;
            cliqueronglet0(*f);
        };
        if (c.moment == Moment::FenetreMontree)
            programme.onAffichee = [&] { clic(); };
        else if (c.moment != Moment::Apres)
            autour(c.moment == Moment::PremierTour ? 1 : 4, clic);
        f->Toolbar9_Click(1); // the menu's first entry
        programme.onAffichee = nullptr;
        if (c.moment == Moment::Apres) {
            ASSERT_TRUE(hote().visible()) << "the Manager did not start";
            ASSERT_EQ(Vexo::etatgestionnaire, 1);
            clic();
        }
        EXPECT_EQ(pendant, c.moment != Moment::Apres);
        EXPECT_FALSE(hote().visible());
        EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
        EXPECT_EQ(Vexo::etatgestionnaire, 0);
        EXPECT_EQ(f->dansmanager, 0);
        EXPECT_EQ(projetcourant, "vexo3\\projet1");
        EXPECT_EQ(f->nomprogcourant, "Prog");
        EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
        if (!apres)
            apres = etat();
        else
            EXPECT_EQ(etat(), *apres);
    }
}

TEST(FondGestionnaire, CentredWithItsCyanLeftOut)
{
    QImage photo(100, 60, QImage::Format_RGB32);
    photo.fill(qRgb(10, 20, 30));
    photo.setPixel(30, 20, qRgb(0, 255, 255));
    photo.setPixel(31, 20, qRgb(200, 0, 0));
    // Panel 40 x 20: source from ((100-40)/2 - 16, (60-20)/2) = (14, 20).
    const QImage r = fondcentre(photo, QSize(40, 20), 0, 0x0000FF);
    EXPECT_EQ(r.pixel(16, 0), qRgb(255, 0, 0)); // cyan left out: the back colour
    EXPECT_EQ(r.pixel(17, 0), qRgb(200, 0, 0));
    EXPECT_EQ(r.pixel(0, 5), qRgb(10, 20, 30));
    // 32 pixels down in the framed modes: the top stays in the back colour.
    const QImage bas = fondcentre(photo, QSize(40, 40), 32, 0x0000FF);
    EXPECT_EQ(bas.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(bas.pixel(5, 35), qRgb(10, 20, 30));
    // No picture: the back colour alone.
    EXPECT_EQ(fondcentre(QImage(), QSize(4, 4), 0, 0x00FF00).pixel(1, 1), qRgb(0, 255, 0));
}
