// Operations over every face of one object: the two subdivisions, the blend
// towards a colour and the random colours.
#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

void melangerfaces(int32_t o, const Couleur3D& c, float valeur, float facteur)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return;
    for (int32_t f = ob->premiereface; f <= derniereface(*ob); ++f) {
        Face3D* fa = face(f);
        if (!fa)
            continue;
        fa->couleur = interpolercouleurs(fa->couleur, c, facteur);
        fa->speculaire = static_cast<float>(fa->speculaire + (double(valeur) - fa->speculaire) * facteur);
    }
}

void facesaleatoires(int32_t o)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return;
    reamorcer();
    for (int32_t f = ob->premiereface; f <= derniereface(*ob); ++f) {
        Face3D* fa = face(f);
        if (!fa)
            continue;
        fa->couleur = couleuraleatoire();
        fa->speculaire = static_cast<float>(aleatoire());
    }
}

namespace
{

// The frame both subdivisions share: the object moved to the top of the
// tables, grown there level by level (`decouper` splits one face, appending
// vertices and faces, and answers false when the tables are full), then
// re-placed. New faces take the colour and weight of the face they come
// from. A full table removes the object.
struct Croissance {
    int32_t objet = 0, premier = 0, premiereface = 0;
    int32_t ns = 0, nf = 0; // one-based places of the next vertex and face to add

    bool placesommets(int32_t n) const
    {
        return int64_t(premier) - 1 + ns + n - 1 < int64_t(sommets3d.size());
    }
    bool placefaces(int32_t n) const
    {
        return int64_t(premiereface) - 1 + nf + n - 1 < int64_t(faces3d.size());
    }
    int32_t ajoutersommet(const Vecteur3& v)
    {
        const int32_t n = premier - 1 + ns++;
        sommets3d[std::size_t(n)] = v;
        return n;
    }
    void ajouterface(const Face3D& modele, int32_t a, int32_t b, int32_t c)
    {
        Face3D f = modele;
        f.s1 = a;
        f.s2 = b;
        f.s3 = c;
        faces3d[std::size_t(premiereface - 1 + nf++)] = f;
    }
};

template <class Decouper> void subdiviser(int32_t o, int32_t niveaux, bool nettoyer, Decouper decouper)
{
    Croissance g;
    g.objet = deplacerobjet(o);
    if (g.objet == 0)
        return;
    Objet3D& ob = objets3d[std::size_t(g.objet)];
    g.premier = ob.premiersommet;
    g.premiereface = ob.premiereface;
    g.ns = ob.nbsommets + 1;
    g.nf = ob.nbfaces + 1;
    for (int32_t niveau = 0; niveau < niveaux; ++niveau) {
        const int32_t fin = derniereface(ob);
        for (int32_t j = ob.premiereface; j <= fin; ++j) {
            if (!decouper(g, j)) {
                supprimerobjet(g.objet);
                return;
            }
        }
        ob.nbsommets = g.ns - 1;
        ob.nbfaces = g.nf - 1;
    }
    if (nettoyer)
        nettoyerobjet(g.objet);
    compacterobjet(g.objet);
}

Vecteur3 position(int32_t s)
{
    const Vecteur3* v = sommet(s);
    return v ? *v : Vecteur3{};
}

} // namespace

void subdiviserfaces(int32_t o, int32_t niveaux)
{
    subdiviser(o, niveaux, true, [](Croissance& g, int32_t j) {
        if (!g.placesommets(3))
            return false;
        Face3D& f = faces3d[std::size_t(j)];
        const Vecteur3 a = position(f.s1), b = position(f.s2), c = position(f.s3);
        const int32_t m12 = g.ajoutersommet(interpoler(a, b, 0.5f));
        const int32_t m23 = g.ajoutersommet(interpoler(b, c, 0.5f));
        const int32_t m31 = g.ajoutersommet(interpoler(c, a, 0.5f));
        if (!g.placefaces(3))
            return false;
        g.ajouterface(f, f.s1, m12, m31);
        g.ajouterface(f, f.s2, m23, m12);
        g.ajouterface(f, f.s3, m31, m23);
        f.s1 = m23;
        f.s2 = m31;
        f.s3 = m12;
        return true;
    });
}

void subdivisercentres(int32_t o, int32_t niveaux)
{
    subdiviser(o, niveaux, false, [](Croissance& g, int32_t j) {
        if (!g.placesommets(1))
            return false;
        Face3D& f = faces3d[std::size_t(j)];
        const Vecteur3 a = position(f.s1), b = position(f.s2), c = position(f.s3);
        const Vecteur3 centre{static_cast<float>((double(a.x) + b.x + c.x) / 3),
                              static_cast<float>((double(a.y) + b.y + c.y) / 3),
                              static_cast<float>((double(a.z) + b.z + c.z) / 3)};
        const int32_t g1 = g.ajoutersommet(centre);
        if (!g.placefaces(2))
            return false;
        g.ajouterface(f, f.s2, f.s3, g1);
        g.ajouterface(f, f.s3, f.s1, g1);
        f.s3 = g1;
        return true;
    });
}

} // namespace Moteur3D
