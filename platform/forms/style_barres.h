// The look of the scroll bars: the application's style for their size,
// parts and hit areas, drawn in flat solid fills. The application's own
// drawing of a tall or wide bar fills its track and thumb with gradients,
// span by span, and hands the spans to worker threads: a bar redrawn
// after each change of its range cost more than the picture beside it.
#pragma once

class QStyle;
class QWidget;

namespace forms
{

// One style for every scroll bar, made on first use and kept until the
// application ends.
QStyle* styleBarres();

// Gives `barre` (a QScrollBar) that style.
void appliquerStyleBarres(QWidget* barre);

} // namespace forms
