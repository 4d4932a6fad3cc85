// What the documentation viewer plugs into the main window and the run-time
// window: the launcher's documentation icon, the editor's and the side
// bar's documentation entries, and the help picture of a program's frame.
#pragma once

namespace Module1
{
class FrmVexo;
}

namespace docviewer
{

void installer(Module1::FrmVexo& principale);

} // namespace docviewer
