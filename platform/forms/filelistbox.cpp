#include "platform/forms/filelistbox.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QListWidget>

namespace forms
{

void FileListBox::reinitialiser()
{
    ListeDossier::reinitialiser();
    motif_ = "*.*";
    fichiers_.clear();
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
    remplir();
    onPatternChange.raise();
}

std::string FileListBox::fileName()
{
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
    if (!assurer() || !liste_ || index < -1 || index >= int(fichiers_.size()))
        return;
    choixCode(index, [&] { liste_->setCurrentRow(index); });
}

} // namespace forms
