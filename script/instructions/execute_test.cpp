// EXECUTE: captured output, a long program that leaves the window alive, the
// stop that ends the program, ending programs by their exact name, and the
// confinement of programs fetched from the web.
#include <QFile>
#include <QTimer>

#include <csignal>

#include "platform/shell/processus.h"
#include "script/instructions/essaissysteme.h"

namespace
{

class Execute : public essaissysteme::Fixture
{
protected:
    // A shell script of the test's folder, made executable; its Windows path.
    std::string programme(const std::string& nom, const std::string& corps)
    {
        std::string chemin = base + "\\" + nom;
        fichiers::ecrire(chemin, "#!/bin/sh\n" + corps);
        QFile::setPermissions(chemins::versLocal(chemin),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return chemin;
    }
};

TEST_F(Execute, CaptureSansAffichage)
{
    ASSERT_EQ(lancer("EXECUTE(A, 0, 0, echo bonjour, r$)\nEXECUTE(F, f)"), 0);
    EXPECT_EQ(essais::texte("r$"), "bonjour\n");
    EXPECT_EQ(essais::nombre("f"), 0);
    EXPECT_TRUE(hote.ecritures.empty());
}

TEST_F(Execute, ProgrammeIntrouvableDonneUnTexteVide)
{
    ASSERT_EQ(lancer("EXECUTE(A, 0, 0, programme-qui-n-existe-pas, r$)"), 0);
    EXPECT_EQ(essais::texte("r$"), "");
}

// A program that runs for a while: the window's events go on meanwhile, and
// a multi-line text element shows the output as it grows.
TEST_F(Execute, ProgrammeLongAfficheSansFiger)
{
    hote.derniers[49] = 2;
    int tics = 0;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] { ++tics; });
    minuterie.start(50);
    std::string prog = programme("long.sh", "echo un\nsleep 1\necho deux\n");
    ASSERT_EQ(lancer("EXECUTE(A, 3, 7, " + prog + ", r$)"), 0);
    EXPECT_EQ(essais::texte("r$"), "un\ndeux\n");
    EXPECT_GT(tics, 3);
    ASSERT_FALSE(hote.ecritures.empty());
    EXPECT_EQ(hote.ecritures.front(), "un\n");
    EXPECT_EQ((hote.textes[{49, 2}]), "un\ndeux\n");
}

// The stop request (set by an event while the capture waits) ends the program.
TEST_F(Execute, ArretTermineLeProgramme)
{
    std::string pid = base + "\\pid";
    QTimer::singleShot(300, [] { Vexo::arretconsole = -1; });
    std::string prog =
        programme("dort.sh", "echo $$ > '" + chemins::versLocal(pid).toStdString() + "'\nexec sleep 60\n");
    ASSERT_EQ(lancer("EXECUTE(A, 0, 0, " + prog + ", r$)\nEXECUTE(F, f)"), 0);
    EXPECT_EQ(essais::nombre("f"), 1);
    std::string texte;
    ASSERT_TRUE(fichiers::lire(pid, texte));
    pid_t p = static_cast<pid_t>(std::stoi(texte));
    EXPECT_NE(::kill(p, 0), 0) << "le programme tourne encore";
    // A capture clears an earlier stop request when it starts.
    ASSERT_EQ(lancer("EXECUTE(E)\nEXECUTE(A, 0, 0, echo x, r$)\nEXECUTE(F, f)"), 0);
    EXPECT_EQ(essais::texte("r$"), "x\n");
    EXPECT_EQ(essais::nombre("f"), 0);
}

TEST_F(Execute, AttendreLaFinDUnProgramme)
{
    std::string marque = base + "\\fait";
    std::string script =
        programme("prog.sh", "sleep 0.3\necho > '" + chemins::versLocal(marque).toStdString() + "'\n");
    // With arguments no file has the whole name: nothing runs.
    ASSERT_EQ(lancer("EXECUTE(B, " + script + " x)"), 0);
    EXPECT_FALSE(fichiers::existe(marque));
    ASSERT_EQ(lancer("EXECUTE(B, " + script + ")"), 0);
    EXPECT_TRUE(fichiers::existe(marque));
}

// Ending by name: the exact program name, this user's processes only.
TEST_F(Execute, TerminerParNomExact)
{
    std::string copie = base + "\\tarvoessaidort";
    ASSERT_TRUE(fichiers::copier(chemins::versWindows("/bin/sleep"), copie));
    QFile::setPermissions(chemins::versLocal(copie), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(processus::demarrerDetache(copie, {"30"}));
    ASSERT_EQ(lancer("EXECUTE(D, tarvoessaido, a)\nEXECUTE(D, , b)"), 0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
    Vexo::programmeconfine = true;
    ASSERT_EQ(lancer("EXECUTE(D, tarvoessaidort, c)"), 0);
    EXPECT_EQ(essais::nombre("c"), 0);
    Vexo::programmeconfine = false;
    ASSERT_EQ(lancer("EXECUTE(D,  tarvoessaidort , d)"), 0);
    EXPECT_EQ(essais::nombre("d"), 1);
}

TEST_F(Execute, ProgrammeConfineNeLanceRien)
{
    Vexo::programmeconfine = true;
    ASSERT_EQ(lancer("EXECUTE(A, 0, 0, echo bonjour, r$)"), 0);
    EXPECT_EQ(essais::texte("r$"), "");
}

} // namespace
