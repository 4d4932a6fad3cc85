/*
 * Reads the first joystick through SDL, and can plug in a virtual one whose axes and buttons the
 * program sets, read back by the same path when it is joystick 0. A read starts SDL on first need,
 * refreshes the devices, picks joystick 0 and copies its state. Reading and the virtual calls
 * share one SDL start; fermerManette undoes it all, and a later read or attach starts the
 * subsystem again.
 */
#include "platform/media/manette.h"

#include "platform/shell/bibliotheque.h"

#include <SDL.h>

#include <algorithm>

namespace media
{

namespace
{

// SDL, loaded at the first use of a joystick: a program that never reads
// one maps neither it nor the display libraries it brings.
struct Sdl {
    // decltype takes the types from SDL's header without using the functions, so these fields need
    // no link to the library.
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_JoystickAttachVirtual) JoystickAttachVirtual = nullptr;
    decltype(&::SDL_JoystickClose) JoystickClose = nullptr;
    decltype(&::SDL_JoystickDetachVirtual) JoystickDetachVirtual = nullptr;
    decltype(&::SDL_JoystickGetAttached) JoystickGetAttached = nullptr;
    decltype(&::SDL_JoystickGetAxis) JoystickGetAxis = nullptr;
    decltype(&::SDL_JoystickGetButton) JoystickGetButton = nullptr;
    decltype(&::SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
    decltype(&::SDL_JoystickIsVirtual) JoystickIsVirtual = nullptr;
    decltype(&::SDL_JoystickNumAxes) JoystickNumAxes = nullptr;
    decltype(&::SDL_JoystickNumButtons) JoystickNumButtons = nullptr;
    decltype(&::SDL_JoystickOpen) JoystickOpen = nullptr;
    decltype(&::SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis = nullptr;
    decltype(&::SDL_JoystickSetVirtualButton) JoystickSetVirtualButton = nullptr;
    decltype(&::SDL_JoystickUpdate) JoystickUpdate = nullptr;
    decltype(&::SDL_NumJoysticks) NumJoysticks = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_SetHint) SetHint = nullptr;
};

// Null when the library or one of its functions is missing.
const Sdl* chargerSdl()
{
    // Static, so the search runs once and its outcome, null included, holds for the rest of the
    // run.
    static const Sdl* const charge = bibliotheque::charger<Sdl>("libSDL2-2.0.so.0", [](void* b, Sdl& f) {
        using bibliotheque::trouver;
        return trouver(b, "SDL_InitSubSystem", f.InitSubSystem) &&
               trouver(b, "SDL_JoystickAttachVirtual", f.JoystickAttachVirtual) &&
               trouver(b, "SDL_JoystickClose", f.JoystickClose) &&
               trouver(b, "SDL_JoystickDetachVirtual", f.JoystickDetachVirtual) &&
               trouver(b, "SDL_JoystickGetAttached", f.JoystickGetAttached) &&
               trouver(b, "SDL_JoystickGetAxis", f.JoystickGetAxis) &&
               trouver(b, "SDL_JoystickGetButton", f.JoystickGetButton) &&
               trouver(b, "SDL_JoystickGetDeviceInstanceID", f.JoystickGetDeviceInstanceID) &&
               trouver(b, "SDL_JoystickInstanceID", f.JoystickInstanceID) &&
               trouver(b, "SDL_JoystickIsVirtual", f.JoystickIsVirtual) &&
               trouver(b, "SDL_JoystickNumAxes", f.JoystickNumAxes) &&
               trouver(b, "SDL_JoystickNumButtons", f.JoystickNumButtons) &&
               trouver(b, "SDL_JoystickOpen", f.JoystickOpen) &&
               trouver(b, "SDL_JoystickSetVirtualAxis", f.JoystickSetVirtualAxis) &&
               trouver(b, "SDL_JoystickSetVirtualButton", f.JoystickSetVirtualButton) &&
               trouver(b, "SDL_JoystickUpdate", f.JoystickUpdate) &&
               trouver(b, "SDL_NumJoysticks", f.NumJoysticks) &&
               trouver(b, "SDL_QuitSubSystem", f.QuitSubSystem) && trouver(b, "SDL_SetHint", f.SetHint);
    });
    return charge;
}

// Set by the first initialisation that found the library.
const Sdl* sdl = nullptr;

// True from a successful InitSubSystem until fermerManette, so that one start is matched by one
// quit.
bool initialise = false;
SDL_Joystick* manette = nullptr;
SDL_Joystick* virtuelle = nullptr;
int indexvirtuel = -1;

bool initialiser()
{
    if (initialise)
        return true;
    sdl = chargerSdl();
    if (!sdl)
        return false;
    sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    initialise = sdl->InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    return initialise;
}

// Joystick 0, opened again when it went away or another took its place.
SDL_Joystick* joystick0()
{
    if (manette && !sdl->JoystickGetAttached(manette)) {
        sdl->JoystickClose(manette);
        manette = nullptr;
    }
    if (sdl->NumJoysticks() < 1) {
        if (manette)
            sdl->JoystickClose(manette);
        manette = nullptr;
        return nullptr;
    }
    // Index 0 may name another device after plugging and unplugging. The instance id belongs to
    // one connection, so comparing ids shows whether the open handle is still that of joystick 0.
    const SDL_JoystickID id = sdl->JoystickGetDeviceInstanceID(0);
    if (manette && sdl->JoystickInstanceID(manette) == id)
        return manette;
    if (manette)
        sdl->JoystickClose(manette);
    // SDL counts the openings of a device: when joystick 0 is the virtual one, manette and
    // virtuelle are the same joystick, and each needs its own close.
    manette = sdl->JoystickOpen(0);
    return manette;
}

uint32_t position(Sint16 v)
{
    // Moves SDL's -32768..32767 to 0..65535, so the centre 0 becomes 32768.
    return static_cast<uint32_t>(static_cast<int32_t>(v) + 32768);
}

} // namespace

bool lireManette(EtatManette& etat)
{
    etat = {};
    if (!initialiser())
        return false;
    // No SDL event loop runs here, so the state is refreshed by hand, and before joystick0, which
    // needs a current device list.
    sdl->JoystickUpdate();
    SDL_Joystick* j = joystick0();
    if (!j)
        return false;
    if (sdl->JoystickNumAxes(j) >= 2) {
        etat.x = position(sdl->JoystickGetAxis(j, 0));
        etat.y = position(sdl->JoystickGetAxis(j, 1));
    }
    // boutons has one bit a button, hence the limit of 32: buttons 0 and 3 held give boutons 9 and
    // nombre 2.
    const int n = std::min(sdl->JoystickNumButtons(j), 32);
    for (int b = 0; b < n; ++b) {
        if (sdl->JoystickGetButton(j, b) != 0) {
            etat.boutons |= 1u << b;
            ++etat.nombre;
        }
    }
    return true;
}

void fermerManette()
{
    // Done while the subsystem is still up: the virtual device and the open handle must both go
    // before QuitSubSystem.
    detacherManetteVirtuelle();
    if (manette)
        sdl->JoystickClose(manette);
    manette = nullptr;
    if (initialise)
        sdl->QuitSubSystem(SDL_INIT_JOYSTICK);
    initialise = false;
}

bool attacherManetteVirtuelle()
{
    if (virtuelle)
        return true;
    if (!initialiser())
        return false;
    indexvirtuel = sdl->JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
    if (indexvirtuel < 0)
        return false;
    virtuelle = sdl->JoystickOpen(indexvirtuel);
    if (!virtuelle) {
        // Left attached, the device would stay in SDL's list with no handle to set or remove it
        // by.
        sdl->JoystickDetachVirtual(indexvirtuel);
        indexvirtuel = -1;
        return false;
    }
    // Centred until told otherwise.
    sdl->JoystickSetVirtualAxis(virtuelle, 0, 0);
    sdl->JoystickSetVirtualAxis(virtuelle, 1, 0);
    return true;
}

bool reglerAxeVirtuel(int axe, uint32_t position)
{
    if (!virtuelle || axe < 0 || axe > 1)
        return false;
    // The reverse of the conversion made in reading: 0 gives -32768, 32768 gives 0, and 70000 is
    // held at 65535, which gives 32767. The value shows after the next JoystickUpdate, which
    // lireManette makes.
    const auto v = static_cast<Sint16>(static_cast<int32_t>(std::min<uint32_t>(position, 65535)) - 32768);
    return sdl->JoystickSetVirtualAxis(virtuelle, axe, v) == 0;
}

bool reglerBoutonVirtuel(int bouton, bool enfonce)
{
    if (!virtuelle || bouton < 1 || bouton > 32)
        return false;
    // Buttons count from 1 here and from 0 in SDL: button 1 is read back as bit 0 of boutons.
    return sdl->JoystickSetVirtualButton(virtuelle, bouton - 1, enfonce ? SDL_PRESSED : SDL_RELEASED) == 0;
}

void detacherManetteVirtuelle()
{
    if (!virtuelle)
        return;
    // Taken before the close, since the device is found again by its id: its index may have moved
    // from indexvirtuel as others came or went.
    const SDL_JoystickID id = sdl->JoystickInstanceID(virtuelle);
    sdl->JoystickClose(virtuelle);
    virtuelle = nullptr;
    for (int i = 0; i < sdl->NumJoysticks(); ++i)
        if (sdl->JoystickIsVirtual(i) && sdl->JoystickGetDeviceInstanceID(i) == id)
            sdl->JoystickDetachVirtual(i);
    indexvirtuel = -1;
}

} // namespace media
