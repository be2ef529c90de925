#!/usr/bin/env python3
"""Fill the Chinese translations of i18n/*.ts from tab-separated lines.

Each line: context <TAB> source text <TAB> simplified <TAB> traditional.
Escapes in the source and translations: \\n for a newline, \\t for a tab.
Run after lupdate has added the new source texts to the .ts files.
Prints the messages of the .ts files that are still untranslated.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FILES = {"zh_CN": ROOT / "i18n" / "quorral_zh_CN.ts", "zh_TW": ROOT / "i18n" / "quorral_zh_TW.ts"}


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def load_rows(paths):
    rows = {}
    for path in paths:
        for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 4:
                sys.exit(f"{path}:{number}: expected 4 tab-separated fields, got {len(parts)}")
            context, source, cn, tw = (unescape(p) for p in parts)
            rows[(context, source)] = {"zh_CN": cn, "zh_TW": tw}
    return rows


def fill(lang, path, rows):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            key = (name, source)
            if key in rows:
                translation.text = rows[key][lang]
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished" or not (translation.text or "").strip():
                missing.append(key)
    ET.indent(tree, space="    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    return missing


def main():
    rows = load_rows(sys.argv[1:])
    status = 0
    for lang, path in FILES.items():
        for context, source in fill(lang, path, rows):
            print(f"{path.name}: untranslated: {context}: {source!r}")
            status = 1
    sys.exit(status)


if __name__ == "__main__":
    main()
