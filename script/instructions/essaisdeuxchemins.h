// Tests that run programs of the engine's own instructions from the decoded
// forms and from the bytes alone: the instructions installed, MESSAGEBOX
// showing what it is given (essaisregards::regarder), the host set for the
// test and the decoding switched back on after it; a host that notes what
// each watch sees, and the comparison of a table of programs.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisregards.h"

namespace essaisinstr
{

template <class Hote = HoteEssai> class DeuxChemins : public ::testing::Test
{
protected:
    Hote hote;
    void SetUp() override
    {
        Vexo::installerinstructionspropres();
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, essaisregards::regarder);
        Vexo::fixerhote(&hote);
        hote.surceder = [](int) {};
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }
};

// The state the watch of HoteSurveille sees, in one line each (the memory
// aside).
inline std::vector<std::string> vus;
struct HoteSurveille : HoteEssai {
    void surveiller() override { vus.push_back(essais::valeursenligne()); }
};

// What the watch of HoteSurveille sees over a run of `source`, from the
// bytes alone (decode false) or from the decoded forms.
inline std::vector<std::string> veilles(const std::string& source, bool decode)
{
    Vexo::activerdecodage(decode);
    vus.clear();
    if (const int compile = essais::compiler({source}); compile != 0) {
        ADD_FAILURE() << "compile status " << compile << ": " << source;
        return {};
    }
    essais::remettreadepart();
    Vexo::executer(10, 1);
    return vus;
}

// The watch on each statement in turn of `boucle`, shifted by 0 to 7
// statements put between `avant` and it: the same watches on both paths,
// each run begun by `vider` (the stores that the state leaves out), and
// `decodees` statements of script 10's form of the kinds `prise` picks.
template <typename Prise>
void veilleschaqueenonce(const std::string& avant, const std::string& boucle, void (*vider)(), Prise prise,
                         long decodees)
{
    for (int decalage = 0; decalage < 8; ++decalage) {
        std::string source = avant;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += boucle;
        vider();
        const std::vector<std::string> octets = veilles(source, false);
        vider();
        const std::vector<std::string> chemins[2] = {octets, veilles(source, true)};
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(), prise), decodees) << decalage;
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// Each of `lignes` with every '@' in it given each of `valeurs`, then the
// variable i that holds it: run after `avant` (and i set), then `entre`,
// then in a loop of two passes, then `apres`, on both paths, each begun by
// `vider`: the same state, compiled, and `decodees` statements of script
// 10's form of the kinds `prise` picks.
template <typename Prise>
void lignesindicees(std::span<const char* const> valeurs, std::span<const char* const> lignes,
                    const std::string& avant, const std::string& entre, const std::string& apres,
                    const std::function<void()>& vider, Prise prise, long decodees)
{
    for (const char* valeur : valeurs) {
        for (const std::string ligne : lignes) {
            for (const std::string& indice : {std::string(valeur), std::string("i")}) {
                std::string l = ligne;
                for (std::size_t p; (p = l.find('@')) != std::string::npos;)
                    l.replace(p, 1, indice);
                const std::string source = avant + "i = " + valeur + "\n" + l + "\n" + entre +
                                           "LOOP(A, 2)\n" + l + "\nENDLOOP(A)\n" + apres;
                int compile = -1;
                EXPECT_EQ(essaisregards::deuxchemins({source}, compile, vider), "") << l;
                EXPECT_EQ(compile, 0) << l;
                const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
                ASSERT_NE(f, nullptr) << l;
                EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(), prise), decodees) << l;
            }
        }
    }
}

// A program run on both paths, which must compile and leave the same state.
struct ProgrammeNomme {
    const char* nom;
    std::vector<std::string> scripts;
};
inline void comparer(const ProgrammeNomme* debut, const ProgrammeNomme* fin)
{
    for (const ProgrammeNomme* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(c->scripts, compile), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
    }
}

// The assignments' filter's settings (MATHTOOLS K, Q, M and O) put back
// before a program, which would otherwise keep what the run before left,
// and what the filter, its bounds and the raw value are at its end.
inline const std::string departfiltre = "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\nMATHTOOLS(M, -1000, 1000)\n"
                                        "MATHTOOLS(O, -7, 0.5, 7)\n";
inline const std::string finfiltre = "MATHTOOLS(S, fr)\nMATHTOOLS(L, fm)\nMATHTOOLS(N, fb, fh)\n";

// A program of several scripts run on both paths, and what `compte` counts
// of its scripts' forms once it ran (scripts 10, 20...).
struct CasCompte {
    const char* nom;
    std::vector<std::string> scripts;
    long comptes;
};

// Each of `lignes` compiled and run on both paths: the same state, and the
// sum of `compte` over its scripts as the case expects.
inline void comparercomptes(std::initializer_list<CasCompte> lignes, long (*compte)(int script))
{
    for (const CasCompte& l : lignes) {
        int compile = -1;
        long vues = -1;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(l.scripts);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            vues = 0;
            for (std::size_t k = 1; k <= l.scripts.size(); ++k)
                vues += compte(10 * static_cast<int>(k));
        });
        EXPECT_EQ(d, "") << l.nom;
        EXPECT_EQ(compile, 0) << l.nom;
        EXPECT_EQ(vues, l.comptes) << l.nom;
    }
}

} // namespace essaisinstr
