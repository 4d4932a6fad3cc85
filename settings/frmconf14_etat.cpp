// The desk look page's block in the main window's state for tests: the
// thumbnails and boxes come with the page's controls; the page adds the
// desk it sets.
#include "settings/frmconf14.h"

namespace Module1
{

void FrmConf14::ecrireetat(QJsonObject& bloc)
{
    bloc["bpgbur"] = bpgbur;
}

} // namespace Module1
