// The installation of every instruction family of the program: the
// engine's own, files, system, storage, the databases and the page layout
// with their window letters, the element families of script/gadgets and
// the documents. The program, the program editor, the script harness and
// the element tests call it before the run-time window is first made.
#pragma once

namespace Vexo
{

// Installs every handler (later calls do nothing).
void installertout();

} // namespace Vexo
