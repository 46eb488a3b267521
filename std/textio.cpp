// STD textio: the package object, its scratch buffers, READLINE and
// WRITELINE.
#include "textio.h"

#include <memory>

#include "textio_body.h"

// Moves lines between files and LINE variables. Readline gathers a file line piece by piece
// through one fixed buffer into the string L designates, which newLine makes when L is null.
// Writeline sends that string out and frees it, so the next write to L starts a new one.
Std_textio* StdTextio = nullptr;

namespace {

// READLINE reads each line into it, a piece at a time.
char buffer[1024];
// Two are needed because Write6 keeps its fixed-point digits in buffer 1 while it pads them into
// buffer 2.
TextioBuffer buffer1, buffer2;

// A file used in the wrong mode: the text, then the file type's name.
void reportMode(const TovaFileVar& F, const char* text) {
  const TovaType* type = F.fileType();
  globalKernel->report(TovaString(text, type ? type->declName() : ""), SevError);
}

}  // namespace

char* getBuffer1(std::size_t n) { return buffer1.get(n); }
char* getBuffer2(std::size_t n) { return buffer2.get(n); }

// The unique_ptr owns the string until L holds it; release then leaves freeing it to L's
// deallocate. Empty text gets the null range 1 to 0.
TovaStringVar* newLine(TovaAccessVar& L, std::string_view text) {
  TovaConstraints bounds;
  bounds.setConstraints(1, static_cast<int>(text.size()), Tova::To);
  auto line = std::make_unique<TovaStringVar>("tline", TovaStandardPkg::String, &bounds, text.data());
  L.setValue(line.get());
  return line.release();
}

Std_textio::Std_textio(const TovaString& instanceName)
    : Tova__s6(false, instanceName, "", "", "", Tova::PackageBlk, 0),
      Line("Line", "", TovaStandardPkg::String),
      Text("Text", "", TovaStandardPkg::String, true),
      Side("Side", "", "Right Left"),
      Width("Width", "", 0, TovaStandardPkg::Integer->right(), Tova::To, TovaStandardPkg::Integer),
      INPUT("INPUT", &Text, "STD_INPUT", TovaFileVar::ReadMode),
      OUTPUT("OUTPUT", &Text, "STD_OUTPUT", TovaFileVar::WriteMode) {}

Std_textio::~Std_textio() = default;

void Std_textio::Readline(Tova__s7*, TovaFileVar& F, TovaAccessVar& L) {
  if (F.fileMode() != TovaFileVar::ReadMode) reportMode(F, "This file is not open in read mode");
  if (F.Endfile()) {
    globalKernel->report("already at the end of file, nothing to read", SevError);
    return;
  }
  bool complete = false;
  int n = F.ReadLine(buffer, complete);
  auto* line = static_cast<TovaStringVar*>(L.all());
  // This piece must be in the line before the loop reads again, since the next ReadLine overwrites
  // buffer.
  if (line) line->expandIfNeededAndAssign(buffer, n);
  else line = newLine(L, std::string_view(buffer, static_cast<std::size_t>(n)));
  // A line longer than the buffer comes in further pieces.
  while (!complete) {
    n = F.ReadLine(buffer, complete);
    line->append(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
}

void Std_textio::Writeline(Tova__s7*, TovaFileVar& F, TovaAccessVar& L) {
  if (F.fileMode() != TovaFileVar::WriteMode && F.fileMode() != TovaFileVar::AppendMode)
    reportMode(F, "This file is not open in write or append mode");
  if (L.isPointerNull()) {
    F.WriteLine("");
    return;
  }
  // The text must go out before deallocate frees the string that holds it.
  F.WriteLine(static_cast<const TovaStringVar*>(L.all())->toString());
  L.deallocate();
}
