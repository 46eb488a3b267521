// A strict reader of the kernel's VCD waveforms, for tests: it accepts a
// waveform only when every line is complete and well formed, every change
// names a declared variable with a value of its width, and time stamps never
// go back. std_ulogic values are the nine letters U X 0 1 Z W L H -.
#pragma once

#include <map>
#include <sstream>
#include <string>

// Checks VCD text one line at a time and stops at the first fault, which comes back quoted with
// its line. Declarations are read up to $enddefinitions and give each id its width; the lines
// after it must be time stamps, one $dumpvars block at a time, or value changes checked against
// those widths. A caller looks at fault first, since end and changes then hold only what was read
// before it.
struct StrictVcd {
  std::string fault;   // empty for a valid waveform
  long long end = -1;  // the final time stamp
  long long changes = 0;
};

inline StrictVcd readStrictVcd(const std::string& text) {
  StrictVcd r;
  auto fail = [&r](const std::string& why, const std::string& line) {
    if (r.fault.empty()) r.fault = why + ": '" + line + "'";
    return r;
  };
  // With no line feed at all, rfind gives npos and npos + 1 is 0, so the whole text is quoted.
  if (text.empty() || text.back() != '\n') return fail("no final newline", text.substr(text.rfind('\n') + 1));
  std::istringstream in(text);
  std::map<std::string, int> widths;
  std::string line;
  bool definitions = true, dumping = false, stampLast = false;
  int depth = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    // Cleared for each line, so it is still true after the loop only when the very last line was a
    // time stamp.
    stampLast = false;
    if (definitions) {
      if (first == "$var") {
        std::string kind, id, name, end;
        int width = 0;
        if (!(words >> kind >> width >> id >> name >> end) || end != "$end" || width <= 0 ||
            (kind != "reg" && kind != "integer"))
          return fail("bad $var", line);
        // Several variables may share an id, as emplace keeps the first width, but they must agree
        // on it.
        auto [it, added] = widths.emplace(id, width);
        if (!added && it->second != width) return fail("one id with two widths", line);
      } else if (first == "$scope") {
        ++depth;
      } else if (first == "$upscope") {
        if (--depth < 0) return fail("$upscope without $scope", line);
      } else if (first == "$enddefinitions") {
        if (depth != 0) return fail("open scope", line);
        definitions = false;
      } else if (first != "$version" && first != "$timescale") {
        return fail("unknown declaration", line);
      }
      // A declaration has to open and close on one line.
      if (line.size() < 4 || line.substr(line.size() - 4) != "$end") return fail("declaration without $end", line);
      continue;
    }
    auto isValue = [](char c) { return std::string("UX01ZWLH-").find(c) != std::string::npos; };
    if (line.empty()) return fail("empty line", line);
    if (line[0] == '#') {
      std::size_t used = 0;
      long long t = -1;
      try {
        t = std::stoll(line.substr(1), &used);
      } catch (...) {
      }
      // When stoll throws, t is still -1 and is refused here. The used count refuses trailing
      // characters, as in "#12x"; a repeated stamp passes, a smaller one does not.
      if (t < 0 || used + 1 != line.size() || t < r.end) return fail("bad time stamp", line);
      r.end = t;
      stampLast = true;
    } else if (line == "$dumpvars") {
      if (r.end < 0 || dumping) return fail("misplaced $dumpvars", line);
      dumping = true;
    } else if (line == "$end") {
      if (!dumping) return fail("misplaced $end", line);
      dumping = false;
    } else if (r.end < 0) {
      return fail("a change before the first time stamp", line);
    } else if (line[0] == 'b') {
      std::size_t blank = line.find(' ');
      if (blank == std::string::npos) return fail("vector without id", line);
      std::string bits = line.substr(1, blank - 1), id = line.substr(blank + 1);
      auto it = widths.find(id);
      // Shortened vectors are refused: "b01 !" fails for a variable of width 4.
      if (it == widths.end() || static_cast<int>(bits.size()) != it->second) return fail("bad vector change", line);
      for (char c : bits)
        if (!isValue(c)) return fail("bad value", line);
      ++r.changes;
    } else {
      // A scalar change has no blank: in "1!" the value is 1 and the id is "!".
      auto it = widths.find(line.substr(1));
      if (!isValue(line[0]) || it == widths.end() || it->second != 1) return fail("bad scalar change", line);
      ++r.changes;
    }
  }
  if (definitions) return fail("no $enddefinitions", "");
  if (dumping || !stampLast) return fail("does not end with a time stamp", line);
  return r;
}
