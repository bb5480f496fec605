# Runs solid-area-report and checks what it did.
#   -DREPORT=<exe> -DARGS=<arguments separated by |>
#   -DEMULATOR=<program>  runs the exe through it (Wine for the Windows build)
#   -DEXPECTED=<file>   stdout must equal the file, stderr empty, status 0
#   -DEXPECT_RC=<n>     status must be n, stdout empty, stderr exactly one line
#   -DEXPECT_ERR=<text>  with EXPECT_RC: that line must be the text
#   -DEXPECT_OUT_PREFIX=<text>  with status 0: stdout must begin with the text
#   -DEXPECTED_ERR=<text>  with EXPECTED: stderr must be that line, not empty
#   -DDECODE=<encoding>  stdout and stderr are read in that encoding (iconv's
#                        name) and compared as UTF-8; bytes not valid in it fail
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} "${REPORT}" ${args}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)

if(DEFINED DECODE)
  # Named after the arguments: the cases run side by side in one folder.
  string(MD5 case "${REPORT}|${ARGS}")
  foreach(stream out err)
    set(raw "${CMAKE_CURRENT_BINARY_DIR}/report-${case}-${stream}.raw")
    file(WRITE "${raw}" "${${stream}}")
    execute_process(COMMAND iconv -f ${DECODE} -t UTF-8 "${raw}" OUTPUT_VARIABLE decoded
                    RESULT_VARIABLE bad ERROR_VARIABLE why)
    if(bad)
      message(FATAL_ERROR "std${stream} is not ${DECODE}: ${why}\n${${stream}}")
    endif()
    set(${stream} "${decoded}")
  endforeach()
endif()

if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" want)
  set(want_err "")
  if(DEFINED EXPECTED_ERR)
    set(want_err "${EXPECTED_ERR}\n")
  endif()
  if(NOT rc EQUAL 0 OR NOT err STREQUAL want_err)
    message(FATAL_ERROR "status ${rc}, stderr: '${err}', expected '${want_err}'")
  endif()
  if(NOT out STREQUAL want)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/actual-output.txt" "${out}")
    execute_process(COMMAND diff -u "${EXPECTED}" "${CMAKE_CURRENT_BINARY_DIR}/actual-output.txt"
                    OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${diff}")
  endif()
elseif(DEFINED EXPECT_OUT_PREFIX)
  string(FIND "${out}" "${EXPECT_OUT_PREFIX}" at)
  if(NOT rc EQUAL 0 OR NOT at EQUAL 0)
    message(FATAL_ERROR "status ${rc}, stdout: ${out}")
  endif()
else()
  if(NOT rc EQUAL EXPECT_RC)
    message(FATAL_ERROR "status ${rc}, expected ${EXPECT_RC}; stderr: ${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "unexpected stdout: ${out}")
  endif()
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends lines)
  string(LENGTH "${err}" len)
  math(EXPR last "${len} - 1")
  if(len LESS 2 OR NOT lines EQUAL 1)
    message(FATAL_ERROR "stderr is not one line: '${err}'")
  endif()
  string(SUBSTRING "${err}" ${last} 1 tail)
  if(NOT tail STREQUAL "\n")
    message(FATAL_ERROR "stderr does not end its line: '${err}'")
  endif()
  if(DEFINED EXPECT_ERR AND NOT err STREQUAL "${EXPECT_ERR}\n")
    message(FATAL_ERROR "stderr is '${err}', expected '${EXPECT_ERR}'")
  endif()
endif()
