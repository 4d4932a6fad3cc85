// File channels: scripts write and read text, record and binary files.
#include "script/instructions/canaux.h"
#include "script/instructions/essaisfichiers.h"

using namespace std::string_literals;

namespace
{

// The values of essaisfichiers (N and T of essaisinstr are others).
namespace ef = essaisfichiers;

// One script run: the variables it must leave behind and, if `fichier` is set, the state of one
// file afterwards. With `fichier` null, no file is checked.
struct CasCanal {
    const char* nom;
    std::string source;
    std::vector<essaisfichiers::Valeur> valeurs;
    const char* fichier = nullptr; // in the temporary folder
    std::string contenu{};         // its exact bytes; "-" when it must not exist
    std::string avant{};           // when not empty: the file in.txt, written before the run
};
void PrintTo(const CasCanal& c, std::ostream* os)
{
    *os << c.nom;
}

// A file larger than the block a read channel reads ahead: the CR of its
// second line is the block's last byte and its LF the next block's first,
// a lone LF follows, and the last line has no end.
std::string fichierpardessuslebloc()
{
    // "debut\r\n" takes 7 bytes, so 65528 letters bring the length to 65535. The CR then sits at
    // index 65535, the last of a 65536-byte block, and its LF opens the next one. The count
    // depends on taillebloc in canaux.cpp and must follow it.
    std::string s = "debut\r\n";
    s.append(65535 - s.size(), 'y');
    s += "\r\nb\nc\rdernier";
    return s;
}

// Many short lines read one after the other across several blocks.
std::string courteslignes()
{
    // 30000 lines of 7 bytes make 210000 bytes, which is more than three blocks. As 65536 is not a
    // multiple of 7, lines and line ends fall across the block borders at different places.
    std::string s;
    for (int i = 0; i < 30000; ++i)
        s += "ligne\r\n";
    return s;
}

class Canaux : public essaisfichiers::Fixture, public ::testing::WithParamInterface<CasCanal>
{
};

TEST_P(Canaux, Script)
{
    const CasCanal& c = GetParam();
    // Written before the run because mode 2 refuses a file that does not exist.
    if (!c.avant.empty())
        fichiers::ecrire(temp("in.txt"), c.avant);
    // A script that did not finish normally stops the test here; its variables and files would
    // mean nothing.
    ASSERT_EQ(lancer(c.source), 0);
    essaisfichiers::verifier(c.valeurs);
    if (c.fichier) {
        // Proves that a refused open did not create the file.
        if (c.contenu == "-")
            EXPECT_FALSE(fichiers::existe(temp(c.fichier)));
        else
            EXPECT_EQ(lire(temp(c.fichier)), std::string(c.contenu));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Canaux,
    ::testing::Values(
        CasCanal{
            "ecrire_relire",
            "OPENFILE(A, 1, 0, TEMP:\\Un.TXT, ok)\nWRITE(A, 1,premi\xE8re)\nWRITE(B, 1, 0.5)\nCLOSEFILE(A, "
            "1)\n"
            "OPENFILE(A, 2, 2, temp:\\un.txt, ok2)\nLOAD(A, 2, l$, f1)\nLOAD(B, 2, v, f2)\nLOAD(A, 2, m$, "
            "f3)\n",
            {ef::N("ok", 1), ef::N("ok2", 1), ef::T("l$", "premi\xE8re"), ef::N("f1", 1), ef::N("v", 0.5),
             ef::N("f2", 0), ef::T("m$", ""), ef::N("f3", 0)},
            "un.txt",
            "premi\xE8re\r\n0.5\r\n"},
        CasCanal{"ajout_fichier_absent_canal_libre",
                 "OPENFILE(A, 3, 1, TEMP:\\absent.txt, ok)\nWRITE(A, 3,x)\nLOAD(A, 3, l$, f)\n",
                 {ef::N("ok", 0), ef::T("l$", ""), ef::N("f", 0)},
                 "absent.txt",
                 "-"},
        CasCanal{"mode0_remplace_mode1_ajoute",
                 "OPENFILE(A, 0, 0, TEMP:\\b.txt, a)\nWRITE(A, 0,un)\nOPENFILE(A, 0, 0, TEMP:\\b.txt, "
                 "b)\nWRITE(A, 0,deux)\n"
                 "CLOSEFILE(A, 0)\nOPENFILE(A, 0, 1, TEMP:\\b.txt, c)\nWRITE(A, 0,trois)\nCLOSEFILE(A, 0)\n",
                 {ef::N("a", 1), ef::N("b", 1), ef::N("c", 1)},
                 "b.txt",
                 "deux\r\ntrois\r\n"},
        CasCanal{
            "nombres_lus",
            "OPENFILE(A, 1, 2, TEMP:\\in.txt, ok)\nLOAD(B, 1, a, f)\nLOAD(B, 1, b, f)\nLOAD(B, 1, c, f)\n",
            {ef::N("a", 12), ef::N("b", 1.5), ef::N("c", 0), ef::N("f", 0)},
            nullptr,
            "",
            "12abc\r\n1,5\r\n\r\n"},
        CasCanal{"saut_et_recherche",
                 "OPENFILE(A, 1, 0, TEMP:\\r.txt, ok)\nWRITE(A, 1,abc)\nWRITE(A, 1,xxABCyy)\nWRITE(A, 1,3)\n"
                 "WRITE(A, 1,12)\nWRITE(A, 1,20)\nCLOSEFILE(A, 1)\n"
                 "OPENFILE(A, 1, 2, TEMP:\\r.txt, ok)\nLOAD(D, 1, 0,Abc, l$, f1)\nLOAD(D, 1, 1,abc, m$, f2)\n"
                 "LOAD(E, 1, 2, 10, v, f3)\nLOAD(D, 1, 0,zz, n$, f4)\n"
                 "OPENFILE(A, 1, 2, TEMP:\\r.txt, ok)\nLOAD(C, 1, 99, f5)\n",
                 {ef::T("l$", "abc"), ef::N("f1", 1), ef::T("m$", "xxABCyy"), ef::N("f2", 1), ef::N("v", 12),
                  ef::N("f3", 1), ef::T("n$", ""), ef::N("f4", 0), ef::N("f5", 0)}},
        CasCanal{"fin_de_ligne_cr_seul",
                 "OPENFILE(A, 1, 2, TEMP:\\in.txt, ok)\nLOAD(A, 1, l$, f)\nLOAD(A, 1, m$, g)\n",
                 {ef::T("l$", "a"), ef::N("f", 1), ef::T("m$", "b\nc"), ef::N("g", 0)},
                 nullptr,
                 "",
                 "a\rb\nc\r\n"},
        CasCanal{"canaux_bornes",
                 "OPENFILE(A, 25, 0, TEMP:\\c.txt, ok)\nWRITE(A, 20,vingt)\nCLOSEFILE(A, 99)\n"
                 "OPENFILE(A, -3, 2, TEMP:\\c.txt, ok)\nLOAD(A, 0, l$, f)\n",
                 {ef::T("l$", "vingt")},
                 "c.txt",
                 "vingt\r\n"},
        CasCanal{"lignes_a_cheval_sur_les_blocs",
                 "OPENFILE(A, 1, 2, TEMP:\\in.txt, ok)\nLOAD(A, 1, l$, f1)\nLOAD(A, 1, m$, f2)\nm$(L, n)\n"
                 "LOAD(A, 1, o$, f3)\nLOAD(A, 1, p$, f4)\nLOAD(A, 1, q$, f5)\n",
                 {ef::T("l$", "debut"), ef::N("f1", 1), ef::N("n", 65528), ef::N("f2", 1),
                  ef::T("o$", "b\nc"), ef::N("f3", 1), ef::T("p$", "dernier"), ef::N("f4", 0),
                  ef::T("q$", ""), ef::N("f5", 0)},
                 nullptr,
                 "",
                 fichierpardessuslebloc()},
        CasCanal{"lignes_lues_jusqu_a_la_fin",
                 "OPENFILE(A, 1, 2, TEMP:\\in.txt, ok)\nc = 0\ns = 0\nLOOP(D)\nLOAD(A, 1, l$, f)\nl$(L, n)\n"
                 "s = s + n\nc = c + 1\nENDLOOP(D, 1, f)\nLOAD(B, 1, v, g)\n",
                 {ef::N("c", 30000), ef::N("s", 150000), ef::N("f", 0), ef::N("v", 0), ef::N("g", 0)},
                 nullptr,
                 "",
                 courteslignes()}));

// In binaire the five writes follow one another from offset 0: 300 does not fit a byte and gives
// 0, 40000 does not fit two bytes and gives two zeros, -2 takes four bytes, then come "abc" and
// 255, 11 bytes in all. Position 4 is offset 3, the start of -2; position 50 lies past the end and
// reads 0. In enregistrements "bonjour" needs 7 + 2 bytes and fits a record of 10, while the long
// text is refused and record 3 stays empty. The empty e$ is stored as five spaces, which loading
// trims away.
INSTANTIATE_TEST_SUITE_P(
    Positions, Canaux,
    ::testing::Values(
        CasCanal{"binaire",
                 "OPENFILE(A, 4, 3, TEMP:\\b.bin, ok)\nWRITE(D, 4, 0, 0, 300)\nWRITE(D, 4, 0, 1, 40000)\n"
                 "WRITE(D, 4, 0, 2, -2)\nWRITE(C, 4, 0, 3,abcdef)\nWRITE(D, 4, 0, 0, 255)\n"
                 "LOAD(G, 4, 4, 2, x)\nLOAD(G, 4, 11, 0, y)\nLOAD(G, 4, 50, 3, z)\n",
                 {ef::N("ok", 1), ef::N("x", -2), ef::N("y", 255), ef::N("z", 0)},
                 "b.bin",
                 "\x00\x00\x00\xFE\xFF\xFF\xFF"
                 "abc\xFF"s},
        CasCanal{"enregistrements",
                 "OPENFILE(B, 5, 10, TEMP:\\r.dat)\nWRITE(C, 5, 2, 5, e$)\nWRITE(C, 5, 1, 20,bonjour)\n"
                 "WRITE(C, 5, 3, 20, beaucoup trop long)\nWRITE(D, 5, 4, 1, 7)\n"
                 "LOAD(F, 5, 2, 5, t$)\nLOAD(F, 5, 1, 3, u$)\nLOAD(G, 5, 4, 1, n)\nLOAD(F, 5, 3, 20, w$)\n",
                 {ef::T("t$", ""), ef::T("u$", "bon"), ef::N("n", 7), ef::T("w$", "")}}));

using CanauxSimples = essaisfichiers::Fixture;

// The result of LOAD needs a variable to go to, so the run must answer 1 where a finished script
// answers 0.
TEST_F(CanauxSimples, LitteralAuLieuDUneVariableArreteLeScript)
{
    fichiers::ecrire(temp("l.txt"), "x\r\n");
    EXPECT_EQ(lancer("OPENFILE(A, 1, 2, TEMP:\\l.txt, ok)\nLOAD(A, 1, texte, f)\n"), 1);
}

TEST_F(CanauxSimples, LaReinitialisationFermeLesCanaux)
{
    // The script leaves its channel open on purpose, so that closing it is left to the reset.
    ASSERT_EQ(lancer("OPENFILE(A, 1, 0, TEMP:\\o.txt, ok)\nWRITE(A, 1,ligne)\n"), 0);
    Vexo::razinterpreteur(1);
    EXPECT_EQ(lire(temp("o.txt")), "ligne\r\n");
    // The pointer must be null, not merely refer to a closed file: the channel is free again.
    EXPECT_FALSE(Vexo::canauxfichiers[1].fichier);
}

} // namespace
