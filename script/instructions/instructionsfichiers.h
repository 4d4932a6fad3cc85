// Installs the file instructions of the scripts into the interpreter:
// OPENFILE, CLOSEFILE, LOAD, WRITE, FILETOOLS, DATACHOICE, DATACOLLECT,
// DIRECTORYTOOLS, ARCHIVE and ENCRYPT, with their reset steps.
#pragma once

namespace Vexo
{
void installerinstructionsfichiers();
}
