/*
 * Exercises the .wav reader and writer on files built byte by byte, then each editing function on
 * small buffers whose results can be worked out by hand. The file tests start from fichierwav,
 * which makes a valid file and can alter one header field, and they check buffer lengths through
 * hautson. The editing tests need no files and use buffers built in place, with the spare element
 * counted in their sizes.
 */
#include "script/gadgets/son/tamponsson.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <numeric>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"

using namespace Vexo;

namespace
{

std::string octets(const void* p, std::size_t n)
{
    return std::string(static_cast<const char*>(p), n);
}

// A 44-byte header with one field changed, then `donnees` bytes of samples.
std::string fichierwav(int offset = -1, std::string valeur = {}, int donnees = 400)
{
    const auto e = entetewav(donnees);
    std::string f = octets(e.data(), e.size());
    // The header was built for `donnees` bytes, so a changed length field can disagree with what
    // follows.
    if (offset >= 0)
        f.replace(std::size_t(offset), valeur.size(), valeur);
    for (int i = 0; i < donnees / 2; ++i) {
        // Sample i holds 3i - 100, so a shifted or missing sample shows in its value: sample 199
        // is 497.
        const int16_t v = static_cast<int16_t>(i * 3 - 100);
        f += octets(&v, 2);
    }
    return f;
}

std::string champ16(int16_t v)
{
    return octets(&v, 2);
}
std::string champ32(int32_t v)
{
    return octets(&v, 4);
}

class Tampons : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::string chemin(const char* nom) { return chemins::versWindows(dir.path()) + "\\" + nom; }
};

} // namespace

TEST_F(Tampons, EnteteLueSelonSesChamps)
{
    // Header variants: only the 44-byte PCM stereo 16-bit 44100 Hz layout loads.
    std::string avecfmt18 = fichierwav();
    // The format chunk claims 18 bytes and really has them: the two inserted at 36 move "data" to
    // 38.
    avecfmt18.replace(16, 4, champ32(18));
    avecfmt18.insert(36, std::string(2, '\0'));
    std::string aveclist = fichierwav();
    // A well-formed 12-byte chunk, which pushes "data" from 36 to 48.
    aveclist.insert(36, "LIST" + champ32(4) + "INFO");
    const struct {
        const char* nom;
        std::string contenu;
        bool accepte;
    } cas[] = {
        {"ordinaire", fichierwav(), true},
        {"minuscules",
         fichierwav(0, "riff").replace(8, 4, "wave").replace(12, 4, "FMT ").replace(36, 4, "Data"), true},
        {"mono", fichierwav(22, champ16(1)), false},
        {"8 bits", fichierwav(34, champ16(8)), false},
        {"24 bits", fichierwav(34, champ16(24)), false},
        {"48000 Hz", fichierwav(24, champ32(48000)), false},
        {"format 3", fichierwav(20, champ16(3)), false},
        {"fmt de 18 octets", avecfmt18, false},
        {"LIST avant data", aveclist, false},
        {"pas RIFF", fichierwav(0, "RIFX"), false},
        {"tronque", fichierwav().substr(0, 40), false},
    };
    for (const auto& c : cas) {
        const std::string p = chemin("essai.wav");
        ASSERT_TRUE(fichiers::ecrire(p, c.contenu));
        // Starts with samples in it, so that a refused file is seen to empty the buffer.
        TamponSon t{1, 2, 3};
        // The "minuscules" row must load: the chunk names are matched whatever their case.
        EXPECT_EQ(lirewav(p, t), c.accepte) << c.nom;
        if (!c.accepte) {
            EXPECT_TRUE(t.empty()) << c.nom;
        }
    }
}

TEST_F(Tampons, AllerRetourDe444Octets)
{
    const std::string p = chemin("a.wav");
    ASSERT_TRUE(fichiers::ecrire(p, fichierwav()));
    TamponSon t;
    ASSERT_TRUE(lirewav(p, t));
    // 400 bytes make 200 samples; element 200 is the spare one and reads 0.
    ASSERT_EQ(hautson(t), 200);
    EXPECT_EQ(t[0], -100);
    EXPECT_EQ(t[199], 199 * 3 - 100);
    EXPECT_EQ(t[200], 0);

    const std::string q = chemin("b.wav");
    // 200 leaves the spare element out; passing the whole buffer would save one sample too many.
    ASSERT_TRUE(ecrirewav(q, {t.data(), 200}));
    std::string f;
    ASSERT_TRUE(fichiers::lire(q, f));
    ASSERT_EQ(f.size(), 444u);
    int32_t riff, donnees;
    std::memcpy(&riff, f.data() + 4, 4);
    std::memcpy(&donnees, f.data() + 40, 4);
    EXPECT_EQ(riff, 436);
    EXPECT_EQ(donnees, 400);
    // Loading then saving gives back the same bytes, header included.
    EXPECT_EQ(f, fichierwav());
}

TEST_F(Tampons, FichierCourtLuJusquaSaFin)
{
    std::string f = fichierwav();
    // The header still claims 400 bytes, but 100 remain, which is 50 samples.
    f.resize(44 + 100);
    const std::string p = chemin("court.wav");
    ASSERT_TRUE(fichiers::ecrire(p, f));
    TamponSon t;
    ASSERT_TRUE(lirewav(p, t));
    EXPECT_EQ(hautson(t), 50);
    EXPECT_EQ(t[49], 49 * 3 - 100);
    EXPECT_EQ(t[50], 0);
}

// The data chunk's length is a claim: the buffer holds what the file holds,
// and no more is reserved for it.
TEST_F(Tampons, EnteteQuiPromettropLitCeQueLeFichierTient)
{
    // Claims beyond the 800 bytes present give all 400 samples, a claim of 2 gives one, and zero
    // or a negative length gives an empty buffer that still counts as read.
    const struct {
        int32_t annonce;
        int32_t echantillons;
    } cas[] = {{801, 400}, {65536, 400}, {-4, 0}, {0, 0}, {2, 1}, {0x7FFFFFFE, 400}, {0x7FFFFFFF, 400}};
    for (const auto& c : cas) {
        // 844 bytes: the header and 400 samples.
        const std::string p = chemin("menteur.wav");
        ASSERT_TRUE(fichiers::ecrire(p, fichierwav(40, champ32(c.annonce), 800)));
        TamponSon t;
        ASSERT_TRUE(lirewav(p, t)) << c.annonce;
        ASSERT_EQ(hautson(t), c.echantillons) << c.annonce;
        // 400 samples and the spare element; sizing the buffer from the claim would go far past
        // this.
        EXPECT_LE(t.capacity(), 401u) << c.annonce;
        if (c.echantillons == 400) {
            EXPECT_EQ(t[399], 399 * 3 - 100);
        }
        // Saved again, it is as long as what was read.
        const std::string q = chemin("copie.wav");
        ASSERT_TRUE(ecrirewav(q, {t.data(), std::size_t(hautson(t))}));
        // An empty buffer saves as a header alone, 44 bytes.
        EXPECT_EQ(fichiers::taille(q), 44 + 2 * c.echantillons) << c.annonce;
    }
}

TEST(TamponsEdition, Normaliser)
{
    // Four samples with a mean level of 1000, so the factor is 4.
    TamponSon t{1000, -1000, 1000, -1000, 0};
    EXPECT_TRUE(normaliser(t));
    EXPECT_EQ(t, (TamponSon{4000, -4000, 4000, -4000, 0}));
    TamponSon zeros(5, 0);
    // Silence succeeds and stays as it is.
    EXPECT_TRUE(normaliser(zeros));
    EXPECT_EQ(zeros, TamponSon(5, 0));
    // Two elements are one sample, below the minimum of two.
    TamponSon court{5, 0};
    EXPECT_FALSE(normaliser(court));
    // A factor that would take a sample past the limit stops at 32760.
    TamponSon pointe{20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The mean over 10 samples is 2000, so the factor is 2 and the peak would reach 40000.
    EXPECT_TRUE(normaliser(pointe));
    EXPECT_EQ(pointe[0], 32760);
}

TEST(TamponsEdition, Fondus)
{
    TamponSon t(9, 1000);
    // Two frames are scaled, by 0.25 and 0.75; element 4 onwards is past the range.
    fondu(t, 0, 0, 4);
    EXPECT_EQ(t, (TamponSon{250, 250, 750, 750, 1000, 1000, 1000, 1000, 1000}));
    TamponSon u(9, 1000);
    // The factors are 1 and 0.5, so the first frame of a fade out is unchanged.
    fondu(u, 1, 0, 4);
    EXPECT_EQ(u, (TamponSon{1000, 1000, 500, 500, 1000, 1000, 1000, 1000, 1000}));
}

TEST(TamponsEdition, Couper)
{
    TamponSon t(101);
    // Each element holds its own index, so what moved where can be read from the values.
    std::iota(t.begin(), t.end(), int16_t(0));
    couper(t, 10, 20);
    ASSERT_EQ(hautson(t), 80);
    EXPECT_EQ(t[9], 9);
    EXPECT_EQ(t[10], 30);
    EXPECT_EQ(t[79], 99);
    TamponSon tout(11, 7);
    // Cutting all 10 samples leaves an empty buffer, not one with a lone spare element.
    couper(tout, 0, 10);
    EXPECT_EQ(hautson(tout), 0);
}

TEST(TamponsEdition, JoindreSansEtAvecChevauchement)
{
    // 10 samples joined with 6. The 9 is the source's spare element and must not appear in the
    // result.
    TamponSon d(11, 1), s{2, 3, 4, 5, 6, 7, 9};
    ASSERT_TRUE(joindre(d, s, 0));
    ASSERT_EQ(hautson(d), 16);
    EXPECT_EQ(d[10], 2);
    EXPECT_EQ(d[15], 7);
    EXPECT_EQ(d[16], 0);
    // A buffer cannot be joined to itself.
    EXPECT_FALSE(joindre(d, d, 0));

    // 100000 samples each, so one second of overlap (88200 elements) starts at 100000 - 88200 =
    // 11800. The two values set below mark the last element before the overlap and the first after
    // it.
    TamponSon a(100001, 30000), b(100001, 10000);
    a[11800 - 1] = 5;
    b[88200] = -7;
    ASSERT_TRUE(joindre(a, b, 1));
    // 100000 + 100000 - 88200.
    ASSERT_EQ(hautson(a), 111800);
    EXPECT_EQ(a[11799], 5);
    EXPECT_EQ(a[11800], 32760); // summed and limited
    EXPECT_EQ(a[99999], 32760);
    EXPECT_EQ(a[100000], -7); // element V of the source alone
    EXPECT_EQ(a[111799], 10000);

    TamponSon c(100001, -30000), e(100001, -10000);
    ASSERT_TRUE(joindre(c, e, 1));
    // The limit is the same on the negative side: -40000 stops at -32760.
    EXPECT_EQ(c[50000], -32760);
    TamponSon f(100001, 1000), g(100001, -3000);
    ASSERT_TRUE(joindre(f, g, 1));
    EXPECT_EQ(f[50000], -2000);
    TamponSon h(100001, 0), i(80001, 0);
    // The source has 80000 samples, less than the second asked for, so the destination keeps its
    // length.
    EXPECT_FALSE(joindre(h, i, 1));
    EXPECT_EQ(hautson(h), 100000);
}

TEST(TamponsEdition, Copier)
{
    TamponSon s(51, 9), d{1, 2};
    ASSERT_TRUE(copiertampon(s, d));
    ASSERT_EQ(hautson(d), 50);
    EXPECT_EQ(d[49], 9);
    // The source's spare element held 9; the copy's is 0.
    EXPECT_EQ(d[50], 0);
    TamponSon vide, garde{4, 5};
    EXPECT_FALSE(copiertampon(vide, garde));
    EXPECT_EQ(garde, (TamponSon{4, 5}));
}

TEST(TamponsEdition, SelectionEnElements)
{
    // In the second row 10.6 rounds to 11, plus 100 gives 111, times 2 gives 222. In the third, 3
    // x 1.5 = 4.5 rounds to the even 4.
    const struct {
        double gauche, largeur, valeur, echelle;
        int32_t debut, longueur;
    } cas[] = {
        {10.6, 20, 0, 2, 22, 40}, {10.6, 20, 100, 2, 222, 40}, {3, 3, 0, 1.5, 4, 4},
        {5, 3, 0, 0.75, 4, 2},    {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        const SelectionSon s = selectionelements(c.gauche, c.largeur, c.valeur, c.echelle);
        EXPECT_EQ(s.debut, c.debut) << c.gauche << " " << c.echelle;
        EXPECT_EQ(s.longueur, c.longueur) << c.gauche << " " << c.echelle;
    }
}
