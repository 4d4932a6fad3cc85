/*
 * Forwards each call to libcurl through pointers looked up when the program runs, so the program
 * starts even where the library is absent. The first call that needs a pointer loads the library
 * and fills the whole table; a single missing function makes everything unavailable. Functions
 * that can come first, such as the init calls, test for the table and answer with a failure value.
 * Those that take an existing handle use it directly, so callers must have checked the handle they
 * got from an init.
 */
#include "platform/net/curl_charge.h"

#include "platform/shell/bibliotheque.h"

namespace net::curl
{

namespace
{

// libcurl's functions, found in the library once it is loaded.
struct Fonctions {
    // decltype takes only the type from curl's header, so no libcurl symbol has to be resolved at
    // link time.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    // This pointer and the two setopt ones must stay variadic: calling a variadic function through
    // a fixed-argument type is undefined.
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_share_init) share_init = nullptr;
    decltype(&::curl_share_cleanup) share_cleanup = nullptr;
    CURLSHcode (*share_setopt)(CURLSH*, CURLSHoption, ...) = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// Loads libcurl (its ABI has been number 4 since 2006) on the first call;
// null when it or one of its functions is missing. The library stays loaded.
const Fonctions* fonctions()
{
    // The static is set once, even when several threads arrive together. A failure is kept as
    // well: a null result is not tried again before the program restarts.
    static const Fonctions* const chargees =
        bibliotheque::charger<Fonctions>("libcurl.so.4", [](void* b, Fonctions& f) {
            using bibliotheque::trouver;
            return trouver(b, "curl_global_init", f.global_init) &&
                   trouver(b, "curl_easy_strerror", f.easy_strerror) &&
                   trouver(b, "curl_easy_init", f.easy_init) &&
                   trouver(b, "curl_easy_cleanup", f.easy_cleanup) &&
                   trouver(b, "curl_easy_getinfo", f.easy_getinfo) &&
                   trouver(b, "curl_easy_setopt", f.easy_setopt) &&
                   trouver(b, "curl_multi_init", f.multi_init) &&
                   trouver(b, "curl_multi_cleanup", f.multi_cleanup) &&
                   trouver(b, "curl_multi_add_handle", f.multi_add_handle) &&
                   trouver(b, "curl_multi_remove_handle", f.multi_remove_handle) &&
                   trouver(b, "curl_multi_perform", f.multi_perform) &&
                   trouver(b, "curl_multi_poll", f.multi_poll) &&
                   trouver(b, "curl_multi_info_read", f.multi_info_read) &&
                   trouver(b, "curl_share_init", f.share_init) &&
                   trouver(b, "curl_share_cleanup", f.share_cleanup) &&
                   trouver(b, "curl_share_setopt", f.share_setopt) &&
                   trouver(b, "curl_slist_append", f.slist_append) &&
                   trouver(b, "curl_slist_free_all", f.slist_free_all);
        });
    return chargees;
}

} // namespace

// Asking is enough to load the library.
bool disponible()
{
    return fonctions() != nullptr;
}

CURLcode global_init(long drapeaux)
{
    const Fonctions* f = fonctions();
    return f ? f->global_init(drapeaux) : CURLE_FAILED_INIT;
}

const char* easy_strerror(CURLcode code)
{
    const Fonctions* f = fonctions();
    // Without the library there is no table of messages, so a fixed text stands in and callers
    // never get null on that path.
    return f ? f->easy_strerror(code) : "libcurl introuvable";
}

CURL* easy_init()
{
    const Fonctions* f = fonctions();
    return f ? f->easy_init() : nullptr;
}

// The calls below get a handle only libcurl could have made, so it is loaded.

void easy_cleanup(CURL* easy)
{
    // A null handle may mean that loading failed, so it must be caught before the table is
    // dereferenced.
    if (easy)
        fonctions()->easy_cleanup(easy);
}

CURLcode easy_getinfo(CURL* easy, CURLINFO info, void* valeur)
{
    // The compiler can't check `valeur`: it must point to the type that `info` calls for, such as
    // a long for the response code.
    return fonctions()->easy_getinfo(easy, info, valeur);
}

CURLcode easy_setopt_entier(CURL* easy, CURLoption option, long long valeur)
{
    // Option numbers are grouped by argument type, and libcurl reads the variadic argument with
    // the width of that type. CURLOPT_TIMEOUT (13) goes as a long, CURLOPT_INFILESIZE_LARGE
    // (30115) as a curl_off_t; a wrong width would be misread where the two differ.
    if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        return fonctions()->easy_setopt(easy, option, static_cast<curl_off_t>(valeur));
    return fonctions()->easy_setopt(easy, option, static_cast<long>(valeur));
}

CURLcode easy_setopt_pointeur(CURL* easy, CURLoption option, const void* valeur)
{
    // For options that take a pointer; a number sent this way would be read with the wrong type.
    return fonctions()->easy_setopt(easy, option, valeur);
}

CURLM* multi_init()
{
    const Fonctions* f = fonctions();
    return f ? f->multi_init() : nullptr;
}

CURLMcode multi_cleanup(CURLM* multi)
{
    // Null gets the code for a bad handle, so cleaning up after a failed multi_init does not reach
    // the table.
    return multi ? fonctions()->multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode multi_add_handle(CURLM* multi, CURL* easy)
{
    return fonctions()->multi_add_handle(multi, easy);
}

CURLMcode multi_remove_handle(CURLM* multi, CURL* easy)
{
    return fonctions()->multi_remove_handle(multi, easy);
}

CURLMcode multi_perform(CURLM* multi, int* enCours)
{
    return fonctions()->multi_perform(multi, enCours);
}

CURLMcode multi_poll(CURLM* multi, curl_waitfd* extra, unsigned nombre, int delaiMs, int* actifs)
{
    return fonctions()->multi_poll(multi, extra, nombre, delaiMs, actifs);
}

CURLMsg* multi_info_read(CURLM* multi, int* restants)
{
    return fonctions()->multi_info_read(multi, restants);
}

CURLSH* share_init()
{
    const Fonctions* f = fonctions();
    return f ? f->share_init() : nullptr;
}

CURLSHcode share_cleanup(CURLSH* partage)
{
    return partage ? fonctions()->share_cleanup(partage) : CURLSHE_INVALID;
}

CURLSHcode share_setopt(CURLSH* partage, CURLSHoption option, curl_lock_data donnees)
{
    // Sent as an int, which suits the options that share or unshare one kind of data; the lock
    // callbacks take pointers and do not fit this signature.
    return fonctions()->share_setopt(partage, option, static_cast<int>(donnees));
}

curl_slist* slist_append(curl_slist* liste, const char* texte)
{
    const Fonctions* f = fonctions();
    // The result is the list's head and replaces the caller's pointer. On null the old list still
    // belongs to the caller, so keep it until the result is checked.
    return f ? f->slist_append(liste, texte) : nullptr;
}

void slist_free_all(curl_slist* liste)
{
    // An empty list is null and needs no library.
    if (liste)
        fonctions()->slist_free_all(liste);
}

} // namespace net::curl
