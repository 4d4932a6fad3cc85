// The time limits of a protocol of this folder, kept for the whole process
// and read at the start of each transfer; tests lower them.
#pragma once

namespace net
{

// The limits in force of the protocol whose record of limits is `Delais`.
template <class Delais> Delais& delaisCourants()
{
    static Delais d;
    return d;
}

} // namespace net
