// The book editor's two program banks: bank B (in the main menu, at most
// 30 programs, the programs' data files "-ddn.bin" left out) and bank G (in
// the second menu, at most 32).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools::livres
{

std::string dossierbanqueB();
std::string dossierbanqueG();

// A program as its menu entry shows it, and the file a run takes.
struct ProgrammeBanque {
    std::string texte, fichier;
    bool operator==(const ProgrammeBanque&) const = default;
};
// The programs of a bank folder ("*.bin"), in listing order.
std::vector<ProgrammeBanque> programmesB(std::string_view dossier);
std::vector<ProgrammeBanque> programmesG(std::string_view dossier);

} // namespace tools::livres
