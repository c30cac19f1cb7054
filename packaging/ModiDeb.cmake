# Run by cpack after it has written the Debian package (a post-build
# script): CPack gives the package's three ar members (debian-binary,
# control.tar.gz, data.tar.gz) the modes of its scratch files, so the
# builder's umask ends up in the package (0664 with umask 002). They are set
# to 0644, as dpkg-deb writes them; nothing else changes.
#
# An ar member's header: 60 ASCII characters, the mode (octal, 8 wide) at 40,
# the size (decimal, 10 wide) at 48; each member's data is padded to an even
# length.
set(modo "100644  ")
set(file_modo "${CPACK_TOPLEVEL_DIRECTORY}/modo-ar.txt")
file(WRITE "${file_modo}" "${modo}")
foreach(pacchetto IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pacchetto MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${pacchetto}" totale)
  set(inizio 8)  # after "!<arch>\n"
  while(inizio LESS totale)
    file(READ "${pacchetto}" intestazione OFFSET ${inizio} LIMIT 60)
    string(SUBSTRING "${intestazione}" 40 8 attuale)
    string(SUBSTRING "${intestazione}" 48 10 dimensione)
    string(STRIP "${dimensione}" dimensione)
    if(NOT dimensione MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${pacchetto}: no ar member header at ${inizio}")
    endif()
    if(NOT attuale STREQUAL modo)
      math(EXPR posizione "${inizio} + 40")
      execute_process(COMMAND dd "of=${pacchetto}" bs=1 seek=${posizione} conv=notrunc status=none
                      INPUT_FILE "${file_modo}" RESULT_VARIABLE esito)
      if(NOT esito EQUAL 0)
        message(FATAL_ERROR "${pacchetto}: could not set the mode of its member at ${inizio}")
      endif()
    endif()
    math(EXPR inizio "${inizio} + 60 + ${dimensione} + ${dimensione} % 2")
  endwhile()
endforeach()
