/*
 * Registers the video window as tool 2 of the main window, through the template both players
 * share.
 */
#include "tools/video/installation.h"

#include "desk/frmvexo.h"
#include "tools/video/frmvideo.h"
#include "tools/video/lecteurcommun.h"

namespace tools::video
{

void installer(Module1::FrmVexo& principal)
{
    principal.installeroutil(2, Module1::lecteurs::outil<Module1::FrmVideo>(principal));
}

} // namespace tools::video
