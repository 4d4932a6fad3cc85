// Program files: a program is stored as one packed file `<name>.bin` (one
// zlib stream of its work text), with its data folder `<name>-ddn` beside it.
//
// The work text (Windows-1252, every line ended by CR LF):
//   mark           a number line: 0 from the store, 0..15999 an editable
//                  save, 16001..32000 a run-only save (16000 is never written)
//   count n        a number line
//   declarations   when n > 1: for each script column c = 2..n and row
//                  r = 0..26 of `tabcmdutil`, a length line L and a text
//                  line of L characters ("#" for an empty or blank entry)
//   scripts        for i = 1..n (script i x 10): a length line L, then L
//                  characters: the script's listing followed by CR LF; its
//                  keywords written as tokens "#code#(" after a TAB, LF, CR
//                  or blank, and every literal "#" followed by a digit
//                  written "#0#"
//   "itf" + lines  only with a designed window: its design section, kept
//                  here as opaque lines
//   "fin"          the closing line
// A number line is the number with a blank before it (a minus sign in its
// place when negative) and a blank after it: the mark 0 is " 0 ".
//
// What callers use:
//  - to store a program: `ecrireprogramme` (from the program store and
//    `tabcmdutil`, packed through safe replacement: the old file stays
//    until the new one is complete);
//  - to run a program file (the desk, the banks, managers, the start
//    chooser): `installerprogramme`, which loads it into the program store;
//  - to open one in the editor: `deballer`, then the engine reset, then
//    `lirecontenu` (declarations into `tabcmdutil`, scripts decoded), then
//    each script compiled;
//  - for script texts kept in other files (classes, modules, interface
//    scripts): `convertirmotscles`.
// Every operation uses the work file `fichier.tmp` of the temporary folder
// as its own and removes it on every way out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// Marks at the head of a work text.
inline constexpr int16_t marqueexecutionseule = 16000; // a mark above it: run-only
inline constexpr int nbscriptsmax = 64;

// The parts of a work text, as read.
struct ContenuProgramme {
    int16_t marque = 0;
    int32_t nombre = 0;                 // the count as written (the editor accepts 1..64)
    std::vector<std::string> scripts;   // keywords spelled out; each as listed, CR LF ended
    bool avecinterface = false;         // an "itf" line follows the scripts
    std::vector<std::string> interface; // the design section's lines, without CR LF
};

// ---- The work text itself.

// The work text of the program store's scripts 10 .. n x 10 (each as the
// store lists it, "" when it cannot be listed), the declarations of
// `tabcmdutil` and, when `interface` is given, "itf" and its lines.
std::string textetravail(int16_t marque, int n, const std::vector<std::string>* interface);
// The same from given listings (keywords spelled out).
std::string textetravail(int16_t marque, const std::vector<std::string>& scripts,
                         const std::vector<std::string>* interface);
// Reads a work text: the declarations go to `tabcmdutil` (columns 2..n),
// the scripts come back with their keywords spelled out. Reading never
// fails: a short or damaged text gives what it holds.
ContenuProgramme lirecontenu(std::string_view travail);

// ---- Script text and tokens.

// Direction 0: the text as a file keeps it (literal "#" before a digit as
// "#0#", then keywords after a TAB, LF, CR or blank as "#code#("); any other
// direction: back, in one pass ("#0#" to "#", "#31#(" .. "#190#(" to their
// keyword and "(").
std::string convertirmotscles(int direction, std::string_view texte);

// ---- Files.

// The work file of every operation: <dossiertemporaire>\fichier.tmp. The
// store and the unpacking work in memory, but need the work folder and
// leave no work file behind.
std::string fichiertravail();
// Writes the program of the store into the program file `cible` (the
// work text of `textetravail`, packed). False when it could not be written
// (no work folder, among others): `cible` is then as it was.
bool ecrireprogramme(std::string_view cible, int16_t marque, int n,
                     const std::vector<std::string>* interface);
// Unpacks a program file into `travail`. False when the file is missing or
// is no packed program.
bool deballer(std::string_view chemin, std::string& travail);

// "<name>.bin" for a typed name: trimmed, lower case, ".bin" added unless
// it ends so.
std::string nomfichierprogramme(std::string_view nom);
// The same name without ".bin".
std::string nomprogramme(std::string_view nom);
// The data folder of a program file: its path less ".bin", then "-ddn".
std::string dossierdonneesprogramme(std::string_view chemin);
// The site a program was installed from, the first line of its data
// folder's "origine.txt"; "" for a program made here.
std::string sitedorigine(std::string_view chemin);
// A save-as mark: 0..15999, or 16001..32000 for a run-only program.
int16_t tirermarque(bool executionseule);

// ---- Loading into the program store.

// The engine reset every loader waits for: `reinitencours` set, the engine
// reset (mode 0 also empties `tabcmdutil`), then the event loop passed until
// the flag falls (once at least).
void reinitialisermoteur(int16_t mode);

// Compiles the scripts of a read work text into the program store, script
// i as i x 10 after the ones installed. Stops at the first that does not
// compile: answers its position (1..n), 0 when all compiled; `etatexec`
// then holds the compiler's status.
int compilerscripts(const ContenuProgramme& c);

struct Installation {
    enum Issue : uint8_t {
        Installe,  // every script compiled
        Absent,    // no such file: nothing done
        Illisible, // not a packed program: the engine was reset
        Erreur,    // script `script` did not compile: the engine was reset again
    };
    Issue issue = Absent;
    int16_t marque = 0;
    int32_t nombre = 0;
    int16_t etat = 0;
    int script = 0;
};
// Loads a program file for a run, as every runner does: makes its data
// folder when missing, unpacks it, resets the engine, reads the
// declarations and compiles every script. The mark is not checked (a
// run-only program runs like any other). After a compile error the engine
// is reset again and `etatexec` cleared.
Installation installerprogramme(std::string_view chemin);

} // namespace Module1
