// The classes panel's commands: the library's themes, classes stored from
// the edited script and taken back into the program, descriptions.
#include "desk/essaisediteur.h"

#include "desk/fichiers/classe.h"
#include "platform/text/cp1252.h"

using namespace Module1;

namespace
{

class Classes : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        fichiers::creerChemin(racine() + "Outils");
    }
    static std::string racine() { return dossierdonnees + "\\class\\"; }
    void commande(int i) { f->btoolbar17(i).onClick.raise(); }
    void refaire()
    {
        f->viderbarreclasses();
        cliquer(6, 1);
    }
    // A class file of that instruction name in theme Outils.
    static void classe(const std::string& fichier, const std::string& nom, const std::string& texte)
    {
        Classe c;
        c.declarations[0] = nom;
        c.declarations[1] = "A|x|1";
        c.texte = texte;
        fichiers::ecrire(racine() + "Outils\\" + fichier + ".dat", ecrireclasse(c));
    }
    // Item n of the first bar clicked.
    void prendre(int n, int script)
    {
        refaire();
        cliquer(6, 1, n);
        f->combo("Combo15").setListIndex(script - 1);
        reponses = {7};
        commande(24);
    }
};

} // namespace

TEST_F(Classes, ThemesAndDescriptionsOfTheLibrary)
{
    f->viderbarreclasses();
    f->selbarres[6] = {};
    // Nothing selected: no question, nothing written; the box emptied.
    f->Text15(6).setText("x");
    for (int i : {26, 28, 29})
        commande(i);
    EXPECT_TRUE(choixvus.empty());
    EXPECT_EQ(f->Text15(6).text(), "");
    // Made as typed; its bar's caption from the name on disk.
    reponses = {7, 7, 7};
    saisies = {"outils Texte", "OUTILS TEXTE", "a/b"};
    for (int i = 0; i < 3; ++i)
        commande(27);
    EXPECT_TRUE(fichiers::estDossier(racine() + "outils Texte"));
    EXPECT_EQ(textes, std::vector<int>{115});
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(contenu(6), (std::vector<std::string>{"OUTILS=Outils |", "OUTILS TEXTE=Outils Texte |"}));
    // A description stored, then shown again exactly as trimmed.
    classe("Carre", "CARRE", "x=1");
    refaire();
    cliquer(6, 1, 1);
    f->Text15(6).setText("  ligne un\r\nligne deux  ");
    commande(29);
    EXPECT_EQ(textes, (std::vector<int>{115, 120}));
    f->Text15(6).setText("");
    cliquer(6, 1, 1);
    EXPECT_EQ(f->Text15(6).text(), "ligne un\r\nligne deux");
    // A class deleted: closed keeps both files, confirmed trashes both.
    choixvus.clear();
    reponses = {0, 7};
    commande(26);
    EXPECT_TRUE(fichiers::estFichier(racine() + "Outils\\Carre.dat"));
    cliquer(6, 1, 1);
    commande(26);
    ASSERT_EQ(choixvus.size(), 2u);
    EXPECT_EQ(choixvus[0].second[0], texte(25) + " : Carre");
    EXPECT_FALSE(fichiers::existe(racine() + "Outils\\Carre.dat"));
    EXPECT_FALSE(fichiers::existe(racine() + "Outils\\Carre.txt"));
    EXPECT_TRUE(danscorbeille("Carre.dat"));
    // A theme deleted with all it holds.
    classe("Rond", "ROND", "x=2");
    refaire();
    reponses = {7};
    commande(28);
    EXPECT_FALSE(fichiers::existe(racine() + "Outils"));
    EXPECT_TRUE(danscorbeille("Outils"));
    EXPECT_EQ(contenu(6), std::vector<std::string>{"OUTILS TEXTE=Outils Texte |"});
}

TEST_F(Classes, AScriptIsStoredAsAClassAndTakenBack)
{
    ecrire("p", {"x=1", "y=2", "z=3"});
    ouvrir("p");
    tabcmdutil[0][2] = "CARRE";
    tabcmdutil[1][2] = "A|cote|1";
    refaire();
    forms::ComboBox& scripts = f->combo("Combo15");
    // The first script is never stored.
    scripts.setListIndex(0);
    commande(23);
    EXPECT_TRUE(choixvus.empty());
    // Script 2 stored as Carre; over it again, "Annuler" keeps the file.
    scripts.setListIndex(1);
    reponses = {7};
    saisies = {"Carre"};
    commande(23);
    std::string octets;
    ASSERT_TRUE(fichiers::lire(racine() + "Outils\\Carre.dat", octets));
    std::optional<Classe> lue = lireclasse(octets);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->declarations[0], "CARRE");
    EXPECT_EQ(lue->declarations[1], "A|cote|1");
    EXPECT_NE(lue->texte.find("y=2"), std::string::npos);
    cliquer(6, 1);
    scripts.setListIndex(1);
    reponses = {7, 6};
    saisies = {"Carre"};
    tabcmdutil[1][2] = "B|autre|1";
    commande(23);
    std::string apres;
    fichiers::lire(racine() + "Outils\\Carre.dat", apres);
    EXPECT_EQ(apres, octets);
    // A plain script: its first record "#", read back as no name.
    scripts.setListIndex(2);
    reponses = {7};
    saisies = {"Plat"};
    cliquer(6, 1);
    commande(23);
    fichiers::lire(racine() + "Outils\\Plat.dat", octets);
    EXPECT_EQ(octets.substr(0, 6), " 1 \r\n#");
    EXPECT_EQ(lireclasse(octets)->declarations[0], "");

    // Taken into the script that declares it: rows and text replaced, compiled.
    classe("Carre", "CARRE", "y=20");
    prendre(1, 2);
    EXPECT_EQ(choixvus.back().second[0], texte(3) + " : Carre");
    EXPECT_EQ(tabcmdutil[1][2], "A|x|1");
    EXPECT_EQ(Vexo::nbscripts, 3);
    EXPECT_EQ(scripts.listIndex(), 1);
    EXPECT_NE(f->Text1().text().find("y=20"), std::string::npos);
    // From the first script: the script that declares it chosen, nothing written.
    tabcmdutil[1][2] = "garde";
    prendre(1, 1);
    EXPECT_EQ(scripts.listIndex(), 1);
    EXPECT_EQ(tabcmdutil[1][2], "garde");
    // A plain script other than the first takes a class nobody declares.
    classe("Rond", "ROND", "r=1");
    prendre(3, 3); // items: Carre, Plat, Rond
    EXPECT_EQ(tabcmdutil[0][3], "ROND");
    EXPECT_EQ(Vexo::nbscripts, 3);
    // A script of another name: a new script at the end takes it.
    classe("Tri", "TRI", "t=1");
    prendre(4, 2);
    EXPECT_EQ(Vexo::nbscripts, 4);
    EXPECT_EQ(tabcmdutil[0][4], "TRI");
    // With 64 scripts: text 428, nothing added.
    classe("Pile", "PILE", "p=1");
    while (f->Combo1(0).listCount() < 64)
        f->Combo1(0).addItem(std::to_string((f->Combo1(0).listCount() + 1) * 10));
    textes.clear();
    prendre(2, 2); // items: Carre, Pile, Plat, Rond, Tri
    EXPECT_EQ(textes, std::vector<int>{428});
    EXPECT_EQ(Vexo::nbscripts, 4);
}
