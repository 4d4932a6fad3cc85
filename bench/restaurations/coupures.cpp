// The campaign of restores killed at random moments: for each kind of
// restore (a Fusion restore of the archive library, ARCHIVE D of a .tarvo,
// the element restore and the whole-folder restore of the backup pages),
// 20 runs in a child process killed (SIGKILL) after a random delay within
// the time a whole restore takes, each followed by what the next start does
// (tarvo::reprendre). Counts how often the target was the old tree whole,
// the new tree whole or neither, how many kills fell after the plan was
// engaged, and what was left beside the target.
//
//   bench_coupures [runs per kind, default 20] [seed, default the time]
//
// Not a test: the moments are random. Exits 1 when any target was mixed or
// anything was left behind.
#include "archive/tarvo.h"
#include "tools/backup/operations.h"

#include "archive/arbre_test.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "script/instructions/zim.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Arbre = std::map<QString, QByteArray>;

std::string w(const QString& local)
{
    return chemins::versWindows(local);
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

// 300 files in 10 folders, some megabytes: the archive's tree, and the
// user's older tree with a third of its names and files of its own.
void arbre(const QString& racine, bool ancien)
{
    std::mt19937 alea(ancien ? 2 : 1);
    for (int i = 0; i < 300; ++i) {
        if (ancien && i % 3 != 0)
            continue;
        QByteArray octets(static_cast<int>(alea() % 40000), '\0');
        for (char& c : octets)
            c = static_cast<char>('a' + alea() % 8);
        ecrire(QStringLiteral("%1/dossier-%2/fichier-%3.txt").arg(racine).arg(i % 10).arg(i), octets);
    }
    if (ancien)
        ecrire(racine + "/seul.txt", "a l'utilisateur");
}

struct Genre {
    const char* nom;
    std::function<void(const std::string& archive, const QString& cible)> restaurer;
};

// The restore in a child process, killed after `delai` microseconds (never
// when negative). True when the kill found it still running.
bool lancer(const Genre& g, const std::string& archive, const QString& cible, long delai)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        g.restaurer(archive, cible);
        ::_exit(0);
    }
    if (delai >= 0) {
        ::usleep(static_cast<useconds_t>(delai));
        ::kill(pid, SIGKILL);
    }
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return WIFSIGNALED(statut);
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList restes(const QString& dossier)
{
    return QDir(dossier).entryList({".tarvo-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool engage(const QString& dossier)
{
    for (const QString& n : restes(dossier)) {
        if (n.endsWith(".journal") && lire(dossier + '/' + n).contains("etat engage"))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir tmp(QDir::tempPath() + "/bench-coupures-XXXXXX");
    qputenv("XDG_DATA_HOME", (tmp.path() + "/xdg").toUtf8()); // the trash of this run
    QCoreApplication app(argc, argv);
    const int fois = argc > 1 ? std::atoi(argv[1]) : 20;
    const unsigned graine =
        argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : static_cast<unsigned>(std::time(nullptr));
    std::mt19937 alea(graine);
    const QString bac = tmp.path();
    tarvo::definirRegistre(w(bac + "/registre"));
    arbre(bac + "/source", false);
    const std::string archive = w(bac + "/a.tarvo");
    if (!tarvo::empaqueter(w(bac + "/source"), archive).ok())
        return 1;
    const auto corbeille = [](std::string_view d, std::string_view origine) {
        return corbeille::deplacer(d, origine);
    };

    const Genre genres[] = {
        {"Fusion (tarvo::depaqueter)",
         [](const std::string& a, const QString& c) { tarvo::depaqueter(a, w(c), tarvo::Mode::Fusion); }},
        {"ARCHIVE D d'un .tarvo",
         [](const std::string& a, const QString& c) { Vexo2::extrairezim(a, w(c), 0); }},
        {"restaurerelements",
         [](const std::string& a, const QString& c) { Module1::restaurerelements(a, w(c)); }},
        {"restaurerdossier (Remplacement)",
         [](const std::string& a, const QString& c) { Module1::restaurerdossier(a, w(c)); }},
    };
    std::printf("seed %u, %d runs per kind\n", graine, fois);
    std::printf("%-34s %6s %6s %6s %8s %8s %8s\n", "kind", "old", "new", "mixed", "engaged", "ended", "left");
    bool sain = true;
    for (const Genre& g : genres) {
        const QString cible = bac + "/cible";
        const auto preparer = [&] {
            QDir(cible).removeRecursively();
            arbre(cible, true);
        };
        preparer();
        const Arbre avant = arbretest::lireArbre(cible);
        QElapsedTimer t;
        t.start();
        lancer(g, archive, cible, -1);
        const long duree = static_cast<long>(t.nsecsElapsed() / 1000);
        const Arbre apres = arbretest::lireArbre(cible);
        int ancien = 0, nouveau = 0, mixte = 0, engages = 0, finis = 0, laisses = 0;
        for (int k = 0; k < fois; ++k) {
            preparer();
            const long delai = static_cast<long>(alea() % static_cast<unsigned>(duree + 1));
            if (!lancer(g, archive, cible, delai))
                ++finis;
            engages += engage(bac);
            tarvo::reprendre(corbeille); // the next start
            const Arbre repris = arbretest::lireArbre(cible);
            ancien += repris == avant;
            nouveau += repris == apres;
            mixte += repris != avant && repris != apres;
            laisses += !restes(bac).isEmpty() || !QDir(bac + "/registre").isEmpty();
        }
        sain = sain && mixte == 0 && laisses == 0;
        std::printf("%-34s %6d %6d %6d %8d %8d %8d   (a whole restore: %ld us)\n", g.nom, ancien, nouveau,
                    mixte, engages, finis, laisses, duree);
    }
    return sain ? 0 : 1;
}
