/*
 * Scripts a drive's answers and compares what modMMC derives from them: the write speed list, the
 * current and maximum speeds, the interface kind and the write modes found by trial MODE SELECT
 * commands. A test, or each row of its table, starts with installer(), which gives a fresh drive
 * "D" and an empty journal. Replies are queued with repondre before the modMMC call, then the
 * result or the journal of sent commands is checked. A command without a queued reply fails as an
 * invalid operation code, and several tests rely on that to stand for an unreadable page.
 */
#include "platform/media/drives/modmmc.h"

#include "platform/media/drives/transport_essai.h"

#include <gtest/gtest.h>

using namespace essaislecteurs;

namespace
{

// Expected list entry for a descriptor whose rotation control is 1: the speed with the CAV flag
// merged into the same 16-bit value.
int16_t cav(int vitesse)
{
    return static_cast<int16_t>(vitesse | modMMC::kVitesseCAV);
}

// The capabilities page with a maximum write speed and the given write
// speed descriptors (speed, rotation control).
std::vector<uint8_t> pageCapacites(int ecritureMax, std::vector<std::pair<int, int>> descripteurs,
                                   std::size_t taille = 0)
{
    // Offsets count from the start of the reply, so page byte n is at 8 + n. The descriptor count
    // ends at byte 39 and each descriptor takes 4 bytes: six of them give 40 + 24 = 64. An
    // explicit size given together with descriptors must be at least 40, because bytes 38 and 39
    // are then written without a check.
    if (taille == 0)
        taille = descripteurs.empty() ? 40 : 40 + 4 * descripteurs.size();
    std::vector<uint8_t> p = pageMode(taille, {{8, 0x2A},
                                               {26, static_cast<uint8_t>(ecritureMax >> 8)},
                                               {27, static_cast<uint8_t>(ecritureMax & 0xFF)}});
    if (!descripteurs.empty()) {
        p[38] = 0;
        p[39] = static_cast<uint8_t>(descripteurs.size());
    }
    // The bound tests the last byte of a descriptor, so one that would not fit whole is left out.
    for (std::size_t i = 0; i < descripteurs.size() && 43 + 4 * i < p.size(); ++i) {
        p[41 + 4 * i] = static_cast<uint8_t>(descripteurs[i].second);
        p[42 + 4 * i] = static_cast<uint8_t>(descripteurs[i].first >> 8);
        p[43 + 4 * i] = static_cast<uint8_t>(descripteurs[i].first & 0xFF);
    }
    return p;
}

// Multiples of 708 up to and including the limit: pas(6372) gives nine values, 708 to 6372.
std::vector<int16_t> pas(int jusqua)
{
    std::vector<int16_t> v;
    for (int s = 708; s <= jusqua; s += 708)
        v.push_back(static_cast<int16_t>(s));
    return v;
}

} // namespace

TEST(modMMC, WriteSpeedList)
{
    struct Cas {
        const char* nom;
        std::vector<uint8_t> page;
        std::vector<int16_t> liste;
    };
    // Without descriptors the expected list is made of steps of 708 closed by the maximum itself.
    // For 7400 the step 7080 is not expected, although it is lower: the list goes from 6372
    // straight to 7400.
    std::vector<int16_t> jusqua7056 = pas(6372);
    jusqua7056.push_back(7056);
    std::vector<int16_t> jusqua7400 = pas(6372);
    jusqua7400.push_back(7400);
    // Descriptor speeds keep the order of the reply and the page's maximum is added at the end,
    // even when it is already there, hence 7056 twice in the first row. The 38-byte page ends
    // before the descriptor count and gives the same list as a count of zero. A maximum of 1000
    // gives only itself, without the step 708.
    const Cas cas[] = {
        {"six descriptors",
         pageCapacites(7056, {{7056, 0}, {5644, 0}, {4234, 1}, {2822, 0}, {1764, 0}, {706, 0}}),
         {7056, 5644, cav(4234), 2822, 1764, 706, 7056}},
        {"CAV descriptor", pageCapacites(7056, {{7056, 1}}), {cav(7056), 7056}},
        {"no descriptors", pageCapacites(7056, {}), jusqua7056},
        {"short page", pageCapacites(7056, {}, 38), jusqua7056},
        {"maximum not a step", pageCapacites(7400, {}), jusqua7400},
        {"cannot write", pageCapacites(0, {}), {0}},
        {"below eight times", pageCapacites(1000, {}), {1000}},
        // The count claims three descriptors, the reply holds one.
        {"count beyond the reply",
         [] {
             std::vector<uint8_t> p = pageCapacites(7056, {{2822, 0}});
             // The reply is 44 bytes long and ends with the first descriptor, so reading must stop
             // at the reply's end and not at the count.
             p[39] = 3;
             return p;
         }(),
         {2822, 7056}},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        etat->repondre(0x5A, 0x2A, {Reponse{true, c.page}});
        // The initial -1 shows that a successful read replaces the former content instead of
        // adding to it.
        std::vector<int16_t> liste{-1};
        EXPECT_TRUE(modMMC::lirevitessesecriture("D", liste)) << c.nom;
        EXPECT_EQ(liste, c.liste) << c.nom;
    }
}

TEST(modMMC, WriteSpeedListReadsTheWholePage)
{
    auto etat = installer();
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageCapacites(7056, {{7056, 0}, {5644, 0}})}});
    std::vector<int16_t> liste;
    modMMC::lirevitessesecriture("D", liste);
    const std::vector<Envoi> lus = etat->envois(0x5A);
    ASSERT_GE(lus.size(), 2u);
    EXPECT_EQ(lus[0].cdb[7] << 8 | lus[0].cdb[8], 512);
    // The 48-byte page (40 + 2 * 4) announces a data length of 46, which does not count its own
    // two bytes.
    EXPECT_EQ(lus[1].cdb[7] << 8 | lus[1].cdb[8], 48); // L + 2
    // The buffer is one byte larger than the length asked for in the block.
    EXPECT_EQ(lus[1].taille, 49);
}

TEST(modMMC, WriteSpeedListUntouchedWhenThePageCannotBeRead)
{
    // No reply is queued, so the read fails and the caller's list must keep its values.
    auto etat = installer();
    std::vector<int16_t> liste{1, 2};
    EXPECT_FALSE(modMMC::lirevitessesecriture("D", liste));
    EXPECT_EQ(liste, (std::vector<int16_t>{1, 2}));
}

TEST(modMMC, Speeds)
{
    auto etat = installer();
    etat->repondre(0x5A, 0x2A,
                   {Reponse{true, pageMode(32, {{16, 0x89},
                                                {17, 0x80},
                                                {22, 0x1B},
                                                {23, 0x90},
                                                {26, 0x0B},
                                                {27, 0x06},
                                                {28, 0x06},
                                                {29, 0xE4}})}});
    const modMMC::VitessesLecteur v = modMMC::lirevitesses("D");
    // 0x8980 does not fit a signed 16-bit value: 35200 - 65536 = -30336.
    EXPECT_EQ(v.lectureMax, static_cast<int16_t>(0x8980)); // 35200 comes out negative
    EXPECT_EQ(v.lectureCourante, 7056);
    EXPECT_EQ(v.ecritureMax, 2822);
    EXPECT_EQ(v.ecritureCourante, 1764);
}

TEST(modMMC, PhysicalInterface)
{
    struct Cas {
        uint8_t norme;
        std::optional<uint8_t> octet5; // INQUIRY reply byte 5, when the drive answers it
        int32_t attendu;
    };
    // Codes 5, 0 and 9 are not decided by the configuration reply alone. INQUIRY byte 5 then
    // settles them: 0 gives 1, while 1 or no INQUIRY answer gives 4.
    const Cas cas[] = {
        {1, std::nullopt, 0},
        {2, std::nullopt, 1},
        {7, std::nullopt, 1},
        {3, std::nullopt, 2},
        {4, std::nullopt, 2},
        {6, std::nullopt, 2},
        {8, std::nullopt, 3},
        {5, 0, 1},
        {5, 1, 4},
        {0, std::nullopt, 4},
        {9, 0, 1},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        std::vector<uint8_t> config(16, 0);
        // The 8-byte header and the 4-byte feature header come first, so the 32-bit interface code
        // fills bytes 12 to 15, high byte first.
        config[15] = c.norme;
        etat->repondre(0x46, 0x0001, {Reponse{true, config}});
        if (c.octet5) {
            std::vector<uint8_t> identite(57, 0);
            identite[5] = *c.octet5;
            etat->repondre(0x12, {Reponse{true, identite}});
        }
        EXPECT_EQ(modMMC::lireinterface("D"), c.attendu) << int(c.norme);
        const std::vector<Envoi> inquiry = etat->envois(0x12);
        // Rows decided without INQUIRY may have sent none, so the block length is checked only if
        // one was sent.
        if (!inquiry.empty()) {
            EXPECT_EQ(inquiry[0].cdb.size(), 10u);
        }
    }
}

TEST(modMMC, TrialWriteParameterList)
{
    auto etat = installer();
    etat->repondre(0x55, {Reponse{}});
    EXPECT_TRUE(modMMC::essayermodeecriture("D", true, true, 150, 2, 4, 8, true));
    const Envoi& e = etat->journal.back();
    ASSERT_EQ(e.donnees.size(), 60u);
    // 8 header bytes, 2 bytes of page code and length, and 0x32 = 50 page bytes make 60; byte 1
    // holds 60 - 2 = 58. In byte 10 the write type 2 shares its byte with the test write bit 0x10
    // and the underrun protection bit 0x40. In byte 11 the track mode 4 sits below the
    // multisession bits 0xC0.
    std::vector<uint8_t> attendu(60, 0);
    attendu[1] = 0x3A;
    attendu[8] = 0x05;
    attendu[9] = 0x32;
    attendu[10] = 0x02 | 0x10 | 0x40;
    attendu[11] = 0x04 | 0xC0;
    attendu[12] = 8;
    attendu[23] = 150;
    EXPECT_EQ(e.donnees, attendu);
}

TEST(modMMC, CapabilityReport)
{
    auto etat = installer();
    etat->repondre(0x5A, 0x2A,
                   {Reponse{true, pageMode(32, {{10, 0x3B},
                                                {11, 0x37},
                                                {12, 0xF1},
                                                {13, 0xBF},
                                                {14, 0x61},
                                                {15, 0x20},
                                                {16, 0x1B},
                                                {17, 0x90},
                                                {20, 0x08},
                                                {21, 0x00}})}});
    // The drive takes track at once and session at once, not raw writing.
    etat->repondre(0x55, {Reponse{}, Reponse{}, Reponse{}, echec(5, 0x26, 0)});
    // The trials take the four queued replies in order and the last one repeats, so the first
    // three succeed and the other five are refused.
    const modMMC::CapacitesLecteur c = modMMC::lirecapacites("D");
    EXPECT_TRUE(c.lectureCDR && c.lectureCDRW && c.lectureDVDROM && c.lectureDVDR && c.lectureDVDRAM);
    EXPECT_TRUE(c.ecritureCDR && c.ecritureCDRW && c.ecritureTest && c.ecritureDVDR && c.ecritureDVDRAM);
    EXPECT_TRUE(c.lectureAudio && c.mode2Forme1 && c.mode2Forme2 && c.multisession);
    EXPECT_TRUE(c.protectionSousAlimentation);
    EXPECT_TRUE(c.commandesCDDA && c.fluxCDDAExact && c.sousCanalRW && c.sousCanalRWCorrige && c.pointeursC2);
    EXPECT_TRUE(c.isrc && c.codeBarres);
    // Byte 13 is 0xBF, where bit 6 is the only one clear.
    EXPECT_FALSE(c.upc);
    EXPECT_TRUE(c.sousCanalPWIntro);
    EXPECT_TRUE(c.verrouillable);
    EXPECT_EQ(c.chargement, 4); // bits 011 name no mechanism
    EXPECT_EQ(c.tamponKo, 2048);
    EXPECT_EQ(c.vitesses.lectureMax, 7056);
    EXPECT_TRUE(c.pisteUnique && c.pisteUniqueTest && c.sessionUnique);
    EXPECT_FALSE(c.sessionUniqueTest || c.brut16 || c.brut16Test || c.brut96 || c.brut96Test);
}

TEST(modMMC, LoadingMechanism)
{
    // Patterns 4 and 5, the two kinds of changer, share the value 3; the reserved patterns 3, 6
    // and 7 give 4.
    const int attendus[8] = {0, 1, 2, 4, 3, 3, 4, 4}; // by bits 7-5 of page byte 6
    for (int motif = 0; motif < 8; ++motif) {
        auto etat = installer();
        etat->repondre(0x5A, 0x2A, {Reponse{true, pageMode(32, {{14, static_cast<uint8_t>(motif << 5)}})}});
        EXPECT_EQ(modMMC::lirecapacites("D").chargement, attendus[motif]) << motif;
    }
}

TEST(modMMC, CapabilityReportLeavesTheWriteParametersAsTheyWere)
{
    auto etat = installer();
    // The drive's write parameters page: header, then page 05h (saveable bit set).
    std::vector<uint8_t> page =
        pageMode(60, {{3, 0x80}, {8, 0x85}, {9, 0x32}, {10, 0x41}, {11, 0x05}, {12, 0x0A}, {23, 150}});
    etat->repondre(0x5A, 0x05, {Reponse{true, page}});
    etat->repondre(0x55, {Reponse{}});
    modMMC::lirecapacites("D");

    ASSERT_EQ(etat->envois(0x55).size(), 9u); // eight trials, then the page written back
    // Positions are stored plus one, so that 0 can mean "not found".
    std::size_t lecture = 0, premierEssai = 0;
    for (std::size_t i = 0; i < etat->journal.size(); ++i) {
        const Envoi& e = etat->journal[i];
        // Byte 2 is compared whole: the page control bits must be 0, which asks for the current
        // values and not the defaults.
        if (e.cdb[0] == 0x5A && e.cdb[2] == 0x05 && lecture == 0)
            lecture = i + 1;
        if (e.cdb[0] == 0x55 && premierEssai == 0)
            premierEssai = i + 1;
    }
    ASSERT_NE(lecture, 0u);
    // The trials overwrite the write parameters, so a page read after the first of them could no
    // longer restore the drive.
    EXPECT_LT(lecture, premierEssai);

    const Envoi retour = etat->envois(0x55).back();
    std::vector<uint8_t> attendu = page;
    attendu[0] = attendu[1] = attendu[3] = 0; // header fields reserved when selecting
    attendu[8] = 0x05;                        // without the saveable bit
    EXPECT_EQ(retour.donnees, attendu);
    EXPECT_EQ(retour.cdb[7] << 8 | retour.cdb[8], 60);
}

TEST(modMMC, CapabilityReportWritesNothingBackWithoutTheSavedPage)
{
    auto etat = installer();
    etat->repondre(0x55, {Reponse{}});
    modMMC::lirecapacites("D");
    EXPECT_EQ(etat->envois(0x55).size(), 8u);
    // A reply that is not page 05h is not written back either.
    etat->repondre(0x5A, 0x05, {Reponse{true, pageMode(60, {{8, 0x2A}})}});
    // Emptying the journal restarts the count, while the queued replies stay in place.
    etat->journal.clear();
    modMMC::lirecapacites("D");
    EXPECT_EQ(etat->envois(0x55).size(), 8u);
}
