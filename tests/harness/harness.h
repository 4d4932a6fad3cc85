// The script test program's commands, callable from tests as well.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace harness
{

// The messages go to strings in the functions that --window runs: that
// mode makes no stream, so that its start is the run-time window's own
// (a stream sets up the standard library's locale first).

// Empties the program store and the variables, then compiles each source in
// turn as script 10, 20 ... Answers false at the first compile error, after
// adding "status S line L (script N)" to `erreurs`.
bool compilersources(const std::vector<std::string>& sources, std::string& erreurs);

// Reads the script files; false (the reason added to `erreurs`) when one
// cannot be read.
bool lirefichiers(const std::vector<std::string>& fichiers, std::vector<std::string>& sources,
                  std::string& erreurs);

// The compiled bytes of every installed script, in hexadecimal.
void ecrireoctets(std::ostream& sortie);

// The listing of every installed script.
bool ecrirelistage(std::ostream& sortie);

// The options of the window modes: --dir DIR, --timeout S (30 unless
// given, 1 at least) and the files.
struct OptionsFenetre {
    std::string dossier;
    int delai = 30;
    std::vector<std::string> fichiers;
    std::string manette; // --manette FILE: a virtual joystick's timed lines
};
OptionsFenetre lireoptions(const std::vector<std::string>& arguments);

// A window mode's platform: offscreen where there is no display, one
// framework pixel to one screen pixel. The arguments for QApplication.
int& argcfenetre();
char** preparerplateforme();

// --run [--dir DIR] FILE...: runs script 10 and prints the state as JSON (run.cpp).
int lancerprogramme(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

// --window [--dir DIR] [--timeout S] FILE...: runs the program in the
// run-time window and prints the state with its elements as JSON (fenetre.cpp).
int lancerfenetre(const std::vector<std::string>& arguments, std::string& sortie, std::string& erreurs);

// --designer [--dir DIR] [--timeout S]: the main window on the window
// designer's page; its state as JSON after every change (concepteur.cpp).
int lancerconcepteur(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

// The command line: --bytes, --list, --run, --window or --designer; the exit code.
int principal(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

} // namespace harness
