// A newcomer's first hour with the tarvo program itself, on an empty data
// folder: the desk, the program editor, a new program from the bank's
// skeleton compiled and stored, found on the desk and run with one click,
// then quitting from the start chooser and finding it again at the next
// start. Driven with the real pointer and keyboard through the state file.
#include "tests/xvfb/premiereheure_x.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

class PremiereHeure : public EssaiTarvo
{
protected:
    QString banque(const QString& relatif) const
    {
        return donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/" + relatif;
    }

    // The choice box answered with its first button (the action).
    static void accepter(Tarvo& t, const QString& premier)
    {
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1")["texte"].toString().startsWith(premier); }))
            << premier.toStdString();
        ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    }
    // The message box read, then closed with Return.
    static QString lireMessage(Tarvo& t)
    {
        QString message;
        t.attendre([&] { return !(message = t.bloc("fmsgbox")["texte"].toString()).isEmpty(); });
        xvfb::touche("Return");
        t.attendre([&] { return t.bloc("fmsgbox").isEmpty(); });
        return message;
    }
    // The desk lists on the bank's "Root" row: the programs kept there.
    static void programmesRacine(Tarvo& t)
    {
        // One of the two start buttons, as the display mode places them.
        QString debut;
        ASSERT_TRUE(t.attendre([&] {
            for (const char* nom : {"Image4(3)", "Image4(29)"})
                if (t.montre(nom))
                    debut = nom;
            return !debut.isEmpty();
        }));
        ASSERT_TRUE(t.cliquer(debut));
        ASSERT_TRUE(t.cliquerLigne("Bbureau(0)", "Root"));
        ASSERT_TRUE(t.attendre([&] { return !t.ligne("Bbureau(1)", "Bureau").isEmpty(); }))
            << "the Root row opened no program list";
    }
};

} // namespace

TEST_F(PremiereHeure, ANewProgramIsStoredRunFromTheDeskAndFoundAfterARestart)
{
    {
        Tarvo t(donnees.path());
        auBureau(t);
        ASSERT_FALSE(HasFatalFailure());
        alEditeur(t);
        ASSERT_FALSE(HasFatalFailure());

        // The program manager's "Projet Vexo", "Nouveau": the bank's skeleton, named Essai.
        nouveauprogramme(t, "Essai");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(lireMessage(t).toStdString(), "Le logiciel est stock\xC3\xA9");
        EXPECT_TRUE(QFileInfo(banque("essai.bin")).isFile()) << "the new program was not stored";
        EXPECT_EQ(t.etat()["programme"].toString(), "essai");

        // "Encoder" compiles the script again, "Mise a jours" stores it.
        ASSERT_TRUE(t.cliquer("Image2(5)"));
        accepter(t, "Encoder");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] { return t.etat()["script"].toInt() == 10; }));
        const QDateTime avant = QFileInfo(banque("essai.bin")).lastModified();
        ASSERT_TRUE(t.cliquer("Image2(4)"));
        accepter(t, "Mise a jours");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(t.attendre([&] { return QFileInfo(banque("essai.bin")).lastModified() != avant; }))
            << "the program was not stored again";
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "premiere-heure-editeur");

        // Back to the desk (the title strip's button); the program is on the bank's Root.
        ASSERT_TRUE(t.cliquer("Image4(32)"));
        ASSERT_TRUE(t.attendre([&] { return t.montre("Picture3(41)"); }));
        programmesRacine(t);
        ASSERT_FALSE(HasFatalFailure());
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "premiere-heure-bureau");

        // One click runs it: its window shows, Escape closes it.
        ASSERT_TRUE(t.cliquerLigne("Bbureau(1)", "Essai"));
        ASSERT_TRUE(t.attendre([&] { return t.etat().contains("elements"); }, delaiDemarrage))
            << "the program's window did not open";
        QRect fenetre;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.etat()["fenetres"].toArray())
                if (v.toObject()["titre"].toString() == "TARVO")
                    fenetre = rectangle(v.toObject());
            return !fenetre.isEmpty();
        }));
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "premiere-heure-execution");
        xvfb::cliquer(fenetre.center());
        xvfb::touche("Escape");
        ASSERT_TRUE(t.attendre([&] { return xvfb::fenetreNommee("TARVO") == 0; }));

        // The side bar's way to the start chooser, then "Quitter": status 0.
        ASSERT_TRUE(t.cliquer("Image4(30)"));
        ASSERT_TRUE(t.cliquer("Label2(7)"));
        ASSERT_TRUE(t.cliquer("Bouton4", "Frmgadget"));
        EXPECT_EQ(t.fin(delai), std::optional<int>(0));
        EXPECT_FALSE(QFileInfo::exists(donnees.path() + "/Tarvo/Temp/fichier.tmp"));
    }

    // The next start finds it where it was left.
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    programmesRacine(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(t.ligne("Bbureau(1)", "Essai").isEmpty());
}

// The folders the editor and the desk open by default stand from the first
// start: a folder made in the bank before any program is there at once.
TEST_F(PremiereHeure, TheFirstStartMakesTheDefaultBankAndItsFoldersCanBeMade)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(QFileInfo(donnees.path() + QString("/Tarvo/data/vexo/vexo3/projet%1").arg(n)).isDir())
            << n;
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(0)"));
    ASSERT_TRUE(t.cliquer("xLabel3(0)"));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmrequete").isEmpty(); }));
    taper("Essais");
    xvfb::touche("Return");
    EXPECT_EQ(lireMessage(t).toStdString(), "Le r\xC3\xA9pertoire est cr\xC3\xA9"
                                            "e");
    EXPECT_TRUE(QFileInfo(banque("Essais")).isDir());
}

// "Quitter" in the start chooser reached from the editor's launcher ends
// the program cleanly, without touching the closed main window.
TEST_F(PremiereHeure, QuittingFromTheChooserReachedFromTheLauncherEndsWithStatusZero)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(9)"));
    ASSERT_TRUE(t.cliquer("Bouton4", "Frmgadget"));
    EXPECT_EQ(t.fin(delai), std::optional<int>(0));
}

// The note button at the window's right edge stands whole on the screen,
// and a click on it shows the memo notes; their own "x" hides them.
TEST_F(PremiereHeure, TheNoteButtonIsWholeOnTheScreenAndOpensTheNotes)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    QRect note;
    ASSERT_TRUE(t.attendre([&] { return !(note = t.rect("Bnote(0)")).isEmpty(); }));
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(note))
        << note.x() << "," << note.y() << " " << note.width() << "x" << note.height();
    xvfb::cliquer(note.center());
    EXPECT_TRUE(t.attendre([&] { return t.montre("Picture3(67)"); }));
    // The notes' own "x" hides them again.
    ASSERT_TRUE(t.cliquer("Bnote(1)"));
    EXPECT_TRUE(t.attendre([&] { return !t.montre("Picture3(67)"); }));
}
