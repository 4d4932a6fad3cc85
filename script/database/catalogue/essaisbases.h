// Test helpers of the script database: a fresh program folder whose
// "-ddn\Kerva" is the database root of KERVA A 1, the database state as at
// program start, programs run with the instructions that a test installs,
// and the bytes of the files they leave.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "script/database/catalogue/catalogue.h"
#include "script/instructions/essaisinstr.h"
#include "script/instructions/fichiers_etat.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace essaisbases
{

using essaisinstr::Attendu;
using essaisinstr::N;
using essaisinstr::T;

class Fixture : public essaisinstr::Fixture
{
protected:
    std::string dossier; // Windows-style path of the program folder
    void SetUp() override
    {
        essaisinstr::Fixture::SetUp();
        dossier = chemins::versWindows(testenv::freshDir());
        Module1::progcourant = dossier + "\\prog.bin";
        Module1::dossiertemporaire = dossier;
        Module1::dossierracine = dossier + "\\racine";
        Vexo2::viderbases();
        fichierfixe::essai = {};
    }
    void TearDown() override
    {
        fichierfixe::essai = {};
        Vexo2::viderbases();
        essaisinstr::Fixture::TearDown();
    }
    // The database root of KERVA A 1, with its closing "\".
    std::string racine() const { return dossier + "\\prog-ddn\\Kerva\\"; }
    std::string octets(const std::string& relatif) const
    {
        std::string c;
        fichiers::lire(racine() + relatif, c);
        return c;
    }
    // Runs a program as script 10; answers the status.
    static int lancer(const std::string& source) { return essais::lancer({source}); }
    static double nombre(const std::string& nom) { return essais::nombre(nom); }
    static std::string texte(const std::string& nom) { return essais::texte(nom); }
};

// A program run after a common beginning, the values it leaves and the
// status it ends with.
struct Cas {
    const char* nom;
    std::string source;
    std::vector<Attendu> attendus;
    int etat = 0;
};
inline void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}
inline void verifier(const std::string& debut, const Cas& c)
{
    ASSERT_EQ(essais::lancer({debut + c.source}), c.etat) << c.nom;
    for (const Attendu& a : c.attendus) {
        if (a.estTexte)
            EXPECT_EQ(essais::texte(a.ou), a.texte) << c.nom << " " << a.ou;
        else
            EXPECT_DOUBLE_EQ(essais::nombre(a.ou), a.nombre) << c.nom << " " << a.ou;
    }
}

// Bytes of slot files written by hand: an Int16, a text slot, a double.
inline std::string court(int16_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 2);
}
inline std::string reel(double v)
{
    return std::string(reinterpret_cast<const char*>(&v), 8);
}
inline std::string texteslot(const std::string& t)
{
    return court(static_cast<int16_t>(t.size())) + t;
}
// Puts a value at slot n of a byte image of slot length l (zeros between).
inline void poser(std::string& image, int n, int l, const std::string& valeur)
{
    const std::size_t pos = static_cast<std::size_t>((n - 1) * l);
    if (image.size() < pos + valeur.size())
        image.resize(pos + valeur.size(), '\0');
    image.replace(pos, valeur.size(), valeur);
}

} // namespace essaisbases
