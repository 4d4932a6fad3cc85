/*
 * Keeps one FTP login open on a pair of libcurl handles and runs each operation as a request on
 * it. An operation takes an Occupation, checks any name it was given, prepares a Flux, then calls
 * remettreOptions, sets its own options and calls executer, in that order. The wait in executer
 * processes Qt events, so handlers can call back into the same session: occupe turns such calls
 * away, and fermetureDemandee puts off a close until the running call unwinds. Failures come back
 * as a Statut, with libcurl's codes mapped by depuisCode.
 */
#include "platform/net/ftp.h"
#include "platform/net/curl_commun.h"

#include "platform/fs/cheminlocal.h"
#include "platform/net/ftp_outils.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace ftp
{

namespace
{

using net::initialiserCurl;

// One transfer, with the file whose bytes are sent.
struct Flux : net::Transfert {
    QFile* source = nullptr;
};

size_t envoyerOctets(char* tampon, size_t taille, size_t nombre, void* utilisateur)
{
    auto* f = static_cast<Flux*>(utilisateur);
    if (!f->source)
        return 0;
    // A read of 0 bytes means end of file and ends the upload normally; only a negative count is
    // an error.
    const qint64 lus = f->source->read(tampon, static_cast<qint64>(taille * nombre));
    if (lus < 0) {
        f->echecLocal = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<size_t>(lus);
}

// Two pairs of kinds merge here: a connection that broke counts as one that failed, and read and
// write errors both point at the local file.
Resultat depuisCode(CURLcode code)
{
    switch (net::echecCurl(code)) {
    case net::Echec::Aucun:
        return Resultat::Reussi;
    case net::Echec::Adresse:
        return Resultat::AdresseInvalide;
    case net::Echec::Connexion:
    case net::Echec::Echange:
        return Resultat::EchecConnexion;
    case net::Echec::Identification:
        return Resultat::IdentificationRefusee;
    case net::Echec::Refus:
        return Resultat::Refuse;
    case net::Echec::Ecriture:
    case net::Echec::Lecture:
        return Resultat::ErreurFichierLocal;
    case net::Echec::Securite:
        return Resultat::ErreurSecurite;
    case net::Echec::Delai:
        return Resultat::DelaiDepasse;
    default:
        return Resultat::Erreur;
    }
}

Statut statut(Resultat r, std::string message = {})
{
    Statut s;
    s.resultat = r;
    s.message = std::move(message);
    return s;
}

// A list of raw FTP commands for CURLOPT_QUOTE, freed with the object.
class Commandes
{
public:
    ~Commandes() { net::curl::slist_free_all(liste_); }
    void ajouter(const std::string& commande) { liste_ = net::curl::slist_append(liste_, commande.c_str()); }
    curl_slist* liste() const { return liste_; }

private:
    // Null is libcurl's empty list. slist_append copies the text, so ajouter may pass it a
    // temporary string.
    curl_slist* liste_ = nullptr;
};

} // namespace

struct Session::Etat {
    // Its connection cache holds the logged-in control connection between operations, so it must
    // live as long as the session is connected.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::string base;       // "ftp://host:port"
    std::string courant;    // absolute remote folder, UTF-8
    std::string motDePasse; // UTF-8, only to mask it in messages
    bool connecte = false;
    bool occupe = false;
    bool fermetureDemandee = false;
    std::function<bool()> annuler;
    // libcurl keeps this address and writes error text into it, so the array must outlive easy.
    char erreur[CURL_ERROR_SIZE] = {};

    ~Etat() { liberer(); }

    // Returns to the unconnected state from whatever stage a login had reached: null handles are
    // skipped, and freed ones become null, so calling it twice frees nothing twice. The password's
    // characters are overwritten first, since clear() alone leaves them in the buffer.
    void liberer()
    {
        if (easy)
            net::curl::easy_cleanup(easy);
        if (multi)
            net::curl::multi_cleanup(multi);
        easy = nullptr;
        multi = nullptr;
        std::fill(motDePasse.begin(), motDePasse.end(), '\0');
        motDePasse.clear();
        connecte = false;
        courant.clear();
        base.clear();
    }

    // Every option that one operation may change goes back to its default.
    void remettreOptions(const std::string& adresse, Flux& flux)
    {
        // Emptied so that executer cannot report the text of an earlier failure.
        erreur[0] = '\0';
        net::curl::easy_setopt(easy, CURLOPT_URL, adresse.c_str());
        net::curl::easy_setopt(easy, CURLOPT_NOBODY, 0L);
        net::curl::easy_setopt(easy, CURLOPT_UPLOAD, 0L);
        net::curl::easy_setopt(easy, CURLOPT_QUOTE, nullptr);
        net::curl::easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
        net::curl::easy_setopt(easy, CURLOPT_DIRLISTONLY, 0L);
        net::curl::easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(-1));
        // The callbacks must point at this call's Flux; the previous one was a local of a call
        // that has returned.
        net::suivreTransfert(easy, flux);
        net::curl::easy_setopt(easy, CURLOPT_READFUNCTION, envoyerOctets);
        net::curl::easy_setopt(easy, CURLOPT_READDATA, &flux);
        const Delais d = delais();
        net::curl::easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(d.connexionMs));
        // libcurl takes this limit in whole seconds, so the milliseconds are rounded up: 30000
        // gives 30, 1500 gives 2, and 1 gives 1 rather than 0.
        net::curl::easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                               static_cast<long>((d.sansProgresMs + 999) / 1000));
    }

    // Runs the prepared operation; `occupe` is held by the caller.
    Statut executer(Flux& flux)
    {
        CURLcode code = CURLE_OK;
        // Evaluated on each pass of the wait loop that has not finished the transfer, so a
        // fermer() made by an event handler is noticed on the next pass. An empty annuler never
        // cancels.
        const auto interrompre = [this] { return fermetureDemandee || (annuler && annuler()); };
        const net::FinAttente fin = net::attendreTransfert(multi, easy, flux.progres, delais().sansProgresMs,
                                                           interrompre, true, code);
        // libcurl keeps only a pointer to the list, and commandes frees that list when it returns,
        // so the handle must let go of it here.
        net::curl::easy_setopt(easy, CURLOPT_QUOTE, nullptr);

        Statut s;
        net::curl::easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &s.codeServeur);
        // The early ends are sorted out before the code is read, because the code can then still
        // be CURLE_OK and would pass for Reussi.
        if (fin == net::FinAttente::Interrompue)
            return statut(Resultat::Annule, "opération interrompue");
        if (fin == net::FinAttente::Bloquee)
            return statut(Resultat::DelaiDepasse, "le serveur ne répond plus");
        if (flux.echecLocal)
            return statut(Resultat::ErreurFichierLocal, "fichier local illisible ou impossible à écrire");
        s.resultat = depuisCode(code);
        if (code != CURLE_OK) {
            // The buffer usually has the more precise text but may be empty, hence the fallback to
            // the general one.
            const std::string texte =
                erreur[0] ? std::string(erreur) : std::string(net::curl::easy_strerror(code));
            s.message = detail::masquer(texte, motDePasse);
        }
        return s;
    }

    // Raw commands on absolute paths, sent without a transfer.
    Statut commandes(const std::vector<std::pair<const char*, std::string_view>>& liste)
    {
        // Names are all checked before anything is sent, so one bad name means that no command
        // goes out. With courant "/pub", the pair DELE and "a.txt" becomes "DELE /pub/a.txt".
        Commandes quote;
        for (const auto& [verbe, nom] : liste) {
            const std::string utf8 = cp1252::toUtf8(nom);
            if (utf8.empty() || !detail::nomAcceptable(utf8))
                return statut(Resultat::NomInvalide, "nom invalide");
            quote.ajouter(std::string(verbe) + " " + detail::resoudre(courant, utf8));
        }
        Flux flux;
        remettreOptions(base + "/", flux);
        // Both options come after remettreOptions, which resets them. NOBODY keeps libcurl from
        // also listing the folder.
        net::curl::easy_setopt(easy, CURLOPT_NOBODY, 1L);
        net::curl::easy_setopt(easy, CURLOPT_QUOTE, quote.liste());
        return executer(flux);
    }
};

namespace
{

// Holds the session's busy flag for the length of one call; a close asked
// for meanwhile happens when the call is over.
template <typename E> class Occupation
{
public:
    // libre_ records the flag as it was before this call set it. When a handler starts a second
    // call during a wait, that call gets libre_ false and its destructor leaves occupe alone, so
    // the session stays busy until the outer call ends.
    explicit Occupation(E& e) : e_(e), libre_(!e.occupe) { e_.occupe = true; }
    ~Occupation()
    {
        if (!libre_)
            return;
        e_.occupe = false;
        // Only the call that took the flag gets here, once its wait is over and the handles are no
        // longer in use.
        if (e_.fermetureDemandee) {
            e_.fermetureDemandee = false;
            e_.liberer();
        }
    }
    bool libre() const { return libre_; }

private:
    E& e_;
    bool libre_;
};

} // namespace

Session::Session() : e_(std::make_unique<Etat>()) {}

Session::~Session() = default;

bool Session::connecte() const
{
    return e_->connecte;
}

void Session::definirAnnulation(std::function<bool()> annuler)
{
    e_->annuler = std::move(annuler);
}

std::string Session::dossierCourant() const
{
    return e_->connecte ? nomDepuisServeur(e_->courant) : std::string();
}

void Session::fermer()
{
    if (e_->occupe) {
        // A call of this session is waiting below us: it ends first and the
        // connection closes when it returns.
        e_->fermetureDemandee = true;
        return;
    }
    e_->liberer();
}

Statut Session::connecter(const Parametres& p)
{
    Occupation occupation(*e_);
    if (!occupation.libre())
        return statut(Resultat::Occupe, "une opération FTP est en cours");
    // The old connection goes before the new address is even checked, so a failure further down
    // leaves the session unconnected.
    e_->liberer();
    e_->fermetureDemandee = false;

    const std::string base = detail::baseAdresse(cp1252::toUtf8(cp1252::trim(p.hote)), p.port);
    if (base.empty())
        return statut(Resultat::AdresseInvalide, "nom de serveur invalide");

    initialiserCurl();
    e_->multi = net::curl::multi_init();
    e_->easy = net::curl::easy_init();
    if (!e_->multi || !e_->easy) {
        e_->liberer();
        return statut(Resultat::Erreur, "libcurl indisponible");
    }
    CURL* easy = e_->easy;
    const std::string utilisateur = cp1252::toUtf8(p.utilisateur);
    std::string motDePasse = cp1252::toUtf8(p.motDePasse);
    // Limits the handle to ftp addresses. Explicit TLS uses the same scheme, since it is
    // negotiated on the control connection.
    net::curl::easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its time-outs, as signals concern the whole process.
    net::curl::easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    net::curl::easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    net::curl::easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    net::curl::easy_setopt(easy, CURLOPT_ERRORBUFFER, e_->erreur);
    // libcurl copies string options, so these locals may be wiped or destroyed afterwards.
    net::curl::easy_setopt(easy, CURLOPT_USERNAME, utilisateur.c_str());
    net::curl::easy_setopt(easy, CURLOPT_PASSWORD, motDePasse.c_str());
    // Reaches the target folder with one CWD instead of one for each part of the path.
    net::curl::easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // Passive data connections go to the control connection's address, whatever address the
    // server's PASV reply names.
    net::curl::easy_setopt(easy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    net::curl::easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
    if (!p.passif)
        net::curl::easy_setopt(easy, CURLOPT_FTPPORT, "-");
    if (p.securite == Securite::TlsExplicite) {
        // With CURLUSESSL_ALL the login fails when TLS cannot be had, instead of going on in plain
        // text.
        net::curl::easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        net::curl::easy_setopt(easy, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        if (!p.autorites.empty())
            net::curl::easy_setopt(easy, CURLOPT_CAINFO, chemins::octetslocaux(p.autorites).c_str());
    }
    // The session's copy serves masquer until liberer wipes it; the local copy is overwritten as
    // soon as it has been handed on.
    e_->motDePasse = motDePasse;
    std::fill(motDePasse.begin(), motDePasse.end(), '\0');

    // Logging in is a request without a body on the login folder.
    Flux flux;
    e_->remettreOptions(base + "/", flux);
    net::curl::easy_setopt(easy, CURLOPT_NOBODY, 1L);
    Statut s = e_->executer(flux);
    // A close can be asked for just before the pass that completes the login, and the wait loop
    // tests for completion first. Such a login is undone and answered as Annule. The flag is
    // cleared here, so Occupation does not close a second time.
    if (!s.reussi() || e_->fermetureDemandee) {
        e_->liberer();
        e_->fermetureDemandee = false;
        if (s.reussi())
            s = statut(Resultat::Annule, "connexion fermée pendant l'ouverture");
        return s;
    }
    e_->base = base;
    // The path belongs to the easy handle, so only the string made from it is kept. Without one,
    // the session starts in "/".
    const char* entree = nullptr;
    net::curl::easy_getinfo(easy, CURLINFO_FTP_ENTRY_PATH, &entree);
    e_->courant = detail::resoudre("/", entree ? entree : "/");
    e_->connecte = true;
    return s;
}

namespace
{

// The checks every operation on a connected session begins with.
template <typename O> Statut avantOperation(bool connecte, const O& occupation)
{
    // Busy is tested first: while connecter waits, connecte is still false, and a nested call must
    // get Occupe rather than NonConnecte.
    if (!occupation.libre())
        return statut(Resultat::Occupe, "une opération FTP est en cours");
    if (!connecte)
        return statut(Resultat::NonConnecte, "pas de connexion FTP");
    return statut(Resultat::Reussi);
}

} // namespace

Statut Session::changerDossier(std::string_view dossier)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    const std::string nom = cp1252::toUtf8(dossier);
    if (!detail::nomAcceptable(nom))
        return statut(Resultat::NomInvalide, "nom de dossier invalide");
    // courant changes only after the server has accepted the folder, so a refusal leaves the
    // meaning of later relative names alone. From "/pub", "a" leads to "/pub/a" and "" to "/".
    const std::string cible = detail::resoudre(e_->courant, nom.empty() ? "/" : nom);
    // A request without a body on the folder makes the server change to it.
    Flux flux;
    e_->remettreOptions(e_->base + detail::cheminAdresse(cible, true), flux);
    net::curl::easy_setopt(e_->easy, CURLOPT_NOBODY, 1L);
    Statut s = e_->executer(flux);
    if (s.reussi())
        e_->courant = cible;
    return s;
}

Statut Session::lister(std::vector<Entree>& entrees)
{
    // Emptied before any check, so a failed call leaves the caller no entries from an earlier one.
    entrees.clear();
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    std::string texte;
    Flux flux;
    // With the options at their defaults, a folder address makes libcurl request a listing, which
    // recevoir gathers in texte.
    flux.memoire = &texte;
    e_->remettreOptions(e_->base + detail::cheminAdresse(e_->courant, true), flux);
    Statut s = e_->executer(flux);
    if (s.reussi())
        entrees = lireListe(texte, QDate::currentDate());
    return s;
}

Statut Session::obtenir(std::string_view distant, std::string_view cheminLocal)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    const std::string nom = cp1252::toUtf8(distant);
    if (nom.empty() || !detail::nomAcceptable(nom))
        return statut(Resultat::NomInvalide, "nom de fichier invalide");
    QSaveFile fichier(chemins::versLocal(cheminLocal));
    if (!fichier.open(QIODevice::WriteOnly))
        return statut(Resultat::ErreurFichierLocal, cp1252::fromUnicode(fichier.errorString()));
    Flux flux;
    flux.fichier = &fichier;
    e_->remettreOptions(e_->base + detail::cheminAdresse(detail::resoudre(e_->courant, nom), false), flux);
    Statut s = e_->executer(flux);
    // A transfer cut short must not reach commit(), or partial bytes would replace the target.
    if (!s.reussi()) {
        fichier.cancelWriting();
        return s;
    }
    // commit() flushes the bytes to disk before the rename over the target.
    if (!fichier.commit())
        return statut(Resultat::ErreurFichierLocal, cp1252::fromUnicode(fichier.errorString()));
    return s;
}

Statut Session::envoyer(std::string_view cheminLocal, std::string_view distant)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    const std::string nom = cp1252::toUtf8(distant);
    if (nom.empty() || !detail::nomAcceptable(nom))
        return statut(Resultat::NomInvalide, "nom de fichier invalide");
    QFile fichier(chemins::versLocal(cheminLocal));
    if (!fichier.open(QIODevice::ReadOnly))
        return statut(Resultat::ErreurFichierLocal, cp1252::fromUnicode(fichier.errorString()));
    Flux flux;
    // envoyerOctets reads from this file throughout the wait, so it must stay open until executer
    // returns.
    flux.source = &fichier;
    e_->remettreOptions(e_->base + detail::cheminAdresse(detail::resoudre(e_->courant, nom), false), flux);
    net::curl::easy_setopt(e_->easy, CURLOPT_UPLOAD, 1L);
    // Replaces the -1 (size unknown) set by remettreOptions, so it has to come after that call.
    net::curl::easy_setopt(e_->easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(fichier.size()));
    return e_->executer(flux);
}

Statut Session::renommer(std::string_view ancien, std::string_view nouveau)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    // RNTO is only valid right after RNFR, so both go in one list; if the server refuses RNFR,
    // libcurl stops there and the result is Refuse. Each name is resolved on its own: from "/pub",
    // renaming "a" to "/old/a" asks for a move to another folder.
    return e_->commandes({{"RNFR", ancien}, {"RNTO", nouveau}});
}

Statut Session::supprimer(std::string_view fichier)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    return e_->commandes({{"DELE", fichier}});
}

Statut Session::creerDossier(std::string_view dossier)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    // The new folder is not entered; courant stays as it is.
    return e_->commandes({{"MKD", dossier}});
}

Statut Session::supprimerDossier(std::string_view dossier)
{
    Occupation occupation(*e_);
    if (Statut s = avantOperation(e_->connecte, occupation); !s.reussi())
        return s;
    // commandes refuses an empty name, so "" does not mean "/" here as it does in changerDossier.
    return e_->commandes({{"RMD", dossier}});
}

} // namespace ftp
