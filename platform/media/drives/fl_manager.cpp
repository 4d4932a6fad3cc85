/*
 * Forwards the component's public calls: interface choice, letters and ids go to the shared
 * clsCDROM, while ready, tray, lock and speed commands go to modMMC. FL_Manager holds no state of
 * its own, so a temporary FL_Manager() works on the same shared object as a long-lived one.
 */
#include "platform/media/drives/fl_manager.h"

#include "platform/media/drives/clscdrom.h"
#include "platform/media/drives/modmmc.h"

#include <algorithm>

namespace
{

std::string racine(const std::string& lettre)
{
    // "D", "D:" and "D:\" all become "D:"; an empty string becomes ":".
    return lettre.substr(0, 1) + ":";
}

} // namespace

bool FL_Manager::Init(bool blnForceASPI)
{
    return cdromcommun().ChooseInterface(blnForceASPI);
}

void FL_Manager::Goodbye()
{
    cdromcommun().Goodbye();
}

std::vector<std::string> FL_Manager::GetCDVDROMs()
{
    std::vector<std::string> liste;
    for (char l = 'A'; l <= 'Z'; ++l)
        if (cdromcommun().IsCDROM(std::string(1, l) + ":"))
            liste.emplace_back(1, l);
    liste.emplace_back();
    return liste;
}

bool FL_Manager::SetCDRomSpeed(const std::string& DriveID, int32_t ReadSpeed, int32_t WriteSpeed)
{
    // The result is not used: the call gives a drive that is becoming ready time to get there
    // before its page is read.
    modMMC::testerunite(DriveID);
    std::vector<int16_t> vitesses;
    modMMC::lirevitessesecriture(DriveID, vitesses);
    if (vitesses.empty())
        return false;
    // A marked entry is negative as int16_t, so the mark is masked off before comparing. The first
    // match decides the rotation; a speed that is not listed is still sent, with cav false.
    const auto trouvee =
        std::find_if(vitesses.begin(), vitesses.end(), [&](int16_t v) { return (v & 0x7FFF) == WriteSpeed; });
    const bool cav = trouvee != vitesses.end() && (static_cast<uint16_t>(*trouvee) & modMMC::kVitesseCAV);
    return modMMC::reglervitesse(DriveID, ReadSpeed, WriteSpeed, cav);
}

bool FL_Manager::ASPISupport()
{
    return cdromcommun().InterfaceAvailable(1);
}

bool FL_Manager::SPTISupport()
{
    return cdromcommun().InterfaceAvailable(2);
}

int16_t FL_Manager::CurrentInterface()
{
    return static_cast<int16_t>(cdromcommun().CurrentInterface());
}

bool FL_Manager::IsCDVDDrive(const std::string& lettre)
{
    return cdromcommun().IsCDROM(racine(lettre));
}

std::string FL_Manager::DrvChr2DrvID(const std::string& lettre)
{
    return cdromcommun().DrvIDFromDrvChr(racine(lettre));
}

std::string FL_Manager::DrvID2DrvChr(const std::string& DrvID)
{
    return cdromcommun().DrvChrFromDrvID(DrvID);
}

bool FL_Manager::TestUnitReady(const std::string& DrvID)
{
    return modMMC::testerunite(DrvID);
}

bool FL_Manager::LoadDrive(const std::string& DrvID)
{
    return modMMC::fermertiroir(DrvID);
}

bool FL_Manager::UnLoadDrive(const std::string& DrvID)
{
    return modMMC::ejecter(DrvID);
}

bool FL_Manager::LockDrive(const std::string& DrvID)
{
    return modMMC::verrouiller(DrvID);
}

bool FL_Manager::UnLockDrive(const std::string& DrvID)
{
    return modMMC::deverrouiller(DrvID);
}
