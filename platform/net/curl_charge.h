// libcurl, loaded when the first transfer needs it: a program that never
// goes on the network never maps it nor its TLS libraries. These calls
// stand for libcurl's own functions of the same name (curl_easy_init for
// curl::easy_init, and so on). When libcurl cannot be loaded, the calls
// that make a handle give none, strerror says so, and the rest do nothing.
#pragma once

#include <curl/curl.h>

#include <type_traits>

namespace net::curl
{

// Whether libcurl is loaded or could be (loads it on the first call).
bool disponible();

CURLcode global_init(long drapeaux);
const char* easy_strerror(CURLcode code);

CURL* easy_init();
void easy_cleanup(CURL* easy);
CURLcode easy_getinfo(CURL* easy, CURLINFO info, void* valeur);
// An integer goes as a long, or as a curl_off_t to the options that take
// one; pointers to data and to functions go as they are.
CURLcode easy_setopt_entier(CURL* easy, CURLoption option, long long valeur);
CURLcode easy_setopt_pointeur(CURL* easy, CURLoption option, const void* valeur);
template <class T> CURLcode easy_setopt(CURL* easy, CURLoption option, T valeur)
{
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return easy_setopt_entier(easy, option, static_cast<long long>(valeur));
    else if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
        return easy_setopt_pointeur(easy, option, reinterpret_cast<const void*>(valeur));
    else
        return easy_setopt_pointeur(easy, option, valeur);
}

CURLM* multi_init();
CURLMcode multi_cleanup(CURLM* multi);
CURLMcode multi_add_handle(CURLM* multi, CURL* easy);
CURLMcode multi_remove_handle(CURLM* multi, CURL* easy);
CURLMcode multi_perform(CURLM* multi, int* enCours);
CURLMcode multi_poll(CURLM* multi, curl_waitfd* extra, unsigned nombre, int delaiMs, int* actifs);
CURLMsg* multi_info_read(CURLM* multi, int* restants);

CURLSH* share_init();
CURLSHcode share_cleanup(CURLSH* partage);
CURLSHcode share_setopt(CURLSH* partage, CURLSHoption option, curl_lock_data donnees);

curl_slist* slist_append(curl_slist* liste, const char* texte);
void slist_free_all(curl_slist* liste);

} // namespace net::curl
