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
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + sel.toHex().toStdString() + "$" +
           digest.toHex().toStdString();
}
} // namespace

TEST(MotDePasse, DigestFormOfTheLine)
{
    const std::string bon = hacher("secret", QByteArray(16, '\x5a'), 1000);
    EXPECT_TRUE(formehachee(bon));
    for (const char* faux : {"pbkdf2-sha256$1000$00ff", "pbkdf2-sha256$0$00ff$" /* no digest */,
                             "pbkdf2-sha256$x$00ff$aa", "pbkdf2-sha256$10$0ff$" /* odd salt */, "secret", ""})
        EXPECT_FALSE(formehachee(faux)) << faux;
    EXPECT_FALSE(formehachee("pbkdf2-sha256$0$00ff$" + std::string(64, 'a'))); // at least one round
}

TEST(MotDePasse, TypedPasswordAgainstTheStoredForms)
{
    const std::string stocke =
        hacher("Caf\xC3\xA9", QByteArray::fromHex("00112233445566778899aabbccddeeff"), 2000);
    EXPECT_TRUE(motdepassecorrect(stocke, "  Caf\xE9 ")); // Windows-1252 typed, UTF-8 hashed, blanks trimmed
    EXPECT_FALSE(motdepassecorrect(stocke, "caf\xE9"));
    EXPECT_TRUE(motdepassecorrect("Ancien", "Ancien"));  // a line in clear of an older file
    EXPECT_FALSE(motdepassecorrect("Ancien", "ancien")); // letter case counts
    EXPECT_TRUE(motdepassecorrect("", "anything"));      // no password: nothing asked
}
