// The real message box, answered by the test from the box's own loop.
#include "controls/messages.h"
#include "platform/forms/form.h"
#include "tests/support/attendre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

QMessageBox* boiteMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

// The window the box stands over goes while the box waits: a form unloaded
// by a timer's handler is hidden and its window goes by a deferred delete,
// which the box's loop carries out. Or its deferred delete was posted just
// before the box opened, while it was still the active window (under X an
// unloaded window may stay the active one a while). The box stays up, modal,
// past the window's end, until the user answers it.
TEST(BoiteMessage, TheBoxOutlivesTheWindowItStandsOver)
{
    for (const bool avant : {false, true}) {
        SCOPED_TRACE(avant);
        forms::Form form("FormMessage");
        QPointer<QWidget> fenetre;
        if (avant) {
            fenetre = new QWidget;
            fenetre->setGeometry(100, 100, 500, 300);
            fenetre->show();
        } else {
            form.move(1500, 1500, 7500, 4500); // twips
            form.show();
            fenetre = form.fenetreQt();
        }
        ASSERT_TRUE(fenetre);
        fenetre->activateWindow();
        ASSERT_TRUE(testenv::attendre([&] { return QApplication::activeWindow() == fenetre; }));
        if (avant)
            fenetre->deleteLater();
        int apres = 0;
        bool vue = false;
        QElapsedTimer limite; // an answer at last, so that a fault fails the test, not hangs it
        limite.start();
        QTimer pas;
        pas.setInterval(10);
        QObject::connect(&pas, &QTimer::timeout, [&] {
            QMessageBox* b = boiteMontree();
            if (!b)
                return;
            EXPECT_EQ(QApplication::activeModalWidget(), b);
            if (!avant && !vue) {
                vue = true;
                EXPECT_TRUE(fenetre->frameGeometry().contains(b->frameGeometry().center()));
                form.unload();
            } else if ((!fenetre && ++apres == 3) || limite.hasExpired(30000)) {
                b->accept();
            }
        });
        pas.start();
        boiteMessage("Le message reste en place.", IconeMessage::Information);
        pas.stop();
        EXPECT_TRUE(fenetre.isNull());
        EXPECT_EQ(apres, 3);
        EXPECT_EQ(boiteMontree(), nullptr);
    }
}

} // namespace
