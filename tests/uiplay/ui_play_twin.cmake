# Plays seed 1 from 1985 until 1987 with the active player through the
# screens and headless and fails unless both end alike: exit status 0, no
# step the screens could not do, at least one game released (so a hire, the
# game wizard, the publisher and distribution screens and the release ran
# through the screens), the same counts on the last line (all but the
# seconds), and the four files of the saved game byte for byte the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/screens ${WORK}/headless)

function(play mode extra)
  execute_process(
    COMMAND ${PROGRAM} --seed 1 --start-year 1985 --until-year 1987
            --save ${WORK}/${mode}/game.sav ${extra}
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

play(screens "")
play(headless "--headless")

if(NOT screens_counts MATCHES "^weeks=103 ")
  message(FATAL_ERROR "the screens did not press Next Week 103 times (two years less the "
                      "week the load plays): ${screens_counts}")
endif()
if(NOT screens_counts MATCHES " games_released=[1-9][0-9]* " OR
   NOT screens_counts MATCHES " steps=[1-9][0-9]* refused=0 ")
  message(FATAL_ERROR "the active player released no game or had steps refused: "
                      "${screens_counts}")
endif()
if(NOT screens_counts STREQUAL headless_counts)
  message(FATAL_ERROR "the counts differ:\n  screens:  ${screens_counts}\n"
                      "  headless: ${headless_counts}")
endif()
foreach(file game.sav game.sav.tem game.sav.nfo game.sav_INbox.txt)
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
endforeach()
