// The project archive page, tool window 6: the archives of the twelve desk
// projects at three levels (A a whole project, B one of its folders, C one
// program with its data), listed, described, made and restored on the
// backup pages' window. A level-A restore replaces the project's tree,
// which goes to the trash; levels B and C only add to it.
#pragma once

#include "tools/backup/backuppage.h"

namespace Module1
{

class FrmConf1 : public BackupPage
{
public:
    FrmConf1();
};

} // namespace Module1
