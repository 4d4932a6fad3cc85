// The data tables of DATATABLES (script/instructions/storage), whose store
// the storage letters hold: declared here, below them, for the decoded
// loops of the interpreter that read and write their number lists in place
// (vexo_bouclesdonnees.cpp, vexo_tableslitterales.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo
{

// ---- Data tables. A table has six lists: 0..2 texts, 3..5 numbers. A
// present list holds slots 0..u with u >= 1; its elements are slots 1..u.
struct TableDonnees {
    std::array<std::vector<std::string>, 3> textes;
    std::array<std::vector<double>, 3> nombres;

    // Upper bound u of list 0..5; 0 when absent.
    int32_t borne(int liste) const
    {
        std::size_t n = liste < 3 ? textes[static_cast<std::size_t>(liste)].size()
                                  : nombres[static_cast<std::size_t>(liste - 3)].size();
        return n == 0 ? 0 : static_cast<int32_t>(n - 1);
    }
    void effacer(int liste)
    {
        if (liste < 3)
            textes[static_cast<std::size_t>(liste)] = {};
        else
            nombres[static_cast<std::size_t>(liste - 3)] = {};
    }
    void effacer()
    {
        for (int k = 0; k < 6; ++k)
            effacer(k);
    }
};
// Empty: the store is absent; otherwise slots 0..n, table t in slot t.
extern std::vector<TableDonnees> tablesdonnees;
inline int32_t nbtablesdonnees()
{
    return tablesdonnees.empty() ? 0 : static_cast<int32_t>(tablesdonnees.size() - 1);
}

} // namespace Vexo
