// The programs of the editor's two banks as its menus list them: the
// editor's own bank (names ending "-ddn.bin" are data, not programs; the
// tag is the listed name) and the tool bank (every ".bin"; the tag is the
// full path). At most 32 of each, in the folder's listing order.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

inline constexpr int programmesparbanque = 32;

struct ProgrammeBanque {
    std::string legende, tag;
};

std::vector<ProgrammeBanque> programmesediteur(const std::vector<std::string>& noms);
std::vector<ProgrammeBanque> programmesoutils(const std::vector<std::string>& noms,
                                              const std::string& dossier);

} // namespace Module1
