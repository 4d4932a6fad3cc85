/*
 * Keeps the chosen entry of a list and decides when Click is raised: a widget's change reaches
 * choisir only while silence_ is 0, and choisir drops an index equal to dernierIndex_. The folder
 * list starts on the process's current folder when its widget is built; setPath later replaces
 * chemin_ and fills the rows again.
 */
#include "platform/forms/listes_fichiers.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QListWidget>

namespace forms
{

void ListeFichiers::reinitialiser()
{
    dernierIndex_ = -1;
    silence_ = 0;
}

int ListeFichiers::listIndex()
{
    assurer();
    return dernierIndex_;
}

void ListeFichiers::refresh()
{
    if (assurer())
        remplir();
}

void ListeFichiers::choixWidget(int index)
{
    if (silence_ == 0)
        choisir(index);
}

void ListeFichiers::choisir(int index)
{
    if (index == dernierIndex_)
        return;
    dernierIndex_ = index;
    onClick.raise();
}

void ListeDossier::reinitialiser()
{
    ListeFichiers::reinitialiser();
    liste_ = nullptr;
    chemin_.clear();
}

QWidget* ListeDossier::construireWidget(QWidget* parent)
{
    liste_ = new QListWidget(parent);
    // Every row is one line of the list's font: measured once, not per entry.
    liste_->setUniformItemSizes(true);
    // Connected before the first fill, so row changes made by remplir arrive here too and are
    // dropped only while silence_ is held.
    QObject::connect(liste_, &QListWidget::currentRowChanged,
                     [this](int ligne) { choixWidget(ligneVersIndex(ligne)); });
    chemin_ = chemins::versWindows(QDir::currentPath());
    remplir();
    return liste_;
}

std::string ListeDossier::path()
{
    assurer();
    return chemin_;
}

bool ListeDossier::setPath(std::string_view chemin)
{
    if (!assurer() || !liste_)
        return false;
    std::string c = cp1252::trim(chemin);
    if (c.size() == 2 && c[1] == ':')
        c += "\\";
    if (!fichiers::estDossier(c))
        return false;
    c = chemins::versWindows(QDir::cleanPath(chemins::versLocal(c)));
    // Compared before chemin_ is overwritten; the event waits for the refill, so its handler finds
    // the new path.
    const bool change = !cp1252::equalsNoCase(c, chemin_);
    chemin_ = c;
    remplir();
    if (change)
        cheminChange();
    return true;
}

} // namespace forms
