# SPDX-FileCopyrightText: 2026 Orvandel
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by cpack on the finished package. CPack gives a package postinst and postrm scripts that
# run ldconfig whenever a shared object lies under /usr/lib, even one in a folder of its own
# that the dynamic linker never searches, as the sound module's is. Debian wants neither the
# call nor a script that has nothing else to do: the package is made again without them.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
