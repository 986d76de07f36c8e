# cmake -DPROGRAM=<vx-sim> -DDATA=<data.zip> -DFOLDER=<folder> -P vx_sim_file_names.cmake
# vx-sim takes the file names of --save and --load as they are given, byte
# for byte: a game saved as "u8/Kraków.sav" (UTF-8) is written under exactly
# that name, not converted once more as if the name were code-page text,
# and loads again by it.
set(name "Kraków.sav")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/program")
file(COPY "${DATA}" DESTINATION "${FOLDER}/program")

function(run)
  execute_process(COMMAND ${PROGRAM} ${ARGV} --data-dir "${FOLDER}/program"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "vx-sim ${ARGV} exited with ${status}")
  endif()
endfunction()

run(--seed 1 --start-year 1980 --until-year 1980 --save "${FOLDER}/u8/${name}")
file(GLOB written RELATIVE "${FOLDER}/u8" "${FOLDER}/u8/*")
list(SORT written)
set(expected "${name}" "${name}.nfo" "${name}.tem" "${name}_INbox.txt")
list(SORT expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "vx-sim --save u8/${name} wrote: ${written}")
endif()
run(--load "${FOLDER}/u8/${name}" --until-year 1980)
