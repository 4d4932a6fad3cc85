// Copies of found files into a target folder, where a file of the same name
// may already stand: the user is asked what to do with each such file
// (replace it, keep both under a new name, or leave it), for that file only
// or for every one still to come, and the copy ends with a count of what
// was done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Module1
{

// What the user wants done with a file whose destination exists; `arreter`
// when the question was closed without an answer (the copy stops there).
enum class Conflit : uint8_t { ignorer, remplacer, garderlesdeux, arreter };

struct ReponseConflit {
    Conflit choix = Conflit::ignorer;
    bool pourtous = false; // the same answer for every later conflict
};

struct CopieFichier {
    std::string source, destination; // Windows-style paths
};

struct BilanCopie {
    int copies = 0;    // new files, kept-both copies among them
    int remplaces = 0; // existing files replaced
    int ignores = 0;   // existing files left as they were, or refused targets
    int echecs = 0;    // copies that could not be made
    bool arrete = false;
};

// Copies each source to its destination in order. A destination that exists
// is put to `demander` (unless an earlier answer was for all): replaced
// safely, given a free name beside it ("nom (2).ext"), or left. A missing
// source or a target that `autorise` refuses is skipped without asking.
BilanCopie copieravecconflits(const std::vector<CopieFichier>& copies,
                              const std::function<ReponseConflit(const std::string& destination)>& demander,
                              const std::function<bool(const std::string& destination)>& autorise);

// The first free path of the form "dossier\titre (n).ext", n from 2.
std::string nomlibre(const std::string& destination);

// The report shown at the end: "3 copiés, 1 remplacé, 2 ignorés", with the
// failures when there are any.
std::string textebilan(const BilanCopie& bilan);

} // namespace Module1
