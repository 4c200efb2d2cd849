# Fails when the page, every file of it compressed with gzip -9, weighs
# more than LIMIT bytes; prints each file's weight.
#   cmake -DPAGE_DIR=<page> -DLIMIT=<bytes> -P check_weight.cmake
cmake_minimum_required(VERSION 3.25)
find_program(GZIP gzip REQUIRED)
file(GLOB files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(SORT files)
set(total 0)
foreach(name IN LISTS files)
  execute_process(COMMAND ${GZIP} -9 -c -n ${PAGE_DIR}/${name} COMMAND wc -c
                  OUTPUT_VARIABLE size OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9 ${name} failed")
  endif()
  file(SIZE ${PAGE_DIR}/${name} raw)
  message(STATUS "${name}: ${size} bytes gzip -9 (${raw} bytes)")
  math(EXPR total "${total} + ${size}")
endforeach()
message(STATUS "all files: ${total} bytes gzip -9, at most ${LIMIT}")
if(total GREATER LIMIT)
  message(FATAL_ERROR "the page weighs ${total} bytes compressed, more than ${LIMIT}")
endif()
