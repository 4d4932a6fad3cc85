// CLOCK K in a loop closed by ENDLOOP A made by the loop's passes exactly
// as the bytes run it: the clock read from a literal, a variable or a
// local at each pass (bounds, not a number, -0), blocks of plain
// assignments and of worked-out values found by the walk over the
// SUBROUTINEs, tags changed between two passes, blocks the passes do not
// make, a missing block or script, a tag that calls nothing, variables of
// another kind, the depth limit; the whole state the same on both paths
// at the end and at every watch.
#include <algorithm>

#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/hote.h"

namespace
{

using DifferentielHorlogesPasses = essaisinstr::DeuxChemins<>;
using DifferentielHorlogesPassesSurveillees = essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>;

// The moves of the forms of scripts 10 and 20 that make a call (K's among
// them while the passes make it), and their ENDLOOP A that run passes.
struct Prises {
    long appels = 0, passes = 0;
    bool operator==(const Prises&) const = default;
};
Prises prises()
{
    Prises p;
    for (const int s : {10, 20}) {
        const int32_t tete = Vexo::adressescript(s);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (!f)
            continue;
        p.appels +=
            std::count_if(f->mouvements.begin(), f->mouvements.end(),
                          [](const Vexo::MouvementCorps& m) { return m.sorte == Vexo::Mouvement::appeler; });
        p.passes += std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::endloopAcorps;
        });
    }
    return p;
}

// Script 20's blocks: worked-out values (1, 2, those of 3 and 4 reading
// V0 and dividing by 0 for 3), -0 and numbers beyond 32 bits (5), a
// RETURN (6), a command (7), a variable w read (8), plain assignments (9),
// none (10).
const std::string blocs20 =
    "SUBROUTINE(1)\ns = s + MOD(i, 9)\nENDSUB(A)\n"
    "SUBROUTINE(2)\ns = s + MOD(i, 5) + 3\nENDSUB(A)\n"
    "SUBROUTINE(3, 4)\nV2 = V0 * 2\nt = t + V2 - V1\nu = MOD(t, 7) / (V0 - 3)\nENDSUB(A)\n"
    "SUBROUTINE(5)\na = -0 * MAX(i, 0)\nb = MOD(i * 16777216 * 256, 2147483647)\nc = c + i * 1E300\n"
    "d = ABS(a) - MIN(b, 0)\nENDSUB(A)\n"
    "SUBROUTINE(6)\nr = r + 1\nRETURN(C, MOD(i, 2))\nr = r + 10\nENDSUB(A)\n"
    "SUBROUTINE(7)\nq = q + 1\nCLOCK(G, 8, 20, 1)\nENDSUB(A)\n"
    "SUBROUTINE(8)\nq = q + MOD(w, 3) + V0\nENDSUB(A)\n"
    "SUBROUTINE(9)\nq = q + V0\nV3 = q - i\nENDSUB(A)\n"
    "SUBROUTINE(10)\nENDSUB(A)\n";

// The same blocks, their statements indented by tabs, comments before the
// first SUBROUTINE and among the statements (`commentaires` of them before
// it).
std::string indentes(const std::string& blocs, int commentaires)
{
    std::string r;
    for (int k = 0; k < commentaires; ++k)
        r += "! taches " + std::to_string(k) + "\n";
    std::size_t debut = 0;
    for (std::size_t fin; (fin = blocs.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        const std::string ligne = blocs.substr(debut, fin + 1 - debut);
        const bool bord = ligne.starts_with("SUBROUTINE") || ligne.starts_with("ENDSUB");
        r += bord ? ligne : "\t" + ligne;
        if (ligne.starts_with("SUBROUTINE(9)"))
            r += "! avant q\n\t\t! plus loin\n";
    }
    return r;
}

// A loop of 300 passes after the tags set (clocks 0, 1 and 2: blocks 9, 1
// and 2, each called once) and `tags`, its body after i's count.
std::string boucle(const std::string& tags, const std::string& corps)
{
    return "s = 0\ni = 0\nw = 1\nCLOCK(G, 0, 20, 9)\nCLOCK(G, 1, 20, 1)\nCLOCK(G, 2, 20, 2)\nCLOCK(K, 0)\n"
           "CLOCK(K, 1)\nCLOCK(K, 2)\n" +
           tags + "LOOP(A, 300)\ni = i + 1\n" + corps + "ENDLOOP(A)\nfin = s + q\n";
}

struct CasHorloge {
    const char* nom;
    std::vector<std::string> scripts;
    Prises prises; // after the decoded run
};

void comparer(const CasHorloge& c, const std::function<void()>& avant = nullptr)
{
    Prises vues;
    int compile = -1;
    const std::string d = essais::deuxchemins([&] {
        compile = essais::compiler(c.scripts);
        if (avant)
            avant();
        essais::remettreadepart();
        Vexo::executer(10, 1);
        vues = prises();
    });
    EXPECT_EQ(d, "") << c.nom;
    EXPECT_EQ(compile, 0) << c.nom;
    EXPECT_EQ(vues, c.prises) << c.nom << ": " << vues.appels << " " << vues.passes;
}

TEST_F(DifferentielHorlogesPasses, Boucles)
{
    const Prises prise{1, 1}, rendue{0, 0};
    // (the caller 28 to 31 calls deep when its loop calls the block of
    // script 30)
    auto profond = [](int n) {
        return std::vector<std::string>{
            "CLOCK(G, 1, 30, 1)\nCALL(A, 20, 2, " + std::to_string(n) + ")\nfin = s\n",
            "SUBROUTINE(2)\nIF(C, V1 > 0)\nCALL(A, 20, 2, V1 - 1)\nRETURN(B)\nENDIF(A)\nLOOP(A, 40)\n"
            "CLOCK(K, 1)\nV1 = V1 + 1\nENDLOOP(A)\nENDSUB(A)\n",
            "SUBROUTINE(1)\ns = s + MOD(i, 7) + V0\ni = i + 1\nENDSUB(A)\n"};
    };
    const CasHorloge cas[] = {
        {"alterne", {boucle("", "n = 1 + MOD(i, 2)\nCLOCK(K, n)\n"), blocs20}, prise},
        {"litterale", {boucle("", "CLOCK(K, 2)\n"), blocs20}, prise},
        {"locale et moins", {boucle("", "V3 = 0 - 1 - MOD(i, 2)\nCLOCK(K, -V3)\n"), blocs20}, prise},
        {"variable et moins", {boucle("", "n = 0 - 1 - MOD(i, 2)\nCLOCK(K, -n)\n"), blocs20}, prise},
        {"hors bornes",
         {boucle("CLOCK(G, 0, 20, 9)\nCLOCK(G, 8, 20, 3)\n",
                 "n = (MOD(i, 3) - 1) * 3000000000\nCLOCK(K, n)\n"),
          blocs20},
         prise},
        {"8.7 et 0.4",
         {boucle("CLOCK(G, 0, 20, 9)\nCLOCK(G, 8, 20, 4)\n", "n = 8.7 * MOD(i, 2) + 0.4\nCLOCK(K, n)\n"),
          blocs20},
         prise},
        {"-0", {boucle("CLOCK(G, 0, 20, 9)\n", "n = 0 * (0 - 1)\nCLOCK(K, n)\n"), blocs20}, prise},
        {"8 et au-dela",
         {boucle("CLOCK(G, 7, 20, 9)\nCLOCK(G, 8, 20, 1)\nCLOCK(K, 7)\nCLOCK(K, 8)\n",
                 "n = 7 + MOD(i, 3)\nCLOCK(K, n)\n"),
          blocs20},
         prise},
        {"pas un nombre", {boucle("CLOCK(G, 0, 20, 9)\n", "n = 0 / 0\nCLOCK(K, n)\n"), blocs20}, prise},
        {"V0 et division par 0",
         {boucle("CLOCK(G, 3, 20, 3)\nCLOCK(G, 4, 20, 4)\n", "n = 3 + MOD(i, 2)\nCLOCK(K, n)\n"), blocs20},
         prise},
        {"-0 et grands nombres", {boucle("CLOCK(G, 5, 20, 5)\n", "CLOCK(K, 5)\n"), blocs20}, prise},
        {"plats", {boucle("CLOCK(G, 6, 20, 9)\n", "CLOCK(K, 6)\nV3 = V3 + q\n"), blocs20}, prise},
        // (K's read left as it is by a block of no statement, as the loop
        // ends)
        {"bloc vide",
         {"CLOCK(G, 6, 20, 10)\nCLOCK(K, 6)\nLOOP(A, 300)\ni = i + 1\nn = 6 + MOD(i, 2) * 0\nCLOCK(K, n)\n"
          "ENDLOOP(A)\n",
          blocs20},
         prise},
        {"bloc vide, une locale",
         {"CLOCK(G, 6, 20, 10)\nCLOCK(K, 6)\nV2 = 6\nLOOP(A, 300)\ni = i + 1\nCLOCK(K, -V2)\nENDLOOP(A)\n",
          blocs20},
         prise},
        // (a K under an IF, made by the passes too; the frame of the last
        // K, made by the passes after a call under an IF that the run loop
        // made)
        {"deux K, l'un sous un IF",
         {boucle("", "CLOCK(K, 1)\nIF(C, i = 299)\nCLOCK(K, 2)\nENDIF(A)\n"), blocs20},
         {2, 1}},
        {"sous un IF d'une boucle F",
         {"CLOCK(G, 1, 20, 1)\nCLOCK(G, 2, 20, 9)\nCLOCK(K, 1)\nCLOCK(K, 2)\nLOOP(G, 1)\nn = 1 + MOD(i, 2)\n"
          "IF(C, MOD(i, 3) > 0)\nCLOCK(K, n)\nENDIF(A)\nENDLOOP(F, 300, 1, i)\n",
          blocs20},
         {1, 0}},
        {"un appel sous un IF",
         {boucle("", "CLOCK(K, 1)\nIF(C, i = 299)\nCALL(A, 20, 7)\nENDIF(A)\n"), blocs20},
         {2, 1}},
        // (the tag changed by G under an IF, then by D: the next pass
        // calls the block it names; G into a block that script 20 does not
        // hold, the tag read with it: the loop given back, the run loop
        // calls it and ends the run)
        {"etiquette changee",
         {boucle("",
                 "IF(C, MOD(i, 100) = 50)\nCLOCK(G, 1, 20, 1 + (MOD(i, 3) * 4))\nENDIF(A)\nCLOCK(K, 1)\n"),
          blocs20},
         prise},
        {"etiquette changee vers un bloc absent",
         {boucle("", "IF(C, MOD(i, 100) = 50)\nCLOCK(G, 1, 20, 2 + MOD(i, 3) * 7)\nENDIF(A)\nCLOCK(K, 1)\n"),
          blocs20},
         rendue},
        {"etiquette changee par D",
         {boucle("", "IF(C, i = 150)\nCLOCK(D, 1, 100000, 20, 9)\nENDIF(A)\nCLOCK(K, 1)\n"), blocs20},
         prise},
        // (blocks the passes do not make, tags that call nothing, into the
        // running script: the loop given back to the run loop)
        {"RETURN", {boucle("CLOCK(G, 6, 20, 6)\n", "CLOCK(K, 6)\n"), blocs20}, rendue},
        {"une commande", {boucle("CLOCK(G, 6, 20, 7)\n", "CLOCK(K, 6)\n"), blocs20}, rendue},
        {"rien appele", {boucle("CLOCK(G, 6, 0, 1)\n", "CLOCK(K, 6)\n"), blocs20}, rendue},
        // (the first pass, which the run loop runs, into block 1, the next
        // into a block that script 20 does not hold, its tag read by G:
        // the loop given back, the run loop calls it and ends the run; or
        // into the running script, which sets the tag again and calls
        // itself down to the depth limit; into a block of the running
        // script)
        {"bloc absent",
         {boucle("CLOCK(G, 2, 20, 9)\nCLOCK(K, 2)\nCLOCK(G, 2, 20, 12)\n",
                 "n = 2 - MOD(i, 2)\nCLOCK(K, n)\n"),
          blocs20},
         rendue},
        {"script courant",
         {boucle("CLOCK(G, 2, 10, 1)\n", "n = 2 - MOD(i, 2)\nCLOCK(K, n)\n"), blocs20},
         prise},
        {"bloc du script courant",
         {"SUBROUTINE(1)\n" + boucle("CLOCK(G, 6, 10, 5)\nCLOCK(K, 6)\n", "CLOCK(K, 6)\nV4 = V4 + V0\n") +
              "ENDSUB(A)\nSUBROUTINE(5)\nq = q + V0\nENDSUB(A)\n",
          blocs20},
         rendue},
        // (a missing block or script ends the run at the first call, which
        // the run loop makes)
        {"bloc absent d'abord", {boucle("CLOCK(G, 6, 20, 12)\n", "CLOCK(K, 6)\n"), blocs20}, prise},
        {"script absent", {boucle("CLOCK(G, 6, 40, 1)\n", "CLOCK(K, 6)\n"), blocs20}, prise},
        // (blocks of indented statements among comments, after comments
        // that the run counts on its way to the first SUBROUTINE, up to
        // eight; nine give the loop back)
        {"indentes", {boucle("", "n = 1 + MOD(i, 2)\nCLOCK(K, n)\n"), indentes(blocs20, 0)}, prise},
        {"indentes apres un commentaire",
         {boucle("CLOCK(G, 6, 20, 9)\n", "CLOCK(K, 6)\nn = MOD(i, 3)\nCLOCK(K, n)\n"), indentes(blocs20, 1)},
         {2, 1}},
        {"huit commentaires", {boucle("", "n = MOD(i, 3)\nCLOCK(K, n)\n"), indentes(blocs20, 8)}, prise},
        {"neuf commentaires", {boucle("", "n = MOD(i, 3)\nCLOCK(K, n)\n"), indentes(blocs20, 9)}, rendue},
        {"RETURN indente", {boucle("CLOCK(G, 6, 20, 6)\n", "CLOCK(K, 6)\n"), indentes(blocs20, 2)}, rendue},
        // (under an IF, a block the passes do not make stops them before K
        // and the others are made: K stays their call)
        {"sous un IF, un bloc qu'elles ne font pas",
         {boucle("CLOCK(G, 6, 20, 7)\n",
                 "IF(C, MOD(i, 4) > 0)\nn = 6 * (1 - MOD(i, 2)) + MOD(i, 2)\nCLOCK(K, n)\nENDIF(A)\n"),
          indentes(blocs20, 1)},
         prise},
        {"28 appels", profond(26), prise},
        {"29 appels", profond(27), prise},
        {"30 appels", profond(28), prise},
        {"31 appels", profond(29), prise},
        {"32 appels", profond(30), prise},
    };
    for (const CasHorloge& c : cas)
        comparer(c);
}

// The clock's number in a variable and a variable the block reads given
// each other kind before the run (an array of numbers, of texts, a text,
// a number): both paths the same.
TEST_F(DifferentielHorlogesPasses, VariablesDUnAutreGenre)
{
    const CasHorloge cas[] = {
        {"le numero",
         {"CLOCK(G, 0, 20, 9)\nCLOCK(G, 1, 20, 1)\nLOOP(A, 300)\ni = i + 1\nCLOCK(K, m)\nENDLOOP(A)\nfin = "
          "q\n",
          blocs20},
         {1, 1}},
        {"lu par le bloc",
         {"CLOCK(G, 1, 20, 8)\nLOOP(A, 300)\ni = i + 1\nCLOCK(K, 1)\nENDLOOP(A)\nfin = q\n", blocs20},
         {1, 1}},
    };
    for (const char* nom : {"m", "w"}) {
        for (const uint8_t genre : {5, 8, 9, 3}) {
            for (const CasHorloge& c : cas)
                comparer(c, [&] {
                    Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(nom)) + 10, genre);
                });
        }
    }
}

// True when a loop of script 10's form runs a loop inside it as steps of
// its own passes (Geste::ouvre).
bool dedansenpasses()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f && std::any_of(f->etapes.begin(), f->etapes.end(),
                            [](const Vexo::EtapeCorps& e) { return e.geste == Vexo::Geste::ouvre; });
}

// Four clocks read and called by hand (blocks 1 to 4 of script 20) from a
// loop of LOOP A inside a loop of `passes` passes, `avant` at the outer
// loop's start, `dedans` the inner loop's statements after CLOCK I.
std::string minuteries(int passes, const std::string& avant, const std::string& dedans)
{
    return "temp = 180\nCLOCK(D, 0, 7, 20, 1)\nCLOCK(D, 1, 5, 20, 2)\nCLOCK(D, 2, 30, 20, 3)\n"
           "CLOCK(D, 3, 45, 20, 4)\nt = 1\nLOOP(A, " +
           std::to_string(passes) + ")\ntemp = temp + MOD(t * 7, 11) - 5\nk = 0\n" + avant +
           "LOOP(A, 4)\nCLOCK(I, k, iv)\n" + dedans + "k = k + 1\nENDLOOP(A)\nt = t + 1\nENDLOOP(A)\n" +
           "CLOCK(J, 0, sc, bl)\nfin = cuissons + controles * 10 + temp + sc + bl\n";
}

// The blocks: globals the loop reads written (temp, and the interval of
// clock 0 by CLOCK F), an IF in one, a variable given another kind (5), a
// RETURN (6), an interval refused (7).
const std::string blocsminuteries =
    "SUBROUTINE(1)\ncuissons = cuissons + 1\ntemp = temp - 3\nENDSUB(A)\n"
    "SUBROUTINE(2)\ncontroles = controles + 1\nIF(C, temp > 200)\nCLOCK(F, 0, 9)\ntemp = temp - 10\n"
    "ELSEIF(A, temp < 160)\nCLOCK(F, 0, 6)\ntemp = temp + 12\nELSE(A)\nCLOCK(F, 0, 7)\nENDIF(A)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nIF(J, temp > 215)\nalarmes = alarmes + 1\nENDSUB(A)\n"
    "SUBROUTINE(4)\ntemp = MAX(170, temp - 5)\nENDSUB(A)\n"
    "SUBROUTINE(5)\niv = MEM(3)\nENDSUB(A)\n"
    "SUBROUTINE(6)\nRETURN(C, 1)\ntemp = 0\nENDSUB(A)\n"
    "SUBROUTINE(7)\nCLOCK(F, 1, 70000)\nCLOCK(F, 0, 0)\nENDSUB(A)\n";

// The same loop with clock 1's interval 4, not 5: block 2, before which
// the passes stop, then no longer comes at every pass whose t is a multiple
// of 30 or 45, so that the passes themselves come to the K of clocks 2 and
// 3 (block 3, stopped before; block 4, made, here a plain assignment and a
// worked-out value as in the eclaireurs' bakery).
std::string intervalle4(std::string script)
{
    const std::string cinq = "CLOCK(D, 1, 5, 20, 2)";
    script.replace(script.find(cinq), cinq.size(), "CLOCK(D, 1, 4, 20, 2)");
    return script;
}
std::string nettoyages(std::string blocs)
{
    const std::string quatre = "SUBROUTINE(4)\n";
    blocs.insert(blocs.find(quatre) + quatre.size(), "nettoyages = nettoyages + 1\n");
    return blocs;
}

// A loop that reads clocks (a letter of numbers) and calls their blocks
// under an IF inside a loop of LOOP A: the outer loop's passes run the
// inner one as their steps and stop before K, the same on both paths;
// left by EXITLOOP from the inner loop, by an element past its array's
// end (the status then set); clock numbers beyond 0 .. 8 and fractional
// ones; a block that gives a variable the loop reads another kind, one
// that RETURN leaves, an interval refused; an inner LOOP D; three deep; a
// K run at every pass (the outer loop then left to the run loop).
TEST_F(DifferentielHorlogesPasses, BouclesDedans)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool dedans; // the outer loop's passes run the inner loop
    };
    const std::string appel = "IF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\n";
    const Cas cas[] = {
        {"minuteries", {minuteries(3000, "", appel), blocsminuteries}, true},
        {"EXITLOOP",
         {minuteries(3000, "", appel + "IF(C, MOD(t + k, 11) = 0)\nEXITLOOP(A)\nENDIF(A)\n"),
          blocsminuteries},
         true},
        {"horloges hors bornes",
         {minuteries(3000, "", appel + "k = k + MOD(t, 900) / 100\n"), blocsminuteries},
         true},
        {"element au-dela du tableau",
         {"TABLE(A, p, 10)\n" + minuteries(3000, "", appel + "s = s + p[FIX(t / 300) + k]\n"),
          blocsminuteries},
         true},
        {"un autre genre donne par un bloc",
         {minuteries(3000, "IF(J, t = 2000)\nCLOCK(G, 2, 20, 5)\n", appel + "s = s + iv\n"), blocsminuteries},
         true},
        {"RETURN et intervalle refuse",
         {minuteries(3000, "IF(J, t = 1500)\nCLOCK(G, 3, 20, 6)\nIF(J, t = 2500)\nCLOCK(G, 1, 20, 7)\n",
                     appel),
          blocsminuteries},
         true},
        {"LOOP D dedans",
         {"CLOCK(D, 0, 3, 20, 1)\nCLOCK(D, 1, 4, 20, 4)\ntemp = 190\nLOOP(A, 2000)\nt = t + 1\nk = "
          "0\nLOOP(D)\n"
          "CLOCK(I, k, iv)\nIF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\nk = k + 1\nIF(J, k > 1)\nEXITLOOP(A)\n"
          "ENDLOOP(C)\nENDLOOP(A)\nfin = temp + cuissons\n",
          blocsminuteries},
         true},
        {"trois boucles",
         {"CLOCK(D, 0, 3, 20, 1)\nCLOCK(D, 1, 4, 20, 4)\ntemp = 190\nLOOP(A, 500)\nLOOP(A, 3)\nt = t + 1\n"
          "k = 0\nLOOP(A, 2)\nCLOCK(I, k, iv)\nIF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\nk = k + 1\nENDLOOP(A)\n"
          "ENDLOOP(A)\nENDLOOP(A)\nfin = temp + cuissons\n",
          blocsminuteries},
         true},
        {"K a chaque passe", {minuteries(300, "", "CLOCK(K, k)\n"), blocsminuteries}, false},
        // (the passes come to blocks 3 and 4: see intervalle4)
        {"blocs 3 et 4 atteints",
         {intervalle4(minuteries(3000, "", appel)), nettoyages(blocsminuteries)},
         true},
        {"blocs 3 et 4 atteints, EXITLOOP",
         {intervalle4(minuteries(3000, "", appel + "IF(C, MOD(t + k, 11) = 0)\nEXITLOOP(A)\nENDIF(A)\n")),
          nettoyages(blocsminuteries)},
         true},
        {"bloc 4 atteint, un autre genre donne",
         {intervalle4(minuteries(3000, "IF(J, t = 2000)\nCLOCK(G, 2, 20, 5)\n", appel + "s = s + iv\n")),
          nettoyages(blocsminuteries)},
         true},
        {"bloc 4 atteint, RETURN",
         {intervalle4(minuteries(3000, "IF(J, t = 1500)\nCLOCK(G, 3, 20, 6)\n", appel)),
          nettoyages(blocsminuteries)},
         true},
    };
    // (each also with the variables the loop reads given each other kind
    // before the run: an array of numbers, of texts, a text)
    for (const Cas& c : cas) {
        for (const uint8_t genre : {0, 5, 8, 9}) {
            bool dedans = false;
            int compile = -1;
            const std::string d = essais::deuxchemins([&] {
                compile = essais::compiler(c.scripts);
                if (genre != 0) {
                    for (const char* nom : {"iv", "temp"})
                        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(nom)) + 10, genre);
                }
                essais::remettreadepart();
                Vexo::executer(10, 1);
                dedans = dedansenpasses();
            });
            EXPECT_EQ(d, "") << c.nom << " " << static_cast<int>(genre);
            EXPECT_EQ(compile, 0) << c.nom;
            if (genre == 0) {
                EXPECT_EQ(dedans, c.dedans) << c.nom;
            }
        }
    }
}

// The loop of four clocks of the eclaireurs' bakery, its blocks indented
// after a comment: the outer loop's passes make K of the blocks of plain
// assignments and of worked-out values (1 and 4) and stop before the
// others' (2 and 3), its moves staying calls (those of the outer loop's
// passes and of the inner loop's own); the same on both paths,
// with EXITLOOP in the inner loop and a block given another kind.
TEST_F(DifferentielHorlogesPasses, BouclesDedansBlocsIndentes)
{
    const std::string appel = "IF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\n";
    const std::vector<std::string> cas[] = {
        {minuteries(3000, "", appel), indentes(blocsminuteries, 1)},
        {minuteries(3000, "", appel + "IF(C, MOD(t + k, 11) = 0)\nEXITLOOP(A)\nENDIF(A)\n"),
         indentes(blocsminuteries, 3)},
        {minuteries(3000, "IF(J, t = 2000)\nCLOCK(G, 3, 20, 5)\n", appel + "s = s + iv\n"),
         indentes(blocsminuteries, 1)},
        {minuteries(3000, "IF(J, t = 1500)\nCLOCK(G, 0, 20, 6)\n", appel), indentes(blocsminuteries, 0)},
    };
    for (const auto& scripts : cas) {
        bool dedans = false;
        Prises vues;
        const std::string d = essais::deuxchemins([&] {
            EXPECT_EQ(essais::compiler(scripts), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            dedans = dedansenpasses();
            vues = prises();
        });
        EXPECT_EQ(d, "") << scripts[0];
        EXPECT_TRUE(dedans) << scripts[0];
        EXPECT_EQ(vues.appels, 2) << scripts[0];
    }
}

// What the watch of HoteSurveille sees over a run of the scripts, from the
// bytes alone (decode false) or from the decoded forms.
std::vector<std::string> veilles(const std::vector<std::string>& scripts, bool decode)
{
    Vexo::activerdecodage(decode);
    essaisinstr::vus.clear();
    if (const int compile = essais::compiler(scripts); compile != 0) {
        ADD_FAILURE() << "compile status " << compile << ": " << scripts[0];
        return {};
    }
    essais::remettreadepart();
    Vexo::executer(10, 1);
    return essaisinstr::vus;
}

// The watch on each statement in turn of loops whose passes make K (0 to
// 7 statements put before them shift it): the same watches on both paths.
TEST_F(DifferentielHorlogesPassesSurveillees, ChaqueEnonce)
{
    // (the second's K of a local into a block of no statement leaves its
    // read; the third's frame written over by calls under an IF that the
    // run loop makes)
    const std::vector<std::string> boucles[] = {
        {"CLOCK(G, 1, 20, 1)\nCLOCK(G, 2, 20, 2)\nLOOP(A, 150000)\ni = i + 1\nn = 1 + MOD(i, 2)\n"
         "CLOCK(K, n)\nENDLOOP(A)\n",
         blocs20},
        {"CLOCK(G, 3, 20, 3)\nCLOCK(G, 4, 20, 10)\nLOOP(A, 150000)\ni = i + 1\nV4 = -3 - MOD(i, 2)\n"
         "CLOCK(K, -V4)\n! rien\nENDLOOP(A)\n",
         blocs20},
        {"CLOCK(G, 1, 20, 9)\nLOOP(A, 150000)\ni = i + 1\nCLOCK(K, 1)\nIF(C, MOD(i, 997) = 0)\nCALL(A, 20, "
         "7)\n"
         "ENDIF(A)\nENDLOOP(A)\n",
         blocs20},
    };
    for (const auto& b : boucles) {
        for (int decalage = 0; decalage < 8; ++decalage) {
            const std::vector<std::string> scripts = essais::decales(b, decalage);
            const std::vector<std::string> octets = veilles(scripts, false);
            const std::vector<std::string> decodees = veilles(scripts, true);
            EXPECT_EQ(prises().passes, 1) << decalage;
            EXPECT_GE(octets.size(), 2u);
            EXPECT_EQ(octets, decodees) << decalage << " " << b[0];
        }
    }
    EXPECT_EQ(Vexo::etatexec, 0);
}

// The watch on each statement in turn of a loop whose passes run a loop
// inside it that reads clocks and calls their blocks under an IF (0 to 11
// statements put before it shift it): the same watches on both paths.
TEST_F(DifferentielHorlogesPassesSurveillees, ChaqueEnonceDUneBoucleDedans)
{
    // (and its blocks indented after comments, whose K the passes make)
    // (and with the passes coming to blocks 3 and 4: intervalle4)
    const std::string appel = "IF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\n";
    const std::vector<std::string> programmes[] = {
        {minuteries(60000, "", appel), blocsminuteries},
        {minuteries(60000, "", appel), indentes(blocsminuteries, 2)},
        {intervalle4(minuteries(60000, "", appel)), indentes(nettoyages(blocsminuteries), 1)},
    };
    for (const std::vector<std::string>& b : programmes) {
        for (int decalage = 0; decalage < 12; ++decalage) {
            const std::vector<std::string> scripts = essais::decales(b, decalage);
            const std::vector<std::string> octets = veilles(scripts, false);
            const std::vector<std::string> decodees = veilles(scripts, true);
            EXPECT_TRUE(dedansenpasses()) << decalage;
            EXPECT_GE(octets.size(), 2u);
            EXPECT_EQ(octets, decodees) << decalage;
        }
    }
    EXPECT_EQ(Vexo::etatexec, 0);
}

} // namespace
