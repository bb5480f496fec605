# Per-target build settings, applied through one function so that every
# library and executable gets the same warnings.
function(solid_area_setup_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(SOLID_AREA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Where the real host captures live: the shared folder beside the checkout.
set(SOLID_AREA_CORPUS_DIR "${CMAKE_SOURCE_DIR}/../shared/corpus/real"
    CACHE PATH "Folder of real host selection files read by the tests")
