# libxlsxwriter as the target Xlsxwriter::xlsxwriter.
#
# Linux: Debian's libxlsxwriter-dev, through pkg-config.
# Windows (MinGW-w64, static): the same version built here from Debian's
# source package, which scripts/fetch-xlsxwriter-source fetches into the
# build folder on the first configure, with Debian's MinGW zlib
# (libz-mingw-w64-dev). The library's own minizip, tmpfileplus and MD5 are
# built with it.
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
  add_library(Xlsxwriter::xlsxwriter ALIAS PkgConfig::XLSXWRITER)
  return()
endif()

set(xlsxwriter_root "${CMAKE_BINARY_DIR}/third_party")
set(xlsxwriter_source "${xlsxwriter_root}/libxlsxwriter")
execute_process(
  COMMAND dpkg-query -W -f=\${source:Version} libxlsxwriter-dev
  OUTPUT_VARIABLE xlsxwriter_version
  RESULT_VARIABLE xlsxwriter_query)
if(NOT xlsxwriter_query EQUAL 0)
  message(FATAL_ERROR "libxlsxwriter-dev is not installed: run scripts/deps")
endif()
set(xlsxwriter_have "")
if(EXISTS "${xlsxwriter_source}/.debian-version")
  file(READ "${xlsxwriter_source}/.debian-version" xlsxwriter_have)
  string(STRIP "${xlsxwriter_have}" xlsxwriter_have)
endif()
if(NOT xlsxwriter_have STREQUAL xlsxwriter_version)
  message(STATUS "Fetching Debian's libxlsxwriter ${xlsxwriter_version} source package")
  execute_process(
    COMMAND "${CMAKE_SOURCE_DIR}/scripts/fetch-xlsxwriter-source" "${xlsxwriter_root}"
    RESULT_VARIABLE xlsxwriter_fetch)
  if(NOT xlsxwriter_fetch EQUAL 0)
    message(FATAL_ERROR "Could not fetch libxlsxwriter's source package")
  endif()
endif()

# The static zlib: the programs are single .exe files without DLLs.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
file(GLOB xlsxwriter_sources "${xlsxwriter_source}/src/*.c")
list(APPEND xlsxwriter_sources
  "${xlsxwriter_source}/third_party/minizip/ioapi.c"
  "${xlsxwriter_source}/third_party/minizip/zip.c"
  "${xlsxwriter_source}/third_party/minizip/iowin32.c"
  "${xlsxwriter_source}/third_party/tmpfileplus/tmpfileplus.c"
  "${xlsxwriter_source}/third_party/md5/md5.c")
add_library(xlsxwriter_static STATIC ${xlsxwriter_sources}
            "${CMAKE_SOURCE_DIR}/workbook/xlsx_fopen_win.c")
# With MinGW the library leaves out its Win32 file calls and opens the
# workbook through minizip's fopen, which reads names in the ANSI code page:
# that fopen opens the library's UTF-8 names as UTF-16 instead.
set_source_files_properties("${xlsxwriter_source}/third_party/minizip/ioapi.c"
  PROPERTIES COMPILE_DEFINITIONS "fopen=solid_area_utf8_fopen")
target_include_directories(xlsxwriter_static SYSTEM PUBLIC "${xlsxwriter_source}/include")
target_compile_definitions(xlsxwriter_static PRIVATE NOCRYPT NOUNCRYPT USE_FILE32API)
# Not our code: its warnings are its maintainers' business.
target_compile_options(xlsxwriter_static PRIVATE -w)
target_link_libraries(xlsxwriter_static PUBLIC ZLIB::ZLIB)
add_library(Xlsxwriter::xlsxwriter ALIAS xlsxwriter_static)
