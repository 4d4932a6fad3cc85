// FILETOOLS (142).
#pragma once

namespace Vexo
{
// Entry point for the FILETOOLS instruction, taking no C++ arguments and returning nothing.
void execfiletools();
}
