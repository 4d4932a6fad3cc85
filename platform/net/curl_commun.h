// What every libcurl user of this folder shares.
#pragma once

namespace net {

// Initialises libcurl once for the process, before the first transfer.
void initialiserCurl();

}  // namespace net
