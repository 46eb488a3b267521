// IEEE std_logic_arith: UNSIGNED and SIGNED arithmetic on std_logic vectors.
#pragma once

#include "tova.h"

class Ieee_std_logic_arith : public Tova__s6 {
 public:
  explicit Ieee_std_logic_arith(const TovaString& instanceName);
  ~Ieee_std_logic_arith() override;

  // ---- package object members, native core, shifts, conversions, extension

  // ---- arithmetic operators and comparisons
};

extern Ieee_std_logic_arith* IeeeStd_logic_arith;
