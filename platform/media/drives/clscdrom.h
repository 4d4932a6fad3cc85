// Sends SCSI command blocks to CD and DVD drives and keeps the sense data of
// the last command that reached a drive.
//
// A drive is named by its drive id: on Linux the drive letter itself (only
// its first character counts). Linux has one pass-through interface, number
// 2; the first interface of the component's other systems (1) is never
// available here. Booleans answer true for success; nothing throws.
#pragma once

#include "platform/media/drives/transportscsi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class clsCDROM
{
public:
    // Direction of a command's data.
    static constexpr int kDonneesEntrantes = 8;  // from the drive
    static constexpr int kDonneesSortantes = 16; // to the drive

    explicit clsCDROM(std::unique_ptr<lecteursoptiques::TransportScsi> transport);
    ~clsCDROM();

    // The drive's INQUIRY texts: bit 0 of `flags` the vendor (8 characters),
    // bit 1 the product (16), bit 2 the revision (4), joined in that order.
    std::string CDROMGetName(const std::string& strDrvID, int flags);
    bool IsCDROM(const std::string& strDrv);
    int16_t LastSK() const { return lastSK_; }
    int16_t LastASC() const { return lastASC_; }
    int16_t LastASCQ() const { return lastASCQ_; }
    bool ChooseInterface(bool ForceASPI);
    int32_t CurrentInterface() const { return 2; }
    bool InterfaceAvailable(int32_t I);
    // Sends the first CmdLen bytes of cmd. WFE waits without a time limit;
    // a Timeout of 0 stands for 10 seconds.
    bool ExecCMD(const std::string& DrvID, const uint8_t* cmd, int CmdLen, bool WFE, int32_t eDir,
                 uint8_t* BufPtr, int32_t buflen, int16_t Timeout);
    std::string DrvIDFromDrvChr(const std::string& strDrv) const;
    std::string DrvChrFromDrvID(const std::string& strDrvID) const;
    // Two characters whose codes are the SCSI port and the target id of the
    // drive; empty when its address cannot be read.
    std::string HAIDFromDrvChr(const std::string& strDrv);
    // Closes the drives; the next command opens them again.
    void Goodbye();

    static bool IsBitSet(int InByte, int Bit);
    static int32_t MSF2LBA(int32_t mins, int32_t secs, int32_t Frames, bool positive);
    static std::string LBA2MSF(int32_t LBA);
    static int32_t RShift(int32_t lThis, int32_t lBits);
    static int32_t LShift(int32_t lThis, int32_t lBits);

    lecteursoptiques::TransportScsi& transport() { return *transport_; }

    // The one instance the component works on, made on first use.
    static clsCDROM& commun();
    // Puts a fresh shared instance over another transport (tests).
    static void remplacerCommun(std::unique_ptr<lecteursoptiques::TransportScsi> transport);

private:
    bool testerspti();
    lecteursoptiques::PeripheriqueScsi* ouvrirlecteur(const std::string& lettre);

    std::unique_ptr<lecteursoptiques::TransportScsi> transport_;
    std::array<std::unique_ptr<lecteursoptiques::PeripheriqueScsi>, 26> peripheriques_;
    bool tableOuverte_ = false;
    int16_t lastSK_ = 0;
    int16_t lastASC_ = 0;
    int16_t lastASCQ_ = 0;
};

// The shared instance.
inline clsCDROM& cdromcommun()
{
    return clsCDROM::commun();
}
