#include "tools/finder/renommage.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

using Liste = std::vector<std::string>;

// The options ticked, each by its letter with its text: N(umber),
// P(refix), S(eparator), F (suffix), T(itle), E (removal); the number has
// no text.
OptionsLot options(std::initializer_list<std::pair<char, const char*>> choix)
{
    const struct {
        char lettre;
        bool OptionsLot::*cochee;
        std::string OptionsLot::*texte;
    } champs[] = {
        {'N', &OptionsLot::numeroter, nullptr},
        {'P', &OptionsLot::prefixe, &OptionsLot::texteprefixe},
        {'S', &OptionsLot::separateur, &OptionsLot::texteseparateur},
        {'F', &OptionsLot::suffixe, &OptionsLot::textesuffixe},
        {'T', &OptionsLot::titre, &OptionsLot::textetitre},
        {'E', &OptionsLot::effacer, &OptionsLot::texteeffacer},
    };
    OptionsLot o;
    for (const auto& [option, texte] : choix)
        for (const auto& c : champs)
            if (c.lettre == option) {
                o.*c.cochee = true;
                if (c.texte)
                    o.*c.texte = texte;
            }
    return o;
}

} // namespace

TEST(Renommage, NewNamesFromTheSixOptions)
{
    const Liste deux{"Photo.JPG", "plage.png"};
    struct Cas {
        OptionsLot o;
        Liste noms, attendus;
    };
    const Cas cas[] = {
        {options({{'N', ""}, {'P', "Vacances"}, {'S', "-"}, {'F', "2022"}}),
         deux,
         {"0-Vacances-Photo-2022.JPG", "1-Vacances-plage-2022.png"}},
        {options({{'N', ""}, {'P', "Vacances"}, {'S', "-"}, {'F', "2022"}, {'T', "Ete"}}),
         deux,
         {"0-Vacances-Ete-2022.JPG", "1-Vacances-Ete-2022.png"}},
        {options({{'N', ""}}), deux, {"0Photo.JPG", "1plage.png"}},
        {options({{'N', ""}, {'S', "-"}}), {"Photo.JPG"}, {"0-Photo.JPG"}},
        {options({{'F', "2022"}, {'S', "-"}}), {"Photo.JPG"}, {"Photo-2022.JPG"}},
        {options({{'T', ""}}), {"Photo.JPG"}, {".JPG"}},
        {options({{'F', "2022"}, {'S', "-"}, {'T', ""}}), {"Photo.JPG"}, {"-2022.JPG"}},
        {options({{'N', ""}}), {"readme"}, {"0readme"}},
        {options({{'P', "  Ete  "}, {'S', " - "}}), {" Photo.JPG "}, {"Ete-Photo.JPG"}},
        {options({{'P', "Ete"}}), {"Photo.JPG"}, {"EtePhoto.JPG"}},
        {options({{'S', "-"}, {'E', "JP"}}), {"Photo.JPG"}, {"Photo.G"}},
        {options({{'S', "-"}, {'E', "jp"}}), {"Photo.JPG"}, {"Photo.JPG"}},
        {options({{'S', "-"}, {'E', "  "}}), {"Photo.JPG"}, {"Photo.JPG"}},
        {options({{'N', ""}, {'E', "o"}}), {"Photo.JPG", "oo"}, {"0Pht.JPG", "1"}},
        {options({{'N', ""}, {'E', "0"}}), {"0"}, {""}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nomslot(c.o, c.noms), c.attendus) << c.noms.front();
}

TEST(Renommage, TheRemovalAloneDoesNotLetARunGo)
{
    EXPECT_FALSE(lotpermis(options({{'E', "x"}})));
    EXPECT_FALSE(lotpermis(options({})));
    for (char option : {'N', 'P', 'S', 'F', 'T'})
        EXPECT_TRUE(lotpermis(options({{option, ""}}))) << option;
}

// A new name already taken, or one left empty, is skipped: the file and
// its path stay; the others are renamed.
TEST(Renommage, RenamesNeverReplaceAndEmptyNamesAreSkipped)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    for (const char* nom : {"a.txt", "b.txt", "c.txt", "pris.txt"}) {
        QFile f(d.path() + "/" + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nom);
    }
    const std::string w = chemins::versWindows(d.path()) + "\\";
    Liste chemins{w + "a.txt", w + "b.txt", w + "c.txt"};
    EXPECT_EQ(renommerlot(chemins, {"neuf.txt", "pris.txt", "  "}), 2);
    EXPECT_EQ(chemins, (Liste{w + "neuf.txt", w + "b.txt", w + "c.txt"}));
    QFile pris(d.path() + "/pris.txt");
    ASSERT_TRUE(pris.open(QIODevice::ReadOnly));
    EXPECT_EQ(pris.readAll(), "pris.txt");
    for (const char* nom : {"neuf.txt", "b.txt", "c.txt"})
        EXPECT_TRUE(QFile::exists(d.path() + "/" + nom)) << nom;
    EXPECT_FALSE(QFile::exists(d.path() + "/a.txt"));
}

// Within one run, a name given earlier counts as taken, in any case.
TEST(Renommage, ARunSeesTheNamesItGave)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    for (const char* nom : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        QFile f(d.path() + "/" + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nom);
    }
    const std::string w = chemins::versWindows(d.path()) + "\\";
    Liste chemins{w + "a.txt", w + "b.txt", w + "c.txt", w + "d.txt"};
    EXPECT_EQ(renommerlot(chemins, {"Neuf.txt", "NEUF.TXT", "A.TXT", "a.txt"}), 2);
    EXPECT_EQ(chemins, (Liste{w + "Neuf.txt", w + "b.txt", w + "A.TXT", w + "d.txt"}));
    QStringList noms = QDir(d.path()).entryList(QDir::Files);
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"A.TXT", "Neuf.txt", "b.txt", "d.txt"}));
    QFile a(d.path() + "/A.TXT");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "c.txt");
}

// A run over two folders in turn, with accented names and a folder among
// its entries: each name is given in its own folder, a folder renamed
// takes its files with it, and a file named after it under its old path
// is no longer found; the run's folder renamed, its old path leads to
// the folder that answers to it now.
TEST(Renommage, ARunOverFoldersInTurnRenamesEachInItsOwn)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    for (const char* nom :
         {"un/a.txt", "deux/b.txt", "un/\xC3\xA9t\xC3\xA9.txt", "deux/c.txt", "un/sous/x.txt"}) {
        const QString chemin = d.path() + "/" + QString::fromUtf8(nom);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nom);
    }
    const std::string w = chemins::versWindows(d.path()) + "\\";
    Liste chemins{w + "un\\a.txt", w + "deux\\b.txt", w + "un\\\xE9t\xE9.txt",
                  w + "un\\sous",  w + "deux\\c.txt", w + "un\\sous\\x.txt"};
    EXPECT_EQ(renommerlot(chemins, {"1.txt", "2.txt", "\xC9T\xC9 3.txt", "dessous", "4.txt", "5.txt"}), 1);
    EXPECT_EQ(chemins, (Liste{w + "un\\1.txt", w + "deux\\2.txt", w + "un\\\xC9T\xC9 3.txt",
                              w + "un\\dessous", w + "deux\\4.txt", w + "un\\sous\\x.txt"}));
    const auto noms = [&](const char* dossier) {
        QStringList l = QDir(d.path() + "/" + dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        l.sort();
        return l;
    };
    EXPECT_EQ(noms("un"), (QStringList{"1.txt", "dessous", QString::fromUtf8("ÉTÉ 3.txt")}));
    EXPECT_EQ(noms("deux"), (QStringList{"2.txt", "4.txt"}));
    EXPECT_EQ(noms("un/dessous"), QStringList{"x.txt"});

    // The run's folder itself renamed: a later name of its old path is
    // found in the folder that answers to it now, and given there.
    QTemporaryDir e;
    ASSERT_TRUE(e.isValid());
    for (const char* nom : {"un/a.txt", "UN/b.txt"}) {
        QDir().mkpath(e.path() + "/" + QFileInfo(nom).path());
        QFile f(e.path() + "/" + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string v = chemins::versWindows(e.path()) + "\\";
    Liste autres{v + "un\\a.txt", v + "un", v + "un\\b.txt"};
    EXPECT_EQ(renommerlot(autres, {"1.txt", "trois", "2.txt"}), 0);
    EXPECT_TRUE(QFile::exists(e.path() + "/trois/1.txt"));
    EXPECT_TRUE(QFile::exists(e.path() + "/UN/2.txt"));
}

// A run's folder reached through a link that lives in it (x/up leading
// to x's parent, the folder spelled x\up\x): once that link is renamed,
// the folder's old path leads nowhere, and a later file named by it is not
// found.
TEST(Renommage, ARunThroughALinkItRenamesLosesTheFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    ASSERT_TRUE(QDir(d.path()).mkdir("x"));
    for (const char* nom : {"x/a.txt", "x/b.txt"}) {
        QFile f(d.path() + "/" + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link("..", d.path() + "/x/up"));
    const std::string w = chemins::versWindows(d.path()) + "\\x\\up\\x\\";
    Liste chemins{w + "a.txt", w + "up", w + "b.txt"};
    EXPECT_EQ(renommerlot(chemins, {"1.txt", "haut", "2.txt"}), 1);
    EXPECT_EQ(chemins, (Liste{w + "1.txt", w + "haut", w + "b.txt"}));
    QStringList noms =
        QDir(d.path() + "/x").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"1.txt", "b.txt", "haut"}));
}
