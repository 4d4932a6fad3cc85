// FORM: a polyhedron of the script's own design for the ray-traced scene,
// built vertex by vertex (each turned and moved by the placement of the
// last B) and face by face (three or four vertex numbers), then added to
// the scene by I. One polyhedron is under construction at a time.
#include <cmath>

#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

void placement()
{
    lirenombres(6, 0);
    if (etatexec != 0 || !formeencours)
        return;
    origineforme = {tabargs[0], tabargs[1], tabargs[2]};
    matriceforme = CmodMaths::calculermatricerotation(tabargs[3], tabargs[4], tabargs[5]);
}

// C, D: 1 when the name was found and given to the polyhedron.
void donner(bool texture)
{
    std::string nom;
    if (!gadgets::texte(nom))
        return;
    nom = nomtraceur(nom);
    bool donne = false;
    if (formeencours && !texture) {
        const int16_t p = indicemateriau(nom);
        if (p > 0) {
            formeencours->materiau = modTraceur::scene->scenemateriaux[std::size_t(p - 1)];
            donne = true;
        }
    } else if (formeencours) {
        const int16_t t = cherchetexture(nom);
        if (t > 0) {
            formeencours->texture = texturedeposition(t);
            donne = true;
        }
    }
    gadgets::rendre(gadgets::oui(donne));
}

void compte(bool faces)
{
    lireoperande(modenombre);
    if (etatexec != 0 || !formeencours)
        return;
    const auto n = static_cast<int32_t>(entierborne(valnum, 1, 32767));
    if (faces)
        formeencours->RedimFace(n);
    else
        formeencours->RedimSommet(n);
}

void sommet()
{
    lirenombres(4, 0);
    if (etatexec != 0 || !formeencours || !matriceforme)
        return;
    const CmodMaths::Matrice3& r = *matriceforme;
    const double x = tabargs[1], y = tabargs[2], z = tabargs[3];
    formeencours->CreeSommet(static_cast<int32_t>(entierborne(tabargs[0], 1, 32767)),
                             x * r[0][0] + y * r[1][0] + z * r[2][0] + origineforme[0],
                             x * r[0][1] + y * r[1][1] + z * r[2][1] + origineforme[1],
                             x * r[0][2] + y * r[1][2] + z * r[2][2] + origineforme[2]);
}

void face()
{
    lirenombres(5, 1);
    if (etatexec != 0 || !formeencours)
        return;
    for (int k = 1; k <= 4; ++k)
        if (tabargs[std::size_t(k)] < -32768 || tabargs[std::size_t(k)] > 32767)
            return; // a vertex number that does not fit 16 bits: the face is not stored
    auto s = [](int k) { return static_cast<int16_t>(tabargs[std::size_t(k)]); };
    formeencours->CreeFace(static_cast<int32_t>(borner(tabargs[0], 1, 32767)), s(1), s(2), s(3), s(4));
}

} // namespace

void execform()
{
    switch (lirelettre()) {
    case 'A': {
        const double n = lirenombre(0, 1, true);
        if (etatexec != 0)
            break;
        formeencours = n == 1 ? std::make_shared<modTraceur::ObjetPolyedre>() : nullptr;
        matriceforme.reset();
        break;
    }
    case 'B':
        placement();
        break;
    case 'C':
        donner(false);
        break;
    case 'D':
        donner(true);
        break;
    case 'E':
        compte(false);
        break;
    case 'F':
        sommet();
        break;
    case 'G':
        compte(true);
        break;
    case 'H':
        face();
        break;
    case 'I':
        if (formeencours && modTraceur::scene)
            modTraceur::scene->sceneobjets.push_back(formeencours);
        if (formeencours) {
            formeencours.reset();
            matriceforme.reset();
        }
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
