#!/usr/bin/env bash
# The server's figures: events stored a second (batches of 50) and p99 latency with 200
# clients, a leaderboard read among a million score rows, on PostgreSQL and on SQLite, and
# four instances on one PostgreSQL against one.
# usage: bench/server/run.sh [SERVER LOAD]   (default: the release build's programs)
#        SMOKE=1 bench/server/run.sh SERVER LOAD   a second's run on SQLite, for the tests
set -euo pipefail
cd "$(dirname "$0")/../.."
server=${1:-build/release/slidelab-server}
load=${2:-build/release/bench/slidelab_server_load}
smoke=${SMOKE:-0}
seconds=10 clients=64 rows=1000000
[ "$smoke" = 1 ] && seconds=1 clients=4 rows=10000

work=$(mktemp -d /tmp/slidelab-server-bench-XXXXXX)
chmod 777 "$work"
pids=()
pgbin=""
runas=()
[ "$(id -u)" -eq 0 ] && runas=(runuser -u postgres --)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$pgbin" ] && [ -d "$work/pg" ]; then
    "${runas[@]}" "$pgbin/pg_ctl" -D "$work/pg" -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Starts one server with the given store options; sets $port.
start_server() {
  local log="$work/server-${#pids[@]}.log"
  : >"$log"
  "$server" --port 0 --token-rate 0 --address-rate 0 --threads 256 --database-connections 32 \
    "$@" >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    port=$(sed -n 's/.*listening on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && return 0
    sleep 0.05
  done
  echo "the server did not start:"; cat "$log"; exit 1
}
stop_servers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}

# A million players' best on level 1-1, and the counts the leaderboard reads.
seed_sql() {
  cat <<SQL
INSERT INTO scores (level, user_id, last_moves, best_moves, updated)
  SELECT 'LEVEL_1_1', 'seed' || i, 3 + i % 40, 3 + i % 40, 0 FROM series;
DELETE FROM score_counts WHERE level = 'LEVEL_1_1';
INSERT INTO score_counts (level, moves, players)
  SELECT level, best_moves, COUNT(*) FROM scores WHERE level = 'LEVEL_1_1' GROUP BY level, best_moves;
SQL
}

run_store() {
  local name=$1; shift
  start_server "$@"
  echo "== $name, one instance"
  "$load" events --url "127.0.0.1:$port" --clients "$clients" --seconds "$seconds" --batch 50
  "$load" events --url "127.0.0.1:$port" --clients 200 --seconds "$seconds" --batch 50
  # 200 clients at 5 batches a second each: 50,000 events a second offered.
  "$load" events --url "127.0.0.1:$port" --clients 200 --seconds "$seconds" --batch 50 --rate 5
}

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

# SQLite
run_store SQLite --data "$work/sqlite"
sqlite3 "$work/sqlite/slidelab-server.db" \
  "WITH RECURSIVE series(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM series WHERE i < $rows) $(seed_sql | sed -n 1,2p);"
sqlite3 "$work/sqlite/slidelab-server.db" "$(seed_sql | sed -n '3,$p')"
echo "leaderboard with $rows score rows:"
"$load" leaderboard --url "127.0.0.1:$port" --clients 1 --seconds "$seconds"
stop_servers
[ "$smoke" = 1 ] && exit 0

# PostgreSQL of our own, with its default durability (fsync and synchronous commits on).
pgbin=$(pg_config --bindir)
"${runas[@]}" "$pgbin/initdb" -D "$work/pg" -A trust -U postgres >/dev/null
"${runas[@]}" "$pgbin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w start \
  -o "-k $work -c listen_addresses='' -c max_connections=400 -c shared_buffers=512MB" >/dev/null
url="postgresql:///postgres?host=$work&user=postgres"
run_store PostgreSQL --database "$url"
psql "host=$work user=postgres dbname=postgres" -q -c \
  "CREATE TEMP TABLE series AS SELECT generate_series(1, $rows) AS i; $(seed_sql)"
echo "leaderboard with $rows score rows:"
"$load" leaderboard --url "127.0.0.1:$port" --clients 1 --seconds "$seconds"
stop_servers

echo "== PostgreSQL, four instances against one"
urls=()
for _ in 1 2 3 4; do start_server --database "$url"; urls+=(--url "127.0.0.1:$port"); done
"$load" events "${urls[@]}" --clients "$clients" --seconds "$seconds" --batch 50
stop_servers
