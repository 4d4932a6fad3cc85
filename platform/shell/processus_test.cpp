#include "platform/shell/processus.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace
{

// The process exists and has not ended (a zombie has ended).
bool vivant(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray t = stat.readAll();
    const qsizetype fin = t.lastIndexOf(')');
    return fin >= 0 && t.size() > fin + 2 && t[fin + 2] != 'Z' && t[fin + 2] != 'X';
}

// Waits (at most a long while) for the process to be gone.
bool disparu(qint64 pid)
{
    QElapsedTimer chrono;
    chrono.start();
    while (vivant(pid) && chrono.elapsed() < 10000)
        QThread::msleep(10);
    return !vivant(pid);
}

// Stops the run once the program printed its process ids (one per line).
struct Pids {
    std::string texte;
    std::vector<qint64> liste(int n) const
    {
        std::vector<qint64> pids;
        for (const QString& l : QString::fromStdString(texte).split('\n', Qt::SkipEmptyParts))
            pids.push_back(l.trimmed().toLongLong());
        if (static_cast<int>(pids.size()) < n)
            return {};
        return pids;
    }
};

TEST(ShellProcessus, OutputIsCapturedAsItComes)
{
    std::string morceaux;
    processus::Options o;
    o.surSortie = [&](const std::string& m) { morceaux += m; };
    const processus::Resultat r = processus::executer("echo", {"bonjour", "d\xe9j\xe0 vu"}, o);
    EXPECT_EQ(r.fin, processus::Fin::Terminee);
    EXPECT_EQ(r.codeSortie, 0);
    EXPECT_EQ(r.sortie, "bonjour d\xe9j\xe0 vu\n");
    EXPECT_EQ(morceaux, r.sortie);

    const processus::Resultat erreurs = processus::executer("sh", {"-c", "echo un; echo deux >&2; exit 3"});
    EXPECT_EQ(erreurs.fin, processus::Fin::Terminee);
    EXPECT_EQ(erreurs.codeSortie, 3);
    EXPECT_EQ(erreurs.sortie, "un\ndeux\n");
}

TEST(ShellProcessus, CommandLinesAreSplitWithoutAShell)
{
    const processus::Resultat r = processus::executerLigne("printf \"%s|\" \"a b\" c\\\"d '$HOME;x'");
    EXPECT_EQ(r.fin, processus::Fin::Terminee);
    EXPECT_EQ(r.sortie, "a b|c\"d|'$HOME;x'|");

    processus::Options o;
    o.dossier = testenv::freshDir();
    EXPECT_EQ(processus::executer("pwd", {}, o).sortie, QDir(o.dossier).canonicalPath().toStdString() + "\n");

    // A Windows-style program path.
    const std::string sh = chemins::versWindows("/bin/sh");
    EXPECT_EQ(processus::executer(sh, {"-c", "echo ok"}).sortie, "ok\n");
}

TEST(ShellProcessus, ProgramsThatCannotStartAnswerFailure)
{
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/document.txt", "pas un programme"));
    for (const std::string& p :
         {std::string("tarvo-programme-qui-n-existe-pas"), std::string("/nulle/part/x"),
          chemins::versWindows(dossier + "/document.txt"), chemins::versWindows(dossier), std::string(),
          std::string("   ")}) {
        const processus::Resultat r = processus::executer(p, {});
        EXPECT_EQ(r.fin, processus::Fin::NonDemarree) << p;
        EXPECT_EQ(r.sortie, "") << p;
    }
    EXPECT_EQ(processus::executerLigne("").fin, processus::Fin::NonDemarree);
    EXPECT_FALSE(processus::demarrerDetache("tarvo-programme-qui-n-existe-pas", {}));
}

TEST(ShellProcessus, StopEndsTheProgramAndWhatItStarted)
{
    // sleep itself (exec), then a shell with a child in the background.
    Pids sortie;
    processus::Options o;
    o.surSortie = [&](const std::string& m) { sortie.texte += m; };
    o.arreter = [&] { return !sortie.liste(1).empty(); };
    processus::Resultat r = processus::executer("sh", {"-c", "echo $$; exec sleep 5"}, o);
    EXPECT_EQ(r.fin, processus::Fin::Arretee);
    ASSERT_EQ(sortie.liste(1).size(), 1u);
    EXPECT_TRUE(disparu(sortie.liste(1)[0]));

    sortie.texte.clear();
    o.arreter = [&] { return !sortie.liste(2).empty(); };
    r = processus::executer("sh", {"-c", "sleep 30 & echo $!; echo $$; wait"}, o);
    EXPECT_EQ(r.fin, processus::Fin::Arretee);
    const std::vector<qint64> pids = sortie.liste(2);
    ASSERT_EQ(pids.size(), 2u);
    EXPECT_TRUE(disparu(pids[0])) << "the background child is left";
    EXPECT_TRUE(disparu(pids[1]));
}

TEST(ShellProcessus, AProgramThatIgnoresThePoliteRequestIsKilled)
{
    Pids sortie;
    processus::Options o;
    o.graceMs = 200;
    o.surSortie = [&](const std::string& m) { sortie.texte += m; };
    o.arreter = [&] { return !sortie.liste(1).empty(); };
    const processus::Resultat r =
        processus::executer("sh", {"-c", "trap '' TERM; echo $$; while :; do sleep 1; done"}, o);
    EXPECT_EQ(r.fin, processus::Fin::Arretee);
    ASSERT_EQ(sortie.liste(1).size(), 1u);
    EXPECT_TRUE(disparu(sortie.liste(1)[0]));
}

TEST(ShellProcessus, TimeLimitStopsTheProgram)
{
    Pids sortie;
    processus::Options o;
    o.delaiMs = 3000;
    o.surSortie = [&](const std::string& m) { sortie.texte += m; };
    const processus::Resultat r = processus::executer("sh", {"-c", "echo $$; exec sleep 30"}, o);
    EXPECT_EQ(r.fin, processus::Fin::DelaiDepasse);
    ASSERT_EQ(sortie.liste(1).size(), 1u);
    EXPECT_TRUE(disparu(sortie.liste(1)[0]));
}

} // namespace
