// The backup pages of the tool banks, of the Manager folders and of the
// script library: the one window with each page's table of differences.
#pragma once

#include "tools/backup/backuppage.h"

namespace Module1
{

// Tool window 8: the first seven tool banks.
class FrmConf3 : public BackupPage
{
public:
    FrmConf3();
};

// Tool window 9: the other seven banks, folder archives included.
class FrmConf4 : public BackupPage
{
public:
    FrmConf4();
};

// Tool window 10: the Manager folders of the set `chbur`.
class FrmConf5 : public BackupPage
{
public:
    FrmConf5();
};

// Tool window 11: the script library.
class FrmConf6 : public BackupPage
{
public:
    FrmConf6();
};

// Tool window 12: the module scripts and the interface scripts of each
// element kind, chosen in Combo1.
class FrmConf7 : public BackupPage
{
public:
    FrmConf7();
};

// Tool window 13: the documentation sets, chosen in Combo1.
class FrmConf8 : public BackupPage
{
public:
    FrmConf8();
};

// Tool window 14: the keyword pages ("keywords").
class FrmConf9 : public BackupPage
{
public:
    FrmConf9();
};

// Tool window 15: the classes ("class").
class FrmConf10 : public BackupPage
{
public:
    FrmConf10();
};

// Tool window 16: the window models, exchanged with the window designer.
class FrmConf11 : public BackupPage
{
public:
    FrmConf11();
};

// The web-root page: the site groups and sites of a desk project's web
// root; opened modal by the archive manager and the web editor.
class FrmConf15 : public BackupPage
{
public:
    FrmConf15();
};

} // namespace Module1
