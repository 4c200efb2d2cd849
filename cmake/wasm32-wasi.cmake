# The web page's build: the colour-code library compiled to WebAssembly by
# Debian's clang with wasi-libc and the wasm32 libc++, linked by wasm-ld
# into a module without an entry point. CMake has no WASI platform of its
# own, hence Generic and the suffix set on the target (web/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# A static library is enough to test the compiler: no wasi start files.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The archiver and indexer that understand LLVM bitcode, for link-time
# optimisation.
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
