// Restores killed at every step (SIGKILL, in a child process): after the
// next start (tarvo::reprendre) or the next restore of the same target, the
// target is the old tree whole or the new tree whole, and no work folder,
// journal or registry entry is left.
#include "archive/tarvo.h"
#include "archive/tarvo_journal.h"

#include "archive/arbre_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using arbretest::voisins;

using Arbre = std::map<QString, QByteArray>;

int resteAvantArret = 0;

// Runs the restore in a child process that kills itself at its `k`-th step.
// True when it was killed there; false when the restore ended first.
bool tuerA(int k, const std::function<void()>& restaurer)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        resteAvantArret = k;
        tarvo::interne::etapeEssai = [] {
            if (--resteAvantArret == 0)
                ::kill(::getpid(), SIGKILL);
        };
        restaurer();
        ::_exit(0);
    }
    int statut = 0;
    if (pid < 0 || ::waitpid(pid, &statut, 0) != pid)
        return false;
    return WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
}

// The user's folder: files that the archive replaces, files it does not
// name, a folder it replaces in Elements.
void ancien(const QString& cible)
{
    QDir(cible).removeRecursively();
    testenv::writeFile(cible + "/a.txt", "ancien a");
    testenv::writeFile(cible + "/Docs/Lettre.txt", "ancienne lettre");
    testenv::writeFile(cible + "/Docs/garde.txt", "gardee");
    testenv::writeFile(cible + "/seul.txt", "a moi");
}

struct Genre {
    const char* nom;
    tarvo::Mode mode;
};

class Coupures : public ::testing::TestWithParam<Genre>
{
};

TEST_P(Coupures, ApresLaReprise)
{
    const Genre g = GetParam();
    const QString bac = testenv::freshDir();
    const QString registre = bac + "/registre";
    tarvo::definirRegistre(chemins::versWindows(registre));
    testenv::writeFile(bac + "/source/a.txt", "nouveau a");
    testenv::writeFile(bac + "/source/docs/lettre.txt", "nouvelle lettre");
    testenv::writeFile(bac + "/source/docs/autre.txt", QByteArray(5000, 'x'));
    testenv::writeFile(bac + "/source/b.txt", "b");
    QDir().mkpath(bac + "/source/vide");
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"))
            .ok());
    const QString cible = bac + "/cible";
    const auto restaurer = [&] {
        tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"), chemins::versWindows(cible), g.mode);
    };

    ancien(cible);
    const Arbre avant = arbretest::lireArbre(cible);
    restaurer();
    const Arbre apres = arbretest::lireArbre(cible);
    ASSERT_NE(apres, avant);

    int tues = 0;
    for (int k = 1; k < 200; ++k) {
        ancien(cible);
        if (!tuerA(k, restaurer))
            break;
        ++tues;
        SCOPED_TRACE(k);
        // Every other kill is mended by the next start, the others by the
        // next restore of the same target, which then runs to its end.
        if (k % 2 == 1) {
            tarvo::reprendre();
            const Arbre repris = arbretest::lireArbre(cible);
            EXPECT_TRUE(repris == avant || repris == apres);
        } else {
            restaurer();
            EXPECT_EQ(arbretest::lireArbre(cible), apres);
        }
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "registre", "source"}));
        EXPECT_EQ(voisins(registre), QStringList());
    }
    EXPECT_GT(tues, 5); // the steps were reached
    tarvo::definirRegistre("");
}

INSTANTIATE_TEST_SUITE_P(Modes, Coupures,
                         ::testing::Values(Genre{"fusion", tarvo::Mode::Fusion},
                                           Genre{"remplacement", tarvo::Mode::Remplacement},
                                           Genre{"elements", tarvo::Mode::Elements}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A journal planted beside a target by whoever may write there (a program
// confined to that folder) is not followed by the next restore: one the
// registry does not name, or one whose places lie below another folder.
TEST(TarvoJournal, UnJournalPlanteNEstPasSuivi)
{
    struct Cas {
        const char* quoi;
        bool registre;
        bool racineAilleurs;
    } cas[] = {{"not in the registry", true, false}, {"another folder's places", false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QString bac = testenv::freshDir();
        tarvo::definirRegistre(c.registre ? chemins::versWindows(bac + "/registre") : std::string());
        testenv::writeFile(bac + "/source/nouveau.txt", "nouveau");
        ASSERT_TRUE(
            tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"))
                .ok());
        testenv::writeFile(bac + "/cible/victime.txt", "a moi");
        testenv::writeFile(bac + "/ailleurs/victime.txt", "a moi aussi");
        const QString racine = c.racineAilleurs ? bac + "/ailleurs" : bac + "/cible";
        testenv::writeFile(bac + "/.tarvo-1234~/a", "hostile");
        testenv::writeFile(bac + "/.tarvo-1234.journal",
                           "journal tarvo 1\netat engage\nracine " +
                               QFile::encodeName(racine).toPercentEncoding("/") +
                               "\ndeplacement 0 a victime.txt e\nfin\n");
        EXPECT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                      chemins::versWindows(bac + "/cible"), tarvo::Mode::Fusion)
                        .ok());
        tarvo::reprendre();
        EXPECT_EQ(testenv::readFile(bac + "/cible/victime.txt"), "a moi");
        EXPECT_EQ(testenv::readFile(bac + "/ailleurs/victime.txt"), "a moi aussi");
        EXPECT_EQ(testenv::readFile(bac + "/cible/nouveau.txt"), "nouveau");
        EXPECT_EQ(testenv::readFile(bac + "/.tarvo-1234~/a"), "hostile");
    }
    tarvo::definirRegistre("");
}

// A move that fails halfway (a name in its way appears) takes back the
// moves made before it: the target stays the old tree.
TEST(TarvoJournal, UnDeplacementQuiEchoueDefaitLesPrecedents)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/source/a.txt", "nouveau a");
    testenv::writeFile(bac + "/source/z.txt", "nouveau z");
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"))
            .ok());
    const QString cible = bac + "/cible";
    ancien(cible);
    const Arbre avant = arbretest::lireArbre(cible);
    // Once the first file is in, a folder takes the place of the next one.
    static QString place;
    place = cible;
    tarvo::interne::etapeEssai = [] {
        if (testenv::readFile(place + "/a.txt") == "nouveau a")
            QDir().mkpath(place + "/z.txt/plein");
    };
    const tarvo::Resultat r = tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                                chemins::versWindows(cible), tarvo::Mode::Fusion);
    tarvo::interne::etapeEssai = nullptr;
    EXPECT_EQ(r.statut, tarvo::Statut::EcritureImpossible);
    QDir(cible + "/z.txt").removeRecursively();
    EXPECT_EQ(arbretest::lireArbre(cible), avant);
    EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "source"}));
}

} // namespace
