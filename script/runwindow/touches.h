// The keyboard of the run-time window: Windows virtual-key codes from Qt's
// keys, their key numbers 1..100 for KEYBOARD, and the filter that hands
// every key released in the window to FrmVexo1::Form_KeyUp (the window's
// key preview).
#pragma once

#include <QObject>

class QKeyEvent;

namespace Vexo
{

class FrmVexo1;

// The virtual-key code of a Qt key (keypad keys through the keypad
// modifier); 0 for a key without one.
int codevirtuel(const QKeyEvent& e);
// The key number 1..100 of a virtual-key code (mouse buttons 1, 2 and 4
// included); 0 when the code has none.
int numerotouche(int codevk);

// Watches the application's key releases while the window is loaded. In
// KEYBOARD modes 1 to 3 a focused text element keeps its keys.
class FiltreTouches : public QObject
{
public:
    explicit FiltreTouches(FrmVexo1& f);
    ~FiltreTouches() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    FrmVexo1& f_;
};

} // namespace Vexo
