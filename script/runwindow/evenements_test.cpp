// Element events: which user action of which kind fires its tag, what is
// remembered, and the linked drive, folder and file lists.
#include "controls/klbtab.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

#include <QDir>

namespace
{

// Runs the element events against a real opened window. SetUp compiles two scripts: the first
// opens the window, the second, reached as script 20, adds 1 to x and copies V0, the fired block
// number, into b. A test gives an element a tag such as "20:2", raises the user action, then reads
// x to see whether the event ran and b to see which tag fired it. The later tests also check the
// memories, tables and linked lists that the handlers work with.
class Evenements : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        ASSERT_TRUE(ouvrir({"WINDOW(A, 400, 300)\n", "x = x + 1\nb = V0\n"}));
    }
    template <class T> T& element(int genre, int n = 1)
    {
        Vexo::assurerelement(genre, n);
        T* e = f.element<T>(genre, n);
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // Reads the script variable x. Each run of script 20 adds 1, so x serves as the count of
    // events fired since the program was opened.
    double x() { return essais::nombre("x"); }
};

TEST_F(Evenements, SelectionFirstKinds)
{
    auto& combo = element<forms::ComboBox>(Vexo::genres::combo);
    combo.setTag("20:2");
    // The list is still empty, so its text is empty and the click is dropped although the tag is
    // valid.
    combo.onClick.raise();
    EXPECT_EQ(x(), 0);
    combo.addItem("un");
    // Choosing an entry raises onClick by itself, so no explicit raise follows. The text is now
    // "un" and the tag "20:2" runs block 2.
    combo.setListIndex(0);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(essais::nombre("b"), 2);

    // An entry of blanks fires on the sheet's list, not on the window's.
    for (int genre : {35, 36}) {
        auto& liste = element<forms::ListBox>(genre);
        liste.setTag("20:3");
        liste.addItem("   ");
        liste.setListIndex(0);
        // x carries over from the combo box and from the previous kind, so only its growth across
        // the double click is compared.
        const double avant = x();
        liste.onDblClick.raise();
        EXPECT_EQ(x() - avant, genre == 35 ? 1 : 0) << genre;
    }
}

TEST_F(Evenements, DrawingSurfacesFireOnADoubleClick)
{
    f.OPicture[4].setTag("20:8");
    f.OPicture[4].onDblClick.raise();
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(essais::nombre("b"), 8);
    auto& boite = element<forms::PictureBox>(Vexo::genres::imagebas, 2);
    boite.setTag("20:9");
    boite.onDblClick.raise();
    // Block 9 differs from the 8 left by the first surface, so a value that merely stayed in b
    // cannot pass.
    EXPECT_EQ(essais::nombre("b"), 9);
}

TEST_F(Evenements, InputBoxesFireOnEnterOnly)
{
    auto& saisie = element<forms::TextBox>(Vexo::genres::ssaisie);
    saisie.setTag("20:1");
    // onKeyPress hands the key code over by reference, so the test needs a variable rather than a
    // literal.
    int touche = 'a';
    saisie.onKeyPress.raise(touche);
    EXPECT_EQ(x(), 0);
    touche = 13;
    saisie.onKeyPress.raise(touche);
    EXPECT_EQ(x(), 1);
}

TEST_F(Evenements, ScrollBarsFireOnceTheWindowIsActivated)
{
    auto& barre = element<forms::HScrollBar>(Vexo::genres::hhscroll1);
    barre.setTag("20:4");
    // Setting the value raises the change event without any user action, which is why changes made
    // during loading have to be held back.
    barre.setValue(5);
    EXPECT_EQ(x(), 1);
    f.term_Click();
    // Loaded, not yet shown: the same change fires nothing.
    ASSERT_EQ(essais::compiler({"WINDOW(A, 400, 300)\n", "x = x + 1\n"}), 0);
    // Loads the window without showing it, so activee() stays false and the change below stops
    // before its tag is read.
    f.load();
    ASSERT_TRUE(f.isLoaded());
    ASSERT_FALSE(f.activee());
    auto& avant = element<forms::HScrollBar>(Vexo::genres::hhscroll1);
    avant.setTag("20:4");
    avant.setValue(5);
    EXPECT_EQ(x(), 0);
}

TEST_F(Evenements, OwnTabStripsFireFromTheirTable)
{
    auto& onglets = element<controls::KLBTab>(Vexo::genres::songlet, 2);
    onglets.setTabs(3);
    // This is strip 2, with its tabs counted from 1 in the table while the control counts from 0:
    // current tab 1 reads entry 2 and runs block 7, and current tab 0 reads entry 1, which has no
    // event.
    Vexo::evtongletsf[2][2] = {20, 7};
    f.msglpa.setVisible(true);
    onglets.setCurrentTab(0);
    onglets.onClick.raise();
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(f.msglpa.visible());
    onglets.setCurrentTab(1);
    // Moving to a tab does not fire by itself here: x is exactly 1 after this single raise.
    onglets.onClick.raise();
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(essais::nombre("b"), 7);
}

// A bar's selection and an item's click are remembered even without an
// event; a disabled item does nothing.
TEST_F(Evenements, ToolBoxBarsRememberTheirChoice)
{
    auto& boite = element<controls::ToolBoxBarCtl>(Vexo::genres::listb, 1);
    auto barres = boite.Bars();
    controls::cToolBoxBar barre = *barres.Add("b1", {}, "Barre").valeur;
    controls::cToolItem item = *(*barre.Items().valeur).Add("i1", {}, "Outil").valeur;
    item.setTag("20:9");
    std::optional<controls::cToolItem> clique = item;
    boite.onItemClick.raise(clique, 1, 0, 0.f, 0.f);
    EXPECT_EQ(Vexo::choixboite.titreitem[1], "Outil");
    EXPECT_EQ(Vexo::choixboite.cleitem[1], "i1");
    EXPECT_EQ(Vexo::choixboite.titrebarre[1], "Barre");
    EXPECT_EQ(Vexo::choixboite.indexbarre[1], 1);
    EXPECT_EQ(x(), 1);
    // Selecting a bar clears what was remembered of the last item: the title becomes empty and the
    // index 0.
    boite.onBarSelected.raise(barre);
    EXPECT_EQ(Vexo::choixboite.titreitem[1], "");
    EXPECT_EQ(Vexo::choixboite.indexitem[1], 0);
    item.setEnabled(false);
    // A marker that no item bears: if the disabled item were remembered, "Outil" would replace it.
    Vexo::choixboite.titreitem[1] = "avant";
    std::optional<controls::cToolItem> inactif = item;
    boite.onItemClick.raise(inactif, 1, 0, 0.f, 0.f);
    EXPECT_EQ(Vexo::choixboite.titreitem[1], "avant");
    EXPECT_EQ(x(), 1);
}

// A drive list with link digit 1 sets folder list 0 of its surface, which
// passes its path on to file list 0.
TEST_F(Evenements, LinkedListsFollowEachOther)
{
    QTemporaryDir racine;
    QDir(racine.path()).mkpath("sous");
    auto& lecteur = element<forms::DriveListBox>(Vexo::genres::drive, 0);
    auto& dossier = element<forms::DirListBox>(Vexo::genres::dirf, 0);
    auto& fichiers = element<forms::FileListBox>(Vexo::genres::file, 0);
    // In "1:20:5" the 1 is the link, naming list 0 of the next kind, and "20:5" is the event tag.
    dossier.setTag("1:20:5");
    lecteur.setTag("1:20:6");
    lecteur.onClick.raise();
    EXPECT_TRUE(cp1252::equalsNoCase(dossier.path().substr(0, 2), lecteur.drive().substr(0, 2)));
    EXPECT_EQ(fichiers.path(), dossier.path());
    // The drive list's own event comes after the link is followed, so b ends at 6 even if the
    // folder list fired its block 5 in between.
    EXPECT_EQ(essais::nombre("b"), 6);
    // The drive click may have run the folder list's event as well, so counting starts afresh from
    // here.
    const double avant = x();
    dossier.setPath(chemins::versWindows(racine.path()));
    EXPECT_EQ(x(), avant + 1);
    EXPECT_EQ(essais::nombre("b"), 5);
    EXPECT_EQ(fichiers.path(), dossier.path());
    // A tag shorter than three characters fires nothing.
    dossier.setTag("1:");
    dossier.setPath(chemins::versWindows(racine.path() + "/sous"));
    EXPECT_EQ(x(), avant + 1);
}

} // namespace
