# Puts the Linux programs into a Jw_cad folder with scripts/install-jw and
# runs the batch file it wrote through Wine's cmd, as Jw_cad under Wine does;
# checks that the Linux program started with `start /unix` was handed its own
# copy of the selection by a Unix path, and that JWC_TEMP.TXT then holds the
# notice for the host.
#   -DSOURCE=<checkout> -DREPORT=<solid-area-report> -DSELECTION=<selection file>
#   -DWORK=<scratch folder>
# The window is not needed: a stand-in script named solid-area takes the
# window's arguments, runs the report on the file it was handed, removes that
# copy as the window does, and writes what the report printed beside itself.
set(bin "${WORK}/bin")
set(folder "${WORK}/Jw_cad 外部変形/ソリッド面積")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${bin}")
file(COPY_FILE "${REPORT}" "${bin}/solid-area-report")
file(WRITE "${bin}/solid-area"
     "#!/bin/sh\n"
     "here=$(dirname \"$0\")\n"
     "[ \"$1\" = --own-copy ] && [ $# -eq 2 ] || { echo \"arguments: $*\" > \"$here/started.txt\"; exit 1; }\n"
     "case \"$2\" in /*) ;; *) echo \"not a Unix path: $2\" > \"$here/started.txt\"; exit 1;; esac\n"
     "\"$here/solid-area-report\" \"$2\" > \"$here/started.part\" 2>&1\n"
     "rm -f -- \"$2\"\n"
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
# "h#ソリッド面積集計の窓を開きました" and CR LF, in code page 932.
file(READ "${folder}/JWC_TEMP.TXT" back HEX)
if(NOT back STREQUAL "6823835c838a8362836896ca90cf8f578c7682cc918b82f08a4a82ab82dc82b582bd0d0a")
  message(FATAL_ERROR "JWC_TEMP.TXT after the batch file: ${back}")
endif()
file(GLOB copies "${folder}/solid-area-selection-*.txt")
if(copies)
  message(FATAL_ERROR "copies left after reading: ${copies}")
endif()
