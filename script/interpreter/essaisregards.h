// Test helpers: a MESSAGEBOX after every line of a program, whose handler
// takes the whole state, so that a run from the decoded forms and one from
// the bytes alone are compared after each statement, not only at the end.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaistableaux.h"
#include "script/interpreter/vexo_forme.h"

namespace essaisregards
{

// The states the handler took in the run under way.
inline std::vector<essais::Instantane> vus;

// MESSAGEBOX's stand-in (installerhandler(Instr::MESSAGEBOX, regarder)):
// the state taken (the memory is compared at the end), nothing else done.
inline void regarder()
{
    vus.push_back(essais::prendre(false));
    Vexo::lirelettre();
    --Vexo::ptrinstr;
    Vexo::passerenonce();
}

// A test of programs watched after every line: a host that never waits,
// MESSAGEBOX taking the state, TABLE giving arrays their storage; the
// decoding switched back on after it.
class EssaiRegarde : public ::testing::Test
{
public:
    struct Hote : Vexo::HoteMoteur {
        void ceder(int) override {}
    } hote;
    essaistableaux::TableDeTest table;
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, regarder);
        table.installer();
    }
    void TearDown() override
    {
        table.retirer();
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
};

// The scripts with a MESSAGEBOX after each of their lines.
inline std::vector<std::string> regardes(const std::vector<std::string>& scripts)
{
    std::vector<std::string> r;
    for (const std::string& s : scripts) {
        r.emplace_back();
        for (std::size_t p = 0, q; (q = s.find('\n', p)) != std::string::npos; p = q + 1)
            r.back() += s.substr(p, q + 1 - p) + "MESSAGEBOX(A)\n";
    }
    return r;
}

// Both paths of the scripts (the first one run), every state the handler
// took compared, the memory at the end; their compile status in `compile`;
// `avant` runs between the compiling and the run.
inline std::string deuxchemins(const std::vector<std::string>& scripts, int& compile,
                               const std::function<void()>& avant = nullptr)
{
    return essais::deuxchemins(
        [&] {
            vus.clear();
            compile = essais::compiler(regardes(scripts));
            if (avant)
                avant();
            essais::remettreadepart();
            Vexo::executer(10, 1);
        },
        [](essais::Instantane& fin) { essais::ajoutervus(fin, vus); });
}

// The statements of script `script` in the last run (from the decoded
// forms) that the decoded form runs as the string operation `lettre`.
inline int decodees(int script, uint8_t lettre)
{
    int n = 0;
    if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script)))
        for (const Vexo::Enonce& e : f->enonces)
            n += e.sorte == Vexo::Sorte::chaine && e.lettre == lettre;
    return n;
}

// Each statement run first, then `m$(L, k)` and `k = n`, with m$ or n
// given each other kind (a number, an array of numbers, of texts, a text)
// before the run: both paths leave the same state, and it compiles.
inline void autresgenres(std::initializer_list<const char*> enonces)
{
    for (const char* enonce : enonces) {
        // The statement first, so that no other one meets the variable
        // before it does; those after it name both variables.
        const std::string source = std::string(enonce) + "\nm$(L, k)\nk = n\n";
        for (const char* nom : {"m$", "n"}) {
            for (const uint8_t genre : {3, 5, 8, 9}) {
                int compile = -1;
                EXPECT_EQ(deuxchemins({source}, compile,
                                      [&] {
                                          Vexo::ecrireoctet(
                                              Vexo::adressevariable(Vexo::cherchervariable(nom)) + 10, genre);
                                      }),
                          "")
                    << enonce << " " << nom << " " << static_cast<int>(genre);
                EXPECT_EQ(compile, 0);
            }
        }
    }
}

} // namespace essaisregards
