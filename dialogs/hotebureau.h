// What the start windows ask of the desk, which stands above them: its
// quit routine, its restart on the start desk with the side-bar menu laid
// out for the options, and the desk password. The desk installs itself at
// start-up; until then a host that does nothing answers.
#pragma once

namespace Module1
{

class HoteBureau
{
public:
    virtual ~HoteBureau() = default;
    // Quits the program; once the desk exists, it does not come back unless
    // the user kept the program open to save work (false).
    virtual bool byeprg() { return true; }
    // Straight to the start desk: the desk shown in front and restarted on
    // the start desk of the options, which count as read.
    virtual void dembur() {}
    // The side-bar menu laid out for the options.
    virtual void Confprotb() {}
    // In client mode with a desk password set, asks for it: true when the
    // desk may open (then the client mode is off), false for a wrong one.
    virtual bool deverrouiller() { return true; }
};

// The host in use; never null.
HoteBureau& hotebureau();
// Installs a host (nullptr puts the default one back).
void fixerhotebureau(HoteBureau* h);

} // namespace Module1
