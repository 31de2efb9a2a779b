#!/usr/bin/env bash
# Runs a command with its error output joined to its output, less the notices
# of Qt's offscreen platform that it cannot raise or size a window: one for
# each window a test or a benchmark shows, noise that would bury what they
# print. The command's exit status is kept.
set -o pipefail
"$@" 2>&1 | sed -e '/^This plugin does not support /d'
