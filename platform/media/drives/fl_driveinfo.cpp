/*
 * Fills an FL_DriveInfo from one drive and builds its speed lists. GetInfo first needs the drive's
 * address from the shared clsCDROM, then takes names, disc and tray state and timers, and ends
 * with lireCapacites, which joins GET CONFIGURATION replies and the capabilities page into two bit
 * masks. The fields are overwritten one at a time, so a GetInfo that stops early keeps older
 * values in the rest. The two speed list methods ask the drive directly and change no field.
 */
#include "platform/media/drives/fl_driveinfo.h"

#include "platform/media/drives/clscdrom.h"
#include "platform/media/drives/fl_manager.h"
#include "platform/media/drives/modmmc.h"

#include <array>

namespace
{

// The inactivity timer multipliers, in milliseconds; 0 leaves the choice to the drive.
constexpr std::array<int32_t, 16> kVeille = {-1,    125,   250,   500,    1000,   2000,   4000,   8000,
                                             16000, 32000, 60000, 120000, 240000, 480000, 960000, 1920000};

// A GET CONFIGURATION reply (RT 2) for one feature: byte 9 is the low byte
// of the feature code returned, byte 12 its first own byte.
struct Fonction {
    // One byte longer than the 15 asked for, since lireconfiguration passes longueur + 1 as the
    // buffer size. It starts zeroed, so a reply without the feature reads as absent with its bits
    // clear.
    std::array<uint8_t, 16> reponse{};
    bool presente(int code) const { return reponse[9] == (code & 0xFF); }
    bool bit12(int n) const { return (reponse[12] >> n) & 1; }
};

Fonction lireFonction(const std::string& DrvID, int code)
{
    Fonction f;
    modMMC::lireconfiguration(DrvID, code, 2, f.reponse.data(), 15);
    return f;
}

int32_t bits(std::initializer_list<bool> drapeaux)
{
    // The first flag lands in bit 0 and each next one a bit higher: {true, false, true} gives 1 +
    // 4 = 5. The order of the lists in lireCapacites is therefore the layout of the masks;
    // inserting a flag in the middle would shift those after it.
    int32_t valeur = 0;
    int n = 0;
    for (bool d : drapeaux)
        valeur |= static_cast<int32_t>(d) << n++;
    return valeur;
}

} // namespace

bool FL_DriveInfo::GetInfo(const std::string& DriveID)
{
    clsCDROM& cd = cdromcommun();
    const std::string lettre = FL_Manager().DrvID2DrvChr(DriveID);
    const std::string adresse = cd.HAIDFromDrvChr(lettre);
    if (adresse.empty())
        return false;
    // The first character of the address is the adapter and the last is the target. Going through
    // uint8_t keeps a value above 127 from turning negative in the 16-bit field.
    hostAdapter_ = static_cast<uint8_t>(adresse.front());
    const std::string adresseCible = cd.HAIDFromDrvChr(lettre);
    if (adresseCible.empty())
        return false;
    target_ = static_cast<uint8_t>(adresseCible.back());

    vendor_ = cd.CDROMGetName(DriveID, 1);
    product_ = cd.CDROMGetName(DriveID, 2);
    revision_ = cd.CDROMGetName(DriveID, 4);
    discPresent_ = modMMC::disquepresent(DriveID);
    // tiroirouvert has two results for an open tray, -1 and 1, so the test is against 0.
    driveClosed_ = modMMC::tiroirouvert(DriveID) == 0;
    driveLocked_ = modMMC::lireverrou(DriveID);
    idleTimer100MS_ = modMMC::lireminuterieinactif(DriveID);
    standbyTimer100MS_ = modMMC::lireminuterieattente(DriveID);
    const int16_t veille = modMMC::lireminuterieveille(DriveID);
    // The drive's byte is the index: 10 gives 60000 ms, while 16 is past the table and leaves the
    // earlier value in place.
    if (veille >= 0 && veille < static_cast<int>(kVeille.size()))
        spinDownTimerMS_ = kVeille[static_cast<std::size_t>(veille)];
    lireCapacites(DriveID);
    return true;
}

void FL_DriveInfo::lireCapacites(const std::string& DrvID)
{
    const Fonction lectureCD = lireFonction(DrvID, 0x001E);
    const Fonction dvdPlusRW = lireFonction(DrvID, 0x002A);
    const Fonction dvdPlusR = lireFonction(DrvID, 0x002B);
    const Fonction dvdMoinsRW = lireFonction(DrvID, 0x002F);
    const Fonction dvdPlusR2 = lireFonction(DrvID, 0x003B);
    const Fonction mrw = lireFonction(DrvID, 0x0028);
    // This call also sends trial MODE SELECT commands, so GetInfo does more than read from the
    // drive.
    const modMMC::CapacitesLecteur c = modMMC::lirecapacites(DrvID);

    analogAudioPlayback_ = c.lectureAudio;
    bufferSizeKB_ = c.tamponKo;
    jitterEffectCorrection_ = c.fluxCDDAExact;
    loadingMechanism_ = c.chargement;
    physicalInterface_ = c.interfacePhysique;
    lockable_ = c.verrouillable;
    readSpeedMax_ = c.vitesses.lectureMax;
    writeSpeedMax_ = c.vitesses.ecritureMax;
    readSpeedCur_ = c.vitesses.lectureCourante;
    writeSpeedCur_ = c.vitesses.ecritureCourante;

    // Bits 0 to 14 come from the capabilities page, bit 15 from the CD-Text bit of feature 1Eh,
    // and bits 16 to 19 from the mere presence of a feature.
    readCapabilities_ = bits({c.lectureCDR,
                              c.lectureCDRW,
                              c.lectureDVDR,
                              c.lectureDVDRAM,
                              c.lectureDVDROM,
                              c.pointeursC2,
                              c.commandesCDDA,
                              c.codeBarres,
                              c.isrc,
                              c.mode2Forme1,
                              c.mode2Forme2,
                              c.multisession,
                              c.sousCanalRW,
                              c.sousCanalRWCorrige,
                              c.sousCanalPWIntro,
                              lectureCD.bit12(0),
                              dvdPlusRW.presente(0x2A),
                              dvdPlusR.presente(0x2B),
                              dvdPlusR2.presente(0x3B),
                              mrw.presente(0x28)});
    // Bits 6 to 13 are the trial writes, in pairs of real then test mode. DVD-RW is taken from bit
    // 1 because feature 2Fh keeps it there, unlike the bit 0 used for the others.
    writeCapabilities_ =
        bits({c.ecritureCDR, c.ecritureCDRW, c.ecritureDVDR, c.ecritureDVDRAM, c.ecritureTest,
              c.protectionSousAlimentation, c.pisteUnique, c.pisteUniqueTest, c.sessionUnique,
              c.sessionUniqueTest, c.brut16, c.brut16Test, c.brut96, c.brut96Test, dvdPlusRW.bit12(0),
              dvdPlusR.bit12(0), dvdMoinsRW.bit12(1), dvdPlusR2.bit12(0), mrw.bit12(0)});
}

std::vector<int16_t> FL_DriveInfo::GetReadSpeeds(const std::string& DriveID)
{
    // pasdevitesse stops short of the maximum, which is added last. A maximum of 0 gives the list
    // {0}, not an empty one.
    std::vector<int16_t> liste = modMMC::pasdevitesse(modMMC::lirevitesses(DriveID).lectureMax);
    liste.push_back(modMMC::lirevitesses(DriveID).lectureMax);
    return liste;
}

std::vector<int16_t> FL_DriveInfo::GetWriteSpeeds(const std::string& DriveID)
{
    std::vector<int16_t> liste;
    modMMC::lirevitessesecriture(DriveID, liste);
    // Bit 15 is the CAV mark: a marked 7056 is stored as 9B90h and comes out as 1B90h.
    for (int16_t& v : liste)
        v = static_cast<int16_t>(v & 0x7FFF);
    return liste;
}
