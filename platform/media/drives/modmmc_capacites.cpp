// The capability report and the speed lists, from the MM capabilities page
// (2Ah), trial writes of the write parameters page (05h) and the core feature.
#include "platform/media/drives/modmmc.h"

#include "platform/media/drives/modmmc_commun.h"

#include <algorithm>

using namespace modMMC::detail;

namespace modMMC
{

namespace
{

constexpr int kPageCapacites = 0x2A;
constexpr int kPageEcriture = 0x05;

// Bit 0 is the lowest bit of the byte.
bool bit(uint8_t octet, int n)
{
    return (octet >> n) & 1;
}

// Descriptor speeds, then the maximum.
void listeDescripteurs(const uint8_t* page, int tailleReponse, int n, int16_t maximum,
                       std::vector<int16_t>& liste, lecteursoptiques::TransportScsi& transport)
{
    // A count that claims more descriptors than the reply holds stops at the reply's end.
    n = std::min(n, std::max(0, (tailleReponse - 40) / 4));
    liste.clear();
    for (int i = 0; i < n; ++i) {
        const uint8_t* d = page + 40 + 4 * i;
        // Bytes 2 and 3 of a descriptor are the speed. Its top bit is cleared first so that bit 15
        // carries nothing but the CAV mark set below.
        int32_t vitesse = lire16(d + 2) & 0x7FFF;
        // The low three bits of byte 1 are the rotation control; any value but 0 is taken as CAV.
        if (d[1] & 0x07)
            vitesse |= kVitesseCAV;
        liste.push_back(static_cast<int16_t>(vitesse));
        transport.ceder();
    }
    // Added even when a descriptor already gave the same speed, so the list is never empty and may
    // hold duplicates.
    liste.push_back(maximum);
}

void listeParPas(int16_t maximum, std::vector<int16_t>& liste)
{
    // The cast keeps a maximum above 32767, negative as int16_t, out of this branch. Below 176,
    // less than CD base speed, the list is the single entry 0.
    if (static_cast<uint16_t>(maximum) < 176) {
        liste.assign(1, 0);
        return;
    }
    liste = pasdevitesse(maximum);
    liste.push_back(maximum);
}

int chargementDe(uint8_t octet)
{
    // The mechanism type is in the top three bits: 23h >> 5 is 1, a tray. Types 4 and 5 are the
    // two kinds of changer; 3, 6 and 7 fall to "other".
    switch (octet >> 5) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
    case 5:
        return 3;
    default:
        return 4;
    }
}

int interfaceDe(int32_t norme)
{
    // The codes are those of the core feature: 2 is ATAPI and 7 serial ATAPI, and 3, 4 and 6 are
    // versions of IEEE 1394. The 0 of an unfilled reply gives 4, which sends lireinterface to its
    // second method.
    switch (norme) {
    case 1:
        return 0;
    case 2:
    case 7:
        return 1;
    case 3:
    case 4:
    case 6:
        return 2;
    case 8:
        return 3;
    default:
        return 4;
    }
}

// Offsets count from the start of the reply, whose header takes 8 bytes, so p[10] is byte 2 of the
// page. This holds only for a reply without block descriptors, and p must reach byte 15.
void lireBitsPage(const uint8_t* p, CapacitesLecteur& c)
{
    c.lectureCDR = bit(p[10], 0);
    c.lectureCDRW = bit(p[10], 1);
    c.lectureDVDROM = bit(p[10], 3);
    c.lectureDVDR = bit(p[10], 4);
    c.lectureDVDRAM = bit(p[10], 5);
    c.ecritureCDR = bit(p[11], 0);
    c.ecritureCDRW = bit(p[11], 1);
    c.ecritureTest = bit(p[11], 2);
    c.ecritureDVDR = bit(p[11], 4);
    c.ecritureDVDRAM = bit(p[11], 5);
    c.mode2Forme1 = bit(p[12], 4);
    c.mode2Forme2 = bit(p[12], 5);
    c.multisession = bit(p[12], 6);
    c.protectionSousAlimentation = bit(p[12], 7);
    c.commandesCDDA = bit(p[13], 0);
    c.sousCanalRW = bit(p[13], 2);
    c.sousCanalRWCorrige = bit(p[13], 3);
    c.pointeursC2 = bit(p[13], 4);
    c.isrc = bit(p[13], 5);
    c.upc = bit(p[13], 6);
    c.codeBarres = bit(p[13], 7);
    c.sousCanalPWIntro = bit(p[15], 5);
}

// The write parameters page as the drive holds it, to be written back after
// the trial writes: the header's mode data length, medium type and device
// bytes are reserved in MODE SELECT, and the page's saveable bit must be clear.
std::vector<uint8_t> sauverPageEcriture(const std::string& DrvID)
{
    uint8_t reponse[256] = {};
    if (!lirepagemode(DrvID, kPageEcriture, reponse, 255))
        return {};
    // The length field leaves out its own two bytes. The cap at 255, the number of bytes asked
    // for, keeps a larger claim from reaching past the reply.
    const int taille = std::min(lire16(reponse) + 2, 255);
    // Bytes 6 and 7 give the size of any block descriptors, which lie between the header and the
    // page.
    const int debutPage = 8 + lire16(reponse + 6);
    // The length is compared first because debutPage comes from the reply and may lie beyond the
    // buffer. The mask drops the saveable bit, so 85h is still recognized as page 05h.
    if (taille <= debutPage || (reponse[debutPage] & 0x3F) != kPageEcriture)
        return {};
    std::vector<uint8_t> liste(reponse, reponse + taille);
    // Stops before bytes 6 and 7, because the descriptor length must go on matching the
    // descriptors that stay in the list.
    std::fill(liste.begin(), liste.begin() + 6, 0);
    liste[debutPage] &= 0x7F;
    return liste;
}

void essaisEcriture(const std::string& DrvID, CapacitesLecteur& c)
{
    struct Essai {
        int type, bloc;
        bool CapacitesLecteur::*accepte;
        bool CapacitesLecteur::*accepteEssai;
    };
    // Write type and block type pairs: track at once, session at once, then raw with 16 and with
    // 96 bytes of subchannel data. The member pointers name the fields that receive the answers
    // without and with test mode.
    static constexpr Essai essais[] = {
        {1, 0, &CapacitesLecteur::pisteUnique, &CapacitesLecteur::pisteUniqueTest},
        {2, 8, &CapacitesLecteur::sessionUnique, &CapacitesLecteur::sessionUniqueTest},
        {3, 1, &CapacitesLecteur::brut16, &CapacitesLecteur::brut16Test},
        {3, 3, &CapacitesLecteur::brut96, &CapacitesLecteur::brut96Test},
    };
    // Setting the parameters records nothing on a disc; a mode counts as supported when the drive
    // accepts the page. Each accepted trial replaces the drive's write parameters, so the caller
    // saves them beforehand.
    for (const Essai& e : essais) {
        c.*e.accepte = essayermodeecriture(DrvID, false, false, 150, e.type, 0, e.bloc, false);
        c.*e.accepteEssai = essayermodeecriture(DrvID, true, false, 150, e.type, 0, e.bloc, false);
    }
}

} // namespace

std::vector<int16_t> pasdevitesse(int16_t maximum)
{
    // For 7056, x is 40 and the loop runs to 40 / 4 - 1 = 9, giving 708 to 6372. Both callers
    // append the maximum themselves. The unsigned cast lets a maximum above 32767 divide as a
    // positive number.
    const int x = static_cast<uint16_t>(maximum) / 176;
    std::vector<int16_t> pas;
    for (int k = 1; k <= x / 4 - 1; ++k)
        pas.push_back(static_cast<int16_t>(4 * k * 177));
    return pas;
}

VitessesLecteur lirevitesses(const std::string& DrvID)
{
    uint8_t p[33] = {};
    // The result is not checked: without a reply the four speeds are 0. Speeds above 32767 come
    // out negative, so 35200 becomes -30336; casting back to uint16_t restores them.
    lirepagemode(DrvID, kPageCapacites, p, 32);
    VitessesLecteur v;
    v.lectureMax = static_cast<int16_t>(lire16(p + 16));
    v.ecritureMax = static_cast<int16_t>(lire16(p + 26));
    v.lectureCourante = static_cast<int16_t>(lire16(p + 22));
    v.ecritureCourante = static_cast<int16_t>(lire16(p + 28));
    return v;
}

bool lirevitessesecriture(const std::string& DrvID, std::vector<int16_t>& liste)
{
    // The first read serves to learn the length L; the second fetches the whole reply, L + 2
    // bytes, into a buffer with the one spare byte lirepagemode needs.
    std::vector<uint8_t> p(513, 0);
    if (!lirepagemode(DrvID, kPageCapacites, p.data(), 512))
        return false;
    const int L = lire16(p.data());
    p.assign(static_cast<std::size_t>(L) + 3, 0);
    if (!lirepagemode(DrvID, kPageCapacites, p.data(), L + 2))
        return false;
    // The descriptor count is at bytes 38 and 39. With L = 38 the reply ends right there and has
    // no room for a descriptor, so the list is built from steps instead.
    const int n = L > 38 ? lire16(p.data() + 38) : 0;
    const int16_t maximum = lirevitesses(DrvID).ecritureMax;
    if (n >= 1)
        listeDescripteurs(p.data(), L + 2, n, maximum, liste, cdromcommun().transport());
    else
        listeParPas(maximum, liste);
    return true;
}

// Builds a MODE SELECT list of an 8-byte header and the write parameters page, and returns whether
// the drive accepted it. The drive keeps accepted values, so callers that only want to test a mode
// must put the old page back.
bool essayermodeecriture(const std::string& DrvID, bool essai, bool bufe, int pauseAudio, int typeEcriture,
                         int modePiste, int typeBloc, bool multisession)
{
    uint8_t liste[60] = {};
    liste[1] = 0x3A;
    liste[8] = kPageEcriture;
    // The page length leaves out the page's first two bytes: 8 + 2 + 50 makes the 60 bytes sent.
    liste[9] = 0x32;
    // The write type takes the low bits, 10h is test mode and 40h buffer underrun protection: type
    // 1 in test mode gives 11h.
    liste[10] = static_cast<uint8_t>(typeEcriture | (essai ? 0x10 : 0) | (bufe ? 0x40 : 0));
    liste[11] = static_cast<uint8_t>(modePiste | (multisession ? 0xC0 : 0));
    liste[12] = static_cast<uint8_t>(typeBloc);
    // Bytes 14 and 15 of the page hold the audio pause in blocks; the 150 of the trial writes is
    // two seconds.
    ecrire16(liste + 22, pauseAudio);
    return ecrirepagemode(DrvID, liste, 60);
}

int32_t lireinterface(const std::string& DrvID)
{
    uint8_t reponse[16] = {};
    lireconfiguration(DrvID, 0x0001, 2, reponse, 15);
    const int32_t resultat = interfaceDe(lire32(reponse + 12));
    // Only "other" goes on to the INQUIRY, where a zero in byte 5 is taken as ATAPI. If that fails
    // too, the answer remains 4.
    if (resultat != 4)
        return resultat;
    const Bloc inquiry{0x12, 0, 0, 0, 0x38, 0};
    uint8_t identite[57] = {};
    if (envoyer(DrvID, inquiry, 10, false, clsCDROM::kDonneesEntrantes, identite, sizeof identite, 10) &&
        identite[5] == 0)
        return 1;
    return resultat;
}

CapacitesLecteur lirecapacites(const std::string& DrvID)
{
    uint8_t p[33] = {};
    // The result is not checked: if the page cannot be read, p stays zeroed and the flags taken
    // from it are false.
    lirepagemode(DrvID, kPageCapacites, p, 32);
    CapacitesLecteur c;
    lireBitsPage(p, c);

    // The trial writes change the drive's write parameters: put them back.
    std::vector<uint8_t> sauvee = sauverPageEcriture(DrvID);
    // Must stay between saving and writing back: a page saved after the trials would hold the last
    // accepted trial. An empty `sauvee` means no usable page was read, and nothing is sent back.
    essaisEcriture(DrvID, c);
    if (!sauvee.empty())
        ecrirepagemode(DrvID, sauvee.data(), static_cast<int>(sauvee.size()));

    // Reads the capabilities page again, so the speeds come from a later reply than the flags.
    c.vitesses = lirevitesses(DrvID);
    c.interfacePhysique = lireinterface(DrvID);
    c.verrouillable = bit(p[14], 0);
    c.lectureAudio = bit(p[12], 0);
    c.fluxCDDAExact = bit(p[13], 1);
    c.tamponKo = lire16(p + 20);
    c.chargement = chargementDe(p[14]);
    return c;
}

} // namespace modMMC
