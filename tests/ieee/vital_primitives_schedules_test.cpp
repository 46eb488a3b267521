// VITAL_Primitives delay-schedule algebra: path and enable updates, output
// delays, the algebra's laws over generated schedules, and the recursive
// forms at their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "scenario.h"
#include "vital_primitives_body.h"
#include "vital_primitives_testing.h"

namespace {

using ieee_testing::code;
using scenario::ns;
using vital_primitives_testing::edge;
using vital_primitives_testing::pkg;

// H is the largest 64-bit time, and the schedules here use it for a field whose time never comes.
// Taking NOW from it is plain subtraction: the "never" row of GetSchedDelay expects H - NOW, not
// H.
constexpr long long H = TovaStandardPkg::MaxLongLong;
// A NOW of 10 ns leaves room for times before it, such as kNow - 1, and makes the delay of a time
// of 0 show as -10 ns rather than 0.
constexpr long long kNow = 10 * ns;

using ieee_testing::bounds;

// Same layout as one schedule in the package: five 64-bit times, 40 bytes with no padding, in the
// order inp0, inp1, inpX, glch0, glch1. Arrays of Sched are passed straight to the array forms, so
// reordering or adding a field would change what those calls read and write.
struct Sched {
  long long inp0, inp1, inpX, glch0, glch1;
  bool operator==(const Sched&) const = default;
  // Copies the bytes out, so the value no longer depends on the package's result memory and the
  // source pointer needs no particular alignment.
  static Sched of(const char* bytes) {
    Sched s;
    std::memcpy(&s, bytes, 40);
    return s;
  }
  // The pointer is into this object, so the Sched must outlive the call that reads it. For element
  // 0 of an array it also reaches the elements that follow.
  const char* bytes() const { return reinterpret_cast<const char*>(this); }
  // The writable form is for the update procedures, which change a schedule in place.
  char* bytes() { return reinterpret_cast<char*>(this); }
};

// Google Test finds this operator when an expectation fails. It splits a time into whole ns and a
// remainder: 2 * ns + 5 prints as 2ns+5, and H prints by name instead of as a long number.
std::ostream& operator<<(std::ostream& os, const Sched& s) {
  auto t = [&](long long v) -> std::ostream& { return v == H ? os << "H" : os << v / ns << "ns+" << v % ns; };
  os << "{";
  t(s.inp0) << ", ";
  t(s.inp1) << ", ";
  t(s.inpX) << ", ";
  t(s.glch0) << ", ";
  return t(s.glch1) << "}";
}

// Runs f inside an activation at kNow, where NOW is known.
void atNow(const std::function<void()>& f) {
  pkg();
  scenario::Scenario s;
  // The process wakes once at kNow and calls f there. The run lasts until kNow + 1 so that this
  // activation falls inside it.
  s.timed("at", {kNow}, [&](scenario::Process&) { f(); });
  const scenario::Result r = s.run(kNow + 1);
  // A hard error inside f ends the run and is only recorded in r.error, so without this check a
  // body that stopped half way would pass.
  EXPECT_EQ(r.error, "");
}

Sched sched(long long a, long long b, long long c, long long d, long long e) { return Sched{a, b, c, d, e}; }

// ---- path and enable updates

TEST(VitalSchedules, PathUpdatesForEveryEdge) {
  Ieee_vital_primitives& p = pkg();
  // Small distinct values show which fields an edge leaves alone: a 4 or 5 in an expected row is
  // the old glch0 or glch1.
  const Sched start = sched(1, 2, 3, 4, 5);
  // The buffer path takes tr10 (3 ns) on a falling input and tr01 (2 ns) on a rising one. The
  // inverting path swaps them, because its output moves the other way.
  const long long tpd[2] = {2 * ns, 3 * ns};  // tr01, tr10
  const char* delay = reinterpret_cast<const char*>(tpd);
  const long long t2 = kNow + 2 * ns, t3 = kNow + 3 * ns;
  struct Row {
    char edge;
    Sched buf, inv;
  };
  // A falling edge sets inp0, inpX and glch0 and puts inp1 at H; a rising edge sets inp1, inpX and
  // glch1 and puts inp0 at H. The edges 'f', 'r' and 'x' put both inp0 and inp1 at H and time only
  // inpX, keeping the glitch fields. For 'x' both paths use the smaller delay, 2 ns. The array
  // check below refers to the 'R' row as rows[8], so the row order matters.
  const Row rows[] = {
      {'U', start, start},
      {'X', start, start},
      {'0', start, start},
      {'1', start, start},
      {'V', start, start},
      {'\\', sched(t3, H, t3, t3, 5), sched(t2, H, t2, t2, 5)},
      {'F', sched(t3, H, t3, t3, 5), sched(t2, H, t2, t2, 5)},
      {'/', sched(H, t2, t2, 4, t2), sched(H, t3, t3, 4, t3)},
      {'R', sched(H, t2, t2, 4, t2), sched(H, t3, t3, 4, t3)},
      {'f', sched(H, H, t3, 4, 5), sched(H, H, t2, 4, 5)},
      {'r', sched(H, H, t2, 4, 5), sched(H, H, t3, 4, 5)},
      {'x', sched(H, H, t2, 4, 5), sched(H, H, t2, 4, 5)},
  };
  atNow([&] {
    for (const Row& r : rows) {
      // Both calls update their schedule in place and some edges keep old fields, so each row
      // starts from new copies.
      Sched buf = start, inv = start;
      p.FJ5(nullptr, buf.bytes(), edge(r.edge), delay);
      p.FMP(nullptr, inv.bytes(), edge(r.edge), delay);
      EXPECT_EQ(buf, r.buf) << "BufPath " << r.edge;
      EXPECT_EQ(inv, r.inv) << "InvPath " << r.edge;
    }
    // The array forms, element by element over Schd's range.
    Sched arr[2] = {start, start};
    // Element 0 rises and element 1 falls, so a mix-up of elements would change the result.
    const char edges[2] = {edge('R'), edge('F')};
    // Two delays per element: element 0 has 2 and 3 ns, element 1 has 5 and 7 ns. The falling
    // element 1 takes its own tr10, hence NOW + 7 ns.
    const long long tpds[4] = {2 * ns, 3 * ns, 5 * ns, 7 * ns};
    // The range is (4 downto 3), so elements have to be found by their offset from the left bound
    // and not by their index.
    const TovaConstraints b = bounds(4, 3, Tova::Downto);
    p.FKG(nullptr, arr[0].bytes(), &b, edges, &b, reinterpret_cast<const char*>(tpds), &b);
    EXPECT_EQ(arr[0], rows[8].buf);
    EXPECT_EQ(arr[1], sched(kNow + 7 * ns, H, kNow + 7 * ns, kNow + 7 * ns, 5));
    // One edge for two schedules: the unequal lengths must raise an error.
    const TovaConstraints shortEdges = bounds(4, 4, Tova::Downto);
    EXPECT_THROW(p.FPn(nullptr, arr[0].bytes(), &b, edges, &shortEdges, reinterpret_cast<const char*>(tpds), &b),
                 TovaError);
  });
}

TEST(VitalSchedules, EnableUpdatesForEveryEdge) {
  Ieee_vital_primitives& p = pkg();
  const Sched start = sched(1, 2, 3, 4, 5);
  // tr01 1, tr10 2, tr0z 3, trz1 4, tr1z 5, trz0 6 (ns).
  const long long tpd[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
  auto at = [](int n) { return kNow + n * ns; };
  // The schedule after an edge with toZero and toOne as the delays.
  auto after = [&](char e, int toZero, int toOne) {
    switch (e) {
      case '\\': case 'F': return sched(at(toZero), H, at(toZero), at(toZero), 5);
      case '/': case 'R': return sched(H, at(toOne), at(toOne), 4, at(toOne));
      case 'f': return sched(H, H, at(toZero), 4, 5);
      case 'r': return sched(H, H, at(toOne), 4, 5);
      // This edge ignores toZero and toOne, so all four schedules get NOW + 1 ns although none of
      // them uses tr01 or tr10 on other edges.
      case 'x': return sched(H, H, at(1), 4, 5);  // Minimum(tr10, tr01)
      default: return start;
    }
  };
  atNow([&] {
    for (char e : std::string("UX01\\/FRfrxV")) {
      Sched b1 = start, b0 = start, i1 = start, i0 = start;
      p.FRy(nullptr, b1.bytes(), b0.bytes(), edge(e), reinterpret_cast<const char*>(tpd));
      p.FUe(nullptr, i1.bytes(), i0.bytes(), edge(e), reinterpret_cast<const char*>(tpd));
      // Schd1 is about leaving and reaching '1', so it draws on tr1z and trz1, while Schd0 draws
      // on tr0z and trz0.
      EXPECT_EQ(b1, after(e, 5, 4)) << "BufEnab Schd1 " << e;  // tr1z, trz1
      EXPECT_EQ(b0, after(e, 3, 6)) << "BufEnab Schd0 " << e;  // tr0z, trz0
      // The inverting form uses the same pair of delays for each schedule with the two roles
      // exchanged, so 5, 4 becomes 4, 5.
      EXPECT_EQ(i1, after(e, 4, 5)) << "InvEnab Schd1 " << e;  // trz1, tr1z
      EXPECT_EQ(i0, after(e, 6, 3)) << "InvEnab Schd0 " << e;  // trz0, tr0z
    }
  });
}

// ---- output delays

TEST(VitalSchedules, GetSchedDelay) {
  Ieee_vital_primitives& p = pkg();
  struct Case {
    const char* what;
    char newValue, curValue;
    Sched out;
    long long newDelay, glchDelay;
  };
  const long long t = kNow;
  // The new value picks the time field and NOW is subtracted from it: 15 ns - 10 ns gives 5 ns.
  // The first two rows share a schedule and differ only in the current value, which turns a glitch
  // delay of 2 ns into the -1 ns that means no glitch. In the third row the glitch time 0 is
  // subtracted like any other and gives -10 ns. Fields that should not be read hold values that
  // would give another delay.
  const Case cases[] = {
      {"to 1, glitch ahead", '1', '1', sched(0, t + 5 * ns, 0, t + 2 * ns, 0), 5 * ns, 2 * ns},
      {"to 1 from 0: no glitch", '1', '0', sched(0, t + 5 * ns, 0, t + 2 * ns, 0), 5 * ns, -1 * ns},
      {"a zero glitch time is not negative", '1', '1', sched(0, t + 5 * ns, 0, 0, 0), 5 * ns, -t},
      {"to 0 reads inp0 and Glch1", 'L', 'L', sched(t + 4 * ns, 0, 0, 0, t + 1 * ns), 4 * ns, 1 * ns},
      {"to Z reads InpX", 'Z', 'Z', sched(0, 0, t + 3 * ns, t, t), 3 * ns, -1 * ns},
      {"never", '1', '1', sched(0, H, 0, H, 0), H - t, H - t},
  };
  atNow([&] {
    for (const Case& c : cases) {
      long long d = 0, g = 0;
      p.FWY(nullptr, d, g, code(c.newValue), code(c.curValue), c.out.bytes());
      EXPECT_EQ(d, c.newDelay) << c.what;
      EXPECT_EQ(g, c.glchDelay) << c.what;
    }
    // The vector form: element n of each array viewed (length downto 1).
    const Sched outs[2] = {cases[0].out, cases[3].out};
    // Element 0 reuses the schedule of the first case but with '0' as the current value, so its
    // glitch delay is -1 ns and not 2 ns.
    const std::string newValues = ieee_testing::codesOf("1L"), curValues = ieee_testing::codesOf("0L");
    long long d[2], g[2];
    const TovaConstraints b = bounds(0, 1, Tova::To);
    p.FXZ(nullptr, reinterpret_cast<char*>(d), &b, reinterpret_cast<char*>(g), &b, newValues.data(), &b,
          curValues.data(), &b, reinterpret_cast<const char*>(outs), &b);
    EXPECT_EQ(d[0], 5 * ns);
    EXPECT_EQ(g[0], -1 * ns);
    EXPECT_EQ(d[1], 4 * ns);
    EXPECT_EQ(g[1], 1 * ns);
  });
}

TEST(VitalSchedules, ThreeStateKeys) {
  Ieee_vital_primitives& p = pkg();
  auto at = [](int n) { return kNow + n * ns; };
  // The offsets name their source: the hundreds digit is the schedule (1 for out, 2 for e1, 3 for
  // e0) and the last digit the field in order. So 302 is e0.inp1 and 105 is out.glch1.
  const Sched out = sched(at(101), at(102), at(103), at(104), at(105));
  const Sched e1 = sched(at(201), at(202), at(203), at(204), at(205));
  const Sched e0 = sched(at(301), at(302), at(303), at(304), at(305));
  struct Key {
    const char* key;  // current value, new value
    int tim, glch;    // ns after NOW; glch -1 for a Glch of 0
  };
  // For "00" the delay comes from e0.inp1 (302) and the glitch from out.glch1 (105). A change to
  // 'X' or a start from 'X' has no glitch time. "UU" gives the same as "XX", and "LH" the same as
  // "01".
  const Key keys[] = {
      {"00", 302, 105}, {"01", 202, 204}, {"0Z", 301, 105}, {"0X", 203, -1}, {"10", 302, 304}, {"11", 202, 104},
      {"1Z", 201, 104}, {"1X", 303, -1},  {"Z0", 302, 202}, {"Z1", 202, 302}, {"ZX", 203, -1}, {"ZZ", 303, -1},
      {"X0", 302, -1},  {"X1", 202, -1},  {"XZ", 303, -1},  {"XX", 203, -1},  {"UU", 203, -1}, {"LH", 202, 204},
  };
  atNow([&] {
    for (const Key& k : keys) {
      long long d = 0, g = 0;
      // The procedure takes the new value before the current one, the reverse of the order in the
      // key, hence key[1] first.
      p.F100(nullptr, d, g, code(k.key[1]), code(k.key[0]), out.bytes(), e1.bytes(), e0.bytes());
      EXPECT_EQ(d, k.tim * ns) << k.key;
      // A glitch time of 0 comes out as 0 - NOW, here -10 ns, and not as the -1 ns that the
      // two-state form uses.
      EXPECT_EQ(g, k.glch < 0 ? -kNow : k.glch * ns) << k.key;
    }
    // From Z, a glitch time of the output not after NOW gives no glitch.
    const Sched past = sched(at(101), at(102), at(103), kNow, kNow);
    long long d = 0, g = 0;
    p.F100(nullptr, d, g, code('0'), code('Z'), past.bytes(), e1.bytes(), e0.bytes());
    EXPECT_EQ(g, -kNow);
  });
}

// ---- the algebra's laws over generated schedules

TEST(VitalSchedules, AlgebraicLaws) {
  Ieee_vital_primitives& p = pkg();
  // The constant seed and the plain remainder below, with no library distribution, make the same
  // schedules on every platform, so a failure can be repeated.
  std::mt19937 rng(1076);
  // The values sit on and next to the boundaries where comparisons can turn: 0, one unit either
  // side of NOW, NOW itself, later times and H. With few values, equal fields in both operands are
  // common too.
  const long long times[] = {0, 1, kNow - 1, kNow, kNow + 1, 20 * ns, 35 * ns, H};
  auto any = [&] {
    Sched s;
    // Fields are drawn independently, so the laws are also tried on combinations that no real edge
    // would produce.
    for (long long* f : {&s.inp0, &s.inp1, &s.inpX, &s.glch0, &s.glch1}) *f = times[rng() % std::size(times)];
    return s;
  };
  atNow([&] {
    for (int i = 0; i < 500; ++i) {
      const Sched a = any(), b = any();
      const auto S = [](const char* bytes) { return Sched::of(bytes); };
      // NAND must be the inverse of AND in every field, glitch times included, since whole
      // schedules are compared.
      EXPECT_EQ(S(p.F16a(a.bytes(), b.bytes())), S(p.F144(p.F14y(a.bytes(), b.bytes())))) << "NAND " << a << b;
      EXPECT_EQ(S(p.F16Z(a.bytes(), b.bytes())), S(p.F144(p.F15m(a.bytes(), b.bytes())))) << "NOR " << a << b;
      // These two results are kept while more calls are made below, which relies on results
      // staying valid after later calls.
      const char* na = p.F144(a.bytes());
      const char* nb = p.F144(b.bytes());
      // a or b equals not (not a and not b), so OR and AND must mirror each other with the 0 and 1
      // fields exchanged.
      EXPECT_EQ(S(p.F15m(a.bytes(), b.bytes())), S(p.F144(p.F14y(na, nb)))) << "De Morgan " << a << b;
      // Inverting only exchanges fields, so doing it twice must give back the exact input, even
      // for times before NOW.
      EXPECT_EQ(S(p.F144(p.F144(a.bytes()))), a);
      EXPECT_EQ(S(p.F14y(a.bytes(), b.bytes())), S(p.F14y(b.bytes(), a.bytes()))) << "AND " << a << b;
      EXPECT_EQ(S(p.F15m(a.bytes(), b.bytes())), S(p.F15m(b.bytes(), a.bytes()))) << "OR " << a << b;
    }
    // "and" of two schedules whose InpX both lie before NOW: InpX 0.
    const Sched early = sched(H, 0, 5, H, 0);
    EXPECT_EQ(Sched::of(p.F14y(early.bytes(), early.bytes())).inpX, 0);
  });
}

// Results are fresh copies: a nested call does not overwrite a kept one.
TEST(VitalSchedules, ResultsStayValidThroughACallTree) {
  Ieee_vital_primitives& p = pkg();
  atNow([&] {
    const Sched a = sched(1, 2, 3, 4, 5), b = sched(6, 7, 8, 9, 10);
    const char* first = p.F14y(a.bytes(), b.bytes());
    // The copy is taken before any further call, so it is the reference that the memory at first
    // is compared with.
    const Sched kept = Sched::of(first);
    p.F14y(b.bytes(), b.bytes());
    p.F1b3(a.bytes(), b.bytes(), a.bytes(), b.bytes(), a.bytes(), b.bytes());
    EXPECT_EQ(Sched::of(first), kept);
  });
}

// ---- exclusive or of any number of inputs, at its ends

TEST(VitalSchedules, ExclusiveOrOfOneAndOfNoInput) {
  Ieee_vital_primitives& p = pkg();
  atNow([&] {
    const Sched sb[3] = {sched(1, 2, 3, 4, 5), sched(6, 7, 8, 9, 10), sched(11, 12, 13, 14, 15)};
    // Each si element is the inverse of the sb element: inp0 and inp1 are exchanged, glch0 and
    // glch1 too, and inpX stays.
    const Sched si[3] = {sched(2, 1, 3, 5, 4), sched(7, 6, 8, 10, 9), sched(12, 11, 13, 15, 14)};
    const char* b = sb[0].bytes();
    const char* i = si[0].bytes();
    const TovaConstraints one = bounds(1, 1, Tova::To), none = bounds(1, 0, Tova::To);
    // With one input, exclusive or is the input itself and its complement is the inverse schedule,
    // both passed through without change.
    EXPECT_EQ(Sched::of(p.F1dH(b, &one, i, &one)), sb[0]);
    EXPECT_EQ(Sched::of(p.F1eQ(b, &one, i, &one)), si[0]);
    // The range (1 to 0) is empty, and both forms then return five zeros rather than an identity
    // schedule with H in it.
    EXPECT_EQ(Sched::of(p.F1dH(b, &none, i, &none)), sched(0, 0, 0, 0, 0));
    EXPECT_EQ(Sched::of(p.F1eQ(b, &none, i, &none)), sched(0, 0, 0, 0, 0));
    // Two and three inputs agree with the fixed-width forms.
    const TovaConstraints two = bounds(1, 2, Tova::To), three = bounds(1, 3, Tova::To);
    // The array forms take all schedules and then all inverses, whereas the fixed-width forms take
    // them in pairs, input by input.
    EXPECT_EQ(Sched::of(p.F1dH(b, &two, i, &two)), Sched::of(p.F17S(b, i, sb[1].bytes(), si[1].bytes())));
    EXPECT_EQ(Sched::of(p.F1eQ(b, &two, i, &two)), Sched::of(p.F19r(b, i, sb[1].bytes(), si[1].bytes())));
    EXPECT_EQ(Sched::of(p.F1dH(b, &three, i, &three)),
              Sched::of(p.F1b3(b, i, sb[1].bytes(), si[1].bytes(), sb[2].bytes(), si[2].bytes())));
    EXPECT_EQ(Sched::of(p.F1eQ(b, &three, i, &three)),
              Sched::of(p.F1bD(b, i, sb[1].bytes(), si[1].bytes(), sb[2].bytes(), si[2].bytes())));
  });
}

// ---- multiplexers and decoders

TEST(VitalSchedules, MultiplexerSchedules) {
  Ieee_vital_primitives& p = pkg();
  atNow([&] {
    std::vector<Sched> data;
    // Every element differs from the others in each field, so choosing the wrong data element
    // changes the operands. data[0] is {1, 100, 30, 0, 50}.
    for (int k = 0; k < 16; ++k) data.push_back(sched(k + 1, 100 - k, 30 + k, k * 3, 50 - k));
    // The selects mix rising and falling schedules, and si holds their inverses in the same order.
    const Sched sb[4] = {sched(H, 3, 3, H, 3), sched(H, 4, 4, H, 4), sched(5, H, 5, 5, H), sched(H, 6, 6, H, 6)};
    const Sched si[4] = {sched(3, H, 3, 3, H), sched(4, H, 4, 4, H), sched(H, 5, 5, H, 5), sched(6, H, 6, 6, H)};
    const char* d = data[0].bytes();
    // VitalMUX with two selects and three data: Data(4) is defschedand.
    std::vector<Sched> padded{Sched::of(p.defschedand.value), data[0], data[1], data[2]};
    const TovaConstraints three = bounds(2, 0, Tova::Downto), two = bounds(1, 0, Tova::Downto);
    EXPECT_EQ(Sched::of(p.F1kB(d, &three, sb[0].bytes(), &two, si[0].bytes(), &two)),
              Sched::of(p.F1gt(padded[0].bytes(), sb[0].bytes(), si[0].bytes())));
    // Five data: only Data(4) to Data(1) (the last four) are used.
    const TovaConstraints five = bounds(4, 0, Tova::Downto);
    // data[0] is the leftmost of the five and is left out, so the four-way form starts at data[1].
    EXPECT_EQ(Sched::of(p.F1kB(d, &five, sb[0].bytes(), &two, si[0].bytes(), &two)),
              Sched::of(p.F1gt(data[1].bytes(), sb[0].bytes(), si[0].bytes())));
    // An empty select: all fields 0.
    const TovaConstraints noSelect = bounds(0, 1, Tova::Downto), sixteen = bounds(16, 1, Tova::Downto);
    EXPECT_EQ(Sched::of(p.F1ir(d, &sixteen, sb[0].bytes(), &noSelect, si[0].bytes(), &noSelect)), sched(0, 0, 0, 0, 0));
    // Four selects, kept as the standard pairs them: the last select's
    // schedule with the lower half of Data, its inverse with the upper half.
    const TovaConstraints four = bounds(4, 1, Tova::Downto);
    // Under (16 downto 1), data[0] is element 16, so the upper half starts at data[0] and the
    // lower half at data[8]. Both halves use the three selects from sb[1] on, which leaves sb[0]
    // to join them.
    const char* upper = p.F1hq(d, sb[1].bytes(), si[1].bytes());
    const Sched upperS = Sched::of(upper);
    const Sched lowerS = Sched::of(p.F1hq(data[8].bytes(), sb[1].bytes(), si[1].bytes()));
    const Sched expected = Sched::of(
        p.F15m(p.F14y(sb[0].bytes(), lowerS.bytes()), p.F14y(p.F144(si[0].bytes()), upperS.bytes())));
    EXPECT_EQ(Sched::of(p.F1ir(d, &sixteen, sb[0].bytes(), &four, si[0].bytes(), &four)), expected);
  });
}

TEST(VitalSchedules, DecoderSchedules) {
  Ieee_vital_primitives& p = pkg();
  atNow([&] {
    const Sched enable = sched(H, 1, 1, H, 1);
    // As for the multiplexer, di holds the inverse of each db schedule in the same order.
    const Sched db[4] = {sched(H, 2, 2, H, 2), sched(3, H, 3, 3, H), sched(H, 4, 4, H, 4), sched(5, H, 5, 5, H)};
    const Sched di[4] = {sched(2, H, 2, 2, H), sched(H, 3, 3, H, 3), sched(4, H, 4, 4, H), sched(H, 5, 5, H, 5)};
    TovaConstraints out;
    // No select: a copy of defschedarray2, bounded (1 downto 0).
    const TovaConstraints none = bounds(0, 1, Tova::Downto);
    const char* r = p.F1sU(&out, db[0].bytes(), &none, di[0].bytes(), &none, enable.bytes());
    EXPECT_EQ(out.left, 1);
    EXPECT_EQ(out.right, 0);
    // The two default schedules take 80 bytes. They are compared as bytes, and the bounds were
    // checked first because out is filled by the call.
    EXPECT_EQ(std::memcmp(r, p.defschedarray2.value, 80), 0);
    // DECODER4 element 2 is Enable and DataB(1) and not DataI(0).
    r = p.F1nx(&out, db[0].bytes(), di[0].bytes(), enable.bytes());
    EXPECT_EQ(out.left, 3);
    // The result runs (3 downto 0), so element 2 is the second schedule, 40 bytes in.
    const Sched element2 = Sched::of(r + 40);
    // Under (1 downto 0), db[0] is DataB(1) and di[1] is DataI(0). Element 2 is binary 10: the
    // high select true and the low one false.
    EXPECT_EQ(element2, Sched::of(p.F14y(p.F14y(enable.bytes(), db[0].bytes()), p.F144(di[1].bytes()))));
    // One to three selects: the fixed-width forms.
    for (int n = 1; n <= 3; ++n) {
      const TovaConstraints b = bounds(n - 1, 0, Tova::Downto);
      TovaConstraints fixed;
      const char* a = p.F1sU(&out, db[0].bytes(), &b, di[0].bytes(), &b, enable.bytes());
      // The result is copied with its length from the returned bounds: n selects give 2**n
      // schedules, so 80, 160 and 320 bytes.
      const std::string any(a, static_cast<std::size_t>(40 * out.length()));
      const char* f = n == 1   ? p.F1n2(&fixed, db[0].bytes(), di[0].bytes(), enable.bytes())
                      : n == 2 ? p.F1nx(&fixed, db[0].bytes(), di[0].bytes(), enable.bytes())
                               : p.F1pN(&fixed, db[0].bytes(), di[0].bytes(), enable.bytes());
      EXPECT_EQ(out.left, fixed.left) << n;
      EXPECT_EQ(any, std::string(f, static_cast<std::size_t>(40 * fixed.length()))) << n;
    }
    // Four selects: sixteen schedules bounded (15 downto 0), the first eight
    // under Enable and DataB(3).
    const TovaConstraints four = bounds(3, 0, Tova::Downto);
    r = p.F1sU(&out, db[0].bytes(), &four, di[0].bytes(), &four, enable.bytes());
    EXPECT_EQ(out.left, 15);
    EXPECT_EQ(out.right, 0);
    EXPECT_EQ(out.direction, Tova::Downto);
    // Sixteen schedules of 40 bytes. The left 320 bytes are elements 15 to 8, the right 320 bytes
    // elements 7 to 0.
    const std::string all(r, 640);
    TovaConstraints half;
    const char* upper =
        p.F1pN(&half, db[1].bytes(), di[1].bytes(), p.F14y(enable.bytes(), db[0].bytes()));
    EXPECT_EQ(all.substr(0, 320), std::string(upper, 320));
    const char* lower =
        p.F1pN(&half, db[1].bytes(), di[1].bytes(), p.F14y(enable.bytes(), p.F144(di[0].bytes())));
    EXPECT_EQ(all.substr(320), std::string(lower, 320));
  });
}

// What a call ends with: its result, or the error or the out-of-memory
// that stops it.
std::string outcome(const std::function<std::string()>& call) {
  try {
    return call();
  } catch (const TovaError& e) {
    return e.c_str();
  } catch (const std::bad_alloc&) {
    return "out of memory";
  }
}

// A multiplexer's select and a decoder's data stand for 2**n elements at
// any width whose 2**n fits INTEGER; beyond that, a hard error naming the
// function and the width. No case allocates 2**30 elements.
TEST(VitalSchedules, WidthLimitIsWhereTwoToTheWidthLeavesInteger) {
  Ieee_vital_primitives& p = pkg();
  const char* map = IeeeVital_timing->vitaldefaultresultmap.value;
  const char one = code('1');
  auto downTo0 = [](int width) { return bounds(width - 1, 0, Tova::Downto); };
  auto zeros = [](int width) { return std::string(static_cast<std::size_t>(width), code('0')); };
  // Zeroed storage for 31 schedules, so selects and data of the widest case here are backed by
  // real memory.
  const std::vector<char> schedules(40 * 31);

  // Data "10" under a select of '0's and a last '1': Data(2) of the (2
  // downto 1) view.
  auto mux = [&](int width) {
    std::string select = zeros(width);
    // The select reads as the number 1, which chooses the second element from the right, the '1'
    // of the data.
    select.back() = one;
    const std::string data = ieee_testing::codesOf("10");
    const TovaConstraints db = downTo0(2), sb = downTo0(width);
    const char r = p.GeY(data.data(), &db, select.data(), &sb, map);
    return ieee_testing::literalsOf(&r, 1);
  };
  // Data of a '1' and then '0's under Enable '1': one '1', at 2**(n-1).
  auto decoder = [&](int width) {
    std::string data = zeros(width);
    // The leading '1' makes the data 2**(width - 1), the element expected to be '1'.
    data.front() = one;
    const TovaConstraints db = downTo0(width);
    TovaConstraints out;
    const char* bytes = p.GgQ(&out, data.data(), &db, one, map);
    const std::string r(bytes, static_cast<std::size_t>(out.length()));
    return "(" + std::to_string(out.left) + (out.direction == Tova::Downto ? " downto " : " to ") +
           std::to_string(out.right) + ") " + std::to_string(std::count(r.begin(), r.end(), one)) + " '1' at " +
           std::to_string(out.left - static_cast<int>(r.find(one)));
  };
  auto muxSchedules = [&](int width) {
    const TovaConstraints db = downTo0(1), sb = downTo0(width);
    p.F1kB(schedules.data(), &db, schedules.data(), &sb, schedules.data(), &sb);
    return std::string("ran");
  };
  auto decoderSchedules = [&](int width) {
    const TovaConstraints db = downTo0(width);
    TovaConstraints out;
    p.F1sU(&out, schedules.data(), &db, schedules.data(), &db, schedules.data());
    return std::string("ran");
  };
  auto check = [](const char* function) {
    // The inner lambda keeps its own copy of the name pointer, so it stays usable after check has
    // returned. It runs only the width check, which makes width 30 testable without building a
    // result.
    return [function](int width) {
      vital_primitives_body::checkWidth(function, width);
      return std::string("passes");
    };
  };

  struct Case {
    const char* form;
    std::function<std::string(int)> call;
    int width;
    std::string expected;
  };
  // 2**30 is 1073741824 and still fits a 32-bit INTEGER, while 2**31 is one more than its largest
  // value. Hence 30 passes the check and 31 is an error.
  const Case cases[] = {
      {"VitalMUX", mux, 21, "1"},
      {"VitalDECODER", decoder, 21, "(2097151 downto 0) 1 '1' at 1048576"},
      {"the check of VitalMUX", check("VitalMUX"), 30, "passes"},
      {"the check of VitalDECODER", check("VitalDECODER"), 30, "passes"},
      // ldat would be 2**30 schedules, more bytes than an object counts.
      {"VitalMUX of schedules", muxSchedules, 30, "out of memory"},
      {"VitalMUX", mux, 31, "VitalMUX: width 31 exceeds 30"},
      {"VitalMUX of schedules", muxSchedules, 31, "VitalMUX: width 31 exceeds 30"},
      {"VitalDECODER", decoder, 31, "VitalDECODER: width 31 exceeds 30"},
      {"VitalDECODER of schedules", decoderSchedules, 31, "VitalDECODER: width 31 exceeds 30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outcome([&] { return c.call(c.width); }), c.expected) << c.form << " at " << c.width;
}

}  // namespace
