// Placing, measuring and dressing one object; the geodesic sphere and the
// one-point marker.
#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

// The matrix is applied to the stored vertices themselves, so successive calls accumulate. The
// object's position field is not touched.
void transformerobjet(int32_t o, const Matrice4& m)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return;
    for (int32_t v = ob->premiersommet; v <= derniersommet(*ob); ++v)
        if (Vecteur3* s = sommet(v))
            *s = transformerpoint(*s, m);
}

void fixerposition(int32_t o, const Vecteur3& p)
{
    Objet3D* ob = objet(o);
    if (!ob)
        return;
    // The old position is needed for the shift, so it is overwritten only afterwards. Going from x
    // = 5 to x = 2 moves the vertices by +3, which keeps vertex plus position unchanged.
    transformerobjet(o, matricetranslation(differencevecteurs(ob->position, p)));
    ob->position = p;
}

namespace
{

// The corner of the box: per axis the largest (or smallest) coordinate,
// starting from the vertex premiersommet names.
template <class Meilleur> Vecteur3 coin(int32_t o, Meilleur meilleur)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return {};
    // Starting from a real vertex matters: with x values -5 and -2, a start at zero would give a
    // maximum of 0 instead of -2.
    const Vecteur3* depart = sommet(ob->premiersommet);
    Vecteur3 c = depart ? *depart : Vecteur3{};
    for (int32_t v = ob->premiersommet; v <= derniersommet(*ob); ++v) {
        const Vecteur3* s = sommet(v);
        if (!s)
            continue;
        if (meilleur(s->x, c.x))
            c.x = s->x;
        if (meilleur(s->y, c.y))
            c.y = s->y;
        if (meilleur(s->z, c.z))
            c.z = s->z;
    }
    return c;
}

} // namespace

Vecteur3 coinmaximum(int32_t o)
{
    return coin(o, [](float a, float b) { return a > b; });
}

Vecteur3 coinminimum(int32_t o)
{
    return coin(o, [](float a, float b) { return a < b; });
}

// The middle of the box, not the mean of the vertices: x values 0, 0, 0 and 10 give 5.
Vecteur3 centreboite(int32_t o)
{
    return vecteurfois(sommevecteurs(coinmaximum(o), coinminimum(o)), 0.5f);
}

void recentrerobjet(int32_t o)
{
    transformerobjet(o, matricetranslation(vecteurfois(centreboite(o), -1)));
}

void colorerobjet(int32_t o, const Couleur3D& c, float speculaire)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return;
    for (int32_t f = ob->premiereface; f <= derniereface(*ob); ++f)
        if (Face3D* fa = face(f)) {
            fa->couleur = c;
            fa->speculaire = speculaire;
        }
}

// Each pass splits the faces and pushes the vertices back to the radius, so the next midpoints are
// taken from points already on the sphere. With passes at 0 or below, the starting sphere is
// returned.
int32_t creergeosphere(float rayon, int32_t passes)
{
    const int32_t o = creersphere(rayon, 4, 2);
    if (o == 0)
        return 0;
    for (int32_t i = 0; i < passes; ++i) {
        subdiviserfaces(o, 1);
        // The test works because o is the last object: a removal leaves dernierobjet below it.
        if (o > dernierobjet())
            return 0; // the tables were too small: the subdivision removed it
        // The record is fetched again on each pass, since the subdivision moves the object's runs.
        const Objet3D& ob = objets3d[std::size_t(o)];
        for (int32_t v = ob.premiersommet; v <= derniersommet(ob); ++v)
            if (Vecteur3* s = sommet(v))
                *s = vecteurfois(normaliser(*s), rayon);
    }
    return o;
}

// The single face is there to hold the colour: dessinermarqueurs skips objects without exactly one
// face. A name starting with '-' draws a pixel, another non-empty name is drawn as text.
int32_t creerobjetpoint(const std::string& nom, const Vecteur3& p)
{
    const int32_t o = creerobjet(1, 1);
    if (o == 0)
        return 0;
    Objet3D& ob = objets3d[std::size_t(o)];
    if (Vecteur3* s = sommet(ob.premiersommet))
        *s = p;
    if (Face3D* f = face(ob.premiereface))
        f->s1 = f->s2 = f->s3 = 0;
    ob.nom = nom;
    return o;
}

} // namespace Moteur3D
