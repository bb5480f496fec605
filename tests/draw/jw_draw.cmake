# Runs the shipped batch files of the drawing program (the table, the labels
# and the area sheet) as Jw_cad does, through Wine's cmd, in a folder with a
# Japanese name. A host imitation writes JWC_TEMP.TXT as Jw_cad does for
# these batch files (paper size, picked point 1), runs the batch file and
# reads the file back the moment cmd ends: the batch file must have waited
# for the program, since the host reads the file back right then.
#   -DEMULATOR=<wine runner> -DSOURCE=<checkout> -DDRAW=<solid-area-draw.exe>
#   -DREPORT=<solid-area-report.exe> -DSELECTION=<paper-size selection, code page 932>
#   -DWORK=<scratch folder>
set(folder "${WORK}/Jw_cad 外部変形/ソリッド面積表")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
foreach(bat solid-area-table.bat solid-area-label.bat solid-area-sheet.bat)
  file(COPY_FILE "${SOURCE}/jw/${bat}" "${folder}/${bat}")
endforeach()
file(COPY_FILE "${DRAW}" "${folder}/solid-area-draw.exe")
# The window's saved choices beside the program: one decimal instead of three.
file(WRITE "${folder}/solid-area.dat"
     "50\r\n50\r\n1\r\n0\r\n0\r\nx\r\n0\r\n0\r\n2\r\n1\r\n3600\r\n")
# CMake's file(READ) drops carriage returns: the imitation writes the bytes
# with Python, as the host writes them (code page 932, CR LF).
find_program(PYTHON3 python3 REQUIRED)

# Writes JWC_TEMP.TXT (with "hp1 X Y" after the header when given), runs the
# batch file and leaves the file as it was when cmd ended in `result` (read
# by CMake, so its line ends are LF).
function(run_as_host bat point)
  execute_process(
    COMMAND ${PYTHON3} -c [[
import sys
data = open(sys.argv[1], "rb").read()
if sys.argv[3]:
    data = data.replace(b"hn 0 0 0 0\r\n", b"hn 0 0 0 0\r\n" + sys.argv[3].encode() + b"\r\n", 1)
open(sys.argv[2], "wb").write(data)
]] "${SELECTION}" "${folder}/JWC_TEMP.TXT" "${point}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the host imitation could not write JWC_TEMP.TXT")
  endif()
  execute_process(COMMAND ${EMULATOR} cmd /c ${bat}
                  WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/cmd.out"
                  ERROR_FILE "${WORK}/cmd.err" TIMEOUT 120)
  file(READ "${folder}/JWC_TEMP.TXT" raw)
  file(READ "${WORK}/cmd.err" err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmd /c ${bat}: status ${rc}\n${err}")
  endif()
  set(result "${raw}" PARENT_SCOPE)
endfunction()

function(expect_line text what)
  string(FIND "${result}" "\n${text}\n" at)
  if(at LESS 0)
    string(FIND "${result}" "${text}\n" at0)
    if(NOT at0 EQUAL 0)
      message(FATAL_ERROR "${what}: no line '${text}' in\n${result}")
    endif()
  endif()
endfunction()

function(count_lines prefix out)
  string(REGEX MATCHALL "\n${prefix}" found "\n${result}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# The table: drawn at hp1 with the values of page 1 at one decimal.
run_as_host(solid-area-table.bat "hp1 120 60")
string(SUBSTRING "${result}" 0 4 head)
if(NOT head STREQUAL "bz\nl")
  message(FATAL_ERROR "the table does not start with bz (host read it back too early?):\n${result}")
endif()
expect_line("lg0" "table")
if(NOT result MATCHES "\n120 60 [0-9.]+ 60\n")
  message(FATAL_ERROR "no top line of the table from hp1:\n${result}")
endif()
execute_process(COMMAND ${EMULATOR} "${REPORT}" --utf8 --page 1 --decimals 1 "${SELECTION}"
                OUTPUT_VARIABLE page1 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "solid-area-report.exe: status ${rc}")
endif()
string(REGEX MATCHALL "：[0-9.]+ \\[mm2\\]" values "${page1}")
set(shown 0)
foreach(value ${values})
  string(REPLACE "：" "" value "${value}")
  if(NOT value MATCHES "^0\\.0 ")
    string(FIND "${result}" "\"${value}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "the table lacks the value ${value}:\n${result}")
    endif()
    math(EXPR shown "${shown} + 1")
  endif()
endforeach()
count_lines("ch " texts)
math(EXPR want "2 * (${shown} + 1)")
if(NOT texts EQUAL want)
  message(FATAL_ERROR "the table holds ${texts} texts, not ${want}:\n${result}")
endif()
string(REGEX MATCH "\nh#[^\n]*\n$" notice "${result}")
if(notice STREQUAL "")
  message(FATAL_ERROR "no notice at the end:\n${result}")
endif()

# The labels: one per counted solid of the sample (15), no picked point.
run_as_host(solid-area-label.bat "")
count_lines("ch " texts)
if(NOT texts EQUAL 15)
  message(FATAL_ERROR "${texts} labels, not 15:\n${result}")
endif()
string(FIND "${result}" "\"1875000.0mm2\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the first triangle's label (one decimal) is missing:\n${result}")
endif()

# The area sheet at hp1: as many texts as the printed sheet has cells that
# are not empty, then one 記号 per solid (15); the dimension lines dotted.
run_as_host(solid-area-sheet.bat "hp1 120 60")
string(SUBSTRING "${result}" 0 4 head)
if(NOT head STREQUAL "bz\nl")
  message(FATAL_ERROR "the sheet does not start with bz:\n${result}")
endif()
if(NOT result MATCHES "\n120 60 [0-9.]+ 60\n")
  message(FATAL_ERROR "no top line of the sheet from hp1:\n${result}")
endif()
expect_line("lt2" "sheet")
execute_process(COMMAND ${EMULATOR} "${REPORT}" --utf8 --sheet --decimals 1 "${SELECTION}"
                OUTPUT_VARIABLE sheet RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "solid-area-report.exe --sheet: status ${rc}")
endif()
string(REGEX MATCHALL "[^\t\n]+" cells "${sheet}")
list(LENGTH cells want)
math(EXPR want "${want} + 15")
count_lines("ch " texts)
if(NOT texts EQUAL want)
  message(FATAL_ERROR "the sheet holds ${texts} texts, not ${want}:\n${result}")
endif()

# The table without its picked point: one error line, nothing drawn.
run_as_host(solid-area-table.bat "")
if(NOT result MATCHES "^he[^\n]+\n$")
  message(FATAL_ERROR "not a single he line:\n${result}")
endif()
