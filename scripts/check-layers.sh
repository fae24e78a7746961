#!/usr/bin/env bash
# Fails, naming the file and the include or the library and the link, when a
# lower layer of the source tree reaches a higher one, or when a folder that
# must hold no widgets includes or links them. The layers, from the bottom
# (the table of src/README.md):
#   base       core/text, core/state
#   platform   core/platform, core/link, core/help: the platform and the link
#   shell      core/shell: what every window needs of the shell, without the frame
#   core       start-up, connect sequence, frame, chooser; of the layers above
#              it reads only the set-up table (setup) and the program model
#   logic      program/model, program/files, setup, tools/state, tools/rules,
#              tools/scope, jog/rules, tune/rules, teach, catalogue and every
#              instructions/<folder> but common: logic without widgets
#   features   the windows: program/editor, find, print, transfer, texteditor,
#              tools, jog, scope, tune, teach/windows, setup/dialogs,
#              catalogue/dialogs, instructions/common, instructions/*/dialogs
#   app        the composition root; only main.cpp includes it
# An include is judged by the folder of the header it names, a link (the DEPS
# of a folder's CMakeLists.txt) by the folder of the library it names; a
# folder that is in no layer fails the check until the table names it.
#
# Usage: check-layers.sh [TREE]   TREE is this checkout's src/ unless given.
set -uo pipefail
tree=${1:-"$(dirname "$0")/../src"}
label=${1:-src}
cd "$tree" || { echo "layers: no source tree at $tree"; exit 2; }

qt=/usr/include/x86_64-linux-gnu/qt6
[ -d "$qt/QtWidgets" ] || { echo "layers: $qt/QtWidgets not found (is qt6-base-dev installed?)"; exit 2; }
# The modules whose headers and libraries are widgets.
widget_modules='QtWidgets QtCharts QtPrintSupport QtOpenGLWidgets'
widget_headers=$(for module in $widget_modules; do [ -d "$qt/$module" ] && ls "$qt/$module"; done |
  grep -E '^Q[A-Za-z0-9]+$' | sort -u | paste -sd' ' -)

files=$(mktemp)
trap 'rm -f "$files"' EXIT
{
  find . -name CMakeLists.txt
  find . -type f \( -name '*.h' -o -name '*.cpp' \)
} | sed 's|^\./||' | sort >"$files"

awk -v label="$label" -v widget_modules="$widget_modules" -v widget_headers="$widget_headers" '
function folder_of(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "." }

function layer_of(dir) {
  if (dir ~ /^core\/(text|state)$/) return "base"
  if (dir ~ /^core\/(platform|link|help)$/) return "platform"
  if (dir == "core/shell") return "shell"
  if (dir == "core") return "core"
  if (dir == "app") return "app"
  if (dir == ".") return "main"
  if (dir ~ /^(program\/(model|files)|setup|tools\/(state|rules|scope)|jog\/rules|tune\/rules|teach|catalogue)$/) return "logic"
  if (dir ~ /^instructions\/[^\/]+$/ && dir != "instructions/common") return "logic"
  if (dir ~ /^(program\/(editor|find|print|transfer|texteditor)|tools|jog|scope|tune|teach\/windows|setup\/dialogs|catalogue\/dialogs)$/) return "features"
  if (dir ~ /^instructions\/(common|[^\/]+\/dialogs)$/) return "features"
  return ""
}

# Folders without widgets: the bottom, the platform and the link, and the logic.
function widget_free(dir) { return dir != "core/help" && (layer_of(dir) ~ /^(base|platform|logic)$/) }
function widgets_refused(dir) { return layer_of(dir) == "logic" ? "logic without widgets" : "text, state, the platform and the link hold no widgets" }

# Why a file of `from` may not reach a header or library of `to`; empty when it may.
function refusal(from, to,    lf, lt) {
  lf = layer_of(from); lt = layer_of(to)
  if (lf == "main" || from == to) return ""
  if (lt == "app" && lf != "app") return "only main.cpp includes the composition root"
  if (lt == "main") return "nothing includes main.cpp"
  if (lf == "app") return ""
  if (from ~ /^instructions\// && to == "program/editor")
    return "instructions reach the program window through core/shell/EditorHost.h"
  if (lf == "base" && lt != "base") return "text and state lie at the bottom"
  if (lf == "platform" && lt !~ /^(base|platform)$/) return "the platform and the link lie below the shell"
  if (lf == "shell" && lt !~ /^(base|platform|shell)$/)
    return "the shell holds no frame, logic or feature; windows reach the frame through core/shell/Frame.h"
  if (lf == "core" && lt !~ /^(base|platform|shell|core)$/ && to != "setup" && to != "program/model")
    return "the core names no feature and of the logic only the set-up table and the program model; features register from the composition root"
  if (lf == "logic" && lt !~ /^(base|platform|logic)$/) return "logic lies below the shell, the frame and the windows"
  if (lf == "features" && lt == "core") return "features reach the frame and the chooser only through the shell"
  return ""
}

function report(where, what, why) { printf "%s/%s: %s  (%s)\n", label, where, what, why; failed = 1 }

function unplaced(path, dir) {
  if (!(dir in placed_told))
    report(path, "its folder " dir " is in no layer", "give the folder its place in this check and in src/README.md")
  placed_told[dir] = 1
}

BEGIN {
  n = split(widget_headers, names, " ")
  for (i = 1; i <= n; i++) widget_header[names[i]] = 1
  n = split(widget_modules, names, " ")
  for (i = 1; i <= n; i++) { widget_module[names[i]] = 1; sub(/^Qt/, "Qt6::", names[i]); widget_library[names[i]] = 1 }
  # Files and libraries that may break the widget rule, each with its reason.
  allowed["core/platform/MessageBox.cpp"] = "the message and input boxes are the platform'"'"'s own dialogs"
  allowed["core/platform/BoxOpen.cpp"] = "whether one of the platform'"'"'s own message or input boxes is in front"
  allowed["core/platform Qt6::Widgets"] = allowed["core/platform/MessageBox.cpp"]
}

# A CMakeLists.txt: the libraries it makes and links.
/CMakeLists\.txt$/ {
  path = $0; dir = folder_of(path); text = ""
  while ((getline line < path) > 0) { sub(/#.*/, "", line); text = text " " line }
  close(path)
  while (match(text, /(kvxl_library|target_link_libraries)\([^)]*\)/)) {
    call = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
    made = call ~ /^kvxl_library/
    sub(/^[a-z_]+\(/, "", call); sub(/\)$/, "", call)
    n = split(call, words, /[ \t]+/)
    name = ""; deps = !made
    for (i = 1; i <= n; i++) {
      w = words[i]
      if (w == "") continue
      if (name == "") { name = w; if (made) { library_dir[name] = dir; library_list[name] = path } continue }
      if (w == "DEPS") { deps = 1; continue }
      if (!deps || w ~ /^(PUBLIC|PRIVATE|INTERFACE)$/) continue
      links[++link_count] = dir SUBSEP path SUBSEP name SUBSEP w
    }
  }
  next
}

# A source file: its includes.
{
  path = $0; dir = folder_of(path); number = 0
  if (layer_of(dir) == "") unplaced(path, dir)
  while ((getline line < path) > 0) {
    number++
    if (line ~ /^#include "/) {
      header = line; sub(/^#include "/, "", header); sub(/".*/, "", header)
      target = header ~ /\// ? folder_of(header) : dir
      if (layer_of(target) == "") { report(path ":" number, line, "the header is in no folder of a layer"); continue }
      why = refusal(dir, target)
      if (why != "") report(path ":" number, line, why)
    } else if (line ~ /^#include </ && widget_free(dir) && !(path in allowed)) {
      header = line; sub(/^#include </, "", header); sub(/>.*/, "", header)
      module = header; sub(/\/.*/, "", module)
      if ((header ~ /\// && module in widget_module) || header in widget_header)
        report(path ":" number, line, widgets_refused(dir))
    }
  }
  close(path)
}

END {
  for (i = 1; i <= link_count; i++) {
    split(links[i], f, SUBSEP); dir = f[1]; list = f[2]; name = f[3]; dep = f[4]
    what = name " links " dep
    if (dep in library_dir) {
      why = refusal(dir, library_dir[dep])
      if (why != "") report(list, what, why)
    } else if (dep in widget_library) {
      if (widget_free(dir) && !((dir " " dep) in allowed)) report(list, what, widgets_refused(dir))
    } else if (dep !~ /^(Qt6|Threads)::/) {
      report(list, what, "the product links only its own libraries and Qt")
    }
  }
  if (!failed) print "layers: no lower layer includes or links a higher one"
  exit failed
}
' "$files"
