// The decoder, the run loop and arrays on byte sequences assembled by hand,
// and the faults that only damaged code can show.
#include <gtest/gtest.h>

#include <cstring>

#include "script/interpreter/essais.h"

namespace
{

using Octets = std::vector<uint8_t>;

// Copies the eight bytes of v in the machine's own order, as reel copies them back, so that the
// decoder finds exactly the value written here.
void ajouterreel(Octets& o, double v)
{
    uint8_t b[8];
    std::memcpy(b, &v, 8);
    o.insert(o.end(), b, b + 8);
}

// Gives nine bytes, the tag 0xF1 and the value, which is the step that lireoperande moves ptrinstr
// by for a literal.
Octets nombre(double v)
{
    Octets o{0xF1};
    ajouterreel(o, v);
    return o;
}

// Installs statements as script `numero` behind a head of the given marks.
void installer(int numero, const Octets& corps, uint8_t m1 = 0xFE, uint8_t m2 = 0xF2)
{
    // The head takes 88 bytes, as tailleentete says, and stays 0 but for the marks, the script
    // number and the size. The two-byte fields are stored low byte first: script 10 gives 0x0A, 0.
    Octets s(88, 0);
    s[0] = m1;
    s[1] = m2;
    s[2] = static_cast<uint8_t>(numero & 0xFF);
    s[3] = static_cast<uint8_t>(numero >> 8);
    s.insert(s.end(), corps.begin(), corps.end());
    s.push_back(0);
    // The size counts the head and the closing 0, so it is set only after both are in place; an
    // empty body gives 88 + 1 = 89.
    s[4] = static_cast<uint8_t>(s.size() & 0xFF);
    s[5] = static_cast<uint8_t>(s.size() >> 8);
    Vexo::effacerbloc(Vexo::tamponcompil, 4096);
    std::memcpy(Vexo::memoire.data() + Vexo::tamponcompil, s.data(), s.size());
    Vexo::installescript();
}

// Callers run this before they create variables or install a script. The assembled statements name
// variables by number, so the numbering has to start afresh.
void vider()
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
}

// An assignment statement a = <body> (variable 1) around an expression body.
Octets affectation(const Octets& corps)
{
    // The length is filled in last because it depends on the body, and it leaves out the first
    // three bytes. With a nine-byte literal the statement has 6 + 9 + 1 = 16 bytes and the length
    // is 13. The target is fixed as variable 1, so a test has to create "a" before any other
    // variable.
    Octets o{0xF3, 0, 0, 0xF0, 1, 0xE7};
    o.insert(o.end(), corps.begin(), corps.end());
    o.push_back(0xF4);
    o[1] = static_cast<uint8_t>((o.size() - 3) & 0xFF);
    o[2] = static_cast<uint8_t>((o.size() - 3) >> 8);
    return o;
}

// Starts from a cleared engine at each call, so that one case can't disturb the next. When the
// expression is refused, the number returned means nothing and the caller looks at etatexec
// instead.
double lancerexpression(const Octets& corps)
{
    vider();
    Vexo::creervariable("a", 0);
    installer(10, affectation(corps));
    Vexo::executer(10, 1);
    return essais::nombre("a");
}

Octets joindre(std::initializer_list<Octets> parts)
{
    Octets o;
    for (const auto& p : parts)
        o.insert(o.end(), p.begin(), p.end());
    return o;
}

// Operators apply strictly from left to right, without precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20,
// not 14. Only a group changes the order. A function byte such as 0xC4 opens its own bracket, so
// it needs a closing 0xE2 but no 0xE1.
TEST(Octets, ExpressionsGaucheADroiteEtGroupes)
{
    EXPECT_EQ(lancerexpression(joindre({nombre(2), {0xE3}, nombre(3), {0xE5}, nombre(4)})), 20);
    EXPECT_EQ(Vexo::etatexec, 0);
    // -(2 + 3 + 4)
    EXPECT_EQ(
        lancerexpression(joindre({{0xAE, 0xE1}, nombre(2), {0xE3}, nombre(3), {0xE3}, nombre(4), {0xE2}})),
        -9);
    // 2 * (ABS(-3) + 4)
    EXPECT_EQ(lancerexpression(
                  joindre({nombre(2), {0xE5, 0xE1, 0xC4}, nombre(-3), {0xE2, 0xE3}, nombre(4), {0xE2}})),
              14);
    // PN(2, ABS(-3))
    EXPECT_EQ(lancerexpression(joindre({{0xDD}, nombre(2), {0xEF, 0xC4}, nombre(-3), {0xE2, 0xE2}})), 8);
}

TEST(Octets, ErreursDExpression)
{
    // Each body is wrong in one way, and the number beside it is the state that the run must stop
    // in.
    struct {
        Octets corps;
        int etat;
    } cas[] = {
        {joindre({nombre(1), {0xE9}, nombre(2), {0xE9}, nombre(3)}), 10}, // 1 < 2 < 3
        {joindre({{0xC4}, nombre(1)}), 10},                               // open call
        {{0xAF, 12}, 1},                                                  // text local
        {{0xF6, 'x', 0}, 6},                                              // text literal
        {{0xAE, 0xF1, 0, 0, 0, 0, 0, 0, 0, 0}, 3},                        // minus before a literal
        {{0xEF}, 10},                                                     // comma outside a call
        {{0xE2}, 10},                                                     // bracket never opened
        {{0x42}, 10},                                                     // any other byte
    };
    for (const auto& c : cas) {
        lancerexpression(c.corps);
        EXPECT_EQ(Vexo::etatexec, c.etat);
        // An expression that stops halfway must still leave the assignment flag down.
        EXPECT_EQ(Vexo::drapaffectation, 0);
    }
}

// A numeric array t[0..3] holding 10 * i, and a text array u$[0..2].
void preparertableaux()
{
    // Builds the descriptors by hand. For t, the long at va + 8 points to a block that starts with
    // the last index, 3, and holds its elements from byte 6, eight bytes each: t[2] lies at bloc +
    // 22 and holds 20.
    int t = Vexo::creervariable("t", 5);
    int32_t va = Vexo::adressevariable(t) + 12;
    int32_t bloc = Vexo::zonetableaux;
    Vexo::ecrireoctet(va, 1);
    Vexo::ecrirelong(va + 8, bloc);
    Vexo::ecrirecourt(bloc, 3);
    for (int i = 0; i <= 3; ++i)
        Vexo::ecrirereel(bloc + 6 + 8 * i, 10.0 * i);
    int u = Vexo::creervariable("u$", 8);
    int32_t vu = Vexo::adressevariable(u) + 12;
    Vexo::ecrireoctet(vu - 1, 1);
    Vexo::ecrireoctet(vu, 1);
    // A text array keeps no characters in its descriptor, only a first slot in vartextes: u$[1] is
    // slot 900 + 1 = 901.
    Vexo::ecrirecourt(vu + 2, 900);
    Vexo::ecrirecourt(vu + 4, 2);
    Vexo::vartextes[901] = "un";
}

TEST(Octets, ElementsDeTableaux)
{
    vider();
    Vexo::creervariable("a", 0);
    preparertableaux();
    Vexo::creervariable("b", 0);
    // Indices lose their fraction: t[2.9] reads t[2] = 20, and b = 20 - 10 = 10. Rounding to t[3]
    // would give 20 instead.
    Vexo::textesource = "a = 1 + t[1] * 2\nb = t[2.9] - t[ABS(-1)]\nt[3] = 7\ns$(X,u$[1],!)\n";
    Vexo::compiler(10, 0);
    ASSERT_EQ(Vexo::etatexec, 0);
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("a"), 22); // (1 + 10) * 2
    EXPECT_EQ(essais::nombre("b"), 10);
    EXPECT_EQ(Vexo::lirereel(Vexo::zonetableaux + 6 + 24), 7);
    EXPECT_EQ(essais::texte("s$"), "un!");

    // The indices just past either end of 0..3 compile without error, since bounds are checked
    // only when the statement runs.
    for (const char* faute : {"a = t[4]\n", "a = t[-1]\n"}) {
        Vexo::textesource = faute;
        Vexo::compiler(10, 0);
        ASSERT_EQ(Vexo::etatexec, 0) << faute;
        Vexo::executer(10, 1);
        EXPECT_EQ(Vexo::etatexec, 10) << faute;
    }
    // a = t[MOD(5, 3)]: refused by the compiler, stopped by the evaluator.
    Vexo::textesource = "a = t[MOD(5, 3)]\n";
    Vexo::compiler(10, 0);
    EXPECT_EQ(Vexo::etatexec, 3);
    // The compiler refuses a MOD call as an index, so the same statement is assembled by hand to
    // reach the evaluator's own check. The number of t is looked up for its operand bytes.
    const auto t = static_cast<uint8_t>(Vexo::cherchervariable("t"));
    installer(
        10, affectation(joindre({{0xF7, 0xF0, t, 0xED, 0xD8}, nombre(5), {0xEF}, nombre(3), {0xE2, 0xEE}})));
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 10);
}

TEST(Octets, ResultatDansUnNomDeTableauRefuse)
{
    vider();
    preparertableaux();
    // This is where a numeric result would be stored, over bytes va to va + 7 of the descriptor.
    // Reading va and the block address at va + 8 afterwards shows that the header was left alone.
    int32_t va = Vexo::adressevariable(Vexo::cherchervariable("t")) + 12;
    // CONDITION(A, t, 1): the destination is the whole array.
    installer(10, {0xFF, 151, 4, 0, 'A', 0xF0, static_cast<uint8_t>(Vexo::cherchervariable("t")), 0xF1, 0, 0,
                   0, 0, 0, 0, 0xF0, 0x3F});
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 6);
    EXPECT_EQ(Vexo::lireoctet(va), 1);
    EXPECT_EQ(Vexo::lirelong(va + 8), Vexo::zonetableaux);
    // LOOP(C, t) through rendrenombre.
    installer(10, {0xFF, 32, 3, 0, 'C', 0xF0, static_cast<uint8_t>(Vexo::cherchervariable("t"))});
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 6);
    EXPECT_EQ(Vexo::lirelong(va + 8), Vexo::zonetableaux);
}

TEST(Octets, VerificationDeLEntete)
{
    // One wrong mark is enough to refuse the script with state 5, and a keeps its 0 because no
    // statement has run.
    for (auto [m1, m2, etat] : {std::tuple{0xFE, 0xF2, 0}, {0xFE, 0x00, 5}, {0x00, 0xF2, 5}}) {
        vider();
        Vexo::creervariable("a", 0);
        installer(10, affectation(nombre(3)), static_cast<uint8_t>(m1), static_cast<uint8_t>(m2));
        Vexo::executer(10, 1);
        EXPECT_EQ(Vexo::etatexec, etat);
        EXPECT_EQ(essais::nombre("a"), etat == 0 ? 3 : 0);
    }
}

TEST(Octets, OperandesDuDecodeur)
{
    vider();
    installer(10, {});
    Vexo::executer(10, 4); // V0 = 4 in script 10
    int32_t tete = Vexo::adressescript(10);
    // The decoder is called here without the run loop, so the test sets the base of the locals and
    // the script number itself.
    Vexo::baselocales = tete + 6;
    Vexo::scriptexec = 10;
    // Text local 12 of script 10 is slot 10 + 235 + 12 = 257.
    Vexo::vartextes[257] = "deux";
    int32_t p = Vexo::tamponcopie;
    // Answers how many bytes the operand took. The state is cleared before each call, so an error
    // expected from one sequence doesn't show in the next.
    auto decoder = [&](Octets o, int16_t mode) {
        std::memcpy(Vexo::memoire.data() + p, o.data(), o.size());
        Vexo::ptrinstr = p;
        Vexo::etatexec = 0;
        Vexo::lireoperande(mode);
        return Vexo::ptrinstr - p;
    };
    EXPECT_EQ(decoder({0xAF, 0}, 2), 2);
    EXPECT_EQ(Vexo::valnum, 4);
    EXPECT_EQ(Vexo::typeoperande, 175);
    EXPECT_EQ(Vexo::adrlocale, tete + 6);
    EXPECT_EQ(decoder({0xAF, 12}, 3), 2);
    EXPECT_EQ(Vexo::valtexte, "deux");
    EXPECT_EQ(Vexo::typeoperande, 255);
    // A text local is accepted in number mode too: no error is raised, and the number read is 0.
    decoder({0xAF, 12}, 2);
    EXPECT_EQ(Vexo::valnum, 0);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(decoder({0xF6, 0}, 3), 2);
    EXPECT_EQ(Vexo::valtexte, "");
    EXPECT_EQ(decoder({0x00}, 2), 1);
    EXPECT_EQ(Vexo::typeoperande, 0);
    decoder({0xF6, 'a', 0}, 2);
    EXPECT_EQ(Vexo::etatexec, 6);
    decoder({0xF5, 1}, 2);
    EXPECT_EQ(Vexo::etatexec, 6);
    // The count includes the tag and the closing 0: 1 + 254 + 1 = 256.
    Octets long254{0xF6};
    long254.insert(long254.end(), 254, 'x');
    long254.push_back(0);
    EXPECT_EQ(decoder(long254, 3), 256);
    EXPECT_EQ(Vexo::valtexte.size(), 254u);
    int n = Vexo::creervariable("x", 0);
    // The byte at 11 must hold the number tag, or the decoder reads the variable as 0 whatever the
    // eight bytes after it hold.
    Vexo::ecrireoctet(Vexo::adressevariable(n) + 11, 0xF1);
    Vexo::ecrirereel(Vexo::adressevariable(n) + 12, 2.5);
    EXPECT_EQ(decoder({0xAE, 0xF0, static_cast<uint8_t>(n)}, 2), 3);
    EXPECT_EQ(Vexo::valnum, -2.5);
    EXPECT_EQ(Vexo::typeoperande, 241);
}

// With the bounds reversed, as in 5 and 3, a value under the low bound gives 5 and one that passes
// it but exceeds the high bound gives 3. NaN gives the low bound. Rewriting borner with its
// comparisons in another order can change these results.
TEST(Octets, BornerEtNombresEnTexte)
{
    EXPECT_EQ(Vexo::borner(5, 0, 3), 3);
    EXPECT_EQ(Vexo::borner(-1, 0, 3), 0);
    EXPECT_EQ(Vexo::borner(2.7, 0, 3), 2.7);
    EXPECT_EQ(Vexo::borner(1, 5, 3), 5);
    EXPECT_EQ(Vexo::borner(7, 5, 3), 3);
    EXPECT_EQ(Vexo::borner(NAN, 0, 3), 0);
    EXPECT_EQ(Vexo::normalisernombre(" .5 "), "0.5");
    EXPECT_EQ(Vexo::normalisernombre("-.25"), "-0.25");
    EXPECT_EQ(Vexo::normalisernombre("12"), "12");
}

} // namespace

namespace
{

// A text operand left empty at the end of a statement (tag 0x00) reads as
// "", not as the text an earlier operand left behind.
TEST(Octets, OperandeTexteVideDonneUnTexteVide)
{
    vider();
    // The first 0x00 ends the literal and the second is the empty operand's tag. The first read
    // takes five bytes, and the second goes on from where ptrinstr then stands.
    const Octets octets{0xF6, 'a', 'b', 'c', 0x00, 0x00};
    const int32_t debut = Vexo::tamponcompil;
    std::memcpy(Vexo::memoire.data() + debut, octets.data(), octets.size());
    Vexo::ptrinstr = debut;
    Vexo::lireoperande(Vexo::modetexte);
    ASSERT_EQ(Vexo::etatexec, 0);
    ASSERT_EQ(Vexo::valtexte, "abc");
    Vexo::lireoperande(Vexo::modetexte);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(Vexo::valtexte, "");
}

} // namespace
