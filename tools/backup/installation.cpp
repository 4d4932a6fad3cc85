/*
 * Wraps the page forms as numbered tools of the main window, each with a callback that prepares
 * the page's state.
 */
#include "tools/backup/installation.h"

#include "desk/frmvexo.h"
#include "tools/backup/pages.h"

namespace tools::backup
{

using namespace Module1;

Outil outilpage(FrmVexo& principal, BackupPage& page)
{
    // The callback keeps references, so both windows must outlive the tool. A negative chbur
    // leaves the page's earlier value in place.
    return outilfenetre(page, principal, [&page, &principal] {
        if (principal.chbur >= 0)
            page.chbur = principal.chbur;
    });
}

void installer(FrmVexo& principal)
{
    const std::pair<int, BackupPage*> pages[] = {
        {8, &forms::instance<FrmConf3>()},  {9, &forms::instance<FrmConf4>()},
        {10, &forms::instance<FrmConf5>()}, {11, &forms::instance<FrmConf6>()},
        {12, &forms::instance<FrmConf7>()}, {13, &forms::instance<FrmConf8>()},
        {14, &forms::instance<FrmConf9>()}, {15, &forms::instance<FrmConf10>()}};
    // The tools refer to the forms themselves, so the local array may go away afterwards.
    for (const auto& [numero, page] : pages)
        principal.installeroutil(numero, outilpage(principal, *page));
    FrmConf11& interface = forms::instance<FrmConf11>();
    principal.installeroutil(16, outilfenetre(interface, principal, [&interface] { interface.typ = 0; }));
}

} // namespace tools::backup
