// The painting of the rows of lists and grids that show one line of text:
// each text laid out once for its font and width, and drawn from that
// layout at every later painting, where Qt's own delegate shapes it twice
// at every painting of its row; a check box or an icon beside it is drawn
// by the style with the row's background. Whatever else (an icon above or
// below the text, the focus, more lines, a text cut short for lack of room)
// goes to Qt's delegate, and what both paint is the same, pixel for pixel.
#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace forms
{

class DelegueTexte : public QStyledItemDelegate
{
public:
    // `feuilleSansLignes`: the view's style sheet, if any, has no rule for
    // its rows (their colours come from the view's palette, which the
    // sheet sets), so rows go the same road under it; otherwise a sheet's
    // style draws them all.
    explicit DelegueTexte(QObject* parent, bool feuilleSansLignes = false);
    ~DelegueTexte() override;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Cache;
    mutable std::unique_ptr<Cache> cache_;
    bool feuilleSansLignes_;
};

} // namespace forms
