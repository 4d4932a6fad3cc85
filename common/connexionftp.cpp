#include "common/connexionftp.h"

#include "platform/text/cp1252.h"

#include <charconv>

namespace Module1
{

ftp::Session& connexionftp()
{
    static ftp::Session session;
    return session;
}

void decouperhote(std::string_view hote, std::string& nom, int& port)
{
    const std::string h = cp1252::trim(hote);
    port = 21;
    const std::size_t deux = h.rfind(':');
    if (deux == std::string::npos) {
        nom = h;
        return;
    }
    nom = h.substr(0, deux);
    int p = 0;
    const std::string_view chiffres = std::string_view(h).substr(deux + 1);
    const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), p);
    // A port that is no number of 1..65535 reaches no server.
    port = erreur == std::errc() && fin == chiffres.data() + chiffres.size() && p >= 1 && p <= 65535 ? p : -1;
}

ftp::Statut ouvrirsite(const ProfilFtp& profil)
{
    ftp::Session& s = connexionftp();
    s.fermer();
    if (!renseigne(profil.hote) || !renseigne(profil.identifiant) || !renseigne(profil.motdepasse))
        return {ftp::Resultat::IdentificationRefusee};
    ftp::Parametres p;
    decouperhote(profil.hote, p.hote, p.port);
    if (p.port < 0)
        return {ftp::Resultat::AdresseInvalide};
    p.utilisateur = cp1252::trim(profil.identifiant);
    p.motDePasse = profil.motdepasse;
    ftp::Statut st = s.connecter(p);
    p.motDePasse.assign(p.motDePasse.size(), '\0');
    if (!st.reussi())
        return st;
    std::vector<ftp::Entree> entrees;
    if (st = s.lister(entrees); !st.reussi()) {
        s.fermer();
        return st;
    }
    std::string data;
    for (const ftp::Entree& e : entrees)
        if (e.dossier && cp1252::lower(e.nom) == "data")
            data = e.nom;
    if (data.empty()) {
        data = "data";
        if (st = s.creerDossier(data); !st.reussi()) {
            s.fermer();
            return st;
        }
    }
    if (st = s.changerDossier(data); !st.reussi())
        s.fermer();
    return st;
}

ftp::Statut publier(std::string_view local, std::string_view distant)
{
    ftp::Session& s = connexionftp();
    const std::string final(distant);
    const std::string partiel = final + ".part";
    ftp::Statut st = s.envoyer(local, partiel);
    if (!st.reussi()) {
        s.supprimer(partiel);
        return st;
    }
    if (st = s.renommer(partiel, final); st.reussi())
        return st;
    // Servers that refuse to rename over a file: the old one steps aside
    // first and comes back when the new one cannot take its name.
    const std::string ancien = final + ".old";
    s.supprimer(ancien);
    if (!s.renommer(final, ancien).reussi()) {
        s.supprimer(partiel);
        return st;
    }
    if (st = s.renommer(partiel, final); st.reussi()) {
        s.supprimer(ancien);
    } else {
        s.renommer(ancien, final);
        s.supprimer(partiel);
    }
    return st;
}

} // namespace Module1
