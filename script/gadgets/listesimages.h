// The image lists that the gadget instructions taking pictures number:
// 0, 1 and 2 the main window's icon lists of 16, 24 and 32 pixels, 3 + k
// the run-time window's image-list element k (`ImageL`, kind 75), whose
// member 0 exists, empty, from the start; IMAGEOBJECT fills them.
#pragma once

#include <string>
#include <vector>

#include "controls/listeimages.h"
#include "platform/forms/control.h"
#include "platform/ocx/imagecombo.h"

namespace Vexo::gadgets
{

// The pictures of a list as a picture combo box takes them.
class SourceListe : public ocx::SourceImages
{
public:
    explicit SourceListe(const controls::ListeImages* liste = nullptr) : liste_(liste) {}
    int nombre() const override { return liste_ ? liste_->nombre() : 0; }
    QImage image(int numero) const override;

private:
    const controls::ListeImages* liste_;
};

// A member of `ImageL`: an image list, nothing shown. IMAGEOBJECT gives
// it a picture size (on an empty list), adds pictures at that size,
// removes them and tags each with a text.
class ElementImages : public forms::ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "ImageList"; }
    void peindre(QPainter&) override {}
    bool recoitSouris(QPoint) override { return false; }

    controls::ListeImages& liste() { return liste_; }
    const ocx::SourceImages* source() const { return &source_; }
    // The width of its pictures in pixels (the size set, else that of the
    // first; 16 when empty).
    int imageWidth() const;

    // Empties the list; its picture size stays.
    void vider();
    // The size of its pictures (0 by 0 until set or until the first picture
    // gives it); set only on an empty list.
    int hauteurimages() const { return hauteur_; }
    int largeurimages() const { return largeur_; }
    void fixertaille(int hauteur, int largeur);
    // Adds a picture at the end, scaled to the list's size; false for a
    // null picture.
    bool ajouterimage(const QImage& image);
    // Removes the picture at position p (1..count); false when p is not one.
    bool retirer(int p);
    int nombre() const { return liste_.nombre(); }
    bool valide(int p) const { return p >= 1 && p <= nombre(); }
    QImage image(int p) const { return liste_.image(p).value_or(QImage()); }
    std::string etiquette(int p) const;
    void fixeretiquette(int p, const std::string& t);

private:
    controls::ListeImages liste_;
    SourceListe source_{&liste_};
    std::vector<std::string> etiquettes_;
    int hauteur_ = 0, largeur_ = 0;
};

// An image-list number limited to 0 .. 3 + the highest `ImageL` element recorded.
int numeroliste(double k);
// The list of a (limited) number; null when it does not exist.
const controls::ListeImages* listeimages(int k);
const ocx::SourceImages* sourceimages(int k);
// The width of its pictures.
int largeurimages(int k);

// `ImageL` as a control array of image lists.
void installerlistesimages();

} // namespace Vexo::gadgets
