// KERVATOOLS K to M: an empty database with another's structure (K), an
// empty table with another's fields (L), and a table copied whole, with its
// records, object files and detail tables, into another database (M).
#include "common/operationfichiers.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/details/details.h"
#include "script/database/tools/tools.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

// A new table file holding the record count 0.
void tablevide(const std::string& base, const std::string& table, int16_t longueur)
{
    fichiers::creerDossier(chemindossiertable(base, table));
    fichierfixe::FichierFixe f;
    if (f.ouvrir(chemintab(base, table), longueur))
        f.ecrirecourt(1, 0);
}

int copierbase(const std::string& source, const std::string& nouvelle)
{
    if (chercherbase(source) == introuvable || chercherbase(nouvelle) != introuvable)
        return 0;
    fermertables();
    if (!fichierfixe::copiersur(cheminbnx(source), cheminbnx(nouvelle)))
        return 0;
    fichiers::creerDossier(chemindossierbase(nouvelle));
    chargerbases();
    const int16_t b = chercherbase(nouvelle);
    if (b == introuvable || catbases[static_cast<std::size_t>(b)].nbtables <= 0)
        return 0;
    for (const EntreeTable& t : catbases[static_cast<std::size_t>(b)].tables)
        tablevide(nouvelle, t.nom, t.longueur);
    return 1;
}

// Appends a table with the fields and record length of `modele` to database b.
void ajoutertable(int16_t b, const EntreeTable& modele, const std::string& nom)
{
    EntreeTable n;
    n.nom = nom;
    n.longueur = modele.longueur;
    n.champs = modele.champs;
    n.nbchamps = static_cast<int16_t>(n.champs.size());
    EntreeBase& e = catbases[static_cast<std::size_t>(b)];
    e.tables.push_back(std::move(n));
    e.nbtables = static_cast<int16_t>(e.tables.size());
}

int copierstructure(const std::string& base, const std::string& source, const std::string& nouvelle)
{
    const int16_t b = chercherbase(base), t = cherchertable(base, source);
    if (b == introuvable || t == introuvable || cherchertable(base, nouvelle) != introuvable)
        return 0;
    fermertables();
    const EntreeTable modele = *tableen(b, t);
    ajoutertable(b, modele, nouvelle);
    tablevide(base, nouvelle, modele.longueur);
    ecrirebnx(0, b);
    return 1;
}

int copiertable(const std::string& source, const std::string& table, const std::string& cible)
{
    const int16_t bs = chercherbase(source), bc = chercherbase(cible), t = cherchertable(source, table);
    if (bs == introuvable || bc == introuvable || t == introuvable ||
        cherchertable(cible, table) != introuvable)
        return 0;
    fermertables();
    const EntreeTable modele = *tableen(bs, t);
    ajoutertable(bc, modele, modele.nom);
    fichierfixe::copiersur(chemintab(source, table), chemintab(cible, table));
    if (fichiers::estDossier(chemindossiertable(source, table)))
        Module1::operationfichiers(chemindossiertable(source, table), chemindossierbase(cible),
                                   Module1::operationcopier);
    ecrirebnx(0, bc);
    viderdetails();
    return 1;
}

} // namespace

void lettrescopies(char lettre)
{
    std::string a, b, c;
    if (!op::nom(a) || !op::nom(b) || (lettre != 'K' && !op::nom(c)))
        return;
    int statut = 0;
    if (op::racineprete() && !a.empty() && !b.empty()) {
        if (lettre == 'K' && a != b && nomdefichier(b))
            statut = copierbase(a, b);
        else if (lettre == 'L' && !c.empty() && b != c && nomdefichier(c))
            statut = copierstructure(a, b, c);
        else if (lettre == 'M' && !c.empty() && a != c)
            statut = copiertable(a, b, c);
    }
    op::resultat(statut);
}

} // namespace Vexo2
