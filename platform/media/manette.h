// The joystick: joystick 0 of the machine read over SDL's joystick
// subsystem (no SDL window, no event loop): its X and Y axes as positions
// 0..65535 (32768 the centre) and its buttons 1..32 as bits (button 1 the
// value 1, button 2 the value 2 ...). Each read updates the devices first,
// so a joystick plugged in later is found and one pulled out reads centred.
// Virtual joysticks stand in for a device in tests.
#pragma once

#include <cstdint>

namespace media
{

struct EtatManette {
    uint32_t x = 32768, y = 32768; // 0 left / up, 65535 right / down
    uint32_t boutons = 0;          // bit n - 1 for button n
    uint32_t nombre = 0;           // buttons pressed
};

// Reads joystick 0. False when there is none (or it cannot be read): the
// state is then centred, with no button.
bool lireManette(EtatManette& etat);
// Lets the joystick and SDL's subsystem go (at the end of the program).
void fermerManette();

// ---- Virtual joysticks (tests and the test harness).
// Attaches a virtual joystick of 2 axes and 32 buttons, opened: false when
// SDL cannot. It becomes joystick 0 while no device is plugged in.
bool attacherManetteVirtuelle();
// Sets an axis (0 X, 1 Y) to a position 0..65535, or button 1..32 (0 up).
bool reglerAxeVirtuel(int axe, uint32_t position);
bool reglerBoutonVirtuel(int bouton, bool enfonce);
void detacherManetteVirtuelle();

} // namespace media
