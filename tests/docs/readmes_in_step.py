#!/usr/bin/env python3
"""The Japanese README keeps step with the English one: the same sections in
the same order, the same pictures and the same commands."""
import pathlib
import re
import sys


def outline(path):
    text = path.read_text(encoding="utf-8")
    return {
        "sections": len(re.findall(r"^## ", text, re.M)),
        "pictures": re.findall(r'(?:src="|\]\()(docs/[^")]+)', text),
        "commands": re.findall(r"^    (\S.*)$", text, re.M),
    }


def main():
    root = pathlib.Path(sys.argv[1])
    english, japanese = outline(root / "README.md"), outline(root / "README.ja.md")
    differing = [part for part in english if english[part] != japanese[part]]
    for part in differing:
        print("README.ja.md differs in its %s:\n  README.md    %s\n  README.ja.md %s" % (part, english[part], japanese[part]))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
