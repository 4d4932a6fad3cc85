// What every libcurl user of this folder shares.
#pragma once

#include "platform/net/curl_charge.h"

#include <functional>
#include <string>

class QSaveFile;

namespace net
{

// Initialises libcurl once for the process, before the first transfer.
void initialiserCurl();

// What the callbacks of one transfer share with the wait loop: where the
// bytes received go (memory, a file being written, or nowhere for the
// answers of commands without a body), whether the local file failed, and
// whether bytes moved since the loop last looked.
struct Transfert {
    std::string* memoire = nullptr;
    QSaveFile* fichier = nullptr;
    bool echecLocal = false;
    curl_off_t dernierTotal = -1;
    bool progres = false;
    // Told the bytes moved so far and the whole size (0 while unknown) each
    // time they change.
    std::function<void(curl_off_t fait, curl_off_t total)> avancement;
};

// Points the write and progress callbacks of `easy` at `transfert`. A file
// that takes fewer bytes than it was given ends the transfer with a write
// error, `echecLocal` set.
void suivreTransfert(CURL* easy, Transfert& transfert);

// What a libcurl result says went wrong; each protocol answers it in its
// own result values.
enum class Echec {
    Aucun,          // the transfer went through
    Adresse,        // the address could not be read
    Connexion,      // name lookup or connection failed
    Echange,        // the connection broke, or the server answered out of protocol
    Identification, // the server refused the user name or password
    Refus,          // the server refused the operation (missing file, no right ...)
    Ecriture,       // the local file took fewer bytes than it was given
    Lecture,        // the local file could not be read, or a callback stopped the transfer
    Securite,       // TLS could not be set up or the certificate was refused
    Delai,          // a time limit ran out
    Autre,          // any other failure
};
Echec echecCurl(CURLcode code);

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
