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
// Needs the folders set by fixerdossiers().
ResultatArborescence creerarborescence();

// The folders of the tree relative to the root, each after its parent.
std::vector<std::string> dossiersarborescence();

} // namespace Module1
