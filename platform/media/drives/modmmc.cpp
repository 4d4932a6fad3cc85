/*
 * Builds the command blocks for drive operations and sends them with envoyer through the shared
 * clsCDROM. A failed command leaves its sense codes in that shared object, and testerunite and
 * tiroirouvert decide from them what to do next. Sense must therefore be read before another
 * command is sent, for whichever drive. The state queries prefer the media event and fall back on
 * sense codes when the drive cannot report one.
 */
#include "platform/media/drives/modmmc.h"

#include "platform/media/drives/modmmc_commun.h"

#include <algorithm>
#include <optional>

using namespace modMMC::detail;

namespace modMMC
{

namespace
{

constexpr int32_t kEntrant = clsCDROM::kDonneesEntrantes;
constexpr int32_t kSortant = clsCDROM::kDonneesSortantes;

bool commandeSimple(const std::string& DrvID, const Bloc& bloc)
{
    // No data moves, but envoyer still gets a valid address to go with the length 0.
    uint8_t aucun = 0;
    return envoyer(DrvID, bloc, 6, false, kEntrant, &aucun, 0, 5);
}

bool pret(const std::string& DrvID)
{
    return commandeSimple(DrvID, Bloc{});
}

// Sense of a drive on its way to ready: becoming ready, or a medium just changed.
bool devientPret()
{
    // Judges the last command sent, so it has to be called right after the failed one.
    const clsCDROM& c = cdromcommun();
    return (c.LastASC() == 0x04 && c.LastASCQ() == 0x01) || (c.LastSK() == 6 && c.LastASC() == 0x28);
}

// The media event: nullopt when the drive cannot tell, else reply byte 5.
std::optional<uint8_t> etatMedia(const std::string& DrvID)
{
    uint8_t reponse[9] = {};
    // Bytes 0 and 1 are the length of the event data; zero there means no event came back, even
    // though the command succeeded.
    if (!lireevenement(DrvID, 0x10, reponse, 8) || (reponse[0] == 0 && reponse[1] == 0))
        return std::nullopt;
    return reponse[5];
}

} // namespace

bool testerunite(const std::string& DrvID)
{
    lecteursoptiques::TransportScsi& t = cdromcommun().transport();
    t.ceder();
    if (pret(DrvID))
        return true;
    // Waiting does not bring a medium, so ASC 3Ah ends the call at once, as does sense that does
    // not point to a drive getting ready.
    if (cdromcommun().LastASC() == 0x3A || !devientPret())
        return false;
    for (int essai = 0; essai < 5; ++essai) {
        t.ceder();
        if (pret(DrvID))
            break;
        t.dormir(1000);
        t.ceder();
    }
    // Asks once more even after a success in the loop, so the result and the sense codes left
    // behind belong to this last command. The worst case is 1 + 5 + 1 = 7 tries.
    return pret(DrvID);
}

bool fermertiroir(const std::string& DrvID)
{
    // In START STOP UNIT, bit 1 of byte 4 moves the tray and bit 0 chooses the direction: 3 loads,
    // 2 ejects.
    return commandeSimple(DrvID, Bloc{0x1B, 0, 0, 0, 0x03, 0});
}

bool ejecter(const std::string& DrvID)
{
    return commandeSimple(DrvID, Bloc{0x1B, 0, 0, 0, 0x02, 0});
}

bool verrouiller(const std::string& DrvID)
{
    return commandeSimple(DrvID, Bloc{0x1E, 0, 0, 0, 0x01, 0});
}

bool deverrouiller(const std::string& DrvID)
{
    return commandeSimple(DrvID, Bloc{0x1E, 0, 0, 0, 0x00, 0});
}

bool lirepagemode(const std::string& DrvID, int page, uint8_t* tampon, int longueur, bool dbd, bool courantes)
{
    // 08h in byte 1 asks for no block descriptors, which puts the page at byte 8, where the fixed
    // offsets of the callers expect it. 80h in byte 2 asks for the default values instead of the
    // current ones.
    Bloc b{0x5A, static_cast<uint8_t>(dbd ? 0x08 : 0x00),
           static_cast<uint8_t>(page | (courantes ? 0 : 0x80))};
    ecrire16(&b[7], longueur);
    return envoyer(DrvID, b, 10, false, kEntrant, tampon, longueur + 1, 5);
}

bool ecrirepagemode(const std::string& DrvID, uint8_t* tampon, int longueur)
{
    // 10h marks the data as standard mode pages; the save bit stays clear, so the drive is not
    // asked to keep them permanently.
    Bloc b{0x55, 0x10};
    ecrire16(&b[7], longueur);
    return envoyer(DrvID, b, 10, true, kSortant, tampon, longueur, 5);
}

bool lireconfiguration(const std::string& DrvID, int fonction, int rt, uint8_t* tampon, int longueur)
{
    Bloc b{0x46, static_cast<uint8_t>(rt)};
    ecrire16(&b[2], fonction);
    ecrire16(&b[7], longueur);
    return envoyer(DrvID, b, 10, false, kEntrant, tampon, longueur + 1, 10);
}

bool lireevenement(const std::string& DrvID, int classe, uint8_t* tampon, int longueur)
{
    // Only byte 8 of the block carries the length, so 300 is cut to 255 instead of wrapping to 44.
    longueur = std::clamp(longueur, 0, 255);
    Bloc b{0x4A, 0x01, 0, 0, static_cast<uint8_t>(classe)};
    b[8] = static_cast<uint8_t>(longueur);
    return envoyer(DrvID, b, 10, false, kEntrant, tampon, longueur, 5);
}

bool reglervitesse(const std::string& DrvID, int32_t lecture, int32_t ecriture, bool cav)
{
    Bloc b{0xBB, static_cast<uint8_t>(cav ? 1 : 0)};
    // Each speed has 16 bits in the block. Without the clamp 65536 would wrap to 0 instead of
    // asking for the maximum.
    ecrire16(&b[2], std::clamp(lecture, 0, 0xFFFF));
    ecrire16(&b[4], std::clamp(ecriture, 0, 0xFFFF));
    uint8_t aucun = 0;
    return envoyer(DrvID, b, 12, false, kSortant, &aucun, 0, 5);
}

bool disquepresent(const std::string& DrvID)
{
    const std::optional<uint8_t> media = etatMedia(DrvID);
    if (!media)
        return testerunite(DrvID);
    return testerbit(*media, 1);
}

int16_t tiroirouvert(const std::string& DrvID)
{
    if (testerunite(DrvID))
        return 0;
    const clsCDROM& c = cdromcommun();
    // Any failure other than a missing medium says nothing about the tray and counts as closed.
    if (c.LastASC() != 0x3A)
        return 0;
    if (c.LastASCQ() == 0x01)
        return 0;
    if (c.LastASCQ() == 0x02)
        return -1;
    // ASCQ 1 and 2 have named the tray's position by now; 0 leaves it open, and the media event
    // decides.
    if (c.LastASCQ() != 0x00)
        return 0;
    const std::optional<uint8_t> media = etatMedia(DrvID);
    if (!media)
        return -1;
    return testerbit(*media, 0) ? 1 : 0;
}

bool lireverrou(const std::string& DrvID)
{
    uint8_t page[33] = {};
    // A drive whose page cannot be read is reported as locked.
    if (!lirepagemode(DrvID, 0x2A, page, 32))
        return true;
    return testerbit(page[14], 1);
}

int16_t lireminuterieveille(const std::string& DrvID)
{
    uint8_t page[256] = {};
    // The result is not checked: an unfilled page gives 0, which GetInfo turns into -1, the
    // drive's own choice.
    lirepagemode(DrvID, 0x0D, page, 255);
    return page[11];
}

static int32_t minuterie(const std::string& DrvID, int octet)
{
    // 20 bytes are asked for and one is spare, as lirepagemode requires. The two callers pass 12
    // and 16, so the last 32-bit read ends at byte 19.
    uint8_t page[21] = {};
    if (!lirepagemode(DrvID, 0x1A, page, 20))
        return 0;
    return lire32(page + octet);
}

int32_t lireminuterieinactif(const std::string& DrvID)
{
    return minuterie(DrvID, 12);
}

int32_t lireminuterieattente(const std::string& DrvID)
{
    return minuterie(DrvID, 16);
}

bool testerbit(int32_t valeur, int n)
{
    // Only the low byte is tested, so `n` is meant to be 0 to 7.
    return clsCDROM::IsBitSet(valeur & 0xFF, n);
}

} // namespace modMMC
