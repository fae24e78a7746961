#!/usr/bin/env bash
# The layer check's own test: on a temporary copy of src/, each case below
# breaks one rule of the layer table (an include, or a link in a folder's
# CMakeLists.txt) and the check must refuse it, naming the file it broke.
# The untouched copy must pass.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file to break | line added to it
cases=(
  'core/text/Strings.cpp|#include "core/platform/MessageBox.h"'
  'core/link/SerialLine.cpp|#include "core/shell/Frame.h"'
  'core/link/SerialLine.cpp|#include <QWidget>'
  'core/platform/Twips.cpp|#include <QtWidgets/QLabel>'
  'core/shell/Frame.h|#include "core/MDIForm1.h"'
  'core/shell/Frame.h|#include "setup/AxisSetup.h"'
  'core/frmSerial.cpp|#include "tools/frmDisplay.h"'
  'core/frmSerial.cpp|#include "setup/dialogs/frmSetup1.h"'
  'core/frmSerial.cpp|#include "instructions/flow/ThreadTiming.h"'
  'setup/AxisSetup.cpp|#include "core/shell/Frame.h"'
  'setup/AxisSetup.cpp|#include "core/MDIForm1.h"'
  'instructions/config/OutputStatement.cpp|#include "instructions/common/InstructionDialog.h"'
  'teach/TeachLink.cpp|#include "teach/windows/frmTeachCir.h"'
  'tools/rules/StatusRules.cpp|#include <QPushButton>'
  'catalogue/CodeLookup.cpp|#include <QChartView>'
  'tools/frmDisplay.cpp|#include "core/MDIForm1.h"'
  'instructions/flow/dialogs/frmProgFlowWT.cpp|#include "program/editor/frmProg.h"'
  'tools/frmDisplay.cpp|#include "app/Application.h"'
  'core/startup.cpp|#include "app/Application.h"'
  'newwindow/frmNew.cpp|#include "core/shell/Frame.h"'
  'setup/CMakeLists.txt|target_link_libraries(kvxl_setup PUBLIC kvxl_setup_dialogs)'
  'tools/rules/CMakeLists.txt|target_link_libraries(kvxl_tools_rules PUBLIC Qt6::Widgets)'
  'core/link/CMakeLists.txt|target_link_libraries(kvxl_link PUBLIC kvxl_shell)'
  'core/CMakeLists.txt|target_link_libraries(kvxl_core PUBLIC kvxl_tools)'
  'tools/CMakeLists.txt|target_link_libraries(kvxl_tools PUBLIC kvxl_app)'
  'tune/rules/CMakeLists.txt|target_link_libraries(kvxl_tune_rules PUBLIC vxlsim)'
)

cp -r "$here/../src" "$scratch/clean"
if ! out=$("$here/check-layers.sh" "$scratch/clean"); then
  echo "layer check self-test: the untouched tree is refused:"
  echo "$out"
  exit 1
fi

status=0
for entry in "${cases[@]}"; do
  file=${entry%%|*}
  line=${entry#*|}
  rm -rf "$scratch/tree"
  cp -r "$scratch/clean" "$scratch/tree"
  case "$file" in
    */CMakeLists.txt) [ -f "$scratch/tree/$file" ] || { echo "layer check self-test: no $file"; status=1; continue; } ;;
    *) [ -f "$scratch/tree/$file" ] || { mkdir -p "$(dirname "$scratch/tree/$file")"; : >"$scratch/tree/$file"; } ;;
  esac
  printf '%s\n' "$line" >>"$scratch/tree/$file"
  if out=$("$here/check-layers.sh" "$scratch/tree"); then
    echo "layer check self-test: not refused: $line in $file"
    status=1
  elif ! grep -qF "$scratch/tree/$file" <<<"$out"; then
    echo "layer check self-test: $line in $file refused without naming the file:"
    echo "$out"
    status=1
  fi
done
[ $status -eq 0 ] && echo "layer check self-test: all ${#cases[@]} broken rules refused"
exit $status
