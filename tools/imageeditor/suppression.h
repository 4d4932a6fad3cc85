// The deletes the picture library and the picture manager ask the user to
// confirm: a picture, a picture folder or a category goes to the trash,
// from where the user can bring it back. Only where the trash cannot take
// it is it deleted for good, the confirmation having said so; that delete
// removes a symbolic link as a link (its target stays), and refuses
// anything that does not lie strictly below the folder it was chosen in.
#pragma once

#include <string>

namespace Module1
{

// Whether the item would go to the trash (false: its delete is for good).
bool verscorbeille(const std::string& chemin);

// The confirmation's question for deleting `chemin`: empty when it goes to
// the trash, else the warning that the delete is for good.
std::string avertissementsuppression(const std::string& chemin);

// Deletes a file or folder lying strictly below `racine` (both
// Windows-style paths). True when it is gone.
bool supprimerdans(const std::string& chemin, const std::string& racine);

} // namespace Module1
