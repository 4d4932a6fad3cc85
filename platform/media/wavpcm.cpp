/*
 * Checks a WAV header held in memory and returns a view of the samples behind it; the view borrows
 * the caller's bytes and must not outlive them.
 */
#include "platform/media/wavpcm.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/cp1252.h"

namespace media
{

namespace
{

int32_t lire32(const char* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
int16_t lire16(const char* p)
{
    int16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
bool etiquette(const char* p, const char* attendu)
{
    // The tag is put in upper case first, so `attendu` must be upper case too.
    return cp1252::upper(std::string(p, 4)) == attendu;
}

} // namespace

std::optional<std::string_view> donneeswavpcm(std::string_view fichier)
{
    if (fichier.size() < tailleentetewavpcm)
        return std::nullopt;
    const char* p = fichier.data();
    if (!etiquette(p, "RIFF") || !etiquette(p + 8, "WAVE") || !etiquette(p + 12, "FMT ") ||
        lire16(p + 20) != 1 || lire16(p + 22) != 2 || lire32(p + 24) != 44100 || lire16(p + 34) != 16 ||
        !etiquette(p + 36, "DATA"))
        return std::nullopt;
    // A negative length counts as zero.
    const std::size_t annonces = std::size_t(std::max(0, lire32(p + 40)));
    const std::size_t presents = std::min(annonces, fichier.size() - tailleentetewavpcm);
    // Drops an odd last byte: 401 becomes 400.
    return fichier.substr(tailleentetewavpcm, presents & ~std::size_t(1));
}

} // namespace media
