// ImageCombo: a drop-down list whose items each carry a text, a key that
// names it (unique within the box) and the number of its picture, counted
// from 1, in the box's image list. Items are numbered from 1.
// Events:
//   user picks an item: Click (the box then shows that item's text);
//   code changes nothing that raises an event.
#pragma once

#include "platform/forms/control.h"

#include <QImage>
#include <string>

class QComboBox;

namespace ocx
{

// Where a box takes its pictures from: pictures numbered from 1.
class SourceImages
{
public:
    virtual ~SourceImages() = default;
    virtual int nombre() const = 0;
    virtual QImage image(int numero) const = 0; // null outside 1 .. nombre()
};

class ImageCombo : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "ImageCombo"; }

    struct Article {
        std::string texte, cle;
        int image = 0;
    };

    // The image list (none: no pictures); the items show its pictures afresh.
    void setImageList(const SourceImages* source);
    const SourceImages* imageList() const { return source_; }

    // Appends an item; false when the key is already an item's (nothing added).
    bool add(std::string_view cle, std::string_view texte, int image);
    void remove(int numero); // 1-based; nothing outside the items
    void clear();
    int count();
    // Item `numero` (from 1); false outside the items.
    bool item(int numero, Article& a);
    // The selected item's number (from 1), 0 for none.
    int selectedItem();
    std::string text();

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;

private:
    void montrerimages();
    QComboBox* boite_ = nullptr;
    const SourceImages* source_ = nullptr;
    std::vector<Article> articles_;
    int silence_ = 0;
};

} // namespace ocx
