#!/usr/bin/env bash
# Installs those Debian packages of packages.txt that are missing. Someone other than root installs through sudo, or,
# where Debian was installed without it, through su and the root password.
set -euo pipefail

missing=()
for package in $(sed 's/#.*//' "$(dirname "$0")/packages.txt"); do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]})) || exit 0

install="apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends ${missing[*]}"
echo "Installing ${missing[*]}"
if ((EUID == 0)); then
    bash -c "$install"
elif command -v sudo >/dev/null; then
    sudo bash -c "$install"
else
    echo "As root:"
    su root -c "$install"
fi
