// The kernel and design objects.
#include <memory>

#include "scheduler.h"

TovaKernel tovaKernelObject;

namespace {

// Designs of earlier initDesign calls stay reachable: their objects hold
// pointers into each other and are never freed.
std::vector<std::unique_ptr<TovaDesign>>& designs() {
  static auto& all = *new std::vector<std::unique_ptr<TovaDesign>>;
  return all;
}

}  // namespace

TovaDesign* globalDesign = nullptr;

void TovaDesign::initDesign() {
  designs().push_back(std::make_unique<TovaDesign>());
  globalDesign = designs().back().get();
  TovaScheduler::instance().reset();
  globalKernel->resetReports();
}

void TovaDesign::addProcess(Tova__s7* process, int) { processes_.push_back(process); }
