// Helpers shared by the compiler's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/liredeclarations.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"

namespace essai
{

// An empty store, no variables, no declarations.
inline void reinitialiser()
{
    Vexo::initsyntaxe();
    Vexo::viderstock();
    Vexo::videvariables();
    Module1::videdeclarations();
}

inline int16_t compiler(const std::string& source, int numero = 10)
{
    Vexo::textesource = source;
    Vexo::compiler(static_cast<int16_t>(numero), 0);
    return Vexo::etatexec;
}

// The whole stored script, head included.
inline std::vector<uint8_t> script(int numero = 10)
{
    const int32_t tete = Vexo::adressescript(numero);
    const int32_t n = Vexo::longueurscript(numero);
    std::vector<uint8_t> v;
    for (int32_t i = 0; i < n; ++i)
        v.push_back(Vexo::lireoctet(tete + i));
    return v;
}

// The statements of a stored script: everything after its 88-byte head.
inline std::vector<uint8_t> corps(int numero = 10)
{
    auto v = script(numero);
    if (v.size() < 88)
        return {};
    return std::vector<uint8_t>(v.begin() + 88, v.end());
}

// Bytes written by hand: hexadecimal pairs, "#x" for a number literal (0xF1
// and the double x), 'text' for the characters of a text.
inline std::vector<uint8_t> octets(const std::string& motif)
{
    std::vector<uint8_t> v;
    std::istringstream in(motif);
    std::string mot;
    while (in >> mot) {
        if (mot[0] == '#') {
            const double d = std::stod(mot.substr(1));
            v.push_back(0xF1);
            uint8_t b[8];
            std::memcpy(b, &d, 8);
            v.insert(v.end(), b, b + 8);
        } else if (mot[0] == '\'') {
            std::string t = mot.substr(1);
            while (t.empty() || t.back() != '\'') {
                std::string suite;
                if (!(in >> suite))
                    break;
                t += ' ' + suite;
            }
            t.pop_back();
            for (char c : t)
                v.push_back(static_cast<uint8_t>(c == '~' ? '\r' : c == '^' ? '\n' : c));
        } else {
            v.push_back(static_cast<uint8_t>(std::stoi(mot, nullptr, 16)));
        }
    }
    return v;
}

// n times `ouvre`, then `milieu`, then n times `ferme`: "ABS(ABS(1))".
inline std::string imbrique(int n, const std::string& ouvre, const std::string& milieu,
                            const std::string& ferme)
{
    std::string s;
    s.reserve(static_cast<size_t>(n) * (ouvre.size() + ferme.size()) + milieu.size());
    for (int i = 0; i < n; ++i)
        s += ouvre;
    s += milieu;
    for (int i = 0; i < n; ++i)
        s += ferme;
    return s;
}

inline std::string hex(const std::vector<uint8_t>& v)
{
    std::string s;
    char b[4];
    for (uint8_t o : v) {
        std::snprintf(b, sizeof b, "%02X ", o);
        s += b;
    }
    return s;
}

// A user command DESSIN declared with its letters A (four numbers, a
// variable, a text) and B.
inline void declarerdessin()
{
    Module1::tabcmdutil[0][2] = "DESSIN";
    Module1::tabcmdutil[1][2] = "A|20|1|1|1|x|0|1|0|t|0";
    Module1::tabcmdutil[2][2] = "B|20|2";
}

} // namespace essai
