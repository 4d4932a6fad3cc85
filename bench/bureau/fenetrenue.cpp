/*
 * Walks the main window's design rows once, in order, and builds a child widget for each row whose
 * container already exists. A map from control names to widgets links the rows, so a container has
 * to come before its contents. The caller owns the window, and Qt's parent links delete the
 * children with it.
 */
#include "bench/bureau/fenetrenue.h"

#include "desk/conception_frmvexo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include <map>

using namespace Module1;

namespace
{

QWidget* widgetNu(Genre g, QWidget* parent)
{
    switch (g) {
    case Genre::Label:
        return new QLabel("Texte", parent);
    case Genre::Image:
    case Genre::Line:
    case Genre::Shape:
        return new QFrame(parent);
    case Genre::TextBox:
        return new QLineEdit(parent);
    case Genre::ComboBox:
        return new QComboBox(parent);
    case Genre::ListBox:
        return new QListWidget(parent);
    case Genre::CheckBox:
        return new QCheckBox("Case", parent);
    case Genre::HScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case Genre::VScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    case Genre::FlatBtn:
        return new QPushButton("Bouton", parent);
    case Genre::KLBTab:
        return new QTabBar(parent);
    case Genre::RichText:
        return new QTextEdit(parent);
    case Genre::ProgressBar:
        return new QProgressBar(parent);
    // Kinds without a case still get a plain widget, so they can hold children.
    default:
        return new QWidget(parent);
    }
}

} // namespace

std::unique_ptr<QWidget> fenetreNue()
{
    auto fenetre = std::make_unique<QWidget>();
    fenetre->setWindowFlag(Qt::FramelessWindowHint);
    fenetre->setGeometry(0, 0, 1920, 1080);
    std::map<std::string, QWidget*> conteneurs;
    for (const MembreConception& m : membresConception()) {
        const ConceptionControle& l = *m.ligne;
        QWidget* parent = fenetre.get();
        if (*l.parent) {
            auto it = conteneurs.find(l.parent);
            // The skipped row isn't registered either, so rows placed inside it are skipped too.
            if (it == conteneurs.end())
                continue;
            parent = it->second;
        }
        QWidget* w = widgetNu(l.genre, parent);
        // Whole division: 300 gives 20, while a width of 10 gives 0 and is raised to 1.
        w->setGeometry(m.a / 15, m.b / 15, std::max(1, m.c / 15), std::max(1, m.d / 15));
        // A child hidden explicitly here stays hidden when the window is shown.
        w->setVisible((l.drapeaux & Visible) != 0);
        conteneurs[nomcomplet(l.nom, m.index)] = w;
    }
    return fenetre;
}
