// The elaborated hierarchy as text (--list).
#pragma once

#include <string>
#include <vector>

#include "output.h"

class Tova__s6;
class Tova__s7;
class TovaType;
struct TovaConstraints;

// A value as VHDL writes it: a scalar as a literal ("4", "'1'", "TRUE",
// "1 ns"), a one-dimensional array of a character type as a string literal,
// other composites as aggregates. bounds: those of an array value, one per
// dimension, or null for the type's own.
std::string valueText(const TovaType* type, const char* bytes, const TovaConstraints* bounds);

void printListing(TovaOutput& out, const Tova__s6* root, const std::vector<Tova__s6*>& regions,
                  const std::vector<Tova__s7*>& processes);
