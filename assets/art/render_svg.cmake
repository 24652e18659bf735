# Renders one SVG to PNG; run as: cmake -DRSVG=... -DIN=... -DOUT=... [-DZOOM=2] -P render_svg.cmake
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
if(NOT ZOOM)
  set(ZOOM 1)
endif()
execute_process(COMMAND "${RSVG}" --format=png --zoom=${ZOOM} --output "${OUT}.tmp" "${IN}"
  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}.tmp")
  string(STRIP "${err}" err)
  message(FATAL_ERROR "art: cannot render ${IN}\n  ${err}")
endif()
file(RENAME "${OUT}.tmp" "${OUT}")
