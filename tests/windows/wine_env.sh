# shellcheck shell=bash
# Sourced by the Windows tests.  A private Wine prefix and private Chinese
# locales under one state directory, made on first use and reused after:
# nothing in the user's home or in the system's locales is touched.

# vellum_wine_setup STATE_DIR
vellum_wine_setup() {
  local state=$1
  mkdir -p "$state"
  state=$(cd "$state" && pwd)
  export WINEPREFIX="$state/prefix"
  export WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and they cannot be fetched.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  export LOCPATH="$state/locale"

  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX" >&2
    timeout 300 wine wineboot -i </dev/null >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "could not create the Wine prefix $WINEPREFIX" >&2
      return 1
    fi
  fi

  # One Wine server for all the tests, started once: each program would
  # otherwise wait for a server of its own to start.  A script run by
  # another that set it up leaves it to that one.
  if [ -z "${VELLUM_WINE_SERVER:-}" ]; then
    timeout 60 wineserver -p || true
    export VELLUM_WINE_SERVER=$WINEPREFIX
    vellum_wine_server_ours=1
  fi

  local charset
  for charset in GBK UTF-8; do
    if [ ! -f "$LOCPATH/zh_CN.$charset/LC_CTYPE" ]; then
      mkdir -p "$LOCPATH"
      # localedef's status is 1 for mere warnings; the files decide.
      localedef -i zh_CN -f "$charset" "$LOCPATH/zh_CN.$charset" </dev/null >/dev/null 2>&1 || true
      if [ ! -f "$LOCPATH/zh_CN.$charset/LC_CTYPE" ]; then
        echo "could not make the locale zh_CN.$charset in $LOCPATH" >&2
        return 1
      fi
    fi
  done
}

# Ends this prefix's Wine server, so no Wine process outlives the tests.
vellum_wine_stop() {
  if [ -n "${vellum_wine_server_ours:-}" ]; then
    timeout 30 wineserver -k >/dev/null 2>&1 || true
  fi
}
