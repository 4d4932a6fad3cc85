// The desk look page's block in the main window's state for tests: the
// thumbnails, boxes, swatches and tabs come with the page's controls; the
// page adds the desk it sets, its selected swatch and its text option.
#include "settings/frmconf14.h"

namespace Module1
{

void FrmConf14::ecrireetat(QJsonObject& bloc)
{
    bloc["bpgbur"] = bpgbur;
    bloc["caseactive"] = caseactive;
    bloc["optiontexte"] = optiontexte;
}

} // namespace Module1
