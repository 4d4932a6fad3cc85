// The finder's two folder trees: a folder chosen lists its files into the
// results (search tree) or becomes the target (target tree); a double click
// on the target tree lists the target folder's files.
#include "tools/finder/frmrecherche.h"

#include "desk/etatoutils.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"

namespace Module1
{

void FrmRecherche::viderresultats()
{
    tabfichiers.clear();
    List1.clear();
}

// The folder's own files, without recursion, matched by containment of
// "." and the filter (upper case), ticks off.
void FrmRecherche::listerdossier(const std::string& dossier)
{
    viderresultats();
    const std::string filtre = "." + cp1252::upper(Combo1.text());
    const bool tout = "." + Combo1.text() == ".*";
    std::string base = dossier;
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    std::vector<std::string> noms;
    for (std::string& nom : fichiers::lister(base, "*", fichiers::Sorte::Fichiers, false)) {
        if (!tout && cp1252::upper(nom).find(filtre) == std::string::npos)
            continue;
        tabfichiers.push_back(base + nom);
        noms.push_back(std::move(nom));
    }
    List1.addItems(noms);
    etatachange();
}

bool FrmRecherche::dossierchoisi(controls::Dirbox& arbre, forms::TextBox& chemin)
{
    if (Picture1.visible())
        Picture1.setVisible(false);
    if (Picture2.visible())
        Label1_Click(17);
    if (arbre.typefichier != 2) {
        chemin.setText("");
        return false;
    }
    cheminactif = arbre.cheminfichier;
    chemin.setText(Vexo::traduirechemin(1, cheminactif));
    return true;
}

void FrmRecherche::doubleclic2()
{
    if (Picture1.visible())
        Picture1.setVisible(false);
    if (Dirbox2.typefichier != 2) {
        Text7.setText("");
        return;
    }
    cheminactif = Dirbox2.cheminfichier;
    Text7.setText(Vexo::traduirechemin(1, cheminactif));
    Text6.setText(Text7.text());
    listerdossier(cheminactif);
}

} // namespace Module1
