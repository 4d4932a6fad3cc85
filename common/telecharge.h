// The program's HTTP fetches: the shared internet session and telecharge,
// which DOWNLOAD and the data-server client use. Over platform/net; waits
// keep the event loop running and end at the time limits of http::Delais.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

// 1 while the shared session is open, 0 when none.
extern int32_t sessioninternet;
// The address telecharge last opened; its connection is closed when the
// fetch ends, so this is 0 between fetches.
extern int32_t connexiontelechargement;
// The answer of the last fetch, one character per byte; emptied at the start
// of every fetch and by its failures.
extern std::string tampontelechargement;

// 1 opens the shared session unless it is open (agent "vexo", proxies as the
// desktop sets them); any other value closes an open session. A failed open
// leaves sessioninternet at 0.
void ouvreinternet(int etat);

// Fetches an address into tampontelechargement; 1 on success, 0 on failure.
// Opens the session first (0 without one). An answer whose status is not 2xx,
// a refused connection or an exceeded time limit is a failure: the buffer is
// emptied. Mode 0 writes no file. Mode 1 and 2 then write the answer byte for
// byte to `chemin`, replacing an existing file safely; mode 2 refuses an
// answer that contains "<head>" (any case), an HTML page. On every failure,
// refusal included, an existing file at `chemin` stays as it was, and a file
// that cannot be written makes the result 0.
int16_t telecharge(std::string_view adresse, int mode, std::string_view chemin);

} // namespace Module1
