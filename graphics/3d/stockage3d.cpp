// Where and how an object's mesh is stored, without changing its shape:
// moving its runs to the top, copying, compacting, joining, and cleaning.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

namespace
{

bool runsommets(const Objet3D& o)
{
    return o.nbsommets <= 0 || (sommet(o.premiersommet) && sommet(derniersommet(o)));
}
bool runfaces(const Objet3D& o)
{
    return o.nbfaces <= 0 || (face(o.premiereface) && face(derniereface(o)));
}

// Copies the runs of `source` into those of `cible` (already sized): the
// vertices, then the faces, their corners moved by the runs' offset. False
// when a target lies outside its table (the copy is then incomplete).
bool copierruns(const Objet3D& source, const Objet3D& cible)
{
    const int32_t dv = cible.premiersommet - source.premiersommet;
    const int32_t df = cible.premiereface - source.premiereface;
    for (int32_t k = source.premiersommet; k <= derniersommet(source); ++k) {
        Vecteur3* v = sommet(k + dv);
        const Vecteur3* s = sommet(k);
        if (!v)
            return false;
        if (s)
            *v = *s;
    }
    for (int32_t k = source.premiereface; k <= derniereface(source); ++k) {
        Face3D* f = face(k + df);
        const Face3D* s = face(k);
        if (!f)
            return false;
        if (!s)
            continue;
        *f = *s;
        f->s1 += dv;
        f->s2 += dv;
        f->s3 += dv;
    }
    return true;
}

// ---- The cleaning's passes, each applied as one compaction of the runs.

// The vertices of the run kept in order (`garde`); a face corner in the
// run goes to the kept vertex its representative names, a corner above the
// run moves down by the number of vertices dropped. Dropped places at the
// end of the run become (0, 0, 0).
void compactersommets(Objet3D& o, const std::vector<int32_t>& representant, const std::vector<char>& garde)
{
    const int32_t premier = o.premiersommet, n = o.nbsommets, dernier = derniersommet(o);
    std::vector<int32_t> rang(static_cast<std::size_t>(n), -1);
    int32_t gardes = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!garde[std::size_t(i)])
            continue;
        rang[std::size_t(i)] = gardes;
        sommets3d[std::size_t(premier + gardes)] = sommets3d[std::size_t(premier + i)];
        ++gardes;
    }
    for (int32_t i = gardes; i < n; ++i)
        sommets3d[std::size_t(premier + i)] = Vecteur3{};
    const int32_t retires = n - gardes;
    auto suivre = [&](int32_t& c) {
        if (c > dernier)
            c -= retires;
        else if (c >= premier)
            c = premier + rang[std::size_t(representant[std::size_t(c - premier)])];
    };
    for (int32_t f = o.premiereface; f <= derniereface(o); ++f) {
        Face3D& fa = faces3d[std::size_t(f)];
        suivre(fa.s1);
        suivre(fa.s2);
        suivre(fa.s3);
    }
    o.nbsommets = gardes;
}

// Keeps the faces of the run that pass the test, in order; the places
// freed at the end are cleared.
template <class Garder> void compacterfaces(Objet3D& o, Garder garder)
{
    const int32_t premier = o.premiereface, n = o.nbfaces;
    int32_t gardes = 0;
    for (int32_t i = 0; i < n; ++i) {
        const Face3D f = faces3d[std::size_t(premier + i)];
        if (garder(f))
            faces3d[std::size_t(premier + gardes++)] = f;
    }
    for (int32_t i = gardes; i < n; ++i)
        faces3d[std::size_t(premier + i)] = Face3D{};
    o.nbfaces = gardes;
}

// Pass 1: from the last vertex down, the first vertex of the run (counting
// up) closer than 0.0001 to the current one is removed and the faces use
// the current one instead; when it lay below, the current vertex comes up
// again one place lower, so a third copy is found too. Candidates come
// from a grid of cells twice the tolerance, so only near vertices are
// measured.
struct Cellule {
    int64_t x, y, z;
    bool operator==(const Cellule&) const = default;
};
struct HachageCellule {
    std::size_t operator()(const Cellule& c) const
    {
        // Unsigned products: they wrap instead of overflowing.
        return std::size_t(uint64_t(c.x) * 73856093u) ^ std::size_t(uint64_t(c.y) * 19349663u) ^
               std::size_t(uint64_t(c.z) * 83492791u);
    }
};

int64_t case1(float v)
{
    const double c = std::floor(double(v) / 2e-4);
    return static_cast<int64_t>(std::clamp(c, -1e15, 1e15));
}

bool fini(const Vecteur3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void fusionnerproches(Objet3D& o)
{
    const int32_t premier = o.premiersommet, n = o.nbsommets;
    if (n <= 1)
        return;
    auto position = [&](int32_t i) { return sommets3d[std::size_t(premier + i)]; };
    std::unordered_map<Cellule, std::vector<int32_t>, HachageCellule> grille;
    auto cellule = [](const Vecteur3& v) { return Cellule{case1(v.x), case1(v.y), case1(v.z)}; };
    for (int32_t i = 0; i < n; ++i)
        if (fini(position(i)))
            grille[cellule(position(i))].push_back(i);
    std::vector<char> vivant(std::size_t(n), 1);
    std::vector<int32_t> cible(static_cast<std::size_t>(n));
    std::iota(cible.begin(), cible.end(), 0);
    const float tolerance = 0.0001f;
    int32_t courant = n - 1;
    while (courant >= 0) {
        const Vecteur3 p = position(courant);
        int32_t proche = -1;
        if (fini(p)) {
            const Cellule c = cellule(p);
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dz = -1; dz <= 1; ++dz) {
                        auto it = grille.find({c.x + dx, c.y + dy, c.z + dz});
                        if (it == grille.end())
                            continue;
                        for (int32_t j : it->second)
                            if (j != courant && (proche < 0 || j < proche) &&
                                distance(position(j), p) < tolerance)
                                proche = j;
                    }
        }
        if (proche >= 0) {
            vivant[std::size_t(proche)] = 0;
            cible[std::size_t(proche)] = courant;
            auto& v = grille[cellule(position(proche))];
            v.erase(std::find(v.begin(), v.end(), proche));
            if (proche < courant)
                continue; // the same vertex again, one place lower
        }
        do
            --courant;
        while (courant >= 0 && !vivant[std::size_t(courant)]);
    }
    for (int32_t i = 0; i < n; ++i) {
        int32_t r = i;
        while (!vivant[std::size_t(r)])
            r = cible[std::size_t(r)];
        cible[std::size_t(i)] = r;
    }
    compactersommets(o, cible, vivant);
}

// Pass 2: the vertices that no face of the object uses.
void retirerinutiles(Objet3D& o)
{
    const int32_t premier = o.premiersommet, n = o.nbsommets;
    std::vector<char> utilise(std::size_t(std::max(n, 0)), 0);
    for (int32_t f = o.premiereface; f <= derniereface(o); ++f) {
        const Face3D& fa = faces3d[std::size_t(f)];
        for (int32_t c : {fa.s1, fa.s2, fa.s3})
            if (c >= premier && c < premier + n)
                utilise[std::size_t(c - premier)] = 1;
    }
    std::vector<int32_t> identite(std::size_t(std::max(n, 0)));
    std::iota(identite.begin(), identite.end(), 0);
    compactersommets(o, identite, utilise);
}

} // namespace

int32_t deplacerobjet(int32_t p)
{
    const int32_t c = creerobjet(0, 0);
    if (c == 0)
        return 0;
    Objet3D* source = objet(p);
    Objet3D* copie = objet(c);
    if (!source || !copie)
        return 0;
    Objet3D cible = *source;
    cible.premiersommet = copie->premiersommet;
    cible.premiereface = copie->premiereface;
    if (!copierruns(*source, cible)) {
        supprimerobjet(c);
        return 0;
    }
    *copie = cible;
    supprimerobjet(p);
    return dernierobjet();
}

int32_t dupliquerobjet(int32_t p)
{
    const Objet3D* source = objet(p);
    if (!source)
        return 0;
    const int32_t c = creerobjet(source->nbsommets, source->nbfaces);
    if (c == 0)
        return 0;
    Objet3D& copie = objets3d[std::size_t(c)];
    Objet3D cible = *source;
    cible.premiersommet = copie.premiersommet;
    cible.premiereface = copie.premiereface;
    copierruns(*source, cible);
    copie = cible;
    return c;
}

int32_t compacterobjet(int32_t p)
{
    const int32_t c = dupliquerobjet(p);
    if (c == 0)
        return 0;
    supprimerobjet(p);
    return c - 1;
}

int32_t fusionnerobjets(int32_t a, int32_t b)
{
    const Objet3D* oa = objet(a);
    const Objet3D* ob = objet(b);
    if (!oa || !ob)
        return 0;
    const int32_t c = creerobjet(oa->nbsommets + ob->nbsommets, oa->nbfaces + ob->nbfaces);
    if (c == 0)
        return 0;
    const Objet3D& joint = objets3d[std::size_t(c)];
    Objet3D partA = *oa, partB = *ob;
    partA.premiersommet = joint.premiersommet;
    partA.premiereface = joint.premiereface;
    partB.premiersommet = joint.premiersommet + oa->nbsommets;
    partB.premiereface = joint.premiereface + oa->nbfaces;
    copierruns(*oa, partA);
    copierruns(*ob, partB);
    supprimerobjet(a);
    supprimerobjet(b);
    const int32_t n = c - 2;
    nettoyerobjet(n);
    return n;
}

void nettoyerobjet(int32_t o)
{
    Objet3D* ob = objet(o);
    if (!ob || !runsommets(*ob) || !runfaces(*ob))
        return;
    fusionnerproches(*ob);
    retirerinutiles(*ob);
    compacterfaces(*ob, [o](const Face3D& f) {
        return sommetdansobjet(f.s1, o) && sommetdansobjet(f.s2, o) && sommetdansobjet(f.s3, o);
    });
    compacterfaces(*ob, [](const Face3D& f) { return f.s1 != f.s2 && f.s2 != f.s3 && f.s3 != f.s1; });
}

void supprimerface(int32_t p)
{
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        if (!facedansobjet(p, o))
            continue;
        Objet3D& ob = objets3d[std::size_t(o)];
        const int32_t dernier = derniereface(ob);
        for (int32_t k = p; k <= dernier; ++k) {
            Face3D* f = face(k);
            const Face3D* suivante = k < dernier ? face(k + 1) : nullptr;
            if (f)
                *f = suivante ? *suivante : Face3D{};
        }
        --ob.nbfaces;
    }
}

void supprimersommet(int32_t p, int32_t q)
{
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        if (!sommetdansobjet(p, o))
            continue;
        Objet3D& ob = objets3d[std::size_t(o)];
        const int32_t dernier = derniersommet(ob);
        for (int32_t k = p; k <= dernier; ++k) {
            Vecteur3* v = sommet(k);
            const Vecteur3* suivant = k < dernier ? sommet(k + 1) : nullptr;
            if (v)
                *v = suivant ? *suivant : Vecteur3{};
        }
        --ob.nbsommets;
        for (int32_t f = derniereface(ob); f >= ob.premiereface; --f) {
            Face3D* fa = face(f);
            if (!fa)
                continue;
            for (int32_t* c : {&fa->s1, &fa->s2, &fa->s3}) {
                if (*c == p)
                    *c = q;
                if (*c > p)
                    --*c;
            }
        }
    }
}

bool faceutilisesommet(int32_t v, int32_t f)
{
    const Face3D* fa = face(f);
    return fa && (fa->s1 == v || fa->s2 == v || fa->s3 == v);
}

} // namespace Moteur3D
