// KERVATRANSFER A and O run from their decoded form leave what the handler
// leaves from the bytes alone: the same variables and decoder state, and
// the same table file byte for byte, for operands of each shape the
// decoded form takes (literals, variables, spaces and capitals, modes out
// of range, refused keys and texts) and for those it leaves to the handler.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/database/transfer/essaistransfert.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_forme.h"

namespace
{

class Decodees : public essaistransfert::Fixture
{
protected:
    void TearDown() override
    {
        Vexo::activerdecodage(true);
        essaistransfert::Fixture::TearDown();
    }
};

// A database "db" made anew (the one the run before left deleted) with
// table "t" (record length 20): fields nom (text), age (number), ville
// (text), and record k1.
const std::string debutdecode =
    "KERVA(A, 1, n)\nKERVA(B, 1, db, r)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\n"
    "KERVA(M, db, t, nom, r)\nKERVA(N, db, t, age, 0, 0, 0, r)\n"
    "KERVA(M, db, t, ville, r)\nKERVATRANSFER(A, 1, db, t, k1, r)\n";

// The statements of script 10's form of the decoded kind among the
// KERVATRANSFER letters. (The cases end with A or O: the decoder's state
// compared is the one their last statement leaves.)
long transfertsdecodes()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
    if (!f)
        return -1;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee &&
               e.code == Module1::octetinstr(Vexo::Instr::KERVATRANSFER);
    });
}

struct CasDecode {
    const char* nom;
    std::string source;
    long decodees; // statements of the decoded kind, those of debutdecode included
};

TEST_F(Decodees, MemeEtatEtMemeFichierQueLesOctets)
{
    // The first run of the process leaves bytes that every later run finds:
    // one run first, so that both roads start from the same memory.
    ASSERT_EQ(essais::lancer({debutdecode}), 0);
    const CasDecode cas[] = {
        {"ajouts et fiches par litteraux",
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(O, db, t, k2, x|2|y, b)\n"
         "KERVATRANSFER(N, db, t, k2, f$, e)\n"
         "KERVATRANSFER(A, 1,  DB , T ,  K3  , c)\nKERVATRANSFER(O, db, t,  k3 ,  u|3.5|v , d)\n",
         5},
        {"variables, modes et cles refusees",
         "b$(X, Db)\nc$(X, K4)\nm = 0.9\nKERVATRANSFER(A, m, b$, t, c$, a)\n"
         "KERVATRANSFER(A, 1, db, t, k4, b)\nKERVATRANSFER(A, 7, db, t, , c)\nKERVATRANSFER(A, 7, db, t, k7, "
         "j)\n"
         "KERVATRANSFER(A, 1, db, absente, k5, d)\nKERVATRANSFER(A, 1, autre, t, k5, e)\n"
         "KERVATRANSFER(A, 0, db, t, k1, f)\nKERVATRANSFER(A, 0, db, t, k1, g)\n"
         "KERVATRANSFER(B, db, t, i)\nKERVATRANSFER(A, -3, db, t,  k6 , h)\n",
         10},
        {"fiches refusees ou d'une autre cle",
         "KERVATRANSFER(A, 1, db, t, k2, a)\nKERVATRANSFER(O, db, t, K2, p|1, b)\n"
         "KERVATRANSFER(O, db, t, k2, p|1|q|r, c)\nKERVATRANSFER(O, db, t, absente, p|1|q, d)\n"
         "KERVATRANSFER(O, db, t, k1, p|1|q, e)\nKERVATRANSFER(O, db, t, K2, P|2|Q, f)\n"
         "KERVATRANSFER(N, db, t, k1, g$, g)\nKERVATRANSFER(N, db, t, k2, h$, h)\n",
         7},
        // The names of an add read once while their bytes stay the same: a
        // variable's text changed to another table's name as long, or to
        // one of another case, literals of two tables in turn.
        {"noms d'une variable qui change, deux tables tour a tour",
         "KERVA(G, 0, db, u, 20, r)\nKERVA(M, db, u, x, r)\n"
         "n$(X, t)\nKERVATRANSFER(A, 1, db, n$, k2, a)\nn$(X, u)\nKERVATRANSFER(A, 1, db, n$, u2, b)\n"
         "n$(X, T)\nKERVATRANSFER(A, 1, db, n$, k3, c)\nn$(X, u)\nKERVATRANSFER(A, 1, db, n$, k4, d)\n"
         "KERVATRANSFER(A, 1, db, t, k5, e)\nKERVATRANSFER(A, 1, db, u, k6, f)\n"
         "KERVATRANSFER(A, 1, db, u, k5, g)\nKERVATRANSFER(A, 1, db, t, k6, h)\n",
         9},
        // A numeric variable where a text goes: the statement is of the
        // decoded kind, but its run goes to the handler (which reads the
        // number as its text).
        {"formes laissees au gestionnaire",
         "x = 12\nKERVATRANSFER(A, 1, db, t, x, a)\nKERVATRANSFER(O, db, t, x, 1|2|3, b)\n"
         "KERVATRANSFER(A, 1, db, t, 13, c)\nKERVATRANSFER(O, db, t, 13, 4|5|6, d)\n"
         "KERVATRANSFER(N, db, t, 12, f$, e)\nKERVATRANSFER(N, db, t, 13, g$, f)\n",
         5},
    };
    for (const CasDecode& c : cas) {
        essais::Instantane etats[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo2::viderbases();
            Vexo::activerdecodage(chemin == 1);
            ASSERT_EQ(essais::compiler({debutdecode + c.source}), 0) << c.nom;
            essais::remettreadepart();
            Vexo::executer(10, 1);
            etats[chemin] = essais::prendre();
            etats[chemin].noter("u", octets("db\\u.tab"));
            etats[chemin].noter("fichier", octets("db\\t.tab"));
            if (chemin == 1) {
                EXPECT_EQ(transfertsdecodes(), c.decodees) << c.nom;
            }
        }
        Vexo::activerdecodage(true);
        EXPECT_EQ(essais::differences(etats[0], etats[1]), "") << c.nom;
        EXPECT_FALSE(etats[1].valeurs.back().second.empty()) << c.nom;
    }
}

} // namespace
