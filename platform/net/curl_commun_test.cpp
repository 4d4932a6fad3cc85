#include "platform/net/curl_commun.h"

#include "tests/support/chargee.h"

#include <gtest/gtest.h>

// One libcurl code of each kind of failure, and the codes that stand near
// another kind (a broken exchange is not a refused connection; a read error
// is the local file's, not the server's).
TEST(CurlCommun, CodesFallIntoTheirFailure)
{
    using net::Echec;
    struct Cas {
        CURLcode code;
        Echec echec;
    };
    const Cas cas[] = {
        {CURLE_OK, Echec::Aucun},
        {CURLE_URL_MALFORMAT, Echec::Adresse},
        {CURLE_COULDNT_RESOLVE_HOST, Echec::Connexion},
        {CURLE_COULDNT_CONNECT, Echec::Connexion},
        {CURLE_RECV_ERROR, Echec::Echange},
        {CURLE_GOT_NOTHING, Echec::Echange},
        {CURLE_FTP_WEIRD_PASV_REPLY, Echec::Echange},
        {CURLE_LOGIN_DENIED, Echec::Identification},
        {CURLE_REMOTE_ACCESS_DENIED, Echec::Refus},
        {CURLE_REMOTE_FILE_NOT_FOUND, Echec::Refus},
        {CURLE_WRITE_ERROR, Echec::Ecriture},
        {CURLE_READ_ERROR, Echec::Lecture},
        {CURLE_ABORTED_BY_CALLBACK, Echec::Lecture},
        {CURLE_PEER_FAILED_VERIFICATION, Echec::Securite},
        {CURLE_OPERATION_TIMEDOUT, Echec::Delai},
        {CURLE_FTP_ACCEPT_TIMEOUT, Echec::Delai},
        {CURLE_OUT_OF_MEMORY, Echec::Autre},
        {CURLE_TOO_MANY_REDIRECTS, Echec::Autre},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(net::echecCurl(c.code), c.echec) << net::curl::easy_strerror(c.code);
}

namespace
{

// Read before main, so before any test of this program had a transfer.
const bool curlAuDepart = testenv::bibliothequeChargee("libcurl");

} // namespace

// A program that never goes on the network does not map libcurl (nor the
// TLS libraries it brings); the first use loads it.
TEST(CurlCommun, LibcurlIsLoadedAtItsFirstUse)
{
    EXPECT_FALSE(curlAuDepart);
    ASSERT_TRUE(net::curl::disponible());
    EXPECT_TRUE(testenv::bibliothequeChargee("libcurl"));
    CURL* easy = net::curl::easy_init();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(net::curl::easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    EXPECT_EQ(net::curl::easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(12)), CURLE_OK);
    EXPECT_EQ(net::curl::easy_setopt(easy, CURLOPT_NOPROGRESS, 0L), CURLE_OK);
    net::curl::easy_cleanup(easy);
}
