// The font object of forms and controls: name, size in points and styles.
// Changing any of them tells the owner, which redraws or re-measures.
#pragma once

#include <QFont>
#include <functional>
#include <string>
#include <string_view>

namespace forms
{

class Font
{
public:
    Font();
    Font(const Font& autre);
    Font& operator=(const Font& autre); // copies the values, keeps the owner, tells it

    const std::string& name() const { return nom_; }
    double size() const { return taille_; }
    bool bold() const { return gras_; }
    bool italic() const { return italique_; }
    bool underline() const { return souligne_; }
    bool strikethrough() const { return barre_; }

    void setName(std::string_view nom);
    void setSize(double points); // at least 1 point
    void setBold(bool v);
    void setItalic(bool v);
    void setUnderline(bool v);
    void setStrikethrough(bool v);

    QFont qfont() const;

    // The owner's notice (internal).
    void surChangement(std::function<void()> f) { avertir_ = std::move(f); }

private:
    void changer();
    std::string nom_ = "MS Sans Serif";
    double taille_ = 8.25;
    bool gras_ = false, italique_ = false, souligne_ = false, barre_ = false;
    std::function<void()> avertir_;
};

} // namespace forms
