# Run by `cmake --install`: writes the desktop entry with the installed
# executable's full path in its Exec line and installs it.
#
# In:  ZT_APP_ID, ZT_ENTRY_TEMPLATE, ZT_ENTRY_WORK_DIR, ZT_BINDIR,
#      ZT_APPLICATIONS_DIR; CMAKE_INSTALL_PREFIX as given to the install.

if(IS_ABSOLUTE "${ZT_BINDIR}")
    set(program "${ZT_BINDIR}/zenvoro-tarmeno")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${ZT_BINDIR}/zenvoro-tarmeno")
endif()
# A relative prefix is taken from the working folder, as the installed files
# are; in an install script that folder is CMAKE_CURRENT_SOURCE_DIR.
cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "The desktop entry cannot name a program whose path holds a line break or a tab: ${program}")
endif()

if(program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(exec "${program}")
else()
    # A quoted argument: within the quotes ", `, $ and \ take a backslash.
    # The Exec value is also a string value whose own escapes are undone
    # first, so every backslash is then doubled once more; and "%" is the
    # field-code sign, written "%%" for itself.
    set(exec "${program}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
endif()

# One work folder per prefix, so two installs at once never share a file; it
# goes once the entry is installed.
string(MD5 key "${program}")
set(ZT_EXEC "${exec}")
set(work "${ZT_ENTRY_WORK_DIR}/${key}")
set(entry "${work}/${ZT_APP_ID}.desktop")
configure_file("${ZT_ENTRY_TEMPLATE}" "${entry}" @ONLY)
if(IS_ABSOLUTE "${ZT_APPLICATIONS_DIR}")
    set(destination "${ZT_APPLICATIONS_DIR}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${ZT_APPLICATIONS_DIR}")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${work}")
