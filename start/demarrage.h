// The headless part of the start: from the data tree to the media lists.
#pragma once

#include "start/textes.h"

#include <QString>

#include <string>
#include <vector>

namespace Module1
{

struct ResultatDemarrage {
    bool ok = false;                         // the start can go on
    std::string message;                     // why it cannot (French, Windows-1252)
    std::vector<std::string> avertissements; // what went wrong without stopping it
    SourceTextes source = SourceTextes::Francais;
};

// Runs, for the known user and with `dossierprogramme` set: the folders of
// the application-data folder (a Linux path), the data tree and first-run
// detection, the text table, the first-run installation, the desk colour
// sets, the global tables, the colour memory, the data-server address and
// the missing media folder lists.
ResultatDemarrage preparerdonnees(const QString& dossierapplication);

} // namespace Module1
