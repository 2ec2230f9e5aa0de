# shellcheck shell=bash
# What the scripts share. Sourcing this moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# packages_for GROUP...: the packages of those groups of packages.txt.
packages_for() {
    awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        chosen && /^[a-z0-9]/ { print $1 }' scripts/packages.txt | sort -u
}

# install_packages GROUP...: installs what is missing on Debian, and only names it elsewhere.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(packages_for "$@")
    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian, so nothing is installed. Solvane needs what Debian calls: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing${sudo[*]:+ through sudo}: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# sanitizer_options [OPTION...]: the sanitizers report as they do in the tests of the sanitizers preset, with the
# leak checker's suppressions, and with these further options of the leak checker, such as log_path=FOLDER/report.
sanitizer_options() {
    local extra
    extra=$(IFS=:; echo "$*")
    export LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0${extra:+:$extra}"
    export UBSAN_OPTIONS=print_stacktrace=1
}
