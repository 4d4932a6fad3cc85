/*
 * Checks folding, sealing, opening of both forms, damaged input and the size bound through the
 * public functions. Pages of the earlier form are built by pageancienne from the header's tables
 * and default key, since sceller writes the sealed form alone. Random input comes from generators
 * with fixed seeds, so a failure repeats on the next run.
 */
#include "tools/books/pageprotegee.h"

#include "common/dsencrypt.h"
#include "platform/fs/packer.h"

#include <gtest/gtest.h>

#include <random>

using namespace tools::livres;

namespace
{

// Pass words in Windows-1252.
const std::string ete2024 = "\xC9t\xE9 2024";
// The words secret and jardin are looked for in the sealed contents below.
const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Le {\\b secret} du jardin\\par}";

// A page of the earlier form, written as that form's writer did.
std::string pageancienne(std::string_view page, std::string_view motdepasse)
{
    dsEncrypt chiffreur;
    chiffreur.KeyString(clechiffreur);
    std::string paquet;
    packer::compresserOctets(page, paquet);
    std::string t = chiffreur.Encrypt(plierancien(motdepasse)) + "\r\n";
    std::size_t dansligne = 0;
    for (char c : paquet) {
        const auto o = static_cast<unsigned char>(c);
        t += tablehaute[o >> 4];
        t += tablebasse[o & 15];
        if (++dansligne == 1000) {
            t += "\r\n";
            dansligne = 0;
        }
    }
    // After a full line of 1000 bytes, 2000 letters, the count is back at 0 and no empty line is
    // added.
    if (dansligne)
        t += "\r\n";
    std::string fichier;
    packer::compresserOctets(t, fichier);
    return fichier;
}

TEST(PagesProtegees, FoldingKeepsDigitsAndSigns)
{
    const struct {
        const char* saisi;
        const char* plie;
    } cas[] = {{"\xC9t\xE9 2024", "ETEA2024"},
               {" \xC9T\xC9 2024 ", "ETEA2024"},
               {"\xE0\xE2\xE7\xF9\xFB\xEE\xE8\xEA", "AACUUIEE"},
               {"a-b!", "A-B!"}};
    for (const auto& c : cas)
        EXPECT_EQ(plier(c.saisi), c.plie) << c.saisi;
    // The blank is an A before the digits turn to X, hence ETEA and then four X.
    EXPECT_EQ(plierancien("\xC9t\xE9 2024"), "ETEAXXXX");
}

TEST(PagesProtegees, OpensOnlyWithTheSamePassWord)
{
    const std::optional<std::string> fichier = sceller(rtf, ete2024);
    ASSERT_TRUE(fichier);
    EXPECT_TRUE(estprotegee(*fichier));
    std::string deballe;
    ASSERT_TRUE(packer::decompresserOctets(*fichier, deballe));
    // Searched in the unpacked stream, since in the compressed file their absence would prove
    // nothing.
    for (std::string_view absent : {"secret", "jardin", "rtf1", "ETEA2024", "2024"})
        EXPECT_EQ(deballe.find(absent), std::string::npos) << absent;

    for (const char* bon : {"\xC9t\xE9 2024", "ete 2024", " \xC9T\xC9 2024 "}) {
        const Ouverture o = ouvrirprotegee(*fichier, bon, clechiffreur);
        EXPECT_EQ(o.etat, Ouverture::Ouverte) << bon;
        EXPECT_EQ(o.rtf, rtf);
    }
    // Another digit, one sign less, one more, and none. The empty one gets as far as the tag too,
    // as opening the sealed form does not refuse it beforehand.
    for (const char* faux : {"\xC9t\xE9 2025", "\xC9t\xE9 202", "\xC9t\xE9 20245", ""}) {
        const Ouverture o = ouvrirprotegee(*fichier, faux, clechiffreur);
        EXPECT_EQ(o.etat, Ouverture::MotDePasseFaux) << faux;
        EXPECT_TRUE(o.rtf.empty());
    }
    EXPECT_FALSE(sceller(rtf, "   "));
    EXPECT_NE(*sceller(rtf, ete2024), *fichier) << "each store draws its own salt and nonce";
}

TEST(PagesProtegees, EarlierFormStillOpens)
{
    std::string longue = "{\\rtf1 ";
    std::mt19937 alea(7);
    // Random letters carry about 4.7 bits each, so 3000 of them pack to some 1760 bytes, more than
    // the 1000 of one line.
    for (int i = 0; i < 3000; ++i)
        longue += char('a' + alea() % 26); // packs to more than one data line
    longue += "}";
    for (const std::string& page : {rtf, longue}) {
        const std::string fichier = pageancienne(page, ete2024);
        ASSERT_TRUE(estprotegee(fichier));
        const Ouverture o = ouvrirprotegee(fichier, "ETE 2024", clechiffreur);
        EXPECT_EQ(o.etat, Ouverture::Ouverte);
        EXPECT_EQ(o.rtf, page);
        // Folds to ETEAXX, two signs shorter than the page's ETEAXXXX.
        EXPECT_EQ(ouvrirprotegee(fichier, "ete 20", clechiffreur).etat, Ouverture::MotDePasseFaux);
        // Another cipher key does not turn the check line back into the fold, which reads as a
        // wrong pass word.
        EXPECT_EQ(ouvrirprotegee(fichier, ete2024, "AUTRECLE").etat, Ouverture::MotDePasseFaux);
    }
}

TEST(PagesProtegees, DamagedFilesOpenAsNothing)
{
    const std::string fichier = *sceller(rtf, ete2024);
    EXPECT_EQ(ouvrirprotegee("", ete2024, clechiffreur).etat, Ouverture::Illisible);
    EXPECT_EQ(ouvrirprotegee(rtf, ete2024, clechiffreur).etat, Ouverture::Illisible);
    EXPECT_EQ(ouvrirprotegee(fichier.substr(0, fichier.size() / 2), ete2024, clechiffreur).etat,
              Ouverture::Illisible);
    // Fixed-seed fuzz: flipped bytes, cut files and repacked garbage never
    // open and never crash.
    std::mt19937 alea(4242);
    for (int i = 0; i < 400; ++i) {
        std::string abime = fichier;
        const int coups = 1 + int(alea() % 4);
        // The mask is 1 to 255, so a hit does change its byte, though two hits on one byte may
        // cancel out.
        for (int k = 0; k < coups; ++k)
            abime[alea() % abime.size()] ^= char(1 + alea() % 255);
        if (alea() % 3 == 0)
            abime.resize(alea() % abime.size());
        const Ouverture o = ouvrirprotegee(abime, ete2024, clechiffreur);
        if (o.etat == Ouverture::Ouverte) {
            EXPECT_EQ(o.rtf, rtf); // a flip in the zlib header's spare bits can leave it readable
        }
        if (i % 10)
            continue;
        // Sealed contents changed and packed again: each costs a key
        // derivation, so fewer of them.
        std::string t;
        packer::decompresserOctets(fichier, t);
        // Packed again, the outer stream is valid and the change reaches the inner checks. In the
        // version line it leads to the earlier form's reader, in the count to a refusal or another
        // key, elsewhere to a failed tag; so the test asks just that the page does not open.
        t[alea() % t.size()] ^= char(1 + alea() % 255);
        std::string repack;
        packer::compresserOctets(t, repack);
        EXPECT_NE(ouvrirprotegee(repack, ete2024, clechiffreur).etat, Ouverture::Ouverte);
    }
}

} // namespace

// A page of either form that unpacks to more than a page may hold opens as
// nothing; one of exactly the bound still opens.
TEST(PagesProtegees, APageThatUnpacksBeyondTheBoundIsUnreadable)
{
    // 7 + (taillemaxpage - 8) + 1 is the bound exactly; trop is one character over.
    const std::string juste = "{\\rtf1 " + std::string(taillemaxpage - 8, 'a') + "}";
    ASSERT_EQ(juste.size(), taillemaxpage);
    const std::string trop = juste + " ";
    const std::string ancienne = pageancienne(trop, ete2024);
    EXPECT_LT(ancienne.size(), 100000u); // a small file
    EXPECT_EQ(ouvrirprotegee(ancienne, ete2024, clechiffreur).etat, Ouverture::Illisible);
    // The pass word is right and the tag matches; it is the inner unpacking that refuses, hence
    // Illisible and not MotDePasseFaux.
    EXPECT_EQ(ouvrirprotegee(*sceller(trop, ete2024), ete2024, clechiffreur).etat, Ouverture::Illisible);
    for (const std::string& fichier : {pageancienne(juste, ete2024), *sceller(juste, ete2024)}) {
        const Ouverture o = ouvrirprotegee(fichier, ete2024, clechiffreur);
        EXPECT_EQ(o.etat, Ouverture::Ouverte);
        EXPECT_EQ(o.rtf.size(), juste.size());
    }
}
