# Packs the page for any static host: one folder, named like the zip,
# holding index.html, everything it loads and the licence; beside the zip
# its .sha256 in the form `sha256sum -c` checks.
#   cmake -DPAGE_DIR=<page> -DLICENSE=<LICENSE> -DOUT_DIR=<dist> -DNAME=<name> -P package.cmake
cmake_minimum_required(VERSION 3.25)
set(stage ${OUT_DIR}/_web_stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/${NAME})
file(GLOB files ${PAGE_DIR}/*)
file(COPY ${files} ${LICENSE} DESTINATION ${stage}/${NAME})
file(REMOVE ${OUT_DIR}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT_DIR}/${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not pack ${NAME}.zip")
endif()
file(REMOVE_RECURSE ${stage})
file(SHA256 ${OUT_DIR}/${NAME}.zip hash)
file(WRITE ${OUT_DIR}/${NAME}.zip.sha256 "${hash}  ${NAME}.zip\n")
