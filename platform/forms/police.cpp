/*
 * Stores the font's values and calls the owner's notice after every set, even when the value is
 * the same. A copy-constructed font takes the values without the notice, so it has no owner until
 * surChangement() names one.
 */
#include "platform/forms/police.h"

#include "platform/gdi/objets.h"

namespace forms
{

Font::Font() = default;

Font::Font(const Font& autre)
    : nom_(autre.nom_), taille_(autre.taille_), gras_(autre.gras_), italique_(autre.italique_),
      souligne_(autre.souligne_), barre_(autre.barre_)
{
}

Font& Font::operator=(const Font& autre)
{
    if (this == &autre)
        return *this;
    nom_ = autre.nom_;
    taille_ = autre.taille_;
    gras_ = autre.gras_;
    italique_ = autre.italique_;
    souligne_ = autre.souligne_;
    barre_ = autre.barre_;
    changer();
    return *this;
}

void Font::changer()
{
    if (avertir_)
        avertir_();
}

void Font::setName(std::string_view nom)
{
    nom_ = std::string(nom);
    changer();
}

void Font::setSize(double points)
{
    // A size of 0.5 becomes 1; NaN does too, because its comparison is false.
    taille_ = points >= 1 ? points : 1;
    changer();
}

void Font::setBold(bool v)
{
    gras_ = v;
    changer();
}
void Font::setItalic(bool v)
{
    italique_ = v;
    changer();
}
void Font::setUnderline(bool v)
{
    souligne_ = v;
    changer();
}
void Font::setStrikethrough(bool v)
{
    barre_ = v;
    changer();
}

QFont Font::qfont() const
{
    return gdi::policeDepuis(nom_, taille_, gras_, italique_, souligne_, barre_).qfont;
}

} // namespace forms
