// Damaged and extreme source never crashes the compiler and never recurses
// without bound: the corpus of every form and statements far beyond the
// limits (deep brackets, deep calls and elements, endless sums, unbalanced
// runs, very long lines), cut, doubled and changed at random with a fixed
// seed. A failed compile installs nothing; a script that compiles lists back
// to source that compiles to the same bytes. VEXO_FUZZ_TOURS raises the
// number of rounds for a longer run by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "script/compiler/listeur.h"
#include "script/compiler/testoutils.h"

namespace
{

using essai::imbrique;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty list, which
// the size check in the random test catches.
std::vector<std::string> lignescorpus()
{
    std::ifstream f(TARVO_TESTDATA "/corpus.vx", std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        // Without a final LF, fin is npos and the huge count is clamped by substr, so the last
        // line is still taken whole.
        const size_t fin = texte.find('\n', debut);
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin == std::string::npos ? texte.size() : fin + 1;
    }
    return lignes;
}

// A statement far beyond a limit, with the status its compile must end in: 0 compiled, 2 too
// large, 3 refused.
struct Extreme {
    std::string ligne;
    int16_t etat; // alone on the line after TABLE(A, t, 5)
};

std::vector<Extreme> extremes()
{
    const std::string cent(100000, 'a');
    // Some rows fail before any expression is compiled: 100000 opening brackets alone break the
    // bracket count. The runs of )( and t[( with ]) have equal totals of each kind, so they pass
    // that count and must be refused by the expression code. The name of 100000 letters stops at
    // the 8192 limit, hence 2.
    return {
        {"x = " + imbrique(100000, "(", "1", ")"), 3},
        {"x = " + imbrique(100000, "ABS(", "1", ")"), 3},
        {"x = " + imbrique(100000, "-(", "1", ")"), 3},
        {"x = " + imbrique(100000, "MAX(1,", "1", ")"), 3},
        {"x = " + imbrique(100000, "t[", "0", "]"), 3},
        {"t[" + imbrique(100000, "(", "1", ")") + "] = 1", 3},
        {"IF(B, " + imbrique(100000, "(", "1", ")") + ", y)", 3},
        {"LOOP(A, " + imbrique(50000, "1+(", "1", ")") + ")", 3},
        {"x = 1" + imbrique(50000, "+1", "", ""), 3},
        {"x = 1" + imbrique(100000, "+1", "", ""), 3},
        {"CALL(A, 20" + imbrique(50000, ",1+1", "", "") + ")", 2}, // fills the script
        {"x = " + std::string(100000, '(') + "1", 3},
        {"x = 1" + std::string(100000, ')'), 3},
        {"x = " + imbrique(50000, ")(", "", ""), 3},
        {"x = " + imbrique(50000, "t[(", "0", "])"), 3},
        {"IF(B, " + std::string(100000, '(') + ")", 3},
        {"MESSAGEBOX(A, " + cent + ")", 3},
        {cent + "(A)", 2},
        {"x = " + cent, 0},
    };
}

// A change of one kind at a random place.
class Mutateur
{
public:
    explicit Mutateur(unsigned graine) : alea(graine) {}

    // Gives 0 to n - 1, as both bounds of the distribution are inclusive; n must be at least 1.
    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }

    void changer(std::vector<std::string>& lignes)
    {
        if (lignes.empty())
            return;
        std::string& l = lignes[static_cast<size_t>(tirer(static_cast<int>(lignes.size())))];
        // The + 1 lets p be the end of the line, so an insertion can append. Replacing and erasing
        // need a character at p and check for it.
        const size_t p = l.empty() ? 0 : static_cast<size_t>(tirer(static_cast<int>(l.size()) + 1));
        static const char alphabet[] = "()[],=+-*/|<>$\"!#\t 0123456789.eEVvxtABZ\xE9";
        static const char* runs[] = {"(", "ABS(", "t[", "-(", ")", "]", "1+", "MAX(1,", ","};
        switch (tirer(6)) {
        case 0:
            // The - 1 leaves out the NUL that ends the literal.
            if (p < l.size())
                l[p] = alphabet[tirer(sizeof alphabet - 1)];
            break;
        case 1:
            if (p < l.size())
                l.erase(p, 1 + static_cast<size_t>(tirer(4)));
            break;
        case 2:
            l.insert(p, 1, alphabet[tirer(sizeof alphabet - 1)]);
            break;
        case 3:
            // Half of the runs have at most 30 repeats, the others up to 3000, so both shallow and
            // deep nesting occur. The 9 must match the number of entries in runs.
            l.insert(p, imbrique(1 + tirer(tirer(2) == 0 ? 30 : 3000), runs[tirer(9)], "", ""));
            break;
        case 4:
            // Doubles the line. l refers into the vector being grown, which insert allows, but the
            // reference may dangle afterwards and must not be used again.
            lignes.insert(lignes.begin() + tirer(static_cast<int>(lignes.size())), l);
            break;
        default:
            // Cuts the line at p: 0 empties it, its full length leaves it as it was.
            l = l.substr(0, p);
            break;
        }
    }

private:
    std::mt19937 alea;
};

std::string joindre(const std::vector<std::string>& lignes)
{
    std::string s;
    for (const std::string& l : lignes)
        s += l + "\n";
    return s;
}

// Each statement stands third, after a table declaration that gives t a meaning and a plain
// assignment, and one more line follows it. A refusal must therefore name the right line and undo
// the good lines before it.
TEST(CompilateurFuzz, ExtremeStatementsAreRefusedOnTheirLine)
{
    for (const Extreme& e : extremes()) {
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler("TABLE(A, t, 5)\ny = 1\n" + e.ligne + "\nx = 2\n"), e.etat)
            << e.ligne.substr(0, 40);
        if (e.etat == 0)
            continue;
        // Lines count from 0: TABLE is 0, y = 1 is 1, the extreme statement is 2.
        EXPECT_EQ(Vexo::lignecompil, 2) << e.ligne.substr(0, 40);
        EXPECT_EQ(Vexo::adressescript(10), 0) << e.ligne.substr(0, 40);
    }
}

TEST(CompilateurFuzz, DamagedSourceNeverCrashes)
{
    int tours = 2000;
    if (const char* t = std::getenv("VEXO_FUZZ_TOURS"))
        tours = std::atoi(t);
    const std::vector<std::string> corpus = lignescorpus();
    // The draws below need a corpus that is not empty.
    ASSERT_GT(corpus.size(), 50u);
    const std::vector<Extreme> fortes = extremes();
    Mutateur m(20261217);
    for (int tour = 0; tour < tours; ++tour) {
        std::vector<std::string> lignes;
        const int debut = m.tirer(static_cast<int>(corpus.size()));
        const int n = 1 + m.tirer(40);
        // The slice is clamped to the corpus: with 60 lines, a start of 50 and n = 30, it takes
        // 10. It holds at least one line, since debut is below the size.
        lignes.assign(corpus.begin() + debut,
                      corpus.begin() + std::min<int>(static_cast<int>(corpus.size()), debut + n));
        // About one round in 20 gets an extreme statement before, between or after the lines; the
        // changes that follow may damage it too.
        if (m.tirer(20) == 0)
            lignes.insert(lignes.begin() + m.tirer(static_cast<int>(lignes.size()) + 1),
                          fortes[static_cast<size_t>(m.tirer(static_cast<int>(fortes.size())))].ligne);
        for (int k = m.tirer(3); k > 0; --k)
            m.changer(lignes);

        essai::reinitialiser();
        essai::declarerdessin();
        const std::string source = joindre(lignes);
        const int16_t etat = essai::compiler(source);
        ASSERT_TRUE(etat == 0 || etat == 1 || etat == 2 || etat == 3 || etat == 4 || etat == 6)
            << "tour " << tour << " etat " << etat;
        if (etat != 0) {
            EXPECT_EQ(Vexo::adressescript(10), 0) << "tour " << tour;
            continue;
        }
        if (Vexo::adressescript(10) == 0)
            continue; // blank lines only
        // Taken before the reset below, because the second compile is compared with these bytes.
        const std::vector<uint8_t> octets = essai::script();
        EXPECT_LE(octets.size(), static_cast<size_t>(Vexo::longueurmaxscript)) << "tour " << tour;
        std::string liste;
        ASSERT_TRUE(Vexo::listerscript(10, liste)) << "tour " << tour;
        // The listing is compiled from the same starting state as the source, so that a difference
        // in the bytes comes from the listing.
        essai::reinitialiser();
        essai::declarerdessin();
        ASSERT_EQ(essai::compiler(liste), 0) << "tour " << tour << "\n" << source << "\n" << liste;
        // Bytes are compared and not texts, because the compiler drops the spaces of numeric
        // assignments and a listing need not match its source letter for letter.
        EXPECT_EQ(essai::hex(essai::script()), essai::hex(octets)) << "tour " << tour << "\n" << source;
    }
}

} // namespace
