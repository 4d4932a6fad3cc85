#include "start/globales.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace Module1
{

std::string dossierdonnees;
std::string dossierracine;
std::string dossiersauvegarde;
std::string dossiertemporaire;
std::string dossiertelechargement;
std::string dossierexterne;
std::string dossiervideo;
std::string lecteurdonnees;
std::string dossierprogramme;
std::string dossiertarvo;

std::string nomutilisateur;
int16_t droitadmin = 0;
std::string languesysteme;
bool premierdemarrage = false;

const std::array<std::string, 16> tabpolices = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                "20", "22", "24", "26", "28", "36", "48", "72"};
std::array<std::string, 45>& tabproprietes()
{
    static std::array<std::string, 45> table;
    return table;
}

std::array<std::string, 296>& tabcouleurs()
{
    static std::array<std::string, 296> table;
    return table;
}

std::array<std::string, 126>& tabgenres()
{
    static std::array<std::string, 126> table;
    return table;
}

std::string imprimantedefaut;
std::string imprimantescript;

std::string adresseserveur;
int16_t serveurenligne = 0;

int32_t couleurbordure = 0xB8B8B8;

std::array<int32_t, 4> margesimpression = {820, 480, 480, 480};
std::array<int16_t, 4> facteursmarges = {1, 1, 1, 1};
int16_t modesaisie = 0;
int16_t habillageencours = 0;
std::string projetcourant = "vexo3\\projet1";
int16_t portftp = 21;
std::array<std::string, 3> textesinfos;

void fixerdossiers(const QString& dossierapplicationlocal)
{
    dossiertarvo = chemins::joindre(chemins::versWindows(dossierapplicationlocal), "Tarvo");
    dossierdonnees = chemins::joindre(dossiertarvo, "data");
    dossierracine = chemins::joindre(dossiertarvo, "Root");
    dossiersauvegarde = chemins::joindre(dossiertarvo, "Backup");
    dossiertemporaire = chemins::joindre(dossiertarvo, "Temp");
    dossiertelechargement = chemins::joindre(dossiertarvo, "Download");
    dossierexterne.clear();
    lecteurdonnees = cp1252::upper(cp1252::trim(dossierdonnees.substr(0, 3)));
}

std::string dossierprogrammepardefaut(const QString& dossierexecutablelocal)
{
    const QString local = QDir::cleanPath(dossierexecutablelocal + "/../share/tarvo");
    return chemins::versWindows(local);
}

void fixerimprimantes(const std::string& nomimprimante)
{
    imprimantedefaut = nomimprimante;
    imprimantescript = nomimprimante;
}

} // namespace Module1
