/*
 * Checks the basic drive commands of modMMC: the exact bytes sent, the wait for a drive that is
 * becoming ready, and the reading of disc, tray, lock and timer states. Each scenario queues
 * replies on a fresh scripted drive from installer(), calls a routine, then looks at its result
 * and at the journal. Replies to one command are used in order and the last one repeats, so a
 * single reply can serve any number of retries. Waits are only counted, which lets the retry
 * limits be tested without delay.
 */
#include "platform/media/drives/modmmc.h"

#include "platform/media/drives/transport_essai.h"

#include <gtest/gtest.h>

using namespace essaislecteurs;

namespace
{

// In these sense triples, key 2 with 3Ah means no medium: qualifier 1 adds that the tray is
// closed, 2 that it is open, and 0 says nothing of the tray. 2/04h/01h is a drive becoming ready,
// and 6/28h/00h reports a possible change of medium.
const Reponse kPret{};
const Reponse kVide = echec(2, 0x3A, 0);
const Reponse kTiroirOuvert = echec(2, 0x3A, 2);
const Reponse kTiroirFerme = echec(2, 0x3A, 1);
const Reponse kDevientPret = echec(2, 0x04, 0x01);
const Reponse kMediaChange = echec(6, 0x28, 0);

// A media event reply: event data length 6, media status byte 5.
Reponse evenement(uint8_t media)
{
    // In the media byte, bit 0 stands for an open tray and bit 1 for a disc that is present.
    return Reponse{true, {0, 6, 0x04, 0x10, 0, media, 0, 0}};
}

} // namespace

TEST(modMMC, UnitReadyWaitsOnlyForADriveBecomingReady)
{
    struct Cas {
        const char* nom;
        std::vector<Reponse> reponses;
        bool pret;
        std::size_t commandes;
        int pauses;
    };
    // An empty drive or another error ends the test after one command. Five replies cost six
    // commands in the fourth row, because one more test follows the first success and gets the
    // repeated last reply. A drive that never becomes ready is given up after seven commands and
    // five pauses. A change of medium is retried without a pause.
    const Cas cas[] = {
        {"ready", {kPret}, true, 1, 0},
        {"empty", {kVide}, false, 1, 0},
        {"other error", {echec(3, 0x11, 0)}, false, 1, 0},
        {"ready at the fifth", {kDevientPret, kDevientPret, kDevientPret, kDevientPret, kPret}, true, 6, 3},
        {"never ready", {kDevientPret}, false, 7, 5},
        {"medium changed", {kMediaChange, kPret}, true, 3, 0},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        etat->repondre(0x00, c.reponses);
        EXPECT_EQ(modMMC::testerunite("D"), c.pret) << c.nom;
        EXPECT_EQ(etat->envois(0x00).size(), c.commandes) << c.nom;
        EXPECT_EQ(etat->pauses, c.pauses) << c.nom;
        EXPECT_EQ(etat->journal.front().delaiSecondes, 5) << c.nom;
    }
}

TEST(modMMC, PlainCommandBlocks)
{
    using Routine = bool (*)(const std::string&);
    // In the 1Bh block, bit 1 of byte 4 moves the tray and bit 0 chooses the direction: 3 loads, 2
    // ejects. In the 1Eh block, bit 0 of that byte locks the drive.
    const std::pair<Routine, std::vector<uint8_t>> cas[] = {
        {modMMC::fermertiroir, {0x1B, 0, 0, 0, 0x03, 0}},
        {modMMC::ejecter, {0x1B, 0, 0, 0, 0x02, 0}},
        {modMMC::verrouiller, {0x1E, 0, 0, 0, 0x01, 0}},
        {modMMC::deverrouiller, {0x1E, 0, 0, 0, 0x00, 0}},
    };
    for (const auto& [routine, bloc] : cas) {
        auto etat = installer();
        etat->repondre(bloc[0], {kPret});
        EXPECT_TRUE(routine("D"));
        ASSERT_EQ(etat->journal.size(), 1u);
        EXPECT_EQ(etat->journal[0].cdb, bloc);
        EXPECT_EQ(etat->journal[0].taille, 0);
    }
}

TEST(modMMC, SpeedBytes)
{
    struct Cas {
        int32_t lecture, ecriture;
        bool cav;
        std::vector<uint8_t> bloc;
    };
    // Speeds are written high byte first: 1764 is 06 E4 and 7056 is 1B 90. 70000 exceeds 16 bits
    // and must be limited to FF FF rather than wrap around. The CAV request sets byte 1.
    const Cas cas[] = {
        {1764, 7056, false, {0xBB, 0, 0x06, 0xE4, 0x1B, 0x90, 0, 0, 0, 0, 0, 0}},
        {70000, 0xFFFF, true, {0xBB, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}},
        {0, 176, false, {0xBB, 0, 0, 0, 0x00, 0xB0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        etat->repondre(0xBB, {kPret});
        EXPECT_TRUE(modMMC::reglervitesse("D", c.lecture, c.ecriture, c.cav));
        EXPECT_EQ(etat->journal.back().cdb, c.bloc) << c.lecture;
    }
}

TEST(modMMC, ModePageAndConfigurationBlocks)
{
    auto etat = installer();
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageMode(32, {{14, 0x02}})}});
    uint8_t page[33] = {};
    EXPECT_TRUE(modMMC::lirepagemode("D", 0x2A, page, 32));
    EXPECT_EQ(etat->journal.back().cdb, (std::vector<uint8_t>{0x5A, 0x08, 0x2A, 0, 0, 0, 0, 0, 32, 0}));
    // The buffer size passed on is one byte more than the 32 asked for in the block, so page needs
    // 33 bytes.
    EXPECT_EQ(etat->journal.back().taille, 33);
    // With both flags false, the block descriptor bit 0x08 is clear and page control 0x80 asks for
    // the default values. No reply is queued for page 0Dh, so nothing is copied into the 33-byte
    // buffer although 0x123 bytes are requested.
    modMMC::lirepagemode("D", 0x0D, page, 0x123, false, false);
    EXPECT_EQ(etat->journal.back().cdb, (std::vector<uint8_t>{0x5A, 0, 0x8D, 0, 0, 0, 0, 0x01, 0x23, 0}));

    uint8_t liste[4] = {1, 2, 3, 4};
    modMMC::ecrirepagemode("D", liste, 4);
    EXPECT_EQ(etat->journal.back().cdb, (std::vector<uint8_t>{0x55, 0x10, 0, 0, 0, 0, 0, 0, 4, 0}));
    EXPECT_TRUE(etat->journal.back().versLecteur);
    EXPECT_EQ(etat->journal.back().donnees, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(etat->journal.back().delaiSecondes, 9999);

    uint8_t config[16] = {};
    modMMC::lireconfiguration("D", 0x002F, 2, config, 15);
    EXPECT_EQ(etat->journal.back().cdb, (std::vector<uint8_t>{0x46, 2, 0x00, 0x2F, 0, 0, 0, 0, 15, 0}));
    EXPECT_EQ(etat->journal.back().delaiSecondes, 10);

    uint8_t evenement[9] = {};
    modMMC::lireevenement("D", 0x10, evenement, 8);
    EXPECT_EQ(etat->journal.back().cdb, (std::vector<uint8_t>{0x4A, 1, 0, 0, 0x10, 0, 0, 0, 8, 0}));
    // Unlike the mode page read, the size passed here equals the length in the block, without an
    // extra byte.
    EXPECT_EQ(etat->journal.back().taille, 8);
}

TEST(modMMC, DiscPresent)
{
    auto etat = installer();
    etat->repondre(0x4A, {evenement(0x02)});
    EXPECT_TRUE(modMMC::disquepresent("D"));
    etat->repondre(0x4A, {evenement(0x01)});
    EXPECT_FALSE(modMMC::disquepresent("D"));
    // Both answers came from the event status alone.
    EXPECT_TRUE(etat->envois(0x00).empty());
    // Without event status the unit-ready test decides.
    etat->repondre(0x4A, {echec(5, 0x20, 0)});
    etat->repondre(0x00, {kPret});
    EXPECT_TRUE(modMMC::disquepresent("D"));
    // An event data length of 0 makes the reply unusable: its media byte 0x02 must be ignored and
    // the unit-ready test decides.
    etat->repondre(0x4A, {Reponse{true, {0, 0, 0, 0, 0, 0x02}}});
    etat->repondre(0x00, {kVide});
    EXPECT_FALSE(modMMC::disquepresent("D"));
}

TEST(modMMC, TrayOpen)
{
    struct Cas {
        const char* nom;
        Reponse pret;
        std::optional<Reponse> evenement;
        int16_t ouvert;
    };
    // Zero means closed, but open has two values: -1 when it comes from the sense data or when no
    // event can be read, 1 when the media event reports it. Callers must therefore compare with 0.
    const Cas cas[] = {
        {"ready", kPret, std::nullopt, 0},
        {"empty, tray closed", kTiroirFerme, std::nullopt, 0},
        {"empty, tray open", kTiroirOuvert, std::nullopt, -1},
        {"other sense", echec(3, 0x11, 0), std::nullopt, 0},
        {"empty, event open", kVide, evenement(0x01), 1},
        {"empty, event closed", kVide, evenement(0x00), 0},
        {"empty, no event", kVide, echec(5, 0x20, 0), -1},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        etat->repondre(0x00, {c.pret});
        if (c.evenement)
            etat->repondre(0x4A, {*c.evenement});
        EXPECT_EQ(modMMC::tiroirouvert("D"), c.ouvert) << c.nom;
        // The event is requested only if the sense reports no medium without a tray position.
        EXPECT_EQ(etat->envois(0x4A).size(), c.evenement ? 1u : 0u) << c.nom;
    }
}

TEST(modMMC, LockStateAndTimers)
{
    auto etat = installer();
    // An unreadable page counts as locked, while the timers fall back to 0.
    EXPECT_TRUE(modMMC::lireverrou("D")); // page unreadable
    EXPECT_EQ(modMMC::lireminuterieinactif("D"), 0);
    EXPECT_EQ(modMMC::lireminuterieveille("D"), 0);

    // Bit 0 of byte 14 says that the drive can be locked, bit 1 that it is locked now; only the
    // second may affect the result.
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageMode(32, {{14, 0x01}})}});
    EXPECT_FALSE(modMMC::lireverrou("D"));
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageMode(32, {{14, 0x03}})}});
    EXPECT_TRUE(modMMC::lireverrou("D"));

    etat->repondre(0x5A, 0x0D, {Reponse{true, pageMode(16, {{8, 0x0D}, {11, 0x1A}})}});
    EXPECT_EQ(modMMC::lireminuterieveille("D"), 0x1A);
    EXPECT_EQ(etat->journal.back().taille, 256);

    // Two 32-bit timers, high byte first: bytes 12 to 15 are the idle one, 16 to 19 the standby
    // one, which comes out negative here.
    etat->repondre(0x5A, 0x1A,
                   {Reponse{true, pageMode(20, {{12, 0x00},
                                                {13, 0x01},
                                                {14, 0x02},
                                                {15, 0x03},
                                                {16, 0x80},
                                                {17, 0x00},
                                                {18, 0x00},
                                                {19, 0x2A}})}});
    EXPECT_EQ(modMMC::lireminuterieinactif("D"), 0x00010203);
    EXPECT_EQ(modMMC::lireminuterieattente("D"), static_cast<int32_t>(0x8000002Au));
}
