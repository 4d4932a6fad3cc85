// ALIAS: bindings of string variables to element texts, on the recording host.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

// Runs alias scripts against a host whose elements are keyed by bound code and index. The code is
// the kind, plus 10 for side 1, so {12, 3} is element 3 of kind 2 on side 1.
class Alias : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        hote.elements[{2, 1}] = "legende";
        hote.elements[{12, 3}] = "fenetre";
        // Last element index the host reports, which caps the index a binding may take: asking for
        // 50 on side 0, kind 2 gives 3.
        hote.derniers[45] = 3;
        hote.derniers[46] = 5;
    }
    std::string element(int genre, int index) { return hote.elements[{genre, index}]; }
    // Scripts copy a variable into register n with MANAGER(J, n, ...), so its text can be checked
    // after the run.
    std::string reg(int n) { return Vexo::registrestextes[static_cast<std::size_t>(n)]; }
};

TEST_F(Alias, BindAndReport)
{
    struct C {
        const char* source;
        std::vector<Attendu> attendus;
    };
    // Out-of-range operands are clamped, not refused: 5, 40, -2 become side 1, kind 10, index 0,
    // stored as code 20 and reported back as 1 and 10. Kind 0 answers 0 and leaves the earlier
    // binding in place. Kind 6 stops at index 7 without asking the host.
    const C cas[] = {
        {"ALIAS(C, t$, 1, 2, 3, r)\nALIAS(D, t$, s, k, i)\n", {N("r", 1), N("s", 1), N("k", 2), N("i", 3)}},
        {"ALIAS(C, t$, 0, 2, 1, r)\nALIAS(C, t$, 1, 0, 3, r2)\nALIAS(D, t$, s, k, i)\n",
         {N("r", 1), N("r2", 0), N("s", 0), N("k", 2), N("i", 1)}},
        {"ALIAS(C, t$, 0, 2, 50, r)\nALIAS(D, t$, s, k, i)\n", {N("i", 3)}},
        {"ALIAS(C, t$, 0, 6, 9, r)\nALIAS(D, t$, s, k, i)\n", {N("k", 6), N("i", 7)}},
        {"ALIAS(C, t$, 5, 40, -2, r)\nALIAS(D, t$, s, k, i)\n", {N("s", 1), N("k", 10), N("i", 0)}},
        {"ALIAS(C, V3$, 0, 2, 1, r)\nALIAS(D, V3$, s, k, i)\nALIAS(B, V3$, b)\n",
         {N("r", 0), N("s", 0), N("k", 0), N("i", 0), N("b", 0)}},
        {"ALIAS(C, t$, 0, 2, 1, r)\nALIAS(B, t$, b)\nALIAS(D, t$, s, k, i)\n", {N("b", 1), N("k", 0)}},
        {"ALIAS(C, t$, 0, 2, 1, r)\nALIAS(C, u$, 0, 2, 1, r)\nALIAS(A)\nALIAS(D, u$, s, k, i)\nALIAS(F, f)\n",
         {N("k", 0), N("f", 0)}},
    };
    for (const C& c : cas)
        verifier(Cas{c.source, {c.source}, c.attendus});
}

TEST_F(Alias, GOnALocalIsAnError)
{
    // The other letters answer 0 for a variable that cannot be bound; G stops the run instead.
    EXPECT_EQ(essais::lancer({"ALIAS(G, 0, V3$)\n"}), 1);
}

TEST_F(Alias, SwitchChoosesOwnTextOrElement)
{
    ASSERT_EQ(essais::lancer({"CHOICE(A, 0, t$,propre,x)\nALIAS(C, t$, 0, 2, 1, r)\nMANAGER(J, 0, t$)\n"
                              "ALIAS(E, 1)\nMANAGER(J, 1, t$)\nCHOICE(A, 0, t$,nouveau,x)\nALIAS(F, f)\n"
                              "ALIAS(E, 0)\nMANAGER(J, 2, t$)\n"}),
              0);
    EXPECT_EQ(reg(0), "propre");
    EXPECT_EQ(reg(1), "legende");
    EXPECT_EQ(element(2, 1), "nouveau");
    // The write made while the switch was on went to the element alone, so the variable's own text
    // is still there.
    EXPECT_EQ(reg(2), "propre");
    EXPECT_EQ(essais::nombre("f"), 1);
}

TEST_F(Alias, MovingTexts)
{
    // G 0 keeps a copy of the element's text; G 2 exchanges the two texts.
    ASSERT_EQ(
        essais::lancer({"CHOICE(A, 0, t$,propre,x)\nALIAS(C, t$, 0, 2, 1, r)\nALIAS(E, 1)\nALIAS(G, 0, t$)\n"
                        "ALIAS(E, 0)\nMANAGER(J, 0, t$)\n"}),
        0);
    EXPECT_EQ(reg(0), "legende");
    ASSERT_EQ(
        essais::lancer({"CHOICE(A, 0, t$,propre,x)\nALIAS(C, t$, 0, 2, 1, r)\nALIAS(E, 1)\nALIAS(G, 2, t$)\n"
                        "ALIAS(E, 0)\nMANAGER(J, 0, t$)\n"}),
        0);
    // G 2 stores the element's text as the own text, then writes the old own text back through the
    // binding.
    EXPECT_EQ(reg(0), "legende");
    EXPECT_EQ(element(2, 1), "propre");
    // With the switch off nothing moves.
    hote.elements[{2, 1}] = "legende";
    // Switched off, the variable reads its own text, so both halves of the exchange work on that
    // same text.
    ASSERT_EQ(
        essais::lancer(
            {"CHOICE(A, 0, t$,propre,x)\nALIAS(C, t$, 0, 2, 1, r)\nALIAS(G, 2, t$)\nMANAGER(J, 0, t$)\n"}),
        0);
    EXPECT_EQ(reg(0), "propre");
    EXPECT_EQ(element(2, 1), "legende");
}

TEST_F(Alias, VariableWritesTheOwnTextEvenWhenBound)
{
    ASSERT_EQ(essais::lancer(
                  {"VARIABLE(D, 10, 1,loc)\nALIAS(C, t$, 0, 2, 1, r)\nALIAS(E, 1)\nVARIABLE(B, 10, 1, t$)\n"
                   "ALIAS(E, 0)\nMANAGER(J, 0, t$)\n"}),
              0);
    // Register 0 is filled after the switch goes off, so it shows the own text.
    EXPECT_EQ(reg(0), "loc");
    EXPECT_EQ(element(2, 1), "legende");
}

TEST_F(Alias, UnreachableElementReadsEmpty)
{
    ASSERT_EQ(essais::lancer(
                  {"CHOICE(A, 0, t$,propre,x)\nALIAS(C, t$, 0, 4, 0, r)\nALIAS(E, 1)\nMANAGER(J, 0, t$)\n"
                   "CHOICE(A, 0, t$,perdu,x)\nALIAS(E, 0)\nMANAGER(J, 1, t$)\n"}),
              0);
    EXPECT_EQ(reg(0), "");
    // The write to the absent element is dropped; it does not fall back to the own text.
    EXPECT_EQ(reg(1), "propre");
}

TEST_F(Alias, BindingsLastOneRunOfTheWindow)
{
    ASSERT_EQ(essais::lancer({"ALIAS(C, t$, 0, 2, 1, r)\nALIAS(E, 1)\n"}), 0);
    Vexo::razinterpreteur(1);
    // This reset keeps the switch; initmoteur clears it together with the whole binding table.
    EXPECT_EQ(Vexo::drapliaison, 1);
    Vexo::initmoteur();
    EXPECT_EQ(Vexo::drapliaison, 0);
    for (uint8_t b : Vexo::tabliaisons)
        EXPECT_EQ(b, 0);
}

} // namespace
