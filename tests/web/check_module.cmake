# Fails when the page's WebAssembly module imports anything: the page gives
# it nothing, so it must need nothing (no WASI, no allocator, no I/O). Also
# checks that it exports what the page calls.
#   cmake -DWASM_DIS=<wasm-dis> -DMODULE=<colour_code.wasm> -P check_module.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${WASM_DIS}" "${MODULE}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WASM_DIS} ${MODULE} failed")
endif()
string(REGEX MATCHALL "\\(import [^\n]*" imports "${text}")
if(imports)
  message(FATAL_ERROR "${MODULE} imports what the page does not give it: ${imports}")
endif()
foreach(name memory input input_capacity output groups state word copy choose_count choose_colour
                enter take open)
  if(NOT text MATCHES "\\(export \"${name}\"")
    message(FATAL_ERROR "${MODULE} does not export ${name}")
  endif()
endforeach()
