# Runs the Jw_cad batch file as Jw_cad does, through Wine's cmd, in a folder
# with a Japanese name that holds a JWC_TEMP.TXT with Japanese layer names,
# and checks that the program it started read that folder's file.
#   -DEMULATOR=<wine runner> -DBATCH=<jw/solid-area.bat> -DPROBE=<jw_probe.exe>
#   -DREPORT=<solid-area-report.exe> -DSELECTION=<a selection file, code page 932>
#   -DWORK=<scratch folder>
# The probe stands in for solid-area.exe: it reads JWC_TEMP.TXT beside its
# executable as the window does and writes the report's pages beside it.
set(folder "${WORK}/Jw_cad 外部変形/ソリッド面積")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${BATCH}" "${folder}/solid-area.bat")
file(COPY_FILE "${PROBE}" "${folder}/solid-area.exe")
file(COPY_FILE "${SELECTION}" "${folder}/JWC_TEMP.TXT")

# Jw_cad starts the batch file in its own folder (REM #cd).
# Output goes to files, not pipes: a program that Wine starts in the
# background (explorer.exe for the desktop) may keep a pipe open for as long
# as the wineserver lives, and reading it to its end would never finish.
execute_process(COMMAND ${EMULATOR} cmd /c solid-area.bat
                WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/cmd.out"
                ERROR_FILE "${WORK}/cmd.err" TIMEOUT 60)
file(READ "${WORK}/cmd.out" out)
file(READ "${WORK}/cmd.err" err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmd /c solid-area.bat: status ${rc}\n${out}\n${err}")
endif()

# The batch file does not wait for the program: wait for its answer here.
foreach(i RANGE 300)
  if(EXISTS "${folder}/jw-probe.txt")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT EXISTS "${folder}/jw-probe.txt")
  message(FATAL_ERROR "the program started by the batch file wrote nothing within 30 s\n${out}\n${err}")
endif()
file(READ "${folder}/jw-probe.txt" got)

execute_process(COMMAND ${EMULATOR} "${REPORT}" "${SELECTION}" OUTPUT_VARIABLE want
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR want STREQUAL "")
  message(FATAL_ERROR "solid-area-report on ${SELECTION}: status ${rc}")
endif()
string(FIND "${got}" "names:" names_at)
string(SUBSTRING "${got}" 0 ${names_at} pages)
string(SUBSTRING "${got}" ${names_at} -1 names)
if(NOT pages STREQUAL want)
  message(FATAL_ERROR "the started program read something else:\n${got}\nexpected:\n${want}")
endif()
# The layer names came through code page 932.
foreach(name 1階平面図 室 設備)
  string(FIND "${names}" " ${name}" at)
  if(at LESS 0)
    message(FATAL_ERROR "layer name ${name} missing from what the program read:\n${got}")
  endif()
endforeach()
