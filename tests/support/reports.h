// The kernel's reports as tests see them: captured from standard output
// and split into severity, time and text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace tova_testing {

// One kernel report on standard output: severity word and text.
struct Report {
  std::string severity;
  std::string text;
  bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) { return os << r.severity << ": " << r.text; }

// A report with the simulation time and delta it was made at ("5 ns+0").
struct TimedReport {
  std::string severity;
  std::string when;
  std::string text;
  bool operator==(const TimedReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TimedReport& r) {
  return os << r.severity << " at " << r.when << ": \"" << r.text << "\"";
}

// The reports in captured standard output ("** <Severity>: <time>+<delta>:
// <text>"); a text with line feeds runs on to the next report or to the
// kernel's "   in <process>" line. Every other line, such as a failure
// message written while the output was captured, is printed again.
inline std::vector<TimedReport> timedReportsIn(const std::string& out) {
  std::vector<TimedReport> reports;
  bool inText = false;
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t end = out.find('\n', pos);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t sev = line.rfind("** ", 0) == 0 ? line.find(": ") : std::string::npos;
    const std::size_t text = sev == std::string::npos ? sev : line.find(": ", sev + 2);
    if (text != std::string::npos) {
      reports.push_back(
          TimedReport{line.substr(3, sev - 3), line.substr(sev + 2, text - sev - 2), line.substr(text + 2)});
      inText = true;
    } else if (line.rfind("   in ", 0) == 0) {
      inText = false;
    } else if (inText) {
      reports.back().text += '\n' + line;
    } else {
      std::printf("%s\n", line.c_str());
    }
  }
  return reports;
}

inline std::vector<Report> reportsIn(const std::string& out) {
  std::vector<Report> reports;
  for (TimedReport& r : timedReportsIn(out)) reports.push_back(Report{std::move(r.severity), std::move(r.text)});
  return reports;
}

// The reports that f makes.
template <class F>
std::vector<Report> reportsOf(F f) {
  testing::internal::CaptureStdout();
  f();
  return reportsIn(testing::internal::GetCapturedStdout());
}

}  // namespace tova_testing
