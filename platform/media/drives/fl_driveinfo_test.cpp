/*
 * Runs FL_Manager and FL_DriveInfo against a scripted transport. Each test installs a fresh state,
 * registers replies by command code, with a page or feature number where needed, then checks the
 * results and often the logged commands. Commands without a registered reply stand for pages the
 * drive cannot give. Where a code has several replies they are used in turn, and the tests count
 * on the last one to go on answering.
 */
#include "platform/media/drives/fl_driveinfo.h"

#include "platform/media/drives/fl_manager.h"
#include "platform/media/drives/modmmc.h"
#include "platform/media/drives/transport_essai.h"

#include <gtest/gtest.h>

using namespace essaislecteurs;

namespace
{

// A capabilities page of 40 bytes with the given maximum speeds.
std::vector<uint8_t> pageVitesses(int lectureMax, int ecritureMax,
                                  std::initializer_list<std::pair<int, uint8_t>> autres = {})
{
    // The speeds are written after `autres`, high byte first, so they win over an entry there for
    // the same bytes. 7056 becomes 1Bh, 90h.
    std::vector<uint8_t> p = pageMode(40, autres);
    p[16] = static_cast<uint8_t>(lectureMax >> 8);
    p[17] = static_cast<uint8_t>(lectureMax & 0xFF);
    p[26] = static_cast<uint8_t>(ecritureMax >> 8);
    p[27] = static_cast<uint8_t>(ecritureMax & 0xFF);
    return p;
}

// Adds one write speed descriptor of 4 bytes behind the 40-byte page. Byte 1 becomes 42 because
// the length field leaves out its own two bytes, byte 39 is the descriptor count, and a nonzero
// `rotation` makes the entry a CAV speed.
std::vector<uint8_t> avecDescripteur(std::vector<uint8_t> p, int vitesse, int rotation)
{
    p.resize(44, 0);
    p[1] = 42;
    p[39] = 1;
    p[41] = static_cast<uint8_t>(rotation);
    p[42] = static_cast<uint8_t>(vitesse >> 8);
    p[43] = static_cast<uint8_t>(vitesse & 0xFF);
    return p;
}

// A GET CONFIGURATION reply that reports `code` with first own byte `octet`.
Reponse fonction(int code, uint8_t octet)
{
    std::vector<uint8_t> r(16, 0);
    r[9] = static_cast<uint8_t>(code);
    r[12] = octet;
    return Reponse{true, r};
}

} // namespace

TEST(FL_Manager, DriveListEndsWithAnEmptyEntry)
{
    auto etat = installer();
    // E is missing between the two letters, so the scan has to pass over gaps instead of stopping
    // at the first one.
    etat->lecteurs = {{'D', "/dev/sr0"}, {'F', "/dev/sr1"}};
    EXPECT_EQ(FL_Manager().GetCDVDROMs(), (std::vector<std::string>{"D", "F", ""}));
    etat->lecteurs.clear();
    EXPECT_EQ(FL_Manager().GetCDVDROMs(), (std::vector<std::string>{""}));
}

TEST(FL_Manager, InterfaceAndLetters)
{
    auto etat = installer();
    etat->repondre(0x00, {Reponse{}});
    FL_Manager m;
    // Forcing ASPI fails here, and the second Init then settles on interface 2, SPTI.
    EXPECT_FALSE(m.Init(true));
    EXPECT_TRUE(m.Init(false));
    EXPECT_FALSE(m.ASPISupport());
    EXPECT_TRUE(m.SPTISupport());
    EXPECT_EQ(m.CurrentInterface(), 2);
    // A bare letter and a full root path are both accepted, since FL_Manager cuts its input down
    // to the first character and a colon.
    EXPECT_TRUE(m.IsCDVDDrive("d"));
    EXPECT_FALSE(m.IsCDVDDrive("E:\\"));
    EXPECT_EQ(m.DrvChr2DrvID("D:\\"), "D");
    EXPECT_EQ(m.DrvID2DrvChr("D"), "D");
    EXPECT_TRUE(m.TestUnitReady("D"));
}

TEST(FL_Manager, SetSpeedChoosesTheRotationFromTheWriteSpeedList)
{
    struct Cas {
        int ecriture;
        std::vector<uint8_t> bloc;
    };
    // The speed list holds 7056 with the CAV mark from the descriptor, then 7056 without it as the
    // maximum. Asking for 7056 meets the marked entry first and sets byte 1; 2822 matches nothing
    // and leaves it 0. Bytes 2 and 3 carry the read speed, 0DC8h = 3528, and bytes 4 and 5 the
    // write speed.
    const Cas cas[] = {
        {7056, {0xBB, 1, 0x0D, 0xC8, 0x1B, 0x90, 0, 0, 0, 0, 0, 0}},
        {2822, {0xBB, 0, 0x0D, 0xC8, 0x0B, 0x06, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        auto etat = installer();
        etat->repondre(0x00, {Reponse{}});
        etat->repondre(0x5A, 0x2A, {Reponse{true, avecDescripteur(pageVitesses(7056, 7056), 7056, 1)}});
        etat->repondre(0xBB, {Reponse{}});
        EXPECT_TRUE(FL_Manager().SetCDRomSpeed("D", 3528, c.ecriture));
        ASSERT_EQ(etat->envois(0xBB).size(), 1u);
        EXPECT_EQ(etat->envois(0xBB)[0].cdb, c.bloc);
    }
}

TEST(FL_Manager, SetSpeedSendsNothingWhenTheListCannotBeRead)
{
    auto etat = installer();
    // A good reply to BBh is ready, so the empty log shows that the command was held back and not
    // refused.
    etat->repondre(0xBB, {Reponse{}});
    EXPECT_FALSE(FL_Manager().SetCDRomSpeed("D", 3528, 7056));
    EXPECT_TRUE(etat->envois(0xBB).empty());
}

TEST(FL_Manager, TrayAndLockCommands)
{
    auto etat = installer();
    etat->repondre(0x1B, {Reponse{}});
    // Sense key 5 is an illegal request. The refusal must come back as false and must not be
    // retried: four calls leave four log entries.
    etat->repondre(0x1E, {echec(5, 0x24, 0)});
    FL_Manager m;
    EXPECT_TRUE(m.LoadDrive("D"));
    EXPECT_TRUE(m.UnLoadDrive("D"));
    EXPECT_FALSE(m.LockDrive("D"));
    EXPECT_FALSE(m.UnLockDrive("D"));
    ASSERT_EQ(etat->journal.size(), 4u);
    // Byte 4 alone tells load from eject and lock from unlock.
    EXPECT_EQ(etat->journal[0].cdb[4], 0x03);
    EXPECT_EQ(etat->journal[1].cdb[4], 0x02);
    EXPECT_EQ(etat->journal[2].cdb[4], 0x01);
    EXPECT_EQ(etat->journal[3].cdb[4], 0x00);
}

TEST(FL_DriveInfo, ReadSpeeds)
{
    auto etat = installer();
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageVitesses(7056, 0)}});
    // 7056 / 176 gives 40, and 40 / 4 - 1 gives 9 steps of 708; the maximum follows as the tenth
    // entry.
    std::vector<int16_t> attendu = {708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7056};
    EXPECT_EQ(FL_DriveInfo().GetReadSpeeds("D"), attendu);
    // 1000 / 176 gives 5, and 5 / 4 - 1 gives 0 steps, which leaves the maximum alone.
    etat->repondre(0x5A, 0x2A, {Reponse{true, pageVitesses(1000, 0)}});
    EXPECT_EQ(FL_DriveInfo().GetReadSpeeds("D"), (std::vector<int16_t>{1000}));
}

TEST(FL_DriveInfo, WriteSpeedsWithoutTheirCavMark)
{
    auto etat = installer();
    EXPECT_TRUE(FL_DriveInfo().GetWriteSpeeds("D").empty());
    etat->repondre(0x5A, 0x2A, {Reponse{true, avecDescripteur(pageVitesses(7056, 7056), 7056, 1)}});
    // The first 7056 is the descriptor with its mark removed and the second is the maximum;
    // duplicates are kept.
    EXPECT_EQ(FL_DriveInfo().GetWriteSpeeds("D"), (std::vector<int16_t>{7056, 7056}));
}

TEST(FL_DriveInfo, GetInfoOfADriveWithADisc)
{
    auto etat = installer();
    // In an INQUIRY reply the vendor starts at byte 8, the product at byte 16 and the revision at
    // byte 32, so the 28 characters of `texte` fill the three fields exactly.
    std::vector<uint8_t> identite(57, ' ');
    const std::string texte = "TARVOLABGRAVEUR DVD     2.10";
    std::copy(texte.begin(), texte.end(), identite.begin() + 8);
    etat->repondre(0x12, {Reponse{true, identite}});
    // Byte 5 is 02h: bit 1 reports a medium, and bit 0, the open tray, is clear.
    etat->repondre(0x4A, {Reponse{true, {0, 6, 4, 0x10, 0, 0x02, 0, 0}}});
    etat->repondre(0x00, {Reponse{}});
    etat->repondre(0x5A, 0x0D, {Reponse{true, pageMode(16, {{11, 0x0A}})}});
    // The idle timer takes bytes 12 to 15 and the standby timer bytes 16 to 19, high byte first,
    // so these two entries are their low bytes.
    etat->repondre(0x5A, 0x1A, {Reponse{true, pageMode(20, {{15, 0x32}, {19, 0x64}})}});
    // Byte 14, 23h, holds three facts: 1 in its top three bits is a tray, bit 1 is locked and bit
    // 0 is lockable. Bytes 20 and 21 make 0800h, a buffer of 2048 KB, and bytes 22 and 23 a
    // current read speed of 7056.
    etat->repondre(0x5A, 0x2A,
                   {Reponse{true, pageVitesses(0x8980, 7056,
                                               {{10, 0x03},
                                                {11, 0x01},
                                                {12, 0x01},
                                                {13, 0x02},
                                                {14, 0x23},
                                                {20, 0x08},
                                                {22, 0x1B},
                                                {23, 0x90}})}});
    etat->repondre(0x46, 0x001E, {fonction(0x1E, 0x01)});
    etat->repondre(0x46, 0x002A, {fonction(0x2A, 0x01)});
    etat->repondre(0x46, 0x002F, {fonction(0x2F, 0x02)});
    // The interface code is the 32-bit value at bytes 12 to 15; 2 is ATAPI, which
    // PhysicalInterface reports as 1.
    etat->repondre(0x46, 0x0001, {Reponse{true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 2}}});
    // The first trial write, track at once without test mode, is accepted and the other seven are
    // refused, so bit 6 is the only trial bit expected below.
    etat->repondre(0x55, {Reponse{}, echec(5, 0x26, 0)});

    FL_DriveInfo info;
    ASSERT_TRUE(info.GetInfo("D"));
    EXPECT_EQ(info.HostAdapter(), 1);
    EXPECT_EQ(info.Target(), 3);
    EXPECT_EQ(info.Vendor(), "TARVOLAB");
    EXPECT_EQ(info.Product(), "GRAVEUR DVD     ");
    EXPECT_EQ(info.Revision(), "2.10");
    EXPECT_TRUE(info.DiscPresent());
    EXPECT_TRUE(info.DriveClosed());
    EXPECT_TRUE(info.DriveLocked());
    EXPECT_EQ(info.SpinDownTimerMS(), 60000);
    EXPECT_EQ(info.IdleTimer100MS(), 0x32);
    EXPECT_EQ(info.StandbyTimer100MS(), 0x64);
    EXPECT_EQ(info.PhysicalInterface(), 1);
    EXPECT_TRUE(info.AnalogAudioPlayback());
    EXPECT_TRUE(info.JitterEffectCorrection());
    EXPECT_TRUE(info.Lockable());
    EXPECT_EQ(info.LoadingMechanism(), 1);
    EXPECT_EQ(info.BufferSizeKB(), 2048);
    EXPECT_EQ(info.ReadSpeedMax(), 0x8980 - 0x10000); // 35200 comes out negative
    EXPECT_EQ(info.ReadSpeedCur(), 7056);
    EXPECT_EQ(info.WriteSpeedMax(), 7056);
    // CD-R, CD-RW read; CD-Text; DVD+RW reported.
    EXPECT_EQ(info.ReadCapabilities(), 0x1 | 0x2 | 0x8000 | 0x10000);
    // CD-R write; track at once accepted; DVD+RW write; DVD-RW write.
    EXPECT_EQ(info.WriteCapabilities(), 0x1 | 0x40 | 0x4000 | 0x10000);
}

TEST(FL_DriveInfo, EmptyDriveWithTheTrayOpen)
{
    // Reaches both open results of tiroirouvert: ASCQ 2 says open by itself (-1), while ASCQ 0
    // leaves it to bit 0 of the media event (1). The same event has bit 1 clear, hence no disc.
    for (bool parEvenement : {false, true}) {
        auto etat = installer();
        etat->repondre(0x4A, {Reponse{true, {0, 6, 4, 0x10, 0, 0x01, 0, 0}}});
        etat->repondre(0x00, {parEvenement ? echec(2, 0x3A, 0) : echec(2, 0x3A, 2)});
        FL_DriveInfo info;
        ASSERT_TRUE(info.GetInfo("D"));
        EXPECT_FALSE(info.DiscPresent());
        EXPECT_FALSE(info.DriveClosed());
    }
}

TEST(FL_DriveInfo, SpinDownTimerKeepsItsValueForAnUnknownMultiplier)
{
    auto etat = installer();
    FL_DriveInfo info;
    ASSERT_TRUE(info.GetInfo("D")); // page unreadable: multiplier 0
    EXPECT_EQ(info.SpinDownTimerMS(), -1);
    etat->repondre(0x5A, 0x0D, {Reponse{true, pageMode(16, {{11, 0x0F}})}});
    ASSERT_TRUE(info.GetInfo("D"));
    EXPECT_EQ(info.SpinDownTimerMS(), 1920000);
    // 16 is the first index past the multiplier table, so the 1920000 of the previous call stays.
    etat->repondre(0x5A, 0x0D, {Reponse{true, pageMode(16, {{11, 0x10}})}});
    ASSERT_TRUE(info.GetInfo("D"));
    EXPECT_EQ(info.SpinDownTimerMS(), 1920000);
}

TEST(FL_DriveInfo, NoAddressEndsGetInfo)
{
    auto etat = installer();
    etat->adresses.clear();
    // An INQUIRY reply is ready, so an empty vendor and an empty journal show that GetInfo stopped
    // before sending any command.
    etat->repondre(0x12, {Reponse{true, std::vector<uint8_t>(57, 'X')}});
    FL_DriveInfo info;
    EXPECT_FALSE(info.GetInfo("D"));
    EXPECT_EQ(info.Vendor(), "");
    EXPECT_TRUE(etat->journal.empty());
}
