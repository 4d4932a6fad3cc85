#include "platform/net/curl_commun.h"

#include <curl/curl.h>

#include <mutex>

namespace net {

void initialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace net
