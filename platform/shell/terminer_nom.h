// Ending running programs by name, as a script asks for it.
#pragma once

#include <string_view>

namespace processus
{

// Ends every process of this user (same real user id) whose program name is
// exactly `nom` (Windows-1252): the base name of its program file, or its
// process name when that is not cut short by the kernel's 15-character
// limit. Other users' processes, kernel threads, zombies and this process
// itself are left alone. Each one gets SIGTERM; those still there after
// `graceMs` get SIGKILL. Answers how many were ended; an empty name, or one
// holding "/", ends nothing.
int terminerParNom(std::string_view nom, int graceMs = 2000);

} // namespace processus
