// Work shared among a few threads: `travail(i)` for every i of 0 .. n - 1,
// each thread taking the next i still free, the calling thread among them.
// A thread is added for every `parthread` items, up to `maxthreads` threads
// and the cores the calling thread may run on; the threads of a call run
// on those cores, each on one of its own while there are cores enough
// (two on one would make the call last as long as both of their shares).
// The helping threads are made once and wait for work between calls
// (making a thread costs more than the work shared here); when one cannot
// be started, the others share the work. A call made while another one
// runs, or from a helping thread, does its work alone. An exception thrown
// by a run comes back out of the call once every thread has stopped.
#pragma once

#include <functional>

namespace repartition
{

void pourchaque(int n, int parthread, int maxthreads, const std::function<void(int)>& travail);

// The same for runs that can fail: every run is made, and the answer is
// false when one of them answered false.
bool pourchaquereussi(int n, int parthread, int maxthreads, const std::function<bool(int)>& travail);

} // namespace repartition
