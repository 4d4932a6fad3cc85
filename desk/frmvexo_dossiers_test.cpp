// The "create" commands of the desk's panels: a folder made shows in its
// list; one that cannot be made (a file stands where its folder would go)
// is said, and no list shows its name.
#include "desk/essaisediteur.h"

#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"

#include <QDir>

using namespace Module1;

namespace
{

class Creations : public essai::Editeur
{
protected:
    // The names of a tool-box bar's bars.
    std::vector<std::string> barres(int k)
    {
        std::vector<std::string> r;
        controls::cToolBoxBarCollection b = f->docmodele(k).Bars();
        for (int i = 1; i <= b.Count(); ++i)
            r.push_back(b.item(double(i)).valeur->Caption().valeur);
        return r;
    }
    std::vector<std::string> lignes(forms::ListBox& l)
    {
        std::vector<std::string> r;
        for (int k = 0; k < l.listCount(); ++k)
            r.push_back(l.list(k));
        return r;
    }
};

} // namespace

// Each create once where its folder can be made, once where a file takes
// its parent's place.
TEST_F(Creations, AFolderThatCannotBeMadeIsSaidAndNotListed)
{
    struct Cas {
        const char* nom;
        std::function<std::string()> racine;               // where the command makes its folder
        std::function<void()> creer;                       // the command, "Neuf" typed
        std::function<std::vector<std::string>()> listees; // what its list shows
    };
    const std::vector<Cas> cas = {
        {"documentation theme", [&] { return f->dossierdoc; },
         [&] {
             saisies = {std::string("Neuf")};
             f->Toolbar3_Page(16);
         },
         [&] { return barres(2); }},
        {"documentation set", [] { return dossierdonnees + "\\documentation\\"; },
         [&] {
             reponses = {6, 7};
             saisies = {std::string("Neuf")};
             f->dossiersdocumentation();
         },
         [&] { return std::vector<std::string>{f->Combo1(11).text()}; }},
        {"backup set", [] { return dossierdonnees + "\\backup\\tarvo\\"; },
         [&] {
             reponses = {7};
             saisies = {std::string("Neuf")};
             f->Combo1(8).setListIndex(-1);
             f->Combo1(8).setListIndex(1);
         },
         [&] { return lignes(f->List1(4)); }},
        {"module theme", [] { return dossierdonnees + "\\vexo\\vexo5\\"; },
         [&] {
             saisies = {std::string("Neuf")};
             f->nouveautheme(FrmVexo::modemodule);
         },
         [&] { return barres(0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f->dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
        const std::string racine = c.racine();
        const std::string parent = racine.substr(0, racine.size() - 1);
        fichiers::creerChemin(parent);
        f->listerrepertoiresbureau();
        messages.clear();
        c.creer();
        EXPECT_TRUE(fichiers::estDossier(racine + "Neuf"));
        EXPECT_TRUE(messages.empty()) << messages.front();
        fichiers::supprimerDossierVide(racine + "Neuf");

        // The folder's parent is a file now: nothing can be made there.
        ASSERT_TRUE(essai::Editeur::attendre([&] {
            return fichiers::estDossier(parent) ? QDir(chemins::versLocal(parent)).removeRecursively() : true;
        }));
        ASSERT_TRUE(fichiers::ecrire(parent, "un fichier"));
        const std::vector<std::string> avant = c.listees();
        messages.clear();
        c.creer();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Le dossier \xAB Neuf \xBB n'a pas pu \xEAtre cr\xE9\xE9.");
        EXPECT_EQ(c.listees(), avant) << "a name shown without its folder";
        fichiers::supprimerFichier(parent);
    }
}
