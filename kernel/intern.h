// Kernel-owned copies of names handed over by generated code.
#pragma once

// A copy of text that lives as long as the program; null stays null.
const char* internName(const char* text);
