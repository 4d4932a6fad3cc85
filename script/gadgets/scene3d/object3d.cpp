// OBJECT3D: the objects of the mesh scene. A to M create them from the
// engine's primitives (named, centred on their origin and coloured), N to Q
// rename, delete, copy and join, R, S, T and V report, U, W and X place,
// scale and turn, Y and Z save and load one object as a mesh file. Without
// a scene every letter answers 0 (or nothing) and changes nothing.
#include <cmath>
#include <functional>

#include "graphics/3d/moteur3d.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace Moteur3D;

float r(double v)
{
    return static_cast<float>(v);
}

// A count as the generators take it: truncated; 0 when it leaves 16 bits.
int32_t compte(double v)
{
    // A count that is too large becomes 0 and is not limited to the maximum: 40000 gives 0, 12.7
    // gives 12.
    const double t = std::trunc(v);
    return t >= -32768 && t <= 32767 ? static_cast<int32_t>(t) : 0;
}

// Takes three consecutive operands from tabargs, so lirenombres() must have read at least i + 3 of
// them. U and W start at 1 because tabargs[0] holds the object number.
Vecteur3 vecteur(std::size_t i)
{
    return {r(tabargs[i]), r(tabargs[i + 1]), r(tabargs[i + 2])};
}

// There is no range check: n must have passed objetvalide() or be the nonzero result of a call
// that made an object.
Objet3D& fiche(int32_t n)
{
    return objets3d[std::size_t(n)];
}

// ---- A to M.

struct Createur {
    uint8_t lettre;
    // Counts the numbers after the name, with the colour as the last one. A has 4: three for its
    // vector and one colour.
    int nombres;
    std::function<int32_t(const std::string& nom)> creer;
};

int32_t dome()
{
    // The count is brought down to a multiple of four: 18 gives k = 4, so 16 and 4 go to the
    // generator. A count of 3 would give 0, and k is raised to 1.
    int32_t k = compte(tabargs[1]) / 4;
    if (k == 0)
        k = 1;
    return creerdemisphere(r(tabargs[0]), 4 * k, k);
}

const std::vector<Createur>& createurs()
{
    // The entries must stay in letter order without gaps, because execobject3d() picks one by its
    // distance from 'A'.
    static const std::vector<Createur> c = {
        {'A', 4, [](const std::string&) { return creerpave(vecteur(0)); }},
        {'B', 5,
         [](const std::string&) {
             return creerplan(r(tabargs[0]), r(tabargs[1]), compte(tabargs[2]), compte(tabargs[3]), true);
         }},
        {'C', 4,
         [](const std::string&) {
             return creersphere(r(tabargs[0]), compte(tabargs[1]), compte(tabargs[2]));
         }},
        {'D', 3, [](const std::string&) { return dome(); }},
        {'E', 4,
         [](const std::string&) { return creercone(r(tabargs[0]), r(tabargs[1]), compte(tabargs[2])); }},
        {'F', 4,
         [](const std::string&) { return creercylindre(r(tabargs[0]), r(tabargs[1]), compte(tabargs[2])); }},
        {'G', 6,
         [](const std::string&) {
             // Angles arrive in degrees and are converted in double before being narrowed. The
             // last count is multiplied by four: 5 gives 20.
             return creersecteurcylindre(r(tabargs[0]), r(tabargs[1]), r(tabargs[2] * degreradian),
                                         r(tabargs[3] * degreradian), 4 * compte(tabargs[4]));
         }},
        {'H', 2, [](const std::string&) { return creertetraedre(r(tabargs[0])); }},
        {'I', 3,
         [](const std::string&) {
             // The level stays within 1..3: 9 gives 3, and 40000, which compte() turns into 0,
             // gives 1.
             return creergeosphere(r(tabargs[0]), static_cast<int32_t>(borner(compte(tabargs[1]), 1, 3)));
         }},
        {'J', 5,
         [](const std::string&) {
             return creertore(r(tabargs[0]), r(tabargs[1]), compte(tabargs[2]), compte(tabargs[3]));
         }},
        {'K', 4, [](const std::string&) { return creerpointisole(vecteur(0)); }},
        {'L', 7, [](const std::string&) { return creersegment(vecteur(0), vecteur(3)); }},
        {'M', 4, [](const std::string& nom) { return creerobjetpoint(nom, vecteur(0)); }},
    };
    return c;
}

// Name and numbers are all read before the scene is looked at, so without a scene the operands are
// still checked and the answer is 0.
void creer(const Createur& c)
{
    std::string nom;
    if (!gadgets::texte(nom))
        return;
    nom = cp1252::trim(nom);
    lirenombres(static_cast<int16_t>(c.nombres), 0);
    if (etatexec != 0)
        return;
    int32_t o = 0;
    if (!nom.empty() && scenemaillage())
        o = c.creer(nom);
    if (o != 0) {
        // Points made by K get a leading dash: "mur" becomes "-MUR". M is left out of the renaming
        // because its creator has already received the name, trimmed but not put in upper case.
        if (c.lettre == 'K')
            fiche(o).nom = "-" + cp1252::upper(nom);
        else if (c.lettre != 'M')
            fiche(o).nom = cp1252::upper(nom);
        // K, L and M, which are built from the coordinates given, are not recentred.
        if (c.lettre <= 'J')
            recentrerobjet(o);
        // The colour is the last number read: tabargs[3] for A, tabargs[6] for L. A value beyond
        // 32 bits counts as colour 0.
        colorerobjet(o, decomposercouleur(entier32(tabargs[std::size_t(c.nombres - 1)])), 0.5f);
    }
    gadgets::rendre(o);
}

// ---- The other letters.

// An object number alone (a single operand).
int32_t lirenumero(double bas = 1)
{
    // A number comes back even after an operand error, so callers must test etatexec before using
    // it.
    lireoperande(modenombre);
    return numeroobjet(valnum, bas);
}

// Trims but keeps the case. N and Q store the name as typed, while P puts it in upper case.
bool lirenom(std::string& nom)
{
    if (!gadgets::texte(nom))
        return false;
    nom = cp1252::trim(nom);
    return true;
}

void renommer()
{
    const int32_t n = lirenumero();
    std::string nom;
    if (etatexec != 0 || !lirenom(nom))
        return;
    // An empty name or an unknown object changes nothing, and this letter gives no result in
    // either case.
    if (!nom.empty() && objetvalide(n))
        fiche(n).nom = nom;
}

void supprimer()
{
    // The lower limit 0 lets 0 through, meaning every object. Negative numbers are limited to 0
    // and mean the same, while numbers above 32767 become -1 and are refused below.
    const int32_t n = lirenumero(0);
    if (etatexec != 0 || !scenemaillage() || n < 0 || n > dernierobjet())
        return;
    if (n > 0) {
        supprimerobjet(n);
        return;
    }
    // Runs from the last object down, so the numbers still to visit are lower than those already
    // deleted.
    for (int32_t i = dernierobjet(); i >= premierobjet; --i)
        supprimerobjet(i);
}

void copier()
{
    const int32_t n = lirenumero();
    std::string nom;
    if (etatexec != 0 || !lirenom(nom))
        return;
    int32_t c = 0;
    if (!nom.empty() && objetvalide(n)) {
        c = dupliquerobjet(n);
        // The new name and the recentring apply only to a copy that was made. Otherwise the answer
        // stays 0.
        if (c != 0) {
            fiche(c).nom = cp1252::upper(nom);
            recentrerobjet(c);
        }
    }
    gadgets::rendre(c);
}

void joindre()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    int32_t a = numeroobjet(tabargs[0]), b = numeroobjet(tabargs[1]);
    std::string nom;
    if (!lirenom(nom))
        return;
    int32_t j = 0;
    if (!nom.empty() && a != b && objetvalide(a) && objetvalide(b)) {
        // The higher number goes first into the merge: a request for 3 and 7 merges 7 with 3.
        if (a < b)
            std::swap(a, b);
        // Each object is first translated by its own position, so that the two parts meet in
        // common coordinates and keep their places relative to each other. This must come before
        // the merge.
        transformerobjet(a, matricetranslation(fiche(a).position));
        transformerobjet(b, matricetranslation(fiche(b).position));
        j = fusionnerobjets(a, b);
        if (j != 0) {
            // The joined object is cleaned up, then recentred, and takes its name as typed.
            nettoyerobjet(j);
            recentrerobjet(j);
            fiche(j).nom = nom;
        }
    }
    gadgets::rendre(j);
}

void nomdelobjet()
{
    const int32_t n = lirenumero();
    if (etatexec != 0)
        return;
    // An unknown object gives an empty text, not an error.
    gadgets::rendrechaine(objetvalide(n) ? fiche(n).nom : std::string());
}

void chercher()
{
    std::string nom;
    if (!lirenom(nom))
        return;
    gadgets::rendre(!nom.empty() && scenemaillage() ? chercherobjet(nom) : 0);
}

// U, W and X: the object number first among the numbers; each marks the
// world matrix out of date.
void transformer(int nombres, const std::function<void(int32_t n)>& action)
{
    // `nombres` includes the object number: U and W read 4, the number and a vector, and X reads
    // 3, the number, an axis and an angle.
    lirenombres(static_cast<int16_t>(nombres), 0);
    if (etatexec != 0)
        return;
    const int32_t n = numeroobjet(tabargs[0]);
    // An unknown object ends the letter quietly. None of the three gives a result.
    if (!objetvalide(n))
        return;
    action(n);
    fiche(n).recalcul = -1;
}

void position()
{
    const int32_t n = lirenumero();
    if (etatexec != 0)
        return;
    // A missing object answers 0, 0, 0, the same as one placed at the origin. There is no found
    // flag here.
    const Vecteur3 p = objetvalide(n) ? fiche(n).position : Vecteur3{};
    gadgets::rendre({p.x, p.y, p.z});
}

// The text is empty after an operand error, so callers test etatexec first and then treat an empty
// path as a plain failure.
std::string lirechemin()
{
    std::string fichier;
    if (!gadgets::texte(fichier))
        return {};
    return traduirechemin(0, cp1252::trim(fichier));
}

void enregistrer()
{
    const int32_t n = lirenumero();
    if (etatexec != 0)
        return;
    const std::string chemin = lirechemin();
    if (etatexec != 0)
        return;
    bool fait = false;
    if (!chemin.empty() && objetvalide(n)) {
        // Success needs both the writer's own answer and a file present at the path afterwards.
        fait = enregistrermaillage(n, chemin) && fichiers::estFichier(chemin);
    }
    gadgets::rendre(gadgets::oui(fait));
}

void charger()
{
    const std::string chemin = lirechemin();
    if (etatexec != 0)
        return;
    int32_t o = 0;
    // The file is looked for first, so a missing one answers 0 without the loader being called.
    if (!chemin.empty() && scenemaillage() && fichiers::estFichier(chemin))
        o = chargermaillage(chemin);
    gadgets::rendre(o);
}

} // namespace

void execobject3d()
{
    const uint8_t lettre = lirelettre();
    if (lettre >= 'A' && lettre <= 'M') {
        creer(createurs()[std::size_t(lettre - 'A')]);
    } else {
        switch (lettre) {
        case 'N':
            renommer();
            break;
        case 'O':
            supprimer();
            break;
        case 'P':
            copier();
            break;
        case 'Q':
            joindre();
            break;
        case 'R':
            // R gives the highest object number, the upper bound that objetvalide() accepts.
            gadgets::rendre(scenemaillage() ? dernierobjet() : 0);
            break;
        case 'S':
            nomdelobjet();
            break;
        case 'T':
            chercher();
            break;
        case 'U':
            transformer(4, [](int32_t n) {
                fixerposition(n, vecteur(1));
                // transformer() marks the object again after the action. The mark is set here too
                // so that it is already up when recentrerobjet() runs.
                fiche(n).recalcul = -1;
                recentrerobjet(n);
            });
            break;
        case 'V':
            position();
            break;
        case 'W':
            transformer(4, [](int32_t n) { transformerobjet(n, matriceechelle(vecteur(1))); });
            break;
        case 'X':
            transformer(3, [](int32_t n) {
                // Halves go to the even number in the default rounding mode: 0.5 gives 0 and 1.5
                // gives 2. Adding 1 then turns the script's axes 0..2 into the 1..3 passed to
                // matricerotation().
                const double axe = std::nearbyint(borner(tabargs[1], 0, 2));
                // The angle is limited, not wrapped: 400 turns by 360 degrees, not by 40.
                transformerobjet(n, matricerotation(static_cast<int>(axe) + 1,
                                                    r(borner(tabargs[2], -360, 360) * degreradian)));
            });
            break;
        case 'Y':
            enregistrer();
            break;
        case 'Z':
            charger();
            break;
        default:
            break;
        }
    }
    // Reached by every letter, known or not, but after an operand error the statement is not
    // passed over.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
