// rising_edge and falling_edge on the signals of a running design, and the
// kernel resolving std_logic signals through the package.
//
//   architecture bench of edges is
//     signal s, tick, clash, pull : std_logic;
//   begin
//     stim : process begin ... wait for 10 ns; ... end process;   -- the script below
//     watch : process (s, tick) begin record(now, s, rising_edge(s), falling_edge(s)); end process;
//     clash <= '0'; clash <= '1'; pull <= 'Z'; pull <= 'H';
//   end;
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ieee_testing.h"

namespace {

using SL = TovaStdLogic;
constexpr char kNone = -1;
constexpr long long kStep = 10000000;  // 10 ns

Ieee_std_logic_1164* pkg() { return ieee_testing::logicPackage(); }

struct Sample {
  long long time;
  char value;
  bool rising, falling;
  bool operator==(const Sample&) const = default;
};

// One value for s and one for tick per 10 ns step; kNone leaves it alone.
struct Step {
  char s, tick;
};
constexpr Step kScript[] = {
    {SL::L, kNone},     // 0 ns: 'U' to 'L'
    {SL::H, kNone},     // 10 ns: 'L' to 'H' rises
    {SL::Z, kNone},     // 20 ns: 'H' to 'Z' does not fall
    {SL::One, kNone},   // 30 ns: 'Z' to '1' does not rise
    {SL::Zero, kNone},  // 40 ns: falls
    {SL::One, kNone},   // 50 ns: rises
    {kNone, SL::One},   // 60 ns: no event on s, which still reads '1' after '0'
    {SL::L, kNone},     // 70 ns: '1' to 'L' falls
    {SL::One, kNone},   // 80 ns: rises
    {SL::H, kNone},     // 90 ns: '1' to 'H' is an event but no edge
    {SL::Zero, kNone},  // 100 ns: 'H' to '0' falls
};

class Work_edges_bench : public Tova__s6 {
 public:
  explicit Work_edges_bench(const char* instanceName)
      : Tova__s6(false, instanceName, "edges", "bench", "edges.vhd:5", Tova::ArchBlk, 1) {}
  ~Work_edges_bench() override = default;
  void constructPorts() override { setInterfaceConstructed(); }
  void vhdlArchImplement() override;

  Tova__s1 s, tick, clash, pull;
  std::vector<Sample> samples;
};

class Work_edges_bench_stim : public Tova__s7 {
 public:
  Work_edges_bench_stim(const char* label, Work_edges_bench* owner) : Tova__s7("edges.vhd", label, owner) {
    s_ = new Tova__s2(this, &owner->s, nullptr);
    s_->__f5();
    tick_ = new Tova__s2(this, &owner->tick, nullptr);
    tick_->__f5();
  }
  ~Work_edges_bench_stim() override = default;

  void execute() override {
    constexpr int steps = static_cast<int>(std::size(kScript));
    if (resumeState >= steps) return;
    const Step& step = kScript[resumeState];
    if (step.s != kNone) {
      s_->stage[0] = step.s;
      s_->__f25();
    }
    if (step.tick != kNone) {
      tick_->stage[0] = step.tick;
      tick_->__f25();
    }
    if (++resumeState < steps) globalKernel->processWait(this, kStep);
  }

 private:
  Tova__s2* s_;
  Tova__s2* tick_;
};

class Work_edges_bench_watch : public Tova__s7 {
 public:
  Work_edges_bench_watch(const char* label, Work_edges_bench* owner)
      : Tova__s7("edges.vhd", label, owner), owner_(owner), wait_(this) {
    owner->s.registerAttrib(Tova::EventAttr);
    owner->s.__f4(&wait_);
    owner->tick.__f4(&wait_);
  }
  ~Work_edges_bench_watch() override = default;

  void execute() override {
    Tova__s1* s = &owner_->s;
    owner_->samples.push_back(Sample{*globalKernel->getSimCurrentTime(), s->value[0],
                                     IeeeStd_logic_1164->G6w(s, 0, 0) != 0, IeeeStd_logic_1164->G6C(s, 0, 0) != 0});
    wait_.setStatus(true);
  }

 private:
  Work_edges_bench* owner_;
  TovaWaitInfo wait_;
};

// A process that drives one value once and then waits for ever.
class Work_edges_bench_constant : public Tova__s7 {
 public:
  Work_edges_bench_constant(const char* label, Work_edges_bench* owner, Tova__s1* target, char value)
      : Tova__s7("edges.vhd", label, owner), value_(value) {
    driver_ = new Tova__s2(this, target, nullptr);
    driver_->__f5();
  }
  ~Work_edges_bench_constant() override = default;

  void execute() override {
    if (resumeState != 0) return;
    driver_->stage[0] = value_;
    driver_->__f25();
    resumeState = 1;
  }

 private:
  Tova__s2* driver_;
  char value_;
};

void Work_edges_bench::vhdlArchImplement() {
  const TovaType* sl = &IeeeStd_logic_1164->std_logic;
  s.initialize("s", sl, this, Tova::InternalSig, nullptr);
  tick.initialize("tick", sl, this, Tova::InternalSig, nullptr);
  clash.initialize("clash", sl, this, Tova::InternalSig, nullptr);
  pull.initialize("pull", sl, this, Tova::InternalSig, nullptr);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_stim>(":8 stim", this), 255);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_watch>(":9 watch", this), 255);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_constant>(":10", this, &clash, SL::Zero), 255);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_constant>(":10", this, &clash, SL::One), 255);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_constant>(":10", this, &pull, SL::Z), 255);
  globalDesign->addProcess(tovaCreate<Work_edges_bench_constant>(":10", this, &pull, SL::H), 255);
}

class EdgesRoot : public Tova__s6 {
 public:
  EdgesRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  TovaConfigDecl* topModuleInstantiate() override { return tovaInstantiateTop<Work_edges_bench>(this, "edges"); }
};

TEST(StdLogic1164Edges, RisingAndFallingEdgesOfARunningDesign) {
  pkg();
  TovaDesign::initDesign();
  // The design stays reachable for the rest of the program, as in a snapshot.
  static EdgesRoot* root = tovaCreate<EdgesRoot>();
  TovaConfigDecl* configuration = root->topModuleInstantiate();
  auto* bench = static_cast<Work_edges_bench*>(root->children().back());

  char name[] = "test";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = globalKernel->runTcl(configuration, root, "_top", 1, argv);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(status, 0) << out << err;

  const std::vector<Sample> expected = {
      {0, SL::U, false, false},             // initialisation, no event
      {0, SL::L, false, false},             //
      {1 * kStep, SL::H, true, false},      // 'L' to 'H'
      {2 * kStep, SL::Z, false, false},     // 'H' to 'Z'
      {3 * kStep, SL::One, false, false},   // 'Z' to '1'
      {4 * kStep, SL::Zero, false, true},   //
      {5 * kStep, SL::One, true, false},    //
      {6 * kStep, SL::One, false, false},   // woken by tick: no event on s
      {7 * kStep, SL::L, false, true},      //
      {8 * kStep, SL::One, true, false},    //
      {9 * kStep, SL::H, false, false},     //
      {10 * kStep, SL::Zero, false, true},  //
  };
  ASSERT_EQ(bench->samples.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Sample& got = bench->samples[i];
    EXPECT_EQ(got, expected[i]) << "sample " << i << " at " << got.time << " fs: value " << int(got.value)
                                << " rising " << got.rising << " falling " << got.falling;
  }
  // Two drivers of one std_logic signal go through the package's resolution.
  EXPECT_EQ(bench->clash.value[0], SL::X);
  EXPECT_EQ(bench->pull.value[0], SL::H);
}

}  // namespace
