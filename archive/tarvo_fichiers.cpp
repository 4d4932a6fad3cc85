// File helpers of the .tarvo code over POSIX, so that errno tells a full
// disk from other failures, and the progression hook.
#include "archive/tarvo_interne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::interne
{

bool disquePlein(int erreur)
{
    return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG;
}

QString nomTravail(const QString& dossier, const char* fin)
{
    for (;;) {
        const QString nom = QStringLiteral("%1/.tarvo-%2%3")
                                .arg(dossier, QString::number(QRandomGenerator::global()->generate64(), 16),
                                     QString::fromLatin1(fin));
        if (!QFileInfo::exists(nom) && !QFileInfo(nom).isSymLink())
            return nom;
    }
}

bool Progression::demander(int64_t fait)
{
    if (annulee_ || !hook_)
        return !annulee_;
    annulee_ = !hook_(fait, total_);
    return !annulee_;
}

bool Progression::entre(int64_t fait)
{
    cumul_ = 0;
    return demander(fait);
}

bool Progression::pendant(int64_t fait, std::size_t octets)
{
    cumul_ += static_cast<int64_t>(octets);
    if (cumul_ < Mio)
        return !annulee_;
    cumul_ = 0;
    return demander(fait);
}

} // namespace tarvo::interne
