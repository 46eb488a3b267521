// The test design of test_design.h, in the generated style.
#include "test_design.h"

namespace {

using SL = TovaStdLogic;

// The IEEE resolution table, row: value so far, column: next driver.
constexpr char kResolution[9][9] = {{SL::U, SL::U, SL::U, SL::U, SL::U, SL::U, SL::U, SL::U, SL::U},
                                    {SL::U, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X},
                                    {SL::U, SL::X, SL::Zero, SL::X, SL::Zero, SL::Zero, SL::Zero, SL::Zero, SL::X},
                                    {SL::U, SL::X, SL::X, SL::One, SL::One, SL::One, SL::One, SL::One, SL::X},
                                    {SL::U, SL::X, SL::Zero, SL::One, SL::Z, SL::W, SL::L, SL::H, SL::X},
                                    {SL::U, SL::X, SL::Zero, SL::One, SL::W, SL::W, SL::W, SL::W, SL::X},
                                    {SL::U, SL::X, SL::Zero, SL::One, SL::L, SL::W, SL::L, SL::W, SL::X},
                                    {SL::U, SL::X, SL::Zero, SL::One, SL::H, SL::W, SL::W, SL::H, SL::X},
                                    {SL::U, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X, SL::X}};

const char* const counterFile = "counter.vhd";
const char* const topFile = "top.vhd";
// Four '0' elements, used both as the initial value of cnt and as the value copied in when load is
// '1'. Neither array is a terminated string, so the copies give their lengths explicitly.
const char la0[4] = {SL::Zero, SL::Zero, SL::Zero, SL::Zero};
const char la1[2] = {SL::One, SL::Zero};

}  // namespace

// Null until buildTestDesign constructs the package. The units read their types through this
// pointer, so none of them can construct ports or signals before that.
Test_logic* TestLogic = nullptr;

Test_logic::Test_logic(const TovaString& name)
    : Tova__s6(false, name, "test_logic", nullptr, nullptr, Tova::PackageBlk, 0) {
  // The members were default-constructed before this body ran; each is now constructed in place
  // with its real arguments, so its address stays fixed. The order matters, because std_logic
  // refers to std_ulogic_vector and std_logic_vector refers to std_logic.
  new (&std_ulogic_vector) TovaArrayType("std_ulogic_vector", "", TovaStdLogic::Std_ulogic, TovaStandardPkg::Natural);
  // The cast turns a member pointer of Test_logic into one of its base class. Such a pointer may
  // only be called on an object that really is a Test_logic, which is why this is passed along
  // with it.
  new (&std_logic) TovaEnumType("std_logic", "", 0, 8, 1, TovaStdLogic::Std_ulogic, &std_ulogic_vector,
                                static_cast<TovaResolveFn>(&Test_logic::resolved), this);
  new (&std_logic_vector) TovaArrayType("std_logic_vector", "", &std_logic, TovaStandardPkg::Natural);
}

Test_logic::~Test_logic() = default;

// Folds the driver values through kResolution, starting from 'Z', which gives way to a stronger
// value. For '0' and 'H' the result goes 'Z', '0', '0'; for 'Z' and 'H' it goes 'Z', 'Z', 'H'.
// With no elements the result is 'Z'.
int Test_logic::resolved(const char* s, const TovaConstraints* bounds) {
  // A single driver passes through unchanged. The table would not do that for '-': row 'Z', column
  // '-' gives 'X'.
  if (bounds->length() == 1) return s[0];
  char result = SL::Z;
  for (int i = 0; i < bounds->length(); ++i) result = kResolution[static_cast<int>(result)][static_cast<int>(s[i])];
  return result;
}

// Weak levels come out strong: 'L' gives '1' and 'H' gives '0', while 'Z', 'W' and '-' give 'X'.
// The value indexes the table directly, so it must lie in 0 to 8.
char Test_logic::inv(char v) {
  static const char table[9] = {SL::U, SL::X, SL::One, SL::Zero, SL::X, SL::X, SL::One, SL::Zero, SL::X};
  return table[static_cast<int>(v)];
}

// ---- counter

namespace {

// The clocked process of the counter and the only one that drives cnt. It keeps one wait record,
// attached to clk in the constructor, and sets its status again at the end of each run.
class Work_counter_rtl_P1 : public Tova__s7 {
 public:
  Work_counter_rtl_P1(const char* label, Work_counter_rtl* owner)
      : Tova__s7(counterFile, label, owner), owner_(owner), wait_(this) {
    owner->clk.registerAttrib(2);
    owner->clk.__f4(&wait_);
    cnt_ = new Tova__s2(this, &owner->cnt, nullptr);
    cnt_->__f5();
  }
  ~Work_counter_rtl_P1() override = default;

  void execute() override {
    globalKernel->statementHook(11, counterFile);
    // Both conditions are needed: a change of clk to '0' also counts as an event, and a first run
    // may find clk without one. Only a strong '1' matches, not 'H'.
    if (owner_->clk.__f2() && *owner_->clk.value == SL::One) {
      globalKernel->statementHook(12, counterFile);
      // load is tested before en, so when both are '1' the counter clears and does not step.
      if (*owner_->load.value == SL::One) {
        globalKernel->statementHook(13, counterFile);
        std::memcpy(cnt_->stage, la0, 4);
        cnt_->__f25();
      } else if (*owner_->en.value == SL::One) {
        globalKernel->statementHook(14, counterFile);
        int step;
        // Signal and generic values are raw bytes; copying them into an int avoids assumptions
        // about alignment and type.
        std::memcpy(&step, owner_->step.value, 4);
        // cnt + step, modulo 16, element 3 first.
        int n = 0;
        // Element 0 is cnt(3), the highest bit, so doubling before each addition reads the vector
        // left to right. An element other than '1', including 'U' or 'H', counts as 0.
        for (int i = 0; i < 4; ++i) n = 2 * n + (owner_->cnt.value[i] == SL::One);
        // The mask wraps the sum: 15 + 2 = 17 becomes 1. With cnt at "0111" and step 2, n goes
        // from 7 to 9 and the next line writes "1001", again highest bit first.
        n = (n + step) & 15;
        for (int i = 0; i < 4; ++i) cnt_->stage[i] = (n >> (3 - i)) & 1 ? SL::One : SL::Zero;
        cnt_->__f25();
      }
    }
    // Reached on each path, including runs without a rising edge.
    wait_.setStatus(true);
  }

 private:
  Work_counter_rtl* owner_;
  Tova__s2* cnt_;
  TovaWaitInfo wait_;
};

// Body of q <= cnt. The staged bytes are the four elements of cnt in the same order, since both
// vectors are 3 downto 0.
void Work_counter_rtl_P2Execute(Work_counter_rtl* unit, Tova__s2* driver) {
  globalKernel->statementHook(18, counterFile);
  std::memcpy(driver->stage, unit->cnt.value, 4);
  driver->__f26();
}

// With bounds 3 downto 0, element 0 is cnt(3). ovf is therefore '1' while the count is 8 to 15.
void Work_counter_rtl_P3Execute(Work_counter_rtl* unit, Tova__s2* driver) {
  globalKernel->statementHook(19, counterFile);
  driver->stage[0] = unit->cnt.value[0];
  driver->__f26();
}

}  // namespace

// The signals start out empty here. Ports get their name, type and bounds in constructPorts, and
// cnt gets its own in vhdlArchImplement.
Work_counter_rtl::Work_counter_rtl(const char* instanceName)
    : Tova__s6(false, instanceName, "counter", "rtl", "counter.vhd:10", Tova::ArchBlk, 1), clk(nullptr),
      en(nullptr), load(nullptr), q(nullptr), ovf(nullptr), cnt(nullptr) {
  // Gives step its declared default of 1, which holds unless the parent sets the generic before
  // the processes run.
  new (&step) Tova__s4("step", TovaSA::intToMem(1), TovaStandardPkg::Integer, false);
  addVar(&step);
}

Work_counter_rtl::~Work_counter_rtl() = default;

// Must run before the parent connects signals to the ports. The type comes from TestLogic, so the
// package has to exist by then.
void Work_counter_rtl::constructPorts() {
  const TovaType* sl = &TestLogic->std_logic;
  clk.initialize("clk", sl, this, Tova::InSig, nullptr);
  clk.setDefaultValue(nullptr);
  en.initialize("en", sl, this, Tova::InSig, nullptr);
  en.setDefaultValue(nullptr);
  load.initialize("load", sl, this, Tova::InSig, nullptr);
  load.setDefaultValue(nullptr);
  q.initialize("q", &TestLogic->std_logic_vector, MKConstr(3, 0, -1), this, Tova::OutSig, nullptr, true);
  q.setDefaultValue(nullptr);
  ovf.initialize("ovf", sl, this, Tova::OutSig, nullptr);
  ovf.setDefaultValue(nullptr);
  setInterfaceConstructed();
}

void Work_counter_rtl::vhdlArchImplement() {
  // cnt comes first because the process constructor creates a driver on it and both concurrent
  // assignments name it as a source.
  cnt.initialize("cnt", &TestLogic->std_logic_vector, MKConstr(3, 0, -1), this, Tova::InternalSig, la0, true);
  globalDesign->addProcess(tovaCreate<Work_counter_rtl_P1>(":10", this), 255);
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":18", this, 18, counterFile,
                                                                   Work_counter_rtl_P2Execute, &q, 'w', &cnt, 'e'),
                           255);
  // The signal list after the target has no fixed length and ends with 'e'; dropping that mark
  // would leave the list without an end.
  globalDesign->addProcess(TovaConcSigAssign::createConcSigAssign(":19", this, 19, counterFile,
                                                                   Work_counter_rtl_P3Execute, &ovf, 'r', &cnt, 0,
                                                                   0, 'e'),
                           255);
}

// ---- top

namespace {

// Body of the clock. Times are in femtoseconds, so 20000000 is the 20 ns of the VHDL. clk is both
// target and source, so each change starts the next run: from '0' it rises at 20 ns, falls at 40
// ns, and so on.
void Work_top_tb_P1Execute(Work_top_tb* unit, Tova__s2* driver) {
  globalKernel->statementHook(30, topFile);
  driver->stage[0] = Test_logic::inv(*unit->clk.value);
  driver->__f24(0, 1, 20000000);
  driver->__f17(20000000, 20000000);
}

// ctrl gets a constant and its signal list is empty, so no signal change calls for another run.
// Element 0 is ctrl(1), which puts '1' on the counter's en.
void Work_top_tb_P2Execute(Work_top_tb*, Tova__s2* driver) {
  globalKernel->statementHook(31, topFile);
  std::memcpy(driver->stage, la1, 2);
  driver->__f25();
}

// A process with waits in its middle, written as a state machine: execute returns at each wait and
// resumeState selects where the next call goes on. The default branch is the start, 1 follows the
// 50 ns wait, and 2 is the final wait.
class Work_top_tb_p1 : public Tova__s7 {
 public:
  Work_top_tb_p1(const char* label, Work_top_tb* owner) : Tova__s7(topFile, label, owner) {
    shared_ = new Tova__s2(this, &owner->shared, nullptr);
    shared_->__f5();
  }
  void execute() override {
    switch (resumeState) {
      case 1:
        globalKernel->statementHook(37, topFile);
        // Driving 'Z' releases the signal, so the 'H' of the other process shows through; until
        // then '0' wins over 'H'.
        shared_->stage[0] = SL::Z;
        shared_->__f25();
        globalKernel->statementHook(38, topFile);
        resumeState = 2;
        return;
      // The final wait has no timeout or condition, so a further call does nothing.
      case 2:
        return;
      default:
        globalKernel->statementHook(35, topFile);
        shared_->stage[0] = SL::Zero;
        shared_->__f25();
        globalKernel->statementHook(36, topFile);
        // 50000000 fs is 50 ns. The state is set before returning, so the call after the wait
        // enters case 1 and does not drive '0' again.
        globalKernel->processWait(this, 50000000);
        resumeState = 1;
        return;
    }
  }

 private:
  Tova__s2* shared_;
};

// The second driver of shared, which makes the signal depend on the resolution function. It drives
// once, then waits for good.
class Work_top_tb_p2 : public Tova__s7 {
 public:
  Work_top_tb_p2(const char* label, Work_top_tb* owner) : Tova__s7(topFile, label, owner) {
    shared_ = new Tova__s2(this, &owner->shared, nullptr);
    shared_->__f5();
  }
  void execute() override {
    if (resumeState == 1) return;
    globalKernel->statementHook(41, topFile);
    shared_->stage[0] = SL::H;
    shared_->__f25();
    globalKernel->statementHook(42, topFile);
    resumeState = 1;
  }

 private:
  Tova__s2* shared_;
};

// Callback that creates the child for the configuration; without an instance name it falls back to
// "counter".
Tova__s6* IF1(Work_top_tb*, const char* instanceName, int, char*) {
  return tovaCreate<Work_counter_rtl>(instanceName ? instanceName : "counter");
}

// values is really an array of pointers to generic values. A non-null first entry overrides the
// generic map; a null entry, or a count of 0, gives the mapped value 2. The count is tested first,
// so an empty list is not read.
void GM1(Work_top_tb*, Tova__s6* child, int count, char* values) {
  const char* const* list = reinterpret_cast<const char* const*>(values);
  const char* step = (--count >= 0 && list[0]) ? list[0] : TovaSA::intToMem(2);
  child->setGeneric("STEP", step, TovaStandardPkg::Integer);
}

// pairs is really an array of pointers taken two at a time: port name, then signal. count is the
// number of pairs, so pair 1 sits at entries 2 and 3. A null signal stands for an open port.
void PM1(Work_top_tb*, Tova__s6* child, int count, char* pairs) {
  void* const* list = reinterpret_cast<void* const*>(pairs);
  for (int i = 0; i < count; ++i)
    child->connectSig(static_cast<const char*>(list[2 * i]), static_cast<Tova__s1*>(list[2 * i + 1]), nullptr,
                      nullptr);
}

}  // namespace

Work_top_tb::Work_top_tb(const char* instanceName)
    : Tova__s6(false, instanceName, "top", "tb", "top.vhd:30", Tova::ArchBlk, 2), clk(nullptr), bus_s(nullptr),
      ctrl(nullptr), shared(nullptr) {}

Work_top_tb::~Work_top_tb() = default;

void Work_top_tb::vhdlArchImplement() {
  const TovaType* sl = &TestLogic->std_logic;
  // The clock needs a defined start: inv turns '0' into '1', but would keep 'U' as 'U' for good.
  clk.initialize("clk", sl, this, Tova::InternalSig, TovaSA::charToMem(SL::Zero));
  bus_s.initialize("bus_s", &TestLogic->std_logic_vector, MKConstr(3, 0, -1), this, Tova::InternalSig, nullptr,
                   true);
  bus_s.setDefaultValue(nullptr);
  ctrl.initialize("ctrl", &TestLogic->std_logic_vector, MKConstr(1, 0, -1), this, Tova::InternalSig, nullptr,
                  true);
  ctrl.setDefaultValue(nullptr);
  shared.initialize("shared", sl, this, Tova::InternalSig, nullptr);
  shared.setDefaultValue(nullptr);
  globalDesign->addProcess(
      TovaConcSigAssign::createConcSigAssign(":30", this, 30, topFile, Work_top_tb_P1Execute, &clk, 'w', &clk, 'e'),
      255);
  globalDesign->addProcess(
      TovaConcSigAssign::createConcSigAssign(":31", this, 31, topFile, Work_top_tb_P2Execute, &ctrl, 'e'), 255);
  // Both processes create a driver on shared, so the signal must be initialized before either is
  // constructed.
  globalDesign->addProcess(tovaCreate<Work_top_tb_p1>(":34 p1", this), 255);
  globalDesign->addProcess(tovaCreate<Work_top_tb_p2>(":40 p2", this), 255);
}

// Builds the counter in a fixed order: create it, set the generic, construct its ports, connect
// them, then add its processes and descend into it. Connecting needs constructed ports, and the
// processes are built on ports that are already connected.
void Work_top_tb::architectureInstantiate(TovaConfigDecl* configuration) {
  Tova__s6* child = configuration->instantiate(this, "u", "counter", IF1, 0);
  // No child means nothing to configure or connect.
  if (!child) return;
  configuration->setGeneric(this, child, GM1, 1, nullptr);
  child->constructPorts();
  // Stands for ctrl(1) alone: element 0 of ctrl, typed as a single std_logic.
  Tova__s1 en(&ctrl, nullptr, 0, 0, &TestLogic->std_logic);
  // A port map connects signals only, so the literal '0' needs a signal of its own. It holds load
  // at '0', so the counter in this design steps but does not clear.
  auto* load = tovaCreate<Tova__s1>("constDriverFor_load", &TestLogic->std_logic, this, Tova::ConstDriverSig,
                                    TovaSA::charToMem(SL::Zero));
  // 5 counts name and signal pairs, not arguments, and must change with the list. The final null
  // leaves ovf open.
  configuration->connectSig(this, child, PM1, 5, "CLK", &clk, "en", &en, "load", load, "q", &bus_s, "ovf",
                            nullptr);
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

// The package is kept across calls, while the design is reset and a new root is made each time.
// The package comes first because the units take their types from it. configuration must point to
// a variable, as it is written unconditionally.
TestDesignRoot* buildTestDesign(TovaConfigDecl** configuration) {
  if (!TestLogic) tovaConstructPackage<Test_logic, TestLogic>("Test_logic");
  TovaDesign::initDesign();
  TestDesignRoot* root = tovaCreate<TestDesignRoot>();
  *configuration = root->topModuleInstantiate();
  return root;
}
