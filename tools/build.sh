# Shared by ./run and ./test, which set $root.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
    ninja -C "$folder" "$@"
}
