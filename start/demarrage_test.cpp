/*
 * Runs the headless start, `preparerdonnees`, on throwaway folders and checks the files it leaves,
 * its result and the `Module1` globals. The fixture writes a small program folder with
 * recognisable contents, and a first call of the start plays the first run. Several tests then
 * change, remove or add files and call it again to play a later start. What the second call does
 * depends on two things on the disk: whether the root folder exists and whether the installation
 * mark stands in it.
 */
#include "start/demarrage.h"

#include "platform/fs/chemins.h"
#include "start/arborescence.h"
#include "start/globales.h"
#include "start/serveur.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

namespace
{

// An empty application-data folder and a small program folder of our own.
class Demarrage : public ::testing::Test
{
protected:
    // The `share` folder is only named here, not made, so a first start also has to create the
    // path above its root. The folder of the program and the system language are globals that
    // `preparerdonnees` reads but does not set, so they are set afresh before each test.
    void SetUp() override
    {
        application = testenv::freshDir() + "/share";
        programme = testenv::freshDir();
        ecrireprogramme("user/default/menu.dat", " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 0 \r\n 0 \r\n");
        // Three sources end up under the name color.dat in different folders: this one in tarvo,
        // color.dat in each desk's folder, and memoirecouleurs.dat in conf. Their contents 0, 5
        // and 12 differ so that a mix-up shows.
        ecrireprogramme("user/default/listcolor.dat", "0\r\n");
        ecrireprogramme("user/default/theme.dat", " 2 \r\n");
        ecrireprogramme("user/default/color.dat", " 5 \r\n");
        ecrireprogramme("user/default/tarvo-dev.dat", "http://exemple.test/tarvo\r\n");
        ecrireprogramme("user/default/archives/D/D-essai.tarvo", "archive");
        ecrireprogramme("user/default/keywords/Elements/LABEL.rtf", "{\\rtf1 LABEL}");
        ecrireprogramme("user/default/keywords/Elements/LABEL/A.rtf", "{\\rtf1 A}");
        // This one picture has to supply the images of all twelve desks.
        ecrireprogramme("data/web/01.jpg", "jpeg");
        ecrireprogramme("user/default/memoirecouleurs.dat", "12\r\n");
        ecrireprogramme("user/default/documentation/Tarvo/Fen\xC3\xAAtres/WINDOW.rtf", "{\\rtf1 WINDOW}");
        ecrireprogramme("user/default/documentation/Premiers pas/1. Le bureau/Bienvenue.rtf", "{\\rtf1 B}");
        ecrireprogramme("user/default/exemples/bonjour.bin", "programme");
        ecrireprogramme("user/default/bureau/Bonjour.dat", "bonjour\r\nroot\r\nvexo3\\projet1\r\n18\r\n");
        dossierprogramme = chemins::versWindows(programme);
        languesysteme = "French";
    }

    // The ASSERT leaves only this helper when a write fails; the failure is still recorded against
    // the test. It needs a function that returns void.
    void ecrireprogramme(const QString& relatif, const QByteArray& contenu)
    {
        ASSERT_TRUE(testenv::writeFile(programme + "/" + relatif, contenu));
    }

    // Built from the Linux path of the fixture and not from `dossierdonnees`, so a wrong folder
    // set by the start cannot hide itself.
    QString donnees(const QString& relatif) const { return application + "/Tarvo/data/" + relatif; }

    QString application;
    QString programme;
};

} // namespace

TEST_F(Demarrage, FirstRunBuildsTheWholeTreeAndInstallsTheDefaults)
{
    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.avertissements.empty());
    EXPECT_TRUE(premierdemarrage);
    EXPECT_EQ(r.source, SourceTextes::Francais);

    // The list holds Windows-style paths relative to the root, hence the change of separators:
    // data\conf is looked up as Tarvo/data/conf.
    for (const std::string& relatif : dossiersarborescence()) {
        const QString chemin = application + "/Tarvo/" + QString::fromStdString(relatif).replace('\\', '/');
        EXPECT_TRUE(QFileInfo(chemin).isDir()) << relatif;
    }
    EXPECT_EQ(dossierdonnees, chemins::versWindows(application + "/Tarvo/data"));
    EXPECT_EQ(lecteurdonnees, "C:\\");

    EXPECT_EQ(testenv::readFile(donnees("conf/lang.dat")).count("\r\n"), 767);
    EXPECT_EQ(testenv::readFile(donnees("tarvo/menu.dat")), " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(testenv::readFile(donnees("tarvo/color.dat")), "0\r\n");
    EXPECT_EQ(testenv::readFile(donnees("tarvo/theme.dat")), " 2 \r\n");
    EXPECT_EQ(testenv::readFile(donnees("conf/color.dat")), "12\r\n");
    EXPECT_EQ(testenv::readFile(donnees("backup/vexo/D/D-essai.tarvo")), "archive");
    EXPECT_EQ(testenv::readFile(donnees("keywords/Elements/LABEL.rtf")), "{\\rtf1 LABEL}");
    EXPECT_EQ(testenv::readFile(donnees("keywords/Elements/LABEL/A.rtf")), "{\\rtf1 A}");
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(testenv::readFile(donnees(QString("tarvo/img/%1.jpg").arg(n))), "jpeg") << n;
        EXPECT_EQ(testenv::readFile(donnees(QString("tarvo/%1/color.dat").arg(n))), " 5 \r\n") << n;
    }
    // The address in tarvo-dev.dat, without its line end and with /data/ added.
    EXPECT_EQ(adresseserveur, "http://exemple.test/tarvo/data/");

    const std::string racine = chemins::versWindows(application + "/Tarvo/Root");
    // A media list has two lines: the folder as a Windows-style path, then the label shown for it.
    EXPECT_EQ(testenv::readFile(donnees("conf/adrimage.dat")),
              QByteArray::fromStdString(racine) + "\\COMMON\\Data\\Pictures\r\nMes Documents\r\n");
    EXPECT_EQ(testenv::readFile(donnees("conf/adrmp3.dat")),
              QByteArray::fromStdString(racine) + "\\COMMON\\Data\\Mp3\r\nMes Documents\r\n");
    EXPECT_TRUE(QFileInfo::exists(donnees("conf/adrvideo.dat")));

    EXPECT_FALSE(QFileInfo::exists(application + "/Tarvo/installation.inachevee")); // finished
    EXPECT_TRUE(QDir(donnees("keywords/Elements"))
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(".tmp")
                    .isEmpty()); // no temporary left beside the pages

    // Samples from the three global tables show that they were filled; the first 12 characters are
    // exactly the number, the name and both separators.
    EXPECT_EQ(tabproprietes()[10].substr(0, 12), "6|Interface|");
    EXPECT_EQ(tabcouleurs()[0], "AliceBlue");
    EXPECT_EQ(tabgenres()[17], "Rock");
}

// A fresh tree holds the listed folders and nothing else but the folders
// of what the first start installs (keyword pages, documentation sets and
// their books): no part of the start makes a folder the list does not name.
TEST_F(Demarrage, AFreshTreeIsTheListOfFolders)
{
    ASSERT_TRUE(preparerdonnees(application).ok);
    QStringList attendus;
    // Both sides are put in lower case, so a difference in letter case alone does not count.
    for (const std::string& relatif : dossiersarborescence())
        attendus << QString::fromStdString(relatif).replace('\\', '/').toLower();
    QStringList trouves;
    const QString racine = application + "/Tarvo/";
    QDirIterator it(racine, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relatif = it.next().mid(racine.size()).toLower();
        // The trailing slashes matter: data/keywords itself stays in the comparison, while
        // data/keywords/elements is left out as installed content. The system's own documentation
        // set is in the list of folders, so it is kept, unlike the other sets and the folders
        // inside them.
        const bool installe =
            relatif.startsWith("data/keywords/") || relatif.startsWith("root/common/data/rtfbook/") ||
            (relatif.startsWith("data/documentation/") && relatif != "data/documentation/tarvo");
        if (!installe)
            trouves << relatif;
    }
    // The iterator gives no fixed order, so both lists are sorted before they are compared item by
    // item.
    attendus.sort();
    trouves.sort();
    EXPECT_EQ(trouves, attendus);
}

// What the other parts of the program write into or list stands from the
// first start: the documentation set of the system, the backup sets, and
// the picture, video and MP3 folders that the media lists name.
TEST_F(Demarrage, TheFoldersThatOtherPartsUseStandAndComeBackWhenMissing)
{
    ASSERT_TRUE(preparerdonnees(application).ok);
    // Gives the folder named on the first line of a media list, turned from its Windows-style path
    // into a local one.
    const auto dossierdeliste = [this](const char* liste) {
        const QByteArray t = testenv::readFile(donnees(QString("conf/") + liste));
        return chemins::versLocal(t.left(t.indexOf("\r\n")).toStdString());
    };
    // A function and not a fixed table, because the media lists it reads exist only after a first
    // start; each call reads them again.
    const auto dossiers = [&] {
        return std::vector<std::pair<std::string, QString>>{
            {"documentation", donnees("documentation/Tarvo")},
            {"backup sets", donnees("backup/tarvo")},
            {"adrimage.dat", dossierdeliste("adrimage.dat")},
            {"adrvideo.dat", dossierdeliste("adrvideo.dat")},
            {"adrmp3.dat", dossierdeliste("adrmp3.dat")},
        };
    };
    for (const auto& [nom, dossier] : dossiers())
        EXPECT_TRUE(QFileInfo(dossier).isDir()) << nom << ": " << dossier.toStdString();
    // Gone since (the user removed them): made again at the next start.
    for (const auto& [nom, dossier] : dossiers())
        QDir(dossier).removeRecursively();
    // This start is not a first one and no mark stands, so the folders come back through the tree
    // alone; the pages that were in them are not installed again.
    ASSERT_TRUE(preparerdonnees(application).ok);
    for (const auto& [nom, dossier] : dossiers())
        EXPECT_TRUE(QFileInfo(dossier).isDir()) << nom << " after a restart";
}

// The documentation sets reach the documentation viewer's folder and, as
// books of the author "Tarvo", the book library; the examples reach the
// first desk's project folder with their desk entries.
TEST_F(Demarrage, FirstRunInstallsTheDocumentationTheBooksAndTheExamples)
{
    ASSERT_TRUE(preparerdonnees(application).ok);
    const QString racine = application + "/Tarvo/Root/COMMON/Data/rtfbook/Documentation/Tarvo/";
    // The set named Tarvo keeps that name for the viewer but becomes the book "Manuel Vexo" in the
    // library; the other set has the same name in both places.
    const struct {
        QString chemin;
        QByteArray contenu;
    } cas[] = {
        {donnees("documentation/Tarvo/Fen\u00eatres/WINDOW.rtf"), "{\\rtf1 WINDOW}"},
        {donnees("documentation/Premiers pas/1. Le bureau/Bienvenue.rtf"), "{\\rtf1 B}"},
        {racine + "Manuel Vexo/Fen\u00eatres/WINDOW.rtf", "{\\rtf1 WINDOW}"},
        {racine + "Premiers pas/1. Le bureau/Bienvenue.rtf", "{\\rtf1 B}"},
        {donnees("vexo/vexo3/projet1/bonjour.bin"), "programme"},
        {donnees("tarvo/1/log1/Bonjour.dat"), "bonjour\r\nroot\r\nvexo3\\projet1\r\n18\r\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(testenv::readFile(c.chemin), c.contenu) << c.chemin.toStdString();
    // Only the first desk receives the examples.
    EXPECT_FALSE(QFileInfo::exists(donnees("tarvo/2/log1/Bonjour.dat")));
    EXPECT_FALSE(QFileInfo::exists(donnees("vexo/vexo3/projet2/bonjour.bin")));

    // A page the user changed stays as it is at a completed start.
    ASSERT_TRUE(testenv::writeFile(application + "/Tarvo/installation.inachevee", ""));
    // With the mark put back, the start runs the installation again, but it copies only what is
    // missing, so the changed page must survive.
    testenv::writeFile(donnees("documentation/Tarvo/Fen\u00eatres/WINDOW.rtf"), "{\\rtf1 mien}");
    ASSERT_TRUE(preparerdonnees(application).ok);
    EXPECT_EQ(testenv::readFile(donnees("documentation/Tarvo/Fen\u00eatres/WINDOW.rtf")), "{\\rtf1 mien}");
}

TEST_F(Demarrage, RelaunchCopiesOnlyWhatIsMissingEveryStart)
{
    ASSERT_TRUE(preparerdonnees(application).ok);

    // The user changed some files and removed others.
    QFile::remove(donnees("tarvo/menu.dat"));
    // Pictures, like the menu file, belong to the first installation and stay away once removed.
    // The desk colours and the media lists are completed at each start, which is why one of each
    // is removed and another changed.
    QFile::remove(donnees("tarvo/img/3.jpg"));
    QFile::remove(donnees("tarvo/4/color.dat"));
    QFile::remove(donnees("conf/adrvideo.dat"));
    testenv::writeFile(donnees("tarvo/5/color.dat"), " 9 \r\n");
    testenv::writeFile(donnees("conf/adrimage.dat"), "C:\\images\r\nMes images\r\n");
    // 1 + 766 lines give 767, the count expected of a fresh lang.dat, with a first line that tells
    // the user's file from the built-in texts.
    const QByteArray textes = "Commandes a moi\r\n" + QByteArray("Texte\r\n").repeated(766);
    testenv::writeFile(donnees("conf/lang.dat"), textes);

    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok);
    // The root folder already exists, and that alone decides that this is not a first start.
    EXPECT_FALSE(premierdemarrage);
    EXPECT_EQ(r.source, SourceTextes::Fichier);
    EXPECT_FALSE(QFileInfo::exists(donnees("tarvo/menu.dat"))); // first run only
    EXPECT_FALSE(QFileInfo::exists(donnees("tarvo/img/3.jpg")));
    EXPECT_EQ(testenv::readFile(donnees("tarvo/4/color.dat")), " 5 \r\n"); // every start
    EXPECT_EQ(testenv::readFile(donnees("tarvo/5/color.dat")), " 9 \r\n");
    EXPECT_TRUE(QFileInfo::exists(donnees("conf/adrvideo.dat")));
    EXPECT_EQ(testenv::readFile(donnees("conf/adrimage.dat")), "C:\\images\r\nMes images\r\n");
    EXPECT_EQ(testenv::readFile(donnees("conf/lang.dat")), textes);
}

// A first start that ended before its installation was on the disk left
// its mark: the next start installs what is missing, keeps what is there
// and takes the mark away.
TEST_F(Demarrage, InterruptedFirstStartIsCompletedAtTheNextStart)
{
    // An interrupted start is imitated from a complete one: the mark is put back and two installed
    // files are taken away.
    ASSERT_TRUE(preparerdonnees(application).ok);
    const QString marque = application + "/Tarvo/installation.inachevee";
    ASSERT_TRUE(testenv::writeFile(marque, ""));
    QFile::remove(donnees("tarvo/menu.dat"));
    QFile::remove(donnees("keywords/Elements/LABEL/A.rtf"));
    // Differs from the installed 2, so an overwritten file would be noticed.
    testenv::writeFile(donnees("tarvo/theme.dat"), " 0 \r\n");

    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.avertissements.empty());
    // The installation is completed because of the mark, not because the start counts as a first
    // one.
    EXPECT_FALSE(premierdemarrage);
    EXPECT_EQ(testenv::readFile(donnees("tarvo/menu.dat")), " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(testenv::readFile(donnees("keywords/Elements/LABEL/A.rtf")), "{\\rtf1 A}");
    EXPECT_EQ(testenv::readFile(donnees("tarvo/theme.dat")), " 0 \r\n");
    EXPECT_FALSE(QFileInfo::exists(marque));
}

// Without its program folder a first start installs nothing: the next
// start that finds the folder does.
TEST_F(Demarrage, InstallationWaitsForTheProgramFolder)
{
    const std::string present = dossierprogramme;
    // The folder is never made, so the installation is skipped with a warning and the start still
    // succeeds. The mark stays because it is removed only after an installation was carried out.
    dossierprogramme = chemins::versWindows(testenv::freshDir() + "/absent");
    ASSERT_TRUE(preparerdonnees(application).ok);
    EXPECT_TRUE(QFileInfo::exists(application + "/Tarvo/installation.inachevee"));
    EXPECT_FALSE(QFileInfo::exists(donnees("tarvo/menu.dat")));

    dossierprogramme = present;
    // The root exists by now; it is the mark left by the first call that makes this one install
    // the defaults.
    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.avertissements.empty());
    EXPECT_EQ(testenv::readFile(donnees("keywords/Elements/LABEL.rtf")), "{\\rtf1 LABEL}");
    EXPECT_FALSE(QFileInfo::exists(application + "/Tarvo/installation.inachevee"));
}

TEST_F(Demarrage, FileInPlaceOfAFolderIsReportedAndKept)
{
    // Writing these files makes the root before the start runs. It is therefore no first start, no
    // mark is set and nothing is installed, so the two warnings can only come from the two blocked
    // folders.
    ASSERT_TRUE(testenv::writeFile(application + "/Tarvo/data/tarvo/img", "mon fichier"));
    ASSERT_TRUE(testenv::writeFile(application + "/Tarvo/Temp", "autre fichier"));
    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(premierdemarrage); // the root was there already
    ASSERT_EQ(r.avertissements.size(), 2u);
    // Warnings follow the order of the folder list, where data\tarvo\img stands near the top and
    // Temp near the end. The message shows the local form of the path, with forward slashes.
    EXPECT_NE(r.avertissements[0].find("tarvo/img"), std::string::npos);
    EXPECT_NE(r.avertissements[0].find("Un fichier porte le nom du dossier"), std::string::npos);
    EXPECT_EQ(testenv::readFile(application + "/Tarvo/data/tarvo/img"), "mon fichier");
    EXPECT_EQ(testenv::readFile(application + "/Tarvo/Temp"), "autre fichier");
    // A blocked folder does not stop the tree: folders listed after it are still made.
    EXPECT_TRUE(QFileInfo(donnees("tarvo/12/log2")).isDir());
}

TEST_F(Demarrage, DataFolderTakenByAFileStopsTheStart)
{
    // With `data` blocked, the folders below it are skipped without being tried or reported, and
    // the start ends before it loads texts or installs anything.
    ASSERT_TRUE(testenv::writeFile(application + "/Tarvo/data", "x"));
    const ResultatDemarrage r = preparerdonnees(application);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(testenv::readFile(application + "/Tarvo/data"), "x");
}

TEST_F(Demarrage, ReadOnlyApplicationFolderStopsWithAMessage)
{
    QDir().mkpath(application);
    // The owner may read and enter the folder but not write to it, so the root cannot be made
    // inside it.
    QFile::setPermissions(application, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions do not bind the super-user; /proc refuses new folders to everyone.
    const QString dossier = QFileInfo(application).isWritable() ? QString("/proc/tarvo-essai") : application;
    const ResultatDemarrage r = preparerdonnees(dossier);
    // Write permission is given back before the checks, so the folder can be cleaned up whatever
    // they find.
    QFile::setPermissions(application,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("ne peut pas"), std::string::npos);
    // When the root cannot be made, the building of the tree stops there and leaves nothing
    // behind.
    EXPECT_FALSE(QFileInfo::exists(dossier + "/Tarvo"));
}

TEST_F(Demarrage, MissingProgramFolderIsReported)
{
    dossierprogramme = chemins::versWindows(testenv::freshDir() + "/absent");
    const ResultatDemarrage r = preparerdonnees(application);
    ASSERT_TRUE(r.ok);
    ASSERT_FALSE(r.avertissements.empty());
    // A result of 0 from rfind with start 0 means that the warning begins with this text. It comes
    // first because the tree itself was built without a failure.
    EXPECT_EQ(r.avertissements[0].rfind("Dossier du programme introuvable", 0), 0u);
    // The address file lies in the program folder; without it the start falls back on the default
    // address, replacing whatever an earlier test left in the global.
    EXPECT_EQ(adresseserveur, std::string(adresseserveurdefaut) + "/data/");
}
