/*
 * Drives the picture manager over a folder tree made on disk and checks its lists, its questions
 * and the files that result. The fixture replaces the dialogues with queued answers and records
 * what was asked and said, so no window waits for a user. Tests lay out their files before showing
 * the form, because showing it is what reads the tree, then press buttons by calling Label1_Click
 * with an index. Changes are checked on disk or in the trash as well as in the lists.
 */
#include "tools/imageeditor/frmgestimg.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/imageeditor/essaicorbeille.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

using outilstest::lignes;
using testenv::danscorbeille;

// The manager over a picture tree racine/COMMON/Data/Pictures holding the
// category Nature and its picture folder Fleurs, and a source folder.
class Gestion : public outilstest::EssaiFenetre<FrmGestimg>
{
protected:
    QString images, source;
    // Answers are used up from the front. Once this queue is empty a confirmation counts as
    // accepted, so only a test that wants a refusal has to fill it.
    std::deque<bool> confirmations;
    std::deque<std::optional<std::string>> reponses;
    std::vector<std::string> confirmes, messages;
    // Large enough that space never limits a copy unless a test lowers it.
    double libre = 1e12;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        // Has to be set before a test shows the form, since that is when the picture tree is
        // looked up.
        dossierracine = chemins::versWindows(base + "/racine");
        images = base + "/racine/COMMON/Data/Pictures";
        source = base + "/source";
        QDir().mkpath(images + "/Nature/Fleurs");
        QDir().mkpath(source);
        f.dialogues.confirmer = [this](const std::string& bouton, const std::string&) {
            confirmes.push_back(bouton);
            return outilstest::suivante(confirmations, true);
        };
        f.dialogues.demande = [this](const std::string&, const std::string&) {
            return outilstest::suivante(reponses);
        };
        f.dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        // Captures this and not the value, so a test can still change libre after SetUp.
        f.dialogues.espacelibre = [this] { return libre; };
    }
    void fichier(const QString& chemin, int octets)
    {
        // The bytes are no real picture; the tests depend only on names and sizes. A failed ASSERT
        // leaves this helper but does not end the test that called it.
        ASSERT_TRUE(testenv::writeFile(chemin, QByteArray(octets, 'x')));
    }
    // Selects the named files of the file list as the user's Ctrl clicks do.
    void selectionner(const std::vector<std::string>& noms)
    {
        auto* w = qobject_cast<QListWidget*>(f.File1.widgetQt());
        if (!w)
            w = f.File1.widgetQt() ? f.File1.widgetQt()->findChild<QListWidget*>() : nullptr;
        ASSERT_NE(w, nullptr);
        // File1 gives names exactly as they are on disk, so "a.jpg" is matched here, while List2
        // would show it as "A.jpg".
        for (int i = 0; i < f.File1.listCount(); ++i)
            for (const std::string& n : noms)
                if (f.File1.list(i) == n)
                    w->item(i)->setSelected(true);
    }
    void choisirsource(const std::vector<std::string>& noms)
    {
        // The path comes first, because the rows to select exist only once the folder has been
        // read.
        f.File1.setPath(chemins::versWindows(source));
        selectionner(noms);
    }
};

using Noms = std::vector<std::string>;

TEST_F(Gestion, TheListsFollowTheTree)
{
    for (const char* n : {"a.JPG", "b.jpeg", "c.cbm", "d.txt"})
        fichier(images + "/Nature/Fleurs/" + n, 3);
    QDir().mkpath(images + "/Nature/.cache");
    QDir().mkpath(images + "/Ville/Rues");
    f.show();
    EXPECT_EQ(f.Combo2.listCount(), 2);
    EXPECT_EQ(f.categoriecourante, "\\Nature");
    EXPECT_EQ(lignes(f.List1), (Noms{"Fleurs"}));
    // b.jpeg and d.txt are left out, as their extensions are not among the accepted ones; c.cbm is
    // kept. Only the first letter is raised, so "JPG" stays in capitals.
    EXPECT_EQ(lignes(f.List2), (Noms{"A.JPG", "C.cbm"}));
    f.Combo2.setListIndex(1);
    EXPECT_EQ(f.categoriecourante, "\\Ville");
    EXPECT_EQ(lignes(f.List1), (Noms{"Rues"}));
    // Rues holds no picture, so an empty list shows that those of Nature were cleared on the
    // change of category.
    EXPECT_TRUE(f.List2.listCount() == 0);
}

TEST_F(Gestion, NoCategoryLeavesEveryButtonIdle)
{
    // SetUp always makes Nature, so it is removed here to get a tree without any category.
    QDir(images + "/Nature/Fleurs").removeRecursively();
    QDir(images + "/Nature").removeRecursively();
    f.show();
    EXPECT_EQ(f.categoriecourante, "\\");
    for (int i = 0; i < 5; ++i)
        f.Label1_Click(i);
    EXPECT_TRUE(confirmes.empty());
}

TEST_F(Gestion, CopiesStopAtTheFirstFileThatDoesNotFit)
{
    fichier(source + "/a.jpg", 100);
    fichier(source + "/b.jpg", 1000);
    fichier(source + "/c.jpg", 100);
    // a.jpg leaves 400 bytes and b.jpg, with 1000, stops the run. c.jpg would fit in what remains
    // but must not be tried.
    libre = 500;
    f.show();
    choisirsource({"a.jpg", "b.jpg", "c.jpg"});
    f.Label1_Click(1);
    EXPECT_TRUE(QFile::exists(images + "/Nature/Fleurs/a.jpg"));
    EXPECT_FALSE(QFile::exists(images + "/Nature/Fleurs/b.jpg"));
    EXPECT_FALSE(QFile::exists(images + "/Nature/Fleurs/c.jpg"));
    EXPECT_EQ(messages, (Noms{"Pas assez de place sur le disque."}));
    EXPECT_EQ(lignes(f.List2), (Noms{"A.jpg"}));
    EXPECT_FALSE(f.Animat3.visible());
}

TEST_F(Gestion, ACopyOverAPictureSendsTheOldOneToTheTrash)
{
    fichier(source + "/a.jpg", 10);
    // The old picture differs from the source in case and in size, so the checks below can tell
    // which of the two is left: 10 bytes for the new one, 3 for the old.
    fichier(images + "/Nature/Fleurs/A.JPG", 3);
    f.show();
    choisirsource({"a.jpg"});
    f.Label1_Click(1);
    // The copy takes the source's name, as a delete then a copy would.
    EXPECT_EQ(QDir(images + "/Nature/Fleurs").entryList(QDir::Files), QStringList{"a.jpg"});
    EXPECT_EQ(testenv::readFile(images + "/Nature/Fleurs/a.jpg").size(), 10);
    EXPECT_TRUE(danscorbeille(images, "A.JPG"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Gestion, TheChosenFolderItselfIsNoSource)
{
    fichier(images + "/Nature/Fleurs/a.jpg", 10);
    f.show();
    // Another spelling of the target folder, so the form has to recognise it without relying on
    // equal text.
    f.File1.setPath(chemins::versWindows(images + "/nature/FLEURS"));
    selectionner({"a.jpg"});
    f.Label1_Click(1);
    EXPECT_EQ(QDir(images + "/Nature/Fleurs").entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(f.Animat3.visible());
}

TEST_F(Gestion, PicturesAreRenamedAndDeletedToTheTrash)
{
    fichier(images + "/Nature/Fleurs/rose.jpg", 5);
    fichier(images + "/Nature/Fleurs/lys.png", 5);
    f.show();
    ASSERT_EQ(lignes(f.List2), (Noms{"Lys.png", "Rose.jpg"}));
    f.List2.setListIndex(1);
    // The first two names are refused with a message; the blank one, the one differing only in
    // case and the cancelled prompt end silently. The successful rename comes last because the
    // other cases expect Rose.jpg to be still there.
    const struct {
        std::optional<std::string> nom;
        bool message;
        Noms attendu;
    } cas[] = {
        {"..", true, {"Lys.png", "Rose.jpg"}},          {"a/b.jpg", true, {"Lys.png", "Rose.jpg"}},
        {"", false, {"Lys.png", "Rose.jpg"}},           {"ROSE.JPG", false, {"Lys.png", "Rose.jpg"}},
        {std::nullopt, false, {"Lys.png", "Rose.jpg"}}, {"tulipe.jpg", false, {"Lys.png", "Tulipe.jpg"}},
    };
    for (const auto& c : cas) {
        messages.clear();
        f.List2.setListIndex(1);
        reponses = {c.nom};
        f.Label1_Click(4);
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << c.nom.value_or("(annulé)");
        EXPECT_EQ(lignes(f.List2), c.attendu) << c.nom.value_or("(annulé)");
    }
    f.List2.setSelected(0, true);
    // A single refusal: the first deletion is declined, and the next one finds the queue empty and
    // goes ahead.
    confirmations = {false};
    f.Label1_Click(0);
    EXPECT_EQ(f.List2.listCount(), 2);
    f.List2.setSelected(0, true);
    f.Label1_Click(0);
    EXPECT_EQ(lignes(f.List2), (Noms{"Tulipe.jpg"}));
    // The file is lys.png on disk but the form deletes it under the shown name Lys.png, so either
    // spelling may reach the trash.
    EXPECT_TRUE(danscorbeille(images, "Lys.png") || danscorbeille(images, "lys.png"));
}

TEST_F(Gestion, PictureFoldersAreMadeAndDeletedToTheTrash)
{
    // A file in a subfolder makes the deletion below take a folder that is not empty.
    fichier(images + "/Nature/Fleurs/sous/x.jpg", 5);
    f.show();
    for (const char* refuse : {"..", "a/b", "c:d"}) {
        messages.clear();
        reponses = {std::string(refuse)};
        f.Label1_Click(2);
        EXPECT_EQ(messages.size(), 1u) << refuse;
    }
    reponses = {std::string("")};
    f.Label1_Click(2);
    // Fleurs already exists under another case, so no second folder may appear in the list.
    reponses = {std::string("FLEURS")};
    f.Label1_Click(2);
    EXPECT_EQ(lignes(f.List1), (Noms{"Fleurs"}));
    reponses = {std::string("Arbres")};
    f.Label1_Click(2);
    EXPECT_EQ(lignes(f.List1), (Noms{"Arbres", "Fleurs"}));
    // Arbres sorts first, which puts Fleurs on row 1.
    f.List1.setListIndex(1);
    f.Label1_Click(3);
    EXPECT_FALSE(QDir(images + "/Nature/Fleurs").exists());
    EXPECT_TRUE(danscorbeille(images, "Fleurs"));
    EXPECT_EQ(lignes(f.List1), (Noms{"Arbres"}));
    // The refill after the deletion selects the first remaining folder, so the buttons still have
    // one to act on.
    EXPECT_EQ(f.List1.listIndex(), 0);
}

} // namespace
