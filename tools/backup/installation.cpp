#include "tools/backup/installation.h"

#include "tools/backup/pages.h"

namespace Module1
{

FrmVexo::Outil outilsauvegarde(FrmVexo& vexo, BackupPage& f)
{
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f, &vexo] {
                    if (vexo.chbur >= 0)
                        f.chbur = vexo.chbur;
                    f.show(forms::Modeless, &vexo);
                },
            .restee = {},
            .pleinecran = {}};
}

namespace
{

template <class Page> FrmVexo::Outil outil(FrmVexo& vexo)
{
    return outilsauvegarde(vexo, forms::instance<Page>());
}

} // namespace

void installersauvegardes(FrmVexo& vexo)
{
    vexo.installeroutil(8, outil<FrmConf3>(vexo));
    vexo.installeroutil(9, outil<FrmConf4>(vexo));
    vexo.installeroutil(10, outil<FrmConf5>(vexo));
    vexo.installeroutil(11, outil<FrmConf6>(vexo));
    vexo.installeroutil(12, outil<FrmConf7>(vexo));
    vexo.installeroutil(13, outil<FrmConf8>(vexo));
    vexo.installeroutil(14, outil<FrmConf9>(vexo));
    vexo.installeroutil(15, outil<FrmConf10>(vexo));
    // The main window opens the interface page with typ 0: models go to and
    // from its designer.
    FrmVexo::Outil interface = outil<FrmConf11>(vexo);
    interface.ouvrir = [&vexo] {
        FrmConf11& f = forms::instance<FrmConf11>();
        f.typ = 0;
        f.show(forms::Modeless, &vexo);
    };
    vexo.installeroutil(16, std::move(interface));
}

} // namespace Module1
