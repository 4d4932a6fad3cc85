// Every letter of the picture, media and drawing-gadget instructions reads
// exactly the operands its statement carries: the statement after it runs,
// and the run goes on without an error.
#include "script/gadgets/essaisgadgets.h"

namespace
{

// An instruction and the statements of its letters.
struct Famille {
    // Also used as the suffix of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores, as GoogleTest requires.
    const char* nom;
    // Each entry is one whole statement without its line end, which the test adds. They are
    // pointers to string literals, so they stay valid for the whole run.
    std::vector<const char*> cas;
};

// GoogleTest prints a parameter through this operator, found because it stands in the same
// namespace as Famille. Without it a failure would show the raw bytes of the structure instead of
// the instruction's name.
std::ostream& operator<<(std::ostream& o, const Famille& f)
{
    return o << f.nom;
}

// One test per instruction, so that each stays short on a slow machine
// (every case opens and closes a window).
class OperandesMedias : public essaisgadgets::Fixture, public ::testing::WithParamInterface<Famille>
{
};

// The assignment to suite is the witness. A handler that read one operand too many would run into
// it, and one that read too few would leave text where the next statement should begin; in both
// cases suite would not be set normally or the run would end in an error.
TEST_P(OperandesMedias, EveryLetterLeavesTheNextStatementItsPlace)
{
    // All the letters of an instruction share one test. A failed EXPECT lets the loop go on to the
    // next letter, while the ASSERT below ends the test for the whole instruction.
    for (const char* instruction : GetParam().cas) {
        suivis = {"suite"};
        // The records are emptied for each case. A 1 left by the previous letter could otherwise
        // satisfy the check on suite for a statement that never let the program reach it.
        releves.clear();
        etats.clear();
        // For "IMAGE(J, 1)" the program has three lines: the WINDOW statement, IMAGE(J, 1) and
        // suite = 1. The window comes first because the elements and surfaces belong to it. The
        // statement is added to each message, as the test's name tells the instruction but not the
        // letter.
        ASSERT_TRUE(ouvrirprogramme({std::string("WINDOW(A, 640, 480)\n") + instruction + "\nsuite = 1\n"}))
            << instruction;
        EXPECT_EQ(dernier("suite"), 1) << instruction;
        // Checked apart from suite, since an error state could remain even though the assignment
        // was reached.
        EXPECT_EQ(dernierEtat(), 0) << instruction;
        // Every case gets a new window, so no letter may count on an element that an earlier A
        // created. Most letters thus run on an element the program has not set up, and must still
        // read their operands.
        fermer();
    }
}

// The operands follow what the handlers read. ANIMATION(A) carries the eight numbers its table
// entry counts, ANIMATION(B) two numbers, a path and a destination, and GIF(F) one number that its
// handler reads itself, then two destinations. The absent files make the loading letters take
// their failure path, which must use up the same operands and still fill the result. Empty texts
// are cases too, as in "PICTUREBOX(M, 1,)". A letter added to one of these instructions needs its
// line here, or nothing in this test will run it.
const Famille familles[] = {
    {"IMAGE",
     {
         "IMAGE(A, 1, 0, 0, 10, 10, 0, 0, 0)",
         "IMAGE(B, 1, 0, 0, 10, 10)",
         "IMAGE(C, 1, a, b, c, d)",
         "IMAGE(D, 1, 1)",
         "IMAGE(E, 1, r)",
         "IMAGE(F, 1, 0)",
         "IMAGE(G, 1, 1)",
         "IMAGE(H, 1, 1)",
         "IMAGE(I, 1, 1)",
         "IMAGE(J, 1)",
         "IMAGE(K, 1,absent.bmp)",
         "IMAGE(L, 1)",
         "IMAGE(M, 1, 0, r)",
         "IMAGE(N, 1, 2)",
         "IMAGE(O, 1, 0)",
         "IMAGE(P, 1, a, b)",
         "IMAGE(Q, 1, 20, 1)",
         "IMAGE(R, 1, 10, 10,absent.bmp, a, b)",
     }},
    {"GIF",
     {
         "GIF(A, 0, 1, 0, 0, 10, 10, 0)",
         "GIF(B, 0, 1,absent.gif, r)",
         "GIF(C, 0, 1, 1)",
         "GIF(D, 0, 1, 60)",
         "GIF(E, 0, 1, 1)",
         "GIF(F, 0, a, b)",
         "GIF(G, 1, 1, a, b, c, d)",
         "GIF(H, 1, 1, 0, 0, 5, 5)",
         "GIF(I, 0, 1, t$)",
         "GIF(J, 0, 1, 1)",
     }},
    {"ANIMATION",
     {
         "ANIMATION(A, 0, 1, 0, 0, 10, 10, 255, 1)",
         "ANIMATION(B, 1, 1,absent.avi, r)",
         "ANIMATION(C, 0, 1, 2)",
         "ANIMATION(D, 0, 1, 0, 0, 5, 5)",
         "ANIMATION(E, 0, 1, a, b, c, d)",
         "ANIMATION(F, 0, 1, 255)",
         "ANIMATION(G, 0, 1, 0)",
         "ANIMATION(H, 0, 1, 1)",
         "ANIMATION(I, 0, 1, 1)",
         "ANIMATION(J, 0, 1, 1)",
     }},
    {"VIDEO",
     {
         "VIDEO(A, 0, 0, 32, 24)",
         "VIDEO(B, 0, 0, 32, 24)",
         "VIDEO(C, a, b, c, d)",
         "VIDEO(D, 0)",
         "VIDEO(E, r)",
         "VIDEO(F, 1)",
         "VIDEO(G,absent.mp4)",
         "VIDEO(H)",
         "VIDEO(I, t$)",
         "VIDEO(J,absent.mp4)",
         "VIDEO(K, 0)",
         "VIDEO(L, 40)",
         "VIDEO(M, r)",
         "VIDEO(N, r)",
         "VIDEO(O, 0)",
         "VIDEO(P, r)",
     }},
    {"SHAPE",
     {
         "SHAPE(A, 0, 1, 0, 0, 10, 10, 0, 1, 1, 12, 1, 0, 0, 0, 0)",
         "SHAPE(B, 0, 1, 0, 0, 5, 5)",
         "SHAPE(C, 0, 1, a, b, c, d)",
         "SHAPE(D, 0, 1, 1)",
         "SHAPE(E, 1, 1, r)",
         "SHAPE(F, 0, 1)",
         "SHAPE(G, 0, 1, 2)",
         "SHAPE(H, 0, 1, 1)",
         "SHAPE(I, 0, 1, 2)",
         "SHAPE(J, 0, 1, 6)",
         "SHAPE(K, 0, 1, 3)",
         "SHAPE(L, 0, 1, 2)",
         "SHAPE(M, 0, 1, 255)",
         "SHAPE(N, 0, 1, 255)",
         "SHAPE(O, 0, 1, 255)",
         "SHAPE(P, 0, 1, 0, r)",
         "SHAPE(Q, 0, 1, 1)",
     }},
    {"LINE",
     {
         "LINE(A, 0, 1, 0, 0, 10, 10, 0, 1, 1)",
         "LINE(B, 0, 1, 255)",
         "LINE(C, 0, 1, 2)",
         "LINE(D, 0, 1, 2)",
         "LINE(E, 0, 1, 6)",
         "LINE(F, 0, 1, 1)",
         "LINE(G, 0, 1, 1)",
         "LINE(H, 1, 1, a, b, c, d)",
     }},
    {"PICTUREBOX",
     {
         "PICTUREBOX(A, 1, 0, 0, 20, 20, 0, 0, 0, 255, 20, 1)",
         "PICTUREBOX(B, 1, 0, 0, 20, 20)",
         "PICTUREBOX(C, 25, a, b, c, d)",
         "PICTUREBOX(D, 1, 1)",
         "PICTUREBOX(E, 1, r)",
         "PICTUREBOX(F, 1, 0)",
         "PICTUREBOX(G, 1, 255)",
         "PICTUREBOX(H, 1, r)",
         "PICTUREBOX(I, 1, 1)",
         "PICTUREBOX(J, 1, 1)",
         "PICTUREBOX(K, 1, 0)",
         "PICTUREBOX(L, 1, 4,absent.bmp)",
         "PICTUREBOX(M, 1,)",
         "PICTUREBOX(N, 1)",
         "PICTUREBOX(O, 0, 0, r)",
         "PICTUREBOX(P, 1, 0, 0, 0, 0, 100, 0,absent.bmp)",
         "PICTUREBOX(Q, 1, 2)",
         "PICTUREBOX(R, 1, 0, 0)",
         "PICTUREBOX(S, 1, a, b)",
         "PICTUREBOX(T, 1, 1)",
         "PICTUREBOX(U, 0,absent.bmp)",
         "PICTUREBOX(V, 1)",
         "PICTUREBOX(W, 1, 1)",
         "PICTUREBOX(X, 1, r)",
         "PICTUREBOX(Y, 1, 1)",
         "PICTUREBOX(Z, 1, r)",
     }},
    {"IMAGEPLAYER",
     {
         "IMAGEPLAYER(A, 0, 0, 0, 200, 100, 0, 0, 0)",
         "IMAGEPLAYER(B, 0, a, b, c, d)",
         "IMAGEPLAYER(C, 1, 0, 0, 200, 100)",
         "IMAGEPLAYER(D, 0, r)",
         "IMAGEPLAYER(E, 0, 1)",
         "IMAGEPLAYER(F, 0, 1)",
         "IMAGEPLAYER(G, 0, a, b)",
         "IMAGEPLAYER(H, 0, 20, 1)",
         "IMAGEPLAYER(I, 0, 0)",
         "IMAGEPLAYER(J, 0, 0,Q:\\absent,, r)",
         "IMAGEPLAYER(K, 0, r)",
         "IMAGEPLAYER(L, 0, 1, r)",
         "IMAGEPLAYER(M, 0, 1, t$)",
         "IMAGEPLAYER(N, 0, 1, 1, t$, u$)",
         "IMAGEPLAYER(O, 0, t$, r)",
         "IMAGEPLAYER(P, 0, 1, 1)",
         "IMAGEPLAYER(Q, 0,absent.bmp)",
         "IMAGEPLAYER(R, 0, 1, 1)",
         "IMAGEPLAYER(S, 0, 0)",
         "IMAGEPLAYER(T, 0, r)",
         "IMAGEPLAYER(U, 0, 1, t$)",
         "IMAGEPLAYER(V, 0, 1, t$)",
         "IMAGEPLAYER(W, 0, 1, a, b)",
         "IMAGEPLAYER(X, 0, 1, a, b)",
         "IMAGEPLAYER(Y, 0, 1, r)",
         "IMAGEPLAYER(Z, 0, 4, 4, r)",
     }},
    {"VIRTUALFORM",
     {
         "VIRTUALFORM(A,Arial, 9, 2, 1)",
         "VIRTUALFORM(B, 1, 2,Titre, -1, 0, 1)",
         "VIRTUALFORM(C, 26, 4, 0, 0, 200, 100,Titre, 0, 2)",
         "VIRTUALFORM(D, a, b, c, d)",
     }},
    {"SPRITEOBJECT",
     {
         "SPRITEOBJECT(A, 1, 0, 0, 0, 10, 10, 0)",
         "SPRITEOBJECT(B, 1, 0, 0, 10, 10)",
         "SPRITEOBJECT(C, 1, a, b, c, d)",
         "SPRITEOBJECT(D, 1, 1)",
         "SPRITEOBJECT(E, 1, r)",
         "SPRITEOBJECT(F, 1, 0)",
         "SPRITEOBJECT(G, 1, 255)",
         "SPRITEOBJECT(H, 1, r)",
         "SPRITEOBJECT(I, 1)",
         "SPRITEOBJECT(J, 1,absent.bmp)",
         "SPRITEOBJECT(K, 1, 0, 0, 0, 0, 100, 0,absent.bmp)",
         "SPRITEOBJECT(L, 1, 0)",
         "SPRITEOBJECT(M, 1, 0)",
         "SPRITEOBJECT(N, 1, 0)",
         "SPRITEOBJECT(O, 1,note)",
         "SPRITEOBJECT(P, 1, t$)",
         "SPRITEOBJECT(Q, 0, 1, 0, 0, 1)",
         "SPRITEOBJECT(R, 1, 25, 0, 0, 0)",
         "SPRITEOBJECT(S, 1, 0, 0, 0, 5, 5, 0, 0, 1)",
         "SPRITEOBJECT(T, 1)",
         "SPRITEOBJECT(U, 20, 1)",
         "SPRITEOBJECT(V, a, b)",
         "SPRITEOBJECT(W, r)",
         "SPRITEOBJECT(X)",
         "SPRITEOBJECT(Y, 1)",
         "SPRITEOBJECT(Z, r)",
     }},
    {"SELECTIONFRAME",
     {
         "SELECTIONFRAME(A, 2, 1)",
         "SELECTIONFRAME(B, 2, r)",
         "SELECTIONFRAME(C, 2, 10, 10)",
         "SELECTIONFRAME(D, 2, a, b)",
         "SELECTIONFRAME(E, 25, 5, 5)",
         "SELECTIONFRAME(F, 25, a, b)",
         "SELECTIONFRAME(G, 2, 1)",
         "SELECTIONFRAME(H, 2, r)",
         "SELECTIONFRAME(I, 1)",
         "SELECTIONFRAME(J, r)",
         "SELECTIONFRAME(K, 0)",
         "SELECTIONFRAME(L, 1)",
         "SELECTIONFRAME(M, r)",
         "SELECTIONFRAME(N, 2, 20, 1)",
         "SELECTIONFRAME(O, 2, a, b)",
         "SELECTIONFRAME(P, 2)",
         "SELECTIONFRAME(Q, 2, 255)",
         "SELECTIONFRAME(R, 2, 1)",
         "SELECTIONFRAME(S, 2, 5, 5)",
         "SELECTIONFRAME(T, 2, 3)",
         "SELECTIONFRAME(U, 2, 2)",
         "SELECTIONFRAME(V, 2, 255)",
         "SELECTIONFRAME(W, 2, 2)",
         "SELECTIONFRAME(X, 2, 0, 0, 0, 5.5, 5)",
         "SELECTIONFRAME(Y, 2, 0, a, b, c, d)",
     }},
};

// The generator names each test after its instruction instead of its position, for example
// Instructions/OperandesMedias.EveryLetterLeavesTheNextStatementItsPlace/GIF, so one family can be
// run alone with a filter and keeps its name when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Instructions, OperandesMedias, ::testing::ValuesIn(familles),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
