// DirListBox: the folder Path (Windows-style), its parents above it and its
// sub-folders below it. As in the framework, List(-1) is the Path itself,
// List(-2) its parent and so on; List(0 .. ListCount - 1) are the
// sub-folders (sorted without regard to case, hidden ones left out), and
// ListIndex is -1 while the Path itself is chosen.
// Events:
//   user single click on an entry: Click (ListIndex changed);
//   user double click on an entry (or Enter): Change, Path being that entry;
//   code sets Path: Change, only when the folder differs (a missing folder
//   is refused); code sets ListIndex: Click when it differs.
#pragma once

#include "platform/forms/control.h"

#include <vector>

class QListWidget;

namespace forms
{

class DirListBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "DirListBox"; }

    std::string path();
    bool setPath(std::string_view chemin);
    std::string list(int index);
    int listCount();
    int listIndex();
    void setListIndex(int index);
    void refresh();

    Event<> onChange;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    void remplir();
    int ligneVersIndex(int ligne) const;
    int indexVersLigne(int index) const;
    void ouvrirLigne(int ligne);
    QListWidget* liste_ = nullptr;
    std::string chemin_;
    std::vector<std::string> parents_; // from the drive root down to the Path
    std::vector<std::string> enfants_;
    int dernierIndex_ = -1, silence_ = 0;
};

} // namespace forms
