// Read pointers over DATA statements: DATACHOICE (102) and DATACOLLECT (103).
#pragma once

#include <array>
#include <cstdint>

namespace Vexo
{

// Per pointer 0..64: program slot, current item and start item (0: never placed).
extern std::array<int16_t, 65> slotsdata;
extern std::array<int32_t, 65> courantsdata;
extern std::array<int32_t, 65> departsdata;

void razpointeursdata();
void execdatachoice();
void execdatacollect();
// DATACOLLECT's handler, and its letters in their decoded form.
void installerdatacollect();

} // namespace Vexo
