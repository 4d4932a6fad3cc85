/*
 * Lists the files of a folder whose names match one or more patterns. remplir() rebuilds fichiers_
 * and the rows in the same order, so an index means the same file in both. list(), fileName() and
 * listCount() read from fichiers_, while selected() asks the widget, since several rows can be
 * selected at once.
 */
#include "platform/forms/filelistbox.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QListWidget>

#include <algorithm>

namespace forms
{

void FileListBox::reinitialiser()
{
    ListeDossier::reinitialiser();
    // The pattern returns to its default here, but multi_ keeps its value and is applied when the
    // list widget is built.
    motif_ = "*.*";
    fichiers_.clear();
}

namespace
{
QAbstractItemView::SelectionMode modeSelection(int multi)
{
    return multi == 1   ? QAbstractItemView::MultiSelection
           : multi == 2 ? QAbstractItemView::ExtendedSelection
                        : QAbstractItemView::SingleSelection;
}
} // namespace

QWidget* FileListBox::construireWidget(QWidget* parent)
{
    // The base call comes first because liste_ is used right after it.
    QWidget* w = ListeDossier::construireWidget(parent);
    liste_->setSelectionMode(modeSelection(multi_));
    return w;
}

int FileListBox::multiSelect()
{
    return multi_;
}

void FileListBox::setMultiSelect(int v)
{
    // Values out of range are brought to the nearest mode: 5 becomes 2 and -3 becomes 0.
    multi_ = std::clamp(v, 0, 2);
    if (assurer() && liste_)
        liste_->setSelectionMode(modeSelection(multi_));
}

bool FileListBox::selected(int index)
{
    if (!assurer() || !liste_ || index < 0 || index >= liste_->count())
        return false;
    return liste_->item(index)->isSelected();
}

void FileListBox::copierReglages(Control& modele)
{
    ListeDossier::copierReglages(modele);
    if (auto* m = dynamic_cast<FileListBox*>(&modele))
        setMultiSelect(m->multi_);
}

void FileListBox::remplir()
{
    if (!liste_)
        return;
    ++silence_;
    liste_->clear();
    fichiers_.clear();
    std::vector<std::string> motifs;
    std::string courant;
    // The added ";" closes the last pattern too: "*.txt; *.doc" gives "*.txt" and "*.doc". Empty
    // pieces are dropped, so ";" alone falls back to "*.*".
    for (char c : motif_ + ";") {
        if (c == ';') {
            const std::string m = cp1252::trim(courant);
            if (!m.empty())
                motifs.push_back(m);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (motifs.empty())
        motifs.push_back("*.*");
    for (const auto& nom : fichiers::lister(chemin_, "*", fichiers::Sorte::Fichiers, false))
        for (const auto& m : motifs)
            if (fichiers::correspond(nom, m)) {
                fichiers_.push_back(nom);
                // One match is enough; going on would list a file twice when two patterns fit it.
                break;
            }
    for (const auto& f : fichiers_)
        liste_->addItem(cp1252::toUnicode(f));
    liste_->setCurrentRow(-1);
    dernierIndex_ = -1;
    --silence_;
}

std::string FileListBox::pattern()
{
    assurer();
    return motif_;
}

void FileListBox::setPattern(std::string_view motif)
{
    if (!assurer())
        return;
    const std::string m = motif.empty() ? std::string("*.*") : std::string(motif);
    if (m == motif_)
        return;
    motif_ = m;
    // The list is refilled before the event, so a handler already sees the new files.
    remplir();
    onPatternChange.raise();
}

std::string FileListBox::fileName()
{
    // With nothing chosen the index is -1, for which list() answers an empty string.
    return list(listIndex());
}

std::string FileListBox::list(int index)
{
    if (!assurer() || index < 0 || index >= int(fichiers_.size()))
        return {};
    return fichiers_[std::size_t(index)];
}

int FileListBox::listCount()
{
    assurer();
    return int(fichiers_.size());
}

void FileListBox::setListIndex(int index)
{
    // Unlike a negative row, -1 is accepted here: it clears the current row.
    if (!assurer() || !liste_ || index < -1 || index >= int(fichiers_.size()))
        return;
    choixCode(index, [&] { liste_->setCurrentRow(index); });
}

} // namespace forms
