# shellcheck shell=bash
# Making a fresh Debian root with debootstrap from the mirror this machine's apt reads its Debian
# packages from, and running commands in it. Sourced by scripts/test-debian13 and
# scripts/windows-deps (bash, as root); not a program of its own.
#
#   debian_root_mirrors            sets mirror, security (may be empty) and exports http_proxy
#   make_debian_root ROOT SUITE INCLUDE LOG [deb-src]
#                                  a minbase root with the packages INCLUDE (comma-separated),
#                                  apt set to the same mirror (and to its source packages too)
#   mount_root_filesystems ROOT    /proc, /sys and /dev inside it; unmount_root_filesystems undoes
#   bind_into_root ROOT FOLDER AT  FOLDER of this machine seen at AT inside the root, until then
#   in_root ROOT COMMAND...        COMMAND in the root as a fresh login would run it

# The Debian archive and its security archive as this machine's apt has them (a source whose
# release file says origin and label "Debian", or label "Debian-Security").
debian_archive() {  # LABEL
  apt-cache policy | awk -v label="$1" '
    $1 ~ /^[0-9]+$/ && $2 ~ /^[a-z]+:\/\// { url = $2 }
    $1 == "release" && $2 ~ ("(^|,)o=Debian,") && $2 ~ ("(^|,)l=" label ",") && url != "" { print url; exit }'
}

debian_root_mirrors() {
  mirror=$(debian_archive Debian)
  security=$(debian_archive Debian-Security)
  if [ -z "$mirror" ]; then
    echo "$(basename "$0"): this machine's apt has no Debian archive to make a Debian root from" >&2
    return 1
  fi
  # A proxy that apt is set to use serves debootstrap and the root's apt too.
  proxy=$(apt-config shell proxy Acquire::http::Proxy | sed -n "s/^proxy='\(.*\)'$/\1/p")
  [ -z "$proxy" ] || export http_proxy="$proxy"
  command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap >/dev/null; }
}

make_debian_root() {  # ROOT SUITE INCLUDE LOG [deb-src]
  local root=$1 suite=$2 include=$3 log=$4 kinds=deb
  [ "${5:-}" != deb-src ] || kinds="deb deb-src"
  rm -rf --one-file-system "$root"
  mkdir -p "$(dirname "$root")"
  if ! debootstrap --variant=minbase --include="$include" "$suite" "$root" "$mirror" >"$log" 2>&1; then
    tail -n 20 "$log"
    echo "$(basename "$0"): debootstrap failed (log: $log)" >&2
    return 1
  fi
  local kind
  for kind in $kinds; do
    echo "$kind $mirror $suite main"
    echo "$kind $mirror $suite-updates main"
    [ -z "$security" ] || echo "$kind $security $suite-security main"
  done >"$root/etc/apt/sources.list"
  # A root with no init system of its own: packages start no services in it.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  [ -z "$proxy" ] || echo "Acquire::http::Proxy \"$proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
}

# What X programs, builds and the tests need: processes, devices (shared memory, pseudo-terminals),
# sysfs. Each mount is listed in root_mounts, for unmount_root_filesystems.
root_mounts=()
mount_root_filesystems() {  # ROOT
  local root=$1 folder
  mount -t proc proc "$root/proc" && root_mounts+=("$root/proc")
  for folder in sys dev; do
    mount --rbind "/$folder" "$root/$folder" && mount --make-rslave "$root/$folder" && root_mounts+=("$root/$folder")
  done
}

bind_into_root() {  # ROOT FOLDER AT
  mkdir -p "$1$3"
  mount --bind "$2" "$1$3" && root_mounts+=("$1$3")
}

unmount_root_filesystems() {
  local i
  for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do
    umount -R "${root_mounts[$i]}" 2>/dev/null || umount -lR "${root_mounts[$i]}" || true
  done
  root_mounts=()
}

# Runs a command in the root as a fresh login would: a clean environment, the C locale.
in_root() {  # ROOT COMMAND...
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}
