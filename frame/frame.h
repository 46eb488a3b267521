// The start-up sequence every snapshot follows: packages in dependency
// order into their globals, the root region, elaboration of the top unit,
// the run, and the exit status.
#pragma once

#include <new>
#include <span>

#include "tova.h"

// One package of a snapshot: its instance name and the step that builds it.
struct TovaPackageStep {
  const char* instanceName;
  void (*construct)(const char* instanceName);
};

// Builds package P into Global from a temporary name string. A failing
// constructor has undone its own work, the new-expression frees the storage
// through TovaDeclaration's operator delete, and the error goes on.
template <class P, P*& Global>
void tovaConstructPackage(const char* instanceName) {
  TovaString name(instanceName);
  Global = new P(name);
}

// Builds an object of class T in storage from TovaDeclaration; the
// new-expression frees the storage when the constructor throws.
template <class T, class... A>
T* tovaCreate(A... args) {
  return new T(args...);
}

// The body of a root region's topModuleInstantiate: the configuration
// "default", the top unit built directly and elaborated, added as child.
template <class Top>
TovaConfigDecl* tovaInstantiateTop(Tova__s6* root, const char* topName) {
  auto* configuration = new TovaConfigDecl("default");
  Top* top = tovaCreate<Top>(topName);
  top->constructPorts();
  top->vhdlArchImplement();
  top->architectureInstantiate(configuration);
  root->addChild(top);
  return configuration;
}

// The program entry of a snapshot with root region class Root.
template <class Root>
int tovaRunSnapshot(int argc, char** argv, std::span<const TovaPackageStep> packages) {
  try {
    TovaDesign::initDesign();
    globalKernel->getOptions(argc, argv);
    for (const TovaPackageStep& p : packages) p.construct(p.instanceName);
    Root* root = tovaCreate<Root>();
    TovaConfigDecl* configuration = root->topModuleInstantiate();
    return globalKernel->runTcl(configuration, root, "_top", argc, argv);
  } catch (TovaError& e) {
    try {
      globalKernel->error(e, "", "", "");
    } catch (...) {
    }
    return 1;
  } catch (const std::bad_alloc&) {
    globalKernel->outOfMemory();
    return 1;
  } catch (...) {
    globalKernel->fatalError();
    return 1;
  }
}

// The root region of every snapshot; each snapshot defines its own
// topModuleInstantiate (usually through tovaInstantiateTop).
class _top : public Tova__s6 {
 public:
  _top() : Tova__s6(false, "_top", "_top", nullptr, nullptr, Tova::ArchBlk, 0) {}
  ~_top() override = default;
  TovaConfigDecl* topModuleInstantiate() override;
};
