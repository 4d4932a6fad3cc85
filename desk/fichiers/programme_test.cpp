#include "desk/fichiers/programme.h"

#include "common/liredeclarations.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "start/globales.h"
#include "start/motscles.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <random>

using namespace Module1;

namespace
{

class Programme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vexo::initsyntaxe();
        fixerdossiers(testenv::freshDir());
        fichiers::creerChemin(dossiertemporaire);
        dossier = chemins::versWindows(testenv::freshDir());
        reinitialisermoteur(0);
    }
    // Compiles the texts as scripts 10, 20 ...; false at the first error.
    static bool installer(const std::vector<std::string>& textes)
    {
        reinitialisermoteur(0);
        for (const std::string& t : textes) {
            Vexo::textesource = t;
            Vexo::compiler(0, Vexo::nbscripts);
            if (Vexo::etatexec != 0)
                return false;
        }
        return true;
    }
    static std::vector<std::string> listings()
    {
        std::vector<std::string> r;
        for (int n = 10; n <= Vexo::nbscripts * 10; n += 10) {
            std::string t;
            Vexo::listerscript(n, t);
            r.push_back(t);
        }
        return r;
    }
    static std::vector<std::string> lignes(const std::string& t)
    {
        std::vector<std::string> r;
        std::size_t p = 0;
        while (p < t.size()) {
            const std::size_t f = t.find("\r\n", p);
            r.push_back(t.substr(p, f - p));
            p = f == std::string::npos ? t.size() : f + 2;
        }
        return r;
    }
    std::string dossier;
};

} // namespace

TEST_F(Programme, OneScriptOfTwentyEightCharacters)
{
    const std::string texte = "!\tun petit titre\r\nx = 12\r\n\r\n"; // 28 characters, final line end included
    ASSERT_EQ(texte.size(), 28u);
    EXPECT_EQ(textetravail(0, {texte}, nullptr), " 0 \r\n 1 \r\n 30 \r\n" + texte + "\r\nfin\r\n");
}

TEST_F(Programme, NumberLinesCarryTheSignInPlaceOfTheBlank)
{
    const std::string t = textetravail(-12, std::vector<std::string>{}, nullptr);
    EXPECT_EQ(t, "-12 \r\n 0 \r\nfin\r\n");
    EXPECT_EQ(lirecontenu(t).marque, -12);
}

TEST_F(Programme, DeclarationsTwentySevenEntriesPerColumnBlankAsHash)
{
    videdeclarations();
    tabcmdutil[0][2] = "CARRE";
    tabcmdutil[1][2] = "A|Trace|1";
    tabcmdutil[5][2] = "   ";
    tabcmdutil[0][3] = "ROND";
    const std::string t = textetravail(0, {"x=1\r\n", "y=2\r\n", "z=3\r\n"}, nullptr);
    const std::vector<std::string> l = lignes(t);
    // mark, count, 2 x 27 entries of two lines, then the first script's length.
    ASSERT_GE(l.size(), 2u + 108u + 1u);
    EXPECT_EQ(l[2], " 5 ");
    EXPECT_EQ(l[3], "CARRE");
    EXPECT_EQ(l[4], " 9 ");
    EXPECT_EQ(l[5], "A|Trace|1");
    EXPECT_EQ(l[2 + 2 * 5], " 1 ");
    EXPECT_EQ(l[3 + 2 * 5], "#");
    EXPECT_EQ(l[2 + 2 * 27 + 1], "ROND");
    EXPECT_EQ(l[2 + 108], " 7 "); // the first script entry
    videdeclarations();
    const ContenuProgramme c = lirecontenu(t);
    EXPECT_EQ(tabcmdutil[0][2], "CARRE");
    EXPECT_EQ(tabcmdutil[1][2], "A|Trace|1");
    EXPECT_EQ(tabcmdutil[5][2], "");
    EXPECT_EQ(tabcmdutil[0][3], "ROND");
    EXPECT_EQ(c.scripts, (std::vector<std::string>{"x=1\r\n", "y=2\r\n", "z=3\r\n"}));
    // One script: no declaration lines at all.
    EXPECT_EQ(lignes(textetravail(0, {"x=1\r\n"}, nullptr))[2], " 7 ");
}

TEST_F(Programme, TokenTextComesBackByteForByte)
{
    const std::vector<std::string> cas = {
        "a$ = \"#52#( reste\"\r\n",           // a token typed by the user
        "a$ = \"#0# et #0#0# et #5\"\r\n",    // the escape itself
        "x=1\r\n\tLOOP(A, 2)\r\n",            // a keyword after a TAB becomes a token
        "a$ = \"# #31#(x #9 SCRIPT( #\"\r\n", // mixed
        "ENDSUB(A)\r\n",                      // at the very start: spelled out
        "a$=\"\xE9t\xE9 #\"\r\n",             // Windows-1252 text, a lone # at the end
    };
    for (const std::string& s : cas) {
        const std::string t = textetravail(0, {s}, nullptr);
        const ContenuProgramme c = lirecontenu(t);
        ASSERT_EQ(c.scripts.size(), 1u) << s;
        EXPECT_EQ(c.scripts[0], s);
    }
    // What the file keeps.
    const std::string code = convertirmotscles(0, "x=1\r\n\tLOOP(A, 2) \"#52#(\"");
    EXPECT_EQ(code, "x=1\r\n\t#32#(A, 2) \"#0#52#(\"");
    // A file without such text is read as before: tokens become keywords.
    EXPECT_EQ(convertirmotscles(1, "\t#32#(A)\r\n#190#(x) #191#( #30#( #031#("),
              "\tLOOP(A)\r\nVOCAL(x) #191#( #30#( #031#(");
    EXPECT_EQ(convertirmotscles(0, "LOOP(1)"), "LOOP(1)");
}

// Texts made at random of escapes, tokens, keywords and blanks: stored and
// read back, each comes back as it was.
TEST_F(Programme, RandomTextsComeBackByteForByte)
{
    std::mt19937 hasard(1252);
    std::vector<std::string> morceaux = {"#",     "#0#",   "#0", "0#", "#31#(", "#190#(", "#191#(",
                                         "#30#(", "#07#(", "#5", "##", "(",     "\t",     " ",
                                         "\r\n",  "\n",    "x",  "9",  "\xE9"};
    for (int c : {31, 32, 52, 101, 190})
        morceaux.emplace_back(tabmotscles[static_cast<std::size_t>(c)]);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte;
        for (int k = std::uniform_int_distribution<int>(0, 30)(hasard); k > 0; --k)
            texte += morceaux[std::uniform_int_distribution<std::size_t>(0, morceaux.size() - 1)(hasard)];
        ASSERT_EQ(convertirmotscles(1, convertirmotscles(0, texte)), texte)
            << ::testing::PrintToString(texte);
    }
}

// The writer's tokens are those of the compiler's conversion, on texts
// without a "#" before a digit (which the writer escapes first).
TEST_F(Programme, TokensAsTheCompilerMakesThem)
{
    std::mt19937 hasard(22);
    std::vector<std::string> morceaux = {"\t", " ", "\r\n", "\n", "\r", "(",   ")",
                                         "x",  "#", "#(",   "=",  "a$", "\xE9"};
    for (int c : {0, 30, 31, 32, 52, 101, 187, 190})
        morceaux.emplace_back(tabmotscles[static_cast<std::size_t>(c)]);
    for (int essai = 0; essai < 2000; ++essai) {
        std::string texte;
        for (int k = std::uniform_int_distribution<int>(0, 40)(hasard); k > 0; --k)
            texte += morceaux[std::uniform_int_distribution<std::size_t>(0, morceaux.size() - 1)(hasard)];
        Vexo::textesource = texte;
        Vexo::codermotscles(0);
        ASSERT_EQ(convertirmotscles(0, texte), Vexo::textesource) << ::testing::PrintToString(texte);
    }
    // Every keyword, after each kind of blank and in lower case.
    std::string tous;
    for (int c = 0; c < nbmotscles; ++c) {
        const std::string mot(tabmotscles[static_cast<std::size_t>(c)]);
        tous += "\t" + mot + "(A) " + mot + "(\n" + mot + "(\r" + cp1252::lower(mot) + "(";
    }
    Vexo::textesource = tous;
    Vexo::codermotscles(0);
    EXPECT_EQ(convertirmotscles(0, tous), Vexo::textesource);
}

TEST_F(Programme, CountsMarksAndDesignSectionAsRead)
{
    const std::vector<std::string> itf = {"1", "ligne | deux", "fin", "", "une\nfiche\n", "\n"};
    for (int16_t marque : {int16_t(0), int16_t(15999), int16_t(16000), int16_t(16001), int16_t(32000)}) {
        const ContenuProgramme c = lirecontenu(textetravail(marque, {"x=1\r\n"}, &itf));
        EXPECT_EQ(c.marque, marque);
        EXPECT_EQ(c.nombre, 1);
        EXPECT_TRUE(c.avecinterface);
        EXPECT_EQ(c.interface, itf); // a line "fin" inside the section stays
    }
    const ContenuProgramme sans = lirecontenu(textetravail(0, {"x=1\r\n"}, nullptr));
    EXPECT_FALSE(sans.avecinterface);
    EXPECT_TRUE(sans.interface.empty());
    const ContenuProgramme vide = lirecontenu(" 0 \r\n 0 \r\nfin\r\n");
    EXPECT_EQ(vide.nombre, 0);
    EXPECT_TRUE(vide.scripts.empty());
    // A number beyond 16 bits stays run-only.
    EXPECT_EQ(lirecontenu(" 99999 \r\n 0 \r\nfin\r\n").marque, 32767);
    // LF lines and a cut text give what they hold.
    EXPECT_EQ(lirecontenu(" 5 \n 2 \n").nombre, 2);
    EXPECT_TRUE(lirecontenu(" 5 \n 2 \n").scripts.empty());
    const ContenuProgramme lf = lirecontenu(" 0 \n 0 \nitf\n 2 \nfin\n");
    EXPECT_EQ(lf.interface, (std::vector<std::string>{" 2 "}));
}

// A program installed from a site names it in its data folder; one made
// here has none.
TEST_F(Programme, TheSiteAProgramCameFrom)
{
    const std::string jeu = dossier + "\\jeu.bin";
    EXPECT_EQ(sitedorigine(jeu), "");
    fichiers::creerChemin(dossier + "\\jeu-ddn");
    EXPECT_EQ(sitedorigine(jeu), "");
    fichiers::ecrire(dossier + "\\jeu-ddn\\origine.txt", " ftp://site.exemple/data \r\n");
    EXPECT_EQ(sitedorigine(jeu), "ftp://site.exemple/data");
}

TEST_F(Programme, NamesAndMarks)
{
    EXPECT_EQ(nomfichierprogramme("Essai.BIN"), "essai.bin");
    EXPECT_EQ(nomfichierprogramme(" essai "), "essai.bin");
    EXPECT_EQ(nomprogramme("Essai.BIN"), "essai");
    EXPECT_EQ(nomprogramme("Jeu"), "jeu");
    EXPECT_EQ(dossierdonneesprogramme("C:\\a\\jeu.bin"), "C:\\a\\jeu-ddn");
    for (int i = 0; i < 20000; ++i) {
        const int16_t ouvert = tirermarque(false);
        const int16_t ferme = tirermarque(true);
        ASSERT_TRUE(ouvert >= 0 && ouvert <= 15999) << ouvert;
        ASSERT_TRUE(ferme >= 16001 && ferme <= 32000) << ferme;
    }
}

TEST_F(Programme, StoreWritesOnePackedStreamOfTheStore)
{
    videdeclarations();
    ASSERT_TRUE(installer({"!\tpremier\r\nx = 1\r\n", "!\tsecond\r\n\tLOOP(A, 2)\r\n\tENDLOOP(A)\r\n"}));
    tabcmdutil[0][2] = "SECOND";
    const std::string cible = dossier + "\\jeu.bin";
    ASSERT_TRUE(ecrireprogramme(cible, 0, 2, nullptr));
    EXPECT_FALSE(fichiers::existe(fichiertravail()));
    std::string paquet, texte;
    ASSERT_TRUE(fichiers::lire(cible, paquet));
    ASSERT_GE(paquet.size(), 2u);
    EXPECT_EQ(uint8_t(paquet[0]), 0x78);
    EXPECT_EQ(uint8_t(paquet[1]), 0xDA);
    ASSERT_TRUE(packer::decompresserOctets(paquet, texte));
    EXPECT_EQ(texte, textetravail(0, listings(), nullptr));
    EXPECT_NE(texte.find("\t#32#(A"), std::string::npos) << texte;

    // Read back and compiled again: the same scripts and declarations.
    const std::vector<std::string> avant = listings();
    std::string travail;
    ASSERT_TRUE(deballer(cible, travail));
    EXPECT_FALSE(fichiers::existe(fichiertravail()));
    reinitialisermoteur(0);
    const ContenuProgramme c = lirecontenu(travail);
    EXPECT_EQ(compilerscripts(c), 0);
    EXPECT_EQ(listings(), avant);
    EXPECT_EQ(tabcmdutil[0][2], "SECOND");
}

TEST_F(Programme, FailuresLeaveTheTargetAsItWas)
{
    ASSERT_TRUE(installer({"x=1\r\n"}));
    const std::string cible = dossier + "\\jeu.bin";
    ASSERT_TRUE(fichiers::ecrire(cible, "ancien"));
    // No temporary folder can be made: nothing is written.
    const std::string temporaire = dossiertemporaire;
    ASSERT_TRUE(fichiers::ecrire(dossier + "\\fichier", "x"));
    dossiertemporaire = dossier + "\\fichier\\temp";
    EXPECT_FALSE(ecrireprogramme(cible, 0, 1, nullptr));
    dossiertemporaire = temporaire;
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(cible, contenu));
    EXPECT_EQ(contenu, "ancien");

    // Damaged packed input is refused; no work file comes out of it.
    std::string paquet;
    ASSERT_TRUE(packer::compresserOctets(std::string(500, 'a'), paquet));
    for (const std::string& abime :
         {std::string("ancien"), paquet.substr(0, paquet.size() - 3), paquet + "x"}) {
        ASSERT_TRUE(fichiers::ecrire(cible, abime));
        std::string travail = "reste";
        EXPECT_FALSE(deballer(cible, travail));
        EXPECT_TRUE(travail.empty());
        EXPECT_FALSE(fichiers::existe(fichiertravail()));
    }
    std::string travail;
    EXPECT_FALSE(deballer(dossier + "\\absent.bin", travail));
}

TEST_F(Programme, RunnersInstallEveryScriptOrNone)
{
    // Script 3 of 5 does not compile.
    const std::vector<std::string> bons = {"x=1\r\n", "y=2\r\n", "z=3\r\n", "t=4\r\n", "u=5\r\n"};
    std::vector<std::string> mauvais = bons;
    mauvais[2] = "x=1\r\nLOOP(A\r\n";
    const std::string bon = dossier + "\\bon.bin", faux = dossier + "\\faux.bin";
    for (const auto& [chemin, scripts] : {std::pair{bon, bons}, std::pair{faux, mauvais}}) {
        std::string paquet;
        ASSERT_TRUE(packer::compresserOctets(textetravail(16001, scripts, nullptr), paquet));
        ASSERT_TRUE(fichiers::ecrire(chemin, paquet));
    }

    Installation r = installerprogramme(bon);
    EXPECT_EQ(r.issue, Installation::Installe);
    EXPECT_EQ(r.marque, 16001); // a run-only program runs like any other
    EXPECT_EQ(r.nombre, 5);
    EXPECT_EQ(Vexo::nbscripts, 5);
    EXPECT_TRUE(fichiers::estDossier(dossier + "\\bon-ddn"));

    r = installerprogramme(faux);
    EXPECT_EQ(r.issue, Installation::Erreur);
    EXPECT_EQ(r.script, 3);
    EXPECT_NE(r.etat, 0);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(Vexo::finscripts, Vexo::zonescripts);
    EXPECT_FALSE(fichiers::existe(fichiertravail()));

    ASSERT_TRUE(installer({"x=1\r\n"}));
    EXPECT_EQ(installerprogramme(dossier + "\\absent.bin").issue, Installation::Absent);
    EXPECT_EQ(Vexo::nbscripts, 1); // nothing was done
    ASSERT_TRUE(fichiers::ecrire(faux, "pas un programme"));
    EXPECT_EQ(installerprogramme(faux).issue, Installation::Illisible);
    EXPECT_EQ(Vexo::nbscripts, 0);
}

// A program of 64 scripts, far over one piece of the packer: its scripts
// are listed on a few threads and packed in pieces, and it comes back as it
// was: the work text of the file is the one the listings make in order, and
// compiled again they list the same.
TEST_F(Programme, ALargeProgramStoresAndReopensAsItWas)
{
    videdeclarations();
    std::vector<std::string> textes;
    for (int i = 0; i < nbscriptsmax; ++i) {
        std::string t = "!\tscript " + std::to_string(i) + "\r\n";
        for (int k = 0; k < 40 + i / 2; ++k)
            t += "\tLOOP(A," + std::to_string(k) + ")\r\n\t\tv" + std::to_string(i) + "=v" +
                 std::to_string(i) + "+1\r\n\tENDLOOP(A)\r\n! #" + std::to_string(k) +
                 "\r\n\tMESSAGEBOX(A,#1)\r\n";
        textes.push_back(t);
    }
    ASSERT_TRUE(installer(textes));
    tabcmdutil[3][5] = "CINQ";
    const std::vector<std::string> avant = listings();
    const std::string cible = dossier + "\\gros.bin";
    ASSERT_TRUE(ecrireprogramme(cible, 0, nbscriptsmax, nullptr));
    std::string travail;
    ASSERT_TRUE(deballer(cible, travail));
    ASSERT_GT(travail.size(), 2u << 16); // three pieces at least
    EXPECT_EQ(travail, textetravail(0, avant, nullptr));

    tabcmdutil[3][5].clear();
    reinitialisermoteur(0);
    EXPECT_EQ(compilerscripts(lirecontenu(travail)), 0);
    EXPECT_EQ(listings(), avant);
    EXPECT_EQ(tabcmdutil[3][5], "CINQ");
}

// The example programs, stored by earlier versions, open and run; stored
// again and reopened, they list the same.
TEST_F(Programme, ExampleProgramsOfEarlierVersionsOpen)
{
    for (const char* nom : {"bonjour", "compteur", "dessin", "liste"}) {
        // Opened from a copy in the test's folder: opening a program makes
        // its data folder beside it, which the shipped folder must not get.
        std::string octets;
        ASSERT_TRUE(fichiers::lire(
            chemins::versWindows(QString(TARVO_SOURCE_DIR "/assets/user/default/exemples/") + nom + ".bin"),
            octets))
            << nom;
        const std::string chemin = dossier + "\\ancien-" + nom + ".bin";
        ASSERT_TRUE(fichiers::ecrire(chemin, octets)) << nom;
        std::string ancien;
        ASSERT_TRUE(deballer(chemin, ancien)) << nom;
        const Installation r = installerprogramme(chemin);
        ASSERT_EQ(r.issue, Installation::Installe) << nom;
        EXPECT_EQ(Vexo::nbscripts, r.nombre) << nom;
        const std::vector<std::string> avant = listings();
        const ContenuProgramme c = lirecontenu(ancien);
        const std::string cible = dossier + "\\" + nom + ".bin";
        ASSERT_TRUE(ecrireprogramme(cible, c.marque, r.nombre, c.avecinterface ? &c.interface : nullptr))
            << nom;
        ASSERT_EQ(installerprogramme(cible).issue, Installation::Installe) << nom;
        EXPECT_EQ(listings(), avant) << nom;
    }
}

// Work texts damaged at random: read without going past what they hold.
TEST_F(Programme, DamagedWorkTextsAreReadSafely)
{
    std::mt19937 hasard(2022);
    const std::string bon = textetravail(0, {"x=1\r\n", "\tLOOP(A)\r\n", "#0# #31#(\r\n"}, nullptr);
    const std::string pieces[] = {" -5 ",  " 99999999999 ", "\r\n", "\n",  "#",
                                  "#31#(", "itf",           "fin",  " 2 ", "x"};
    for (int essai = 0; essai < 3000; ++essai) {
        std::string t = bon;
        for (int k = std::uniform_int_distribution<int>(1, 6)(hasard); k > 0; --k) {
            const std::size_t p = std::uniform_int_distribution<std::size_t>(0, t.size())(hasard);
            if (hasard() % 2)
                t.insert(p, pieces[hasard() % std::size(pieces)]);
            else
                t.erase(p, hasard() % 8);
        }
        const ContenuProgramme c = lirecontenu(t);
        EXPECT_LE(c.scripts.size(), t.size());
    }
}
