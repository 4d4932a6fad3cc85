// Protected pages: a page file sealed under a pass word. The file is one
// zlib stream at the best level (it begins 0x78 0xDA, which tells a
// protected page from an RTF one) holding a version line, a random salt
// and nonce, the PBKDF2-HMAC-SHA-256 count, and the packed RTF sealed with
// AES-256-GCM under the key drawn from the folded pass word.
//
// Pages of the earlier form (a check line enciphered with the document
// cipher, then the packed RTF spelt through two substitution tables) are
// still opened; they are written in the sealed form at their next store.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tools::livres
{

// The pass word as a key: trimmed, case and accents folded, each blank
// read as "A", digits and other signs kept.
std::string plier(std::string_view motdepasse);
// The same folding for the earlier form: every sign outside A..Z is "X".
std::string plierancien(std::string_view motdepasse);

// Whether file bytes are a protected page (they begin 0x78 0xDA).
bool estprotegee(std::string_view octets);

// The file bytes of `rtf` sealed under the pass word; none when the pass
// word is blank or the system's random source fails.
std::optional<std::string> sceller(std::string_view rtf, std::string_view motdepasse);

// The largest page a protected file opens to; a file that would unpack to
// more is unreadable (a page of a few hundred bytes can stand for
// gigabytes).
inline constexpr std::size_t taillemaxpage = 32 * 1024 * 1024;

struct Ouverture {
    enum Etat { Ouverte, MotDePasseFaux, Illisible } etat = Illisible;
    std::string rtf;
};
// Opens protected file bytes; `cleancienne` is the document cipher's key
// of pages of the earlier form.
Ouverture ouvrirprotegee(std::string_view octets, std::string_view motdepasse, std::string_view cleancienne);

// The two tables of the earlier form: the high and the low hexadecimal
// digit of a byte.
inline constexpr std::string_view tablehaute = "QWERTZUIOPASDFGH";
inline constexpr std::string_view tablebasse = "jklyxcvbnmqwertz";
// The key of the document cipher of the earlier form by default.
inline constexpr std::string_view clechiffreur = "TULMENDROK";

} // namespace tools::livres
