// Design unit flash, architecture Behavioral: the bus peripheral that streams
// a block RAM buffer to and from the serial flash.
#pragma once

#include "tova.h"

// Creates the unit under instanceName.
Tova__s6* createWork_flash_behavioral(const char* instanceName);
