// KERVATOOLS (119): backups of databases into .zim archives in the root's
// folder "-Archives-" (each holding the database folder and a copy of its
// descriptor named "-base-.bnx"), their restore, the list of archives and
// its management, and copies of databases and tables. Also the installer of
// the five database instructions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexo2
{

// The archive list: names without ".zim", as the folder listing gives them.
extern std::vector<std::string> listearchives;
extern int16_t nbarchives;
void listerarchives();

void execkervatools();
// K to M: copies of databases and tables.
void lettrescopies(char lettre);

// The database reset of the end of a run and of MANAGER: closes the tables'
// files, empties the root, the catalogue and the detail-table caches.
void reinitbases();

} // namespace Vexo2

namespace Vexo
{

// Installs KERVA, KERVATRANSFER, KERVATABLES, KERVATOOLS and KERVAOBJECT with their
// reset steps; later calls do nothing.
void installerinstructionsbases();

} // namespace Vexo
