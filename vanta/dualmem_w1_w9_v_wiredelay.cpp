// The block RAM model's WireDelay block: for each of the 43 input bits one
// process, sensitive to that bit alone, that schedules the bit on its _ipd
// element through VitalWireDelay with the pin's tipd_ delay.
#include "dualmem_w1_w9_v.h"
#include "frame.h"
#include "vital_timing.h"

using Arch = Vanta_dualmem_w1_w9_dualmem_w1_w9_v;
using Block = Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay;

namespace {

// The wire-delay process of one input: bit i of a vector pin whose left
// bound is Left (it descends to 0), or the whole scalar pin (Left -1). The
// process reaches the pin, its _ipd signal and its tipd_ generic through
// the block's owner.
template <Tova__s1 Arch::*Pin, Tova__s1 Arch::*Ipd, Arch::G Tipd, int Left>
class WireDelayProcess : public Tova__s7 {
 public:
  static constexpr int kLeft = Left;
  static constexpr bool kBit = Left >= 0;

  WireDelayProcess(const char* label, Block* owner, int i = 0)
      : Tova__s7(dualmemFilename, label, owner), index(i), block(owner), waitRecord(this) {
    Arch& arch = *block->owner;
    Tova__s1& pin = arch.*Pin;
    Tova__s1& ipd = arch.*Ipd;
    pin.registerAttrib(Tova::AllAttr);
    ipd.registerAttrib(Tova::AllAttr);
    // Once built, the driver is a source known to the kernel and stays its.
    if constexpr (kBit) {
      TovaBaseArrayType::checkRangeOfIndexOp(Left, 0, Tova::Downto, index);
      pin.__f4(&waitRecord, Left - index, Left - index);
      driver = new Tova__s2(this, &ipd, nullptr);
      driver->__f5(Left - index, Left - index);
      driver->markAsBitDriven();
    } else {
      pin.__f4(&waitRecord);
      driver = new Tova__s2(this, &ipd, nullptr);
      driver->__f5();
    }
  }
  ~WireDelayProcess() override = default;

  void execute() override {
    Arch& arch = *block->owner;
    const int offset = kBit ? Left - index : 0;
    IeeeVital_timing->G9D(this, &(arch.*Ipd), offset, offset, driver, &(arch.*Pin), offset, offset,
                          arch.genericObjects[Tipd].value + offset * 16);
    waitRecord.setStatus(true);
  }

  int index;  // the generate parameter; 0 for a scalar pin
  Block* block;
  TovaWaitInfo waitRecord;
  Tova__s2* driver = nullptr;
};

}  // namespace

using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelayaddra_delay_P240 =
    WireDelayProcess<&Arch::addra, &Arch::addra_ipd, Arch::tipd_addra, 13>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P246 =
    WireDelayProcess<&Arch::clka, &Arch::clka_ipd, Arch::tipd_clka, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydia_delay_P260 =
    WireDelayProcess<&Arch::dia, &Arch::dia_ipd, Arch::tipd_dia, 0>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P266 =
    WireDelayProcess<&Arch::ena, &Arch::ena_ipd, Arch::tipd_ena, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P270 =
    WireDelayProcess<&Arch::ssra, &Arch::ssra_ipd, Arch::tipd_ssra, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P274 =
    WireDelayProcess<&Arch::wea, &Arch::wea_ipd, Arch::tipd_wea, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelayaddrb_delay_P288 =
    WireDelayProcess<&Arch::addrb, &Arch::addrb_ipd, Arch::tipd_addrb, 10>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P294 =
    WireDelayProcess<&Arch::clkb, &Arch::clkb_ipd, Arch::tipd_clkb, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydib_delay_P308 =
    WireDelayProcess<&Arch::dib, &Arch::dib_ipd, Arch::tipd_dib, 7>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydipb_delay_P324 =
    WireDelayProcess<&Arch::dipb, &Arch::dipb_ipd, Arch::tipd_dipb, 0>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P330 =
    WireDelayProcess<&Arch::enb, &Arch::enb_ipd, Arch::tipd_enb, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P334 =
    WireDelayProcess<&Arch::ssrb, &Arch::ssrb_ipd, Arch::tipd_ssrb, -1>;
using Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P338 =
    WireDelayProcess<&Arch::web, &Arch::web_ipd, Arch::tipd_web, -1>;

namespace {

// Registers the processes of one row: bits Left down to 0, or the pin.
template <class P>
void addProcesses(Block* block, const char* label) {
  if constexpr (P::kBit) {
    for (int i = P::kLeft; i >= 0; --i) globalDesign->addProcess(tovaCreate<P>(label, block, i), 255);
  } else {
    globalDesign->addProcess(tovaCreate<P>(label, block), 255);
  }
}

// Each generate iteration, entered and left at once: nothing is
// instantiated inside.
void bracket(TovaConfigDecl* config, const char* label, int left) {
  for (int i = left; i >= 0; --i) {
    config->enterBlock(label, i);
    config->exitBlock(label);
  }
}

}  // namespace

Block::Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay(const char* name, Arch* owner, TovaConfigDecl*)
    : Tova__s6(false, name, nullptr, nullptr, nullptr, Tova::BlockBlk, 0), owner(owner) {}

void Block::vhdlArchImplement() {
  constructObject();
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelayaddra_delay_P240>(this, ":63476");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P246>(this, ":63478");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydia_delay_P260>(this, ":63480");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P266>(this, ":63482");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P270>(this, ":63483");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P274>(this, ":63484");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelayaddrb_delay_P288>(this, ":63487");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P294>(this, ":63489");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydib_delay_P308>(this, ":63491");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelaydipb_delay_P324>(this, ":63494");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P330>(this, ":63496");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P334>(this, ":63497");
  addProcesses<Vanta_dualmem_w1_w9_dualmem_w1_w9_v_wiredelay_P338>(this, ":63498");
}

void Block::architectureInstantiate(TovaConfigDecl* config) {
  bracket(config, "ADDRA_DELAY", 13);
  bracket(config, "DIA_DELAY", 0);
  bracket(config, "ADDRB_DELAY", 10);
  bracket(config, "DIB_DELAY", 7);
  bracket(config, "DIPB_DELAY", 0);
}
