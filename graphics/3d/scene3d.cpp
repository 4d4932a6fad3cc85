/*
 * Holds the scene's tables and the numbering that hands out their slots. creertables sizes and
 * clears the tables and initialiserscene then starts the numbering at 1; until both have run, no
 * object can be created. Creating an object takes the next number and searches the other objects'
 * runs for free vertices and faces, so no separate list of free space exists. Deleting one closes
 * the gap in the object numbers but leaves the vertex and face tables untouched.
 */
#include "graphics/3d/scene3d.h"

#include <algorithm>

#include "platform/text/cp1252.h"

namespace Moteur3D
{

std::vector<Vecteur3> sommets3d;
std::vector<Face3D> faces3d;
std::vector<Objet3D> objets3d;
std::vector<Camera3D> cameras3d;
std::vector<Lumiere3D> lumieres3d;

std::vector<Vecteur3> sommetsmonde3d, sommetsvue3d, sommetsecran3d, normalessommets3d;
std::vector<Couleur3D> couleurssommets3d, couleursfaces3d;
std::vector<float> profondeurs3d;
std::vector<int32_t> listefaces3d;
int32_t couleurtraits3d = 0;

int32_t premierobjet = 0, nbobjets = 0, premierecamera = 0, nbcameras = 0, premierelumiere = 0,
        nblumieres = 0;
int32_t maxsommets = 32768, maxfaces = 10000, maxobjets = 100;

namespace
{

// Makes slots 0 to dernier, one more than the number given because slot 0 stays unused. Earlier
// contents are lost.
template <class T> void refaire(std::vector<T>& t, int32_t dernier)
{
    t.assign(static_cast<std::size_t>(std::max(dernier, 0)) + 1, T{});
}

// Swapping with an empty vector gives the memory back, which clear() would not do.
template <class T> void liberer(std::vector<T>& t)
{
    std::vector<T>().swap(t);
}

// Number 0 passes when the table exists, so a caller for whom 0 means none must test it
// separately.
template <class T> T* dans(std::vector<T>& t, int32_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < t.size() ? &t[static_cast<std::size_t>(n)] : nullptr;
}

int32_t dernierslot(std::size_t taille)
{
    return static_cast<int32_t>(taille) - 1;
}

// The highest last number of a run among the objects that pass the filter
// (0 when none): vertex runs or face runs.
template <class Filtre> int32_t plushaut(bool sommets, Filtre garder)
{
    int32_t m = 0;
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (!ob || !garder(*ob))
            continue;
        m = std::max(m, sommets ? derniersommet(*ob) : derniereface(*ob));
    }
    return m;
}

// For each object, measures the gap between its run and the highest run end among those starting
// before it. With runs 1..8 and 13..20, a request for 4 finds 13 - 9 = 4 slots and answers 9. Gaps
// are tried in object order, so the first that fits is not necessarily the lowest.
int32_t allouer(bool sommets, int32_t n, std::size_t taille)
{
    if (taille == 0)
        return 0;
    auto premier = [sommets](const Objet3D& o) { return sommets ? o.premiersommet : o.premiereface; };
    if (n != 0) {
        for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
            const Objet3D* ob = objet(o);
            if (!ob)
                continue;
            const int32_t debut = premier(*ob);
            const int32_t m = plushaut(sommets, [&](const Objet3D& x) { return premier(x) < debut; });
            if (debut - (m + 1) >= n)
                return m + 1;
        }
    }
    const int32_t m = plushaut(sommets, [](const Objet3D&) { return true; });
    // Added in 64 bits, so a huge request fails here instead of wrapping round to a negative sum.
    if (int64_t(m) + n > dernierslot(taille))
        return 0;
    return m + 1;
}

} // namespace

void creertables()
{
    refaire(cameras3d, 1);
    refaire(lumieres3d, 1);
    refaire(faces3d, maxfaces);
    refaire(objets3d, maxobjets);
    refaire(profondeurs3d, maxfaces);
    refaire(listefaces3d, maxfaces);
    refaire(couleursfaces3d, maxfaces);
    refaire(sommets3d, maxsommets);
    refaire(sommetsmonde3d, maxsommets);
    refaire(sommetsvue3d, maxsommets);
    refaire(sommetsecran3d, maxsommets);
    refaire(normalessommets3d, maxsommets);
    refaire(couleurssommets3d, maxsommets);
    // With first number and count both 0, the next free number comes out as 0, which means
    // failure.
    premierobjet = premierecamera = premierelumiere = 0;
    nbobjets = nbcameras = nblumieres = 0;
}

void liberertables()
{
    liberer(sommets3d);
    liberer(faces3d);
    liberer(objets3d);
    liberer(cameras3d);
    liberer(lumieres3d);
    liberer(sommetsmonde3d);
    liberer(sommetsvue3d);
    liberer(sommetsecran3d);
    liberer(profondeurs3d);
    liberer(listefaces3d);
    liberer(normalessommets3d);
    liberer(couleurssommets3d);
    liberer(couleursfaces3d);
}

bool tablespresentes()
{
    // One table can answer for the rest, since they are made and released together.
    return !objets3d.empty();
}

Vecteur3* sommet(int32_t n)
{
    return dans(sommets3d, n);
}
Face3D* face(int32_t n)
{
    return dans(faces3d, n);
}
Objet3D* objet(int32_t n)
{
    return dans(objets3d, n);
}
Camera3D* camera(int32_t n)
{
    return dans(cameras3d, n);
}
Lumiere3D* lumiere(int32_t n)
{
    return dans(lumieres3d, n);
}

int32_t indiceobjetlibre()
{
    // Objects are numbered without holes, so the number after the last one is free.
    const int32_t n = dernierobjet() + 1;
    return n <= dernierslot(objets3d.size()) ? n : 0;
}

int32_t indicecameralibre()
{
    const int32_t n = dernierindice(premierecamera, nbcameras) + 1;
    return n <= dernierslot(cameras3d.size()) ? n : 0;
}

int32_t indicelumierelibre()
{
    const int32_t n = dernierindice(premierelumiere, nblumieres) + 1;
    return n <= dernierslot(lumieres3d.size()) ? n : 0;
}

int32_t allouersommets(int32_t n)
{
    return allouer(true, n, sommets3d.size());
}

int32_t allouerfaces(int32_t n)
{
    return allouer(false, n, faces3d.size());
}

int32_t creerobjet(int32_t n, int32_t m)
{
    const int32_t o = indiceobjetlibre();
    if (o == 0)
        return 0;
    // Both runs are found before anything is written, so a failure leaves the scene as it was.
    const int32_t v = allouersommets(n);
    if (v == 0)
        return 0;
    const int32_t f = allouerfaces(m);
    if (f == 0)
        return 0;
    Objet3D& ob = objets3d[static_cast<std::size_t>(o)];
    // Resets what the lines below do not set, such as angles, parent and name.
    ob = Objet3D{};
    ob.premiersommet = v;
    ob.nbsommets = n;
    ob.premiereface = f;
    ob.nbfaces = m;
    ob.echelle = vecteurun();
    ob.recalcul = -1;
    ob.visible = -1;
    // Counted last: the run searches above go through the existing objects and must not meet this
    // one.
    ++nbobjets;
    return o;
}

void supprimerobjet(int32_t p)
{
    // Object p must exist, as the count drops by one in any case. Parents are corrected before the
    // records move: when 2 is deleted, a parent 3 becomes 2, a parent 2 becomes 0 and a parent 1
    // stays.
    const int32_t dernier = dernierobjet();
    for (int32_t i = premierobjet; i <= dernier; ++i) {
        Objet3D* ob = objet(i);
        if (i == p || !ob || ob->parent == 0)
            continue;
        if (ob->parent == p)
            ob->parent = 0;
        if (ob->parent > p)
            --ob->parent;
    }
    for (int32_t i = p; i <= dernier; ++i) {
        Objet3D* ob = objet(i);
        if (!ob)
            continue;
        // Each record takes the next one's contents and the last is cleared, keeping the slots
        // above the last object empty.
        const Objet3D* suivant = i < dernier ? objet(i + 1) : nullptr;
        *ob = suivant ? *suivant : Objet3D{};
    }
    --nbobjets;
}

bool sommetdansobjet(int32_t v, int32_t o)
{
    const Objet3D* ob = objet(o);
    // An object with an empty run has its last number one below its first, so no vertex passes.
    return ob && v >= ob->premiersommet && v <= derniersommet(*ob);
}

bool facedansobjet(int32_t f, int32_t o)
{
    const Objet3D* ob = objet(o);
    return ob && f >= ob->premiereface && f <= derniereface(*ob);
}

int32_t objetdelaface(int32_t f)
{
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o)
        if (facedansobjet(f, o))
            return o;
    return 0;
}

int32_t chercherobjet(const std::string& nom)
{
    const std::string cherche = cp1252::upper(nom);
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (ob && cp1252::upper(ob->nom) == cherche)
            return o;
    }
    return 0;
}

void initialiserscene()
{
    premierobjet = premierecamera = premierelumiere = 1;
}

} // namespace Moteur3D
