// The drive component's outside face: interface choice, the list of CD and
// DVD drives, letters and ids, tray, lock and speeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FL_Manager
{
public:
    bool Init(bool blnForceASPI);
    void Goodbye();
    // The CD and DVD letters in order, then one empty entry.
    std::vector<std::string> GetCDVDROMs();
    // Speeds in kilobytes per second. False, with nothing sent, when the
    // drive's write speeds cannot be read.
    bool SetCDRomSpeed(const std::string& DriveID, int32_t ReadSpeed, int32_t WriteSpeed);
    bool ASPISupport();
    bool SPTISupport();
    int16_t CurrentInterface();
    bool IsCDVDDrive(const std::string& lettre);
    std::string DrvChr2DrvID(const std::string& lettre);
    std::string DrvID2DrvChr(const std::string& DrvID);
    bool TestUnitReady(const std::string& DrvID);
    bool LoadDrive(const std::string& DrvID);
    bool UnLoadDrive(const std::string& DrvID);
    bool LockDrive(const std::string& DrvID);
    bool UnLockDrive(const std::string& DrvID);
};
