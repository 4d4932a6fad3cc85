// FileListBox: the files of Path that match Pattern ("*.*" by default;
// several patterns separated by ";"), sorted without regard to case,
// hidden files left out.
// Events:
//   user press on a file: Click (when the chosen entry changed);
//   user double click: DblClick;
//   code sets Path: PathChange when the folder differs (a missing folder
//   is refused); code sets Pattern: PatternChange when it differs;
//   code sets ListIndex: Click when it differs.
// MultiSelect: 0 one file at a time, 1 each click toggles a file, 2 ranges
// with Shift and single files with Ctrl; Selected(i) tells the chosen ones.
#pragma once

#include "platform/forms/listes_fichiers.h"

#include <vector>

namespace forms
{

class FileListBox : public ListeDossier
{
public:
    using ListeDossier::ListeDossier;
    const char* typeName() const override { return "FileListBox"; }

    std::string pattern();
    void setPattern(std::string_view motif);
    std::string fileName(); // the chosen file's name, "" when none
    std::string list(int index);
    int listCount();
    void setListIndex(int index);
    int multiSelect();
    void setMultiSelect(int v); // 0 none, 1 simple, 2 extended
    bool selected(int index);

    void copierReglages(Control& modele) override;

    Event<> onPathChange;
    Event<> onPatternChange;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void remplir() override;
    void cheminChange() override { onPathChange.raise(); }

private:
    std::string motif_ = "*.*";
    int multi_ = 0;
    std::vector<std::string> fichiers_;
};

} // namespace forms
