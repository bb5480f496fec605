# Per-target build settings, applied through one function so that every
# library and executable gets the same warnings. Third-party headers (Qt, UNO,
# GoogleTest) come in as system includes, so only our own code is held to
# them.
function(solid_area_setup_target target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion
    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor>)
  if(SOLID_AREA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Where the real host captures live: the shared folder beside the checkout.
set(SOLID_AREA_CORPUS_DIR "${CMAKE_SOURCE_DIR}/../shared/corpus/real"
    CACHE PATH "Folder of real host selection files read by the tests")
