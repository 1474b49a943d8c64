# The programs hold their intermediate results in long double and count on x86's 80-bit format.
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([[
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384);
  int main() {}
]] LONG_DOUBLE_IS_80_BIT)

if(NOT LONG_DOUBLE_IS_80_BIT)
  message(WARNING "long double is not the 80-bit format here: "
                  "last digits and borderline triangles may differ.")
endif()
