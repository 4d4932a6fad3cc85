// Test helpers: compile scripts from source text and read the state a run
// leaves behind. Used by the interpreter's tests only.
#pragma once

#include <string>
#include <vector>

#include "common/liredeclarations.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/interpreter/vexo.h"

namespace essais
{

// Resets the engine and compiles each source as script 10, 20 ...; answers
// the first compile status that is not 0.
inline int compiler(const std::vector<std::string>& sources)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Vexo::textesource = sources[i];
        Vexo::compiler(static_cast<int16_t>(10 * (i + 1)), 0);
        if (Vexo::etatexec != 0)
            return Vexo::etatexec;
    }
    return 0;
}

// Compiles and runs script 10 with the argument; answers the status.
inline int lancer(const std::vector<std::string>& sources, int16_t argument = 1)
{
    int e = compiler(sources);
    if (e != 0)
        return 100 + e;
    Vexo::executer(10, argument);
    return Vexo::etatexec;
}

inline double nombre(const std::string& nom)
{
    int n = Vexo::cherchervariable(nom);
    if (n == 0)
        return -999999;
    return Vexo::lirereel(Vexo::adressevariable(n) + 12);
}

inline std::string texte(const std::string& nom)
{
    int n = Vexo::cherchervariable(nom);
    if (n == 0)
        return "<absent>";
    return Vexo::vartextes[Vexo::lireoctet(Vexo::adressevariable(n) + 11)];
}

inline double locale(int script, int n)
{
    return Vexo::lirereel(Vexo::adresselocale(script, n));
}
inline std::string localetexte(int script, int n)
{
    return Vexo::vartextes[static_cast<std::size_t>(script + 245 + n)];
}

} // namespace essais
