// SCRIPT and SCRIPTTOOL: text blocks filled with the locals, code files in
// the program's www folder, read back, named, and kept inside that folder.
#include <QDir>

#include "platform/fs/chemins.h"
#include "script/instructions/essaisinstr.h"
#include "tests/support/testenv.h"

namespace
{

using namespace essaisinstr;

class Script : public Fixture
{
protected:
    QString dossier;
    void SetUp() override
    {
        Fixture::SetUp();
        dossier = testenv::freshDir();
        Module1::progcourant = chemins::versWindows(dossier) + "\\jeu.bin";
    }
    void TearDown() override
    {
        Module1::progcourant.clear();
        Fixture::TearDown();
    }
    QString www(const QString& nom) { return dossier + "/jeu-ddn/www/" + nom; }
    std::string fichier(const QString& nom) { return testenv::readFile(www(nom)).toStdString(); }
};

TEST_F(Script, WritesTheCodeFileAndReadsItBack)
{
    ASSERT_EQ(essais::lancer(
                  {"V1 = 2.5\nVARIABLE(D, 10, 0,abc)\nSCRIPT(A, 0, 5, 1, r)\n\n"
                   "#\n<?php $x = [V1]; $t = \"[V0$]\"; [v1] [V 1] [V10] [X1] ?>\n#\n"
                   "SCRIPTTOOL(A, 0, 5, e)\nSCRIPTTOOL(C, 0, 5, c$)\nSCRIPTTOOL(E, 0, 5, v$)\napres = 1\n"}),
              0);
    const std::string bloc = "<?php $x = 2.5; $t = \"abc\"; 2.5 [V 1] [V10] [X1] ?>\r\n";
    EXPECT_EQ(fichier("code5.php"), bloc + "\r\n");
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("e"), 1);
    EXPECT_EQ(essais::texte("c$"), bloc);
    EXPECT_EQ(essais::texte("v$"), "VEXO:\\www\\code5.php");
    EXPECT_EQ(essais::nombre("apres"), 1);
}

TEST_F(Script, BlocksIntoVariables)
{
    const std::vector<Cas> cas = {
        {"sans_remplissage", {"V1 = 3\nSCRIPT(B, 0, t$)\n#\n[V1] [v1$]\n#\n"}, {T("t$", "[V1] [v1$]\r\n")}},
        {"neuf_decimales",
         {"V1 = 1 / 3\nV2 = 2.5\nSCRIPT(B, 1, t$)\n#\n[V1] [v2]\n#\n"},
         {T("t$", "0.333333333 2.5\r\n")}},
        {"zero_decimale",
         {"MATHTOOLS(F, 0)\nV1 = 2.5\nV2 = 3.5\nV3 = -0.25\nSCRIPT(B, 1, t$)\n#\n[V1] [V2] [V3]\n#\n"},
         {T("t$", "2 4 0\r\n")}},
        {"negatif_et_fraction", {"V3 = -0.25\nSCRIPT(B, 1, t$)\n#\n[V3]\n#\n"}, {T("t$", "-0.25\r\n")}},
        {"texte_rempli_a_son_tour",
         {"VARIABLE(D, 10, 0,[V1])\nVARIABLE(D, 10, 1,[V0])\nV1 = 7\nV0 = 4\nSCRIPT(B, 1, t$)\n#\n[V0$] "
          "[V1$]\n#\n"},
         {T("t$", "7 [V0]\r\n")}},
        {"bloc_vide", {"SCRIPT(B, 1, t$)\n#\n#\nx = 2\n"}, {T("t$", ""), N("x", 2)}},
        {"destination_litterale", {"SCRIPT(B, 0, texte)\n#\nabc\n#\n"}, {}, 1},
    };
    for (const Cas& c : cas)
        verifier(c);
}

TEST_F(Script, NumbersKindsAndExtensions)
{
    ASSERT_EQ(essais::lancer({"SCRIPT(A, 1, 300, 0, r)\n#\nx\n#\nSCRIPT(A, 5, 2, 0, r2)\n#\ny\n#\n"
                              "SCRIPTTOOL(F,txt)\nSCRIPTTOOL(G, e$)\nSCRIPT(A, 2, 3, 0, r3)\n#\nz\n#\n"
                              "SCRIPT(A, 0, 6, 0, r4)\n#\n#\n"}),
              0);
    EXPECT_EQ(fichier("code255.html"), "x\r\n\r\n");
    EXPECT_EQ(fichier("code2.dat"), "y\r\n\r\n");
    EXPECT_EQ(fichier("code3.txt"), "z\r\n\r\n");
    EXPECT_EQ(fichier("code6.php"), "\r\n");
    EXPECT_EQ(essais::texte("e$"), ".txt");
    Vexo::initmoteur();
    EXPECT_EQ(Vexo::extensioncode, ".dat");
}

TEST_F(Script, Extensions)
{
    struct C {
        const char* texte;
        const char* attendu;
        int etat;
    };
    const C cas[] = {{"txt", ".txt", 0}, {".txt", ".txt", 0}, {"  txt  ", ".txt", 0},
                     {"", ".", 0},       {"../x", ".dat", 1}, {"a\\b", ".dat", 1},
                     {"a/b", ".dat", 1}, {"..", ".dat", 1},   {"c:x", ".dat", 1}};
    for (const C& c : cas) {
        EXPECT_EQ(essais::lancer({std::string("SCRIPTTOOL(F,") + c.texte + ")\n"}), c.etat) << c.texte;
        EXPECT_EQ(Vexo::extensioncode, c.attendu) << c.texte;
    }
}

TEST_F(Script, CodeFileTools)
{
    ASSERT_EQ(
        essais::lancer({"SCRIPTTOOL(D, 0, 7,  abc  )\nSCRIPTTOOL(A, 0, 7, a1)\nSCRIPTTOOL(C, 0, 7, c$)\n"
                        "SCRIPTTOOL(B, 0, 7)\nSCRIPTTOOL(A, 0, 7, a2)\nCHOICE(A, 0, d$,garde,x)\n"
                        "SCRIPTTOOL(C, 0, 7, d$)\nSCRIPTTOOL(E, 0, 7, e$)\nSCRIPTTOOL(A, -3, 999, a3)\n"}),
        0);
    EXPECT_EQ(essais::nombre("a1"), 1);
    EXPECT_EQ(essais::texte("c$"), "abc");
    EXPECT_EQ(essais::nombre("a2"), 0);
    EXPECT_EQ(essais::texte("d$"), "garde");
    EXPECT_EQ(essais::texte("e$"), "");
    EXPECT_EQ(essais::nombre("a3"), 0);
    EXPECT_FALSE(QFile::exists(www("code7.php")));
    EXPECT_EQ(essais::lancer({"SCRIPTTOOL(C, 0, 7, texte)\n"}), 1);
    EXPECT_EQ(essais::lancer({"SCRIPTTOOL(G, texte)\n"}), 1);
}

TEST_F(Script, LongFilesAreReadUpTo65000Bytes)
{
    ASSERT_TRUE(testenv::writeFile(www("code9.php"), QByteArray(100000, 'a')));
    ASSERT_EQ(essais::lancer({"SCRIPTTOOL(C, 0, 9, c$)\nc$(L, n)\n"}), 0);
    EXPECT_EQ(essais::nombre("n"), 64998);
}

TEST_F(Script, NoProgramWritesNothing)
{
    Module1::progcourant.clear();
    ASSERT_EQ(
        essais::lancer({"SCRIPT(A, 0, 5, 0, r)\n#\nx\n#\nSCRIPTTOOL(D, 0, 4,y)\nSCRIPTTOOL(A, 0, 4, a)\n"}),
        0);
    EXPECT_EQ(essais::nombre("r"), 0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_TRUE(QDir(dossier).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
