#include "tools/video/installation.h"

#include "tools/video/frmvideo.h"

namespace Module1
{

FrmVexo::Outil outilvideo()
{
    FrmVideo& f = forms::instance<FrmVideo>();
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f] {
                    f.osas1 = 0;
                    f.srf = 2;
                    f.show(forms::Modeless, &forms::instance<FrmVexo>());
                },
            .pleinecran =
                [&f] {
                    f.srf = 3;
                    f.osas1 = 1;
                    f.show(forms::Modal, nullptr);
                }};
}

} // namespace Module1
