#!/usr/bin/env bash
# Runs tools/install_deps.sh against stand-in dpkg-query, id, sudo and apt-get
# commands that record how they were called: nothing is installed when every
# package is there, only the missing ones otherwise, through sudo only when not
# root, and apt-get never waits on standard input.
set -euo pipefail
script=${1:?usage: install_deps_test.sh PATH/TO/install_deps.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# The last argument is the package; it is missing when FAKE_MISSING names it.
p=${!#}
if [[ " $FAKE_MISSING " == *" $p "* ]]; then
  printf 'unknown ok not-installed'
else
  printf 'install ok installed'
fi
EOF
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
echo "$FAKE_UID"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
echo "sudo" >>"$FAKE_LOG"
exec "$@"
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
stdin=$(readlink /proc/self/fd/0 || echo unknown)
echo "apt-get $* <$stdin" >>"$FAKE_LOG"
EOF
chmod +x "$work/bin/"*

failures=0
# run NAME UID MISSING FUZZ EXPECTED: runs the script and compares the log.
run() {
  local name=$1 uid=$2 missing=$3 fuzz=$4 expected=$5
  : >"$work/log"
  # Standard input is a pipe, as under a CI runner: apt-get must not read it.
  if ! echo | FAKE_UID=$uid FAKE_MISSING=$missing FAKE_LOG="$work/log" ZIB_WITH_FUZZ=$fuzz \
      PATH="$work/bin:$PATH" bash "$script" >"$work/out" 2>&1; then
    echo "FAIL $name: the script failed"; cat "$work/out"; failures=$((failures + 1)); return
  fi
  if [ "$(cat "$work/log")" != "$expected" ]; then
    echo "FAIL $name"; echo "expected:"; echo "$expected"; echo "got:"; cat "$work/log"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

run "everything there: nothing is run" 0 "" 0 ""
run "everything there as a user: not even sudo" 1000 "" 0 ""
run "root installs only what is missing, without sudo" 0 "libpng-dev xdotool" 0 \
"apt-get update -qq </dev/null
apt-get install -y -qq libpng-dev xdotool </dev/null"
run "a user installs through sudo" 1000 "libpng-dev xdotool" 0 \
"sudo
apt-get update -qq </dev/null
sudo
apt-get install -y -qq libpng-dev xdotool </dev/null"
run "the fuzz packages are added when asked for" 0 "clang libclang-rt-14-dev" 1 \
"apt-get update -qq </dev/null
apt-get install -y -qq clang libclang-rt-14-dev </dev/null"

[ "$failures" -eq 0 ]
