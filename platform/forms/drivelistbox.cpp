/*
 * Fills a combo box with the system's drives and keeps the chosen one in dernierIndex_, from which
 * drive() reads its answer. remplir() builds the entries and carries the choice over by drive
 * letter. A choice by code, from setDrive() or directly, goes through setListIndex(), while a
 * user's choice arrives through the signal connected in construireWidget().
 */
#include "platform/forms/drivelistbox.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QComboBox>
#include <QDir>
#include <QStorageInfo>

namespace forms
{

void DriveListBox::reinitialiser()
{
    ListeFichiers::reinitialiser();
    boite_ = nullptr;
}

QWidget* DriveListBox::construireWidget(QWidget* parent)
{
    boite_ = new QComboBox(parent);
    // Picking the chosen drive again is a Click too: its folder list goes
    // back to the drive's root.
    QObject::connect(boite_, &QComboBox::activated, [this](int i) {
        // A repeated pick leaves the index as it was, so the Click is raised here directly.
        if (i == dernierIndex_ && silence_ == 0)
            onClick.raise();
        else
            choixWidget(i);
    });
    remplir();
    return boite_;
}

void DriveListBox::remplir()
{
    if (!boite_)
        return;
    ++silence_;
    // The old text must be read before clear() empties the box.
    const std::string avant = dernierIndex_ >= 0 ? cp1252::fromUnicode(boite_->itemText(dernierIndex_)) : "";
    boite_->clear();
    int choix = 0;
    int i = 0;
    for (const auto& l : chemins::lecteurs()) {
        std::string texte(1, cp1252::lower(l.lettre));
        texte += ':';
        const QString volume = QStorageInfo(l.racine).name();
        // The drive placed at the system's root directory shows its letter alone.
        if (!volume.isEmpty() && l.racine != QDir::rootPath())
            texte += " [" + cp1252::fromUnicode(volume) + "]";
        boite_->addItem(cp1252::toUnicode(texte));
        // Only the letter counts, so "d: [CLE]" is found again as "d:" after its volume name
        // changes. When the letter is gone, the first drive is chosen.
        if (!avant.empty() && cp1252::equalsNoCase(avant.substr(0, 1), texte.substr(0, 1)))
            choix = i;
        ++i;
    }
    boite_->setCurrentIndex(boite_->count() > 0 ? choix : -1);
    dernierIndex_ = boite_->currentIndex();
    --silence_;
}

std::string DriveListBox::drive()
{
    if (!assurer() || !boite_ || dernierIndex_ < 0)
        return {};
    return cp1252::fromUnicode(boite_->itemText(dernierIndex_));
}

bool DriveListBox::setDrive(std::string_view d)
{
    if (!assurer() || !boite_)
        return false;
    const std::string t = cp1252::trim(d);
    if (t.empty())
        return false;
    for (int i = 0; i < boite_->count(); ++i) {
        const std::string e = cp1252::fromUnicode(boite_->itemText(i));
        // "D:\data" and "d" both select "d: [CLE]". The answer is true even if that drive was
        // chosen already.
        if (cp1252::equalsNoCase(e.substr(0, 1), t.substr(0, 1))) {
            setListIndex(i);
            return true;
        }
    }
    return false;
}

std::string DriveListBox::list(int index)
{
    if (!assurer() || !boite_ || index < 0 || index >= boite_->count())
        return {};
    return cp1252::fromUnicode(boite_->itemText(index));
}

int DriveListBox::listCount()
{
    return assurer() && boite_ ? boite_->count() : 0;
}

void DriveListBox::setListIndex(int index)
{
    if (!assurer() || !boite_ || index < 0 || index >= boite_->count())
        return;
    choixCode(index, [&] { boite_->setCurrentIndex(index); });
}

} // namespace forms
