# The Linux program as the batch file starts it: no arguments, the selection
# and the window's settings file beside the program. Checks that it read
# both and replaced the selection by the labels at the saved decimals, and
# that an option overrides the saved choice.
#   -DDRAW=<solid-area-draw> -DSELECTION=<sample selection> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${DRAW}" "${WORK}/solid-area-draw")
file(CHMOD "${WORK}/solid-area-draw" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# One decimal, as the window saves it.
file(WRITE "${WORK}/solid-area.dat" "50\r\n50\r\n1\r\n0\r\n0\r\nx\r\n0\r\n0\r\n2\r\n1\r\n3600\r\n")

function(draw want)
  file(COPY_FILE "${SELECTION}" "${WORK}/JWC_TEMP.TXT")
  execute_process(COMMAND "${WORK}/solid-area-draw" ${ARGN} WORKING_DIRECTORY / RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  file(READ "${WORK}/JWC_TEMP.TXT" got)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "solid-area-draw ${ARGN}: status ${rc}\n${err}")
  endif()
  string(FIND "${got}" "\"${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "solid-area-draw ${ARGN}: no label ${want} in\n${got}")
  endif()
endfunction()

# The label is the value and the unit; code page 932 has no superscript two.
draw("1875000.0mm2\n" --labels)
# ㎡ is code page 932 in the file: only the number, two decimals, is looked for.
draw("1.88" --labels --unit 1 --decimals 2)
