#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the tests and the gallery need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtdeclarative5-dev-tools
  qttools5-dev-tools qtbase5-dev-tools qtbase5-private-dev qmlscene ccache
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls2 qml-module-qtquick-templates2 qml-module-qtqml-models2
  qml-module-qttest qml-module-qtgraphicaleffects
  libqt5opengl5-dev libgl1-mesa-dri libegl-mesa0 libgles2 libegl1 libgl1
  xvfb xauth fonts-dejavu-core adwaita-icon-theme libqt5svg5
  python3
  # Licence metadata of every file, checked by tst_reuse.
  reuse
  # Appearance's test runs a private session bus with a stand-in desktop portal.
  dbus-daemon
  qdoc-qt5 qhelpgenerator-qt5
  gnome-backgrounds qt5-image-formats-plugins
  clang libclang-rt-14-dev
  # The real-stack accessibility test: a private session bus, the accessibility bus and its
  # registry, read through pyatspi; util-linux's setpriv runs the gallery as an unprivileged user.
  dbus dbus-x11 at-spi2-core python3-pyatspi util-linux x11-utils python3-xlib
  # The Qt 6 build (scripts/test.sh --qt 6): Qt 6.4, its shader compiler and QML modules.
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev qt6-shadertools-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtcore
  qt6-l10n-tools qt6-tools-dev-tools qt6-image-formats-plugins libqt6opengl6-dev
  # Only the shadow benchmark's peer scene, which draws with Qt 6's port of the graphical effects.
  qml6-module-qt5compat-graphicaleffects
  # Profiles of the benchmarks (valgrind --tool=callgrind, see README).
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
