#include "platform/net/curl_commun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <mutex>

namespace net
{

void initialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FinAttente attendreTransfert(CURLM* multi, CURL* easy, bool& progres, int sansProgresMs,
                             const std::function<bool()>& interrompre, bool cederBoucle, CURLcode& code)
{
    code = CURLE_OK;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
        return FinAttente::Terminee;
    }
    QElapsedTimer depuisProgres;
    depuisProgres.start();
    FinAttente fin = FinAttente::Terminee;
    int enCours = 1;
    for (;;) {
        curl_multi_perform(multi, &enCours);
        if (enCours == 0)
            break;
        if (interrompre && interrompre()) {
            fin = FinAttente::Interrompue;
            break;
        }
        if (progres) {
            progres = false;
            depuisProgres.restart();
        } else if (depuisProgres.elapsed() > sansProgresMs) {
            fin = FinAttente::Bloquee;
            break;
        }
        // Sleeps until the sockets have something or 20 ms went by.
        curl_multi_poll(multi, nullptr, 0, 20, nullptr);
        if (cederBoucle && QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    int restants = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &restants))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
            code = msg->data.result;
    curl_multi_remove_handle(multi, easy);
    return fin;
}

} // namespace net
