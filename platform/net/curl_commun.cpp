/*
 * Drives one libcurl transfer at a time on a multi handle and sorts libcurl's result codes into a
 * few kinds of failure. suivreTransfert ties two callbacks to a Transfert; attendreTransfert then
 * runs the handle, and the callbacks fire inside its multi_perform calls. They report back through
 * the Transfert, where progres holds off the stall timer and echecLocal puts the blame on the
 * local file. The Transfert must therefore outlive the wait.
 */
#include "platform/net/curl_commun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>

#include <mutex>

namespace net
{

// call_once makes a second caller wait until the first has finished, so no transfer starts on a
// half-initialised libcurl.
void initialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl::global_init(CURL_GLOBAL_DEFAULT); });
}

Echec echecCurl(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return Echec::Aucun;
    case CURLE_URL_MALFORMAT:
        return Echec::Adresse;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Echec::Connexion;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return Echec::Echange;
    case CURLE_LOGIN_DENIED:
        return Echec::Identification;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
        return Echec::Refus;
    case CURLE_WRITE_ERROR:
        return Echec::Ecriture;
    // A read callback that returns CURL_READFUNC_ABORT shows up as CURLE_ABORTED_BY_CALLBACK, so
    // that code counts with the local file's failures.
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return Echec::Lecture;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CIPHER:
        return Echec::Securite;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return Echec::Delai;
    default:
        return Echec::Autre;
    }
}

// Returning anything other than n ends the transfer. memoire wins over fichier when both are set;
// with neither, the bytes are reported as taken and dropped.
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

static int suivre(void* utilisateur, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                  curl_off_t ulnow)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    const curl_off_t total = dlnow + ulnow;
    // dernierTotal starts at -1, so even a first call with 0 bytes counts as progress. Later calls
    // with an unchanged total do not restart the stall timer.
    if (total != t->dernierTotal) {
        t->dernierTotal = total;
        t->progres = true;
        if (t->avancement)
            t->avancement(total, dltotal + ultotal);
    }
    return 0;
}

void suivreTransfert(CURL* easy, Transfert& transfert)
{
    curl::easy_setopt(easy, CURLOPT_WRITEFUNCTION, recevoir);
    curl::easy_setopt(easy, CURLOPT_WRITEDATA, &transfert);
    curl::easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, suivre);
    curl::easy_setopt(easy, CURLOPT_XFERINFODATA, &transfert);
    // libcurl calls the progress function only when NOPROGRESS is 0.
    curl::easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

FinAttente attendreTransfert(CURLM* multi, CURL* easy, bool& progres, int sansProgresMs,
                             const std::function<bool()>& interrompre, bool cederBoucle, CURLcode& code)
{
    code = CURLE_OK;
    if (curl::multi_add_handle(multi, easy) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
        return FinAttente::Terminee;
    }
    QElapsedTimer depuisProgres;
    depuisProgres.start();
    FinAttente fin = FinAttente::Terminee;
    int enCours = 1;
    for (;;) {
        curl::multi_perform(multi, &enCours);
        // Tested before interrompre and the stall timer, so a transfer that finishes in this pass
        // is Terminee even if a cancel is pending.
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
        curl::multi_poll(multi, nullptr, 0, 20, nullptr);
        if (cederBoucle && QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    // The result is read before the handle is removed, because removal drops its pending messages.
    // After an early end code can still be CURLE_OK, so callers must look at the FinAttente first.
    int restants = 0;
    while (CURLMsg* msg = curl::multi_info_read(multi, &restants))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy)
            code = msg->data.result;
    curl::multi_remove_handle(multi, easy);
    return fin;
}

} // namespace net
