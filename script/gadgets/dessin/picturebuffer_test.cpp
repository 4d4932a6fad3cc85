// PICTUREBUFFER I and H, the letters of the pixel loops, on the decoded
// path and on the byte path: where a pixel lands and how its colour splits.
#include "script/gadgets/essaisgadgets.h"
#include "script/interpreter/vexo_forme.h"

namespace
{

class PixelsTampon : public essaisgadgets::Fixture
{
protected:
    void TearDown() override { Vexo::activerdecodage(true); }
};

// One pixel written with I (buffer, x, y, colour) on a buffer 0 bound to a
// 200 x 150 surface and filled with 0x336699, then read back with H and F
// at the place it must have landed.
struct CasPixel {
    const char* ecrit;
    const char* lu;
    double couleur;
};

TEST_F(PixelsTampon, PlaceAndColourOfAWrittenPixel)
{
    const CasPixel cas[] = {
        {"0, 1, 1, 255", "0, 1, 1", 255},
        {"0, 200, 150, 65280", "0, 200, 150", 65280},
        {"0, 0, 5, 16711680", "0, 1, 5", 16711680},       // to the edge
        {"0, 201, 151, 1193046", "0, 200, 150", 1193046}, // to the corner
        {"0, -3.5, 2.9, 42", "0, 1, 2", 42},              // truncated, then to the edge
        {"0, 200.7, 9.99, 7", "0, 200, 9", 7},            // truncated inside
        {"0, 5, 7, 16777221", "0, 5, 7", 5},              // above 24 bits
        {"0, 3, 3, -1", "0, 3, 3", 255},                  // negative: divisions towards zero
        {"0, 3, 4, -257", "0, 3, 4", 65535},              //
        {"0, 4, 4, 2147483647", "0, 4, 4", 16777215},     // the largest colour
        {"0, 4, 5, 2147483648", "0, 4, 5", 0},            // outside 32 bits: 0
        {"0, 4, 6, 1.7", "0, 4, 6", 1},                   // truncated colour
        {"0, 0.5, 8, 12", "0, 1, 8", 12},                 // truncated to 0, then to the edge
        {"0, 9, 9, -0.5", "0, 9, 9", 0},                  // a colour of -0
        {"0.5, 6, 6, 99", "0, 6, 6", 99},                 // selector 0.5 is buffer 0
        {"-0.9, 7, 7, 11", "0, 7, 7", 11},                // so is -0.9
        {"1, 6, 7, 99", "0, 6, 7", 3368601},              // the working copy, not the layer
        {"1, 6, 8, 99", "1, 6, 8", 99},                   //
        {"2, 6, 9, 99", "2, 6, 9", 0},                    // buffer 1 free: nothing
        {"2, 6, 9, 99", "0, 6, 9", 3368601},              //
    };
    for (const bool decode : {true, false}) {
        Vexo::activerdecodage(decode);
        for (const CasPixel& c : cas) {
            const std::string ecrit = c.ecrit, lu = c.lu;
            suivis = {"c", "r", "g", "b"};
            releves.clear();
            ASSERT_TRUE(
                lancer("", {"SUBROUTINE(1)\nPICTUREBUFFER(A, 0, 3, ok)\nPICTUREBUFFER(J, 0, 3368601)\n"
                            "PICTUREBUFFER(I, " +
                            ecrit + ")\nPICTUREBUFFER(H, " + lu + ", c)\nPICTUREBUFFER(F, " + lu +
                            ", r, g, b)\nENDSUB(A)\n"}));
            f.OPicture[3].move(0, 0, 200, 150);
            f.lancerevenement(20, 1);
            const auto k = static_cast<int32_t>(c.couleur);
            EXPECT_EQ(dernier("c"), c.couleur) << ecrit << (decode ? "" : " (bytes)");
            EXPECT_EQ(dernier("r"), k & 255) << ecrit;
            EXPECT_EQ(dernier("g"), (k >> 8) & 255) << ecrit;
            EXPECT_EQ(dernier("b"), (k >> 16) & 255) << ecrit;
            f.term_Click();
        }
    }
}

// A loop of H and I whose buffer is freed (k = 20), then bound again
// (k = 30), between its passes: free, every pixel reads 0 and takes no
// colour; bound again, the picture's pixels are read, on both paths alike.
TEST_F(PixelsTampon, BufferFreedAndBoundAgainInAPixelLoop)
{
    double vus[2][3];
    for (const bool decode : {true, false}) {
        Vexo::activerdecodage(decode);
        suivis = {"s", "t", "c"};
        releves.clear();
        ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nPICTUREBUFFER(A, 0, 3, ok)\nPICTUREBUFFER(J, 0, 3368601)\n"
                                "s = 0\nt = 0\nk = 0\nLOOP(A, 40)\nk = k + 1\nIF(C, k = 20)\n"
                                "PICTUREBUFFER(D, 0)\nENDIF(A)\nIF(C, k = 30)\nPICTUREBUFFER(A, 0, 3, ok)\n"
                                "ENDIF(A)\nPICTUREBUFFER(H, 0, k, 1, c)\nPICTUREBUFFER(I, 0, k, 1, c + 1)\n"
                                "PICTUREBUFFER(H, 0, k, 1, d)\nIF(C, k < 20)\ns = s + c\nELSEIF(C, k < 30)\n"
                                "t = t + c + d\nENDIF(B)\nENDLOOP(A)\nENDSUB(A)\n"}));
        f.OPicture[3].move(0, 0, 200, 150);
        f.lancerevenement(20, 1);
        vus[decode ? 0 : 1][0] = dernier("s");
        vus[decode ? 0 : 1][1] = dernier("t");
        vus[decode ? 0 : 1][2] = dernier("c");
        f.term_Click();
    }
    EXPECT_EQ(vus[0][0], 19 * 3368601.0);
    EXPECT_EQ(vus[0][1], 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(vus[0][k], vus[1][k]) << k;
}

} // namespace
