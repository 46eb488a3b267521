// The elaborated hierarchy as text (--list).
#pragma once

#include <vector>

#include "output.h"

class Tova__s6;
class Tova__s7;

void printListing(TovaOutput& out, const Tova__s6* root, const std::vector<Tova__s6*>& regions,
                  const std::vector<Tova__s7*>& processes);
