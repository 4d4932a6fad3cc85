// Test helpers of the object fields: a database "db" whose table "t"
// (slots of 40 bytes) has one field of every object kind and the records
// k1 and k2, the instructions installed, and the object files of the table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/fs/fichiers.h"
#include "script/database/catalogue/essaisbases.h"
#include "script/database/kerva/kerva.h"
#include "script/database/objects/objets.h"
#include "script/database/transfer/transfer.h"
#include "script/instructions/storage/stockage.h"

namespace essaisobjets
{

// Fields 0 texte (5), 1 tables (10), 2 liste (11), 3 vars (12), 4 son (8),
// 5 riche (6), 6 image (7, at most 200 x 200), 7 video (9).
inline const std::string base = "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 40, r)\n"
                                "KERVA(O, 0, db, t, texte, r)\nKERVA(O, 2, db, t, tables, r)\n"
                                "KERVA(O, 3, db, t, liste, r)\nKERVA(O, 4, db, t, vars, r)\n"
                                "KERVA(Q, 0, db, t, son, r)\nKERVA(O, 1, db, t, riche, r)\n"
                                "KERVA(P, db, t, image, 200, 200, r)\nKERVA(Q, 1, db, t, video, r)\n"
                                "KERVATRANSFER(A, 1, db, t, k1, r)\nKERVATRANSFER(A, 1, db, t, k2, r)\n";
// Reads the catalogue again in a later run.
inline const std::string relire = "KERVA(A, 1, n)\n";

class Fixture : public essaisbases::Fixture
{
protected:
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerinstructionsstockage();
        Vexo::installerhandler(Vexo::Instr::KERVA, Vexo2::execkerva);
        Vexo::installerhandler(Vexo::Instr::KERVATRANSFER, Vexo2::execkervatransfer);
        Vexo::installerhandler(Vexo::Instr::KERVAOBJECT, Vexo2::execkervaobject);
        Vexo::stockagesdepart();
        Vexo2::objets::essai = {};
        ASSERT_EQ(lancer(base), 0);
    }
    void TearDown() override
    {
        Vexo2::objets::essai = {};
        Vexo::stockagesdepart();
        essaisbases::Fixture::TearDown();
    }
    // The table's object folder and the names of the files in it.
    std::string dossiertable() const { return racine() + "db\\t"; }
    std::vector<std::string> fichiersobjets() const { return fichiers::lister(dossiertable()); }
    // The only object file of the table, read whole ("" when there is not exactly one).
    std::string seulfichier() const
    {
        const std::vector<std::string> f = fichiersobjets();
        return f.size() == 1 ? octets("db\\t\\" + f[0]) : std::string();
    }
    // Runs a statement after the catalogue is read; answers its status
    // variable r (-1 when the run stopped).
    double statut(const std::string& enonce)
    {
        if (lancer(relire + enonce + "\n") != 0)
            return -1;
        return nombre("r");
    }
};

} // namespace essaisobjets
