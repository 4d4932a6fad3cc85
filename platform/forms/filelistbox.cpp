#include "platform/forms/filelistbox.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QListWidget>
#include <set>

namespace forms
{

void FileListBox::reinitialiser()
{
    liste_ = nullptr;
    chemin_.clear();
    motif_ = "*.*";
    fichiers_.clear();
    dernierIndex_ = -1;
    silence_ = 0;
}

QWidget* FileListBox::construireWidget(QWidget* parent)
{
    liste_ = new QListWidget(parent);
    QObject::connect(liste_, &QListWidget::currentRowChanged, [this](int ligne) {
        if (silence_ != 0 || ligne == dernierIndex_)
            return;
        dernierIndex_ = ligne;
        onClick.raise();
    });
    chemin_ = chemins::versWindows(QDir::currentPath());
    remplir();
    return liste_;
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

void FileListBox::refresh()
{
    if (assurer())
        remplir();
}

std::string FileListBox::path()
{
    assurer();
    return chemin_;
}

bool FileListBox::setPath(std::string_view chemin)
{
    if (!assurer() || !liste_)
        return false;
    std::string c = cp1252::trim(chemin);
    if (c.size() == 2 && c[1] == ':')
        c += "\\";
    if (!fichiers::estDossier(c))
        return false;
    c = chemins::versWindows(QDir::cleanPath(chemins::versLocal(c)));
    const bool change = !cp1252::equalsNoCase(c, chemin_);
    chemin_ = c;
    remplir();
    if (change)
        onPathChange.raise();
    return true;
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

int FileListBox::listIndex()
{
    assurer();
    return dernierIndex_;
}

void FileListBox::setListIndex(int index)
{
    if (!assurer() || !liste_ || index < -1 || index >= int(fichiers_.size()))
        return;
    ++silence_;
    liste_->setCurrentRow(index);
    --silence_;
    if (index == dernierIndex_)
        return;
    dernierIndex_ = index;
    onClick.raise();
}

} // namespace forms
