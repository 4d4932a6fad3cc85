// MEMORY F, G, H and I and the string operation L of a named text into a
// named number, in loops that the passes run (ENDLOOP A, ENDLOOP F of
// literals), made by the passes at each pass: the same state as the bytes
// alone, the areas included, and the same on every statement the watch
// falls on. Positions before the area, on its last byte, past it, NaN and
// -0; a record with no zero byte up to the area's end; empty texts; texts
// of the longest length H writes and one byte longer; the cursor mode; an
// area freed or made anew inside the loop; text locals; L's destination
// made an array, its text read by another road (an element binding); a
// statement the checked routine cannot take (an element, a text literal
// as place).
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/essaiszones.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lettres.h"

#include <algorithm>
#include <string_view>
#include <vector>

// (a namespace of its own: the tests are compiled in one unit)
namespace essaistextespasses
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;

class DifferentielTextesPasses : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>::SetUp();
        Vexo::installerinstructionsstockage();
    }
};

// True for MEMORY F .. I and for L, the statements the passes make as calls.
bool textepasse(const Vexo::Enonce& e)
{
    return (e.sorte == Vexo::Sorte::lettredecodee && e.code == octetinstr(Vexo::Instr::MEMORY) &&
            e.lettre >= 'F' && e.lettre <= 'I') ||
           (e.sorte == Vexo::Sorte::chaine && e.lettre == 'L');
}

// True for MEMORY N run by the passes as a letter of numbers, their step.
bool curseurpasse(const Vexo::MouvementCorps& m, const Vexo::Enonce& e)
{
    return m.sorte == Vexo::Mouvement::lettre && e.sorte == Vexo::Sorte::lettrenombres &&
           e.code == octetinstr(Vexo::Instr::MEMORY) && e.lettre == 'N';
}

// The statements of script `script`'s loops that the passes make as calls
// among those textepasse picks, and the MEMORY N they run.
long appelsdespasses(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    long n = 0;
    for (std::size_t c = 0; f && c < f->corps.size(); ++c) {
        const Vexo::Corps& corps = f->corps[c];
        const std::size_t fin = c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const Vexo::MouvementCorps& m = f->mouvements[k];
            const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + m.etape].enonce];
            n += (m.sorte == Vexo::Mouvement::appeler && textepasse(e)) || curseurpasse(m, e);
        }
    }
    return n;
}

struct CasAppels {
    const char* nom;
    std::vector<std::string> scripts;
    long appels;  // the calls the passes make in the last script's loops
    int etat = 0; // the status at the end (-1: any, the same on both paths)
};

// Each program on both paths from no area: the same state, the areas
// included, no error, and the calls the passes make.
void comparer(const CasAppels* debut, const CasAppels* fin)
{
    for (const CasAppels* c = debut; c != fin; ++c) {
        int compile = -1;
        long appels = -1;
        const int dernier = 10 * static_cast<int>(c->scripts.size());
        const std::string d = essais::deuxchemins(
            [&] {
                Vexo::effacerzones();
                compile = essais::compiler(c->scripts);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                appels = appelsdespasses(dernier);
            },
            essaiszones::noterzones);
        EXPECT_EQ(d, "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        if (c->etat >= 0) {
            EXPECT_EQ(Vexo::etatexec, c->etat) << c->nom;
        }
        EXPECT_EQ(appels, c->appels) << c->nom;
    }
}

// Records of texts and their zero bytes in area 9, read by the loops'
// first statements: lengths 3, 0, 8, 1, 8, 14 (the longest H writes on 16
// bytes) and 15.
const std::string registre =
    "MEMORY(B, 9, 128, ok)\nMEMORY(H, 9, 0, vis)\nMEMORY(H, 9, 8, )\nMEMORY(H, 9, 16, rondelle)\n"
    "MEMORY(H, 9, 24, x)\nMEMORY(H, 9, 32, cheville)\nMEMORY(H, 9, 48, ABCDEFGHIJKLMN)\n"
    "MEMORY(H, 9, 64, ABCDEFGHIJKLMNO)\n";
const std::string noms = "MEMORY(I, 9, MOD(i, 5) * 8, a$)\n";

TEST_F(DifferentielTextesPasses, EnregistrementsEnBoucle)
{
    const CasAppels cas[] = {
        {"endloop_A",
         {registre + "MEMORY(B, 1, 256, ok)\ni = 0\nLOOP(A, 40)\n" + noms +
          "MEMORY(H, 1, MOD(i, 16) * 16, a$)\nMEMORY(I, 1, MOD(i * 7, 16) * 16, n$)\nn$(L, l)\n"
          "MEMORY(D, 1, 1, MOD(i, 16) * 16 + 12, l)\ns = s + l\ni = i + 1\nENDLOOP(A)\n"},
         4},
        {"endloop_F",
         {registre + "MEMORY(B, 1, 64, ok)\nMEMORY(H, 1, 0, abcdef)\ni = 0\nLOOP(G, 1)\n" + noms +
          "MEMORY(F, 1, i, a$)\nMEMORY(G, 1, 63 - i, c$)\nMEMORY(I, 1, MOD(i, 9), n$)\nc$(L, l)\n"
          "n$(L, m)\ns = s + l + m\nENDLOOP(F, 60, 1, i)\n"},
         6},
        {"bornes_de_la_zone",
         // (positions before the area, on its last bytes, past it, NaN, -0,
         // beyond 32 bits; records read to the end of the area, with no zero
         // byte; the area made anew between two runs of the loop)
         {"b$(X,ABCDEFGHIJKLMNOP)\nTABLE(A, p, 11)\np[0] = -1\np[1] = 15\np[2] = 16\n"
          "p[3] = 0 / 0\np[4] = -0\np[5] = 14\np[6] = 1E10\np[7] = 13\np[8] = 2\np[9] = 0.9\np[10] = -0.5\n"
          "p[11] = 17\nLOOP(A, 2)\nMEMORY(B, 1, 16, ok)\ni = 0\nLOOP(A, 24)\nj = MOD(i, 12)\nk = p[j]\n"
          "MEMORY(I, 1, k, n$)\nn$(L, l)\nMEMORY(G, 1, k, g$)\n"
          "MEMORY(F, 1, k, b$)\nMEMORY(I, 1, k - 3, m$)\nm$(L, q)\nMEMORY(H, 1, k, n$)\n"
          "s = s + l * 100 + q\ni = i + 1\nENDLOOP(A)\nENDLOOP(A)\n"},
         7},
        {"textes_vides_et_longueurs_limites",
         // (H writes a text of at most the area's size less 2: 14 bytes on
         // 16, and of one of 15 only its zero byte)
         {registre + "MEMORY(B, 2, 16, ok)\nTABLE(A, p, 4)\np[0] = 0\np[1] = 8\np[2] = 48\np[3] = 64\n"
                     "p[4] = 24\ni = 0\nLOOP(A, 15)\nj = MOD(i, 5)\nk = p[j]\nMEMORY(I, 9, k, t$)\n"
                     "MEMORY(H, 2, MOD(i, 3), t$)\nMEMORY(I, 2, 0, r$)\nr$(L, l)\nMEMORY(I, 2, 15, u$)\n"
                     "u$(L, m)\nMEMORY(F, 2, 15, t$)\ns = s + l + m\ni = i + 1\nENDLOOP(A)\n"},
         7},
        {"curseur",
         {registre + "MEMORY(B, 3, 32, ok)\nMEMORY(L, 3, 1)\ni = 0\nLOOP(A, 30)\n" + noms +
          "MEMORY(H, 3, 999, a$)\nMEMORY(I, 3, -5, n$)\nn$(L, l)\nMEMORY(G, 3, 0, g$)\n"
          "s = s + l\ni = i + 1\nENDLOOP(A)\nMEMORY(M, 3, c)\n"},
         5},
        {"zone_liberee_ou_refaite",
         // (freed, then made anew smaller, between runs of the loop)
         {registre + "MEMORY(B, 4, 48, ok)\nr = 0\nLOOP(A, 3)\ni = 0\nLOOP(A, 30)\n" + noms +
          "MEMORY(H, 4, MOD(i, 3) * 5, a$)\nMEMORY(I, 4, 5, n$)\n"
          "n$(L, l)\nMEMORY(G, 4, 1, g$)\nMEMORY(F, 4, 2, n$)\ns = s + l\ni = i + 1\nENDLOOP(A)\n"
          "r = r + 1\nMEMORY(A, 4, 0)\nIF(J, r = 2)\nMEMORY(B, 4, 17, ok)\nENDLOOP(A)\nMEMORY(C, 4, t)\n"},
         6},
        {"commande_en_branche",
         // (another command that the passes would stop before at some
         // passes: the loop left to the run loop)
         {registre + "MEMORY(B, 4, 48, ok)\ni = 0\nLOOP(A, 30)\n" + noms +
          "IF(J, MOD(i, 7) = 3)\nMEMORY(A, 4, 1)\nMEMORY(H, 4, MOD(i, 3) * 5, a$)\nMEMORY(I, 4, 5, n$)\n"
          "n$(L, l)\ns = s + l\ni = i + 1\nENDLOOP(A)\n"},
         0},
        {"locales",
         {"MEMORY(B, 5, 64, ok)\nMEMORY(H, 5, 0, \xE9t\xE9 \xE0 Paris)\nCALL(A, 20, 3)\n",
          "V2 = 0\nLOOP(A, 20)\nMEMORY(I, 5, MOD(V2, 6), V1$)\nMEMORY(G, 5, V2, V3$)\n"
          "MEMORY(H, 5, 20 + V2, V1$)\nMEMORY(F, 5, 40, V3$)\nV5 = V5 + V2\nV2 = V2 + 1\n"
          "ENDLOOP(A)\nV1$(L, V4)\nENDSUB(A)\n"},
         4},
    };
    comparer(std::begin(cas), std::end(cas));
}

// An element of a text table as the text to write, which the checked
// routine reads, and L's destination made an array between two runs of
// the loop, which the passes then stop before: the same state.
TEST_F(DifferentielTextesPasses, EnoncesRendusALaBoucle)
{
    const CasAppels cas[] = {
        {"element_et_litteral",
         {"MEMORY(B, 1, 64, ok)\nTABLE(A, u$, 3)\nu$[1](X,abc)\ni = 0\nLOOP(A, 10)\n"
          "MEMORY(H, 1, i, u$[1])\nMEMORY(I, 1, i, n$)\nMEMORY(H, 1, 30 + i, xyz)\nn$(L, l)\n"
          "s = s + l\ni = i + 1\nENDLOOP(A)\n"},
         4},
        {"destination_de_L_devenue_tableau",
         // (made an array between two runs of the loop)
         {"MEMORY(B, 1, 64, ok)\nMEMORY(H, 1, 0, abcd)\nLOOP(A, 2)\ni = 0\nLOOP(A, 10)\nMEMORY(I, 1, i, n$)\n"
          "n$(L, l)\ns = s + i\ni = i + 1\nENDLOOP(A)\nTABLE(A, l, 3)\nENDLOOP(A)\n"},
         2,
         -1},
    };
    comparer(std::begin(cas), std::end(cas));
}

// MEMORY N placing the cursor before the reads of a record (G, E, I), in
// the passes: on the record, past the area's end (the cursor kept on the
// last byte but one), before it, NaN, -0, beyond 32 and 64 bits, on an area
// never made or freed and made anew smaller between two runs of the loop,
// in the cursor mode and out of it; records with their zero byte and one
// without (I reads on into the next), texts of 8-bit bytes, the reads
// past the end that E refuses, string C and L on what was read and K's
// copies under an IF. The same state, the areas and the cursors included.
TEST_F(DifferentielTextesPasses, CurseurPlaceEnBoucle)
{
    // (eight records of 16 bytes in area 1: a mark, a 16-bit weight, a
    // name and its zero byte; the fourth filled to its end, no zero byte)
    std::string fiches = "MEMORY(B, 1, 128, ok)\nMEMORY(B, 2, 64, ok)\n";
    const char* const noms[] = {"Brest", "B\xE9ziers \xE0 l'est", "\xC3\xA9t\xC3\xA9", "Lille"};
    for (int i = 0; i < 8; ++i) {
        const std::string p = std::to_string(i * 16), n = noms[i % 4];
        fiches += "MEMORY(F, 1, " + p + ", " + n + ")\nMEMORY(D, 1, 1, " + p + " + 1, " +
                  std::to_string(i * 7000) + ")\nMEMORY(H, 1, " + p + " + 3, " + n + ")\n";
    }
    fiches += "MEMORY(H, 1, 48, ABCDEFGHIJKLMNOP)\n";
    const std::string lecture = "MEMORY(G, 1, 0, c$)\nMEMORY(E, 1, 1, 0, p)\nMEMORY(I, 1, 0, d$)\n"
                                "d$(L, l)\nc$(C, 0, B, v)\ns = s + l + (v * p)\n";
    const CasAppels cas[] = {
        {"fiches_au_curseur",
         {fiches + "MEMORY(L, 1, 1)\nna = 0\nr = 0\nLOOP(A, 40)\nMEMORY(N, 1, MOD(r, 8) * 16)\n" + lecture +
          "c$(C, 0, \xE9, w)\nIF(H, v = 1)\nMEMORY(K, 1, MOD(r, 8) * 16, 2, MOD(na, 4) * 16, 16, ok)\n"
          "na = na + 1\nENDIF(A)\nr = r + 1\nENDLOOP(A)\nMEMORY(M, 1, c)\nMEMORY(L, 1, 0)\n"},
         4},
        {"positions_hors_zone",
         // (the last byte but one: E's 16-bit read of the last two bytes,
         // then of one byte past the end, refused, the value kept)
         {fiches +
          "TABLE(A, q, 11)\nq[0] = 200\nq[1] = -3\nq[2] = 0 / 0\nq[3] = -0\nq[4] = 1E10\nq[5] = 126\n"
          "q[6] = 127\nq[7] = 48\nq[8] = 55.7\nq[9] = -1E10\nq[10] = 1E300\nq[11] = -1E300\n"
          "MEMORY(L, 1, 1)\nr = 0\nLOOP(A, 36)\nj = MOD(r, 12)\nk = q[j]\nMEMORY(N, 1, k)\n" +
          lecture +
          "MEMORY(N, 1, k)\nMEMORY(E, 1, 1, 0, p2)\nMEMORY(E, 1, 1, 0, p3)\n"
          "s = s + p2 + p3\nr = r + 1\nENDLOOP(A)\nMEMORY(M, 1, c)\n"},
         5},
        {"hors_du_mode_curseur",
         // (N moves the cursor, the reads at their own offsets move it on)
         {fiches + "r = 0\nLOOP(A, 40)\nMEMORY(N, 1, r * 9)\nMEMORY(G, 1, r * 5, c$)\n"
                   "MEMORY(I, 1, 48 + r, d$)\nd$(L, l)\ns = s + l\nr = r + 1\nENDLOOP(A)\nMEMORY(M, 1, c)\n"},
         4},
        {"zone_jamais_faite",
         {fiches + "MEMORY(L, 6, 1)\nr = 0\nLOOP(A, 40)\nMEMORY(N, 6, r)\nMEMORY(G, 6, 0, c$)\n"
                   "MEMORY(E, 6, 1, 0, p)\nMEMORY(I, 6, 0, d$)\nd$(L, l)\ns = s + l + p\nr = r + 1\n"
                   "ENDLOOP(A)\nMEMORY(M, 6, c)\n"},
         4},
        {"zone_liberee_puis_refaite",
         {fiches + "MEMORY(B, 4, 64, ok)\nMEMORY(K, 1, 0, 4, 0, 64, ok)\nMEMORY(L, 4, 1)\nu = 0\n"
                   "LOOP(A, 3)\nr = 0\nLOOP(A, 40)\nMEMORY(N, 4, r * 3)\nMEMORY(G, 4, 0, c$)\n"
                   "MEMORY(E, 4, 0, 0, p)\nMEMORY(I, 4, 0, d$)\nd$(L, l)\ns = s + l + p\nr = r + 1\n"
                   "ENDLOOP(A)\nu = u + 1\nMEMORY(A, 4, 0)\nIF(J, u = 1)\nMEMORY(B, 4, 20, ok)\nENDLOOP(A)\n"
                   "MEMORY(M, 4, c)\n"},
         4},
        {"curseur_place_en_dernier",
         // (what N leaves, its second number read last, is what the loop
         // leaves)
         {fiches + "MEMORY(L, 1, 1)\nr = 0\nLOOP(A, 40)\nMEMORY(G, 1, 0, c$)\nMEMORY(I, 1, 0, d$)\n"
                   "d$(L, l)\ns = s + l\nr = r + 1\nMEMORY(N, 1, r * 7.5)\nENDLOOP(A)\n"},
         4},
        {"locales",
         {fiches + "CALL(A, 20, 3)\n",
          "MEMORY(L, 1, 1)\nV2 = 0\nLOOP(A, 40)\nMEMORY(N, 1, V2 * 5)\nMEMORY(G, 1, 0, V1$)\n"
          "MEMORY(E, 1, 1, 0, V3)\nMEMORY(I, 1, 0, V4$)\nV6 = V6 + V3\nV2 = V2 + 1\nENDLOOP(A)\n"
          "V4$(L, V5)\nENDSUB(A)\n"},
         3},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The numbers of F, G, H and I as chains of one operand and steps joined
// to theirs (`b + 3`, `r * 16`, `MOD(i * 7, 300) + 1`), and as other
// expressions: positions past the area, before it, fractional, NaN from a
// division by zero, beyond 32 bits, an area number out of 0..9 (clamped), a
// chain that reads a variable made an array (the byte path then). The
// places and valtexte holding long texts (their own room) or short ones,
// records longer than 15 bytes, 8-bit bytes (Latin-1 and UTF-8) read one
// at a time. The same state, the areas included, on both paths.
TEST_F(DifferentielTextesPasses, NombresEnchainesEtTextesLongs)
{
    // (records of 32 bytes in area 1: a byte, a 16-bit number, a text)
    std::string fiches = "MEMORY(B, 1, 256, ok)\n";
    const char* const textes[] = {"Montpellier",
                                  "Saint-Jean-de-Luz et au-del\xE0",
                                  "\xC3\xA9t\xC3\xA9",
                                  "",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
                                  "\xE9t\xE9",
                                  "Brest",
                                  "x"};
    for (int i = 0; i < 8; ++i) {
        const std::string p = std::to_string(i * 32), t = textes[i];
        fiches += "MEMORY(F, 1, " + p + ", " + (t.empty() ? std::string("z") : t) + ")\nMEMORY(D, 1, 1, " +
                  p + " + 1, " + std::to_string(i * 3000) + ")\nMEMORY(H, 1, " + p + " + 3, " + t + ")\n";
    }
    const std::string longs = "g$(X,une destination bien plus longue que quinze)\n"
                              "n$(X,un autre texte de plus de quinze octets)\n";
    const CasAppels cas[] = {
        {"chaines_de_pas",
         {fiches + "r = 0\nLOOP(A, 40)\nb = MOD(r, 8) * 32\nMEMORY(G, 1, b, c$)\n"
                   "MEMORY(I, 1, b + 3, d$)\nMEMORY(H, 2, r * 5, d$)\nMEMORY(F, 2, r + 200, c$)\n"
                   "MEMORY(I, 1, MOD(r * 7, 300) + 1, e$)\nd$(L, l)\ne$(L, m)\ns = s + l + m\nr = r + 1\n"
                   "ENDLOOP(A)\n"},
         7},
        {"positions_de_pas_hors_zone",
         // (before the area, past it, fractional, NaN and the infinities of
         // a division by zero, beyond 32 bits, an area below 0 and past 9)
         {fiches + "MEMORY(B, 9, 40, ok)\nz = 0\nr = 0\nLOOP(A, 40)\nk = MOD(r, 10)\n"
                   "MEMORY(I, 1, k * 40 - 100, d$)\nMEMORY(G, 1, k / z, c$)\nMEMORY(H, 1, (k - 5) / z, c$)\n"
                   "MEMORY(G, 1, k * 1E10, e$)\nMEMORY(I, k - 3, r * 0.75, f$)\nMEMORY(F, k + 5, r - 1, d$)\n"
                   "MEMORY(I, 1, z / z, h$)\nd$(L, l)\nf$(L, m)\ns = s + l + m\nr = r + 1\nENDLOOP(A)\n"},
         9},
        {"textes_longs_et_octets_un_a_un",
         // (the places holding room of their own, valtexte too, then short
         // texts; records longer than 15 bytes; each byte of the 8-bit
         // texts read alone)
         {fiches + longs +
          "r = 0\nLOOP(A, 64)\nb = MOD(r, 8) * 32\nMEMORY(I, 1, b + 3, n$)\n"
          "MEMORY(G, 1, b + 3 + MOD(r, 5), g$)\nMEMORY(H, 1, b + 3, n$)\nMEMORY(I, 1, b + 2, d$)\n"
          "g$(L, l)\nn$(L, m)\ns = s + l + m\nr = r + 1\nENDLOOP(A)\nMEMORY(I, 1, 35, t$)\n"},
         6},
        {"mode_curseur",
         {fiches + "MEMORY(L, 1, 1)\nr = 0\nLOOP(A, 40)\nMEMORY(N, 1, MOD(r, 8) * 32)\n"
                   "MEMORY(G, 1, r * 3, c$)\nMEMORY(E, 1, 1, 0, p)\nMEMORY(I, 1, r - 7, d$)\n"
                   "MEMORY(H, 1, r + 1, c$)\nd$(L, l)\ns = s + l + p\nr = r + 1\nENDLOOP(A)\n"
                   "MEMORY(M, 1, c)\n"},
         5},
        {"chaine_d_un_tableau",
         // (a chain that reads a variable made an array between two runs of
         // the loop: the passes stop before it, the byte path runs it)
         {fiches + "w = 2\nLOOP(A, 2)\nr = 0\nLOOP(A, 10)\nMEMORY(I, 1, r * 32 + 3, d$)\n"
                   "MEMORY(G, 1, w + 1, c$)\nd$(L, l)\ns = s + l\nr = r + 1\nENDLOOP(A)\nTABLE(A, w, 3)\n"
                   "ENDLOOP(A)\n"},
         3,
         -1},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The fields of two watches' lines (name=value;...) that differ.
std::string ecarts(const std::string& a, const std::string& b)
{
    const auto champs = [](const std::string& l) {
        std::vector<std::string> v;
        for (std::size_t p = 0, q; (q = l.find(';', p)) != std::string::npos; p = q + 1)
            v.push_back(l.substr(p, q - p));
        return v;
    };
    const std::vector<std::string> x = champs(a), y = champs(b);
    std::string d;
    for (std::size_t k = 0; k < std::max(x.size(), y.size()); ++k) {
        const std::string u = k < x.size() ? x[k] : "", w = k < y.size() ? y[k] : "";
        if (u != w)
            d += u + " / " + w + "\n";
    }
    return d;
}

// The watch falls on every statement in turn of a loop of records (the
// statements put before it shift it): the same watches, each the same
// state, on both paths, the passes making the text statements.
TEST_F(DifferentielTextesPasses, SurveillanceSurChaqueEnonce)
{
    const std::string avant = registre + "MEMORY(B, 1, 4096, ok)\nk = 0\nq = 11\ni = 0\n";
    const struct {
        std::string boucle;
        long textes;
    } boucles[] = {
        {"LOOP(A, 20000)\nq = MOD((q * 1103) + 12345, 32768)\nk = MOD(q, 256)\n" + noms +
             "MEMORY(H, 1, k * 16, a$)\nMEMORY(I, 1, k * 16, n$)\nMEMORY(E, 1, 1, (k * 16) + 12, v)\n"
             "n$(L, l)\nMEMORY(D, 1, 1, (k * 16) + 12, MOD(v + l, 1000))\nMEMORY(G, 1, k * 16 + 1, g$)\n"
             "MEMORY(F, 1, k * 16 + 2, g$)\ns = s + v + l\ni = i + 1\nENDLOOP(A)\n",
         6},
        {"LOOP(G, 1)\nMEMORY(I, 1, MOD(i, 40) * 3, n$)\nn$(L, l)\nMEMORY(H, 1, MOD(i, 41) * 3, n$)\n"
         "s = s + l\nENDLOOP(F, 40000, 1, i)\n",
         3},
        // (N before the reads at the cursor)
        {"MEMORY(L, 1, 1)\nLOOP(A, 20000)\nq = MOD((q * 1103) + 12345, 32768)\nk = MOD(q, 260)\n" + noms +
             "MEMORY(H, 1, k * 16, a$)\nMEMORY(N, 1, k * 16)\nMEMORY(G, 1, 0, g$)\nMEMORY(E, 1, 1, 0, v)\n"
             "MEMORY(I, 1, 0, n$)\nn$(L, l)\ns = s + v + l\ni = i + 1\nENDLOOP(A)\n",
         6},
    };
    for (const auto& b : boucles) {
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source = avant;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += b.boucle;
            Vexo::effacerzones();
            const std::vector<std::string> octets = essaisinstr::veilles(source, false);
            Vexo::effacerzones();
            const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
            EXPECT_EQ(appelsdespasses(10), b.textes) << b.boucle;
            ASSERT_GE(octets.size(), 2u);
            ASSERT_EQ(octets.size(), decodes.size()) << decalage;
            for (std::size_t k = 0; k < octets.size(); ++k) {
                const std::string d = ecarts(octets[k], decodes[k]);
                EXPECT_EQ(d, "") << "watch " << k << ", shift " << decalage << "\n" << b.boucle;
                if (!d.empty())
                    break;
            }
        }
    }
}

} // namespace essaistextespasses
