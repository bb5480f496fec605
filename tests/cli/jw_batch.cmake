# Runs the Jw_cad batch file as Jw_cad does, through Wine's cmd, in a folder
# with a Japanese name, twice in a row with two selections, and checks that
#  - each program started by the batch file read its own copy of the
#    selection of its run, even though the second run replaced JWC_TEMP.TXT
#    before the first program read anything;
#  - each copy is gone once read;
#  - JWC_TEMP.TXT holds the notice for the host afterwards (code page 932).
#   -DEMULATOR=<wine runner> -DBATCH=<jw/solid-area.bat> -DPROBE=<jw_probe.exe>
#   -DREPORT=<solid-area-report.exe> -DFIRST=<a selection file, code page 932>
#   -DSECOND=<another selection file> -DWORK=<scratch folder>
# The probe stands in for solid-area.exe: it reads the selection as the window
# does and writes the report's pages beside it (see jw_probe.cpp).
set(folder "${WORK}/Jw_cad 外部変形/ソリッド面積")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${BATCH}" "${folder}/solid-area.bat")
file(COPY_FILE "${PROBE}" "${folder}/solid-area.exe")
file(WRITE "${folder}/jw-probe-wait" "")

# "h#ソリッド面積集計の窓を開きました" and CR LF, in code page 932.
set(notice "6823835c838a8362836896ca90cf8f578c7682cc918b82f08a4a82ab82dc82b582bd0d0a")

function(run_batch selection)
  # Jw_cad writes the selection and starts the batch file in its folder (REM #cd).
  file(COPY_FILE "${selection}" "${folder}/JWC_TEMP.TXT")
  # Output goes to files, not pipes: a program that Wine starts in the
  # background (explorer.exe for the desktop) may keep a pipe open for as
  # long as the wineserver lives, and reading it to its end would never end.
  execute_process(COMMAND ${EMULATOR} cmd /c solid-area.bat
                  WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/cmd.out"
                  ERROR_FILE "${WORK}/cmd.err" TIMEOUT 60)
  file(READ "${WORK}/cmd.out" out)
  file(READ "${WORK}/cmd.err" err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmd /c solid-area.bat: status ${rc}\n${out}\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "the batch file echoed:\n${out}")
  endif()
  # Jw_cad reads JWC_TEMP.TXT back as soon as the batch file ends.
  file(READ "${folder}/JWC_TEMP.TXT" back HEX)
  if(NOT back STREQUAL notice)
    message(FATAL_ERROR "JWC_TEMP.TXT after the batch file: ${back}\nexpected: ${notice}")
  endif()
endfunction()

run_batch("${FIRST}")
run_batch("${SECOND}")
file(GLOB copies "${folder}/solid-area-selection-*.txt")
list(LENGTH copies n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "expected two copies of the selection before reading, found: ${copies}")
endif()

# Now both programs read.
file(WRITE "${folder}/jw-probe-go" "")
foreach(i RANGE 600)
  file(GLOB answers "${folder}/jw-probe-*.txt")
  list(LENGTH answers n)
  if(n EQUAL 2)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT n EQUAL 2)
  message(FATAL_ERROR "the programs started by the batch file answered: ${answers}")
endif()

set(got "")
foreach(answer ${answers})
  file(READ "${answer}" text)
  string(FIND "${text}" "names:" names_at)
  if(names_at LESS 0)
    message(FATAL_ERROR "${answer}: ${text}")
  endif()
  string(SUBSTRING "${text}" 0 ${names_at} pages)
  string(SUBSTRING "${text}" ${names_at} -1 names)
  list(APPEND got "${pages}")
  string(APPEND all_names "${names}")
endforeach()
foreach(selection "${FIRST}" "${SECOND}")
  execute_process(COMMAND ${EMULATOR} "${REPORT}" --utf8 "${selection}" OUTPUT_VARIABLE want
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR want STREQUAL "")
    message(FATAL_ERROR "solid-area-report on ${selection}: status ${rc}")
  endif()
  list(FIND got "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no program read ${selection}; they read:\n${got}")
  endif()
endforeach()
# The layer names came through code page 932.
foreach(name 1階平面図 室 設備)
  string(FIND "${all_names}" " ${name}" at)
  if(at LESS 0)
    message(FATAL_ERROR "layer name ${name} missing from what the programs read:\n${all_names}")
  endif()
endforeach()

# Each copy is gone once read; nothing else was removed.
file(GLOB copies "${folder}/solid-area-selection-*.txt")
if(copies)
  message(FATAL_ERROR "copies left after reading: ${copies}")
endif()
foreach(name solid-area.bat solid-area.exe JWC_TEMP.TXT)
  if(NOT EXISTS "${folder}/${name}")
    message(FATAL_ERROR "${name} was removed")
  endif()
endforeach()
