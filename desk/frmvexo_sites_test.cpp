// The download page against a loopback server: the site list, the check
// of a site and its categories, an archive fetched into a backup set.
#include "archive/tarvo.h"
#include "common/clientserveur.h"
#include "desk/essaisediteur.h"
#include "platform/net/http.h"
#include "tests/support/serveur_essai.h"

using namespace Module1;
using essaihttp::Route;

namespace
{

// The names before "#01" are the categories; the blocks after it hold other entries and must not
// reach the category list.
const QByteArray catalogue =
    "BIN:12\r\nJeux\r\nOutils\r\nImages\r\n#01\r\nMes Jeux\r\n#02\r\nx\r\n#03\r\ny\r\n#";

// One loopback server plays both parts: "/data/" is the built-in server and "/site/data/" the site
// of a profile. The built-in one answers "ERREUR", whose first three letters make the check fail,
// so a test that wants it to work replaces that route.
class Sites : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        // The delays apply to the whole program, so the former ones are kept for TearDown to put
        // back.
        ancien = http::delais();
        http::definirDelais({4000, 600, 2000});
        animationserveur = nullptr;
        serveur.route("/data/tarvo.bin", Route{200, "ERREUR"});
        serveur.route("/site/data/tarvo.bin", Route{200, catalogue});
        // Points the built-in server at the loopback address, so that choosing it stays on this
        // machine.
        fichiers::ecrire(dossierdonnees + "\\conf\\tarvo-dev.dat", serveur.base().toStdString() + "\r\n");
    }
    void TearDown() override
    {
        http::definirDelais(ancien);
        // These globals outlive the fixture; a catalogue left here would spare the next test its
        // check.
        textesinfos[0].clear();
        serveurenligne = 0;
        essai::Editeur::TearDown();
    }
    // Writes a profile whose first line is the address, with "-" in the other three.
    void profil(const std::string& nom, const std::string& adresse)
    {
        fichiers::creerChemin(dossierdonnees + "\\conf\\ftp");
        fichiers::ecrire(dossierdonnees + "\\conf\\ftp\\" + nom + ".dat", adresse + "\r\n-\r\n-\r\n-\r\n");
    }
    void choisirsite(const std::string& texte)
    {
        forms::ComboBox& sites = f->Combo1(10);
        // Deselecting first makes the choice below a change even when the site was already
        // selected. A name that is not in the list leaves nothing selected.
        sites.setListIndex(-1);
        for (int k = 0; k < sites.listCount(); ++k)
            if (sites.list(k) == texte)
                sites.setListIndex(k);
    }
    std::vector<std::string> lignes(int i)
    {
        std::vector<std::string> r;
        for (int k = 0; k < f->List1(i).listCount(); ++k)
            r.push_back(f->List1(i).list(k));
        return r;
    }
    std::string base() const { return serveur.base().toStdString(); }
    essaihttp::Serveur serveur;
    http::Delais ancien;
};

} // namespace

TEST_F(Sites, TheSiteListAndTheCategoriesOfASite)
{
    // No profile folder exists yet, so this call has to create it and list the built-in server
    // alone.
    f->listersites();
    EXPECT_EQ(f->Combo1(10).listCount(), 1);
    EXPECT_TRUE(fichiers::estDossier(dossierdonnees + "\\conf\\ftp"));
    EXPECT_EQ(adresseserveur, base() + "/data/");

    // "\" for "/", and a value that ends "/" gets no second one.
    const std::string port = std::to_string(serveur.port());
    profil("site", "http:\\\\127.0.0.1:" + port + "\\site/");
    profil("vide", "-");
    f->listersites();
    ASSERT_EQ(f->Combo1(10).listCount(), 3);
    choisirsite("Site");
    EXPECT_EQ(adresseserveur, "http://127.0.0.1:" + port + "/site/data/");
    EXPECT_EQ(lignes(6), (std::vector<std::string>{"Jeux", "Outils", "Images"}));
    // textes collects the numbers of the texts shown in dialogs; empty means that no message
    // appeared.
    EXPECT_TRUE(textes.empty());

    // "-" is the built-in server, whose catalogue is no "BIN": 401, lists empty.
    f->List1(7).addItem("x");
    // The entry added just before shows that the archive list is emptied as well as the
    // categories.
    choisirsite("Vide");
    EXPECT_EQ(f->Combo1(10).text(), f->Combo1(10).list(0));
    EXPECT_EQ(adresseserveur, base() + "/data/");
    EXPECT_EQ(textes, (std::vector<int>{401}));
    EXPECT_TRUE(lignes(6).empty());
    EXPECT_TRUE(lignes(7).empty());
    EXPECT_TRUE(textesinfos[0].empty());
    EXPECT_EQ(f->controle<forms::Label>("Label4", 33).caption(), "-");
}

TEST_F(Sites, AnArchiveIsStoredOnlyWhenItIsWhole)
{
    const std::string source = testenv::freshDir().toStdString();
    fichiers::ecrire(chemins::versWindows(QString::fromStdString(source)) + "\\vexo.bin", "programme");
    const std::string archive = dossiertemporaire + "\\source.bak";
    // A real archive is packed from a folder with one file, so that the good route serves bytes
    // the library accepts.
    ASSERT_TRUE(tarvo::empaqueter(chemins::versWindows(QString::fromStdString(source)), archive).ok());
    std::string octets;
    fichiers::lire(archive, octets);
    const QByteArray bon = QByteArray::fromStdString(octets);
    // The name shown as "Mes Jeux" is asked for as "tarvo-mes_jeux.bin": in lower case, with an
    // underscore for the space.
    serveur.route("/site/data/tarvo-mes_jeux.bin", Route{200, bon});
    // This page arrives with status 200, as does the archive cut by six bytes below. Both look
    // like finished downloads, and it takes the check of the contents to refuse them.
    serveur.route("/site/data/tarvo-page.bin", Route{200, "<HTML><BODY>introuvable</BODY></HTML>"});
    serveur.route("/site/data/tarvo-abime.bin", Route{200, bon.left(bon.size() - 6)});
    serveur.route("/site/data/tarvo-absent.bin", Route{404, "non"});
    profil("site", base() + "/site");
    const std::string jeu = dossierdonnees + "\\backup\\tarvo\\Sauvegarde1\\";
    fichiers::creerChemin(jeu);
    f->listersauvegardes(0);
    f->List1(4).setListIndex(0);
    f->listersites();
    choisirsite("Site");
    // The site must have answered before the downloads start, otherwise the failures below would
    // prove nothing about the archives.
    ASSERT_EQ(serveurenligne, 1);

    for (const char* nom : {"Page", "Abime", "Absent"}) {
        // An older archive of the same name is in place, so the test can see that a failed
        // download does not replace it.
        fichiers::ecrire(jeu + nom + ".bak", "ancien");
        textes.clear();
        f->List1(7).clear();
        f->List1(7).addItem(nom);
        f->List1(7).setListIndex(0);
        f->Picture3(63).setVisible(true);
        // The click runs the whole path of button 15: download, report, new listing and closing of
        // the page.
        f->btoolbar7(15).onClick.raise();
        EXPECT_EQ(textes, (std::vector<int>{401})) << nom;
        std::string reste;
        fichiers::lire(jeu + nom + ".bak", reste);
        EXPECT_EQ(reste, "ancien") << nom;
        EXPECT_FALSE(fichiers::existe(jeu + nom + ".txt")) << nom;
        EXPECT_FALSE(f->Picture3(63).visible()) << nom;
    }

    textes.clear();
    f->List1(7).clear();
    f->List1(7).addItem("Mes Jeux");
    f->List1(7).setListIndex(0);
    f->btoolbar7(15).onClick.raise();
    EXPECT_TRUE(textes.empty());
    std::string recu, note;
    fichiers::lire(jeu + "Mes Jeux.bak", recu);
    // The stored file must match the packed archive byte for byte. The note then gives the full
    // address, and the set's list shows the new archive without a further call.
    EXPECT_EQ(recu, octets);
    fichiers::lire(jeu + "Mes Jeux.txt", note);
    EXPECT_EQ(note, "T\xE9l\xE9"
                    "charg\xE9 depuis " +
                        base() + "/site/data/tarvo-mes_jeux.bin");
    const std::vector<std::string> liste = lignes(5);
    EXPECT_NE(std::find(liste.begin(), liste.end(), "Mes Jeux"), liste.end());
}

TEST_F(Sites, TheDownloadPageOpensOnTheFirstSetOrSaysTheCheckFailed)
{
    // The configured server answers no catalogue: 401, the page stays shut,
    // nothing kept, the action list keeps the entry chosen.
    f->Picture3(63).setVisible(false);
    // Entry 4 of the action list opens the download page.
    f->Combo1(9).setListIndex(4);
    EXPECT_EQ(textes, (std::vector<int>{401}));
    EXPECT_FALSE(f->Picture3(63).visible());
    EXPECT_TRUE(textesinfos[0].empty());
    EXPECT_NE(f->Combo1(9).text(), "Annuler");

    serveur.route("/data/tarvo.bin", Route{200, catalogue});
    fichiers::creerChemin(dossierdonnees + "\\backup\\tarvo\\hiver");
    fichiers::ecrire(dossierdonnees + "\\backup\\tarvo\\hiver\\lundi.bak", "x");
    f->listersauvegardes(0);
    textes.clear();
    // The failed attempt left entry 4 selected, so it is deselected before being chosen again.
    f->Combo1(9).setListIndex(-1);
    f->Combo1(9).setListIndex(4);
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(f->Picture3(63).visible());
    // No set was selected by the test; the page picked the first one, and its archive is listed.
    EXPECT_EQ(f->List1(4).listIndex(), 0);
    EXPECT_EQ(lignes(5), (std::vector<std::string>{"Lundi"}));
    EXPECT_EQ(lignes(6), (std::vector<std::string>{"Jeux", "Outils", "Images"}));
    EXPECT_EQ(f->Combo1(9).text(), "Annuler");
}

// Button 9 opens the backup page of the explorer's tab: the modules'
// (tool 11) or the interface scripts' (tool 12), under the one-tool-window
// protocol; other tabs open nothing.
TEST_F(Sites, ButtonNineOpensTheBackupPageOfTheExplorersTab)
{
    // Each opening is recorded as the tool number times 100 plus the tictac it sees. 1111
    // therefore means tool 11 opened with tictac already at 11; opened too early it would give
    // 1100.
    std::vector<int> ouvertes;
    for (int outil : {11, 12})
        f->installeroutil(outil, {.decharger = {},
                                  .fenetre = nullptr,
                                  .ouvrir = [&, outil] { ouvertes.push_back(outil * 100 + f->tictac); },
                                  .restee = {},
                                  .pleinecran = {}});
    controls::KLBTab& onglet = f->controle<controls::KLBTab>("Onglet1");
    for (int tab : {0, 1, 2}) {
        // Cleared on each pass, so that the value recorded comes from this click and not from the
        // tab before.
        f->tictac = 0;
        onglet.setCurrentTab(tab);
        f->boutonsechange(9);
    }
    EXPECT_EQ(ouvertes, (std::vector<int>{1111, 1212}));
    // The stub never releases the lock, so it still holds after the last tab, which opens nothing.
    EXPECT_EQ(verrououtil, 1);
}
