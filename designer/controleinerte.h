// A run-time control shown inside a designer element: it draws as it does
// in a running program, but takes neither the mouse nor the keyboard. Its
// window and every window inside it let the mouse through to the element
// under them, so that presses, drags and releases reach the designer's
// selection and drag tracker, and none of them takes the focus.
#pragma once

namespace forms
{
class Control;
}

namespace designer
{

// Makes the control's window (and the windows it holds now) inert; a
// windowless control is painted by its container and needs nothing.
void rendreinerte(forms::Control& c);

} // namespace designer
