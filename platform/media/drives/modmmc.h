// Drive operations as SCSI MultiMedia Commands, sent through the shared
// clsCDROM. Every routine names its drive by the drive id; Booleans are true
// for success. Replies are read from buffers that start zeroed, so a short
// reply leaves the rest 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace modMMC
{

// Plain commands.
bool testerunite(const std::string& DrvID); // waits for a drive becoming ready
bool fermertiroir(const std::string& DrvID);
bool ejecter(const std::string& DrvID);
bool verrouiller(const std::string& DrvID);
bool deverrouiller(const std::string& DrvID);

// MODE SENSE(10) into `tampon`, which holds longueur + 1 bytes.
bool lirepagemode(const std::string& DrvID, int page, uint8_t* tampon, int longueur, bool dbd = true,
                  bool courantes = true);
// MODE SELECT(10) of a parameter list of `longueur` bytes.
bool ecrirepagemode(const std::string& DrvID, uint8_t* tampon, int longueur);
// GET CONFIGURATION into `tampon`, which holds longueur + 1 bytes.
bool lireconfiguration(const std::string& DrvID, int fonction, int rt, uint8_t* tampon, int longueur);
// GET EVENT STATUS NOTIFICATION (polled) into `tampon` of `longueur` bytes (at most 255).
bool lireevenement(const std::string& DrvID, int classe, uint8_t* tampon, int longueur);
// SET CD SPEED in kilobytes per second; 65535 or more asks for the maximum.
bool reglervitesse(const std::string& DrvID, int32_t lecture, int32_t ecriture, bool cav);

// Drive state.
bool disquepresent(const std::string& DrvID);
// 0 closed (or ready); -1 open by the sense codes or when the event status
// cannot tell; 1 open by the event status.
int16_t tiroirouvert(const std::string& DrvID);
bool lireverrou(const std::string& DrvID);
int16_t lireminuterieveille(const std::string& DrvID);  // the CD page's inactivity byte
int32_t lireminuterieinactif(const std::string& DrvID); // 100-millisecond units
int32_t lireminuterieattente(const std::string& DrvID);
bool testerbit(int32_t valeur, int n);

// Capabilities and speeds.
struct VitessesLecteur {
    int16_t lectureMax = 0;
    int16_t ecritureMax = 0;
    int16_t lectureCourante = 0;
    int16_t ecritureCourante = 0;
};

struct CapacitesLecteur {
    // read
    bool lectureCDR = false, lectureCDRW = false, lectureDVDR = false, lectureDVDROM = false,
         lectureDVDRAM = false, sousCanalRW = false, sousCanalRWCorrige = false, sousCanalPWIntro = false,
         pointeursC2 = false, isrc = false, upc = false, codeBarres = false, mode2Forme1 = false,
         mode2Forme2 = false, multisession = false, commandesCDDA = false;
    // write
    bool ecritureCDR = false, ecritureCDRW = false, ecritureDVDR = false, ecritureDVDRAM = false,
         ecritureTest = false, protectionSousAlimentation = false;
    // trial writes the drive accepted
    bool brut96 = false, brut16 = false, sessionUnique = false, pisteUnique = false, brut96Test = false,
         brut16Test = false, sessionUniqueTest = false, pisteUniqueTest = false;
    VitessesLecteur vitesses;
    bool lectureAudio = false;
    bool fluxCDDAExact = false;
    int32_t tamponKo = 0;
    bool verrouillable = false;
    int32_t chargement = 0;        // 0 caddy, 1 tray, 2 pop-up, 3 changer, 4 other
    int32_t interfacePhysique = 0; // 0 SCSI, 1 ATAPI, 2 IEEE 1394, 3 USB, 4 other
};

// A speed list entry with this bit set is a CAV write speed.
constexpr uint16_t kVitesseCAV = 0x8000;

VitessesLecteur lirevitesses(const std::string& DrvID);
// One speed per step of four times the CD base speed (counted at 177
// kilobytes per second) below `maximum`.
std::vector<int16_t> pasdevitesse(int16_t maximum);
// The write speeds the drive offers, then its maximum; false (and the list
// untouched) when the capabilities page cannot be read.
bool lirevitessesecriture(const std::string& DrvID, std::vector<int16_t>& liste);
bool essayermodeecriture(const std::string& DrvID, bool essai, bool bufe, int pauseAudio, int typeEcriture,
                         int modePiste, int typeBloc, bool multisession);
int32_t lireinterface(const std::string& DrvID);
// Leaves the drive's write parameters as they were.
CapacitesLecteur lirecapacites(const std::string& DrvID);

} // namespace modMMC
