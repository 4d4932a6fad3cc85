// A record added at the end of its table file, and its fields written by
// the statement right after, go by roads of their own: the same programs
// run on those roads and on the general ones leave the same variables, the
// same key caches and the same table files byte for byte, whether the roads
// of their own are taken or must not be (the key already there, the record
// removed or another table written between, the table kept open, the file
// changed by another writer, a disk that fills up part-way).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "script/database/transfer/essaistransfert.h"
#include "script/database/transfer/transfert.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// A database "db" made anew: table t (record length 20) of fields nom
// (text), age (number) and ville (text) with record k1; table u (record
// length 16) of two text fields with record u1.
const std::string debut =
    "KERVA(A, 1, n)\nKERVA(B, 1, db, r)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\n"
    "KERVA(M, db, t, nom, r)\nKERVA(N, db, t, age, 0, 0, 0, r)\nKERVA(M, db, t, ville, r)\n"
    "KERVA(G, 0, db, u, 16, r)\nKERVA(M, db, u, x, r)\nKERVA(M, db, u, y, r)\n"
    "KERVATRANSFER(A, 1, db, t, k1, r)\nKERVATRANSFER(A, 1, db, u, u1, r)\n";

// Reads after the changes, through the bytes the files keep.
const std::string relire = "KERVATRANSFER(N, db, t, k1, l1$, l)\nKERVATRANSFER(N, db, t, k2, l2$, l)\n"
                           "KERVATRANSFER(N, db, t, k3, l3$, l)\nKERVATRANSFER(N, db, t, k4, l4$, l)\n"
                           "KERVATRANSFER(B, db, t, nt)\nKERVATRANSFER(N, db, u, u2, m2$, l)\n"
                           "KERVATRANSFER(B, db, u, nu)\n";

// The key caches of the tables.
std::string caches()
{
    std::string s;
    for (const Vexo2::EntreeBase& b : Vexo2::catbases)
        for (const Vexo2::EntreeTable& t : b.tables) {
            s += t.nom + ":" + std::to_string(t.nbfiches);
            for (std::size_t i = 0; i < t.cles.size(); ++i)
                s += " " + t.cles[i] + "@" + std::to_string(t.emplacements[i]);
            s += "\n";
        }
    return s;
}

struct CasDirect {
    const char* nom;
    std::string premier;                           // run after `debut`, in the same run
    std::function<void(const std::string&)> entre; // done to t's file between the two runs
    std::string second;                            // the second run
    uint64_t ajouts, ecritures;                    // its statements on the roads of their own
};

class TransfertDirect : public essaistransfert::Fixture
{
protected:
    void TearDown() override
    {
        Vexo2::ajoutsdirects = true;
        essaistransfert::Fixture::TearDown();
    }
    // Runs a case on one road, the disk filling up after `place` more bytes
    // in its second run (-1: no limit); the state it leaves, and how many of
    // its second run's statements took the roads of their own.
    essais::Instantane executer(const CasDirect& c, bool directs, int64_t place, Vexo2::ComptesDirects& pris)
    {
        Vexo2::viderbases();
        Vexo2::ajoutsdirects = directs;
        EXPECT_EQ(essais::compiler({debut + c.premier}), 0) << c.nom;
        essais::remettreadepart();
        Vexo::executer(10, 1);
        if (c.entre)
            c.entre(chemins::versLocal(racine() + "db\\t.tab").toStdString());
        EXPECT_EQ(essais::compiler({c.second + relire}), 0) << c.nom;
        essais::remettreadepart();
        const Vexo2::ComptesDirects avant = Vexo2::comptesdirects;
        fichierfixe::essai.disquePleinApres = place;
        Vexo::executer(10, 1);
        fichierfixe::essai.disquePleinApres = -1;
        pris.ajouts = Vexo2::comptesdirects.ajouts - avant.ajouts;
        pris.ecritures = Vexo2::comptesdirects.ecritures - avant.ecritures;
        essais::Instantane e = essais::prendre();
        e.noter("t.tab", octets("db\\t.tab"));
        e.noter("u.tab", octets("db\\u.tab"));
        for (const char* nom : {"v", "w", "x"})
            e.noter(nom, octets("db\\" + std::string(nom) + ".tab"));
        e.noter("caches", caches());
        return e;
    }
};

const std::string ajoutsetchamps =
    "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(O, db, t, k2, x|2|y, b)\n"
    "KERVATRANSFER(A, 1, db, t, k3, c)\nKERVATRANSFER(O, db, t, k3, u|3.5|v, d)\n";
const std::string quatreetcinq = "KERVATRANSFER(A, 1, db, t, k4, a)\nKERVATRANSFER(O, db, t, k4, p|4|q, b)\n"
                                 "KERVATRANSFER(A, 1, db, t, k5, c)\nKERVATRANSFER(O, db, t, k5, p|5|q, d)\n";

void ecrireen(const std::string& chemin, std::streamoff pos, const std::string& octets)
{
    std::fstream s(chemin, std::ios::binary | std::ios::in | std::ios::out);
    s.seekp(pos);
    s.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::vector<CasDirect> casdirects()
{
    return {
        {"ajouts suivis de leurs champs", "", nullptr, ajoutsetchamps, 2, 2},
        {"dans le premier run aussi", ajoutsetchamps, nullptr, quatreetcinq, 2, 2},
        {"cle deja presente, cle d'une autre casse, fiche refusee", "", nullptr,
         "KERVATRANSFER(A, 1, db, t, k1, a)\nKERVATRANSFER(O, db, t, k1, p|1|q, b)\n"
         "KERVATRANSFER(A, 1, db, t,  K2 , c)\nKERVATRANSFER(O, db, t, K2, p|2|q, d)\n"
         "KERVATRANSFER(A, 1, db, t, k3, e)\nKERVATRANSFER(O, db, t, k3, p|3, f)\n"
         "KERVATRANSFER(O, db, t, k3, p|3|q, g)\n",
         2, 0},
        {"noms d'une autre casse, d'une autre table", "", nullptr,
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(O, db, u, k2, p|q|r, b)\n"
         "KERVATRANSFER(A, 1, db, t, k3, c)\nKERVATRANSFER(O,  DB , T, k3, p|3|q, d)\n"
         "KERVATRANSFER(A, 1, db, t, k4, e)\nKERVATRANSFER(O, db, t, k4 , p|4|q, f)\n",
         3, 2},
        {"fiche retiree ou table lue entre l'ajout et ses champs", "", nullptr,
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(A, 0, db, t, k2, b)\n"
         "KERVATRANSFER(O, db, t, k2, p|2|q, c)\nKERVATRANSFER(A, 1, db, t, k3, d)\n"
         "KERVATRANSFER(B, db, t, e)\nKERVATRANSFER(O, db, t, k3, p|3|q, f)\n",
         2, 0},
        {"une autre table ecrite entre", "", nullptr,
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(A, 1, db, u, u2, b)\n"
         "KERVATRANSFER(O, db, t, k2, p|2|q, c)\nKERVATRANSFER(O, db, u, u2, w|v, d)\n"
         "KERVATRANSFER(A, 1, db, u, u3, e)\nKERVATRANSFER(O, db, u, u3, z|y, f)\n",
         3, 1},
        // An add after an add or a write on the same names takes the table
        // and its file from the statement before, unless something else ran.
        {"catalogue relu entre", "", nullptr,
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVA(A, 1, n)\nKERVATRANSFER(A, 1, db, t, k3, b)\n"
         "KERVATRANSFER(O, db, t, k3, p|3|q, c)\nKERVATRANSFER(A, 1, db, t, k4, d)\n",
         3, 1},
        {"table neuve remplie d'un coup", "", nullptr,
         "KERVA(G, 0, db, v, 20, r)\nKERVA(M, db, v, a, r)\nKERVA(N, db, v, b, 0, 0, 0, r)\n"
         "KERVATRANSFER(A, 1, db, v, a1, a)\nKERVATRANSFER(O, db, v, a1, p|1, b)\n"
         "KERVATRANSFER(A, 1, db, v, a2, c)\nKERVATRANSFER(O, db, v, a2, p|2, d)\n"
         "KERVATRANSFER(A, 1, db, v, a3, e)\nKERVATRANSFER(A, 1, db, v, a4, f)\nKERVATRANSFER(O, db, v, a4, "
         "p|4, g)\n"
         "KERVATRANSFER(N, db, v, a1, n1$, h)\nKERVATRANSFER(N, db, v, a3, n3$, i)\n",
         4, 2},
        // Tables whose new records take as many bytes, of slots of another
        // length: a long key of one, short ones of the other in turn.
        {"deux tables de records aussi longs", "", nullptr,
         "KERVA(G, 0, db, w, 40, r)\nKERVA(N, db, w, a, 0, 0, 0, r)\n"
         "KERVA(G, 0, db, x, 20, r)\nKERVA(M, db, x, a, r)\nKERVA(N, db, x, b, 0, 0, 0, r)\n"
         "KERVATRANSFER(A, 1, db, w, une cle bien plus longue que vingt, a)\nKERVATRANSFER(A, 1, db, x, x1, "
         "b)\n"
         "KERVATRANSFER(A, 1, db, w, une autre cle aussi longue que ca, c)\n"
         "KERVATRANSFER(O, db, w, une autre cle aussi longue que ca, 5, e)\nKERVATRANSFER(A, 1, db, x, x2, "
         "d)\n",
         4, 0},
        {"table gardee ouverte", "", nullptr,
         "m = 1\nKERVATRANSFER(Y, db, t, m)\nKERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(O, db, t, k2, "
         "p|2|q, "
         "b)\n"
         "m = 0\nKERVATRANSFER(Y, db, t, m)\nKERVATRANSFER(A, 1, db, t, k3, c)\nKERVATRANSFER(O, db, t, k3, "
         "p|3|q, "
         "d)\n",
         2, 1},
        // Another writer between the runs: bytes past the last record (a
        // few, then as far as the next record's slots), a count that the
        // cache does not hold, a file cut short, a file put in place of the
        // old one.
        {"octets de trop avant la fiche suivante", ajoutsetchamps,
         [](const std::string& t) { std::ofstream(t, std::ios::binary | std::ios::app) << "abcdefg"; },
         quatreetcinq, 2, 2},
        {"octets de trop dans la fiche suivante", ajoutsetchamps,
         [](const std::string& t) {
             std::ofstream(t, std::ios::binary | std::ios::app) << "abcdefghijklmnopqrstuvwxyz0123";
         },
         quatreetcinq, 1, 1},
        {"compte change par un autre", ajoutsetchamps,
         [](const std::string& t) {
             ecrireen(t, 0, {"\x02\x00", 2});
         },
         quatreetcinq, 1, 1},
        {"fichier coupe par un autre", ajoutsetchamps,
         [](const std::string& t) { std::filesystem::resize_file(t, std::filesystem::file_size(t) - 5); },
         quatreetcinq, 2, 2},
        // The files that stay open closed by the host with no event counted
        // (the count set back so that the run's start is not one either):
        // the next add opens its file again.
        {"fichiers fermes sans evenement", ajoutsetchamps,
         [](const std::string&) {
             Vexo2::liberergardes();
             Vexo::evenementsexternes = Vexo2::dernierajout.vu - 1;
         },
         quatreetcinq, 2, 2},
        {"fichier remplace par un autre", ajoutsetchamps,
         [](const std::string& t) {
             std::filesystem::copy_file(t, t + ".copie");
             ecrireen(t + ".copie", 22, "K");
             std::filesystem::rename(t + ".copie", t);
         },
         quatreetcinq, 2, 2},
    };
}

TEST_F(TransfertDirect, MemeEtatEtMemeFichierQueLaRouteGenerale)
{
    // The first run of the process leaves bytes that every later run finds.
    ASSERT_EQ(essais::lancer({debut}), 0);
    for (const CasDirect& c : casdirects()) {
        Vexo2::ComptesDirects pris[2];
        const essais::Instantane general = executer(c, false, -1, pris[0]);
        const essais::Instantane direct = executer(c, true, -1, pris[1]);
        EXPECT_EQ(essais::differences(general, direct), "") << c.nom;
        EXPECT_EQ(pris[0].ajouts + pris[0].ecritures, 0u) << c.nom;
        EXPECT_EQ(pris[1].ajouts, c.ajouts) << c.nom;
        EXPECT_EQ(pris[1].ecritures, c.ecritures) << c.nom;
    }
}

// The disk fills up after every number of bytes the adds and writes of the
// second run can need, each write failing whole or part-way: both roads
// undo the same and leave the same.
TEST_F(TransfertDirect, DisquePleinCommeLaRouteGenerale)
{
    ASSERT_EQ(essais::lancer({debut}), 0);
    const CasDirect c{"disque plein",
                      "",
                      nullptr,
                      ajoutsetchamps + "KERVATRANSFER(A, 1, db, t, k4, e)\n"
                                       "KERVATRANSFER(O, db, t, k4, abcdefghijklmnopqrstu|4|q, f)\n",
                      3,
                      3};
    bool entiers = false;
    bool echecs = false;
    for (int64_t place = 0; place <= 260; ++place) {
        Vexo2::ComptesDirects pris[2];
        const essais::Instantane general = executer(c, false, place, pris[0]);
        const essais::Instantane direct = executer(c, true, place, pris[1]);
        ASSERT_EQ(essais::differences(general, direct), "") << "place " << place;
        EXPECT_GT(pris[1].ajouts, 0u) << "place " << place;
        echecs = echecs || pris[1].ajouts + pris[1].ecritures < 6;
        entiers = entiers || pris[1].ajouts + pris[1].ecritures == 6;
    }
    // Some budgets left the roads of their own untaken after a failure, the
    // largest none.
    EXPECT_TRUE(echecs);
    EXPECT_TRUE(entiers);
}

} // namespace
