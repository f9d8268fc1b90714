# Writes the AppStream metadata from its template, at build time (cmake -P): the version, the
# release date, and the <languages> block, one <lang> a catalogue with the percentage of its
# messages that are finished (a translation without a type; obsolete and vanished ones left out),
# rounded down, so a catalogue shows 100 only when every text is translated.
#   cmake -DTEMPLATE=in -DOUTPUT=out -DPROJECT_VERSION=v -DKESTROVA_RELEASE_DATE=d
#         "-DCATALOGUES=a.ts;b.ts" -P metainfo.cmake
set(lines)
foreach(ts IN LISTS CATALOGUES)
  string(REGEX REPLACE "^.*/kestrova-soccer_(.+)\\.ts$" "\\1" language "${ts}")
  file(READ "${ts}" text)
  string(REGEX MATCHALL "<translation[^>]*>" translations "${text}")
  set(total 0)
  set(finished 0)
  foreach(translation IN LISTS translations)
    if(translation MATCHES "type=\"(obsolete|vanished)\"")
      continue()
    endif()
    math(EXPR total "${total} + 1")
    if(NOT translation MATCHES "type=")
      math(EXPR finished "${finished} + 1")
    endif()
  endforeach()
  if(total EQUAL 0)
    message(FATAL_ERROR "${ts} holds no translation")
  endif()
  math(EXPR percentage "${finished} * 100 / ${total}")
  list(APPEND lines "    <lang percentage=\"${percentage}\">${language}</lang>")
endforeach()
list(JOIN lines "\n" KESTROVA_LANGUAGES_XML)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
