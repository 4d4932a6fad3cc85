/*
 * Checks how a bank folder becomes menu entries and how a click on one turns into an action. Both
 * tests work in a fresh directory, with program files laid out through `banque`, whose result is
 * the folder name the bank functions take. The first compares listings directly, for names and
 * size limits. The second carries one toolbar through several fillings, so its steps depend on
 * their order: missing folders, then real programs, then a deletion, and the choices are read from
 * the menu the last filling left.
 */
#include "tools/video/banquesoutil.h"

#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

using outilstest::banque;

// The shown entries of a menu: their texts and tags, separators as "-".
std::vector<std::string> montrees(ocx::Toolbar& barre, int bouton)
{
    // Hidden entries are skipped, so unused program places don't show; a tagged entry reads
    // "Radio|radio.bin", an untagged one only its text.
    std::vector<std::string> l;
    for (const ocx::Toolbar::Entree& e : barre.button(bouton)->menu)
        if (e.visible)
            l.push_back(e.texte == "-" ? "-" : e.texte + (e.tag.empty() ? "" : "|" + e.tag));
    return l;
}

class Barre : public forms::Form
{
public:
    Barre() : Form("Barre") {}
    ocx::Toolbar MMenub4{*this, "MMenub4"};
};

TEST(BanquesOutil, NomsDesDeuxBanques)
{
    const QString base = testenv::freshDir();
    const std::vector<QString> noms = {"Ma.bin.radio.bin", "Radio-DDN.bin", "lire.BIN", "texte.txt"};
    // The ".bin" in the middle goes too: "Ma.bin.radio.bin" shows as "Ma.radio", while `fichier`
    // keeps the full name for the run.
    EXPECT_EQ(banques::premiere(banque(base + "/c", noms)),
              (std::vector<banques::Programme>{{"Lire", "lire.BIN"}, {"Ma.radio", "Ma.bin.radio.bin"}}));
    // Here only the ending goes, and `fichier` changes as well: "lire.BIN" is expected back as
    // "Lire.bin".
    EXPECT_EQ(banques::seconde(banque(base + "/e", noms)),
              (std::vector<banques::Programme>{{"Lire", "Lire.bin"},
                                               {"Ma.bin.radio", "Ma.bin.radio.bin"},
                                               {"Radio-DDN", "Radio-DDN.bin"}}));

    std::vector<QString> beaucoup;
    for (int i = 0; i < 33; ++i)
        beaucoup.push_back(QString("p%1.bin").arg(i, 2, 10, QChar('0')));
    EXPECT_EQ(banques::premiere(banque(base + "/c31", beaucoup)).size(), 30u);
    const std::vector<banques::Programme> e = banques::seconde(banque(base + "/e33", beaucoup));
    ASSERT_EQ(e.size(), 32u);
    // The 33 files run from p00 to p32, so the 32nd and last one kept is p31.
    EXPECT_EQ(e.back().texte, "P31");
}

// The menus as filled, a missing first bank created and a missing second
// one left alone, and what each entry asks for.
TEST(BanquesOutil, MenusEtChoix)
{
    const QString base = testenv::freshDir();
    tabtextes = textesfrancais();
    Barre f;
    ASSERT_TRUE(f.load());
    f.MMenub4.setButtons(banques::boutons());
    const std::string absente1 = chemins::versWindows(base + "/vide1"),
                      absente2 = chemins::versWindows(base + "/vide2");
    banques::remplirpremiere(f.MMenub4, absente1);
    banques::remplirseconde(f.MMenub4, absente2);
    EXPECT_TRUE(fichiers::estDossier(absente1));
    EXPECT_FALSE(fichiers::estDossier(absente2));
    EXPECT_EQ(montrees(f.MMenub4, 1), (std::vector<std::string>{"Fermer", "-", "Documentation"}));
    EXPECT_EQ(montrees(f.MMenub4, 3), (std::vector<std::string>{"Recharger"}));

    const std::string c = banque(base + "/c", {"radio.bin"}),
                      e = banque(base + "/e", {"radio.bin", "zen.bin"});
    banques::remplirpremiere(f.MMenub4, c);
    banques::remplirseconde(f.MMenub4, e);
    EXPECT_EQ(montrees(f.MMenub4, 1),
              (std::vector<std::string>{"Fermer", "-", "Radio|radio.bin", "-", "Documentation"}));
    EXPECT_EQ(montrees(f.MMenub4, 3),
              (std::vector<std::string>{"Recharger", "-", "Radio|Radio.bin", "Zen|Zen.bin"}));

    // "Recharger" after a deletion hides the program gone.
    ASSERT_TRUE(QFile::remove(base + "/e/zen.bin"));
    banques::remplirseconde(f.MMenub4, e);
    EXPECT_EQ(montrees(f.MMenub4, 3), (std::vector<std::string>{"Recharger", "-", "Radio|Radio.bin"}));

    // Finds an entry by its shown text and gives its position counted from one, as `choisir` takes
    // it; 0 when none matches.
    const auto entree = [&](int bouton, const std::string& texte) {
        const auto& menu = f.MMenub4.button(bouton)->menu;
        for (std::size_t i = 0; i < menu.size(); ++i)
            if (menu[i].visible && menu[i].texte == texte)
                return int(i) + 1;
        return 0;
    };
    const struct {
        int bouton;
        std::string texte;
        int action;
        std::string fichier;
    } cas[] = {{1, "Fermer", 1, ""},
               {1, "Documentation", 2, ""},
               {1, "Radio", 3, "radio.bin"},
               {3, "Recharger", 4, ""},
               {3, "Radio", 5, "Radio.bin"}};
    for (const auto& k : cas) {
        const banques::Choix choix = banques::choisir(f.MMenub4, k.bouton, entree(k.bouton, k.texte));
        EXPECT_EQ(choix.action, k.action) << k.texte;
        EXPECT_EQ(choix.fichier, k.fichier) << k.texte;
    }
    // A button without a bank and a position past the menu's end both ask for nothing.
    EXPECT_EQ(banques::choisir(f.MMenub4, 2, 1).action, 0);
    EXPECT_EQ(banques::choisir(f.MMenub4, 1, 999).action, 0);
    f.unload();
}

} // namespace
