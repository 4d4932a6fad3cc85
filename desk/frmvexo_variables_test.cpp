// The variables panel: a script declared as a user instruction through the
// panel's boxes and buttons, the table it leaves, the name check and the
// entry blocks that "Controle" appends.
#include "desk/essaisediteur.h"

#include "script/interpreter/essais.h"
#include "script/interpreter/vexo.h"

using namespace Module1;

namespace
{

// The text of a slot left in its reset state.
const std::string libre = "|0|1||0";

std::string libres(int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += libre;
    return r;
}

class Variables : public essai::Editeur
{
protected:
    // Opens a program of these scripts and shows the panel for script k (1-based).
    void ouvrirpanneau(const std::vector<std::string>& scripts, int k)
    {
        videdeclarations();
        essai::Editeur::ecrire("classe", scripts);
        ouvrir("Classe");
        choisirscript(k);
        f->contex_Click(1);
    }
    void choisirscript(int k) { f->combo("Combo15").setListIndex(k - 1); }
    void lettre(char l) { f->combo("Combo34").setListIndex(l - 'A'); }
    // The user ticks or unticks a box (its Click follows, as a mouse click's does).
    static void cocher(forms::CheckBox& c, int v) { c.setValue(v); }
    void memoriser() { f->btoolbar17(22).onClick.raise(); }
    void controler() { f->btoolbar17(20).onClick.raise(); }
    // Slot i used, numeric or text, captioned.
    void argument(int i, bool nombre, const std::string& legende, int genre = 0)
    {
        cocher(f->Check6(i), 1);
        cocher(nombre ? f->Check7(i) : f->Check8(i), 1);
        f->aText1(i + 1).setText(legende);
        f->Combo35(i).setListIndex(genre);
    }
};

const std::vector<std::string> deuxscripts = {"!\tprincipal\r\nx=1\r\n", "!\tcalcul\r\nr=0\r\n"};

} // namespace

TEST_F(Variables, ScriptDeclaredThroughThePanelRunsAsAnInstruction)
{
    ouvrirpanneau({"x=1\r\n", "!\tcalcul\r\nSUBROUTINE(1)\r\nr=V1\r\nt$(X,V2$)\r\nENDSUB(A)\r\n"}, 2);
    ASSERT_EQ(Vexo::scriptedite, 20);
    ASSERT_TRUE(f->Picture3(9).visible());
    EXPECT_EQ(f->Check1(7).value(), 0);
    EXPECT_FALSE(f->aText1(1).enabled());
    f->aText1(0).setText(" calcul ");
    argument(0, true, "Valeur");
    argument(1, false, "Texte", 3);
    EXPECT_EQ(f->Check1(7).value(), 1);
    EXPECT_EQ(f->Check7(1).value(), 0);
    memoriser();
    EXPECT_EQ(textes, std::vector<int>{426});
    EXPECT_EQ(tabcmdutil[0][2], "CALCUL");
    EXPECT_EQ(tabcmdutil[1][2], "A|20|1|1|1|Valeur|0|1|0|Texte|3" + libres(7));

    choisirscript(1);
    ASSERT_EQ(Vexo::scriptedite, 10);
    EXPECT_FALSE(f->Picture3(9).visible());
    f->Text1().setText("CALCUL(A,3,abc)\r\nfini=1");
    f->compilerscript();
    ASSERT_TRUE(messages.empty()) << messages[0];
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::locale(20, 1), 3);
    EXPECT_EQ(essais::localetexte(20, 2), "abc");
    EXPECT_EQ(essais::nombre("r"), 3);
    EXPECT_EQ(essais::texte("t$"), "abc");
    EXPECT_EQ(essais::nombre("fini"), 1);
}

TEST_F(Variables, OneLetterAtATimeBetweenPanelAndTable)
{
    ouvrirpanneau({"x=1\r\n", "y=1\r\n", "!\tlargeur\r\nz=1\r\n"}, 3);
    // Letter B of script 30, one numeric argument: the exact text.
    lettre('B');
    f->aText1(0).setText("Largeur");
    argument(0, true, "Largeur");
    memoriser();
    const std::string b = "B|30|2|1|1|Largeur|0" + libres(8);
    EXPECT_EQ(tabcmdutil[2][3], b);

    // Letter C with slots 2 and 5: showing B again leaves both as stored.
    lettre('C');
    EXPECT_EQ(f->Check1(7).value(), 0);
    EXPECT_EQ(f->aText1(0).text(), "LARGEUR");
    argument(1, false, "a", 1);
    argument(4, true, "b", 2);
    memoriser();
    const std::string c = "C|30|3" + libre + "|1|0|a|1" + libres(2) + "|1|1|b|2" + libres(4);
    EXPECT_EQ(tabcmdutil[3][3], c);
    lettre('B');
    EXPECT_EQ(f->Check6(0).value(), 1);
    EXPECT_EQ(f->Check6(1).value(), 0);
    EXPECT_EQ(f->aText1(2).text(), "");
    EXPECT_FALSE(f->Check7(1).enabled());
    lettre('C');
    EXPECT_EQ(f->Check8(1).value(), 1);
    EXPECT_EQ(f->Combo35(4).listIndex(), 2);
    EXPECT_EQ(f->aText1(5).text(), "b");
    EXPECT_EQ(tabcmdutil[2][3], b);
    EXPECT_EQ(tabcmdutil[3][3], c);

    // Numeric and text stay exclusive, both ways.
    cocher(f->Check8(4), 1);
    EXPECT_EQ(f->Check7(4).value(), 0);
    cocher(f->Check8(4), 0);
    EXPECT_EQ(f->Check7(4).value(), 1);

    // Unticking one slot keeps the letter; unticking the last one removes it at once.
    cocher(f->Check6(1), 0);
    EXPECT_EQ(f->Check1(7).value(), 1);
    EXPECT_EQ(f->aText1(2).text(), "");
    EXPECT_EQ(tabcmdutil[3][3], c);
    cocher(f->Check6(4), 0);
    EXPECT_EQ(f->Check1(7).value(), 0);
    EXPECT_EQ(tabcmdutil[3][3], "");
    EXPECT_EQ(tabcmdutil[2][3], b);
}

TEST_F(Variables, FillingNamesADeclaredScriptAndStoringFollowsThePanel)
{
    ouvrirpanneau(deuxscripts, 2);
    // A declared letter of a script without a name: named after its number.
    tabcmdutil[4][2] = "D|20|4|1|0|Nom|0";
    lettre('D');
    EXPECT_EQ(f->aText1(0).text(), "VEXO20");
    EXPECT_EQ(tabcmdutil[0][2], "VEXO20");
    EXPECT_EQ(f->Check1(7).value(), 1);
    EXPECT_EQ(f->Check8(0).value(), 1);
    EXPECT_EQ(f->Check6(1).value(), 0); // fields missing from a short text: slot free

    // Storing follows the panel; a reset removes nothing.
    f->aText1(1).setText("Titre");
    f->stockevariables();
    EXPECT_EQ(tabcmdutil[4][2], "D|20|4|1|0|Titre|0" + libres(8));
    f->razvariables();
    EXPECT_EQ(f->lettrevariables, 0);
    EXPECT_EQ(f->Check6(0).value(), 0);
    EXPECT_EQ(tabcmdutil[4][2], "D|20|4|1|0|Titre|0" + libres(8));
    // Storing with no slot ticked leaves the letter undeclared.
    lettre('E');
    argument(2, true, "x");
    cocher(f->Check6(2), 0);
    f->stockevariables();
    EXPECT_EQ(tabcmdutil[5][2], "");
    EXPECT_EQ(f->Check1(7).value(), 0);
    EXPECT_EQ(f->lettrevariables, 5);

    // An empty name stores nothing at all.
    f->aText1(0).setText("  ");
    argument(0, true, "x");
    f->stockevariables();
    EXPECT_EQ(tabcmdutil[0][2], "VEXO20");
    EXPECT_EQ(tabcmdutil[5][2], "");

    // With the first script chosen, a letter choice leaves the panel as it is.
    choisirscript(1);
    f->Picture3(9).setVisible(true);
    lettre('A');
    EXPECT_EQ(f->aText1(0).text(), "  ");
    EXPECT_EQ(f->lettrevariables, 5);
}

TEST_F(Variables, NameInUseAndCaptionWithSeparatorAreRefused)
{
    ouvrirpanneau({"x=1\r\n", "y=1\r\n", "z=1\r\n"}, 3);
    tabcmdutil[0][2] = "DESSIN";
    struct Cas {
        const char* nom;
        bool refuse;
    };
    for (const Cas& cas : {Cas{"dessin", true}, Cas{" Window ", true}, Cas{"cos", true},
                           Cas{"SUBROUTINE", true}, Cas{"trace", false}, Cas{"TRACE", false}}) {
        textes.clear();
        f->aText1(0).setText(cas.nom);
        memoriser();
        EXPECT_EQ(textes, std::vector<int>{cas.refuse ? 425 : 426}) << cas.nom;
        EXPECT_EQ(tabcmdutil[0][3], cas.refuse ? "" : "TRACE") << cas.nom;
    }
    // A caption holding "|": the message, nothing stored.
    argument(0, true, "a|b");
    textes.clear();
    memoriser();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("|"), std::string::npos);
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(tabcmdutil[1][3], "");
    // An empty name makes the script a plain one again; the letter is left.
    f->aText1(1).setText("a");
    memoriser();
    EXPECT_EQ(tabcmdutil[1][3], "A|30|1|1|1|a|0" + libres(8));
    f->aText1(0).setText("");
    textes.clear();
    memoriser();
    EXPECT_EQ(textes, std::vector<int>{426});
    EXPECT_EQ(tabcmdutil[0][3], "");
    EXPECT_EQ(tabcmdutil[1][3], "A|30|1|1|1|a|0" + libres(8));
}

TEST_F(Variables, ControleAppendsTheMissingEntryBlocksAndCompiles)
{
    ouvrirpanneau(deuxscripts, 2);
    tabcmdutil[0][2] = "DESSIN";
    tabcmdutil[1][2] = "A|20|1|1|1||0" + libres(8);
    tabcmdutil[3][2] = "C|20|3|1|1||0" + libres(8);
    const std::string avant = f->Text1().text();
    controler();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f->Text1().text(), avant + "\r\n!\r\n!\tDESSIN : A\r\n!\r\nSUBROUTINE(1)\r\nENDSUB(A)"
                                         "\r\n!\r\n!\tDESSIN : C\r\n!\r\nSUBROUTINE(3)\r\nENDSUB(A)");
    std::string liste;
    Vexo::listerscript(20, liste);
    EXPECT_NE(liste.find("SUBROUTINE(3)"), std::string::npos);
    EXPECT_EQ(f->combo("Combo15").listIndex(), 1);
    EXPECT_EQ(Vexo::scriptedite, 20);

    // Nothing missing: nothing changes. A header in lower case does not
    // count, and SUBROUTINE(12) is not the block of A.
    const std::string complet = f->Text1().text();
    controler();
    EXPECT_EQ(f->Text1().text(), complet);
    tabcmdutil[12][2] = "L|20|12" + libres(9);
    f->Text1().setText("!\tdessin\r\nsubroutine(3)\r\nendsub(a)\r\nSUBROUTINE(12)\r\nENDSUB(A)");
    controler();
    const std::string t = f->Text1().text();
    EXPECT_NE(t.find("!\tDESSIN : A"), std::string::npos);
    EXPECT_NE(t.find("!\tDESSIN : C"), std::string::npos);
    EXPECT_EQ(t.find("!\tDESSIN : L"), std::string::npos);

    // A plain script or the first one: nothing appended.
    for (int k : {1, 2}) {
        if (k == 2)
            tabcmdutil[0][2].clear();
        choisirscript(k);
        const std::string texte = f->Text1().text();
        controler();
        EXPECT_EQ(f->Text1().text(), texte) << k;
    }
}
