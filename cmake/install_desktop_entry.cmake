# Run by `cmake --install`: writes one desktop entry for the prefix being
# installed to and puts it in share/applications. Set by the caller:
# SUITE_ENTRY_ID, _NAME, _EXEC, _ARGUMENT, _COMMENT, _CATEGORIES, _MIME_TYPES
# (space-separated; may be empty), _STAGING.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
# Exec quotes the path; these characters would need escapes that desktops
# read differently, so such a prefix is refused rather than half supported.
if(prefix MATCHES "[\"`$%\\\\\n]")
  message(FATAL_ERROR "A desktop entry cannot name a prefix holding \", `, $, %, \\ or a new line: ${prefix}")
endif()

string(REPLACE "<semicolon>" ";" comment "${SUITE_ENTRY_COMMENT}")
string(SUBSTRING "${comment}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${comment}" 1 -1 rest)
set(comment "${first}${rest}")
set(generic "")
if(comment MATCHES "^([^:]+):")
  set(generic "GenericName=${CMAKE_MATCH_1}\n")
endif()
string(REPLACE " " ";" categories "${SUITE_ENTRY_CATEGORIES};")

set(exec "\"${prefix}/bin/${SUITE_ENTRY_EXEC}\"")
if(SUITE_ENTRY_ARGUMENT)
  string(APPEND exec " ${SUITE_ENTRY_ARGUMENT}")
endif()
set(mime "")
if(SUITE_ENTRY_MIME_TYPES)
  # %f: one file a start, since a program opens one; a desktop given several
  # starts it once for each.
  string(APPEND exec " %f")
  string(REPLACE " " ";" mime "MimeType=${SUITE_ENTRY_MIME_TYPES};\n")
endif()

set(entry "[Desktop Entry]
Type=Application
Name=${SUITE_ENTRY_NAME}
${generic}Comment=${comment}
Exec=${exec}
Icon=${SUITE_ENTRY_ID}
Terminal=false
Categories=${categories}
${mime}")
# One staging folder per prefix, so installs to two prefixes at once do not mix.
string(MD5 prefix_hash "${prefix}")
set(file "${SUITE_ENTRY_STAGING}/${prefix_hash}/${SUITE_ENTRY_ID}.desktop")
file(WRITE "${file}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${file}")
