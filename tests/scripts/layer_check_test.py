#!/usr/bin/env python3
"""Runs scripts/check-layers on small trees made in a temporary folder.

  layer_check_test.py --list              the names of the cases
  layer_check_test.py SCRIPT CASE         runs one case against SCRIPT

Each case adds files to a tree that passes, runs the script (copied into the
tree's scripts/ folder, from another folder) and compares its exit status
and the places it names with the expected ones."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
from collections import namedtuple
from pathlib import Path

# A tree that passes: includes and links of its own and lower layers, of
# targets defined at the root and of imported ones; an include a compiler
# finds beside the file, in a lower layer's folder named like a higher layer;
# includes in comments, angle brackets and CMake comments; an imported
# target, and targets named by a variable; folders without code, a hidden
# folder and build trees, which hold anything.
CLEAN_TREE = {
    "CMakeLists.txt": "add_library(plog INTERFACE)\nadd_subdirectory(platform)\n",
    "platform/CMakeLists.txt": "add_library(platform STATIC Os.cpp)\n",
    "platform/Os.h": "#pragma once\n",
    "platform/Os.cpp": '#include "Os.h"\n#include "platform/Os.h"\n',
    "common/CMakeLists.txt": (
        "add_library(common STATIC Files.cpp)\n"
        "add_library(userinfo::common ALIAS common)\n"
        "target_link_libraries(common\n"
        "  PUBLIC platform Qt5::Core Boost::filesystem\n"
        "  PRIVATE plog $<BUILD_INTERFACE:platform> ZipReader::zip)\n"
        "# target_link_libraries(common ui_page)\n"
        "#[[\ntarget_link_libraries(common ui::page)\n]]\n"
    ),
    "common/Files.h": '#pragma once\n#include <string>\n#include "platform/Os.h"\n',
    "common/Files.cpp": (
        '#include "Files.h"\n'
        '// #include "ui/Page.h"\n'
        '#include <ui/Page.h>\n'
        '#include "FilesTest.moc"\n'
    ),
    "resources/tools/SvgToPng.h": "#pragma once\n",
    "resources/SvgToPng.cpp": '#include "tools/SvgToPng.h"\n',
    "ui/CMakeLists.txt": (
        "add_library(ui_page STATIC Page.cpp)\n"
        "add_library(ui::page ALIAS ui_page)\n"
        "target_link_libraries(ui_page PRIVATE userinfo::common GTest::gtest)\n"
        "add_library(ZipReader::zip SHARED IMPORTED GLOBAL)\n"
    ),
    "ui/Page.h": '#pragma once\n#include "common/Files.h"\n',
    "ui/widgets/Label.hpp": '#pragma once\n#include "../Page.h"\n',
    "tests/ui/PageTest.cpp": '#include "ui/Page.h"\n#include "tests/support/Fixture.h"\n',
    "tests/CMakeLists.txt": (
        "add_library(test_support STATIC support/Fixture.cpp)\n"
        "function(add_test_suite name)\n"
        "  add_executable(${name} ${ARGN})\n"
        "  target_link_libraries(${name} PRIVATE test_support ui::page)\n"
        "endfunction()\n"
    ),
    "samples/google-account/Manifest/Manifest.xml": "<Manifest/>\n",
    "scripts/setup": "#!/bin/sh\n",
    "docs/layers.md": "# Layers\n",
    ".ci/Probe.cpp": '#include "tests/x.h"\n',
    "build/CMakeCache.txt": "",
    "build/CMakeFiles/CompilerIdCXX/CMakeCXXCompilerId.cpp": "int main() {}\n",
    "host/build/CMakeCache.txt": "",
    "host/build/viewer/viewer_autogen/mocs_compilation.cpp": '#include "tests/support/Fixture.h"\n',
}

INCLUDE_UP = {"profile/Parser.cpp": '#include "Parser.h"\n\n#include "ui/Page.h"\n'}
LINK_UP = {"catalogue/CMakeLists.txt": (
    "add_library(catalogue STATIC Manifest.cpp)\n"
    "target_link_libraries(catalogue\n"
    "  PUBLIC common\n"
    "  PRIVATE Qt5::Core ui_page)\n"
)}
UNPLACED_FOLDER = {"plugins/Extra.cpp": "int extra;\n"}

# files: added to the clean tree; args: "{root}" stands for the tree;
# errors: (place, a word its message holds) for every error expected;
# output: text the output holds when no errors are expected.
Case = namedtuple("Case", "files args status errors output", defaults=({}, ("{root}",), 0, (), None))

CASES = {
    "clean_tree_passes_silently": Case(),
    "default_root_is_the_folder_above_the_script": Case(files=INCLUDE_UP, args=(), status=1,
                                                        errors=[("profile/Parser.cpp:3", '"ui/Page.h"')]),
    "include_from_a_layer_above": Case(files=INCLUDE_UP, status=1,
                                       errors=[("profile/Parser.cpp:3", '"ui/Page.h"')]),
    "relative_include_into_a_layer_above": Case(
        files={"common/Walk.h": '#pragma once\n#include "../profile/Parser.h"\n'}, status=1,
        errors=[("common/Walk.h:2", "profile")]),
    "link_to_a_layer_above": Case(files=LINK_UP, status=1, errors=[("catalogue/CMakeLists.txt:4", "ui_page")]),
    "link_to_an_alias_in_a_cmake_file": Case(
        files={"settings/cmake/Stores.cmake": (
            "add_library(settings_store STATIC Store.cpp)\n"
            'target_link_libraries(settings_store PRIVATE\n  "ui::page")\n')},
        status=1, errors=[("settings/cmake/Stores.cmake:3", "ui::page")]),
    "link_in_a_generator_expression": Case(
        files={"platform/CMakeLists.txt": (
            "add_library(platform STATIC Os.cpp)\n"
            "target_link_libraries(platform PRIVATE $<$<CONFIG:Debug>:common>)\n")},
        status=1, errors=[("platform/CMakeLists.txt:2", "common")]),
    "link_to_a_layer_above_from_a_target_named_by_a_variable": Case(
        files={"tools/CMakeLists.txt": (
            "foreach(name kwl-decrypt kwl-encrypt)\n"
            "  add_executable(${name} ${name}.cpp)\n"
            "  target_link_libraries(${name} PRIVATE ui::page test_support)\n"
            "endforeach()\n")},
        status=1, errors=[("tools/CMakeLists.txt:3", "test_support")]),
    "folders_with_code_outside_the_layers": Case(
        files={**UNPLACED_FOLDER, "extra/CMakeLists.txt": "add_library(extra INTERFACE)\n"}, status=1,
        errors=[("plugins/", "not a layer"), ("extra/", "not a layer")]),
    "every_error_is_reported": Case(
        files={**INCLUDE_UP, **LINK_UP, **UNPLACED_FOLDER,
               "logging/Log.h": '#pragma once\n#include "settings/Settings.h"\n',
               "framework/Base.hpp": '#include "platform/Os.h"\n#include "host/Viewer.h"\n'},
        status=1, errors=[("profile/Parser.cpp:3", '"ui/Page.h"'), ("catalogue/CMakeLists.txt:4", "ui_page"),
                          ("plugins/", "not a layer"), ("logging/Log.h:2", "settings"),
                          ("framework/Base.hpp:2", "host")]),
    "help_prints_the_usage": Case(args=("--help",), output="usage"),
    "two_roots_are_bad_usage": Case(args=("{root}", "{root}"), status=2, output="usage"),
    "a_missing_root_is_bad_usage": Case(args=("{root}/missing",), status=2, output="not a folder"),
    "an_unknown_option_is_bad_usage": Case(args=("--fast",), status=2, output="usage"),
}


def make_tree(root, files):
    for name, text in {**CLEAN_TREE, **files}.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def problems(case, status, output):
    """What the run did other than expected, one line each."""
    found = []
    if status != case.status:
        found.append(f"exit status {status}, expected {case.status}")
    if case.output is not None:
        if case.output not in output:
            found.append(f"output lacks {case.output!r}")
        return found
    reported = {}
    for line in output.splitlines():
        place, separator, message = line.partition(": error: ")
        if not separator:
            found.append(f"not a FILE:LINE: error: line: {line!r}")
        reported[place] = message
    for place, word in case.errors:
        if place not in reported:
            found.append(f"no error at {place}")
        elif word not in reported[place]:
            found.append(f"the error at {place} does not name {word}: {reported[place]!r}")
    found.extend(f"unexpected error at {place}" for place in reported
                 if place not in dict(case.errors))
    return found


def run(script, name):
    case = CASES[name]
    with tempfile.TemporaryDirectory() as temp:
        root = Path(temp, "tree")
        make_tree(root, case.files)
        shutil.copy(script, root / "scripts" / "check-layers")
        command = [sys.executable, str(root / "scripts" / "check-layers")]
        command += [arg.format(root=root) for arg in case.args]
        result = subprocess.run(command, cwd=temp, capture_output=True, text=True)
    output = result.stdout + result.stderr
    found = problems(case, result.returncode, output)
    if found:
        print(f"{name}:", *found, "output:", textwrap.indent(output, "    "), sep="\n  ")
        return 1
    return 0


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    return run(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    sys.exit(main())
