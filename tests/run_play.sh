#!/usr/bin/env bash
# Runs one play script on a fresh data folder: run_play.sh VETGAME SCRIPT OUTDIR
set -u
game=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"
exec "$game" --headless --play "$script" --data-dir "$out/data" --out "$out"
