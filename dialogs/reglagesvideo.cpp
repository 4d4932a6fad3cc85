/*
 * Holds the shared video settings and reads bounded whole numbers from text.
 */
#include "dialogs/reglagesvideo.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

ReglagesVideo reglagesvideo;

int16_t nombreborne(std::string_view texte, int16_t min, int16_t max, int16_t ancien)
{
    const double n = std::nearbyint(numtext::val(texte));
    // 40000 does not fit int16_t, so ancien replaces it, then is clamped too.
    const int16_t v = n < -32768 || n > 32767 ? ancien : int16_t(n);
    return std::clamp(v, min, max);
}

} // namespace Module1
