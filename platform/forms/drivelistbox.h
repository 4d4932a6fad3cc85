// DriveListBox: the drives of the system (platform/fs's drive table), each
// shown as its letter in lower case, a colon and the volume name in
// brackets when it has one ("c:", "d: [CLE]").
// Events: Click when the user picks a drive (the chosen one again
// included), and when code changes the chosen drive (setting Drive or
// ListIndex, only when it differs). Setting Drive takes
// the first letter of the text; an unknown drive is refused.
#pragma once

#include "platform/forms/listes_fichiers.h"

class QComboBox;

namespace forms
{

class DriveListBox : public ListeFichiers
{
public:
    using ListeFichiers::ListeFichiers;
    const char* typeName() const override { return "DriveListBox"; }

    std::string drive(); // the chosen entry's text
    bool setDrive(std::string_view d);
    std::string list(int index);
    int listCount();
    void setListIndex(int index);
    std::string text() { return drive(); }

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void remplir() override;

private:
    QComboBox* boite_ = nullptr;
};

} // namespace forms
