// HTTP fetches over libcurl, for the data-server client and the DOWNLOAD
// instruction. One request at a time per call, on the UI thread: while it
// waits the call keeps the Qt event loop running (it polls libcurl and
// processes events in turn), so windows stay alive; a handler that runs
// meanwhile may start another fetch of its own. Nothing throws; every call
// answers a Reponse.
//
// Addresses are Windows-1252 text as the system keeps them; they are turned
// into an encoded URL here (blanks and accented letters escaped, existing
// %xx escapes kept). Only http and https are fetched, redirections included.
// Proxies come from the environment (http_proxy, https_proxy, no_proxy), the
// desktop's preconfigured access.
#pragma once

#include "platform/net/delais.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace http
{

// Time limits of a fetch, in milliseconds. Process-wide; tests lower them.
struct Delais {
    int totalMs = 30000;       // the whole fetch
    int sansProgresMs = 15000; // no byte received or sent for this long
    int connexionMs = 15000;   // connecting, name lookup included
};
inline void definirDelais(const Delais& d)
{
    net::delaisCourants<Delais>() = d;
}
inline Delais delais()
{
    return net::delaisCourants<Delais>();
}

enum class Resultat {
    Reussi,          // an answer with a 2xx status
    AdresseInvalide, // not an http/https address
    EchecConnexion,  // name lookup or connection failed
    DelaiDepasse,    // one of the time limits ran out
    Annule,          // the caller's cancel test answered true
    ErreurStatut,    // the server answered, with a status other than 2xx
    ErreurEcriture,  // the target file could not be written
    Erreur,          // any other transfer failure
};

struct Reponse {
    Resultat resultat = Resultat::Erreur;
    long statut = 0;     // HTTP status of the last answer, 0 when none came
    std::string corps;   // the body (fetches to memory; also kept for a non-2xx answer)
    std::string message; // libcurl's description of a failure, for logs
    bool reussi() const { return resultat == Resultat::Reussi; }
};

// A session shares connections and name lookups between fetches, as the
// program's internet session does. Fetches work without one too.
class Session
{
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool valide() const;
    void* poignee() const; // the libcurl share handle

private:
    void* partage_ = nullptr;
};

struct Options {
    std::shared_ptr<Session> session; // kept alive until the fetch ends
    std::function<bool()> annuler;    // polled while waiting; true ends the fetch
    bool cederBoucle = true;          // process Qt events while waiting
    std::string agent = "vexo";       // User-Agent
};

// GET into memory.
Reponse obtenir(std::string_view adresse, const Options& options = {});

// GET into a file (Windows-style path). The body goes to a temporary file
// beside the target, which replaces the target only when the whole answer
// came with a 2xx status; on any failure an existing target stays as it was.
// `corps` stays empty.
Reponse obtenirFichier(std::string_view adresse, std::string_view cheminWindows, const Options& options = {});

// The address as it is sent (encoded URL), or "" when it is not http/https.
std::string adresseEncodee(std::string_view adresse);

} // namespace http
