// IEEE VITAL_Primitives: the table symbol and table types, the schedule and
// glitch records, the package body's tables and messages, the utilities,
// schedule algebra and primitive functions, the truth and state tables, and
// the concurrent procedures as resumable objects (nested classes, each
// defined in a header of its own).
#pragma once

#include <memory>

#include "tova.h"

class Ieee_vital_primitives : public Tova__s6 {
 public:
  explicit Ieee_vital_primitives(const TovaString& instanceName);
  ~Ieee_vital_primitives() override;

  // ---- package header: symbol subtypes, table types, default delays
  TovaEnumType VitalTruthSymbolType;
  TovaEnumType VitalStateSymbolType;
  TovaArrayType VitalTruthTableTypeSub1;
  TovaArrayType VitalTruthTableType;
  TovaArrayType VitalStateTableTypeSub1;
  TovaArrayType VitalStateTableType;
  Tova__s4 vitaldefdelay01;
  Tova__s4 vitaldefdelay01z;

  // ---- package body: glitch mode, edges and their tables
  TovaArrayType VitalTimeArray;
  TovaEnumType VitalGlitchModeType;
  Tova__s4 primglitchmode;
  TovaEnumType EdgeType;
  TovaArrayType EdgeArray;
  TovaArrayType EdgeX1TableBase;
  TovaArrayType EdgeX1Table;
  TovaArrayType EdgeX2TableBase;
  TovaArrayType EdgeX2Table;
  TovaArrayType EdgeX2TableSub1;
  TovaArrayType EdgeX3TableBase;
  TovaArrayType EdgeX3Table;
  TovaArrayType EdgeX3TableSub2;
  // Row elements without a name of their own; each is built just before
  // the descriptor that uses it and outlives it.
  std::unique_ptr<TovaArrayType> edgeX3Row;
  TovaArrayType EdgeX3TableSub1;
  TovaArrayType EdgeX4TableBase;
  TovaArrayType EdgeX4Table;
  TovaArrayType EdgeX4TableSub3;
  std::unique_ptr<TovaArrayType> edgeX4Row3;
  TovaArrayType EdgeX4TableSub2;
  std::unique_ptr<TovaArrayType> edgeX4Row2;
  TovaArrayType EdgeX4TableSub1;
  TovaArrayType LogicToEdgeTBase;
  TovaArrayType LogicToEdgeT;
  TovaArrayType LogicToEdgeTSub1;
  TovaArrayType LogicToLevelTBase;
  TovaArrayType LogicToLevelT;

  // ---- glitch records and delay schedules
  TovaRecordType GlitchDataType;
  TovaArrayType GlitchDataArrayType;
  TovaRecordType SchedType;
  TovaArrayType SchedArray;
  Tova__s4 defschedtype;
  Tova__s4 defschedand;
  TovaArrayType SchedArray2;
  TovaArrayType SchedArray3;
  TovaArrayType SchedArray4;
  TovaArrayType SchedArray8;
  TovaArrayType TimeArray2;
  TovaArrayType TimeArray3;
  TovaArrayType TimeArray4;
  TovaArrayType TimeArray8;
  TovaArrayType GlitchArray2;
  TovaArrayType GlitchArray3;
  TovaArrayType GlitchArray4;
  TovaArrayType GlitchArray8;
  TovaArrayType EdgeArray2;
  TovaArrayType EdgeArray3;
  TovaArrayType EdgeArray4;
  TovaArrayType EdgeArray8;
  Tova__s4 defschedarray2;

  // ---- logic tables
  TovaArrayType stdlogic_tableBase;
  TovaArrayType stdlogic_table;
  TovaArrayType stdlogic_tableSub1;
  Tova__s4 initialedge;
  Tova__s4 logictoedge;
  Tova__s4 logictolevel;
  Tova__s4 bufif0_table;
  Tova__s4 bufif1_table;
  Tova__s4 invif0_table;
  Tova__s4 invif1_table;

  // ---- truth and state table symbols: characters, output maps, validity
  // and matching
  TovaArrayType To_StateCharTypeBase;
  TovaArrayType To_StateCharType;
  Tova__s4 to_statechar;
  TovaArrayType To_TruthCharTypeBase;
  TovaArrayType To_TruthCharType;
  Tova__s4 to_truthchar;
  TovaArrayType TruthTableOutMapTypeBase;
  TovaArrayType TruthTableOutMapType;
  Tova__s4 truthtableoutmap;
  TovaArrayType StateTableOutMapTypeBase;
  TovaArrayType StateTableOutMapType;
  Tova__s4 statetableoutmap;
  TovaBitVectorType ValidTruthTableInputTypeBase;
  TovaBitVectorType ValidTruthTableInputType;
  Tova__s4 validtruthtableinput;
  TovaArrayType TruthTableMatchTypeBase;
  TovaArrayType TruthTableMatchType;
  TovaBitVectorType TruthTableMatchTypeSub1;
  Tova__s4 truthtablematch;
  TovaBitVectorType ValidStateTableInputTypeBase;
  TovaBitVectorType ValidStateTableInputType;
  Tova__s4 validstatetableinput;
  Tova__s4 validstatetablestate;
  TovaArrayType StateTableMatchTypeBase;
  TovaArrayType StateTableMatchType;
  TovaBitVectorType StateTableMatchTypeSub2;
  std::unique_ptr<TovaBitVectorType> stateTableMatchRow;
  TovaArrayType StateTableMatchTypeSub1;
  Tova__s4 statetablematch;

  // ---- conversions and messages
  TovaArrayType Logic_UX01Z_TableBase;
  TovaArrayType Logic_UX01Z_Table;
  Tova__s4 cvt_to_ux01z;
  TovaArrayType LogicCvtTableTypeBase;
  TovaArrayType LogicCvtTableType;
  Tova__s4 logiccvttable;
  TovaEnumType VitalErrorType;
  TovaArrayType VitalErrorSeverityTypeBase;
  TovaArrayType VitalErrorSeverityType;
  Tova__s4 vitalerrorseverity;
  Tova__s4 msgnegdel;
  Tova__s4 msginpsym;
  Tova__s4 msgoutsym;
  Tova__s4 msgstasym;
  Tova__s4 msgvctlng;
  Tova__s4 msgtabwidsml;
  Tova__s4 msgtabwidlrg;
  Tova__s4 msgtabressml;
  Tova__s4 msgtabreslrg;
  Tova__s4 msgunknown;

  // ---- utilities (vital_primitives_utilities.cpp)
  // Minimum and Maximum of INTEGER and TIME, GlitchMinTime.
  int Fjq(int a, int b);
  long long FjF(long long a, long long b);
  int FjW(int a, int b);
  long long Fkb(long long a, long long b);
  long long Fkt(long long time1, long long time2);
  // VitalMessage; VitalError with no Info, a STRING Info, a CHARACTER Info.
  char* FnP(TovaConstraints* out, char errorId);
  void FpG(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId);
  void FpZ(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId,
           const char* info, const TovaConstraints* infoBounds);
  void Fqi(Tova__s7* process, const char* routine, const TovaConstraints* routineBounds, char errorId, char info);
  // ReportGlitch.
  void FqR(Tova__s7* process, const char* glitchRoutine, const TovaConstraints* glitchRoutineBounds,
           const char* outSignalName, const TovaConstraints* outSignalNameBounds, long long preemptedTime,
           char preemptedValue, long long newTime, char newValue, int index, char isArraySignal, char msgSeverity);
  // VitalGlitchOnEvent on a std_logic and on a std_logic_vector output.
  void FsY(Tova__s7* process, Tova__s1* outSignal, int outFirst, int outSecond, Tova__s2* outDriver,
           const char* outSignalName, const TovaConstraints* outSignalNameBounds, char* glitchData, char newValue,
           long long newDelay, char glitchMode, long long glitchDelay, char msgSeverity);
  void FvQ(Tova__s7* process, Tova__s1* outSignal, int outFirst, int outSecond, const TovaConstraints* outBounds,
           Tova__s2* outDriver, const char* outSignalName, const TovaConstraints* outSignalNameBounds,
           char* glitchData, const TovaConstraints* glitchDataBounds, const char* newValue,
           const TovaConstraints* newValueBounds, const char* newDelay, const TovaConstraints* newDelayBounds,
           char glitchMode, const char* glitchDelay, const TovaConstraints* glitchDelayBounds, char msgSeverity);
  // TruthOutputX01Z, StateOutputX01Z, StateMatch, StateTableLookUp.
  void FAG(Tova__s7* process, char tableOut, char& retVal, char& err);
  void FBb(Tova__s7* process, char tableOut, char prevOut, char& retVal, char& err);
  void FBR(Tova__s7* process, char symbol, char in, char inPrev, char stateColumn, char& err, char& match);
  char* FCK(TovaConstraints* out, const char* stateTable, const TovaConstraints* stateTableBounds,
            const char* dataIn, const TovaConstraints* dataInBounds, const char* prevDataIn,
            const TovaConstraints* prevDataInBounds, int numStates, const char* prevOutput,
            const TovaConstraints* prevOutputBounds);
  // To_UX01Z; GetEdge of a signal and of a vector signal; ToEdge.
  char FFL(char s);
  char FFW(Tova__s1* s, int first, int second);
  void FGh(Tova__s7* process, Tova__s1* s, int first, int second, const TovaConstraints* sBounds, char* lastS,
           const TovaConstraints* lastSBounds, char* edge, const TovaConstraints* edgeBounds);
  char FHn(char value);
  // CurValue of a glitch record and of a glitch array; VitalSame.
  char FHy(const char* glitchData);
  char* FHW(TovaConstraints* out, const char* glitchData, const TovaConstraints* glitchDataBounds);
  char FIH(char a, char b);

  // ---- delay-schedule algebra (vital_primitives_schedules.cpp)
  // BufPath, InvPath (scalar and array), BufEnab, InvEnab.
  void FJ5(Tova__s7* process, char* schd, char iedg, const char* tpd);
  void FKG(Tova__s7* process, char* schd, const TovaConstraints* schdBounds, const char* iedg,
           const TovaConstraints* iedgBounds, const char* tpd, const TovaConstraints* tpdBounds);
  void FMP(Tova__s7* process, char* schd, char iedg, const char* tpd);
  void FPn(Tova__s7* process, char* schd, const TovaConstraints* schdBounds, const char* iedg,
           const TovaConstraints* iedgBounds, const char* tpd, const TovaConstraints* tpdBounds);
  void FRy(Tova__s7* process, char* schd1, char* schd0, char iedg, const char* tpd);
  void FUe(Tova__s7* process, char* schd1, char* schd0, char iedg, const char* tpd);
  // GetSchedDelay: two-state scalar, vector, three-state.
  void FWY(Tova__s7* process, long long& newDelay, long long& glchDelay, char newValue, char curValue,
           const char* outSched);
  void FXZ(Tova__s7* process, char* newDelay, const TovaConstraints* newDelayBounds, char* glchDelay,
           const TovaConstraints* glchDelayBounds, const char* newValue, const TovaConstraints* newValueBounds,
           const char* curValue, const TovaConstraints* curValueBounds, const char* outSched,
           const TovaConstraints* outSchedBounds);
  void F100(Tova__s7* process, long long& newDelay, long long& glchDelay, char newValue, char curValue,
            const char* outSched, const char* enSched1, const char* enSched0);
  // "not", "and", "or", "nand", "nor" of schedules.
  char* F144(const char* s);
  char* F14y(const char* a, const char* b);
  char* F15m(const char* a, const char* b);
  char* F16a(const char* a, const char* b);
  char* F16Z(const char* a, const char* b);
  // Exclusive or and nor of two, three, four and any number of inputs.
  char* F17S(const char* ab, const char* ai, const char* bb, const char* bi);
  char* F19r(const char* ab, const char* ai, const char* bb, const char* bi);
  char* F1b3(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci);
  char* F1bD(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci);
  char* F1cg(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci,
             const char* db, const char* di);
  char* F1d5(const char* ab, const char* ai, const char* bb, const char* bi, const char* cb, const char* ci,
             const char* db, const char* di);
  char* F1dH(const char* sb, const TovaConstraints* sbBounds, const char* si, const TovaConstraints* siBounds);
  char* F1eQ(const char* sb, const TovaConstraints* sbBounds, const char* si, const TovaConstraints* siBounds);
  // Multiplexers: MUX2, MUX4, MUX8, VInterMux, MUX.
  char* F1g2(const char* d1, const char* d0, const char* sb, const char* si);
  char* F1gt(const char* data, const char* sb, const char* si);
  char* F1hq(const char* data, const char* sb, const char* si);
  char* F1ir(const char* data, const TovaConstraints* dataBounds, const char* sb, const TovaConstraints* sbBounds,
             const char* si, const TovaConstraints* siBounds);
  char* F1kB(const char* data, const TovaConstraints* dataBounds, const char* sb, const TovaConstraints* sbBounds,
             const char* si, const TovaConstraints* siBounds);
  // Decoders: DECODER2, DECODER4, DECODER8, DECODER.
  char* F1n2(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable);
  char* F1nx(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable);
  char* F1pN(TovaConstraints* out, const char* dataB, const char* dataI, const char* enable);
  char* F1sU(TovaConstraints* out, const char* dataB, const TovaConstraints* dataBBounds, const char* dataI,
             const TovaConstraints* dataIBounds, const char* enable);

  // ---- primitive functions (vital_primitives_functions.cpp); maps pass
  // as their bytes alone
  // AND, OR, XOR, NAND, NOR, XNOR of a vector.
  char GQ(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  char GY(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  char G16(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  char G1e(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  char G1n(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  char G1w(const char* data, const TovaConstraints* dataBounds, const char* resultMap);
  // The same six of two, three and four inputs.
  char G2Q(char a, char b, const char* resultMap);
  char G30(char a, char b, const char* resultMap);
  char G3a(char a, char b, const char* resultMap);
  char G3k(char a, char b, const char* resultMap);
  char G3w(char a, char b, const char* resultMap);
  char G3G(char a, char b, const char* resultMap);
  char G3T(char a, char b, char c, const char* resultMap);
  char G45(char a, char b, char c, const char* resultMap);
  char G4h(char a, char b, char c, const char* resultMap);
  char G4v(char a, char b, char c, const char* resultMap);
  char G4H(char a, char b, char c, const char* resultMap);
  char G4U(char a, char b, char c, const char* resultMap);
  char G58(char a, char b, char c, char d, const char* resultMap);
  char G5n(char a, char b, char c, char d, const char* resultMap);
  char G5C(char a, char b, char c, char d, const char* resultMap);
  char G5R(char a, char b, char c, char d, const char* resultMap);
  char G65(char a, char b, char c, char d, const char* resultMap);
  char G6j(char a, char b, char c, char d, const char* resultMap);
  // BUF, BUFIF0, BUFIF1, IDENT, INV, INVIF0, INVIF1.
  char Gcf(char data, const char* resultMap);
  char Gcs(char data, char enable, const char* resultZMap);
  char GcC(char data, char enable, const char* resultZMap);
  char GcK(char data, const char* resultZMap);
  char GdL(char data, const char* resultMap);
  char GdW(char data, char enable, const char* resultZMap);
  char Ge6(char data, char enable, const char* resultZMap);
  // MUX2, MUX4, MUX8, MUX and its value form of VInterMux.
  char Gfa(char data1, char data0, char dSelect, const char* resultMap);
  char Gfn(const char* data, const char* dSelect, const char* resultMap);
  char GfA(const char* data, const char* dSelect, const char* resultMap);
  char GeY(const char* data, const TovaConstraints* dataBounds, const char* dSelect,
           const TovaConstraints* dSelectBounds, const char* resultMap);
  char F1M5(const char* data, const TovaConstraints* dataBounds, const char* dSelect,
            const TovaConstraints* dSelectBounds);
  // DECODER2, DECODER4, DECODER8 (fixed-length results), DECODER.
  char* Gh0(char data, char enable, const char* resultMap);
  char* Gha(const char* data, char enable, const char* resultMap);
  char* Ghk(const char* data, char enable, const char* resultMap);
  char* GgQ(TovaConstraints* out, const char* data, const TovaConstraints* dataBounds, char enable,
            const char* resultMap);

  // ---- truth and state tables, resolution (vital_primitives_tables.cpp);
  // a table passes its bytes and its two bounds records
  char* Giw(TovaConstraints* out, const char* truthTable, const TovaConstraints* truthTableBounds,
            const char* dataIn, const TovaConstraints* dataInBounds);
  char GiE(const char* truthTable, const TovaConstraints* truthTableBounds, const char* dataIn,
           const TovaConstraints* dataInBounds);
  void GiN(Tova__s7* process, Tova__s1* result, int resultFirst, int resultSecond,
           const TovaConstraints* resultBounds, Tova__s2* resultDriver, const char* truthTable,
           const TovaConstraints* truthTableBounds, Tova__s1* dataIn, int dataInFirst, int dataInSecond,
           const TovaConstraints* dataInBounds);
  void GiY(Tova__s7* process, Tova__s1* result, int resultFirst, int resultSecond, Tova__s2* resultDriver,
           const char* truthTable, const TovaConstraints* truthTableBounds, Tova__s1* dataIn, int dataInFirst,
           int dataInSecond, const TovaConstraints* dataInBounds);
  void Gjd(Tova__s7* process, char* result, const TovaConstraints* resultBounds, char* previousDataIn,
           const TovaConstraints* previousDataInBounds, const char* stateTable,
           const TovaConstraints* stateTableBounds, const char* dataIn, const TovaConstraints* dataInBounds,
           int numStates);
  void Gjq(Tova__s7* process, char& result, char* previousDataIn, const TovaConstraints* previousDataInBounds,
           const char* stateTable, const TovaConstraints* stateTableBounds, const char* dataIn,
           const TovaConstraints* dataInBounds);
  void GjS(Tova__s7* process, Tova__s1* q, int qFirst, int qSecond, Tova__s2* qDriver, Tova__s1* data,
           int dataFirst, int dataSecond, const TovaConstraints* dataBounds);

  // ---- the concurrent procedures as resumable objects: VitalStateTable on
  // signals (vector and std_logic result), then the gates, buffers,
  // multiplexers and decoders; each class is defined in a header of its own
  class GjB;
  class GjK;
  // VitalAND2, OR2, NAND2, NOR2, XOR2, XNOR2, the same of three and of four
  // inputs (vital_gate_procedures.h).
  class G6A;
  class G6Q;
  class G7k;
  class G7B;
  class G75;
  class G7R;
  class G8a;
  class G8v;
  class G98;
  class G9t;
  class G8P;
  class G9M;
  class Gaa;
  class Gaz;
  class Gbk;
  class GbJ;
  class GaX;
  class Gc7;
  // VitalBUF, INV, IDENT; BUFIF1, BUFIF0, INVIF1, INVIF0; AND, OR, NAND,
  // NOR, XOR, XNOR over a vector (vital_buffer_procedures.h).
  class GcW;
  class Geh;
  class GdD;
  class Gds;
  class Gdb;
  class GeN;
  class Gey;
  class G1J;
  class G1V;
  class G2h;
  class G2u;
  class G26;
  class G2F;
  // VitalMUX2, MUX4, MUX8, MUX; DECODER2, DECODER4, DECODER8, DECODER
  // (vital_mux_procedures.h).
  class Gg9;
  class Ggq;
  class GgF;
  class GfQ;
  class GhR;
  class Gi6;
  class Gim;
  class GhB;
};

extern Ieee_vital_primitives* IeeeVital_primitives;
