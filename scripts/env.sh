# Sourced by the scripts: ccache settings shared by every checkout of the project.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# VELCOR_JOBS sets how many compile and test jobs run at once (default: every core).
jobs=${VELCOR_JOBS:-$(nproc 2>/dev/null || echo 2)}
