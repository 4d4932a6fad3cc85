// The creation lines of the types that generations1() leaves to others:
// none yet.
#include "designer/generation.h"

namespace designer::generation
{

std::span<const Generation> generations2()
{
    return {};
}

} // namespace designer::generation
