// FileListBox: the files of Path that match Pattern ("*.*" by default;
// several patterns separated by ";"), sorted without regard to case,
// hidden files left out.
// Events:
//   user press on a file: Click (when the chosen entry changed);
//   user double click: DblClick;
//   code sets Path: PathChange when the folder differs (a missing folder
//   is refused); code sets Pattern: PatternChange when it differs;
//   code sets ListIndex: Click when it differs.
#pragma once

#include "platform/forms/control.h"

#include <vector>

class QListWidget;

namespace forms
{

class FileListBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "FileListBox"; }

    std::string path();
    bool setPath(std::string_view chemin);
    std::string pattern();
    void setPattern(std::string_view motif);
    std::string fileName(); // the chosen file's name, "" when none
    std::string list(int index);
    int listCount();
    int listIndex();
    void setListIndex(int index);
    void refresh();

    Event<> onPathChange;
    Event<> onPatternChange;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    void remplir();
    QListWidget* liste_ = nullptr;
    std::string chemin_, motif_ = "*.*";
    std::vector<std::string> fichiers_;
    int dernierIndex_ = -1, silence_ = 0;
};

} // namespace forms
