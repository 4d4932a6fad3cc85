// PICTURETOOLS: picture copies, sizes, captures and acquisition.
#pragma once

namespace Vexo
{
void execpicturetools(); // 95
} // namespace Vexo
