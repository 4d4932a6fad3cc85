// The loop letters (LOOP C, E, F, ENDLOOP B, E) inside loops inside loops
// leave the same state from the decoded forms as from the bytes alone,
// after every statement, when the numbers they read are array elements:
// tests of elements, counts and bookmarks from elements, counts written
// into elements, an index out of the array's bounds.
#include "script/instructions/essaisdeuxchemins.h"

namespace
{

class BouclesElements : public essaisinstr::DeuxChemins<>
{
};

TEST_F(BouclesElements, LettresQuiLisentDesElements)
{
    const std::vector<std::string> programmes = {
        // The nested loops of the counted loop, its tests reading elements.
        "TABLE(A, t, 4)\nLOOP(A, 3)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, t[1] = 0, MOD(j, 2) = 0)\n"
        "LOOP(A, 4)\nLOOP(C, c)\ns = c * j + s\nt[c] = s\nENDLOOP(B, r)\nLOOP(F, 1)\n"
        "LOOP(E, 0, 0, 0, t[2] < 30, j > 3)\nENDLOOP(E, t[3] < 100)\nENDLOOP(A)\n",
        // Flag, mode, bookmark and counts from elements, fractional and
        // negative; an index past the bounds, then below them.
        "TABLE(A, t, 4)\nt[0] = 1\nt[1] = 1.5\nt[2] = -2\nt[3] = 2.5\nt[4] = 6\nLOOP(A, 3)\nk = k + 1\n"
        "LOOP(A, 3)\nn = n + 1\nLOOP(F, t[3])\nLOOP(E, t[0], t[1], 0, t[k] > 0, MOD(n, 3) > 0)\n"
        "LOOP(E, 0, 1, t[3], t[2] > 0)\nENDLOOP(E, t[4] > n)\nENDLOOP(A)\n"
        "LOOP(A, 2)\nLOOP(E, 1, 1, 0, t[k + 3] > 0)\nENDLOOP(E, t[k - 9])\n",
        // Counts written into elements, a bookmark and a count from one.
        "TABLE(A, t, 6)\nLOOP(A, 4)\nLOOP(C, t[1])\nLOOP(A, 3)\nLOOP(F, t[1] + 1)\nm = m + 1 + t[1]\n"
        "ENDLOOP(B, t[2])\nLOOP(E, 1, 1, 2, t[2] = 0, m < 20)\nENDLOOP(E, t[1] - 1)\n",
    };
    for (const std::string& p : programmes) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({p}, compile), "") << p;
        EXPECT_EQ(compile, 0) << p;
    }
}

} // namespace
