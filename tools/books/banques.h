// The book editor's two program banks: bank B (in the main menu, at most
// 30 programs, the programs' data files "-ddn.bin" left out) and bank G (in
// the second menu, at most 32).
#pragma once

#include "tools/video/banquesoutil.h"

#include <string>
#include <string_view>
#include <vector>

namespace tools::livres
{

std::string dossierbanqueB();
std::string dossierbanqueG();

// A program as its menu entry shows it, and the file a run takes.
using ProgrammeBanque = Module1::banques::Programme;
// The programs of a bank folder ("*.bin"), in listing order, as the
// players list their first bank's and their second's.
inline std::vector<ProgrammeBanque> programmesB(std::string_view dossier)
{
    return Module1::banques::premiere(dossier);
}
inline std::vector<ProgrammeBanque> programmesG(std::string_view dossier)
{
    return Module1::banques::seconde(dossier);
}

} // namespace tools::livres
