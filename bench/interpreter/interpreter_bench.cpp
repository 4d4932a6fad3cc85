// The run loop on eight workloads, and the same work in Lua 5.4, Python 3 and
// Gambas 3, timed in one run: a numeric loop of 5 million assignments, a
// stepped loop of 10 million passes, string building, calls between scripts,
// a remainder and a condition in 20 million passes, filling and summing an
// array (8 million element accesses), calls with arguments (4 million) and
// text building from numbers. Then one workload for each family of
// statements and expressions those do not hold (brackets and minus signs,
// functions, comparisons, tables of two indices, worked-out indices, IF with
// ELSEIF, loops closed by ENDLOOP D, EXITLOOP, recursion through CALL B,
// conditional calls and returns, CHOICE, DATACOLLECT, other text
// operations, a sieve left by EXITLOOP, a sort whose loops have worked-out
// limits), and families written from the manual alone (text scanning and
// building, nested loops of the other letters, conditions of any and all,
// ELSEIF on texts, returns and calls of the other letters, a table of
// texts searched, functions of angles and powers, quotients, IF chains of
// worked-out tests), and shapes that mix them as a user writes them (a sort through a called exchange, a
// stack, records of a table of texts, formula texts built and worked out,
// a table of two indices read round each element, sequences in a loop of
// ENDLOOP D, EXITIF, calls within calls handing results back, numbers read
// back from texts, a kept formula, a search left by EXITLOOP), and more of
// those (the nearest values of a list, two DATA pointers read in turn, a
// text searched and cut, a MEMORY area written and read, a table of two
// indices run by the counts of its loops, a recursion handing back table
// elements, digits sorted by ELSEIF in a loop of ENDLOOP D, a sort of
// texts by their numbers, MATHTOOLS as functions, two loops left at once),
// and more again (words measured in loops of ENDLOOP D on two conditions, a
// text looked for in a list by CHOICE B, a stack and a table of texts worked
// into a sum, a block of four numbers left by EXITIF, a block calling itself
// by CALL E, a text built of numbers then searched, a table of texts of two
// indices, greatest common divisors by remainders, an ELSEIF chain inside an
// IF of the other family, a counted loop whose limit its body lowers),
// and more again (statements done on a test by IF J and IF K, sections of
// IF A and IF B closed by ENDIF C, stepped loops of fractional steps, a
// block left early by RETURN C and RETURN B, a block handing over to
// another script that hands two numbers back, names put in lower case,
// searched backwards, cut and given a capital, texts built in a table of
// texts, counters in a table of two indices, a recursion written by hand
// on a stack, the values of a list between two bounds by CHOICE F and G),
// and more again (a running mean and deviation, a search by halves, a
// histogram of clamped levels, a tax ladder of the second family, words
// counted through a dictionary, numbers set in columns, numbers chosen by
// CONDITION, a ball moved by calls of several numbers, names read both
// ways, a queue of texts), and more again (texts chosen by CONDITION, two
// comparisons joined by CONDITION on numbers and texts, numbers through
// their bytes and hexadecimal, a table of text records searched and
// measured, a list on the stack worked by its places, the functions of
// angles and of whole numbers left out so far, blocks left by EXITIF and
// skipped by IF H and I), and more again (texts on the stack worked by
// their places, a MEMORY area worked one character at a time, a text and
// numbers joined by CONDITION into a text, a block left by the returns that
// carry a text, array elements among the operands of letters, texts kept in
// the slots of the slot list, a text drawn from a list, text records written
// from array elements and read back into them), and everyday algorithms
// (common divisors by subtraction, an insertion sort, a sequence written
// into an array, powers by a block's short loop, runs of characters, a text
// shifted letter by letter, the digits of a number's text, a block handing
// back two numbers),
// against the same work in Lua 5.4 alone. The other languages run as programs (lua5.4,
// python3, gbs3 with its compile, as a user starts a script); their start-up
// time, measured on an empty program, is taken off. Times are processor
// times, so that other work on the machine counts as little as it can, and
// the best of five runs is kept, the runs of every workload and language
// shuffled together over the whole bench. Every Vexo run's result is checked, and
// the peers check theirs (a wrong result fails their run). The table at the
// end gives Vexo's time over each peer's.
//
// VEXO_BENCH_ECHELLE=k divides every count by k (for instruction counts
// under valgrind: `--benchmark_filter=vexo/`); VEXO_BENCH_SCRIPT=file adds
// the Vexo scripts of that file (separated by lines "---") as the workload
// vexo/fichier, run alone.
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "script/compiler/compilateur.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"

namespace
{

struct Charge {
    const char* nom;
    long passes; // written where the sources say {N}
    std::vector<std::string> vexo;
    std::string lua;
    std::string python;
    std::string gambas;
    // The result: the named variable that holds it and its value for N
    // passes, written where the peers' sources say {R}; for a text
    // variable, the text.
    const char* variable;
    double (*nombre)(long n);
    std::string (*texte)(long n);
};

// The sum of the digits of 1 .. n.
double sommedeschiffres(long n)
{
    double s = 0;
    for (long k = 1; k <= n; ++k)
        for (long x = k; x > 0; x /= 10)
            s += static_cast<double>(x % 10);
    return s;
}

// The text that the text-building workload leaves: "n1;n2;...n50;".
std::string nombresjoints(long)
{
    std::string s;
    for (int i = 1; i <= 50; ++i)
        s += "n" + std::to_string(i) + ";";
    return s;
}

// Variables are globals (module variables in Gambas) where the language lets
// a loop use them, as the named variables of a script are. A stepped loop
// (LOOP G, ENDLOOP F) runs its first pass with the variable as it was: 0
// in a new program.
const Charge charges[] = {
    {"numerique",
     5000000,
     {"a = 0\nb = 0\nLOOP(A, {N})\na = a + 1.5\nb = b * 0.5 + a\nENDLOOP(A)\n"},
     "a = 0 b = 0 for i = 1, {N} do a = a + 1.5 b = b * 0.5 + a end assert(a == {R})",
     "a = 0\nb = 0\nfor i in range({N}):\n    a = a + 1.5\n    b = b * 0.5 + a\nassert a == {R}\n",
     "Private a As Float\nPrivate b As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  For i = 1 To {N}\n"
     "    a = a + 1.5\n    b = b * 0.5 + a\n  Next\n  If a <> {R} Then Quit 1\nEnd\n",
     "a",
     [](long n) { return 1.5 * static_cast<double>(n); },
     nullptr},
    {"pas",
     10000000,
     {"x = 0\nLOOP(G, 1)\nx = i*2 - 1 + x\nENDLOOP(F, {N}, 1, i)\n"},
     "x = -1 for i = 2, {N} do x = i*2 - 1 + x end assert(x == {R})",
     "x = -1\nfor i in range(2, {N} + 1):\n    x = i*2 - 1 + x\nassert x == {R}\n",
     "Private x As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  x = -1\n  For i = 2 To {N}\n"
     "    x = i * 2 - 1 + x\n  Next\n  If x <> {R} Then Quit 1\nEnd\n",
     "x",
     [](long n) { return static_cast<double>(n) * static_cast<double>(n) - 2; },
     nullptr},
    {"chaines",
     1000000,
     {"t = 0\nLOOP(A, {N})\ns$(X,abc)\ns$(J,def,ghi)\ns$(M)\ns$(L,n)\nt = t + n\nENDLOOP(A)\n"},
     "t = 0 for i = 1, {N} do s = 'abc' s = s .. 'def' .. 'ghi' s = string.upper(s) n = #s t = t + n end "
     "assert(t == {R})",
     "t = 0\nfor i in range({N}):\n    s = 'abc'\n    s = s + 'def' + 'ghi'\n    s = s.upper()\n    n = "
     "len(s)\n    t = t + n\nassert t == {R}\n",
     "Private t As Float\nPrivate s As String\nPrivate n As Float\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    s = \"abc\"\n    s = s & \"def\" & \"ghi\"\n    s = UCase(s)\n    n = Len(s)\n"
     "    t = t + n\n  Next\n  If t <> {R} Then Quit 1\nEnd\n",
     "t",
     [](long n) { return 9.0 * static_cast<double>(n); },
     nullptr},
    {"appels",
     1000000,
     {"c = 0\nLOOP(A, {N})\nCALL(A, 20, 1, 3)\nENDLOOP(A)\n", "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(x) c = c + x end for i = 1, {N} do f(3) end assert(c == {R})",
     "c = 0\ndef f(x):\n    global c\n    c = c + x\nfor i in range({N}):\n    f(3)\nassert c == {R}\n",
     "Private c As Float\n\nSub f(x As Float)\n  c = c + x\nEnd\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    f(3)\n  Next\n  If c <> {R} Then Quit 1\nEnd\n",
     "c",
     [](long n) { return 3.0 * static_cast<double>(n); },
     nullptr},
    // A remainder and a condition in every pass.
    {"condition",
     20000000,
     {"x = 0\ny = 0\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nx = x + 1\nELSE(A)\ny = y + 1\nENDIF(A)\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "x = 1 y = 0 for i = 2, {N} do if i % 3 == 0 then x = x + 1 else y = y + 1 end end assert(x == {R})",
     "x = 1\ny = 0\nfor i in range(2, {N} + 1):\n    if i % 3 == 0:\n        x = x + 1\n    else:\n"
     "        y = y + 1\nassert x == {R}\n",
     "Private x As Float\nPrivate y As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  x = 1\n"
     "  For i = 2 To {N}\n    If i Mod 3 = 0 Then\n      x = x + 1\n    Else\n      y = y + 1\n    Endif\n"
     "  Next\n  If x <> {R} Then Quit 1\nEnd\n",
     "x",
     [](long n) { return static_cast<double>(1 + n / 3); },
     nullptr},
    // An array of 8,001 numbers (the most the array area holds is 8,191)
    // filled then summed, N times: 16,000 N element accesses.
    {"tableaux",
     500,
     {"TABLE(A, t, 8000)\ns = 0\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nt[i] = i * 3 - 1\nENDLOOP(F, 8000, 1, i)\n"
      "i = 1\nLOOP(G, 1)\ns = s + t[i]\nENDLOOP(F, 8000, 1, i)\nENDLOOP(A)\n"},
     "t = {} s = 0 for r = 1, {N} do for i = 1, 8000 do t[i] = i * 3 - 1 end for i = 1, 8000 do s = s + t[i] "
     "end end assert(s == {R})",
     "t = [0.0] * 8001\ns = 0\nfor r in range({N}):\n    for i in range(1, 8001):\n        t[i] = i * 3 - 1\n"
     "    for i in range(1, 8001):\n        s = s + t[i]\nassert s == {R}\n",
     "Private t As New Float[8001]\nPrivate s As Float\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  Dim r As Integer\n  For r = 1 To {N}\n    For i = 1 To 8000\n      t[i] = i * 3 - 1\n    Next\n"
     "    For i = 1 To 8000\n      s = s + t[i]\n    Next\n  Next\n  If s <> {R} Then Quit 1\nEnd\n",
     "s",
     [](long n) { return 96004000.0 * static_cast<double>(n); },
     nullptr},
    // Calls that carry numbers into the called block.
    {"arguments",
     4000000,
     {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nc = V1 * V2 + c\nENDSUB(A)\n"},
     "c = 0 function f(a, b) c = a * b + c end for i = 2, {N} do f(i, 2) end assert(c == {R})",
     "c = 0\ndef f(a, b):\n    global c\n    c = a * b + c\nfor i in range(2, {N} + 1):\n    f(i, 2)\n"
     "assert c == {R}\n",
     "Private c As Float\n\nSub f(a As Float, b As Float)\n  c = a * b + c\nEnd\n\nPublic Sub Main()\n"
     "  Dim i As Integer\n  For i = 2 To {N}\n    f(i, 2)\n  Next\n  If c <> {R} Then Quit 1\nEnd\n",
     "c",
     [](long n) { return static_cast<double>(n) * static_cast<double>(n + 1) - 2; },
     nullptr},
    // A text of 50 numbers written as text, built N times.
    {"texte",
     100000,
     {"LOOP(A, {N})\ns$(X)\ni = 1\nLOOP(G, 1)\nk$(T, i)\ns$(J,n,k$,;)\nENDLOOP(F, 50, 1, i)\nENDLOOP(A)\n"},
     "for r = 1, {N} do s = '' for i = 1, 50 do k = tostring(i) s = s .. 'n' .. k .. ';' end end "
     "assert(#s == 191)",
     "for r in range({N}):\n    s = ''\n    for i in range(1, 51):\n        k = str(i)\n"
     "        s = s + 'n' + k + ';'\nassert len(s) == 191\n",
     "Private s As String\nPrivate k As String\n\nPublic Sub Main()\n  Dim i As Integer\n  Dim r As Integer\n"
     "  For r = 1 To {N}\n    s = \"\"\n    For i = 1 To 50\n      k = CStr(i)\n      s = s & \"n\" & k & "
     "\";\"\n"
     "    Next\n  Next\n  If Len(s) <> 191 Then Quit 1\nEnd\n",
     "s$",
     nullptr,
     nombresjoints},
    // The families of statements and expressions that the workloads above
    // do not hold, against Lua alone, the same algorithm written the same
    // way (Vexo works its operators out from left to right: the Lua twin
    // brackets them so).
    // Brackets and minus signs.
    {"crochets",
     3000000,
     {"x = 0\ni = 1\nLOOP(G, 1)\ny = (i + 1) * -(i - 3) / (i + 2)\nx = x + -y * 2 - (x - i) / 4\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "x = 0 for i = 1, {N} do y = (i + 1) * -(i - 3) / (i + 2) x = (((x + -y) * 2) - (x - i)) / 4 end "
     "assert(x == {R})",
     "",
     "",
     "x",
     [](long n) {
         double x = 0;
         for (long k = 1; k <= n; ++k) {
             const double i = static_cast<double>(k);
             const double y = (i + 1) * -(i - 3) / (i + 2);
             x = (((x + -y) * 2) - (x - i)) / 4;
         }
         return x;
     },
     nullptr},
    // Functions of one and two numbers.
    {"fonctions",
     2000000,
     {"x = 0\ns = 0\ni = 1\nLOOP(G, 1)\nx = ABS(s - i) - MAX(i, 30) + MOD(i, 7) + SGN(x) + ENT(i / 3)\n"
      "s = s + MIN(x, 5)\nENDLOOP(F, {N}, 1, i)\n"},
     "x = 0 s = 0 for i = 1, {N} do x = math.abs(s - i) - math.max(i, 30) + math.fmod(i, 7) + "
     "(x > 0 and 1 or (x < 0 and -1 or 0)) + math.floor(i / 3) s = s + math.min(x, 5) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double x = 0, s = 0;
         for (long k = 1; k <= n; ++k) {
             const double i = static_cast<double>(k);
             const double signe = x > 0 ? 1 : x < 0 ? -1 : 0;
             x = std::fabs(s - i) - std::max(i, 30.0) + static_cast<double>(k % 7) + signe +
                 std::floor(i / 3);
             s = s + std::min(x, 5.0);
         }
         return s;
     },
     nullptr},
    // Comparisons as numbers.
    {"comparaisons",
     4000000,
     {"x = 0\ni = 1\nLOOP(G, 1)\nc = i < 500\nx = x + c\ny = i * 2 >= x + 3\nENDLOOP(F, {N}, 1, i)\n"},
     "x = 0 for i = 1, {N} do c = (i < 500) and 1 or 0 x = x + c y = (i * 2 >= x + 3) and 1 or 0 end "
     "assert(x == {R})",
     "",
     "",
     "x",
     [](long n) { return static_cast<double>(std::min(n, 499L)); },
     nullptr},
    // A table of two indices filled then summed, N times.
    {"matrice",
     200,
     {"TABLE(A, m, 80, 80)\ns = 0\nLOOP(A, {N})\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nm[i, j] = i * j + 1\n"
      "ENDLOOP(F, 80, 1, j)\nENDLOOP(F, 80, 1, i)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\ns = s + m[i, j]\n"
      "ENDLOOP(F, 80, 1, j)\nENDLOOP(F, 80, 1, i)\nENDLOOP(A)\n"},
     "m = {} for i = 0, 80 do m[i] = {} end s = 0 for k = 1, {N} do for i = 0, 80 do for j = 0, 80 do "
     "m[i][j] = i * j + 1 end end for i = 0, 80 do for j = 0, 80 do s = s + m[i][j] end end end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 10504161.0 * static_cast<double>(n); },
     nullptr},
    // Elements of worked-out indices, N passes over a table.
    {"indices",
     300,
     {"TABLE(A, t, 8000)\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nt[i - 1] = (t[i + 1] + i) / 2\n"
      "ENDLOOP(F, 7998, 1, i)\nENDLOOP(A)\ns = t[1]\n"},
     "t = {} for i = 0, 8000 do t[i] = 0 end for k = 1, {N} do for i = 1, 7998 do "
     "t[i - 1] = (t[i + 1] + i) / 2 end end s = t[1] assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         std::vector<double> t(8001, 0.0);
         for (long k = 0; k < n; ++k)
             for (int i = 1; i <= 7998; ++i)
                 t[static_cast<std::size_t>(i - 1)] = (t[static_cast<std::size_t>(i + 1)] + i) / 2;
         return t[1];
     },
     nullptr},
    // IF, ELSEIF, ELSE and an IF of two numbers.
    {"sinon",
     3000000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nk = MOD(i, 5)\nIF(C, k = 0)\na = a + 1\nELSEIF(A, k = 1)\n"
      "b = b + 1\nELSEIF(B, k = 2, k = 3)\nc = c + 1\nELSE(A)\nIF(D, i > 7, k < 0)\na = a - 1\nENDIF(A)\n"
      "ENDIF(A)\nENDLOOP(F, {N}, 1, i)\n"},
     "a = 0 b = 0 c = 0 for i = 1, {N} do k = math.fmod(i, 5) if k == 0 then a = a + 1 elseif k == 1 then "
     "b = b + 1 elseif k == 2 or k == 3 then c = c + 1 else if i > 7 or k < 0 then a = a - 1 end end end "
     "assert(a == {R})",
     "",
     "",
     "a",
     [](long n) {
         double a = 0;
         for (long i = 1; i <= n; ++i)
             a += i % 5 == 0 ? 1 : i % 5 == 4 && i > 7 ? -1 : 0;
         return a;
     },
     nullptr},
    // A loop closed by ENDLOOP D on two conditions, an IF of two numbers in it.
    {"tantque",
     3000000,
     {"i = 0\ns = 0\nt = 0\nLOOP(D)\ni = i + 1\nIF(C, i > 10, s < 100000000)\ns = s + i\nELSE(A)\nt = t + 1\n"
      "ENDIF(A)\nENDLOOP(D, 1, i < {N}, s >= 0)\n"},
     "i = 0 s = 0 t = 0 repeat i = i + 1 if i > 10 and s < 100000000 then s = s + i else t = t + 1 end "
     "until not (i < {N} and s >= 0) assert(i == {R})",
     "",
     "",
     "i",
     [](long n) { return static_cast<double>(n); },
     nullptr},
    // Loops left by EXITLOOP.
    {"sortie",
     100000,
     {"s = 0\nLOOP(A, {N})\ni = 0\nLOOP(D)\ni = i + 1\nIF(C, i > 20)\nEXITLOOP(A)\nENDIF(A)\ns = s + i\n"
      "ENDLOOP(C)\nENDLOOP(A)\n"},
     "s = 0 for k = 1, {N} do i = 0 while true do i = i + 1 if i > 20 then break end s = s + i end end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 210.0 * static_cast<double>(n); },
     nullptr},
    // A script calling itself through CALL B, its numbers kept on a stack
    // in a table (the recursion of a Vexo program).
    {"recursion",
     100,
     {"TABLE(A, st, 100)\nd = 0\nr = 0\nLOOP(A, {N})\nCALL(A, 20, 1, 20)\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\nCALL(B, 1, st[d - 1] - 1)\n"
      "CALL(B, 1, st[d - 1] - 2)\nd = d - 1\nENDIF(A)\nENDSUB(A)\n"},
     "st = {} d = 0 r = 0 function f(v) if v < 2 then r = r + v else st[d] = v d = d + 1 f(st[d - 1] - 1) "
     "f(st[d - 1] - 2) d = d - 1 end end for k = 1, {N} do f(20) end assert(r == {R})",
     "",
     "",
     "r",
     [](long n) { return 6765.0 * static_cast<double>(n); },
     nullptr},
    // A call on a comparison, and a return on one.
    {"conditionnels",
     3000000,
     {"c = 0\ni = 1\nLOOP(G, 1)\nCALL(D, 2, MOD(i, 3), 1, 20, 1, i)\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nRETURN(D, 2, V1, 10)\nc = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(v) if v < 10 then return end c = c + v end for i = 1, {N} do "
     "if math.fmod(i, 3) < 1 then f(i) end end assert(c == {R})",
     "",
     "",
     "c",
     [](long n) {
         double c = 0;
         for (long i = 1; i <= n; ++i)
             c += i % 3 == 0 && i >= 10 ? static_cast<double>(i) : 0;
         return c;
     },
     nullptr},
    // A value chosen out of a list written in the statement.
    {"choix",
     2000000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCHOICE(C, MOD(i, 4), v, 10, 20, 30, 40)\ns = s + v\nENDLOOP(F, {N}, 1, "
      "i)\n"},
     "s = 0 local t = {[0] = 10, 20, 30, 40} for i = 1, {N} do v = t[math.fmod(i, 4)] s = s + v end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += 10.0 * static_cast<double>(i % 4 + 1);
         return s;
     },
     nullptr},
    // Data read back by DATACOLLECT.
    {"donnees",
     1000000,
     {"s = 0\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, {N})\nDATACOLLECT(B, 1, a, b, c, d)\ns = s + a + b + c + d\n"
      "ENDLOOP(A)\nDATA(1, 2, 3, 4)\n"},
     "s = 0 local data = {1, 2, 3, 4} for k = 1, {N} do local p = 1 a = data[p] b = data[p + 1] "
     "c = data[p + 2] d = data[p + 3] s = s + a + b + c + d end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 10.0 * static_cast<double>(n); },
     nullptr},
    // Text operations of other letters: replace, keep, compare, search.
    {"operations",
     1000000,
     {"n = 0\nLOOP(A, {N})\ns$(X,abcabc-defdef)\ns$(H,abc,x)\ns$(F,0,8)\ns$(C,0,xx-defde,e)\ns$(R,0,de,1,p)\n"
      "n = n + e + p\nENDLOOP(A)\n"},
     "n = 0 for k = 1, {N} do s = 'abcabc-defdef' s = string.gsub(s, 'abc', 'x') s = string.sub(s, 1, 8) "
     "e = (s == 'xx-defde') and 1 or 0 p = string.find(s, 'de', 1, true) n = n + e + p end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) { return 5.0 * static_cast<double>(n); },
     nullptr},
    // A sieve of the primes up to 8,000, N times: its inner loop closed by
    // ENDLOOP C and left by an EXITLOOP.
    {"crible",
     100,
     {"TABLE(A, p, 8000)\nc = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\np[k] = 0\nENDLOOP(F, 8000, 1, k)\nn = 0\n"
      "i = 2\nLOOP(G, 2)\nIF(C, p[i] = 0)\nn = n + 1\nj = i * i\nLOOP(D)\nIF(E, j > 8000)\nEXITLOOP(A)\n"
      "ENDIF(B)\np[j] = 1\nj = j + i\nENDLOOP(C)\nENDIF(A)\nENDLOOP(F, 8000, 1, i)\nc = c + n\nENDLOOP(A)\n"},
     "p = {} c = 0 for r = 1, {N} do for k = 0, 8000 do p[k] = 0 end n = 0 for i = 2, 8000 do "
     "if p[i] == 0 then n = n + 1 j = i * i while true do if j > 8000 then break end p[j] = 1 j = j + i end "
     "end end c = c + n end assert(c == {R})",
     "",
     "",
     "c",
     [](long n) { return 1007.0 * static_cast<double>(n); },
     nullptr},
    // A bubble sort of 201 numbers, N times: its inner loop closed by
    // ENDLOOP F of a worked-out limit.
    {"tri",
     100,
     {"TABLE(A, t, 200)\ns = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7919, 201)\n"
      "ENDLOOP(F, 200, 1, k)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nIF(C, t[j] > t[j + 1])\nx = t[j]\n"
      "t[j] = t[j + 1]\nt[j + 1] = x\nENDIF(A)\nENDLOOP(F, 199 - i, 1, j)\nENDLOOP(F, 199, 1, i)\n"
      "s = s + t[1] + t[200]\nENDLOOP(A)\n"},
     "t = {} s = 0 for r = 1, {N} do for k = 0, 200 do t[k] = math.fmod(k * 7919, 201) end for i = 0, 199 do "
     "for j = 0, 199 - i do if t[j] > t[j + 1] then x = t[j] t[j] = t[j + 1] t[j + 1] = x end end end "
     "s = s + t[1] + t[200] end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 201.0 * static_cast<double>(n); },
     nullptr}, // Families written from the manual alone, as a user of the language
    // writes them, each against the same work in Lua. Literal texts are
    // written without spaces around them: a literal keeps its spaces.
    // A text searched from a moving start (s$ R) until it is no longer
    // found, N times.
    {"balayage",
     300000,
     {"s$(X,abc-le-chat-le-chien-le-lapin-le)\nn = 0\nLOOP(A, {N})\np = 1\nLOOP(D)\ns$(R,0,le,p,q)\n"
      "IF(C, q = 0)\nEXITLOOP(A)\nENDIF(A)\nn = n + 1\np = q + 2\nENDLOOP(C)\nENDLOOP(A)\n"},
     "s = 'abc-le-chat-le-chien-le-lapin-le' n = 0 for k = 1, {N} do p = 1 while true do "
     "q = string.find(s, 'le', p, true) or 0 if q == 0 then break end n = n + 1 p = q + 2 end end "
     "assert(n == {R})",
     "",
     "",
     "n",
     [](long n) { return 4.0 * static_cast<double>(n); },
     nullptr},
    // Every character of a text taken out (c$ I) and compared (c$ C), up to
    // its length (s$ L), N times.
    {"caracteres",
     100000,
     {"s$(X,abc-le-chat-le-chien-le-lapin-le)\ns$(L, l)\nn = 0\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nc$(X)\n"
      "c$(I,s$,i,1)\nc$(C,0,-,e)\nn = n + e\nENDLOOP(F, l, 1, i)\nENDLOOP(A)\n"},
     "s = 'abc-le-chat-le-chien-le-lapin-le' l = #s n = 0 for k = 1, {N} do for i = 1, l do c = '' "
     "c = c .. string.sub(s, i, i) e = (c == '-') and 1 or 0 n = n + e end end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) { return 7.0 * static_cast<double>(n); },
     nullptr},
    // A text built of a number written as text (k$ T) and literals, then
    // compared.
    {"construction",
     1000000,
     {"n = 0\ni = 1\nLOOP(G, 1)\nk$(T, MOD(i, 10))\ns$(X,ab,k$,cd)\ns$(J,k$)\ns$(C,0,ab7cd7,e)\nn = n + e\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "n = 0 for i = 1, {N} do k = tostring(math.fmod(i, 10)) s = 'ab' .. k .. 'cd' s = s .. k "
     "e = (s == 'ab7cd7') and 1 or 0 n = n + e end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) { return static_cast<double>((n + 3) / 10); },
     nullptr},
    // Nested loops of the other letters: a loop of ENDLOOP E (while its
    // number is not 0) whose passes of even j jump to a bookmark (LOOP E
    // and LOOP F), around a loop reading its count (LOOP C, ENDLOOP B).
    {"imbriquees",
     200000,
     {"s = 0\nLOOP(A, {N})\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 4)\n"
      "LOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n"},
     "s = 0 for k = 1, {N} do j = 0 repeat j = j + 1 if not (math.fmod(j, 2) == 0) then "
     "for c = 3, 0, -1 do s = s + c * j r = c end end until not (j < 5) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 54.0 * static_cast<double>(n); },
     nullptr},
    // A loop closed by ENDLOOP D while any of two conditions holds, an IF
    // of any of two and an IF of both (the second family).
    {"ouou",
     3000000,
     {"i = 0\na = 0\nb = 0\nLOOP(D)\ni = i + 1\nIF(D, MOD(i, 3) = 0, MOD(i, 5) = 0)\na = a + 1\nENDIF(A)\n"
      "IF(E, i > 100, MOD(i, 2) = 1)\nb = b + 1\nENDIF(B)\nENDLOOP(D, 0, i < {N}, a < 0)\ns = a + b\n"},
     "i = 0 a = 0 b = 0 repeat i = i + 1 if math.fmod(i, 3) == 0 or math.fmod(i, 5) == 0 then a = a + 1 end "
     "if i > 100 and math.fmod(i, 2) == 1 then b = b + 1 end until not (i < {N} or a < 0) s = a + b "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += (i % 3 == 0 || i % 5 == 0 ? 1 : 0) + (i > 100 && i % 2 == 1 ? 1 : 0);
         return s;
     },
     nullptr},
    // A text chosen out of a list (CHOICE A), compared with three texts
    // (one ignoring case) and an ELSEIF chain on the answers.
    {"sitextes",
     1000000,
     {"a = 0\nb = 0\nc = 0\nd = 0\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 4), m$,rouge,vert,bleu,noir)\n"
      "m$(C,0,rouge,e1)\nm$(C,1,VERT,e2)\nm$(C,0,bleu,e3)\nIF(C, e1)\na = a + 1\nELSEIF(A, e2)\nb = b + 1\n"
      "ELSEIF(A, e3)\nc = c + 1\nELSE(A)\nd = d + 1\nENDIF(A)\nENDLOOP(F, {N}, 1, i)\ns = a + b * 3 + c * 7 "
      "+ d "
      "* 11\n"},
     "a = 0 b = 0 c = 0 d = 0 local t = {[0] = 'rouge', 'vert', 'bleu', 'noir'} for i = 1, {N} do "
     "m = t[math.fmod(i, 4)] e1 = (m == 'rouge') and 1 or 0 "
     "e2 = (string.lower(m) == string.lower('VERT')) and 1 or 0 e3 = (m == 'bleu') and 1 or 0 "
     "if e1 ~= 0 then a = a + 1 elseif e2 ~= 0 then b = b + 1 elseif e3 ~= 0 then c = c + 1 else d = d + 1 "
     "end "
     "end s = (((a + b) * 3 + c) * 7 + d) * 11 assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0, d = 0;
         for (long i = 1; i <= n; ++i)
             (i % 4 == 0 ? a : i % 4 == 1 ? b : i % 4 == 2 ? c : d) += 1;
         return (((a + b) * 3 + c) * 7 + d) * 11;
     },
     nullptr},
    // A recursion through CALL B ended by RETURN G, inside a block that
    // hands its result back into the caller's V0 by RETURN A.
    {"retours",
     100000,
     {"t = 0\nLOOP(A, {N})\nCALL(A, 20, 2, 20)\nt = t + V0\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, r < 0)\nr = r + V1\nCALL(B, 1, V1 - 1)\nENDSUB(A)\n"
      "SUBROUTINE(2)\nr = 0\nCALL(B, 1, V1)\nRETURN(A, 0, r * 2)\nENDSUB(A)\n"},
     "t = 0 r = 0 function f1(v) if v == 0 or r < 0 then return end r = r + v f1(v - 1) end "
     "function f2(v) r = 0 f1(v) return r * 2 end for k = 1, {N} do V0 = f2(20) t = t + V0 end "
     "assert(t == {R})",
     "",
     "",
     "t",
     [](long n) { return 420.0 * static_cast<double>(n); },
     nullptr},
    // Calls of the other letters: CALL C (block in the units digit), CALL F
    // on any of two conditions, CALL G on both, numbers in locals.
    {"appelsdivers",
     1000000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nCALL(C, 21, i, 3)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\n"
      "ENDLOOP(F, {N}, 1, i)\nt = a + b * 7 + c * 13\n",
      "SUBROUTINE(1)\nV3 = V1 * V2\na = a + V3\nCALL(G, 1, 3, V3 > 30, MOD(V1, 2))\nENDSUB(A)\n"
      "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + 1\nENDSUB(A)\n"},
     "a = 0 b = 0 c = 0 function b1(v1, v2) v3 = v1 * v2 a = a + v3 "
     "if v3 > 30 and math.fmod(v1, 2) ~= 0 then b3() end end function b2() b = b + 1 end "
     "function b3() c = c + 1 end for i = 1, {N} do b1(i, 3) if math.fmod(i, 3) == 0 or i < 0 then b2() end "
     "end t = ((a + b) * 7 + c) * 13 assert(t == {R})",
     "",
     "",
     "t",
     [](long n) {
         double a = 0, b = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             a += 3.0 * static_cast<double>(i);
             b += i % 3 == 0 ? 1 : 0;
             c += i > 10 && i % 2 == 1 ? 1 : 0;
         }
         return ((a + b) * 7 + c) * 13;
     },
     nullptr},
    // A table of 100 texts filled once, then searched from its start for
    // a text that it holds, N times.
    {"tabletextes",
     50000,
     {"TABLE(A, m$, 99)\ni = 0\nLOOP(G, 0)\nm$[i](T, i * 7)\nENDLOOP(F, 99, 1, i)\nn = 0\nq = 0\n"
      "LOOP(A, {N})\nq = q + 1\nk$(T, MOD(q * 7, 700))\nj = 0\nLOOP(D)\nm$[j](C,0,k$,e)\nIF(C, e)\n"
      "EXITLOOP(A)\nENDIF(A)\nj = j + 1\nENDLOOP(C)\nn = n + j\nENDLOOP(A)\n"},
     "m = {} for i = 0, 99 do m[i] = tostring(i * 7) end n = 0 q = 0 for r = 1, {N} do q = q + 1 "
     "k = tostring(math.fmod(q * 7, 700)) j = 0 while true do e = (m[j] == k) and 1 or 0 "
     "if e ~= 0 then break end j = j + 1 end n = n + j end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q)
             s += static_cast<double>(q % 100);
         return s;
     },
     nullptr},
    // Functions of angles (in degrees), logarithms and powers.
    {"maths",
     1000000,
     {"x = 0\ni = 1\nLOOP(G, 1)\ny = SIN(i) * COS(i) + LOG(i)\nx = x + y - SQRN(i, 2) + ATN(y) + PN(i, 0.5)\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "x = 0 f = math.pi / 180 for i = 1, {N} do y = math.sin(i * f) * math.cos(i * f) + math.log(i) "
     "x = (((x + y) - i ^ (1 / 2)) + math.atan(y) / f) + i ^ 0.5 end assert(x == {R})",
     "",
     "",
     "x",
     [](long n) {
         const double f = std::atan(1.0) * 4.0 / 180.0;
         double x = 0;
         for (long k = 1; k <= n; ++k) {
             const double i = static_cast<double>(k);
             const double y = std::sin(i * f) * std::cos(i * f) + std::log(i);
             x = (((x + y) - std::pow(i, 1.0 / 2)) + std::atan(y) / f) + std::pow(i, 0.5);
         }
         return x;
     },
     nullptr},
    // A quotient cut to an integer, a remainder and a greatest common
    // divisor in every pass.
    {"division",
     2000000,
     {"q = 0\nr = 0\ni = 1\nLOOP(G, 1)\nq = q + FIX(i / 7)\nr = r + MOD(i, 7) + PGDC(i, 12)\n"
      "ENDLOOP(F, {N}, 1, i)\nt = q + r\n"},
     "function pgdc(p, d) local m = p % d while m > 0 do p = d d = m m = p % d end return d end "
     "q = 0 r = 0 for i = 1, {N} do q = q + math.floor(i / 7) r = r + math.fmod(i, 7) + pgdc(i, 12) end "
     "t = q + r assert(t == {R})",
     "",
     "",
     "t",
     [](long n) {
         double q = 0, r = 0;
         for (long i = 1; i <= n; ++i) {
             long p = i, d = 12, m = p % d;
             while (m > 0) {
                 p = d;
                 d = m;
                 m = p % d;
             }
             q += static_cast<double>(i / 7);
             r += static_cast<double>(i % 7 + d);
         }
         return q + r;
     },
     nullptr},
    // Shapes written as a user writes them, of families and mixes that the
    // workloads above do not hold, each against the same work in Lua.
    // A bubble sort of 61 numbers whose exchange is a block called with the
    // index, N times.
    {"echanges",
     1000,
     {"TABLE(A, t, 60)\ns = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 37, 61)\nENDLOOP(F, 60, 1, "
      "k)\n"
      "i = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nIF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j)\nENDIF(A)\n"
      "ENDLOOP(F, 59 - i, 1, j)\nENDLOOP(F, 59, 1, i)\ns = s + t[0] + t[60]\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n"},
     "t = {} s = 0 function echanger(v) x = t[v] t[v] = t[v + 1] t[v + 1] = x end for r = 1, {N} do "
     "for k = 0, 60 do t[k] = math.fmod(k * 37, 61) end for i = 0, 59 do for j = 0, 59 - i do "
     "if t[j] > t[j + 1] then echanger(j) end end end s = s + t[0] + t[60] end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 60.0 * static_cast<double>(n); },
     nullptr},
    // Twenty numbers pushed on a stack (STACK G), then popped (STACK H)
    // and summed, N times.
    {"pile",
     100000,
     {"s = 0\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nSTACK(G, 0, i * 2)\nENDLOOP(F, 20, 1, i)\nLOOP(A, 20)\n"
      "STACK(H, 0, v)\ns = s + v\nENDLOOP(A)\nENDLOOP(A)\n"},
     "st = {} p = 0 s = 0 for k = 1, {N} do for i = 1, 20 do p = p + 1 st[p] = i * 2 end for r = 1, 20 do "
     "v = st[p] st[p] = nil p = p - 1 s = s + v end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 420.0 * static_cast<double>(n); },
     nullptr},
    // Fifty records of a table of texts (VARTABLE) read as numbers and
    // written back one more, N times.
    {"enregistrements",
     20000,
     {"VARTABLE(C, 1, 0, 50)\ni = 0\nLOOP(G, 0)\nVARTABLE(H, 1, i, i * 3)\nENDLOOP(F, 49, 1, i)\ns = 0\n"
      "LOOP(A, {N})\ni = 0\nLOOP(G, 0)\nVARTABLE(I, 1, i, v)\ns = s + v\nVARTABLE(H, 1, i, v + 1)\n"
      "ENDLOOP(F, 49, 1, i)\nENDLOOP(A)\n"},
     "m = {} for i = 0, 49 do m[i] = tostring(i * 3) end s = 0 for k = 1, {N} do for i = 0, 49 do "
     "v = tonumber(m[i]) s = s + v m[i] = tostring(v + 1) end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double d = static_cast<double>(n);
         return 3675.0 * d + 25.0 * d * (d - 1);
     },
     nullptr},
    // A formula built as a text from a number (k$ T) and worked out
    // (f$ G) in every pass.
    {"formules",
     200000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nk$(T, MOD(i, 100))\nf$(X,[,k$,+1]*2-,k$)\nf$(G, r)\ns = s + r\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do k = tostring(math.fmod(i, 100)) f = '(' .. k .. '+1)*2-' .. k "
     "r = load('return ' .. f)() s = s + r end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>(i % 100 + 2);
         return s;
     },
     nullptr},
    // A table of two indices smoothed from its four neighbours, worked-out
    // indices on both sides, N sweeps.
    {"voisins",
     300,
     {"TABLE(A, m, 41, 41)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nm[i, j] = MOD(j * 3 + i, 10)\n"
      "ENDLOOP(F, 41, 1, j)\nENDLOOP(F, 41, 1, i)\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nj = 1\nLOOP(G, 1)\n"
      "m[i, j] = (m[i - 1, j] + m[i + 1, j] + m[i, j - 1] + m[i, j + 1]) / 4\nENDLOOP(F, 40, 1, j)\n"
      "ENDLOOP(F, 40, 1, i)\nENDLOOP(A)\ns = m[20, 20]\n"},
     "m = {} for i = 0, 41 do m[i] = {} for j = 0, 41 do m[i][j] = math.fmod(j * 3 + i, 10) end end "
     "for k = 1, {N} do for i = 1, 40 do for j = 1, 40 do "
     "m[i][j] = (m[i - 1][j] + m[i + 1][j] + m[i][j - 1] + m[i][j + 1]) / 4 end end end s = m[20][20] "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         std::vector<std::vector<double>> m(42, std::vector<double>(42));
         for (int i = 0; i <= 41; ++i)
             for (int j = 0; j <= 41; ++j)
                 m[i][j] = static_cast<double>((j * 3 + i) % 10);
         for (long k = 0; k < n; ++k)
             for (int i = 1; i <= 40; ++i)
                 for (int j = 1; j <= 40; ++j)
                     m[i][j] = (m[i - 1][j] + m[i + 1][j] + m[i][j - 1] + m[i][j + 1]) / 4;
         return m[20][20];
     },
     nullptr},
    // The steps of the 3n + 1 sequence from every start up to N: a loop
    // closed by ENDLOOP D on two conditions around an IF and its ELSE.
    {"suites",
     20000,
     {"t = 0\nk = 1\nLOOP(G, 1)\nn = k\nLOOP(D)\nIF(C, MOD(n, 2) = 0)\nn = n / 2\nELSE(A)\nn = n * 3 + 1\n"
      "ENDIF(A)\nt = t + 1\nENDLOOP(D, 1, n <> 1, t >= 0)\nENDLOOP(F, {N}, 1, k)\n"},
     "t = 0 for k = 1, {N} do n = k repeat if math.fmod(n, 2) == 0 then n = n / 2 else n = n * 3 + 1 end "
     "t = t + 1 until not (n ~= 1 and t >= 0) end assert(t == {R})",
     "",
     "",
     "t",
     [](long n) {
         double t = 0;
         for (long k = 1; k <= n; ++k) {
             long long v = k;
             do {
                 v = v % 2 == 0 ? v / 2 : v * 3 + 1;
                 ++t;
             } while (v != 1);
         }
         return t;
     },
     nullptr},
    // An IF left half-way by EXITIF from an IF of the other family inside
    // it.
    {"sortiesi",
     3000000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\na = a + 1\nIF(E, MOD(i, 3) = 0)\n"
      "EXITIF(A)\nENDIF(B)\nb = b + 1\nENDIF(A)\nc = c + 1\nENDLOOP(F, {N}, 1, i)\ns = a + b * 3 + c * 7\n"},
     "a = 0 b = 0 c = 0 for i = 1, {N} do if math.fmod(i, 2) == 0 then a = a + 1 "
     "if math.fmod(i, 3) == 0 then goto fin end b = b + 1 end ::fin:: c = c + 1 end "
     "s = ((a + b) * 3 + c) * 7 assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             a += i % 2 == 0 ? 1 : 0;
             b += i % 2 == 0 && i % 3 != 0 ? 1 : 0;
             c += 1;
         }
         return ((a + b) * 3 + c) * 7;
     },
     nullptr},
    // A block calling another with three numbers worked out of its own,
    // each handing its result back by RETURN A.
    {"appelsimbriques",
     1000000,
     {"c = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\nc = c + V0\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2, V3 * 2, V1)\nRETURN(A, 0, V0 + V1 * V3)\nENDSUB(A)\n",
      "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2 - V3)\nENDSUB(A)\n"},
     "c = 0 function f2(a, b, d) return a * b - d end function f1(a, b, d) local v0 = f2(a + b, d * 2, a) "
     "return (v0 + a) * d end for i = 1, {N} do V0 = f1(i, 2, 3) c = c + V0 end assert(c == {R})",
     "",
     "",
     "c",
     [](long n) {
         const double d = static_cast<double>(n);
         return 9.0 * d * (d + 1) + 36.0 * d;
     },
     nullptr},
    // A number written as text, a text appended, the number read back from
    // the text (s$ V) and its length taken.
    {"nombrestextes",
     1000000,
     {"n = 0\ni = 1\nLOOP(G, 1)\nk$(T, i * 3)\nk$(J,x5)\nk$(V, v)\nk$(L, l)\nn = n + v - l\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "n = 0 for i = 1, {N} do k = tostring(i * 3) k = k .. 'x5' v = tonumber(string.match(k, '^%d+')) "
     "l = #k n = n + v - l end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>(3 * i) - static_cast<double>(std::to_string(3 * i).size() + 2);
         return s;
     },
     nullptr},
    // A formula kept by MATHTOOLS A, worked out by FONC and by MATHTOOLS D
    // in every pass, on the loop's variable.
    {"formulegardee",
     100000,
     {"MATHTOOLS(A, 1, 0, [x*3+1]#7)\ns = 0\nx = 1\nLOOP(G, 1)\ny = FONC(1) + x\nMATHTOOLS(D, 1, d)\n"
      "s = y * d + s\nENDLOOP(F, {N}, 1, x)\n"},
     "f = load('return (x * 3 + 1) % 7') s = 0 for k = 1, {N} do x = k y = f() + x d = f() s = y * d + s end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long x = 1; x <= n; ++x) {
             const double d = static_cast<double>((3 * x + 1) % 7);
             s = (d + static_cast<double>(x)) * d + s;
         }
         return s;
     },
     nullptr},
    // A number searched in a table by a counted loop (LOOP G, ENDLOOP F)
    // left by EXITLOOP, N times.
    {"recherche",
     30000,
     {"TABLE(A, t, 200)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 13, 201)\nENDLOOP(F, 200, 1, k)\nn = 0\nq = 0\n"
      "LOOP(A, {N})\nq = q + 1\nw = MOD(q, 201)\nj = 0\nLOOP(G, 0)\nIF(C, t[j] = w)\nEXITLOOP(A)\nENDIF(A)\n"
      "ENDLOOP(F, 200, 1, j)\nn = n + j\nENDLOOP(A)\n"},
     "t = {} for k = 0, 200 do t[k] = math.fmod(k * 13, 201) end n = 0 q = 0 for r = 1, {N} do q = q + 1 "
     "w = math.fmod(q, 201) for jj = 0, 200 do j = jj if t[j] == w then break end end n = n + j end "
     "assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             long j = 0;
             while ((j * 13) % 201 != q % 201)
                 ++j;
             s += static_cast<double>(j);
         }
         return s;
     },
     nullptr},
    // An IF and ELSEIF chain whose tests are worked out: two variables
    // compared, a remainder, an ELSEIF of any of two numbers, then an IF of
    // two worked-out numbers of the second family (in a loop that also
    // calls a function, which the passes of loops do not run).
    {"sicalcules",
     2000000,
     {"a = 0\nb = 0\nc = 0\nd = 0\ne = 0\ni = 1\nLOOP(G, 1)\nx = ABS(MOD(i, 13) - 6)\ny = MOD(i, 11)\nIF(C, "
      "x > y)\n"
      "a = a + 1\nELSEIF(A, MOD(i, 5) = 1)\nb = b + 1\nELSEIF(B, x = y, x + y > 14)\nc = c + 1\nELSE(A)\n"
      "d = d + 1\nENDIF(A)\nIF(E, x + y < 9, x * 2 > y)\ne = e + 1\nENDIF(B)\nENDLOOP(F, {N}, 1, i)\n"
      "s = a * 3 + b * 5 + c * 7 + d * 11 + e\n"},
     "a = 0 b = 0 c = 0 d = 0 e = 0 for i = 1, {N} do x = math.abs(i % 13 - 6) y = i % 11 "
     "if x > y then a = a + 1 elseif i % 5 == 1 then b = b + 1 elseif x == y or x + y > 14 then "
     "c = c + 1 else d = d + 1 end if x + y < 9 and x * 2 > y then e = e + 1 end end "
     "s = (((a * 3 + b) * 5 + c) * 7 + d) * 11 + e assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0, d = 0, e = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = std::labs(i % 13 - 6), y = i % 11;
             if (x > y)
                 a += 1;
             else if (i % 5 == 1)
                 b += 1;
             else if (x == y || x + y > 14)
                 c += 1;
             else
                 d += 1;
             if (x + y < 9 && x * 2 > y)
                 e += 1;
         }
         return (((a * 3 + b) * 5 + c) * 7 + d) * 11 + e;
     },
     nullptr},
    // Shapes a user writes, of families the workloads above do not hold.
    // The value of a list nearest above a worked-out number (CHOICE D) and
    // the position of the greatest below it (CHOICE E), in every pass.
    {"choixbornes",
     1000000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i, 50)\nCHOICE(D, 4, x, a, 5, 12, 20, 33, 41, 48)\n"
      "CHOICE(E, 1, x, p, 5, 12, 20, 33, 41, 48)\ns = s + a + p\nENDLOOP(F, {N}, 1, i)\n"},
     "l = {5, 12, 20, 33, 41, 48} s = 0 for i = 1, {N} do x = math.fmod(i, 50) a = 0 "
     "for k = 1, 6 do if l[k] > x then a = l[k] break end end p = -1 "
     "for k = 1, 6 do if l[k] < x then p = k - 1 end end s = s + a + p end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double l[] = {5, 12, 20, 33, 41, 48};
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const double x = static_cast<double>(i % 50);
             double a = 0, p = -1;
             for (int k = 0; k < 6; ++k)
                 if (l[k] > x) {
                     a = l[k];
                     break;
                 }
             for (int k = 0; k < 6; ++k)
                 if (l[k] < x)
                     p = k;
             s = s + a + p;
         }
         return s;
     },
     nullptr},
    // Two pointers over two DATA statements (DATACHOICE), read in turn by
    // DATACOLLECT A: pairs out of the first, one item out of the second,
    // each pointer going back to its statement's start after its last
    // item.
    {"lectures",
     200000,
     {"s = 0\nDATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nLOOP(A, {N})\nLOOP(A, 5)\n"
      "DATACOLLECT(A, 1, a, b)\nDATACOLLECT(A, 2, w)\ns = s + (a * b) + w\nENDLOOP(A)\nENDLOOP(A)\n"
      "DATA(3, 1, 4, 1, 5, 9, 2, 6, 5, 3)\nDATA(2, 7, 1, 8, 2, 8)\n"},
     "s = 0 local data = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3} local poids = {2, 7, 1, 8, 2, 8} local q = 1 "
     "for k = 1, {N} do local p = 1 for r = 1, 5 do a = data[p] b = data[p + 1] p = p + 2 w = poids[q] "
     "q = q + 1 if q > 6 then q = 1 end s = s + (a * b) + w end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double paires[] = {3, 4, 45, 12, 15}, poids[] = {2, 7, 1, 8, 2, 8};
         double s = 0;
         for (long r = 0; r < 5 * n; ++r)
             s = s + paires[r % 5] + poids[r % 6];
         return s;
     },
     nullptr},
    // A text built of a number written as text, searched (s$ R), cut at
    // what was found (s$ F), a character replaced (s$ H) and measured.
    {"decoupage",
     1000000,
     {"n = 0\ni = 1\nLOOP(G, 1)\nk$(T, MOD(i, 1000))\ns$(X,ref-,k$,-lot-,k$)\ns$(R,0,-lot,1,p)\ns$(F,0,p)\n"
      "s$(H,-,/)\ns$(L, l)\nn = n + p + l\nENDLOOP(F, {N}, 1, i)\n"},
     "n = 0 for i = 1, {N} do k = tostring(math.fmod(i, 1000)) s = 'ref-' .. k .. '-lot-' .. k "
     "p = string.find(s, '-lot', 1, true) s = string.sub(s, 1, p) s = string.gsub(s, '%-', '/') l = #s "
     "n = n + p + l end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += 2.0 * static_cast<double>(5 + std::to_string(i % 1000).size());
         return s;
     },
     nullptr},
    // 2,000 whole numbers of 32 bits written into a MEMORY area (D), then
    // read back (E) and summed, N times.
    {"memoire",
     200,
     {"MEMORY(B, 1, 8000, ok)\ns = 0\nLOOP(A, {N})\ni = 0\nLOOP(G, 0)\nMEMORY(D, 1, 2, i * 4, i * 3 + 1)\n"
      "ENDLOOP(F, 1999, 1, i)\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, 2, i * 4, v)\ns = s + v\nENDLOOP(F, 1999, 1, "
      "i)\n"
      "ENDLOOP(A)\n"},
     "m = {} s = 0 for k = 1, {N} do for i = 0, 1999 do m[i * 4] = i * 3 + 1 end for i = 0, 1999 do "
     "v = m[i * 4] s = s + v end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 5999000.0 * static_cast<double>(n); },
     nullptr},
    // A table of two indices filled, then its upper triangle summed, by
    // counted loops whose indices are their counts (LOOP C), the inner sum
    // cut short by LOOP B.
    {"grille",
     400,
     {"TABLE(A, m, 40, 40)\ns = 0\nLOOP(A, {N})\nLOOP(A, 41)\nLOOP(C, i)\nLOOP(A, 41)\nLOOP(C, j)\n"
      "m[i, j] = i * 2 + j\nENDLOOP(A)\nENDLOOP(A)\nLOOP(A, 41)\nLOOP(C, i)\nLOOP(A, 41)\nLOOP(C, j)\n"
      "s = s + m[i, j]\nIF(C, j = i)\nLOOP(B, 0)\nENDIF(A)\nENDLOOP(A)\nENDLOOP(A)\nENDLOOP(A)\n"},
     "m = {} for i = 0, 40 do m[i] = {} end s = 0 for k = 1, {N} do for i = 40, 0, -1 do "
     "for j = 40, 0, -1 do m[i][j] = i * 2 + j end end for i = 40, 0, -1 do for j = 40, i, -1 do "
     "s = s + m[i][j] end end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double t = 0;
         for (int i = 0; i <= 40; ++i)
             for (int j = i; j <= 40; ++j)
                 t += 2 * i + j;
         return t * static_cast<double>(n);
     },
     nullptr},
    // A recursion through CALL B down a table, each level handing back
    // by RETURN A its element added to what the level below handed back.
    {"retourtable",
     30000,
     {"TABLE(A, t, 25)\nTABLE(A, st, 25)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, 11)\nENDLOOP(F, 25, 1, k)\n"
      "d = 0\nr = 0\nLOOP(A, {N})\nCALL(A, 20, 1, 25)\nr = r + V0\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, t[0])\nENDIF(A)\nst[d] = V1\nd = d + 1\n"
      "CALL(B, 1, V1 - 1)\nd = d - 1\nRETURN(A, 0, V0 + t[st[d]])\nENDSUB(A)\n"},
     "t = {} st = {} for k = 0, 25 do t[k] = math.fmod(k * 7, 11) end d = 0 r = 0 "
     "function f(v) if v == 0 then return t[0] end st[d] = v d = d + 1 V0 = f(v - 1) d = d - 1 "
     "return V0 + t[st[d]] end for k = 1, {N} do V0 = f(25) r = r + V0 end assert(r == {R})",
     "",
     "",
     "r",
     [](long n) {
         double t = 0;
         for (int k = 0; k <= 25; ++k)
             t += k * 7 % 11;
         return t * static_cast<double>(n);
     },
     nullptr},
    // The digits of every number up to N taken one by one in a loop closed
    // by ENDLOOP D, sorted by an ELSEIF chain on the digit.
    {"chiffres",
     300000,
     {"a = 0\nb = 0\nc = 0\ne = 0\nk = 1\nLOOP(G, 1)\nn = k\nLOOP(D)\nd = MOD(n, 10)\nIF(C, d < 3)\na = a + "
      "d\n"
      "ELSEIF(A, d < 6)\nb = b + 1\nELSEIF(A, d = 9)\nc = c + 1\nELSE(A)\ne = e + d\nENDIF(A)\nn = FIX(n / "
      "10)\n"
      "ENDLOOP(D, 1, n > 0)\nENDLOOP(F, {N}, 1, k)\ns = a + b * 3 + c * 7 + e * 11\n"},
     "a = 0 b = 0 c = 0 e = 0 for k = 1, {N} do n = k repeat d = math.fmod(n, 10) if d < 3 then a = a + d "
     "elseif d < 6 then b = b + 1 elseif d == 9 then c = c + 1 else e = e + d end n = math.floor(n / 10) "
     "until not (n > 0) end s = (((a + b) * 3 + c) * 7 + e) * 11 assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0, e = 0;
         for (long k = 1; k <= n; ++k)
             for (long v = k; v > 0; v /= 10) {
                 const long d = v % 10;
                 if (d < 3)
                     a += static_cast<double>(d);
                 else if (d < 6)
                     b += 1;
                 else if (d == 9)
                     c += 1;
                 else
                     e += static_cast<double>(d);
             }
         return (((a + b) * 3 + c) * 7 + e) * 11;
     },
     nullptr},
    // A bubble sort of a table of 41 texts by the numbers they begin with
    // (s$ V), the texts exchanged through a text variable, N times.
    {"tritextes",
     500,
     {"TABLE(A, m$, 40)\ns = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nm$[k](T, MOD(k * 17, 41))\n"
      "ENDLOOP(F, 40, 1, k)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nm$[j](V, a)\nm$[j + 1](V, b)\nIF(C, a > "
      "b)\n"
      "w$(X,m$[j])\nm$[j](X,m$[j + 1])\nm$[j + 1](X,w$)\nENDIF(A)\nENDLOOP(F, 39 - i, 1, j)\n"
      "ENDLOOP(F, 39, 1, i)\nm$[0](V, a)\nm$[40](V, b)\ns = s + a + b\nENDLOOP(A)\n"},
     "m = {} s = 0 for r = 1, {N} do for k = 0, 40 do m[k] = tostring(math.fmod(k * 17, 41)) end "
     "for i = 0, 39 do for j = 0, 39 - i do a = tonumber(m[j]) b = tonumber(m[j + 1]) if a > b then "
     "w = m[j] m[j] = m[j + 1] m[j + 1] = w end end end a = tonumber(m[0]) b = tonumber(m[40]) "
     "s = s + a + b end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 40.0 * static_cast<double>(n); },
     nullptr},
    // MATHTOOLS as functions in every pass: a bitwise AND (W), a number
    // written in hexadecimal (I) and read back (J).
    {"outilsmaths",
     500000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nMATHTOOLS(W, 0, 0, MOD(i, 256), 172, a)\nMATHTOOLS(I, MOD(i, 30000), h$)\n"
      "MATHTOOLS(J, h$, v)\ns = s + a + v\nENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do a = math.fmod(i, 256) & 172 h = string.format('%X', math.fmod(i, 30000)) "
     "v = tonumber(h, 16) s = s + a + v end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>((i % 256 & 172) + i % 30000);
         return s;
     },
     nullptr},
    // A number searched in a table of two indices by two nested counted
    // loops, both left by EXITLOOP when it is found, N times.
    {"sortiedouble",
     3000,
     {"TABLE(A, m, 30, 30)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nm[i, j] = MOD((i * 31) + (j * 17), 997)\n"
      "ENDLOOP(F, 30, 1, j)\nENDLOOP(F, 30, 1, i)\nn = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nw = MOD(q * 7, "
      "997)\n"
      "f = 0\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nIF(C, m[i, j] = w)\nf = 1\nn = n + (i * 31) + j + 1\n"
      "EXITLOOP(A)\nENDIF(A)\nENDLOOP(F, 30, 1, j)\nIF(C, f)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\n"
      "ENDLOOP(A)\n"},
     "m = {} for i = 0, 30 do m[i] = {} for j = 0, 30 do m[i][j] = math.fmod((i * 31) + (j * 17), 997) end "
     "end "
     "n = 0 q = 0 for r = 1, {N} do q = q + 1 w = math.fmod(q * 7, 997) f = 0 for i = 0, 30 do "
     "for j = 0, 30 do if m[i][j] == w then f = 1 n = n + (i * 31) + j + 1 break end end "
     "if f ~= 0 then break end end end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             const long w = q * 7 % 997;
             bool trouve = false;
             for (long i = 0; i <= 30 && !trouve; ++i)
                 for (long j = 0; j <= 30; ++j)
                     if ((i * 31 + j * 17) % 997 == w) {
                         s += static_cast<double>(i * 31 + j + 1);
                         trouve = true;
                         break;
                     }
         }
         return s;
     },
     nullptr},
    // More shapes a user writes, of families and mixes the workloads above
    // do not hold.
    // The words of a text measured character by character: a loop closed by
    // ENDLOOP D while both (the character is not a dash, the text goes on)
    // hold, inside one closed while any of two holds, N times.
    {"mots",
     50000,
     {"s$(X,le-chat-dort-sur-le-tapis-rouge)\ns$(L, l)\nn = 0\nw = 0\nLOOP(A, {N})\np = 1\nLOOP(D)\nq = 0\n"
      "LOOP(D)\nc$(X)\nc$(I,s$,p,1)\nc$(C,0,-,e)\np = p + 1\nq = q + 1\nENDLOOP(D, 1, e = 0, p <= l)\n"
      "w = w + 1\nn = n + q\nENDLOOP(D, 0, p <= l, w < 0)\nENDLOOP(A)\nt = w * 1000 + n\n"},
     "s = 'le-chat-dort-sur-le-tapis-rouge' l = #s n = 0 w = 0 for k = 1, {N} do p = 1 repeat q = 0 "
     "repeat c = '' c = c .. string.sub(s, p, p) e = (c == '-') and 1 or 0 p = p + 1 q = q + 1 "
     "until not (e == 0 and p <= l) w = w + 1 n = n + q until not (p <= l or w < 0) end "
     "t = w * 1000 + n assert(t == {R})",
     "",
     "",
     "t",
     [](long n) { return 7031.0 * static_cast<double>(n); },
     nullptr},
    // A text chosen out of a list (CHOICE A), put in capitals and looked
    // for in another list without regard to case (CHOICE B).
    {"choixtextes",
     1000000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 6), m$,rouge,vert,bleu,noir,blanc,gris)\nm$(M)\n"
      "CHOICE(B, m$, p,noir,gris,rouge,vert,blanc)\ns = s + p + 1\nENDLOOP(F, {N}, 1, i)\n"},
     "local t = {[0] = 'rouge', 'vert', 'bleu', 'noir', 'blanc', 'gris'} "
     "local l = {'noir', 'gris', 'rouge', 'vert', 'blanc'} s = 0 for i = 1, {N} do "
     "m = string.upper(t[math.fmod(i, 6)]) local c = string.lower(m) p = -1 "
     "for k = 1, 5 do if l[k] == c then p = k - 1 break end end s = s + p + 1 end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double rang[] = {3, 4, 0, 1, 5, 2};
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += rang[i % 6];
         return s;
     },
     nullptr},
    // Two numbers pushed on a stack (STACK G) and popped back (STACK H), a
    // record of a table of texts read as a number (VARTABLE I), all of them
    // worked into a sum in every pass.
    {"pilecalculs",
     500000,
     {"VARTABLE(C, 1, 0, 10)\ni = 0\nLOOP(G, 0)\nVARTABLE(H, 1, i, i * 2 + 1)\nENDLOOP(F, 9, 1, i)\ns = 0\n"
      "k = 1\nLOOP(G, 1)\nSTACK(G, 0, MOD(k, 7))\nSTACK(G, 0, MOD(k, 5) + 1)\nVARTABLE(I, 1, MOD(k, 10), c)\n"
      "STACK(H, 0, b)\nSTACK(H, 0, a)\ns = s + (a * b) - c + FIX(k / 3)\nENDLOOP(F, {N}, 1, k)\n"},
     "m = {} for i = 0, 9 do m[i] = tostring(i * 2 + 1) end st = {} p = 0 s = 0 for k = 1, {N} do "
     "p = p + 1 st[p] = math.fmod(k, 7) p = p + 1 st[p] = math.fmod(k, 5) + 1 "
     "c = tonumber(m[math.fmod(k, 10)]) "
     "b = st[p] st[p] = nil p = p - 1 a = st[p] st[p] = nil p = p - 1 "
     "s = s + (a * b) - c + math.floor(k / 3) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k)
             s = s + static_cast<double>((k % 7) * (k % 5 + 1)) - static_cast<double>(k % 10 * 2 + 1) +
                 static_cast<double>(k / 3);
         return s;
     },
     nullptr},
    // A block called with four numbers, worked out in its locals, an IF
    // and its ELSE in it, its IF left half-way by EXITIF.
    {"quatrenombres",
     1000000,
     {"a = 0\ns = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), 3, i * 2)\nENDLOOP(F, {N}, 1, i)\n"
      "t = s + a\n",
      "SUBROUTINE(1)\nV5 = V1 * V2 + V3\nV6 = V4 - V2\nIF(C, V5 > V6)\na = a + 1\nIF(E, MOD(V1, 4) = 0)\n"
      "EXITIF(A)\nENDIF(B)\ns = s + V5\nELSE(A)\ns = s + V6 - V3\nENDIF(A)\nENDSUB(A)\n"},
     "a = 0 s = 0 function f(v1, v2, v3, v4) local v5 = v1 * v2 + v3 local v6 = v4 - v2 if v5 > v6 then "
     "a = a + 1 if math.fmod(v1, 4) == 0 then goto fin end s = s + v5 else s = s + v6 - v3 end ::fin:: end "
     "for i = 1, {N} do f(i, math.fmod(i, 7), 3, i * 2) end t = s + a assert(t == {R})",
     "",
     "",
     "t",
     [](long n) {
         double a = 0, s = 0;
         for (long i = 1; i <= n; ++i) {
             const long v5 = i * (i % 7) + 3, v6 = i * 2 - i % 7;
             if (v5 > v6) {
                 a += 1;
                 if (i % 4 != 0)
                     s += static_cast<double>(v5);
             } else {
                 s += static_cast<double>(v6 - 3);
             }
         }
         return s + a;
     },
     nullptr},
    // A block calling itself again while its number is above 0 (CALL E),
    // a sum taken on the way down.
    {"descente",
     100000,
     {"r = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 20))\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nr = r + V1\nCALL(E, 4, V1, 0, 1, V1 - 1)\nENDSUB(A)\n"},
     "r = 0 function f(v) r = r + v if v > 0 then f(v - 1) end end for i = 1, {N} do f(math.fmod(i, 20)) end "
     "assert(r == {R})",
     "",
     "",
     "r",
     [](long n) {
         double r = 0;
         for (long i = 1; i <= n; ++i)
             r += static_cast<double>((i % 20) * (i % 20 + 1) / 2);
         return r;
     },
     nullptr},
    // A text built of twenty numbers written as text (k$ T, s$ J) in a
    // counted loop, then searched for one of them (s$ R) and measured.
    {"textecherche",
     50000,
     {"n = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\ns$(X)\nj = 1\nLOOP(G, 1)\nk$(T, MOD(j * q, 97))\ns$(J,k$,;)\n"
      "ENDLOOP(F, 20, 1, j)\nk$(T, MOD(q * 5, 97))\nk$(J,;)\ns$(R,0,k$,1,p)\ns$(L, l)\nn = n + p + l\n"
      "ENDLOOP(A)\n"},
     "n = 0 q = 0 for r = 1, {N} do q = q + 1 s = '' for j = 1, 20 do k = tostring(math.fmod(j * q, 97)) "
     "s = s .. k .. ';' end k = tostring(math.fmod(q * 5, 97)) k = k .. ';' "
     "p = string.find(s, k, 1, true) or 0 l = #s n = n + p + l end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double t = 0;
         for (long q = 1; q <= n; ++q) {
             std::string s;
             for (long j = 1; j <= 20; ++j)
                 s += std::to_string(j * q % 97) + ";";
             const std::size_t p = s.find(std::to_string(q * 5 % 97) + ";");
             t += static_cast<double>(p == std::string::npos ? 0 : p + 1) + static_cast<double>(s.size());
         }
         return t;
     },
     nullptr},
    // A table of texts of two indices (products written as text), every
    // element measured (s$ L) and compared with a worked-out number written
    // as text, N times.
    {"grilletextes",
     3000,
     {"TABLE(A, g$, 9, 9)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\ng$[i, j](T, i * j)\nENDLOOP(F, 9, 1, j)\n"
      "ENDLOOP(F, 9, 1, i)\nn = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nk$(T, MOD(q, 30))\ni = 0\nLOOP(G, 0)\n"
      "j = 0\nLOOP(G, 0)\ng$[i, j](L, l)\ng$[i, j](C,0,k$,e)\nn = n + l + e\nENDLOOP(F, 9, 1, j)\n"
      "ENDLOOP(F, 9, 1, i)\nENDLOOP(A)\n"},
     "g = {} for i = 0, 9 do g[i] = {} for j = 0, 9 do g[i][j] = tostring(i * j) end end n = 0 q = 0 "
     "for r = 1, {N} do q = q + 1 k = tostring(math.fmod(q, 30)) for i = 0, 9 do for j = 0, 9 do "
     "l = #g[i][j] e = (g[i][j] == k) and 1 or 0 n = n + l + e end end end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double t = 0;
         for (long q = 1; q <= n; ++q)
             for (long i = 0; i <= 9; ++i)
                 for (long j = 0; j <= 9; ++j)
                     t += static_cast<double>(std::to_string(i * j).size()) + (i * j == q % 30 ? 1 : 0);
         return t;
     },
     nullptr},
    // The greatest common divisor of two worked-out numbers by remainders
    // in a loop closed by ENDLOOP D, and the sum of the digits of the
    // loop's number by remainders and quotients, in every pass.
    {"euclide",
     300000,
     {"s = 0\nk = 1\nLOOP(G, 1)\na = k * 7 + 12\nb = MOD(k, 45) + 6\nLOOP(D)\nr = MOD(a, b)\na = b\nb = r\n"
      "ENDLOOP(D, 1, b > 0)\nn = k\nd = 0\nLOOP(D)\nd = d + MOD(n, 10)\nn = FIX(n / 10)\n"
      "ENDLOOP(D, 1, n > 0)\ns = s + a + d\nENDLOOP(F, {N}, 1, k)\n"},
     "s = 0 for k = 1, {N} do a = k * 7 + 12 b = math.fmod(k, 45) + 6 repeat r = math.fmod(a, b) a = b b = r "
     "until not (b > 0) n = k d = 0 repeat d = d + math.fmod(n, 10) n = math.floor(n / 10) "
     "until not (n > 0) s = s + a + d end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k) {
             long a = k * 7 + 12, b = k % 45 + 6, d = 0;
             while (b > 0) {
                 const long r = a % b;
                 a = b;
                 b = r;
             }
             for (long v = k; v > 0; v /= 10)
                 d += v % 10;
             s += static_cast<double>(a + d);
         }
         return s;
     },
     nullptr},
    // An IF, ELSEIF and ELSE inside an IF of the other family and its ELSE,
    // on the elements of a table walked by a counted loop, N times.
    {"sinonpasses",
     20000,
     {"TABLE(A, t, 99)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 37, 100)\nENDLOOP(F, 99, 1, k)\n"
      "a = 0\nb = 0\nc = 0\nd = 0\nLOOP(A, {N})\nj = 0\nLOOP(G, 0)\nx = t[j]\nIF(E, x > 20)\n"
      "IF(C, x < 50)\na = a + x\n"
      "ELSEIF(A, x < 80)\nb = b + 1\nELSE(A)\nc = c + x - 80\nENDIF(A)\nELSE(B)\nIF(C, MOD(x, 2) = 0)\n"
      "d = d + 1\nENDIF(A)\nENDIF(B)\nENDLOOP(F, 99, 1, j)\nENDLOOP(A)\ns = a + b * 3 + c * 5 + d\n"},
     "t = {} for k = 0, 99 do t[k] = math.fmod(k * 37, 100) end a = 0 b = 0 c = 0 d = 0 for r = 1, {N} do "
     "for j = 0, 99 do x = t[j] if x > 20 then if x < 50 then a = a + x elseif x < 80 then b = b + 1 "
     "else c = c + x - 80 end else if math.fmod(x, 2) == 0 then d = d + 1 end end end end "
     "s = ((a + b) * 3 + c) * 5 + d assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         // 0 ... 99 each once: a = 21 + ... + 49, b = 30, c = 0 + ... + 19,
         // d = the 11 even numbers up to 20.
         const double d = static_cast<double>(n);
         return ((1015.0 * d + 30.0 * d) * 3 + 190.0 * d) * 5 + 11.0 * d;
     },
     nullptr},
    // A counted loop whose limit its body lowers: the multiples of 3 of a
    // table taken out, each replaced by the last element, N times.
    {"limitemobile",
     3000,
     {"TABLE(A, t, 60)\ns = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 11, 61)\n"
      "ENDLOOP(F, 60, 1, k)\nm = 60\ni = 0\nLOOP(G, 0)\nIF(C, MOD(t[i], 3) = 0)\nt[i] = t[m]\n"
      "m = m - 1\nENDIF(A)\n"
      "ENDLOOP(F, m, 1, i)\ns = s + m + t[m]\nENDLOOP(A)\n"},
     "t = {} s = 0 for r = 1, {N} do for k = 0, 60 do t[k] = math.fmod(k * 11, 61) end m = 60 i = 0 "
     "while true do if math.fmod(t[i], 3) == 0 then t[i] = t[m] m = m - 1 end if i + 1 > m then break end "
     "i = i + 1 end s = s + m + t[m] end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         long t[61];
         for (long k = 0; k <= 60; ++k)
             t[k] = k * 11 % 61;
         long m = 60;
         for (long i = 0;; ++i) {
             if (t[i] % 3 == 0)
                 t[i] = t[m--];
             if (i + 1 > m)
                 break;
         }
         return static_cast<double>(m + t[m]) * static_cast<double>(n);
     },
     nullptr},
    // More shapes again, of families the workloads above do not hold.
    // Statements done only on a test (IF J, IF K: the next statement is
    // skipped when the test fails), three in every pass.
    {"siligne",
     1000000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nk = MOD(i, 7)\nIF(J, k = 0)\na = a + i\nIF(K, k = 3, k > 5)\n"
      "b = b + 1\nIF(J, k < 4, MOD(i, 2) = 0)\nc = c + k\nENDLOOP(F, {N}, 1, i)\ns = a + b * 3 + c * 5\n"},
     "a = 0 b = 0 c = 0 for i = 1, {N} do k = math.fmod(i, 7) if k == 0 then a = a + i end "
     "if k == 3 or k > 5 then b = b + 1 end if k < 4 and math.fmod(i, 2) == 0 then c = c + k end end "
     "s = ((a + b) * 3 + c) * 5 assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             const long k = i % 7;
             if (k == 0)
                 a += static_cast<double>(i);
             if (k == 3 || k > 5)
                 b += 1;
             if (k < 4 && i % 2 == 0)
                 c += static_cast<double>(k);
         }
         return ((a + b) * 3 + c) * 5;
     },
     nullptr},
    // Sections of IF A and IF B closed by one ENDIF C, each run when its
    // own test holds, in every pass.
    {"sections",
     1000000,
     {"a = 0\nb = 0\nc = 0\nd = 0\ni = 1\nLOOP(G, 1)\nk = MOD(i, 6)\nIF(A, k < 2)\na = a + 1\n"
      "IF(B, k = 1, k = 4)\nb = b + k\nIF(A, k > 2, MOD(i, 4) > 0)\nc = c + 1\nENDIF(C)\nd = d + 1\n"
      "ENDLOOP(F, {N}, 1, i)\ns = a + b * 3 + c * 7 + d\n"},
     "a = 0 b = 0 c = 0 d = 0 for i = 1, {N} do k = math.fmod(i, 6) if k < 2 then a = a + 1 end "
     "if k == 1 or k == 4 then b = b + k end if k > 2 and math.fmod(i, 4) > 0 then c = c + 1 end "
     "d = d + 1 end s = ((a + b) * 3 + c) * 7 + d assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0, d = 0;
         for (long i = 1; i <= n; ++i) {
             const long k = i % 6;
             if (k < 2)
                 a += 1;
             if (k == 1 || k == 4)
                 b += static_cast<double>(k);
             if (k > 2 && i % 4 > 0)
                 c += 1;
             d += 1;
         }
         return ((a + b) * 3 + c) * 7 + d;
     },
     nullptr},
    // Stepped loops of fractional steps: one going down by halves, whose
    // count is the limit of one going up by quarters, N times.
    {"pasfractions",
     10000,
     {"s = 0\nLOOP(A, {N})\nk = 10\nLOOP(G, 10)\nx = 0\nLOOP(G, 0)\ns = x * k + s\nENDLOOP(F, k, 0.25, x)\n"
      "ENDLOOP(F, 1, -0.5, k)\nENDLOOP(A)\n"},
     "s = 0 for r = 1, {N} do for kk = 10, 1, -0.5 do k = kk for xx = 0, k, 0.25 do x = xx "
     "s = x * k + s end end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long r = 0; r < n; ++r)
             for (double k = 10; k >= 1; k += -0.5)
                 for (double x = 0; x <= k; x += 0.25)
                     s = x * k + s;
         return s;
     },
     nullptr},
    // A block left early: by RETURN C when a remainder is 0, by RETURN B
    // from inside an IF, called in every pass.
    {"gardes",
     2000000,
     {"c = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nRETURN(C, MOD(V1, 4))\nc = c + 1\nIF(C, V1 > 1000)\nc = c + 2\nRETURN(B)\nENDIF(A)\n"
      "c = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(v1) if math.fmod(v1, 4) == 0 then return end c = c + 1 if v1 > 1000 then c = c + 2 "
     "return end c = c + v1 end for i = 1, {N} do f(i) end assert(c == {R})",
     "",
     "",
     "c",
     [](long n) {
         double c = 0;
         for (long i = 1; i <= n; ++i)
             if (i % 4 != 0)
                 c += i > 1000 ? 3 : 1 + static_cast<double>(i);
         return c;
     },
     nullptr},
    // A block handing over to another script (RETURN A with its number),
    // which hands two numbers back to the caller, worked into a sum.
    {"relais",
     1000000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 7)\ns = V0 * 3 - V1 + s\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nV3 = MOD(V1, V2)\nRETURN(A, 30, 2, V1 - V3, V3)\nENDSUB(A)\n",
      "SUBROUTINE(2)\nRETURN(A, 0, V1 / 7, V2 + 1)\nENDSUB(A)\n"},
     "s = 0 function f2(v1, v2) return v1 / 7, v2 + 1 end function f1(v1, v2) local v3 = math.fmod(v1, v2) "
     "return f2(v1 - v3, v3) end for i = 1, {N} do V0, V1 = f1(i, 7) s = ((V0 * 3) - V1) + s end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s = static_cast<double>(i / 7 * 3 - (i % 7 + 1)) + s;
         return s;
     },
     nullptr},
    // A name built of a number written as text, put in lower case, its
    // last dot looked for backwards (s$ D), its last three characters kept
    // (s$ F), a capital put first (s$ E), compared and tested (s$ U).
    {"casse",
     300000,
     {"n = 0\ni = 1\nLOOP(G, 1)\nk$(T, MOD(i, 50))\ns$(X,NOM-,k$,-Fichier.TXT)\ns$(N)\ns$(D,0,.,99,p)\n"
      "s$(F,1,3)\ns$(E)\ns$(C,0,Txt,e)\ns$(U,u)\nn = n + p + e + u\nENDLOOP(F, {N}, 1, i)\n"},
     "n = 0 for i = 1, {N} do k = tostring(math.fmod(i, 50)) s = 'NOM-' .. k .. '-Fichier.TXT' "
     "s = string.lower(s) p = string.match(s, '^.*()%.') or 0 s = string.sub(s, -3) "
     "s = string.upper(string.sub(s, 1, 1)) .. string.sub(s, 2) e = (s == 'Txt') and 1 or 0 "
     "u = (#s > 0) and 1 or 0 n = n + p + e + u end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>(13 + std::to_string(i % 50).size() + 2);
         return s;
     },
     nullptr},
    // Texts built in a table of texts: thirty numbers written as text,
    // each appended (s$ J) to the element of a worked-out index, then every
    // element measured, N times.
    {"tableconstruite",
     20000,
     {"TABLE(A, m$, 9)\nn = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nm$[k](X)\nENDLOOP(F, 9, 1, k)\nj = 1\n"
      "LOOP(G, 1)\nk = MOD(j * 7, 10)\nw$(T, j)\nm$[k](J,w$,;)\nENDLOOP(F, 30, 1, j)\nk = 0\nLOOP(G, 0)\n"
      "m$[k](L, l)\nn = l * (k + 1) + n\nENDLOOP(F, 9, 1, k)\nENDLOOP(A)\n"},
     "m = {} n = 0 for r = 1, {N} do for k = 0, 9 do m[k] = '' end for j = 1, 30 do k = math.fmod(j * 7, 10) "
     "w = tostring(j) m[k] = m[k] .. w .. ';' end for k = 0, 9 do l = #m[k] n = l * (k + 1) + n end end "
     "assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double l[10] = {};
         for (long j = 1; j <= 30; ++j)
             l[j * 7 % 10] += static_cast<double>(std::to_string(j).size() + 1);
         double t = 0;
         for (int k = 0; k <= 9; ++k)
             t += l[k] * (k + 1);
         return t * static_cast<double>(n);
     },
     nullptr},
    // Counters in a table of two indices: the element of two worked-out
    // indices counted up (h[a, b] = h[a, b] + 1), the table cleared before
    // and weighed after, N times.
    {"compteurs",
     6000,
     {"TABLE(A, h, 6, 4)\ns = 0\nLOOP(A, {N})\na = 0\nLOOP(G, 0)\nb = 0\nLOOP(G, 0)\nh[a, b] = 0\n"
      "ENDLOOP(F, 4, 1, b)\nENDLOOP(F, 6, 1, a)\nk = 1\nLOOP(G, 1)\na = MOD(k, 7)\nb = MOD(k * 3, 5)\n"
      "h[a, b] = h[a, b] + 1\nENDLOOP(F, 200, 1, k)\na = 0\nLOOP(G, 0)\nb = 0\nLOOP(G, 0)\n"
      "s = h[a, b] * (a + b) + s\nENDLOOP(F, 4, 1, b)\nENDLOOP(F, 6, 1, a)\nENDLOOP(A)\n"},
     "h = {} for a = 0, 6 do h[a] = {} end s = 0 for r = 1, {N} do for a = 0, 6 do for b = 0, 4 do "
     "h[a][b] = 0 end end for k = 1, 200 do a = math.fmod(k, 7) b = math.fmod(k * 3, 5) "
     "h[a][b] = h[a][b] + 1 end for a = 0, 6 do for b = 0, 4 do s = h[a][b] * (a + b) + s end end end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double t = 0;
         for (long k = 1; k <= 200; ++k)
             t += static_cast<double>(k % 7 + k * 3 % 5);
         return t * static_cast<double>(n);
     },
     nullptr},
    // A recursion written by hand on a stack (STACK G, STACK H), run while
    // the stack holds numbers (STACK I): the leaves of the calls of the
    // Fibonacci numbers summed, N times.
    {"pilemain",
     1000,
     {"r = 0\nLOOP(A, {N})\nSTACK(G, 0, 15)\nLOOP(D)\nSTACK(H, 0, v)\nIF(C, v < 2)\nr = r + v\nELSE(A)\n"
      "STACK(G, 0, v - 1)\nSTACK(G, 0, v - 2)\nENDIF(A)\nSTACK(I, c)\nENDLOOP(D, 1, c > 0)\nENDLOOP(A)\n"},
     "st = {} p = 0 r = 0 for k = 1, {N} do p = p + 1 st[p] = 15 repeat v = st[p] st[p] = nil p = p - 1 "
     "if v < 2 then r = r + v else p = p + 1 st[p] = v - 1 p = p + 1 st[p] = v - 2 end c = p "
     "until not (c > 0) end assert(r == {R})",
     "",
     "",
     "r",
     [](long n) { return 610.0 * static_cast<double>(n); },
     nullptr},
    // The greatest value of a list between two worked-out bounds (CHOICE
    // F) and the position of the smallest (CHOICE G), in every pass.
    {"choixplage",
     300000,
     {"s = 0\ni = 1\nLOOP(G, 1)\na = MOD(i, 40)\nb = a + 15\nCHOICE(F, 1, a, b, v, 3, 14, 22, 27, 35, 41, "
      "50)\n"
      "CHOICE(G, 0, a, b, p, 3, 14, 22, 27, 35, 41, 50)\ns = s + v + p\nENDLOOP(F, {N}, 1, i)\n"},
     "l = {3, 14, 22, 27, 35, 41, 50} s = 0 for i = 1, {N} do a = math.fmod(i, 40) b = a + 15 v = 0 m = a "
     "for k = 1, 7 do x = l[k] if x > m and x < b then m = x v = x end end p = -1 m = b "
     "for k = 1, 7 do x = l[k] if x > a and x < m then m = x p = k - 1 end end s = s + v + p end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double l[] = {3, 14, 22, 27, 35, 41, 50};
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const double a = static_cast<double>(i % 40), b = a + 15;
             double v = 0, p = -1;
             for (int k = 0; k < 7; ++k)
                 if (l[k] > a && l[k] < b) {
                     if (p < 0)
                         p = k;
                     v = l[k];
                 }
             s = s + v + p;
         }
         return s;
     },
     nullptr},
    // Shapes written as a user writes them, from a survey of the manual
    // against the workloads above: families and mixes they do not hold yet.
    // A running mean and deviation of a series of measures, the measures
    // far from the mean counted by an IF whose test calls two functions.
    {"moyennes",
     1000000,
     {"m = 0\nq = 0\nn = 0\ni = 1\nLOOP(G, 1)\nx = ABS(MOD(i * 37, 101) - 50)\nd = x - m\nm = d / i + m\n"
      "q = x - m * d + q\nIF(C, ABS(x - m) > SQRN(q / i, 2) * 1.5)\nn = n + 1\nENDIF(A)\n"
      "ENDLOOP(F, {N}, 1, i)\ns = n * 1000 + FIX(m * 100)\n"},
     "m = 0 q = 0 n = 0 for i = 1, {N} do x = math.abs(math.fmod(i * 37, 101) - 50) d = x - m m = d / i + m "
     "q = (x - m) * d + q if math.abs(x - m) > (q / i) ^ (1 / 2) * 1.5 then n = n + 1 end end "
     "s = n * 1000 + math.floor(m * 100) assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double m = 0, q = 0, c = 0;
         for (long k = 1; k <= n; ++k) {
             const double i = static_cast<double>(k);
             const double x = static_cast<double>(std::labs(k * 37 % 101 - 50));
             const double d = x - m;
             m = d / i + m;
             q = (x - m) * d + q;
             if (std::fabs(x - m) > std::pow(q / i, 1.0 / 2) * 1.5)
                 c += 1;
         }
         return c * 1000 + std::trunc(m * 100);
     },
     nullptr},
    // A number looked for in a sorted table of 501 numbers by halving the
    // range (the middle cut by FIX, its element tested by an IF and its
    // ELSE, a loop closed by ENDLOOP D), found or not told by CMP, N times.
    {"dichotomie",
     300000,
     {"TABLE(A, t, 500)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + MOD(k, 2)\nENDLOOP(F, 500, 1, k)\nn = 0\nq = 0\n"
      "LOOP(A, {N})\nq = q + 1\nw = MOD(q * 7, 1503)\na = 0\nb = 500\nLOOP(D)\nm = FIX((a + b) / 2)\n"
      "IF(C, t[m] < w)\na = m + 1\nELSE(A)\nb = m\nENDIF(A)\nENDLOOP(D, 1, a < b)\nn = n + a + CMP(t[a], w)\n"
      "ENDLOOP(A)\n"},
     "t = {} for k = 0, 500 do t[k] = k * 3 + math.fmod(k, 2) end n = 0 q = 0 for r = 1, {N} do q = q + 1 "
     "w = math.fmod(q * 7, 1503) a = 0 b = 500 repeat m = math.floor((a + b) / 2) "
     "if t[m] < w then a = m + 1 else b = m end until not (a < b) "
     "n = n + a + ((t[a] == w) and 1 or 0) end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         long t[501];
         for (long k = 0; k <= 500; ++k)
             t[k] = k * 3 + k % 2;
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             const long w = q * 7 % 1503;
             long a = 0, b = 500;
             do {
                 const long m = (a + b) / 2;
                 if (t[m] < w)
                     a = m + 1;
                 else
                     b = m;
             } while (a < b);
             s += static_cast<double>(a + (t[a] == w ? 1 : 0));
         }
         return s;
     },
     nullptr},
    // A histogram of 300 levels kept between 0 and 255 (MAX of a MIN), each
    // counted in the element of its eighth (an index cut by FIX), then
    // weighed, N times.
    {"histogramme",
     3000,
     {"TABLE(A, h, 7)\ns = 0\nLOOP(A, {N})\nk = 0\nLOOP(G, 0)\nh[k] = 0\nENDLOOP(F, 7, 1, k)\ni = 1\n"
      "LOOP(G, 1)\ny = MAX(0, MIN(255, MOD(i * 73, 331) - 40))\nb = FIX(y / 32)\nh[b] = h[b] + 1\n"
      "ENDLOOP(F, 300, 1, i)\nk = 0\nLOOP(G, 0)\ns = h[k] * (k + 1) + s\nENDLOOP(F, 7, 1, k)\nENDLOOP(A)\n"},
     "h = {} s = 0 for r = 1, {N} do for k = 0, 7 do h[k] = 0 end for i = 1, 300 do "
     "y = math.max(0, math.min(255, math.fmod(i * 73, 331) - 40)) b = math.floor(y / 32) "
     "h[b] = h[b] + 1 end for k = 0, 7 do s = h[k] * (k + 1) + s end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double t = 0;
         for (long i = 1; i <= 300; ++i)
             t += static_cast<double>(std::max(0L, std::min(255L, i * 73 % 331 - 40)) / 32 + 1);
         return t * static_cast<double>(n);
     },
     nullptr},
    // A tax worked out by bands: a ladder of IF E, ELSEIF C, ELSEIF D (any
    // of two) and ELSE B on comparisons of <= and =, then an IF F of any of
    // two, in every pass.
    {"bareme",
     1000000,
     {"t = 0\ni = 1\nLOOP(G, 1)\nr = MOD(i * 79, 100000)\ne = MOD(i, 5)\nIF(E, r <= 10000)\np = 0\n"
      "ELSEIF(C, r <= 25000)\np = r - 10000 * 0.11\nELSEIF(D, r <= 70000, e = 0)\np = r - 25000 * 0.3 + "
      "1650\n"
      "ELSE(B)\np = r - 70000 * 0.41 + 15150\nENDIF(B)\nIF(F, e = 4, p >= 20000)\np = p - 500\nENDIF(B)\n"
      "t = t + FIX(p)\nENDLOOP(F, {N}, 1, i)\n"},
     "local function fix(x) if x < 0 then return math.ceil(x) end return math.floor(x) end t = 0 "
     "for i = 1, {N} do r = math.fmod(i * 79, 100000) e = math.fmod(i, 5) if r <= 10000 then p = 0 "
     "elseif r <= 25000 then p = (r - 10000) * 0.11 elseif r <= 70000 or e == 0 then "
     "p = (r - 25000) * 0.3 + 1650 else p = (r - 70000) * 0.41 + 15150 end "
     "if e == 4 or p >= 20000 then p = p - 500 end t = t + fix(p) end assert(t == {R})",
     "",
     "",
     "t",
     [](long n) {
         double t = 0;
         for (long i = 1; i <= n; ++i) {
             const double r = static_cast<double>(i * 79 % 100000);
             const long e = i % 5;
             double p;
             if (r <= 10000)
                 p = 0;
             else if (r <= 25000)
                 p = (r - 10000) * 0.11;
             else if (r <= 70000 || e == 0)
                 p = (r - 25000) * 0.3 + 1650;
             else
                 p = (r - 70000) * 0.41 + 15150;
             if (e == 4 || p >= 20000)
                 p = p - 500;
             t = t + std::trunc(p);
         }
         return t;
     },
     nullptr},
    // The words of a sentence counted: the sentence cut at its bars into a
    // table of texts (s$ Y), each word taken out (s$ Z), looked for in a
    // dictionary (VARTABLE E) and counted in the element of its place, N
    // times.
    {"compteurmots",
     30000,
     {"VARTABLE(G,le|chat|chien|dort|sur|tapis, 2, d)\nTABLE(A, h, 9)\n"
      "p$(X,le|chat|dort|sur|le|tapis|rouge|le|chien|dort|aussi)\nLOOP(A, {N})\np$(Y, 1, 1, n)\nk = 0\n"
      "LOOP(G, 0)\nw$(Z, 1, k, 0)\nVARTABLE(E, 2, 0, 0, w$, j)\nIF(C, j >= 0)\nh[j] = h[j] + 1\nENDIF(A)\n"
      "ENDLOOP(F, n - 1, 1, k)\nENDLOOP(A)\ns = 0\nk = 0\nLOOP(G, 0)\ns = h[k] * (k + 1) + s\n"
      "ENDLOOP(F, 5, 1, k)\n"},
     "d = {[0] = 'le', 'chat', 'chien', 'dort', 'sur', 'tapis'} h = {} for k = 0, 9 do h[k] = 0 end "
     "p = 'le|chat|dort|sur|le|tapis|rouge|le|chien|dort|aussi' for r = 1, {N} do local m = {} "
     "for x in string.gmatch(p .. '|', '([^|]*)|') do m[#m + 1] = x end n = #m for k = 0, n - 1 do "
     "w = m[k + 1] j = -1 local c = string.lower(w) for q = 0, 5 do if string.lower(d[q]) == c then j = q "
     "break end end if j >= 0 then h[j] = h[j] + 1 end end end s = 0 for k = 0, 5 do s = h[k] * (k + 1) + s "
     "end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) { return 27.0 * static_cast<double>(n); },
     nullptr},
    // A line of twelve numbers set right in columns of six: each written as
    // text, spaces put in front of it (s$ B) up to the width, a comma added
    // (s$ K), the whole line trimmed (s$ K) and measured, N times.
    {"colonnes",
     30000,
     {"n = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nl$(X)\nj = 1\nLOOP(G, 1)\nk$(T, MOD(j * q, 9973))\nk$(L, w)\n"
      "k$(B, 4, 6 - w)\nk$(K, 8)\nl$(J,k$)\nENDLOOP(F, 12, 1, j)\nl$(K, 1)\nl$(L, w)\nn = n + w\n"
      "ENDLOOP(A)\n"},
     "n = 0 q = 0 for r = 1, {N} do q = q + 1 l = '' for j = 1, 12 do k = tostring(math.fmod(j * q, 9973)) "
     "w = #k k = string.rep(' ', 6 - w) .. k k = k .. ',' l = l .. k end l = string.match(l, '^%s*(.-)%s*$') "
     "w = #l n = n + w end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         double t = 0;
         for (long q = 1; q <= n; ++q)
             t += static_cast<double>(78 + std::to_string(q % 9973).size());
         return t;
     },
     nullptr},
    // Numbers chosen by CONDITION: a value kept under a ceiling and above
    // 0 (C), a flag of two comparisons joined (G), a flag of three tests
    // all holding (A), summed in every pass.
    {"conditions",
     1000000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 13, 200) - 50\nCONDITION(C, x, 5, 100, 100, x, "
      "y)\n"
      "CONDITION(C, y, 0, 0, 0, y, y)\nCONDITION(G, x, 4, 20, 0, x, 1, 80, 1, 0, f)\n"
      "CONDITION(A, g, x > 0, MOD(i, 3) = 0, i > 5)\na = a + y\nb = b + f\nc = c + g\nENDLOOP(F, {N}, 1, i)\n"
      "s = a + b * 3 + c * 7\n"},
     "a = 0 b = 0 c = 0 for i = 1, {N} do x = math.fmod(i * 13, 200) - 50 y = (x > 100) and 100 or x "
     "y = (y < 0) and 0 or y f = (x >= 20 and x <= 80) and 1 or 0 "
     "g = (x > 0 and math.fmod(i, 3) == 0 and i > 5) and 1 or 0 a = a + y b = b + f c = c + g end "
     "s = ((a + b) * 3 + c) * 7 assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double a = 0, b = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 13 % 200 - 50;
             a += static_cast<double>(std::max(0L, std::min(100L, x)));
             b += x >= 20 && x <= 80 ? 1 : 0;
             c += x > 0 && i % 3 == 0 && i > 5 ? 1 : 0;
         }
         return ((a + b) * 3 + c) * 7;
     },
     nullptr},
    // A ball moved by a block called with five numbers, which calls another
    // with three to bounce it off the ground and hands four numbers back
    // (RETURN A) into the caller's locals, read back in every pass.
    {"trajectoire",
     500000,
     {"x = 0\ny = 100\nu = 3\nw = 0\ns = 0\nLOOP(A, {N})\nCALL(A, 20, 1, x, y, u, w, 0.5)\nx = V0\ny = V1\n"
      "u = V2\nw = V3\ns = s + y\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nV6 = V4 - V5\nV7 = V2 + V6\nV8 = MOD(V1 + V3, 1000)\nCALL(A, 30, 1, V7, V6, 0.8)\n"
      "RETURN(A, 0, V8, V0, V3, V1)\nENDSUB(A)\n",
      "SUBROUTINE(1)\nIF(C, V1 < 0)\nRETURN(A, 0, -V1, -V2 * V3)\nENDIF(A)\nRETURN(A, 0, V1, V2)\n"
      "ENDSUB(A)\n"},
     "x = 0 y = 100 u = 3 w = 0 s = 0 function rebond(h, v, k) if h < 0 then return -h, -v * k end "
     "return h, v end function bouger(x1, y1, u1, w1, g) local w2 = w1 - g local y2 = y1 + w2 "
     "local x2 = math.fmod(x1 + u1, 1000) local y3, w3 = rebond(y2, w2, 0.8) return x2, y3, u1, w3 end "
     "for r = 1, {N} do V0, V1, V2, V3 = bouger(x, y, u, w, 0.5) x = V0 y = V1 u = V2 w = V3 s = s + y end "
     "assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double x = 0, y = 100, u = 3, w = 0, s = 0;
         for (long r = 0; r < n; ++r) {
             const double w2 = w - 0.5, y2 = y + w2;
             x = static_cast<double>(static_cast<long>(x + u) % 1000);
             if (y2 < 0) {
                 y = -y2;
                 w = -w2 * 0.8;
             } else {
                 y = y2;
                 w = w2;
             }
             s = s + y;
         }
         return s;
     },
     nullptr},
    // Names that read the same both ways: a word chosen out of a list
    // (CHOICE A) into a local text, its characters taken out from the last
    // to the first (s$ I) by a loop going down by 1 from its length, the
    // two compared without regard to case (s$ C), N times.
    {"palindromes",
     200000,
     {"n = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nCHOICE(A, MOD(q, 5), V3$,Kayak,radar,texte,Ressasser,Bonjour)\n"
      "V3$(L, l)\nV1$(X)\ni = l\nLOOP(G, l)\nV1$(I,V3$,i,1)\nENDLOOP(F, 1, -1, i)\nV1$(C,1,V3$,e)\n"
      "n = e * l + n\nENDLOOP(A)\n"},
     "t = {[0] = 'Kayak', 'radar', 'texte', 'Ressasser', 'Bonjour'} n = 0 q = 0 for r = 1, {N} do q = q + 1 "
     "V3 = t[math.fmod(q, 5)] l = #V3 V1 = '' for i = l, 1, -1 do V1 = V1 .. string.sub(V3, i, i) end "
     "e = (string.lower(V1) == string.lower(V3)) and 1 or 0 n = e * l + n end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         const double l[] = {5, 5, 0, 9, 0};
         double s = 0;
         for (long q = 1; q <= n; ++q)
             s += l[q % 5];
         return s;
     },
     nullptr},
    // A queue of texts: eight names built of numbers written as text put in
    // under the bottom of the stack (STACK M), then taken from its top
    // (STACK N) and measured while the stack holds texts (STACK O), N times.
    {"filetextes",
     50000,
     {"s = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nj = 1\nLOOP(G, 1)\nk$(T, MOD(j * q, 97))\nn$(X,client-,k$)\n"
      "STACK(M, 1, n$)\nENDLOOP(F, 8, 1, j)\nLOOP(D)\nSTACK(N, 0, t$)\nt$(L, l)\ns = s + l\nSTACK(O, c)\n"
      "ENDLOOP(D, 1, c > 0)\nENDLOOP(A)\n"},
     "st = {} s = 0 q = 0 for r = 1, {N} do q = q + 1 for j = 1, 8 do k = tostring(math.fmod(j * q, 97)) "
     "n = 'client-' .. k table.insert(st, 1, n) end repeat t = table.remove(st) l = #t s = s + l c = #st "
     "until not (c > 0) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q)
             for (long j = 1; j <= 8; ++j)
                 s += static_cast<double>(7 + std::to_string(j * q % 97).size());
         return s;
     },
     nullptr},
    // Texts chosen and compared by CONDITION: a text picked by a comparison
    // of numbers (D), two texts compared case-blind into a number (E), a
    // text picked by whether another holds a digit (F), in every pass.
    {"conditionstextes",
     100000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 37, 101)\nCONDITION(D, x, 0, 50,bas,haut, e$)\n"
      "CONDITION(E, e$, 1,HAUT, 3, 1, k)\nk$(T, i)\nCONDITION(F, k$, 2,7,sept,non, r$)\nr$(L, l)\n"
      "s = k * l + x + s\nENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do x = math.fmod(i * 37, 101) if x < 50 then e = 'bas' else e = 'haut' end "
     "if string.lower(e) == string.lower('HAUT') then k = 3 else k = 1 end ks = tostring(i) "
     "if string.find(string.lower(ks), string.lower('7'), 1, true) then r = 'sept' else r = 'non' end "
     "l = #r s = k * l + x + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 37 % 101;
             const double k = x < 50 ? 1 : 3;
             const double l = std::to_string(i).find('7') != std::string::npos ? 4 : 3;
             s = k * l + static_cast<double>(x) + s;
         }
         return s;
     },
     nullptr},
    // Two comparisons joined by AND or OR in CONDITION, on numbers and on
    // texts: any of two numbers (B), numbers into a text (H), a text and
    // numbers into a number (I), two pairs of texts into a number (K) and
    // into a text that the next pass compares again (L).
    {"conditionsjointes",
     60000,
     {"s = 0\nw$(X)\ni = 1\nLOOP(G, 1)\nx = MOD(i * 13, 97)\ny = MOD(i, 7)\nCONDITION(B, b, x - 40, y)\n"
      "CONDITION(H, x, 4, 30, 0, y, 3, 0,ok,ko, e$)\nCONDITION(I, e$, 1,OK, 1, x, 0, 50, 2, 5, a)\n"
      "CONDITION(K, e$, 1,ko, 0, w$, 1,rouge, 7, 1, c)\nCONDITION(L, e$, 0,ok, 0, w$, 2,u,rouge,lu, w$)\n"
      "s = b + a + c + s\nENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 w = '' for i = 1, {N} do x = math.fmod(i * 13, 97) y = math.fmod(i, 7) "
     "if x - 40 ~= 0 or y ~= 0 then b = 1 else b = 0 end "
     "if x >= 30 and y ~= 0 then e = 'ok' else e = 'ko' end local le = string.lower(e) "
     "if le == string.lower('OK') or x < 50 then a = 2 else a = 5 end "
     "if le == 'ko' and string.lower(w) == 'rouge' then c = 7 else c = 1 end "
     "if le ~= 'ok' and string.find(string.lower(w), 'u', 1, true) then w = 'rouge' else w = 'lu' end "
     "s = b + a + c + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         std::string w;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 13 % 97, y = i % 7;
             const double b = x - 40 != 0 || y != 0 ? 1 : 0;
             const bool ok = x >= 30 && y != 0;
             const double a = ok || x < 50 ? 2 : 5;
             const double c = !ok && w == "rouge" ? 7 : 1;
             w = !ok && w.find('u') != std::string::npos ? "rouge" : "lu";
             s = b + a + c + s;
         }
         return s;
     },
     nullptr},
    // Numbers through their bytes: a number written as two characters
    // (s$ P) and read back from them as a hexadecimal number (s$ O), its
    // text written in hexadecimal (s$ W), measured, and its first character
    // read as a byte, in every pass.
    {"octets",
     60000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 97, 32000) + 256\nb$(P, x)\nb$(O, 2, v)\nh$(T, x)\nh$(W)\n"
      "h$(L, l)\nh$(O, 1, c)\ns = v + l + c + s\nENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do x = math.fmod(i * 97, 32000) + 256 b = string.char(x // 256, x % 256) "
     "v = string.byte(b, 1) * 256 + string.byte(b, 2) h = tostring(x) h = string.format('%X', tonumber(h)) "
     "l = #h c = string.byte(h, 1) s = v + l + c + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 97 % 32000 + 256;
             char h[16];
             std::snprintf(h, sizeof h, "%lX", static_cast<unsigned long>(x));
             const double l = static_cast<double>(std::strlen(h));
             s = static_cast<double>(x) + l + static_cast<unsigned char>(h[0]) + s;
         }
         return s;
     },
     nullptr},
    // A table of ten text records rebuilt in every pass (VARTABLE C, K, L),
    // searched by number (J) and by a piece of text (P), a record read (M),
    // the largest and the mean of the values (Q), the first record deleted
    // (O) and the records counted (B).
    {"registre",
     10000,
     {"s = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nVARTABLE(C, 3, 0, 10)\nj = 0\nLOOP(G, 0)\n"
      "k$(T, MOD(j * q, 97))\nVARTABLE(K, 3, j, k$)\nVARTABLE(L, 3, j,.5)\nENDLOOP(F, 9, 1, j)\n"
      "VARTABLE(J, 3, 0, 2, 50, p)\n"
      "VARTABLE(M, 3, p, w$)\nw$(L, l)\nVARTABLE(P, 3, 0, 1,7., f)\nVARTABLE(Q, 3, 1, m)\n"
      "VARTABLE(Q, 3, 2, a)\nVARTABLE(O, 3, 0, o)\nVARTABLE(B, 3, c)\ns = p + l + f + m + FIX(a) + c + s\n"
      "ENDLOOP(A)\n"},
     "s = 0 q = 0 for r = 1, {N} do q = q + 1 local t = {} for j = 0, 9 do "
     "t[j + 1] = tostring(math.fmod(j * q, 97)) t[j + 1] = t[j + 1] .. '.5' end "
     "p = -1 for k = 0, 9 do if tonumber(t[k + 1]) > 50 then p = k break end end "
     "w = t[math.max(p, 0) + 1] l = #w "
     "f = -1 for k = 0, 9 do if string.find(string.lower(t[k + 1]), '7.', 1, true) then f = k break end end "
     "m = tonumber(t[1]) for k = 1, 10 do local v = tonumber(t[k]) if v > m then m = v end end "
     "a = 0 for k = 1, 10 do a = a + tonumber(t[k]) end a = a / 10 table.remove(t, 1) c = #t "
     "s = p + l + f + m + math.floor(a) + c + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             std::string t[10];
             double v[10], m = 0, a = 0;
             double p = -1, f = -1;
             for (long j = 0; j <= 9; ++j) {
                 t[j] = std::to_string(j * q % 97) + ".5";
                 v[j] = static_cast<double>(j * q % 97) + 0.5;
             }
             for (int k = 0; k <= 9 && p < 0; ++k)
                 if (v[k] > 50)
                     p = k;
             for (int k = 0; k <= 9 && f < 0; ++k)
                 if (t[k].find("7.") != std::string::npos)
                     f = k;
             m = v[0];
             for (int k = 0; k <= 9; ++k) {
                 m = std::max(m, v[k]);
                 a += v[k];
             }
             const double l = static_cast<double>(t[p < 0 ? 0 : static_cast<int>(p)].size());
             s = p + l + f + m + std::trunc(a / 10) + 9 + s;
         }
         return s;
     },
     nullptr},
    // A list of 24 numbers on the stack, worked by their places: the first
    // above a bound found (STACK S), read (J) and lowered (K), all held
    // under a ceiling (U), one taken out of the middle (J) and put in at
    // the bottom (K), all read by place and the count set back to 0 (L).
    {"pileplaces",
     10000,
     {"STACK(A, 30)\ns = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nj = 1\nLOOP(G, 1)\n"
      "STACK(G, 0, MOD(j * q, 101) + j)\nENDLOOP(F, 24, 1, j)\nSTACK(S, 1, 2, 20, p)\nSTACK(J, 0, p, v)\n"
      "STACK(K, 0, p, v - 20)\n"
      "STACK(U, 1, 24, 6, 60)\nSTACK(J, 1, 12, w)\nSTACK(K, 1, 1, w)\nk = 1\nLOOP(G, 1)\nSTACK(J, 0, k, x)\n"
      "s = x * k + s\nENDLOOP(F, 24, 1, k)\nSTACK(L, 0)\nENDLOOP(A)\n"},
     "t = {} s = 0 q = 0 for r = 1, {N} do q = q + 1 for j = 1, 24 do t[j] = math.fmod(j * q, 101) + j end "
     "p = 0 for i = 1, 24 do if t[i] > 20 then p = i break end end v = t[p] t[p] = v - 20 "
     "for i = 1, 24 do if 60 < t[i] then t[i] = 60 end end w = table.remove(t, 12) table.insert(t, 1, w) "
     "for k = 1, 24 do x = t[k] s = x * k + s end for k = 1, 24 do t[k] = nil end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             std::vector<double> t;
             for (long j = 1; j <= 24; ++j)
                 t.push_back(static_cast<double>(j * q % 101 + j));
             const auto p = std::find_if(t.begin(), t.end(), [](double v) { return v > 20; });
             *p -= 20;
             for (double& v : t)
                 v = std::min(v, 60.0);
             const double w = t[11];
             t.erase(t.begin() + 11);
             t.insert(t.begin(), w);
             for (std::size_t k = 0; k < t.size(); ++k)
                 s = t[k] * static_cast<double>(k + 1) + s;
         }
         return s;
     },
     nullptr},
    // The functions of angles and powers that the others leave out: TAN,
    // ACO of a COS, ASI, RCD of a DCR, LOGN of an EXP, in every pass.
    {"angles",
     150000,
     {"s = 0\ni = 1\nLOOP(G, 1)\na = MOD(i * 7, 89) + 0.3\nt = TAN(a)\nc = ACO(COS(a))\n"
      "d = ASI(SIN(a) * 0.5)\nr = RCD(DCR(a) * 2)\ne = LOGN(EXP(a / 30), 2)\n"
      "s = FIX(t * 100) + FIX(c * 10) + FIX(d * 10) + FIX(r) + FIX(e * 1000) + s\nENDLOOP(F, {N}, 1, i)\n"},
     "local function fix(x) if x < 0 then return math.ceil(x) end return math.floor(x) end f = math.pi / 180 "
     "s = 0 for i = 1, {N} do a = math.fmod(i * 7, 89) + 0.3 t = math.tan(a * f) "
     "c = math.acos(math.cos(a * f)) / f "
     "d = math.asin(math.sin(a * f) * 0.5) / f r = a * math.pi / 180 * 2 * 180 / math.pi "
     "e = math.log(math.exp(a / 30)) / math.log(2) "
     "s = fix(t * 100) + fix(c * 10) + fix(d * 10) + fix(r) + fix(e * 1000) + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         const double pi = 4.0 * std::atan(1.0), f = pi / 180.0;
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const double a = static_cast<double>(i * 7 % 89) + 0.3;
             const double t = std::tan(a * f), c = std::acos(std::cos(a * f)) / f,
                          d = std::asin(std::sin(a * f) * 0.5) / f, r = a * pi / 180.0 * 2 * 180.0 / pi,
                          e = std::log(std::exp(a / 30)) / std::log(2.0);
             s = std::trunc(t * 100) + std::trunc(c * 10) + std::trunc(d * 10) + std::trunc(r) +
                 std::trunc(e * 1000) + s;
         }
         return s;
     },
     nullptr},
    // Whole numbers told apart by the functions the others leave out:
    // primes counted (PRM), even and odd weighed (PAIR, IMPAIR), least
    // common multiples summed (PPMC) and complements (NOT), in every pass.
    {"entiers",
     150000,
     {"n = 0\nm = 0\ns = 0\nt = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 61, 5000) + 2\nn = PRM(x) + n\n"
      "m = PAIR(x) * 2 + IMPAIR(x) + m\ns = PPMC(MOD(i, 12) + 1, 8) + s\nt = NOT(x) + t\n"
      "ENDLOOP(F, {N}, 1, i)\n"
      "r = m * 1000 + n * 1000 + s + t\n"},
     "local function prm(x) if x < 2 then return 0 end "
     "if x % 2 == 0 then if x == 2 then return 1 end return 0 end "
     "local d = 3 while d * d <= x do if x % d == 0 then return 0 end d = d + 2 end return 1 end "
     "local function ppmc(a, b) local p, q = a, b while q ~= 0 do p, q = q, p % q end return a * b // p end "
     "n = 0 m = 0 s = 0 t = 0 for i = 1, {N} do x = math.fmod(i * 61, 5000) + 2 n = prm(x) + n "
     "m = ((x % 2 == 0) and 1 or 0) * 2 + ((x % 2 == 1) and 1 or 0) + m "
     "s = ppmc(math.fmod(i, 12) + 1, 8) + s "
     "t = ~x + t end r = ((m * 1000) + n) * 1000 + s + t assert(r == {R})",
     "",
     "",
     "r",
     [](long n) {
         double c = 0, m = 0, s = 0, t = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 61 % 5000 + 2;
             bool premier = x >= 2;
             for (long d = 2; d * d <= x && premier; ++d)
                 premier = x % d != 0;
             c += premier ? 1 : 0;
             m = (x % 2 == 0 ? 2 : 1) + m;
             const long a = i % 12 + 1;
             s = static_cast<double>(a * 8 / std::gcd(a, 8L)) + s;
             t = static_cast<double>(~static_cast<int32_t>(x)) + t;
         }
         return (m * 1000 + c) * 1000 + s + t;
     },
     nullptr},
    // Blocks left and skipped the other ways: IF H and IF I (on failing, on
    // to the next IF or ENDIF), EXITIF B out of an IF of the second family,
    // EXITIF C out of sections closed by ENDIF C, EXITIF D done by IF K.
    {"sortiesblocs",
     400000,
     {"a = 0\nb = 0\nc = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 31, 113)\nIF(H, x > 20, x < 90)\na = a + x\n"
      "b = b + 1\nIF(I, x = 50, MOD(x, 4) = 1)\nc = c + 2\nENDIF(A)\nIF(E, x >= 60)\na = a + 3\n"
      "IF(C, MOD(x, 3) = 0)\nEXITIF(B)\nENDIF(A)\nb = b + 2\nENDIF(B)\nIF(A, x < 30)\nc = c + 1\n"
      "IF(C, x < 10)\nEXITIF(C)\nENDIF(A)\n"
      "c = c + 5\nENDIF(C)\nIF(F, MOD(x, 5) = 0, x = 77)\na = a + 1\nIF(K, x > 50)\nEXITIF(D)\na = a + 10\n"
      "ENDIF(B)\nENDLOOP(F, {N}, 1, i)\nr = c * 1000 + b * 1000 + a\n"},
     "a = 0 b = 0 c = 0 for i = 1, {N} do x = math.fmod(i * 31, 113) "
     "if x > 20 and x < 90 then a = a + x b = b + 1 end "
     "if x == 50 or math.fmod(x, 4) == 1 then c = c + 2 end "
     "if x >= 60 then a = a + 3 if not (math.fmod(x, 3) == 0) then b = b + 2 end end "
     "if x < 30 then c = c + 1 if not (x < 10) then c = c + 5 end end "
     "if math.fmod(x, 5) == 0 or x == 77 then a = a + 1 if not (x > 50) then a = a + 10 end end end "
     "r = ((c * 1000) + b) * 1000 + a assert(r == {R})",
     "",
     "",
     "r",
     [](long n) {
         double a = 0, b = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 31 % 113;
             if (x > 20 && x < 90) {
                 a += static_cast<double>(x);
                 b += 1;
             }
             if (x == 50 || x % 4 == 1)
                 c += 2;
             if (x >= 60) {
                 a += 3;
                 if (x % 3 != 0)
                     b += 2;
             }
             if (x < 30) {
                 c += 1;
                 if (x >= 10)
                     c += 5;
             }
             if (x % 5 == 0 || x == 77) {
                 a += 1;
                 if (x <= 50)
                     a += 10;
             }
         }
         return (c * 1000 + b) * 1000 + a;
     },
     nullptr},
    // A block whose loop runs over its own locals (ENDLOOP F of a local,
    // to a limit in a local), reading a named array element and choosing by
    // an IF in every pass, called a few times with the count.
    {"boucleslocales",
     400000,
     {"TABLE(A, t, 9)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + 1\nENDLOOP(F, 9, 1, k)\ns = 0\nLOOP(A, 5)\n"
      "CALL(A, 20, 1, {N})\ns = s + V0\nENDLOOP(A)\n",
      "SUBROUTINE(1)\nV2 = 0\nV3 = 1\nLOOP(G, 1)\nV5 = MOD(V3, 10)\nV4 = t[V5]\nIF(C, V4 > 15)\n"
      "V2 = V2 + V4\nELSE(A)\nV2 = V3 * 2 + V2\nENDIF(A)\nENDLOOP(F, V1, 1, V3)\nRETURN(A, 0, "
      "V2)\nENDSUB(A)\n"},
     "t = {} for k = 0, 9 do t[k] = k * 3 + 1 end "
     "local function f(n) local s = 0 for i = 1, n do local k = math.fmod(i, 10) local v = t[k] "
     "if v > 15 then s = s + v else s = s + i * 2 end end return s end "
     "s = 0 for r = 1, 5 do s = s + f({N}) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long v = i % 10 * 3 + 1;
             s += static_cast<double>(v > 15 ? v : 2 * i);
         }
         return 5 * s;
     },
     nullptr},
    // Texts on the stack worked by their places: twelve numbers pushed as
    // texts (STACK M), the first holding a digit found (T), one read (P),
    // changed and written back (Q) and put in at the bottom (Q), one taken
    // out of the middle (P), another search from slot 2, the top popped
    // (N), the texts counted (O) and set back to none (R).
    {"piletextes",
     10000,
     {"STACK(A, 40)\ns = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nj = 1\nLOOP(G, 1)\nk$(T, MOD(j * q, 89))\n"
      "STACK(M, 0, k$)\nENDLOOP(F, 12, 1, j)\nSTACK(T, 1, 4,7, p)\nSTACK(P, 0, 3, a$)\na$(J,x)\n"
      "STACK(Q, 0, 5, a$)\nSTACK(Q, 1, 1, a$)\nSTACK(P, 1, 8, b$)\nb$(L, l)\nSTACK(T, 2, 4,1, r)\n"
      "STACK(N, 0, c$)\nc$(L, m)\nSTACK(O, c)\ns = s + p + l + r + m + c\nSTACK(R, 0)\nENDLOOP(A)\n"},
     "s = 0 q = 0 for n = 1, {N} do q = q + 1 local t = {} for j = 1, 12 do k = "
     "tostring(math.fmod(j * q, 89)) "
     "t[#t + 1] = k end p = 0 for i = 1, #t do if string.find(t[i], '7', 1, true) then p = i break end end "
     "a = t[3] a = a .. 'x' t[5] = a table.insert(t, 1, a) b = table.remove(t, 8) l = #b "
     "r = 0 for i = 2, #t do if string.find(t[i], '1', 1, true) then r = i break end end "
     "c = table.remove(t) m = #c c = #t s = s + p + l + r + m + c end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             std::vector<std::string> t;
             for (long j = 1; j <= 12; ++j)
                 t.push_back(std::to_string(j * q % 89));
             const auto premier = [&](std::size_t debut, char c) {
                 for (std::size_t i = debut; i <= t.size(); ++i)
                     if (t[i - 1].find(c) != std::string::npos)
                         return static_cast<double>(i);
                 return 0.0;
             };
             const double p = premier(1, '7');
             const std::string a = t[2] + "x";
             t[4] = a;
             t.insert(t.begin(), a);
             const std::string b = t[7];
             t.erase(t.begin() + 7);
             const double r = premier(2, '1');
             const double m = static_cast<double>(t.back().size());
             t.pop_back();
             s = s + p + static_cast<double>(b.size()) + r + m + static_cast<double>(t.size());
         }
         return s;
     },
     nullptr},
    // A MEMORY area worked one character at a time: a text written with its
    // zero byte (MEMORY H), each of its characters read (G) and written back
    // in reverse order further on (F), a zero byte put after them (D), the
    // reversed text read back up to it (I) and one byte read as a number (E).
    {"zonetextes",
     20000,
     {"MEMORY(B, 1, 256, ok)\ns = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nk$(T, q * 7)\nk$(J,-fin)\n"
      "MEMORY(H, 1, 0, k$)\nk$(L, l)\nj = 0\nLOOP(G, 0)\nMEMORY(G, 1, j, c$)\nMEMORY(F, 1, 100 + l - j, c$)\n"
      "ENDLOOP(F, l - 1, 1, j)\nMEMORY(D, 1, 0, 101 + l, 0)\nMEMORY(I, 1, 101, r$)\nr$(L, m)\n"
      "MEMORY(E, 1, 0, 100 + l, b)\ns = s + m + b\nENDLOOP(A)\n"},
     "local z = {} for i = 0, 255 do z[i] = 0 end s = 0 q = 0 for n = 1, {N} do "
     "q = q + 1 k = tostring(q * 7) "
     "k = k .. '-fin' for i = 1, #k do z[i - 1] = string.byte(k, i) end z[#k] = 0 l = #k "
     "for j = 0, l - 1 do c = string.char(z[j]) z[100 + l - j] = string.byte(c) end z[101 + l] = 0 "
     "local p = 101 r = '' while z[p] ~= 0 do r = r .. string.char(z[p]) p = p + 1 end "
     "m = #r b = z[100 + l] s = s + m + b end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             const std::string k = std::to_string(q * 7) + "-fin";
             s = s + static_cast<double>(k.size()) + static_cast<unsigned char>(k[0]);
         }
         return s;
     },
     nullptr},
    // A text and a pair of numbers joined by OR, then by AND, each choosing
    // a text (CONDITION J): a number's text holding a digit or the number
    // small, then the text chosen equal to another case-blind and a number
    // large, in every pass.
    {"textesetnombres",
     100000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nk$(T, i)\nx = MOD(i * 17, 50)\n"
      "CONDITION(J, k$, 2,3, 1, x, 0, 10,oui,nein, e$)\ne$(L, l)\n"
      "CONDITION(J, e$, 1,OUI, 0, x, 5, 20,grand,pt, f$)\nf$(L, m)\ns = l * m + x + s\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do k = tostring(i) x = math.fmod(i * 17, 50) "
     "if string.find(string.lower(k), string.lower('3'), 1, true) or x < 10 then "
     "e = 'oui' else e = 'nein' end "
     "l = #e if string.lower(e) == string.lower('OUI') and x > 20 then f = 'grand' else f = 'pt' end "
     "m = #f s = l * m + x + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 17 % 50;
             const bool oui = std::to_string(i).find('3') != std::string::npos || x < 10;
             const double l = oui ? 3 : 4, m = oui && x > 20 ? 5 : 2;
             s = l * m + static_cast<double>(x) + s;
         }
         return s;
     },
     nullptr},
    // A block called in every pass that works on a named text and may leave
    // early by RETURN F (a comparison) or RETURN E (a number that is 0),
    // each carrying its text; the text is built, cut to its end and doubled
    // into a local text.
    {"retourstextes",
     200000,
     {"s = 0\nr = 0\nm$(X)\ni = 1\nLOOP(G, 1)\nx = MOD(i * 29, 61)\nCALL(A, 20, 1, x)\ns = s + y\n"
      "ENDLOOP(F, {N}, 1, i)\nm$(L, l)\ns = s + l + r\n",
      "SUBROUTINE(1)\ny = 0\nRETURN(F, 2, V1, 10,petit)\nm$(J,!)\nm$(F, 1, 5)\ny = V1\n"
      "RETURN(E, V1 - 30,trente)\nV2$(X, m$,-, m$)\nV2$(L, V3)\nr = r + V3\nENDSUB(A)\n"},
     "s = 0 r = 0 m = '' local function f(v1) if v1 < 10 then return 0 end "
     "m = m .. '!' m = string.sub(m, -5) "
     "if v1 - 30 == 0 then return v1 end local v2 = m .. '-' .. m r = r + #v2 return v1 end "
     "for i = 1, {N} do x = math.fmod(i * 29, 61) s = s + f(x) end l = #m s = s + l + r assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0, r = 0, m = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 29 % 61;
             if (x < 10)
                 continue;
             m = std::min(m + 1, 5.0);
             s += static_cast<double>(x);
             if (x != 30)
                 r += 2 * m + 1;
         }
         return s + m + r;
     },
     nullptr},
    // Array elements among the operands of letters: an element pushed
    // (STACK G), compared into another element (CONDITION C) and tested
    // with a remainder (CONDITION A), the number popped back (H).
    {"elementslettres",
     200000,
     {"TABLE(A, t, 15)\nTABLE(A, u, 15)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, 16)\nENDLOOP(F, 15, 1, k)\n"
      "STACK(A, 20)\ns = 0\ni = 1\nLOOP(G, 1)\nj = MOD(i, 16)\nSTACK(G, 0, t[j])\n"
      "CONDITION(C, t[j], 5, 8, 1, 0, u[j])\nCONDITION(A, b, t[j], MOD(i, 3))\nSTACK(H, 0, v)\n"
      "s = v * u[j] + b + s\nENDLOOP(F, {N}, 1, i)\n"},
     "t = {} u = {} for k = 0, 15 do t[k] = math.fmod(k * 7, 16) u[k] = 0 end st = {} s = 0 "
     "for i = 1, {N} do j = math.fmod(i, 16) st[#st + 1] = t[j] if t[j] > 8 then u[j] = 1 else u[j] = 0 end "
     "if t[j] ~= 0 and math.fmod(i, 3) ~= 0 then b = 1 else b = 0 end v = table.remove(st) "
     "s = v * u[j] + b + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long j = i % 16, t = j * 7 % 16;
             const double u = t > 8 ? 1 : 0, b = t != 0 && i % 3 != 0 ? 1 : 0;
             s = static_cast<double>(t) * u + b + s;
         }
         return s;
     },
     nullptr},
    // Texts kept in the slots of the slot list (VARTABLE R), one read into a
    // text (W) in every pass, a number's text added, cut to its last six
    // characters, written back (X), measured and read as a number.
    {"casiers",
     200000,
     {"VARTABLE(R, 8)\ns = 0\ni = 1\nLOOP(G, 1)\nk$(T, i)\nc = MOD(i, 8)\nVARTABLE(W, c, w$)\nw$(J, k$)\n"
      "w$(F, 1, 6)\nVARTABLE(X, c, w$)\nw$(L, l)\nw$(V, v)\ns = s + l + MOD(v, 1000)\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "local cs = {} for c = 0, 7 do cs[c] = '' end s = 0 for i = 1, {N} do k = "
     "tostring(i) c = math.fmod(i, 8) "
     "w = cs[c] w = w .. k w = string.sub(w, -6) cs[c] = w l = #w v = tonumber(w) "
     "s = s + l + math.fmod(v, 1000) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         std::string cs[8];
         for (long i = 1; i <= n; ++i) {
             std::string& w = cs[i % 8];
             w += std::to_string(i);
             if (w.size() > 6)
                 w.erase(0, w.size() - 6);
             s = s + static_cast<double>(w.size()) + static_cast<double>(std::stoll(w) % 1000);
         }
         return s;
     },
     nullptr},
    // A text picked at random from a list (CHOICE I), measured, a number's
    // text added to it and measured again, in every pass; the texts of the
    // list are of one length, so the sum does not depend on the draw.
    {"choixhasard",
     100000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCHOICE(I, c$,rouge,verte,bleue,noire)\nc$(L, l)\nk$(T, i)\nc$(J, k$)\n"
      "c$(L, m)\ns = l + m + s\nENDLOOP(F, {N}, 1, i)\n"},
     "local ch = {'rouge', 'verte', 'bleue', 'noire'} s = 0 for i = 1, {N} do c = ch[math.random(1, 4)] "
     "l = #c k = tostring(i) c = c .. k m = #c s = l + m + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>(10 + std::to_string(i).size());
         return s;
     },
     nullptr},
    // A table of text records written from array elements (VARTABLE H),
    // each given a digit more at its end (L), then read back as numbers
    // into array elements (I) in the reverse order and summed.
    {"tablevaleurs",
     10000,
     {"TABLE(A, t, 9)\nTABLE(A, u, 9)\nVARTABLE(C, 2, 0, 10)\ns = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nj = 0\n"
      "LOOP(G, 0)\nt[j] = MOD(j * q, 97)\nVARTABLE(H, 2, j, t[j])\nVARTABLE(L, 2, j,0)\nENDLOOP(F, 9, 1, j)\n"
      "j = 0\nLOOP(G, 0)\nVARTABLE(I, 2, 9 - j, u[j])\ns = s + u[j]\nENDLOOP(F, 9, 1, j)\nENDLOOP(A)\n"},
     "t = {} u = {} local vt = {} s = 0 q = 0 for n = 1, {N} do q = q + 1 for j = 0, 9 do "
     "t[j] = math.fmod(j * q, 97) vt[j] = tostring(t[j]) vt[j] = vt[j] .. '0' end "
     "for j = 0, 9 do u[j] = tonumber(vt[9 - j]) s = s + u[j] end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q)
             for (long j = 0; j <= 9; ++j)
                 s += static_cast<double>(10 * (j * q % 97));
         return s;
     },
     nullptr},
    // The numbers up to N that no number up to their square root divides:
    // an endless loop left by either of two IFs (EXITLOOP), the remainder
    // of two variables, the Lua twin written with its own operator.
    {"premiers",
     60000,
     {"c = 0\nn = 2\nLOOP(G, 2)\np = 1\nd = 2\nLOOP(D)\nIF(C, d * d > n)\nEXITLOOP(A)\nENDIF(A)\n"
      "IF(C, MOD(n, d) = 0)\np = 0\nEXITLOOP(A)\nENDIF(A)\nd = d + 1\nENDLOOP(C)\nc = c + p\n"
      "ENDLOOP(F, {N}, 1, n)\n"},
     "c = 0 for n = 2, {N} do p = 1 d = 2 while true do if d * d > n then break end "
     "if n % d == 0 then p = 0 break end d = d + 1 end c = c + p end assert(c == {R})",
     "",
     "",
     "c",
     [](long n) {
         double c = 0;
         for (long k = 2; k <= n; ++k) {
             long d = 2;
             while (d * d <= k && k % d != 0)
                 ++d;
             c += d * d > k ? 1 : 0;
         }
         return c;
     },
     nullptr},
    // The sum of the digits of every number up to N: the remainder by ten
    // and the whole part of a tenth (ENT) in a loop closed by ENDLOOP D, the
    // Lua twin written with its own operator and math.floor.
    {"sommechiffres",
     150000,
     {"s = 0\nn = 1\nLOOP(G, 1)\nx = n\nLOOP(D)\ns = s + MOD(x, 10)\nx = ENT(x / 10)\n"
      "ENDLOOP(D, 1, x > 0)\nENDLOOP(F, {N}, 1, n)\n"},
     "s = 0 for n = 1, {N} do x = n repeat s = s + x % 10 x = math.floor(x / 10) until not (x > 0) end "
     "assert(s == {R})",
     "",
     "",
     "s",
     sommedeschiffres,
     nullptr},
    // Greatest common divisors by subtraction: two variables taken from each
    // other in a loop of ENDLOOP D until they are equal, an IF with its ELSE
    // choosing which.
    {"pgcdsoustraction",
     60000,
     {"s = 0\nk = 1\nLOOP(G, 1)\na = MOD(k, 97) + 100\nb = MOD(k * 7, 89) + 1\nLOOP(D)\nIF(C, a > b)\n"
      "a = a - b\nELSE(A)\nb = b - a\nENDIF(A)\nENDLOOP(D, 1, a <> b)\ns = s + a\nENDLOOP(F, {N}, 1, k)\n"},
     "s = 0 for k = 1, {N} do a = k % 97 + 100 b = (k * 7) % 89 + 1 while a ~= b do if a > b then a = a - b "
     "else b = b - a end end s = s + a end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k)
             s += static_cast<double>(std::gcd(k % 97 + 100, k * 7 % 89 + 1));
         return s;
     },
     nullptr},
    // An insertion sort of 200 numbers: each taken out and the larger ones
    // before it moved up one place by a loop of ENDLOOP D on two conditions
    // (the place and the element), entered by an IF.
    {"insertion",
     80,
     {"TABLE(A, t, 200)\ns = 0\nq = 0\nLOOP(A, {N})\nq = q + 1\nk = 1\nLOOP(G, 1)\n"
      "t[k] = MOD(k * 7919 + q * 13, 201)\nENDLOOP(F, 200, 1, k)\ni = 2\nLOOP(G, 2)\nx = t[i]\nj = i - 1\n"
      "IF(C, t[j] > x)\nLOOP(D)\nt[j + 1] = t[j]\nj = j - 1\nENDLOOP(D, 1, j > 0, t[j] > x)\nENDIF(A)\n"
      "t[j + 1] = x\nENDLOOP(F, 200, 1, i)\ns = s + t[1] + t[100] + t[200]\nENDLOOP(A)\n"},
     "t = {} s = 0 for q = 1, {N} do for k = 1, 200 do t[k] = (k * 7919 + q * 13) % 201 end for i = 2, 200 "
     "do x = t[i] j = i - 1 while j > 0 and t[j] > x do t[j + 1] = t[j] j = j - 1 end t[j + 1] = x end s = "
     "s + t[1] + t[100] + t[200] end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long q = 1; q <= n; ++q) {
             std::vector<long> t;
             for (long k = 1; k <= 200; ++k)
                 t.push_back((k * 7919 + q * 13) % 201);
             std::sort(t.begin(), t.end());
             s += static_cast<double>(t[0] + t[99] + t[199]);
         }
         return s;
     },
     nullptr},
    // A sequence of Fibonacci, by remainders of a thousand, written into an
    // array from its two elements before.
    {"fibonacci",
     30000,
     {"TABLE(A, f, 60)\ns = 0\nLOOP(A, {N})\nf[0] = 0\nf[1] = 1\nk = 2\nLOOP(G, 2)\n"
      "f[k] = MOD(f[k - 1] + f[k - 2], 1000)\nENDLOOP(F, 60, 1, k)\ns = s + f[60]\nENDLOOP(A)\n"},
     "f = {} s = 0 for r = 1, {N} do f[0] = 0 f[1] = 1 for k = 2, 60 do f[k] = (f[k - 1] + f[k - 2]) % 1000 "
     "end s = s + f[60] end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         long a = 0, b = 1;
         for (int k = 2; k <= 60; ++k) {
             const long c = (a + b) % 1000;
             a = b;
             b = c;
         }
         return static_cast<double>(n * b);
     },
     nullptr},
    // Powers worked out by a block called in every pass: a loop of LOOP A
    // on a local count of one to five passes multiplying a local, the power
    // handed back by RETURN A.
    {"puissances",
     600000,
     {"s = 0\nk = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(k, 7) + 2, MOD(k, 5) + 1)\ns = s + V0\n"
      "ENDLOOP(F, {N}, 1, k)\n",
      "SUBROUTINE(1)\nV3 = 1\nLOOP(A, V2)\nV3 = V3 * V1\nENDLOOP(A)\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
     "local function puissance(b, e) local r = 1 for i = 1, e do r = r * b end return r end s = 0 "
     "for k = 1, {N} do s = s + puissance(k % 7 + 2, k % 5 + 1) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k) {
             double r = 1;
             for (long i = 1; i <= k % 5 + 1; ++i)
                 r *= static_cast<double>(k % 7 + 2);
             s += r;
         }
         return s;
     },
     nullptr},
    // The runs of one character in a text: each character cut out and
    // compared with the one before (s$ C), counting the runs and keeping the
    // longest by MAX.
    {"plages",
     15000,
     {"s$(X,aaabccddddeffffffgghhhhhiijjjjjjjk)\ns$(L, l)\nn = 0\nm = 0\nLOOP(A, {N})\np$(X)\nr = 0\n"
      "i = 1\nLOOP(G, 1)\nc$(X)\nc$(I,s$,i,1)\nc$(C,0,p$,e)\nIF(C, e = 1)\nr = r + 1\nELSE(A)\nn = n + 1\n"
      "r = 1\np$(X, c$)\nENDIF(A)\nm = MAX(m, r)\nENDLOOP(F, l, 1, i)\nENDLOOP(A)\nn = n + m\n"},
     "s = 'aaabccddddeffffffgghhhhhiijjjjjjjk' n = 0 m = 0 for q = 1, {N} do p = '' r = 0 for i = 1, #s do "
     "c = string.sub(s, i, i) if c == p then r = r + 1 else n = n + 1 r = 1 p = c end m = math.max(m, r) "
     "end end n = n + m assert(n == {R})",
     "",
     "",
     "n",
     [](long n) { return static_cast<double>(11 * n + 7); },
     nullptr},
    // A text shifted by three letters, one character at a time: its code
    // read (s$ O), moved round the alphabet by a remainder, written back as a
    // character (P) and joined to the result.
    {"cesar",
     12000,
     {"s$(X,lechatdortsurletapisrouge)\ns$(L, l)\nn = 0\nLOOP(A, {N})\nr$(X)\ni = 1\nLOOP(G, 1)\nc$(X)\n"
      "c$(I,s$,i,1)\nc$(O, 1, k)\nk = MOD(k - 94, 26) + 97\nc$(P, k)\nr$(J, c$)\nn = n + k\n"
      "ENDLOOP(F, l, 1, i)\nENDLOOP(A)\n"},
     "s = 'lechatdortsurletapisrouge' n = 0 for q = 1, {N} do r = '' for i = 1, #s do k = string.byte(s, i) "
     "k = (k - 94) % 26 + 97 r = r .. string.char(k) n = n + k end end assert(n == {R})",
     "",
     "",
     "n",
     [](long n) {
         long t = 0;
         for (const char c : std::string("lechatdortsurletapisrouge"))
             t += (c - 94) % 26 + 97;
         return static_cast<double>(n * t);
     },
     nullptr},
    // A number written as text (s$ T) and its digits summed, each cut out
    // and read as a number (V).
    {"chiffrestexte",
     80000,
     {"s = 0\nn = 1\nLOOP(G, 1)\nk$(T, n)\nk$(L, l)\nj = 1\nLOOP(G, 1)\nc$(X)\nc$(I,k$,j,1)\nc$(V, d)\n"
      "s = s + d\nENDLOOP(F, l, 1, j)\nENDLOOP(F, {N}, 1, n)\n"},
     "s = 0 for n = 1, {N} do k = tostring(n) for j = 1, #k do s = s + tonumber(string.sub(k, j, j)) end "
     "end assert(s == {R})",
     "",
     "",
     "s",
     sommedeschiffres,
     nullptr},
    // A block called in every pass that hands back two numbers, a quotient
    // and a remainder, by RETURN A into the caller's locals.
    {"deuxretours",
     800000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 7 + 100, MOD(i, 13) + 2)\ns = V0 * 3 + V1 + s\n"
      "ENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nV3 = FIX(V1 / V2)\nV4 = V1 - (V3 * V2)\nRETURN(A, 0, V3, V4)\nENDSUB(A)\n"},
     "local function divmod(a, b) local q = a // b return q, a - q * b end s = 0 for i = 1, {N} do q, r = "
     "divmod(i * 7 + 100, i % 13 + 2) s = q * 3 + r + s end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long a = i * 7 + 100, b = i % 13 + 2;
             s += static_cast<double>(a / b * 3 + a % b);
         }
         return s;
     },
     nullptr},
    // A block called in every pass that hands back the greatest of its three
    // numbers, kept in a local that two IFs of two locals replace.
    {"maxtrois",
     500000,
     {"s = 0\nk = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(k * 7, 11), MOD(k * 3, 13), MOD(k, 9))\ns = s + V0\n"
      "ENDLOOP(F, {N}, 1, k)\n",
      "SUBROUTINE(1)\nV4 = V1\nIF(C, V2 > V4)\nV4 = V2\nENDIF(A)\nIF(C, V3 > V4)\nV4 = V3\nENDIF(A)\n"
      "RETURN(A, 0, V4)\nENDSUB(A)\n"},
     "local function max3(a, b, c) local m = a if b > m then m = b end if c > m then m = c end return m end "
     "s = 0 for k = 1, {N} do s = s + max3(k * 7 % 11, k * 3 % 13, k % 9) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k)
             s += static_cast<double>(std::max({k * 7 % 11, k * 3 % 13, k % 9}));
         return s;
     },
     nullptr},
    // Inner loops of one to four passes, their limit worked out at each
    // ENDLOOP F from the outer loop's variable: a triangle of sums.
    {"petitesboucles",
     300000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nj = 1\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, MOD(i, 4) + 1, 1, j)\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "s = 0 for i = 1, {N} do for j = 1, i % 4 + 1 do s = s + j end end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             for (long j = 1; j <= i % 4 + 1; ++j)
                 s += static_cast<double>(j);
         return s;
     },
     nullptr},
    // A block called in every pass that calls another block twice, each
    // handing back the square of its number.
    {"carres",
     280000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 10), MOD(i, 7))\ns = s + V0\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nCALL(A, 30, 1, V1)\nV3 = V0\nCALL(A, 30, 1, V2)\nRETURN(A, 0, V3 + V0)\nENDSUB(A)\n",
      "SUBROUTINE(1)\nRETURN(A, 0, V1 * V1)\nENDSUB(A)\n"},
     "local function carre(x) return x * x end local function somme2(a, b) return carre(a) + carre(b) end "
     "s = 0 for i = 1, {N} do s = s + somme2(i % 10, i % 7) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i)
             s += static_cast<double>((i % 10) * (i % 10) + (i % 7) * (i % 7));
         return s;
     },
     nullptr},
    // A block called in every pass that sums 1 .. n by a loop of its own,
    // n of one to five.
    {"blocboucle",
     500000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1)\ns = s + V0\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nV3 = 0\nV2 = 1\nLOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1, 1, V2)\nRETURN(A, 0, V3)\n"
      "ENDSUB(A)\n"},
     "local function triangle(n) local r = 0 for k = 1, n do r = r + k end return r end s = 0 for i = 1, {N} "
     "do s = s + triangle(i % 5 + 1) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long m = i % 5 + 1;
             s += static_cast<double>(m * (m + 1) / 2);
         }
         return s;
     },
     nullptr},
    // A block called in every pass that leaves at once on a guard (an IF
    // and RETURN A), else works a remainder out into a local.
    {"gardezero",
     700000,
     {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\nRETURN(A, 0, V3 + 1)\n"
      "ENDSUB(A)\n"},
     "local function reste(d, x) if d == 0 then return 0 end local r = x % d return r + 1 end s = 0 for i = "
     "1, "
     "{N} do s = s + reste(i % 4, i) end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long i = 1; i <= n; ++i) {
             const long d = i % 4;
             s += d == 0 ? 0.0 : static_cast<double>(i % d + 1);
         }
         return s;
     },
     nullptr},
    // Three values at a time in a passes loop: a sum with a MAX added and
    // a MIN taken off, and an IF on the ABS of a difference.
    {"troisvaleurs",
     1000000,
     {"s = 0\nc = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 7, 23)\ns = s + MAX(x, 11) - MIN(x, 5)\n"
      "IF(C, ABS(x - 12) < 4)\nc = c + 1\nENDIF(A)\nENDLOOP(F, {N}, 1, i)\nr = s + c\n"},
     "s = 0 c = 0 for i = 1, {N} do x = (i * 7) % 23 s = s + math.max(x, 11) - math.min(x, 5) "
     "if math.abs(x - 12) < 4 then c = c + 1 end end r = s + c assert(r == {R})",
     "",
     "",
     "r",
     [](long n) {
         double s = 0, c = 0;
         for (long i = 1; i <= n; ++i) {
             const long x = i * 7 % 23;
             s += static_cast<double>(std::max(x, 11L) - std::min(x, 5L));
             c += std::abs(x - 12) < 4 ? 1 : 0;
         }
         return s + c;
     },
     nullptr},
    // A loop of LOOP D closed by ENDLOOP C, its count set by LOOP B from a
    // comparison at the end of each pass.
    {"recompte",
     1000000,
     {"a = 0\ni = 0\nLOOP(D)\ni = i + 1\na = a + i\nLOOP(B, i < {N})\nENDLOOP(C)\n"},
     "a = 0 i = 0 repeat i = i + 1 a = a + i until not (i < {N}) assert(a == {R})",
     "",
     "",
     "a",
     [](long n) { return static_cast<double>(n) * static_cast<double>(n + 1) / 2; },
     nullptr},
    // A loop made of an IF and the IF G that runs it again at the end of
    // its body.
    {"sirefait",
     1000000,
     {"n = 0\ns = 0\nIF(C, n < {N})\nn = n + 1\ns = s + MOD(n, 7)\nIF(G)\nENDIF(A)\n"},
     "n = 0 s = 0 while n < {N} do n = n + 1 s = s + n % 7 end assert(s == {R})",
     "",
     "",
     "s",
     [](long n) {
         double s = 0;
         for (long k = 1; k <= n; ++k)
             s += static_cast<double>(k % 7);
         return s;
     },
     nullptr},
};

const char* const langages[] = {"lua", "python", "gambas"};

std::map<std::string, double> secondes; // "<charge>/<langage>" -> seconds

// The best time of a run over every repetition of its benchmark.
void garder(const std::string& cle, double t)
{
    const auto p = secondes.find(cle);
    if (p == secondes.end() || t < p->second)
        secondes[cle] = t;
}

long passes(const Charge& c)
{
    const char* e = std::getenv("VEXO_BENCH_ECHELLE");
    const long k = e ? std::max(1L, std::atol(e)) : 1;
    return std::max(1L, c.passes / k);
}

std::string remplacer(std::string source, const std::string& cle, const std::string& valeur)
{
    for (std::size_t p; (p = source.find(cle)) != std::string::npos;)
        source.replace(p, cle.size(), valeur);
    return source;
}

std::string remplir(const std::string& source, const Charge& c)
{
    char resultat[64] = "0";
    if (c.nombre)
        std::snprintf(resultat, sizeof resultat, "%.17g", c.nombre(passes(c)));
    return remplacer(remplacer(source, "{N}", std::to_string(passes(c))), "{R}", resultat);
}

// Processor time, not wall time: other work on the machine does not count.
double tempsprocesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double tempsenfants()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A new program each time: its variables and arrays start empty.
bool compiler(const Charge& c)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    for (std::size_t i = 0; i < c.vexo.size(); ++i) {
        Vexo::textesource = remplir(c.vexo[i], c);
        Vexo::compiler(static_cast<int16_t>(10 * (i + 1)), 0);
        if (Vexo::etatexec != 0)
            return false;
    }
    return true;
}

// True when the run left the workload's result in its variable.
bool resultatjuste(const Charge& c)
{
    if (!c.variable)
        return true;
    const int n = Vexo::cherchervariable(c.variable);
    if (n == 0)
        return false;
    const int32_t r = Vexo::adressevariable(n);
    if (c.texte)
        return Vexo::vartextes[Vexo::octet(r + Vexo::DescVariable::marque)] == c.texte(passes(c));
    return Vexo::reel(r + Vexo::DescVariable::valeur) == c.nombre(passes(c));
}

void BM_Vexo(benchmark::State& state, const Charge* c)
{
    double meilleur = 1e9;
    for (auto _ : state) {
        if (!compiler(*c)) {
            state.SkipWithError("compile error");
            return;
        }
        double t = tempsprocesseur();
        Vexo::executer(10, 1);
        double d = tempsprocesseur() - t;
        if (Vexo::etatexec != 0 || !resultatjuste(*c)) {
            state.SkipWithError("wrong result");
            return;
        }
        meilleur = std::min(meilleur, d);
        state.SetIterationTime(d);
    }
    garder(std::string(c->nom) + "/vexo", meilleur);
}

double lancer(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    double t = tempsenfants();
    p.start(programme, arguments);
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    return tempsenfants() - t;
}

// How a peer runs a source text: the program and its arguments.
QStringList commande(const std::string& langage, const std::string& source, QString& programme)
{
    static QTemporaryDir dossier;
    static const QString python = [] {
        // The interpreter itself, not a launcher script in front of it.
        QProcess p;
        p.start("python3", {"-c", "import sys; print(sys.executable)"});
        p.waitForFinished();
        QString chemin = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        return chemin.isEmpty() ? QString("python3") : chemin;
    }();
    if (langage == "lua") {
        programme = "lua5.4";
        return {"-e", QString::fromStdString(source)};
    }
    if (langage == "python") {
        programme = python;
        return {"-c", QString::fromStdString(source)};
    }
    // gbs3 compiles the script file (no cache: the compile counts) and runs it.
    static int numero = 0;
    const QString fichier = dossier.filePath(QString("s%1.gbs").arg(++numero));
    QFile f(fichier);
    if (f.open(QIODevice::WriteOnly))
        f.write(source.c_str());
    programme = "gbs3";
    return {"-c", fichier};
}

void BM_Autre(benchmark::State& state, const Charge* c, const char* langage)
{
    const std::string l = langage;
    const std::string vide = l == "gambas" ? "Public Sub Main()\nEnd\n" : "x = 0";
    QString programme;
    double demarrage = 1e9;
    for (int i = 0; i < 3; ++i) {
        const QStringList a = commande(l, vide, programme);
        demarrage = std::min(demarrage, lancer(programme, a));
    }
    const QStringList arguments = commande(l,
                                           remplir(l == "lua"      ? c->lua
                                                   : l == "python" ? c->python
                                                                   : c->gambas,
                                                   *c),
                                           programme);
    double meilleur = 1e9;
    for (auto _ : state) {
        double s = lancer(programme, arguments);
        if (s < 0 || demarrage < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        meilleur = std::min(meilleur, s - demarrage);
        state.SetIterationTime(std::max(s - demarrage, 1e-9));
    }
    garder(std::string(c->nom) + "/" + l, meilleur);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Vexo::installerinstructionspropres();  // TABLE, CHOICE
    Vexo::installerinstructionsfichiers(); // DATACHOICE, DATACOLLECT
    Vexo::installerinstructionsstockage(); // STACK, VARTABLE
    static Charge fichier{"fichier", 1, {}, "", "", "", nullptr, nullptr, nullptr};
    if (const char* chemin = std::getenv("VEXO_BENCH_SCRIPT")) {
        std::ifstream f(chemin);
        std::string ligne, script;
        while (std::getline(f, ligne)) {
            if (ligne == "---") {
                fichier.vexo.push_back(script);
                script.clear();
            } else {
                script += ligne + "\n";
            }
        }
        fichier.vexo.push_back(script);
        benchmark::RegisterBenchmark("vexo/fichier", BM_Vexo, &fichier)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    // Every run of Vexo and of a peer is one repetition of one run, the
    // repetitions of all of them shuffled together over the whole bench (see
    // below): a slowdown of the machine that lasts a few seconds then weighs
    // on one of a workload's five runs, and on either side alike, instead of
    // on the five of one side.
    for (const Charge& c : charges) {
        benchmark::RegisterBenchmark((std::string("vexo/") + c.nom).c_str(), BM_Vexo, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        for (const char* l : langages) {
            const std::string l2 = l;
            if ((l2 == "python" ? c.python : l2 == "gambas" ? c.gambas : c.lua).empty())
                continue; // a family timed against Lua alone
            benchmark::RegisterBenchmark((std::string(l) + "/" + c.nom).c_str(), BM_Autre, &c, l)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
    // Five repetitions of each, in a shuffled order, unless the command line
    // says otherwise.
    std::vector<char*> options(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5",
                melange = "--benchmark_enable_random_interleaving=true";
    const auto donnee = [&](const char* debut) {
        return std::any_of(argv + 1, argv + argc,
                           [&](const char* a) { return std::strncmp(a, debut, std::strlen(debut)) == 0; });
    };
    if (!donnee("--benchmark_repetitions"))
        options.push_back(repetitions.data());
    if (!donnee("--benchmark_enable_random_interleaving"))
        options.push_back(melange.data());
    int n = static_cast<int>(options.size());
    options.push_back(nullptr);
    benchmark::Initialize(&n, options.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The machine the figures come from: its cores and how busy it was.
    double charge[3] = {0, 0, 0};
    if (getloadavg(charge, 3) < 0)
        charge[0] = charge[1] = charge[2] = -1;
    std::printf("\n%u cores; load average %.2f %.2f %.2f\n", std::thread::hardware_concurrency(), charge[0],
                charge[1], charge[2]);
    std::printf("\n%-10s %9s %9s %9s %9s %9s %9s %9s\n", "charge", "vexo ms", "lua ms", "python ms",
                "gambas ms", "vexo/lua", "vexo/py", "vexo/gb");
    for (const Charge& c : charges) {
        const std::string n = c.nom;
        if (!secondes.count(n + "/vexo"))
            continue;
        const double v = secondes[n + "/vexo"];
        std::printf("%-10s %9.1f", c.nom, v * 1e3);
        // A peer that did not run this workload (not installed, or a family
        // timed against Lua alone) shows a dash, not a time of 0.
        for (const char* l : langages) {
            if (secondes.count(n + "/" + l))
                std::printf(" %9.1f", secondes[n + "/" + l] * 1e3);
            else
                std::printf(" %9s", "-");
        }
        for (const char* l : langages) {
            const double p = secondes.count(n + "/" + l) ? secondes[n + "/" + l] : 0.0;
            if (p > 0)
                std::printf(" %9.2f", v / p);
            else
                std::printf(" %9s", "-");
        }
        std::printf("\n");
    }
    return 0;
}
