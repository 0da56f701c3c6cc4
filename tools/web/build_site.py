#!/usr/bin/env python3
"""Puts the site together in one folder: the page, the game's JS and wasm, the sprites
(each rasterised at the size a phone draws it, packed one atlas per scene, atlases/SCENE.webp,
from the lists slidelab-scene-sprites makes by playing the scenes, and those in no atlas as
pictures/NAME.webp; and every SVG in one sprites.json for screens that draw
them larger), the sounds, the font (subset to the characters the game writes), the icons
(a maskable one among them), the manifest and the service worker with the list of files
it keeps.

usage: build_site.py SOURCE_DIR BUILD_DIR OUT_DIR SCENE_SPRITES_JSON
"""
import base64
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

# The characters the game's texts use: Latin-1 and common punctuation and symbols.
FONT_UNICODES = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2713,U+2715,U+2605,U+2606"
FONTS = {"DejaVuSans.ttf": "DejaVuSans.woff2", "DejaVuSans-Bold.ttf": "DejaVuSans-Bold.woff2"}
# A sprite's own size is for a screen 1080 pixels wide; phones are 1080 to 1440 wide, so the
# pictures are rasterised at 4/3 of it and drawn at that size or smaller. Small ones (dots,
# icons, cells) are often drawn larger than their own size, and cost few bytes: twice it.
PICTURE_SCALE = 4 / 3
SMALL_PICTURE_SCALE = 2
SMALL_SIDE = 256
PICTURE_QUALITY = ["-q", "85", "-alpha_q", "90", "-m", "6"]
# A smooth sprite, drawn the same from a small picture scaled up, is drawn from one at any
# size (web_runtime.js is told which): one whose SVG stretches to any shape
# (preserveAspectRatio="none": bands and ramps), rasterised as this square, or one that only
# fills its whole box (a gradient backdrop), rasterised at this share of its own size.
STRETCHED_SIZE = 256
SMOOTH_SCALE = 1 / 4
# A backdrop whose only marks over its gradient are faint (at most this opaque: a grid, outlines
# in the paper) looks the same from a picture at this share of its own size, a seventh of the
# pixels to decode before the first frame.
FAINT_OPACITY = 0.1
FAINT_SCALE = 1 / 2
# The scenes a visit can start at (a fresh visit, a link to a level): each one's atlas holds
# every picture it draws, so its first frame waits for one request. Later scenes' atlases hold
# only what the ones before them lack. Pictures are packed this far apart (lossy blocks would
# bleed into a neighbour that touches) into the smallest sheet up to this wide, or as wide as
# the widest.
ENTRY_SCENES = {"Consent", "Game"}
ATLAS_WIDTH = 2048
ATLAS_GAP = 8
# The maskable icon's picture keeps to the middle 80%, the part every mask shows.
MASKABLE_SIZE = 512
MASKABLE_BACKGROUND = "#1B2A41"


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


def minify(terser, path):
    """Our own scripts as they are fetched: without comments and with short local names."""
    # Debian's terser finds its modules on Debian's node path, which another node lacks.
    env = dict(os.environ)
    env["NODE_PATH"] = os.pathsep.join(p for p in (env.get("NODE_PATH"), "/usr/share/nodejs") if p)
    subprocess.run([terser, str(path), "--compress", "--mangle", "--comments", "false",
                    "--output", str(path)], check=True, env=env)


def stretches(svg):
    return 'preserveAspectRatio="none"' in svg.read_text(encoding="utf-8")


def own_size(text):
    return re.search(r'<svg[^>]* width="([\d.]+)" height="([\d.]+)"', text)


def fills_its_box(svg):
    text = svg.read_text(encoding="utf-8")
    size = own_size(text)
    shapes = re.findall(r"<(?!/|svg|defs|linearGradient|radialGradient|stop)(\w+)([^>]*)>", text)
    whole = f'x="0" y="0" width="{size[1]}" height="{size[2]}"' if size else None
    return bool(shapes) and all(tag == "rect" and whole in attributes and not re.search(r"\b(stroke|rx|ry)=", attributes)
                                for tag, attributes in shapes)


def faint_on_backdrop(svg):
    text = svg.read_text(encoding="utf-8")
    size = own_size(text)
    if not size:
        return False
    shapes = re.findall(r"<(?!/|svg|defs|linearGradient|radialGradient|stop)(\w+)([^>]*)>", text)
    whole = f'x="0" y="0" width="{size[1]}" height="{size[2]}"'

    def backdrop(tag, attributes):
        return tag == "rect" and whole in attributes and not re.search(r"\b(stroke|rx|ry)=", attributes)

    def faint(attributes):
        opacities = [float(v) for v in re.findall(r'\b(?:stroke-opacity|fill-opacity|opacity)="([\d.]+)"', attributes)]
        return bool(opacities) and max(opacities) <= FAINT_OPACITY

    marks = [attributes for tag, attributes in shapes if not backdrop(tag, attributes)]
    return len(marks) < len(shapes) and bool(marks) and all(faint(attributes) for attributes in marks)


def serves_at_any_size(svg):
    return stretches(svg) or fills_its_box(svg) or faint_on_backdrop(svg)


def picture_size(svg):
    """The rsvg-convert options that rasterise the sprite at the size a phone draws it."""
    if stretches(svg):
        return ["-w", str(STRETCHED_SIZE), "-h", str(STRETCHED_SIZE)]
    own = own_size(svg.read_text(encoding="utf-8"))
    small = own and max(float(own[1]), float(own[2])) <= SMALL_SIDE
    if fills_its_box(svg):
        return ["-z", str(SMOOTH_SCALE)]
    if faint_on_backdrop(svg):
        return ["-z", str(FAINT_SCALE)]
    return ["-z", str(SMALL_PICTURE_SCALE if small else PICTURE_SCALE)]


def rasterise_pngs(svgs, out, rsvg):
    """Each sprite as out/NAME.png at the size a phone draws it."""
    def one(svg):
        subprocess.run([rsvg, *picture_size(svg), "-o", str(out / f"{svg.stem}.png"), str(svg)], check=True)

    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        list(pool.map(one, svgs))


def to_webp(png, webp, cwebp):
    subprocess.run([cwebp, "-quiet", *PICTURE_QUALITY, str(png), "-o", str(webp)], check=True)


def png_size(png):
    width, height = struct.unpack(">II", png.read_bytes()[16:24])
    return width, height


def plan_atlases(scene_sprites, names):
    """Scene -> the sprites its atlas holds: an entry scene's atlas holds all it draws, any other
    scene's only those no atlas before it in the build list holds."""
    scenes = scene_sprites["scenes"]
    order = [scene for scene in dict.fromkeys(scene_sprites["start"]) if scene in scenes]
    order += [scene for scene in scenes if scene not in order]
    plan, held = {}, set()
    for scene in order:
        drawn = [name for name in scenes[scene] if name in names]
        sprites = drawn if scene in ENTRY_SCENES else [name for name in drawn if name not in held]
        if sprites:
            plan[scene] = sprites
            held.update(sprites)
    return plan


def pack_at_width(sizes, width):
    """Bottom-left on a skyline, tallest first: name -> [x, y, w, h], and the height used;
    None when a picture is wider than the width."""
    skyline = [(0, width, 0)]  # (x, w, top) segments covering the width
    placed = {}
    for name in sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n)):
        w, h = sizes[name]
        if w > width:
            return None
        best = None
        for i, (x, _, _) in enumerate(skyline):
            if x + w > width:
                break
            reach = min(x + w + ATLAS_GAP, width)  # the gap on its right too
            top = max(t for sx, sw, t in skyline[i:] if sx < reach)
            if best is None or (top, x) < best:
                best = (top, x)
        top, x = best
        placed[name] = [x, top, w, h]
        covered = top + h + ATLAS_GAP
        right = min(x + w + ATLAS_GAP, width)
        pieces = []
        for sx, sw, t in skyline:
            end = sx + sw
            if end <= x or sx >= right:
                pieces.append((sx, sw, t))
                continue
            if sx < x:
                pieces.append((sx, x - sx, t))
            if end > right:
                pieces.append((right, end - right, t))
        pieces.append((x, right - x, covered))
        skyline = sorted(pieces)
    height = max(y + h for _, y, _, h in placed.values())
    return placed, height


def pack(sizes):
    """The pictures in the smallest sheet tried: name -> [x, y, w, h], and its size."""
    widest = max(w for w, _ in sizes.values())
    best = None
    for width in range(widest, max(widest, ATLAS_WIDTH) + 1, 16):
        packed = pack_at_width(sizes, width)
        if not packed:
            continue
        placed, height = packed
        used = max(x + w for x, _, w, _ in placed.values())
        if best is None or used * height < best[1] * best[2]:
            best = (placed, used, height)
    return best


def build_atlas(sprites, pngs, out, rsvg, cwebp):
    placed, width, height = pack({name: png_size(pngs / f"{name}.png") for name in sprites})
    images = "".join(
        f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,'
        f'{base64.b64encode((pngs / f"{name}.png").read_bytes()).decode()}"/>'
        for name, (x, y, w, h) in placed.items())
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{images}</svg>')
    png = pngs / f"atlas.{out.stem}.png"
    subprocess.run([rsvg, "-o", str(png)], input=sheet.encode(), check=True)
    to_webp(png, out, cwebp)
    return placed


def build_pictures(svgs, scene_sprites, out, rsvg, cwebp):
    """The atlases (atlases/SCENE.webp) and, for sprites in no atlas, pictures/NAME.webp;
    returns the runtime's table of them."""
    (out / "pictures").mkdir()
    (out / "atlases").mkdir()
    plan = plan_atlases(scene_sprites, {svg.stem for svg in svgs})
    in_atlas = {name for sprites in plan.values() for name in sprites}
    with tempfile.TemporaryDirectory() as scratch:
        pngs = pathlib.Path(scratch)
        rasterise_pngs(svgs, pngs, rsvg)
        for svg in svgs:
            if svg.stem not in in_atlas:
                to_webp(pngs / f"{svg.stem}.png", out / "pictures" / f"{svg.stem}.webp", cwebp)
        atlases = [{"scene": scene, "file": f"atlases/{scene}.webp",
                    "sprites": build_atlas(sprites, pngs, out / "atlases" / f"{scene}.webp", rsvg, cwebp)}
                   for scene, sprites in plan.items()]
    scenes = [atlas["scene"] for atlas in atlases]
    start = [scenes.index(scene) if scene in scenes else -1 for scene in scene_sprites["start"]]
    return {"atlases": atlases, "start": start}


def maskable_icon(svg, out, rsvg):
    inner = MASKABLE_SIZE * 0.8
    offset = (MASKABLE_SIZE - inner) / 2
    wrapper = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{MASKABLE_SIZE}" height="{MASKABLE_SIZE}">'
               f'<rect width="100%" height="100%" fill="{MASKABLE_BACKGROUND}"/>'
               f'<g transform="translate({offset} {offset}) scale({inner / 512})">{svg.read_text(encoding="utf-8")}</g></svg>')
    subprocess.run([rsvg, "-w", str(MASKABLE_SIZE), "-h", str(MASKABLE_SIZE), "-o", str(out)],
                   input=wrapper.encode(), check=True)


def main():
    source, build, out, scene_list = (pathlib.Path(a) for a in sys.argv[1:5])
    web = source / "src/platform/web"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copy(web / "site" / name, out / name)
    for name in ("web_text_input.js", "warm_up.js", "level_worker.js"):
        shutil.copy(web / name, out / name)
    svgs = sorted((source / "assets/sprites").glob("*.svg"))
    runtime = (web / "web_runtime.js").read_text(encoding="utf-8")
    any_size = json.dumps([svg.stem for svg in svgs if serves_at_any_size(svg)])[1:-1]
    shutil.copy(build / "slidelab-web.wasm", out / "slidelab-web.wasm")
    for name in ("slidelab-level-worker.js", "slidelab-level-worker.wasm"):
        shutil.copy(build / name, out / name)
    # Chrome compiles a script's functions when they are first called, on the main thread;
    # this comment has it compile them all as the script loads, mostly off that thread.
    glue = (build / "slidelab-web.js").read_text(encoding="utf-8")
    (out / "slidelab-web.js").write_text("//# allFunctionsCalledOnLoad\n" + glue, encoding="utf-8")
    sprites = {svg.stem: svg.read_text(encoding="utf-8") for svg in svgs}
    rsvg = tool("rsvg-convert", "librsvg2-bin")
    scene_sprites = json.loads(scene_list.read_text(encoding="utf-8"))
    pictures = build_pictures(svgs, scene_sprites, out, rsvg, tool("cwebp", "webp"))
    runtime = runtime.replace("/* @ANY_SIZE@ */", any_size)
    runtime = runtime.replace("/* @ATLASES@ */ null", json.dumps(pictures, separators=(",", ":")))
    (out / "web_runtime.js").write_text(runtime, encoding="utf-8")
    terser = tool("terser", "terser")
    for name in ("web_runtime.js", "web_text_input.js", "warm_up.js", "level_worker.js"):
        minify(terser, out / name)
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
    for size in (192, 512):
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", str(icons / f"icon-{size}.png"), str(svg)],
                       check=True)
    maskable_icon(svg, icons / f"icon-maskable-{MASKABLE_SIZE}.png", rsvg)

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
