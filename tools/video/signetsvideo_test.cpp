/*
 * Checks reading and writing of the bookmarks on a real file in a temporary directory: raw text is
 * written and read as pairs, then a list is written and its text compared character for character.
 * Each test has its own fixture, so it starts with an empty directory.
 */
#include "tools/video/signetsvideo.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

class SignetsVideo : public ::testing::Test
{
protected:
    QTemporaryDir d;
    std::string fichier() const { return chemins::versWindows(d.path()) + "\\adrvideo.dat"; }
};

TEST_F(SignetsVideo, Lecture)
{
    const struct {
        const char* nom;
        std::string contenu;
        std::vector<std::pair<std::string, std::string>> attendu;
    } cas[] = {
        {"pairs",
         "C:\\Films\r\nmes films\r\nD:\\Clips\r\n  Concerts \r\n",
         {{"C:\\Films", "Mes films"}, {"D:\\Clips", "Concerts"}}},
        {"empty path skipped alone", "\r\nC:\\Films\r\nfilms\r\n", {{"C:\\Films", "Films"}}},
        {"LF alone", "C:\\A\nun\n", {{"C:\\A", "Un"}}},
        {"last label missing", "C:\\A\r\n", {{"C:\\A", ""}}},
    };
    // The cases share one file, rewritten in full before each reading.
    for (const auto& c : cas) {
        ASSERT_TRUE(fichiers::ecrire(fichier(), c.contenu));
        std::vector<std::pair<std::string, std::string>> lu;
        for (const SignetVideo& s : liresignetsvideo(fichier()))
            lu.emplace_back(s.chemin, s.libelle);
        EXPECT_EQ(lu, c.attendu) << c.nom;
    }
    // The last case leaves its file behind; it is removed so that the final reading meets a
    // missing file.
    fichiers::supprimerFichier(fichier());
    EXPECT_TRUE(liresignetsvideo(fichier()).empty());
}

// 66 pairs in the file: the 66th is ignored.
TEST_F(SignetsVideo, SoixanteCinqAuPlus)
{
    std::string contenu;
    for (int i = 0; i < 66; ++i)
        contenu += "C:\\V" + std::to_string(i) + "\r\nv" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(fichiers::ecrire(fichier(), contenu));
    const std::vector<SignetVideo> s = liresignetsvideo(fichier());
    ASSERT_EQ(s.size(), 65u);
    // The numbering starts at V0, so the 65th and last bookmark kept is V64.
    EXPECT_EQ(s.back().chemin, "C:\\V64");
}

// Written back as pairs of CR LF lines; none removes the file.
TEST_F(SignetsVideo, Ecriture)
{
    ASSERT_TRUE(ecriresignetsvideo(fichier(), {{"C:\\Films", "Films"}, {"D:\\X", "X"}}));
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(fichier(), contenu));
    EXPECT_EQ(contenu, "C:\\Films\r\nFilms\r\nD:\\X\r\nX\r\n");
    // Hidden entries are listed as well, so a working file left beside the target by the
    // replacement would make the comparison fail.
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"adrvideo.dat"});
    ASSERT_TRUE(ecriresignetsvideo(fichier(), {}));
    EXPECT_FALSE(fichiers::existe(fichier()));
}
