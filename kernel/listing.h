// The elaborated hierarchy as text (--list).
#pragma once

#include <cstdio>
#include <vector>

class Tova__s6;
class Tova__s7;

void printListing(std::FILE* out, const Tova__s6* root, const std::vector<Tova__s6*>& regions,
                  const std::vector<Tova__s7*>& processes);
