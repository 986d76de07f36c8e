# Plays seed 1 with the active player through the screens and headless, each
# in a program folder of its own, and fails unless both end alike: exit
# status 0, no step the screens could not do, at least one game released (so
# a hire, the game wizard, the publisher and distribution screens and the
# release ran through the screens), WEEKS presses of Next Week, the same
# counts on the last line (all but the seconds), the four files of the game
# saved at the end and those of the half-way save byte for byte the same.
# With END the game must end on its end screen (END names its date,
# "year=Y week=W"), with a score, and both program folders hold the same
# high score; without it neither may.
#
#   cmake -DPROGRAM=vx-ui-play -DWORK=dir -DARGS="--start-year 1985 ..."
#         -DWEEKS=n [-DEND="year=Y week=W"] -P ui_play_twin.cmake
separate_arguments(args UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/screens ${WORK}/headless)

function(play mode extra)
  execute_process(
    COMMAND ${PROGRAM} --seed 1 ${args} --save ${WORK}/${mode}/game.sav
            --program-dir ${WORK}/${mode}/program ${extra}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${mode} play failed (${status}):\n${out}\n${err}")
  endif()
  string(STRIP "${out}" out)
  string(REGEX MATCH "[^\n]*$" last "${out}")
  message(STATUS "${mode}: ${last}")
  if(err MATCHES "step not done")
    message(FATAL_ERROR "${mode} play left steps undone:\n${err}")
  endif()
  string(REGEX REPLACE " seconds=[0-9.]+$" "" counts "${last}")
  set(${mode}_counts "${counts}" PARENT_SCOPE)
endfunction()

function(expect_same file)
  file(SIZE ${WORK}/screens/${file} size)
  if(size EQUAL 0)
    message(FATAL_ERROR "${file} is empty")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${WORK}/screens/${file} ${WORK}/headless/${file}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${file} differs between the screens and headless")
  endif()
endfunction()

play(screens "")
play(headless "--headless")

if(NOT screens_counts MATCHES "^weeks=${WEEKS} ")
  message(FATAL_ERROR "the screens did not press Next Week ${WEEKS} times: ${screens_counts}")
endif()
if(NOT screens_counts MATCHES " games_released=[1-9][0-9]* " OR
   NOT screens_counts MATCHES " steps=[1-9][0-9]* refused=0 ")
  message(FATAL_ERROR "the active player released no game or had steps refused: "
                      "${screens_counts}")
endif()
if(DEFINED END)
  if(NOT screens_counts MATCHES " score=[1-9][0-9]* .* end_screen=1 ${END}$")
    message(FATAL_ERROR "the game did not end on its end screen with a score at ${END}: "
                        "${screens_counts}")
  endif()
elseif(NOT screens_counts MATCHES " score=0 .* end_screen=0 ")
  message(FATAL_ERROR "the game ended before the year it was played to: ${screens_counts}")
endif()
if(NOT screens_counts STREQUAL headless_counts)
  message(FATAL_ERROR "the counts differ:\n  screens:  ${screens_counts}\n"
                      "  headless: ${headless_counts}")
endif()

foreach(file game.sav game.sav.tem game.sav.nfo game.sav_INbox.txt)
  expect_same(${file})
endforeach()
file(GLOB screens_saves RELATIVE ${WORK}/screens ${WORK}/screens/program/savegame/*)
file(GLOB headless_saves RELATIVE ${WORK}/headless ${WORK}/headless/program/savegame/*)
list(LENGTH screens_saves count)
if(NOT count EQUAL 4 OR NOT screens_saves STREQUAL headless_saves)
  message(FATAL_ERROR "the half-way saves differ in their files:\n  screens:  ${screens_saves}\n"
                      "  headless: ${headless_saves}")
endif()
foreach(file IN LISTS screens_saves)
  expect_same(${file})
endforeach()

foreach(mode screens headless)
  if(EXISTS ${WORK}/${mode}/program/hs.tmp AND NOT DEFINED END)
    message(FATAL_ERROR "${mode} wrote a high score though the game did not end")
  elseif(NOT EXISTS ${WORK}/${mode}/program/hs.tmp AND DEFINED END)
    message(FATAL_ERROR "${mode} wrote no high score at the end of the game")
  endif()
endforeach()
if(DEFINED END)
  expect_same(program/hs.tmp)
endif()
