// Inside KERVATABLES: the resolution of a record's detail table from the
// texts database, table, field of kind 13 and record key.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo2
{

struct Detail {
    int32_t b = 0, t = 0;
    std::string nom; // the record's detail name
};

// Runs the resolution when `garde` holds: database, table, field of kind
// 13, record by key, the record's detail name (a plain name), then the
// columns loaded in `modecolonnes` (0 or 1; -1 loads none). False on any
// failure.
bool resoudre(bool garde, const std::string& base, const std::string& table, const std::string& champ,
              const std::string& cle, int16_t modecolonnes, Detail& d);
// The row cache made to hold d's rows.
void lignesdudetail(const Detail& d);
// The path of d's row file.
std::string chemintbl(const Detail& d);

// The letters of the rows and cells (I to R).
void lettreslignes(char lettre);

} // namespace Vexo2
