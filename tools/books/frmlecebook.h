// Frmlecebook: the book reader, full screen and modal. The library view
// (themes and authors in `Docfav`, the author's books in `List1`) or the
// reading view (the open book's categories and pages in `Docmenu`, the page
// in `Textdoc`, the commands `FlatBtn5` and the sizes `FlatBtn2`). Every
// page shows in Arial, one size, black on white or white on dark, without
// emphasis; one bookmarked position per book.
#pragma once

#include "controls/flatbtn.h"
#include "controls/toolboxbar.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/ocx/richtextbox.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

class QTextDocument;

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Module1
{

class Frmlecebook : public FenetreOutil
{
public:
    Frmlecebook();

    // Set by the opener: the folder of one book to open at once (empty:
    // the library view).
    std::string chemi;

    // The reader's state; the window object lives as long as the program,
    // so `taillepolice` is kept from one opening to the next.
    std::string cletheme, cleauteur, titreauteur, clecategorie, clepage, titrepage, cheminpage, dossierlivre;
    int16_t indextheme = 0, indexauteur = 0, indexcategorie = 0, indexpage = 0;
    int32_t taillepolice = 0;

    // How the reader tells (tests put their own in): a text of the table.
    std::function<void(int n)> texte;

    void appliquercouleurs(int schema);
    void disposefenetre();
    void listerthemes();
    void listerlivres();
    void rechargerlivre();
    void listerpages();
    void Docfav_BarSelected(controls::cToolBoxBar& barre);
    void Docfav_ItemClick(const controls::cToolItem& item);
    void Docmenu_BarSelected(controls::cToolBoxBar& barre);
    void Docmenu_ItemClick(const controls::cToolItem& item);
    void List1_Click();
    void FlatBtn5_Click(int index);
    void FlatBtn2_Click(int index);
    // Shows the page file with the caret at `caret`, in the uniform format.
    void afficherpage(const std::string& fichier, int caret = 0);

    forms::Shape Shape2{*this, "Shape2"};
    ocx::RichTextBox Textdoc{*this, "Textdoc"};
    controls::ToolBoxBarCtl Docmenu{*this, "Docmenu"};
    std::array<std::unique_ptr<controls::FlatBtn>, 11> FlatBtn2;
    std::array<std::unique_ptr<controls::FlatBtn>, 8> FlatBtn5;
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Shape Shape1{Picture1, "Shape1"};
    controls::ToolBoxBarCtl Docfav{Picture1, "Docfav"};
    forms::PictureBox Picture2{Picture1, "Picture2"};
    forms::ListBox List1{Picture2, "List1"};

protected:
    void concevoir() override;

private:
    void normaliser();
    void uniformiser(QTextDocument& document);
    void couleurtexte();
    // The key of the item at those indices, empty when there is none.
    std::string cleitem(int categorie, int page);
    void selectionner(int categorie, int page);
    // Restores the stored position; false when it is not valid (the file
    // is then deleted).
    bool restaurer(bool depuisouverture);
    void basculerpanneau();
    void ecrireetat(QJsonObject& bloc);
    void dechargement();
};

} // namespace Module1
