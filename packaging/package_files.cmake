# Run by cpack once the install is in the package's folder: what only the
# Debian package holds, its changelog and its lintian overrides, and the
# binaries without the compiler's notes, which the install's strip leaves.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}" "${usr}/share/lintian/overrides")
# -n: no name or time stamp in the header, so the package is the same
# whenever it is made.
execute_process(COMMAND gzip -9nc "${CPACK_SUITE_PACKAGING_DIR}/changelog"
  OUTPUT_FILE "${doc}/changelog.Debian.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${CPACK_SUITE_PACKAGING_DIR}/changelog")
endif()
file(COPY_FILE "${CPACK_SUITE_PACKAGING_DIR}/lintian-overrides" "${usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")
file(CHMOD "${doc}/changelog.Debian.gz" "${usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME}"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Folders made here are rwxr-xr-x too, whatever the umask.
file(CHMOD "${usr}/share/lintian" "${usr}/share/lintian/overrides" PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(GLOB programs "${usr}/bin/*")
foreach(program IN LISTS programs)
  file(READ "${program}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_SUITE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CPACK_SUITE_STRIP} could not strip ${program}")
    endif()
  endif()
endforeach()
