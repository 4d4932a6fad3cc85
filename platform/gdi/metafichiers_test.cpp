// Windows metafiles written byte by byte (a red rectangle on a 100 x 50
// picture), read back as pictures.
#include "platform/gdi/metafichiers.h"

#include "tests/support/chargee.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <initializer_list>

namespace
{

// Little-endian words of 16 and 32 bits appended in order.
struct Octets {
    QByteArray b;
    Octets& w(std::initializer_list<int> mots)
    {
        for (int m : mots) {
            char o[2];
            qToLittleEndian<quint16>(static_cast<quint16>(m), o);
            b.append(o, 2);
        }
        return *this;
    }
    Octets& d(std::initializer_list<qint64> mots)
    {
        for (qint64 m : mots) {
            char o[4];
            qToLittleEndian<quint32>(static_cast<quint32>(m), o);
            b.append(o, 4);
        }
        return *this;
    }
};

QByteArray wmf()
{
    Octets o;
    // The placeable header: 100 x 50 units, 96 units an inch, its checksum.
    const int mots[] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 96, 0, 0};
    int somme = 0;
    for (int m : mots)
        somme ^= m;
    for (int m : mots)
        o.w({m});
    o.w({somme});
    o.w({1, 9, 0x0300}).d({40}).w({1}).d({7}).w({0});
    o.d({5}).w({0x020B, 0, 0});                   // window origin
    o.d({5}).w({0x020C, 50, 100});                // window extent
    o.d({7}).w({0x02FC, 0}).d({0x0000FF}).w({0}); // a red solid brush
    o.d({4}).w({0x012D, 0});                      // selected
    o.d({7}).w({0x041B, 40, 60, 10, 10});         // rectangle (10, 10) - (60, 40)
    o.d({3}).w({0});                              // end
    return o.b;
}

QByteArray emf()
{
    Octets o;
    o.d({1, 88, 0, 0, 99, 49, 0, 0, 2646, 1323, 0x464D4520, 0x10000, 168, 5}).w({2, 0});
    o.d({0, 0, 0, 1024, 768, 320, 240});
    o.d({39, 24, 1, 0, 0x0000FF, 0}); // a red solid brush
    o.d({37, 12, 1});                 // selected
    o.d({43, 24, 10, 10, 60, 40});    // rectangle
    o.d({14, 20, 0, 16, 20});         // end
    return o.b;
}

// Read before main, so before any test of this program read a metafile.
const bool wmfAuDepart = testenv::bibliothequeChargee("libwmf");
const bool emfAuDepart = testenv::bibliothequeChargee("libemf2svg");

TEST(Metafichiers, BothKindsDrawTheirRectangleAtTheirOwnSize)
{
    // Their libraries are loaded by the first read, not with the program.
    EXPECT_FALSE(wmfAuDepart);
    EXPECT_FALSE(emfAuDepart);
    for (const QByteArray& contenu : {wmf(), emf()}) {
        ASSERT_TRUE(gdi::estMetafichier(contenu));
        const QImage image = gdi::lireMetafichier(contenu);
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(image.width(), 100, 2);
        EXPECT_NEAR(image.height(), 50, 2);
        EXPECT_EQ(image.pixel(35, 25), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(85, 25), qRgb(255, 255, 255));
    }
    EXPECT_TRUE(testenv::bibliothequeChargee("libwmf"));
    EXPECT_TRUE(testenv::bibliothequeChargee("libemf2svg"));
}

TEST(Metafichiers, OtherBytesAreNoMetafile)
{
    QByteArray tronque = wmf().left(10);
    EXPECT_FALSE(gdi::estMetafichier(tronque));
    EXPECT_TRUE(gdi::lireMetafichier(tronque).isNull());
    EXPECT_TRUE(gdi::lireMetafichier(QByteArray("BM not a metafile at all, just text")).isNull());
    // Records cut short: read as far as they go, without a crash.
    for (const QByteArray& entier : {wmf(), emf()})
        (void)gdi::lireMetafichier(entier.left(entier.size() - 30));
}

} // namespace
