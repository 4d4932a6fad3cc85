/*
 * Shows one folder as an indented list: its ancestors from the root, the folder itself, then its
 * sub-folders. remplir() rebuilds parents_, enfants_ and the rows together, so row numbers and
 * list indexes convert into each other by arithmetic on parents_.size(). Activating a row goes
 * through ligneVersIndex() and list() to a full path, which is handed to setPath(). An index
 * chosen by code goes the other way, through indexVersLigne().
 */
#include "platform/forms/dirlistbox.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QListWidget>
#include <QStyle>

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
        // A bare "C:" becomes "C:\" so that the root is listed as a folder path. If c was "C:\"
        // already, the result equals the front entry and the test below ends the climb instead of
        // adding the root again.
        c = parent.size() == 2 && parent[1] == ':' ? parent + "\\" : parent;
        if (c == v.front())
            break;
    }
    return v;
}

} // namespace

void DirListBox::reinitialiser()
{
    ListeDossier::reinitialiser();
    parents_.clear();
    enfants_.clear();
}

QWidget* DirListBox::construireWidget(QWidget* parent)
{
    ListeDossier::construireWidget(parent);
    QObject::connect(liste_, &QListWidget::itemActivated, [this](QListWidgetItem* item) {
        if (silence_ == 0)
            ouvrirLigne(liste_->row(item));
    });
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
    // With three parents, -1 gives row 2 and -3 gives row 0, while index 0 gives row 3, the first
    // sub-folder.
    if (index < 0)
        return n - 1 + (index + 1);
    return n + index;
}

void DirListBox::remplir()
{
    if (!liste_)
        return;
    // A counter, not a flag: the activation handler stays idle until it is back to 0, so the
    // decrement at the end must be reached.
    ++silence_;
    liste_->clear();
    parents_ = lignee(chemin_);
    enfants_ = fichiers::lister(chemin_, "*", fichiers::Sorte::Dossiers, false);
    // Open folders down to the Path, closed ones below it.
    const QIcon ouvert = liste_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = liste_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    int retrait = 0;
    for (const auto& p : parents_) {
        std::string nom = p == parents_.front() ? p : chemins::nomFichier(p);
        liste_->addItem(new QListWidgetItem(ouvert, QString(retrait, u' ') + cp1252::toUnicode(nom)));
        // Two spaces per level, which leaves the sub-folders one step deeper than the Path: with
        // three parents they get 6.
        retrait += 2;
    }
    for (const auto& e : enfants_)
        liste_->addItem(new QListWidgetItem(ferme, QString(retrait, u' ') + cp1252::toUnicode(e)));
    liste_->setCurrentRow(int(parents_.size()) - 1);
    dernierIndex_ = -1;
    --silence_;
}

void DirListBox::ouvrirLigne(int ligne)
{
    const int i = ligneVersIndex(ligne);
    const std::string cible = list(i);
    // -1 stands for the Path's own row and for a negative row alike; neither opens anything.
    if (!cible.empty() && i != -1)
        setPath(cible);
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

void DirListBox::setListIndex(int index)
{
    if (!assurer() || !liste_ || index < -int(parents_.size()) || index >= int(enfants_.size()))
        return;
    choixCode(index, [&] { liste_->setCurrentRow(indexVersLigne(index)); });
}

} // namespace forms
