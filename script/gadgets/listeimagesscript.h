// The image lists of the run-time window (IMAGEOBJECT, kind 75): invisible
// elements holding pictures of one size, numbered from 1, each with a text
// tag. The gadgets that show icons (toolbars, tool-box bars, lists, trees,
// image combos, command buttons) take their pictures from `liste()`.
#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "controls/listeimages.h"
#include "platform/forms/control.h"

namespace Vexo
{

class ListeImagesScript : public forms::ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "ImageList"; }

    // Empties the list; its picture size stays.
    void vider();
    // The size of its pictures (0 by 0 until set or until the first picture
    // gives it); set only on an empty list.
    int hauteurimages() const { return hauteur_; }
    int largeurimages() const { return largeur_; }
    void fixertaille(int hauteur, int largeur);
    // Adds a picture at the end, scaled to the list's size; false for a
    // null picture.
    bool ajouter(const QImage& image);
    // Removes the picture at position p (1..count); false when p is not one.
    bool retirer(int p);
    int nombre() const { return static_cast<int>(images_.size()); }
    bool valide(int p) const { return p >= 1 && p <= nombre(); }
    QImage image(int p) const;
    std::string etiquette(int p) const;
    void fixeretiquette(int p, const std::string& t);
    // The pictures as the controls' image list.
    const controls::ListeImages& liste() const { return liste_; }

    void peindre(QPainter&) override {}
    bool recoitSouris(QPoint) override { return false; }

private:
    void refaireliste();
    std::vector<QImage> images_;
    std::vector<std::string> etiquettes_;
    controls::ListeImages liste_;
    int hauteur_ = 0, largeur_ = 0;
};

} // namespace Vexo
