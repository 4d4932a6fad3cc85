/*
 * Finds the optical drives of a Linux system, gives each a drive letter and sends them MMC
 * commands through libcdio. transportSysteme() supplies the transport; its lecteurs() matches the
 * known volumes with the /dev/sr* devices, and ouvrir() turns a device path into an object that
 * owns the libcdio handle. That object runs commands and converts the library's return code and
 * sense data into a ResultatScsi.
 */
#include "platform/media/drives/transportcdio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cdio/cdio.h>
#include <cdio/mmc.h>
#include <cstring>

namespace lecteursoptiques
{

// Volumes keep their letters, and optical devices without one get the letters after the highest in
// use. With C, D on /dev/sr0 and E, a second drive /dev/sr1 becomes F. Paths are compared as text,
// so both lists must hold resolved paths.
std::vector<LecteurOptique> lettresOptiques(const std::vector<chemins::Lecteur>& volumes,
                                            const std::vector<std::string>& optiques)
{
    std::vector<LecteurOptique> out;
    // Starting from C makes D the lowest letter that can be handed out, even when there are no
    // volumes.
    char derniere = 'C';
    for (const chemins::Lecteur& v : volumes) {
        derniere = std::max(derniere, v.lettre);
        if (std::find(optiques.begin(), optiques.end(), v.peripherique) != optiques.end())
            out.push_back({v.lettre, v.peripherique});
    }
    for (const std::string& chemin : optiques) {
        const bool monte =
            std::any_of(out.begin(), out.end(), [&](const LecteurOptique& l) { return l.chemin == chemin; });
        // Once Z is reached, the remaining devices are left out of the list.
        if (monte || derniere >= 'Z')
            continue;
        out.push_back({++derniere, chemin});
    }
    std::sort(out.begin(), out.end(),
              [](const LecteurOptique& a, const LecteurOptique& b) { return a.lettre < b.lettre; });
    return out;
}

namespace
{

std::string resolu(const std::string& chemin)
{
    const QString c = QFileInfo(QString::fromStdString(chemin)).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; the path is then kept as given.
    return c.isEmpty() ? chemin : c.toStdString();
}

// /dev/sr0, /dev/sr1 ... in the order of their numbers.
std::vector<std::string> peripheriquesOptiques()
{
    // Device nodes are not regular files, so QDir lists them only with the System filter.
    const QStringList noms = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("sr*")}, QDir::System);
    std::vector<std::pair<int, std::string>> numerotes;
    for (const QString& n : noms) {
        bool ok = false;
        const int numero = n.mid(2).toInt(&ok);
        if (ok)
            numerotes.emplace_back(numero, "/dev/" + n.toStdString());
    }
    // Sorting on the number puts sr2 before sr10, which a sort by name would not.
    std::sort(numerotes.begin(), numerotes.end());
    std::vector<std::string> out;
    for (auto& [numero, chemin] : numerotes)
        out.push_back(std::move(chemin));
    return out;
}

class PeripheriqueCdio final : public PeripheriqueScsi
{
public:
    // Takes ownership of the handle, which the destructor releases.
    PeripheriqueCdio(CdIo_t* cdio, std::string chemin) : cdio_(cdio), chemin_(std::move(chemin)) {}
    ~PeripheriqueCdio() override { cdio_destroy(cdio_); }

    ResultatScsi executer(const CommandeScsi& c) override
    {
        mmc_cdb_t cdb{};
        std::memcpy(cdb.field, c.cdb.data(), std::min<std::size_t>(sizeof cdb.field, c.cdb.size()));
        // A size of 0 means no data phase, whatever versLecteur says.
        const cdio_mmc_direction_t sens = c.taille == 0   ? SCSI_MMC_DATA_NONE
                                          : c.versLecteur ? SCSI_MMC_DATA_WRITE
                                                          : SCSI_MMC_DATA_READ;
        const driver_return_code_t rc = mmc_run_cmd_len(cdio_, static_cast<unsigned>(c.delaiSecondes) * 1000u,
                                                        &cdb, static_cast<unsigned>(c.longueur), sens,
                                                        static_cast<unsigned>(c.taille), c.tampon);
        ResultatScsi r;
        cdio_mmc_request_sense_t* sense = nullptr;
        // The library allocates the sense data, so it is copied, limited to the size of the
        // result's array, and then freed.
        const int n = mmc_last_cmd_sense(cdio_, &sense);
        if (n > 0 && sense)
            std::memcpy(r.sense.data(), sense,
                        std::min<std::size_t>(static_cast<std::size_t>(n), r.sense.size()));
        cdio_free(sense);
        r.reussi = rc == DRIVER_OP_SUCCESS;
        // A command that the drive refused still counts as transmitted, because sense data came
        // back. This separates a refusal from a command that got no answer.
        r.transmis = r.reussi || n > 0 || rc == DRIVER_OP_MMC_SENSE_DATA;
        return r;
    }

    // The SCSI address from sysfs: /sys/block/sr0/device is named
    // "host:channel:target:lun".
    std::optional<AdresseScsi> adresse() override
    {
        const QString nom = QFileInfo(QString::fromStdString(chemin_)).fileName();
        const QString lien = QFileInfo(QStringLiteral("/sys/block/%1/device").arg(nom)).canonicalFilePath();
        const QStringList champs = QFileInfo(lien).fileName().split(u':');
        // "1:0:3:0" gives port 1 and target 3. A missing sysfs link gives an empty name, hence a
        // single field, and ends here too.
        if (champs.size() != 4)
            return std::nullopt;
        bool okPort = false, okCible = false;
        AdresseScsi a{champs[0].toInt(&okPort), champs[2].toInt(&okCible)};
        if (!okPort || !okCible)
            return std::nullopt;
        return a;
    }

private:
    CdIo_t* cdio_;
    std::string chemin_;
};

class TransportCdio final : public TransportScsi
{
public:
    std::vector<LecteurOptique> lecteurs() override
    {
        std::vector<chemins::Lecteur> volumes = chemins::lecteurs();
        for (chemins::Lecteur& v : volumes)
            v.peripherique = resolu(v.peripherique);
        return lettresOptiques(volumes, peripheriquesOptiques());
    }

    // Read and write, so that mode pages can be set; a user who may only
    // read the device still gets the commands that reading allows.
    std::unique_ptr<PeripheriqueScsi> ouvrir(const std::string& chemin) override
    {
        CdIo_t* cdio = cdio_open_am(chemin.c_str(), DRIVER_LINUX, "MMC_RDWR");
        if (!cdio)
            cdio = cdio_open_am(chemin.c_str(), DRIVER_LINUX, "IOCTL");
        if (!cdio)
            return nullptr;
        return std::make_unique<PeripheriqueCdio>(cdio, chemin);
    }

    // Pending events are handled before this returns, so other slots may run during the call.
    // Without an application object it does nothing.
    void ceder() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }

    // Blocks the calling thread; no events are handled meanwhile.
    void dormir(int millisecondes) override { QThread::msleep(static_cast<unsigned long>(millisecondes)); }
};

} // namespace

std::unique_ptr<TransportScsi> transportSysteme()
{
    return std::make_unique<TransportCdio>();
}

} // namespace lecteursoptiques
