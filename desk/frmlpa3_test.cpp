// The template library (offscreen): the default template made again when
// missing, a template taken into the editor, the editor's text stored,
// categories and templates created, renamed and deleted.
#include "desk/essaisediteur.h"
#include "desk/frmlpa3.h"

#include "platform/text/cp1252.h"
#include "tests/support/echap.h"

using namespace Module1;

namespace
{

class Bibliotheque : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        d = std::make_unique<FrmLpa3>(*f);
        ASSERT_TRUE(d->load());
    }
    void TearDown() override
    {
        if (d && d->isLoaded())
            d->unload();
        essai::Editeur::TearDown();
    }
    static std::string visuel() { return dossierdonnees + "\\interface\\visual\\"; }
    void choisir(forms::ListBox& l, const std::string& texte)
    {
        for (int i = 0; i < l.listCount(); ++i)
            if (l.list(i) == texte)
                l.setListIndex(i);
    }
    std::vector<std::string> elements(forms::ListBox& l)
    {
        std::vector<std::string> r;
        for (int i = 0; i < l.listCount(); ++i)
            r.push_back(l.list(i));
        return r;
    }
    std::unique_ptr<FrmLpa3> d;
};

} // namespace

TEST_F(Bibliotheque, DefaultTemplateTakenWithoutAChoice)
{
    EXPECT_EQ(elements(d->List1), std::vector<std::string>{"Generique"});
    EXPECT_TRUE(fichiers::estFichier(visuel() + "generique\\defaut.dat"));
    EXPECT_EQ(d->res, 0);
    d->Label1_Click(0);
    EXPECT_EQ(d->res, 1);
    EXPECT_FALSE(d->isLoaded());
    const std::string t = f->Text1().text();
    EXPECT_EQ(t.substr(0, 9), "!\t-------");
    EXPECT_NE(t.find("\tWINDOW(A,800,400)"), std::string::npos);
}

TEST_F(Bibliotheque, StoreRenameAndDeleteTemplates)
{
    choisir(d->List1, "Generique");
    f->Text1().setText("   ");
    d->Label1_Click(1); // nothing to store: nothing asked
    EXPECT_TRUE(demandes.empty());
    f->Text1().setText("WINDOW(A,300,200)\r\n\tLABEL(A,1)");
    saisies.push_back(std::string("Ma fenetre"));
    d->Label1_Click(1);
    EXPECT_EQ(elements(d->List2), (std::vector<std::string>{"Defaut", "Ma fenetre"}));
    // Renamed; the same name in other case does nothing.
    choisir(d->List2, "Ma fenetre");
    saisies.push_back(std::string("MA FENETRE"));
    d->Label1_Click(4);
    EXPECT_TRUE(fichiers::estFichier(visuel() + "generique\\Ma fenetre.dat"));
    choisir(d->List2, "Ma fenetre");
    saisies.push_back(std::string("Autre"));
    d->Label1_Click(4);
    EXPECT_EQ(elements(d->List2), (std::vector<std::string>{"Autre", "Defaut"}));
    // A name that cannot be a file name is refused.
    choisir(d->List2, "Autre");
    saisies.push_back(std::string("a\\b"));
    d->Label1_Click(4);
    EXPECT_EQ(messages.size(), 1u);
    // Taken back as a new program, compiled and listed back.
    choisir(d->List2, "Autre");
    f->Text1().setText("");
    d->Label1_Click(0);
    EXPECT_EQ(f->Text1().text().substr(0, 29), "WINDOW(A,300,200)\r\n\tLABEL(A,1");
    // Deleted after the question.
    ASSERT_TRUE(d->load());
    choisir(d->List1, "Generique");
    choisir(d->List2, "Autre");
    reponses.push_back(7);
    d->Label1_Click(5);
    EXPECT_EQ(elements(d->List2), std::vector<std::string>{"Defaut"});
}

TEST_F(Bibliotheque, CategoriesMadeAndDeletedTheDefaultComesBack)
{
    saisies.push_back(std::string("Jeux"));
    d->Label1_Click(2);
    EXPECT_EQ(elements(d->List1).size(), 2u);
    choisir(d->List1, "Generique");
    reponses.push_back(6);
    d->Label1_Click(3); // cancelled
    EXPECT_TRUE(fichiers::estDossier(visuel() + "generique"));
    choisir(d->List1, "Generique");
    reponses.push_back(7);
    d->Label1_Click(3);
    EXPECT_FALSE(fichiers::estDossier(visuel() + "generique"));
    EXPECT_EQ(elements(d->List1), std::vector<std::string>{"Jeux"});
    d->unload();
    ASSERT_TRUE(d->load());
    EXPECT_TRUE(fichiers::estFichier(visuel() + "generique\\defaut.dat"));
}

// Escape closes the library as its close button does: nothing taken into
// the editor, nothing stored.
TEST_F(Bibliotheque, EscapeClosesAsTheCloseButtonDoes)
{
    f->Text1().setText("x = 1");
    d->res = 0;
    d->show(forms::Modeless);
    testenv::echap(d->fenetreQt());
    EXPECT_FALSE(d->isLoaded());
    EXPECT_EQ(d->res, 0);
    EXPECT_EQ(f->Text1().text(), "x = 1");
}
