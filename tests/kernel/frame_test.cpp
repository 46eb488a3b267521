// The start-up sequence: package construction, the handlers and the exit
// status.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "frame.h"

namespace {

// Runs the whole start-up through tovaRunSnapshot within the test program, using three small
// packages and a top unit with one process. The packages are built in list order, then TestRoot
// creates TestTop, which adds the Reporter. Static switches choose where a run fails; a test that
// sets one in this process must reset it afterwards, since later runs share it. The results are
// read from the returned status, the captured output, the package pointers and the two counters.
int constructed = 0;
int destroyed = 0;

// A package whose constructor fails the way it is told to.
template <int N>
class TestPackage : public Tova__s6 {
 public:
  // Each instantiation has its own switch, so one package can fail while its neighbours are built.
  static inline int failWith = 0;  // 0 none, 1 kernel error, 2 other exception
  explicit TestPackage(const TovaString& name)
      : Tova__s6(false, name, "test_pkg", nullptr, nullptr, Tova::PackageBlk, 0) {
    if (failWith == 1) globalKernel->raise("package " + std::to_string(N) + " cannot be built");
    if (failWith == 2) throw std::runtime_error("not a kernel error");
    ++constructed;
  }
  // A constructor that throws does not lead to this destructor, so a count above zero means that a
  // finished package was deleted.
  ~TestPackage() override { ++destroyed; }
};

TestPackage<1>* Pkg1 = nullptr;
TestPackage<2>* Pkg2 = nullptr;
TestPackage<3>* Pkg3 = nullptr;

const TovaPackageStep kPackages[] = {
    {"Pkg1", tovaConstructPackage<TestPackage<1>, Pkg1>},
    {"Pkg2", tovaConstructPackage<TestPackage<2>, Pkg2>},
    {"Pkg3", tovaConstructPackage<TestPackage<3>, Pkg3>},
};

char topBits[8];

// A top unit with one process that may report a failure.
class TestTop : public Tova__s6 {
 public:
  static inline bool reportFailure = false;
  static inline int index = 0;
  explicit TestTop(const char* name) : Tova__s6(false, name, "test_top", "a", "t.vhd:1", Tova::ArchBlk, 0) {}
  void vhdlArchImplement() override;
};

class Reporter : public Tova__s7 {
 public:
  explicit Reporter(Tova__s6* owner) : Tova__s7("t.vhd", ":2", owner) {}
  void execute() override {
    if (TestTop::reportFailure) globalKernel->report("stop here", SevFailure);
  }
};

void TestTop::vhdlArchImplement() {
  // An element access of a (7 downto 0) vector at a computed index.
  TovaBaseArrayType::checkRangeOfIndexOp(7, 0, -1, index);
  // The check has to come before the write: index 8 would give topBits[-1]. Index 0, the default,
  // writes topBits[7].
  topBits[7 - index] = 3;
  globalDesign->addProcess(tovaCreate<Reporter>(this), 255);
}

class TestRoot : public Tova__s6 {
 public:
  TestRoot() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  TovaConfigDecl* topModuleInstantiate() override { return tovaInstantiateTop<TestTop>(this, "test_top"); }
};

struct RunResult {
  int status;
  std::string out, err;
};

// Packages of earlier runs stay alive, as they would in a program.
void keepPackages() {
  // The vector is never freed, so the packages stay reachable until the program ends. Null
  // pointers, as on the first call, are stored like the others.
  static auto& kept = *new std::vector<Tova__s6*>;
  kept.insert(kept.end(), {Pkg1, Pkg2, Pkg3});
}

RunResult runFrame() {
  // Must come before the pointers are cleared, or the packages of the previous run would be lost.
  keepPackages();
  Pkg1 = nullptr;
  Pkg2 = nullptr;
  Pkg3 = nullptr;
  constructed = destroyed = 0;
  char name[] = "frame_test";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = tovaRunSnapshot<TestRoot>(1, argv, kPackages);
  std::string out = testing::internal::GetCapturedStdout();
  return RunResult{status, out, testing::internal::GetCapturedStderr()};
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Frame, AKernelErrorInTheThirdPackageEndsWithStatusOne) {
  TestPackage<3>::failWith = 1;
  RunResult r = runFrame();
  TestPackage<3>::failWith = 0;
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(Pkg1, nullptr);
  EXPECT_NE(Pkg2, nullptr);
  // The pointer is still null because the constructor never finished; the two packages before it
  // stay alive.
  EXPECT_EQ(Pkg3, nullptr);
  EXPECT_EQ(constructed, 2);
  EXPECT_EQ(destroyed, 0);
  // Exactly one message: the error must not be printed again on its way out.
  EXPECT_EQ(count(r.err, "** Fatal"), 1) << r.err;
  EXPECT_EQ(count(r.err, "package 3 cannot be built"), 1) << r.err;
}

TEST(Frame, AnyOtherExceptionEndsThroughFatalErrorWithStatusOne) {
  TestPackage<2>::failWith = 2;
  RunResult r = runFrame();
  TestPackage<2>::failWith = 0;
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(Pkg1, nullptr);
  EXPECT_EQ(Pkg2, nullptr);
  EXPECT_EQ(count(r.err, "** Fatal"), 1) << r.err;
  EXPECT_EQ(count(r.err, "unexpected exception"), 1) << r.err;
}

TEST(Frame, TheRunResultIsTheExitStatus) {
  RunResult ok = runFrame();
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(constructed, 3);
  EXPECT_EQ(destroyed, 0);
  TestTop::reportFailure = true;
  RunResult failed = runFrame();
  TestTop::reportFailure = false;
  EXPECT_EQ(failed.status, 1);
  // The report itself goes to standard output, the closing summary to standard error.
  EXPECT_NE(failed.out.find("** Failure: 0 fs+0: stop here\n   in :test_top:_p2\n"), std::string::npos)
      << failed.out;
  EXPECT_NE(failed.err.find("0 errors, 1 failures reported"), std::string::npos) << failed.err;
}

TEST(Frame, AnIndexErrorEndsAProgramWithStatusOneAndOneLine) {
  char name[] = "frame_test";
  char* argv[] = {name, nullptr};
  // The statement runs in a child process, so the changed index and the exit do not reach the
  // other tests. The pattern is anchored at both ends and thus allows nothing but this one line on
  // standard error.
  EXPECT_EXIT(
      {
        TestTop::index = 8;
        keepPackages();
        std::exit(tovaRunSnapshot<TestRoot>(1, argv, kPackages));
      },
      testing::ExitedWithCode(1), "^\\*\\* Fatal: 0 fs\\+0: index 8 out of range 7 downto 0\n$");
}

}  // namespace
