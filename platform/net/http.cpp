/*
 * Fetches http and https addresses with libcurl, into a string or into a file. Both kinds of fetch
 * first encode and check the address, then prepare an easy handle, run it on a multi handle of its
 * own and turn the outcome into a Reponse. The easy handle belongs to the fetch function, which
 * frees it once the transfer has ended. A Session only lends its share handle, so consecutive
 * fetches can reuse connections, name lookups and TLS sessions.
 */
#include "platform/net/http.h"
#include "platform/net/curl_commun.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QSaveFile>
#include <QUrl>

namespace http
{

namespace
{

using net::initialiserCurl;
using net::Transfert;

// The failures that an answer names; the others are plain errors.
Resultat depuisCode(CURLcode code)
{
    switch (net::echecCurl(code)) {
    case net::Echec::Aucun:
        return Resultat::Reussi;
    case net::Echec::Adresse:
        return Resultat::AdresseInvalide;
    case net::Echec::Connexion:
        return Resultat::EchecConnexion;
    case net::Echec::Delai:
        return Resultat::DelaiDepasse;
    case net::Echec::Ecriture:
        return Resultat::ErreurEcriture;
    default:
        return Resultat::Erreur;
    }
}

// Runs one prepared transfer to its end, keeping the event loop alive.
Reponse executer(CURL* easy, Transfert& transfert, const Options& options)
{
    Reponse reponse;
    const Delais d = delais();
    CURLM* multi = net::curl::multi_init();
    if (!multi) {
        reponse.message = "curl_multi_init";
        return reponse;
    }
    CURLcode code = CURLE_OK;
    // The wait reports cancellation and stalls through `fin`, and libcurl's own outcome through
    // `code`.
    const net::FinAttente fin = net::attendreTransfert(multi, easy, transfert.progres, d.sansProgresMs,
                                                       options.annuler, options.cederBoucle, code);
    const bool annule = fin == net::FinAttente::Interrompue;
    const bool bloque = fin == net::FinAttente::Bloquee;

    long statut = 0;
    // Read whatever the outcome, so a transfer that fails after the headers still reports its
    // status; it stays 0 when no answer came.
    net::curl::easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &statut);
    reponse.statut = statut;
    net::curl::multi_cleanup(multi);

    // The order matters: `code` starts as CURLE_OK, so the reasons for which the wait itself
    // stopped are tested before it. A local write failure also comes before `code`, to be named as
    // such and not as a transfer error. The status counts only once the transfer is complete: a
    // 404 that arrives whole ends as ErreurStatut with "statut 404".
    if (annule) {
        reponse.resultat = Resultat::Annule;
        reponse.message = "annulé";
    } else if (bloque) {
        reponse.resultat = Resultat::DelaiDepasse;
        reponse.message = "aucun échange pendant le délai";
    } else if (transfert.echecLocal) {
        reponse.resultat = Resultat::ErreurEcriture;
        reponse.message = "écriture impossible";
    } else if (code != CURLE_OK) {
        reponse.resultat = depuisCode(code);
        reponse.message = net::curl::easy_strerror(code);
    } else if (statut < 200 || statut > 299) {
        reponse.resultat = Resultat::ErreurStatut;
        reponse.message = "statut " + std::to_string(statut);
    } else {
        reponse.resultat = Resultat::Reussi;
    }
    return reponse;
}

// Sets up a GET of `url` with the common options.
CURL* preparer(const std::string& url, Transfert& transfert, const Options& options)
{
    initialiserCurl();
    CURL* easy = net::curl::easy_init();
    if (!easy)
        return nullptr;
    const Delais d = delais();
    // libcurl copies string options, so `url` and the agent text need not outlive this call.
    net::curl::easy_setopt(easy, CURLOPT_URL, url.c_str());
    net::curl::easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this, a redirection could lead to a scheme that adresseEncodee refuses.
    net::curl::easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    net::curl::easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    net::curl::easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process.
    net::curl::easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    net::curl::easy_setopt(easy, CURLOPT_USERAGENT, options.agent.c_str());
    // easy_setopt is variadic and reads a long here, so the int must be widened explicitly.
    net::curl::easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(d.totalMs));
    net::curl::easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(d.connexionMs));
    net::suivreTransfert(easy, transfert);
    // A session whose share handle could not be made is ignored, and the fetch runs unshared.
    if (options.session && options.session->valide())
        net::curl::easy_setopt(easy, CURLOPT_SHARE, options.session->poignee());
    return easy;
}

Reponse adresseRefusee()
{
    Reponse r;
    r.resultat = Resultat::AdresseInvalide;
    r.message = "adresse invalide";
    return r;
}

} // namespace

Session::Session()
{
    initialiserCurl();
    CURLSH* partage = net::curl::share_init();
    // partage_ stays null, which valide() reports.
    if (!partage)
        return;
    // No lock functions are set on the share, so the fetches of one session must not run on
    // several threads at once.
    net::curl::share_setopt(partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    net::curl::share_setopt(partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    net::curl::share_setopt(partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    partage_ = partage;
}

Session::~Session()
{
    // libcurl refuses to free a share that an easy handle still uses. The fetch functions free
    // theirs before they return, while the caller's Options still hold the session.
    if (partage_)
        net::curl::share_cleanup(static_cast<CURLSH*>(partage_));
}

bool Session::valide() const
{
    return partage_ != nullptr;
}

void* Session::poignee() const
{
    return partage_;
}

std::string adresseEncodee(std::string_view adresse)
{
    const QString texte = cp1252::toUnicode(adresse).trimmed();
    const QUrl url(texte, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != "http" && schema != "https") || url.host().isEmpty())
        return {};
    // A fragment is meaningful only to the client and is not sent.
    return url.toEncoded(QUrl::RemoveFragment).toStdString();
}

Reponse obtenir(std::string_view adresse, const Options& options)
{
    const std::string url = adresseEncodee(adresse);
    if (url.empty())
        return adresseRefusee();
    std::string corps;
    Transfert transfert;
    transfert.memoire = &corps;
    CURL* easy = preparer(url, transfert, options);
    if (!easy)
        return Reponse{};
    Reponse reponse = executer(easy, transfert, options);
    net::curl::easy_cleanup(easy);
    // Taken over whatever the result, so the text of an error page or the part received before a
    // failure is kept.
    reponse.corps = std::move(corps);
    return reponse;
}

Reponse obtenirFichier(std::string_view adresse, std::string_view cheminWindows, const Options& options)
{
    const std::string url = adresseEncodee(adresse);
    if (url.empty())
        return adresseRefusee();
    QSaveFile fichier(chemins::versLocal(cheminWindows));
    // Opening comes before the transfer, so a missing folder fails without any request being sent.
    if (!fichier.open(QIODevice::WriteOnly)) {
        Reponse r;
        r.resultat = Resultat::ErreurEcriture;
        r.message = cp1252::fromUnicode(fichier.errorString());
        return r;
    }
    Transfert transfert;
    transfert.fichier = &fichier;
    CURL* easy = preparer(url, transfert, options);
    if (!easy) {
        fichier.cancelWriting();
        return Reponse{};
    }
    Reponse reponse = executer(easy, transfert, options);
    net::curl::easy_cleanup(easy);
    // The body of a 404 has also gone into the temporary file, so every result but Reussi must
    // drop it.
    if (!reponse.reussi()) {
        fichier.cancelWriting();
        fichier.commit(); // discards the temporary file
        return reponse;
    }
    // The target is replaced here. If that fails, the result becomes ErreurEcriture although
    // `statut` still holds the 2xx code.
    if (!fichier.commit()) {
        reponse.resultat = Resultat::ErreurEcriture;
        reponse.message = cp1252::fromUnicode(fichier.errorString());
    }
    return reponse;
}

} // namespace http
