// The general archive page, tool window 17: the archives of every backup
// category in eleven groups (Bur5, chosen in Combo1), the bundles of the
// backup folder (Bur3), the list of a bundle's archives (List1, a ticked
// line being an archive left out), the description panel. Button 2 shows
// the chosen group's own backup page modal over the page.
#pragma once

#include "common/cataloguedistant.h"
#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/media/gif89.h"
#include "tools/archives/panneaux.h"
#include "tools/backup/backuppage.h"

#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace tarvo::lot
{
struct Contexte;
struct Ligne;
} // namespace tarvo::lot

namespace Module1
{

// A category of a group: its key ("A", "4A") and its caption's text.
struct CategorieGroupe {
    std::string cle;
    int texte = 0;
};
struct GroupeArchives {
    int texte = 0;
    std::vector<CategorieGroupe> categories;
};
// The eleven groups in Combo1's order.
const std::vector<GroupeArchives>& groupesarchives();

class FrmConf12 : public FenetreOutil
{
public:
    FrmConf12();
    ~FrmConf12() override;

    // Closes the page for the one-tool-window protocol and reports 255.
    void decharger();

    // The selection (empty when none): the category (first character of
    // the bar's key) and archive of Bur5, the bundle folder and bundle of
    // Bur3; what the description panel was opened for (0 the archive, 1 the
    // bundle).
    std::string categoriecourante, archivecourante, repertoirelot, lotcourant;
    int modedescription = 0;
    BackupPage::Dialogues dialogues;
    // Shows a group's backup page modal over this one (tests put their own in).
    std::function<void(forms::Form& page)> montrerpage;

    void xLabel2_Click(int index);
    void Combo1_Click();
    void choisircategorie(const std::string& cle);
    void choisirarchive(const std::string& cle, const std::string& clebarre);
    void choisirdossierlot(const std::string& cle);
    void choisirlot(const std::string& cle, const std::string& clebarre);
    // A site chosen in Combo2 (first the saved data server, then the
    // profiles): its catalogue read over HTTP into List2; a category chosen
    // in List2 lists its entries in List3; an entry chosen in List3 shows
    // its name in Label1(0) and its description, read from the site, in
    // TextCom.
    void Combo2_Click();
    void List2_Click();
    void List3_Click();
    // List1's lines with their ticks, and back.
    std::vector<tarvo::lot::Ligne> lignes();
    void montrerlignes(const std::vector<tarvo::lot::Ligne>& l);

    forms::PictureBox Picture13{*this, "Picture13"};
    forms::ComboBox Combo1{Picture13, "Combo1"};
    controls::ToolBoxBarCtl Bur3{Picture13, "Bur3"};
    controls::ToolBoxBarCtl Bur5{Picture13, "Bur5"};
    forms::PictureBox Picture2{Picture13, "Picture2"};
    forms::ListBox List1{Picture2, "List1"};
    forms::Line Line23{Picture13, "Line23"};
    forms::Line Line6{Picture13, "Line6"};
    forms::Line Line7{Picture13, "Line7"};
    forms::Line Line59{Picture13, "Line59"};
    forms::Line Line4{Picture13, "Line4"};
    forms::PictureBox Picture1{Picture13, "Picture1"};
    forms::Label Label13{Picture1, "Label13"};
    forms::TextBox Text7{Picture1, "Text7"};
    // The library panel (a site's catalogue over HTTP) with its profile
    // panel and, over it, the FTP panel (the site's bundles and its
    // catalogue, edited and published).
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::ComboBox Combo2{Picture3, "Combo2"};
    forms::PictureBox Picture5{Picture3, "Picture5"};
    forms::ListBox List2{Picture5, "List2"};
    forms::PictureBox Picture4{Picture3, "Picture4"};
    forms::ListBox List3{Picture4, "List3"};
    forms::ControlArray<forms::Label> Label1{Picture3, "Label1"};
    forms::TextBox TextCom{Picture3, "TextCom"};
    forms::PictureBox Picture12{Picture3, "Picture12"};
    forms::PictureBox Picture9{*this, "Picture9"};
    forms::Label Label2{Picture9, "Label2"};
    forms::Label Label3{Picture9, "Label3"};
    forms::PictureBox Picture8{Picture9, "Picture8"};
    forms::ListBox List6{Picture8, "List6"};
    forms::PictureBox Picture6{Picture9, "Picture6"};
    forms::ListBox List4{Picture6, "List4"};
    forms::PictureBox Picture7{Picture9, "Picture7"};
    forms::ListBox List5{Picture7, "List5"};
    forms::ControlArray<controls::FlatBtn> xLabel2;
    PanneauProfils profils{Picture12, dialogues, "Label5", [this] { listerprofils(); }};
    EditeurCatalogue catalogue{List4, List5, List6, dialogues, "vexo.bin"};
    controls::ListeImages ImageList2;
    // The busy animation of the downloads, centred on the page.
    media::Gif89 Animat1{*this, "Animat1"};

protected:
    void concevoir() override;

private:
    void placercontroles();
    void disposer();
    void ecrireetat(QJsonObject& bloc);
    void viderbarres();
    void listerarchives(int groupe);
    void listerlots();
    void razdescription();
    tarvo::lot::Contexte contexte() const;
    std::string fichierarchive(const std::string& extension) const;
    std::string fichierlot(const std::string& extension) const;
    void ajouterligne(const std::string& nom);

    // Commands.
    void creerdossierlot();
    void supprimer();
    void ouvrirpagegroupe();
    void ajouterarchive();
    void ajoutercategorie();
    void installer();
    void creer();
    void decrire(int mode);
    void enregistrerdescription();
    void reinitialiser();
    void retirercochees();
    void fermer();
    void bibliotheque();
    void listerprofils();
    void razbibliotheque();
    void ouvrirftp();
    void listerlotsdistants();
    void telechargerlot();
    void telechargerlotftp();
    void envoyerlot();
    std::string adressesite_; // the chosen site's ".../data/"
    Catalogue catalogue_;     // the chosen site's, read over HTTP

    bool modale_ = false;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
