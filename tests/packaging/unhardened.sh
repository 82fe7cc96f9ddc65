#!/bin/bash
# A Release tree whose hardening flags are missing is refused when it is
# configured, with the reason, instead of building an unhardened program:
# dpkg-buildflags is absent, fails, or leaves out a flag.
# Usage: unhardened.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

# A dpkg-buildflags that gives Debian's flags without those that match $1,
# and fails on a kind of flags it does not know.
without() {
  cat <<STAND_IN
#!/bin/sh
case "\$2" in
  CPPFLAGS) flags="-D_FORTIFY_SOURCE=2" ;;
  CXXFLAGS) flags="-O2 -fstack-protector-strong" ;;
  LDFLAGS) flags="-Wl,-z,relro -Wl,-z,now" ;;
  *) echo "dpkg-buildflags stand-in: no flags \$2" >&2; exit 2 ;;
esac
echo "\$flags" | sed "s/$1[^ ]*//"
STAND_IN
}
printf '#!/bin/sh\nexit 2\n' > "$fakes/failing"
without -D_FORTIFY > "$fakes/no-fortify"
without -fstack-protector > "$fakes/no-stack-protector"
without -Wl,-z,now > "$fakes/no-bind-now"
without nothing > "$fakes/all"
chmod +x "$fakes"/*

status=0
# fake: the stand-in for dpkg-buildflags; reason: what the refusal says
while read -r fake reason; do
  output=$(cmake -S "$source_dir" -B "$fakes/tree-$fake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDPKG_BUILDFLAGS="$fakes/$fake" 2>&1) &&
    { echo "unhardened: a Release tree with the dpkg-buildflags '$fake' was configured" >&2; status=1; continue; }
  if [[ $output != *"A Release build needs the hardening flags of dpkg-buildflags"*"$reason"* ]]; then
    echo "$output" >&2
    echo "unhardened: with the dpkg-buildflags '$fake' the refusal does not say '$reason'" >&2
    status=1
  fi
done <<'CASES'
absent failed
failing failed (2)
no-fortify CPPFLAGS lack -D_FORTIFY_SOURCE=
no-stack-protector CXXFLAGS lack -fstack-protector
no-bind-now LDFLAGS lack -Wl,-z,now
CASES

# The same stand-in with every flag passes the check.
cmake -S "$source_dir" -B "$fakes/tree-all" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DDPKG_BUILDFLAGS="$fakes/all" > "$fakes/all.log" 2>&1 ||
  { cat "$fakes/all.log" >&2; echo "unhardened: every flag given, the tree was still refused" >&2; status=1; }
exit $status
