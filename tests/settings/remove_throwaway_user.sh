#!/usr/bin/env bash
# Removes the throwaway account of the permission tests, and its group,
# and checks that neither is left. Only the administrator can have made it.
#   remove_throwaway_user.sh NAME
set -euo pipefail
name=${1:?usage: remove_throwaway_user.sh NAME}
if [[ $(id -u) -ne 0 ]]; then
    exit 0
fi
if getent passwd "$name" >/dev/null; then
    userdel "$name"
fi
if getent group "$name" >/dev/null; then
    groupdel "$name"
fi
if getent passwd "$name" >/dev/null || getent group "$name" >/dev/null; then
    echo "the account $name is still there" >&2
    exit 1
fi
