# Writing into a folder that refuses new files, under Wine: the settings
# file and the selection file through the file functions
# (RefusedFolder.* of support_tests), and the drawing program on the
# selection file of such a folder, whose message must give the real reason.
#   -DEMULATOR=<wine runner> -DTESTS=<support_tests.exe>
#   -DDRAW=<solid-area-draw.exe> -DSELECTION=<selection file> -DWORK=<scratch folder>
# Wine asks the system for every file it creates, and the system lets its
# superuser write anywhere whatever the modes: as root the folder is made
# immutable (chattr +i, refused even to root), else its write permission is
# taken away. Where neither refuses, the test says SKIP.
set(folder "${WORK}/書き込めないフォルダ")
if(EXISTS "${folder}")
  execute_process(COMMAND chattr -i "${folder}" OUTPUT_QUIET ERROR_QUIET)
  file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/solid-area.dat" "old settings\r\n")
file(COPY_FILE "${SELECTION}" "${folder}/JWC_TEMP.TXT")

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  execute_process(COMMAND chattr +i "${folder}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
else()
  file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE)
endif()
execute_process(COMMAND touch "${folder}/probe" RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)

function(give_back)
  execute_process(COMMAND chattr -i "${folder}" OUTPUT_QUIET ERROR_QUIET)
  file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
function(fail text)
  give_back()
  message(FATAL_ERROR "${text}")
endfunction()

if(NOT refused)
  give_back()
  message(STATUS "SKIP: this machine lets the test write into any folder")
  return()
endif()

# Z: is the root of the Unix file system in a Wine prefix.
string(REPLACE "/" "\\" windows_folder "Z:${folder}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOLID_AREA_REFUSED_FOLDER=${windows_folder}
                        ${EMULATOR} "${TESTS}" --gtest_filter=RefusedFolder.*
                RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/tests.out" ERROR_FILE "${WORK}/tests.err"
                TIMEOUT 120)
file(READ "${WORK}/tests.out" out)
if(NOT rc EQUAL 0 OR out MATCHES "SKIPPED" OR NOT out MATCHES "PASSED")
  fail("RefusedFolder.* in ${folder}: status ${rc}\n${out}")
endif()

# The drawing program reads the selection and cannot put the drawing there.
execute_process(COMMAND ${EMULATOR} "${DRAW}" --labels "${windows_folder}\\JWC_TEMP.TXT"
                RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/draw.out" ERROR_FILE "${WORK}/draw.err"
                TIMEOUT 120)
# Its message is in the system's code page, as on a Japanese Windows.
execute_process(COMMAND iconv -f CP932 -t UTF-8 "${WORK}/draw.err" OUTPUT_VARIABLE err
                RESULT_VARIABLE bad)
set(want "solid-area-draw: ${windows_folder}\\JWC_TEMP.TXT: 作図を選択範囲のファイルに書き込めません：書き込みが許可されていません\n")
if(NOT rc EQUAL 1 OR bad OR NOT err STREQUAL want)
  fail("solid-area-draw in ${folder}: status ${rc}, said:\n${err}\nexpected:\n${want}")
endif()
file(SHA256 "${SELECTION}" before)
file(SHA256 "${folder}/JWC_TEMP.TXT" after)
if(NOT after STREQUAL before)
  fail("the selection file was changed")
endif()
give_back()
