// A small design written the way generated units are, for the kernel's
// tests. Its VHDL:
//
//   entity counter is
//     generic (step : integer := 1);
//     port (clk, en, load : in std_logic; q : out std_logic_vector(3 downto 0); ovf : out std_logic);
//   end;
//   architecture rtl of counter is
//     signal cnt : std_logic_vector(3 downto 0) := "0000";
//   begin
//     process (clk) begin                                   -- line 10
//       if clk'event and clk = '1' then                     -- line 11
//         if load = '1' then cnt <= "0000";                 -- lines 12, 13
//         elsif en = '1' then cnt <= cnt + step; end if;    -- line 14
//       end if;
//     end process;
//     q <= cnt;                                             -- line 18
//     ovf <= cnt(3);                                        -- line 19
//   end;
//
//   entity top is end;
//   architecture tb of top is
//     signal clk : std_logic := '0';
//     signal bus_s : std_logic_vector(3 downto 0);
//     signal ctrl : std_logic_vector(1 downto 0);
//     signal shared : std_logic;
//   begin
//     clk <= not clk after 20 ns;                           -- line 30
//     ctrl <= "10";                                         -- line 31
//     u : entity work.counter generic map (STEP => 2)
//       port map (CLK => clk, en => ctrl(1), load => '0', q => bus_s, ovf => open);   -- line 32
//     p1 : process begin                                    -- line 34
//       shared <= '0'; wait for 50 ns; shared <= 'Z'; wait; -- lines 35-38
//     end process;
//     p2 : process begin shared <= 'H'; wait; end process;  -- lines 40-42
//   end;
//
// std_logic here is the test package's own resolved subtype.
#pragma once

#include "frame.h"

// The logic package of the test design: std_logic with its resolution.
class Test_logic : public Tova__s6 {
 public:
  explicit Test_logic(const TovaString& name);
  ~Test_logic() override;
  int resolved(const char* s, const TovaConstraints* bounds);
  static char inv(char v);

  TovaArrayType std_ulogic_vector;
  TovaEnumType std_logic;
  TovaArrayType std_logic_vector;
};

extern Test_logic* TestLogic;

class Work_counter_rtl : public Tova__s6 {
 public:
  explicit Work_counter_rtl(const char* instanceName);
  ~Work_counter_rtl() override;
  void constructPorts() override;
  void vhdlArchImplement() override;

  Tova__s4 step;
  Tova__s1 clk, en, load, q, ovf;
  Tova__s1 cnt;
};

class Work_top_tb : public Tova__s6 {
 public:
  explicit Work_top_tb(const char* instanceName);
  ~Work_top_tb() override;
  void constructPorts() override { setInterfaceConstructed(); }
  void vhdlArchImplement() override;
  void architectureInstantiate(TovaConfigDecl* configuration) override;

  Tova__s1 clk, bus_s, ctrl, shared;
};

class TestDesignRoot : public Tova__s6 {
 public:
  TestDesignRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  TovaConfigDecl* topModuleInstantiate() override { return tovaInstantiateTop<Work_top_tb>(this, "top"); }
};

// Builds the logic package once and the design afresh; returns the root.
TestDesignRoot* buildTestDesign(TovaConfigDecl** configuration);
