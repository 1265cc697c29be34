# What every Windows image of the project is built for, on x64 and x86 alike:
# Windows 7 SP1 and later, hardened, and the same bytes from the same sources.

# The Windows 7 API level: a declaration newer than Windows 7 does not
# compile; a newer call is looked up at run time.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(BATCH_RENAME_ARCH x64)
else()
  set(BATCH_RENAME_ARCH x86)
endif()

if(MINGW)
  # No build path inside an image: sources and generated files are named
  # relative to their tree.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  # Windows 7 (6.1) as the least subsystem and OS version; no link time stamp.
  add_link_options(-Wl,--major-subsystem-version=6,--minor-subsystem-version=1
                   -Wl,--major-os-version=6,--minor-os-version=1
                   -Wl,--no-insert-timestamp)
  # ASLR with the relocations kept, DEP, terminal-server aware.
  add_link_options(-Wl,--dynamicbase,--enable-reloc-section,--nxcompat,--tsaware)
  if(BATCH_RENAME_ARCH STREQUAL x64)
    add_link_options(-Wl,--high-entropy-va)
  else()
    # The whole 4 GiB on 64-bit Windows, 3 GiB where booted with /3GB.
    add_link_options(-Wl,--large-address-aware)
  endif()
elseif(MSVC)
  # MSVC's defaults already give ASLR, high-entropy VA on x64, DEP and
  # terminal-server awareness.
  add_compile_options(/Brepro)
  add_link_options(/Brepro)
  if(BATCH_RENAME_ARCH STREQUAL x86)
    add_link_options(/LARGEADDRESSAWARE)
  endif()
endif()
