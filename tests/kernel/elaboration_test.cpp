// Elaboration services: generics, port association and its chains, sources
// per element, and the wait records a signal knows.
#include <gtest/gtest.h>

#include <string>

#include "scheduler.h"
#include "test_design.h"

namespace {

// Builds a small design by hand and checks what the elaboration calls leave in it. Each test
// starts with a Hierarchy, whose constructor sets up the design and the logic types that its ports
// use. Signals are then declared and connected, and after that Writer processes attach their
// drivers, so that a driver on a port counts as a source of the signal the port resolves to. Where
// values matter, run starts the kernel and the test reads the signal storage afterwards; the other
// checks look only at the elaborated objects.
constexpr char L0 = TovaStdLogic::Zero, L1 = TovaStdLogic::One, U = TovaStdLogic::U;

struct Unit : Tova__s6 {
  explicit Unit(const char* name) : Tova__s6(false, name, "unit", "a", "unit.vhd:1", Tova::ArchBlk, 0) {}
};

// Drives a constant onto one element of the target, or onto the whole target if element is
// negative. The whole form still stages only one value, so it suits scalar targets, as in the
// tests here.
class Writer : public Tova__s7 {
 public:
  Writer(Tova__s6* owner, Tova__s1* target, int element, char value)
      : Tova__s7("unit.vhd", ":2", owner), wait(this), element_(element), value_(value) {
    driver_ = new Tova__s2(this, target, nullptr);
    if (element < 0) {
      driver_->__f5();
    } else {
      driver_->__f5(element, element);
      driver_->markAsBitDriven();
    }
  }
  void execute() override {
    // The staged value is at index 0 in both forms; for a single element its place in the target
    // is passed to __f24 instead.
    driver_->stage[0] = value_;
    if (element_ < 0) driver_->__f25();
    else driver_->__f24(element_, 1, 0);
  }
  TovaWaitInfo wait;

 private:
  Tova__s2* driver_;
  int element_;
  char value_;
};

// Regions nest as root, top, mid, leaf. Error texts show the path as :top:mid:leaf:, without the
// root's own name.
struct Hierarchy {
  Hierarchy() {
    // The package object outlives a test, so it is built only when no earlier test has done so.
    if (!TestLogic) tovaConstructPackage<Test_logic, TestLogic>("Test_logic");
    TovaDesign::initDesign();
    root = new Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0);
    top = new Unit("top");
    mid = new Unit("mid");
    leaf = new Unit("leaf");
    root->addChild(top);
    top->addChild(mid);
    mid->addChild(leaf);
  }
  // Width 0 declares a scalar; any other width declares a vector (width - 1 downto 0), whose
  // leftmost element has offset 0.
  Tova__s1* port(Tova__s6* region, const char* name, int kind, int width) {
    auto* s = new Tova__s1(nullptr);
    if (width == 0)
      s->initialize(name, &TestLogic->std_logic, region, kind, nullptr);
    else
      s->initialize(name, &TestLogic->std_logic_vector, MKConstr(width - 1, 0, -1), region, kind, nullptr, true);
    s->setDefaultValue(nullptr);
    return s;
  }
  int run() {
    char a0[] = "elaboration";
    char a1[] = "--stop-time=10ns";
    char* argv[] = {a0, a1, nullptr};
    return globalKernel->runTcl(nullptr, root, "_top", 2, argv);
  }
  Tova__s6 *root, *top, *mid, *leaf;
};

TEST(Generics, AnArrayGenericTakesTheValueAndTheBoundsOfItsActual) {
  Hierarchy h;
  Tova__s4 init;
  new (&init) Tova__s4("init", "abcdefghijk", MKConstr(1, 11, 1), TovaStandardPkg::String, false);
  Tova__s4 width("width", TovaSA::intToMem(8), TovaStandardPkg::Integer, false);
  h.leaf->addVar(&init);
  h.leaf->addVar(&width);
  // The names differ in case from the declared ones, and the lookup must still find them. The
  // actual has 10 characters from 0 to 9 where the default had 11 from 1 to 11, so size and bounds
  // must both be replaced.
  h.leaf->setGeneric("INIT", "0123456789", MKConstr(0, 9, 1), TovaStandardPkg::String);
  h.leaf->setGeneric("Width", TovaSA::intToMem(16), TovaStandardPkg::Integer);
  EXPECT_EQ(init.byteSize, 10);
  EXPECT_EQ(init.bounds->left, 0);
  EXPECT_EQ(std::string(init.value, 10), "0123456789");
  int w;
  std::memcpy(&w, width.value, 4);
  EXPECT_EQ(w, 16);
  testing::internal::CaptureStderr();
  EXPECT_THROW(h.leaf->setGeneric("depth", TovaSA::intToMem(1), TovaStandardPkg::Integer), TovaError);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no generic depth in :top:mid:leaf:"), std::string::npos);
}

TEST(Ports, AChainOfPortsResolvesToTheOutermostActual) {
  Hierarchy h;
  Tova__s1* bus = h.port(h.top, "bus", Tova::InternalSig, 4);
  Tova__s1* midPort = h.port(h.mid, "b", Tova::InoutSig, 2);
  Tova__s1* leafPort = h.port(h.leaf, "x", Tova::InoutSig, 0);
  // mid.b => bus(2 downto 1), leaf.x => mid.b(0), that is bus(1).
  Tova__s1 slice(bus, nullptr, 1, 2, &TestLogic->std_logic);
  h.mid->connectSig("B", &slice, nullptr, nullptr);
  // Slices count storage offsets, not VHDL indexes. In b (1 downto 0), b(0) has offset 1; b itself
  // starts at offset 1 of bus, which gives 1 + 1 = 2, and bus(3 - 2) is bus(1).
  Tova__s1 element(midPort, nullptr, 1, 1, &TestLogic->std_logic);
  h.leaf->connectSig("X", &element, nullptr, nullptr);
  EXPECT_EQ(leafPort->root(), bus);
  EXPECT_EQ(leafPort->rootOffset(), 2);
  EXPECT_EQ(leafPort->value, bus->value + 2);
  // The leaf drives its one element; the top drives the others. Each
  // element has only the sources that really drive it.
  globalDesign->addProcess(new Writer(h.leaf, leafPort, -1, L1), 255);
  // Offset 2 is left out because the leaf drives it through its port; a driver here would make a
  // second source.
  for (int e : {0, 1, 3}) globalDesign->addProcess(new Writer(h.top, bus, e, L0), 255);
  EXPECT_EQ(bus->net()->elements[2].sources.size(), 1u);
  EXPECT_EQ(bus->net()->elements[1].sources.size(), 1u);
  EXPECT_EQ(h.run(), 0);
  EXPECT_EQ(std::string(bus->value, 4), std::string({L0, L0, L1, L0}));
  // mid.b reads bus(2 downto 1) through the same storage.
  EXPECT_EQ(midPort->value[0], L0);
  EXPECT_EQ(midPort->value[1], L1);
}

TEST(Ports, AnOpenPortIsASignalOfItsOwnAndUnknownNamesAreErrors) {
  Hierarchy h;
  Tova__s1* out = h.port(h.leaf, "q", Tova::OutSig, 0);
  h.leaf->connectSig("q", nullptr, nullptr, nullptr);
  EXPECT_EQ(out->root(), out);
  globalDesign->addProcess(new Writer(h.leaf, out, -1, L1), 255);
  EXPECT_EQ(h.run(), 0);
  EXPECT_EQ(*out->value, L1);
  Tova__s1* bus = h.port(h.top, "bus", Tova::InternalSig, 4);
  testing::internal::CaptureStderr();
  EXPECT_THROW(h.leaf->connectSig("nothere", bus, nullptr, nullptr), TovaError);
  // Four elements have offsets 0 to 3, so a slice ending at 4 must already fail when it is
  // constructed.
  EXPECT_THROW(Tova__s1(bus, nullptr, 3, 4, &TestLogic->std_logic), TovaError);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no port nothere in :top:mid:leaf:"), std::string::npos) << err;
  EXPECT_NE(err.find("element range 3 to 4 outside bus"), std::string::npos) << err;
}

TEST(WaitRecords, ASignalFindsTheRecordOfAProcessOnItsElements) {
  Hierarchy h;
  Tova__s1* bus = h.port(h.top, "bus", Tova::InternalSig, 4);
  Writer* p = new Writer(h.top, bus, 0, U);
  Writer* q = new Writer(h.top, bus, 1, U);
  // The first record covers offsets 2 to 3 only, the second, given no range, the whole signal.
  bus->__f4(&p->wait, 2, 3);
  bus->__f4(&q->wait);
  EXPECT_EQ(Tova__s1::findWaitInfo(bus, 2, 2, p), &p->wait);
  // Must be null although q waits on these elements: a record counts only for the process asked
  // about.
  EXPECT_EQ(Tova__s1::findWaitInfo(bus, 0, 1, p), nullptr);
  EXPECT_EQ(Tova__s1::findWaitInfo(bus, 0, 0, q), &q->wait);
}

}  // namespace
