// VITAL_Primitives primitive functions: the gates against std_logic_1164,
// the three-state forms against their tables, multiplexers against the
// common value of the selected data, decoders one-hot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vital_primitives_testing.h"

namespace {

using ieee_testing::code;
using ieee_testing::codesOf;
using ieee_testing::kLiterals;
using ieee_testing::literalsOf;
using vital_primitives_testing::pkg;

using ieee_testing::bounds;

Ieee_std_logic_1164& lg() { return *ieee_testing::logicPackage(); }

// The default map and one that tells the UX01 values apart by others.
const char* identity() { return IeeeVital_timing->vitaldefaultresultmap.value; }
// None of the four results is a UX01 value itself, so a function that returns its value without
// the map fails. For example '1', code 3, must come out as 7, 'H'.
const char kMap[4] = {5, 8, 6, 7};       // U X 0 1 to W - L H
// Index 4 is 'Z'. Its result 2 differs from the other four, so a lost 'Z' is noticed.
const char kZMap[5] = {5, 8, 6, 7, 2};   // ... Z to 0

// Every vector of n std_ulogic values.
std::vector<std::string> vectors(int n) {
  // The start is one empty vector, and each round extends every vector by the nine codes: 9, 81,
  // 729, 6561 strings. The elements are codes and not literals, and code 0 is a NUL char, so the
  // length must come from size().
  std::vector<std::string> out{""};
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> next;
    for (const std::string& v : out)
      for (char c = 0; c < 9; ++c) next.push_back(v + c);
    out = next;
  }
  return out;
}

using Op = char (Ieee_std_logic_1164::*)(char, char);

// Each gate is checked in its two-, three-, four-operand and vector forms against a fold of the
// std_logic_1164 operator. An inverted gate shares the operator of the plain one and negates once,
// after the fold: NAND of three operands is not a chain of two NANDs.
TEST(VitalFunctions, GatesAgainstStdLogic1164) {
  Ieee_vital_primitives& p = pkg();
  auto op = [](Op f, char a, char b) { return (lg().*f)(a, b); };
  auto no = [](char a) { return lg().G1M(a); };
  struct Gate {
    const char* name;
    Op op;
    // The neutral value of op: 3 ('1') for AND, 2 ('0') for OR and XOR. It is the fold's result
    // for an empty vector and the first operand for a vector of one.
    char start;
    bool inverted;
    char (Ieee_vital_primitives::*two)(char, char, const char*);
    char (Ieee_vital_primitives::*three)(char, char, char, const char*);
    char (Ieee_vital_primitives::*four)(char, char, char, char, const char*);
    char (Ieee_vital_primitives::*vector)(const char*, const TovaConstraints*, const char*);
  };
  using P = Ieee_vital_primitives;
  using L = Ieee_std_logic_1164;
  const Gate gates[] = {
      {"AND", &L::G10, 3, false, &P::G2Q, &P::G3T, &P::G58, &P::GQ},
      {"OR", &L::G1g, 2, false, &P::G30, &P::G45, &P::G5n, &P::GY},
      {"XOR", &L::G1y, 2, false, &P::G3a, &P::G4h, &P::G5C, &P::G16},
      {"NAND", &L::G10, 3, true, &P::G3k, &P::G4v, &P::G5R, &P::G1e},
      {"NOR", &L::G1g, 2, true, &P::G3w, &P::G4H, &P::G65, &P::G1n},
      {"XNOR", &L::G1y, 2, true, &P::G3G, &P::G4U, &P::G6j, &P::G1w},
  };
  // kMap has four entries, so the index must be a UX01 code. At least one operator call ensures
  // this for one or more operands: a lone 'L' is combined with the start value instead of being
  // used as index 6. With no operand, the start value itself is the index.
  auto expect = [&](const Gate& g, const std::string& in) {
    char r = g.start;
    for (char c : in) r = op(g.op, r, c);
    if (in.size() >= 2) {  // the fixed forms fold from the first operand
      r = in[0];
      for (std::size_t i = 1; i < in.size(); ++i) r = op(g.op, r, in[i]);
    }
    return kMap[static_cast<std::size_t>(g.inverted ? no(r) : r)];
  };
  for (const Gate& g : gates) {
    for (const std::string& v : vectors(2)) {
      EXPECT_EQ((p.*g.two)(v[0], v[1], kMap), expect(g, v)) << g.name << literalsOf(v.data(), 2);
    }
    for (const std::string& v : vectors(3)) {
      EXPECT_EQ((p.*g.three)(v[0], v[1], v[2], kMap), expect(g, v)) << g.name << literalsOf(v.data(), 3);
      // The bounds 7 downto 5 do not include 0, so code that took a VHDL index for an offset would
      // miss the three elements.
      const TovaConstraints b = bounds(7, 5, Tova::Downto);
      EXPECT_EQ((p.*g.vector)(v.data(), &b, kMap), expect(g, v)) << g.name << " vector " << literalsOf(v.data(), 3);
    }
    for (const std::string& v : vectors(4))
      EXPECT_EQ((p.*g.four)(v[0], v[1], v[2], v[3], kMap), expect(g, v)) << g.name << literalsOf(v.data(), 4);
    // Empty and one-element vectors.
    const TovaConstraints none = bounds(0, -1, Tova::To), one = bounds(0, 0, Tova::To);
    // A null range has no elements, so a null pointer may go with it. AND gives '1' and thus
    // kMap[3]; NAND negates that to '0' and gives kMap[2].
    EXPECT_EQ((p.*g.vector)(nullptr, &none, kMap), kMap[static_cast<std::size_t>(g.inverted ? no(g.start) : g.start)])
        << g.name;
    for (char c = 0; c < 9; ++c) EXPECT_EQ((p.*g.vector)(&c, &one, kMap), expect(g, std::string(1, c))) << g.name;
  }
  const TovaConstraints none = bounds(0, -1, Tova::To);
  EXPECT_EQ(p.GQ(nullptr, &none, identity()), code('1'));
  EXPECT_EQ(p.G1e(nullptr, &none, identity()), code('0'));
  const std::string zeroH = codesOf("0H");
  const TovaConstraints two = bounds(0, 1, Tova::To);
  EXPECT_EQ(p.GY(zeroH.data(), &two, kMap), kMap[3]);
}

TEST(VitalFunctions, BuffersInvertersAndThreeStateForms) {
  Ieee_vital_primitives& p = pkg();
  for (char d = 0; d < 9; ++d) {
    EXPECT_EQ(p.Gcf(d, kMap), kMap[static_cast<std::size_t>(lg().G66(d))]) << kLiterals[d];
    EXPECT_EQ(p.GdL(d, kMap), kMap[static_cast<std::size_t>(lg().G1M(d))]) << kLiterals[d];
    // The string is indexed by code: 'Z' stays 'Z', 'W' and '-' become 'X', 'L' and 'H' become '0'
    // and '1'. As 'Z' is a possible result, the map needs its fifth entry.
    EXPECT_EQ(p.GcK(d, kZMap), kZMap[static_cast<std::size_t>(code("UX01ZX01X"[static_cast<std::size_t>(d)]))]);
    for (char e = 0; e < 9; ++e) {
      // Enable picks the row and data the column: data '1' (3) with enable '0' (2) is entry 2 * 9
      // + 3 = 21.
      const std::size_t at = static_cast<std::size_t>(e * 9 + d);
      // The expected values come from the package's own tables, so these four checks cover the
      // operand order and the map but not what the tables contain. The literal cases after the
      // loop pin some of their entries.
      EXPECT_EQ(p.Gcs(d, e, kZMap), kZMap[static_cast<std::size_t>(p.bufif0_table.value[at])]);
      EXPECT_EQ(p.GcC(d, e, kZMap), kZMap[static_cast<std::size_t>(p.bufif1_table.value[at])]);
      EXPECT_EQ(p.GdW(d, e, kZMap), kZMap[static_cast<std::size_t>(p.invif0_table.value[at])]);
      EXPECT_EQ(p.Ge6(d, e, kZMap), kZMap[static_cast<std::size_t>(p.invif1_table.value[at])]);
    }
  }
  const char* zmap = IeeeVital_timing->vitaldefaultresultzmap.value;
  EXPECT_EQ(p.Gcf(code('H'), identity()), code('1'));
  EXPECT_EQ(p.Gcf(code('Z'), identity()), code('X'));
  EXPECT_EQ(p.GcC(code('1'), code('0'), zmap), code('Z'));
  EXPECT_EQ(p.GcC(code('H'), code('1'), zmap), code('1'));
  EXPECT_EQ(p.Ge6(code('H'), code('1'), zmap), code('0'));
  // GcK passes 'Z' on, whereas the buffer Gcf above turns it into 'X'.
  EXPECT_EQ(p.GcK(code('Z'), zmap), code('Z'));
  EXPECT_EQ(p.GcK(code('W'), zmap), code('X'));
}

// The multiplexer's value: the data elements that the select can mean
// (each 'X' bit either way), counted from the rightmost, must agree as
// UX01 values; a missing element counts as 'X'.
char muxModel(const std::string& data, const std::string& select) {
  // A select bit, taken from the left, doubles the value of each candidate, and an unknown bit
  // also doubles their number: "1X" takes {0} to {1} and then to {2, 3}.
  std::vector<int> candidates{0};
  for (char s : select) {
    // Whatever G4T does not turn into '0' or '1' passes both tests below and so counts as either
    // bit.
    const char x = lg().G4T(s);
    std::vector<int> next;
    for (int c : candidates) {
      if (x != code('1')) next.push_back(2 * c);
      if (x != code('0')) next.push_back(2 * c + 1);
    }
    candidates = next;
  }
  const int n = static_cast<int>(data.size());
  char common = -1;
  for (int c : candidates) {
    // Candidates count from the right and the string from the left, hence n - 1 - c. For "0100"
    // and the candidates 2 and 3, positions 1 and 0 hold '1' and '0', so the result is 'X'. G66
    // comes first so that 'H' and '1' agree.
    const char v = c < n ? lg().G66(data[static_cast<std::size_t>(n - 1 - c)]) : code('X');
    if (common == -1) common = v;
    else if (common != v) return code('X');
  }
  return common;
}

TEST(VitalFunctions, Multiplexers) {
  Ieee_vital_primitives& p = pkg();
  // Data patterns with agreeing and differing elements.
  const std::vector<std::string> patterns4 = {codesOf("0110"), codesOf("1111"), codesOf("H1LU"), codesOf("0000"),
                                              codesOf("UUUU"), codesOf("Z10W")};
  for (const std::string& v : vectors(3))
    EXPECT_EQ(p.Gfa(v[0], v[1], v[2], kMap), kMap[static_cast<std::size_t>(muxModel(v.substr(0, 2), v.substr(2)))])
        << literalsOf(v.data(), 3);
  for (const std::string& s : vectors(2))
    for (const std::string& d : patterns4)
      EXPECT_EQ(p.Gfn(d.data(), s.data(), kMap), kMap[static_cast<std::size_t>(muxModel(d, s))])
          << literalsOf(d.data(), 4) << " select " << literalsOf(s.data(), 2);
  const std::vector<std::string> patterns8 = {codesOf("01101001"), codesOf("11110000"), codesOf("1111H111"),
                                              codesOf("UX01ZWLH")};
  for (const std::string& s : vectors(3))
    for (const std::string& d : patterns8)
      EXPECT_EQ(p.GfA(d.data(), s.data(), kMap), kMap[static_cast<std::size_t>(muxModel(d, s))])
          << literalsOf(d.data(), 8) << " select " << literalsOf(s.data(), 3);

  // VitalMUX at select widths 1 to 3, with as many data as the select
  // reaches, and with fewer and more.
  for (int w = 1; w <= 3; ++w)
    for (int n : {(1 << w) - 1, 1 << w, (1 << w) + 1})
      for (const std::string& s : vectors(w))
        for (const std::string& base : patterns8) {
          // With three select bits n reaches 9, one more than a pattern holds, so the pattern is
          // doubled before the cut.
          const std::string d = (base + base).substr(0, static_cast<std::size_t>(n));
          // Data descends while the select ascends. The model ignores bounds, so the function must
          // read both by position, whatever their direction.
          const TovaConstraints db = bounds(n - 1, 0, Tova::Downto), sb = bounds(0, w - 1, Tova::To);
          EXPECT_EQ(p.GeY(d.data(), &db, s.data(), &sb, kMap), kMap[static_cast<std::size_t>(muxModel(d, s))])
              << literalsOf(d.data(), n) << " select " << literalsOf(s.data(), w);
        }
  const std::string three = codesOf("111"), sel11 = codesOf("11"), sel1X = codesOf("1X");
  const TovaConstraints tb = bounds(2, 0, Tova::Downto), sb = bounds(1, 0, Tova::Downto);
  // Select 3 reaches past the three data elements, and the missing one counts as 'X' even though
  // the present ones agree.
  EXPECT_EQ(p.GeY(three.data(), &tb, sel11.data(), &sb, identity()), code('X'));
  const std::string d4 = codesOf("1100");  // Data(3) Data(2) equal, the rest too
  EXPECT_EQ(p.Gfn(d4.data(), sel1X.data(), identity()), code('1'));
  const std::string d4b = codesOf("0100");
  EXPECT_EQ(p.Gfn(d4b.data(), sel1X.data(), identity()), code('X'));
}

// The decoder's result: bounds and literals.
std::string decoded(const char* bytes, const TovaConstraints& b) {
  // With the bounds in the text, one comparison checks elements, range and direction.
  return literalsOf(bytes, b.length()) + " (" + std::to_string(b.left) + (b.direction < 0 ? " downto " : " to ") +
         std::to_string(b.right) + ")";
}

TEST(VitalFunctions, Decoders) {
  Ieee_vital_primitives& p = pkg();
  const char one = code('1');
  for (int n = 1; n <= 5; ++n)
    for (int value = 0; value < (1 << n); ++value) {
      std::string data;
      for (int j = n - 1; j >= 0; --j) data.push_back(code((value >> j) & 1 ? '1' : '0'));
      const TovaConstraints db = bounds(n - 1, 0, Tova::Downto);
      TovaConstraints out;
      const char* r = p.GgQ(&out, data.data(), &db, one, identity());
      std::string expected(static_cast<std::size_t>(1 << n), '0');
      // Output 0 is the rightmost, so the '1' stands at 2**n - 1 - value: n = 2 and value 1 give
      // position 2, "0010".
      expected[static_cast<std::size_t>((1 << n) - 1 - value)] = '1';
      EXPECT_EQ(decoded(r, out), expected + " (" + std::to_string((1 << n) - 1) + " downto 0)") << n << " " << value;
      // The fixed forms end at three data elements; widths 4 and 5 test GgQ alone.
      if (n > 3) continue;
      const char* fixed = n == 1 ? p.Gh0(data[0], one, identity())
                          : n == 2 ? p.Gha(data.data(), one, identity())
                                   : p.Ghk(data.data(), one, identity());
      EXPECT_EQ(literalsOf(fixed, 1 << n), expected) << n << " " << value;
    }
  // Every Data and Enable value through the fixed forms, as VitalDECODER.
  for (const std::string& v : vectors(3))
    for (char e = 0; e < 9; ++e) {
      const TovaConstraints db = bounds(2, 0, Tova::Downto);
      TovaConstraints out;
      // The results are arrays of codes without a terminator to rely on, so the length 8 is given
      // explicitly.
      EXPECT_EQ(std::string(p.GgQ(&out, v.data(), &db, e, kMap), 8), std::string(p.Ghk(v.data(), e, kMap), 8));
    }
  const std::string zeros = codesOf("000");
  // Known data already forces seven outputs to '0', so the unknown enable shows at the selected
  // output 0, the rightmost.
  EXPECT_EQ(literalsOf(p.Ghk(zeros.data(), code('X'), identity()), 8), "0000000X");
  TovaConstraints out;
  const TovaConstraints none = bounds(0, -1, Tova::To);
  // No data elements still give 2**0 = 1 output, with ascending bounds, and it is 'X' although
  // enable is '1'.
  EXPECT_EQ(decoded(p.GgQ(&out, nullptr, &none, one, identity()), out), "X (0 to 0)");
}

}  // namespace
