# Sourced by the scripts that change the system: sets $as_root to "" when
# running as root, to "sudo" when sudo works without a password prompt, and
# fails otherwise.
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root="sudo"
else
    as_root="none"
fi
