#!/usr/bin/env bash
# Runs every fuzz target of a ZALEN_FUZZ build (listed in BUILD/fuzz/targets.txt) for SECONDS
# each: libFuzzer starts from the target's seeds and from the inputs that once failed
# (fuzz/regressions/TARGET/, so each of them runs again every time). New inputs go to a scratch
# folder, never into the repository. A crash, a sanitizer report, an input that takes longer than
# TIMEOUT seconds or memory past RSS_MB fails the run; the input is kept in the scratch folder,
# which the output names. FUZZ_TARGETS="a b" runs only those targets. FUZZ_SEED=N starts
# libFuzzer's random choices from N, so that a short run goes the same way every time (CI);
# without it every run goes its own way.
# Usage: scripts/fuzz.sh BUILD SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
timeout=${FUZZ_TIMEOUT:-20}
rss_mb=${FUZZ_RSS_MB:-2048}
seed_option=()
[ -z "${FUZZ_SEED:-}" ] || seed_option=(-seed="$FUZZ_SEED")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zalen-fuzz.XXXXXX")
export UBSAN_OPTIONS=print_stacktrace=1
failed=()
while read -r name options; do
    [ -n "$name" ] || continue
    [ -z "${FUZZ_TARGETS:-}" ] || [[ " $FUZZ_TARGETS " == *" $name "* ]] || continue
    mkdir -p "$scratch/$name/corpus"
    corpora=("$scratch/$name/corpus" "$build/fuzz/seeds/$name")
    [ -d "fuzz/regressions/$name" ] && corpora+=("fuzz/regressions/$name")
    log=$scratch/$name/fuzz.log
    # shellcheck disable=SC2086 # the target's options are separate words
    if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="$timeout" \
        -rss_limit_mb="$rss_mb" "${seed_option[@]}" -print_final_stats=1 -artifact_prefix="$scratch/$name/" \
        $options "${corpora[@]}" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        coverage=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')
        printf '%-22s %10s inputs  %s\n' "$name" "$runs" "$coverage"
    else
        printf '%-22s FAILED\n' "$name"
        tail -n 60 "$log"
        failed+=("$name")
    fi
done <"$build/fuzz/targets.txt"
if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzzing failed: ${failed[*]}. Logs and failing inputs: $scratch" >&2
    exit 1
fi
rm -rf "$scratch"
