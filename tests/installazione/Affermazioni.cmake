# volterna_tolleranza_come_legenda(FAILURES TEXT WHERE)
# The program shows the tolerance band's colours as a legend; it computes no
# tolerance. Each sentence of TEXT that names a tolerance (in English or
# Italian) must say legend: else a line naming WHERE is appended to FAILURES.
function(volterna_tolleranza_come_legenda variabile testo dove)
  string(REGEX MATCHALL "[^.:<>]*(tolerance|tolleranza)[^.:<>]*" frasi "${testo}")
  set(trovate "${${variabile}}")
  foreach(frase IN LISTS frasi)
    if(NOT frase MATCHES "(legend|legenda)")
      string(APPEND trovate "  ${dove} claims a tolerance the program does not compute: ${frase}\n")
    endif()
  endforeach()
  set(${variabile} "${trovate}" PARENT_SCOPE)
endfunction()
