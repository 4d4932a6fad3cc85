// The mesh file: its byte layout, the round trip, safe replacement, and
// damaged files that load to nothing or to a valid object.
#include <QDir>
#include <bit>
#include <random>

#include "graphics/3d/essais3d.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

namespace
{

using namespace Moteur3D;
using essais3d::ob;

// Gives the tests below a scene and a file path, so that meshes can be written by the engine and
// compared with bytes put together by hand.
class Maillage : public essais3d::Scene
{
protected:
    std::string chemin(const char* nom) const
    {
        return chemins::versWindows(testenv::freshDir() + "/" + nom);
    }
};

// Low byte first, built without the engine's writer so that the expected bytes are independent of
// it. Negative counts come out in two's complement: -3 gives FD FF.
std::string le16(int v)
{
    return {char(v & 0xFF), char((v >> 8) & 0xFF)};
}
// The float's own bits, lowest byte first: 0.75f is 0x3F400000 and gives 00 00 40 3F.
std::string lef(float f)
{
    const auto u = std::bit_cast<uint32_t>(f);
    return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
}

TEST_F(Maillage, TheBytesOfAnObject)
{
    const int32_t vide = creerobjet(0, 0);
    objets3d[std::size_t(vide)].nom = "VIDE";
    // The length 9 is passed because a plain literal would stop at its first zero: four letters,
    // the terminator and two empty 16-bit counts.
    EXPECT_EQ(octetsmaillage(vide), std::string("VIDE\0\0\0\0\0", 9));
    objets3d[std::size_t(vide)].nom.clear();
    EXPECT_EQ(octetsmaillage(vide), std::string(5, '\0'));

    creerobjet(3, 0); // the triangle's vertices then start at 4
    const int32_t o = essais3d::objet({{1.5f, -2, 0.25f}, {3, 4, 5}, {-1, 0, 1e-7f}}, {{2, 0, 1}}, 0x030201);
    objets3d[std::size_t(o)].nom = "Tri";
    faces3d[std::size_t(ob(o).premiereface)].speculaire = 0.75f;
    // The corners are expected as 2, 0, 1 although the vertices start at 4, which checks that the
    // writer subtracts the object's first vertex. The colour 0x030201 comes out as 1, 2, 3, since
    // red is the lowest byte.
    const std::string attendu = std::string("Tri\0", 4) + le16(3) + lef(1.5f) + lef(-2) + lef(0.25f) +
                                lef(3) + lef(4) + lef(5) + lef(-1) + lef(0) + lef(1e-7f) + le16(1) + le16(2) +
                                le16(0) + le16(1) + le16(1) + le16(2) + le16(3) + lef(0.75f);
    EXPECT_EQ(octetsmaillage(o), attendu);
    EXPECT_EQ(attendu.size(), 3u + 1 + 2 + 12 * 3 + 2 + 16);
}

TEST_F(Maillage, ARoundTripKeepsTheMeshBitForBit)
{
    const int32_t o = creertore(40, 7.3f, 9, 5);
    objets3d[std::size_t(o)].nom = "Anneau";
    colorerobjet(o, {12, 34, 56}, 0.3f);
    const std::string fichier = chemin("anneau.msh");
    ASSERT_TRUE(enregistrermaillage(o, fichier));
    creerpave({1, 1, 1}); // loaded elsewhere in the tables
    const int32_t l = chargermaillage(fichier);
    ASSERT_EQ(l, 3);
    EXPECT_EQ(ob(l).nom, "Anneau");
    EXPECT_EQ(ob(l).nbsommets, ob(o).nbsommets);
    EXPECT_EQ(ob(l).nbfaces, ob(o).nbfaces);
    // The two vertex runs differ, so the equal bytes on the next line also show that the corners
    // were moved to the new run and back.
    EXPECT_NE(ob(l).premiersommet, ob(o).premiersommet);
    EXPECT_EQ(octetsmaillage(l), octetsmaillage(o));
    EXPECT_EQ(ob(l).echelle.x, 1);
}

TEST_F(Maillage, AShorterFileReplacesALongerOne)
{
    const std::string fichier = chemin("boite.msh");
    const int32_t grand = creersphere(5, 12, 8);
    ASSERT_TRUE(enregistrermaillage(grand, fichier));
    const int32_t petit = creerpave({1, 2, 3});
    ASSERT_TRUE(enregistrermaillage(petit, fichier));
    // An empty name leaves only its terminator. With 8 vertices of 12 bytes and 12 faces of 16,
    // the file has 293 bytes; anything left over from the sphere would make it longer.
    EXPECT_EQ(fichiers::taille(fichier), 1 + 2 + 12 * 8 + 2 + 16 * 12);
}

TEST_F(Maillage, BadCountsLeaveTheSceneUnchanged)
{
    creerpave({1, 1, 1});
    struct Cas {
        const char* nom;
        std::string octets;
    };
    // The sign test refuses -3 and -1. The others ask for more than is left: 5 vertices need 60
    // bytes where 8 remain, and 2 faces need 32 where 16 remain.
    const Cas cas[] = {
        {"sommets negatifs", std::string("a\0", 2) + le16(-3)},
        {"sommets absents", std::string("a\0", 2) + le16(5) + lef(1) + lef(2)},
        {"faces negatives", std::string("a\0", 2) + le16(0) + le16(-1)},
        {"faces absentes", std::string("a\0", 2) + le16(0) + le16(2) + std::string(16, '\0')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(chargeroctets(c.octets), 0);
        EXPECT_EQ(nbobjets, 1);
        // The name "a" was already stored in object 2 when the count was refused, so the refusal
        // has to clear it again.
        EXPECT_TRUE(ob(2).nom.empty());
    }
    essais3d::fermerscene();
    essais3d::creerscene(10, 100, 10);
    // All 240 bytes of the 20 vertices are present, so the length test passes and it is the small
    // vertex table that must refuse them.
    EXPECT_EQ(chargeroctets(std::string("a\0", 2) + le16(20) + std::string(240, '\0')), 0);
    EXPECT_EQ(nbobjets, 0);
}

TEST_F(Maillage, RelativeCornersFollowTheObjectAndCleaningRuns)
{
    // These fifty vertices push the loaded object further along the table, so a corner kept
    // relative would point into the wrong object.
    creerobjet(50, 0);
    // Four vertices, one of them a copy and one unused; a face names
    // relative vertex 0.
    const std::string octets = std::string("q\0", 2) + le16(4) + lef(0) + lef(0) + lef(0) + lef(1) + lef(0) +
                               lef(0) + lef(0) + lef(0) + lef(0) + lef(9) + lef(9) + lef(9) + le16(1) +
                               le16(0) + le16(1) + le16(2) + le16(255) + le16(0) + le16(0) + lef(0.5f);
    const int32_t o = chargeroctets(octets);
    ASSERT_EQ(o, 2);
    EXPECT_EQ(ob(o).nbsommets, 2); // the copy merged, the unused vertex dropped
    EXPECT_EQ(ob(o).nbfaces, 0);   // the face then has two equal corners
}

// Damaged files, from a fixed seed: each loads to nothing or to an object
// whose runs and corners lie inside the tables.
TEST_F(Maillage, DamagedFilesNeverReachOutsideTheTables)
{
    essais3d::fermerscene();
    essais3d::creerscene(2000, 2000, 20);
    const int32_t source = creerpave({1, 2, 3});
    creersphere(3, 6, 4);
    // The second mesh supplies bytes to read when damage enlarges a count or moves the end of the
    // name.
    const std::string sain = octetsmaillage(source) + octetsmaillage(2);
    viderscene(0, 0, 0);
    initialiserscene();
    std::mt19937 hasard(1234);
    for (int essai = 0; essai < 4000; ++essai) {
        // The cut may fall anywhere, from an empty file to the whole text.
        std::string octets = sain.substr(0, hasard() % (sain.size() + 1));
        const int changes = int(hasard() % 6);
        for (int k = 0; k < changes && !octets.empty(); ++k)
            octets[hasard() % octets.size()] = char(hasard());
        const int32_t o = chargeroctets(octets);
        if (o == 0)
            continue;
        ASSERT_EQ(o, dernierobjet());
        const Objet3D& l = ob(o);
        ASSERT_GE(l.nbsommets, 0);
        ASSERT_LE(derniersommet(l), maxsommets);
        ASSERT_LE(derniereface(l), maxfaces);
        for (int32_t f = l.premiereface; f <= derniereface(l); ++f)
            for (int32_t c :
                 {faces3d[std::size_t(f)].s1, faces3d[std::size_t(f)].s2, faces3d[std::size_t(f)].s3})
                ASSERT_TRUE(sommetdansobjet(c, o)) << essai;
        // Emptied before the scene fills up, so that later files are not refused merely for want
        // of room.
        if (nbobjets >= 15)
            viderscene(0, 0, 0), initialiserscene();
    }
}

} // namespace
