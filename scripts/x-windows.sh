# Shell functions of the tests that drive real windows on an X server; sourced.

# Waits up to 60 s for a visible window whose title holds the text; prints its id.
wait_for_window() {
  local id
  for _ in $(seq 120); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}
