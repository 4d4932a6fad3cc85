#include "platform/media/drives/clscdrom.h"

#include "platform/media/drives/transport_essai.h"

#include <gtest/gtest.h>

using namespace essaislecteurs;

TEST(clsCDROM, TimesToBlockAddresses)
{
    struct Cas {
        int m, s, f;
        bool positif;
        int32_t lba;
    };
    const Cas cas[] = {
        {0, 2, 0, false, 0},      {0, 0, 0, false, -150},      {90, 0, 0, false, -45150},
        {90, 0, 0, true, 404850}, {79, 59, 74, false, 359849}, {99, 59, 74, false, -151},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(clsCDROM::MSF2LBA(c.m, c.s, c.f, c.positif), c.lba) << c.m << ":" << c.s << ":" << c.f;
}

TEST(clsCDROM, BlockAddressesToTimes)
{
    const std::pair<int32_t, const char*> cas[] = {
        {0, "00:02:00"},      {-150, "00:00:00"},   {-151, "99:59:74"},   {359849, "79:59:74"},
        {404850, "90:00:00"}, {-45150, "90:00:00"}, {449849, "99:59:74"}, {450000, "100:02:00"},
    };
    for (auto [lba, texte] : cas)
        EXPECT_EQ(clsCDROM::LBA2MSF(lba), texte) << lba;
}

TEST(clsCDROM, Shifts)
{
    EXPECT_EQ(clsCDROM::RShift(-1, 28), 15);
    EXPECT_EQ(clsCDROM::RShift(-1, 31), 1);
    EXPECT_EQ(clsCDROM::RShift(0x1234, 0), 0x1234);
    EXPECT_EQ(clsCDROM::RShift(-5, -3), -5);
    EXPECT_EQ(clsCDROM::RShift(-1, 32), 0);
    EXPECT_EQ(clsCDROM::RShift(0x100, 8), 1);
    EXPECT_EQ(clsCDROM::LShift(1, 31), INT32_MIN);
    EXPECT_EQ(clsCDROM::LShift(3, 31), INT32_MIN);
    EXPECT_EQ(clsCDROM::LShift(0x1234, 0), 0x1234);
    EXPECT_EQ(clsCDROM::LShift(7, 32), 0);
    EXPECT_EQ(clsCDROM::LShift(0x12345678, 8), 0x34567800);
    EXPECT_TRUE(clsCDROM::IsBitSet(128, 7));
    EXPECT_FALSE(clsCDROM::IsBitSet(255, 8));
    EXPECT_FALSE(clsCDROM::IsBitSet(127, 7));
}

TEST(clsCDROM, OnlyThePassThroughInterfaceExists)
{
    auto etat = installer();
    clsCDROM& cd = cdromcommun();
    // An empty drive answers TEST UNIT READY with "medium not present":
    // the command went through, which is all the interface test asks.
    etat->repondre(0x00, {echec(2, 0x3A, 0)});
    EXPECT_FALSE(cd.ChooseInterface(true));
    EXPECT_TRUE(cd.ChooseInterface(false));
    EXPECT_EQ(cd.CurrentInterface(), 2);
    EXPECT_FALSE(cd.InterfaceAvailable(1));
    EXPECT_TRUE(cd.InterfaceAvailable(2));
    EXPECT_FALSE(cd.InterfaceAvailable(3));
    ASSERT_FALSE(etat->journal.empty());
    EXPECT_EQ(etat->journal.back().cdb, std::vector<uint8_t>(6, 0));
    EXPECT_EQ(etat->journal.back().delaiSecondes, 10);
}

TEST(clsCDROM, NoDriveNoInterfaceAndNoCommand)
{
    auto etat = installer();
    etat->lecteurs.clear();
    clsCDROM& cd = cdromcommun();
    EXPECT_FALSE(cd.ChooseInterface(false));
    EXPECT_EQ(cd.CurrentInterface(), 2);
    const uint8_t tur[6] = {};
    EXPECT_FALSE(cd.ExecCMD("D", tur, 6, false, 8, nullptr, 0, 5));
    EXPECT_TRUE(etat->journal.empty());
}

TEST(clsCDROM, CommandTimesOutAndSense)
{
    auto etat = installer();
    clsCDROM& cd = cdromcommun();
    const uint8_t tur[6] = {};
    etat->repondre(0x00, {echec(6, 0x28, 0), Reponse{}});
    EXPECT_FALSE(cd.ExecCMD("d", tur, 6, true, 8, nullptr, 0, 5)); // a lower-case id names drive D
    EXPECT_EQ(cd.LastSK(), 6);
    EXPECT_EQ(cd.LastASC(), 0x28);
    EXPECT_EQ(cd.LastASCQ(), 0);
    EXPECT_EQ(etat->journal.back().delaiSecondes, 9999);
    EXPECT_TRUE(cd.ExecCMD("D:", tur, 6, false, 8, nullptr, 0, 0));
    EXPECT_EQ(etat->journal.back().delaiSecondes, 10);
    EXPECT_EQ(cd.LastASC(), 0); // a clean completion clears the sense

    // A drive with no device keeps the sense of the last command that ran.
    etat->repondre(0x00, {echec(2, 0x3A, 1)});
    cd.ExecCMD("D", tur, 6, false, 8, nullptr, 0, 7);
    EXPECT_EQ(etat->journal.back().delaiSecondes, 7);
    EXPECT_FALSE(cd.ExecCMD("E", tur, 6, false, 8, nullptr, 0, 5));
    EXPECT_EQ(cd.LastASC(), 0x3A);
    EXPECT_EQ(cd.LastASCQ(), 1);
}

TEST(clsCDROM, GoodbyeClosesAndTheNextCommandReopens)
{
    auto etat = installer();
    clsCDROM& cd = cdromcommun();
    const uint8_t tur[6] = {};
    etat->repondre(0x00, {Reponse{}});
    cd.ExecCMD("D", tur, 6, false, 8, nullptr, 0, 5);
    cd.ExecCMD("D", tur, 6, false, 8, nullptr, 0, 5);
    EXPECT_EQ(etat->ouvertures, 1);
    // A drive added while the table is open is reached only after Goodbye.
    etat->lecteurs.push_back({'F', "/dev/sr1"});
    EXPECT_FALSE(cd.ExecCMD("F", tur, 6, false, 8, nullptr, 0, 5));
    cd.Goodbye();
    EXPECT_TRUE(cd.ExecCMD("F", tur, 6, false, 8, nullptr, 0, 5));
    EXPECT_EQ(etat->ouvertures, 3);
}

TEST(clsCDROM, InquiryTexts)
{
    auto etat = installer();
    std::vector<uint8_t> reponse(57, 0);
    const std::string texte = "TARVOLABDVD-RW GRAVEUR X1.05";
    std::copy(texte.begin(), texte.end(), reponse.begin() + 8);
    etat->repondre(0x12, {Reponse{true, reponse}});
    clsCDROM& cd = cdromcommun();
    EXPECT_EQ(cd.CDROMGetName("D", 7), texte);
    EXPECT_EQ(cd.CDROMGetName("D", 1), "TARVOLAB");
    EXPECT_EQ(cd.CDROMGetName("D", 2), "DVD-RW GRAVEUR X");
    EXPECT_EQ(cd.CDROMGetName("D", 4), "1.05");
    EXPECT_EQ(cd.CDROMGetName("D", 0), "");
    const Envoi& e = etat->journal.back();
    EXPECT_EQ(e.cdb, (std::vector<uint8_t>{0x12, 0, 0, 0, 0x38, 0}));
    EXPECT_EQ(e.taille, 57);
    // A drive that does not answer gives texts of NUL characters.
    etat->repondre(0x12, {echec(5, 0x20, 0)});
    EXPECT_EQ(cd.CDROMGetName("D", 4), std::string(4, '\0'));
}

TEST(clsCDROM, LettersIdsAndAddresses)
{
    auto etat = installer();
    clsCDROM& cd = cdromcommun();
    EXPECT_TRUE(cd.IsCDROM("d:"));
    EXPECT_TRUE(cd.IsCDROM("D"));
    EXPECT_FALSE(cd.IsCDROM("C:"));
    EXPECT_FALSE(cd.IsCDROM(""));
    EXPECT_EQ(cd.DrvIDFromDrvChr("d:"), "d");
    EXPECT_EQ(cd.DrvChrFromDrvID(std::string("\x01\x03", 2)), std::string("\x01\x03", 2));
    EXPECT_EQ(cd.HAIDFromDrvChr("D:"), std::string("\x01\x03", 2));
    etat->adresses.clear();
    cd.Goodbye();
    EXPECT_EQ(cd.HAIDFromDrvChr("D:"), "");
    EXPECT_EQ(cd.HAIDFromDrvChr("E:"), "");
}
