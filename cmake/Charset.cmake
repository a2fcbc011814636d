# The program keeps its text as GBK bytes while its sources stay UTF-8, so
# the compiler must convert narrow literals.  Refuse to configure otherwise:
# a build with UTF-8 literals would draw every picture out of alignment.
include(CheckCXXSourceCompiles)

function(vellum_gbk_execution_charset out_var)
  if(MSVC)
    set(flags /source-charset:utf-8 /execution-charset:.936)
  else()
    set(flags -finput-charset=UTF-8 -fexec-charset=GBK)
  endif()
  string(REPLACE ";" " " CMAKE_REQUIRED_FLAGS "${flags}")
  check_cxx_source_compiles([=[
    static_assert(sizeof("中") == 3, "one Chinese character is two bytes");
    static_assert(static_cast<unsigned char>("中"[0]) == 0xD6 &&
                  static_cast<unsigned char>("中"[1]) == 0xD0,
                  "the execution character set is GBK");
    int main() { return 0; }
  ]=] VELLUM_HAS_GBK_EXECUTION_CHARSET)
  if(NOT VELLUM_HAS_GBK_EXECUTION_CHARSET)
    message(FATAL_ERROR
      "The C++ compiler (${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}) "
      "cannot store string literals as GBK. Vellumorascopia needs GCC "
      "(-fexec-charset=GBK) or MSVC (/execution-charset:.936).")
  endif()
  set(${out_var} ${flags} PARENT_SCOPE)
endfunction()
