// Test helpers of the page layout: programs run on a layout set up first,
// a fixture layout of three pages, and the keys a run leaves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fs/chemins.h"
#include "script/instructions/essaisinstr.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace essaispao
{

using essaisinstr::Attendu;
using essaisinstr::N;
using essaisinstr::T;
using Vexo2::ElementPao;
using Vexo2::ListePao;

inline ElementPao el(const std::string& cle, const std::string& nompage = "",
                     const std::string& nomelement = "", uint8_t groupe = 0)
{
    ElementPao e;
    e.cle = cle;
    e.nompage = nompage;
    e.nomelement = nomelement;
    e.groupe = groupe;
    e.couleurfond = 0xFFFFFF;
    e.visible = 1;
    e.modifiable = 1;
    return e;
}

// Three pages: 1:1 1:2 2:1 2:3 3:1, named Un, Deux, Trois.
inline ListePao troispages()
{
    return {el("1:1", "Un", "titre"), el("1:2", "Un", "corps"), el("2:1", "Deux", "titre"),
            el("2:3", "Deux", "image"), el("3:1", "Trois", "fin")};
}

inline std::vector<std::string> cles()
{
    std::vector<std::string> r;
    for (const ElementPao& e : Vexo2::elementspao)
        r.push_back(e.cle);
    return r;
}

class Fixture : public essaisinstr::Fixture
{
protected:
    std::string dossier; // Windows-style path of a fresh folder
    void SetUp() override
    {
        essaisinstr::Fixture::SetUp();
        Vexo::installerinstructionspao();
        dossier = chemins::versWindows(testenv::freshDir());
        Module1::dossiertemporaire = dossier;
        Vexo2::viderplacements();
        Vexo2::masquesgroupes = {};
    }
    void TearDown() override
    {
        Vexo2::viderpaoexecution();
        essaisinstr::Fixture::TearDown();
    }
    std::string fichier(const std::string& nom) const { return dossier + "\\" + nom; }
    // Compiles the program as script 10, puts the layout in place, runs it.
    static int lancer(const std::string& source, const ListePao& depart = {},
                      const std::function<void()>& avant = nullptr)
    {
        const int e = essais::compiler({source});
        if (e != 0)
            return 100 + e;
        Vexo2::elementspao = depart;
        if (avant)
            avant();
        Vexo::executer(10, 1);
        return Vexo::etatexec;
    }
    static void verifier(const std::vector<Attendu>& attendus, const std::string& nom)
    {
        for (const Attendu& a : attendus) {
            if (a.estTexte)
                EXPECT_EQ(essais::texte(a.ou), a.texte) << nom << " " << a.ou;
            else
                EXPECT_DOUBLE_EQ(essais::nombre(a.ou), a.nombre) << nom << " " << a.ou;
        }
    }
};

// A program run on a starting layout, the values and keys it leaves.
struct Cas {
    const char* nom;
    ListePao depart;
    std::string source;
    std::vector<Attendu> attendus;
    std::vector<std::string> cles{}; // the keys afterwards; not checked when empty and `vide` false
    bool vide = false;               // the layout is empty afterwards
    int etat = 0;
};
inline void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

class Table : public Fixture, public ::testing::WithParamInterface<Cas>
{
protected:
    void verifiercas()
    {
        const Cas& c = GetParam();
        ASSERT_EQ(lancer(c.source, c.depart), c.etat) << c.nom;
        verifier(c.attendus, c.nom);
        if (c.vide)
            EXPECT_TRUE(Vexo2::elementspao.empty()) << c.nom;
        else if (!c.cles.empty()) {
            EXPECT_EQ(cles(), c.cles) << c.nom;
        }
    }
};

} // namespace essaispao
