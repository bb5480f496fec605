# Puts the Linux programs into a Jw_cad folder with scripts/install-jw and
# runs the batch file it wrote through Wine's cmd, as Jw_cad under Wine does;
# checks that the Linux program started with `start /unix` read the
# JWC_TEMP.TXT of that folder.
#   -DSOURCE=<checkout> -DREPORT=<solid-area-report> -DSELECTION=<selection file>
#   -DWORK=<scratch folder>
# The window is not needed: a stand-in script named solid-area runs the report
# on JWC_TEMP.TXT beside itself and writes what it printed there.
set(bin "${WORK}/bin")
set(folder "${WORK}/Jw_cad 外部変形/ソリッド面積")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${bin}")
file(COPY_FILE "${REPORT}" "${bin}/solid-area-report")
file(WRITE "${bin}/solid-area"
     "#!/bin/sh\n"
     "here=$(dirname \"$0\")\n"
     "\"$here/solid-area-report\" \"$here/JWC_TEMP.TXT\" > \"$here/started.part\" 2>&1\n"
     "mv \"$here/started.part\" \"$here/started.txt\"\n")
file(CHMOD "${bin}/solid-area" "${bin}/solid-area-report" PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)

# The Windows drawing program is tested under Wine in the Windows build; here
# a stand-in only shows that install-jw puts it beside the batch files.
file(WRITE "${WORK}/winbin/solid-area-draw.exe" "stand-in")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOLID_AREA_BIN=${bin}
                        SOLID_AREA_WINDOWS_BIN=${WORK}/winbin
                        "${SOURCE}/scripts/install-jw" "${folder}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install-jw: status ${rc}\n${out}\n${err}")
endif()
foreach(name solid-area solid-area-report solid-area.bat solid-area-draw.exe)
  if(NOT EXISTS "${folder}/${name}")
    message(FATAL_ERROR "install-jw did not put ${name} into ${folder}")
  endif()
endforeach()
# The drawing batch files go in as they ship for Windows.
foreach(name solid-area-table.bat solid-area-label.bat)
  file(SHA256 "${SOURCE}/jw/${name}" want)
  file(SHA256 "${folder}/${name}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "install-jw did not put jw/${name} into ${folder} as it is")
  endif()
endforeach()
file(COPY_FILE "${SELECTION}" "${folder}/JWC_TEMP.TXT")

# Output goes to files, not pipes: a program that Wine starts in the
# background (explorer.exe for the desktop) may keep a pipe open for as long
# as the wineserver lives, and reading it to its end would never finish.
execute_process(COMMAND "${SOURCE}/scripts/wine-run" cmd /c solid-area.bat
                WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/cmd.out"
                ERROR_FILE "${WORK}/cmd.err" TIMEOUT 300)
file(READ "${WORK}/cmd.out" out)
file(READ "${WORK}/cmd.err" err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmd /c solid-area.bat: status ${rc}\n${out}\n${err}")
endif()
foreach(i RANGE 300)
  if(EXISTS "${folder}/started.txt")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT EXISTS "${folder}/started.txt")
  message(FATAL_ERROR "the Linux program was not started within 30 s\n${out}\n${err}")
endif()
file(READ "${folder}/started.txt" got)
execute_process(COMMAND "${REPORT}" "${SELECTION}" OUTPUT_VARIABLE want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the started program read something else:\n${got}\nexpected:\n${want}")
endif()
