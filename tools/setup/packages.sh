# shellcheck shell=bash
# The Debian 12 packages that ./play and ./check stand on, and how they get installed.

# shellcheck disable=SC2034 # read by the scripts that source this one
{
    # What every build needs: the compiler, the libraries, the bake step and the fonts.
    BUILD_PACKAGES=(g++ cmake ninja-build pkgconf libfmt-dev nlohmann-json3-dev librapidxml-dev libstb-dev
        libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev librsvg2-dev libcairo2-dev libwebp-dev
        fonts-cabin fonts-vollkorn)
    # OpenGL ES on a screen or without one.
    GRAPHICS_PACKAGES=(libegl1 libegl-mesa0 libgl1-mesa-dri)
    # Brings Node.js along.
    WEB_PACKAGES=(emscripten)
    TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
    STYLE_PACKAGES=(clang-format-14 clang-tidy-14 shellcheck)
    # The meter of loudness is built as it is needed.
    AUDIO_PACKAGES=(sox libebur128-dev)
    WINDOW_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick procps)
    # Each browser engine that plays the page, and a display for those that need one to get WebGL.
    BROWSER_PACKAGES=(chromium ca-certificates firefox-esr webkit2gtk-driver xvfb)
}

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

is_installed() { [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]; }

# install_packages NAME...: installs those that are missing. On another system it lists them and goes on.
install_packages() {
    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12. Going on as if it had the equivalents of: ${missing[*]}" >&2
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    "${apt[@]}" update >&2 </dev/null
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2 </dev/null
}
