/*
 * Runs one fetch at a time through a shared session, leaving the answer in a global buffer and, if
 * asked, in a file. telecharge opens the session itself, so callers need not call ouvreinternet(1)
 * first.
 */
#include "common/telecharge.h"

#include "platform/fs/fichiers.h"
#include "platform/net/http.h"
#include "platform/text/cp1252.h"

#include <memory>

namespace Module1
{

int32_t sessioninternet = 0;
int32_t connexiontelechargement = 0;
std::string tampontelechargement;

static std::shared_ptr<http::Session>& session()
{
    static std::shared_ptr<http::Session> s;
    return s;
}

void ouvreinternet(int etat)
{
    if (etat == 1) {
        if (sessioninternet != 0)
            return;
        // Becomes the shared session only once found valid, so a failed open leaves the state
        // untouched.
        auto nouvelle = std::make_shared<http::Session>();
        if (!nouvelle->valide())
            return;
        session() = std::move(nouvelle);
        sessioninternet = 1;
        return;
    }
    // A fetch still running keeps its own reference until it ends.
    session().reset();
    sessioninternet = 0;
}

int16_t telecharge(std::string_view adresse, int mode, std::string_view chemin)
{
    ouvreinternet(1);
    tampontelechargement.clear();
    if (sessioninternet == 0)
        return 0;
    http::Options options;
    // This copy of the pointer keeps the session alive if ouvreinternet(0) runs during the wait.
    options.session = session();
    options.agent = "vexo";
    connexiontelechargement = 1;
    http::Reponse reponse = http::obtenir(adresse, options);
    connexiontelechargement = 0;
    if (!reponse.reussi())
        return 0;
    tampontelechargement = std::move(reponse.corps);
    if (mode <= 0)
        return 1;
    // The test works on a lowered copy; the buffer keeps the bytes received for the file.
    if (mode == 2 && cp1252::lower(tampontelechargement).find("<head>") != std::string::npos) {
        tampontelechargement.clear();
        return 0;
    }
    return fichiers::ecrire(chemin, tampontelechargement) ? 1 : 0;
}

} // namespace Module1
