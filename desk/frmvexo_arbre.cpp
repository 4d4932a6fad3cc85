// The script tree: one node per script with its bookmarks under it, and
// the viewer that shows another script, or one bookmarked section of it.
#include "desk/frmvexo.h"

#include "desk/fichiers/textescript.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/listeur.h"
#include "script/runwindow/etatfenetre.h"

namespace Module1
{

void FrmVexo::EffTree(int tp)
{
    arbre(tp == 1 ? "TreeView1" : "TreeView2").vider();
}

void FrmVexo::remplirarbre()
{
    EffTree(1);
    VueArbre& a = arbre("TreeView1");
    forms::ComboBox& scripts = combo("Combo15");
    if (scripts.listCount() == 0)
        return;
    a.ajouter("", "SCRIPT", "Script");
    for (int i = 0; i < scripts.listCount(); ++i)
        a.ajouter("", "GRP" + std::to_string(10 * i + 10), scripts.list(i));
    a.ajouter("", "END", "End Script");
    for (int i = 0; i < scripts.listCount(); ++i) {
        const int numero = 10 * i + 10;
        Vexo::listerscript(numero, Vexo::textesource);
        int ordinal = 0;
        for (const Signet& s : signets(Vexo::textesource)) {
            // A key taken by an earlier script (a bookmark at the same
            // place) gives no node; the ordinals go on all the same.
            a.ajouter("GRP" + std::to_string(numero), "SRP " + std::to_string(s.position + 1), s.titre,
                      std::to_string(ordinal));
            ++ordinal;
        }
    }
    Vexo::textesource.clear();
}

void FrmVexo::TreeView1_NodeClick()
{
    VueArbre& a = arbre("TreeView1");
    ocx::EditeurCode& vue = Code15(0);
    vue.setText("");
    sectionvue.clear();
    scriptvu.clear();
    const std::string cle = a.selection();
    if (cle.empty() || cle == "END" || cle == "SCRIPT")
        return;
    const bool script = cle.rfind("GRP", 0) == 0;
    const std::string noeudscript = script ? cle : a.parent(cle);
    const auto numero = int(numtext::val(cp1252::trim(a.texte(noeudscript).substr(0, 3))));
    if (numero == Vexo::scriptedite) {
        Picture3(35).setVisible(false);
        if (!script) {
            const auto ordinal = int(numtext::val(a.tag(cle)));
            if (ordinal >= 0 && ordinal < Combo3(0).listCount())
                Combo3(0).setListIndex(ordinal);
        }
        return;
    }
    std::string listage;
    Vexo::listerscript(numero, listage);
    scriptvu = listage;
    if (script) {
        sectionvue = listage;
    } else {
        // From the bookmark to six characters before the next one, or to
        // the end less the last line end.
        const auto p = std::size_t(std::max(1.0, numtext::val(cle.substr(4))));
        const std::size_t suivant = listage.find("!?", p);
        const long longueur = suivant != std::string::npos ? long(suivant + 1) - long(p) - 6
                                                           : long(listage.size()) - long(p) - 1;
        sectionvue = p - 1 < listage.size() ? listage.substr(p - 1, std::size_t(std::max(0L, longueur))) : "";
    }
    vue.setText(sectionvue);
    vue.setTag(std::to_string(numero));
    if (Picture3(19).visible()) {
        Picture3(19).setVisible(false);
        Code15(1).setText("");
        Code15(1).setVisible(false);
    }
    Picture3(35).zorder(0);
    Picture3(35).setVisible(true);
}

} // namespace Module1
