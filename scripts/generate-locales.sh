#!/usr/bin/env bash
# Generates the regional formats that the desktop tests start the program
# under, when the system lacks them (the `locales` package provides localedef).
set -euo pipefail

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
for locale in de_DE fr_FR; do
    # locale -a spells the charset "utf8".
    if ! locale -a 2>/dev/null | grep -qx "${locale}.utf8"; then
        echo "Generating ${locale}.UTF-8"
        "${sudo[@]}" localedef -i "$locale" -c -f UTF-8 "${locale}.UTF-8"
    fi
done
