// Test helpers of the data-storage instructions: the instructions installed
// on a recording host, every store as at program start, a temporary folder
// as TEMP:\, and programs run with text variables set beforehand.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/essaisinstr.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/storage/stockage.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace essaisstockage
{

using essaisinstr::Attendu;
using essaisinstr::N;
using essaisinstr::T;

// A program, the texts its named string variables hold before it runs, the
// values it leaves and the status it ends with.
struct Cas {
    const char* nom;
    std::string source;
    std::vector<Attendu> attendus;
    int etat = 0;
    std::map<std::string, std::string> textes = {};
};
inline void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

class Fixture : public essaisinstr::Fixture
{
protected:
    std::string dossier; // Windows-style path of the test's temporary folder
    void SetUp() override
    {
        essaisinstr::Fixture::SetUp();
        Vexo::installerinstructionsstockage();
        Vexo::stockagesdepart();
        Vexo::gardedonnees = 0;
        dossier = chemins::versWindows(testenv::freshDir());
        Module1::dossiertemporaire = dossier;
        Module1::progcourant.clear();
    }
    std::string chemin(const std::string& nom) const { return dossier + "\\" + nom; }
    static std::string lire(const std::string& chemin)
    {
        std::string c;
        fichiers::lire(chemin, c);
        return c;
    }

    // Compiles the source as script 10, gives the named text variables
    // their texts and runs it; answers the status.
    static int lancer(const std::string& source, const std::map<std::string, std::string>& textes = {})
    {
        int e = essais::compiler({source});
        if (e != 0)
            return 100 + e;
        for (const auto& [nom, texte] : textes) {
            int n = Vexo::cherchervariable(nom);
            EXPECT_NE(n, 0) << nom;
            if (n != 0)
                Vexo::vartextes[Vexo::lireoctet(Vexo::adressevariable(n) + 11)] = texte;
        }
        Vexo::executer(10, 1);
        return Vexo::etatexec;
    }

    static void verifier(const Cas& c)
    {
        EXPECT_EQ(lancer(c.source, c.textes), c.etat) << c.nom;
        for (const Attendu& a : c.attendus) {
            if (a.estTexte)
                EXPECT_EQ(essais::texte(a.ou), a.texte) << c.nom << " " << a.ou;
            else if (std::isnan(a.nombre))
                EXPECT_TRUE(std::isnan(essais::nombre(a.ou))) << c.nom << " " << a.ou;
            else
                EXPECT_EQ(essais::nombre(a.ou), a.nombre) << c.nom << " " << a.ou;
        }
    }
};

// A table of programs run one by one on fresh stores.
class Programmes : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

} // namespace essaisstockage
