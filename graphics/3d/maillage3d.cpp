// The mesh file of one object. No header: the name's bytes and a 0, the
// vertex count V (16-bit), V vertices of three floats, the face count F
// (16-bit), F faces of three 16-bit corners relative to the object's first
// vertex, three 16-bit colour components and a float highlight weight;
// everything little-endian. Positions, scale and the other settings are not
// stored: a loaded object has the creation defaults.
#include <bit>
#include <cstring>

#include "graphics/3d/moteur3d.h"
#include "platform/fs/fichiers.h"

namespace Moteur3D
{

namespace
{

void ecrireentier(std::string& o, int32_t v)
{
    const auto u = static_cast<uint16_t>(v); // 16-bit wrap-around
    o.push_back(static_cast<char>(u & 0xFF));
    o.push_back(static_cast<char>(u >> 8));
}

void ecrirereel(std::string& o, float v)
{
    const auto u = std::bit_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        o.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

// Reads through the bytes in order; a value past the end reads 0.
struct Lecteur {
    std::string_view octets;
    std::size_t position = 0;

    std::size_t reste() const { return octets.size() - position; }
    uint32_t brut(int largeur)
    {
        if (reste() < std::size_t(largeur)) {
            position = octets.size();
            return 0;
        }
        uint32_t u = 0;
        for (int k = 0; k < largeur; ++k)
            u |= uint32_t(static_cast<uint8_t>(octets[position++])) << (8 * k);
        return u;
    }
    int16_t entier() { return static_cast<int16_t>(brut(2)); }
    float reel() { return std::bit_cast<float>(brut(4)); }
    std::string chaine()
    {
        const std::size_t fin = octets.find('\0', position);
        const std::size_t n = (fin == std::string_view::npos ? octets.size() : fin) - position;
        std::string texte(octets.substr(position, n));
        position = fin == std::string_view::npos ? octets.size() : fin + 1;
        return texte;
    }
};

int32_t refuser(int32_t o)
{
    supprimerobjet(o);
    return 0;
}

} // namespace

std::string octetsmaillage(int32_t o)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return {};
    std::string octets = ob->nom;
    octets.push_back('\0');
    ecrireentier(octets, ob->nbsommets);
    for (int32_t i = ob->premiersommet; i <= derniersommet(*ob); ++i) {
        const Vecteur3* s = sommet(i);
        const Vecteur3 v = s ? *s : Vecteur3{};
        ecrirereel(octets, v.x);
        ecrirereel(octets, v.y);
        ecrirereel(octets, v.z);
    }
    ecrireentier(octets, ob->nbfaces);
    for (int32_t j = ob->premiereface; j <= derniereface(*ob); ++j) {
        const Face3D* f = face(j);
        const Face3D fa = f ? *f : Face3D{};
        ecrireentier(octets, fa.s1 - ob->premiersommet);
        ecrireentier(octets, fa.s2 - ob->premiersommet);
        ecrireentier(octets, fa.s3 - ob->premiersommet);
        ecrireentier(octets, fa.couleur.rouge);
        ecrireentier(octets, fa.couleur.vert);
        ecrireentier(octets, fa.couleur.bleu);
        ecrirereel(octets, fa.speculaire);
    }
    return octets;
}

bool enregistrermaillage(int32_t o, std::string_view chemin)
{
    if (!objet(o))
        return false;
    return fichiers::ecrire(chemin, octetsmaillage(o));
}

int32_t chargeroctets(std::string_view octets)
{
    const int32_t o = creerobjet(0, 0);
    if (o == 0)
        return 0;
    Objet3D& ob = objets3d[std::size_t(o)];
    Lecteur l{octets};
    ob.nom = l.chaine();
    const int32_t v = l.entier();
    if (v < 0 || std::size_t(v) * 12 > l.reste() ||
        int64_t(ob.premiersommet) + v - 1 >= int64_t(sommets3d.size()))
        return refuser(o);
    ob.nbsommets = v;
    for (int32_t i = ob.premiersommet; i < ob.premiersommet + v; ++i) {
        Vecteur3& s = sommets3d[std::size_t(i)];
        s.x = l.reel();
        s.y = l.reel();
        s.z = l.reel();
    }
    const int32_t n = l.entier();
    if (n < 0 || std::size_t(n) * 16 > l.reste() ||
        int64_t(ob.premiereface) + n - 1 >= int64_t(faces3d.size()))
        return refuser(o);
    ob.nbfaces = n;
    for (int32_t j = ob.premiereface; j < ob.premiereface + n; ++j) {
        Face3D& f = faces3d[std::size_t(j)];
        f.s1 = ob.premiersommet + l.entier();
        f.s2 = ob.premiersommet + l.entier();
        f.s3 = ob.premiersommet + l.entier();
        f.couleur.rouge = l.entier();
        f.couleur.vert = l.entier();
        f.couleur.bleu = l.entier();
        f.speculaire = l.reel();
    }
    nettoyerobjet(o);
    return compacterobjet(o);
}

int32_t chargermaillage(std::string_view chemin)
{
    std::string octets;
    if (!fichiers::lire(chemin, octets))
        octets.clear();
    return chargeroctets(octets);
}

} // namespace Moteur3D
