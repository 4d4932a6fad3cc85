// Letters of pixels, whose pixel the passes of loops read or write
// themselves, change nothing a program observes: each program runs once
// from the bytes alone (every letter through its routine) and once from the
// decoded forms, and both runs leave the same state (the engine memory, the
// decoder's variables, the numbers handed to the letters, the layers), down
// to what the watch sees on every statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_lettrespixels.h"

namespace
{

// A stand-in for a pixel buffer of 7 x 5 pixels: H reads three numbers
// (truncated) and gives the colour back, I reads four (truncated when
// `itronquepixels`) and writes one, both on the layer of selector 0 (the other
// selectors read and write a second layer). Their routines find the pixel
// on their own, coordinates kept inside the layer, a free layer's pixels
// all 0. D frees (0), binds again (1), binds a layer of another size (2)
// or installs another handler over the letters (3), or installs H again
// with another routine (4; the passes then call it), or gives the variable
// y another kind (5) or takes its number away (6), or gives c another kind
// (7), or installs I again with another routine (8; the passes then call
// it) or declares I on a layer of its own, the third one (9).
constexpr int32_t largeur = 7, hauteur = 5;
std::vector<uint8_t> octets(largeur*hauteur * 4), autres(largeur*hauteur * 4), grand(11 * 9 * 4);
Vexo::CouchePixels couche, troisieme;
bool itronquepixels = false;

// The command statement (its code and place) that each call of H's or I's
// routine on a pixel the passes do not read or write themselves (no pixel
// of the bound layer, or a colour not whole) found current, in turn.
std::vector<int32_t> enoncesvus;
void noterenonce()
{
    enoncesvus.push_back(Vexo::codeencours);
    enoncesvus.push_back(Vexo::corpsencours);
}
bool dans(double v, int32_t n)
{
    return std::trunc(v) >= 1 && std::trunc(v) <= n;
}

void lier(std::vector<uint8_t>& o, int32_t l, int32_t h)
{
    couche = {o.data(), l, h};
}
int32_t dedans(double v, int32_t n)
{
    return static_cast<int32_t>(std::clamp(std::trunc(v), 1.0, static_cast<double>(n)));
}
uint8_t* pixel()
{
    const double s = std::trunc(Vexo::tabargs[0]);
    if (s != 0 || !couche.octets || !dans(Vexo::tabargs[1], couche.largeur) ||
        !dans(Vexo::tabargs[2], couche.hauteur))
        noterenonce();
    if (s != 0) {
        static std::vector<uint8_t> nul(4);
        uint8_t* a = autres.data();
        return std::fabs(Vexo::tabargs[1]) < 1e6
                   ? a + 4 * (static_cast<int32_t>(std::fabs(Vexo::tabargs[1])) % 35)
                   : nul.data();
    }
    if (!couche.octets)
        return nullptr;
    const int32_t x = dedans(Vexo::tabargs[1], couche.largeur), y = dedans(Vexo::tabargs[2], couche.hauteur);
    return couche.octets + 4 * ((y - 1) * couche.largeur + (x - 1));
}
double lire()
{
    const uint8_t* p = pixel();
    return p ? p[2] + 256.0 * p[1] + 65536.0 * p[0] : 0;
}
double lireautrement()
{
    return lire() + 0.5;
}
double ecrire()
{
    uint8_t* p = pixel();
    const double k = Vexo::tabargs[3];
    if (p && (k < 0 || k >= 2147483648.0 || k != std::trunc(k)))
        noterenonce();
    const int32_t c = std::fabs(k) < 2147483648.0 ? static_cast<int32_t>(k) : 0;
    if (p) {
        p[2] = static_cast<uint8_t>(c % 256);
        p[1] = static_cast<uint8_t>((c / 256) % 256);
        p[0] = static_cast<uint8_t>((c / 65536) % 256);
    }
    return 0;
}
double ecrireautrement()
{
    Vexo::tabargs[3] += 7;
    return ecrire();
}
// I's routine when it writes into the third layer.
double ecrireailleurs()
{
    std::swap(couche, troisieme);
    ecrire();
    std::swap(couche, troisieme);
    return 0;
}
void essaicouche();
double (*routineH)() = nullptr;
double (*routineI)() = nullptr;
void installerH(double (*calcul)())
{
    routineH = calcul;
    Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER, {essaicouche, 'H', 3, true, true, calcul});
}
void installerI(double (*calcul)())
{
    routineI = calcul;
    Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                 {essaicouche, 'I', 4, itronquepixels, false, calcul});
}
double changer()
{
    switch (static_cast<int>(Vexo::tabargs[0])) {
    case 0:
        couche = {};
        break;
    case 1:
        lier(octets, largeur, hauteur);
        break;
    case 2:
        lier(grand, 11, 9);
        break;
    case 3:
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essais::autrehandler);
        break;
    case 4:
        installerH(lireautrement);
        break;
    case 5:
        // y of another kind
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("y")) + 10, 5);
        break;
    case 6:
        // y of no number, its value left behind
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("y")) + 11, 0);
        break;
    case 7:
        // c of another kind
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("c")) + 10, 5);
        break;
    case 8:
        installerI(ecrireautrement);
        break;
    case 9:
        installerI(ecrireailleurs);
        Vexo::installerlettrepixels(Vexo::Instr::PICTUREBUFFER, {0, 'I', true, ecrireailleurs, &troisieme});
        break;
    default:
        break;
    }
    return 0;
}
void essaicouche()
{
    switch (Vexo::lirelettre()) {
    case 'H':
        Vexo::lirenombres(3, 1);
        if (Vexo::etatexec == 0)
            Vexo::rendrenombre(routineH());
        return;
    case 'I':
        Vexo::lirenombres(4, itronquepixels ? 1 : 0);
        if (Vexo::etatexec == 0)
            routineI();
        return;
    case 'D':
        Vexo::lirenombres(1, 1);
        if (Vexo::etatexec == 0)
            changer();
        return;
    default:
        --Vexo::ptrinstr;
        Vexo::passerenonce();
    }
}

class DifferentielPixels : public essais::EssaiSurveille<3, true>
{
public:
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        installer();
    }
    void TearDown() override
    {
        regarder = nullptr;
        itronquepixels = false;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
    static void installer()
    {
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essaicouche);
        installerH(lire);
        installerI(ecrire);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER, {essaicouche, 'D', 1, true, false, changer});
        Vexo::installerlettrepixels(Vexo::Instr::PICTUREBUFFER, {0, 'H', false, lire, &couche});
        Vexo::installerlettrepixels(Vexo::Instr::PICTUREBUFFER, {0, 'I', true, ecrire, &couche});
    }
    // Compiles the scripts and runs script 10 from a known state, the
    // layers of known pixels, the first one bound when `lie`.
    static void lancer(const std::vector<std::string>& scripts, bool tronque, bool lie)
    {
        itronquepixels = tronque;
        installer();
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
        surveillances = 0;
        enoncesvus.clear();
        for (auto* o : {&octets, &autres, &grand})
            for (std::size_t k = 0; k < o->size(); ++k)
                (*o)[k] = static_cast<uint8_t>(k * 37 + (o == &autres ? 11 : 0));
        couche = {};
        troisieme = {grand.data(), 11, 9};
        if (lie)
            lier(octets, largeur, hauteur);
        essais::remettreadepart();
        Vexo::executer(10, 1);
        installer();
    }
    static void noter(essais::Instantane& i)
    {
        for (auto* o : {&octets, &autres, &grand})
            i.noter("couche" + std::to_string(o == &octets   ? 0
                                              : o == &autres ? 1
                                                             : 2),
                    std::string(o->begin(), o->end()));
        i.noter("enoncesvus", std::string(reinterpret_cast<const char*>(enoncesvus.data()),
                                          enoncesvus.size() * sizeof(int32_t)));
    }
    // The watch on each statement of `boucle` in turn (0 to `decalages` - 1
    // statements before it shift it): on both paths it sees the same
    // statement, values (-0 kept apart from 0), numbers and command, twice
    // at least; `verifier` after each.
    static void surveillerchaqueenonce(const std::string& boucle, int decalages,
                                       const std::function<void()>& verifier = {})
    {
        static std::vector<uint64_t> vus;
        static int fois;
        regarder = [] {
            ++fois;
            for (const double v :
                 {Vexo::valnum, Vexo::tabargs[0], Vexo::tabargs[1], Vexo::tabargs[2], Vexo::tabargs[3]}) {
                uint64_t bits;
                std::memcpy(&bits, &v, 8);
                vus.push_back(bits);
            }
            vus.push_back(static_cast<uint64_t>(Vexo::ptrinstr));
            vus.push_back(static_cast<uint64_t>(Vexo::codeencours));
            vus.push_back(static_cast<uint64_t>(Vexo::corpsencours));
            vus.push_back(static_cast<uint64_t>(Vexo::adrdest));
        };
        for (int decalage = 0; decalage < decalages; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "w = w + 1\n";
            source += boucle;
            std::vector<uint64_t> chemins[2];
            int vues = 0;
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                vus.clear();
                fois = 0;
                lancer({source}, true, true);
                chemins[chemin] = vus;
                vues = chemin == 0 ? fois : vues;
            }
            EXPECT_GE(vues, 2) << decalage;
            EXPECT_EQ(chemins[0], chemins[1]) << decalage;
            if (verifier)
                verifier();
        }
    }
    // True when the form of script 10 or 20 reads or writes pixels in its passes.
    static bool pixelsenpasses()
    {
        for (const int16_t script : {10, 20}) {
            const int32_t tete = Vexo::adressescript(script);
            const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
            if (f &&
                std::any_of(f->mouvements.begin(), f->mouvements.end(), [](const Vexo::MouvementCorps& m) {
                    return m.sorte == Vexo::Mouvement::pixelvariable ||
                           m.sorte == Vexo::Mouvement::pixellocale || m.sorte == Vexo::Mouvement::pixelpose;
                }))
                return true;
        }
        return false;
    }
};

// Pixels inside and outside the layer (0, the size, one past it, fractional
// and negative coordinates, huge ones), selectors that truncate to 0 and
// others, colours whole, fractional, negative (-0 too) and too large, or a
// variable or local plus or minus a literal, results into variables and
// locals, a selector and a colour that an assignment changes between
// passes, a free layer, a layer freed, bound again or of another size in the
// loop, another handler or another routine installed in it, a variable read
// or written given another kind, a variable's number taken away and given
// again, with I keeping its numbers whole and truncating them.
TEST_F(DifferentielPixels, LettresDePixels)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool lie;
    };
    const std::string boucle =
        "y = -1\nLOOP(A, 9)\nx = -1\nLOOP(A, 11)\nPICTUREBUFFER(H, 0, x, y, c)\n"
        "PICTUREBUFFER(I, 0, x, y, c + 1)\nx = x + 1\nENDLOOP(A)\ny = y + 1\nENDLOOP(A)\n";
    const Cas cas[] = {
        {"dedans et dehors", {boucle}, true},
        {"couche libre", {boucle}, false},
        {"fractionnaires",
         {"x = -0.75\nLOOP(A, 40)\ns = x / 9\nu = 7.99 - x\nPICTUREBUFFER(H, s, x, u, c)\n"
          "PICTUREBUFFER(I, -0.5, u, x, c * 1.5 - 9)\nPICTUREBUFFER(I, 0.99, x, 2, -c)\nx = x + 0.25\n"
          "ENDLOOP(A)\n"},
         true},
        {"grands nombres",
         {"y = 3\nLOOP(A, 14)\nk = y * 1E7\nPICTUREBUFFER(I, 0, 2, y, k)\nu = y / 1E7\n"
          "PICTUREBUFFER(H, 0, 2, u, c)\nPICTUREBUFFER(I, 0, y, 1, 2147483647.5 - y)\nu = -y\n"
          "PICTUREBUFFER(H, 0, u, 1E300, c)\ny = y * -7\nENDLOOP(A)\n"},
         true},
        {"litteraux et locales",
         {"CALL(A, 20, 2, 3)\n",
          "LOOP(A, 30)\nPICTUREBUFFER(H, 0, V1, 2, V5)\nPICTUREBUFFER(I, 0, 3, V2, 65793)\n"
          "PICTUREBUFFER(I, 0, V1, V2, V5 + 1)\nV1 = V1 + 1\nENDLOOP(A)\nENDSUB(A)\n"},
         true},
        {"libere, lie, autre taille",
         {"k = 0\nLOOP(A, 60)\nk = k + 1\nd = MOD(k, 11)\nPICTUREBUFFER(D, d / 4)\nx = k / 3\n"
          "PICTUREBUFFER(H, 0, x, 3, c)\nPICTUREBUFFER(I, 0, x, 4, c + k)\nENDLOOP(A)\n"},
         true},
        {"autre handler",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 1, c)\n"
          "PICTUREBUFFER(I, 0, x, 2, c + 3)\nPICTUREBUFFER(D, k * 10 - 197)\nENDLOOP(A)\n"},
         true},
        {"autre routine",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 1, c)\n"
          "PICTUREBUFFER(I, 0, x, 2, c + 3)\nPICTUREBUFFER(D, k * 10 - 86)\nENDLOOP(A)\n"},
         true},
        // (D once in a while: the passes between read their pixels themselves)
        {"autre genre",
         {"k = 0\ny = 2\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, y, c)\n"
          "PICTUREBUFFER(I, 0, y, x, c - 1)\nIF(C, k = 15)\nPICTUREBUFFER(D, 5)\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"plus de nombre",
         {"k = 0\ny = 2\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 2, c)\n"
          "PICTUREBUFFER(I, 0, x, 3, y)\nPICTUREBUFFER(I, 0, x, 4, y + 1)\nIF(C, k = 7)\nPICTUREBUFFER(D, "
          "6)\n"
          "ENDIF(A)\nIF(C, k = 12)\ny = 3\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"libere puis lie en route",
         {"k = 0\nLOOP(A, 40)\nk = k + 1\nx = MOD(k, 11) + 1\nPICTUREBUFFER(H, 0, x, 3, c)\n"
          "PICTUREBUFFER(I, 0, x, 4, c + 1)\nIF(C, k = 10)\nPICTUREBUFFER(D, 0)\nENDIF(A)\n"
          "IF(C, k = 20)\nPICTUREBUFFER(D, 2)\nENDIF(A)\nIF(C, k = 30)\nPICTUREBUFFER(D, 1)\nENDIF(A)\n"
          "ENDLOOP(A)\n"},
         true},
        {"plus ou moins un litteral",
         {"CALL(A, 20, 2, 3)\n",
          "x = 1\nLOOP(A, 30)\nPICTUREBUFFER(H, 0, x, V2, c)\nPICTUREBUFFER(I, 0, x, 1, c - 2.5)\n"
          "PICTUREBUFFER(I, 0, V1, 2, V1 - 1)\nx = MOD(x, 8) + 1\nV1 = V1 + 0.5\nPICTUREBUFFER(I, 0, V2, 3, "
          "V1 + 2)\n"
          "ENDLOOP(A)\nENDSUB(A)\n"},
         true},
        // (the last letter's numbers and value are left when the loop ends)
        {"moins zero",
         {"z = 0 * -1\nx = 1\nLOOP(A, 30)\nx = MOD(x, 8) + 1\nPICTUREBUFFER(I, 0, x, 3, z)\nENDLOOP(A)\n"},
         true},
        {"moins zero moins zero",
         {"z = 0 * -1\nx = 1\nLOOP(A, 30)\nx = MOD(x, 8) + 1\nPICTUREBUFFER(I, 0, x, 4, z - "
          "0)\nENDLOOP(A)\n"},
         true},
        {"moins zero plus zero",
         {"z = 0 * -1\nx = 1\nLOOP(A, 30)\nx = MOD(x, 8) + 1\nPICTUREBUFFER(I, 0, x, 4, z + "
          "0)\nENDLOOP(A)\n"},
         true},
        {"couleur litterale",
         {"x = 1\nLOOP(A, 30)\nx = MOD(x, 8) + 1\nPICTUREBUFFER(I, 0, 2, 2, 65793)\nENDLOOP(A)\n"},
         true},
        {"couleur litterale apres une variable",
         {"x = 1\nLOOP(A, 30)\nx = MOD(x, 8) + 1\nPICTUREBUFFER(I, 0, x, 2, 65793)\nENDLOOP(A)\n"},
         true},
        // (no routine runs in the first passes)
        {"selecteur et couleur changes en route",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nPICTUREBUFFER(H, u, 2, 2, c)\nPICTUREBUFFER(I, 0, 3, 2, v)\n"
          "PICTUREBUFFER(I, 0, 4, 3, c + v)\nIF(C, k > 6)\nu = MOD(k, 7) + 1\nENDIF(A)\nIF(C, k > 12)\n"
          "v = MOD(k, 5) + 1\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"destination d'un autre genre",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 2, c)\nIF(C, k = 9)\n"
          "PICTUREBUFFER(D, 7)\nENDIF(A)\nENDLOOP(A)\n"},
         true},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            bool pixels = false;
            const std::string d = essais::deuxchemins(
                [&] {
                    lancer(c.scripts, tronque, c.lie);
                    pixels = pixelsenpasses();
                },
                noter);
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            EXPECT_TRUE(pixels) << c.nom;
        }
}

// The sum of `compter` over the forms of scripts 10 and 20 (those decoded).
template <typename F> int danslesformes(F compter)
{
    int n = 0;
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        if (const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr)
            n += compter(*f);
    }
    return n;
}

// The letters of pixels of the form of script 10 or 20 that its passes run.
int lettresenpasses()
{
    return danslesformes([](const Vexo::Forme& f) {
        return static_cast<int>(
            std::count_if(f.mouvements.begin(), f.mouvements.end(), [](const Vexo::MouvementCorps& m) {
                return m.sorte == Vexo::Mouvement::pixelvariable || m.sorte == Vexo::Mouvement::pixellocale ||
                       m.sorte == Vexo::Mouvement::pixelpose;
            }));
    });
}

// Numbers worked out (x + k, x - k, x * k, k + x, k * x, k - x of a
// variable or a local, and longer ones) as every number of the letters of
// pixels (selector, coordinates, colour), fractional, negative, -0 (0 * -1
// and 0 - -0 kept apart), huge, out of the layer; a variable among them
// given another kind or its number taken away, the layer freed; the letters
// of them all that their passes run (`lettres`); the watch on each statement.
TEST_F(DifferentielPixels, NombresCalcules)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int lettres;
    };
    const Cas cas[] = {
        {"voisins",
         {"y = 1\nLOOP(A, 6)\nx = 0\nLOOP(A, 9)\nPICTUREBUFFER(H, 0, x + 1, y - 1, c)\n"
          "PICTUREBUFFER(I, 0, x - 1, 1 + y, c * 2)\nPICTUREBUFFER(I, 0, 8 - x, y * 2, 9 - c)\n"
          "PICTUREBUFFER(H, x * 0.5, 2 * x, 7 - y, d)\nx = x + 1\nENDLOOP(A)\ny = y + 1\nENDLOOP(A)\n"},
         4},
        {"locales",
         {"CALL(A, 20, 2, 3)\n",
          "LOOP(A, 30)\nPICTUREBUFFER(H, 0, V1 + 1, V2 - 0.5, V5)\nPICTUREBUFFER(I, V1 * 0, 9 - V1, 3 * V2, "
          "V5 - 1)\nPICTUREBUFFER(I, 0, V2 + 1, 2 - V1, V5 * 3)\nV1 = V1 + 0.75\nIF(C, V1 > 8)\nV1 = -3\n"
          "ENDIF(A)\nENDLOOP(A)\nENDSUB(A)\n"},
         3},
        {"zeros et grands nombres",
         {"z = 0 * -1\ny = 3\nLOOP(A, 14)\nPICTUREBUFFER(I, z * 1, 0 - z, y, z * 1)\n"
          "PICTUREBUFFER(I, 0, 2, y * 1E300, 0 - z)\nPICTUREBUFFER(H, z + 0, y - 1E15, 2, c)\n"
          "PICTUREBUFFER(I, 0, 1, 2, 2147483647.5 - y)\ny = y * -7\nENDLOOP(A)\n"},
         4},
        {"genre change",
         {"k = 0\ny = 2\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7)\nPICTUREBUFFER(H, 0, x + 1, y * 1, c)\n"
          "PICTUREBUFFER(I, 0, 1 + x, 3 - y, c)\nIF(C, k = 15)\nPICTUREBUFFER(D, 5)\nENDIF(A)\nENDLOOP(A)\n"},
         2},
        {"plus de nombre",
         {"k = 0\ny = 2\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7)\nPICTUREBUFFER(H, 0, x + 1, y + 1, c)\n"
          "PICTUREBUFFER(I, 0, 1 + x, 5 - y, y * 2)\nIF(C, k = 7)\nPICTUREBUFFER(D, 6)\nENDIF(A)\n"
          "IF(C, k = 12)\ny = 3\nENDIF(A)\nENDLOOP(A)\n"},
         2},
        {"expressions",
         {"y = 1\nLOOP(A, 5)\nx = 0\nLOOP(A, 9)\nPICTUREBUFFER(H, 0, MOD(x, 7) + 1, (y + x) / 2, c)\n"
          "PICTUREBUFFER(I, 0, x * 2 - y, MOD(y, 5) + 1, c - x * 3)\nx = x + 1\nENDLOOP(A)\ny = y + 1\n"
          "ENDLOOP(A)\n"},
         2},
        {"libere en route",
         {"k = 0\nLOOP(A, 40)\nk = k + 1\nx = MOD(k, 11)\nPICTUREBUFFER(H, 0, x + 1, 3, c)\n"
          "PICTUREBUFFER(I, 0, x - 1, 4, c + 1)\nIF(C, k = 10)\nPICTUREBUFFER(D, 0)\nENDIF(A)\n"
          "IF(C, k = 20)\nPICTUREBUFFER(D, 2)\nENDIF(A)\nENDLOOP(A)\n"},
         2},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            int lettres = 0;
            const std::string d = essais::deuxchemins(
                [&] {
                    lancer(c.scripts, tronque, true);
                    lettres = lettresenpasses();
                },
                noter);
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            EXPECT_EQ(lettres, c.lettres) << c.nom;
        }
    // The watch on each statement of a loop of them in turn.
    surveillerchaqueenonce(
        "x = 0\nLOOP(A, 70000)\nPICTUREBUFFER(H, 0, x + 1, 2, c)\nPICTUREBUFFER(I, 0, 9 - x, x * "
        "0.5, c)\n"
        "PICTUREBUFFER(I, 0, 2 * x, 1, c + 1)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
        6);
}

// The letters that read a pixel of the form of script 10 or 20 paired with
// the letter that writes after them.
int pairesenpasses()
{
    return danslesformes([](const Vexo::Forme& f) {
        int n = 0;
        for (std::size_t k = 0; k + 1 < f.mouvements.size(); ++k) {
            const Vexo::Mouvement s = f.mouvements[k].sorte;
            n += (s == Vexo::Mouvement::pixelvariable || s == Vexo::Mouvement::pixellocale) &&
                 f.mouvements[k + 1].index != 0;
        }
        return n;
    });
}

// A pixel read then written at the same selector and coordinates, its
// colour the one read (into a variable or a local) alone or plus or minus a
// literal: pairs (`paires`, when I truncates its numbers as H does) and
// shapes kept apart (the destination among the numbers, other coordinates
// or selectors, fractional or huge literals, numbers worked out), colours
// that fall below 0 or past 2^31, coordinates out of the layer, selectors
// of another layer, the layer freed, bound again or of another size, another
// handler or routine installed, y given another kind or its number taken
// away, c given another kind, with the watch on each statement.
TEST_F(DifferentielPixels, LectureEtEcritureJumelees)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int paires;
    };
    const Cas cas[] = {
        {"boucle des pixels",
         {"y = -1\nLOOP(A, 9)\nx = -1\nLOOP(A, 11)\nPICTUREBUFFER(H, 0, x, y, c)\n"
          "PICTUREBUFFER(I, 0, x, y, c + 1)\nx = x + 1\nENDLOOP(A)\ny = y + 1\nENDLOOP(A)\n"},
         1},
        {"couleur seule, moins zero, moins",
         {"y = 1\nLOOP(A, 5)\nx = 1\nLOOP(A, 8)\nPICTUREBUFFER(H, 0, x, y, c)\n"
          "PICTUREBUFFER(I, 0, x, y, c)\nPICTUREBUFFER(H, 0, y, x, d)\nPICTUREBUFFER(I, 0, y, x, d - 0)\n"
          "PICTUREBUFFER(H, 0, x, 2, e)\nPICTUREBUFFER(I, 0, x, 2, e - 9000000)\nx = x + 0.5\nENDLOOP(A)\n"
          "y = y + 1\nENDLOOP(A)\n"},
         3},
        {"grands litteraux",
         {"x = 1\nLOOP(A, 20)\nPICTUREBUFFER(H, 0, x, 1, c)\nPICTUREBUFFER(I, 0, x, 1, c + 1073741824)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c - 1073741824)\n"
          "PICTUREBUFFER(H, 0, x, 3, c)\nPICTUREBUFFER(I, 0, x, 3, c + 2147483000)\n"
          "PICTUREBUFFER(H, 0, x, 4, c)\nPICTUREBUFFER(I, 0, x, 4, c + 0.5)\nx = MOD(x, 8) + "
          "1\nENDLOOP(A)\n"},
         2},
        {"destination parmi les nombres",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 9)\ny = 2\ns = 0\nPICTUREBUFFER(H, 0, x, y, x)\n"
          "PICTUREBUFFER(I, 0, x, y, x + 1)\nPICTUREBUFFER(H, 0, x, y, y)\nPICTUREBUFFER(I, 0, x, y, y)\n"
          "PICTUREBUFFER(H, s, x, 3, s)\nPICTUREBUFFER(I, s, x, 3, s + 2)\nENDLOOP(A)\n"},
         0},
        {"autres nombres",
         {"k = 0\ns = 1\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 9)\nPICTUREBUFFER(H, 0, x, 2, c)\n"
          "PICTUREBUFFER(I, 0, x, 3, c + 1)\nPICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 1, x, 2, c + 1)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x + 1, 2, c + 1)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c + k)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c * 1)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, d + 1)\n"
          "PICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, s, x, 2, c + 1)\nENDLOOP(A)\n"},
         0},
        {"selecteurs",
         {"k = 0\nLOOP(A, 40)\nk = k + 1\ns = MOD(k, 4) / 2\nx = MOD(k, 9)\nPICTUREBUFFER(H, s, x, 2, c)\n"
          "PICTUREBUFFER(I, s, x, 2, c + 7)\nPICTUREBUFFER(H, 0.5, x, 3, c)\nPICTUREBUFFER(I, 0.5, x, 3, c + "
          "7)\n"
          "ENDLOOP(A)\n"},
         2},
        {"litteraux et locales",
         {"CALL(A, 20, 2, 3)\n",
          "LOOP(A, 30)\nPICTUREBUFFER(H, 0, V1, V2, V5)\nPICTUREBUFFER(I, 0, V1, V2, V5 + 2)\n"
          "PICTUREBUFFER(H, 0, 3, 4, V6)\nPICTUREBUFFER(I, 0, 3, 4, V6 - 1)\n"
          "PICTUREBUFFER(H, 0, 3, 4, c)\nPICTUREBUFFER(I, 0, 3, 4, c)\n"
          "PICTUREBUFFER(H, 0, V1, 1, V1)\nPICTUREBUFFER(I, 0, V1, 1, V1 + 1)\n"
          "V1 = MOD(V1, 9) + 1\nENDLOOP(A)\nENDSUB(A)\n"},
         3},
        {"libere, lie, autre taille",
         {"k = 0\nLOOP(A, 60)\nk = k + 1\nd = MOD(k, 11)\nPICTUREBUFFER(D, d / 4)\nx = k / 3\n"
          "PICTUREBUFFER(H, 0, x, 3, c)\nPICTUREBUFFER(I, 0, x, 3, c + 2)\nENDLOOP(A)\n"},
         1},
        {"libere puis lie en route",
         {"k = 0\nLOOP(A, 40)\nk = k + 1\nx = MOD(k, 11) + 1\nPICTUREBUFFER(H, 0, x, 3, c)\n"
          "PICTUREBUFFER(I, 0, x, 3, c + 1)\nIF(C, k = 10)\nPICTUREBUFFER(D, 0)\nENDIF(A)\n"
          "IF(C, k = 20)\nPICTUREBUFFER(D, 2)\nENDIF(A)\nIF(C, k = 30)\nPICTUREBUFFER(D, 1)\nENDIF(A)\n"
          "ENDLOOP(A)\n"},
         1},
        {"autre handler",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 1, c)\n"
          "PICTUREBUFFER(I, 0, x, 1, c + 3)\nPICTUREBUFFER(D, k * 10 - 197)\nENDLOOP(A)\n"},
         1},
        {"autre routine",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 1, c)\n"
          "PICTUREBUFFER(I, 0, x, 1, c + 3)\nPICTUREBUFFER(D, k * 10 - 86)\nENDLOOP(A)\n"},
         1},
        {"autre genre, plus de nombre",
         {"k = 0\ny = 2\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, y, c)\n"
          "PICTUREBUFFER(I, 0, x, y, c - 1)\nIF(C, k = 9)\nPICTUREBUFFER(D, 6)\nENDIF(A)\n"
          "IF(C, k = 12)\ny = 3\nENDIF(A)\nIF(C, k = 20)\nPICTUREBUFFER(D, 5)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
        {"destination d'un autre genre",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 2, c)\n"
          "PICTUREBUFFER(I, 0, x, 2, c + 1)\nIF(C, k = 9)\nPICTUREBUFFER(D, 7)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
        // (between the passes of two runs of the inner loop, and in the
        // middle of the passes)
        {"autre routine pour I",
         {"k = 0\nLOOP(A, 4)\nk = k + 1\nIF(C, k = 3)\nPICTUREBUFFER(D, 8)\nENDIF(A)\nx = 1\nLOOP(A, 7)\n"
          "PICTUREBUFFER(H, 0, x, k, c)\nPICTUREBUFFER(I, 0, x, k, c + 1)\nx = x + "
          "1\nENDLOOP(A)\nENDLOOP(A)\n"},
         1},
        {"autre routine pour I en route",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 2, c)\n"
          "PICTUREBUFFER(I, 0, x, 2, c + 1)\nIF(C, k = 9)\nPICTUREBUFFER(D, 8)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
        {"I sur une autre couche",
         {"k = 0\nLOOP(A, 4)\nk = k + 1\nIF(C, k = 3)\nPICTUREBUFFER(D, 9)\nENDIF(A)\nx = 1\nLOOP(A, 7)\n"
          "PICTUREBUFFER(H, 0, x, k, c)\nPICTUREBUFFER(I, 0, x, k, c + 1)\nx = x + "
          "1\nENDLOOP(A)\nENDLOOP(A)\n"},
         1},
        {"I sur une autre couche en route",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nx = MOD(k, 7) + 1\nPICTUREBUFFER(H, 0, x, 2, c)\n"
          "PICTUREBUFFER(I, 0, x, 2, c + 1)\nIF(C, k = 9)\nPICTUREBUFFER(D, 9)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            int paires = -1;
            const std::string d = essais::deuxchemins(
                [&] {
                    lancer(c.scripts, tronque, true);
                    paires = pairesenpasses();
                },
                noter);
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            EXPECT_EQ(paires, tronque ? c.paires : 0) << c.nom << (tronque ? " (I truncates)" : "");
        }
    // The watch on each statement of a loop of pairs in turn, between the
    // two letters of a pair too.
    surveillerchaqueenonce(
        "x = 0\nLOOP(A, 70000)\nPICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\n"
        "PICTUREBUFFER(H, 0, x, 3, d)\nPICTUREBUFFER(I, 0, x, 3, d)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
        7, [] { EXPECT_EQ(pairesenpasses(), 2); });
}

// The loops of the forms of script 10 or 20 that the passes of pairs run
// (their ENDLOOP marked).
int bouclesdepaires()
{
    return danslesformes([](const Vexo::Forme& f) {
        int n = 0;
        for (const Vexo::Corps& c : f.corps) {
            const Vexo::Enonce& fin = f.enonces[f.etapes[c.premiere + c.nombre - 1u].enonce];
            n += (fin.court & Vexo::rapide::pairespixels) != 0;
        }
        return n;
    });
}

// Loops that hold pairs run by passes of their own, the others by the
// general ones: a loop of pairs beside one without, inside another loop,
// with a letter that reads unpaired among its pairs; loops of pairs that
// hold a call (made by the passes or not, under an IF or not), which the
// general passes run; pairs only in a loop that runs them. Both roads
// alike, with or without truncating I.
TEST_F(DifferentielPixels, PassesDesPaires)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int boucles; // run by the passes of pairs, I truncating
    };
    const Cas cas[] = {
        {"deux boucles",
         {"x = 0\nLOOP(A, 30)\nPICTUREBUFFER(H, 0, x, 1, c)\nPICTUREBUFFER(I, 0, x, 3, c + 1)\nx = MOD(x + "
          "1, 9)\n"
          "ENDLOOP(A)\nx = 0\nLOOP(A, 30)\nPICTUREBUFFER(H, 0, x, 1, c)\nPICTUREBUFFER(I, 0, x, 1, c + 1)\n"
          "x = MOD(x + 1, 9)\nENDLOOP(A)\n"},
         1},
        {"dans une autre boucle, une lecture seule",
         {"y = 0\nLOOP(A, 6)\nx = 0\nLOOP(A, 8)\nPICTUREBUFFER(H, 0, y, x, d)\nPICTUREBUFFER(H, 0, x, y, c)\n"
          "PICTUREBUFFER(I, 0, x, y, c + 5)\nPICTUREBUFFER(H, 0, x, 4, e)\nx = x + 1\nENDLOOP(A)\n"
          "y = y + 1\nENDLOOP(A)\n"},
         1},
        {"un appel",
         {"n = 0\nx = 0\nLOOP(A, 40)\nPICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\n"
          "CALL(A, 20, 1, x)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nn = n + V1\nENDSUB(A)\n"},
         0},
        {"un appel sous un IF",
         {"n = 0\nx = 0\nLOOP(A, 40)\nPICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\n"
          "IF(C, x = 4)\nCALL(A, 20, 1, c)\nENDIF(A)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nn = n + V1\nENDSUB(A)\n"},
         0},
        {"un appel d'un bloc que les passes ne font pas",
         {"n = 0\nx = 0\nLOOP(A, 40)\nPICTUREBUFFER(H, 0, x, 2, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\n"
          "CALL(A, 20, 1, x)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nLOOP(A, 2)\nn = n + V1\nENDLOOP(A)\nENDSUB(A)\n"},
         0},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            int boucles = -1;
            const std::string d = essais::deuxchemins(
                [&] {
                    lancer(c.scripts, tronque, true);
                    boucles = bouclesdepaires();
                },
                noter);
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            EXPECT_EQ(boucles, tronque ? c.boucles : 0) << c.nom << (tronque ? " (I truncates)" : "");
        }
}

// The watch falls on every statement of a pixel loop in turn (the
// statements before the loop shift it): it sees the same statement, value
// (-0 kept apart from 0), numbers and command on both paths.
TEST_F(DifferentielPixels, SurveillanceSurChaqueEnonce)
{
    surveillerchaqueenonce(
        "z = 0 * -1\nx = 0\nLOOP(A, 70000)\nPICTUREBUFFER(H, 0, x, 2, c)\n"
        "PICTUREBUFFER(I, 0, x, 3, c + 1)\nPICTUREBUFFER(I, 0, x, 4, c)\nPICTUREBUFFER(I, 0, x, 5, z)\n"
        "PICTUREBUFFER(I, 0, x, 1, c - 2)\nx = MOD(x + 1, 9)\nENDLOOP(A)\n",
        8);
}

} // namespace
