// A folder nothing can be written into, for the life of the object: its
// permissions for a user, the immutable attribute for root (whom
// permissions do not stop). `pret` is false where neither holds.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace testenv
{

class LectureSeule
{
public:
    explicit LectureSeule(QString dossier) : dossier_(std::move(dossier))
    {
        if (geteuid() != 0) {
            pret_ = QFile::setPermissions(dossier_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        pret_ = QProcess::execute("chattr", {"+i", dossier_}) == 0;
        // The attribute holds only where the file system keeps it.
        if (pret_ && QFile(dossier_ + "/essai").open(QIODevice::WriteOnly)) {
            QFile::remove(dossier_ + "/essai");
            pret_ = false;
        }
    }
    ~LectureSeule()
    {
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", dossier_});
        else
            QFile::setPermissions(dossier_,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    LectureSeule(const LectureSeule&) = delete;
    LectureSeule& operator=(const LectureSeule&) = delete;
    bool pret() const { return pret_; }

private:
    QString dossier_;
    bool pret_ = false;
};

} // namespace testenv
