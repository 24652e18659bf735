# Installs the game into a prefix, moves the prefix, and starts the game by name through
# PATH from another directory: it must find its installed data, and the installed binary
# must not carry the build tree's path at all.
#   cmake -DBUILD=<build dir> -DDATA=<build data dir> -DWORK=<scratch dir> -P install_moved.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/first
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(RENAME ${WORK}/first ${WORK}/moved)

file(READ ${WORK}/moved/bin/starlane binary HEX)
string(HEX "${DATA}" data_hex)
string(FIND "${binary}" "${data_hex}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed binary names the build tree's data folder ${DATA}")
endif()
if(EXISTS ${WORK}/moved/bin/starlane-build-data)
  message(FATAL_ERROR "the build tree's note was installed")
endif()

set(ENV{PATH} "${WORK}/moved/bin:$ENV{PATH}")
unset(ENV{STARLANE_DATA_DIR})
set(ENV{XDG_DATA_DIRS} "${WORK}/nowhere")
execute_process(COMMAND starlane --headless --frames 3 --save-dir ${WORK}/save
                        --dump-state ${WORK}/dump.json
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/dump.json)
  message(FATAL_ERROR "the moved installed game did not start: ${rc} ${err}")
endif()
if(err MATCHES "missing|no sound file|cannot")
  message(FATAL_ERROR "the moved installed game ran without its data: ${err}")
endif()

execute_process(COMMAND starlane --headless --frames 1 --data-dir ${WORK}/nowhere
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "data")
  message(FATAL_ERROR "a --data-dir with no game data was accepted: ${rc} ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
