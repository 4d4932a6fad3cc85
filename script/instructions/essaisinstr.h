// Test helpers of the instructions: programs compiled from source and run
// with the instructions installed, a recording host of the run-time window,
// and a table-driven check of the values a run leaves.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/interpreter/essais.h"

namespace essaisinstr
{

// Records what the instructions ask of the window: the clocks' timers and
// the texts of bound elements.
struct HoteEssai : Vexo::Hote {
    struct Reglage {
        int n;
        bool marche;
        int32_t intervalle;
    };
    std::vector<Reglage> reglages;
    std::map<std::pair<int, int>, std::string> elements; // (bound kind, index) -> text
    std::map<int, int> derniers;                         // registry kind -> highest index created
    int finsevenement = 0;
    // Stands in for the yield to the window system when set.
    std::function<void(int)> surceder;

    void ceder(int ms) override
    {
        if (surceder)
            surceder(ms);
        else
            Vexo::Hote::ceder(ms);
    }
    void reglerhorloge(int n, bool marche, int32_t intervalle) override
    {
        reglages.push_back({n, marche, intervalle});
    }
    int dernierelement(int genre) override
    {
        auto it = derniers.find(genre);
        return it == derniers.end() ? 0 : it->second;
    }
    void finevenement() override { ++finsevenement; }
    bool lireelement(int genre, int index, std::string& texte) override
    {
        auto it = elements.find({genre, index});
        if (it == elements.end())
            return false;
        texte = it->second;
        return true;
    }
    void ecrireelement(int genre, int index, const std::string& texte) override
    {
        if (elements.count({genre, index}))
            elements[{genre, index}] = texte;
    }
};

// Installs the instructions and a fresh recording host.
class Fixture : public ::testing::Test
{
protected:
    HoteEssai hote;
    void SetUp() override
    {
        Vexo::installerinstructionspropres();
        Vexo::fixerhote(&hote);
        Vexo::drapoccupe = 0;
        Vexo::ouvrirhorloges(); // a fresh run-time window
        hote.reglages.clear();
    }
    void TearDown() override { Vexo::fixerhote(nullptr); }
};

// A value a run leaves: "name" a named numeric variable, "name$" a named
// string variable, "@20:3" local V3 of script 20, "$20:3" its V3$.
struct Attendu {
    std::string ou;
    double nombre = 0;
    std::string texte;
    bool estTexte = false;
};
inline Attendu N(std::string ou, double v)
{
    return {std::move(ou), v, {}, false};
}
inline Attendu T(std::string ou, std::string t)
{
    return {std::move(ou), 0, std::move(t), true};
}

struct Cas {
    const char* nom;
    std::vector<std::string> sources;
    std::vector<Attendu> attendus;
    int etat = 0;
};
inline void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

inline std::pair<int, int> localede(const std::string& ou)
{
    std::size_t p = ou.find(':');
    return {std::stoi(ou.substr(1, p - 1)), std::stoi(ou.substr(p + 1))};
}

inline void verifier(const Cas& c)
{
    EXPECT_EQ(essais::lancer(c.sources), c.etat) << c.nom;
    for (const Attendu& a : c.attendus) {
        if (a.ou[0] == '@') {
            auto [s, n] = localede(a.ou);
            EXPECT_NEAR(essais::locale(s, n), a.nombre, 1e-9) << c.nom << " " << a.ou;
        } else if (a.ou[0] == '$') {
            auto [s, n] = localede(a.ou);
            EXPECT_EQ(essais::localetexte(s, n), a.texte) << c.nom << " " << a.ou;
        } else if (a.estTexte) {
            EXPECT_EQ(essais::texte(a.ou), a.texte) << c.nom << " " << a.ou;
        } else {
            double v = essais::nombre(a.ou);
            if (std::isnan(a.nombre))
                EXPECT_TRUE(std::isnan(v)) << c.nom << " " << a.ou;
            else
                EXPECT_NEAR(v, a.nombre, 1e-9) << c.nom << " " << a.ou;
        }
    }
}

} // namespace essaisinstr
