// Everything the drive component can learn about one drive, gathered by
// GetInfo into read-only values kept until the next GetInfo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FL_DriveInfo
{
public:
    int32_t SpinDownTimerMS() const { return spinDownTimerMS_; } // -1: the drive's own choice
    int32_t StandbyTimer100MS() const { return standbyTimer100MS_; }
    int32_t IdleTimer100MS() const { return idleTimer100MS_; }
    int32_t PhysicalInterface() const
    {
        return physicalInterface_;
    } // 0 SCSI, 1 ATAPI, 2 IEEE 1394, 3 USB, 4 other
    bool DriveClosed() const { return driveClosed_; }
    bool DriveLocked() const { return driveLocked_; }
    bool DiscPresent() const { return discPresent_; }
    const std::string& Vendor() const { return vendor_; }     // 8 characters
    const std::string& Product() const { return product_; }   // 16 characters
    const std::string& Revision() const { return revision_; } // 4 characters
    bool AnalogAudioPlayback() const { return analogAudioPlayback_; }
    bool JitterEffectCorrection() const { return jitterEffectCorrection_; }
    bool Lockable() const { return lockable_; }
    int32_t BufferSizeKB() const { return bufferSizeKB_; }
    int32_t ReadSpeedMax() const { return readSpeedMax_; } // kilobytes per second
    int32_t WriteSpeedMax() const { return writeSpeedMax_; }
    int32_t ReadSpeedCur() const { return readSpeedCur_; }
    int32_t WriteSpeedCur() const { return writeSpeedCur_; }
    int32_t ReadCapabilities() const { return readCapabilities_; }
    int32_t WriteCapabilities() const { return writeCapabilities_; }
    int16_t HostAdapter() const { return hostAdapter_; }
    int16_t Target() const { return target_; }
    int32_t LoadingMechanism() const
    {
        return loadingMechanism_;
    } // 0 caddy, 1 tray, 2 pop-up, 3 changer, 4 other

    std::vector<int16_t> GetReadSpeeds(const std::string& DriveID);
    // Without their CAV mark; empty when the drive cannot tell.
    std::vector<int16_t> GetWriteSpeeds(const std::string& DriveID);
    // False when a step cannot be done (the drive's SCSI address cannot be
    // read); the values filled until then stay.
    bool GetInfo(const std::string& DriveID);

private:
    void lireCapacites(const std::string& DrvID);

    int32_t spinDownTimerMS_ = 0;
    int32_t standbyTimer100MS_ = 0;
    int32_t idleTimer100MS_ = 0;
    int32_t physicalInterface_ = 0;
    bool driveClosed_ = false;
    bool driveLocked_ = false;
    bool discPresent_ = false;
    std::string vendor_;
    std::string product_;
    std::string revision_;
    bool analogAudioPlayback_ = false;
    bool jitterEffectCorrection_ = false;
    bool lockable_ = false;
    int32_t bufferSizeKB_ = 0;
    int32_t readSpeedMax_ = 0;
    int32_t writeSpeedMax_ = 0;
    int32_t readSpeedCur_ = 0;
    int32_t writeSpeedCur_ = 0;
    int32_t readCapabilities_ = 0;
    int32_t writeCapabilities_ = 0;
    int16_t hostAdapter_ = 0;
    int16_t target_ = 0;
    int32_t loadingMechanism_ = 0;
};
