// Owned forms: their windows stay above their owner's and go before it. An
// owner's unload unloads the forms it owns by their own unload, a form that
// refuses keeps its owner loaded, and no form is asked twice.
#include "platform/forms/commandbutton.h"
#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace forms;

namespace
{

// Every form's events, in order, as "Name:Event".
struct Journal {
    std::vector<std::string> lignes;
    std::string vider()
    {
        std::string r;
        for (const auto& l : lignes)
            r += (r.empty() ? "" : ",") + l;
        lignes.clear();
        return r;
    }
};

class Fenetre : public Form
{
public:
    Fenetre(const std::string& nom, Journal& j) : Form(nom)
    {
        onLoad = [this, &j] { j.lignes.push_back(name() + ":Load"); };
        onQueryUnload = [this, &j](int& annuler, int) {
            j.lignes.push_back(name() + ":QueryUnload");
            annuler = refuse ? 1 : 0;
        };
        onUnload = [this, &j](int&) {
            j.lignes.push_back(name() + ":Unload");
            if (apresUnload)
                apresUnload();
        };
    }
    CommandButton bouton{*this, "Command1"};
    bool refuse = false;
    std::function<void()> apresUnload;
};

// What the event loop does once the stack unwinds: the deferred deletes.
void supprimerDifferes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The form used afresh after its window went: a caption (which loads it
// again), a show, its button.
void servirEncore(Fenetre& f)
{
    f.setCaption("x");
    EXPECT_EQ(f.caption(), "x");
    f.show();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.fenetreQt()->parentWidget(), nullptr); // no owner any more
    f.bouton.setCaption("y");
    EXPECT_EQ(f.bouton.caption(), "y");
}

} // namespace

TEST(Proprietaires, OwnedFormUnloadsBeforeItsOwnerAndIsUsableAfter)
{
    Journal j;
    Fenetre a("A", j), b("B", j);
    a.show();
    b.show(Modeless, &a);
    ASSERT_TRUE(b.visible());
    // Kept above its owner: its window is a window of the owner's.
    EXPECT_EQ(b.fenetreQt()->parentWidget(), a.fenetreQt());
    const auto vieB = b.jetonVie();
    QPointer<QWidget> fenetreB = b.fenetreQt();
    j.vider();

    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload,B:Unload");
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(b.fenetreQt(), nullptr);
    EXPECT_FALSE(vieB.expired()); // the object stays, as after any unload
    supprimerDifferes();
    EXPECT_TRUE(fenetreB.isNull());

    servirEncore(b);
    EXPECT_EQ(j.vider(), "B:Load");
    EXPECT_FALSE(a.isLoaded());
}

TEST(Proprietaires, OwnerWithTwoOwnedFormsWaitsForBoth)
{
    Journal j;
    Fenetre a("A", j), b("B", j), c("C", j);
    a.show();
    b.show(Modeless, &a);
    c.show(Modeless, &a);
    j.vider();

    // C refuses: the owner stays, and C's window in it; B went.
    c.refuse = true;
    EXPECT_FALSE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload,B:Unload,C:QueryUnload");
    EXPECT_TRUE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    ASSERT_TRUE(c.visible());
    EXPECT_EQ(c.fenetreQt()->parentWidget(), a.fenetreQt());
    supprimerDifferes();
    EXPECT_TRUE(c.visible());

    // Asked again, C lets go: each form is asked once.
    c.refuse = false;
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,C:QueryUnload,C:Unload");
    EXPECT_FALSE(c.isLoaded());
    supprimerDifferes();
    servirEncore(b);
    servirEncore(c);
}

TEST(Proprietaires, OwnedFormUnloadedFirstLeavesItsOwnerAlone)
{
    Journal j;
    Fenetre a("A", j), b("B", j);
    a.show();
    b.show(Modeless, &a);
    j.vider();

    EXPECT_TRUE(b.unload());
    EXPECT_EQ(j.vider(), "B:QueryUnload,B:Unload");
    supprimerDifferes();
    EXPECT_TRUE(a.visible());
    a.setCaption("encore");
    EXPECT_EQ(a.caption(), "encore");

    // Its owner's unload no longer reaches it.
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload");
    supprimerDifferes();
    servirEncore(b);
}

TEST(Proprietaires, ChainOfOwnersUnloadsFromTheTop)
{
    Journal j;
    Fenetre a("A", j), b("B", j), c("C", j);
    a.show();
    b.show(Modeless, &a);
    c.show(Modeless, &b);
    EXPECT_EQ(c.fenetreQt()->parentWidget(), b.fenetreQt());
    QPointer<QWidget> fenetreC = c.fenetreQt();
    j.vider();

    // The user closes the top window.
    a.fenetreQt()->close();
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload,B:Unload,C:QueryUnload,C:Unload");
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    EXPECT_FALSE(c.isLoaded());
    supprimerDifferes();
    EXPECT_TRUE(fenetreC.isNull());
    servirEncore(c);
    servirEncore(b);

    // The middle form refusing keeps the whole chain.
    a.show();
    b.show(Modeless, &a);
    c.show(Modeless, &b);
    b.refuse = true;
    j.vider();
    EXPECT_FALSE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload");
    EXPECT_TRUE(a.visible());
    EXPECT_TRUE(b.visible());
    EXPECT_TRUE(c.visible());
}

TEST(Proprietaires, OwnedFormThatUnloadsItsOwnerIsNotAskedTwice)
{
    Journal j;
    Fenetre a("A", j), b("B", j);
    a.show();
    b.show(Modeless, &a);
    b.apresUnload = [&] { a.unload(); };
    j.vider();

    EXPECT_TRUE(b.unload());
    EXPECT_EQ(j.vider(), "B:QueryUnload,B:Unload,A:QueryUnload,A:Unload");
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    supprimerDifferes();
    b.apresUnload = nullptr;
    servirEncore(b);

    // The same from the owner's side: A's unload reaches B, whose Unload
    // unloads A again, which is no second question.
    a.show();
    b.show(Modeless, &a);
    b.apresUnload = [&] { EXPECT_FALSE(a.unload()); };
    j.vider();
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload,B:Unload");
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    supprimerDifferes();
    b.apresUnload = nullptr;
    servirEncore(b);
}

TEST(Proprietaires, ModalOwnedFormEndsWhenItsOwnerUnloads)
{
    Journal j;
    Fenetre a("A", j), b("B", j);
    a.show();
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(b.visible());
        a.unload();
    });
    j.vider();
    b.show(Modal, &a); // returns once B went
    EXPECT_EQ(j.vider(), "B:Load,A:QueryUnload,A:Unload,B:QueryUnload,B:Unload");
    EXPECT_FALSE(b.isLoaded());
    supprimerDifferes();
    servirEncore(b);
}

TEST(Proprietaires, DestroyedOwnerTakesTheOwnedWindowsWithoutEvents)
{
    Journal j;
    Fenetre b("B", j);
    QPointer<QWidget> fenetreB;
    {
        Fenetre a("A", j);
        a.show();
        b.show(Modeless, &a);
        fenetreB = b.fenetreQt();
        j.vider();
    }
    EXPECT_EQ(j.vider(), "");
    EXPECT_FALSE(b.isLoaded());
    EXPECT_EQ(b.fenetreQt(), nullptr);
    supprimerDifferes();
    EXPECT_TRUE(fenetreB.isNull());
    servirEncore(b);

    // Down a chain: B owned by the destroyed form, C by B.
    Fenetre c("C", j);
    QPointer<QWidget> fenetreC;
    {
        Fenetre a("A", j);
        a.show();
        b.show(Modeless, &a);
        c.show(Modeless, &b);
        fenetreC = c.fenetreQt();
        j.vider();
    }
    EXPECT_EQ(j.vider(), "");
    EXPECT_FALSE(b.isLoaded());
    EXPECT_FALSE(c.isLoaded());
    supprimerDifferes();
    EXPECT_TRUE(fenetreC.isNull());
    servirEncore(c);

    // An owned form destroyed first leaves nothing behind in its owner.
    Fenetre a("A", j);
    a.show();
    {
        Fenetre c("C", j);
        c.show(Modeless, &a);
    }
    j.vider();
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload");
}

TEST(Proprietaires, OwnedFormThatRefusesAndClosesByAnotherRoadLetsItsOwnerGo)
{
    Journal j;
    Fenetre a("A", j), b("B", j);
    a.show();
    b.show(Modeless, &a);
    // As a window whose close goes through its own close command: the
    // question refused, the form unloaded from there.
    b.onQueryUnload = [&](int& annuler, int mode) {
        j.lignes.push_back("B:QueryUnload");
        if (mode == vbFormCode && b.refuse) {
            annuler = 1;
            b.refuse = false;
            b.unload();
        }
    };
    b.refuse = true;
    j.vider();
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(j.vider(), "A:QueryUnload,A:Unload,B:QueryUnload,B:QueryUnload,B:Unload");
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    supprimerDifferes();
    servirEncore(b);
}
