/*
 * Tests the reading of Exec lines, the lookup of an associated program and both ways of opening,
 * with small scripts in fresh folders in place of real programs. Environment variables decide
 * which settings and programs are found. Opening does not wait for what it starts, so those tests
 * poll for a trace file that the script writes, for 20 seconds at most.
 */
#include "platform/shell/documents.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace
{

using testenv::Variable;

TEST(ShellDocuments, ProgramOfAnExecLine)
{
    struct Cas {
        const char* exec;
        QString attendu;
    };
    // The place of sh differs between systems, so its expected path is looked up when the test
    // runs.
    const Cas cas[] = {
        {"/usr/bin/editeur %U", "/usr/bin/editeur"},
        {"\"/opt/Mon Appli/bin/appli\" --fichier %f", "/opt/Mon Appli/bin/appli"},
        {"\"/opt/a\\\"b\" x", "/opt/a\"b"},
        {"sh -c 'x'", QStandardPaths::findExecutable("sh")},
        {"%f", ""},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(documents::programmeDeExec(c.exec), c.attendu) << c.exec;
}

TEST(ShellDocuments, ProgramAssociatedWithADocument)
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "xdg-mime absent (paquet xdg-utils)";
    const QString config = testenv::freshDir();
    Variable configuration("XDG_CONFIG_HOME", config.toUtf8());
    Variable bureau("XDG_CURRENT_DESKTOP", "");
    // The key must be the type found for note.txt below, and the value the name of the entry file
    // written further down.
    ASSERT_TRUE(testenv::writeFile(config + "/mimeapps.list",
                                   "[Default Applications]\ntext/plain=tarvo-essai.desktop\n"));
    // xdg-mime only takes an entry whose program exists.
    const QString editeur = testenv::freshDir() + "/editeur-essai";
    ASSERT_TRUE(testenv::writeFile(editeur, "#!/bin/sh\n"));
    ASSERT_TRUE(QFile::setPermissions(editeur, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(testenv::writeFile(testenv::dataHome() + "/applications/tarvo-essai.desktop",
                                   "[Desktop Entry]\nType=Application\nName=Essai\nExec=" + editeur.toUtf8() +
                                       " %f\n"));
    const QString document = testenv::freshDir() + "/note.txt";
    ASSERT_TRUE(testenv::writeFile(document, "du texte\n"));

    EXPECT_EQ(documents::programmeAssocie(chemins::versWindows(document)), chemins::versWindows(editeur));
    // Only the missing file can make this one empty, since the settings are the same as above.
    EXPECT_EQ(documents::programmeAssocie(chemins::versWindows(document + ".absent")), "");
}

TEST(ShellDocuments, OpeningHandsThePathIntactToTheOpener)
{
    // A stand-in opener first in PATH writes down what it was given.
    const QString dossier = testenv::freshDir();
    const QString trace = dossier + "/trace";
    // The text is written under another name and then moved, so the trace is complete as soon as
    // it exists. The waiting loop tests nothing more than that.
    ASSERT_TRUE(testenv::writeFile(dossier + "/xdg-open",
                                   "#!/bin/sh\nprintf '%s' \"$1\" > \"$TARVO_TRACE.tmp\"\n"
                                   "mv \"$TARVO_TRACE.tmp\" \"$TARVO_TRACE\"\n"));
    ASSERT_TRUE(QFile::setPermissions(dossier + "/xdg-open", QFile::ReadOwner | QFile::ExeOwner));
    Variable chemin("PATH", dossier.toUtf8() + ":" + qgetenv("PATH"));
    Variable cible("TARVO_TRACE", trace.toUtf8());

    // A shell would split or expand the blanks, $HOME, the semicolon and the quotes; é also checks
    // the way through Windows-1252 and back. The file is never created, as ouvrir leaves existence
    // to the opener.
    const QString document = dossier + QString::fromUtf8("/a b $HOME;'x' é.txt");
    ASSERT_TRUE(documents::ouvrir(chemins::versWindows(document)));
    QElapsedTimer chrono;
    chrono.start();
    while (!QFile::exists(trace) && chrono.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(testenv::readFile(trace)), document);
}

TEST(ShellDocuments, OpeningAProgramStartsIt)
{
    const QString dossier = testenv::freshDir();
    const QString trace = dossier + "/trace";
    const QString programme = dossier + "/programme essai";
    // echo is built into the shell and /bin/sh is named in full, so the script runs with the
    // useless PATH set below.
    ASSERT_TRUE(testenv::writeFile(programme, "#!/bin/sh\necho lance > \"$TARVO_TRACE\"\n"));
    ASSERT_TRUE(QFile::setPermissions(programme, QFile::ReadOwner | QFile::ExeOwner));
    Variable cible("TARVO_TRACE", trace.toUtf8());
    Variable chemin("PATH", "/nulle/part"); // no opener to be found

    ASSERT_TRUE(documents::ouvrir(chemins::versWindows(programme)));
    QElapsedTimer chrono;
    chrono.start();
    // The redirection creates the file before echo fills it, so the content is compared and not
    // mere existence.
    while (testenv::readFile(trace) != "lance\n" && chrono.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_EQ(testenv::readFile(trace), "lance\n");
    // An absent file is no program, and the opener it would go to is not in PATH.
    EXPECT_FALSE(documents::ouvrir(chemins::versWindows(dossier + "/document.txt")));
}

} // namespace
