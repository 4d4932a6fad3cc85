// FTP sessions over libcurl, for the FTPFILES instruction and the archive
// exchange pages.
//
// A session holds one logged-in connection to one server and a current
// remote folder. Every call runs on the UI thread and keeps the Qt event
// loop running while it waits (libcurl is polled in short slices between
// which events are processed), ends on a time-out, and answers a Statut;
// nothing throws. While a call waits, a handler may run: a second call on
// the same session answers `Occupe`, and `fermer()` ends the running call
// (it answers `Annule`) before the connection closes. Do not destroy a
// session from inside one of its own calls.
//
// Names are Windows-1252 text as the system keeps them; they travel to the
// server as UTF-8, and names the server sends are read as UTF-8 (as they
// stand when they are not valid UTF-8). A remote name is taken from the
// current remote folder unless it begins with "/". Names holding a line
// break or a NUL are refused (`NomInvalide`): they could smuggle commands.
//
// The user name and the password go to libcurl as options, never inside an
// address; nothing is traced, and messages never hold the password.
// Transfers are binary; passive mode is the default.
#pragma once

#include "platform/net/delais.h"
#include "platform/net/ftp_liste.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ftp
{

// Time limits, in milliseconds. Process-wide; tests lower them.
struct Delais {
    int connexionMs = 15000;   // connecting and logging in
    int sansProgresMs = 30000; // no answer and no byte moved for this long
};
inline void definirDelais(const Delais& d)
{
    net::delaisCourants<Delais>() = d;
}
inline Delais delais()
{
    return net::delaisCourants<Delais>();
}

enum class Securite {
    Aucune,       // plain FTP
    TlsExplicite, // AUTH TLS on the control connection, then protected data (FTPS, explicit)
};

struct Parametres {
    std::string hote;        // name or address (Windows-1252), no "ftp://"
    int port = 21;           // 1..65535; 0 or less means 21
    std::string utilisateur; // Windows-1252
    std::string motDePasse;  // Windows-1252; kept only while connected
    bool passif = true;
    Securite securite = Securite::Aucune;
    // With TLS: a PEM file of the authorities to trust (Windows-style path)
    // in place of the system's list; "" for the system's. The server's
    // certificate and name are always checked.
    std::string autorites;
};

enum class Resultat {
    Reussi,
    NonConnecte,           // no open connection
    Occupe,                // another call of this session is waiting
    AdresseInvalide,       // host name unusable
    NomInvalide,           // a remote name with a line break or NUL
    EchecConnexion,        // name lookup or connection failed, or the connection broke
    IdentificationRefusee, // the server refused the user name or password
    Refuse,                // the server refused the operation (missing file, no right ...)
    ErreurFichierLocal,    // the local file could not be read or written
    ErreurSecurite,        // TLS could not be set up or the certificate was refused
    DelaiDepasse,          // a time limit ran out
    Annule,                // the cancel test answered true, or the session was closed meanwhile
    Erreur,                // any other failure
};

struct Statut {
    Resultat resultat = Resultat::Erreur;
    long codeServeur = 0;     // last reply code of the server (0 when none)
    std::string message = {}; // what went wrong, for logs; never holds the password
    std::string reponse =
        {}; // the server's last reply line as it sent it ("530 Login incorrect."); "" when none
    bool reussi() const { return resultat == Resultat::Reussi; }
};

class Session
{
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Closes an open connection first, then connects and logs in. On
    // success the current folder is the login folder.
    Statut connecter(const Parametres& parametres);
    void fermer();
    bool connecte() const;

    // Makes the folder current once the server has accepted it; "" is "/".
    Statut changerDossier(std::string_view dossier);
    std::string dossierCourant() const; // absolute, Windows-1252

    // The entries of the current folder ("." and ".." left out).
    Statut lister(std::vector<Entree>& entrees);

    // Fetches a remote file into a local file (Windows-style path). The bytes
    // go to a temporary file beside the target, which replaces the target
    // only when the whole file came; on failure the target stays as it was.
    Statut obtenir(std::string_view distant, std::string_view cheminLocal);
    // Sends a local file (Windows-style path) under the remote name.
    Statut envoyer(std::string_view cheminLocal, std::string_view distant);

    Statut renommer(std::string_view ancien, std::string_view nouveau);
    Statut supprimer(std::string_view fichier);
    Statut creerDossier(std::string_view dossier);
    Statut supprimerDossier(std::string_view dossier);

    // Polled while a call waits; true ends the call with `Annule`.
    void definirAnnulation(std::function<bool()> annuler);
    // Told, while a file moves, the bytes moved so far and the file's size
    // (0 while the server has not given it).
    void definirProgression(std::function<void(int64_t fait, int64_t total)> progression);

private:
    struct Etat;
    std::unique_ptr<Etat> e_;
};

} // namespace ftp
