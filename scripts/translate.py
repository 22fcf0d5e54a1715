#!/usr/bin/env python3
"""Fill the .ts catalogues of the sixteen interface languages.

  scripts/translate.py pending [FOLDER ...]
      List the texts that still lack a finished translation, as a JSON skeleton
      to fill in (one object per text, with an empty entry per locale).

  scripts/translate.py apply FILE.json
      Write the translations of FILE.json into every catalogue that holds the
      text (matched by context and source). English entries without a
      translation get the source text itself.

Run the update_translations build target first, so the catalogues list every
text of the sources.
"""
import json
import pathlib
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
LOCALES = ["ar", "zh_CN", "da", "nl", "en", "fr", "de", "el", "it", "ja", "nb", "pt_PT", "ru", "es", "sv", "tr"]


def catalogues(folders):
    roots = [ROOT / f for f in folders] if folders else [ROOT]
    for root in roots:
        for ts in sorted(root.rglob("i18n/*.ts")):
            if "build" in ts.relative_to(ROOT).parts[:1]:
                continue
            yield ts


def locale_of(ts):
    stem = ts.stem
    for loc in sorted(LOCALES, key=len, reverse=True):
        if stem.endswith("_" + loc):
            return loc
    raise SystemExit(f"cannot tell the locale of {ts}")


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def unfinished(message):
    tr = message.find("translation")
    if tr is None:
        return True
    if tr.get("type") in ("vanished", "obsolete"):
        return False
    if message.get("numerus") == "yes":
        forms = tr.findall("numerusform")
        return tr.get("type") == "unfinished" or not forms or any(not (f.text or "") for f in forms)
    return tr.get("type") == "unfinished" or not (tr.text or "")


def pending(folders):
    found = {}
    for ts in catalogues(folders):
        loc = locale_of(ts)
        for ctx, message in messages(ET.parse(ts)):
            if unfinished(message):
                key = (ctx, message.findtext("source"), message.findtext("comment") or "")
                entry = found.setdefault(key, {"context": ctx, "source": key[1], "comment": key[2],
                                               "numerus": message.get("numerus") == "yes", "translations": {}})
                entry["translations"][loc] = ""
    json.dump(list(found.values()), sys.stdout, ensure_ascii=False, indent=1)
    print()


def write(tree, ts):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    ts.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def apply(path):
    entries = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    table = {}
    for e in entries:
        table[(e["context"], e["source"], e.get("comment", ""))] = e
    changed = 0
    for ts in catalogues([]):
        loc = locale_of(ts)
        tree = ET.parse(ts)
        dirty = False
        for ctx, message in messages(tree):
            if not unfinished(message):
                continue
            key = (ctx, message.findtext("source"), message.findtext("comment") or "")
            e = table.get(key)
            text = e["translations"].get(loc) if e else None
            if not text and loc == "en":
                text = key[1] if not (e and e.get("numerus")) else [key[1], key[1]]
            if not text:
                continue
            tr = message.find("translation")
            if tr is None:
                tr = ET.SubElement(message, "translation")
            tr.attrib.pop("type", None)
            for child in list(tr):
                tr.remove(child)
            if isinstance(text, list):
                tr.text = None
                for form in text:
                    ET.SubElement(tr, "numerusform").text = form
            else:
                tr.text = text
            dirty = True
        if dirty:
            write(tree, ts)
            changed += 1
    print(f"updated {changed} catalogue(s)")


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "pending":
        pending(sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "apply":
        apply(sys.argv[2])
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
