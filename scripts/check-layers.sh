#!/usr/bin/env bash
# Fails, naming the file and the include, when a lower layer of src/ includes
# a higher one. The layers, from the bottom:
#   core/text, core/state, core/platform, core/link, core/help   platform and link
#   core/shell     what every window needs of the shell, without the frame
#   core           start-up, connect sequence, frame, chooser: names no feature
#   program/model, program/files, setup (not its dialogs/), tools/state, tools/rules, tools/scope,
#                  teach (not its windows/), jog/rules, tune/rules, catalogue and the wording modules of instructions/<family>/:
#                  logic without widgets
#   features       program windows, tools, instruction dialogs, the windows to come
#   app            the composition root; only main.cpp includes it
set -uo pipefail
cd "$(dirname "$0")/../src"
set -f  # folder lists below are words, never globs

qt_widgets=/usr/include/x86_64-linux-gnu/qt6/QtWidgets
[ -d "$qt_widgets" ] || { echo "layers: $qt_widgets not found (is qt6-base-dev installed?)"; exit 2; }
widget_headers=$(ls "$qt_widgets" | grep -E '^Q[A-Za-z0-9]+$' | paste -sd'|' -)
no_widgets="^#include <(QtWidgets/|(${widget_headers})>)"
features='(program/(editor|find|print|texteditor|transfer)|tools|instructions|jog|teach|catalogue|scope|tune)/'
feature_dirs='program tools instructions setup jog teach catalogue scope tune'

# One rule a line: the folders it covers ("dir/*" covers only the files
# directly in dir), what they may not include, and why.
rule_dirs=()
rule_patterns=()
rule_reasons=()
rule() { rule_dirs+=("$1"); rule_patterns+=("$2"); rule_reasons+=("$3"); }

rule "core" "^#include \"(${features}|app/)" \
  "the core names no feature; features register from the composition root"
rule "core/shell" '^#include "core/[A-Za-z]+\.h"' \
  "the shell holds no frame; windows reach it through core/shell/Frame.h"
rule "core/text core/state core/link core/help core/platform" '^#include "core/shell/' \
  "the platform and the link lie below the shell"
rule "instructions" '^#include "program/editor/' \
  "instructions reach the program window through core/shell/EditorHost.h"
rule "$feature_dirs" '^#include "core/[A-Za-z]+\.h"' \
  "features reach the frame and the chooser only through the shell"
rule "core $feature_dirs" '^#include "app/' \
  "only main.cpp includes the composition root"
rule "core/text core/state core/link core/platform program/model program/files setup/* tools/state tools/rules tools/scope jog/rules tune/rules teach/*" "$no_widgets" \
  "logic without widgets"
wording_dirs=$(find instructions -mindepth 1 -maxdepth 1 -type d ! -name common | sort | sed 's|$|/*|' | paste -sd' ' -)
rule "$wording_dirs" "$no_widgets" \
  "wording modules hold no widgets; their dialogs live in dialogs/"
rule "catalogue/*" "$no_widgets" \
  "the catalogue and the source statement's wording hold no widgets; their windows live in dialogs/"

# Files that may break a rule, each with its reason.
declare -A allowed=(
  ["core/platform/MessageBox.cpp"]="the message and input boxes are the platform's own dialogs"
  ["core/platform/BoxOpen.cpp"]="whether one of the platform's own message or input boxes is in front"
  ["program/files/QtProgramFileChooser.cpp"]="the file dialog behind the files' chooser interface, which tests replace"
)

status=0
for i in "${!rule_dirs[@]}"; do
  for dir in ${rule_dirs[$i]}; do
    depth=()
    case "$dir" in */\*) dir=${dir%/\*}; depth=(-maxdepth 1) ;; esac
    [ -d "$dir" ] || continue
    while IFS= read -r file; do
      [ -n "${allowed[$file]:-}" ] && continue
      hits=$(grep -nE "${rule_patterns[$i]}" "$file")
      code=$?
      if [ $code -gt 1 ]; then
        echo "layers: cannot check $file against: ${rule_reasons[$i]}"
        status=2
        continue
      fi
      while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        echo "src/$file:${hit%%:*}: ${hit#*:}  (${rule_reasons[$i]})"
        status=1
      done <<<"$hits"
    done < <(find "$dir" "${depth[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  done
done
[ $status -eq 0 ] && echo "layers: no lower layer includes a higher one"
exit $status
