// The benchmark's hand-written model of the test bench against the
// snapshot: the same trace at 200 us and the same number of events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bench/support/kovo_conf_model.h"
#include "scheduler.h"
#include "snapshot_fixture.h"
#include "support/waveform.h"

namespace {

// Runs the snapshot for 200 us into a VCD file and the model for the same time into a flat trace,
// then compares the two. The event count is taken from the scheduler after the run, and the trace
// is grouped by signal to line up with the parsed waveform.
TEST(ReferenceModel, HasTheSnapshotsTraceAndEventsAt200us) {
  std::string path = testing::TempDir() + "kovo_conf_model_" + std::to_string(getpid()) + ".vcd";
  TestBenchDesign d;
  ASSERT_EQ(d.run({"--stop-time=200us", "--vcd=" + path}), 0);
  long long snapshotEvents = TovaScheduler::instance().stats().events;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Waveform wave(text.str());
  std::remove(path.c_str());

  std::vector<KovoConfModel::Change> trace;
  // The model takes its end time in femtoseconds: 200 us is 200 * 10^9 fs.
  EXPECT_EQ(KovoConfModel().run(200000000000LL, &trace), snapshotEvents);
  std::map<std::string, std::vector<Waveform::Change>> bySignal;
  for (const KovoConfModel::Change& c : trace) bySignal[c.signal].push_back({c.time, c.value});
  EXPECT_EQ(bySignal.size(), 16u);
  for (const auto& [signal, changes] : bySignal) {
    const std::vector<Waveform::Change>& expected = wave.changes(signal);
    // Equal sizes are required before the loop indexes both lists. Only the model's signals are
    // walked, so one that just the waveform holds goes unnoticed.
    ASSERT_EQ(changes.size(), expected.size()) << signal;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].time, expected[i].time) << signal << " change " << i;
      EXPECT_EQ(changes[i].value, expected[i].value) << signal << " change " << i;
    }
  }
}

}  // namespace
