// vexo-harness --run: compiles the files as scripts 10, 20 ..., runs script
// 10 with the argument 1 and prints the state the run leaves as one JSON
// object: status, end flag, named variables, the locals of every script and
// the open file channels.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/layout/window/fenetrepao.h"
#include "start/globales.h"
#include "tests/harness/etat.h"
#include "tests/harness/harness.h"

namespace harness
{

namespace
{

// Reads the interpreter's globals, so it has to run after executer and before the closing
// razinterpreteur, which closes the channels listed under "files".
void ecrireetat(std::ostream& sortie)
{
    sortie << "{\"status\":" << Vexo::etatexec << ",\"end\":" << Vexo::drapfin
           << ",\"vars\":" << jsonvariables() << ",\"locals\":" << jsonlocales()
           << ",\"files\":" << jsoncanaux() << "}\n";
}

} // namespace

int lancerprogramme(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    // QCoreApplication keeps a reference to argc and the argv pointer, so both are static and
    // outlive the call.
    static int argc = 1;
    static char nom[] = "vexo-harness";
    static char* argv[] = {nom, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // Qt allows one application object per process: an instance the caller already has is used and
    // left alone, and `application` then stays empty.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);

    QString dossier;
    std::vector<std::string> fichiers;
    // Index 0 holds the mode word and is passed over. `--run --dir out a.txt` gives the folder
    // `out` and one file; a `--dir` that comes last, with no folder after it, is taken as a file
    // name.
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--dir" && i + 1 < arguments.size())
            dossier = QString::fromStdString(arguments[++i]);
        else
            fichiers.push_back(arguments[i]);
    }
    // Lives until the function returns, so the folder still stands during the run and goes with
    // its contents afterwards.
    QTemporaryDir temporaire;
    if (dossier.isEmpty())
        dossier = temporaire.path();
    QDir().mkpath(dossier);
    dossier = QDir(dossier).absolutePath();
    if (fichiers.empty()) {
        erreurs << "usage: vexo-harness --run [--dir DIR] FILE...\n";
        return 2;
    }
    std::vector<std::string> sources;
    std::string e;
    // Unreadable files return 2, like a wrong command line; sources that do not compile return 1.
    if (!lirefichiers(fichiers, sources, e)) {
        erreurs << e;
        return 2;
    }
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Module1::progcourant = chemins::versWindows(dossier + "/programme.bin");
    Vexo::installerinstructionspropres();
    Vexo::installerinstructionsfichiers();
    Vexo::installerinstructionsstockage();
    Vexo::installerbasesfenetre();
    Vexo::installerpaofenetre();
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    if (!compilersources(sources, e)) {
        erreurs << e;
        return 1;
    }
    // Script 10 is the first file given. The function returns 0 however the run went: its outcome
    // is in the printed "status".
    Vexo::executer(10, 1);
    ecrireetat(sortie);
    Vexo::razinterpreteur(1); // closes the files the run left open
    return 0;
}

} // namespace harness
