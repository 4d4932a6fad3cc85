// What the benchmarks that run programs in the run-time window share: the
// engine made ready and the sources compiled as scripts 10, 20 ...; a
// compile error ends the benchmark.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/interpreter/vexo.h"

namespace banc
{

inline void compiler(const std::vector<std::string>& sources)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    int16_t numero = 10;
    for (const std::string& source : sources) {
        Vexo::textesource = source;
        Vexo::compiler(numero, 0);
        numero += 10;
        if (Vexo::etatexec != 0) {
            std::fprintf(stderr, "compile error %d\n", Vexo::etatexec);
            std::exit(1);
        }
    }
}

} // namespace banc
