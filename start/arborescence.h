// The per-user data tree under the application-data folder.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

struct ResultatArborescence {
    bool premier = false;            // the root folder Tarvo had to be made: first run
    bool utilisable = false;         // the root and the data folder stand as folders
    std::vector<std::string> echecs; // folders that could not be made (Windows-style paths)
};

// Makes every folder of the tree that is missing, each only after its
// parent; a name taken by a file is reported and the file is left alone.
// A root made now gets the installation mark at once (see below).
// Needs the folders set by fixerdossiers().
ResultatArborescence creerarborescence();

// The folders of the tree relative to the root, each after its parent.
std::vector<std::string> dossiersarborescence();

// The file that stands in the root from the moment a first start makes
// the root until its installation of the defaults is on the disk: a start
// that finds it completes that installation.
std::string marqueinstallation();

} // namespace Module1
