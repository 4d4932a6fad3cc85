// Whether the trash of a folder's volume (or the home trash) holds an item
// of that name, for the tests of deletes that go to the trash.
#pragma once

#include "platform/shell/corbeille.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

namespace testenv
{

inline bool danscorbeille(const QString& dossier, const QString& nom)
{
    for (const QString& c : corbeille::dossiers({QStorageInfo(dossier).rootPath()}))
        if (QFileInfo::exists(c + "/files/" + nom))
            return true;
    return false;
}

} // namespace testenv
