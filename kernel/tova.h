// The kernel interface: everything generated units include.
#pragma once

#include "tova_base.h"
#include "tova_driver.h"
#include "tova_kernel.h"
#include "tova_objects.h"
#include "tova_process.h"
#include "tova_region.h"
#include "tova_signal.h"
#include "tova_types.h"
