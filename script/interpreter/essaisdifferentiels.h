// Test helpers: the whole state a run leaves, so that a run from the decoded
// forms and a run from the bytes alone can be compared value by value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essais.h"
#include "script/interpreter/essaistableaux.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

namespace essais
{

// Named values (numbers written exactly), in the order they were noted, and
// the engine memory. Two states taken by the same code list their names in
// the same order, so they are compared side by side (see `differences`).
struct Instantane {
    std::vector<std::pair<std::string, std::string>> valeurs;
    std::vector<uint8_t> memoire;

    template <typename T> void noter(std::string nom, T v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            valeurs.emplace_back(std::move(nom), std::move(v));
        } else {
            char ecrit[24];
            char* fin;
            if constexpr (std::is_same_v<T, double>) {
                uint64_t bits;
                std::memcpy(&bits, &v, 8);
                fin = std::to_chars(ecrit, ecrit + sizeof ecrit, bits, 16).ptr;
            } else if constexpr (std::is_same_v<T, bool>) {
                ecrit[0] = v ? '1' : '0';
                fin = ecrit + 1;
            } else {
                fin = std::to_chars(ecrit, ecrit + sizeof ecrit, v).ptr;
            }
            valeurs.emplace_back(std::move(nom), std::string(ecrit, fin));
        }
    }
};

// The states `vus` (their memory aside) added to `fin`, each value of the
// k-th under the name `vuk.name`; `vus` is left emptied of its values.
inline void ajoutervus(Instantane& fin, std::vector<Instantane>& vus)
{
    std::size_t n = fin.valeurs.size();
    for (const Instantane& v : vus)
        n += v.valeurs.size();
    fin.valeurs.reserve(n);
    for (std::size_t k = 0; k < vus.size(); ++k) {
        const std::string prefixe = "vu" + std::to_string(k) + ".";
        for (auto& [nom, v] : vus[k].valeurs)
            fin.valeurs.emplace_back(prefixe + nom, std::move(v));
    }
}

// The interpreter's variables that no reset clears, put back to one value
// before each run, with the random generator on a fixed seed.
inline void remettreadepart()
{
    using namespace Vexo;
    valnum = 0;
    valtexte.clear();
    typeoperande = indtexte = adrdest = adrlocale = adrvariable = indtextetab = adrtableau = 0;
    numnom = drapaffectation = codeencours = 0;
    corpsencours = passageautorise = 0;
    nomtableau = false;
    valeurbrute = 0;
    tabargs.fill(0);
    escprg = 0;
    drapfin = 0;
    etathasard = 0x5DEECE66Dull;
}

// The whole state; the engine memory left out when `memoire` is false.
inline Instantane prendre(bool memoire = true)
{
    using namespace Vexo;
    Instantane i;
    i.valeurs.reserve(56 + tabargs.size() + pileappels.size() + 2 * pileboucles.size() + posretest.size() +
                      vartextes.size() + tablesvar.size());
    i.noter("etatexec", etatexec);
    i.noter("drapfin", drapfin);
    i.noter("drapretour", drapretour);
    i.noter("ptrinstr", ptrinstr);
    i.noter("scriptexec", scriptexec);
    i.noter("baselocales", baselocales);
    i.noter("profappel", profappel);
    i.noter("profboucle", profboucle);
    i.noter("valnum", valnum);
    i.noter("valtexte", valtexte);
    i.noter("typeoperande", typeoperande);
    i.noter("indtexte", indtexte);
    i.noter("numnom", numnom);
    i.noter("adrdest", adrdest);
    i.noter("adrlocale", adrlocale);
    i.noter("adrvariable", adrvariable);
    i.noter("nomtableau", nomtableau);
    i.noter("indtextetab", indtextetab);
    i.noter("adrtableau", adrtableau);
    i.noter("drapaffectation", drapaffectation);
    i.noter("valeurbrute", valeurbrute);
    // The settings that shape numeric results, which a run keeps.
    i.noter("reglages", std::to_string(modefiltre) + "/" + std::to_string(troncature) + "/" +
                            std::to_string(nbdecimales));
    i.noter("bornes", limitebasse);
    i.noter("bornes.haute", limitehaute);
    i.noter("classes.basse", valeurbasse);
    i.noter("classes.milieu", valeurmilieu);
    i.noter("classes.haute", valeurhaute);
    i.noter("uniteangle", uniteangle);
    i.noter("codeencours", codeencours);
    i.noter("corpsencours", corpsencours);
    i.noter("passageautorise", passageautorise);
    i.noter("escprg", escprg);
    i.noter("etathasard", etathasard);
    i.noter("nbscripts", nbscripts);
    i.noter("evtfin", std::to_string(evtfinscript) + "/" + std::to_string(evtfinbloc));
    for (std::size_t k = 0; k < tabargs.size(); ++k)
        i.noter("tabargs" + std::to_string(k), tabargs[k]);
    for (std::size_t k = 0; k < pileappels.size(); ++k) {
        const Appel& a = pileappels[k];
        i.noter("appel" + std::to_string(k),
                std::to_string(a.retour) + "/" + std::to_string(a.script) + "/" + std::to_string(a.locales));
    }
    for (std::size_t k = 0; k < pileboucles.size(); ++k) {
        const Boucle& b = pileboucles[k];
        std::string s =
            std::to_string(b.reprise) + "/" + std::to_string(b.proprietaire) + "/" + std::to_string(b.retour);
        for (int32_t g : b.signets) {
            s += ',';
            s += std::to_string(g);
        }
        i.noter("boucle" + std::to_string(k), s);
        i.noter("boucle" + std::to_string(k) + ".compte", b.compte);
    }
    for (std::size_t k = 0; k < posretest.size(); ++k)
        i.noter("positions" + std::to_string(k), std::to_string(posretest[k]) + "/" +
                                                     std::to_string(posretourmarq[k]) + "/" +
                                                     std::to_string(signetmarq[k]));
    for (std::size_t k = 0; k < vartextes.size(); ++k) {
        if (!vartextes[k].empty())
            i.noter("vartextes" + std::to_string(k), vartextes[k]);
    }
    // The formulas' slots that hold a text or a target (MATHTOOLS A, C).
    for (std::size_t k = 0; k < tabformules[0].size(); ++k) {
        if (!tabformules[0][k].empty() || tabformules[1][k] != "0")
            i.noter("formule" + std::to_string(k), tabformules[0][k] + "|" + tabformules[1][k]);
    }
    for (std::size_t k = 0; k < tablesvar.size(); ++k) {
        std::string s = tablesvarpresentes[k] ? "+" : "-";
        for (const auto& t : tablesvar[k])
            s += "|" + t;
        i.noter("tablesvar" + std::to_string(k), s);
    }
    if (memoire)
        i.memoire.assign(Vexo::memoire.begin(), Vexo::memoire.end());
    return i;
}

// The state's values (the memory aside) in one line, each `name=value;`.
inline std::string valeursenligne(const Instantane& i)
{
    std::string s;
    for (const auto& [nom, v] : i.valeurs)
        s += nom + "=" + v + ";";
    return s;
}
inline std::string valeursenligne()
{
    return valeursenligne(prendre(false));
}

// Whether the bytes of a and b differ at k only by the sign of a NaN that
// both hold in the 8 bytes ending at k: a sum or product of two NaNs of
// either sign gives one of them, whichever operand the compiler put first
// (the arithmetic leaves it open), and both print as "nan".
template <class Octets> bool signesdenan(const Octets& a, const Octets& b, std::size_t k)
{
    if (k < 7 || (a[k] ^ b[k]) != 0x80)
        return false;
    double x, y;
    std::memcpy(&x, &a[k - 7], 8);
    std::memcpy(&y, &b[k - 7], 8);
    return x != x && y != y && std::memcmp(&a[k - 7], &b[k - 7], 7) == 0;
}

// What differs between two states, one line a value; empty when nothing.
inline std::string differences(const Instantane& a, const Instantane& b)
{
    std::string d;
    bool cotecote = a.valeurs.size() == b.valeurs.size();
    for (std::size_t k = 0; cotecote && k < a.valeurs.size(); ++k)
        cotecote = a.valeurs[k].first == b.valeurs[k].first;
    if (cotecote) {
        for (std::size_t k = 0; k < a.valeurs.size(); ++k) {
            const auto& [nom, v] = a.valeurs[k];
            const std::string& w = b.valeurs[k].second;
            if (v != w)
                d += nom + ": " + v + " / " + w + "\n";
        }
    } else {
        // Names that differ: by name, the last value noted under each.
        const std::map<std::string, std::string> ma(a.valeurs.begin(), a.valeurs.end()),
            mb(b.valeurs.begin(), b.valeurs.end());
        for (const auto& [nom, v] : ma) {
            auto it = mb.find(nom);
            const std::string w = it == mb.end() ? "<absent>" : it->second;
            if (v != w)
                d += nom + ": " + v + " / " + w + "\n";
        }
        for (const auto& [nom, w] : mb) {
            if (!ma.count(nom))
                d += nom + ": <absent> / " + w + "\n";
        }
    }
    if (a.memoire.size() != b.memoire.size()) {
        d += "memoire: " + std::to_string(a.memoire.size()) + " / " + std::to_string(b.memoire.size()) +
             " octets\n";
    } else if (a.memoire != b.memoire) {
        for (std::size_t k = 0; k < a.memoire.size(); ++k) {
            if (a.memoire[k] != b.memoire[k] && !signesdenan(a.memoire, b.memoire, k)) {
                d += "memoire[" + std::to_string(k) + "]: " + std::to_string(a.memoire[k]) + " / " +
                     std::to_string(b.memoire[k]) + "\n";
                break;
            }
        }
    }
    return d;
}

// True when the form of script 10 or 20 holds a loop that runs pass after
// pass.
inline bool enpasses()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && !f->corps.empty())
            return true;
    }
    return false;
}

// The scripts with `decalage` statements put before the main script's
// (scripts[0]): they shift which statement a watch falls on.
inline std::vector<std::string> decales(std::vector<std::string> scripts, int decalage)
{
    for (int k = 0; k < decalage; ++k)
        scripts[0] = "z = z + 1\n" + scripts[0];
    return scripts;
}

// Runs `lancer` (which sets everything up and runs) from the bytes alone,
// then from the decoded forms, and answers what differs between the two
// states (empty when nothing), with `suite` taking more of the state.
inline std::string deuxchemins(const std::function<void()>& lancer,
                               const std::function<void(Instantane&)>& suite = nullptr)
{
    Instantane etats[2];
    for (int chemin = 0; chemin < 2; ++chemin) {
        Vexo::activerdecodage(chemin == 1);
        lancer();
        etats[chemin] = prendre();
        if (suite)
            suite(etats[chemin]);
    }
    Vexo::activerdecodage(true);
    return differences(etats[0], etats[1]);
}

// A test whose runs wait without waiting and that never end are stopped
// after `Limite` watches. `regarder`, when set, is called at each watch, in
// place of the count, or besides it with `Compter`.
template <int Limite, bool Compter = false> class EssaiSurveille : public ::testing::Test
{
public:
    static inline int surveillances = 0;
    static inline void (*regarder)() = nullptr;
    struct Hote : Vexo::HoteMoteur {
        void ceder(int) override {}
        void surveiller() override
        {
            if (regarder) {
                regarder();
                if (!Compter)
                    return;
            }
            if (++surveillances >= Limite)
                Vexo::escprg = 1;
        }
    } hote;

    // The watch falls on every statement of each loop in turn (0 to
    // `decalages - 1` statements put after `avant` and before the loop shift
    // it): it sees the same statement and the same state (but the memory) on
    // both paths, and the run ends without a status. `decode`, when given,
    // checks the decoded run's forms (with the shift).
    static void surveillerchaqueenonce(const std::vector<std::string>& boucles, int decalages,
                                       const std::string& avant = {},
                                       const std::function<void(int)>& decode = {})
    {
        static std::vector<std::string> vus;
        regarder = [] { vus.push_back(valeursenligne()); };
        for (const std::string& boucle : boucles)
            for (int decalage = 0; decalage < decalages; ++decalage) {
                std::string source = avant;
                for (int k = 0; k < decalage; ++k)
                    source += "z = z + 1\n";
                source += boucle;
                std::vector<std::string> chemins[2];
                for (int chemin = 0; chemin < 2; ++chemin) {
                    Vexo::activerdecodage(chemin == 1);
                    vus.clear();
                    surveillances = 0;
                    ASSERT_EQ(compiler({source}), 0);
                    remettreadepart();
                    Vexo::executer(10, 1);
                    EXPECT_EQ(Vexo::etatexec, 0) << boucle << decalage;
                    chemins[chemin] = vus;
                    if (chemin == 1 && decode)
                        decode(decalage);
                }
                EXPECT_GE(chemins[0].size(), 1u);
                EXPECT_EQ(chemins[0], chemins[1]) << boucle << decalage;
            }
    }
};

// The same with the watching host set for each test, and after it the
// watch taken away and the decoding switched back on.
template <int Limite, bool Compter = false> class EssaiSurveilleHote : public EssaiSurveille<Limite, Compter>
{
public:
    using Base = EssaiSurveille<Limite, Compter>;
    void SetUp() override { Vexo::fixerhotemoteur(&this->hote); }
    void TearDown() override
    {
        Base::regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
};

// The same with the watching host set for each test, and after it the
// decoding switched back on and MEM's function taken away; `lancer` runs
// script 10 from the start.
template <int Limite> class EssaiSurveilleMem : public EssaiSurveille<Limite>
{
public:
    using Base = EssaiSurveille<Limite>;
    // (TABLE's stand-in: without it an array's element stops both paths
    // alike at its first access, and the rest of the program goes untested.)
    essaistableaux::TableDeTest table;
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&this->hote);
        table.installer();
    }
    void TearDown() override
    {
        table.retirer();
        Base::regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
        Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    }
    static void lancer()
    {
        Base::surveillances = 0;
        remettreadepart();
        Vexo::executer(10, 1);
    }
    // The whole state at the first three watches, the same on both paths,
    // whichever statement of the programs (a main script that runs on, and
    // the scripts it calls) the watch falls on: 0 to `decalages - 1`
    // statements put before the main script shift it; `pris`, when given,
    // true after each decoded run (the road the programs must take).
    static void surveillerpartout(const std::vector<std::vector<std::string>>& programmes, int decalages,
                                  bool (*pris)() = nullptr)
    {
        static std::vector<Instantane> etats;
        Base::regarder = [] {
            etats.push_back(prendre());
            if (etats.size() >= 3)
                Vexo::escprg = 1;
        };
        for (const auto& scripts : programmes)
            for (int decalage = 0; decalage < decalages; ++decalage) {
                const std::vector<std::string> sources = decales(scripts, decalage);
                std::vector<Instantane> vus[2];
                for (int chemin = 0; chemin < 2; ++chemin) {
                    Vexo::activerdecodage(chemin == 1);
                    etats.clear();
                    ASSERT_EQ(compiler(sources), 0);
                    lancer();
                    vus[chemin] = std::move(etats);
                }
                if (pris) {
                    EXPECT_TRUE(pris()) << sources[0] << decalage;
                }
                ASSERT_EQ(vus[0].size(), 3u) << sources[0];
                ASSERT_EQ(vus[1].size(), 3u) << sources[0];
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_EQ(differences(vus[0][k], vus[1][k]), "") << sources[0] << " watch " << k;
            }
    }
    // The escape flag set at the first watch stops the run where it is: the
    // same state on both paths, whichever statement the watch falls on (0 to
    // `decalages - 1` statements put before the main script shift it).
    static void echapperpartout(const std::vector<std::string>& scripts, int decalages)
    {
        Base::regarder = [] { Vexo::escprg = 1; };
        for (int decalage = 0; decalage < decalages; ++decalage) {
            const std::vector<std::string> sources = decales(scripts, decalage);
            const std::string d = deuxchemins([&] {
                ASSERT_EQ(compiler(sources), 0);
                lancer();
            });
            EXPECT_EQ(d, "") << decalage;
        }
    }
};

// The same whose MEM gives the variable w another kind: MEM(3) the kind
// `genre`, and MEM(4), when `sansnombre`, leaves it a number that holds
// none (its value kept behind); `lancer` compiles the scripts first.
template <int Limite> class EssaiGenreMem : public EssaiSurveilleMem<Limite>
{
public:
    using Base = EssaiSurveilleMem<Limite>;
    void SetUp() override
    {
        Base::SetUp();
        Vexo::installerfonction(Vexo::Instr::MEM, changergenre);
    }
    void TearDown() override
    {
        sansnombre = false;
        Base::TearDown();
    }
    static void lancer(const std::vector<std::string>& scripts)
    {
        ASSERT_EQ(compiler(scripts), 0) << scripts[0];
        Base::lancer();
    }
    // The program `scripts` run from the start on both paths for each kind
    // that MEM(3) gives w: the same state on both, and `enpasses`, asked
    // after each run, answering `attendu` after the decoded one.
    static void chaquegenreenpasses(const char* nom, const std::vector<std::string>& scripts, bool attendu,
                                    bool (*enpasses)())
    {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            bool etapes = false;
            const std::string d = essais::deuxchemins([&] {
                lancer(scripts);
                etapes = enpasses();
            });
            EXPECT_EQ(d, "") << nom << " " << static_cast<int>(g);
            EXPECT_EQ(etapes, attendu) << nom;
        }
    }
    static inline uint8_t genre = 0;
    static inline bool sansnombre = false;
    static double changergenre(double x)
    {
        const int32_t w = Vexo::adressevariable(Vexo::cherchervariable("w"));
        if (x == 3)
            Vexo::ecrireoctet(w + 10, genre);
        if (x == 4 && sansnombre)
            Vexo::ecrireoctet(w + 11, 0);
        return x;
    }
};

// The same whose MEM(4) also takes w's number away, with the two paths
// compared over the scripts given (the first and the last shown on a
// difference).
class EssaiSansNombre : public EssaiGenreMem<2>
{
public:
    void SetUp() override
    {
        EssaiGenreMem::SetUp();
        sansnombre = true;
    }
    static void deuxchemins(const std::vector<std::string>& scripts)
    {
        EXPECT_EQ(essais::deuxchemins([&] { lancer(scripts); }), "")
            << scripts[0] << (scripts.size() > 1 ? scripts.back() : std::string());
    }
    // Each program run on both paths with each kind that MEM(3) gives w.
    static void chaquegenre(const std::vector<std::string>& programmes)
    {
        for (const uint8_t g : {5, 8, 9, 3})
            for (const std::string& p : programmes) {
                genre = g;
                deuxchemins({p});
            }
    }
    // `boucle` inside n - 1 LOOP A of two passes (every other one closed
    // after a statement of its own).
    static std::string dansdesboucles(int n, const std::string& boucle)
    {
        std::string source;
        for (int k = 1; k < n; ++k)
            source += "LOOP(A, 2)\n";
        source += boucle;
        for (int k = 1; k < n; ++k)
            source += k % 2 ? "ENDLOOP(A)\n" : "k = k + 1\nENDLOOP(A)\n";
        return source;
    }
};

// MEM(3) gives the variable w the kind `genrenouveau` (a text, an array of
// numbers or of texts), between two statements or two passes that read it.
inline uint8_t genrenouveau = 0;
inline double memchangegenre(double x)
{
    if (x == 3)
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genrenouveau);
    return x;
}

// MEM(3) as memchangegenre; MEM(5) writes the first byte of script 20's
// statements over itself, which drops the decoded forms (between two calls,
// in the middle of a run).
inline double memagit(double x)
{
    memchangegenre(x);
    if (x == 5) {
        const int32_t p = Vexo::adressescript(20) + Vexo::EnteteScript::taille;
        Vexo::ecrireoctet(p, Vexo::lireoctet(p));
    }
    return x;
}

// Each program (script 10, then the scripts 20, 30 … it calls) run from the
// start on both paths, once for each kind that MEM(3) gives w, MEM being
// `mem`; answers how many statements of the programs' forms `compte` counts.
inline int deuxcheminsgenres(const std::vector<std::vector<std::string>>& programmes,
                             bool (*compte)(const Vexo::Enonce&), double (*mem)(double) = memagit)
{
    Vexo::installerfonction(Vexo::Instr::MEM, mem);
    int comptes = 0;
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 3}) {
            genrenouveau = genre;
            const std::string d = deuxchemins([&] {
                ASSERT_EQ(compiler(scripts), 0) << scripts[0] << (scripts.size() > 1 ? scripts[1] : "");
                EssaiSurveilleMem<2>::lancer();
                for (std::size_t s = 0; s < scripts.size(); ++s)
                    if (const Vexo::Forme* f =
                            Vexo::formede(Vexo::adressescript(static_cast<int>(10 * (s + 1)))))
                        comptes +=
                            static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), compte));
            });
            EXPECT_EQ(d, "") << scripts[0] << (scripts.size() > 1 ? scripts[1] : "")
                             << static_cast<int>(genre);
        }
    return comptes;
}

// True when e is a CALL C of a literal code decoded as the CALL A of its
// script (its units digit the first number).
inline bool appelchiffreenA(const Vexo::Enonce& e)
{
    return e.lettre == 'C' && (e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible);
}

// A handler put in place of a command's own during a run: it passes over
// the statement.
inline void autrehandler()
{
    Vexo::passerenonce();
}

// The kind of the ENDLOOP of each loop of script s's form that the passes
// run, after the program `scripts` ran from the decoded forms.
inline std::vector<Vexo::Sorte> finsdeboucles(const std::vector<std::string>& scripts, int s)
{
    std::vector<Vexo::Sorte> fins;
    EXPECT_EQ(compiler(scripts), 0) << scripts[0];
    EssaiSurveilleMem<2>::lancer();
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    if (!f)
        return fins;
    for (const Vexo::Corps& c : f->corps)
        fins.push_back(f->enonces[f->etapes[c.premiere + c.nombre - 1].enonce].sorte);
    return fins;
}

} // namespace essais
