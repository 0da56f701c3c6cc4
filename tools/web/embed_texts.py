#!/usr/bin/env python3
"""Writes the C++ source that puts the game's text resources (the .txt and .json files of
the assets: levels, configuration, phrases) inside the browser build, registered with the
engine's resources, so that the page sets up no file system for them.

usage: embed_texts.py ASSETS_DIR OUT_CPP
"""
import pathlib
import sys


def literal(data):
    out = []
    for byte in data:
        char = chr(byte)
        if char == '"' or char == "\\":
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F and char != "?":
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    texts = {}
    # ".txt" wins over ".json" for the same path, as the resources look for them.
    for extension in (".json", ".txt"):
        for file in sorted(assets.rglob("*" + extension)):
            path = file.relative_to(assets).with_suffix("").as_posix()
            texts[path] = file.read_bytes()
    lines = [
        "// Made by tools/web/embed_texts.py from the assets: do not edit.",
        '#include "platform/web/embedded_texts.h"',
        "",
        "#include <cstddef>",
        "#include <string>",
        "",
        "namespace web {",
        "namespace {",
        "struct Text {",
        "  const char* path;",
        "  const char* data;",
        "  std::size_t size;",
        "};",
        "constexpr Text kTexts[] = {",
    ]
    for path, data in sorted(texts.items()):
        lines.append(f"    {{{literal(path.encode())}, {literal(data)}, {len(data)}}},")
    lines += [
        "};",
        "}  // namespace",
        "",
        "void RegisterEmbeddedTexts(engine::Resources& resources) {",
        "  for (const Text& text : kTexts) resources.RegisterText(text.path, std::string(text.data, text.size));",
        "}",
        "",
        "}  // namespace web",
        "",
    ]
    text = "\n".join(lines)
    if not out.exists() or out.read_text() != text:
        out.write_text(text)


if __name__ == "__main__":
    main()
