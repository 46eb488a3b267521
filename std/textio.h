// STD textio: the types LINE, TEXT, SIDE and WIDTH, the files INPUT and
// OUTPUT, READLINE, WRITELINE and the READ and WRITE overloads.
//
// How a package writes a message line: a LINE variable, null at first,
// gets the pieces appended with the WRITE overloads (the first one creates
// the line); the text is then the designated object's bytes. MessageLine
// below does this for a local LINE; spelt out:
//
//   TovaAccessVar message("message", &StdTextio->Line);
//   StdTextio->Write7(process, message, name, &nameBounds, Std_textio::Right, 0);  // STRING
//   StdTextio->Write4(process, message, ':', Std_textio::Right, 0);               // CHARACTER
//   StdTextio->Write5(process, message, count, Std_textio::Right, 0);             // INTEGER
//   StdTextio->Write8(process, message, *globalKernel->getSimCurrentTime(),       // TIME, "20 ns"
//                     Std_textio::Right, 0, Std_textio::ns);
//   const Tova__s4* text = message.all();
//   globalKernel->report(text->value, text->byteSize, SevError);
//   message.deallocate();
//
// The process argument is not read (a function passes null). JUSTIFIED is
// a SIDE byte (Right 0, Left 1); the text is padded with blanks to FIELD
// characters and never cut.
#pragma once

#include <cstring>

#include "tova.h"

class Std_textio : public Tova__s6 {
 public:
  // SIDE values.
  static constexpr char Right = 0, Left = 1;
  // The UNIT that the packages' messages write times in.
  static constexpr long long ns = 1000000;

  explicit Std_textio(const TovaString& instanceName);
  ~Std_textio() override;

  // ---- types and files, in declaration order
  TovaAccessType Line;  // access STRING
  TovaFileType Text;    // file of STRING
  TovaEnumType Side;    // (RIGHT, LEFT)
  TovaIntegerType Width;  // NATURAL
  TovaFileVar INPUT;   // standard input, read mode
  TovaFileVar OUTPUT;  // standard output, write mode

  // Reads F's next line, whatever its length, into L: a new line for a
  // null L, else L's string with the line's characters.
  void Readline(Tova__s7* process, TovaFileVar& F, TovaAccessVar& L);
  // Writes L's text (an empty line for a null L) to F and frees the line:
  // L is null afterwards.
  void Writeline(Tova__s7* process, TovaFileVar& F, TovaAccessVar& L);

  // ---- READ: VALUE from the front of L, which loses what was read; the
  // forms with GOOD report only an empty line, the others every failure
  void Read1(Tova__s7* process, TovaAccessVar& L, char& VALUE, char& GOOD);  // BIT
  void Read2(Tova__s7* process, TovaAccessVar& L, char& VALUE);
  void Read3(Tova__s7* process, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds, char& GOOD);  // BIT_VECTOR
  void Read4(Tova__s7* process, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds);
  void Read5(Tova__s7* process, TovaAccessVar& L, char& VALUE, char& GOOD);  // BOOLEAN
  void Read6(Tova__s7* process, TovaAccessVar& L, char& VALUE);
  void Read7(Tova__s7* process, TovaAccessVar& L, char& VALUE, char& GOOD);  // CHARACTER
  void Read8(Tova__s7* process, TovaAccessVar& L, char& VALUE);
  void Read9(Tova__s7* process, TovaAccessVar& L, int& VALUE, char& GOOD);  // INTEGER
  void Read10(Tova__s7* process, TovaAccessVar& L, int& VALUE);
  void Read11(Tova__s7* process, TovaAccessVar& L, double& VALUE, char& GOOD);  // REAL
  void Read12(Tova__s7* process, TovaAccessVar& L, double& VALUE);
  void Read13(Tova__s7* process, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds, char& GOOD);  // STRING
  void Read14(Tova__s7* process, TovaAccessVar& L, char* VALUE, const TovaConstraints* bounds);
  // TIME: a real and a unit name (any case), rounded to the nearest fs.
  void Read15(Tova__s7* process, TovaAccessVar& L, long long& VALUE, char& GOOD);
  void Read16(Tova__s7* process, TovaAccessVar& L, long long& VALUE);

  // ---- WRITE: VALUE's text appended to L, justified in a field of
  // max(FIELD, text length) characters
  void Write1(Tova__s7* process, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);  // BIT
  void Write2(Tova__s7* process, TovaAccessVar& L, const char* VALUE, const TovaConstraints* bounds,
              char JUSTIFIED, int FIELD);                                                    // BIT_VECTOR
  void Write3(Tova__s7* process, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);  // BOOLEAN
  // CHARACTER; NUL appends only the padding.
  void Write4(Tova__s7* process, TovaAccessVar& L, char VALUE, char JUSTIFIED, int FIELD);
  void Write5(Tova__s7* process, TovaAccessVar& L, int VALUE, char JUSTIFIED, int FIELD);  // INTEGER
  // REAL: DIGITS 0 the shortest real literal ("1.0", "0.1"), else fixed
  // point with DIGITS decimals.
  void Write6(Tova__s7* process, TovaAccessVar& L, double VALUE, char JUSTIFIED, int FIELD, int DIGITS);
  // STRING: its characters up to a NUL, padded to max(FIELD, VALUE'length).
  void Write7(Tova__s7* process, TovaAccessVar& L, const char* VALUE, const TovaConstraints* bounds,
              char JUSTIFIED, int FIELD);
  // TIME: VALUE / UNIT as the shortest decimal ("20", "1.5"), padded to
  // FIELD, then " " and the unit's name ("20 ns"). A UNIT that is no unit of
  // TIME reports "invalid UNIT" and appends no name.
  void Write8(Tova__s7* process, TovaAccessVar& L, long long VALUE, char JUSTIFIED, int FIELD, long long UNIT);
};

extern Std_textio* StdTextio;

// A local LINE variable that a message is built on: each write appends
// through WRITE, right-justified in field 0 (so unchanged), and the line is
// freed however the message ends.
class MessageLine {
 public:
  MessageLine(Tova__s7* process, const char* name) : process_(process), var_(name, &StdTextio->Line) {}
  MessageLine(const MessageLine&) = delete;
  MessageLine& operator=(const MessageLine&) = delete;
  ~MessageLine() { var_.deallocate(); }

  MessageLine& string(const char* bytes, const TovaConstraints* b) {
    StdTextio->Write7(process_, var_, bytes, b, Std_textio::Right, 0);
    return *this;
  }
  MessageLine& string(const char* text) {
    TovaConstraints b;
    b.setConstraints(1, static_cast<int>(std::strlen(text)), Tova::To);
    return string(text, &b);
  }
  MessageLine& character(char c) {
    StdTextio->Write4(process_, var_, c, Std_textio::Right, 0);
    return *this;
  }
  MessageLine& integer(int i) {
    StdTextio->Write5(process_, var_, i, Std_textio::Right, 0);
    return *this;
  }
  MessageLine& boolean(char b) {
    StdTextio->Write3(process_, var_, b, Std_textio::Right, 0);
    return *this;
  }
  // DIGITS 0: the shortest real literal.
  MessageLine& real(double v) {
    StdTextio->Write6(process_, var_, v, Std_textio::Right, 0, 0);
    return *this;
  }
  // In ns.
  MessageLine& time(long long t) {
    StdTextio->Write8(process_, var_, t, Std_textio::Right, 0, Std_textio::ns);
    return *this;
  }
  // The line's text as a concatenation operand; a null line is empty.
  const char* bytes() const { return var_.isPointerNull() ? "" : var_.all()->value; }
  const TovaConstraints* bounds() const { return var_.isPointerNull() ? &empty_ : var_.all()->bounds; }
  void deallocate() { var_.deallocate(); }
  void report(char severity) const { globalKernel->report(bytes(), bounds()->length(), severity); }

 private:
  static inline const TovaConstraints empty_{1, 0, Tova::To, 0};
  Tova__s7* process_;
  TovaAccessVar var_;
};
