#!/usr/bin/env bash
# Builds the Debian package and checks what a user gets from it: the unpacked program runs, the
# manual page and the completions know every command and option the program's --help names, the
# desktop entry and the software-centre entry are valid, and lintian finds no error.
# Usage: bash scripts/check-package.sh [BUILD_FOLDER]   (build-pkg when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
# The checks read the program's English help.
export LC_ALL=C.UTF-8 LANGUAGE=
start=$SECONDS
deb=$(bash scripts/package.sh "${1:-build-pkg}" | tail -n 1)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
usr=$root/usr
quillmend=$usr/bin/quillmend
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

# The unpacked program runs against the system's libraries and reports the package's version.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$quillmend" --version)" = "quillmend $version" ] || fail "--version does not say $version"
[ "$(basename "$deb")" = "quillmend_${version}_amd64.deb" ] || fail "package file name: $deb"
list=$("$quillmend" list tests/fixtures/two-messages.mbox) || fail "list failed"
[ "$(printf '%s\n' "$list" | wc -l)" -eq 3 ] || fail "list printed: $list"
grep -q $'^1\tdeleted\t' <<<"$list" || fail "list does not mark message 1 deleted"

for file in share/applications/quillmend.desktop share/icons/hicolor/scalable/apps/quillmend.svg \
  share/metainfo/io.github.quillmend.Quillmend.metainfo.xml share/man/man1/quillmend.1.gz \
  share/bash-completion/completions/quillmend share/zsh/vendor-completions/_quillmend \
  share/doc/quillmend/copyright share/doc/quillmend/changelog.gz \
  share/locale/{de,fr,es}/LC_MESSAGES/quillmend.mo; do
  [ -f "$usr/$file" ] || fail "missing /usr/$file"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x$size/apps/quillmend.png
  grep -q "PNG image data, $size x $size" <<<"$(file -b "$png")" || fail "no ${size}x$size icon"
done

# The installed program finds its translations beside it.
{ LANGUAGE=de "$quillmend" lsit 2>&1 || true; } | grep -q 'Unbekannter Befehl' || fail "the program does not speak German"
# ... and the core's texts too; the window program reads the same catalogs from its own folder.
{ LANG=C.UTF-8 LANGUAGE=de "$quillmend" list "$root/no-such-mail-file" 2>&1 || true; } |
  grep -q 'kann nicht geöffnet werden' || fail "the core's errors are not in German"
[ -x "$usr/libexec/quillmend/quillmend-window" ] &&
  [ -f "$usr/libexec/quillmend/../../share/locale/de/LC_MESSAGES/quillmend.mo" ] ||
  fail "the window program does not find the catalogs at ../../share/locale"

desktop-file-validate "$usr/share/applications/quillmend.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.quillmend.Quillmend.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$usr/share/metainfo/"*.xml)"

# The commands and each command's options, as the usage lines of the program's own help name them.
commands=$("$quillmend" --help | sed -n 's/^ *quillmend \([a-z][a-z]*\) .*/\1/p' | grep -vx COMMAND || true)
[ "$(printf '%s\n' "$commands" | wc -l)" -ge 5 ] || fail "--help names too few commands: $commands"
options_of() {
  "$quillmend" "$1" --help | grep -m 1 '^Usage:' | grep -o -- '--[a-z][a-z-]*' | sort -u
}

# The manual page renders without warnings and documents every command and option.
manual=$(MANWIDTH=80 man --warnings -l "$usr/share/man/man1/quillmend.1.gz" 2>"$root/man-warnings" | col -b)
[ ! -s "$root/man-warnings" ] || fail "man page warnings: $(cat "$root/man-warnings")"
section() { printf '%s\n' "$manual" | sed -n "/^$1\$/,/^[A-Z]/p"; }
for command in $commands; do
  grep -q "^ *$command " <<<"$(section COMMANDS)" || fail "the man page's COMMANDS do not document $command"
  for option in $(options_of "$command"); do
    grep -q -- "$option\b" <<<"$manual" || fail "the man page does not name $option"
  done
done
for status in 0 1 2; do
  grep -q "^ *$status\$" <<<"$(section 'EXIT STATUS')" || fail "the man page does not document exit status $status"
done
grep -q 'quillmend ' <<<"$(section EXAMPLES)" || fail "the man page has no examples"

# The bash completion, sourced as bash-completion loads it: what Tab offers after the words given.
complete_words() {
  bash --norc --noprofile -c '
    source "$1"; shift
    complete -p quillmend >/dev/null || exit 3
    COMP_WORDS=(quillmend "$@"); COMP_CWORD=$#
    _quillmend
    printf "%s\n" "${COMPREPLY[@]}"' - "$usr/share/bash-completion/completions/quillmend" "$@"
}
# Checks read captured text (grep -q <<<): a grep -q that ends a pipe early would kill its writer,
# and pipefail would take that for a failed check.
registered=$(bash --norc -c 'source "$1"; complete -p quillmend' - "$usr/share/bash-completion/completions/quillmend")
grep -q -- '-F _quillmend quillmend$' <<<"$registered" || fail "the bash completion does not register for quillmend"
offered=$(complete_words "")
for command in $commands; do
  grep -qx "$command" <<<"$offered" || fail "bash completion does not offer the command $command"
done
[ "$(complete_words ex)" = export ] || fail "bash completion of \"ex\": $(complete_words ex)"
[ "$(complete_words list Inbox --format "" | sort | tr '\n' ' ')" = "csv json tsv " ] ||
  fail "bash completion of --format: $(complete_words list Inbox --format "")"
[ "$(complete_words carve disk.img --format = j)" = json ] || fail "bash completion of --format=j"
for command in $commands; do
  offered=$(complete_words "$command" x --)
  for option in $(options_of "$command"); do
    grep -qx -- "$option" <<<"$offered" ||
      fail "bash completion does not offer $option for $command"
  done
done
[ -z "$(complete_words export Inbox --deleted --del)" ] || fail "bash completion offers --deleted twice"
[ "$(complete_words list tests/fixtures/two-mess)" = tests/fixtures/two-messages.mbox ] ||
  fail "bash completion does not complete a mail file"

# The zsh completion: valid zsh naming the same commands and options.
zsh -n "$usr/share/zsh/vendor-completions/_quillmend" || fail "the zsh completion is not valid zsh"
for command in $commands $(for c in $commands; do options_of "$c"; done | sort -u); do
  grep -q -- "$command" "$usr/share/zsh/vendor-completions/_quillmend" || fail "the zsh completion lacks $command"
done
grep -q '(tsv csv json)' "$usr/share/zsh/vendor-completions/_quillmend" || fail "zsh: no --format choices"

# lintian: no error; each warning is fixed or explained in the package's notes.
if ! lintian --fail-on error,warning "$deb" >"$root/lintian" 2>&1; then
  fail "lintian: $(grep -v 'running with root privileges' "$root/lintian")"
fi

if [ "$failures" -gt 0 ]; then
  echo "check-package: $failures checks failed" >&2
  exit 1
fi
echo "check-package: $deb passed in $((SECONDS - start)) s"
