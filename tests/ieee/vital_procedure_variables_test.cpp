// The variables of the concurrent procedure objects: each class declares
// exactly its procedure's variables, in member order, under their names and
// types, and the few with an initial value start with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "vital_gate_procedures.h"
#include "vital_mux_procedures.h"
#include "vital_procedure_testing.h"

namespace {

using vital_primitives_testing::pkg;
using vital_procedure_testing::defaultMap;
using vital_procedure_testing::defaultZMap;
using P = Ieee_vital_primitives;

// "name:type" of every Tova__s4 inside obj, in member order. Tova__s4 is
// polymorphic, so each variable starts with its vtable pointer, an address
// that no other member of a procedure object holds.
template <class Obj>
std::string variablesOf(const Obj& obj) {
  // The scan casts positions inside obj to Tova__s4, so obj has to be aligned at least as strictly
  // as one. A class that holds a Tova__s4 member meets this by the language's own rules.
  static_assert(alignof(Obj) >= alignof(Tova__s4));
  const Tova__s4 probe;
  std::uintptr_t vptr;
  // The language gives no direct access to the vtable pointer, so its bytes are copied out of a
  // live object. An object of a class derived from Tova__s4 would carry another pointer and be
  // left out of the list.
  std::memcpy(&vptr, static_cast<const void*>(&probe), sizeof vptr);
  const char* bytes = reinterpret_cast<const char*>(&obj);
  std::string list;
  // A member can start only at a multiple of its alignment, so no other offsets are tried. The
  // bound is written as a sum: if Obj were smaller than a Tova__s4, the loop would not run,
  // whereas the unsigned sizeof(Obj) - sizeof(Tova__s4) would wrap round.
  for (std::size_t at = 0; at + sizeof(Tova__s4) <= sizeof(Obj); at += alignof(Tova__s4)) {
    std::uintptr_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    if (word != vptr) continue;
    const auto* v = reinterpret_cast<const Tova__s4*>(bytes + at);
    if (!list.empty()) list += ' ';
    // A variable without a type is listed as "name:?", which matches no row of kDeclarations, so
    // it shows up as a failed comparison and not as a null dereference.
    list += std::string(v->name()) + ':' + (v->type ? v->type->name() : "?");
    // Together with the loop's own step this moves on by exactly sizeof(Tova__s4), so the inside
    // of a variable just listed is not searched. With a size of 64 and an alignment of 8, for
    // example, a find at 16 adds 56 here and 8 in the loop header, giving 80.
    at += sizeof(Tova__s4) - alignof(Tova__s4);
  }
  return list;
}

// The forms whose set declares the variables sized by the actuals get
// Data (1 downto 0), dSel (0 downto 0) and a q of four elements.
const TovaConstraints kData = ieee_testing::bounds(1, 0, -1);
// One select element chooses between the two elements of kData (2^1 = 2), and two data elements
// decode to the four of kQ (2^2 = 4), so the bounds handed to the mux and the decoder fit each
// other.
const TovaConstraints kSel = ieee_testing::bounds(0, 0, -1);
const TovaConstraints kQ = ieee_testing::bounds(3, 0, -1);
// Two times, tr01 and tr10, for each of the two elements of kData make 2 * 2 = 4. The one-element
// kSel needs just the first two.
const long long kDelays[4] = {};
const char* delays() { return reinterpret_cast<const char*>(kDelays); }

// The default for classes that declare their variables on construction, without needing any
// actuals.
template <class Obj>
void noSet(Obj&) {}
template <class Obj>
void setVectorGate(Obj& o) {
  // The object is never executed here, so null will do for the actuals that only execute would
  // work with. The bounds are real because set sizes variables by them.
  o.set(nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 0, &kData, delays(), &kData, defaultMap());
}
void setMux(P::GfQ& o) {
  o.set(nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 0, &kData, nullptr, 0, 0, &kSel, delays(), &kData, delays(),
        &kSel, defaultMap());
}
void setDecoder(P::GhB& o) {
  o.set(nullptr, nullptr, 0, 0, &kQ, nullptr, nullptr, 0, 0, &kData, nullptr, 0, 0, delays(), &kData, delays(),
        defaultMap());
}

// Set is a template argument and not a parameter, so each instantiation has the plain signature
// that Declaration::declared points to.
template <class Obj, void (*Set)(Obj&) = noSet<Obj>>
std::string declared() {
  // The variables' types, such as SchedType, are members of the package object, so it must exist
  // before obj is constructed.
  pkg();
  const auto obj = std::make_unique<Obj>();
  Set(*obj);
  return variablesOf(*obj);
}

struct Declaration {
  const char* procedure;
  // Kept as a function pointer so that filling the table at program start builds neither packages
  // nor procedure objects; that waits until the test calls it.
  std::string (*declared)();
  std::string variables;
};

// The leading space separates it from the list it is appended to. These strings are initialized in
// the order they are written, so each must stay above the ones that use it, and all of them above
// kDeclarations.
const std::string kGateTail = " newvalue:UX01 glitch_data:GlitchDataType new_schd:SchedType dly:TIME glch:TIME";
const std::string kAnd2 = "a_schd:SchedType b_schd:SchedType" + kGateTail;
// Two schedules for each input where the AND family has one: 4 for two inputs, 6 for three and 8
// for four.
const std::string kXor2 = "ab_schd:SchedType bb_schd:SchedType ai_schd:SchedType bi_schd:SchedType" + kGateTail;
const std::string kAnd3 = "a_schd:SchedType b_schd:SchedType c_schd:SchedType" + kGateTail;
const std::string kXor3 =
    "ab_schd:SchedType bb_schd:SchedType cb_schd:SchedType ai_schd:SchedType bi_schd:SchedType ci_schd:SchedType" +
    kGateTail;
const std::string kAnd4 = "a_schd:SchedType b_schd:SchedType c_schd:SchedType d_schd:SchedType" + kGateTail;
const std::string kXor4 =
    "ab_schd:SchedType bb_schd:SchedType cb_schd:SchedType db_schd:SchedType ai_schd:SchedType bi_schd:SchedType "
    "ci_schd:SchedType di_schd:SchedType" +
    kGateTail;
const std::string kVectorTail =
    " newvalue:UX01 glitch_data:GlitchDataType new_schd:SchedType dly:TIME glch:TIME allzerodelay:BOOLEAN";
const std::string kVectorGate = "lastdata:std_logic_vector data_edge:EdgeArray data_schd:SchedArray" + kVectorTail;
const std::string kVectorXor =
    "lastdata:std_logic_vector data_edge:EdgeArray datab_schd:SchedArray datai_schd:SchedArray" + kVectorTail;
// Ends with a space since the rest is appended to it. VitalMUX2 does not share it: its list has no
// lastdata or lastdsel.
const std::string kMuxHead =
    "lastdata:std_logic_vector lastdsel:std_logic_vector newvalue:UX01 glitch_data:GlitchDataType "
    "new_schd:SchedType dly:TIME glch:TIME ";

// Order counts, as the lists are compared as text. VitalINVIF1 and VitalINVIF0 have new_schd
// before glitch_data, the reverse of VitalINV, so their rows cannot be brought into line with the
// others.
const Declaration kDeclarations[] = {
    {"VitalAND2", &declared<P::G6A>, kAnd2},
    {"VitalOR2", &declared<P::G6Q>, kAnd2},
    {"VitalNAND2", &declared<P::G7k>, kAnd2},
    {"VitalNOR2", &declared<P::G7B>, kAnd2},
    {"VitalXOR2", &declared<P::G75>, kXor2},
    {"VitalXNOR2", &declared<P::G7R>, kXor2},
    {"VitalAND3", &declared<P::G8a>, kAnd3},
    {"VitalOR3", &declared<P::G8v>, kAnd3},
    {"VitalNAND3", &declared<P::G98>, kAnd3},
    {"VitalNOR3", &declared<P::G9t>, kAnd3},
    {"VitalXOR3", &declared<P::G8P>, kXor3},
    {"VitalXNOR3", &declared<P::G9M>, kXor3},
    {"VitalAND4", &declared<P::Gaa>, kAnd4},
    {"VitalOR4", &declared<P::Gaz>, kAnd4},
    {"VitalNAND4", &declared<P::Gbk>, kAnd4},
    {"VitalNOR4", &declared<P::GbJ>, kAnd4},
    {"VitalXOR4", &declared<P::GaX>, kXor4},
    {"VitalXNOR4", &declared<P::Gc7>, kXor4},
    {"VitalAND", &declared<P::G1J, setVectorGate<P::G1J>>, kVectorGate},
    {"VitalOR", &declared<P::G1V, setVectorGate<P::G1V>>, kVectorGate},
    {"VitalNAND", &declared<P::G2h, setVectorGate<P::G2h>>, kVectorGate},
    {"VitalNOR", &declared<P::G2u, setVectorGate<P::G2u>>, kVectorGate},
    {"VitalXOR", &declared<P::G26, setVectorGate<P::G26>>, kVectorXor},
    {"VitalXNOR", &declared<P::G2F, setVectorGate<P::G2F>>, kVectorXor},
    {"VitalBUF", &declared<P::GcW>, "newvalue:UX01 glitch_data:GlitchDataType dly:TIME glch:TIME"},
    {"VitalINV", &declared<P::Geh>,
     "newvalue:UX01 glitch_data:GlitchDataType new_schd:SchedType dly:TIME glch:TIME"},
    {"VitalIDENT", &declared<P::GdD>, "newvalue:UX01Z glitch_data:GlitchDataType dly:TIME glch:TIME"},
    {"VitalBUFIF1", &declared<P::Gds>,
     "newvalue:UX01Z glitch_data:GlitchDataType d_schd:SchedType e1_schd:SchedType e0_schd:SchedType dly:TIME "
     "glch:TIME"},
    {"VitalBUFIF0", &declared<P::Gdb>,
     "newvalue:UX01Z glitch_data:GlitchDataType d_schd:SchedType e1_schd:SchedType e0_schd:SchedType "
     "ne1_schd:SchedType ne0_schd:SchedType dly:TIME glch:TIME"},
    {"VitalINVIF1", &declared<P::GeN>,
     "newvalue:UX01Z new_schd:SchedType glitch_data:GlitchDataType d_schd:SchedType e1_schd:SchedType "
     "e0_schd:SchedType dly:TIME glch:TIME"},
    {"VitalINVIF0", &declared<P::Gey>,
     "newvalue:UX01Z new_schd:SchedType glitch_data:GlitchDataType d_schd:SchedType e1_schd:SchedType "
     "e0_schd:SchedType ne1_schd:SchedType ne0_schd:SchedType dly:TIME glch:TIME"},
    {"VitalMUX2", &declared<P::Gg9>,
     "newvalue:UX01 glitch_data:GlitchDataType new_schd:SchedType dly:TIME glch:TIME d1_schd:SchedType "
     "d0_schd:SchedType dsel_bschd:SchedType dsel_ischd:SchedType d1_edge:EdgeType d0_edge:EdgeType "
     "dsel_edge:EdgeType"},
    {"VitalMUX4", &declared<P::Ggq>,
     kMuxHead + "data_schd:SchedArray4 data_edge:EdgeArray4 dsel_edge:EdgeArray2 dsel_bschd:SchedArray2 "
                "dsel_ischd:SchedArray2 allzerodelay:BOOLEAN"},
    {"VitalMUX8", &declared<P::GgF>,
     kMuxHead + "data_schd:SchedArray8 data_edge:EdgeArray8 dsel_edge:EdgeArray3 dsel_bschd:SchedArray3 "
                "dsel_ischd:SchedArray3 allzerodelay:BOOLEAN"},
    {"VitalMUX", &declared<P::GfQ, setMux>,
     kMuxHead + "data_schd:SchedArray data_edge:EdgeArray dsel_edge:EdgeArray dsel_bschd:SchedArray "
                "dsel_ischd:SchedArray allzerodelay:BOOLEAN"},
    {"VitalDECODER2", &declared<P::GhR>,
     "newvalue:std_logic_vector2 glitch_data:GlitchArray2 new_schd:SchedArray2 dly:TimeArray2 glch:TimeArray2 "
     "enable_schd:SchedType data_bschd:SchedType data_ischd:SchedType"},
    {"VitalDECODER4", &declared<P::Gi6>,
     "lastdata:std_logic_vector newvalue:std_logic_vector4 glitch_data:GlitchArray4 new_schd:SchedArray4 "
     "dly:TimeArray4 glch:TimeArray4 enable_schd:SchedType enable_edge:EdgeType data_edge:EdgeArray2 "
     "data_bschd:SchedArray2 data_ischd:SchedArray2 allzerodelay:BOOLEAN"},
    {"VitalDECODER8", &declared<P::Gim>,
     "lastdata:std_logic_vector newvalue:std_logic_vector8 glitch_data:GlitchArray8 new_schd:SchedArray8 "
     "dly:TimeArray8 glch:TimeArray8 enable_schd:SchedType enable_edge:EdgeType data_edge:EdgeArray3 "
     "data_bschd:SchedArray3 data_ischd:SchedArray3 allzerodelay:BOOLEAN"},
    {"VitalDECODER", &declared<P::GhB, setDecoder>,
     "lastdata:std_logic_vector newvalue:std_logic_vector glitch_data:GlitchDataArrayType new_schd:SchedArray "
     "dly:VitalTimeArray glch:VitalTimeArray enable_schd:SchedType enable_edge:EdgeType data_edge:EdgeArray "
     "data_bschd:SchedArray data_ischd:SchedArray allzerodelay:BOOLEAN"},
};

TEST(VitalProcedureVariables, EachClassDeclaresItsProceduresVariablesInOrder) {
  // EXPECT and not ASSERT, so one mismatch does not hide the procedures after it. Bounds are not
  // part of the text and are not compared.
  for (const Declaration& d : kDeclarations) EXPECT_EQ(d.declared(), d.variables) << d.procedure;
}

// The explicit length keeps zero bytes, so comparisons cover the whole value.
std::string bytesOf(const Tova__s4& v) { return std::string(v.value, static_cast<std::size_t>(v.byteSize)); }

TEST(VitalProcedureVariables, InitialValues) {
  Ieee_vital_primitives& p = pkg();
  const std::string defsched = bytesOf(p.defschedtype);
  const auto invif0 = std::make_unique<P::Gey>();
  EXPECT_EQ(bytesOf(invif0->ne1_schd), defsched);
  EXPECT_EQ(bytesOf(invif0->ne0_schd), defsched);
  // set starts them at defschedtype again.
  std::memset(invif0->ne1_schd.value, 0, 40);
  // Wiping both removes what the constructor left; otherwise the comparisons after set would pass
  // even if set did not touch them.
  std::memset(invif0->ne0_schd.value, 0, 40);
  // newvalue is a UX01Z here, hence the Z map, where the gates with a UX01 result take defaultMap.
  invif0->set(nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 0, nullptr, 0, 0, delays(), delays(),
              defaultZMap());
  EXPECT_EQ(bytesOf(invif0->ne1_schd), defsched);
  EXPECT_EQ(bytesOf(invif0->ne0_schd), defsched);
  // VitalBUFIF0's inverted schedules and the wider decoders' enable
  // schedule start at the type's default, VitalDECODER2's at defschedtype.
  const auto bufif0 = std::make_unique<P::Gdb>();
  // A variable made from the type alone, with no initial value, shows what the type's default
  // looks like.
  const Tova__s4 schedDefault("d", &p.SchedType, nullptr, false);
  EXPECT_EQ(bytesOf(bufif0->ne1_schd), bytesOf(schedDefault));
  // The two starting values must differ, or the comparisons around this line could not tell which
  // one a schedule began with.
  EXPECT_NE(bytesOf(schedDefault), defsched);
  EXPECT_EQ(bytesOf(std::make_unique<P::GhR>()->enable_schd), defsched);
  EXPECT_EQ(bytesOf(std::make_unique<P::Gi6>()->enable_schd), bytesOf(schedDefault));
  // VitalIDENT's two-element subtype.
  const auto ident = std::make_unique<P::GdD>();
  // v2 is a type object and not a variable, which is why VitalIDENT's row in kDeclarations does
  // not list it.
  EXPECT_STREQ(ident->v2.name(), "v2");
  EXPECT_EQ(ident->v2.base(), &IeeeStd_logic_1164->std_logic_vector);
  const TovaConstraints* b = ident->v2.constraints(1);
  // ASSERT, because the lines below dereference b.
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->left, 0);
  EXPECT_EQ(b->right, 1);
  EXPECT_EQ(b->direction, Tova::To);
}

}  // namespace
