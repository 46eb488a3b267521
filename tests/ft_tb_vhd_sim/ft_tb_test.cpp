// The test bench ft_tb_vhd elaborated in-process: its signals, its
// processes, and the bus sequence it applies, read after each rising clock
// edge (edge k at 40k - 20 ns). The RAM instance is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flash.h"
#include "flash_test.h"
#include "ft_tb.h"
#include "kovo_conf.h"
#include "units_fixture.h"

namespace {

std::string hex(const Tova__s1& s) {
  unsigned v = 0;
  for (char c : text(s)) v = v * 2 + (c == '1');
  char out[16];
  std::snprintf(out, sizeof out, "%X", v);
  return out;
}

struct BenchDesign : TestDesign<Work_ft_tb_vhd_behavior> {
  explicit BenchDesign(std::vector<const char*> leftOut = {"i_buf"})
      : TestDesign(leftOut, [] { return tovaCreate<Work_ft_tb_vhd_behavior>("ft_tb_vhd"); }) {}
  Work_flash_test_behavioral* adapter() const {
    return static_cast<Work_flash_test_behavioral*>(parent->children().at(0));
  }
  Tova__s6* child(const char* name) const {
    for (Tova__s6* c : adapter()->children())
      if (c->name() == name) return c;
    return nullptr;
  }
  Work_flash_behavioral* flash() const { return static_cast<Work_flash_behavioral*>(child("uut2")); }
};

TEST(FtTb, RegionSignalsAndInitialValues) {
  BenchDesign d;
  Work_ft_tb_vhd_behavior* tb = d.parent;
  EXPECT_EQ(tb->unitName(), "ft_tb_vhd");
  EXPECT_EQ(tb->archName(), "behavior");
  EXPECT_EQ(tb->location(), "C:/labproj/KOVO_conf/ft_tb.vhd:89");
  EXPECT_TRUE(tb->generics().empty());
  struct Expected {
    const char* name;
    const char* value;
  };
  const Expected expected[] = {{"counter", "0000000000000000"},
                               {"clk", "0"},
                               {"reset", "0"},
                               {"re", "0"},
                               {"we", "0"},
                               {"done", "1"},
                               {"mq", "0"},
                               {"addr", "00000000000000000000010000000000"},
                               {"wdata", "00000000"},
                               {"rdata", "UUUUUUUU"},
                               {"ack", "U"},
                               {"cclk", "U"},
                               {"prog_b", "U"},
                               {"md", "U"},
                               {"mc", "U"},
                               {"mh_n", "U"},
                               {"mw_n", "U"},
                               {"ms_n", "U"}};
  ASSERT_EQ(tb->signals().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(tb->signals()[i]->name(), expected[i].name);
    EXPECT_EQ(text(*tb->signals()[i]), expected[i].value);
  }
  EXPECT_NE(tb->wdata.flags & Tova__s1::kDefaultExprFlag, 0u);
  EXPECT_EQ(text(*d.parent->signals()[7]), std::string(21, '0') + "1" + std::string(10, '0'));
  EXPECT_EQ(tb->signals()[2], &tb->reset_);
}

TEST(FtTb, ProcessesInElaborationOrder) {
  BenchDesign d;
  std::vector<std::string> paths;
  for (const Tova__s7* p : globalDesign->processes()) paths.push_back(p->owner()->pathName() + p->pathName());
  const std::vector<std::string> expected = {
      ":ft_tb_vhd:_p108",         ":ft_tb_vhd:_p109",         ":ft_tb_vhd:_p110",         ":ft_tb_vhd:_p111",
      ":ft_tb_vhd:_p117",         ":ft_tb_vhd:tb",            ":ft_tb_vhd:uut:uut:_p60",  ":ft_tb_vhd:uut:uut:_p61",
      ":ft_tb_vhd:uut:uut:_p62",  ":ft_tb_vhd:uut:uut:_p63",  ":ft_tb_vhd:uut:uut2:_p96", ":ft_tb_vhd:uut:uut2:_p97",
      ":ft_tb_vhd:uut:uut2:_p98", ":ft_tb_vhd:uut:uut2:_p147"};
  EXPECT_EQ(paths, expected);
}

// What the bench drives, as flash sees it at each edge; sampled from the
// signals flash reads, 5 ns after the edge before.
struct BusSample {
  std::string we, addr, wdata, counter;
};

class BusRecorder : public Tova__s7 {
 public:
  BusRecorder(Work_ft_tb_vhd_behavior* tb, int edges)
      : Tova__s7("recorder", ":0 recorder", tb), tb_(tb), edges_(edges) {}
  void execute() override {
    if (resumeState != 0) samples.push_back({text(tb_->we), hex(tb_->addr), hex(tb_->wdata), hex(tb_->counter)});
    resumeState = 1;
    if (static_cast<int>(samples.size()) < edges_) globalKernel->processWait(this, (samples.empty() ? 25 : 40) * kNs);
  }
  std::vector<BusSample> samples;  // samples[k - 1]: after edge k

 private:
  Work_ft_tb_vhd_behavior* tb_;
  int edges_;
};

TEST(FtTb, BusSequenceOfTheFirstTwentyEdges) {
  BenchDesign d;
  auto* recorder = tovaCreate<BusRecorder>(d.parent, 22);
  globalDesign->addProcess(recorder, 255);
  ASSERT_EQ(d.run(900), 0);
  ASSERT_EQ(recorder->samples.size(), 22u);
  auto after = [&](int edge) { return recorder->samples.at(static_cast<std::size_t>(edge - 1)); };
  EXPECT_EQ(after(1).counter, "1");
  // we is '1' after edges 2 to 16 and after edge 18 only.
  std::string we;
  for (int k = 1; k <= 22; ++k) we += after(k).we;
  EXPECT_EQ(we, "0" "111111111111111" "0" "1" "0000");
  // addr: 400 up to edge 2, then +1 per edge, +201 at the edge that sees
  // counter 4, 0 (flash_cntr) from the edge that sees counter 16.
  const char* addr[] = {"400", "400", "401", "402", "603", "604", "605", "606", "607", "608", "609",
                        "60A", "60B", "60C", "60D", "60E", "0",   "0",   "0",   "0",   "0",   "0"};
  for (int k = 1; k <= 22; ++k) EXPECT_EQ(after(k).addr, addr[k - 1]) << k;
  // wdata is the counter's low byte.
  for (int k = 1; k <= 22; ++k) EXPECT_EQ(after(k).wdata, after(k).counter) << k;
  // Edge 19 takes the control write: byte_cnt "0010", a transfer starts.
  Work_flash_behavioral* f = d.flash();
  EXPECT_EQ(text(f->byte_cnt), "0010");
  EXPECT_EQ(text(d.parent->mw_n), "1");
  EXPECT_EQ(text(d.parent->mh_n), "1");
}

// While counter = X"001A", wdata is X"00" instead of X"1A".
TEST(FtTb, WdataIsZeroWhileTheCounterIs1A) {
  BenchDesign d;
  auto* recorder = tovaCreate<BusRecorder>(d.parent, 28);
  globalDesign->addProcess(recorder, 255);
  ASSERT_EQ(d.run(1200), 0);
  auto after = [&](int edge) { return recorder->samples.at(static_cast<std::size_t>(edge - 1)); };
  EXPECT_EQ(after(25).wdata, "19");
  EXPECT_EQ(after(26).counter, "1A");
  EXPECT_EQ(after(26).wdata, "0");
  EXPECT_EQ(after(27).wdata, "1B");
}

// The flash clock mc runs while flash selects the flash (init_b of the
// loader); mq toggles on each falling edge of mc; prog_b resolves the
// loader's 'Z' against the bench's 'H'.
TEST(FtTb, FlashClockAnswerAndPullUp) {
  BenchDesign d;
  ASSERT_EQ(d.run(1000), 0);
  EXPECT_EQ(text(d.parent->prog_b), "H");
  EXPECT_EQ(text(d.parent->done), "1");
  // mc rose at 900 ns (edge 23), fell at 940 ns and rose again at 980 ns:
  // one toggle of mq.
  EXPECT_EQ(text(d.parent->mc), "1");
  EXPECT_EQ(text(d.parent->mq), "1");
  EXPECT_EQ(text(d.parent->ms_n), "0");
}

}  // namespace
