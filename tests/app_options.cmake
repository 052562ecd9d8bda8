# The program's command line as a new user meets it: help, unknown options, screenshot names and
# folders, scripted input that cannot be played, and a window asked for where there is no display.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# run(<expected exit code> <args...>): runs the program and keeps its output in out and err.
macro(run expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT "${rc}" STREQUAL "${expected}")
    message(FATAL_ERROR "${ARGN}\nexited with ${rc}, not ${expected}\n${out}\n${err}")
  endif()
endmacro()

function(expect_in text what)
  string(FIND "${text}" "${what}" at)
  if(at LESS 0)
    message(FATAL_ERROR "expected \"${what}\" in:\n${text}")
  endif()
endfunction()

function(expect_magic file magic)
  file(READ ${file} head LIMIT 3 HEX)
  if(NOT head STREQUAL magic)
    message(FATAL_ERROR "${file} starts with ${head}, not ${magic}")
  endif()
endfunction()

run(0 ${APP} --help)
expect_in("${out}" "usage: purrloft")
expect_in("${out}" "--input FILE")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "--help wrote to the error output: ${err}")
endif()

run(2 ${APP} --headless --frames 1 --tutorial off)
expect_in("${err}" "purrloft: unknown option --tutorial")
expect_in("${err}" "usage: purrloft")

set(GAME ${APP} --headless --frames 2 --data-dir ${OUT}/data)
run(0 ${GAME} --screenshot ${OUT}/shot.jpg)
expect_magic(${OUT}/shot.jpg ffd8ff)
run(0 ${GAME} --screenshot ${OUT}/shot.JPEG)
expect_magic(${OUT}/shot.JPEG ffd8ff)
run(0 ${GAME} --screenshot ${OUT}/shot.png)
expect_magic(${OUT}/shot.png 89504e)

run(1 ${GAME} --screenshot ${OUT}/missing/deeper/shot.png)
expect_in("${err}" "the folder ${OUT}/missing/deeper does not exist")
if(EXISTS ${OUT}/missing)
  message(FATAL_ERROR "a folder was made for the screenshot")
endif()

file(WRITE ${OUT}/bad.txt "wait 1\n\ntap 10\n")
run(1 ${GAME} --input ${OUT}/bad.txt)
expect_in("${err}" "${OUT}/bad.txt:3: expected \"tap X Y\"")
run(1 ${GAME} --input ${OUT}/none.txt)
expect_in("${err}" "cannot read the input file ${OUT}/none.txt")

run(1 ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
    ${APP} --frames 1 --data-dir ${OUT}/data)
expect_in("${err}" "no display found")
expect_in("${err}" "--headless runs without one")
