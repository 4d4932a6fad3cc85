#include "desk/fichiers/motdepasse.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{
// The stored form of a password with a given salt and count.
std::string hacher(const char* motdepasse, const QByteArray& sel, int iterations)
{
    const QByteArray digest =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, motdepasse, sel, iterations, 32);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + sel.toBase64().toStdString() + "$" +
           digest.toBase64().toStdString();
}
} // namespace

TEST(MotDePasse, DigestFormOfTheLine)
{
    const std::string bon = hacher("secret", QByteArray(16, '\x5a'), 1000);
    EXPECT_TRUE(formehachee(bon));
    const std::string digest = bon.substr(bon.rfind('$') + 1);
    for (const std::string& faux :
         {std::string("pbkdf2-sha256$1000$WlpaWg=="), "pbkdf2-sha256$0$WlpaWg==$" + digest /* no round */,
          "pbkdf2-sha256$x$WlpaWg==$" + digest, "pbkdf2-sha256$10$$" + digest /* no salt */,
          "pbkdf2-sha256$10$WlpaWg==$" + digest.substr(4) /* short digest */,
          "pbkdf2-sha256$10$Wl,aWg==$" + digest, std::string("secret"), std::string()})
        EXPECT_FALSE(formehachee(faux)) << faux;
}

TEST(MotDePasse, TypedPasswordAgainstTheStoredForms)
{
    const std::string stocke =
        hacher("Caf\xC3\xA9", QByteArray::fromHex("00112233445566778899aabbccddeeff"), 2000);
    EXPECT_TRUE(motdepassecorrect(stocke, "  Caf\xE9 ")); // Windows-1252 typed, UTF-8 hashed, blanks trimmed
    EXPECT_FALSE(motdepassecorrect(stocke, "caf\xE9"));
    EXPECT_FALSE(motdepassecorrect(stocke, ""));
    EXPECT_TRUE(motdepassecorrect("Ancien", "Ancien"));  // a line in clear of an older file
    EXPECT_FALSE(motdepassecorrect("Ancien", "ancien")); // letter case counts
    EXPECT_FALSE(motdepassecorrect("Ancien", "Ancien2"));
    EXPECT_TRUE(motdepassecorrect("", "anything")); // no password: nothing asked
    EXPECT_TRUE(formeclaire("Ancien"));
    EXPECT_FALSE(formeclaire(stocke));
    EXPECT_FALSE(formeclaire(""));
}

TEST(MotDePasse, NewHashesAreSaltedAndReadBack)
{
    const std::string a = hachermotdepasse(" clef "), b = hachermotdepasse("clef");
    EXPECT_TRUE(formehachee(a));
    EXPECT_EQ(a.rfind("pbkdf2-sha256$100000$", 0), 0u);
    EXPECT_NE(a, b); // a salt of its own each time
    EXPECT_EQ(a.find_first_of(",\""), std::string::npos);
    EXPECT_TRUE(motdepassecorrect(a, "clef"));
    EXPECT_TRUE(motdepassecorrect(b, "clef"));
    EXPECT_FALSE(motdepassecorrect(a, "Clef"));
}
