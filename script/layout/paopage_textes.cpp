// PAOPAGE R to X: one page written to a page file (a layout file of that
// page's elements), read back from one onto a new page or before a page,
// handed out as a page text and read back from one. Imported elements keep
// their element numbers; their page and page name are the statement's. An
// import that would make page 256 is refused.
#include "platform/text/cp1252.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/lignepao.h"
#include "script/layout/operandespao.h"

namespace Vexo2
{

namespace
{

namespace op = opao;

const std::string sansnom = "--------";

// The lines of the elements of a page (empty keys passed over).
std::vector<std::string> lignesdepage(int32_t page)
{
    std::vector<std::string> lignes;
    for (const ElementPao& e : elementspao)
        if (!e.cle.empty() && surpage(e.cle, page))
            lignes.push_back(ligneelement(e));
    return lignes;
}

std::string textepage(int32_t page)
{
    const std::vector<std::string> lignes = lignesdepage(page);
    std::string texte = std::to_string(lignes.size());
    for (const std::string& l : lignes)
        texte += "|" + l;
    return texte;
}

// Moves page p and every page above it up by one.
void monterpages(int32_t p)
{
    for (ElementPao& e : elementspao) {
        const int32_t page = pagedecle(e.cle);
        if (!e.cle.empty() && page >= p && page <= 255)
            e.cle = std::to_string(page + 1) + ":" + numerotexte(e.cle);
    }
}

// Appends one element from its 36 parts (from `debut`), on the page, named.
void importer(const std::vector<std::string>& parties, std::size_t debut, int32_t page,
              const std::string& nom)
{
    ElementPao e;
    std::vector<std::string> champs(
        parties.begin() + static_cast<std::ptrdiff_t>(debut),
        parties.begin() + static_cast<std::ptrdiff_t>(
                              std::min(parties.size(), debut + static_cast<std::size_t>(nbchamps))));
    remplirelement(e, champs);
    e.cle = std::to_string(page) + ":" + numerotexte(e.cle);
    e.nompage = nom;
    elementspao.push_back(std::move(e));
}

// The target of an import before page p (T, W): 0 when refused. Moves the
// pages up.
bool placeravant(int32_t p)
{
    if (nbpao() == 0)
        return true;
    const int32_t haute = pagesutilisees();
    if (p > haute || haute >= 255)
        return false;
    monterpages(p);
    return true;
}

void pageR()
{
    int32_t page = 0;
    std::string chemin;
    if (!op::nombre(page, 1, 255) || !op::chemin(chemin))
        return;
    const std::vector<std::string> lignes = lignesdepage(page);
    op::rendre(!lignes.empty() && ecrirefichierpao(chemin, lignes) ? 1 : 0);
}

// S and T: a page file read onto a new page (S) or before page p (T).
void lirepagefichier(bool avant)
{
    std::string chemin, nom;
    int32_t p = 0;
    if (!op::chemin(chemin) || (avant && !op::nombre(p, 1, 255)) || !op::texte(nom))
        return;
    if (nom.empty())
        nom = sansnom;
    FichierPao f;
    if (!lirelignespao(chemin, f)) {
        op::rendre(0);
        return;
    }
    int32_t cible = p;
    if (!avant) {
        cible = pagesutilisees() + 1;
        if (cible > 255) {
            op::rendre(0);
            return;
        }
    } else if (!placeravant(p)) {
        op::rendre(0);
        return;
    }
    for (const std::string& l : f.lignes)
        importer(couperbarres(l), 0, cible, nom);
    op::rendre(avant ? 1 : cible);
}

// V and W: a page text read onto a new page (V) or before page p (W).
void lirepagetexte(bool avant)
{
    std::string nom, texte;
    int32_t p = 0;
    if (avant) {
        if (!op::nombre(p, 1, 255) || !op::texte(nom) || !op::texte(texte))
            return;
        nom = cp1252::trim(nom);
        if (nom.empty())
            nom = sansnom;
        if (nbpao() == 0 || !placeravant(p)) {
            op::rendre(0);
            return;
        }
    } else {
        if (!op::texte(texte) || !op::texte(nom))
            return;
        p = pagesutilisees() + 1;
        if (p > 255) {
            op::rendre(0);
            return;
        }
    }
    const std::vector<std::string> parties = couperbarres(texte);
    const int64_t n = comptepao(parties.front());
    if (parties.size() < 3 || 36 * n != static_cast<int64_t>(parties.size()) - 1) {
        op::rendre(0);
        return;
    }
    for (int64_t k = 0; k < n; ++k)
        importer(parties, static_cast<std::size_t>(1 + 36 * k), p, nom);
    op::rendre(avant ? 1 : p);
}

void pageX()
{
    std::string chemin;
    if (!op::chemin(chemin))
        return;
    FichierPao f;
    if (!lirelignespao(chemin, f)) {
        if (!Vexo::outils::lirecible())
            op::rendre(0);
        return;
    }
    std::string texte = f.tete;
    for (const std::string& l : f.lignes)
        texte += "|" + l;
    if (op::rendretexte(texte))
        op::rendre(1);
}

} // namespace

void lettrepagetexte(char lettre)
{
    switch (lettre) {
    case 'R':
        return pageR();
    case 'S':
        return lirepagefichier(false);
    case 'T':
        return lirepagefichier(true);
    case 'U': {
        int32_t page = 0;
        if (op::nombre(page, 1, 255))
            op::rendretexte(textepage(page));
        return;
    }
    case 'V':
        return lirepagetexte(false);
    case 'W':
        return lirepagetexte(true);
    default:
        return pageX();
    }
}

} // namespace Vexo2
