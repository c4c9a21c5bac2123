# What the scripts share: installing packages and building. Sourced, never run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
  local group package missing=()
  while read -r group package; do
    [[ -n $group && " $* " == *" $group "* ]] || continue
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done <"$root/scripts/packages.txt"
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update || echo "Some package lists could not be refreshed; trying anyway." >&2
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]: a folder that was set up by hand keeps its generator.
configure() {
  CMAKE_GENERATOR=Ninja cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=Release "${@:2}" >/dev/null
}
