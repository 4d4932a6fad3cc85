// The desk password as the options files keep it: "" none, the salted
// one-way form "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>"
// (PBKDF2 over SHA-256 of the UTF-8 text, 32-byte digest), or a password in
// clear left by files written before that form. Neither form holds a comma
// or a double quote, so the line reads back as one value.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// The rounds and salt size of a newly hashed password.
inline constexpr int iterationsmotdepasse = 100000;
inline constexpr int taillesel = 16;

// Whether the stored line is in the one-way form: "pbkdf2-sha256$" then a
// count of 1 to 9 digits (at least 1), a salt and a 32-byte digest, both in
// standard base64.
bool formehachee(std::string_view stocke);

// The one-way form of a typed password (blanks around it removed), with a
// fresh random salt.
std::string hachermotdepasse(std::string_view tape);

// Whether the typed password (blanks around it removed) is the stored one:
// the digest of its UTF-8 bytes with the line's salt and count, or, for a
// line in clear, the same text exactly. Digests and texts are compared in
// a time that does not depend on where they differ. An empty stored
// password asks for nothing, so every answer is right.
bool motdepassecorrect(std::string_view stocke, std::string_view tape);

// A stored password kept in clear (neither empty nor in the one-way form):
// after one right answer its caller replaces it by its hash.
bool formeclaire(std::string_view stocke);

} // namespace Module1
