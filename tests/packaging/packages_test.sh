#!/usr/bin/env bash
# The two Debian packages made from a build: what each holds, what it depends on, and the
# service host's install scripts.
#   packages_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)

fail() { echo "FAIL: $*" >&2; exit 1; }
holds() {  # package, path
  dpkg-deb -c "$1" | awk '{print $6}' | grep -qx ".$2" || fail "$(basename "$1") lacks $2"
}
depends_on() {  # package, dependency
  dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$2" ||
    fail "$(basename "$1") does not depend on $2"
}

workstation=$(ls "$out"/skua_*.deb)
host=$(ls "$out"/skua-server_*.deb)

for path in /usr/bin/skua /usr/share/applications/skua.desktop /usr/share/icons/hicolor/scalable/apps/skua.svg \
            /usr/share/doc/skua/copyright; do
  holds "$workstation" "$path"
done
for dependency in qt6-qpa-plugins libqt6svg6 fonts-dejavu-core libqt6widgets6 libqt6network6; do
  depends_on "$workstation" "$dependency"
done

for path in /usr/bin/skua-server /lib/systemd/system/skua-server.service /etc/skua/skua-server.conf \
            /usr/share/doc/skua-server/copyright; do
  holds "$host" "$path"
done
for dependency in libsqlite3-0 libsodium23 libssl3 passwd; do
  depends_on "$host" "$dependency"
done
dpkg-deb -I "$host" postinst | grep -q "useradd --system" || fail "postinst does not make the service's user"
dpkg-deb -I "$host" conffiles | grep -qx "/etc/skua/skua-server.conf" || fail "the settings are no conffile"
if dpkg-deb -I "$host" postinst | grep -Eq "systemctl (enable|start)"; then
  fail "the host must not be enabled or started before a controller is added"
fi

# The unit restarts on failure as the service's own user; the desktop entry has a menu category.
unit=$(mktemp -d)
dpkg-deb -x "$host" "$unit"
grep -q '^Restart=on-failure$' "$unit/lib/systemd/system/skua-server.service" || fail "the unit does not restart on failure"
grep -q '^User=skua$' "$unit/lib/systemd/system/skua-server.service" || fail "the unit does not run as skua"
rm -rf "$unit"
# Each package's copyright file gives the program's licence and keeps crediting the data.
for package in "$workstation" "$host"; do
  name=$(dpkg-deb -f "$package" Package)
  copyright=$(dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/doc/$name/copyright")
  for word in "License: Expat" "MIT licence" "Natural Earth" "CC-BY-SA-4.0"; do
    grep -q "$word" <<<"$copyright" || fail "$name's copyright file does not say $word"
  done
done
dpkg-deb --fsys-tarfile "$workstation" | tar -xO ./usr/share/applications/skua.desktop |
  grep -Eq '^Categories=.*(Education|Simulation)' || fail "the desktop entry has no category"
echo "packages hold what they should"
