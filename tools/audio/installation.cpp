#include "tools/audio/installation.h"

#include "tools/audio/frmaudio.h"
#include "tools/video/lecteurcommun.h"

namespace Module1
{

FrmVexo::Outil outilaudio()
{
    return lecteurs::outil<FrmAudio>();
}

} // namespace Module1
