/*
 * Turns a key release into a program run through two translations: Qt key to virtual-key code,
 * then code to the key number that picks a column of `tabtouches.table`. The filter sits on the
 * whole application, picks out releases meant for the run-time window and passes their code to
 * Form_KeyUp. Form_KeyUp goes by the mode in `tabtouches`: it records the key and may start a
 * program or, in mode 0, reacts to Escape alone. The filter consumes nothing, so widgets still
 * receive their keys.
 */
#include "script/runwindow/touches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <array>
#include <cmath>

#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

struct Paire {
    int qt;
    int vk;
};

// Keys of the keypad (with Qt::KeypadModifier).
constexpr std::array<Paire, 16> pave = {{{Qt::Key_0, 96},
                                         {Qt::Key_1, 97},
                                         {Qt::Key_2, 98},
                                         {Qt::Key_3, 99},
                                         {Qt::Key_4, 100},
                                         {Qt::Key_5, 101},
                                         {Qt::Key_6, 102},
                                         {Qt::Key_7, 103},
                                         {Qt::Key_8, 104},
                                         {Qt::Key_9, 105},
                                         {Qt::Key_Asterisk, 106},
                                         {Qt::Key_Plus, 107},
                                         {Qt::Key_Comma, 108},
                                         {Qt::Key_Minus, 109},
                                         {Qt::Key_Period, 110},
                                         {Qt::Key_Slash, 111}}};

// The search goes by Qt key, so two keys may share a code: Tab and Backtab give 9, Return and
// Enter 13, Alt and AltGr 18.
constexpr std::array<Paire, 32> autres = {
    {{Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
     {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
     {Qt::Key_Alt, 18},      {Qt::Key_AltGr, 18},    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
     {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
     {Qt::Key_End, 35},      {Qt::Key_Home, 36},     {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
     {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Select, 41},      {Qt::Key_Printer, 42},
     {Qt::Key_Execute, 43},  {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
     {Qt::Key_Help, 47},     {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Cancel, 3}}};

} // namespace

// The keypad table must come first, because a keypad digit has the same Qt key as the top row: 7
// gives 103 with the keypad modifier and 55 without. A keypad key absent from that table falls
// through, so keypad Enter still gives 13.
int codevirtuel(const QKeyEvent& e)
{
    const int k = e.key();
    if (e.modifiers() & Qt::KeypadModifier)
        for (const Paire& p : pave)
            if (p.qt == k)
                return p.vk;
    // Qt's values for these keys equal their virtual-key codes (65 to 90 and 48 to 57).
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    for (const Paire& p : autres)
        if (p.qt == k)
            return p.vk;
    return 0;
}

// Contiguous code ranges are computed, the rest looked up. F17 to F24, which codevirtuel turns
// into 128 to 135, belong to neither and give 0.
int numerotouche(int vk)
{
    if (vk >= 48 && vk <= 57)
        return 1 + (vk - 48);
    if (vk >= 112 && vk <= 127)
        return 11 + (vk - 112);
    if (vk >= 96 && vk <= 105)
        return 27 + (vk - 96);
    if (vk >= 65 && vk <= 90)
        return 38 + (vk - 65);
    if (vk == 0)
        return 0;
    // 37 keypad +, then 64 .. 100 in the order of the table.
    static constexpr std::array<int, 38> codes = {107, 37,  39, 40,  38, 1,   2,  4,   32, 8,  3,   20,  12,
                                                  17,  110, 46, 111, 27, 35,  43, 47,  36, 45, 18,  106, 144,
                                                  34,  33,  19, 42,  13, 145, 41, 108, 16, 44, 109, 9};
    if (vk == codes[0])
        return 37;
    // Index 1 (code 37) gives 64 and index 37 (code 9) gives 100, so the order of the table is the
    // numbering.
    for (std::size_t i = 1; i < codes.size(); ++i)
        if (codes[i] == vk)
            return 63 + static_cast<int>(i);
    return 0;
}

FiltreTouches::FiltreTouches(FrmVexo1& f) : f_(f)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

FiltreTouches::~FiltreTouches()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

namespace
{
bool champtexte(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}
} // namespace

bool FiltreTouches::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() != QEvent::KeyRelease)
        return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    auto* w = qobject_cast<QWidget*>(objet);
    QWidget* fenetre = f_.fenetreQt();
    // A held key can produce auto-repeat releases; only the real one counts. Other top-level
    // windows and a disabled run-time window are left alone.
    if (ke->isAutoRepeat() || !w || !fenetre || w->window() != fenetre || !f_.enabled())
        return false;
    // The release goes to the focused widget first; take it once, there.
    if (w != QApplication::focusWidget() && QApplication::focusWidget())
        return false;
    // In mode 0 this test is skipped, so Escape works from a text field too.
    if (tabtouches.mode != 0 && champtexte(QApplication::focusWidget()))
        return false;
    f_.Form_KeyUp(codevirtuel(*ke));
    return false;
}

// A key released anywhere in the window.
void FrmVexo1::Form_KeyUp(int codevk)
{
    // A release that arrives while a program or term_Click started below is still running is
    // dropped, not queued.
    if (toucheencours_)
        return;
    toucheencours_ = true;
    if (tabtouches.mode != 0) {
        const int k = numerotouche(codevk);
        if (k != 0) {
            // Stored before the program starts, so the program can already read it. A key without
            // a number leaves the previous value.
            tabtouches.derniere = static_cast<int16_t>(k);
            if (tabtouches.mode == 2 || tabtouches.mode == 3) {
                // Mode 3 uses column 0 for every key, mode 2 the key's own column; mode 1 stops at
                // the recording.
                const auto e = static_cast<std::size_t>(tabtouches.mode == 3 ? 0 : k);
                const int script = static_cast<int>(std::floor(tabtouches.table[0][e] / 10.0)) * 10;
                const int16_t bloc = tabtouches.table[1][e];
                if (script != 0 && bloc > 0)
                    lancerevenement(script, bloc);
            }
        }
    } else if (codevk == 27) {
        // The flag is set even when `drapoccupe` is not 0; only the direct call of term_Click
        // waits for it to be 0.
        escprg = 1;
        if (drapoccupe == 0)
            term_Click();
    }
    toucheencours_ = false;
}

} // namespace Vexo
