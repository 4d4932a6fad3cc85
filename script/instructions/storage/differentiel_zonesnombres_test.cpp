// MEMORY D and E as letters of numbers, in loops that the passes run, leave
// the same state as the bytes alone, the areas and tabargs included: the
// numbers at the edges of the whole conversion (a zero of either sign,
// fractions on either side of 0, area 9 and 10, format 3 and 4, offsets at
// the area's last value, at 2147483648, 9223372036854775808 and beyond, NaN and the
// infinities), the values at the edges of each format (0..255, 0..65535,
// the signed 32-bit range and just beyond, NaN, the infinities), the
// cursor mode on its last byte and on a free area, a variable turned text.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/essaiszones.h"
#include "script/instructions/storage/stockage.h"

#include <vector>

// (a namespace of its own: the tests are compiled in one unit)
namespace essaiszonesnombres
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaiszones::comparerenpasses;

class DifferentielZonesNombres : public essaisinstr::DeuxChemins<essaisinstr::HoteEssai>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<essaisinstr::HoteEssai>::SetUp();
        Vexo::installerinstructionsstockage();
    }
};

// One statement of D and one of E, each run three times by a loop of the
// passes, on areas 1 (24 bytes), 9 and 0 (16 bytes) whose bytes are all
// set (170 + offset in area 1), the cursor of area 1 on byte 3, after
// `avant`; what each leaves seen at the end.
struct Enonce {
    const char* nom;
    const char *zone, *format, *decalage, *valeur;
    const char* avant = "";
};

std::string programme(const Enonce& e, bool ecrire)
{
    std::string s = "MEMORY(B, 1, 24, ok)\nMEMORY(B, 9, 16, ok)\nMEMORY(B, 0, 16, ok)\nk = 0\nLOOP(G, 0)\n"
                    "MEMORY(D, 1, 0, k, 170 + k)\nMEMORY(D, 9, 0, MOD(k, 16), 85)\n"
                    "MEMORY(D, 0, 0, MOD(k, 16), 51)\nENDLOOP(F, 23, 1, k)\nMEMORY(N, 1, 3)\n";
    s += e.avant;
    s += std::string("a = ") + e.zone + "\nb = " + e.format + "\nc = " + e.decalage + "\nd = " + e.valeur +
         "\nv = -7\ni = 0\nLOOP(G, 0)\n";
    s += ecrire ? "MEMORY(D, a, b, c, d)\n" : "MEMORY(E, a, b, c, v)\ns = s * 3 + v\n";
    return s + "ENDLOOP(F, 2, 1, i)\n";
}

// Each statement written and read on both paths.
void comparerenonces(const Enonce* debut, const Enonce* fin)
{
    std::vector<std::string> noms;
    noms.reserve(static_cast<std::size_t>(2 * (fin - debut)));
    std::vector<CasDifferentiel> cas;
    for (const Enonce* e = debut; e != fin; ++e)
        for (bool ecrire : {true, false}) {
            noms.push_back(std::string(e->nom) + (ecrire ? " D" : " E"));
            cas.push_back({noms.back().c_str(), {programme(*e, ecrire)}});
        }
    comparerenpasses(cas.data(), cas.data() + cas.size());
}

// The area, format and offset numbers at the edges of the whole
// conversion; offsets at the area's last value of each format and past it.
TEST_F(DifferentielZonesNombres, NombresAuxBornesDeLaConversion)
{
    const Enonce enonces[] = {
        {"zone_1", "1", "2", "4", "123456"},
        {"zone_zero_negatif", "0 * -1", "2", "4", "123456"},
        {"zone_fraction_negative", "0 - 0.5", "2", "4", "123456"},
        {"zone_9", "9", "2", "4", "123456"},
        {"zone_9_99", "9.99", "2", "4", "123456"},
        {"zone_10", "10", "2", "4", "123456"},
        {"zone_moins_1", "-1", "2", "4", "123456"},
        {"zone_tres_negative", "-1E300", "2", "4", "123456"},
        {"zone_nan", "0 / 0", "2", "4", "123456"},
        {"zone_infinie", "1E300 * 1E300", "2", "4", "123456"},
        {"zone_moins_infinie", "-1E300 * 1E300", "2", "4", "123456"},
        {"zone_2_63", "9223372036854775808", "2", "4", "123456"},
        {"zone_moins_2_63", "-9223372036854775808", "2", "4", "123456"},
        {"zone_libre", "4", "2", "4", "123456"},
        {"format_zero_negatif", "1", "0 * -1", "5", "100.5"},
        {"format_fraction_negative", "1", "0 - 0.9", "5", "100.5"},
        {"format_1_5", "1", "1.5", "5", "1000.5"},
        {"format_2_999", "1", "2.999", "5", "1000.5"},
        {"format_3", "1", "3", "5", "1000.5"},
        {"format_3_5", "1", "3.5", "5", "1000.5"},
        {"format_4", "1", "4", "5", "1000.5"},
        {"format_moins_1", "1", "-1", "5", "100.5"},
        {"format_nan", "1", "0 / 0", "5", "100.5"},
        {"format_infini", "1", "1E300 * 1E300", "5", "1000.5"},
        {"format_1E19", "1", "1E19", "5", "1000.5"},
        {"format_moins_2_63", "1", "-9223372036854775808", "5", "100.5"},
        {"decalage_zero_negatif", "1", "1", "0 * -1", "1000"},
        {"decalage_fraction_negative", "1", "1", "0 - 0.5", "1000"},
        {"decalage_0_999", "1", "2", "0.999", "1000"},
        {"decalage_15_99", "1", "3", "15.99", "1000"},
        {"decalage_2_31_moins_1", "1", "0", "2147483647", "9"},
        {"decalage_2_31", "1", "0", "2147483648", "9"},
        {"decalage_2_32", "1", "0", "4294967301", "9"},
        {"decalage_2_63", "1", "0", "9223372036854775808", "9"},
        {"decalage_moins_2_63", "1", "0", "-9223372036854775808", "9"},
        {"decalage_nan", "1", "0", "0 / 0", "9"},
        {"decalage_infini", "1", "0", "1E300 * 1E300", "9"},
        {"decalage_moins_infini", "1", "0", "-1E300 * 1E300", "9"},
        {"decalage_moins_1", "1", "0", "-1", "9"},
        {"dernier_octet", "1", "0", "23", "9"},
        {"apres_le_dernier_octet", "1", "0", "24", "9"},
        {"dernier_entier_16", "1", "1", "22", "9"},
        {"entier_16_depasse", "1", "1", "23", "9"},
        {"dernier_entier_32", "1", "2", "20", "9"},
        {"entier_32_depasse", "1", "2", "21", "9"},
        {"dernier_reel", "1", "3", "16", "9"},
        {"reel_depasse", "1", "3", "17", "9"},
        {"zone_9_depassee", "9", "2", "13", "9"},
    };
    comparerenonces(std::begin(enonces), std::end(enonces));
}

// The values at the edges of each format; the cursor mode up to the last
// byte and past it, and on a free area.
TEST_F(DifferentielZonesNombres, ValeursAuxBornesDesFormats)
{
    const Enonce enonces[] = {
        {"octet_255", "1", "0", "2", "255"},
        {"octet_256", "1", "0", "2", "256"},
        {"octet_255_9", "1", "0", "2", "255.9"},
        {"octet_zero_negatif", "1", "0", "2", "0 * -1"},
        {"octet_fraction_negative", "1", "0", "2", "0 - 0.9"},
        {"octet_moins_1", "1", "0", "2", "-1"},
        {"octet_nan", "1", "0", "2", "0 / 0"},
        {"octet_infini", "1", "0", "2", "1E300 * 1E300"},
        {"octet_moins_infini", "1", "0", "2", "-1E300 * 1E300"},
        {"octet_1E19", "1", "0", "2", "1E19"},
        {"octet_moins_2_63", "1", "0", "2", "-9223372036854775808"},
        {"octet_7_5", "1", "0", "2", "7.5"},
        {"entier_16_65535", "1", "1", "2", "65535"},
        {"entier_16_65536", "1", "1", "2", "65536"},
        {"entier_16_65535_99", "1", "1", "2", "65535.99"},
        {"entier_16_40000", "1", "1", "2", "40000"},
        {"entier_16_fraction_negative", "1", "1", "2", "0 - 0.5"},
        {"entier_16_moins_1", "1", "1", "2", "-1"},
        {"entier_16_nan", "1", "1", "2", "0 / 0"},
        {"entier_16_infini", "1", "1", "2", "1E300 * 1E300"},
        {"entier_16_1E19", "1", "1", "2", "1E19"},
        {"entier_16_moins_32768", "1", "1", "2", "-32768"},
        {"entier_32_2_31_moins_1", "1", "2", "4", "2147483647"},
        {"entier_32_2_31_moins_demi", "1", "2", "4", "2147483647.5"},
        {"entier_32_2_31", "1", "2", "4", "2147483648"},
        {"entier_32_moins_2_31", "1", "2", "4", "-2147483648"},
        {"entier_32_moins_2_31_et_demi", "1", "2", "4", "-2147483648.5"},
        {"entier_32_moins_2_31_moins_1", "1", "2", "4", "-2147483649"},
        {"entier_32_nan", "1", "2", "4", "0 / 0"},
        {"entier_32_infini", "1", "2", "4", "1E300 * 1E300"},
        {"entier_32_moins_infini", "1", "2", "4", "-1E300 * 1E300"},
        {"entier_32_2_32", "1", "2", "4", "4294967301"},
        {"entier_32_zero_negatif", "1", "2", "4", "0 * -1"},
        {"entier_32_fraction_negative", "1", "2", "4", "0 - 0.99"},
        {"reel_nan", "1", "3", "8", "0 / 0"},
        {"reel_zero_negatif", "1", "3", "8", "0 * -1"},
        {"reel_moins_infini", "1", "3", "8", "-1E300 * 1E300"},
        {"reel_tiers", "1", "3", "8", "1 / 3"},
        {"curseur_octet", "1", "0", "-5", "300.5", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 21)\n"},
        {"curseur_entier_16", "1", "1", "1E300", "-2", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 20)\n"},
        {"curseur_entier_32", "1", "2", "0 / 0", "77", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 17)\n"},
        {"curseur_reel", "1", "3", "99", "0.25", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 6)\n"},
        {"curseur_zone_libre", "4", "2", "0", "5", "MEMORY(L, 4, 1)\n"},
        {"curseur_zone_9", "9", "1", "0", "5", "MEMORY(L, 9, 1)\nMEMORY(N, 9, 11)\n"},
    };
    comparerenonces(std::begin(enonces), std::end(enonces));
}

// The area, format and offset given as literals, all three or the first
// two (the offset then worked out, 0 on the first pass), a statement of
// other numbers after them: at the edges of the whole conversion, in the
// cursor mode, and the first alone or the second alone a literal.
TEST_F(DifferentielZonesNombres, NombresLitteraux)
{
    struct Litteraux {
        const char *nom, *zone, *format, *decalage;
    };
    const Litteraux litteraux[] = {
        {"zone_1", "1", "2", "4"},
        {"zone_9_99", "9.99", "1", "2"},
        {"zone_10", "10", "2", "4"},
        {"zone_moins_1", "-1", "2", "4"},
        {"zone_moins_demi", "-0.5", "0", "3"},
        {"zone_2_63", "9223372036854775808", "2", "4"},
        {"zone_libre", "4", "2", "4"},
        {"format_3", "1", "3", "5"},
        {"format_3_5", "1", "3.5", "5"},
        {"format_4", "1", "4", "5"},
        {"format_moins_demi", "1", "-0.9", "5"},
        {"format_1E19", "1", "1E19", "5"},
        {"decalage_moins_demi", "1", "1", "-0.5"},
        {"decalage_15_99", "1", "3", "15.99"},
        {"decalage_2_31", "1", "0", "2147483648"},
        {"decalage_2_63", "1", "0", "9223372036854775808"},
        {"decalage_moins_1", "1", "0", "-1"},
        {"dernier_octet", "1", "0", "23"},
        {"apres_le_dernier_octet", "1", "0", "24"},
        {"dernier_reel", "1", "3", "16"},
        {"reel_depasse", "1", "3", "17"},
        {"zone_9_depassee", "9", "2", "13"},
        {"decalage_calcule", "1", "2", "i * 9 - 1"},
        {"decalage_calcule_zone_9", "9", "3", "i * 8"},
        {"format_calcule", "1", "i + 0.5", "4"},
        {"zone_calculee", "i * 4.5", "1", "6"},
    };
    const char* const modes[] = {"", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 20)\n"};
    std::vector<std::string> noms;
    std::vector<CasDifferentiel> cas;
    noms.reserve(std::size(litteraux) * 4);
    for (const Litteraux& l : litteraux)
        for (const char* mode : modes)
            for (bool ecrire : {true, false}) {
                const std::string nombres = std::string(l.zone) + ", " + l.format + ", " + l.decalage;
                std::string s = "MEMORY(B, 1, 24, ok)\nMEMORY(B, 9, 16, ok)\nk = 0\nLOOP(G, 0)\n"
                                "MEMORY(D, 1, 0, k, 170 + k)\nMEMORY(D, 9, 0, MOD(k, 16), 85)\n"
                                "ENDLOOP(F, 23, 1, k)\n";
                s += mode;
                s += "v = -7\ni = 0\nLOOP(G, 0)\n";
                s += ecrire ? "MEMORY(D, " + nombres + ", 40000 - i * 17000.5)\n"
                            : "MEMORY(E, " + nombres + ", v)\ns = s * 3 + v\n";
                // (then other numbers handed, that the next pass hands again)
                s += "MEMORY(E, 9, 0, i + 1, w)\nENDLOOP(F, 5, 1, i)\n";
                noms.push_back(std::string(l.nom) + (*mode ? " curseur" : "") + (ecrire ? " D" : " E"));
                cas.push_back({noms.back().c_str(), {s}});
            }
    comparerenpasses(cas.data(), cas.data() + cas.size());
}

// D and E of a literal area and format, which the passes read and write
// themselves: values that cross the edges of each format from pass to pass,
// offsets worked out that cross the area's ends (or with a fraction, or
// NaN), format 4 beside a made area 2, the cursor mode from near the area's
// end past it, a free area; E after D, or D alone.
TEST_F(DifferentielZonesNombres, LitterauxSurLaZone)
{
    struct Ecriture {
        const char *nom, *format, *decalage, *valeur;
    };
    const Ecriture ecritures[] = {
        {"octet_255", "0", "i * 3", "252 + i"},
        {"octet_negatif", "0", "i", "0 - 2 + i * 0.75"},
        {"octet_nan_infini", "0", "i", "(i - 2) / 0"},
        {"entier_16_65535", "1", "i * 2", "65532 + i"},
        {"entier_16_negatif", "1", "22 - i * 2", "i - 3"},
        {"entier_16_fraction", "1", "i * 2 + 0.5", "i * 20000.5"},
        {"entier_32_2_31", "2", "i * 4", "2147483644 + i"},
        {"entier_32_moins_2_31", "2", "20 - i * 4", "-2147483651 + i"},
        {"entier_32_nan", "2", "(i - 4) / 0", "i * -0.3"},
        {"reel_infini", "3", "i * 3", "1 / (i - 2)"},
        {"reel_zero_negatif", "3", "16", "(2 - i) * -0.5"},
        {"reel_depasse", "3", "12 + i", "i / 3"},
        {"decalage_negatif", "0", "3 - i * 1.5", "i + 7"},
        {"format_4", "4", "i * 3", "i * 70.5"},
    };
    const char* const modes[] = {"", "MEMORY(L, 1, 1)\nMEMORY(N, 1, 14)\n"};
    std::vector<std::string> noms;
    std::vector<CasDifferentiel> cas;
    noms.reserve(std::size(ecritures) * 4 + 1);
    for (const Ecriture& e : ecritures)
        for (const char* mode : modes)
            for (bool lire : {true, false}) {
                std::string s = "MEMORY(B, 1, 24, ok)\nMEMORY(B, 2, 16, ok)\nk = 0\nLOOP(G, 0)\n"
                                "MEMORY(D, 1, 0, k, 170 + k)\nENDLOOP(F, 23, 1, k)\n";
                s += mode;
                s += "v = -7\ni = 0\nLOOP(G, 0)\n";
                s += std::string("MEMORY(D, 1, ") + e.format + ", " + e.decalage + ", " + e.valeur + ")\n";
                // (D alone, the last of the loop's letters: its numbers left in tabargs)
                s += lire ? std::string("MEMORY(E, 1, ") + e.format + ", " + e.decalage + ", v)\n" : "";
                s += "s = s * 3 + v\nENDLOOP(F, 6, 1, i)\n";
                noms.push_back(std::string(e.nom) + (*mode ? " curseur" : "") + (lire ? "" : " D seul"));
                cas.push_back({noms.back().c_str(), {s}});
            }
    noms.push_back("zone_libre");
    cas.push_back({noms.back().c_str(),
                   {"v = -7\ni = 0\nLOOP(G, 0)\nMEMORY(D, 3, 2, i * 4, i)\nMEMORY(E, 3, 2, i * 4, v)\n"
                    "s = s * 3 + v\nENDLOOP(F, 3, 1, i)\n"}});
    comparerenpasses(cas.data(), cas.data() + cas.size());
}

// An area made anew smaller between two runs of loops of D and E.
TEST_F(DifferentielZonesNombres, ZoneRefaitePlusPetite)
{
    const CasDifferentiel cas[] = {
        {"zone_refaite_plus_petite",
         {"MEMORY(B, 2, 64, ok)\nr = 0\nLOOP(A, 3)\nr = r + 1\ni = 0\nLOOP(G, 0)\n"
          "MEMORY(D, 2, 3, i * 8, i / 3)\nMEMORY(E, 2, 3, i * 8, v)\ns = s + v\nENDLOOP(F, 7, 1, i)\n"
          "MEMORY(B, 2, 64 - r * 20, ok)\nENDLOOP(A)\n"}},
    };
    comparerenpasses(std::begin(cas), std::end(cas));
}

} // namespace essaiszonesnombres
