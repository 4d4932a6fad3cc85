#include "platform/forms/dirlistbox.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>

namespace forms
{

namespace
{

// The folders from the drive root down to `chemin` ("C:\", "C:\home", "C:\home\ana").
std::vector<std::string> lignee(const std::string& chemin)
{
    std::vector<std::string> v;
    std::string c = chemin;
    for (int garde = 0; garde < 256 && !c.empty(); ++garde) {
        v.insert(v.begin(), c);
        const std::string parent = chemins::dossierParent(c);
        if (parent.empty() || parent == c || cp1252::equalsNoCase(parent, c))
            break;
        c = parent.size() == 2 && parent[1] == ':' ? parent + "\\" : parent;
        if (c == v.front())
            break;
    }
    return v;
}

std::string normaliser(std::string_view chemin)
{
    const QString local = chemins::versLocal(chemin);
    return chemins::versWindows(QDir::cleanPath(local));
}

} // namespace

void DirListBox::reinitialiser()
{
    liste_ = nullptr;
    chemin_.clear();
    parents_.clear();
    enfants_.clear();
    dernierIndex_ = -1;
    silence_ = 0;
}

QWidget* DirListBox::construireWidget(QWidget* parent)
{
    liste_ = new QListWidget(parent);
    QObject::connect(liste_, &QListWidget::currentRowChanged, [this](int ligne) {
        if (silence_ != 0)
            return;
        const int i = ligneVersIndex(ligne);
        if (i == dernierIndex_)
            return;
        dernierIndex_ = i;
        onClick.raise();
    });
    QObject::connect(liste_, &QListWidget::itemActivated, [this](QListWidgetItem* item) {
        if (silence_ == 0)
            ouvrirLigne(liste_->row(item));
    });
    // The starting folder: the current folder of the process.
    chemin_ = chemins::versWindows(QDir::currentPath());
    remplir();
    return liste_;
}

int DirListBox::ligneVersIndex(int ligne) const
{
    // Rows: parents (the Path is the last of them), then the sub-folders.
    const int n = int(parents_.size());
    if (ligne < 0)
        return -1;
    if (ligne < n)
        return ligne - (n - 1) - 1; // the Path gives -1, its parent -2 ...
    return ligne - n;
}

int DirListBox::indexVersLigne(int index) const
{
    const int n = int(parents_.size());
    if (index < 0)
        return n - 1 + (index + 1);
    return n + index;
}

void DirListBox::remplir()
{
    if (!liste_)
        return;
    ++silence_;
    liste_->clear();
    parents_ = lignee(chemin_);
    enfants_ = fichiers::lister(chemin_, "*", fichiers::Sorte::Dossiers, false);
    int retrait = 0;
    for (const auto& p : parents_) {
        std::string nom = p == parents_.front() ? p : chemins::nomFichier(p);
        liste_->addItem(QString(retrait, u' ') + cp1252::toUnicode(nom));
        retrait += 2;
    }
    for (const auto& e : enfants_)
        liste_->addItem(QString(retrait, u' ') + cp1252::toUnicode(e));
    liste_->setCurrentRow(int(parents_.size()) - 1);
    dernierIndex_ = -1;
    --silence_;
}

void DirListBox::ouvrirLigne(int ligne)
{
    const int i = ligneVersIndex(ligne);
    const std::string cible = list(i);
    if (!cible.empty() && i != -1)
        setPath(cible);
}

void DirListBox::refresh()
{
    if (assurer())
        remplir();
}

std::string DirListBox::path()
{
    assurer();
    return chemin_;
}

bool DirListBox::setPath(std::string_view chemin)
{
    if (!assurer() || !liste_)
        return false;
    std::string c = std::string(cp1252::trim(chemin));
    if (c.size() == 2 && c[1] == ':') {
        // A drive alone: its root.
        c += "\\";
    }
    if (!fichiers::estDossier(c))
        return false;
    c = normaliser(c);
    if (cp1252::equalsNoCase(c, chemin_)) {
        remplir();
        return true;
    }
    chemin_ = c;
    remplir();
    onChange.raise();
    return true;
}

std::string DirListBox::list(int index)
{
    if (!assurer() || !liste_)
        return {};
    if (index < 0) {
        const int k = int(parents_.size()) + index; // -1 is the last parent (the Path)
        return k >= 0 && k < int(parents_.size()) ? parents_[std::size_t(k)] : std::string();
    }
    if (index >= int(enfants_.size()))
        return {};
    return chemins::joindre(chemin_, enfants_[std::size_t(index)]);
}

int DirListBox::listCount()
{
    assurer();
    return int(enfants_.size());
}

int DirListBox::listIndex()
{
    assurer();
    return dernierIndex_;
}

void DirListBox::setListIndex(int index)
{
    if (!assurer() || !liste_ || index < -int(parents_.size()) || index >= int(enfants_.size()))
        return;
    ++silence_;
    liste_->setCurrentRow(indexVersLigne(index));
    --silence_;
    if (index == dernierIndex_)
        return;
    dernierIndex_ = index;
    onClick.raise();
}

} // namespace forms
