// Regions (root, architectures, blocks, packages) and the configuration
// that elaborates component instances.
#pragma once

#include <string>
#include <vector>

#include "tova_process.h"

class TovaConfigDecl;

class Tova__s6 : public TovaDeclaration {
 public:
  static constexpr std::uint32_t kInterfaceConstructedFlag = 0x1000000;

  Tova__s6(bool, const char* name, const char* unitName, const char* archName, const char* location, int kind,
           int unitNumber);
  Tova__s6(const Tova__s6&) = delete;
  Tova__s6& operator=(const Tova__s6&) = delete;

  // Virtual operations in the kernel's slot order; the kernel's defaults do
  // nothing (or return null).
  virtual ~Tova__s6();
  virtual void addVariable(Tova__s4* variable) { addVar(variable); }
  virtual void disable() {}
  virtual void reset() {}
  virtual void setStrength0(int) {}
  virtual void setStrength1(int) {}
  virtual void setRiseDelay(long long) {}
  virtual void setRiseDelay(int) {}
  virtual void setRiseDelay(const char*) {}
  virtual void setFallDelay(long long) {}
  virtual void setFallDelay(int) {}
  virtual void setFallDelay(const char*) {}
  virtual void moduleInstantiate() {}
  virtual void architectureInstantiate(TovaConfigDecl*) {}
  virtual void paramAssign() {}
  virtual void setDefparam() {}
  virtual void paramValue() {}
  virtual void genModuleInstantiate() {}
  virtual void genParamAssign() {}
  virtual void genParamAssign(int) {}
  virtual void genSetDefparam() {}
  virtual void genParamValue() {}
  virtual void archImplement(TovaConfigDecl*) {}
  virtual void toparchImplement() {}
  virtual TovaConfigDecl* topModuleInstantiate() { return nullptr; }
  virtual void archImplement() {}
  virtual void vhdlArchImplement() {}
  virtual void connectSigs() {}
  virtual void constructPorts() {}
  virtual void connectSigs(TovaConfigDecl*) {}
  virtual void genericAssign() {}

  void addVar(Tova__s4* generic);
  void addChild(Tova__s6* child);
  void addBlock(Tova__s6* block);
  // Gives a generic a new value (and, for an array, new bounds).
  void setGeneric(const char* name, const char* value, const TovaType* type);
  void setGeneric(const char* name, const char* value, const TovaConstraints* bounds, const TovaType* type);
  // Associates the port named formal with actual; a null actual leaves it open.
  void connectSig(const char* formal, Tova__s1* actual, const TovaConstraints* bounds, const void* conversion);
  void setInterfaceConstructed() { flags |= kInterfaceConstructedFlag; }

  // Called by Tova__s1::initialize: the signal belongs to this region.
  void addSignal(Tova__s1* signal) { signals_.push_back(signal); }

  const std::string& name() const { return name_; }
  const std::string& unitName() const { return unit_; }
  const std::string& archName() const { return arch_; }
  const std::string& location() const { return location_; }
  int kind() const { return kind_; }
  Tova__s6* parent() const { return parent_; }
  const std::vector<Tova__s6*>& children() const { return children_; }
  const std::vector<Tova__s4*>& generics() const { return generics_; }
  const std::vector<Tova__s1*>& signals() const { return signals_; }
  // VHDL 'PATH_NAME of the region, lower case, with the final colon.
  std::string pathName() const;

  std::uint32_t flags;

 private:
  Tova__s1* findSignal(const char* name) const;
  Tova__s4* findGeneric(const char* name) const;

  std::string name_;
  std::string unit_;
  std::string arch_;
  std::string location_;
  int kind_;
  int unitNumber_;
  Tova__s6* parent_;
  std::vector<Tova__s6*> children_;
  std::vector<Tova__s4*> generics_;
  std::vector<Tova__s1*> signals_;
};

// A configuration: it creates the children of component instances and hands
// generic and port maps to the instances' callbacks.
class TovaConfigDecl {
 public:
  using Callback = void (*)();  // erased; called through a typed trampoline
  using FactoryTrampoline = Tova__s6* (*)(Callback, Tova__s6*, const char*);
  using MapTrampoline = void (*)(Callback, Tova__s6*, Tova__s6*, int, char*);

  explicit TovaConfigDecl(const char* name);

  template <class P>
  Tova__s6* instantiate(P* parent, const char* label, const char* entity,
                        Tova__s6* (*factory)(P*, const char*, int, char*), int) {
    return instantiateWith(parent, label, entity, reinterpret_cast<Callback>(factory), &callFactory<P>);
  }
  // The list holds one value pointer per generic (two for an array generic).
  template <class P, class... V>
  void setGeneric(P* parent, Tova__s6* child, void (*map)(P*, Tova__s6*, int, char*), int count, V... values) {
    const void* words[] = {static_cast<const void*>(values)..., nullptr};
    mapWith(parent, child, reinterpret_cast<Callback>(map), &callMap<P>, count, words);
  }
  // The list holds (formal name, actual signal) pairs.
  template <class P, class... A>
  void connectSig(P* parent, Tova__s6* child, void (*map)(P*, Tova__s6*, int, char*), int count, A... pairs) {
    const void* words[] = {static_cast<const void*>(pairs)..., nullptr};
    mapWith(parent, child, reinterpret_cast<Callback>(map), &callMap<P>, count, words);
  }
  void architectureInstantiate(Tova__s6* child) { child->architectureInstantiate(this); }
  void enterBlock(const char* label, int index = -1);
  void exitBlock(const char* label);

  // Binds the instance of this label to nothing: instantiate returns null.
  void leaveOut(const char* instanceLabel) { leftOut_.emplace_back(instanceLabel); }
  const std::string& name() const { return name_; }

 private:
  Tova__s6* instantiateWith(Tova__s6* parent, const char* label, const char* entity, Callback factory,
                            FactoryTrampoline trampoline);
  void mapWith(Tova__s6* parent, Tova__s6* child, Callback map, MapTrampoline trampoline, int count,
               const void** words);
  template <class P>
  static Tova__s6* callFactory(Callback f, Tova__s6* parent, const char* name) {
    return reinterpret_cast<Tova__s6* (*)(P*, const char*, int, char*)>(f)(static_cast<P*>(parent), name, 0,
                                                                            nullptr);
  }
  template <class P>
  static void callMap(Callback f, Tova__s6* parent, Tova__s6* child, int count, char* list) {
    reinterpret_cast<void (*)(P*, Tova__s6*, int, char*)>(f)(static_cast<P*>(parent), child, count, list);
  }

  std::string name_;
  std::vector<std::string> leftOut_;
};
