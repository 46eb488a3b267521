// STD textio: the package object, its scratch buffers, READLINE and
// WRITELINE.
#include "textio.h"

#include "textio_buffers.h"

Std_textio* StdTextio = nullptr;

namespace {

TextioBuffer buffer1, buffer2;

}  // namespace

char* getBuffer1(std::size_t n) { return buffer1.get(n); }
char* getBuffer2(std::size_t n) { return buffer2.get(n); }

Std_textio::Std_textio(const TovaString& instanceName)
    : Tova__s6(false, instanceName, "", "", "", Tova::PackageBlk, 0),
      Line("Line", "", TovaStandardPkg::String),
      Text("Text", "", TovaStandardPkg::String, true),
      Side("Side", "", "Right Left"),
      Width("Width", "", 0, TovaStandardPkg::Integer->right(), Tova::To, TovaStandardPkg::Integer),
      INPUT("INPUT", &Text, "STD_INPUT", TovaFileVar::ReadMode),
      OUTPUT("OUTPUT", &Text, "STD_OUTPUT", TovaFileVar::WriteMode) {}

Std_textio::~Std_textio() = default;

void Std_textio::Writeline(Tova__s7*, TovaFileVar& F, TovaAccessVar& L) {
  if (F.fileMode() != TovaFileVar::WriteMode && F.fileMode() != TovaFileVar::AppendMode) {
    const TovaType* type = F.fileType();
    globalKernel->report(TovaString("This file is not open in write or append mode", type ? type->declName() : ""),
                         SevError);
  }
  if (L.isPointerNull()) {
    F.WriteLine("");
    return;
  }
  F.WriteLine(static_cast<const TovaStringVar*>(L.all())->toString());
  L.deallocate();
}
