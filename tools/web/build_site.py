#!/usr/bin/env python3
"""Puts the site together in one folder: the page, the game's JS and wasm, the sprites
(every SVG in one sprites.json, one request instead of one per picture), the sounds, the font (subset to the characters the game writes), the icons, the manifest
and the service worker with the list of files it keeps.

usage: build_site.py SOURCE_DIR BUILD_DIR OUT_DIR
"""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

# The characters the game's texts use: Latin-1 and common punctuation and symbols.
FONT_UNICODES = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2713,U+2715,U+2605,U+2606"
FONTS = {"DejaVuSans.ttf": "DejaVuSans.woff2", "DejaVuSans-Bold.ttf": "DejaVuSans-Bold.woff2"}


def debian_file(package, name):
    listing = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        if line.endswith("/" + name):
            return pathlib.Path(line)
    raise SystemExit(f"{name} not found: install the Debian package {package} (scripts/setup web)")


def tool(name, package):
    found = shutil.which(name)
    if not found:
        raise SystemExit(f"{name} not found: install the Debian package {package} (scripts/setup web)")
    return found


def main():
    source, build, out = (pathlib.Path(a) for a in sys.argv[1:4])
    web = source / "src/platform/web"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copy(web / "site" / name, out / name)
    for name in ("web_runtime.js", "web_text_input.js", "warm_up.js"):
        shutil.copy(web / name, out / name)
    shutil.copy(build / "slidelab-web.wasm", out / "slidelab-web.wasm")
    # Chrome compiles a script's functions when they are first called, on the main thread;
    # this comment has it compile them all as the script loads, mostly off that thread.
    glue = (build / "slidelab-web.js").read_text(encoding="utf-8")
    (out / "slidelab-web.js").write_text("//# allFunctionsCalledOnLoad\n" + glue, encoding="utf-8")
    sprites = {svg.stem: svg.read_text(encoding="utf-8") for svg in sorted((source / "assets/sprites").glob("*.svg"))}
    (out / "sprites.json").write_text(json.dumps(sprites, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
    if (source / "assets/audio").is_dir():
        shutil.copytree(source / "assets/audio", out / "audio",
                        ignore=lambda d, names: [n for n in names if not n.endswith((".ogg", ".wav"))])
        shipped = sorted(p.name for p in (out / "audio").iterdir())
        (out / "audio/files.json").write_text(json.dumps(shipped), encoding="utf-8")

    fonts = out / "fonts"
    fonts.mkdir()
    subset = tool("pyftsubset", "fonttools")
    for ttf, woff2 in FONTS.items():
        subprocess.run([subset, str(debian_file("fonts-dejavu-core", ttf)), f"--unicodes={FONT_UNICODES}",
                        "--flavor=woff2", "--layout-features=kern,liga", f"--output-file={fonts / woff2}"],
                       check=True)

    icons = out / "icons"
    icons.mkdir()
    svg = source / "assets/sprites/icon-app.svg"
    shutil.copy(svg, icons / "icon-app.svg")
    rsvg = tool("rsvg-convert", "librsvg2-bin")
    for size in (192, 512):
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", str(icons / f"icon-{size}.png"), str(svg)],
                       check=True)

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (web / "site/service_worker.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (out / "service_worker.js").write_text(worker)
    print(f"site: {len(files) + 1} files in {out}")


if __name__ == "__main__":
    main()
