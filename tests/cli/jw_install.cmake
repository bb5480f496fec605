# Puts the Linux programs into a Jw_cad folder with scripts/install-jw and
# runs the batch file it wrote through Wine's cmd, as Jw_cad under Wine does:
#  - with the program there: the Linux program started with `start /unix`
#    was handed its own copy of the selection by a Unix path, and
#    JWC_TEMP.TXT then holds the notice for the host;
#  - with the program missing, not executable, or the folder moved: no loop
#    (Wine's start falls back on solid-area.bat itself when it cannot run
#    the program of that name), no copy left, and for the missing and moved
#    program an error line for the host that says what to run;
# and that the installed batch file's comments are the template's, the
# paths being on its command lines only, and that install-jw says in one
# line how to make a missing Japanese locale.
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

# `locale -a` as on a machine with or without the Japanese locale.
foreach(kind with without)
  set(list "C\nC.utf8\nPOSIX\n")
  if(kind STREQUAL "with")
    string(APPEND list "ja_JP.utf8\n")
  endif()
  file(WRITE "${WORK}/locale-${kind}/locale" "#!/bin/sh\nprintf '${list}'\n")
  file(CHMOD "${WORK}/locale-${kind}/locale" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

function(install_jw into locales)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOLID_AREA_BIN=${bin}
                          SOLID_AREA_WINDOWS_BIN=${WORK}/winbin
                          "PATH=${WORK}/locale-${locales}:$ENV{PATH}" "${SOURCE}/scripts/install-jw"
                          "${into}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install-jw: status ${rc}\n${out}\n${err}")
  endif()
  set(install_err "${err}" PARENT_SCOPE)
endfunction()

install_jw("${folder}" without)
# One line says how to make the locale (its ";" would split the list).
string(REPLACE ";" "," said "${install_err}")
string(REGEX MATCHALL "[^\n]*ja_JP\\.UTF-8[^\n]*\n" hint "${said}")
list(LENGTH hint n)
if(NOT n EQUAL 1 OR NOT hint MATCHES "locale-gen")
  message(FATAL_ERROR "install-jw without a Japanese locale said:\n${install_err}")
endif()

foreach(name solid-area solid-area-report solid-area.bat solid-area-draw.exe)
  if(NOT EXISTS "${folder}/${name}")
    message(FATAL_ERROR "install-jw did not put ${name} into ${folder}")
  endif()
endforeach()
# The drawing batch files go in as they ship for Windows.
foreach(name solid-area-table.bat solid-area-label.bat solid-area-sheet.bat)
  file(SHA256 "${SOURCE}/jw/${name}" want)
  file(SHA256 "${folder}/${name}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "install-jw did not put jw/${name} into ${folder} as it is")
  endif()
endforeach()

# The installed batch file's comments are the template's, word for word: the
# paths went into its command lines only, every mark was replaced.
# A code page 932 file as UTF-8, with LF for its line ends (CMake reads
# CR LF as LF).
function(read_cp932 file out)
  execute_process(COMMAND iconv -f CP932 -t UTF-8 "${file}" OUTPUT_FILE "${WORK}/utf8.txt"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${file} is not code page 932")
  endif()
  file(READ "${WORK}/utf8.txt" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(comment_lines file out)
  read_cp932("${file}" text)
  string(REGEX MATCHALL "(^|\n)@?[Rr][Ee][Mm][^\n]*" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
comment_lines("${SOURCE}/jw/solid-area-wine.bat" want)
comment_lines("${folder}/solid-area.bat" got)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the installed batch file's comments differ from the template's:\n${got}")
endif()
read_cp932("${folder}/solid-area.bat" installed)
if(installed MATCHES "@SOLID_AREA_")
  message(FATAL_ERROR "marks left in the installed batch file:\n${installed}")
endif()

# Runs the batch file from a folder as Jw_cad does, with the sample as the
# selection, and reads JWC_TEMP.TXT back as UTF-8 into `back`. A batch file
# that starts itself over and over is stopped by renaming it away: that ends
# the loop in the Wine prefix shared with the other tests.
function(run_batch from)
  file(COPY_FILE "${SELECTION}" "${from}/JWC_TEMP.TXT")
  # Output goes to files, not pipes: a program that Wine starts in the
  # background (explorer.exe for the desktop) may keep a pipe open for as
  # long as the wineserver lives, and reading it to its end would never
  # finish.
  execute_process(COMMAND "${SOURCE}/scripts/wine-run" cmd /c solid-area.bat
                  WORKING_DIRECTORY "${from}" RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/cmd.out"
                  ERROR_FILE "${WORK}/cmd.err" TIMEOUT 120)
  file(READ "${WORK}/cmd.out" out)
  file(READ "${WORK}/cmd.err" err)
  if(NOT rc EQUAL 0)
    file(RENAME "${from}/solid-area.bat" "${from}/solid-area.bat.stopped")
    message(FATAL_ERROR "cmd /c solid-area.bat in ${from}: status ${rc}\n${out}\n${err}")
  endif()
  file(READ "${from}/JWC_TEMP.TXT" raw HEX)
  if(NOT raw MATCHES "0d0a$")
    stop_and_fail("${from}" "JWC_TEMP.TXT after the batch file does not end in CR LF: ${raw}")
  endif()
  read_cp932("${from}/JWC_TEMP.TXT" text)
  set(back "${text}" PARENT_SCOPE)
endfunction()

function(stop_and_fail from message)
  file(RENAME "${from}/solid-area.bat" "${from}/solid-area.bat.stopped")
  message(FATAL_ERROR "${message}")
endfunction()

# No copy of the selection is left in the folder, now nor a few seconds
# later, when a batch file started in the program's place would have made
# its own.
function(expect_no_copies from)
  foreach(i RANGE 50)
    file(GLOB copies "${from}/solid-area-selection-*.txt")
    if(NOT copies)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 5)
  file(GLOB copies "${from}/solid-area-selection-*.txt")
  if(copies)
    stop_and_fail("${from}" "copies of the selection left in ${from}: ${copies}")
  endif()
endfunction()

set(notice "h#ソリッド面積集計の窓を開きました\n")

# The program is there: it starts on its copy, the host gets the notice.
run_batch("${folder}")
foreach(i RANGE 300)
  if(EXISTS "${folder}/started.txt")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT EXISTS "${folder}/started.txt")
  message(FATAL_ERROR "the Linux program was not started within 30 s")
endif()
file(READ "${folder}/started.txt" got)
execute_process(COMMAND "${REPORT}" "${SELECTION}" OUTPUT_VARIABLE want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the started program read something else:\n${got}\nexpected:\n${want}")
endif()
if(NOT back STREQUAL notice)
  message(FATAL_ERROR "JWC_TEMP.TXT after the batch file: ${back}")
endif()
expect_no_copies("${folder}")

# Not executable (copied without its mode): Wine runs solid-area.bat in its
# place, which must not start itself again. The host cannot be told: the
# batch file has ended by then.
file(CHMOD "${folder}/solid-area" PERMISSIONS OWNER_READ OWNER_WRITE)
file(REMOVE "${folder}/started.txt")
run_batch("${folder}")
expect_no_copies("${folder}")
if(EXISTS "${folder}/started.txt")
  message(FATAL_ERROR "a program that may not run was run")
endif()

# Missing (removed, renamed, never built): the host is told what to run.
file(REMOVE "${folder}/solid-area")
run_batch("${folder}")
set(missing "he集計の窓のプログラムがありません：\"${folder}/solid-area\"（Linux で scripts/install-jw を実行し直して下さい）\n")
if(NOT back STREQUAL missing)
  stop_and_fail("${folder}" "JWC_TEMP.TXT without the program: ${back}\nexpected: ${missing}")
endif()
expect_no_copies("${folder}")

# Installed again (a Japanese locale there: no note), then the whole folder
# moved: the program is beside the batch file, but the path written into it
# names the old place, so start fails and the host is told so.
set(first "${WORK}/Jw_cad 外部変形/最初")
install_jw("${first}" with)
if(install_err MATCHES "ja_JP")
  message(FATAL_ERROR "install-jw with a Japanese locale said:\n${install_err}")
endif()
set(moved "${WORK}/Jw_cad 外部変形/移動後")
file(RENAME "${first}" "${moved}")
run_batch("${moved}")
set(failed "he集計の窓を起動できませんでした：\"${first}/solid-area\"（Linux で scripts/install-jw を実行し直して下さい）\n")
if(NOT back STREQUAL failed)
  stop_and_fail("${moved}" "JWC_TEMP.TXT after a move: ${back}\nexpected: ${failed}")
endif()
expect_no_copies("${moved}")
if(EXISTS "${moved}/started.txt")
  message(FATAL_ERROR "the moved program was started")
endif()
