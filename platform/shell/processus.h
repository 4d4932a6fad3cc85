// Running outside programs without a shell: a program and its arguments
// (or a whole command line split by the Windows rules), its output captured
// while the calling (UI) thread keeps the Qt event loop running, a wait with
// an optional time limit, and a stop that really ends the program.
//
// A program is a name looked up in PATH, or a path (Windows-style, or a
// Linux path) when it holds a separator. Every started program leads a
// process group of its own, so that a stop reaches what it started too: a
// polite request first (SIGTERM), then, after a grace period, SIGKILL.
// Texts are Windows-1252; output is read as UTF-8 (characters that
// Windows-1252 lacks become "?"). Nothing throws.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace processus
{

struct Options {
    QString dossier;      // working folder (Linux path); empty: ours
    int delaiMs = -1;     // time limit of the whole run; below 0: none
    bool capturer = true; // standard output and error captured together; false: left to ours
    int graceMs = 2000;   // between the polite stop request and SIGKILL
    // Each chunk of output as it comes (Windows-1252), while the run goes on.
    std::function<void(const std::string& morceau)> surSortie;
    // Polled while the program runs; true stops it.
    std::function<bool()> arreter;
};

enum class Fin {
    Terminee,     // the program ended by itself
    NonDemarree,  // it could not be started (missing, not executable ...)
    DelaiDepasse, // the time limit ran out: it was stopped
    Arretee,      // `arreter` answered true: it was stopped
};

struct Resultat {
    Fin fin = Fin::NonDemarree;
    int codeSortie = -1; // exit code when it ended by itself; -1 when a signal ended it
    std::string sortie;  // everything captured
};

Resultat executer(std::string_view programme, const std::vector<std::string>& arguments,
                  const Options& options = {});

// The line split by `decouperLigne`; the first word is the program.
Resultat executerLigne(std::string_view ligne, const Options& options = {});

// Starts a program that lives on by itself (no wait, no capture, no shell).
// False when it could not be started.
bool demarrerDetache(std::string_view programme, const std::vector<std::string>& arguments);

// The program file as `executer` would start it; "" when there is none.
QString cheminProgramme(std::string_view programme);

} // namespace processus
