// What the drive, folder and file list boxes share.
//
// ListeFichiers: the chosen entry (ListIndex) and its Click, raised once
// per change of entry, by the user or by code, and never while the box
// refills itself; Refresh; the colours of a list.
// ListeDossier: the folder and file lists, one list widget over the folder
// Path (Windows-style), which starts as the current folder of the process.
#pragma once

#include "platform/forms/control.h"

class QListWidget;

namespace forms
{

class ListeFichiers : public Control
{
public:
    using Control::Control;

    int listIndex();
    void refresh(); // reads the drive table or the folder again

protected:
    void reinitialiser() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

    // Fills the box again, `silence_` held.
    virtual void remplir() = 0;

    // The widget's choice changed to `index`: Click when the user chose
    // another entry; nothing while the box changes itself.
    void choixWidget(int index);
    // Code chooses `index` (checked by the caller): `montrer` shows it in
    // the widget quietly; then Click when it is another entry.
    template <class F> void choixCode(int index, F montrer)
    {
        ++silence_;
        montrer();
        --silence_;
        choisir(index);
    }

    int dernierIndex_ = -1; // the entry last chosen, -1 none
    int silence_ = 0;       // above 0 while the box changes its own widget

private:
    void choisir(int index);
};

class ListeDossier : public ListeFichiers
{
public:
    using ListeFichiers::ListeFichiers;

    std::string path();
    // A drive alone ("D:") is its root; a missing folder is refused.
    // The box reads the folder again, and raises its path event when the
    // folder differs (without regard to case).
    bool setPath(std::string_view chemin);

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;

    // The entry shown on a row of the widget.
    virtual int ligneVersIndex(int ligne) const { return ligne; }
    // The path event of the box (Change, PathChange).
    virtual void cheminChange() = 0;

    QListWidget* liste_ = nullptr;
    std::string chemin_;
};

} // namespace forms
