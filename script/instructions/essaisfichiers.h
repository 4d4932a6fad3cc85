// Test helpers of the file instructions: a fresh data tree per test, the
// instructions installed, scripts compiled and run, files read back.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/interpreter/essais.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace essaisfichiers
{

// Points the per-user folders at a fresh temporary tree and installs the
// file instructions.
class Fixture : public ::testing::Test
{
protected:
    std::string base; // Windows-style path of the test's own folder
    void SetUp() override
    {
        QString local = testenv::freshDir();
        base = chemins::versWindows(local);
        Module1::fixerdossiers(local);
        Module1::projetcourant = "vexo3\\projet1";
        Module1::progcourant.clear();
        for (const std::string& d :
             {Module1::dossierracine + "\\a", Module1::dossierracine + "\\b", Module1::dossierracine + "\\c",
              Module1::dossierracine + "\\common", Module1::dossiertemporaire, Module1::dossierdonnees})
            fichiers::creerChemin(d);
        Vexo::installerinstructionsfichiers();
    }
    static std::string temp(const std::string& nom) { return Module1::dossiertemporaire + "\\" + nom; }
    static std::string lire(const std::string& chemin)
    {
        std::string c;
        fichiers::lire(chemin, c);
        return c;
    }
    static int lancer(const std::string& source) { return essais::lancer({source}); }
};

// Values a run leaves: a named number or a named text ("x$").
struct Valeur {
    std::string nom;
    double nombre = 0;
    std::string texte;
};
inline Valeur N(std::string n, double v)
{
    return {std::move(n), v, {}};
}
inline Valeur T(std::string n, std::string t)
{
    return {std::move(n), 0, std::move(t)};
}

inline void verifier(const std::vector<Valeur>& attendus)
{
    for (const Valeur& a : attendus) {
        if (!a.nom.empty() && a.nom.back() == '$')
            EXPECT_EQ(essais::texte(a.nom), a.texte) << a.nom;
        else
            EXPECT_NEAR(essais::nombre(a.nom), a.nombre, 1e-9) << a.nom;
    }
}

} // namespace essaisfichiers
