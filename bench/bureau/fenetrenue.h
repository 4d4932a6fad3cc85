// The bare window that the desk's figures are set against: one Qt widget
// per control of the main window, of the nearest Qt kind, in the same
// containers, at the design places, hidden as the design hides them.
#pragma once

#include <QWidget>

#include <memory>

std::unique_ptr<QWidget> fenetreNue();
