#!/usr/bin/env python3
# Checks that the translations are complete: every message of every .ts file has a finished
# translation (none unfinished, vanished or obsolete, none empty), keeps the source's %1 markers
# and its one mnemonic, and the messages of all the files together are exactly the ones lupdate
# finds in the sources now (lupdate run afresh into a scratch file would add nothing, and mark
# nothing vanished). A message is one (context, source text, comment); each is in one file only.
#
# Usage: scripts/check-translations.py LUPDATE SOURCE_FOLDER TS_FILE...
# Exits 0 when complete, 1 with a list of what is wrong otherwise, 2 on a bad command line.
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The options the sources need: the game layer marks its texts with a macro of its own, which
# lupdate is told to read as QT_TRANSLATE_NOOP, and the include roots let it find the classes a
# tr() belongs to, which name the contexts. scripts/update-translations.sh passes the same.
def lupdate_options(sources):
    return ["-tr-function-alias", "QT_TRANSLATE_NOOP+=KILU_TRANSLATE_NOOP",
            "-I", os.path.join(sources, "core"), "-I", os.path.join(sources, "gui"),
            "-locations", "none", "-extensions", "cpp,h", "-silent"]


def messages(ts_file):
    """(context, source, comment) -> (translations, type) of every message in the file."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            translation = message.find("translation")
            if translation is None:
                found[key] = ([], "unfinished")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            found[key] = (forms, translation.get("type", ""))
    return found


def describe(key):
    context, source, comment = key
    return "%s: %r%s" % (context, source, " (%s)" % comment if comment else "")


def markers(text):
    return sorted(re.findall(r"%L?\d+", text))


def mnemonics(text):
    return len(re.findall(r"&[^&\s]", text.replace("&&", "")))


def main():
    if len(sys.argv) < 4:
        print("usage: check-translations.py LUPDATE SOURCE_FOLDER TS_FILE...", file=sys.stderr)
        return 2
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []

    kept = {}
    for ts_file in ts_files:
        name = os.path.basename(ts_file)
        for key, (forms, kind) in messages(ts_file).items():
            if key in kept:
                problems.append("%s: also in %s: %s" % (name, kept[key], describe(key)))
            kept[key] = name
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append("%s: %s: %s" % (name, kind, describe(key)))
                continue
            for form in forms:
                if not form.strip():
                    problems.append("%s: empty translation: %s" % (name, describe(key)))
                elif markers(form) != markers(key[1]):
                    problems.append("%s: translation %r has markers %s, not %s: %s"
                                    % (name, form, markers(form), markers(key[1]), describe(key)))
                elif mnemonics(key[1]) and mnemonics(form) != mnemonics(key[1]):
                    problems.append("%s: translation %r has %d mnemonics, not %d: %s"
                                    % (name, form, mnemonics(form), mnemonics(key[1]), describe(key)))

    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "sources.ts")
        run = subprocess.run([lupdate] + lupdate_options(sources) + [sources, "-ts", fresh], capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(fresh):
            print("FAIL: lupdate did not read the sources:\n" + run.stdout + run.stderr)
            return 1
        in_sources = set(messages(fresh))
    for key in sorted(in_sources - set(kept)):
        problems.append("not in any .ts file (run scripts/update-translations.sh): " + describe(key))
    for key in sorted(set(kept) - in_sources):
        problems.append("%s: no longer in the sources: %s" % (kept[key], describe(key)))

    if problems:
        print("FAIL: the translations are not complete:")
        for problem in problems:
            print("  " + problem)
        return 1
    print("PASS: %d messages in %d files, each translated" % (len(kept), len(ts_files)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
