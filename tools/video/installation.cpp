#include "tools/video/installation.h"

#include "tools/video/frmvideo.h"
#include "tools/video/lecteurcommun.h"

namespace Module1
{

FrmVexo::Outil outilvideo()
{
    return lecteurs::outil<FrmVideo>();
}

} // namespace Module1
