// Processes and the kernel-built processes of concurrent assignments.
#include <cctype>
#include <memory>
#include <string>

#include "scheduler.h"

// Sets up processes, gives them the names shown in reports and listings, and assembles those made
// for concurrent assignments. Every construction is announced to the scheduler, and a null file or
// label becomes an empty string. For an assignment, build attaches the driver first and then ties
// the process's wait to each signal in a tagged list.
Tova__s7::Tova__s7(const char* file, const char* label, Tova__s6* owner)
    : resumeState(0), file_(file ? file : ""), label_(label ? label : ""), owner_(owner) {
  TovaScheduler::instance().addProcess();
}

Tova__s7::~Tova__s7() = default;

// Each entry sets one of its two pointers and leaves the other null, which tells the two sorts of
// variable apart.
void Tova__s7::addVariable(Tova__s4* variable) { variables_.push_back({variable, nullptr}); }

void Tova__s7::addVariable(TovaAccessVar* variable) { variables_.push_back({nullptr, variable}); }

std::string Tova__s7::pathName() const {
  // ":63" is an unlabelled statement on line 63; ":138 tb" is labelled.
  std::size_t blank = label_.find(' ');
  if (blank != std::string::npos) {
    std::string name = label_.substr(blank + 1);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
  // ":63" becomes "_p63"; a label without the leading colon follows "_p" unchanged.
  return "_p" + (label_.size() > 1 && label_[0] == ':' ? label_.substr(1) : label_);
}

TovaConcSigAssign::TovaConcSigAssign(const char* label, Tova__s6* region, int line, const char* path)
    : Tova__s7(path, label, region), driver_(nullptr), wait_(this), line_(line), sensitive_(false) {}

Tova__s7* TovaConcSigAssign::build(TovaConcSigAssign* p, int first, int last, Tova__s1* target, const TovaArg* items,
                                   int count) {
  // Holds p until the end, so that an exception on the way deletes it; release then hands it to
  // the caller.
  std::unique_ptr<TovaConcSigAssign> owner(p);
  p->driver_ = new Tova__s2(p, target, nullptr);
  // A negative first means that no element range was given.
  if (first < 0) {
    p->driver_->__f5();
  } else {
    p->driver_->__f5(first, last);
    p->driver_->markAsBitDriven();
  }
  // Entries vary in length: 'w' is followed by a signal, 'r' by a signal and two integers, and 'e'
  // ends the list. An entry cut short by count fails its length test and is raised as malformed.
  for (int i = 0; i < count;) {
    int tag = items[i].integer();
    if (tag == 'e') break;
    if (tag == 'w' && i + 1 < count) {
      items[i + 1].ptr<Tova__s1>()->__f4(&p->wait_);
      i += 2;
    } else if (tag == 'r' && i + 3 < count) {
      items[i + 1].ptr<Tova__s1>()->__f4(&p->wait_, items[i + 2].integer(), items[i + 3].integer());
      i += 4;
    } else {
      globalKernel->raise("malformed sensitivity list of the assignment at " + p->file() + ":" +
                          std::to_string(p->line_));
    }
    p->sensitive_ = true;
  }
  return owner.release();
}
