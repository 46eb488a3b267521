// VITAL_Timing's delay algebra: extension, VitalCalcDelay over all value
// pairs, SelectDelay, the error messages, and the wire and signal delays on
// the kernel.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ieee_testing.h"
#include "scenario.h"

namespace {

using namespace ieee_testing;
using scenario::ns;
using scenario::ps;
using SL = TovaStdLogic;
// The largest 64-bit count stands for TIME'HIGH. Times here are plain signed integers with fs as
// the unit, and -kHigh can be formed without overflow.
constexpr long long kHigh = LLONG_MAX;

// Delay bytes of a VitalDelayType01 or 01Z.
template <std::size_t N>
struct Delay {
  // Elements run tr01, tr10 and, for the six-element form, tr0z, trz1, tr1z, trz0. The package
  // reads them by position, so this order must not change.
  long long t[N];
  // Returns a view into this object, not a copy, so the Delay has to outlive every use of the
  // pointer.
  const char* bytes() const { return reinterpret_cast<const char*>(t); }
};
using Delay01 = Delay<2>;
using Delay01Z = Delay<6>;

// Copies n 8-byte times out of raw package storage, so that vectors can be compared and the char
// pointer needs no alignment. The caller must know that 8 * n bytes are readable.
std::vector<long long> timesAt(const char* bytes, int n) {
  std::vector<long long> v(static_cast<std::size_t>(n));
  std::memcpy(v.data(), bytes, 8 * static_cast<std::size_t>(n));
  return v;
}

TEST(VitalTimingDelay, ExtendToFillDelay) {
  Ieee_vital_timing* p = timingPackage();
  EXPECT_EQ(timesAt(p->G70(7 * ns), 6), std::vector<long long>(6, 7 * ns));
  const Delay01 d01{{1 * ns, 2 * ns}};
  // The two-element form fills the 'Z' transitions from its own pair: tr0z and trz1 take tr01 (1
  // ns), tr1z and trz0 take tr10 (2 ns).
  EXPECT_EQ(timesAt(p->G76(d01.bytes()), 6), (std::vector<long long>{1 * ns, 2 * ns, 1 * ns, 1 * ns, 2 * ns, 2 * ns}));
  const Delay01Z d01z{{1, 2, 3, 4, 5, 6}};
  const char* copy = p->G7c(d01z.bytes());
  // A six-element delay comes back in other storage with equal contents, so both the pointer and
  // the values are checked.
  EXPECT_NE(copy, d01z.bytes());
  EXPECT_EQ(timesAt(copy, 6), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
}

// Rows the old value, columns the new one, both U X 0 1 Z W L H -; digit k
// is the delay of k ns.
constexpr std::string_view kCalc01[9] = {"222122212", "222122212", "112111211", "222122212", "112121211",
                                         "222122212", "112111211", "222122212", "222122212"};
// With (tr01, tr10, tr0z, trz1, tr1z, trz0) = 1 to 6 ns.
constexpr std::string_view kCalc01Z[9] = {"226452642", "226452642", "112131211", "222152212", "446454644",
                                          "226452642", "112131211", "222152212", "226452642"};

// Runs all 81 pairs of old and new value against the digit tables. For example, old '0' is row 2
// and new 'Z' is column 4: kCalc01Z has the digit 3 there, so G7I must return 3 ns, which is tr0z.
TEST(VitalTimingDelay, CalcDelayOverAllValuePairs) {
  Ieee_vital_timing* p = timingPackage();
  // Since tr01 is below tr10 here, an expected digit 1 in kCalc01 is both tr01 and the smaller of
  // the two, and a digit 2 is both tr10 and the larger. Swapping the sizes would separate these
  // cases and require other digits.
  const Delay01 d01{{1 * ns, 2 * ns}};
  const Delay01Z d01z{{1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns}};
  char extended[48];
  // Keeps the 48 bytes in a local buffer, so the later comparison does not depend on how long the
  // returned storage stays valid.
  std::memcpy(extended, p->G76(d01.bytes()), 48);
  for (char o = 0; o < 9; ++o)
    for (char n = 0; n < 9; ++n) {
      SCOPED_TRACE(std::string("old ") + kLiterals[o] + " new " + kLiterals[n]);
      // The new value is passed before the old one, the reverse of the table's row and column
      // order. With a single delay the pair makes no difference.
      EXPECT_EQ(p->G7n(n, o, 9 * ns), 9 * ns);
      EXPECT_EQ(p->G7y(n, o, d01.bytes()), (kCalc01[static_cast<int>(o)][static_cast<int>(n)] - '0') * ns);
      EXPECT_EQ(p->G7I(n, o, d01z.bytes()), (kCalc01Z[static_cast<int>(o)][static_cast<int>(n)] - '0') * ns);
      // Ties the two lookups together: the two-element result must equal the six-element lookup on
      // the extended delay. For '1' to 'Z' the latter picks tr1z, which the extension filled from
      // tr10, so both give 2 ns.
      EXPECT_EQ(p->G7y(n, o, d01.bytes()), p->G7I(n, o, extended));
    }
}

TEST(VitalTimingDelay, CalcDelay01Examples) {
  Ieee_vital_timing* p = timingPackage();
  // The results depend on the old value too: a change to 'X' costs 2 ns from '0' or 'Z' but 3 ns
  // from 'U'.
  const Delay01 d{{2 * ns, 3 * ns}};
  EXPECT_EQ(p->G7y(SL::One, SL::U, d.bytes()), 2 * ns);
  EXPECT_EQ(p->G7y(SL::X, SL::Zero, d.bytes()), 2 * ns);
  EXPECT_EQ(p->G7y(SL::X, SL::Z, d.bytes()), 2 * ns);
  EXPECT_EQ(p->G7y(SL::X, SL::U, d.bytes()), 3 * ns);
  EXPECT_EQ(p->G7y(SL::Z, SL::U, d.bytes()), 3 * ns);
}

// Path array bytes of VitalPath01Type records.
struct Path01 {
  // The input's age, meaning how long ago it last changed, rather than an absolute time.
  long long inputChangeTime;
  long long tr01, tr10;
  bool condition;
};

// Lays the records out field by field with a 32-byte stride: age at 0, tr01 at 8, tr10 at 16,
// condition at 24. The zeroed buffer gives the seven padding bytes a fixed value.
std::string pathBytes(std::initializer_list<Path01> paths) {
  std::string bytes;
  for (const Path01& p : paths) {
    char r[32] = {};
    std::memcpy(r, &p.inputChangeTime, 8);
    std::memcpy(r + 8, &p.tr01, 8);
    std::memcpy(r + 16, &p.tr10, 8);
    r[24] = p.condition;
    bytes.append(r, 32);
  }
  return bytes;
}

// Selects among the given paths for a transition from '0' to newValue, so tr01 applies unless a
// test passes another value. The default delays of 100 and 200 ns are far from the path delays,
// which makes a fallback easy to recognise in a result.
long long select01(std::initializer_list<Path01> paths, bool useDefault, char newValue = SL::One) {
  const std::string bytes = pathBytes(paths);
  // The size is cast to int before 1 is subtracted, so an empty list gives the null range 0 to -1
  // instead of wrapping around.
  const TovaConstraints b = bounds(0, static_cast<int>(paths.size()) - 1, Tova::To);
  const Delay01 defaultDelay{{100 * ns, 200 * ns}};
  const TovaConstraints nameBounds = bounds(1, 1, Tova::To);
  return timingPackage()->FgX(newValue, SL::Zero, "q", &nameBounds, bytes.data(), &b, defaultDelay.bytes(),
                              useDefault);
}

// An expected value is the chosen path's delay less its input's age, since that part of the delay
// has already passed. In the first case the path of age 2 ns with tr01 of 7 ns leaves 5 ns.
TEST(VitalTimingDelay, SelectDelay01) {
  // The youngest enabled path; a disabled one, however young, counts not.
  EXPECT_EQ(select01({{5 * ns, 10 * ns, 10 * ns, true}, {2 * ns, 7 * ns, 9 * ns, true}, {1 * ns, 1, 1, false}}, true),
            5 * ns);
  // The younger path now stands first, so position in the array does not decide. The older path
  // would leave 3 - 5 = -2 ns.
  EXPECT_EQ(select01({{2 * ns, 7 * ns, 9 * ns, true}, {5 * ns, 3 * ns, 3 * ns, true}}, true), 5 * ns);
  // Paths of equal age: the smaller delay, in either order.
  EXPECT_EQ(select01({{2 * ns, 7 * ns, 0, true}, {2 * ns, 6 * ns, 0, true}}, true), 4 * ns);
  EXPECT_EQ(select01({{2 * ns, 6 * ns, 0, true}, {2 * ns, 7 * ns, 0, true}}, true), 4 * ns);
  // The transition chooses the delay element.
  EXPECT_EQ(select01({{1 * ns, 7 * ns, 9 * ns, true}}, true, SL::Zero), 8 * ns);
  // No enabled path: the default with the flag TRUE, TIME'HIGH with FALSE.
  EXPECT_EQ(select01({{1 * ns, 7 * ns, 9 * ns, false}}, true), 100 * ns);
  EXPECT_EQ(select01({{1 * ns, 7 * ns, 9 * ns, false}}, false), kHigh);
  // An empty array behaves like one whose paths are all disabled, for both settings of the flag.
  EXPECT_EQ(select01({}, true), 100 * ns);
  EXPECT_EQ(select01({}, false), kHigh);
  // The input changed longer ago than its delay: the default.
  EXPECT_EQ(select01({{8 * ns, 5 * ns, 5 * ns, true}}, false), 100 * ns);
  // An input that never changed: the default.
  EXPECT_EQ(select01({{kHigh, 5 * ns, 5 * ns, true}}, false), 100 * ns);
  // The boundary case: an age equal to the delay leaves 0, which still counts as a path delay and
  // does not bring in the default.
  EXPECT_EQ(select01({{5 * ns, 5 * ns, 5 * ns, true}}, false), 0);
  // TIME'LEFT as the input's age: the difference saturates at TIME'HIGH.
  EXPECT_EQ(select01({{-kHigh, 5 * ns, 5 * ns, true}}, false), kHigh);
}

// These records have other strides than Path01: 24 bytes for a path with one time, with the
// condition at 16, and 64 bytes for a 01Z path, with the condition at 56 after the age and six
// delays.
TEST(VitalTimingDelay, SelectDelayOfTheOtherPathKinds) {
  Ieee_vital_timing* p = timingPackage();
  const TovaConstraints nameBounds = bounds(1, 1, Tova::To);
  // VitalPathType: InputChangeTime, PathDelay, PathCondition.
  char path[48] = {};
  const long long p0[2] = {3 * ns, 10 * ns}, p1[2] = {1 * ns, 4 * ns};
  std::memcpy(path, p0, 16);
  path[16] = 1;
  std::memcpy(path + 24, p1, 16);
  path[40] = 1;
  // The descending range still covers two records. The results show that the bytes are taken in
  // the same way as for an ascending range.
  const TovaConstraints two = bounds(1, 0, Tova::Downto);
  // The second record is the younger, so 4 - 1 = 3 ns. Clearing its condition below leaves the
  // first, 10 - 3 = 7 ns.
  EXPECT_EQ(p->Ffx(SL::One, SL::Zero, "q", &nameBounds, path, &two, 50 * ns, 1), 3 * ns);
  path[40] = 0;
  EXPECT_EQ(p->Ffx(SL::One, SL::Zero, "q", &nameBounds, path, &two, 50 * ns, 1), 7 * ns);

  // VitalPath01ZType: the 01Z delay of the transition to 'Z'.
  char path01z[64] = {};
  // The age comes first, then the six delays in fs except tr0z, which is 9 ns. Only tr0z exceeds
  // the age of 1 ns, so 9 - 1 = 8 ns shows that the right element was read.
  const long long d[7] = {1 * ns, 1, 2, 9 * ns, 4, 5, 6};
  std::memcpy(path01z, d, sizeof d);
  path01z[56] = 1;
  const TovaConstraints one = bounds(0, 0, Tova::To);
  const Delay01Z defaultDelay{{0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(p->Fin(SL::Z, SL::Zero, "q", &nameBounds, path01z, &one, defaultDelay.bytes(), 1), 8 * ns);
}

TEST(VitalTimingDelay, MessagesAndErrors) {
  Ieee_vital_timing* p = timingPackage();
  // The lengths include the trailing blank of a message: "Vector (array) lengths not equal. " has
  // 34 characters. A change of wording therefore needs a new length here.
  const int lengths[5] = {34, 63, 71, 66, 22};
  for (char id = 0; id < 5; ++id) {
    TovaConstraints out;
    const char* text = p->F9m(&out, id);
    EXPECT_EQ(out.left, 1);
    EXPECT_EQ(out.right, lengths[static_cast<int>(id)]);
    EXPECT_EQ(out.direction, Tova::To);
    // Compares the initial letter per id; ids 1 and 3 share 'N' and are told apart by their
    // lengths.
    EXPECT_EQ(text[0], std::string_view("VNPNU")[static_cast<std::size_t>(id)]);
  }
  // Both strings, "Rout" and "q(1)", have four characters. The bounds carry the length, so they
  // must follow any change to the text.
  const TovaConstraints routine = bounds(1, 4, Tova::To), info = bounds(1, 4, Tova::To);
  // The three calls differ in what they append to the message: a string with its bounds, nothing,
  // or a single character. Message 0 is an Error, while 1 and 3 are Warnings.
  EXPECT_EQ(reportsOf([&] { p->Fab(nullptr, "Rout", &routine, 3, "q(1)", &info); }),
            (std::vector<Report>{{"Warning", "Rout: Negative delay. New output value not scheduled. Output signal is: q(1)"}}));
  EXPECT_EQ(reportsOf([&] { p->F9T(nullptr, "Rout", &routine, 0); }),
            (std::vector<Report>{{"Error", "Rout: Vector (array) lengths not equal. "}}));
  EXPECT_EQ(reportsOf([&] { p->Faw(nullptr, "Rout", &routine, 1, 'Q'); }),
            (std::vector<Report>{{"Warning", "Rout: No Delay Path Condition TRUE.  0-delay used. Output signal is: Q"}}));
}

// ---- wire and signal delays on the kernel

struct Wire {
  // Must stay the first member: pin and ipd are initialised from s, and members are initialised in
  // the order of their declaration.
  scenario::Scenario s;
  Tova__s1* pin = s.logic("pin", '0');
  Tova__s1* ipd = s.logic("ipd", '0');
};

TEST(VitalTimingDelay, WireDelay01FollowsThePinAfterItsTransitionDelay) {
  Wire w;
  const Delay01 twire{{2 * ns, 3 * ns}};
  Ieee_vital_timing* p = timingPackage();
  // The body runs when pin has an event and reads the transition from the signal itself. It
  // captures twire and w by reference, which works because both live until the run has ended.
  scenario::Process& wd = w.s.process("wd", {w.pin}, [&](scenario::Process& self) {
    p->G9D(&self, w.ipd, 0, 0, self.driver(w.ipd), w.pin, 0, 0, twire.bytes());
  });
  wd.drive(w.ipd);
  w.s.step(w.pin, 10 * ns, '1');
  w.s.step(w.pin, 20 * ns, '0');
  w.s.step(w.pin, 30 * ns, 'X');
  w.s.step(w.pin, 40 * ns, '1');
  w.s.step(w.pin, 50 * ns, 'Z');  // from '1': tr10
  w.s.watch(w.ipd);
  const scenario::Result r = w.s.run(100 * ns);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.reports.empty());
  // Events are time, delta and value. The step to 'X' at 30 ns comes from '0' and takes tr01,
  // giving 32 ns; the step to 'Z' at 50 ns comes from '1' and takes tr10, giving 53 ns.
  EXPECT_EQ(w.s.events(w.ipd), (scenario::Events{{12 * ns, 0, '1'},
                                                 {23 * ns, 0, '0'},
                                                 {32 * ns, 0, 'X'},
                                                 {42 * ns, 0, '1'},
                                                 {53 * ns, 0, 'Z'}}));
}

// The 1 ns pulse is shorter than the 2 ns delay and still arrives whole, at 12 and 13 ns. An
// inertial assignment would have dropped the pending '1' when the '0' was scheduled at 11 ns.
TEST(VitalTimingDelay, WireDelayIsTransport) {
  Wire w;
  const Delay01 twire{{2 * ns, 2 * ns}};
  Ieee_vital_timing* p = timingPackage();
  w.s.process("wd", {w.pin}, [&](scenario::Process& self) {
       p->G9D(&self, w.ipd, 0, 0, self.driver(w.ipd), w.pin, 0, 0, twire.bytes());
     })
      .drive(w.ipd);
  w.s.step(w.pin, 10 * ns, '1');
  w.s.step(w.pin, 11 * ns, '0');
  w.s.watch(w.ipd);
  w.s.run(100 * ns);
  EXPECT_EQ(w.s.events(w.ipd), (scenario::Events{{12 * ns, 0, '1'}, {13 * ns, 0, '0'}}));
}

TEST(VitalTimingDelay, ZeroWireDelaysGiveTheNextDelta) {
  Wire w;
  Ieee_vital_timing* p = timingPackage();
  w.s.process("wd", {w.pin}, [&](scenario::Process& self) {
       p->G9D(&self, w.ipd, 0, 0, self.driver(w.ipd), w.pin, 0, 0, p->vitalzerodelay01.value);
     })
      .drive(w.ipd);
  w.s.step(w.pin, 10 * ns, '1');
  w.s.watch(w.pin);
  w.s.watch(w.ipd);
  w.s.run(100 * ns);
  EXPECT_EQ(w.s.events(w.pin), (scenario::Events{{10 * ns, 0, '1'}}));
  // The time equals that of the pin's event but the delta is 1, because a signal assignment
  // without delay takes effect one delta after the process that makes it.
  EXPECT_EQ(w.s.events(w.ipd), (scenario::Events{{10 * ns, 1, '1'}}));
}

TEST(VitalTimingDelay, WireDelayOfAVectorElementUsesThatElementsLastValue) {
  scenario::Scenario s;
  Tova__s1* pins = s.vector("pins", "000");
  Tova__s1* ipd = s.logic("ipd", '0');
  Ieee_vital_timing* p = timingPackage();
  const Delay01Z twire{{1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns}};
  // The process is sensitive to the whole vector, so its body also runs at 15 ns when element 2
  // changes. The expected events show that this run adds nothing to ipd.
  s.process("wd", {pins}, [&](scenario::Process& self) {
     p->G9M(&self, ipd, 0, 0, self.driver(ipd), pins, 1, 1, twire.bytes());
   }).drive(ipd);
  s.step(pins, 1, 10 * ns, 'Z');  // from '0': tr0z
  s.step(pins, 2, 15 * ns, '1');  // another element: no event of element 1
  s.step(pins, 1, 20 * ns, '1');  // from 'Z': trz1
  s.watch(ipd);
  s.run(100 * ns);
  EXPECT_EQ(s.events(ipd), (scenario::Events{{13 * ns, 0, 'Z'}, {24 * ns, 0, '1'}}));
}

TEST(VitalTimingDelay, WireAndSignalDelayOfOneTime) {
  scenario::Scenario s;
  Tova__s1* pin = s.logic("pin", '0');
  Tova__s1* a = s.logic("a", '0');
  Tova__s1* b = s.logic("b", '0');
  Ieee_vital_timing* p = timingPackage();
  // One process drives two signals, each through its own driver, so the 4 ns and 6 ns delays do
  // not disturb each other. The 'H' passes through unchanged rather than becoming '1'.
  scenario::Process& wd = s.process("wd", {pin}, [&](scenario::Process& self) {
    p->G9u(&self, a, 0, 0, self.driver(a), pin, 0, 0, 4 * ns);
    p->G9W(&self, b, 0, 0, self.driver(b), pin, 0, 0, 6 * ns);
  });
  wd.drive(a);
  wd.drive(b);
  s.step(pin, 10 * ns, 'H');
  s.watch(a);
  s.watch(b);
  s.run(100 * ns);
  EXPECT_EQ(s.events(a), (scenario::Events{{14 * ns, 0, 'H'}}));
  EXPECT_EQ(s.events(b), (scenario::Events{{16 * ns, 0, 'H'}}));
}

TEST(VitalTimingDelay, NegativeWireDelayIsTheKernelsError) {
  Wire w;
  // Only tr01 is negative, and the step from '0' to '1' is what selects it.
  const Delay01 twire{{-1 * ps, 2 * ns}};
  Ieee_vital_timing* p = timingPackage();
  w.s.process("wd", {w.pin}, [&](scenario::Process& self) {
       p->G9D(&self, w.ipd, 0, 0, self.driver(w.ipd), w.pin, 0, 0, twire.bytes());
     })
      .drive(w.ipd);
  w.s.step(w.pin, 10 * ns, '1');
  w.s.watch(w.ipd);
  const scenario::Result r = w.s.run(100 * ns);
  // The run ends with status 1 and an error text. A negative path delay in VitalPathDelay01
  // differs: it gives a Warning report and the run goes on.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.error.find("negative"), std::string::npos) << r.error;
  EXPECT_TRUE(w.s.events(w.ipd).empty());
}

}  // namespace
