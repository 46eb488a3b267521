// The kernel interface: everything generated units include.
//
// Generated units name their C++ members after the VHDL objects they hold. A
// VHDL name that a member of the kernel's base classes already has (a port or
// signal `reset`, which would hide the virtual reset()) takes a trailing
// underscore: member `reset_`. The name registered with the kernel stays the
// VHDL name ("reset").
#pragma once

#include "tova_base.h"
#include "tova_driver.h"
#include "tova_file.h"
#include "tova_kernel.h"
#include "tova_objects.h"
#include "tova_process.h"
#include "tova_region.h"
#include "tova_signal.h"
#include "tova_string_var.h"
#include "tova_types.h"
#include "tova_utils.h"
