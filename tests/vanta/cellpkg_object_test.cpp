// Cellpkg's package object: its region, its members in declaration order,
// and a construction that fails part way.
#include <new>
#include <string>

#include "cellpkg_state_tables.h"
#include "cellpkg_testing.h"
#include "failing_allocation.h"
#include "scheduler.h"

namespace {

using namespace cellpkg_testing;

// Checks the one shared package object that cellpkg() builds on first use, together with the
// packages it stands on, and returns again on later calls. The tests go from the region's names
// through types, symbol constants and state tables to the memory layout, comparing types by
// address, so a copy with the same name would not pass. The last test builds a second package
// through its own pointer and makes allocations fail during construction. It leaves the shared
// object and the scheduler's region list as they were.
TEST(CellpkgObject, RegionIsThePackageCellpkg) {
  Vanta_cellpkg* p = cellpkg();
  EXPECT_EQ(p->name(), "Cellpkg");
  EXPECT_EQ(p->unitName(), "CELLPKG");
  EXPECT_EQ(p->archName(), "");
  EXPECT_EQ(p->location(), "");
  EXPECT_EQ(p->kind(), Tova::PackageBlk);
  EXPECT_TRUE(p->generics().empty());
  EXPECT_TRUE(p->signals().empty());
}

TEST(CellpkgObject, RecordAndEnumerationTypes) {
  Vanta_cellpkg* p = cellpkg();
  const TovaRecordType& r = p->OtherGenericsType;
  EXPECT_STREQ(r.name(), "OtherGenericsType");
  ASSERT_EQ(r.fieldCount(), 2);
  EXPECT_STREQ(r.field(0).name, "BooleanVal");
  EXPECT_EQ(r.field(0).type, TovaStandardPkg::Boolean);
  EXPECT_STREQ(r.field(1).name, "IntegerVal");
  EXPECT_EQ(r.field(1).type, TovaStandardPkg::Integer);
  // The integer begins at byte 4 and not directly after the Boolean, so code that addresses the
  // field by offset depends on this number.
  EXPECT_EQ(r.field(1).offset, 4);

  const TovaEnumType& e = p->memory_collision_type;
  EXPECT_STREQ(e.name(), "memory_collision_type");
  ASSERT_EQ(e.literalCount(), 3);
  EXPECT_STREQ(e.literal(0), "read_a_write_b");
  EXPECT_STREQ(e.literal(1), "read_b_write_a");
  EXPECT_STREQ(e.literal(2), "write_a_write_b");
}

TEST(CellpkgObject, ArrayTypesOfStdLogicIndexedByNatural) {
  Vanta_cellpkg* p = cellpkg();
  const TovaType* sl = &IeeeStd_logic_1164->std_logic;
  // A type with n dimensions holds std_logic directly, while its Sub types peel off one dimension
  // each. For std_logic_vector3 the table expects 3 dimensions of std_logic, but Sub1 is one
  // dimension of Sub2, and Sub2 is one dimension of std_logic.
  struct Case {
    const TovaArrayType& type;
    const char* name;
    int dims;
    const TovaType* element;
  } cases[] = {
      {p->std_logic_vector1, "std_logic_vector1", 1, sl},
      {p->std_logic_vector2Sub1, "std_logic_vector2Sub1", 1, sl},
      {p->std_logic_vector2, "std_logic_vector2", 2, sl},
      {p->std_logic_vector3Sub2, "std_logic_vector3Sub2", 1, sl},
      {p->std_logic_vector3Sub1, "std_logic_vector3Sub1", 1, &p->std_logic_vector3Sub2},
      {p->std_logic_vector3, "std_logic_vector3", 3, sl},
      {p->std_logic_vector4Sub3, "std_logic_vector4Sub3", 1, sl},
      {p->std_logic_vector4Sub2, "std_logic_vector4Sub2", 1, &p->std_logic_vector4Sub3},
      {p->std_logic_vector4Sub1, "std_logic_vector4Sub1", 1, &p->std_logic_vector4Sub2},
      {p->std_logic_vector4, "std_logic_vector4", 4, sl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.type.name(), c.name);
    EXPECT_EQ(c.type.dims(), c.dims);
    EXPECT_FALSE(c.type.isConstrained());
    EXPECT_EQ(c.type.elementType(), c.element);
    // Dimensions count from 1, so std_logic_vector4 is asked for index types 1 to 4.
    for (int d = 1; d <= c.dims; ++d) EXPECT_EQ(c.type.indexType(d), TovaStandardPkg::Natural) << d;
  }
}

TEST(CellpkgObject, TableSymbolConstants) {
  Vanta_cellpkg* p = cellpkg();
  struct Case {
    const Tova__s4& constant;
    const char* name;
    char symbol;
  } cases[] = {
      {p->l, "l", '0'}, {p->h, "h", '1'}, {p->x, "x", '-'}, {p->s, "s", 'S'},
      {p->r, "r", '/'}, {p->u, "u", 'X'}, {p->v, "v", 'B'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.constant.name(), c.name);
    EXPECT_EQ(c.constant.type, &IeeeVital_timing->VitalTableSymbolType);
    // Stops here on a wrong size, because the next check reads the first byte.
    ASSERT_EQ(c.constant.byteSize, 1);
    EXPECT_EQ(c.constant.value[0], vital_primitives_testing::symbol(c.symbol));
  }
  // The loop gets its expected positions from a helper. These two lines pin '/' to 0 and 'B' to 20
  // as plain numbers, so an error shared by the helper and the package still shows.
  EXPECT_EQ(p->r.value[0], 0);
  EXPECT_EQ(p->v.value[0], 20);
}

TEST(CellpkgObject, StateTableOneHoldsItsRowsWithBothRangesFromZero) {
  const Tova__s4& t = cellpkg()->state_table_01;
  EXPECT_STREQ(t.name(), "state_table_01");
  EXPECT_EQ(t.type, &IeeeVital_primitives->VitalStateTableType);
  // Four rows of five, as positions in the symbol type: 17 is '0', 18 is '1', 19 is '-' and 22 is
  // 'S'. The first five bytes, 17 17 18 19 17, are therefore the row 0 0 1 - 0.
  const char expected[] = {17, 17, 18, 19, 17, 17, 18, 18, 19, 18, 18, 19, 19, 19, 22, 19, 19, 17, 19, 22};
  ASSERT_EQ(t.byteSize, 20);
  EXPECT_EQ(std::string(t.value, 20), std::string(expected, 20));
  ASSERT_NE(t.bounds, nullptr);
  EXPECT_EQ(t.bounds[0].left, 0);
  EXPECT_EQ(t.bounds[0].right, 3);
  EXPECT_EQ(t.bounds[0].direction, Tova::To);
  EXPECT_EQ(t.bounds[1].left, 0);
  EXPECT_EQ(t.bounds[1].right, 4);
  EXPECT_EQ(t.bounds[1].direction, Tova::To);
}

TEST(CellpkgObject, EveryStateTableHoldsItsData) {
  Vanta_cellpkg* p = cellpkg();
  for (const cellpkg_state_tables::StateTable& d : cellpkg_state_tables::kStateTables) {
    SCOPED_TRACE(d.name);
    // The data names its constant by a member pointer, so one loop reaches every table of the
    // object.
    const Tova__s4& t = p->*d.member;
    EXPECT_STREQ(t.name(), d.name);
    EXPECT_EQ(t.type, &IeeeVital_primitives->VitalStateTableType);
    // Guards the comparison below, which reads this many bytes from both sides. A table of 4 rows
    // and 5 columns must have 20.
    ASSERT_EQ(t.byteSize, d.rows * d.columns);
    EXPECT_EQ(std::string(t.value, static_cast<std::size_t>(t.byteSize)),
              std::string(d.symbols, static_cast<std::size_t>(t.byteSize)));
    EXPECT_EQ(t.bounds[0].left, 0);
    EXPECT_EQ(t.bounds[0].right, d.rows - 1);
    EXPECT_EQ(t.bounds[1].left, 0);
    EXPECT_EQ(t.bounds[1].right, d.columns - 1);
  }
}

// Members are destroyed in the reverse of the order they are laid out in.
TEST(CellpkgObject, MembersLaidOutInDeclarationOrder) {
  Vanta_cellpkg* p = cellpkg();
  // Ends with state_table_01, which is also the first entry of the table data, so this loop and
  // the next one form one unbroken chain.
  const void* order[] = {
      &p->OtherGenericsType,
      &p->memory_collision_type,
      &p->std_logic_vector1,
      &p->std_logic_vector2Sub1,
      &p->std_logic_vector2,
      &p->std_logic_vector3Sub2,
      &p->std_logic_vector3Sub1,
      &p->std_logic_vector3,
      &p->std_logic_vector4Sub3,
      &p->std_logic_vector4Sub2,
      &p->std_logic_vector4Sub1,
      &p->std_logic_vector4,
      &p->l,
      &p->h,
      &p->x,
      &p->s,
      &p->r,
      &p->u,
      &p->v,
      &p->state_table_01,
  };
  for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  const auto& tables = cellpkg_state_tables::kStateTables;
  for (int i = 1; i < cellpkg_state_tables::kCount; ++i)
    EXPECT_LT(&(p->*tables[i - 1].member), &(p->*tables[i].member)) << tables[i].name;
}

// Receives the second package. Being separate from the shared pointer, it lets construction fail
// without touching the object other tests use.
Vanta_cellpkg* Attempt = nullptr;

// Every allocation of the construction in turn fails: each failure leaves
// no object, no registered region and (under the sanitizer) no leak.
TEST(CellpkgObject, FailedConstructionUnwindsWhatItBuilt) {
  // Builds the shared packages first, so that only the second package's own allocations can fail
  // and the region count taken next stays a valid baseline.
  cellpkg();
  const std::size_t regions = TovaScheduler::instance().regions().size();
  long long n = 1;
  // Each pass fails a later allocation, and the first pass without a failure ends the loop. With
  // 10 allocations, passes 1 to 10 throw and pass 11 succeeds.
  for (;; ++n) {
    failAllocation(n);
    bool threw = false;
    try {
      tovaConstructPackage<Vanta_cellpkg, Attempt>("Cellpkg");
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = allocationFailed();
    // The two must agree: a failure that was swallowed, or an exception without an injected
    // failure, is an error.
    EXPECT_EQ(threw, failed) << n;
    if (!failed) break;
    EXPECT_EQ(Attempt, nullptr) << n;
    EXPECT_EQ(TovaScheduler::instance().regions().size(), regions) << n;
  }
  // Shows that at least one pass really failed, as a loop that ended at once would have tested
  // nothing.
  EXPECT_GT(n, 1);
  ASSERT_NE(Attempt, nullptr);
  EXPECT_EQ(TovaScheduler::instance().regions().size(), regions + 1);
  delete Attempt;
  // Deleting does not clear the pointer, and a repeated run in the same process expects null after
  // its first failure.
  Attempt = nullptr;
  EXPECT_EQ(TovaScheduler::instance().regions().size(), regions);
}

}  // namespace
