# Sourced by the scripts and tests that run the game under a virtual X server.
#
# start_xvfb FIRST LAST GEOMETRY LOG: starts Xvfb on the first free display number from FIRST to
# LAST with one screen of GEOMETRY (e.g. 1024x768x24), its output in LOG; sets xvfb_pid and exports
# DISPLAY. A run started at the same moment may pick the same number: the server's lock file,
# holding the pid of the server that got the display, settles whose it is, and the other run goes
# on to the next number. Returns 1 when no display could be had.
start_xvfb() {
  local first=$1 last=$2 geometry=$3 log=$4 n
  for n in $(seq "$first" "$last"); do
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
      if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] &&
        DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}
