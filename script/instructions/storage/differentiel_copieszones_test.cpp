// MEMORY K as a letter of numbers, in loops that the passes run and
// statement by statement, leaves the same state as the bytes alone, the
// areas and tabargs included: blocks inside both areas, overlapping in one
// area either way, up to the last byte and one byte past it; area numbers
// clamped (below 0, past 9, fractions, NaN, the infinities), offsets and
// counts negative, fractional, zero of either sign, NaN, infinite, at 2^31,
// 2^32 and 2^63; areas never made, freed or made anew smaller between two
// loops; the result into a variable or a local; a number that reads an
// array element past its end stopping both runs at the same place; the
// watch falling on each statement of a loop of copies.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/essaiszones.h"
#include "script/instructions/storage/stockage.h"

#include <algorithm>
#include <functional>
#include <vector>

// (a namespace of its own: the tests are compiled in one unit)
namespace essaiscopieszones
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;

// The statements of K of script `script`'s form run as a letter of numbers.
long copiesennombres(int script = 10)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (!f)
        return 0;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettrenombres && e.lettre == 'K';
    });
}

// Each program run on both paths from no area leaves the same state, the
// areas included (`avant` run once the scripts are compiled), ends with no
// error (or with the same one when `erreurs`), holds a statement of K run
// as a letter of numbers in its last script, and has a loop of that
// script run in passes when `passes`.
void comparer(const CasDifferentiel* debut, const CasDifferentiel* fin, bool passes,
              const std::function<void()>& avant = nullptr, bool erreurs = false)
{
    for (const CasDifferentiel* c = debut; c != fin; ++c) {
        int compile = -1;
        bool enpasses = false;
        long copies = 0;
        const int dernier = 10 * static_cast<int>(c->scripts.size());
        const std::string d = essais::deuxchemins(
            [&] {
                Vexo::effacerzones();
                compile = essais::compiler(c->scripts);
                if (avant)
                    avant();
                essais::remettreadepart();
                Vexo::executer(10, 1);
                enpasses = essaiszones::enpasses(dernier);
                copies = copiesennombres(dernier);
            },
            essaiszones::noterzones);
        EXPECT_EQ(d, "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        if (!erreurs) {
            EXPECT_EQ(Vexo::etatexec, 0) << c->nom;
        }
        EXPECT_GE(copies, 1) << c->nom;
        if (passes) {
            EXPECT_TRUE(enpasses) << c->nom;
        }
    }
}

// The watch's view with the areas.
struct HoteZones : essaisinstr::HoteEssai {
    void surveiller() override
    {
        essais::Instantane i = essais::prendre(false);
        essaiszones::noterzones(i);
        essaisinstr::vus.push_back(essais::valeursenligne(i));
    }
};

class DifferentielCopiesZones : public essaisinstr::DeuxChemins<HoteZones>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<HoteZones>::SetUp();
        Vexo::installerinstructionsstockage();
    }
};

// One statement of K of five variables, after areas 1 (24 bytes, 170 +
// offset), 2 (16 bytes, 40 + offset), 9 and 0 (16 bytes, 85 and 51) are
// made and filled, area 4 never made.
struct Copie {
    const char* nom;
    const char *source, *depuis, *destination, *vers, *compte;
};

std::string remplir()
{
    return "MEMORY(B, 1, 24, ok)\nMEMORY(B, 2, 16, ok)\nMEMORY(B, 9, 16, ok)\nMEMORY(B, 0, 16, ok)\n"
           "k = 0\nLOOP(G, 0)\nMEMORY(D, 1, 0, k, 170 + k)\nMEMORY(D, 2, 0, MOD(k, 16), 40 + k)\n"
           "MEMORY(D, 9, 0, MOD(k, 16), 85)\nMEMORY(D, 0, 0, MOD(k, 16), 51)\nENDLOOP(F, 23, 1, k)\n";
}

std::string nombres(const Copie& c)
{
    return std::string("a = ") + c.source + "\nb = " + c.depuis + "\nc = " + c.destination +
           "\nd = " + c.vers + "\nn = " + c.compte + "\nr = -7\n";
}

// Each copy run three times by a loop of the passes (the result summed
// after each), and once alone, statement by statement.
void comparercopies(const Copie* debut, const Copie* fin)
{
    std::vector<std::string> noms;
    noms.reserve(static_cast<std::size_t>(2 * (fin - debut)));
    std::vector<CasDifferentiel> enboucle, seules;
    for (const Copie* c = debut; c != fin; ++c) {
        noms.push_back(std::string(c->nom) + " en passes");
        enboucle.push_back(
            {noms.back().c_str(),
             {remplir() + nombres(*c) +
              "i = 0\nLOOP(G, 0)\nMEMORY(K, a, b, c, d, n, r)\ns = s * 3 + r\nENDLOOP(F, 2, 1, i)\n"}});
        noms.push_back(std::string(c->nom) + " seule");
        seules.push_back({noms.back().c_str(), {remplir() + nombres(*c) + "MEMORY(K, a, b, c, d, n, r)\n"}});
    }
    comparer(enboucle.data(), enboucle.data() + enboucle.size(), true);
    comparer(seules.data(), seules.data() + seules.size(), false);
}

// Blocks in and out of the areas, overlapping ones, and each number at the
// edges of the whole conversion.
TEST_F(DifferentielCopiesZones, NombresAuxBornes)
{
    const Copie copies[] = {
        {"bloc", "1", "0", "2", "4", "8"},
        {"meme_zone_en_avant", "1", "0", "1", "4", "12"},
        {"meme_zone_en_arriere", "1", "4", "1", "0", "12"},
        {"meme_zone_sur_lui_meme", "1", "3", "1", "3", "9"},
        {"zone_entiere", "1", "0", "1", "0", "24"},
        {"jusqu_au_dernier_octet", "1", "16", "2", "8", "8"},
        {"source_depassee", "1", "17", "2", "0", "8"},
        {"destination_depassee", "1", "0", "2", "9", "8"},
        {"compte_de_la_zone_plus_un", "2", "0", "1", "0", "17"},
        {"compte_1", "1", "23", "2", "15", "1"},
        {"compte_0", "1", "0", "2", "0", "0"},
        {"compte_zero_negatif", "1", "0", "2", "0", "0 * -1"},
        {"compte_fraction_negative", "1", "0", "2", "0", "0 - 0.5"},
        {"compte_0_9", "1", "0", "2", "0", "0.9"},
        {"compte_2_7", "1", "5", "2", "1", "2.7"},
        {"compte_moins_3", "1", "0", "2", "0", "-3"},
        {"compte_nan", "1", "0", "2", "0", "0 / 0"},
        {"compte_infini", "1", "0", "2", "0", "1E300 * 1E300"},
        {"compte_2_31_moins_1", "1", "0", "2", "0", "2147483647"},
        {"compte_2_31", "1", "0", "2", "0", "2147483648"},
        {"compte_2_32_plus_4", "1", "0", "2", "0", "4294967300"},
        {"compte_2_63", "1", "0", "2", "0", "9223372036854775808"},
        {"compte_moins_2_63", "1", "0", "2", "0", "-9223372036854775808"},
        {"depuis_moins_1", "1", "-1", "2", "0", "4"},
        {"depuis_fraction_negative", "1", "0 - 0.5", "2", "0", "4"},
        {"depuis_zero_negatif", "1", "0 * -1", "2", "0", "4"},
        {"depuis_3_9", "1", "3.9", "2", "0", "4"},
        {"depuis_nan", "1", "0 / 0", "2", "0", "4"},
        {"depuis_infini", "1", "1E300 * 1E300", "2", "0", "4"},
        {"depuis_2_31_moins_1", "1", "2147483647", "2", "0", "4"},
        {"depuis_2_32", "1", "4294967296", "2", "0", "4"},
        {"depuis_moins_2_32", "1", "-4294967296", "2", "0", "4"},
        {"depuis_2_63", "1", "9223372036854775808", "2", "0", "4"},
        {"depuis_et_compte_2_31_moins_1", "1", "2147483647", "2", "0", "2147483647"},
        {"vers_moins_1", "1", "0", "2", "-1", "4"},
        {"vers_12_99", "1", "0", "2", "12.99", "4"},
        {"vers_nan", "1", "0", "2", "0 / 0", "4"},
        {"vers_moins_infini", "1", "0", "2", "-1E300 * 1E300", "4"},
        {"vers_2_32_plus_1", "1", "0", "2", "4294967297", "4"},
        {"vers_moins_2_63", "1", "0", "2", "-9223372036854775808", "4"},
        {"zone_source_libre", "4", "0", "2", "0", "4"},
        {"zone_destination_libre", "1", "0", "4", "0", "4"},
        {"zone_moins_1", "-1", "0", "2", "0", "4"},
        {"zone_moins_demi", "0 - 0.5", "2", "1", "0", "4"},
        {"zone_zero_negatif", "1", "0", "0 * -1", "3", "4"},
        {"zone_9_99", "9.99", "0", "1", "5", "4"},
        {"zone_10", "1", "0", "10", "5", "4"},
        {"zone_tres_grande", "1E300", "0", "1", "5", "4"},
        {"zone_nan", "1", "0", "0 / 0", "5", "4"},
        {"zone_infinie", "1E300 * 1E300", "0", "1", "5", "4"},
        {"zone_moins_infinie", "1", "0", "-1E300 * 1E300", "5", "4"},
        {"zone_2_63", "9223372036854775808", "0", "1", "5", "4"},
        {"zone_moins_2_63", "1", "0", "-9223372036854775808", "5", "4"},
    };
    comparercopies(std::begin(copies), std::end(copies));
}

// K's numbers as literals, locals, variables with a minus and worked out
// from pass to pass (offsets and counts crossing the areas' ends, with
// fractions, NaN and the infinities); the result into a local or a
// variable; beside D and E in the same loop.
TEST_F(DifferentielCopiesZones, NombresDesPasses)
{
    const std::string z = remplir();
    const CasDifferentiel cas[] = {
        {"litteraux",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, 2, 2, 3, 6, r)\nMEMORY(K, 1, 20, 9, 0, 5, q)\n"
              "s = s * 3 + r + q\nENDLOOP(F, 3, 1, i)\n"}},
        {"decalages_qui_passent_les_bouts",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, i * 5, 1, 20 - i * 3, 6, r)\ns = s * 3 + r\n"
              "MEMORY(K, 2, 9 - i * 2.5, 9, i * 1.5, 5, q)\ns = s * 3 + q\nENDLOOP(F, 9, 1, i)\n"}},
        {"comptes_qui_passent_les_bouts",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, 3, 1, 5, i * 4 - 8.5, r)\ns = s * 3 + r\n"
              "MEMORY(K, 2, 0, 1, 8, (i - 3) / 0, q)\ns = s * 3 + q\nENDLOOP(F, 8, 1, i)\n"}},
        {"zones_qui_changent",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, MOD(i, 12) - 1.5, i, 5 - i * 1.25, MOD(i * 7, 16), 3, r)\n"
              "s = s * 3 + r\nENDLOOP(F, 14, 1, i)\n"}},
        {"avec_d_et_e",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(E, 1, 0, i, v)\nMEMORY(K, 1, i, 1, i + 1, 23 - i, r)\n"
              "MEMORY(D, 1, 0, 0, v + 1)\nMEMORY(E, 1, 2, 20, w)\ns = s * 3 + r + v + w\nENDLOOP(F, 22, 1, "
              "i)\n"}},
        {"avec_un_moins",
         {z + "a = 1\nb = 4\nn = -6\ni = 0\nLOOP(G, 0)\nMEMORY(K, a, -b, 2, b, -n, r)\n"
              "b = b - 1\ns = s * 3 + r\nENDLOOP(F, 6, 1, i)\n"}},
        {"dans_un_bloc",
         {z + "CALL(A, 20, 1, 3, 2, 7.5)\nx = V1\n",
          "i = 0\nLOOP(G, 0)\nMEMORY(K, V1, V2 + i, V3, V4 - i, V2 + 1, V5)\nV6 = V6 * 3 + V5\n"
          "MEMORY(K, V3, i, V1, 0, i * 4, V7)\nENDLOOP(F, 5, 1, i)\ny = V6 + V7\nENDSUB(A)\n"}},
    };
    comparer(std::begin(cas), std::end(cas), true);
}

// A variable that K reads or writes holding another kind by the run than
// it did when compiled (a number of another kind, an array of numbers, of
// texts, a text): the statement goes to the bytes, which read it as they do
// (or fail on it as they do).
TEST_F(DifferentielCopiesZones, VariableDUnAutreGenre)
{
    const std::string z = remplir();
    const char* const boucles[] = {
        "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, i, 2, n, 4, r)\ns = s * 3 + r\nENDLOOP(F, 3, 1, i)\n",
        "i = 0\nLOOP(G, 0)\nMEMORY(K, n, i, 2, 0, 4, r)\ns = s * 3 + r\nENDLOOP(F, 3, 1, i)\n",
        "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, i, 2, 0, 4, n)\ns = s * 3 + r\nENDLOOP(F, 3, 1, i)\n",
        "MEMORY(K, 1, 0, 2, 0, n, r)\n",
    };
    for (const char* boucle : boucles)
        for (const uint8_t genre : {3, 5, 8, 9}) {
            const std::string nom = std::string(boucle) + " " + std::to_string(genre);
            const CasDifferentiel cas[] = {{nom.c_str(), {z + "n = 2\nr = 1\n" + boucle}}};
            comparer(
                std::begin(cas), std::end(cas), false,
                [genre] {
                    Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("n")) + 10, genre);
                },
                true);
        }
}

// Areas freed, made anew smaller or larger between two loops of copies,
// and within a loop that then runs statement by statement.
TEST_F(DifferentielCopiesZones, ZonesLibereesEtRefaites)
{
    const std::string z = remplir();
    const CasDifferentiel enpasses[] = {
        {"refaites_plus_petites",
         {z + "j = 0\nLOOP(A, 4)\nj = j + 1\ni = 0\nLOOP(G, 0)\nMEMORY(K, 1, i * 4, 2, 0, 8, r)\n"
              "MEMORY(K, 2, 0, 1, i * 3, 6, q)\ns = s * 3 + r + q\nENDLOOP(F, 5, 1, i)\n"
              "MEMORY(B, 2, 20 - j * 4, ok)\nMEMORY(B, 1, 28 - j * 3, ok)\nENDLOOP(A)\n"}},
        {"liberees",
         {z + "j = 0\nLOOP(A, 3)\nj = j + 1\ni = 0\nLOOP(G, 0)\nMEMORY(K, 1, i, 2, 15 - i, 1, r)\n"
              "s = s * 3 + r\nENDLOOP(F, 4, 1, i)\nMEMORY(A, 4 - j * 2, 0)\nENDLOOP(A)\n"}},
    };
    comparer(std::begin(enpasses), std::end(enpasses), true);
    const CasDifferentiel dehors[] = {
        {"refaite_dans_la_boucle",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, 0, 2, i * 2, 8, r)\ns = s * 3 + r\n"
              "MEMORY(B, 2, 20 - i * 3, ok)\nMEMORY(K, 2, 0, 1, 0, 6, q)\nENDLOOP(F, 6, 1, i)\n"}},
        {"liberee_dans_la_boucle",
         {z + "i = 0\nLOOP(G, 0)\nMEMORY(K, 1, i, 1, i + 2, 5, r)\ns = s * 3 + r\n"
              "MEMORY(A, 1, MOD(i, 2))\nENDLOOP(F, 4, 1, i)\n"}},
    };
    comparer(std::begin(dehors), std::end(dehors), false);
}

// A number of the loop that reads an array element past its end stops
// both runs at the same statement, with the same areas.
TEST_F(DifferentielCopiesZones, ErreurDansLaBoucle)
{
    const CasDifferentiel cas[] = {
        {"element_hors_du_tableau",
         {remplir() + "TABLE(A, u, 3)\ni = 0\nLOOP(G, 0)\nMEMORY(K, 1, i, 2, i, 4, r)\n"
                      "MEMORY(K, 1, 0, 9, u[i], 4, q)\ns = s * 3 + r + q\nENDLOOP(F, 9, 1, i)\n"}},
    };
    comparer(std::begin(cas), std::end(cas), false, nullptr, true);
    EXPECT_NE(Vexo::etatexec, 0);
}

// The watch falls on each statement of a loop of copies that the passes
// run, in turn: the same state, the areas included, on both paths.
TEST_F(DifferentielCopiesZones, SurveillanceSurChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "MEMORY(B, 1, 40, ok)\nMEMORY(B, 2, 24, ok)\nMEMORY(D, 1, 3, 8, 1 / 3)\n",
        "i = 1\nLOOP(G, 1)\nk = MOD(i * 7, 37)\nMEMORY(K, 1, k, 1, k + 3, 5, r)\nMEMORY(E, 1, 0, k, a)\n"
        "MEMORY(K, 2, MOD(i, 24) - 2, 1, MOD(i * 3, 40), 4, q)\ns = s + r + q + a\nENDLOOP(F, 12000, 1, i)\n",
        Vexo::effacerzones,
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::lettrenombres && e.lettre == 'K'; }, 2);
    EXPECT_TRUE(essaiszones::enpasses());
}

} // namespace essaiscopieszones
