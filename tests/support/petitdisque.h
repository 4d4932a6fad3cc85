// A small file system of its own at `chemin` (a size-limited memory file
// system), gone with the object: a write that does not fit fails (ENOSPC)
// as on a full disk. Not made where the system refuses the mount (without
// the right to mount): `monte()` is then false.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <string>
#include <sys/mount.h>

namespace testenv
{

class PetitDisque
{
public:
    PetitDisque(const QString& chemin, int kio) : chemin_(chemin.toLocal8Bit())
    {
        QDir().mkpath(chemin);
        const std::string options = "size=" + std::to_string(kio) + "k";
        monte_ = ::mount("tarvo-essai", chemin_.constData(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~PetitDisque()
    {
        if (monte_)
            ::umount2(chemin_.constData(), MNT_DETACH);
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;
    bool monte() const { return monte_; }

private:
    QByteArray chemin_;
    bool monte_ = false;
};

} // namespace testenv
