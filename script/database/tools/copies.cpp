// KERVATOOLS K to M: an empty database with another's structure (K), an
// empty table with another's fields (L), and a table copied whole, with its
// records, object files and detail tables, into another database (M).
#include "common/dossiers.h"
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

// A new table file holding the record count 0, made into the lot.
bool tablevide(fichierfixe::Lot& lot, const std::string& base, const std::string& table, int16_t longueur)
{
    return lot.remplacer(chemintab(base, table), longueur,
                         [](fichierfixe::FichierFixe& f) { return f.ecrirecourt(1, 0); });
}

// True when every file under `source` has its copy, of the same size,
// under `cible`.
bool copiecomplete(const std::string& source, const std::string& cible)
{
    for (const std::string& n : fichiers::lister(source)) {
        const std::string s = source + "\\" + n, c = cible + "\\" + n;
        if (fichiers::estDossier(s) ? !copiecomplete(s, c) : fichiers::taille(s) != fichiers::taille(c))
            return false;
    }
    return true;
}

// The new database's descriptor and empty table files are made beside
// their places first: when one cannot be, nothing of the copy is left.
int copierbase(const std::string& source, const std::string& nouvelle)
{
    const int16_t bs = chercherbase(source);
    if (bs == introuvable || chercherbase(nouvelle) != introuvable)
        return 0;
    fermertables();
    const std::vector<EntreeTable> tables = catbases[static_cast<std::size_t>(bs)].tables;
    const std::string dossier = chemindossierbase(nouvelle);
    const bool dossierneuf = !fichiers::existe(dossier);
    fichiers::creerDossier(dossier);
    fichierfixe::Lot lot;
    bool pret = lot.copier(cheminbnx(source), cheminbnx(nouvelle));
    for (std::size_t k = 0; pret && k < tables.size(); ++k)
        pret = tablevide(lot, nouvelle, tables[k].nom, tables[k].longueur);
    if (!pret || !lot.valider()) {
        lot.abandonner();
        if (dossierneuf)
            fichiers::supprimerDossierVide(dossier);
        return 0;
    }
    for (const EntreeTable& t : tables)
        fichiers::creerDossier(chemindossiertable(nouvelle, t.nom));
    chargerbases();
    const int16_t b = chercherbase(nouvelle);
    return b == introuvable || catbases[static_cast<std::size_t>(b)].nbtables <= 0 ? 0 : 1;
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

// Puts the lot in place and reads the database again; the catalogue
// follows the descriptor on disk whether that worked or not.
bool appliquer(fichierfixe::Lot& lot, int16_t b, bool pret)
{
    const bool fait = pret && lot.valider();
    if (!fait)
        lot.abandonner();
    Vexo::ceder(0);
    relirebnx(b);
    return fait;
}

int copierstructure(const std::string& base, const std::string& source, const std::string& nouvelle)
{
    const int16_t b = chercherbase(base), t = cherchertable(base, source);
    if (b == introuvable || t == introuvable || cherchertable(base, nouvelle) != introuvable)
        return 0;
    fermertables();
    const EntreeTable modele = *tableen(b, t);
    ajoutertable(b, modele, nouvelle);
    fichierfixe::Lot lot;
    if (!appliquer(lot, b, tablevide(lot, base, nouvelle, modele.longueur) && ecrirebnx(lot, b)))
        return 0;
    fichiers::creerDossier(chemindossiertable(base, nouvelle));
    return 1;
}

// The table file and the descriptor are made beside their places and the
// object folder copied; when one of them falls short nothing of the copy
// is left.
int copiertable(const std::string& source, const std::string& table, const std::string& cible)
{
    const int16_t bs = chercherbase(source), bc = chercherbase(cible), t = cherchertable(source, table);
    if (bs == introuvable || bc == introuvable || t == introuvable ||
        cherchertable(cible, table) != introuvable)
        return 0;
    fermertables();
    const EntreeTable modele = *tableen(bs, t);
    ajoutertable(bc, modele, modele.nom);
    fichierfixe::Lot lot;
    const std::string tab = chemintab(source, table);
    bool pret =
        (!fichiers::estFichier(tab) || lot.copier(tab, chemintab(cible, table))) && ecrirebnx(lot, bc);
    const std::string dossier = chemindossiertable(source, table), copie = chemindossiertable(cible, table);
    const bool copieneuve = !fichiers::existe(copie);
    if (pret && fichiers::estDossier(dossier)) {
        Module1::operationfichiers(dossier, chemindossierbase(cible), Module1::operationcopier);
        pret = copiecomplete(dossier, copie);
    }
    const bool fait = appliquer(lot, bc, pret);
    if (!fait && copieneuve && fichiers::existe(copie)) {
        Module1::videdossier(copie);
        if (fichiers::existe(copie))
            Module1::supprimearbre(copie);
    }
    viderdetails();
    return fait ? 1 : 0;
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
