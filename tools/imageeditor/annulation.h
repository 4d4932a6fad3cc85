// The editor's one level of undo and redo, as whole pictures (their size
// comes with them). A change keeps the picture as it was before, at its
// old size, and empties the redo copy; undo and redo swap the shown
// picture with the kept one. A second undo in a row keeps the redo copy,
// a second redo in a row keeps the undo copy; with nothing kept, both do
// nothing.
#pragma once

#include <QImage>

namespace Module1
{

class Annulation
{
public:
    // Before a change: keeps `avant`, sharing its pixels. Every change of
    // the editor gives the shown picture new pixels and reads the old ones
    // only, so that the kept picture stays as it was without a copy of its
    // own (a write into a shared picture would copy it first). False when
    // the picture cannot be kept: the caller then refuses the change.
    bool prendre(const QImage& avant);
    // Undo or redo on the shown picture; false when nothing is kept.
    bool annuler(QImage& courant);
    bool refaire(QImage& courant);
    void vider();

    bool peutannuler() const { return !annul_.isNull(); }
    bool peutrefaire() const { return !refait_.isNull(); }
    const QImage& copieannul() const { return annul_; }
    const QImage& copierefait() const { return refait_; }

private:
    enum class Dernier { Changement, Annulation, Refaire };
    // Undo and redo alike: `courant` becomes `copie`, `inverse` (the
    // other step's copy) taking what it was unless the last step was
    // `pas` already.
    bool revenir(QImage& courant, const QImage& copie, QImage& inverse, Dernier pas);
    QImage annul_, refait_;
    Dernier dernier_ = Dernier::Changement;
};

} // namespace Module1
