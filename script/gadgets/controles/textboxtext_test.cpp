// TEXTBOXTEXT on the real window: every letter's operands, the text tests
// and their firing, replacement, and the text files of Z.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/forms/textbox.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/instructions/instructionssysteme.h"
#include "script/runwindow/genres.h"

namespace
{

class TextBoxText : public essaisgadgets::Fixture
{
protected:
    // Box 1 of the sheet exists first: "Total 10", tag 20:3.
    TextBoxText()
    {
        debut = "TEXTBOXTEXT(A, 0, 1, 10, 20, 200, 80, Arial, 10,Total 10, 0, 1, 1, 16777215, 0, 20, 3)\n";
    }
    forms::TextBox* boite(int n, int conteneur = 0)
    {
        // Container 0 is the sheet; any other value gives the window's twin kind.
        return f.element<forms::TextBox>(conteneur == 0 ? Vexo::genres::text : Vexo::genres::ftext, n);
    }
    QString chemin(const QString& nom) const { return temporaire.filePath(nom); }
    static QByteArray lire(const QString& fichier)
    {
        QFile f(fichier);
        // The marker text tells a file that cannot be opened from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static void ecrire(const QString& fichier, const QByteArray& contenu)
    {
        QFile f(fichier);
        // ASSERT_TRUE needs a function returning void, and it leaves this helper only: the calling
        // test goes on. The file is closed on return, so its bytes are on disk before a script
        // reads them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
};

TEST_F(TextBoxText, EveryLetterLeavesTheNextStatementItsPlace)
{
    // G ignores letter case, so TOTAL is found in "Total 10", and H reads 0 because that text
    // starts with a letter. S asks for a different text and U gets 0, so neither fires.
    verifier({
        {"TEXTBOXTEXT(B, 0, 1, 0)", {}},
        {"TEXTBOXTEXT(C, 0, 1, 1)", {}},
        {"TEXTBOXTEXT(D, 0, 1, 5, 6, 70, 80)", {}},
        {"TEXTBOXTEXT(E, 0, 1,abc)", {}},
        {"TEXTBOXTEXT(F, 0, 1, 2.5)", {}},
        {"TEXTBOXTEXT(G, 0, 1, 2,TOTAL, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(H, 0, 1, r)", {{"r", 0}}},
        {"TEXTBOXTEXT(I, 0, 1, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(J, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 200}, {"d", 80}}},
        {"TEXTBOXTEXT(K, 0, 1, t$)", {}},
        {"TEXTBOXTEXT(L, 0, 1, 1, 255)", {}},
        {"TEXTBOXTEXT(M, 0, 1, 0)", {}},
        {"TEXTBOXTEXT(N, 0, 1, 0)", {}},
        {"TEXTBOXTEXT(O, 0, 1, 2)", {}},
        {"TEXTBOXTEXT(P, 0, 1, Arial, 12, 2, 1)", {}},
        {"TEXTBOXTEXT(Q, 0, 1, 30, 4)", {}},
        {"TEXTBOXTEXT(R, 0, 1, a, b)", {{"a", 20}, {"b", 3}}},
        {"TEXTBOXTEXT(S, 0, 1, 1,Total 10)", {}},
        {"TEXTBOXTEXT(T, 0, 1, 2, 5)", {}},
        {"TEXTBOXTEXT(U, 0, 1, 0)", {}},
        {"TEXTBOXTEXT(V, 0, 1,a,b)", {}},
        {"TEXTBOXTEXT(W, 0, 1, 0)", {}},
        {"TEXTBOXTEXT(X, 0, 1, 1)", {}},
        {"TEXTBOXTEXT(Y, 0, 1, 5)", {}},
        {"TEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\absent.txt, r)", {{"r", 0}}},
    });
}

TEST_F(TextBoxText, SettingsOfTheBoxes)
{
    // O limits 9 to 2, and Y limits 70000 to 65535 and -1 to 0, which is no limit. Style 4 of P is
    // the underline.
    ASSERT_TRUE(
        lancer("TEXTBOXTEXT(E, 0, 2,  garde  )\nTEXTBOXTEXT(A, 1, 2, 5, 5, 90, 40, Arial, 9,  coupe  , 2, 0, "
               "0, 0, 65535, 0, 0)\nTEXTBOXTEXT(F, 0.6, 3.7, 8)\nTEXTBOXTEXT(F, 0.5, 3.7, 9)\n"
               "TEXTBOXTEXT(M, 0, 1, 0)\nTEXTBOXTEXT(N, 0, 1, 0)\nTEXTBOXTEXT(O, 0, 1, 9)\n"
               "TEXTBOXTEXT(Y, 0, 1, 70000)\nTEXTBOXTEXT(Y, 0, 2, -1)\nTEXTBOXTEXT(X, 0, 2, 1)\n"
               "TEXTBOXTEXT(W, 0, 2, 0)\nTEXTBOXTEXT(P, 0, 2, Arial, 12, 4, 1)\n"));
    EXPECT_EQ(boite(2)->text(), "  garde  ");
    EXPECT_EQ(boite(2, 1)->text(), "coupe");
    EXPECT_EQ(boite(2, 1)->alignment(), 2);
    EXPECT_EQ(boite(2, 1)->foreColor(), 65535u);
    EXPECT_TRUE(boite(2, 1)->multiLine());
    EXPECT_EQ(boite(3, 1)->text(), "8"); // the window, box 3.7 truncated
    EXPECT_EQ(boite(3)->text(), "9");
    EXPECT_EQ(boite(1)->borderStyle(), 0);
    EXPECT_EQ(boite(1)->appearance(), 0);
    EXPECT_EQ(boite(1)->alignment(), 2);
    EXPECT_EQ(boite(1)->maxLength(), 65535);
    EXPECT_EQ(boite(2)->maxLength(), 0);
    EXPECT_EQ(boite(2)->passwordChar(), "*");
    EXPECT_FALSE(boite(2)->enabled());
    EXPECT_TRUE(boite(2)->font().underline());
    // The script never names box 0, so its scroll bars and font are those it starts with.
    EXPECT_EQ(boite(0)->scrollBars(), 2);
    EXPECT_EQ(boite(0)->font().name(), "MS Sans Serif");
}

TEST_F(TextBoxText, TestsOfTheText)
{
    // "al 1" lies across the blank of "total 10", and mode 9 is limited to 2, the search inside
    // the text. Box 5 is made empty by G itself: mode 2 turns an empty box down even for an empty
    // text, while mode 0 finds the two equal.
    verifier({
        {"TEXTBOXTEXT(E, 0, 1,abc)\nTEXTBOXTEXT(G, 0, 1, 0,ABC, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(E, 0, 1,abc)\nTEXTBOXTEXT(G, 0, 1, 1,ABC, r)", {{"r", 0}}},
        {"TEXTBOXTEXT(G, 0, 1, 2,AL 1, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(G, 0, 1, 9,tal, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(G, 0, 1, 2,, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(G, 0, 5, 2,, r)", {{"r", 0}}},
        {"TEXTBOXTEXT(G, 0, 5, 0,, r)", {{"r", 1}}},
        {"TEXTBOXTEXT(E, 0, 1,  12.5abc)\nTEXTBOXTEXT(H, 0, 1, r)", {{"r", 12.5}}},
        {"TEXTBOXTEXT(E, 0, 1,abc)\nTEXTBOXTEXT(H, 0, 1, r)", {{"r", 0}}},
    });
}

// S, T and U fire the tag as a nested call; the statement after them runs
// when the called block returns.
TEST_F(TextBoxText, FiringTheTag)
{
    const std::string appele = "SUBROUTINE(3)\nappels = appels + 1\nENDSUB(A)\n";
    // With 10 on both sides, comparisons 1, 4 and 5 hold and 0, 2 and 3 do not. An empty box
    // counts as 0, and 10.5 keeps its fraction, so it does not equal 10.
    verifier(
        {
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 0, 10)", {{"appels", 0}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 1, 10)", {{"appels", 1}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 2, 10)", {{"appels", 0}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 3, 10)", {{"appels", 0}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 4, 10)", {{"appels", 1}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 5, 10)", {{"appels", 1}}},
            {"TEXTBOXTEXT(E, 0, 1,)\nTEXTBOXTEXT(T, 0, 1, 1, 0)", {{"appels", 1}}},
            {"TEXTBOXTEXT(E, 0, 1,10)\nTEXTBOXTEXT(T, 0, 1, 1, 10.5)", {{"appels", 0}}},
            {"TEXTBOXTEXT(S, 0, 1, 0,TOTAL 10)", {{"appels", 1}}},
            {"TEXTBOXTEXT(S, 0, 1, 1,TOTAL 10)", {{"appels", 0}}},
            {"TEXTBOXTEXT(S, 0, 2, 0,)", {{"appels", 0}}}, // box 2 matches but keeps "0:0"
            {"TEXTBOXTEXT(U, 0, 1, 1)", {{"appels", 1}}},
            {"TEXTBOXTEXT(U, 0, 1, 0)", {{"appels", 0}}},
            {"TEXTBOXTEXT(Q, 0, 1, 25, 3)\nTEXTBOXTEXT(U, 0, 1, 1)", {{"appels", 1}}},
        },
        {appele});
    // Tag 650:3 names no script of the store, so firing it ends the run and `lancer` returns
    // false.
    EXPECT_FALSE(lancer("TEXTBOXTEXT(Q, 0, 1, 650, 3)\nTEXTBOXTEXT(U, 0, 1, 1)\n"));
    EXPECT_EQ(dernierEtat(), 5);
}

TEST_F(TextBoxText, Replacements)
{
    // In "Aaa" the capital stays, since V respects letter case. An empty search text changes
    // nothing. "aaaa" gives "aa" because the search resumes after each match and does not look at
    // what it has put in; repeated passes would end at "a".
    ASSERT_TRUE(lancer("TEXTBOXTEXT(E, 0, 1,Aaa)\nTEXTBOXTEXT(V, 0, 1,a,b)\nTEXTBOXTEXT(E, 0, 2,xyz)\n"
                       "TEXTBOXTEXT(V, 0, 2,,b)\nTEXTBOXTEXT(E, 0, 3,aaaa)\nTEXTBOXTEXT(V, 0, 3,aa,a)\n"));
    EXPECT_EQ(boite(1)->text(), "Abb");
    EXPECT_EQ(boite(2)->text(), "xyz");
    EXPECT_EQ(boite(3)->text(), "aa");
}

TEST_F(TextBoxText, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g"};
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nTEXTBOXTEXT(D, 0, 1, 30, 5, 50, 20)\nTEXTBOXTEXT(J, 0, 1, g, h, "
                            "i, j)\nENDSUB(A)\n"}));
    // The offset must be in place before the event, when D runs: 30 + 1280 puts the box at 1310,
    // and J answers 30 again.
    Vexo::decalagepage = 2 * 640;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 30);
    EXPECT_EQ(boite(1)->left(), 1310);
}

// Z loads files of 2..65000 bytes less a final line end, appends in mode
// 2, and saves the text with CR LF.
TEST_F(TextBoxText, FilesOfEverySize)
{
    // The sizes sit on both sides of the limits: 1 byte is refused, 2 bytes (a bare CR LF) load as
    // an empty text, 64998 + 2 = 65000 is the largest accepted and 65001 is refused. The limit
    // counts the line end that is then dropped.
    ecrire(chemin("un.txt"), "x");
    ecrire(chemin("deux.txt"), "\r\n");
    ecrire(chemin("lf.txt"), "ligne\n");
    ecrire(chemin("fin.txt"), "abc");
    ecrire(chemin("grand.txt"), QByteArray(64998, 'a') + "\r\n");
    ecrire(chemin("trop.txt"), QByteArray(65001, 'a'));
    suivis = {"r"};
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\un.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\deux.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\lf.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\fin.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 2,  TEMP:\\fin.txt  , r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\grand.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,TEMP:\\trop.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,, r)\nENDSUB(A)\n"}));
    // The order of the rows matters, as they share box 1. Script 60 appends to the "abc" that 50
    // loaded, from a path with blanks around it, and 80 (file too large) and 90 (empty path) must
    // leave the text of 70 as it was.
    const struct {
        int script;
        double resultat;
        std::string texte;
    } cas[] = {
        {20, 0, "Total 10"},
        {30, 1, ""},
        {40, 1, "ligne"},
        {50, 1, "abc"},
        {60, 1, "abcabc"},
        {70, 1, std::string(64998, 'a')},
        {80, 0, std::string(64998, 'a')},
        {90, 0, std::string(64998, 'a')},
    };
    for (const auto& c : cas) {
        f.lancerevenement(c.script, 1);
        EXPECT_EQ(dernier("r"), c.resultat) << c.script;
        EXPECT_EQ(boite(1)->text(), c.texte) << c.script;
    }
}

TEST_F(TextBoxText, SaveAndLoadKeepWindows1252Text)
{
    suivis = {"r"};
    // The window's box 0 saves and the sheet's box 1 loads, with the drive and the name in another
    // letter case. Both must lead to the same file, found on disk as notes.txt.
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nTEXTBOXTEXT(Z, 1, 0, 0,TEMP:\\Notes.txt, r)\nENDSUB(A)\n",
                            "SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 1,temp:\\notes.TXT, r)\nENDSUB(A)\n"}));
    // Single Windows-1252 bytes, which UTF-8 would write as several. A hex escape runs on through
    // any hex digit, so the character after each one matters: here a blank or `u` ends it.
    const std::string texte = "Caf\xE9 \x80 \x9Cuvre\r\nseconde ligne";
    f.element<forms::TextBox>(Vexo::genres::ftext, 0)->setText(texte);
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("r"), 1);
    EXPECT_EQ(lire(chemin("notes.txt")), QByteArray::fromStdString(texte + "\r\n"));
    f.lancerevenement(30, 1);
    EXPECT_EQ(dernier("r"), 1);
    // The load removes the CR LF that the save added and keeps the one between the two lines.
    EXPECT_EQ(boite(1)->text(), texte);
}

namespace
{
// Makes a folder refuse new files, for root too (the immutable flag where
// the file system has it); undone when it goes.
class DossierFige
{
public:
    explicit DossierFige(const QString& dossier) : dossier_(dossier)
    {
        ::chmod(QFile::encodeName(dossier).constData(), 0555);
        // Root is not held back by the mode bits, so the folder is tried again after the chmod,
        // and the flag is set only if a file can still be made.
        if (accepte())
            changerdrapeau(true);
    }
    ~DossierFige()
    {
        // The flag goes first: an immutable folder refuses a change of mode. Clearing it when it
        // was never set changes nothing. Without this the temporary folder could not be emptied
        // after the test.
        changerdrapeau(false);
        ::chmod(QFile::encodeName(dossier_).constData(), 0755);
    }
    // Whether a new file can still be made in it.
    bool accepte() const
    {
        QFile essai(dossier_ + "/essai");
        // Really making a file answers for the current user and file system, which reading the
        // mode bits would not. The trial file is removed at once, so the folder's listing stays as
        // it was.
        const bool ouvert = essai.open(QIODevice::WriteOnly);
        if (ouvert)
            essai.remove();
        return ouvert;
    }

private:
    void changerdrapeau(bool fige)
    {
        const int fd = ::open(QFile::encodeName(dossier_).constData(), O_RDONLY | O_DIRECTORY);
        // Failures here are silent, as is a refused ioctl below, so a caller must ask `accepte` to
        // learn whether the folder is really locked.
        if (fd < 0)
            return;
        int drapeaux = 0;
        // The flags are read first so that the folder's other flags are written back unchanged.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux = fige ? drapeaux | FS_IMMUTABLE_FL : drapeaux & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
        }
        ::close(fd);
    }
    QString dossier_;
};
} // namespace

TEST_F(TextBoxText, AFailedSaveAnswers0AndKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(temporaire.path()).mkdir("fige"));
    // The old file must exist before the folder is locked, since `ecrire` could not make it
    // afterwards.
    ecrire(chemin("fige/notes.txt"), "ancien\r\n");
    suivis = {"r"};
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 0,TEMP:\\fige\\notes.txt, r)\nENDSUB(A)\n"}));
    {
        // The inner block ends the lock before the checks, and the destructor also runs when
        // GTEST_SKIP returns from the test.
        DossierFige fige(chemin("fige"));
        if (fige.accepte())
            GTEST_SKIP() << "this file system lets the folder take new files";
        f.lancerevenement(20, 1);
    }
    EXPECT_EQ(dernier("r"), 0);
    EXPECT_EQ(lire(chemin("fige/notes.txt")), "ancien\r\n");
    // A save goes through a temporary file beside the target, so the listing shows that the failed
    // one left nothing behind.
    EXPECT_EQ(QDir(chemin("fige")).entryList(QDir::Files), QStringList({"notes.txt"}));
}

// A confined program saves only where it may write: not in a folder of
// the user's own.
TEST_F(TextBoxText, AConfinedProgramSavesOnlyWhereAllowed)
{
    QTemporaryDir ailleurs;
    // The script needs the path in Windows form, as a program would write it.
    const std::string dehors = chemins::versWindows(ailleurs.filePath("dehors.txt"));
    suivis = {"r", "s"};
    // Both saves are in one block: the refused one answers 0 and lets the block go on to the
    // allowed one.
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nTEXTBOXTEXT(Z, 0, 1, 0," + dehors +
                            ", r)\nTEXTBOXTEXT(Z, 0, 1, 0,TEMP:\\dedans.txt, s)\nENDSUB(A)\n"}));
    Vexo::programmeconfine = true;
    f.lancerevenement(20, 1);
    // `programmeconfine` is global and would confine the tests that follow. No assertion stands
    // between the two settings, so the reset is not skipped by an early return.
    Vexo::programmeconfine = false;
    EXPECT_EQ(dernier("r"), 0);
    EXPECT_FALSE(QFile::exists(ailleurs.filePath("dehors.txt")));
    EXPECT_EQ(dernier("s"), 1);
    EXPECT_EQ(lire(chemin("dedans.txt")), "Total 10\r\n");
}

TEST_F(TextBoxText, ATextLiteralAsDestinationIsAnError)
{
    // With no blank after the comma, `texte` is a literal and not a variable K could fill, so the
    // run stops with state 1.
    EXPECT_FALSE(lancer("TEXTBOXTEXT(K, 0, 1,texte)\n"));
    EXPECT_EQ(Vexo::etatexec, 1);
}

} // namespace
