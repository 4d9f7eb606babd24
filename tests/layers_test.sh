#!/usr/bin/env bash
# Fails, naming the lines, when a layer includes a header of one that is built on it.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
above=driver
for layer in host scenes "data core shell features services debug" engine platform; do
  # shellcheck disable=SC2086
  grep -rnE "#include \"($above)/" $layer && status=1
  above+="|${layer// /|}"
done
exit $status
