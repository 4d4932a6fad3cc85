/*
 * Checks the syntax tables against the compiler itself. One test walks the tables and verifies
 * letters and totals; another turns each signature into a well-formed call, compiles it and
 * compares the stored bytes of two spellings. The rest cover a letter without a row, the table of
 * string operations, and what initsyntaxe sets up. The tests work on the compiler's global state,
 * so sources go through the essai helpers, which set the text and return the status.
 */
#include "script/compiler/syntaxe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "script/compiler/testoutils.h"
#include "start/motscles.h"
#include "start/textes.h"

namespace
{

using Module1::Instr;

// For these instructions tabsyntaxe must answer null; an instruction given a table has to leave
// this set.
const std::set<Instr> codespropres = {Instr::SUBROUTINE, Instr::CALL,     Instr::RETURN,      Instr::IF,
                                      Instr::TABLE,      Instr::DATA,     Instr::DATACOLLECT, Instr::CHOICE,
                                      Instr::EXITIF,     Instr::EXITLOOP, Instr::ENDIF,       Instr::ENDSUB,
                                      Instr::ELSE};

// Every instruction of the list, SUBROUTINE to VOCAL.
std::vector<Instr> instructions()
{
    std::vector<Instr> v;
    // The int counter lets the loop include the last code without wrapping, whatever the width of
    // Instr.
    for (int c = octetinstr(Module1::premiereinstruction); c <= octetinstr(Module1::derniereinstruction); ++c)
        v.push_back(static_cast<Instr>(c));
    return v;
}

// Well-formed arguments for a signature: "1" for a number, "t" for a text,
// "v" for a numeric variable; "5" gives one number.
std::string arguments(const char* sig)
{
    // Each argument brings its own leading comma, so the result can follow the letter directly:
    // "22310" gives ",1,1,t" and "0" gives an empty string.
    std::string a;
    for (size_t i = 0; sig[i] != 0;) {
        const int item = sig[i] - '0';
        const auto n = [&](size_t k) { return sig[i + k] == 0 ? 0 : sig[i + k] - '0'; };
        if (item == 1) {
            for (int k = 0; k < n(1); ++k)
                a += ",1";
            for (int k = 0; k < n(2); ++k)
                a += ",t";
            for (int k = 0; k < n(3); ++k)
                a += ",v";
            // Item 1 is followed by three counts, of numbers, texts and variables: "1201" would
            // give ",1,1,v".
            i += 4;
        } else if (item == 2) {
            for (int k = 0; k < n(1); ++k)
                a += ",1";
            i += 2;
        } else if (item == 3) {
            a += ",t";
            i += 2;
        } else if (item == 4) {
            a += ",v";
            // The three digits after the 4 belong to the same item and must be skipped, or they
            // would be read as items themselves.
            i += 4;
        } else if (item == 5) {
            a += ",1";
            i += 1;
        } else {
            break;
        }
    }
    return a;
}

bool listeouverte(const char* sig)
{
    return std::string(sig).find('5') != std::string::npos;
}

TEST(CompilateurSyntaxe, EveryInstructionHasATableOrItsOwnCode)
{
    int tables = 0;
    int entrees = 0;
    for (Instr code : instructions()) {
        const Vexo::TableSyntaxe* t = Vexo::tabsyntaxe(code);
        const std::string nom(Module1::motcle(code));
        if (codespropres.count(code) != 0) {
            EXPECT_EQ(t, nullptr) << nom;
            continue;
        }
        ASSERT_NE(t, nullptr) << nom;
        ++tables;
        // Letters from A in order; the alphabet holds exactly them (PAOPAGE
        // runs on to Z, DHTMLEDIT has no N).
        std::string lettres;
        for (const Vexo::EntreeSyntaxe* e = t->entrees; e->lettre != 0; ++e, ++entrees)
            lettres += static_cast<char>(e->lettre);
        if (code == Instr::PAOPAGE)
            EXPECT_EQ(std::string(t->alphabet), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        else
            EXPECT_EQ(lettres, t->alphabet) << nom;
    }
    // Fixed totals catch a row or table lost or added by accident; a deliberate change to a table
    // has to update them.
    EXPECT_EQ(tables, 147);
    EXPECT_EQ(entrees, 2331);
    EXPECT_EQ(std::string(Vexo::tabsyntaxe(Instr::DHTMLEDIT)->alphabet), "ABCDEFGHIJKLMOPQ");
    // The two scroll bars share one table; functions and user codes have none.
    EXPECT_EQ(Vexo::tabsyntaxe(Instr::HSCROLLBAR), Vexo::tabsyntaxe(Instr::VSCROLLBAR));
    EXPECT_EQ(Vexo::tabsyntaxe(Instr::ENT), nullptr);
    EXPECT_EQ(Vexo::tabsyntaxe(static_cast<Instr>(Module1::premiercodeutilisateur)), nullptr);
}

TEST(CompilateurSyntaxe, EveryLetterCompilesWithItsArguments)
{
    for (Instr code : instructions()) {
        const Vexo::TableSyntaxe* t = Vexo::tabsyntaxe(code);
        if (t == nullptr)
            continue;
        const std::string nom(Module1::motcle(code));
        for (const Vexo::EntreeSyntaxe* e = t->entrees; e->lettre != 0; ++e) {
            const std::string args = arguments(e->signature);
            const char l = static_cast<char>(e->lettre);
            // Starting from an empty store keeps variables created by earlier sources out of this
            // one.
            essai::reinitialiser();
            const std::string source = nom + "(" + l + args + ")";
            ASSERT_EQ(essai::compiler("x=1\n" + source), 0) << source;
            // Taken before the next compile, because both sources are stored under script number
            // 10.
            const auto haut = essai::corps();
            // The letter in either case, the keyword in lower case, blanks.
            std::string bas = nom + " ( " + static_cast<char>(l + 32) + args + ")";
            for (char& c : bas)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ASSERT_EQ(essai::compiler("x=1\n" + bas), 0) << bas;
            EXPECT_EQ(essai::corps(), haut) << bas;
            if (!listeouverte(e->signature)) {
                EXPECT_EQ(essai::compiler("x=1\n\n" + nom + "(" + l + args + ",1)"), 3) << source << " + 1";
                EXPECT_EQ(Vexo::lignecompil, 2);
            }
        }
        // The letter after the last one must be refused, such as C for SCRIPT. After Z there is no
        // letter left to try.
        const char dernier = t->alphabet[std::strlen(t->alphabet) - 1];
        if (dernier < 'Z') {
            EXPECT_EQ(essai::compiler("x=1\n" + nom + "(" + static_cast<char>(dernier + 1) + ")"), 3) << nom;
            EXPECT_EQ(Vexo::lignecompil, 1);
        }
    }
    EXPECT_EQ(essai::compiler("DHTMLEDIT(N)"), 3);
}

TEST(CompilateurSyntaxe, LetterWithoutEntryCompilesAlone)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("PAOPAGE(Z)"), 0);
    // 5A is the letter Z, stored although it has no row in the table.
    EXPECT_EQ(essai::hex(essai::corps()), essai::hex(essai::octets("FF 8B 01 00 5A 00")));
    EXPECT_EQ(essai::compiler("PAOPAGE(Z,1)"), 3);
}

TEST(CompilateurSyntaxe, StringOperationTable)
{
    // Every letter has its entry; F and T fall on their own rows.
    for (char l = 'A'; l <= 'Z'; ++l) {
        if (l == 'I' || l == 'J' || l == 'X')
            continue;
        EXPECT_NE(Vexo::entreesyntaxe(Vexo::tabopchaines, l), nullptr) << l;
    }
    EXPECT_STREQ(Vexo::entreesyntaxe(Vexo::tabopchaines, 'T')->signature, "210");
    EXPECT_STREQ(Vexo::entreesyntaxe(Vexo::tabopchaines, 'F')->signature, "220");
}

} // namespace

namespace
{

TEST(CompilateurSyntaxe, CalendarNamesComeFromTheTextTable)
{
    // Days fill texts 87 to 93 and months 94 to 105, so index 93 becomes day 6. The texts must be
    // set before initsyntaxe, which takes the names from them.
    Module1::tabtextes[87] = "Dimanche";
    Module1::tabtextes[93] = "Samedi";
    Module1::tabtextes[94] = "Janvier";
    Module1::tabtextes[105] = "Decembre";
    Vexo::initsyntaxe();
    EXPECT_EQ(Vexo::nomsjours[0], "Dimanche");
    EXPECT_EQ(Vexo::nomsjours[6], "Samedi");
    EXPECT_EQ(Vexo::nomsmois[0], "Janvier");
    EXPECT_EQ(Vexo::nomsmois[11], "Decembre");
    // The areas exist, apart, and never start at position 0.
    EXPECT_GT(Vexo::tamponcompil, 0);
    // Each area must start at or after the end of the one before it, start plus size.
    EXPECT_GE(Vexo::zonescripts, Vexo::tamponcompil + Vexo::taillecode);
    EXPECT_GE(Vexo::zonetableaux, Vexo::tabvariables + Vexo::taillevariables);
    EXPECT_GE(static_cast<int32_t>(Vexo::memoire.size()), Vexo::zonetableaux + Vexo::tailletableaux);
}

} // namespace
