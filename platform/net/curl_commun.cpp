#include "platform/net/curl_commun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>

#include <mutex>

namespace net
{

void initialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

static size_t recevoir(char* donnees, size_t taille, size_t nombre, void* utilisateur)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    const size_t n = taille * nombre;
    t->progres = true;
    if (t->memoire) {
        t->memoire->append(donnees, n);
        return n;
    }
    if (!t->fichier)
        return n;
    if (t->fichier->write(donnees, static_cast<qint64>(n)) == static_cast<qint64>(n))
        return n;
    t->echecLocal = true;
    return 0; // makes libcurl stop with a write error
}

static int suivre(void* utilisateur, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    const curl_off_t total = dlnow + ulnow;
    if (total != t->dernierTotal) {
        t->dernierTotal = total;
        t->progres = true;
    }
    return 0;
}

void suivreTransfert(CURL* easy, Transfert& transfert)
{
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, recevoir);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfert);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, suivre);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfert);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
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
