# Writes the service worker into the page's folder: the files it caches
# are every file of the folder (so the page's files are listed only where
# they are made, in CMakeLists.txt), and its cache is named after them.
#   cmake -DPAGE_DIR=<page> -DSOURCE=<sw.js> -P service_worker.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB names LIST_DIRECTORIES false RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(contents "")
set(files "'./'")
foreach(name ${names})
  file(SHA256 ${PAGE_DIR}/${name} hash)
  string(APPEND contents ${hash})
  string(APPEND files ", '${name}'")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 12 version)
file(READ ${SOURCE} worker)
string(REPLACE "@PAGE_VERSION@" ${version} worker "${worker}")
string(REPLACE "@PAGE_FILES@" "${files}" worker "${worker}")
file(WRITE ${PAGE_DIR}/sw.js "${worker}")
