#include "tools/audio/installation.h"

#include "desk/frmvexo.h"
#include "tools/audio/frmaudio.h"
#include "tools/video/lecteurcommun.h"

namespace tools::audio
{

void installer(Module1::FrmVexo& principal)
{
    principal.installeroutil(21, Module1::lecteurs::outil<Module1::FrmAudio>(principal));
}

} // namespace tools::audio
