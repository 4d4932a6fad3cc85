#include "common/clientserveur.h"

#include "common/ceder.h"
#include "common/telecharge.h"

#include "start/globales.h"

#include "platform/text/cp1252.h"

#include <QByteArray>

namespace Module1
{

std::function<void(bool marche, bool fenetreprincipale)> animationserveur;

static std::string adresseSous(std::string_view sousdossier)
{
    std::string adresse = adresseserveur;
    if (!sousdossier.empty()) {
        adresse += sousdossier;
        adresse += '/';
    }
    return adresse;
}

std::string verifieserveur(std::string_view sousdossier, std::string_view nomfichier)
{
    cederboucle();
    const bool principale = nomfichier == "tarvo.bin";
    if (animationserveur)
        animationserveur(true, principale);
    std::string adresse = adresseSous(sousdossier);
    adresse += nomfichier;
    telecharge(adresse, 0, "");
    ouvreinternet(0);
    std::string reponse = cp1252::trim(tampontelechargement);
    tampontelechargement.clear();
    if (animationserveur)
        animationserveur(false, principale);
    cederboucle();
    if (reponse.rfind("BIN", 0) == 0) {
        serveurenligne = 1;
        return reponse;
    }
    serveurenligne = 0;
    return "ERR";
}

std::string nomserveur(int drapeau, std::string_view nom, std::string_view extension)
{
    std::string nomfichier = drapeau != 0 ? "vexo-" : "tarvo-";
    for (char c : cp1252::lower(nom))
        nomfichier += c == ' ' ? '_' : c;
    nomfichier += extension;
    const QByteArray utf8 = QByteArray::fromStdString(cp1252::toUtf8(nomfichier));
    return utf8.toPercentEncoding().toStdString();
}

std::string telechargetexte(int drapeau, std::string_view sousdossier, std::string_view nom)
{
    if (serveurenligne == 0)
        return "ERR";
    cederboucle();
    const std::string adresse = adresseSous(sousdossier) + nomserveur(drapeau, nom, ".txt");
    telecharge(adresse, 0, "");
    ouvreinternet(0);
    return cp1252::trim(tampontelechargement);
}

int16_t telechargefichier(int drapeau, std::string_view sousdossier, std::string_view nom,
                          std::string_view cible)
{
    if (serveurenligne == 0)
        return 0;
    cederboucle();
    const std::string adresse = adresseSous(sousdossier) + nomserveur(drapeau, nom, ".bin");
    const int16_t resultat = telecharge(adresse, 1, cible);
    ouvreinternet(0);
    tampontelechargement.clear();
    return resultat;
}

} // namespace Module1
