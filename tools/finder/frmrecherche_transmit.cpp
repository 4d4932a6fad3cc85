// What TRANSMIT reaches of the finder while it is open: the chosen node of
// either tree and the result list itself (not the found paths).
#include "tools/finder/frmrecherche.h"

#include "desk/etatoutils.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/transmit.h"
#include "tools/transmission.h"

namespace Module1
{

namespace
{

// Reads and changes the finder's list straight on the form: it holds no copy, so reads give the
// current rows and ticks, and each write ends with etatachange().
class ListeFinder : public Vexo::ListeRecherche
{
public:
    explicit ListeFinder(FrmRecherche& f) : f_(f) {}

    void arbre(int n, int& genre, std::string& dossier, std::string& nom) override
    {
        // Tree 0 is Dirbox1; any other n gives Dirbox2.
        controls::Dirbox& a = n == 0 ? f_.Dirbox1 : f_.Dirbox2;
        genre = a.typefichier;
        // An empty path is handed back empty, without going through traduirechemin.
        dossier = a.cheminfichier.empty() ? std::string() : Vexo::traduirechemin(1, a.cheminfichier);
        nom = a.Nomfichier;
    }
    int nombre() override { return f_.List1.listCount(); }
    std::string entree(int i) override { return f_.List1.list(i); }
    void fixerentree(int i, const std::string& t) override
    {
        // Only the row's text changes here; tabfichiers keeps its path at the same index.
        f_.List1.setList(i, t);
        etatachange();
    }
    void vider() override
    {
        f_.List1.clear();
        etatachange();
    }
    void ajouter(const std::string& t) override
    {
        f_.List1.addItem(t);
        etatachange();
    }
    bool cochee(int i) override { return f_.List1.selected(i); }
    void cocher(int i, bool oui) override
    {
        f_.List1.setSelected(i, oui);
        etatachange();
    }

private:
    FrmRecherche& f_;
};

} // namespace

void FrmRecherche::installertransmission(bool oui)
{
    // ListeFinder keeps a reference to this form, so it must not be used once the form is gone.
    branchertransmission<ListeFinder>(transmission_, oui, *this, Vexo::fixerlisterecherche);
}

} // namespace Module1
