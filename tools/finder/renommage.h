// Batch names: the new names of the ticked entries of the result list from
// the rename panel's six options, and their application to the files.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

// The panel's options: a box and, for five of them, its text as typed.
struct OptionsLot {
    bool numeroter = false;
    bool prefixe = false, separateur = false, suffixe = false, titre = false, effacer = false;
    std::string texteprefixe, texteseparateur = "-", textesuffixe, textetitre, texteeffacer;
};

// Whether a run may go: one of the first five boxes ticked (the removal
// alone does not count).
bool lotpermis(const OptionsLot& o);

// The new name of each name, in list order (names of ticked entries only,
// so the numbering counts them alone): number, prefix, title or its
// replacement, suffix, each joined by the separator where it applies, then
// the extension; the removal text, as typed and case-sensitive, is taken
// out of the whole.
std::vector<std::string> nomslot(const OptionsLot& o, const std::vector<std::string>& noms);

// Renames each path to its folder and new name, never replacing: a name
// already taken, an empty or unusable new name or a refused rename leaves
// that path as it was. Paths renamed are changed in place. Answers the
// number left as they were.
int renommerlot(std::vector<std::string>& chemins, const std::vector<std::string>& nouveaux);

} // namespace Module1
