// The variable-table file: one record per line, exactly as stored, each
// line ended by CR LF, and nothing else (a table without records gives an
// empty file). VARTABLE N and the script database's ".vat" object files
// share it. A record holding a line break comes back as several records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vexo::tablevar
{

// The text of records 0..nombre - 1.
std::string former(const std::vector<std::string>& entrees, std::size_t nombre);
// The lines of a file in order; CR LF, LF and a lone CR end a line, and a
// last line without line end is still a line.
std::vector<std::string> lire(std::string_view octets);

// ---- Table 0..9 of the interpreter and a file (real, Windows-style path).
// Reads the lines into records 0, 1 ... of the table as far as both the
// lines and the records reach; the record count does not change. False
// when no plain file answers to the path or it cannot be read.
bool charger(const std::string& chemin, int table);
// Writes the records: appended to the file (made when missing), or as the
// whole file by safe replacement. False when the file was not written.
bool sauver(const std::string& chemin, int table, bool ajout);

} // namespace Vexo::tablevar
