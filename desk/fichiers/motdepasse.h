// The desk password as the options files keep it: "" none, the salted
// one-way form "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>", or a
// password in clear left by files written before that form.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// Whether the stored line is in the one-way form: "pbkdf2-sha256$" then
// three non-empty fields separated by "$": decimal digits (at least 1),
// an even number of hexadecimal digits, 64 hexadecimal digits.
bool formehachee(std::string_view stocke);

// Whether the typed password (blanks around it removed) is the stored one:
// the digest of its UTF-8 bytes with the line's salt and count, or, for a
// line in clear, the same text exactly. An empty stored password asks for
// nothing, so every answer is right.
bool motdepassecorrect(std::string_view stocke, std::string_view tape);

} // namespace Module1
