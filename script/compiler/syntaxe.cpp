#include "script/compiler/syntaxe.h"

#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "start/textes.h"

namespace Vexo
{

const EntreeSyntaxe tabopchaines[] = {
    {'S', "21310"},
    {'Q', "210"},
    {'P', "210"},
    {'O', "2141000"},
    {'B', "220"},
    {'E', "0"},
    {'H', "31310"},
    {'K', "210"},
    {'G', "41000"},
    {'M', "0"},
    {'N', "0"},
    {'A', "210"},
    {'L', "41000"},
    {'V', "41000"},
    {'C', "213141000"},
    {'R', "21312141000"},
    {'D', "21312141000"},
    {'W', "0"},
    {'U', "41000"},
    {'Y', "2241000"},
    {'Z', "230"},
    // T writes one number as text: it takes exactly one, so that nothing is
    // left behind for the run loop to mistake for a statement.
    {'T', "210"},
    {1, "220"}, // F
    {0, nullptr},
};

const std::array<std::string, 11> listeoperateurs = {
    "", "^", "*", "/", "\\", "+", "-", "#", "&", "!", "\xA7",
};

const std::array<std::string, 17> listefonctions = {
    "",    "INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN",
    "ATN", "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI",
};

std::array<std::string, 7> nomsjours;
std::array<std::string, 12> nomsmois;

namespace syntaxes
{
const TableSyntaxe fonction{nullptr, nullptr};
const TableSyntaxe propre{nullptr, nullptr};
} // namespace syntaxes

namespace
{

// The table of tables, index = code.
constexpr std::array<const TableSyntaxe*, Module1::nbmotscles> tablesparcode = {
#define TARVO_INSTR_TABLE(code, mot, syntaxe) &syntaxes::syntaxe,
    TARVO_INSTRUCTIONS(TARVO_INSTR_TABLE)
#undef TARVO_INSTR_TABLE
};

} // namespace

const TableSyntaxe* tabsyntaxe(Instr code)
{
    const size_t i = Module1::octetinstr(code);
    if (i >= tablesparcode.size() || tablesparcode[i]->entrees == nullptr)
        return nullptr;
    return tablesparcode[i];
}

const EntreeSyntaxe* entreesyntaxe(const EntreeSyntaxe* table, int lettre)
{
    for (const EntreeSyntaxe* e = table; e->lettre != 0; ++e)
        if (e->lettre == lettre || e->lettre == 1)
            return e;
    return nullptr;
}

void initsyntaxe()
{
    initzones();
    if (finscripts == 0)
        viderstock();
    for (int i = 0; i < 7; ++i)
        nomsjours[static_cast<size_t>(i)] = Module1::texte(87 + i);
    for (int i = 0; i < 12; ++i)
        nomsmois[static_cast<size_t>(i)] = Module1::texte(94 + i);
}

} // namespace Vexo
