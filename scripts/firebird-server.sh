#!/usr/bin/env bash
# Starts the Firebird 3 server on localhost for the server-mode tests, with SYSDBA's password set
# to the test password (TOLM_FB_TEST_PASSWORD, default below), and writes build/firebird-server.env
# for the test run. "stop" stops it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
password="${TOLM_FB_TEST_PASSWORD:-tolmtest}"
secdb=/var/lib/firebird/3.0/system/security3.fdb
pidfile=/run/firebird3.0/default.pid

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Stops the server this script starts, found by the process id in its pid file (the guard writes
# the server's id there; the guard is the server's parent), never by name: another Firebird on
# the machine, or another program's process of the same name, is left alone.
stop_server() {
  local server guard pids=""
  server=$($SUDO cat "$pidfile" 2>/dev/null | tr -dc '0-9' || true)
  [ -n "$server" ] || return 0
  if [ "$(cat "/proc/$server/comm" 2>/dev/null)" = firebird ]; then
    pids=$server
    guard=$(ps -o ppid= -p "$server" 2>/dev/null | tr -dc '0-9' || true)
    if [ -n "$guard" ] && [ "$(cat "/proc/$guard/comm" 2>/dev/null)" = fbguard ]; then
      # The guard first, so that it does not start the server again.
      pids="$guard $server"
    fi
  elif [ "$(cat "/proc/$server/comm" 2>/dev/null)" = fbguard ]; then
    pids=$server
  fi
  [ -n "$pids" ] || return 0
  local pid
  for pid in $pids; do
    $SUDO kill "$pid" 2>/dev/null || true
  done
  for _ in $(seq 1 50); do
    local alive=0
    for pid in $pids; do
      if kill -0 "$pid" 2>/dev/null || [ -e "/proc/$pid" ]; then alive=1; fi
    done
    [ "$alive" -eq 1 ] || return 0
    sleep 0.1
  done
}

# True when the server answers on localhost and accepts SYSDBA with the test password.
server_ready() {
  fbsvcmgr localhost:service_mgr -user SYSDBA -password "$password" -info_server_version >/dev/null 2>&1
}

write_env() {
  mkdir -p "$here/build"
  cat > "$here/build/firebird-server.env" <<ENV
export TOLM_FB_SERVER=localhost
export TOLM_FB_USER=SYSDBA
export TOLM_FB_PASSWORD=$password
ENV
}

case "${1:-start}" in
  stop) stop_server; exit 0 ;;
  start) ;;
  *) echo "Uso: $0 start|stop" >&2; exit 2 ;;
esac

# A server already running with the test password is kept: other test runs may be using it.
if server_ready; then
  write_env
  exit 0
fi

stop_server
# The engine's lock folder belongs to the server's user; the embedded engine run as root below
# must not leave it to root.
$SUDO mkdir -p /tmp/firebird
$SUDO chown firebird:firebird /tmp/firebird
$SUDO chmod 0770 /tmp/firebird
# With the server down the security database is opened by the embedded engine to set the password.
printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
  $SUDO isql-fb -q -user SYSDBA "$secdb" >/dev/null
$SUDO chown firebird:firebird "$secdb"
$SUDO mkdir -p "$(dirname "$pidfile")"
$SUDO chown firebird:firebird "$(dirname "$pidfile")"
$SUDO start-stop-daemon --start --quiet --chuid firebird:firebird --pidfile "$pidfile" \
  --exec /usr/sbin/fbguard -- -daemon -forever -pidfile "$pidfile" >/dev/null 2>&1 || true

for _ in $(seq 1 100); do
  if server_ready; then
    write_env
    exit 0
  fi
  sleep 0.1
done
echo "O servidor Firebird não respondeu em localhost com a senha de teste." >&2
exit 1
