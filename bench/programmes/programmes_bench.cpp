// Storing a program of 64 scripts of 500 lines into its packed file and
// opening it again (unpacking, the engine reset, every script compiled),
// against the packing peer: gzip -9 then gunzip of the same work text, as
// separate processes, in the same run. Prints the times (best of the runs)
// and the ratio; the whole and its peer run in turns. Run:
// build/bin/bench_programmes [runs] (20 unless told).
#include "bench/support/chrono.h"
#include "desk/fichiers/programme.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "start/globales.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace Module1;

namespace
{

// One script of 500 lines: loops, assignments, comments and a text with "#".
std::string script(int n)
{
    std::string t = "!\r\n!\tscript " + std::to_string(n) + "\r\n";
    for (int i = 0; i < 49; ++i)
        t += "\tLOOP(A,3)\r\n\t\tV1=V1+1\r\n\tENDLOOP(A)\r\n! un\r\n!\r\n! "
             "deux\r\n!\r\n\tMESSAGEBOX(A,#1)\r\n!\r\n!\r\n";
    for (int i = 0; i < 8; ++i)
        t += "!\r\n";
    return t;
}

struct Programme {
    QTemporaryDir dossier;
    std::string cible, travail;

    Programme()
    {
        Vexo::initsyntaxe();
        dossiertemporaire = chemins::versWindows(dossier.path());
        cible = dossiertemporaire + "\\gros.bin";
        installer();
        travail = textetravail(0, nbscriptsmax, nullptr);
        fichiers::ecrire(dossiertemporaire + "\\travail.txt", travail);
    }
    static void installer()
    {
        reinitialisermoteur(0);
        for (int i = 0; i < nbscriptsmax; ++i) {
            Vexo::textesource = script(i);
            Vexo::compiler(0, Vexo::nbscripts);
        }
    }
};

Programme& programme()
{
    static Programme p;
    return p;
}

void rouvrir(const std::string& chemin)
{
    std::string travail;
    deballer(chemin, travail);
    reinitialisermoteur(0);
    compilerscripts(lirecontenu(travail));
}

// The packing peer: the same work text through gzip -9 and back, as
// separate processes.
bool gzipgunzip(const Programme& p)
{
    const std::string dossier = p.dossier.path().toStdString();
    const std::string commande = "gzip -9 -c '" + dossier + "/travail.txt' > '" + dossier +
                                 "/travail.gz' && gunzip -c '" + dossier + "/travail.gz' > '" + dossier +
                                 "/retour.txt'";
    return std::system(commande.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Programme& p = programme();
    Programme::installer();
    const double stocker =
        banc::meilleur(essais, [&] { ecrireprogramme(p.cible, 0, nbscriptsmax, nullptr); });
    const double rouvrir = banc::meilleur(essais, [&] { ::rouvrir(p.cible); });
    Programme::installer();
    if (!gzipgunzip(p)) {
        std::fprintf(stderr, "gzip and gunzip are needed\n");
        return 1;
    }
    // The two in turns, so that both see the same load of the machine.
    double tout = 1e18, gzip = 1e18;
    for (int k = 0; k < essais; ++k) {
        tout = std::min(tout, banc::meilleur(1, [&] {
                            ecrireprogramme(p.cible, 0, nbscriptsmax, nullptr);
                            ::rouvrir(p.cible);
                        }));
        gzip = std::min(gzip, banc::meilleur(1, [&] { gzipgunzip(p); }));
    }
    // The keyword coding of one script, the step of the store that works on its text.
    const std::string un = script(1);
    const double coder = banc::meilleur(essais, [&] { convertirmotscles(0, un); });
    std::printf("%d scripts, work text %zu bytes, best of %d\n", int(Vexo::nbscripts), p.travail.size(),
                essais);
    std::printf(
        "store: %.1f ms  reopen: %.1f ms  store and reopen: %.1f ms  (one script's coding: %.3f ms)\n",
        stocker, rouvrir, tout, coder);
    std::printf("gzip -9 and gunzip: %.1f ms\nratio (Tarvo / gzip and gunzip): %.2f\n", gzip, tout / gzip);
    double charge[3] = {-1, -1, -1};
    getloadavg(charge, 3);
    std::printf("%u cores; load average %.2f %.2f %.2f\n", std::thread::hardware_concurrency(), charge[0],
                charge[1], charge[2]);
    return 0;
}
