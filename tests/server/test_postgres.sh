#!/usr/bin/env bash
# A throwaway PostgreSQL server for the host's tests and load runs:
#   test_postgres.sh start STATE-FOLDER   initdb in a temporary folder, serve on a free
#                                         loopback port, write the URI to STATE-FOLDER/uri
#   test_postgres.sh stop STATE-FOLDER    stop it and remove its files
# PostgreSQL refuses to run as root, so as root the server runs as the user nobody.
set -euo pipefail
action=$1
state=$(realpath -m "$2")  # the script works from /
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_server=()
[ "$(id -u)" -eq 0 ] && as_server=(runuser -u nobody --)
cd /

# The server outlives this script: it must not keep open what the caller holds (a build
# lock taken with flock would otherwise stay held as long as the server runs).
close_inherited_fds() {
  local fd
  for fd in /proc/$$/fd/*; do
    fd=${fd##*/}
    [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null || true
  done
}

stop() {
  [ -f "$state/data" ] || return 0
  local data
  data=$(cat "$state/data")
  "${as_server[@]}" "$bin/pg_ctl" -D "$data/db" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$data" "$state"
}

case "$action" in
  start)
    stop
    close_inherited_fds
    mkdir -p "$state"
    data=$(mktemp -d /tmp/skua-test-postgres-XXXXXX)
    [ "$(id -u)" -eq 0 ] && chown nobody "$data"
    echo "$data" >"$state/data"
    "${as_server[@]}" "$bin/initdb" -D "$data/db" -U skua --auth=trust -E UTF8 --no-sync >"$data/initdb.log"
    # A port taken between choosing and binding is chosen again.
    for attempt in 1 2 3 4 5; do
      port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
      # Nothing here needs to survive a power cut: the data go when the tests end.
      if "${as_server[@]}" "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 60 \
          -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$data -c max_connections=200 -c fsync=off -c full_page_writes=off" \
          start >/dev/null; then
        echo "postgresql://skua@127.0.0.1:$port/postgres" >"$state/uri"
        exit 0
      fi
    done
    cat "$data/server.log" >&2
    exit 1
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop STATE-FOLDER" >&2
    exit 2
    ;;
esac
