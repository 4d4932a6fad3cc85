// Test fixtures of the menu skin: a form with a three-item menu bar, and a
// driver that acts on the open popups while a modal menu loop runs.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace skin::essai
{

class FormMenus : public forms::Form
{
public:
    FormMenus() : Form("FormMenus") {}
    forms::Menu fichier{*this, "mnuFichier"};
    forms::Menu ouvrir{fichier, "mnuOuvrir"};
    forms::Menu trait{fichier, "mnuTrait"};
    forms::Menu plus{fichier, "mnuPlus"};
    forms::Menu plusUn{plus, "mnuPlusUn"};
    forms::Menu quitter{fichier, "mnuQuitter"};
    forms::Menu edition{*this, "mnuEdition"};
    forms::Menu copier{edition, "mnuCopier"};
    forms::Menu coller{edition, "mnuColler"};
    forms::Menu aide{*this, "mnuAide"};
    forms::Menu apropos{aide, "mnuAPropos"};

protected:
    void concevoir() override
    {
        move(0, 0, 6000, 4500);
        fichier.setCaption("&Fichier");
        ouvrir.setCaption("&Ouvrir\tCtrl+O");
        trait.setCaption("-");
        plus.setCaption("&Plus");
        plusUn.setCaption("Un");
        quitter.setCaption("&Quitter");
        edition.setCaption("&Edition");
        copier.setCaption("&Copier");
        coller.setCaption("C&oller");
        aide.setCaption("&Aide");
        apropos.setCaption("A &propos");
    }
};

// Steps run in turn from a short timer while a modal loop runs: each waits
// for its condition, then acts. A scenario that stalls closes the open
// popups so that the loop ends and the test can report it.
class Scenario : public QObject
{
public:
    struct Etape {
        std::string nom;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    explicit Scenario(std::vector<Etape> etapes) : etapes_(std::move(etapes))
    {
        QObject::connect(&minuterie_, &QTimer::timeout, this, [this] { avancer(); });
        minuterie_.start(5);
        duree_.start();
    }
    bool fini() const { return prochaine_ >= etapes_.size(); }
    std::string bloquee() const { return fini() ? std::string() : etapes_[prochaine_].nom; }

private:
    void avancer()
    {
        if (fini()) {
            minuterie_.stop();
            return;
        }
        if (duree_.elapsed() > 20000) {
            minuterie_.stop();
            while (QWidget* w = QApplication::activePopupWidget())
                w->close();
            return;
        }
        Etape& e = etapes_[prochaine_];
        if (!e.condition())
            return;
        ++prochaine_;
        e.action();
    }
    std::vector<Etape> etapes_;
    std::size_t prochaine_ = 0;
    QTimer minuterie_;
    QElapsedTimer duree_;
};

// A mouse event at a point of the screen, sent to the widget.
inline void souris(QWidget* w, QEvent::Type type, QPoint ecran, Qt::MouseButton bouton = Qt::NoButton)
{
    const Qt::MouseButtons boutons =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton;
    QMouseEvent e(type, QPointF(w->mapFromGlobal(ecran)), QPointF(ecran), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void touche(QWidget* w, int code)
{
    QKeyEvent appui(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

inline QMenu* popupOuvert()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace skin::essai
