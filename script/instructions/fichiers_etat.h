// State shared by the file instructions: the running program's file, the
// shared file and folder lists of the folder walk, the archive settings and
// the second cipher key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

// Full path of the program file (".bin") being run; "" when none. The
// runners set it before a run; VEXO:\ is its data folder.
extern std::string progcourant;

} // namespace Module1

namespace Vexo2
{

// The folder walk's pattern and its two lists. Entries stand at 0 .. count - 1.
// The counts are 32-bit so that an archive of more than 32,767 files keeps
// every entry.
extern std::string filtrefichiers;
extern std::vector<std::string> listefichiers;
extern int32_t nbfichiers;
extern std::vector<std::string> listedossiers;
extern int32_t nbdossiers;

// The recursive folder list of DIRECTORYTOOLS P.
extern std::vector<std::string> listesousdossiers;
extern int32_t nbsousdossiers;

// Empties a list and its count.
void viderfichiers();
void viderdossiers();

} // namespace Vexo2

namespace Vexo
{

// Size code of the .zim volumes that ARCHIVE C uses (0..4; 4 after the
// engine initialisation).
extern int16_t codevolumes;

// The second built-in key of ENCRYPT C, a setting ("DISTAV" unless changed).
// The first is the interpreter's `clescriptdefaut`.
extern std::string clescriptseconde;

} // namespace Vexo
