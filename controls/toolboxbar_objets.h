// The object model of the tool-box bar: bars, a bar, its items, an item.
#pragma once

#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
