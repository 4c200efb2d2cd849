# Writes the service worker into the page's folder with the name of its
# cache taken from the files it caches.
#   cmake -DPAGE_DIR=<page> -DSOURCE=<sw.js> -P service_worker.cmake
cmake_minimum_required(VERSION 3.25)
set(contents "")
foreach(name index.html manifest.webmanifest icon.svg colour_code.wasm)
  file(SHA256 ${PAGE_DIR}/${name} hash)
  string(APPEND contents ${hash})
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 12 version)
file(READ ${SOURCE} worker)
string(REPLACE "@PAGE_VERSION@" ${version} worker "${worker}")
file(WRITE ${PAGE_DIR}/sw.js "${worker}")
