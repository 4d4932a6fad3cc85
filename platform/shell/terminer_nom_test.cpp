#include "platform/shell/terminer_nom.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace
{

TEST(ShellTerminerNom, EndsOnlyProcessesOfExactlyThatName)
{
    // A sleep under a name no other process has (longer than the kernel's
    // 15-character process names).
    const QString nom = QStringLiteral("tarvo-test-sleep-%1").arg(::getpid());
    const QString programme = testenv::freshDir() + "/" + nom;
    ASSERT_TRUE(QFile::copy("/bin/sleep", programme));
    ASSERT_TRUE(QFile::setPermissions(programme,
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));
    QProcess sleep;
    sleep.start(programme, {"60"});
    ASSERT_TRUE(sleep.waitForStarted(10000));

    for (const QString& autre :
         {QStringLiteral("tarvo-test-sleep"), nom.left(15), nom + "x", nom.toUpper(), QString()}) {
        EXPECT_EQ(processus::terminerParNom(autre.toStdString()), 0) << autre.toStdString();
    }
    EXPECT_EQ(processus::terminerParNom(programme.toStdString()), 0) << "a path is not a name";
    EXPECT_EQ(sleep.state(), QProcess::Running);

    EXPECT_EQ(processus::terminerParNom(nom.toStdString()), 1);
    EXPECT_TRUE(sleep.waitForFinished(10000));
    EXPECT_EQ(processus::terminerParNom(nom.toStdString()), 0);
}

} // namespace
