/*
 * Runs small programs of database statements on a temporary program folder, then checks the
 * variables they answer in and the bytes left on disk. Most tests start from the program in base,
 * take a picture of the root with arbre, run further statements and compare the two pictures. They
 * cover backup and restore, archive management, archives with entries leading out of the folder,
 * injected write failures, copies and the reset at the end of a run. The last test runs one long
 * program over randomly damaged files. Answers are read after lancer returns, so a later run can
 * overwrite a variable of the same name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include "common/dossiers.h"
#include "platform/fs/packer.h"
#include "script/database/catalogue/essaisbases.h"
#include "script/database/details/details.h"
#include "script/database/tools/tools.h"
#include "script/database/transfer/transfer.h"
#include "script/instructions/zim.h"

namespace
{

using essaisbases::court;

// Database db: table t (record length 30) with a text field, a number
// field, a picture field and a detail field; two records, one detail row;
// table u, empty.
const std::string base =
    "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 30, r)\nKERVA(G, 0, db, u, 25, r)\n"
    "KERVA(M, db, t, nom, r)\nKERVA(N, db, t, age, 1, 0, 0, r)\nKERVA(P, db, t, photo, 20, 30, r)\n"
    "KERVA(O, 5, db, t, d, r)\n"
    "KERVATRANSFER(A, 1, db, t, k1, r)\nKERVATRANSFER(A, 1, db, t, k2, r)\n"
    "KERVATRANSFER(G, db, t, nom, k1, Dupont, r)\nKERVATRANSFER(K, db, t, age, k2, 41, r)\n"
    "KERVATABLES(A, db, t, d, k1, c, r)\nKERVATABLES(I, 0, db, t, d, k1, l1, r)\n"
    "KERVATABLES(N, db, t, d, k1, c, l1, Ligne, r)\n";

class Outils : public essaisbases::Fixture
{
protected:
    // The detail caches and the archive list are globals that would otherwise carry over from the
    // previous test, so they are refreshed once the base fixture has set up its folder.
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerinstructionsbases();
        Vexo2::viderdetails();
        Vexo2::listerarchives();
    }
    // Every file under the root (archives aside), by relative path.
    std::map<std::string, std::string> arbre()
    {
        std::map<std::string, std::string> a;
        parcourir(racine(), "", a);
        return a;
    }
    void parcourir(const std::string& dossier, const std::string& prefixe,
                   std::map<std::string, std::string>& a)
    {
        // dossier must end with a backslash, since names are appended directly. Folders get a key
        // ending in a backslash and an empty value, so an empty folder that appears or vanishes
        // also shows in a comparison.
        for (const std::string& n : fichiers::lister(dossier)) {
            const std::string chemin = dossier + n;
            // A backup creates this folder between two pictures; counting it would make them
            // differ although the databases are the same.
            if (n == "-Archives-")
                continue;
            if (fichiers::estDossier(chemin)) {
                a[prefixe + n + "\\"] = "";
                parcourir(chemin + "\\", prefixe + n + "\\", a);
            } else {
                fichiers::lire(chemin, a[prefixe + n]);
            }
        }
    }
    // A .zim archive holding the given entries (name, bytes).
    static std::string archive(const std::vector<std::pair<std::string, std::string>>& entrees)
    {
        // Layout: a short, the entry count on 4 bytes, then for each entry the name length, the
        // name, the packed size on 4 bytes and the packed bytes, closed by an entry of zero length
        // and zero size. Names are written as given, so a test can build paths that lead out of
        // the folder.
        std::string z = court(4);
        const int32_t n = static_cast<int32_t>(entrees.size());
        z.append(reinterpret_cast<const char*>(&n), 4);
        for (const auto& [nom, contenu] : entrees) {
            std::string paquet;
            packer::compresserOctets(contenu, paquet);
            const int32_t d = static_cast<int32_t>(paquet.size());
            z += court(static_cast<int16_t>(nom.size())) + nom;
            z.append(reinterpret_cast<const char*>(&d), 4);
            z += paquet;
        }
        const int32_t zero = 0;
        z += court(0);
        z.append(reinterpret_cast<const char*>(&zero), 4);
        return z;
    }
};

TEST_F(Outils, SauvegardeSuppressionRestaurationRendentLeMemeArbre)
{
    ASSERT_EQ(lancer(base), 0);
    // The length 7 is given because the third byte is zero; without it the string would stop after
    // two bytes.
    fichiers::ecrire(racine() + "db\\t\\photo1.jpg", std::string("\xff\xd8\x00jpeg", 7));
    // An empty folder has no file to carry it, so this checks that the archive records folders
    // too.
    fichiers::creerDossier(racine() + "db\\vide");
    const auto avant = arbre();
    // The backup names the database DB though it was created as db, and C is asked for index -3,
    // which is expected to give the first archive.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATOOLS(A, DB, a)\nKERVA(B, 1, db, b)\nKERVATOOLS(B, c)\n"
                     "KERVATOOLS(C, -3, nom$, d)\nKERVA(D, e)\n"),
              0);
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_EQ(nombre("b"), 1);
    EXPECT_EQ(nombre("c"), 1);
    EXPECT_EQ(texte("nom$"), "db");
    EXPECT_EQ(nombre("e"), 0);
    EXPECT_FALSE(fichiers::existe(racine() + "db"));
    // The archives are listed again before the restore, which accepts listed names only.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATOOLS(B, c)\nKERVATOOLS(D, db, a)\nKERVA(D, e)\n"), 0);
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_EQ(nombre("e"), 1);
    EXPECT_EQ(arbre(), avant);
}

TEST_F(Outils, ArchivesRenommeesExporteesImportees)
{
    // One archive goes through the whole chain: made as db, renamed db2, exported, imported as
    // db3, then deleted.
    ASSERT_EQ(lancer(base + "KERVATOOLS(A, db, a)\nKERVATOOLS(H, db, db2, b)\nKERVATOOLS(H, db2, db2, c)\n"
                            "KERVATOOLS(C, 0, x$, d)\nKERVATOOLS(I, db2, TEMP:\\copie, e)\n"
                            "KERVATOOLS(J, TEMP:\\copie, db2, f)\nKERVATOOLS(J, TEMP:\\copie, db3, g)\n"
                            "KERVATOOLS(B, h)\nKERVATOOLS(G, db3, i)\nKERVATOOLS(G, db3, j)\n"),
              0);
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_EQ(nombre("b"), 1);
    // Renaming db2 to itself is refused.
    EXPECT_EQ(nombre("c"), 0);
    EXPECT_EQ(texte("x$"), "db2");
    EXPECT_EQ(nombre("e"), 1);
    // The program gave the path without an extension; the export added ".zim", and the import does
    // the same to its source.
    EXPECT_TRUE(fichiers::estFichier(dossier + "\\copie.zim"));
    // db2 is already an archive, so the import under that name is refused, while db3 is free.
    EXPECT_EQ(nombre("f"), 0);
    EXPECT_EQ(nombre("g"), 1);
    // db2 and db3, counted by a fresh listing.
    EXPECT_EQ(nombre("h"), 2);
    EXPECT_EQ(nombre("i"), 1);
    // The second deletion finds the name still listed but its file gone.
    EXPECT_EQ(nombre("j"), 0);
}

TEST_F(Outils, ArchiveQuiSortDuDossierRefusee)
{
    ASSERT_EQ(lancer(base), 0);
    const auto avant = arbre();
    // A parent folder, an absolute path, a path that enters a folder and then climbs above it, and
    // a drive letter.
    for (const char* mauvais : {"..\\dehors.txt", "\\absolu.txt", "t\\..\\..\\..\\dehors.txt", "c:\\x.txt"}) {
        // The first entry is a genuine descriptor, so the refusal can come only from the second
        // name.
        const std::string z = archive({{"-base-.bnx", octets("db.bnx")}, {mauvais, "intrus"}});
        fichiers::ecrire(dossier + "\\mauvais.zim", z);
        fichiers::creerDossier(racine() + "-Archives-");
        // Written straight into the archive folder, past the import check, so that the restore has
        // to refuse it by itself.
        fichiers::ecrire(racine() + "-Archives-\\db.zim", z);
        // B runs before D so that db is listed; otherwise D would answer 0 without looking inside
        // the archive.
        ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATOOLS(J, TEMP:\\mauvais.zim, autre, a)\nKERVATOOLS(B, c)\n"
                         "KERVATOOLS(D, db, b)\n"),
                  0);
        EXPECT_EQ(nombre("a"), 0) << mauvais;
        EXPECT_EQ(nombre("b"), 0) << mauvais;
        EXPECT_FALSE(fichiers::existe(racine() + "-Archives-\\autre.zim"));
        // Where "..\dehors.txt" would land: one level above the database folder is the root.
        EXPECT_FALSE(fichiers::existe(racine() + "dehors.txt"));
        // Where the third name would land: from the database folder, t and three steps up lead
        // past the root to prog-ddn.
        EXPECT_FALSE(fichiers::existe(dossier + "\\prog-ddn\\dehors.txt"));
        EXPECT_EQ(arbre(), avant) << mauvais;
    }
}

TEST_F(Outils, EchecsInjectesLaissentArchiveEtBase)
{
    ASSERT_EQ(lancer(base + "KERVATOOLS(A, db, a)\n"), 0);
    ASSERT_EQ(nombre("a"), 1);
    const std::string zim = octets("-Archives-\\db.zim");
    // Changing a record after the backup makes the database differ from its archive, so a restore
    // or a new backup that went through would show in the comparisons below.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(G, db, t, nom, k2, Martin, r)\n"), 0);
    const auto avant = arbre();
    for (bool creation : {true, false}) {
        // Two failure switches, one on per round.
        fichierfixe::essai = {creation, !creation};
        ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATOOLS(B, c)\nKERVATOOLS(A, db, a)\nKERVATOOLS(D, db, b)\n"
                         "KERVA(C, db, neuve, d)\nKERVA(H, db, t, t2, e)\nKERVATOOLS(I, db, TEMP:\\x, f)\n"),
                  0);
        // Five answers are checked at once: backup, restore, the two KERVA statements and the
        // export must give 0.
        EXPECT_EQ(nombre("a") + nombre("b") + nombre("d") + nombre("e") + nombre("f"), 0) << creation;
        EXPECT_EQ(octets("-Archives-\\db.zim"), zim);
        EXPECT_EQ(arbre(), avant);
    }
}

TEST_F(Outils, CopiesDeBasesEtDeTables)
{
    // The name DB with spaces around it counts as db itself, so the first copy is refused. The
    // third fails because copie exists by then.
    ASSERT_EQ(
        lancer(base +
               "KERVATOOLS(K, db,  DB , a)\nKERVATOOLS(K, db, copie, b)\nKERVATOOLS(K, db, copie, c)\n"),
        0);
    EXPECT_EQ(octets("copie.bnx"), octets("db.bnx"));
    EXPECT_EQ(nombre("a"), 0);
    EXPECT_EQ(nombre("b"), 1);
    EXPECT_EQ(nombre("c"), 0);
    // Copies within a database and into another: u and, the second time, cible's t already exist,
    // so f and i are 0. The source table is also named T to check that case is ignored.
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(B, copie, t, d)\nKERVATOOLS(L, db, t, t2, "
                     "e)\nKERVATOOLS(L, db, t, u, f)\n"
                     "KERVA(T, db, t2, g)\nKERVA(B, 0, cible, r)\nKERVATOOLS(M, db, T, cible, h)\n"
                     "KERVATOOLS(M, db, t, cible, i)\nKERVATRANSFER(F, cible, t, nom, k1, v$, j)\n"
                     "KERVATABLES(M, cible, t, d, k1, c, l1, w$, k)\n"),
              0);
    EXPECT_EQ(nombre("d"), 0);
    EXPECT_EQ(nombre("e"), 1);
    EXPECT_EQ(nombre("f"), 0);
    // The four fields of t: nom, age, photo and d.
    EXPECT_EQ(nombre("g"), 4);
    EXPECT_EQ(nombre("h"), 1);
    EXPECT_EQ(nombre("i"), 0);
    // The field's text reads back in lower case although the program wrote Dupont, while the
    // detail text below keeps its capital.
    EXPECT_EQ(texte("v$"), "dupont");
    EXPECT_EQ(texte("w$"), "Ligne");
}

TEST_F(Outils, FinDeLExecutionVideLeCatalogue)
{
    ASSERT_EQ(lancer(base + "KERVATRANSFER(S, 0, db, t, nom, dupont, a, b)\n"), 0);
    // Runs the end-of-run steps, which must empty the root, the catalogue and the column cache but
    // leave the selection made by the S statement.
    Vexo::lancerfinexecution();
    EXPECT_TRUE(Vexo2::racinebases.empty());
    EXPECT_EQ(Vexo2::nbbases, 0);
    EXPECT_TRUE(Vexo2::nomcolonnes.empty());
    EXPECT_EQ(Vexo2::selection.nombre(), 1); // the selection lives on
    // D answers 0 before A has given the root and again after MANAGER, so the reset also works in
    // the middle of a run.
    ASSERT_EQ(lancer("KERVA(D, n)\nKERVA(A, 1, m)\nMANAGER(A, 4)\nKERVA(D, p)\n"), 0);
    EXPECT_EQ(nombre("n"), 0);
    EXPECT_EQ(nombre("m"), 1);
    EXPECT_EQ(nombre("p"), 0);
}

// Every letter of the four instructions on damaged descriptors, table files
// and detail files: each answers, none crashes.
TEST_F(Outils, FichiersAbimesAuHasard)
{
    ASSERT_EQ(lancer(base), 0);
    const std::string bnx = octets("db.bnx"), tab = octets("db\\t.tab");
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVATRANSFER(N, db, t, k1, f$, r)\n"), 0);
    const std::string f = texte("f$");
    // Takes what follows the last bar of the answer. Without a bar, rfind gives npos, and npos + 1
    // is 0, so the whole text is used.
    const std::string detail = "db\\t\\" + f.substr(f.rfind('|') + 1);
    const std::string tbl = octets(detail + ".tbl"), dtl = octets(detail + ".dtl");
    // Statements that delete fields or rename and copy tables and databases come last, so the
    // earlier ones meet the damaged files before the structure changes.
    const std::string programme =
        "KERVA(A, 1, n)\nKERVA(D, a)\nKERVA(E, 0, e$)\nKERVA(F, db, a)\nKERVA(I, db, a)\nKERVA(J, db, 0, "
        "e$)\n"
        "KERVA(K, db, t, a)\nKERVA(L, db, t, a)\nKERVA(T, db, t, a)\nKERVA(U, db, t, 1, e$)\nKERVA(V, db, t, "
        "nom, a)\n"
        "KERVA(W, db, t, age, a)\nKERVA(X, db, t, a)\nKERVA(Y, db, t, age, a, b)\nKERVA(Z, db, t, age, 1, 9, "
        "a)\n"
        "m = 1\nKERVATRANSFER(Y, db, t, m)\nKERVATRANSFER(B, db, t, a)\nKERVATRANSFER(C, db, t, 1, e$, a)\n"
        "KERVATRANSFER(D, db, t, k2, a)\nKERVATRANSFER(F, db, t, nom, k1, e$, a)\n"
        "KERVATRANSFER(G, db, t, nom, k1, x, a)\nKERVATRANSFER(H, 0, 0, 0, 1, e$, a)\n"
        "KERVATRANSFER(I, 0, 0, 0, 1, y, a)\nKERVATRANSFER(J, db, t, age, k2, b, a)\n"
        "KERVATRANSFER(K, db, t, age, k2, 3, a)\nKERVATRANSFER(L, 0, 0, 1, 1, b, a)\n"
        "KERVATRANSFER(M, 0, 0, 1, 0, 4, a)\nKERVATRANSFER(N, db, t, k1, e$, a)\nKERVATRANSFER(P, 0, 0, 1, "
        "e$, a)\n"
        "KERVATRANSFER(O, db, t, k1, a|1|b|c, a)\nKERVATRANSFER(Q, 0, 0, 0, a|1|b|c, a)\n"
        "KERVATRANSFER(R)\nKERVATRANSFER(S, 2, db, t, nom, a, a, b)\nKERVATRANSFER(T, 5, db, t, age, 0, a, "
        "b)\n"
        "KERVATRANSFER(U, 0, db, t, age, 0, 9, a, b)\nKERVATRANSFER(V, a)\nKERVATRANSFER(W, 0, e$, a)\n"
        "KERVATRANSFER(X, 0)\nKERVATRANSFER(E, db, t, k1, k7, a)\n"
        "KERVATABLES(E, db, t, d, k1, a)\nKERVATABLES(F, 0, e$, a)\nKERVATABLES(G, db, t, d, k1, c, a, b, "
        "c)\n"
        "KERVATABLES(K, db, t, d, k1, a)\nKERVATABLES(L, 0, e$)\nKERVATABLES(M, db, t, d, k1, c, l1, e$, a)\n"
        "KERVATABLES(N, db, t, d, k1, c, l1, v, a)\nKERVATABLES(O, db, t, d, k1, c, l1, a, b)\n"
        "KERVATABLES(Q, db, t, d, k1, l1, e$, a)\nKERVATABLES(R, db, t, d, k1, l1, a|b, a)\n"
        "KERVATABLES(I, 0, db, t, d, k1, l2, a)\nKERVATABLES(J, db, t, d, k1, l2, l3, a)\n"
        "KERVATABLES(I, 1, db, t, d, k1, l1, a)\nKERVATABLES(B, db, t, d, k1, z, 1, 0, 0, a)\n"
        "KERVATABLES(C, db, t, d, k1, c, a)\nKERVATRANSFER(A, 1, db, t, k3, a)\nKERVATRANSFER(A, 0, db, t, "
        "k1, a)\n"
        "KERVA(M, db, t, neuf, a)\nKERVA(R, db, t, nom, a)\nKERVA(S, db, t, age, ans, a)\n"
        "KERVA(H, db, t, t3, a)\nKERVA(G, 2, db, u, 40, a)\nKERVA(C, db, db4, a)\nKERVA(B, 2, db4, a)\n";
    // The seed is fixed, so the round number shown by a failure can be run again with the same
    // build.
    std::mt19937 hasard(20261217);
    auto abimer = [&hasard](std::string s) {
        // One to six damages, applied one after another to the same bytes.
        const int n = 1 + static_cast<int>(hasard() % 6);
        for (int k = 0; k < n; ++k) {
            switch (hasard() % 5) {
            case 0:
                // Cuts the file to a length below its present one, possibly to nothing.
                if (!s.empty())
                    s.resize(hasard() % s.size());
                break;
            case 1:
                if (!s.empty())
                    s[hasard() % s.size()] = static_cast<char>(hasard());
                break;
            case 2: {
                const int16_t v = static_cast<int16_t>(hasard());
                const std::size_t p = s.empty() ? 0 : hasard() % s.size();
                // Overwrites two bytes with a random short. On the last byte replace takes just
                // that one, so the file grows by one; an empty file receives both bytes.
                s.replace(std::min(p, s.size()), 2, court(v));
                break;
            }
            case 3:
                // Inserts one to eight copies of a byte, which shifts what follows.
                s.insert(s.empty() ? 0 : hasard() % s.size(),
                         std::string(1 + hasard() % 8, static_cast<char>(hasard())));
                break;
            default:
                // Fifteen characters likely in a text descriptor, so the damage can still read as
                // a number, a separator or a line end.
                if (!s.empty())
                    s[hasard() % s.size()] = "0123456789,-\"\r\n"[hasard() % 15];
                break;
            }
        }
        return s;
    };
    // Compiled once; the rounds below only run it again.
    ASSERT_EQ(essais::compiler({programme}), 0);
    fichierfixe::essai.sansSynchro = true;
    auto ecrire = [](const std::string& chemin, const std::string& octets) {
        std::ofstream(chemins::versLocal(chemin).toStdString(), std::ios::binary) << octets;
    };
    for (int i = 0; i < 2000; ++i) {
        // Without this, a round could work from the catalogue and detail tables cached by the
        // previous one instead of the files just written.
        Vexo2::viderbases();
        Vexo2::viderdetails();
        // About one round in three keeps the descriptor intact, and likewise the table file, so
        // that some rounds get as far as the damaged detail files, which are damaged in every
        // round.
        ecrire(racine() + "db.bnx", hasard() % 3 == 0 ? bnx : abimer(bnx));
        ecrire(racine() + "db\\t.tab", hasard() % 3 == 0 ? tab : abimer(tab));
        ecrire(racine() + detail + ".tbl", abimer(tbl));
        ecrire(racine() + detail + ".dtl", abimer(dtl));
        // The run state left by the previous round is cleared, or the next run could start as
        // already stopped.
        Vexo::etatexec = 0;
        Vexo::drapfin = 0;
        Vexo::executer(10, 1);
        // A statement may answer failure on damaged files, but it must not stop the program with
        // an error.
        ASSERT_EQ(Vexo::etatexec, 0) << "essai " << i;
        fichiers::supprimerFichier(racine() + "db4.bnx");
        Module1::supprimearbre(racine() + "db4");
        // The program renames t to t3; the folder goes back so that the next round writes where
        // its descriptor expects it.
        if (!fichiers::existe(racine() + "db\\t"))
            fichiers::renommer(racine() + "db\\t3", racine() + "db\\t");
        // If the folder was lost altogether it is made again, since the stream in ecrire does not
        // create folders.
        fichiers::creerChemin(racine() + "db\\t");
    }
}

} // namespace
