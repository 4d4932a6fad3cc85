// The user-instruction declarations of a program and their reading from a
// program's work file.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Module1
{

inline constexpr int nblignescmdutil = 27;   // row 0 the name, rows 1..26 letters A..Z
inline constexpr int nbcolonnescmdutil = 66; // column c = script c x 10

// tabcmdutil[r][c]: row r of the declarations of script c x 10. Row 0 is the
// instruction name (upper case, "" for a plain script); row r >= 1 declares
// sub-command letter r: letter "|" label "|" letter number, then for V1..V9
// four fields each behind "|": presence flag, number flag, caption, type.
//
// The texts are made at the table's first use by row (`[]`, a walk over its
// rows): a program that declares no instruction never has them. `lire`
// reads a text without making them ("" while they are not made).
class TableDeclarations
{
public:
    using Ligne = std::array<std::string, nbcolonnescmdutil>;
    using Lignes = std::array<Ligne, nblignescmdutil>;

    constexpr TableDeclarations() = default;
    TableDeclarations(const TableDeclarations& autre);
    TableDeclarations& operator=(const TableDeclarations& autre);
    ~TableDeclarations();

    Ligne& operator[](std::size_t r) { return lignes()[r]; }
    Lignes::iterator begin() { return lignes().begin(); }
    Lignes::iterator end() { return lignes().end(); }
    // Row r, column c (both within the table); "" when the texts are not made.
    const std::string& lire(std::size_t r, std::size_t c) const;
    bool faite() const { return lignes_ != nullptr; }
    // Every text empty; the texts not made stay so.
    void vider(std::size_t premiere, std::size_t derniere);

private:
    Lignes& lignes();
    std::unique_ptr<Lignes> lignes_;
};
extern TableDeclarations tabcmdutil;

// Empties rows 0..26 of columns 0..64.
void videdeclarations();

// Reads the declarations section of a program's work file. `donnees` is the
// whole file and `position` the start of the line after the script count.
// Empties the table, then when n >= 2, for each column c = 2..n and row
// r = 0..26 reads a length line L, then L + 2 characters of which the first
// L, trimmed, are kept ("#" stands for the empty text). Columns beyond the
// table are read and dropped so that the file stays in step. Leaves
// `position` at the first script's length line; a short file leaves the
// remaining fields empty.
void liredeclarations(std::string_view donnees, std::size_t& position, int n);

} // namespace Module1
