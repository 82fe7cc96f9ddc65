#!/usr/bin/env bash
# Unpacks Debian's own source of libjpeg-turbo, with the release's patches,
# into /var/cache/szamitogep/libjpeg-turbo unless it is there, and says
# where it is on stdout. The fuzz build builds it instrumented
# (fuzz/InstrumentedJPEG.cmake, which names that folder), and
# scripts/windows-libjpeg.sh builds it for Windows. A run beside this one
# waits until it is there. Removing the folder fetches it anew.
# apt-get source reads the deb-src entries of the machine's sources: where
# there are none, the deb-src twins of the machine's own Debian entries are
# written to /etc/apt/sources.list.d/szamitogep-sources.sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

source_root=/var/cache/szamitogep/libjpeg-turbo
deb_src_file=/etc/apt/sources.list.d/szamitogep-sources.sources

# The machine's sources, in both of apt's formats.
sources_files() {
  compgen -G '/etc/apt/sources.list.d/*.sources' || true
  compgen -G '/etc/apt/sources.list.d/*.list' || true
  [ ! -e /etc/apt/sources.list ] || echo /etc/apt/sources.list
}

# Whether any of the machine's sources, enabled, has deb-src.
has_deb_src() {
  local files
  mapfile -t files < <(sources_files)
  [ ${#files[@]} -gt 0 ] && grep -qE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' "${files[@]}"
}

# The deb-src entries, in apt's deb822 format, of the machine's entries of
# its own release and main component: the same mirrors, suites (the release
# and its -updates and -security, not backports) and keys.
deb_src_entries() {
  local codename files
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mapfile -t files < <(sources_files)
  awk -v codename="$codename" '
    function own(suite) {
      return suite == codename || suite == codename "-updates" || suite == codename "-security"
    }
    # Writes the entry read unless it is not deb, not of this release or
    # not of main, or turned off.
    function flush(   n, i, suites, kept) {
      if (types ~ /(^| )deb( |$)/ && enabled != "no" && (" " components " ") ~ / main /) {
        n = split(suites_read, suites, " ")
        for (i = 1; i <= n; ++i) if (own(suites[i])) kept = kept (kept ? " " : "") suites[i]
        if (kept) {
          printf "%sTypes: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", (written++ ? "\n" : ""), uris, kept, components
          if (signed_by != "") printf "Signed-By:%s%s\n", (signed_by ~ /^\n/ ? "" : " "), signed_by
        }
      }
      types = uris = suites_read = components = signed_by = enabled = field = ""
    }
    FNR == 1 { flush() }
    # A one-line entry: deb [options] uri suite component...
    FILENAME !~ /\.sources$/ {
      if ($1 != "deb") next
      types = "deb"; i = 2
      if ($2 ~ /^\[/) {
        for (; i <= NF; ++i) {
          if ($i ~ /^\[?signed-by=/) { signed_by = $i; sub(/^\[?signed-by=/, "", signed_by); sub(/\]$/, "", signed_by) }
          if ($i ~ /\]$/) break
        }
        ++i
      }
      uris = $i; suites_read = $(i + 1)
      for (i += 2; i <= NF && $i !~ /^#/; ++i) components = components (components ? " " : "") $i
      flush()
      next
    }
    # A deb822 entry: fields up to a blank line; a line that starts with
    # a space goes on with the field before (an inline key).
    /^[[:space:]]*$/ { flush(); next }
    /^#/ { next }
    /^[[:space:]]/ { if (field == "signed-by") signed_by = signed_by "\n" $0; next }
    {
      field = tolower($1); sub(/:$/, "", field)
      value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
      if (field == "types") types = value
      else if (field == "uris") uris = value
      else if (field == "suites") suites_read = value
      else if (field == "components") components = value
      else if (field == "signed-by") signed_by = value
      else if (field == "enabled") enabled = tolower(value)
    }
    END { flush() }
  ' "${files[@]}"
}

# Writes the deb-src entries where the machine has none, and reads the
# source lists where apt has none of libjpeg-turbo.
ensure_deb_src() {
  if ! has_deb_src; then
    local entries
    entries=$(deb_src_entries)
    if [ -z "$entries" ]; then
      echo "No Debian entry of this release is in the machine's sources to take a deb-src from." >&2
      exit 1
    fi
    echo "Adding the deb-src entries of the machine's Debian sources in $deb_src_file" >&2
    printf '# The source packages of scripts/libjpeg-source.sh; remove to drop them.\n%s\n' "$entries" >"$deb_src_file"
  fi
  apt-cache showsrc libjpeg-turbo >/dev/null 2>&1 || flock /var/lock/szamitogep-packages apt-get update -q >&2
}

if [ ! -e "$source_root/CMakeLists.txt" ]; then
  refuse_unless_root "(libjpeg-turbo's source: apt-get source libjpeg-turbo, unpacked into $source_root)"
  exec {lock}>/var/lock/szamitogep-libjpeg-source
  flock "$lock"
  if [ ! -e "$source_root/CMakeLists.txt" ]; then
    ensure_packages dpkg-dev
    ensure_deb_src
    mkdir -p "$(dirname "$source_root")"
    download=$(mktemp -d "$source_root.XXXXXX")
    trap 'rm -rf "$download"' EXIT
    # (into a folder of root's, so without apt's sandbox user)
    (cd "$download" && flock /var/lock/szamitogep-packages \
      apt-get -q -o APT::Sandbox::User=root source libjpeg-turbo >&2)
    rm -rf "$source_root"
    mv "$download"/libjpeg-turbo-*/ "$source_root"
  fi
  exec {lock}>&-
fi
echo "$source_root"
