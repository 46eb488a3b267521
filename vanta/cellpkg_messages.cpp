// Cellpkg: the messages of the cell models. Each text is built in one
// piece and handed to the kernel's report; the texts are the package's own.
#include "cellpkg_body.h"

using namespace cellpkg_body;

namespace {

constexpr Literal lp0 = literal("Invalid ADDRESS: ");
constexpr Literal lp1 = literal(". Memory contents will be set to 'X'.");
constexpr Literal lp2 = literal("write");
constexpr Literal lp3 = literal("read");
constexpr Literal lp4 = literal("WRITE COLLISION detected at ");
constexpr Literal lp5 = literal(" in instance ");
constexpr Literal lp6 = literal(". Contents of address ");
constexpr Literal lp7 = literal(" will be wholly or partially set to 'X'.");
constexpr Literal lp8 = literal("Attempting to read some or all of contents of address ");
constexpr Literal lp9 = literal(" from ");
constexpr Literal lp10 = literal(" while writing from ");

// One concatenation of STRING operands, reported as a warning.
template <class... A>
void reportConcatenation(A... operands) {
  char* concat = nullptr;
  TovaConstraints concatBounds;
  concat = TovaBaseArrayType::conCat(concat, &concatBounds, TovaStandardPkg::String, operands..., 'e');
  globalKernel->report(concat, concatBounds.length(), SevWarning);
}

void setUnknown(char* data, const TovaConstraints& dataBounds, int i) { data[at(dataBounds, i)] = SL::X; }

}  // namespace

void Vanta_cellpkg::G1LF(Tova__s7*, const char* address, const TovaConstraints* addressBounds, char* data,
                         const TovaConstraints* dataBounds) {
  TovaConstraints textBounds;
  const char* text = G1Lq(&textBounds, address, addressBounds);
  reportConcatenation('a', lp0.text, &lp0.bounds, 'a', text, &textBounds, 'a', lp1.text, &lp1.bounds);
  forEachDown(*dataBounds, [&](int i) { setUnknown(data, *dataBounds, i); });
}

void Vanta_cellpkg::G1Mr(Tova__s7*, const char* address, const TovaConstraints* addressBounds, int low, int high,
                         const char* operation, const TovaConstraints* operationBounds, const char* write_port,
                         const TovaConstraints* write_portBounds, const char* read_port,
                         const TovaConstraints* read_portBounds, const char* instance,
                         const TovaConstraints* instanceBounds, char* data, const TovaConstraints* dataBounds) {
  const int operationLength = operationBounds->length();
  if (TovaBaseArrayType::Equal(operation, operationLength, lp2.text, lp2.bounds.length())) {
    TovaConstraints textBounds;
    const char* text = G1Lq(&textBounds, address, addressBounds);
    reportConcatenation('a', lp4.text, &lp4.bounds, 'a', write_port, write_portBounds, 'a', lp5.text, &lp5.bounds, 'a',
                        instance, instanceBounds, 'a', lp6.text, &lp6.bounds, 'a', text, &textBounds, 'a', lp7.text,
                        &lp7.bounds);
    for (long long i = high; i >= low; --i) setUnknown(data, *dataBounds, static_cast<int>(i));
  } else if (TovaBaseArrayType::Equal(operation, operationLength, lp3.text, lp3.bounds.length())) {
    TovaConstraints textBounds;
    const char* text = G1Lq(&textBounds, address, addressBounds);
    reportConcatenation('a', lp8.text, &lp8.bounds, 'a', text, &textBounds, 'a', lp9.text, &lp9.bounds, 'a', read_port,
                        read_portBounds, 'a', lp10.text, &lp10.bounds, 'a', write_port, write_portBounds, 'a', lp5.text,
                        &lp5.bounds, 'a', instance, instanceBounds);
  }
}
