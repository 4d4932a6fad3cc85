// What every libcurl user of this folder shares.
#pragma once

#include <curl/curl.h>

#include <functional>

namespace net
{

// Initialises libcurl once for the process, before the first transfer.
void initialiserCurl();

enum class FinAttente { Terminee, Bloquee, Interrompue };

// Runs the transfer prepared on `easy` inside `multi` to its end, polling
// libcurl in slices of at most 20 ms and, with `cederBoucle`, processing Qt
// events between them. The transfer's callbacks set `progres` when bytes
// moved. Ends early when nothing moved for `sansProgresMs` (Bloquee) or
// when `interrompre` answers true (Interrompue). `code` is libcurl's result
// when Terminee. The handle is taken out of `multi` again in every case.
FinAttente attendreTransfert(CURLM* multi, CURL* easy, bool& progres, int sansProgresMs,
                             const std::function<bool()>& interrompre, bool cederBoucle, CURLcode& code);

} // namespace net
