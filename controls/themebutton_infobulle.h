// The tooltip window of a themed button: a rectangle or a balloon with a
// pointer, an optional title with an icon (1 information, 2 warning,
// 3 error) and the text. It pops up by itself a moment after it is made
// while the pointer stays over the button.
#pragma once

#include "platform/gdi/couleurs.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

namespace controls
{

class InfobulleTheme : public QWidget
{
public:
    struct Reglages {
        std::string texte, titre;
        int icone = 0;
        bool ballon = true;
        std::optional<gdi::Couleur> fond, encre; // none: the tooltip's own colours
    };
    InfobulleTheme(QWidget* proprietaire, Reglages reglages);

    const Reglages& reglages() const { return r_; }
    bool ballon() const { return r_.ballon; }
    // Shows at once under the owner (the delay skipped).
    void montrer();
    // The picture of the tooltip as it shows (tests and the gallery).
    QImage image();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSize calculerTaille() const;
    void peindre(QPainter& p);

    QPointer<QWidget> proprietaire_;
    Reglages r_;
    QTimer minuterie_;
};

} // namespace controls
