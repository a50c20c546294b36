#!/usr/bin/env bash
# Installs, from Debian's archive, every package the project needs to build, run and test.
# Idempotent: when everything is already there it returns at once without touching apt.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld python3
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-ibase libqt6printsupport6
  qt6-translations-l10n qt6-qpa-plugins
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libzip-dev libsimpleini-dev xdg-utils openssl python3-aiosmtpd
  qtkeychain-qt6-dev pxlib-dev arj
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation xvfb xauth poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando pacotes: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# The Firebird server asks for SYSDBA's password while installing; the tests set their own.
echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections 2>/dev/null || true
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
