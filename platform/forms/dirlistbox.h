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

#include "platform/forms/listes_fichiers.h"

#include <vector>

namespace forms
{

class DirListBox : public ListeDossier
{
public:
    using ListeDossier::ListeDossier;
    const char* typeName() const override { return "DirListBox"; }

    std::string list(int index);
    int listCount();
    void setListIndex(int index);

    Event<> onChange;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void remplir() override;
    int ligneVersIndex(int ligne) const override;
    void cheminChange() override { onChange.raise(); }

private:
    int indexVersLigne(int index) const;
    void ouvrirLigne(int ligne);
    std::vector<std::string> parents_; // from the drive root down to the Path
    std::vector<std::string> enfants_;
};

} // namespace forms
