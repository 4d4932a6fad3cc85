#include "platform/media/manette.h"

#include <SDL.h>

#include <algorithm>

namespace media
{

namespace
{

bool initialise = false;
SDL_Joystick* manette = nullptr;
SDL_Joystick* virtuelle = nullptr;
int indexvirtuel = -1;

bool initialiser()
{
    if (initialise)
        return true;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    initialise = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    return initialise;
}

// Joystick 0, opened again when it went away or another took its place.
SDL_Joystick* joystick0()
{
    if (manette && !SDL_JoystickGetAttached(manette)) {
        SDL_JoystickClose(manette);
        manette = nullptr;
    }
    if (SDL_NumJoysticks() < 1) {
        if (manette)
            SDL_JoystickClose(manette);
        manette = nullptr;
        return nullptr;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(0);
    if (manette && SDL_JoystickInstanceID(manette) == id)
        return manette;
    if (manette)
        SDL_JoystickClose(manette);
    manette = SDL_JoystickOpen(0);
    return manette;
}

uint32_t position(Sint16 v)
{
    return static_cast<uint32_t>(static_cast<int32_t>(v) + 32768);
}

} // namespace

bool lireManette(EtatManette& etat)
{
    etat = {};
    if (!initialiser())
        return false;
    SDL_JoystickUpdate();
    SDL_Joystick* j = joystick0();
    if (!j)
        return false;
    if (SDL_JoystickNumAxes(j) >= 2) {
        etat.x = position(SDL_JoystickGetAxis(j, 0));
        etat.y = position(SDL_JoystickGetAxis(j, 1));
    }
    const int n = std::min(SDL_JoystickNumButtons(j), 32);
    for (int b = 0; b < n; ++b) {
        if (SDL_JoystickGetButton(j, b) != 0) {
            etat.boutons |= 1u << b;
            ++etat.nombre;
        }
    }
    return true;
}

void fermerManette()
{
    detacherManetteVirtuelle();
    if (manette)
        SDL_JoystickClose(manette);
    manette = nullptr;
    if (initialise)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    initialise = false;
}

bool attacherManetteVirtuelle()
{
    if (virtuelle)
        return true;
    if (!initialiser())
        return false;
    indexvirtuel = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
    if (indexvirtuel < 0)
        return false;
    virtuelle = SDL_JoystickOpen(indexvirtuel);
    if (!virtuelle) {
        SDL_JoystickDetachVirtual(indexvirtuel);
        indexvirtuel = -1;
        return false;
    }
    // Centred until told otherwise.
    SDL_JoystickSetVirtualAxis(virtuelle, 0, 0);
    SDL_JoystickSetVirtualAxis(virtuelle, 1, 0);
    return true;
}

bool reglerAxeVirtuel(int axe, uint32_t position)
{
    if (!virtuelle || axe < 0 || axe > 1)
        return false;
    const auto v = static_cast<Sint16>(static_cast<int32_t>(std::min<uint32_t>(position, 65535)) - 32768);
    return SDL_JoystickSetVirtualAxis(virtuelle, axe, v) == 0;
}

bool reglerBoutonVirtuel(int bouton, bool enfonce)
{
    if (!virtuelle || bouton < 1 || bouton > 32)
        return false;
    return SDL_JoystickSetVirtualButton(virtuelle, bouton - 1, enfonce ? SDL_PRESSED : SDL_RELEASED) == 0;
}

void detacherManetteVirtuelle()
{
    if (!virtuelle)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(virtuelle);
    SDL_JoystickClose(virtuelle);
    virtuelle = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == id)
            SDL_JoystickDetachVirtual(i);
    indexvirtuel = -1;
}

} // namespace media
