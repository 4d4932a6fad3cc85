// The signals that would end the program in the middle of work. A
// file-size limit (SIGXFSZ) is ignored: the write past it fails, and the
// saver says so. The session's request to end (SIGTERM) is handed to the
// event loop, which runs `terminer` there, never inside the signal handler.
#pragma once

#include <functional>

namespace app
{

void ignorerlimitetaille();
void installerfinsession(std::function<void()> terminer);

} // namespace app
