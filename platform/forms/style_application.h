// The application's style: the one Qt chose (or the one asked for on the
// command line), through a proxy that makes the icons of the menu bars'
// extension buttons only when one is drawn. Every menu bar makes its
// button, hidden until the menus overflow the bar, and the style reads the
// button's picture files at once: reading a picture file tries every
// image-format plug-in first, so the first menu bar of a program loaded
// them all (and the SVG library) for a button nobody sees.
#pragma once

namespace forms
{

// Gives the application that style, once; done before a form's first
// window is made (later calls change nothing).
void installerStyleApplication();

} // namespace forms
