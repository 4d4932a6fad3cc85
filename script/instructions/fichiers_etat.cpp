#include "script/instructions/fichiers_etat.h"

namespace Module1
{
std::string progcourant;
}

namespace Vexo2
{

std::string filtrefichiers = "*.*";
std::vector<std::string> listefichiers;
int32_t nbfichiers = 0;
std::vector<std::string> listedossiers;
int32_t nbdossiers = 0;
std::vector<std::string> listesousdossiers(1);
int32_t nbsousdossiers = 0;

void viderfichiers()
{
    nbfichiers = 0;
    std::vector<std::string>().swap(listefichiers);
}

void viderdossiers()
{
    nbdossiers = 0;
    std::vector<std::string>().swap(listedossiers);
}

} // namespace Vexo2

namespace Vexo
{
int16_t codevolumes = 4;
std::string clescriptseconde = "DISTAV";
} // namespace Vexo
