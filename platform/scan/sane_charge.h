// SANE, loaded when the first picture is acquired: a program that never
// acquires one never maps it nor what it brings (libusb, libxml2). These
// calls stand for SANE's own functions of the same name (sane_init for
// libsane::init, and so on). When SANE cannot be loaded, init, get_devices
// and open answer SANE_STATUS_UNSUPPORTED and exit does nothing; the calls
// that take a device are only made with one that open gave.
#pragma once

#include <sane/sane.h>

namespace libsane
{

// Whether SANE is loaded or could be (loads it on the first call).
bool disponible();

SANE_Status init(SANE_Int* version, SANE_Auth_Callback identification);
void exit();
SANE_Status get_devices(const SANE_Device*** liste, SANE_Bool localseulement);
SANE_Status open(SANE_String_Const nom, SANE_Handle* appareil);

void close(SANE_Handle appareil);
void cancel(SANE_Handle appareil);
SANE_Status start(SANE_Handle appareil);
SANE_Status get_parameters(SANE_Handle appareil, SANE_Parameters* p);
SANE_Status set_io_mode(SANE_Handle appareil, SANE_Bool nonbloquant);
SANE_Status read(SANE_Handle appareil, SANE_Byte* donnees, SANE_Int taillemax, SANE_Int* lu);

} // namespace libsane
