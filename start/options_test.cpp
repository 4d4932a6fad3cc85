/*
 * Checks how an options file maps onto the fields, with files written by hand in a folder made for
 * each case. Fields are often given a value before the read, to tell a field that was set from one
 * that was left alone.
 */
#include "start/options.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

struct FichierOptions {
    QString local = testenv::freshDir() + "/tarvo.dat";
    // Built from `local`, which must therefore be declared first.
    std::string windows = chemins::versWindows(local);
};

} // namespace

TEST(LireOptions, ElevenLinesAsWritten)
{
    FichierOptions f;
    testenv::writeFile(f.local, " 1 \r\n 0 \r\n 1 \r\n 2 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n 12 \r\n"
                                "pbkdf2-sha256$1000$00ff$" +
                                    QByteArray(64, 'a') + "\r\n");
    OptionsDemarrage o;
    ASSERT_TRUE(lireoptions(f.windows, o));
    EXPECT_EQ(o.verroumotdepasse, -1);
    EXPECT_EQ(o.demarrerbureau, 0);
    EXPECT_EQ(o.modeclient, -1);
    EXPECT_EQ(o.programmesintegres, 0); // " 2 " reads as off
    EXPECT_EQ(o.sitetelechargement, -1);
    EXPECT_EQ(o.siteshtml, -1);
    EXPECT_EQ(o.bureaudemarrage, 12);
    EXPECT_EQ(o.motdepasse, "pbkdf2-sha256$1000$00ff$" + std::string(64, 'a'));
}

TEST(LireOptions, PasswordLineRules)
{
    const std::pair<QByteArray, std::string> cas[] = {
        {"?", ""}, {"  ?  ", ""}, {" secret ", "secret"}, {"avant,apres", "avant"}, {"", ""}};
    for (const auto& [ligne, attendu] : cas) {
        FichierOptions f;
        // Nine flag lines and the desk line come first, which makes `ligne` the eleventh.
        testenv::writeFile(f.local, QByteArray(" 0 \r\n").repeated(9) + " 99 \r\n" + ligne + "\r\n");
        OptionsDemarrage o;
        // Not empty, so that an empty result proves the read cleared it.
        o.motdepasse = "avant lecture";
        ASSERT_TRUE(lireoptions(f.windows, o));
        EXPECT_EQ(o.motdepasse, attendu) << ligne.toStdString();
        EXPECT_EQ(o.bureaudemarrage, 99);
    }
}

TEST(LireOptions, MissingOrShortFile)
{
    FichierOptions f;
    OptionsDemarrage o;
    o.bureaudemarrage = 3;
    EXPECT_FALSE(lireoptions(f.windows, o));
    EXPECT_EQ(o.bureaudemarrage, 3);

    // Three lines only, the third without a number, then the low 16 bits of a large number.
    testenv::writeFile(f.local, " 1 \n 1 \nabc\n");
    o.menudemarrer = -1;
    ASSERT_TRUE(lireoptions(f.windows, o));
    EXPECT_EQ(o.demarrerbureau, -1);
    // "abc" is a line that exists, so it sets the flag to off.
    EXPECT_EQ(o.modeclient, 0);
    EXPECT_EQ(o.menudemarrer, -1);
    EXPECT_EQ(o.bureaudemarrage, 3);

    testenv::writeFile(f.local, QByteArray(" 0 \r\n").repeated(9) + " 65537 \r\n?\r\n");
    ASSERT_TRUE(lireoptions(f.windows, o));
    // 65537 is 0x10001, whose low 16 bits are 1.
    EXPECT_EQ(o.bureaudemarrage, 1);
}
