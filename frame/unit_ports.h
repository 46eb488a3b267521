// The port construction of a unit whose ports are std_logic scalars and
// std_logic_vector(left downto 0) vectors, from one table in port-clause
// order.
#pragma once

#include <span>

#include "tova.h"

struct TovaPortSpec {
  Tova__s1* port;
  const char* name;
  int kind;  // Tova::InSig, OutSig or InoutSig
  int left;  // of (left downto 0); -1 for a std_logic scalar
};

// Declares each port with its type (logic or vector, the std_logic and
// std_logic_vector of std_logic_1164), bounds and mode and no initial value,
// then completes the unit's interface.
inline void tovaConstructPorts(Tova__s6* unit, std::span<const TovaPortSpec> ports, const TovaType* logic,
                               const TovaType* vector) {
  for (const TovaPortSpec& p : ports) {
    if (p.left < 0)
      p.port->initialize(p.name, logic, unit, p.kind, nullptr);
    else
      p.port->initialize(p.name, vector, MKConstr(p.left, 0, Tova::Downto), unit, p.kind, nullptr, true);
    p.port->setDefaultValue(nullptr);
  }
  unit->setInterfaceConstructed();
}
