// Helpers shared by the four data-storage instructions and their file
// formats: operand conversions, case-blind comparison, the sorts, the text
// form of a variable table, number lines and a bounded line reader.
#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo::stockage
{

// Runs f; false when memory ran out, the step then being skipped (what f
// changed before it failed is its own affair: resizes leave their vector).
template <typename F> bool essayer(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// ---- Letter dispatch. Runs the branch of the sub-command letter at
// `ptrinstr`, branches[0] being A's; a letter without a branch reads and
// changes nothing. Then steps to the next statement unless a status stops
// the run.
using Lettre = void (*)();
void executerlettre(std::span<const Lettre> branches);

// ---- Operands.
// A number truncated towards zero as a 32-bit integer; `defaut` when it
// does not fit (or is no number).
int32_t entier32(double v, int32_t defaut);
// An element number or start position: below 1, or not fitting, gives 1.
int32_t position(double v);
// The path operand of a file letter, trimmed and mapped from a virtual path;
// empty when a confined program may not touch it.
std::string cheminfichier(const std::string& texte);
// A plain file answers to the path: no folder, no hidden file.
bool fichierordinaire(const std::string& chemin);
// The bytes of such a file, the path resolved once; false when it is none.
bool lireordinaire(const std::string& chemin, std::string& octets);
// Writes a whole file by safe replacement, then lets the window process its
// pending events once; false when the file could not be written (the old
// one, if any, is then left as it was).
bool sauverfichier(const std::string& chemin, std::string_view contenu);
// Long work's yield, for a step that a program may repeat many times in a
// row: lets the window process its pending events once `intervalleceder`
// milliseconds have passed since the last pass of its loop here (the first
// call only starts the clock), so a long series of steps keeps the windows
// alive and a short one never pays for the event loop.
inline constexpr int intervalleceder = 25;
void cederdetempsentemps();

// ---- Case-blind texts: both sides through the Windows-1252 lower case.
std::string minuscules(std::string_view s);
// True when `motif` occurs in `texte`; an empty motif occurs in every text
// that is not empty, and nothing occurs in an empty text.
bool contient(std::string_view texte, std::string_view motif);

// ---- Sorts of slots debut..fin (inclusive) in place, stable: texts by
// their lower-case codes, numbers by value; descending when asked. The
// order is the one of repeated adjacent exchanges of strictly misordered
// neighbours.
void trier(std::span<std::string> v, std::size_t debut, std::size_t fin, bool descendant);
void trier(std::span<double> v, std::size_t debut, std::size_t fin, bool descendant);

// ---- The text form of a variable table: records joined by "|".
std::string joindre(const std::vector<std::string>& entrees, std::size_t nombre);
// Splits a text at every "|" after adding a final "|" when it lacks one: the
// records, then the last (empty) part as the spare entry.
std::vector<std::string> decouper(std::string_view texte);

// The interpreter's ten variable tables: record count, erase, replace.
int32_t nbenregistrements(int table);
void effacertablevar(int table);
void fixertablevar(int table, std::vector<std::string> entrees);

// ---- Number and integer lines of the text files: "." whatever the locale,
// at most 15 significant digits, exponent form for extremes.
// " v " : a blank (or the minus sign) before, a blank after.
std::string ligneentier(int64_t v);
std::string lignenombre(double v);
// A whole number with optional blanks around it and an optional sign;
// false for anything else.
bool lireentier(std::string_view ligne, int64_t& v);

// A reader of lines over a file's bytes that never reads past its end.
// Lines end at CR LF, LF or a lone CR; a last line without line end is
// still a line.
class LecteurLignes
{
public:
    explicit LecteurLignes(std::string_view octets) : octets_(octets) {}
    bool fini() const { return pos_ >= octets_.size(); }
    std::size_t reste() const { return octets_.size() - pos_; }
    // The next line; false at the end of the bytes.
    bool ligne(std::string_view& sortie);
    // Exactly n bytes, then the line end after them (or the end of the
    // bytes); false when fewer remain or another byte follows.
    bool bloc(std::size_t n, std::string_view& sortie);

private:
    void passerfin();
    std::string_view octets_;
    std::size_t pos_ = 0;
};

} // namespace Vexo::stockage
