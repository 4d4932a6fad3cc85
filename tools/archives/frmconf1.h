// The project archive page, tool window 6: the archives of the twelve desk
// projects at three levels (A a whole project, B one of its folders, C one
// program with its data), listed, described, made and restored on the
// backup pages' window. A level-A restore replaces the project's tree,
// which goes to the trash; levels B and C only add to it.
//
// Its exchange panel (button 10) opens a profile's site over the process's
// FTP connection: the site's programs, its catalogue (categories and their
// entries) and the project's folders with their programs; a program is
// sent, fetched and installed, the catalogue edited and published.
#pragma once

#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "tools/archives/panneaux.h"
#include "tools/backup/backuppage.h"

namespace Module1
{

class FrmConf1 : public BackupPage
{
public:
    FrmConf1();

    // The site chosen in Combo2 opened (its catalogue and programs listed);
    // the folder chosen in Combo4 listed; a category chosen in List4.
    void Combo2_Click();
    void Combo4_Click();
    void List4_Click();
    void Combo3_Click();
    bool connecte() const;
    const std::string& site() const { return site_; }

    forms::ComboBox Combo2{Picture9, "Combo2"};
    forms::ComboBox Combo4{Picture9, "Combo4"};
    forms::Label Label2{Picture9, "Label2"};
    forms::Label Label3{Picture9, "Label3"};
    forms::PictureBox Picture8{Picture9, "Picture8"};
    forms::ListBox List6{Picture8, "List6"};
    forms::PictureBox Picture6{Picture9, "Picture6"};
    forms::ListBox List4{Picture6, "List4"};
    forms::PictureBox Picture7{Picture9, "Picture7"};
    forms::ListBox List5{Picture7, "List5"};
    forms::PictureBox Picture2{Picture9, "Picture2"};
    forms::ListBox List1{Picture2, "List1"};
    PanneauProfils profils{Picture12, dialogues, "Label1", [this] { listerprofils(); }};
    forms::ComboBox& Combo3 = profils.Combo3;
    forms::ControlArray<forms::TextBox>& Text2 = profils.Text2;
    EditeurCatalogue catalogue{List4, List5, List6, dialogues, "tarvo.bin"};

protected:
    bool commandepropre(int index) override;
    void charge() override;
    void decharge() override;

private:
    void disposerechange();
    void ouvrirechange();
    void fermerechange();
    void listerprofils();
    void listerdossiers();
    void listerdistantsliste();
    std::string dossierechange(); // the project's folder chosen in Combo4
    void envoyer();
    void telecharger();
    void renommerdistant();
    void supprimerdistant();
    std::string site_; // the web address of the open site
};

} // namespace Module1
