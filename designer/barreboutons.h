// The designer's two tool bars: a row of buttons, each with a key, a tool
// tip and a picture (or a short text drawn in its place), and separators.
// The buttons wrap onto further rows when the bar is narrower than they
// are. A click on a button raises ButtonClick with its key.
#pragma once

#include "controls/controleutilisateur.h"

#include <QImage>
#include <string>
#include <vector>

namespace designer
{

class BarreBoutons : public controls::ControleUtilisateur
{
public:
    struct Bouton {
        std::string cle, infobulle, texte; // no key: a separator
        QImage image;
    };

    BarreBoutons() = default;
    BarreBoutons(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "Toolbar"; }

    void ajouter(Bouton b);
    const std::vector<Bouton>& liste() const { return boutons_; }
    // Where button n (from 0) stands, in pixels of the bar; empty when hidden.
    QRect placeBouton(int n) const;
    // The button under a point (pixels of the bar); -1 none.
    int boutonSous(QPoint p) const;

    forms::Event<const std::string&> onButtonClick;

    static constexpr int cote = 24; // a button's side in pixels

protected:
    void initialiser() override { dessiner(); }
    void redimensionner() override { dessiner(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;

private:
    void dessiner();
    std::vector<Bouton> boutons_;
    int appuye_ = -1;
};

} // namespace designer
