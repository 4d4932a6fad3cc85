// SCRIPT and SCRIPTTOOL: text blocks filled with the locals, code files in
// the program's www folder, read back, named, and kept inside that folder.
#include <QDir>

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/instructions/essaisinstr.h"
#include "script/instructions/outils.h"
#include "tests/support/testenv.h"

namespace
{

using namespace essaisinstr;

// Runs small scripts through `essais::lancer`, then compares the variables, the engine state and
// the bytes of the code files with what SCRIPT and SCRIPTTOOL should leave. The fixture gives each
// test a fresh folder and sets the current program inside it, because the code files' place is
// derived from that program's path. Tables of `Cas` rows go through `verifier`, while tests that
// need files on disk use `www` and `fichier`. The filling of placeholders is also compared with
// `parnoms`, a plain one-name-at-a-time model run on the same locals.
class Script : public Fixture
{
protected:
    QString dossier;
    void SetUp() override
    {
        Fixture::SetUp();
        dossier = testenv::freshDir();
        // The program need not exist on disk: its path alone leads to the code folder, so jeu.bin
        // gives jeu-ddn/www beside it.
        Module1::progcourant = chemins::versWindows(dossier) + "\\jeu.bin";
    }
    void TearDown() override
    {
        // The path is a global that would outlive the test and still name this test's folder.
        Module1::progcourant.clear();
        Fixture::TearDown();
    }
    QString www(const QString& nom) { return dossier + "/jeu-ddn/www/" + nom; }
    std::string fichier(const QString& nom) { return testenv::readFile(www(nom)).toStdString(); }
};

TEST_F(Script, WritesTheCodeFileAndReadsItBack)
{
    // Kind 0, number 5, filling on. V0$ is set from outside with VARIABLE(D, 10, 0, ...), script
    // 10 being the one that runs. The last statement, apres = 1, shows that execution resumes
    // properly after the block and the tools.
    ASSERT_EQ(essais::lancer(
                  {"V1 = 2.5\nVARIABLE(D, 10, 0,abc)\nSCRIPT(A, 0, 5, 1, r)\n\n"
                   "#\n<?php $x = [V1]; $t = \"[V0$]\"; [v1] [V 1] [V10] [X1] ?>\n#\n"
                   "SCRIPTTOOL(A, 0, 5, e)\nSCRIPTTOOL(C, 0, 5, c$)\nSCRIPTTOOL(E, 0, 5, v$)\napres = 1\n"}),
              0);
    // [v1] is filled like [V1], but a space, a second digit or another letter makes a name
    // unknown, and it stays as typed.
    const std::string bloc = "<?php $x = 2.5; $t = \"abc\"; 2.5 [V 1] [V10] [X1] ?>\r\n";
    // Two line ends: one closes the block's line, the other is added when the file is written.
    // Reading back with C takes off the last two bytes, which gives the block again.
    EXPECT_EQ(fichier("code5.php"), bloc + "\r\n");
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("e"), 1);
    EXPECT_EQ(essais::texte("c$"), bloc);
    EXPECT_EQ(essais::texte("v$"), "VEXO:\\www\\code5.php");
    EXPECT_EQ(essais::nombre("apres"), 1);
}

TEST_F(Script, BlocksIntoVariables)
{
    // Names are filled in rising order, so a value can form a name that is still to come but not
    // one already passed. With V1 = 2 and V2 = 5, [V[V1]] becomes [V2], then 5; [V[V2]] becomes
    // [V5], then 0. With zero decimals, 2.5 gives 2 and 3.5 gives 4: halves go to the even digit,
    // and -0.25 gives 0 without a sign. Blanks are dropped only at the start of the block, filled
    // or not.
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
        {"nombre_qui_forme_un_nom_plus_loin",
         {"V1 = 2\nV2 = 5\nSCRIPT(B, 1, t$)\n#\n[V[V1]] [V[V2]]\n#\n"},
         {T("t$", "5 0\r\n")}},
        {"minuscules_jointes",
         {"V1 = 1\nVARIABLE(D, 10, 1,ok)\nSCRIPT(B, 1, t$)\n#\n[v[v1]$] [V[v1]$]\n#\n"},
         {T("t$", "ok [V1$]\r\n")}},
        {"texte_qui_se_nomme",
         {"VARIABLE(D, 10, 7,[V7])\nVARIABLE(D, 10, 9,[V0])\nV7 = 3\nSCRIPT(B, 1, t$)\n#\n[V7$] [V9$] "
          "[V7]\n#\n"},
         {T("t$", "[V7] [V0] 3\r\n")}},
        {"blancs_du_debut",
         {"V1 = 3\nSCRIPT(B, 1, t$)\n#\n   [V1] x  \n  y  \n#\nSCRIPT(B, 0, u$)\n#\n   [V1] x  \n#\n"},
         {T("t$", "3 x  \r\n  y  \r\n"), T("u$", "[V1] x  \r\n")}},
        {"bloc_vide", {"SCRIPT(B, 1, t$)\n#\n#\nx = 2\n"}, {T("t$", ""), N("x", 2)}},
        {"destination_litterale", {"SCRIPT(B, 0, texte)\n#\nabc\n#\n"}, {}, 1},
    };
    for (const Cas& c : cas)
        verifier(c);
}

// The placeholders filled one name after the other, [V0], [V0$], [v0],
// [v0$], [V1] ... [v9$], each over what the ones before left, with the
// locals of script 10 as a run left them.
std::string parnoms(std::string bloc)
{
    // Start of the script's number locals in memory; they lie 8 bytes apart, one double each.
    const int32_t locales = Vexo::outils::locales(10);
    for (int i = 0; i < 10; ++i) {
        const std::string chiffre(1, static_cast<char>('0' + i));
        // Uses the decimals setting the run left behind, so this must be called after the run and
        // before anything resets the engine.
        const std::string nombre =
            Vexo::outils::nombreentexte(Vexo::reel(locales + 8 * i), Vexo::nbdecimales);
        const std::string& texte = Vexo::outils::textelocal(10, i);
        // The order of these four replacements is part of the result. With V7 = 3 and V7$ =
        // "[V7]", the number goes first, so the [V7] brought in by the text is left alone.
        bloc = cp1252::replaceAll(bloc, "[V" + chiffre + "]", nombre);
        bloc = cp1252::replaceAll(bloc, "[V" + chiffre + "$]", texte);
        bloc = cp1252::replaceAll(bloc, "[v" + chiffre + "]", nombre);
        bloc = cp1252::replaceAll(bloc, "[v" + chiffre + "$]", texte);
    }
    return bloc;
}

// Source putting t into Vn$ one character at a time (a literal could not
// hold unpaired brackets or a dollar).
std::string poser(int n, const std::string& t)
{
    const std::string v = "V" + std::to_string(n) + "$";
    std::string s = v + "(X)\n";
    // For n = 3 and "$]" this emits codes 36 and 93, each joined to V3$ in turn. The cast keeps
    // bytes above 127 from being written as negative codes.
    for (char c : t)
        s += "z$(P, " + std::to_string(static_cast<unsigned char>(c)) + ")\n" + v + "(J, z$)\n";
    return s;
}

TEST_F(Script, FilledAsNameAfterName)
{
    struct Locales {
        const char* nom;
        std::string decimales; // a MATHTOOLS F, or nothing
        std::vector<std::pair<int, std::string>> nombres;
        std::vector<std::pair<int, std::string>> textes;
    };
    const std::vector<std::pair<int, std::string>> nombres = {
        {0, "0"}, {1, "7"}, {2, "-2.5"}, {3, "1 / 3"}, {4, "1E20"}, {5, "123456789"}, {9, "-0.125"}};
    const std::vector<std::pair<int, std::string>> mots = {{0, "rouge"}, {2, "a b"}, {9, "Z"}};
    // The last two sets hold pieces of names, so that joining values with the block's own
    // characters builds new names during the filling.
    const Locales jeux[] = {
        {"ordinaires", "", nombres, mots},
        {"trois_decimales", "MATHTOOLS(F, 3)\n", nombres, mots},
        {"zero_decimale", "MATHTOOLS(F, 0)\n", nombres, mots},
        {"textes_a_noms",
         "",
         {{1, "2"}, {2, "5"}, {3, "1"}, {7, "3"}},
         {{0, "[V1]"},
          {1, "[V"},
          {2, "2]"},
          {3, "$]"},
          {4, "[v9$]"},
          {5, "["},
          {6, "]"},
          {7, "[V7$]"},
          {8, "v"},
          {9, "[V0$]"}}},
        {"chiffres", "", {{0, "1"}, {1, "1"}, {2, "3"}, {3, "9"}, {4, "0"}}, {{1, "x"}, {3, "[v"}, {9, "$"}}},
    };
    // With the set textes_a_noms, "[V1$]2]" becomes "[V2]" once V1$ = "[V" is placed, then 5.
    // "[V1$][V2$]" also ends as "[V2]", but only after the number V2 has had its turn, so it
    // stays.
    const char* const blocs[] = {
        "<li>[V1] : [V1$]</li>",
        "[V0][V1][V2][V3][V4][V5][V6][V7][V8][V9]",
        "[v0$][v1$][v2$][v3$][v4$][v5$][v6$][v7$][v8$][v9$]",
        "[V0$]|[V1$]|[V2$]|[V3$]|[V4$]|[V5$]|[V6$]|[V7$]|[V8$]|[V9$]",
        "[v0] [V0$] [v1] [V1$] [v2] [v2$] [v9] [V9$] [V1] [v1]",
        "[V[V1]] [V[V2]$] [v[v1]$] [V[V0]] [v[V3]]",
        "[V1$]2] [V3$]1] [V[V3$] [V5$]V1] [V6$][V5$]V9]",
        "[[V8$]1] [[V8$]9$] [V1$][V2$] [V5$]v[V0][V6$] [V4$] [V9$]",
        "[V1$$] [V12] [V 1] [X1] [[V1]] [V1]] [V1$]3$] [V1$]$]",
        "  [V1]  \n  x [v2]  \n[V3$]",
        "[V2][V2][V2$][V2$][v2][V2]",
        "sans nom [ ] [V] [v$] $]",
    };
    for (const Locales& j : jeux) {
        std::string entree = j.decimales;
        for (const auto& [n, v] : j.nombres)
            entree += "V" + std::to_string(n) + " = " + v + "\n";
        for (const auto& [n, t] : j.textes)
            entree += poser(n, t);
        for (const char* b : blocs) {
            // The block is stored unfilled in u$ and filled in t$. Feeding u$ to the model gives
            // both sides the same leading blanks and line ends, leaving the filling as the one
            // difference.
            const std::string source =
                entree + "SCRIPT(B, 0, u$)\n#\n" + b + "\n#\nSCRIPT(B, 1, t$)\n#\n" + b + "\n#\n";
            ASSERT_EQ(essais::lancer({source}), 0) << j.nom << " " << b;
            // Checks that `poser` really built the intended texts; otherwise both sides could
            // agree on the wrong locals.
            for (const auto& [n, t] : j.textes)
                ASSERT_EQ(Vexo::outils::textelocal(10, n), t) << j.nom;
            EXPECT_EQ(essais::texte("t$"), parnoms(essais::texte("u$"))) << j.nom << " " << b;
        }
    }
}

TEST_F(Script, Destinations)
{
    // A local may be both source and destination: V2$ = "ab" is read before it is overwritten,
    // giving "ab-ab". An index may be an expression, k + 1 with k = 2 naming element 3. A second
    // SCRIPT replaces the text rather than adding to it, and a literal destination ends with
    // status 1.
    const std::vector<Cas> cas = {
        {"locale_remplie_par_elle_meme",
         {"VARIABLE(D, 10, 2,ab)\nSCRIPT(B, 1, V2$)\n#\n[V2$]-[v2$]\n#\n"},
         {T("$10:2", "ab-ab\r\n")}},
        {"locale_sans_remplissage", {"V1 = 4\nSCRIPT(B, 0, V3$)\n#\n[V1]\n#\n"}, {T("$10:3", "[V1]\r\n")}},
        {"element",
         {"TABLE(A, w$, 3)\nk = 2\nV1 = 4\nSCRIPT(B, 1, w$[k])\n#\n<[V1]>\n#\nSCRIPT(B, 1, w$[k + "
          "1])\n#\n[V1][V1]\n#\n"
          "a$(X, w$[2])\nb$(X, w$[3])\n"},
         {T("a$", "<4>\r\n"), T("b$", "44\r\n")}},
        {"variable_ecrite_deux_fois",
         {"V1 = 1\nSCRIPT(B, 1, t$)\n#\n[V1]\n#\nV1 = 22\nSCRIPT(B, 1, t$)\n#\n[V1]\n#\n"},
         {T("t$", "22\r\n")}},
        {"destination_litterale_remplie", {"SCRIPT(B, 1, texte)\n#\n[V1]\n#\n"}, {}, 1},
    };
    for (const Cas& c : cas)
        verifier(c);
}

TEST_F(Script, NumbersKindsAndExtensions)
{
    // Out-of-range numbers are limited, not refused: file 300 becomes 255 and kind 5 becomes 2.
    // Kind 2 takes the current extension, so the file written before SCRIPTTOOL(F) ends in .dat
    // and the one after it in .txt.
    ASSERT_EQ(essais::lancer({"SCRIPT(A, 1, 300, 0, r)\n#\nx\n#\nSCRIPT(A, 5, 2, 0, r2)\n#\ny\n#\n"
                              "SCRIPTTOOL(F,txt)\nSCRIPTTOOL(G, e$)\nSCRIPT(A, 2, 3, 0, r3)\n#\nz\n#\n"
                              "SCRIPT(A, 0, 6, 0, r4)\n#\n#\n"}),
              0);
    EXPECT_EQ(fichier("code255.html"), "x\r\n\r\n");
    EXPECT_EQ(fichier("code2.dat"), "y\r\n\r\n");
    EXPECT_EQ(fichier("code3.txt"), "z\r\n\r\n");
    // An empty block still creates the file, holding just the line end added on writing.
    EXPECT_EQ(fichier("code6.php"), "\r\n");
    EXPECT_EQ(essais::texte("e$"), ".txt");
    // The extension lasts until the engine is initialised again, which puts .dat back.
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
    // A missing dot is added after trimming, so an empty text gives "." and is accepted. A
    // separator, a colon or ".." gives status 1.
    const C cas[] = {{"txt", ".txt", 0}, {".txt", ".txt", 0}, {"  txt  ", ".txt", 0},
                     {"", ".", 0},       {"../x", ".dat", 1}, {"a\\b", ".dat", 1},
                     {"a/b", ".dat", 1}, {"..", ".dat", 1},   {"c:x", ".dat", 1}};
    for (const C& c : cas) {
        EXPECT_EQ(essais::lancer({std::string("SCRIPTTOOL(F,") + c.texte + ")\n"}), c.etat) << c.texte;
        // The row "../x" follows one that left ".", yet expects .dat: a run starts from the
        // default, and a refused text leaves it unchanged.
        EXPECT_EQ(Vexo::extensioncode, c.attendu) << c.texte;
    }
}

TEST_F(Script, CodeFileTools)
{
    // On a missing file, C keeps the destination's text ("garde") while E empties it. D trims its
    // text before writing. The last call is limited to kind 0, number 255, which was never
    // written, so it gives 0.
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
    // The file is already deleted here, so the status comes from the literal destination, which is
    // checked before the file is looked for.
    EXPECT_EQ(essais::lancer({"SCRIPTTOOL(C, 0, 7, texte)\n"}), 1);
    EXPECT_EQ(essais::lancer({"SCRIPTTOOL(G, texte)\n"}), 1);
}

TEST_F(Script, LongFilesAreReadUpTo65000Bytes)
{
    ASSERT_TRUE(testenv::writeFile(www("code9.php"), QByteArray(100000, 'a')));
    ASSERT_EQ(essais::lancer({"SCRIPTTOOL(C, 0, 9, c$)\nc$(L, n)\n"}), 0);
    // 65000 bytes are read, then the last two are dropped by count, whether or not they are a line
    // end.
    EXPECT_EQ(essais::nombre("n"), 64998);
}

TEST_F(Script, NoProgramWritesNothing)
{
    // Undoes what `SetUp` set; with no program path there is no code folder to derive.
    Module1::progcourant.clear();
    ASSERT_EQ(
        essais::lancer({"SCRIPT(A, 0, 5, 0, r)\n#\nx\n#\nSCRIPTTOOL(D, 0, 4,y)\nSCRIPTTOOL(A, 0, 4, a)\n"}),
        0);
    EXPECT_EQ(essais::nombre("r"), 0);
    EXPECT_EQ(essais::nombre("a"), 0);
    // Not even the jeu-ddn folder may be created; the statements still end with status 0 and give
    // 0 as their results.
    EXPECT_TRUE(QDir(dossier).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
