// The data-server client: the check of a site, information texts and packed
// files named after their content, all under adresseserveur (start/globales.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Module1
{

// The busy animation shown while verifieserveur waits. The window layer sets
// it; `marche` starts (true) or stops (false) it, `fenetreprincipale` tells
// where: the main window for "tarvo.bin", else the archive exchange page.
extern std::function<void(bool marche, bool fenetreprincipale)> animationserveur;

// Fetches adresseserveur [+ sous-dossier + "/"] + nomfichier as text, closes
// the session and trims the answer. An answer beginning "BIN" is returned and
// sets serveurenligne to 1; anything else, a failure included, gives "ERR"
// and sets it to 0. The download buffer is empty afterwards.
std::string verifieserveur(std::string_view sousdossier, std::string_view nomfichier);

// The server's name of an information text or packed file: "vexo-" (flag not
// 0) or "tarvo-" (flag 0), the name in lower case with "_" for each blank,
// then the extension. Characters that would change the address (such as "/",
// "?", "#", "%") are escaped.
std::string nomserveur(int drapeau, std::string_view nom, std::string_view extension);

// "ERR" at once when serveurenligne is 0; else fetches the text
// nomserveur(flag, name, ".txt") under adresseserveur [+ sous-dossier + "/"],
// closes the session and answers it trimmed ("" on failure).
std::string telechargetexte(int drapeau, std::string_view sousdossier, std::string_view nom);

// 0 and nothing done when serveurenligne is 0; else fetches the file
// nomserveur(flag, name, ".bin") into `cible`, which is replaced only when
// the whole file came (an existing file stays on failure), closes the session,
// empties the buffer; 1 on success, 0 on failure.
int16_t telechargefichier(int drapeau, std::string_view sousdossier, std::string_view nom,
                          std::string_view cible);

} // namespace Module1
