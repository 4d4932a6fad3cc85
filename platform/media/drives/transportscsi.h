// What the drive component needs of the system: the optical drives and their
// letters, a device opened on a drive that carries SCSI command blocks, and
// the waits between commands. The system's own transport goes through
// libcdio; tests put a scripted one in its place (clsCDROM::remplacerCommun).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lecteursoptiques
{

// One command block with its data buffer.
struct CommandeScsi {
    std::array<uint8_t, 16> cdb{};
    int longueur = 0;         // bytes of cdb sent: 6, 10 or 12
    bool versLecteur = false; // data go to the drive (else from it)
    uint8_t* tampon = nullptr;
    int taille = 0; // bytes in tampon
    int delaiSecondes = 10;
};

struct ResultatScsi {
    bool transmis = false;           // the system carried the command to the drive
    bool reussi = false;             // and the drive completed it without error
    std::array<uint8_t, 32> sense{}; // fixed-format sense data, zero when none
};

// Host adapter (port) and target id of a drive.
struct AdresseScsi {
    int port = 0;
    int cible = 0;
};

// A drive opened for commands.
class PeripheriqueScsi
{
public:
    virtual ~PeripheriqueScsi() = default;
    virtual ResultatScsi executer(const CommandeScsi& commande) = 0;
    virtual std::optional<AdresseScsi> adresse() = 0;
};

// A CD or DVD drive and the letter that names it.
struct LecteurOptique {
    char lettre = 0;    // upper case
    std::string chemin; // "/dev/sr0"
};

class TransportScsi
{
public:
    virtual ~TransportScsi() = default;
    // The optical drives, in the order of their letters.
    virtual std::vector<LecteurOptique> lecteurs() = 0;
    // The device of a drive, or null when it cannot be opened.
    virtual std::unique_ptr<PeripheriqueScsi> ouvrir(const std::string& chemin) = 0;
    // Lets waiting events run.
    virtual void ceder() = 0;
    virtual void dormir(int millisecondes) = 0;
};

// The system's transport: drives from the drive table, commands through libcdio.
std::unique_ptr<TransportScsi> transportSysteme();

} // namespace lecteursoptiques
