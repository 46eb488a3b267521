// A waveform read back from VCD text, for tests.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

// A waveform read back from VCD text: the value changes of each variable,
// named by its scope path and name ("kovo_conf_tb_vhd.uut.cntr").
class Waveform {
 public:
  explicit Waveform(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> scopes;
    std::map<std::string, std::vector<std::string>> namesOfId;
    long long now = 0;
    std::string token;
    while (in >> token) {
      if (token == "$scope") {
        std::string kind, name;
        in >> kind >> name;
        scopes.push_back(name);
        skipToEnd(in);
      } else if (token == "$upscope") {
        scopes.pop_back();
        skipToEnd(in);
      } else if (token == "$var") {
        std::string kind, width, id, name;
        in >> kind >> width >> id >> name;
        std::size_t bracket = name.find('[');
        if (bracket != std::string::npos) name.erase(bracket);
        std::string path;
        for (const std::string& s : scopes) path += s + ".";
        namesOfId[id].push_back(path + name);
        skipToEnd(in);
      } else if (token[0] == '$') {
        if (token != "$dumpvars" && token != "$end") skipToEnd(in);
      } else if (token[0] == '#') {
        now = std::stoll(token.substr(1));
        end_ = now;
      } else if (token[0] == 'b') {
        std::string id;
        in >> id;
        for (const std::string& n : namesOfId[id]) changes_[n].push_back({now, token.substr(1)});
      } else {
        for (const std::string& n : namesOfId[token.substr(1)]) changes_[n].push_back({now, token.substr(0, 1)});
      }
    }
  }

  struct Change {
    long long time;
    std::string value;
  };

  bool has(const std::string& name) const { return changes_.count(name) != 0; }
  const std::vector<Change>& changes(const std::string& name) const {
    static const std::vector<Change> none;
    auto it = changes_.find(name);
    return it == changes_.end() ? none : it->second;
  }
  // The value at the end of time t.
  std::string at(const std::string& name, long long t) const {
    std::string v = "?";
    for (const Change& c : changes(name)) {
      if (c.time > t) break;
      v = c.value;
    }
    return v;
  }
  // The first time after `after` at which the value becomes v, or -1.
  long long firstTime(const std::string& name, const std::string& v, long long after = -1) const {
    for (const Change& c : changes(name))
      if (c.time > after && c.value == v) return c.time;
    return -1;
  }
  long long end() const { return end_; }

 private:
  static void skipToEnd(std::istream& in) {
    std::string t;
    while (in >> t && t != "$end") {
    }
  }
  std::map<std::string, std::vector<Change>> changes_;
  long long end_ = 0;
};
