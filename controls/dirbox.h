// Dirbox: a tree of folders for choosing a folder or a file. Its roots are
// the drives and the program's own folders under the names scripts use for
// them ("Tarvo-A", "Tarvo-B", "Tarvo-C", "Vexo", "Data", "Common"); every
// folder node carries the folder's real path, ending with "\", as its key.
// A folder is read the first time its node is expanded. A click fills the
// public fields and raises onchoix (event 1); a double click raises
// ondoubleclic (event 2). A scroll bar shows when the rows pass the frame;
// the wheel scrolls, the arrow keys, Home, End and the page keys move the
// choice (Right and Left open and close a branch), Return opens or closes
// the chosen node as a double click does.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "platform/forms/scrollbar.h"

#include <functional>
#include <string>
#include <vector>

namespace controls
{

class Dirbox : public ControleUtilisateur
{
public:
    struct Noeud {
        std::string cle; // empty for files and placeholders
        std::string texte;
        int image = 0; // 1 folder, 2 file, 0 none
        int parent = -1;
        std::vector<int> enfants;
        bool deplie = false;
        bool supprime = false;
        std::optional<gdi::Couleur> fond;
    };

    Dirbox() = default;
    Dirbox(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "Dirbox"; }

    // Where the open program's path comes from (the program editor keeps it).
    static void sourceProgcourant(std::function<std::string()> f);

    std::string Tag();
    void setTag(std::string_view v);
    gdi::Couleur BackColor();
    void setBackColor(gdi::Couleur c);
    bool ListDrive();
    void setListDrive(bool v);
    bool Vexo();
    void setVexo(bool v);
    bool Common();
    void setCommon(bool v);
    bool ListFile();
    void setListFile(bool v);
    std::string Extention();
    void setExtention(std::string_view v);
    void Refresh();
    void BuildDriveList();
    void refresh2();
    void suprimerrep(int noeud);
    void creerrep(int noeud, std::string_view nomDossier);

    // Public fields.
    std::string Nomfichier;
    std::string cheminfichier;
    int typefichier = 0;
    int NNode = -1;

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    forms::Event<> onchoix;
    forms::Event<> ondoubleclic;

    // The tree (nodes by number; removed ones are marked), for the mouse,
    // tests and hosts that walk it.
    const std::vector<int>& racines() const { return racines_; }
    const Noeud* noeud(int n) const;
    int chercher(std::string_view cle) const; // the node of a key, -1 when none
    void deplier(int n);                      // the expand event
    void replier(int n);
    void cliquer(int n); // the node-click event
    // The rows that show, top to bottom: each node with the place of its
    // row from its picture to the right edge, in the control's pixels.
    std::vector<std::pair<int, QRect>> lignesAffichees() const;
    // The node chosen last (-1 none) and the first row shown.
    int selection() const { return selection_; }
    int premiereLigne() const { return defilement_; }
    // The scroll bar, shown while the rows pass the frame.
    forms::VScrollBar& barreDefilement() { return VScroll1; }

protected:
    void initialiser() override;
    void redimensionner() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool touche(QKeyEvent* ke) override;
    bool evenementWidget(QEvent* e) override;

private:
    int ajouter(int parent, std::string cle, std::string texte, int image);
    void ajouterAttente(int parent, int image);
    void supprimer(int n);
    bool enAttente(int n) const;
    void peindre();
    void lignesVisibles(int n, int niveau, std::vector<std::pair<int, int>>& lignes) const;
    std::vector<std::pair<int, int>> lignes() const;
    int lignesParPage() const;
    void placerBarre(int nombre);
    void defiler(int premiere);
    void choisirLigne(int ligne);
    void changement();

    forms::VScrollBar VScroll1{*this, "VScroll1"};

    std::string Tag_ = "0:0", Extention_ = "*";
    gdi::Couleur BackColor_ = 0xFFFFFF;
    bool ListDrive_ = true, Vexo_ = false, Common_ = true, ListFile_ = true;
    std::vector<Noeud> noeuds_;
    std::vector<int> racines_;
    int selection_ = -1;
    int defilement_ = 0; // first visible row
    bool barreMontree_ = false;
};

} // namespace controls
